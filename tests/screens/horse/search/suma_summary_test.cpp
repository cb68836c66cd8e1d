// The summary view of the horse list: the head-count table, the category
// rows with their keys, labels and sorts, the row actions, the age label,
// and the text and CSV outputs against fixtures written from the formats.
#include "screens/horse/search/suma_summary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/clipboard.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "screens/horse/search/suma_summary_cells.h"
#include "screens/horse/search/suma_summary_output.h"
#include "support/temp_dir.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

std::string Fixture(const std::string& name) {
  return test::ReadAll(std::filesystem::path(ZELQ_HORSE_SEARCH_FIXTURES) / name);
}

class SumaSummaryTest : public test::VlmTest {
 protected:
  void SetUp() override { Shared().CurYear = 2024; }
  // A registered horse at the centre, born in `yy`, named by `name`.
  TXuma& Add(const std::string& name, const std::string& yy = "21", uint8_t status = kSumaAtCentre) {
    TXuma h;
    h.UXCode = yy + std::string(6 - std::to_string(list_.count() + 1).size(), '0') + std::to_string(list_.count() + 1);
    h.UXName = name;
    h.Status = status;
    h.UXSex = 1;
    h.BirthDate = "20" + yy + "0401";
    list_.Horses.push_back(h);
    return list_.Horses.back();
  }
  // The cells of the head-count table that hold a count, as "row:column".
  std::vector<std::string> Counted() const {
    std::vector<std::string> out;
    for (int r = 0; r < kAumaRows; ++r) {
      for (int c = 0; c < kAumaColumns; ++c) {
        if (s_.headCount(r, c) != 0) out.push_back(std::to_string(r) + ":" + std::to_string(c));
      }
    }
    return out;
  }
  std::vector<std::string> Keys() const {
    std::vector<std::string> out;
    for (int g = 1; g <= s_.rowCount(); ++g) out.push_back(s_.RowAtGrid(g)->key);
    return out;
  }
  SumaList list_;
  SumaSummary s_;
};

TEST_F(SumaSummaryTest, HeadCountCellsOfOneHorse) {
  const struct {
    const char* what;
    uint8_t status, sex, area, kigou;
    int shutoku;
    bool ran;
    const char* yy;
    std::vector<std::string> cells;
  } cases[] = {
      // A filly: "   牝", "登録馬計", " 総計牝", "  総計" in rows 全体, 現役, 在厩, ３歳, 未出走.
      {"filly", 1, 2, 0, 0, 0, false, "21",
       {"0:2", "0:7", "0:12", "0:13", "1:2", "1:7", "1:12", "1:13", "3:2", "3:7", "3:12", "3:13", "9:2", "9:7", "9:12",
        "9:13", "16:2", "16:7", "16:12", "16:13"}},
      // A gelding of 栗東, deregistered: "  セン", "  栗東", "登録馬計", "総計牡セ", "  総計".
      {"gelding", 4, 3, 2, 0, 0, true, "21",
       {"0:3", "0:5", "0:7", "0:11", "0:13", "2:3", "2:5", "2:7", "2:11", "2:13", "10:3", "10:5", "10:7", "10:11",
        "10:13", "16:3", "16:5", "16:7", "16:11", "16:13"}},
  };
  for (const auto& c : cases) {
    list_.Horses.clear();
    TXuma& h = Add("A", c.yy, c.status);
    h.UXSex = c.sex;
    h.Chok.KCArea = c.area;
    h.Shutoku = c.shutoku;
    if (c.ran) h.Dosu[0] = {0, 0, 0, 1};
    s_.OpenSummary(list_);
    EXPECT_EQ(Counted(), c.cells) << c.what;
    EXPECT_EQ(s_.counted(), 1) << c.what;
  }
}

TEST_F(SumaSummaryTest, HeadCountRowsBySymbolClassAndAge) {
  const struct {
    int kigou, shutoku;
    bool ran;
    const char* yy;
    std::vector<int> rows;  // the rows beside 全体 and 現役 and 在厩
  } cases[] = {
      {9, 300, false, "21", {7, 8, 11, 16}},   // マル父 and マル地
      {12, 300, false, "21", {7, 8, 11, 16}},
      {22, 300, false, "21", {8, 11, 16}},     // マル地 only
      {40, 300, false, "21", {11, 16}},        // above 31: neither
      {0, 500, false, "21", {11, 16}},         // " 500万"
      {0, 501, false, "21", {12, 16}},         // "1000万"
      {0, 1600, false, "21", {13, 16}},        // "1600万"
      {0, 1601, false, "21", {14, 16}},        // "ｵｰﾌﾟﾝ"
      {0, 0, false, "21", {9, 16}},            // "未出走"
      {0, 0, true, "21", {10, 16}},            // "未勝利"
      {0, 300, false, "04", {11, 33}},         // age 20: "20歳～"
      {0, 300, false, "99", {11, 33}},         // age 25
      {0, 300, false, "23", {11}},             // age 1: no age row
  };
  for (const auto& c : cases) {
    list_.Horses.clear();
    TXuma& h = Add("A", c.yy);
    h.Kigou = static_cast<uint8_t>(c.kigou);
    h.Shutoku = c.shutoku;
    if (c.ran) h.Dosu[0] = {0, 1, 0, 0};
    s_.OpenSummary(list_);
    std::vector<int> rows;
    for (int r = 0; r < kAumaRows; ++r) {
      if (r != 0 && r != 1 && r != 3 && s_.headCount(r, 13) != 0) rows.push_back(r);
    }
    EXPECT_EQ(rows, c.rows) << c.kigou << " " << c.shutoku << " " << c.yy;
  }
}

