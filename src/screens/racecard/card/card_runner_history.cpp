/*
 * Loads a runner's past runs, derives its rest interval and a rating of its last run, and filters
 * past runs for display. LoadRunnerHistory is the full path: LoadUmaRecord fills the runner,
 * RollUmaBackToDate takes it back to the race date, and then the times, the rating and the
 * interval are worked out again. Runs are walked from the front of OURuns, the latest first, up to
 * an end entry. Horse data comes through the rows argument, and the rest thresholds come from the
 * shared window flags.
 */
#include "screens/racecard/card/card_runner_history.h"

#include <algorithm>
#include <cstdlib>

#include "foundation/class_code.h"
#include "foundation/course_flags.h"
#include "foundation/day_numbers.h"
#include "foundation/number_parse.h"
#include "foundation/shared_state.h"
#include "foundation/year_window.h"
#include "store/run_hosei_time.h"
#include "store/store_state.h"
#include "store/uma_as_of_date.h"

namespace zelq {
namespace {

int RestWeeksAt(int pos, int fallback) {
  const int w = Shared().MainWindow.WindowFlag.Number(pos, 2);
  // A stored value outside 5 to 99 counts as not set, so a blank or damaged setting gives the
  // default.
  return w >= 5 && w <= 99 ? w : fallback;
}

// A run without a year cannot be dated. The end entry is ruled out first, since it is no run at
// all.
bool HasYear(const OS_UD& run) { return !IsEndEntry(run) && run.OSYear.view() != "  " && !run.OSYear.empty(); }

// The racecourse code as a number; 0 for an overseas course (letters).
int PlaceNumber(const OS_UD& run) { return StrToIntZ(run.OSJyoCD.view()); }

bool IsCentral(int place) { return place >= 1 && place <= 10; }

bool Shown(uint8_t status) { return status >= 1 && status <= 3; }

}  // namespace

std::string RunnerHistorySource::FindSankuRecord(std::string_view horseKey) {
  return Store().FindSankuRecord(horseKey);
}

bool RunnerHistorySource::DecodeSankuRecord(std::string_view skRecord, std::string_view name,
                                            O_UD& horse) {
  return Store().DecodeSankuRecord(skRecord, name, horse);
}

std::string RunnerHistorySource::GetKaisaiDate(std::string_view raceKey) {
  return Store().GetKaisaiDate(raceKey);
}

// The two limits are two-character numbers at 111 and 113, with 10 and 26 weeks as defaults.
int ShortRestWeeks() { return RestWeeksAt(111, 10); }
int LongRestWeeks() { return RestWeeksAt(113, 26); }

HoseiRace HoseiRaceOf(const Denma& header) {
  HoseiRace r;
  r.classCode = header.classCode;
  r.courseFlags = header.courseFlags;
  r.distance = header.distance;
  r.raceKind = header.raceKind;
  return r;
}

void LoadUmaRecord(const Denma& header, O_UD& runner, RunnerHistorySource& rows) {
  if (rows.FindHorseByPedigreeNo(runner.OUIndex) >= 0) {
    std::string record;
    // A horse that is found but whose record cannot be read stays as it was; the 'x' mark below is
    // set only when neither the pedigree number nor an SK record is found.
    if (rows.ReadUmaRecord(runner.OUIndex, record)) rows.DecodeUmaRecord(record, runner);
  } else {
    const std::string sk = rows.FindSankuRecord(runner.OUIndex.UXCode.view());
    if (sk.starts_with("SK")) {
      rows.DecodeSankuRecord(sk, runner.OUIndex.UXName.view(), runner);
    } else {
      runner.OUIndex.UXMark = 'x';
    }
  }
  // The list gets at least an end entry, on which the loops over runs stop.
  if (runner.OURuns.empty()) runner.OURuns.push_back(MakeEndEntry());
  CalcRestInterval(header, runner, rows);
  CalcLastRunRating(header, runner, rows);
}

// Returns the mode of RollUmaBackToDate, or -1 when noReproduction leaves the runner in its
// present state.
int LoadRunnerHistory(const Denma& header, bool noReproduction, O_UD& runner,
                      RunnerHistorySource& rows) {
  LoadUmaRecord(header, runner, rows);
  int mode = -1;
  if (!noReproduction) {
    const std::string date8 = FullYearStr(header.year) + header.month + header.dayOfMonth;
    mode = RollUmaBackToDate(runner, date8, rows);
    const HoseiRace race = HoseiRaceOf(header);
    // Modes 1 and 2 have the corrected time of every loaded run worked out against this race;
    // otherwise only the latest run gets it. Runs that are not loaded are passed over.
    if (mode == 1 || mode == 2) {
      for (OS_UD& run : runner.OURuns) {
        if (run.OSStatus == kRunLoaded) CalcHoseiTime(run, &race);
      }
    } else if (!runner.OURuns.empty() && runner.OURuns.front().OSStatus == kRunLoaded) {
      CalcHoseiTime(runner.OURuns.front(), &race);
    }
    // LoadUmaRecord made its rating before the roll-back, so it is made again from the runs and
    // counts as they stand now.
    CalcLastRunRating(header, runner, rows);
  }
  CalcRestInterval(header, runner, rows);
  return mode;
}

// Sets the days and weeks since the latest run, and which run since a long rest today's race is.
// All three stay 0 when the dates needed are missing.
void CalcRestInterval(const Denma& header, O_UD& runner, RunnerHistorySource& rows) {
  runner.OUKankaku = 0;
  runner.OUKankakuDays = 0;
  runner.OURunsSinceRest = 0;
  const int today = DateNumYymmdd(header.Date6());
  if (runner.OURuns.empty()) return;
  const OS_UD& latest = runner.OURuns.front();
  if (HasYear(latest)) {
    // A run that is not loaded has its date looked up by race key instead of read from the entry.
    const std::string date = Shown(latest.OSStatus) ? RunDate6(latest)
                                                    : rows.GetKaisaiDate(RunRaceKey(latest));
    const int then = DateNumYymmdd(date);
    if (today != 0 && then != 0) {
      runner.OUKankakuDays = today - then;
      // Adding two days lets a race held slightly short of whole weeks count as the full number:
      // 12 to 18 days give 2 weeks, 11 days give 1.
      runner.OUKankaku = (runner.OUKankakuDays + 2) / 7;
    }
  }
  const int threshold = ShortRestWeeks();
  int a = today;
  if (a <= 0) return;
  int c = 0;
  for (const OS_UD& run : runner.OURuns) {
    if (!HasYear(run)) break;
    const int b = DateNumYymmdd(RunDate6(run));
    if (b <= 0) break;
    // Runs on or after the date reached so far are neither counted nor used for a gap.
    if (b >= a) continue;
    // The gap is measured between neighbouring runs, starting from today. With the default of 10
    // weeks, 68 days is a rest (70 / 7) and 67 is not.
    if ((a - b + 2) / 7 >= threshold) {
      // Today's race is counted too: a rest directly before it gives 1, and two runs since the
      // rest give 3. Without any rest in the list the value stays 0.
      runner.OURunsSinceRest = static_cast<uint16_t>(c + 1);
      return;
    }
    ++c;
    a = b;
  }
}

// Rates the newest usable central run among the first five entries. The value stays 0 and the mark
// blank when no such run is found or a figure it needs is missing. Needs runner.OUDosu and OUFutan
// to be filled beforehand.
void CalcLastRunRating(const Denma& header, O_UD& runner, HorseRowSource& rows) {
  runner.OUEntryValue = 0;
  runner.OUEntryMark = ' ';
  const std::string key = runner.OUIndex.UXCode.str();
  const HoseiRace race = HoseiRaceOf(header);
  const OS_UD* chosen = nullptr;
  int looked = 0;
  for (OS_UD& run : runner.OURuns) {
    // Runs at other courses use up one of the five looks as well, although they are skipped below.
    if (looked++ >= 5 || IsEndEntry(run)) break;
    LoadRunIfNeeded(run, key, rows);
    if (!IsCentral(PlaceNumber(run))) continue;
    CalcHoseiTime(run, &race);
    // A central run that could not be loaded ends the search without a rating, instead of letting
    // an older run stand in for it.
    if (!Shown(run.OSStatus)) return;
    // Codes 1 to 3 pass the run over and the search goes on to the next older one.
    if (run.OSIjyo == 0 || run.OSIjyo > 3) {
      chosen = &run;
      break;
    }
  }
  if (chosen == nullptr) return;
  const OS_UD& r = *chosen;
  const int p = r.OSNyusen, n = r.OSSyussoTosu, q = r.OSNinki;
  // Besides being needed as figures, this keeps n from being a zero divisor below.
  if (p == 0 || n == 0 || q == 0) return;
  // Integer steps scaled to the field size: third of 16 gives 108 - 2 = 106. A second favourite
  // then adds 8 - 1 and 1 more, which makes 114.
  int R = 108 - (p - 1) * 16 / n;
  R = R + 8 - (q - 1) * 16 / n;
  if (q < 3) R += 3 - q;
  const int c4 = r.OSCorner4, c3 = r.OSCorner3;
  if (c4 > 0) {
    if (c4 > p) R += (c4 - p) / 2;
    // Ninth of 16 at the last corner gives 4 - 4 = 0, first gives 4. Finishing third from there
    // has already added (9 - 3) / 2 = 3.
    R += 4 - (c4 - 1) * 8 / n;
  }
  const int w = runner.OUDosu[0] + runner.OUDosu[1];
  const int t = w + runner.OUDosu[2] + runner.OUDosu[3];
  // The share of the first two counts among all four: w = 4 and t = 11 give -5 + 48 / 12 = -1.
  // Without any the full 5 is taken off.
  R = w > 0 ? R - 5 + (w - 1) * 16 / (t + 1) : R - 5;
  const int W = runner.OUFutan, B = r.OSBataiju;
  if (W == 0 || B == 0) return;
  // A carried weight of 550 with a body weight of 480 gives 12 - 11 = 1.
  R += 12 - (W * 10) / B;
  if (n > header.runnerCount) R += 2;
  // The store keeps a winner's margin as its time minus the second's (0.3 s
  // ahead is -3); the rating counts the lead, so a winner's margin is turned
  // round. 9999 (no margin known) stays as it is.
  const int m = p == 1 && r.OSTimeSa != kNoTimeDifference ? -r.OSTimeSa : r.OSTimeSa;
  if (p == 1) {
    R = R - 5 + (20 - m) / 2;
  } else if (m < 11) {
    R = R + 5 - m;
  }
  if (r.OSKyori == header.distance) ++R;
  if (r.OSFutan == W) ++R;
  if (runner.OUSex != 2) ++R;
  const int h = header.classCode, g = r.OSClass;
  char mark = ' ';
  // When both codes are 0x80 or above, their difference is used directly: 192 today against 144
  // then takes off 12.
  if (h >= 0x80 && g >= 0x80) {
    R -= (h - g) / 4;
  } else if (h > 15) {
    if (ClassRank9(static_cast<ClassCode>(h)) < ClassRank9(static_cast<ClassCode>(g))) {
      // Today's class ranks below that of the last run, so a good finish there counts for more:
      // third of 16 adds 20 - 2 = 18.
      R = R + 20 - (p - 1) * 16 / n;
      mark = '+';
    } else if (ClassRank9(static_cast<ClassCode>(h)) > ClassRank9(static_cast<ClassCode>(g))) {
      R -= 20;
      mark = '>';
      // A first or second place wins back part of the 20, more from further behind: eighth at
      // corner 4 and tenth at corner 3 give 2 + 5.
      if (p < 3) R = R + c4 / 4 + c3 / 2;
    }
  }
  // A winner whose lead is unknown (or any other extreme) must not wrap into
  // the top rating: the value stays within 1 .. 65535.
  runner.OUEntryValue = static_cast<uint16_t>(std::clamp(R, 1, 65535));
  runner.OUEntryMark = mark;
}

// An empty raceKey takes the runs of every race. Only the status is changed here, nothing is
// loaded, and the return value is the number of runs marked.
int ForgetRunTimes(std::vector<O_UD>& runners, std::string_view raceKey) {
  int changed = 0;
  for (O_UD& runner : runners) {
    for (OS_UD& run : runner.OURuns) {
      if (IsEndEntry(run) || !Shown(run.OSStatus)) continue;
      if (!raceKey.empty() && RunRaceKey(run) != raceKey) continue;
      // "Reload requested": a stored race comes back loaded, one the store
      // does not hold stays usable (3) instead of dropping out as missing.
      run.OSStatus = kRunReload;
      ++changed;
    }
  }
  return changed;
}

// Each group of conditions can only reject; a run passes when none of them does. A choice that a
// group does not know leaves that group without effect.
bool PastRunPassesFilter(const PastRunFilter& f, const Denma& header, const OS_UD& run) {
  const int a = PlaceNumber(run);
  const int year = FullYear(run.OSYear.view());
  switch (f.place) {
    case PastRunFilter::kAllPlaces: break;
    case PastRunFilter::kSamePlace: if (a != header.place) return false; break;
    case PastRunFilter::kCentral4: if (a != 5 && a != 6 && a != 8 && a != 9) return false; break;
    case PastRunFilter::kLocalCourses: if (a != 1 && a != 2 && a != 3 && a != 4 && a != 7 && a != 10) return false; break;
    case PastRunFilter::kNarOverseas: if (IsCentral(a)) return false; break;
    case PastRunFilter::kRightHanded:
    case PastRunFilter::kLeftHanded:
      // Choice 5 asks for direction 0, the other of the pair for direction 1. The year is passed
      // along with the course, distance and flags.
      if (CourseDirection(year, a, run.OSKyori, run.OSCourseFlags) != (f.place == 5 ? 0 : 1)) return false;
      break;
    case PastRunFilter::kSlopeStretch: if (!HasSlopeStretch(year, a)) return false; break;
    case PastRunFilter::kFlatStretch: if (HasSlopeStretch(year, a)) return false; break;
    case PastRunFilter::kTokyoNakayama: if (a != 5 && a != 6) return false; break;
    case PastRunFilter::kKyotoHanshin: if (a != 8 && a != 9) return false; break;
    default:
      // Choices 11 to 20 stand for racecourse codes 1 to 10, so 15 keeps only runs at place 5.
      if (f.place >= 11 && f.place <= 20 && a != f.place - 10) return false;
      break;
  }
  // OSJoken packs two values: the low four bits tested here and the weight type in the high four,
  // read further down. 0x12 holds 2 and weight type 1.
  if (f.notFilliesOnly && (run.OSJoken & 0x0F) == 2) return false;

  const int bits = run.OSCourseFlags & 3;
  switch (f.surface) {
    case PastRunFilter::kTurf: if (bits != 0) return false; break;
    case PastRunFilter::kDirt: if (bits != 1) return false; break;
    case PastRunFilter::kAuto:
      // If this race has bit 2 set, any run with that bit passes. Otherwise both bits are compared
      // with the low bit of this race, which also keeps out runs with bit 2 set.
      if ((header.courseFlags & 2) != 0) {
        if ((bits & 2) == 0) return false;
      } else if (bits != (header.courseFlags & 1)) {
        return false;
      }
      break;
    case PastRunFilter::kBoth: break;
  }

  if (f.distanceOn) {
    const int d = run.OSKyori, c = f.distance;
    switch (f.range) {
      case PastRunFilter::kRangeOnly: if (d != c) return false; break;
      case PastRunFilter::kRangeOver: if (d <= c) return false; break;
      case PastRunFilter::kRangeAtLeast: if (d < c) return false; break;
      case PastRunFilter::kRangeAtMost: if (d > c) return false; break;
      case PastRunFilter::kRangeUnder: if (d >= c) return false; break;
      default:
        // Ranges 5 to 13 allow the same difference above and below the distance, taken from the
        // table at index 0 to 8.
        if (f.range >= 5 && f.range <= 13 && std::abs(d - c) > kFilterRangeMetres[f.range - 5]) {
          return false;
        }
        break;
    }
  }

  const int s = run.OSKyakusitu;
  switch (f.style) {
    case PastRunFilter::kAllStyles: break;
    case PastRunFilter::kNige: if (s != 0) return false; break;
    // Style 4 counts here together with 0 and 1, but not under kNige, which takes 0 alone.
    case PastRunFilter::kNigeSenko: if (s != 0 && s != 1 && s != 4) return false; break;
    case PastRunFilter::kSashiOikomi: if (s != 2 && s != 3) return false; break;
  }
  // A rank of 0 means no place is known and is rejected like ranks beyond 3.
  if (f.last3FTop && (run.OSAgariRank < 1 || run.OSAgariRank > 3)) return false;

  if (f.classItem >= 0) {
    const int d = ClassRank5(header.classCode), e = ClassRank5(run.OSClass);
    const int weightType = run.OSJoken >> 4;
    bool ok = true;
    switch (f.classItem) {
      case PastRunFilter::kClassAtLeast: ok = e >= d; break;
      case PastRunFilter::kClassAbove: ok = e > d; break;
      case PastRunFilter::kClassSame: ok = e == d; break;
      case PastRunFilter::kClassAtMost: ok = e <= d; break;
      case PastRunFilter::kClassBelow: ok = e < d; break;
      // The mask drops the two low bits, so 0xC0 to 0xC3 all match; the same mask below matches 20
      // to 23.
      case PastRunFilter::kClassG1: ok = (run.OSClass & 0xFC) == 0xC0; break;
      case PastRunFilter::kClassGraded: ok = run.OSClass >= 144; break;
      case PastRunFilter::kClassLimited500: ok = (run.OSClass & 0xFC) == 20 && (run.OSSyubetu == 11 || run.OSSyubetu == 12); break;
      case PastRunFilter::kClassHandicap: ok = weightType == 1; break;
      case PastRunFilter::kClassNotHandicap: ok = weightType != 1; break;
      default: break;
    }
    if (!ok) return false;
  }

  if (f.finish >= 1 && f.finish <= 19) {
    const int shown = f.confirmedOrder ? run.OSKakutei : run.OSNyusen;
    if (shown == 0) return false;
    // 1 to 10 keep finishes down to that place. 11 to 19 keep finishes from place finish - 9 on,
    // so 11 means second or worse and 19 tenth or worse.
    if (f.finish <= 10 ? shown > f.finish : shown < f.finish - 9) return false;
  } else if (f.finish >= 20 && f.finish <= 30) {
    if (run.OSNyusen == 0) return false;
    const bool winner = run.OSNyusen == 1;
    static constexpr int kWithin[] = {0, 1, 2, 3, 5, 7, 10};
    if (f.finish <= 26) {
      // Margins are in tenths of a second. Winners pass 20 to 26 whatever their margin; for others
      // 24 allows up to 0.5 s.
      if (!winner && run.OSTimeSa > kWithin[f.finish - 20]) return false;
    } else if (f.finish <= 29) {
      static constexpr int kBeyond[] = {5, 9, 14};
      // These choices keep beaten horses only: 27 needs more than 0.5 s, 28 more than 0.9 s and 29
      // more than 1.4 s. Choice 30, handled below, needs at least 2.0 s.
      if (winner || run.OSTimeSa <= kBeyond[f.finish - 27]) return false;
    } else if (winner || run.OSTimeSa < 20) {
      return false;
    }
  }
  return true;
}

}  // namespace zelq
