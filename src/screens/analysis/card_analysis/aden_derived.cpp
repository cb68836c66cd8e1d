// The card analysis's values computed on demand: whether the race is a
// demotion race for the runner, its entry-vote order from the day's
// exclusion records, the first run after a trainer change and the turf
// course division of a racecourse on the card.
#include <string>

#include "foundation/blank_text.h"
#include "foundation/course_flags.h"
#include "foundation/entry_votes.h"
#include "foundation/horse_ages.h"
#include "foundation/meeting_season.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/text_trim.h"
#include "foundation/year_window.h"
#include "screens/analysis/card_analysis/aden_analysis.h"
#include "store/store_horse_rows.h"
#include "store/uma_as_of_date.h"
#include "store/uma_index_entry.h"

namespace zelq {
namespace {

std::string DerivedRaceKey(const CardAnalysis& a, const TADen& d) {
  return d.Place + a.YearYY + d.Kai + d.Nichi + d.RaceNo;
}

// The earnings (10,000 yen) that keep a horse in the race's class group.
bool EarningsInClass(int e, int group) {
  if (e <= 2500 || e > 16000) return false;
  if (group == 40) return e > 5000;
  if (group == 64) return e > 10000;
  return true;
}

}  // namespace

bool CardAnalysis::IsDemotionRace(int runner) const {
  if (runner < 0 || runner >= RunnerCount()) return false;
  const TADen& d = Runners[static_cast<size_t>(runner)];
  if (d.ClassCode < 20 || d.ClassCode > 127 || (d.Course & kCourseJump) != 0) return false;
  const std::string date8 = Date6To8(YearYY + d.MonthDay);
  if (date8.size() < 8 || date8.substr(0, 6) < "200606") return false;
  const std::string_view key = d.Uma.UXCode.view();
  const int age = UmaAgeAtYear(key, YearYY);
  const int month = StrToIntZ(std::string_view(d.MonthDay).substr(0, 2));
  if (age == 5) {
    if (month < 1 || month > 3) return false;
  } else if (age == 4) {
    if (MeetingSeason(DerivedRaceKey(*this, d), d.MonthDay) == 1) return false;
  } else {
    return false;
  }
  // The horse as it stood on the race day.
  StoreHorseRows rows;
  O_UD horse;
  InitUmaIndexEntry(horse.OUIndex, key, 0);
  rows.InitUmaRaceRow(horse);
  LoadUmaAsOfDate(horse, date8, rows);
  const int e = horse.OUShutoku;
  const int group = d.ClassCode & 0xFC;
  if (!EarningsInClass(e, group)) return false;
  if ((e == 4500 && group < 40) || (e == 7500 && group < 64) || (e == 12000 && group < 128)) {
    return true;
  }
  return NoClassEarnedSinceHalving(horse, rows, true);
}

int CardAnalysis::EntryVoteOrder(int runner) const {
  if (runner < 0 || runner >= RunnerCount()) return -1;
  const TADen& d = Runners[static_cast<size_t>(runner)];
  return JogaiHorseValue(RaceKeyToRaceId(DerivedRaceKey(*this, d), d.MonthDay), d.Uma.UXCode.view(),
                         0);
}

bool CardAnalysis::IsFirstRunAfterTransfer(int runner) const {
  if (runner < 0 || runner >= RunnerCount()) return false;
  const TADen& d = Runners[static_cast<size_t>(runner)];
  if (TrimBlanks(d.PrevRaceId).empty() || d.Chok.KCCode <= 0 || d.Chok.KCCode == d.PrevChokCode) {
    return false;
  }
  const std::string now(TrimBlanks(d.Chok.KCName.view()));
  const std::string before(TrimBlanks(d.PrevChokName));
  if (now == before) return false;
  if (d.PrevChokCode <= 0 && StripSpaces(d.PrevChokName, 10).empty()) return false;
  if (PartOf(d.PrevRaceId, race_id::Date) >= Date6To8(YearYY + d.MonthDay)) return false;
  if (d.PrevChokCode > 0) return true;
  // Without a code the names decide: three or four of the first four
  // characters alike are the same trainer written differently.
  int same = 0;
  for (size_t i = 0; i < 8; i += 2) {
    if (std::string_view(now).substr(std::min(i, now.size()), 2) ==
        std::string_view(before).substr(std::min(i, before.size()), 2)) {
      ++same;
    }
  }
  return same <= 2;
}

std::string CardAnalysis::TurfCourseDivOf(std::string_view place, int courseFlags) const {
  const int p = StrToIntZ(place);
  if ((courseFlags & (kCourseDirt | kCourseJump)) != 0 || p < 1 || p > 10) return {};
  return std::string(TrimView(TurfCourseDiv[static_cast<size_t>(p)]));
}

}  // namespace zelq
