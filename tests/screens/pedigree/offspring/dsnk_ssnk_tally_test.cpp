// The offspring tally "産駒数集計" over rows made by hand: the counts by
// status and sex, the groups of each field, their order, the shares of the
// three modes, the cells of the check types, and the three text outputs
// against fixtures written from their formats.
#include "screens/pedigree/offspring/dsnk_ssnk_tally.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "support/fake_common_dialogs.h"
#include "support/test_vlm.h"
#include "userdata/check_lists_names.h"
#include "userdata/check_lists_state.h"

namespace zelq {
namespace {

// Describes a row by the values the tests vary. The first two digits of the key are the birth
// year, so the default stands for a foal of 2022; only tests that need another age pass a key.
struct RowSpec {
  const char8_t* sire;
  uint8_t status;
  uint8_t sex;
  const char* key = "22100001";
};

// Builds a row as if it were already completed, with the status set by hand and no store lookup.
// Dam's sire, breeder, coat and place are the same in every row, so grouping by one of them gives
// a single group.
TSankuData Row(const RowSpec& r) {
  TSankuData row;
  row.UXCode = r.key;
  row.UXSex = r.sex;
  row.UXPtr = kUXPtrNone;
  row.RowStatus = r.status;
  row.SireName = detail::SjisFromU8(r.sire);
  row.DamSireName = SJ(u8"サ");
  row.BreederName = SJ(u8"タ");
  row.UXKeiro = 1;
  row.ProductionPlace = SJ(u8"日高");
  return row;
}

// Collects the lines passed to the sink, so a text can be compared line by line without a file.
// The line ends are not part of these lines; TextOut() adds them.
std::vector<std::string> Lines(const SsnkTally& t, bool upper) {
  std::vector<std::string> lines;
  const SsnkLineSink out = [&](const std::string& l) { lines.push_back(l); };
  upper ? t.WriteUpperText(out) : t.WriteLowerText(out);
  return lines;
}

std::vector<std::string> Sj(std::initializer_list<const char8_t*> lines) {
  std::vector<std::string> out;
  for (const char8_t* l : lines) out.push_back(detail::SjisFromU8(l));
  return out;
}

// Holds the tally under test. SetRows() alone fills the upper counts and also builds the groups by
// sire, sorted by total; BuildGroups() is needed only to change to another field.
class SsnkTallyTest : public test::VlmTest {
 protected:
  // A colt that started, a named unregistered filly, an unregistered foal of
  // sex 0 and a colt not started: three by "ア", one by "イ".
  void SetFour() {
    tally.SetRows({Row({u8"ア", kRowStarted, 1}), Row({u8"ア", kRowNamedUnregistered, 2}),
                   Row({u8"イ", kRowUnregistered, 0}), Row({u8"ア", kRowNotStarted, 1})});
  }
  SsnkTally tally;
};

TEST_F(SsnkTallyTest, CountsByStatusAndSex) {
  SetFour();
  struct Case {
    // The first index is 0 for the total, then 未登録, 未出走, 地方, 既出走 and 抹消; the second is 0 for the
    // total, then 牡, 牝 and セン. Group 1 holds 2 foals, the named filly and the foal of sex 0, but
    // only the filly shows under a sex.
    int group, sex, count;
  } cases[] = {
      {0, 0, 4}, {0, 1, 2}, {0, 2, 1}, {0, 3, 0},  // sex 0 only in 合計
      {1, 0, 2}, {1, 2, 1},                        // status 5 under 未登録
      {2, 0, 1}, {2, 1, 1}, {3, 0, 0}, {4, 0, 1}, {4, 1, 1}, {5, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tally.Counts[c.group][c.sex], c.count) << c.group << "/" << c.sex;
    // UpperCount() takes table positions, in which 0 is left to the captions, so both indices are
    // one higher than in Counts.
    EXPECT_EQ(tally.UpperCount(c.group + 1, c.sex + 1), c.count);
  }
  // The lower table: status 5 in slot 0 with status 0.
  ASSERT_EQ(tally.GroupCount(), 2);
  // RowToIndex() turns a displayed row, counted from 1, into a place in Groups. Reading Groups
  // directly by row number would ignore the sort order.
  const TSsnkRec& a = tally.Groups[static_cast<size_t>(tally.RowToIndex(1))];
  EXPECT_EQ(a.text, SJ(u8"ア"));
  EXPECT_EQ(a.total, 3);
  // The slots run 未登録, 未出走, 地方, 既出走, 抹消 without a total in front: the named filly, the colt not
  // started and the colt that started, together the total of 3.
  EXPECT_EQ(a.counts, (std::array<int32_t, kSsnkSlots>{1, 1, 0, 1, 0}));
  const TSsnkRec& i = tally.Groups[static_cast<size_t>(tally.RowToIndex(2))];
  EXPECT_EQ(i.counts, (std::array<int32_t, kSsnkSlots>{1, 0, 0, 0, 0}));
}

TEST_F(SsnkTallyTest, SharesOfTheThreeModes) {
  SetFour();
  const TSsnkRec& a = tally.Groups[static_cast<size_t>(tally.RowToIndex(1))];
  // With four foals, three of them by "ア", the whole changes with the mode. The started foal of
  // "ア" is 1 of its 3, or 33.3%, by row. The unregistered one is 1 of 4, or 25.0%, by all, but 1
  // of the 2 unregistered, or 50.0%, by column.
  struct Case {
    int mode;
    int column, row;  // upper table
    const char* upper;
    int lowerColumn;  // group "ア"
    const char* lower;
  } cases[] = {
      {kShareOfAll, 2, 1, "     2 ( 50.0%)", 1, "     3 ( 75.0%)"},
      {kShareOfAll, 4, 1, "     0 (  0.0%)", 2, "     1 ( 25.0%)"},
      // 横シェア: the total column is the whole of its row.
      {kShareOfRow, 1, 2, "     2 (100.0%)", 1, "     3 (100.0%)"},
      {kShareOfRow, 5, 2, "     1 ( 50.0%)", 5, "     1 ( 33.3%)"},
      // 縦シェア: of the status group's total; an empty group does not fail.
      {kShareOfColumn, 4, 2, "     0 (  0.0%)", 4, "     0 (  0.0%)"},
      {kShareOfColumn, 2, 3, "     1 ( 50.0%)", 2, "     1 ( 50.0%)"},
      {kShareOfColumn, 1, 1, "     4 (100.0%)", 1, "     3 ( 75.0%)"},
  };
  for (const Case& c : cases) {
    tally.ShareMode = c.mode;
    EXPECT_EQ(tally.UpperCountText(c.column, c.row), c.upper) << c.mode << " " << c.column;
    EXPECT_EQ(tally.LowerCountText(a, c.lowerColumn), c.lower) << c.mode << " " << c.lowerColumn;
  }
  // Twelve rows, three in a cell.
  std::vector<TSankuData> rows;
  for (int k = 0; k < 12; ++k) rows.push_back(Row({u8"ア", k < 3 ? kRowLocal : kRowStarted, 1}));
  // The loop leaves the column mode set. With it the three 地方 rows would be 3 of 3, or 100.0%,
  // instead of 3 of 12.
  tally.ShareMode = kShareOfAll;
  tally.SetRows(rows);
  EXPECT_EQ(tally.UpperCountText(4, 1), "     3 ( 25.0%)");
  EXPECT_EQ(tally.UpperCell(4, 1).font, 0x000000u);
  EXPECT_EQ(tally.UpperCell(3, 1).font, 0xC0C0C0u);  // silver for a zero
}

TEST_F(SsnkTallyTest, TheFirstOrderIsByTotalThenAColumnSortsAndReverses) {
  // "イ" has two foals and the others one each, which puts it first by total and leaves three equal
  // groups to show the order among ties.
  tally.SetRows({Row({u8"ア", kRowStarted, 1}), Row({u8"ウ", kRowStarted, 1}),
                 Row({u8"イ", kRowStarted, 1}), Row({u8"イ", kRowNotStarted, 1}),
                 Row({u8"エ", kRowNotStarted, 2})});
  const auto order = [&] {
    std::string texts;
    for (int r = 1; r <= tally.GroupCount(); ++r) {
      texts += tally.Groups[static_cast<size_t>(tally.RowToIndex(r))].text;
    }
    return texts;
  };
  EXPECT_EQ(tally.SortColumn, 1);
  // The largest first, equal totals in reverse text order.
  EXPECT_EQ(order(), SJ(u8"イエウア"));
  // Column 0 is the title. The first call sorts it ascending, and calling again with the same
  // column reverses the order.
  tally.SortGroups(0);
  EXPECT_EQ(order(), SJ(u8"アイウエ"));
  tally.SortGroups(0);
  EXPECT_EQ(order(), SJ(u8"エウイア"));
  // 未出走 by its share, largest first.
  tally.SortGroups(3);
  // Only "エ" and "イ" have a foal not started, so only the first two names are compared. Each takes
  // two bytes in Shift_JIS, hence the 4.
  EXPECT_EQ(order().substr(0, 4), SJ(u8"エイ"));
  // A new tab sorts by the total again.
  tally.BuildGroups(kSsnkCoat);
  EXPECT_EQ(tally.SortColumn, 1);
  EXPECT_EQ(tally.GroupCount(), 1);
  EXPECT_EQ(tally.Groups[0].text, SJ(u8"栗毛"));
}

TEST_F(SsnkTallyTest, CheckTypesAndAges) {
  // Type 4 gets no title and shows the numbered default caption, trailing space included. Type 7
  // shows the title set below. "ウ" is on no list and falls into the group without a check.
  ASSERT_TRUE(AddCheckKetto(SJ(u8"ア"), 4));
  ASSERT_TRUE(AddCheckKetto(SJ(u8"イ"), 7));
  CheckSires().titles[7] = SJ(u8"主流");
  tally.SetRows({Row({u8"ア", kRowStarted, 1}), Row({u8"イ", kRowStarted, 1}),
                 Row({u8"ウ", kRowStarted, 1, "21100002"}),
                 Row({u8"ウ", kRowStarted, 1, "99100002"})});
  tally.BuildGroups(kSsnkCheckSire);
  std::vector<std::string> titles;
  for (int r = 1; r <= tally.GroupCount(); ++r) titles.push_back(tally.LowerCell(0, r).text);
  // Sorted here because this test is about the captions, not the order in which the tally shows
  // the groups.
  std::sort(titles.begin(), titles.end());
  EXPECT_EQ(titles, Sj({u8"(チェック無)", u8"チェック種牡馬[04] ", u8"主流"}));
  // The dam's sire "サ" and the horses themselves are on no list, so each of these two fields has
  // one group, the one without a check.
  tally.BuildGroups(kSsnkCheckDamSire);
  EXPECT_EQ(tally.LowerCell(0, 1).text, SJ(u8"(チェック無)"));
  tally.BuildGroups(kSsnkCheckHorse);
  EXPECT_EQ(tally.LowerCell(0, 1).text, SJ(u8"(チェック無)"));
  // Ages by the current year; a horse born in 1999 is 25.
  tally.BuildGroups(kSsnkAge);
  std::vector<std::string> ages;
  for (const TSsnkRec& g : tally.Groups) ages.push_back(g.text);
  std::sort(ages.begin(), ages.end());
  // The current year is 2024 in this test, so a foal of 2022 is 2. The key digits 99 are read as
  // 1999 and not 2099. Ages are padded to three places, which also makes the texts sort by age.
  EXPECT_EQ(ages, Sj({u8"  2歳(2022年産)", u8"  3歳(2021年産)", u8" 25歳(1999年産)"}));
}

TEST_F(SsnkTallyTest, UpperAndLowerTextsOfTheirFormats) {
  SetFour();
  // The 合計 row shows 4 while 牡, 牝 and セン add up to 3, because the foal of sex 0 counts only in the
  // total. Columns line up by Shift_JIS bytes, where a kanji takes two. The text ends with an
  // empty line.
  const std::vector<std::string> upper = Sj({
      u8"------------------------------------------------------------------------------------------"
      u8"----",
      u8"      合計         未登録         未出走           地方         既出走           抹消     "
      u8"    ",
      u8"------------------------------------------------------------------------------------------"
      u8"----",
      u8"合計     4 (100.0%)     2 ( 50.0%)     1 ( 25.0%)     0 (  0.0%)     1 ( 25.0%)     0 (  "
      u8"0.0%)",
      u8" 牡      2 ( 50.0%)     0 (  0.0%)     1 ( 25.0%)     0 (  0.0%)     1 ( 25.0%)     0 (  "
      u8"0.0%)",
      u8" 牝      1 ( 25.0%)     1 ( 25.0%)     0 (  0.0%)     0 (  0.0%)     0 (  0.0%)     0 (  "
      u8"0.0%)",
      u8"セン     0 (  0.0%)     0 (  0.0%)     0 (  0.0%)     0 (  0.0%)     0 (  0.0%)     0 (  "
      u8"0.0%)",
      u8"------------------------------------------------------------------------------------------"
      u8"----",
      u8"",
  });
  EXPECT_EQ(Lines(tally, true), upper);
  const std::string rule(115, '-');
  const std::vector<std::string> lower = Sj({
      u8"種牡馬別集計(  頭数/シェア順ソート)",
      u8"------------------------------------------------------------------------------------------"
      u8"-------------------------",
      u8"集計項目名           頭数/シェア   未登録          未出走            地方          既出走 "
      u8"           抹消          ",
      u8"------------------------------------------------------------------------------------------"
      u8"-------------------------",
      u8"ア                      3 ( 75.0%)      1 ( 25.0%)      1 ( 25.0%)      0 (  0.0%)      1 "
      u8"( 25.0%)      0 (  0.0%) ",
      u8"イ                      1 ( 25.0%)      1 ( 25.0%)      0 (  0.0%)      0 (  0.0%)      0 "
      u8"(  0.0%)      0 (  0.0%) ",
      u8"------------------------------------------------------------------------------------------"
      u8"-------------------------",
      u8"",
  });
  // Checks the fixture itself: the rule is split over two literals, and a miscounted dash would
  // otherwise look like a fault in the output.
  EXPECT_EQ(lower[1], rule);
  EXPECT_EQ(Lines(tally, false), lower);
}

TEST_F(SsnkTallyTest, TheCompleteTextHoldsEveryTabAndSelectsTheCurrentOneAgain) {
  tally.SetRows({Row({u8"ア", kRowStarted, 1}), Row({u8"イ", kRowNotStarted, 2, "21100002"})});
  // Selects a field other than the first. The complete text has to build every tab in turn, so
  // finding the breeder again afterwards shows that the selection was restored.
  tally.BuildGroups(kSsnkBreeder);
  std::vector<std::string> lines;
  tally.WriteAllText([&](const std::string& l) { lines.push_back(l); });
  EXPECT_EQ(tally.Field, kSsnkBreeder);
  EXPECT_EQ(tally.SortColumn, 1);

  const char8_t* rule =
      u8"------------------------------------------------------------------------------------------"
      u8"-------------------------";
  const char8_t* header =
      u8"集計項目名           頭数/シェア   未登録          未出走            地方          既出走 "
      u8"           抹消          ";
  // The upper table comes first, followed by two empty lines; written on its own it ends with one.
  std::vector<std::string> expected = Sj({
      u8"------------------------------------------------------------------------------------------"
      u8"----",
      u8"      合計         未登録         未出走           地方         既出走           抹消     "
      u8"    ",
      u8"------------------------------------------------------------------------------------------"
      u8"----",
      u8"合計     2 (100.0%)     0 (  0.0%)     1 ( 50.0%)     0 (  0.0%)     1 ( 50.0%)     0 (  "
      u8"0.0%)",
      u8" 牡      1 ( 50.0%)     0 (  0.0%)     0 (  0.0%)     0 (  0.0%)     1 ( 50.0%)     0 (  "
      u8"0.0%)",
      u8" 牝      1 ( 50.0%)     0 (  0.0%)     1 ( 50.0%)     0 (  0.0%)     0 (  0.0%)     0 (  "
      u8"0.0%)",
      u8"セン     0 (  0.0%)     0 (  0.0%)     0 (  0.0%)     0 (  0.0%)     0 (  0.0%)     0 (  "
      u8"0.0%)",
      u8"------------------------------------------------------------------------------------------"
      u8"----",
      u8"",
      u8"",
  });
  // Both rows in one group: one of each of 未出走 and 既出走.
  const char8_t* both =
      u8"     2 (100.0%)      0 (  0.0%)      1 ( 50.0%)      0 (  0.0%)      1 ( 50.0%)      0 (  "
      u8"0.0%) ";
  const char8_t* started =
      u8"     1 ( 50.0%)      0 (  0.0%)      0 (  0.0%)      0 (  0.0%)      1 ( 50.0%)      0 (  "
      u8"0.0%) ";
  const char8_t* notStarted =
      u8"     1 ( 50.0%)      0 (  0.0%)      1 ( 50.0%)      0 (  0.0%)      0 (  0.0%)      0 (  "
      u8"0.0%) ";
  // Holds what differs between the tabs; the rules, the header and the line after the colon are
  // the same for each and are added in the loop below.
  struct Tab {
    const char8_t* caption;
    std::vector<std::pair<const char8_t*, const char8_t*>> groups;  // title column, counts
  };
  // The tabs stand in the order of the output. Titles are padded to 18 bytes, as in (チェック無) with
  // 12 bytes and 6 spaces. Where two groups have equal totals the later text comes first: "イ"
  // before "ア", 3歳 before 2歳.
  const Tab tabs[] = {
      {u8"種牡馬", {{u8"イ                ", notStarted}, {u8"ア                ", started}}},
      {u8"チェック種牡馬", {{u8"(チェック無)      ", both}}},
      {u8"母父馬", {{u8"サ                ", both}}},
      {u8"チェック母父馬", {{u8"(チェック無)      ", both}}},
      {u8"生産者", {{u8"タ                ", both}}},
      {u8"チェック生産者", {{u8"(チェック無)      ", both}}},
      {u8"毛色", {{u8"栗毛              ", both}}},
      {u8"産地", {{u8"日高              ", both}}},
      {u8"チェック馬", {{u8"(チェック無)      ", both}}},
      {u8"年齢", {{u8"  3歳(2021年産)   ", notStarted}, {u8"  2歳(2022年産)   ", started}}},
  };
  for (const Tab& tab : tabs) {
    expected.push_back(detail::SjisFromU8(tab.caption) + SJ(u8"別集計(  頭数/シェア順ソート)"));
    for (const char8_t* l : {rule, header, rule}) expected.push_back(detail::SjisFromU8(l));
    for (const auto& [title, counts] : tab.groups) {
      expected.push_back(detail::SjisFromU8(title) + " " + detail::SjisFromU8(counts));
    }
    // Every tab, the last included, closes with a rule and two empty lines.
    expected.push_back(detail::SjisFromU8(rule));
    expected.push_back("");
    expected.push_back("");
  }
  EXPECT_EQ(lines, expected);
}

TEST_F(SsnkTallyTest, TheOutputGoesToTheFileTheUserNames) {
  SetFour();
  test::FakeCommonDialogs dialogs;
  const std::filesystem::path file = env_.dir() / "upper.txt";
  // The fake dialog answers with a path in Shift_JIS, the form in which the program handles file
  // names.
  dialogs.onFile = [&](const FileChooserRequest&) { return PathToSjis(file); };
  // The argument chooses the output: 0 the upper table, 1 the lower table of the current field, 2
  // everything at once. The result is true only when a file was written.
  ASSERT_TRUE(tally.TextOut(0));
  ASSERT_EQ(dialogs.files.size(), 1u);
  EXPECT_EQ(dialogs.files[0].title, SJ(u8"産駒数集計  上段整形ﾃｷｽﾄ形式出力ﾌｧｲﾙの指定"));
  std::string written;
  // The file holds the same lines as the sink receives, each ended by CR LF, the empty last line
  // too.
  for (const std::string& l : Lines(tally, true)) written += l + "\r\n";
  EXPECT_EQ(test::ReadAll(file), written);
  dialogs.onFile = nullptr;  // cancelled: nothing written
  EXPECT_FALSE(tally.TextOut(1));
  // The lower output names its current field in the dialog title. Cancelled requests are recorded
  // as well, so this is entry 1 and the next call gives entry 2.
  EXPECT_EQ(dialogs.files[1].title,
            SJ(u8"産駒数集計  下段(種牡馬別集計)整形ﾃｷｽﾄ形式出力ﾌｧｲﾙの指定"));
  EXPECT_FALSE(tally.TextOut(2));
  EXPECT_EQ(dialogs.files[2].title, SJ(u8"産駒数集計  一括整形ﾃｷｽﾄ形式出力ﾌｧｲﾙの指定"));
}

}  // namespace
}  // namespace zelq