TEST_F(SumaSummaryTest, UnregisteredHorsesAndTheColumnCount) {
  TXuma& foal = Add("F", "23", kSumaFoal);
  foal.UXSex = 2;
  foal.UXFlag = 0x40;
  Add("A", "21").Kigou = 9;
  // Without unregistered horses the table has 8 columns.
  s_.OpenSummary(list_);
  EXPECT_EQ(s_.headColumns(), kAumaColumnsJra);
  EXPECT_EQ(s_.counted(), 1);
  // With them and "中央登録馬のみ" off: 全体, 持込み and the age row only,
  // in "未登録牝", "未登録計", " 総計牝" and "  総計".
  list_.IncludeUnregistered = 1;
  s_.filters.jraOnly = false;
  list_.Horses[1].Status = 3;  // counted, but in no cell
  s_.OpenSummary(list_);
  EXPECT_EQ(s_.headColumns(), kAumaColumns);
  EXPECT_EQ(s_.counted(), 2);
  EXPECT_EQ(Counted(), (std::vector<std::string>{"0:9", "0:10", "0:12", "0:13", "6:9", "6:10", "6:12", "6:13"}));
}

TEST_F(SumaSummaryTest, FiltersOfBothBuilds) {
  Add("A").Mark = 1;                        // marked, unraced
  Add("B", "21", kSumaDeleted).Dosu[0] = {1, 0, 0, 0};
  Add("C", "18").Dosu[0] = {0, 0, 0, 2};    // age 6
  Add("D", "21", kSumaFoal);
  const struct {
    SumaSummaryFilters f;
    int low, high;
    int counted;
  } cases[] = {
      {{}, 0, 99, 3},
      {{.jraOnly = false}, 0, 99, 4},
      {{.markedOnly = true}, 0, 99, 1},
      {{.noUnraced = true}, 0, 99, 2},
      {{.activeOnly = true}, 0, 99, 2},
      {{.ageLimit = true}, 5, 7, 1},
      {{.ageLimit = true}, 0, 99, 3},  // the whole range limits nothing
      {{.ageLimit = false}, 5, 7, 3},
  };
  for (const auto& c : cases) {
    s_.filters = c.f;
    s_.ageLow = c.low;
    s_.ageHigh = c.high;
    s_.OpenSummary(list_);
    EXPECT_EQ(s_.counted(), c.counted) << c.low << "-" << c.high;
    EXPECT_EQ(s_.categoryCount(), c.counted);
  }
  EXPECT_EQ(SumaAgeRangeText(0, 99, 2024), SJ(u8"全範囲"));
  EXPECT_EQ(SumaAgeRangeText(3, 3, 2024), SJ(u8"3歳 ( 2021年産 )"));
  EXPECT_EQ(SumaAgeRangeText(2, 4, 2024), SJ(u8"2歳～4歳 ( 2020～2022年産 )"));
}

