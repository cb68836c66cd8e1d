/*
 * Works out horse ages from the two-digit birth year in the key, and people's ages from full
 * dates. The horse functions check the key first and then subtract years; the text functions go
 * through AgeAt to AgeInYears and turn its -1 into dashes.
 */
#include "foundation/horse_ages.h"

#include "foundation/date_checks.h"
#include "foundation/number_parse.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/year_window.h"

namespace zelq {
namespace {

bool IsAgeKey(std::string_view key) { return key.size() >= 2 && key[0] >= '0' && key[0] <= '9'; }

// Years from the key's two-digit birth year to `yy`, wrapping the century.
int YearsSinceBirth(std::string_view horseKey, std::string_view yy, int wrap) {
  // Key "98" with year "03" gives 3 - 98 = -95, and the wrap of 100 makes it 5.
  const int d = StrToIntZ(yy) - StrToIntZ(horseKey.substr(0, 2));
  return d < 0 ? d + wrap : d;
}

int AgeAt(std::string_view birth8, std::string_view date8) {
  // An empty date is replaced by the shared state's current day.
  return AgeInYears(birth8, date8.empty() ? std::string_view(Shared().Today) : date8);
}

}  // namespace

int UmaAgeNow(std::string_view horseKey) {
  if (!IsAgeKey(horseKey)) return 0;
  return Shared().CurYear - FullYear(horseKey.substr(0, 2));
}

int UmaAgeAtYear(std::string_view horseKey, std::string_view yy) {
  if (!IsAgeKey(horseKey)) return 0;
  return YearsSinceBirth(horseKey, yy, 100);
}

int UmaAgeNowOld(std::string_view horseKey) {
  // Without this check a bad key would give 1 instead of 0, as one is added to the result.
  if (!IsAgeKey(horseKey)) return 0;
  return UmaAgeNow(horseKey) + 1;
}

int UmaAgeAtYearOld(std::string_view horseKey, std::string_view yy) {
  if (!IsAgeKey(horseKey)) return 0;
  return YearsSinceBirth(horseKey, yy, 100) + 1;
}

int AgeInYears(std::string_view birth8, std::string_view date8) {
  if (!IsDate8(birth8) || !IsDate8(date8)) return -1;
  int years = StrToIntZ(date8.substr(0, 4)) - StrToIntZ(birth8.substr(0, 4));
  const int dm = StrToIntZ(date8.substr(4, 2));
  const int bm = StrToIntZ(birth8.substr(4, 2));
  // The last year counts only once the birthday is reached: born 20000510, on 20030509 the age is
  // 3 - 1 = 2.
  if (dm < bm || (dm == bm && StrToIntZ(date8.substr(6, 2)) < StrToIntZ(birth8.substr(6, 2)))) {
    --years;
  }
  return years < 0 ? -1 : years;
}

std::string PersonAgeText(std::string_view birth8, std::string_view date8) {
  const int age = AgeAt(birth8, date8);
  if (age == -1) return " ----";
  return StrFormat("%3d", age) + SJ(u8"歳");
}

std::string PersonAgeParenText(std::string_view birth8, std::string_view date8) {
  const int age = AgeAt(birth8, date8);
  if (age == -1) return "(----)";
  std::string out = "(";
  out += std::to_string(age);
  return out + SJ(u8"歳)");
}

}  // namespace zelq
