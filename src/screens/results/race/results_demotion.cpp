/*
 * Tests the race, its date and the horse's age first, so that LoadUmaRaceRecord is asked only
 * about a runner who passes them all.
 */
#include "screens/results/race/results_demotion.h"

#include "foundation/horse_ages.h"
#include "foundation/meeting_season.h"
#include "foundation/str_format.h"
#include "foundation/year_window.h"
#include "store/store_horse_rows.h"

namespace zelq {

int RunnerDemotionMark(const S_SD& sd, int horse) {
  if (horse < 1 || horse > sd.EntryCount || horse > kResultSlots) return 0;
  if (sd.ClassCode < 20 || sd.ClassCode > 127 || sd.IsJump()) return 0;
  // Year and month compare as six-digit text: "200605" sorts before "200606" and returns 0, while
  // June 2006 itself goes on.
  if (FullYearStr(sd.Year2) + sd.MonthText < "200606") return 0;
  const SU_SD& r = sd.Runners[static_cast<size_t>(horse - 1)];
  const std::string_view horseKey = r.Horse.UXCode.view();
  const int age = UmaAgeAtYear(horseKey, sd.Year2);
  if (age == 4) {
    if (MeetingSeason(sd.RaceKey(), sd.MonthText + sd.DayText) == 1) return 0;
  } else if (age == 5) {
    if (sd.MonthText < "01" || sd.MonthText > "03") return 0;
  } else {
    return 0;
  }
  return LoadUmaRaceRecord(horseKey, sd.HorseKey(horse)) ? 1 : 0;
}

}  // namespace zelq
