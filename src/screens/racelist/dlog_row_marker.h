#pragma once
// The race list's "ﾏｰｸ(&M)" commands that mark each row by a test of its own
// data: finishing position, popularity, margins, record races, additional
// times, work-data values, recent runs, sex, horse symbols, day, WIN5 legs,
// course status, horse, jockey and trainer state, affiliation, change of
// owner, multiple entries, payouts, external indexes, comment and work texts
// and about-half selections; and those that compare rows with each other.
// Each handler takes its menu item's tag and runs the common course
// (dlog_mark_course.h); it returns the rows newly marked.

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "screens/racelist/dlog_mark_course.h"
#include "store/os_ud.h"

namespace zelq {

class ListItemSource;

// What the commands read of the window beyond the rows.
struct MarkWindow {
  std::vector<OS_UD>* rows = nullptr;
  // The previous-run list, parallel to the rows; read while zenLoaded is
  // not 0.
  const std::vector<OS_UD>* zenRows = nullptr;
  int zenLoaded = 0;
  bool horsesLoaded = false;         // the horse data (F11)
  bool ownersLoaded = false;         // "レース当時の馬主の読込み"
  int extIndexKind = 0;              // not 0 once an external index was read
  bool dispKakutei = true;           // "確定着順で表示(戦歴)", else arrival order
  std::array<bool, 4> workLoaded{};  // work data 1, 2, previous-run 1, 2
  // Comments, work texts and the loaded horses; required.
  ListItemSource* source = nullptr;
};

class RowMarker {
 public:
  explicit RowMarker(MarkRowsHost& host) : host_(host) {}

  MarkWindow data;
  // The last text searched for in comments and work texts and its options.
  std::string searchText;
  bool matchCase = false, regex = false;
  // "ランダムにマークする" seeds from the clock unless a seed is fixed.
  std::optional<uint32_t> fixedSeed;

  int mmMarkChakuClick(int tag);
  int mmMarkTanFukuNinkiClick(int tag);
  int mmMarkChakusaTClick(int tag);
  int mmMarkRecRace1Click(int tag);
  int mmMarkFukaTimeClick(int tag);
  int mmMakWorkRangeClick(int tag);
  int mmMarkLastRaceCntClick(int tag);
  int mmMarkRacesByUmaClick(int tag);
  int mmMarkSexClick(int tag);
  int mmMarkMarugaiClick(int tag);
  int mmMarkNowCondClick(int tag);
  int mmMarkKCCondClick(int tag);
  int mmMarkTozaiClick(int tag);
  int mmMarkTradeClick(int tag);
  int mmMark2TouDashiClick(int tag);
  int mmMarkMankenClick(int tag);
  int mmMarkCommClick(int tag);
  int mmMarkMatch12Click(int tag);
  int mmMarkRandomClick(int tag);
  // Rows compared with each other (dlog_row_marker_groups.cpp, dlog_row_marker_race.cpp).
  int mmMarkWIN5Click(int tag);
  int mmMarkSameUmaClick(int tag);
  int mmMarkSameRaceClick(int tag);
  int mmMarkNxRaceClick(int tag);
  int mmMarkNxRaceChokClick(int tag);
  int mmMarkKCCountClick(int tag);
  int mmMarkSameWakuClick(int tag);
  int mmMarkKinryouClick(int tag);
  int mmMarkChakusaClick(int tag);
  int mmMarkMarkedRaceClick(int tag);

  // The common course over the window's rows (also for the group commands).
  MarkOutcome Run(const MarkCourse& course);

 private:
  std::vector<OS_UD>& rows() { return *data.rows; }
  // The previous-run entry of row i holding a run, else nullptr.
  const OS_UD* Zen(size_t i) const;
  // The message when the previous-run list is missing, else empty.
  std::string NeedZen(const char8_t* message) const;
  bool SearchDialog(const std::string& label);
  // The search text in `text`; kStop (after the message) on a bad pattern.
  MarkTest Contains(const std::string& text);

  MarkRowsHost& host_;
  std::mt19937 random_;
};

// The payout items by their kinds (tag mod 100), named after the menu
// captions; 51 and up the popularity items, 90 and 91 the external index.
// clang-format off
enum PayoutKind : int {
  kPayoutTan = 0, kPayoutFuku = 1, kPayoutWaku = 2, kPayoutUmaren = 3, kPayoutUmatan = 4,
  kPayoutSanfuku = 5, kPayoutRensho = 6, kPayoutAny = 7, kPayoutSanfuku10Man = 8,
  kPayoutSantan = 9, kPayoutSantan10Man = 10, kPayoutSantan100Man = 11,
  kPayoutNotSantan = 12, kPayoutSantan1000Man = 13,
  kPayoutNinkiFuku = 51, kPayoutNinkiWaku = 52, kPayoutNinkiUmaren = 53,
  kPayoutNinkiUmatan = 54, kPayoutNinkiSanfuku = 55, kPayoutNinkiSantan = 59,
  kPayoutIndexRank = 90, kPayoutIndexValue = 91,
};
// clang-format on
// The work-data range items: the tag's tens (the calculation) and units
// (0 work 1, 1 work 2, 2 both), named after the menu captions.
// clang-format off
enum WorkRangeOp : int {
  kWorkOpValue = 0, kWorkOpSum = 1, kWorkOpDifference = 2, kWorkOpProduct = 3,
  kWorkOpQuotient = 4, kWorkOpEqual = 10, kWorkOpAtLeast = 11, kWorkOpAbove = 12,
  kWorkOpAtMost = 13, kWorkOpBelow = 14,
};
// clang-format on
// The "約半分のデータをマークする" items.
enum RandomMarkItem : int {
  kRandomMarkRandom = 0, kRandomMarkLatterHalf = 1, kRandomMarkEvenRows = 2,
  kRandomMarkEvenDays = 3, kRandomMarkEvenRaces = 4,
};

// The "マーク済みのデータと一致するデータをマーク" items: what a row shares with
// a marked one.
enum MarkedRaceItem : int {
  kMarkedSameRace = 0,
  kMarkedSameMeeting = 1,
  kMarkedSameDay = 2,
  kMarkedSameDayPlace = 3,
  kMarkedSameCourse = 4,
};

// The row's payout or popularity that `kind` (tag mod 100 of the payout
// items) tests against [low, high].
bool PayoutPasses(const OS_UD& r, int kind, int64_t low, int64_t high);

// The range dialog in tenths of a second ("秒", shown "%3.1f").
bool AskMarkTenths(int& low, int& high, int minimum, int maximum, const std::string& prompt);
// A whole number typed into the input box; false when cancelled.
bool AskMarkNumber(const char8_t* title, const std::string& prompt, std::string preset, int* value);

// The leading number of a work text ("12.5abc" is 12.5, "abc" 0).
double WorkNumber(std::string_view text);

}  // namespace zelq
