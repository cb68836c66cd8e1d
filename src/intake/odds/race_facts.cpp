// The one place where the odds rules read the application state: the
// calendar, the current year and the premium switch.
#include "intake/odds/race_facts.h"

#include "foundation/date_checks.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/year_window.h"
#include "intake/intake_state.h"

namespace zelq {

namespace {
constexpr int kNoPremiumFlag = 21;
}

// A race id leaves the year to the last step, while a race key gives a year even when no date is
// found.
RaceFacts RaceFactsOf(std::string_view text, char grade, int raceKind) {
  RaceFacts f;
  f.grade = grade;
  f.raceKind = raceKind;
  if (text.size() >= 14 && IsDate8(PartOf(text, race_id::Date))) {
    f.date8 = PartOf(text, race_id::Date);
    f.place = StrToIntZ(PartOf(text, race_id::Place));
    if (text.size() >= 16) f.race = StrToIntZ(PartOf(text, race_id::RaceNum));
  } else if (text.size() == 8 && IsDate8(text)) {
    // A bare date leaves racecourse and race number at their defaults.
    f.date8 = text;
  } else if (text.size() >= 4) {
    f.place = StrToIntZ(PartOf(text, race_key::Place));
    f.year = FullYear(PartOf(text, race_key::Year2));
    if (text.size() >= 8) f.race = StrToIntZ(PartOf(text, race_key::RaceNum));
    if (text.size() >= 6) {
      // The calendar is asked only when the key reaches the meeting day; without a valid answer
      // date8 stays empty.
      const std::string date6 = Store().GetKaisaiDate(PartOf(text, race_key::Meeting));
      if (IsDate6(date6)) f.date8 = Date6To8(date6);
    }
  }
  // A known date sets the year here and replaces the one FullYear made from two digits.
  if (!f.date8.empty()) f.year = StrToIntZ(std::string_view(f.date8).substr(0, 4));
  return f;
}

bool PremiumTablesOn() { return !Intake().OddsFile.OddsFileFlag.IsOn(kNoPremiumFlag); }

}  // namespace zelq
