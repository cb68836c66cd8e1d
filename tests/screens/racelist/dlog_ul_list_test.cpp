// The matched-horses list: the title row and count, the cells of a horse,
// the sort by a column and its reversal, the owners' check-type option and
// what a double click opens.
#include "screens/racelist/dlog_ul_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/sjis_literal.h"
#include "screens/racelist/dlog_horse_group.h"
#include "userdata/check_lists_names.h"
#include "userdata/check_lists_state.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

std::string UlText(const char8_t* t) { return detail::SjisFromU8(t); }

// Trainer code, sire and counts are the same for each horse, so tests tell the horses apart by
// key, name, prize and owner.
TUList UlHorse(const char* key, const char* name, int prize, const char8_t* owner) {
  TUList u;
  u.Entry.UXCode = key;
  u.Entry.UXName = name;
  u.Entry.UXHonsho = prize;
  u.Entry.UXChokCode = 501;
  u.OwnerName = UlText(owner);
  u.SireName = UlText(u8"サイアー");
  u.Dosu = {3, 1, 0, 5};
  return u;
}

class DlogULListTest : public test::VlmTest {
 protected:
  DlogULListTest() {
    // The check lists are shared state that outlives a test, and an owner left in them would
    // change the owner sort and the badges.
    CheckLists().owners.Clear();
    CheckLists().horses.ClearCheckHorseList();
  }
  // Reads the names as displayed, top to bottom, so a turned-round list shows here. Row 0 is the
  // title.
  static std::vector<std::string> Names(const DlogULList& l) {
    std::vector<std::string> names;
    for (int r = 1; r < l.RowCount(); ++r) names.push_back(l.Cell(0, r).text);
    return names;
  }
  static std::vector<TUList> Three() {
    // The order by name is A, B, C, while the prizes from the highest and the owners from the
    // first both give B, C, A. A sort that did nothing would therefore be noticed.
    return {UlHorse("21100001", "A", 500, u8"ＺＺ馬主"), UlHorse("21100002", "B", 1500, u8"ＡＡ馬主"),
            UlHorse("21100003", "C", 900, u8"ＭＭ馬主")};
  }
};

TEST_F(DlogULListTest, NoHorsesShowTheTitleRowAndACountOfNone) {
  DlogULList l;
  l.SetHorses(UlText(u8"【種牡馬】サイアー"), {});
  EXPECT_EQ(l.RowCount(), 1);
  EXPECT_EQ(l.CountText, UlText(u8" 0 頭"));
  EXPECT_EQ(l.Caption, UlText(u8"該当馬一覧 【種牡馬】サイアー"));
  EXPECT_EQ(l.Cell(0, 0).text, UlText(u8"馬名"));
  EXPECT_EQ(l.Cell(5, 0).text, UlText(u8"本賞金"));
  // The sort column's title black on aqua, the others white on blue.
  EXPECT_EQ(l.Cell(0, 0).background, 0xFFFF00u);
  EXPECT_EQ(l.Cell(1, 0).background, 0xFF0000u);
  // A row past the last horse gives an empty cell.
  EXPECT_EQ(l.Cell(0, 1).text, "");
}

TEST_F(DlogULListTest, AHorsesCells) {
  DlogULList l;
  std::vector<TUList> one = {UlHorse("21100001", "A", 500, u8"ＺＺ馬主")};
  // Too large for a byte and for the two-character width; the cell must grow instead of cutting
  // the figures.
  one[0].Dosu = {200, 100, 50, 350};
  l.SetHorses("", Three());
  EXPECT_EQ(l.Cell(4, 1).text, " 3- 1- 0- 5");
  EXPECT_EQ(l.Cell(5, 1).text, "   500");
  EXPECT_EQ(l.Cell(6, 1).text, UlText(u8"ＺＺ馬主"));
  EXPECT_TRUE(l.Cell(6, 1).narrow);
  EXPECT_FALSE(l.Cell(5, 1).narrow);
  // No check type: an empty column 1 without a badge.
  EXPECT_EQ(l.Cell(1, 1).text, "");
  EXPECT_EQ(l.Cell(1, 1).badgeType, -1);
  // Counts above 255 stay whole.
  l.SetHorses("", one);
  EXPECT_EQ(l.Cell(4, 1).text, "200-100-50-350");
  // The owner column offers its text for the edit field, the counts column offers none.
  EXPECT_EQ(l.EditText(6, 1), UlText(u8"ＺＺ馬主"));
  EXPECT_EQ(l.EditText(4, 1), "");
}

