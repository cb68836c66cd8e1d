// Editing the horse list: deletions by kind, row and mark, marks over row
// ranges, stepping to marked horses, and duplicates.
#include "screens/horse/search/suma_edit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/sjis_literal.h"
#include "suma_records.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// Pads to eight characters in all, so 1 gives "21100001" and 12 gives "21100012". The padding
// length is unsigned, so n must have at most five digits.
std::string EditKey(int n) { return "211" + std::string(5 - std::to_string(n).size(), '0') + std::to_string(n); }

class SumaEditTest : public test::VlmTest {
 protected:
  // Entries named "A", "B", ... with keys 1, 2, ... (no store needed).
  void List(int n) {
    // Appends without clearing and starts again at key 1, so a test that calls this twice clears
    // Horses first to avoid repeated keys.
    for (int i = 0; i < n; ++i) {
      TXuma h;
      h.UXCode = EditKey(i + 1);
      h.UXName = std::string(1, static_cast<char>('A' + i));
      h.Status = kSumaAtCentre;
      list_.Horses.push_back(h);
    }
  }
  // Storage order, whatever the sort direction is.
  std::string Names() const {
    std::string s;
    for (const TXuma& h : list_.Horses) s += h.UXName.view();
    return s;
  }
  // Display order: rows count from 1 and RowToIndex turns each into a storage index. With
  // SortAscending false this reads the entries from the last to the first.
  std::string RowNames() const {
    std::string s;
    for (int r = 1; r <= list_.count(); ++r) s += list_.Horses[static_cast<size_t>(list_.RowToIndex(r))].UXName.view();
    return s;
  }
  const std::vector<std::string>& Said() { return env_.messenger().texts(); }
  SumaList list_;
};

// Status runs from 1 for A to 6 for F, so tag 0 removes 3 to 6, tag 4 removes 3, 5 and 6, and tag
// 5 removes 2 to 6. The return value is the number removed, for example 6 - 2 = 4 for tag 0.
TEST_F(SumaEditTest, KindsDeleteByStatusAndSymbol) {
  const struct {
    int tag;
    std::string kept;  // of A..F with Status 1..6
  } cases[] = {{0, "AB"}, {4, "ABD"}, {5, "A"}};
  for (const auto& c : cases) {
    list_.Horses.clear();
    List(6);
    for (int i = 0; i < 6; ++i) list_.Horses[static_cast<size_t>(i)].Status = static_cast<uint8_t>(i + 1);
    EXPECT_EQ(DeleteSumaKind(list_, c.tag), 6 - static_cast<int>(c.kept.size())) << c.tag;
    EXPECT_EQ(Names(), c.kept) << c.tag;
  }
  const struct {
    int kigou;
    std::string tags;  // the tags that delete it
  } symbols[] = {{21, "1"}, {25, "1"}, {41, "1"}, {5, "2"}, {40, "2"}, {26, "3"}, {27, "3"}, {20, ""}, {0, ""}};
  // Each symbol is tried against all three tags, so a match under a wrong tag fails as well as a
  // missing one. Symbols 20 and 0 must match none.
  for (const auto& s : symbols) {
    TXuma h;
    h.Status = kSumaAtCentre;
    h.Kigou = static_cast<uint8_t>(s.kigou);
    for (int tag = 1; tag <= 3; ++tag) {
      EXPECT_EQ(SumaDeleteKindMatches(h, tag), s.tags.find(static_cast<char>('0' + tag)) != std::string::npos)
          << s.kigou << " tag " << tag;
    }
  }
}

TEST_F(SumaEditTest, UnracedAndMarkedHorsesAreDeleted) {
  List(4);
  // A single run without a placing, in the last count, is enough to keep B. A and C have no runs
  // at all and go.
  list_.Horses[1].Dosu[0] = {0, 0, 0, 1};
  list_.Horses[3].Dosu[0] = {1, 0, 0, 0};
  EXPECT_EQ(DeleteSumaUnraced(list_), 2);
  EXPECT_EQ(Names(), "BD");
  // The indices have moved: after the deletion 0 is B and 1 is D.
  list_.Horses[0].Mark = 1;
  list_.Horses[1].Mark = 2;  // only 1 counts as marked, only 0 as unmarked
  EXPECT_EQ(DeleteSumaMarked(list_, 1), 1);
  EXPECT_EQ(DeleteSumaMarked(list_, 0), 0);
  EXPECT_EQ(Names(), "D");
}

