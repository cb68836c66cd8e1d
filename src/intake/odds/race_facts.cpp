// The one place where the odds rules read the application state: the
// calendar, the current year and the premium switch.
#include "intake/odds/race_facts.h"

#include "intake/intake_state.h"
#include "foundation/date_checks.h"
#include "foundation/number_parse.h"
#include "foundation/year_window.h"

namespace zelq {

namespace {
constexpr int kNoPremiumFlag = 21;
}

RaceFacts RaceFactsOf(std::string_view text, char grade, int raceKind) {
  RaceFacts f;
  f.grade = grade;
  f.raceKind = raceKind;
  if (text.size() >= 14 && IsDate8(text.substr(0, 8))) {
    f.date8 = text.substr(0, 8);
    f.place = StrToIntZ(text.substr(8, 2));
    if (text.size() >= 16) f.race = StrToIntZ(text.substr(14, 2));
  } else if (text.size() == 8 && IsDate8(text)) {
    f.date8 = text;
  } else if (text.size() >= 4) {
    f.place = StrToIntZ(text.substr(0, 2));
    f.year = FullYear(text.substr(2, 2));
    if (text.size() >= 8) f.race = StrToIntZ(text.substr(6, 2));
    if (text.size() >= 6) {
      const std::string date6 = Store().GetKaisaiDate(text.substr(0, 6));
      if (IsDate6(date6)) f.date8 = Date6To8(date6);
    }
  }
  if (!f.date8.empty()) f.year = StrToIntZ(std::string_view(f.date8).substr(0, 4));
  return f;
}

bool PremiumTablesOn() { return !Intake().OddsFile.OddsFileFlag.IsOn(kNoPremiumFlag); }

}  // namespace zelq
