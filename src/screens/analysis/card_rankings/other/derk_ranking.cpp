/*
 * Holds the rows, column lists and derived figures of the race-card rankings. OpenRows makes one
 * row per runner, each pointing into the card's own runner array, so the rows are valid only while
 * that array stays in place. BuildLayout then scans the rows for the data present and filters the
 * item codes of the current tab into the left and right lists; it has to run again when the tab,
 * the rows or the settings change. Index values stay at their defaults until CalcExtIndexDiffs
 * runs for a slot. The functions in namespace derk classify item codes by number, so a new code
 * has to be considered in each of them.
 */
#include "screens/analysis/card_rankings/other/derk_ranking.h"

#include <algorithm>

#include "foundation/course_flags.h"
#include "foundation/item_strings.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/analysis/card_rankings/other/derk_items.h"
#include "screens/racecard/card/card_ext_indexes.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/racecard/card/card_runner_item_parts.h"

namespace zelq {
namespace {

constexpr int B = kDerkBoundary;

// The left grid, then tabs 0 "基本" to 7 "VLX".
const std::array<std::vector<int>, kDerkFixedTabs + 1> kDerkFixedLayouts = {{
    {0, 1, 2, 3, 32, 33, 117, 118, 119, 120, 121, 4, 5, 6, 7, 8, 9, 10, 11},
    {12, 13, 14, 15, 16, 17, 18, 35, 19, 20, 21, 22, 23, 24, 25, 49, 26, 27, 28, 29, 30},
    {0,  1,  2,  3,  32, 33, 117, 118, 119, 120, 121, 4,  5, 6,  7,  B,  12, 13,  14,  B, 9,
     10, 11, 15, 16, B,  17, 22,  B,   23,  24,  25,  49, B, 26, 27, 70, 71, 122, 123, 72},
    {0,  1, 2,  3, 32, 33, 117, 118, 119, 120, 121, 4,  5, 6,  7,  B, 31,  8,   B, 12, 13,
     14, B, 17, B, 18, 35, B,   19,  20,  B,   21,  22, B, 36, 37, B, 173, 174, B, 34},
    {0, 1, 2,  3,  32, 33, 117, 118, 119, 120, 121, 4,  5,
     6, 7, 15, 12, 13, 14, 28,  29,  30,  73,  74,  75, 128},
    {0, 1,  2,  3,  32, 33, 117, 118, 119, 120, 121, 4,   5,
     6, 12, 96, 97, 98, 99, 100, 101, 102, 103, 104, 105, 106},
    {0, 1, 2, 3, 32, 33, 117, 118, 119, 120, 121, 4, 5, 6, 12, 7, B, 50, B, 51, B, 47},
    {0, 1, 2, 3, 32, 33, 117, 118, 119, 120, 121, 4, 5, 6, 12, 8, B, 52, B, 53, B, 48},
    {0, 1,  2,  3, 32, 33, 117, 118, 119, 120, 121, 4,  5,  6,  B,  59, 7,  15,
     B, 12, 13, B, 18, 35, B,   17,  B,   64,  65,  66, 67, 68, 69, B,  14, 21},
}};

// Has to stay above kDerkUserDefaults: objects of one source file are initialised in order of
// definition, and the array copies this vector.
const std::vector<int> kShortUserTab = {0, 1, 2, 4};
const std::array<std::vector<int>, kDerkUserTabs> kDerkUserDefaults = {{
    {0,  1,  2,  3,  32, 33, 4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
     16, 17, 18, 35, 19, 20, 21, 22, 23, 24, 25, 49, 26, 27, 28, 29, 30},
    {0, 1, 2, 3, 32, 33, 4, 5, 6, 38, 39, 41, 42, 45, 46},
    {0, 1, 2, 3, 32, 33, 4, 5, 6, 7, 12, 13, 14, 9, 10, 11, 15, 16, 17, 22, 23, 24, 25, 49, 26, 27},
    {0, 1, 2, 3, 32, 33, 4, 5, 6, 59, 7, 31, 12, 13, 18, 35, 17, 70, 72, 58, 26, 76, 55, 71},
    {0, 1, 2, 3, 32, 33, 4, 18, 35, 36, 37, 12, 78, 13, 34, 56, 79, 80, 81},
    {0, 1, 2, 3, 32, 33, 4, 5, 88, 89, 90, 91, 94, 92, 93, 95},
    kShortUserTab,
    kShortUserTab,
    kShortUserTab,
    {0, 1, 2, 3, 4, 6, 17, 72, 54, 86, 82, 83, 84, 85, 77},
    kShortUserTab,
    kShortUserTab,
}};

// The previous-run marks 193 to 200 also have a mark set, but are left out here so that the rule
// hiding horse marks does not drop them.
bool IsMarkItem(int code) { return derk::MarkSetOfItem(code) > 0 && code < 193; }

bool ExtIndexesShown() { return Shared().DenmaMain.WindowFlag.IsOn(kCardIndexSwitch); }

}  // namespace

// The average divides by flat and jump starts only, while career sums kDosuAll. A prize figure of
// 50000 over 5 starts gives 50000 / (10 x 5) = 1000.
RankingRow MakeRankingRow(O_UD& runner) {
  RankingRow row;
  row.runner = &runner;
  row.career = DosuSum(runner, kDosuAll);
  const int starts = DosuSum(runner, kDosuFlat) + DosuSum(runner, kDosuJump);
  row.perRunPrize = starts > 0 ? static_cast<double>(runner.OUHonsho) / (10.0 * starts) : 0.0;
  return row;
}

int DerkCardRowOf(const RaceCard& card, const RankingRow& row) {
  if (row.runner == nullptr || card.runners.empty()) return 0;
  // The row number comes from the pointer's distance to the first runner, so the third runner
  // gives 3. The range check before the subtraction turns away a row made from another card.
  const O_UD* first = card.runners.data();
  if (row.runner < first || row.runner >= first + card.runners.size()) return 0;
  return static_cast<int>(row.runner - first) + 1;
}

// 0 is a real setting meaning no fixed columns, so the zeros of the member initialiser are
// replaced by the automatic value.
DerkRanking::DerkRanking() { fixedCounts.fill(kDerkAutoFixed); }

int DerkRanking::kind() const { return card_ != nullptr ? card_->kind : kCardNormal; }

// Neither the layout nor the index values are worked out here: new rows start with rank 0 and
// kDerkNoDiff, and layout_ still describes the previous rows until BuildLayout runs.
void DerkRanking::OpenRows(RaceCard& card) {
  card_ = &card;
  rows_.clear();
  for (O_UD& r : card.runners) rows_.push_back(MakeRankingRow(r));
  if (ExtIndexesShown() && card.kind == kCardNormal)
    SetDerkExtIndexName(CardExtSlotData(card, 0).title);
}

void DerkRanking::ClearRows() { rows_.clear(); }

// The sort direction is applied on reading and rows_ itself is never reversed here. With 18 rows
// in descending order, grid row 1 maps to index 17 and grid row 18 to index 0.
int DerkRanking::RowIndex(int gridRow) const {
  const int n = static_cast<int>(rows_.size());
  if (gridRow < 1 || gridRow > n) return -1;
  return ascending ? gridRow - 1 : n - gridRow;
}

RankingRow* DerkRanking::RowAt(int gridRow) {
  const int i = RowIndex(gridRow);
  return i < 0 ? nullptr : &rows_[static_cast<size_t>(i)];
}

int DerkRanking::GetPopularity(int index) const {
  if (card_ == nullptr || card_->kind != kCardNormal) return 0;
  if (index < 0 || index >= static_cast<int>(rows_.size())) return 0;
  const O_UD& r = *rows_[static_cast<size_t>(index)].runner;
  // The slot check keeps the horse number inside the odds table indexed below.
  if (r.OUWakuban == 0 || r.OUUmaban >= kHorseSlots) return 0;
  const int p = card_->odds.TanNinki[r.OUUmaban];
  return p != 0 ? p : r.OUNinki;
}

double DerkRanking::GetWinOdds(int index) const {
  if (card_ == nullptr || card_->kind != kCardNormal) return 0;
  if (index < 0 || index >= static_cast<int>(rows_.size())) return 0;
  const O_UD& r = *rows_[static_cast<size_t>(index)].runner;
  if (r.OUWakuban == 0 || r.OUUmaban >= kHorseSlots) return 0;
  // The card holds odds in tenths: 35 becomes 3.5. An entry of 0 falls under 0.9 and so gives way
  // to the runner's own odds.
  const double odds = card_->odds.TanOdds[r.OUUmaban] / 10.0;
  return odds < 0.9 ? r.OUTanOdds : odds;
}

// Two passes: the first stores values and ranks and finds the rows ranked 1 and 2, the second
// needs both to work out the differences. Where larger is better, 80, 75 and 70 give -5, 5 and 10:
// the leader's gap is negative, the others' positive. With smallerFirst the subtraction is turned
// round, so the signs mean the same.
void DerkRanking::CalcExtIndexDiffs(int slot) {
  if (card_ == nullptr || slot < 0 || slot >= kDerkExtSlots) return;
  const size_t k = static_cast<size_t>(slot);
  int top = -1, second = -1;
  for (size_t i = 0; i < rows_.size(); ++i) {
    RankingRow& row = rows_[i];
    int rank = 0;
    row.extValue[k] = CardExtIndexValue(*card_, DerkCardRowOf(*card_, row), slot, &rank);
    // The rank is kept in eight bits; clamping stops a larger one from wrapping round, possibly to
    // 0, which means not loaded.
    row.extRank[k] = static_cast<uint8_t>(std::clamp(rank, 0, 255));
    row.extDiff[k] = kDerkNoDiff;
    if (rank == 1) top = static_cast<int>(i);
    if (rank == 2) second = static_cast<int>(i);
  }
  // Without a leader there is nothing to measure against, and every row keeps the kDerkNoDiff set
  // above.
  if (top < 0) return;
  const bool d = CardExtSlotData(*card_, slot).smallerFirst;
  const int32_t topValue = rows_[static_cast<size_t>(top)].extValue[k];
  for (RankingRow& row : rows_) {
    // Unranked rows keep kDerkNoDiff, which is distinct from a real difference of 0.
    if (row.extRank[k] == 0) continue;
    if (row.extRank[k] > 1) {
      row.extDiff[k] = d ? row.extValue[k] - topValue : topValue - row.extValue[k];
    } else if (second < 0) {
      // No row has rank 2, as with a single ranked runner or with ranks 1, 1, 3 after a tie at the
      // top; each leader then gets 0.
      row.extDiff[k] = 0;
    } else {
      const int32_t s = rows_[static_cast<size_t>(second)].extValue[k];
      row.extDiff[k] = d ? row.extValue[k] - s : s - row.extValue[k];
    }
  }
}

std::string DerkRanking::FirstStartText(int index) const {
  if (card_ == nullptr || index < 0 || index >= static_cast<int>(rows_.size()))
    return SJ(u8"-不明-");
  const RankingRow& row = rows_[static_cast<size_t>(index)];
  // Has to come before the course checks: a runner without any result would otherwise be reported
  // as new to this course type only.
  if (row.career == 0) return SJ(u8"初出走");
  switch (card_->header.courseFlags & 0x03) {
    case kCourseTurf:
      return DosuSum(*row.runner, kDosuTurf) == 0 ? SJ(u8"初・芝") : std::string();
    case kCourseDirt:
      return DosuSum(*row.runner, kDosuDirt) == 0 ? SJ(u8"初・ダ") : std::string();
    default:
      return DosuSum(*row.runner, kDosuJump) == 0 ? SJ(u8"初・障") : std::string();
  }
}

bool DerkRanking::TabHasRateItem() const {
  return std::any_of(layout_.right.begin(), layout_.right.end(), derk::IsRateItem);
}

// One runner with a value is enough to keep a column, hence the |= over all rows. Odds and
// popularity go through the getters, so the fallback to the runner's own figures counts as
// present.
DerkPresence DerkRanking::ScanPresence() const {
  DerkPresence p;
  const bool ext = ExtIndexesShown();
  for (size_t i = 0; i < rows_.size(); ++i) {
    const O_UD& r = *rows_[i].runner;
    p.bodyWeight |= r.OUBataiju != 0;
    p.winOdds |= GetWinOdds(static_cast<int>(i)) > 0;
    p.popularity |= GetPopularity(static_cast<int>(i)) > 0;
    p.result |= r.OUChakujun != 0;
    p.placeOdds |= r.OUFukuOddsLow > 0;
    if (ext && card_ != nullptr) {
      int rank = 0;
      // Asks the card directly rather than reading extValue, so the scan does not depend on
      // CalcExtIndexDiffs having run. A value above -999999 counts even when the rank is 0.
      const int32_t v = CardExtIndexValue(*card_, DerkCardRowOf(*card_, rows_[i]), 0, &rank);
      p.extIndex1 |= rank != 0 || v >= -999998;
    }
  }
  return p;
}

// The left list is the same for every tab before filtering. Tabs from 8 on are user tabs: tab 8
// reads user layout 1, tab 19 user layout 12.
void DerkRanking::BuildLayout() {
  layout_ = DerkLayout{};
  const DerkPresence p = ScanPresence();
  AppendLayoutItems(DerkFixedLayout(-1), p, false);
  if (tab < kDerkFixedTabs) {
    AppendLayoutItems(DerkFixedLayout(tab), p, true);
  } else {
    AppendLayoutItems(DerkUserLayoutItems(DerkUserLayout(tab - kDerkFixedTabs + 1)), p, true);
  }
}

// Filters the codes in their given order, growing the list and its boundary flags in step so that
// one index serves both. Columns are dropped for three reasons: the code is no item, the mark is
// hidden or not in use, or the settings suppress items without data.
void DerkRanking::AppendLayoutItems(const std::vector<int>& codes, const DerkPresence& p,
                                    bool right) {
  std::vector<int>& list = right ? layout_.right : layout_.left;
  std::vector<uint8_t>& bounds = right ? layout_.rightBoundary : layout_.leftBoundary;
  const DerkState& s = DerkScreenSettings();
  const bool userTab = tab >= kDerkFixedTabs;
  const bool jump = card_ != nullptr && runner_item::IsJumpRace(*card_);
  bool boundary = false;
  for (int code : codes) {
    // The list never grows past kDerkEndOfList entries, the value ItemAt returns for a column
    // beyond the end.
    if (list.size() >= kDerkEndOfList) break;
    if (code == kDerkBoundary) {
      // A boundary takes no column; it waits for the next item that is kept. If the item right
      // after it is dropped, the line moves on to the following one, two boundaries in a row draw
      // a single line, and one at the end draws none.
      boundary = true;
      continue;
    }
    if (!IsDerkItem(code)) continue;
    // The test looks at the current tab and not at the list being filled, so the left grid loses
    // its marks on fixed tabs and keeps them on user tabs.
    if (IsMarkItem(code) && ((s.NoMarksOnFixedTabs() && !userTab) || kind() == kCardVirtual ||
                             !UmaMarkSetInUse(derk::MarkSetOfItem(code)))) {
      continue;
    }
    if (s.SuppressInvalid()) {
      bool drop = false;
      switch (code) {
        case kDerkBodyWeight:
        case kDerkWeightChange:
        case kDerkKinryoWeightRatio:
          drop = !p.bodyWeight;
          break;
        case kDerkWinOdds:
        case kDerkWinShare:
          drop = !p.winOdds;
          break;
        case kDerkPlaceOdds:
        case kDerkPlaceNinki:
        case kDerkPlaceShare:
        case kDerkShareRatio:
          drop = !p.placeOdds;
          break;
        case kDerkNinki:
          drop = !p.popularity;
          break;
        case kDerkChakujun:
          // Dropped only when both results and popularity are missing; either one keeps the
          // column.
          drop = !p.result && !p.popularity;
          break;
        case kDerkIndexAndRank1:
          drop = !p.extIndex1;
          break;
        case kDerkRecordJump:
          drop = !jump;
          break;
        default:
          break;
      }
      if (drop) continue;
    }
    list.push_back(code);
    bounds.push_back(boundary ? 1 : 0);
    boundary = false;
  }
}

int DerkRanking::ItemAt(int column, int grid) const {
  if (column < 0) return -1;
  const std::vector<int>& list = grid == 1 ? layout_.left : layout_.right;
  return column < static_cast<int>(list.size()) ? list[static_cast<size_t>(column)]
                                                : kDerkEndOfList;
}

int DerkRanking::FixedColumns() const {
  const int count = static_cast<int>(layout_.right.size());
  // Tab 0 has no fixed columns, whatever its count says.
  if (tab == 0) return 0;
  const int n = fixedCounts[static_cast<size_t>(std::clamp(tab, 0, kDerkTabs - 1))];
  // A count that would fix all columns or more falls back to 0, so at least one column is left to
  // scroll.
  if (n != kDerkAutoFixed) return n < count ? n : 0;
  // Automatic: fixes the leading run of items 0, 1, 2 and 4, five at most. A list starting 0, 1,
  // 2, 4, 5 fixes four columns, and one starting 0, 1, 2, 3 fixes three. If the run fills the
  // whole list, as with 0, 1, 2, 4 alone, only the first column is fixed.
  int lead = 0;
  while (lead < 5 && lead < count) {
    const int item = layout_.right[static_cast<size_t>(lead)];
    if (item != 0 && item != 1 && item != 2 && item != 4) break;
    ++lead;
  }
  if (lead < count) return lead;
  return count < 2 ? 0 : 1;
}

int DerkRanking::DefaultWidth(int item, int unit, int margin, bool fromChange) const {
  int chars = DerkItemAt(item).width;
  if (item == 25 && fromChange && card_ != nullptr &&
      (card_->kind == kCardNormal || card_->kind == kCardEntryList) &&
      !runner_item::IsJumpRace(*card_)) {
    // The mask clears the two lowest bits, so codes 64 to 67 all count as 64 and pass the upper
    // limit. With unit 8 and margin 2 the width is then 8 x 15 + 2 + 4 = 126.
    const int cls = card_->header.classCode & 0xFC;
    if (cls >= 16 && cls <= 64) chars = 15;
  }
  return unit * chars + margin + 4;
}

// The shift by one puts the left grid (-1) at index 0 and tab 0 at index 1. A number outside the
// range gets the nearest layout.
const std::vector<int>& DerkFixedLayout(int tab) {
  return kDerkFixedLayouts[static_cast<size_t>(std::clamp(tab + 1, 0, kDerkFixedTabs))];
}

// Each code becomes a "1" and two digits: 0, 1, 2, 4 give "100101102104". All default codes are
// below 100; a larger one would make its entry four characters long.
std::string DerkDefaultUserLayout(int n) {
  std::string text;
  for (int code : kDerkUserDefaults[static_cast<size_t>(std::clamp(n, 1, kDerkUserTabs) - 1)])
    text += StrFormat("1%2.2d", code);
  return text;
}

std::vector<int> DerkUserLayoutItems(std::string_view layout) {
  // The cap applies to the entries read, before unknown codes are erased, so those use up places
  // as well.
  std::vector<int> items = ItemsOn(layout, kDerkEndOfList);
  std::erase_if(items, [](int code) { return !IsDerkItem(code); });
  return items;
}

std::string DerkUserLayout(int n) {
  const std::string& stored =
      DerkScreenSettings().DispFieldFlag[static_cast<size_t>(std::clamp(n, 1, kDerkUserTabs) - 1)];
  return stored.empty() ? DerkDefaultUserLayout(n) : stored;
}

namespace derk {

// Any code other than 92, 93 and 95 ends at the last name, so callers have to check the item
// first.
const FixedText<36>& TypeSireOfItem(const O_UD& r, int code) {
  return code == 92 ? r.OUFName : code == 93 ? r.OUMFName : code == 95 ? r.OUMMFName : r.OUFMFName;
}

int MarkSetOfItem(int code) {
  switch (code) {
    case kDerkHorseMark1:
      return 1;
    case kDerkHorseMark2:
      return 2;
    case kDerkHorseMark3:
      return 3;
    default:
      break;
  }
  // 117 to 121 map to sets 4 to 8, and 193 to 200 to sets 1 to 8.
  if (code >= 117 && code <= 121) return code - 113;
  if (code >= 193 && code <= 200) return code - 192;
  return 0;
}

int RaceMarkOfItem(int code) {
  switch (code) {
    case kDerkPrevRaceMark1:
      return 1;
    case kDerkPrevRaceMark2:
      return 2;
    case kDerkPrevRaceMark3:
      return 3;
    default:
      return 0;
  }
}

// The items of slot 0 are not listed and share the default with unrelated codes, so a result of 0
// does not prove that the code is an index item.
int ExtIndexNumberOfItem(int code) {
  switch (code) {
    case kDerkIndex2:
    case kDerkIndexRank2:
    case kDerkIndexDiff2:
      return 1;
    case kDerkIndex3:
    case kDerkIndexRank3:
    case kDerkIndexDiff3:
      return 2;
    case kDerkIndex4:
    case kDerkIndexRank4:
    case kDerkIndexDiff4:
      return 3;
    default:
      return 0;
  }
}

bool IsPrevRunItem(int code) {
  switch (code) {
    case kDerkPrevChakujunRunners:
    case kDerkPrevNinkiRunners:
    case kDerkKinryoChange:
    case kDerkPrevResultComment:
    case kDerkPrevKolComment:
    case kDerkPrevKolNextMemo:
    case kDerkPrevChakujun:
    case kDerkPrevNinki:
    case kDerkPrevBodyWeight:
    case kDerkDistanceChange:
    case kDerkPrevRaceName:
    case kDerkPrevRaceMark1:
    case kDerkPrevCourse:
    case kDerkPrevMargin:
    case kDerkPrevDecisiveMove:
    case kDerkPrevLast3fRank:
    case kDerkPrevWinOdds:
    case kDerkPrevRaceMark2:
    case kDerkPrevRaceMark3:
    case kDerkPrevGoing:
    case kDerkPrevUmaban:
    case kDerkPrevWaku:
    case kDerkPrevPassing:
    case kDerkPrevJockey:
    case kDerkPrevCourseMark:
    case kDerkPrevCourseGroup:
    case kDerkPrevJockeyCheckType:
      return true;
    default:
      break;
  }
  return (code >= 82 && code <= 86) || (code >= 169 && code <= 172) || (code >= 193 && code <= 200);
}

bool IsRateItem(int code) {
  return (code >= 28 && code <= 30) || (code >= 73 && code <= 75) || code == 128;
}

// Both reading and saving widths ask this function. A code taken out of it has its stored width
// ignored at once and removed at the next save of that tab.
bool IsResizableItem(int code) {
  return code == 21 || code == 36 || (code >= 88 && code <= 107) || code == 109 || code == 111 ||
         code == 113 || code == 126 || code == 127 || (code >= 134 && code <= 137) || code == 173 ||
         code == 183 || code == 184 || (code >= 191 && code <= 201);
}

}  // namespace derk
}  // namespace zelq
