// The same-item scan over a column of cell texts, and the lines a horse
// tally hands to the horse search.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/sjis_literal.h"
#include "screens/racelist/dlog_same_item_scan.h"
#include "screens/racelist/dlog_suma_handoff.h"
#include "screens/racelist/dlog_sum_group.h"

namespace zelq {
namespace {

TEST(SameItemScanTest, CasesOfAColumn) {
  // Grid rows 1-6; row 0 is the title and never matches.
  const std::vector<std::string> column = {"騎手", "A", "B", "A ", "A", "  ", "B"};
  auto text = [&column](int row) { return column[static_cast<size_t>(row)]; };
  const struct {
    int from;
    bool down;
    SameItemScan want;
    int row;
  } kCases[] = {
      {1, true, SameItemScan::kFound, 4},   // "A " differs by its trailing blank
      {4, false, SameItemScan::kFound, 1},
      {2, true, SameItemScan::kFound, 6},
      {1, false, SameItemScan::kNone, 0},   // upwards from row 1: no row left
      {6, true, SameItemScan::kNone, 0},    // downwards from the last row
      {3, true, SameItemScan::kNone, 0},    // the only "A "
      {5, true, SameItemScan::kBlank, 0},   // a blank cell does nothing
  };
  for (const auto& c : kCases) {
    int found = 0;
    EXPECT_EQ(ScanSameItem(text, c.from, 6, c.down, &found), c.want) << c.from << " " << c.down;
    if (c.want == SameItemScan::kFound) EXPECT_EQ(found, c.row) << c.from;
  }
}

TEST(SumaHandOffTest, OneLinePerHorseGroup) {
  TDLDosu horse1, jockey, horse2;
  horse1.keyNum = 20100001;
  horse2.keyNum = 20106012;
  const SumGroups groups = {horse1, jockey, horse2};
  SumaHandOffView view;
  view.groups = &groups;
  view.kindCaption = SJ(u8"馬");
  view.listTitle = SJ(u8"全出走馬");
  view.headerLines = {SJ(u8"集計期間：2024. 2.24 ～ 2024. 6. 1"), "", "", ""};
  // Positions count every group, the one without a horse key too.
  EXPECT_EQ(SumaHandOffLines(view), SJ(u8"20100001[   1位] 馬別集計 (全出走馬) 集計期間：2024. 2.24 ～ 2024. 6. 1   \r\n"
                                       u8"20106012[   3位] 馬別集計 (全出走馬) 集計期間：2024. 2.24 ～ 2024. 6. 1   \r\n"));
  // Without a list title no brackets.
  view.listTitle = "  ";
  EXPECT_EQ(SumaHandOffLines(view).substr(0, 30), SJ(u8"20100001[   1位] 馬別集計 集計").substr(0, 30));
  // A jockey tally has no horse keys: nothing to hand over.
  const SumGroups jockeys = {jockey, jockey};
  view.groups = &jockeys;
  EXPECT_EQ(SumaHandOffLines(view), "");
}

}  // namespace
}  // namespace zelq
