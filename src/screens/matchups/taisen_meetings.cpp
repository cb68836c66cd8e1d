/*
 * Turns the past runs of a card's runners into a sorted list of races, each held as one string.
 * BuildMeetings filters the runs, writes a fixed-width entry for each one kept, sorts the entries
 * as text and joins neighbours that name the same race. MeetingRefs cuts an entry back into
 * indexes, which RefRun and MeetingRun look up. Entries refer to runs by position, so they must be
 * read against the same runners in the same order.
 */
#include "screens/matchups/taisen_meetings.h"

#include <algorithm>

#include "foundation/class_code.h"
#include "foundation/course_flags.h"
#include "foundation/date_checks.h"
#include "foundation/day_numbers.h"
#include "foundation/number_parse.h"
#include "foundation/str_format.h"
#include "foundation/year_window.h"

namespace zelq {

namespace {

bool InSpan(int v, int lo, int hi) { return v >= lo && v <= hi; }

bool RunNotRead(const OS_UD& run) {
  return run.OSStatus == kRunNotLoaded || run.OSStatus == kRunReload;
}

// Going 0 passes only through the default branch, because each case above it rejects 0.
bool GoingPasses(int going, int g) {
  switch (going) {
    case MeetingFilters::kFirmOnly:
      return g == 1;
    case MeetingFilters::kGoodOnly:
      return g == 2;
    case MeetingFilters::kYieldingOnly:
      return g == 3;
    case MeetingFilters::kSoftOnly:
      return g == 4;
    case MeetingFilters::kFirmOrGood:
      return g != 0 && g != 3 && g != 4;
    case MeetingFilters::kYieldingOrSoft:
      return g >= 3;
    case MeetingFilters::kNotFirm:
      return g >= 2;
    default:
      return true;
  }
}

bool RaceDataPasses(const MeetingFilters& f, const OS_UD& run) {
  // With both bits masked, turf means neither bit and flat dirt means dirt without jump, so a jump
  // race over dirt passes choice 3 but not 2.
  const uint8_t surface = run.OSCourseFlags & (kCourseDirt | kCourseJump);
  if (f.track == 1 && surface != 0) return false;
  if (f.track == 2 && surface != kCourseDirt) return false;
  if (f.track == 3 && (run.OSCourseFlags & kCourseJump) == 0) return false;
  if (f.classOn) {
    const int r = ClassRank9(run.OSClass), k = f.classChoice + 1;
    if (f.classHow == 0 && r < k) return false;
    if (f.classHow == 1 && r > k) return false;
    if (f.classHow == 2 && r != k) return false;
  }
  // The two halves of OSJoken are tested apart: 0x12 is both a handicap and a fillies race.
  const bool handicap = (run.OSJoken >> 4) == 1, fillies = (run.OSJoken & 0x0F) == 2;
  if ((f.handicap == 1 && handicap) || (f.handicap == 2 && !handicap)) return false;
  if ((f.fillies == 1 && fillies) || (f.fillies == 2 && !fillies)) return false;
  if (f.distanceOn &&
      !InSpan(run.OSKyori, f.distance - f.distanceRange, f.distance + f.distanceRange)) {
    return false;
  }
  return GoingPasses(f.going, run.OSBaba);
}

bool RaceMarkPasses(const MeetingFilters& f, OS_UD& run, MeetingSource& source) {
  // An unread run gets all three marks, not just the selected kind. OSStatus is left alone, so
  // they are fetched again on the next build while the run stays unread.
  if (RunNotRead(run)) {
    const std::string key = RunRaceKey(run);
    for (int k = 1; k <= 3; ++k)
      run.OSRaceMark[static_cast<size_t>(k - 1)] = source.RaceMark(key, k);
  }
  const int kind = std::clamp(f.raceMarkKind, 1, 3);
  const std::string_view mark = run.OSRaceMark[static_cast<size_t>(kind - 1)].view();
  const bool wantNone = f.raceMark.empty() || f.raceMark[0] == ' ';
  if (wantNone) return mark.empty() || mark[0] == ' ';
  return mark == std::string_view(f.raceMark).substr(0, 6);
}

// The race's date as "yymmdd", from the run or else from the calendar.
std::string RunDate(const OS_UD& run, MeetingSource& source) {
  std::string date = RunDate6(run);
  if (!IsDate6(date)) date = source.KaisaiDate(RunRaceKey(run));
  return date;
}

}  // namespace

// Must cover each filter that RaceDataPasses tests, since BuildMeetings skips that call when this
// is false. The race mark is absent because RaceMarkPasses fetches its own data.
bool MeetingFilters::NeedsRaceData() const {
  return track != 0 || classOn || handicap != 0 || fillies != 0 || distanceOn || going != 0;
}

bool PlacePasses(int place, const OS_UD& run) {
  const int c = StrToIntZ(run.OSJyoCD.view());
  switch (place) {
    case MeetingFilters::kAllPlaces:
      return true;
    case MeetingFilters::kCentral4:
      return c == 5 || c == 6 || c == 8 || c == 9;
    case MeetingFilters::kLocalCourses:
      return InSpan(c, 1, 4) || c == 7 || c == 10;
    case MeetingFilters::kNarOverseas:
      return !InSpan(c, 1, 10);
    case MeetingFilters::kRightHanded:
    case MeetingFilters::kLeftHanded:
      // Right-handed expects direction 0 and left-handed 1; another result passes neither.
      return CourseDirection(FullYear(run.OSYear.view()), c, run.OSKyori, run.OSCourseFlags) ==
             (place == 14 ? 0 : 1);
    case MeetingFilters::kSlopeStretch:
      return HasSlopeStretch(FullYear(run.OSYear.view()), c);
    case MeetingFilters::kFlatStretch:
      return !HasSlopeStretch(FullYear(run.OSYear.view()), c);
    case MeetingFilters::kKanto4:
      return InSpan(c, 3, 6);
    case MeetingFilters::kKansai4:
      return InSpan(c, 7, 10);
    case MeetingFilters::kTokyoNakayama:
      return c == 5 || c == 6;
    case MeetingFilters::kKyotoHanshin:
      return c == 8 || c == 9;
    default:
      return c == place;
  }
}

std::vector<std::string> BuildMeetings(std::vector<O_UD>& runners, const MeetingFilters& f,
                                       MeetingSource& source) {
  std::vector<std::string> list;
  const int count = static_cast<int>(runners.size());
  const bool raceData = f.NeedsRaceData();
  for (int p = 1; p <= count; ++p) {
    O_UD& runner = runners[static_cast<size_t>(p - 1)];
    if (runner.OUDecoded == 0) continue;
    const int runs = static_cast<int>(RunCount(runner));
    for (int i = 0; i < runs; ++i) {
      OS_UD& run = runner.OURuns[static_cast<size_t>(i)];
      if (!PlacePasses(f.place, run)) continue;
      if (f.raceMarkOn && !RaceMarkPasses(f, run, source)) continue;
      if (raceData) {
        // Each runner is worth 10 steps, shared among its runs: the third of 5 runs of runner 2
        // gives 30 / 5 + 10 = 16.
        source.Progress((i * 10 + 10) / std::max(runs, 1) + (p - 1) * 10, count * 10);
        // Completion comes after the place and mark tests, so rejected runs cost no read, and
        // before RaceDataPasses, which needs the filled fields.
        if (RunNotRead(run)) source.CompleteRun(runner, run);
        if (!RaceDataPasses(f, run)) continue;
      }
      const std::string date = RunDate(run, source);
      if (!IsDate6(date)) continue;
      // Runner 3 with run index 12 ends in "003012". The zero padding keeps references six
      // characters wide and makes them sort by card position.
      list.push_back(StrFormat("%5d", 99999 - DateNumYymmdd(date)) + RunRaceKey(run) +
                     StrFormat("%3.3d%3.3d", p, i));
    }
  }
  // Sorting puts entries of one race side by side; the merge below compares only with the last
  // entry and depends on that.
  std::sort(list.begin(), list.end());
  std::vector<std::string> merged;
  for (std::string& e : list) {
    if (!merged.empty() &&
        merged.back().compare(0, kMeetingRaceChars, e, 0, kMeetingRaceChars) == 0) {
      merged.back() += e.substr(kMeetingRaceChars, kMeetingRefChars);
    } else {
      merged.push_back(std::move(e));
    }
  }
  // A length of 13 + 6 = 19 means a single reference, so this must run after the merge.
  if (!f.includeSingles) {
    std::erase_if(merged, [](const std::string& e) {
      return e.size() == kMeetingRaceChars + kMeetingRefChars;
    });
  }
  return merged;
}

std::vector<MeetingRef> MeetingRefs(std::string_view entry) {
  std::vector<MeetingRef> refs;
  // A 25-character entry is read at offsets 13 and 19; an incomplete reference at the end is
  // ignored.
  for (size_t at = kMeetingRaceChars; at + kMeetingRefChars <= entry.size();
       at += kMeetingRefChars) {
    refs.push_back({StrToIntZ(entry.substr(at, 3)), StrToIntZ(entry.substr(at + 3, 3))});
  }
  return refs;
}

OS_UD* RefRun(std::vector<O_UD>& runners, const MeetingRef& ref) {
  // Runner positions count from 1 and run indexes from 0, hence the different bounds. The result
  // points into the caller's list and does not outlive it.
  if (ref.runner < 1 || ref.runner > static_cast<int>(runners.size())) return nullptr;
  O_UD& h = runners[static_cast<size_t>(ref.runner - 1)];
  if (ref.run < 0 || ref.run >= static_cast<int>(RunCount(h))) return nullptr;
  return &h.OURuns[static_cast<size_t>(ref.run)];
}

OS_UD* MeetingRun(std::vector<O_UD>& runners, std::string_view entry, int runner) {
  for (const MeetingRef& r : MeetingRefs(entry)) {
    if (r.runner == runner) return RefRun(runners, r);
  }
  return nullptr;
}

}  // namespace zelq
