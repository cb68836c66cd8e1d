#pragma once
// The aggregation of the race list window (TfmDlog's summary view) without
// its widgets: the kind on show, the period, the filters, the minimum race
// count, the groups of the last build, their sorting, the remembered grid
// positions per kind, the captions and header lines, and what a double
// click on a group opens. The window owns one and draws its groups.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "screens/racelist/dlog_sum_filters.h"
#include "screens/racelist/dlog_sum_group.h"
#include "screens/racelist/dlog_sum_kinds.h"
#include "screens/racelist/dlog_sum_measures.h"
#include "store/kc_record.h"
#include "store/os_ud.h"

namespace zelq {

// The outcome of ShowSumKind.
enum class SumShow {
  kNoRows,          // empty list: "データがありません", the kind unchanged
  kList,            // kind 0
  kGroups,          // the groups of the kind (maybe none)
  kNeedsHorseData,  // "馬データを読み込んで下さい (F11)"
  kNeedsPrevRuns,   // "前走成績を読み込んで下さい (Shift+F11)"
  kMessage,         // the kind's own panel message of missing data (message)
};

struct SumShowResult {
  SumShow what = SumShow::kList;
  bool kindChanged = false;
  int top = 0, row = 0;  // grid position to restore when the kind changed (1-based group rows)
  std::string message;
};

// What a double click on a group opens.
struct SumDrill {
  enum What { kNone, kJockey, kTrainer, kHorse, kRaceResult, kGroupHorses, kSirePedigree, kOwner };
  What what = kNone;
  std::string key;  // jockey or trainer code, horse key, race id or sire name
};

class SumEngine {
 public:
  // Kept by the window; read by every build.
  const std::vector<OS_UD>* rows = nullptr;
  SumPeriod period;
  SumFilters filters;
  SumTallyOptions tally;
  bool dispKakutei = false;         // the list shows confirmed positions
  bool speedKmh = false;
  std::string raceCountText = "1";  // "最少レース機会数"
  int currentYear = 0;
  bool horseDataRead = false;
  const HorseGroup* horses = nullptr;  // the horse data while horseDataRead
  bool raceOwnersLoaded = false;       // the rows hold their race-time owners
  const SumLoadedData* loaded = nullptr; // index, work data and word list of the window
  int prevRunMode = 0;              // 0 none read, 1 previous runs, 2 next runs
  const std::vector<OS_UD>* prevRuns = nullptr;  // parallel to rows while prevRunMode is not 0
  int listMode = 0;
  bool useStartRace = false;        // "起走レースを反映する" (interval list, kind 3)
  int ninkiTrend = 0;               // cbxSelNinkiTrend, 0-15
  SumRanges ranges;                 // the range buttons' settings
  bool meetingAreaByPlan = false;   // "表裏開催の判定基準"
  // The jockey (kind 1) or trainer (kind 2) record of a five-digit code,
  // for the reading in the name key; by default the store's masters.
  std::function<KCRecord(int kind, std::string_view code)> person;

  // State of the view.
  int kind = 0;
  SumGroups groups;
  SumTotals totals;
  int first = -1, last = -1;
  // The prize of the range the owner-share kinds summed last (the prize
  // share's divisor of kind 22 with several owners per horse).
  int64_t ownerSharePrize = 0;
  int sortItem = 2;
  std::string sortLabel;
  bool busy = false;
  std::array<uint16_t, 157> topRows{}, curRows{};
  // The horse statistics under the grid, set by each build of kind 3
  // (HorseGuideTexts).
  std::array<std::string, 6> horseTotals;

  // Shows the list (0) or builds kind 1-155. gridTop and gridRow are where
  // the summary grid stands now (kept for the kind being left).
  SumShowResult ShowSumKind(int newKind, int gridTop = 0, int gridRow = 0);
  // What ShowSumKind's build reads.
  SumBuildInput BuildInput() const;

  bool SetSumRange();
  bool InSumPeriod(std::string_view date6) const;
  bool RowPassesSumFilter(const OS_UD& row) const;
  SumFilterContext FilterContext() const;

  // The minimum race count and its input box: a number above 0 (trimmed)
  // replaces the text; anything else leaves it.
  int MinRaceCount() const;
  bool SetRaceCount(std::string_view input);
  void ApplyMinRaceCount();

  // Sorting: false when nothing was sorted (no groups, or the remembered item).
  bool SortSumGroups(int item);
  void ResortSumGroups();
  // A left click on the title row over a column of item `item`.
  bool TitleClick(int item);
  std::string NameKey(const TDLDosu& g) const;
  SumKeyContext KeyContext() const;

  int PickAltValue(int a, int b) const { return dispKakutei ? a : b; }
  int PickAltOrder(int a, int b) const { return tally.sumKakutei ? a : b; }

  std::string ItemCaption(int style, int ofKind) const;
  void NinkiTrendLabel(int style, std::string& text) const;
  std::string RelabelPrevRun(std::string caption) const;
  // Condition line 0-3 for output headers; empty for none.
  enum SumHeader : int {
    kSumHeaderPeriod = 0,
    kSumHeaderLimits = 1,
    kSumHeaderPrevTrack = 2,
    kSumHeaderSort = 3
  };
  std::string SumHeaderLine(int line) const;
  // The caption of the sub-condition panel.
  std::string SubConditionPanelCaption() const;

  SumDrill DblClickTarget(int groupIndex, int item) const;

 private:
  // Item 2 by the place counts themselves; false (nothing moved) when a
  // count is wider than its text.
  bool SortByPlaceCounts();
  void LabelSort(int item);
};

}  // namespace zelq