TEST_F(SumaSummaryTest, CategoryKeysLabelsAndShares) {
  TXuma& a = Add("A");
  a.OwnerName = SJ(u8"オーナー");
  a.Chok.KCName = SJ(u8"調教師");
  TXuma& b = Add("B", "21", kSumaFoal);
  b.OwnerName = SJ(u8"オーナー");
  b.Chok.KCName = SJ(u8"調教師");
  list_.IncludeUnregistered = 1;
  s_.filters.jraOnly = false;
  s_.OpenSummary(list_);
  ASSERT_EQ(s_.counted(), 2);
  // Tabs 1, 2 and 9 leave the unregistered horse out, but the share still
  // divides by both counted horses.
  for (const int tab : {1, 2, 9}) {
    s_.BuildCategoryRows(tab);
    ASSERT_EQ(s_.rowCount(), 1) << tab;
    EXPECT_EQ(s_.RowAtGrid(1)->count, 1) << tab;
    EXPECT_EQ(s_.categoryCount(), 1) << tab;
    EXPECT_EQ(CategoryCell(s_, tab, 1, 2).text, "     1 / 50.0%") << tab;
  }
  EXPECT_EQ(s_.TousuText(), SJ(u8"絞り込み頭数") + "\r\n\r\n1" + SJ(u8" 頭/ 2 頭"));
  s_.BuildCategoryRows(3);  // no breeder names: no rows, both counted
  EXPECT_EQ(s_.rowCount(), 0);
  EXPECT_EQ(s_.categoryCount(), 2);
  // Tab 8: no check horse is the key 0999, "(チェック無)".
  s_.BuildCategoryRows(8);
  ASSERT_EQ(s_.rowCount(), 1);
  EXPECT_EQ(s_.RowAtGrid(1)->key, "0999");
  EXPECT_EQ(CategoryCell(s_, 8, 1, 1).text, SJ(u8"(チェック無)"));
  // Tab 14: the age and birth year.
  s_.BuildCategoryRows(14);
  ASSERT_EQ(s_.rowCount(), 1);
  EXPECT_EQ(s_.RowAtGrid(1)->key, SJ(u8" 3歳(2021年産)"));
}

TEST_F(SumaSummaryTest, BlankKeysNeverMergeAndRowsKeepTheirFirstOrder) {
  for (const char* work : {"  ", "x", "  ", "y", "x", ""}) Add("A").WorkData = work;
  s_.OpenSummary(list_);
  s_.BuildCategoryRows(15);
  // Sorted by name ("順" twice gives the order of the names).
  s_.SortCategoryRows(1);
  std::vector<std::string> keys = Keys();
  EXPECT_EQ(keys, (std::vector<std::string>{"  ", "  ", "x", "y"}));
  EXPECT_EQ(s_.RowAtGrid(3)->count, 2);
  EXPECT_EQ(s_.RowAtGrid(3)->firstHorse, 1);
  EXPECT_EQ(s_.categoryCount(), 6);  // the empty key counts, in no row
}