TEST_F(SumaEditTest, SelectedRowsInDescendingDisplayAreExactlyDeleted) {
  List(5);
  list_.SortAscending = false;  // rows E D C B A
  env_.messenger().Script(Answer::kYes);
  // Rows 2 and 4 show D and B, stored at indices 3 and 1. Taking rows for indices, or looking up a
  // row again after the first removal, would delete other horses.
  ASSERT_TRUE(DeleteSumaRows(list_, {2, 4}));
  EXPECT_EQ(Said().back(), SJ(u8"2 件 のデータを削除しますか？"));
  EXPECT_EQ(RowNames(), "ECA");
  // One row goes without a question; No keeps everything.
  const size_t asked = Said().size();
  ASSERT_TRUE(DeleteSumaRows(list_, {1}));
  EXPECT_EQ(Said().size(), asked);
  EXPECT_EQ(RowNames(), "CA");
  env_.messenger().Script(Answer::kNo);
  EXPECT_FALSE(DeleteSumaRows(list_, {1, 2}));
  EXPECT_EQ(RowNames(), "CA");
  // Both rows lie outside the two that are left, so there is nothing to delete and the result is
  // false.
  EXPECT_FALSE(DeleteSumaRows(list_, {0, 9}));
}

TEST_F(SumaEditTest, RowRangeAsksItsNumberAndIgnoresRowsOutside) {
  List(4);
  env_.messenger().Script(Answer::kYes);
  // Unlike DeleteSumaRows, a range asks even when it covers a single row.
  ASSERT_TRUE(DeleteSumaRowRange(list_, 4, 4));  // this row and below, on the last row
  EXPECT_EQ(Said().back(), SJ(u8"1 件 のデータを削除しますか？"));
  EXPECT_EQ(Names(), "ABC");
  // Only three rows remain, so row 4 is outside and the whole range is refused, not cut to 2 and
  // 3. The "C" at the end depends on B and C surviving this call.
  EXPECT_FALSE(DeleteSumaRowRange(list_, 2, 4));
  env_.messenger().Script(Answer::kYes);
  ASSERT_TRUE(DeleteSumaRowRange(list_, 1, 2));  // this row and above
  EXPECT_EQ(Names(), "C");
}

TEST_F(SumaEditTest, MarksOverRowsFollowTheDisplay) {
  List(4);
  list_.SortAscending = false;  // rows D C B A
  MarkSumaRows(list_, 1, 2, SumaMarkOp::kSet);
  EXPECT_EQ(list_.MarkCount, 2);
  EXPECT_EQ(list_.Horses[3].Mark, 1);
  EXPECT_EQ(list_.Horses[2].Mark, 1);
  // Rows 2 to 4 are C, B and A: C loses its mark while B and A gain one, so the count goes 2 - 1 +
  // 2 = 3.
  MarkSumaRows(list_, 2, 4, SumaMarkOp::kToggle);
  EXPECT_EQ(list_.Horses[2].Mark, 0);
  EXPECT_EQ(list_.Horses[0].Mark, 1);
  EXPECT_EQ(list_.MarkCount, 3);
  MarkSumaRows(list_, 3, 2, SumaMarkOp::kClear);  // last above first: nothing
  MarkSumaRows(list_, 0, 4, SumaMarkOp::kClear);  // a row outside: nothing
  EXPECT_EQ(list_.MarkCount, 3);
  MarkSumaRows(list_, 1, 4, SumaMarkOp::kClear);
  EXPECT_EQ(list_.MarkCount, 0);
}

TEST_F(SumaEditTest, StepsToTheNextAndPreviousMark) {
  List(5);
  list_.Horses[1].Mark = 1;
  list_.Horses[3].Mark = 1;
  // The search starts after the given row, so 0 means from the top. A result of 0 means no further
  // mark; it does not wrap round to row 2.
  EXPECT_EQ(NextSumaMarkRow(list_, 0), 2);
  EXPECT_EQ(NextSumaMarkRow(list_, 2), 4);
  EXPECT_EQ(NextSumaMarkRow(list_, 4), 0);
  EXPECT_EQ(PrevSumaMarkRow(list_, 4), 2);
  EXPECT_EQ(PrevSumaMarkRow(list_, 2), 0);
  // The same marks now sit on other rows: D on 2 and B on 4.
  list_.SortAscending = false;  // rows E D C B A
  EXPECT_EQ(NextSumaMarkRow(list_, 0), 2);
  EXPECT_EQ(PrevSumaMarkRow(list_, 5), 4);
}

