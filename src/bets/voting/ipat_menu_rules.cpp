/*
 * Decides what the account menu shows: which items are visible, how captions name the accounts and
 * which days have a stored vote record. Captions and visibility follow the current account
 * settings in Bets() at the time of the call. IpatRecordDays() gives each day a numeric tag, and
 * ShowIpatRecordDay() turns that tag back into the date.
 */
#include "bets/voting/ipat_menu_rules.h"

#include "app/tvlm.h"
#include "bets/bets_state.h"
#include "bets/focus_log.h"
#include "bets/ipat_accounts.h"
#include "bets/secret_store.h"
#include "foundation/cp932.h"
#include "foundation/date_steps.h"
#include "foundation/date_texts.h"
#include "foundation/file_system.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/weekdays.h"

namespace zelq {
namespace {

constexpr int kRecordDaysAhead = 2;
constexpr int kRecordDaysLooked = 16;
constexpr size_t kRecordItems = 3;

}  // namespace

// The range check comes first because `account` is used as an index below. An account with a blank
// kKanyuNo value hides all its items, whatever its other settings.
bool IpatMenuItemVisible(int account, IpatMenuItem item) {
  if (account < 0 || account >= kIpatAccountCount) return false;
  if (TrimView(IpatAccessValue(account, IpatAccess::kKanyuNo)).empty()) return false;
  const IpatAccountSettings& a = Bets().IpatAccounts[static_cast<size_t>(account)];
  switch (item) {
    case IpatMenuItem::kIO:
    case IpatMenuItem::kIOLocal:
      return a.IsSokuPat == 1;
    case IpatMenuItem::kPayz:
      return a.UsePayz == 1;
    case IpatMenuItem::kDoujo:
      return a.UseDoujyo == 1;
    default:
      return true;
  }
}

std::string IpatMenuCaption(std::string_view hint, std::string_view caption) {
  const size_t bracket = caption.find(']');
  if (hint.empty() || hint[0] < 'A' || hint[0] > 'C' || bracket == std::string_view::npos) {
    return std::string(caption);
  }
  // Letters A to C stand for accounts 0 to 2. The caption up to its first "]" is replaced: for the
  // selected account "[x]abc" becomes "*[name]abc", for another one a blank takes the place of the
  // star.
  const int account = hint[0] - 'A';
  return (account == Bets().IpatAccount ? "*" : " ") + std::string("[") +
         IpatAccountName(account, 0) + "]" + std::string(caption.substr(bracket + 1));
}

std::string IpatCurrentAccountCaption() {
  return SJ(u8"　　現在の選択口座 [ ") + IpatAccountName(Bets().IpatAccount, 0) + " ]";
}

std::vector<IpatRecordDay> IpatRecordDays() {
  TVLM& v = Vlm();
  v.UpdateToday();
  std::vector<IpatRecordDay> days;
  // `back` runs from -2 to 13, that is from two days ahead to 13 days ago, newest first, and ends
  // early once three records are found.
  for (int back = -kRecordDaysAhead;
       back < kRecordDaysLooked - kRecordDaysAhead && days.size() < kRecordItems; ++back) {
    const std::string date6 = AddDaysYymmdd(v.TodayDate6, -back);
    const std::string path = FocusLogPath(date6);
    if (path.empty() || !v.files().Stat(SjisToPath(path)).exists) continue;
    const int month = StrToIntZ(date6.substr(2, 2)), day = StrToIntZ(date6.substr(4, 2));
    // As a number the date loses its leading zeros; ShowIpatRecordDay() pads them back.
    days.push_back({StrToIntZ(date6), StrFormat("%1d/%1d(", month, day) + WeekdayOfDate6(date6) +
                                          SJ(u8")の買い目投票記録")});
  }
  return days;
}

void ShowIpatRecordDay(int tag) {
  // A tag of 70102 becomes "070102" again. A tag that forms no valid date is ignored.
  const std::string date6 = StrFormat("%6.6d", tag);
  if (IsValidDate6(date6)) ShowFocusSendLog(date6);
}

}  // namespace zelq