TEST_F(DlogULListTest, ThePrizeSortsHighestFirstAndASecondClickTurnsTheListRound) {
  DlogULList l;
  l.SetHorses("", Three());
  // SetHorses itself sorts by name, ascending, before any click.
  EXPECT_EQ(Names(l), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(l.SortText, UlText(u8"ソート：馬名順(昇順)"));
  // A first click on the prize starts descending: 1500, 900, 500.
  l.SortByColumn(5);
  EXPECT_FALSE(l.Ascending);
  EXPECT_EQ(Names(l), (std::vector<std::string>{"B", "C", "A"}));
  EXPECT_EQ(l.SortText, UlText(u8"ソート：本賞金順(降順)"));
  // The stored order stays; only the reading turns round.
  const std::string firstStored(l.Horses[0].Entry.UXName.view());
  l.SortByColumn(5);
  EXPECT_TRUE(l.Ascending);
  EXPECT_EQ(Names(l), (std::vector<std::string>{"A", "C", "B"}));
  EXPECT_EQ(std::string(l.Horses[0].Entry.UXName.view()), firstStored);
  EXPECT_EQ(l.SortText, UlText(u8"ソート：本賞金順(昇順)"));
  // The horses are stored from the lowest prize up. Ascending, row 1 reads index 0; descending,
  // row 1 of three reads index 2. Code that needs the horse of a row has to go through RowToIndex.
  EXPECT_EQ(l.RowToIndex(1), 0);
  l.SortByColumn(5);
  EXPECT_EQ(l.RowToIndex(1), 2);
}

TEST_F(DlogULListTest, TheOwnersCheckTypeOptionSortsByTypeFirst) {
  CheckNameList& owners = CheckLists().owners;
  // A's owner is the one with a check type. With the option on, A comes first although ＺＺ sorts
  // last; without it the names alone give ＡＡ, ＭＭ, ＺＺ.
  ASSERT_TRUE(owners.Add(UlText(u8"ＺＺ馬主"), 0));
  struct Case {
    bool option;
    std::vector<std::string> names;
  };
  for (const Case& c : {Case{true, {"A", "B", "C"}}, Case{false, {"B", "C", "A"}}}) {
    owners.set_sort_option(c.option);
    DlogULList l;
    l.SetHorses("", Three());
    l.SortByColumn(6);
    EXPECT_EQ(Names(l), c.names) << c.option;
  }
}

TEST_F(DlogULListTest, ADoubleClickOpensTheTrainerThePedigreeOrTheHorse) {
  DlogULList l;
  std::vector<TUList> horses = Three();
  // Horse C has no trainer code, so the trainer column opens nothing in row 3 but does in row 1.
  horses[2].Entry.UXChokCode = 0;
  l.SetHorses("", horses);
  struct Case {
    int col, row;
    DlogULOpen::What what;
  };
  for (const Case& c : {Case{3, 1, DlogULOpen::kTrainer}, Case{3, 3, DlogULOpen::kNone},
                        Case{7, 1, DlogULOpen::kPedigree}, Case{9, 2, DlogULOpen::kPedigree},
                        Case{10, 1, DlogULOpen::kHorse}, Case{0, 2, DlogULOpen::kHorse},
                        Case{0, 4, DlogULOpen::kNone}}) {
    const DlogULOpen o = l.DblClickTarget(c.col, c.row);
    EXPECT_EQ(o.what, c.what) << c.col << "," << c.row;
    // Row minus one is the right index here because the list is still in its first order,
    // ascending by name.
    if (c.what == DlogULOpen::kHorse) EXPECT_EQ(o.horseKey, l.Horses[static_cast<size_t>(c.row - 1)].Key());
  }
  EXPECT_EQ(l.DblClickTarget(3, 1).trainer.KCCode, 501);
}

}  // namespace
}  // namespace zelq
