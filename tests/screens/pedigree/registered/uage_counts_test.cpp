// The registered-horse counts without their dialog: counts from file sizes,
// the 2003 fillies' rule, the years shown, the totals, the master labels and
// the cells with their shares.
#include "screens/pedigree/registered/uage_counts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../../store/breeding_fixtures.h"
#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/sjis_literal.h"
#include "store/store_state.h"
#include "store/uma_file_cache.h"

namespace zelq {
namespace {

class UageCountsTest : public test::StoreFixture {
 protected:
  // A file of `size` bytes at the code page 932 path.
  void Sized(const std::string& path, size_t size, char fill = ' ') const {
    WriteAll(SjisToPath(path), std::string(size, fill));
  }
  // The 2003 fillies' offspring file of `records` records, the foal
  // delivered twice at record 5 with its parents' entry when `twice`.
  void Fillies2003(int records, bool twice) {
    std::string data(static_cast<size_t>(records) * 178, ' ');
    data.replace(5 * 178, 2, "SK");
    data.replace(5 * 178 + 13, 8, "03101358");
    std::string index(6 * 16, '0');
    if (twice) index.replace(5 * 16, 16, "1120151412240847");
    // The store's held copies of the files written before are dropped.
    Store().UmaFiles().Clear();
    WriteAll(SjisToPath(SankuFilePath("03", 2, 'D')), data);
    WriteAll(SjisToPath(SankuFilePath("03", 2, 'I')), index);
  }
};

TEST_F(UageCountsTest, CountsAreFileSizesOverRecordLengths) {
  struct Case {
    size_t size;  // 0: no file
    int names, kettos;
  };
  // A horse index takes 64-byte entries from one on; an offspring file
  // 178-byte records.
  const std::vector<Case> cases = {
      {640, 10, 3},   {63, -1, -1}, {64, 1, -1}, {0, -1, -1},
      {1780, 27, 10}, {177, 2, -1}, {178, 2, 1},
  };
  for (const Case& c : cases) {
    std::filesystem::remove_all(Data(""));
    if (c.size > 0) {
      Sized(UmaIndexPath(2020, 2), c.size);
      Sized(SankuFilePath("20", 2, 'D'), c.size);
    }
    EXPECT_EQ(UageNameCount(2020, 2), c.names) << c.size;
    EXPECT_EQ(UageKettoCount(2020, 2), c.kettos) << c.size;
    EXPECT_EQ(UageNameCount(2020, 1), -1);
  }
}

TEST_F(UageCountsTest, TheFoalDeliveredTwiceAmongThe2003FilliesCountsOnce) {
  struct Case {
    int records;
    bool twice;
    int count;
  };
  const std::vector<Case> cases = {
      {3943, true, 3942},                       // the special entry: one less
      {3944, true, 3943}, {3943, false, 3943},  // no entry, no reduction
      {3942, true, 3942},                       // at most 3942: not looked up
      {10, true, 10},
  };
  for (const Case& c : cases) {
    Fillies2003(c.records, c.twice);
    EXPECT_EQ(UageKettoCount(2003, 2), c.count) << c.records << " " << c.twice;
  }
  // The colts of 2003 and the fillies of another year keep their counts.
  Sized(SankuFilePath("03", 1, 'D'), 3943 * 178);
  EXPECT_EQ(UageKettoCount(2003, 1), 3943);
}

TEST_F(UageCountsTest, YearsShownRowsAndTotals) {
  // No files: the twenty years before 2024, not 2024 itself.
  UageTable empty = BuildUageTable(2024);
  ASSERT_EQ(empty.rows.size(), 21u);
  EXPECT_EQ(empty.rows[1][1], SJ(u8"2023年産"));
  EXPECT_EQ(empty.rows[1][0], SJ(u8"  1歳"));
  EXPECT_EQ(empty.rows[20][1], SJ(u8"2004年産"));
  EXPECT_EQ(empty.rows[1][2], "      0");
  EXPECT_EQ(empty.rows[1][3], "");
  EXPECT_EQ(empty.rows[0][0], SJ(u8" 年齢"));
  EXPECT_EQ(empty.rows[0][5], SJ(u8"血統登録数"));

  // The current year and a year long ago show with their files.
  Sized(UmaIndexPath(2024, 1), 64 * 3);
  Sized(UmaIndexPath(1980, 2), 64 * 17);
  Sized(SankuFilePath("80", 1, 'D'), 178 * 30);
  const UageTable t = BuildUageTable(2024);
  ASSERT_EQ(t.rows.size(), 23u);
  const std::array<std::string, kUageColumns> now = {
      SJ(u8"  0歳"), SJ(u8"2024年産"), "      3", "      3", "", "      0", "", ""};
  EXPECT_EQ(t.rows[1], now);
  const std::array<std::string, kUageColumns> old = {
      SJ(u8" 44歳"), SJ(u8"1980年産"), "     17", "", "     17", "     30", "     30", ""};
  EXPECT_EQ(t.rows[22], old);
  EXPECT_EQ(t.nameTotal, 20);
  EXPECT_EQ(t.kettoTotal, 30);
  EXPECT_EQ(UageTotalText(t), SJ(u8"合計頭数 中央競馬馬名登録馬 20 頭 / 血統登録馬 30 頭"));
  // The status-bar progress ran over both parts of every year and ended.
  EXPECT_FALSE(env_.progress().shown());
  EXPECT_EQ(env_.progress().total(), (2024 - 1970) * 2);

  // Files of every year from 1970 on: 55 year rows, none lost past the
  // first allocation.
  for (int year = 1970; year <= 2024; ++year) Sized(UmaIndexPath(year, 1), 64);
  const UageTable all = BuildUageTable(2024);
  ASSERT_EQ(all.rows.size(), 56u);
  EXPECT_EQ(all.rows[55][1], SJ(u8"1970年産"));
  EXPECT_EQ(all.rows[55][2], "      1");
  // Nothing before 1970.
  EXPECT_EQ(BuildUageTable(1969).rows.size(), 1u);
}

TEST_F(UageCountsTest, MasterLabelsSumTheirTenFiles) {
  Sized(HansyokuFilePath("11111110", 1, 'D'), 245 * 5);
  Sized(HansyokuFilePath("11111113", 1, 'D'), 245 * 7 + 100);
  Sized(HansyokuFilePath("11111119", 2, 'D'), 245 * 2);
  Sized(OwnerFilePath("011111", 'D'), 477 * 4);
  Sized(OwnerFilePath("911111", 'D'), 477);
  Sized(BreederFilePath("511111", 'D'), 537 * 6);
  Sized(CourseRecordPath("01"), 501 * 3);
  Sized(CourseRecordPath("10"), 501 * 8);
  const std::array<std::string, 5> texts = UageMasterTexts();
  EXPECT_EQ(texts[0], SJ(u8"種牡馬　 登録頭数 :     12 頭"));
  EXPECT_EQ(texts[1], SJ(u8"繁殖牝馬 登録頭数 :      2 頭"));
  EXPECT_EQ(texts[2], SJ(u8"馬主　 登録件数 :      5 件"));
  EXPECT_EQ(texts[3], SJ(u8"生産者 登録件数 :      6 件"));
  EXPECT_EQ(texts[4], SJ(u8"レコード データ数 :     11 件"));
}

TEST(UageCellTest, CountsWithTheirUnitAndSharesOfThePedigreeCount) {
  UageTable t;
  t.rows.push_back({});
  t.rows.push_back({" 1", "2023", "     15", "      5", "     10", "     20", "     20", ""});
  t.rows.push_back({" 2", "2022", "     12", "     12", "", "      0", "", ""});
  struct Case {
    int row, column;
    bool share;
    std::string text;
  };
  const std::vector<Case> cases = {
      {1, 0, true, " 1"},
      {1, 2, false, "     15" + SJ(u8"頭")},
      {1, 7, false, ""},
      {1, 2, true, "  75.0%"},
      {1, 3, true, "  25.0%"},
      {1, 5, true, "     20" + SJ(u8"頭")},  // the base keeps its count
      {1, 6, true, " 100.0%"},
      {1, 7, true, "   0.0%"},  // a blank cell counts 0
      // A row without a pedigree count keeps its counts.
      {2, 3, true, "     12" + SJ(u8"頭")},
      {2, 4, true, ""},
      {3, 0, false, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UageCellText(t, c.row, c.column, c.share), c.text)
        << c.row << "," << c.column << "," << c.share;
  }
  const Color grid = 0x123456;
  EXPECT_EQ(UageCellColor(1, grid), grid);
  EXPECT_EQ(UageCellColor(4, grid), ColorFromRgb(0x80FFFF));
  EXPECT_EQ(UageCellColor(5, grid), ColorFromRgb(0xFFFF80));
}

}  // namespace
}  // namespace zelq