TEST_F(SumaSummaryTest, SortsByColumnAndBackAgain) {
  for (const char* sire : {"B", "A", "C", "A", "C", "C"}) Add("H").FatherName = sire;
  s_.OpenSummary(list_);
  s_.BuildCategoryRows(4);
  // At first by head count, largest first.
  EXPECT_EQ(s_.sortColumn(), 2);
  EXPECT_EQ(Keys(), (std::vector<std::string>{"C", "A", "B"}));
  const std::vector<std::string> first = Keys();
  s_.SortCategoryRows(2);
  EXPECT_EQ(Keys(), (std::vector<std::string>{"B", "A", "C"}));
  s_.SortCategoryRows(2);
  EXPECT_EQ(Keys(), first);
  // "順" (column 0 counts as 1) sorts by name, ascending.
  s_.SortCategoryRows(0);
  EXPECT_EQ(s_.sortColumn(), 1);
  EXPECT_EQ(Keys(), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(s_.SortStateText(4), SJ(u8"ソート状態：集計項目名順(昇順)"));
  // A rebuild keeps the column in its default direction; a category without
  // rows clears it, and the next rows go by name.
  s_.SortCategoryRows(3);
  s_.SortCategoryRows(3);
  s_.BuildCategoryRows(4);
  EXPECT_EQ(s_.sortColumn(), 3);
  EXPECT_FALSE(s_.ascending());
  s_.BuildCategoryRows(3);
  EXPECT_EQ(s_.sortColumn(), 0);
  EXPECT_EQ(s_.SortStateText(3), "");
  s_.BuildCategoryRows(4);
  EXPECT_EQ(s_.sortColumn(), 1);
  EXPECT_EQ(Keys(), (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(SumaSummaryTest, RowActionsMarkCopyAndDelete) {
  for (const char* sire : {"S", "T", "S", "S"}) Add(std::string("N") + sire).FatherName = sire;
  list_.Horses[1].NameRest = "";
  s_.OpenSummary(list_);
  s_.BuildCategoryRows(4);
  ASSERT_EQ(s_.RowAtGrid(1)->key, "S");
  // Marks set on the list's own entries; the row counts them at once.
  EXPECT_EQ(s_.ActOnCategoryRow(AumaAction::kMark, 1, nullptr, nullptr), 3);
  EXPECT_EQ(list_.MarkCount, 3);
  EXPECT_EQ(s_.RowAtGrid(1)->marked, 3);
  EXPECT_EQ(list_.Horses[1].Mark, 0);
  // Names, each with CR LF.
  EXPECT_EQ(s_.ActOnCategoryRow(AumaAction::kCopyNames, 1, nullptr, nullptr), 3);
  std::string copied;
  ClipboardText(&copied);
  EXPECT_EQ(copied, "NS\r\nNS\r\nNS\r\n");
  // Deleting asks; No leaves the list (and its marks) as it was.
  bool deleted = true;
  env_.messenger().Script(Answer::kNo);
  EXPECT_EQ(s_.ActOnCategoryRow(AumaAction::kDelete, 1, nullptr, &deleted), 3);
  EXPECT_EQ(env_.messenger().texts().back(), SJ(u8"3頭の該当馬のデータを削除しますか？"));
  EXPECT_FALSE(deleted);
  ASSERT_EQ(list_.count(), 4);
  for (int i : {0, 2, 3}) EXPECT_EQ(list_.Horses[static_cast<size_t>(i)].Mark, 1) << i;
  EXPECT_EQ(list_.Horses[1].Mark, 0);
  env_.messenger().Script(Answer::kYes);
  EXPECT_EQ(s_.ActOnCategoryRow(AumaAction::kDelete, 1, nullptr, &deleted), 3);
  EXPECT_TRUE(deleted);
  ASSERT_EQ(list_.count(), 1);
  EXPECT_EQ(list_.Horses[0].FatherName, "T");
  EXPECT_EQ(list_.MarkCount, 0);
  // No row under the cursor: nothing.
  EXPECT_EQ(s_.ActOnCategoryRow(AumaAction::kMark, 9, nullptr, nullptr), 0);
}

class SumaSummaryOutputTest : public SumaSummaryTest {
 protected:
  // Three registered horses: two of one sire (the first marked), one of another.
  void SetUp() override {
    SumaSummaryTest::SetUp();
    TXuma& a = Add("A", "21", kSumaAtCentre);
    a.Chok.KCArea = 1;
    a.Shutoku = 400;
    a.Honsho = 400;
    a.Dosu[0] = {1, 0, 1, 2};
    a.Mark = 1;
    a.FatherName = SJ(u8"xアイウエオカキクケ");  // 19 bytes
    TXuma& b = Add("B", "21", kSumaAway);
    b.UXSex = 2;
    b.Chok.KCArea = 2;
    b.FatherName = SJ(u8"xアイウエオカキクケ");
    TXuma& c = Add("C", "20", kSumaDeleted);
    c.UXSex = 3;
    c.Chok.KCArea = 2;
    c.Shutoku = 1601;
    c.Honsho = 2500;
    c.Fukasho = 55;  // not added while "本賞金に付加賞金も加える" is off
    c.Dosu[0] = {3, 2, 1, 4};
    c.FatherName = "ZZ";
    s_.OpenSummary(list_);
  }
};

TEST_F(SumaSummaryOutputTest, HeadCountTextAndCsvMatchTheFixtures) {
  EXPECT_EQ(WriteHeadCountText(s_), Fixture("summary_heads.txt"));
  s_.shareMode = true;
  EXPECT_EQ(WriteHeadCountText(s_), Fixture("summary_heads_share.txt"));
  EXPECT_EQ(WriteHeadCountCsv(s_), Fixture("summary_heads_share.csv"));
}

TEST_F(SumaSummaryOutputTest, CategoryTextAndCsvMatchTheFixtures) {
  s_.BuildCategoryRows(4);
  EXPECT_EQ(WriteCategoryText(s_, 4), Fixture("summary_sires.txt"));
  const std::string csv = WriteCategoryCsv(s_, 4);
  EXPECT_EQ(csv, Fixture("summary_sires.csv"));
  size_t at = csv.find("\r\n") + 2;
  const std::string line = csv.substr(at, csv.find("\r\n", at) - at);
  EXPECT_EQ(std::count(line.begin(), line.end(), ','), 19);
  // A category without a sort column is titled by the tab alone.
  s_.BuildCategoryRows(3);
  EXPECT_EQ(WriteCategoryText(s_, 3).substr(0, 15), SJ(u8"生産者別集計\r\n-"));
}

TEST_F(SumaSummaryOutputTest, AllTabsReturnToTheTabShownBefore) {
  s_.BuildCategoryRows(4);
  std::vector<int> selected;
  const std::string text = WriteAllSummaryText(s_, 4, [&](int tab) {
    selected.push_back(tab);
    s_.BuildCategoryRows(tab);
  });
  EXPECT_EQ(selected.size(), 16u);
  EXPECT_EQ(selected.back(), 4);
  EXPECT_EQ(s_.category(), 4);
  EXPECT_EQ(s_.rowCount(), 2);
  EXPECT_EQ(text.substr(0, WriteHeadCountText(s_).size() + 2), WriteHeadCountText(s_) + "\r\n");
  EXPECT_NE(text.find(SJ(u8"ワークデータ別集計")), std::string::npos);
}

}  // namespace
}  // namespace zelq
