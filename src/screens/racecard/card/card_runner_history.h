#pragma once
// A runner of the race card as it stood on the race day: its horse record
// and past runs loaded and rolled back to the card's date (later runs
// removed, tallies recounted), the rest interval and the run count since the
// last long rest, the last-run rating that the card ranks with its
// class-change mark, and the filter with which the corrected-time bar picks
// the past runs it shows.
//
// The loaders come from a RunnerHistorySource: the store's own by default,
// fixtures in tests.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/hosei_time.h"
#include "screens/racecard/card/card_denma.h"
#include "store/o_ud.h"
#include "store/os_ud.h"
#include "store/store_horse_rows.h"

namespace zelq {

// The store's loaders of horses, offspring records, race rows and meeting
// dates as the runner history reads them.
class RunnerHistorySource : public StoreHorseRows {
 public:
  // The offspring record of a horse key; empty when there is none.
  virtual std::string FindSankuRecord(std::string_view horseKey);
  virtual bool DecodeSankuRecord(std::string_view skRecord, std::string_view name, O_UD& horse);
  // "yymmdd" of the meeting day at the head of a race key; empty when unknown.
  virtual std::string GetKaisaiDate(std::string_view raceKey);
};

// The two rest thresholds in weeks ([MAIN_WINDOW] WindowFlag 111-112 and
// 113-114; outside 5..99 the defaults 10 and 26).
int ShortRestWeeks();
int LongRestWeeks();

// The card's race as the corrected-time rules read it.
HoseiRace HoseiRaceOf(const Denma& header);

// The horse record (or, without one, the offspring record) and the past runs
// of `runner` (its OUIndex.UXCode set); a horse with neither gets the data
// marker "x" (OUIndex.UXMark). An empty run list gets its end entry. Then the
// rest interval and the rating.
void LoadUmaRecord(const Denma& header, O_UD& runner, RunnerHistorySource& rows);

// LoadUmaRecord, then, unless `noReproduction`, the roll-back to the race
// date with the corrected times and the rating again, and the rest interval.
// Returns the roll-back mode (0 to 4), -1 when nothing was rolled back.
int LoadRunnerHistory(const Denma& header, bool noReproduction, O_UD& runner,
                      RunnerHistorySource& rows);

// OUKankaku, OUKankakuDays (since the latest run) and OURunsSinceRest.
void CalcRestInterval(const Denma& header, O_UD& runner, RunnerHistorySource& rows);

// OUEntryValue (0 none) and OUEntryMark ("+" today's class lower, ">"
// higher, blank) from the latest normal run at a central course among the
// five latest runs.
void CalcLastRunRating(const Denma& header, O_UD& runner, HorseRowSource& rows);

// Standard or additional times changed (of the race `raceKey`, 8
// characters; empty: of every race): the shown runs of that race go back to
// be read again (a reload request), so that their corrected times are computed again when a
// rating, a cell or the grid next needs them. Returns the runs changed.
int ForgetRunTimes(std::vector<O_UD>& runners, std::string_view raceKey);

// The controls of the corrected-time bar that choose the past runs shown.
struct PastRunFilter {
  // Place items: 0 全場, 1 同場所, 2 中央4場, 3 ローカル, 4 地方海外, 5 右回り,
  // 6 左回り, 7 直線坂, 8 直線平坦, 9 東京・中山, 10 京都・阪神, 11..20 the
  // single courses 札幌 (1) to 小倉 (10).
  int place = 0;
  enum PlaceItem : int {
    kAllPlaces = 0, kSamePlace = 1, kCentral4 = 2, kLocalCourses = 3, kNarOverseas = 4,
    kRightHanded = 5, kLeftHanded = 6, kSlopeStretch = 7, kFlatStretch = 8, kTokyoNakayama = 9,
    kKyotoHanshin = 10,
  };
  bool notFilliesOnly = false;  // "牝限以外"
  enum Surface { kTurf, kBoth, kDirt, kAuto } surface = kBoth;
  bool distanceOn = false;      // "距離" pressed
  int distance = 0;             // the spin value
  // Range items: 0 のみ, 1 超, 2 以上, 3 以下, 4 未満, 5..13 ±100 to ±1000.
  int range = 0;
  enum RangeItem : int { kRangeOnly = 0, kRangeOver = 1, kRangeAtLeast = 2, kRangeAtMost = 3, kRangeUnder = 4 };
  enum Style { kAllStyles, kNige, kNigeSenko, kSashiOikomi } style = kAllStyles;
  bool last3FTop = false;       // "3F上位"
  // Class items: -1 no test, then 0 同クラス以上, 1 同クラス超, 2 同クラス,
  // 3 同クラス以下, 4 同クラス未満, 5 G1, 6 重賞, 7 限定500万下, 8 ハンデ戦,
  // 9 ハンデ戦外.
  int classItem = -1;
  enum ClassItem : int {
    kClassAtLeast = 0, kClassAbove = 1, kClassSame = 2, kClassAtMost = 3, kClassBelow = 4, kClassG1 = 5,
    kClassGraded = 6, kClassLimited500 = 7, kClassHandicap = 8, kClassNotHandicap = 9,
  };
  // Finish items (cbxSelChaku): 0 全着順, 1..10 "１着" to "10着内", 11..19
  // "2着以下" to "10着下", 20..26 margins "0.0以内" to "1.0以内", 27..29
  // "0.6以上" to "1.5以上", 30 "2.0以上".
  int finish = 0;
  bool confirmedOrder = false;  // "確定着順で表示"
};

// The distances of the range items 5 to 13.
inline constexpr int kFilterRangeMetres[] = {100, 200, 300, 400, 500, 600, 700, 900, 1000};

// True when `run` is shown under the bar's settings on the card of `header`.
bool PastRunPassesFilter(const PastRunFilter& filter, const Denma& header, const OS_UD& run);

}  // namespace zelq
