#include "bets/ipat_accounts.h"

#include "bets/bets_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_trim.h"
#include "foundation/width_convert.h"

namespace zelq {

IpatAccountSettings DefaultIpatAccount(int account) {
  IpatAccountSettings a;
  if (account < 2) {
    a.UsePayz = 1;
    a.UseDoujyo = 1;
  }
  return a;
}

std::string IpatAccountName(int account, int kind) {
  if (account < 0 || account >= kIpatAccountCount) {
    return kind == 2 ? SJ(u8"口座") + std::to_string(account) + "?"
                     : SJ(u8"不明:") + std::to_string(account);
  }
  const std::string* const letters[] = {&SJ(u8"Ａ"), &SJ(u8"Ｂ"), &SJ(u8"Ｃ")};
  const std::string fixed = SJ(u8"口座") + *letters[account];
  if (kind == 2) return fixed;
  const std::string name = FitBytes(Bets().IpatAccounts[static_cast<size_t>(account)].Name, 4);
  if (name.empty()) return kind == 0 ? fixed : std::string();
  if (kind == 0 || kind == 1) return std::string(1, static_cast<char>('A' + account)) + ":" + name;
  return name;
}

bool IsSokuPatKanyuNo(std::string_view kanyuNo) {
  const std::string_view digits = TrimView(kanyuNo);
  if (digits.empty() || digits.size() > 18) return false;
  long long n = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + (c - '0');
  }
  return n > 59999999;
}

}  // namespace zelq
