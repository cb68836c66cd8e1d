/*
 * Derives finish counts, a hole-tendency verdict, best times and week positions from a runner's
 * past runs. Results go into card.indexes.rows, or for corrected times into the runner itself,
 * with a done flag per row so that a row is computed on first use. The scans stop at the end entry
 * and call EnsureRunLoaded before they read a run's fields. MarkStale clears the count flag alone,
 * so counts are made again while corrected times stay.
 */
#include "screens/racecard/card/card_indexes.h"

#include <algorithm>

#include "foundation/class_code.h"
#include "foundation/date_steps.h"
#include "foundation/day_numbers.h"
#include "foundation/number_parse.h"
#include "foundation/racecourse.h"
#include "foundation/run_times.h"
#include "foundation/sjis_literal.h"
#include "foundation/weekdays.h"
#include "screens/racecard/card/card_items.h"
#include "screens/racecard/card/card_past_run_items.h"
#include "screens/racecard/card/card_race_card.h"

namespace zelq {
namespace {

bool IndexRowValid(const RaceCard& card, int row) {
  return row >= 1 && row <= card.runnerCount && row <= static_cast<int>(card.runners.size());
}

// The caller must have checked the row with IndexRowValid. DosuCell holds the returned reference
// across CalcDosuRow, which works because the second call finds the table already large enough and
// does not resize it.
CardIndexRow& IndexRow(RaceCard& card, int row) {
  std::vector<CardIndexRow>& rows = card.indexes.rows;
  if (rows.size() < card.runners.size()) rows.resize(card.runners.size());
  return rows[static_cast<size_t>(row - 1)];
}

// A group owns four consecutive entries, so group 2 reads OUDosu 8 to 11.
Dosu4 Tally(const O_UD& r, int group) {
  Dosu4 d{};
  for (size_t i = 0; i < 4; ++i) d[i] = r.OUDosu[static_cast<size_t>(group) * 4 + i];
  return d;
}

int RunPlace(const OS_UD& run) { return StrToIntZ(run.OSJyoCD.view()); }

bool CentralPlace(int place) { return place >= 1 && place <= 10; }

// Popularity band 1 to 4 of a run's popularity; 0 none.
int PopularityBand(int popularity) {
  if (popularity == 1) return 1;
  if (popularity == 2 || popularity == 3) return 2;
  if (popularity >= 4 && popularity <= 6) return 3;
  return popularity >= 7 ? 4 : 0;
}

int TopTwo(const Dosu4& d) { return d[0] + d[1]; }

// The hole-tendency verdict of the popularity bands 1 to 4.
std::string HoleVerdict(const std::array<Dosu4, 5>& bands, int popularityToday) {
  const int c = TopTwo(bands[3]), e = TopTwo(bands[4]);
  int g = 0;
  for (int b = 1; b <= 4; ++b) g += TopTwo(bands[static_cast<size_t>(b)]);
  if (g <= 0 || static_cast<double>(c + e) / g <= 0.4) return {};
  if (popularityToday >= 1 && popularityToday <= 3) return {};
  if (e > 1) return SJ(u8"大穴傾向");
  if (c + e > 3 || c > 2) return SJ(u8"穴傾向");
  return {};
}

std::string SurfaceWord(const RaceCard& card) {
  if (card.jumpRace) return SJ(u8"障害");
  return card.header.IsDirt() ? SJ(u8"ダート") : SJ(u8"芝");
}

}  // namespace

void CardIndexTables::MarkStale() {
  for (CardIndexRow& r : rows) r.dosuDone = false;
}

// Categories 0 and 2 are copied from the runner's stored totals and so ignore notLocal; 1 and 3 to
// 6 are counted run by run.
void CalcDosuRow(RaceCard& card, int row) {
  if (!IndexRowValid(card, row)) return;
  O_UD& runner = card.runners[static_cast<size_t>(row - 1)];
  CardIndexRow& out = IndexRow(card, row);
  out.dosu = {};
  std::array<Dosu4, 5> bands{};
  int best = 99999;
  const Denma& h = card.header;
  const bool jump = card.jumpRace;
  const int surface = h.courseFlags & 3;
  out.dosu[0] = Tally(runner, kDosuFlat);
  out.dosu[2] = Tally(runner, jump ? kDosuJump : (h.courseFlags & 1) != 0 ? kDosuDirt : kDosuTurf);
  for (OS_UD& run : runner.OURuns) {
    if (IsEndEntry(run)) break;
    EnsureRunLoaded(card, runner, run);
    const int place = RunPlace(run);
    if (card.indexes.notLocal && !CentralPlace(place)) continue;
    // A run dropped here adds to no category, no popularity band and no best time.
    if (run.OSStatus < 1 || run.OSStatus > 3 || (run.OSIjyo >= 1 && run.OSIjyo <= 3)) continue;
    // Places 1 to 3 use counts 0 to 2; place 0 and places from 4 on share the last one, so a
    // seventh place raises d[3].
    const int f = run.OSKakutei == 0 || run.OSKakutei > 3 ? 4 : run.OSKakutei;
    auto add = [f](Dosu4& d) { ++d[static_cast<size_t>(f - 1)]; };
    const int flags = run.OSCourseFlags & 3;
    // For a jump race, flat runs skip the categories but still reach the popularity bands below.
    if (!jump || flags == 2 || flags == 3) {
      // Flags 2 and 3 count as one surface in a jump race; a flat race needs the same flags.
      const bool sameSurface = jump || flags == surface;
      if (run.OSKyori == h.distance && sameSurface) {
        add(out.dosu[3]);
        // A run without a time still counts at the distance, but its 0 must not become the best
        // time.
        if (run.OSTime > 0) best = std::min(best, static_cast<int>(run.OSTime));
      }
      if (place == h.place && sameSurface) {
        add(out.dosu[4]);
        if (run.OSTrackCD == h.trackCode && run.OSKyori == h.distance) add(out.dosu[5]);
      }
      if (run.OSKisi.KCCode > 0 && run.OSKisi.KCCode == runner.OUKisi.KCCode) add(out.dosu[1]);
      // Class codes 0 to 3 have no bit in 0xFC and are never matched.
      if (CentralPlace(place) && (run.OSClass & 0xFC) != 0 &&
          ClassRank9(static_cast<ClassCode>(run.OSClass)) == ClassRank9(static_cast<ClassCode>(h.classCode))) {
        add(out.dosu[6]);
      }
    }
    const int band = PopularityBand(run.OSNinki);
    if (band > 0) add(bands[static_cast<size_t>(band)]);
  }
  // 99999 means that no timed run was found and is stored as 0, which DosuCell shows as not yet
  // run.
  out.bestTime = best < 99999 ? best : 0;
  out.hole = HoleVerdict(bands, runner.OUNinki);
  out.dosuDone = true;
}

// Items 187 to 193 become categories 0 to 6; 220 to 222 read stored totals, which notLocal does
// not change. Counts 2, 1, 0, 5 return with 8 as the fifth number.
std::array<int, 5> GetDosuCounts(RaceCard& card, int row, int item) {
  std::array<int, 5> out{};
  if (!IndexRowValid(card, row)) return out;
  const O_UD& runner = card.runners[static_cast<size_t>(row - 1)];
  Dosu4 d{};
  if (item >= 187 && item <= 193) {
    CardIndexRow& r = IndexRow(card, row);
    if (!r.dosuDone) CalcDosuRow(card, row);
    d = r.dosu[static_cast<size_t>(item - 187)];
  } else if (item == 220) {
    d = Tally(runner, kDosuAll);
  } else if (item == 221) {
    d = Tally(runner, kDosuTurfHeavy);
  } else if (item == 222) {
    d = Tally(runner, kDosuDirtHeavy);
  } else {
    return out;
  }
  for (size_t i = 0; i < 4; ++i) {
    out[i] = d[i];
    out[4] += d[i];
  }
  return out;
}

std::string DosuItemTitle(const RaceCard& card, int item) {
  switch (item) {
    case kRunnerRecordCentralFlat: return SJ(u8"中央平地全成績");
    case kRunnerRecordSameJockey: return SJ(u8"同騎手成績");
    case kRunnerRecordSameSurface: return SJ(u8"全") + SurfaceWord(card) + SJ(u8"成績");
    case kRunnerRecordSameDistance:
      return SurfaceWord(card) + std::to_string(card.header.distance) + "m";
    case kRunnerRecordSamePlaceSurface:
      return PlaceName(card.header.place) + SJ(u8"・") + SurfaceWord(card) + SJ(u8"成績");
    case kRunnerRecordSameCourse: return SJ(u8"同コース");
    case kRunnerRecordSameClass: return SJ(u8"同クラス");
    default: return {};
  }
}

std::string DosuCell(RaceCard& card, int row, int column) {
  if (!IndexRowValid(card, row) || column < 0 || column > 8) return {};
  CardIndexRow& r = IndexRow(card, row);
  if (!r.dosuDone) CalcDosuRow(card, row);
  if (column <= 6) return DosuRateText(r.dosu[static_cast<size_t>(column)], 2, card.itemState.dosuRateMode);
  if (column == 7) return r.hole;
  if (r.bestTime <= 0) return SJ(u8"   (未)");
  std::string t(1, ' ');
  t += TimeToText(r.bestTime);
  return t;
}

void CalcBestHoseiTimes(RaceCard& card, int row) {
  if (!IndexRowValid(card, row)) return;
  CardIndexRow& r = IndexRow(card, row);
  if (r.bestHoseiDone) return;
  O_UD& runner = card.runners[static_cast<size_t>(row - 1)];
  std::array<int, 6> best{};
  int k = 0;
  for (OS_UD& run : runner.OURuns) {
    if (k >= 7 || IsEndEntry(run)) break;
    EnsureRunLoaded(card, runner, run);
    if (run.OSStatus >= 1 && run.OSStatus <= 3 && run.OSHoseiTime > 0) {
      const int side = (run.OSCourseFlags & 3) != 0 ? 1 : 0;  // dirt and jumps, else turf
      for (int span = 0; span < 3; ++span) {
        const int last = span == 0 ? 2 : span == 1 ? 4 : 6;
        if (k <= last) {
          // Spans of 3, 5 and 7 runs use slots 0-1, 2-3 and 4-5, turf first. A dirt run at k = 3
          // is too old for the first span and can raise slots 3 and 5 only.
          int& b = best[static_cast<size_t>(span * 2 + side)];
          b = std::max(b, static_cast<int>(run.OSHoseiTime));
        }
      }
    }
    // Runs without a corrected time advance k too, so a span covers listed runs, not timed ones.
    ++k;
  }
  // The clamp keeps a larger value from wrapping in the 16-bit field.
  for (size_t i = 0; i < 6; ++i) runner.OUHoseiMax[i] = static_cast<uint16_t>(std::min(best[i], 65535));
  r.bestHoseiDone = true;
}

int RunIndexAtWeek(RaceCard& card, int runner, int weeks) {
  if (runner < 0 || runner >= static_cast<int>(card.runners.size())) return -2;
  O_UD& r = card.runners[static_cast<size_t>(runner)];
  // OUKankaku serves as the week gap of the newest run, so these two answers need no run to be
  // loaded.
  if (weeks < r.OUKankaku) return -1;
  if (weeks == r.OUKankaku) return 0;
  const int raceDay = DateNumYymmdd(card.header.Date6());
  for (size_t i = 0; i < r.OURuns.size(); ++i) {
    OS_UD& run = r.OURuns[i];
    if (IsEndEntry(run)) return -2;
    EnsureRunLoaded(card, r, run);
    if (run.OSStatus == kRunNotLoaded || run.OSStatus >= kRunNoRunFirst) return -2;
    std::string date = RunDate6(run);
    // A Monday holiday belongs to the racing week of the Sunday before.
    if (WeekdayNumOfDate6(date) == 1) date = PrevDayYymmdd(date);
    // Adding 2 puts Saturday and Sunday in one week: for a Sunday race, runs 7 and 8 days before
    // give 9 / 7 and 10 / 7, both 1.
    const int k = (raceDay - DateNumYymmdd(date) + 2) / 7;
    // Leaving early relies on the runs being listed newest first.
    if (k > weeks) return -1;
    if (k == weeks) return static_cast<int>(i);
  }
  return -2;
}

}  // namespace zelq