TEST_F(SumaEditTest, DuplicatesByKeyAndWithMultipleOwnersByOwner) {
  for (const bool multi : {false, true}) {
    list_.Horses.clear();
    List(3);
    // Copied before the owners are set, so the two entries share the key but end up with different
    // owners, P1 and P2.
    TXuma again = list_.Horses[0];
    list_.Horses[0].OwnerName = "P1";
    again.OwnerName = "P2";
    again.WorkData = "w";
    list_.Horses.push_back(again);
    const std::vector<TXuma> dropped = PurgeSumaDuplicates(list_, multi, {});
    EXPECT_EQ(list_.SortItem, 0);
    EXPECT_TRUE(list_.SortAscending);
    // The copy was appended last, yet "AABC" has it beside A, because the purge sorts the list
    // before comparing. By key alone one of the two is dropped and returned.
    EXPECT_EQ(Names(), multi ? "AABC" : "ABC") << multi;
    EXPECT_EQ(dropped.size(), multi ? 0u : 1u);
  }
  // Marked and unmarked entries of one horse end up apart and both stay.
  list_.Horses.clear();
  List(2);
  list_.Horses.push_back(list_.Horses[1]);
  list_.Horses[1].Mark = 1;
  list_.SortItem = 0;  // the purge sorts anew, ascending
  list_.SortAscending = false;
  EXPECT_TRUE(PurgeSumaDuplicates(list_, false, {}).empty());
  // The sort puts the marked B first, then the unmarked A and B, so the two entries for B are not
  // neighbours.
  EXPECT_EQ(Names(), "BAB");
  // The mark was set on the entry itself, without touching MarkCount, so the purge has to leave
  // the count matching the entries.
  EXPECT_EQ(list_.MarkCount, 1);
}

TEST_F(SumaEditTest, TakenEntriesKeepTheirDataAndLeaveTheRest) {
  List(4);
  list_.Horses[1].Mark = 1;
  list_.Horses[1].WorkData = "w";
  list_.Horses[1].OwnerName = "PO";
  list_.Horses[3].Mark = 1;
  // The keys are joined without a separator, giving "2110000221100004"; their fixed length of
  // eight keeps them separable.
  EXPECT_EQ(SumaKeysOf(list_, [](const TXuma& h) { return h.Mark == 1; }), EditKey(2) + EditKey(4));
  std::vector<TXuma> taken = TakeSumaEntries(list_, [](const TXuma& h) { return h.Mark == 1; });
  EXPECT_EQ(Names(), "AC");
  EXPECT_EQ(list_.MarkCount, 0);
  SumaList other;
  // Two entries were taken but only one fits, so TakeHorses returns 1 and B, the first, is the one
  // kept.
  other.MaxHorses = 1;
  EXPECT_EQ(other.TakeHorses(std::move(taken)), 1);
  ASSERT_EQ(other.count(), 1);
  EXPECT_EQ(other.Horses[0].WorkData, "w");
  EXPECT_EQ(other.Horses[0].OwnerName, "PO");
  // LoadNo is counted in the receiving list, whereas the work data, owner and mark come along with
  // the entry.
  EXPECT_EQ(other.Horses[0].LoadNo, 1);
  EXPECT_EQ(other.MarkCount, 1);
}

TEST_F(SumaEditTest, ADroppedNameIsLookedUpInTheDefaultAges) {
  test::SumaHorse h;
  h.key = EditKey(1);
  h.name = SJ(u8"ゼルクアロー");
  ASSERT_TRUE(Vlm().StoreUmaRecord(test::SumaUmRecord(h)));
  EXPECT_TRUE(list_.AddHorseByName(SJ(u8"ゼルクアロー")));
  EXPECT_FALSE(list_.AddHorseByName(SJ(u8"ナイウマ")));
  list_.MaxHorses = 1;
  // The name is known, but the list already holds its limit of one, so the call fails and the
  // count stays at 1.
  EXPECT_FALSE(list_.AddHorseByName(SJ(u8"ゼルクアロー")));
  ASSERT_EQ(list_.count(), 1);
  EXPECT_EQ(list_.Horses[0].UXCode, EditKey(1));
}

}  // namespace
}  // namespace zelq
