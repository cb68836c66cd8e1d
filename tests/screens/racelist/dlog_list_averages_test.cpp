// The averages of the race list: a whole text written out by hand, and the
// cases of the selections, missing values and extremes.
#include "screens/racelist/dlog_list_averages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// Makes one run from a six-digit yymmdd date, cut into year, month and day by position. Fields not
// set here, such as finish, popularity, weight and payouts, keep their OS_UD defaults, so a test
// sets just the values it averages. The horse code is the same in every row, so rows differ as
// horses by name alone.
OS_UD AvgRow(const char* date6, const char* place, const char* race, const char* umaban, const char* name) {
  OS_UD r;
  const std::string d(date6);
  r.OSYear = d.substr(0, 2);
  r.OSMonth = d.substr(2, 2);
  r.OSDay = d.substr(4, 2);
  r.OSJyoCD = place;
  r.OSRaceNum = race;
  r.OSUmaban = umaban;
  r.OSRaceName = "DERBY";
  r.OSUma.UXCode = "21100001";
  r.OSUma.UXName = name;
  r.OSKyori = 2400;
  r.OSTorokuTosu = 18;
  r.OSFutan = 570;
  r.OSTimeSa = 9999;
  return r;
}

// Newest first: two runners of one race, then a scratched run the day before.
std::vector<OS_UD> ThreeRows() {
  // Rows a and b share date, place and race number, so they count as one race and one day. Row c
  // repeats the name HORSE A, which gives two unique horses for three rows.
  OS_UD a = AvgRow("240526", "05", "11", "03", "HORSE A");
  a.OSKakutei = a.OSNyusen = 1;
  a.OSNinki = 2;
  a.OSHonsho = 30000;
  a.OSFuka = 2360;
  a.OSPayTan = 450;
  a.OSPayFuku = 160;
  a.OSBataiju = 480;
  // In tenths of a second: 1440 is 144.0 seconds, shown as 2.24.0. Row b has the same time, so the
  // shortest and longest lines both name row a: on a tie the first row is kept.
  a.OSTime = 1440;
  a.OSAgari = 335;
  a.OSAgariRank = 1;
  a.OSTimeSa = -2;
  a.OSPci = 520;
  a.OSRpci = 510;
  // The win payout stays unset in b, so that average is 450.0 over one row, while the place payout
  // averages 160 and 130 to 145.0 over two.
  OS_UD b = AvgRow("240526", "05", "11", "07", "HORSE B");
  b.OSKakutei = b.OSNyusen = 2;
  b.OSNinki = 1;
  b.OSHonsho = 12000;
  b.OSPayFuku = 130;
  b.OSBataiju = 500;
  b.OSTime = 1440;
  b.OSAgari = 341;
  b.OSAgariRank = 2;
  b.OSTimeSa = 2;
  b.OSPci = 516;
  b.OSRpci = 510;
  // The scratched run has no finish, time or payout but still carries distance, field size, horse
  // number and weight carried, so it moves just the averages taken over all rows.
  OS_UD c = AvgRow("240525", "06", "01", "01", "HORSE A");
  c.OSCourseFlags = 0x01;  // dirt
  c.OSKyori = 1200;
  c.OSTorokuTosu = 16;
  c.OSFutan = 550;
  c.OSIjyo = 1;
  return {a, b, c};
}

// Joins the lines as code page 932 text with CR LF after each one, the last included. An empty
// string therefore stands for a blank line in the expected block.
std::string Lines(std::initializer_list<const char8_t*> lines) {
  std::string t;
  for (const char8_t* l : lines) t += detail::SjisFromU8(l) + "\r\n";
  return t;
}

// Keeps a pointer to the caller's rows, not a copy, so the vector must outlive the returned input.
// The block bounds stay at their defaults, which select no rows.
ListAverageInput Input(const std::vector<OS_UD>& rows) {
  ListAverageInput in;
  in.rows = &rows;
  return in;
}

class ListAveragesTest : public ::testing::Test {
 protected:
  test::TestVlm vlm_;
};

TEST_F(ListAveragesTest, AllRowsGiveTheWholeBlock) {
  const std::vector<OS_UD> rows = ThreeRows();
  // Three rows over two races give 1.50 per race. Distance is (2400 + 2400 + 1200) / 3 = 2000.0,
  // while position is (1 + 2) / 2 = 1.5, without the scratched run. The added prize is held in
  // hundreds of yen: 2360 is 236,000 yen, rounded to 24 in the first figure and exact in brackets.
  const std::string expected = Lines({
      u8"◆全データ(3件)の各平均値◆",
      u8"  データＲ数  [    2Ｒ]  件数/Ｒ数[  1.50件]",
      u8"  データ日数  [    2日]  件数/日数[  1.50件]  Ｒ数/日数[ 1.00Ｒ]",
      u8"  ユニーク頭数[    2頭]  件数/頭数[  1.50件]",
      u8"　取消・除外[1件] 競走中止[0件] 降着[0件] 失格[0件]",
      u8"",
      u8"　平均距離　　　　 2000.0m",
      u8"　平均頭数　　　　　 17.3頭",
      u8"　平均馬番　　　　　  3.7番",
      u8"　平均年齢　　　　　  3.0歳",
      u8"　平均斤量　　　　　 56.3kg",
      u8"　平均人気　　　　　  1.5人気",
      u8"　平均着順　　　　　  1.5着",
      u8"　平均馬体重　　　  490.0kg",
      u8"　平均タイム　　　  144.0秒",
      u8"　平均上がり　　　   33.8秒",
      u8"　平均PCI　　　　　  51.8   (2件)",
      u8"　平均PCI*　　　　   51.8   (2件)",
      u8"　平均RPCI　　　　   51.0   (2件)",
      u8"　平均単勝配当　    450.0円 (1件)",
      u8"　平均複勝配当　    145.0円 (2件)",
      u8"",
      u8"　本賞金計　　    42000万円 ( 4億2千万円)",
      u8"　付加賞金計　       24万円 (  23万6千円)",
      u8"",
      u8"　最短タイム　　　2.24.0 　240526 東京11R  3番 DERBY       [芝2400m]HORSE A",
      u8"　最長タイム　　　2.24.0 　240526 東京11R  3番 DERBY       [芝2400m]HORSE A",
      u8"　最速上がり　　　　33.5　 240526 東京11R  3番 DERBY       [芝2400m]HORSE A",
      u8"　最低上がり　　　　34.1 　240526 東京11R  7番 DERBY       [芝2400m]HORSE B",
      u8"　最高PCI*　　　　　52.0 　240526 東京11R  3番 DERBY       [芝2400m]HORSE A",
      u8"　最低PCI*　　　　　51.6   240526 東京11R  7番 DERBY       [芝2400m]HORSE B",
      u8"　最高RPCI　　　　　51.0 　240526 東京11R  3番 DERBY       [芝2400m]HORSE A",
      u8"　最低RPCI　　　　　51.0   240526 東京11R  3番 DERBY       [芝2400m]HORSE A",
      u8"　最高単勝配当　     450円 240526 東京11R  3番 DERBY       [芝2400m]HORSE A",
      u8"　最低単勝配当　     450円 240526 東京11R  3番 DERBY       [芝2400m]HORSE A",
      u8"　最高複勝配当　     160円 240526 東京11R  3番 DERBY       [芝2400m]HORSE A",
      u8"　最低複勝配当　     130円 240526 東京11R  7番 DERBY       [芝2400m]HORSE B",
      u8"　最高馬体重　　　   500kg 240526 東京11R  7番 DERBY       [芝2400m]HORSE B",
      u8"　最低馬体重　　　   480kg 240526 東京11R  3番 DERBY       [芝2400m]HORSE A",
      u8"",
  });
  EXPECT_EQ(ListAverages(Input(rows), kAvgAll), expected);
  // Row c covers the other branches of the row text: dirt instead of turf from the course flag,
  // and a race number below ten padded with a blank.
  EXPECT_EQ(AvgRowText(rows[2]), SJ(u8"240525 中山 1R  1番 DERBY       [ダ1200m]HORSE A"));
}

TEST_F(ListAveragesTest, SelectionsWithoutRowsSayNoData) {
  std::vector<OS_UD> rows = ThreeRows();
  const std::string none = SJ(u8"データがありません") + "\r\n";
  ListAverageInput in = Input(rows);
  EXPECT_EQ(ListAverages(in, kAvgMarked), none);
  EXPECT_EQ(ListAverages(in, kAvgBlock), none);
  EXPECT_EQ(ListAverages(in, kAvgDrill), none);
  // All three blocks are written, each followed by a line break.
  const std::string all = AveragesText(in);
  // Four selections exist but AveragesText joins three blocks, so just two no-data lines follow
  // the full one.
  EXPECT_EQ(all, ListAverages(in, kAvgAll) + "\r\n" + none + "\r\n" + none + "\r\n");
  rows[1].OSRowFlag = kRowFlagMarked;
  rows[2].OSRowFlag = kRowFlagDrill;
  // Each comparison cuts the result to the byte length of the expected heading, so it checks the
  // heading and its count of one and ignores the averages below it.
  EXPECT_EQ(ListAverages(in, kAvgMarked).substr(0, SJ(u8"◆マークデータ(1件)の各平均値◆").size()),
            SJ(u8"◆マークデータ(1件)の各平均値◆"));
  EXPECT_EQ(ListAverages(in, kAvgDrill).substr(0, SJ(u8"◆該当データ(1件)の各平均値◆").size()),
            SJ(u8"◆該当データ(1件)の各平均値◆"));
  // An empty list gives no text at all, not the no-data lines. The temporary vector behind the
  // pointer lives until the end of this full expression, so the call must stay nested here.
  EXPECT_TRUE(AveragesText(Input({})).empty());
}

TEST_F(ListAveragesTest, BlockTakesTheSameRowsInEitherDisplayOrder) {
  std::vector<OS_UD> rows;
  for (int i = 0; i < 20; ++i) {
    OS_UD r = AvgRow("240526", "05", "11", "01", "H");
    // The distance marks the row: row i runs 1000 + 100 * i metres, so the mean distance later
    // tells which rows the block took.
    r.OSKyori = static_cast<uint16_t>(1000 + 100 * i);
    rows.push_back(r);
  }
  ListGridData grid;
  grid.rows = &rows;
  struct Case {
    bool ascending;
    int top, bottom;
    long from, to;
  };
  // Grid rows count from 1. Of 20 rows, newest first, grid rows 3 and 13 are indexes 2 and 12;
  // oldest first they are 20 - 3 = 17 and 20 - 13 = 7, so from may exceed to. A block touching
  // title row 0 or row 21 beyond the list gives -1 for both ends.
  for (const Case& c : {Case{false, 3, 13, 2, 12}, Case{true, 3, 13, 17, 7}, Case{false, 0, 5, -1, -1},
                        Case{false, 15, 21, -1, -1}}) {
    grid.dateAscending = c.ascending;
    ListAverageInput in = Input(rows);
    AvgBlockFromGrid(grid, c.top, c.bottom, in.blockFrom, in.blockTo);
    EXPECT_EQ(in.blockFrom, c.from);
    EXPECT_EQ(in.blockTo, c.to);
    if (c.from < 0) {
      EXPECT_EQ(ListAverages(in, kAvgBlock), SJ(u8"データがありません") + "\r\n");
      continue;
    }
    const std::string text = ListAverages(in, kAvgBlock);
    EXPECT_NE(text.find(SJ(u8"◆範囲選択データ(11件)の各平均値◆")), std::string::npos) << c.ascending;
    // Rows 2..12 are 1200..2200 m; rows 7..17 are 1700..2700 m.
    const char8_t* mean = c.ascending ? u8"　平均距離　　　　 2200.0m" : u8"　平均距離　　　　 1700.0m";
    EXPECT_NE(text.find(detail::SjisFromU8(mean)), std::string::npos) << c.ascending;
  }
}

TEST_F(ListAveragesTest, MissingValuesAndScratchedRuns) {
  std::vector<OS_UD> rows = ThreeRows();
  // A weight of zero counts as missing. With no weight left, the average, highest and lowest lines
  // disappear instead of showing 0.
  for (OS_UD& r : rows) r.OSBataiju = 0;
  const std::string noWeights = ListAverages(Input(rows), kAvgAll);
  for (const char8_t* gone : {u8"平均馬体重", u8"最高馬体重", u8"最低馬体重"}) {
    EXPECT_EQ(noWeights.find(detail::SjisFromU8(gone)), std::string::npos);
  }
  // Only the scratched run: it counts in n and the five averages over n,
  // in no position, popularity or payout average.
  const std::vector<OS_UD> scratched = {ThreeRows()[2]};
  const std::string s = ListAverages(Input(scratched), kAvgAll);
  for (const char8_t* there : {u8"◆全データ(1件)の各平均値◆", u8"取消・除外[1件]", u8"　平均距離　　　　 1200.0m",
                               u8"　平均頭数　　　　　 16.0頭", u8"　平均馬番　　　　　  1.0番",
                               u8"　平均年齢　　　　　  3.0歳", u8"　平均斤量　　　　　 55.0kg"}) {
    // The cast is for the failure message alone: C++20 streams do not accept char8_t pointers.
    EXPECT_NE(s.find(detail::SjisFromU8(there)), std::string::npos) << reinterpret_cast<const char*>(there);
  }
  // These are fragments, not whole lines, so one search for the payout or time word rules out the
  // average line and the highest and lowest lines together.
  for (const char8_t* gone : {u8"平均着順", u8"平均人気", u8"配当", u8"タイム"}) {
    EXPECT_EQ(s.find(detail::SjisFromU8(gone)), std::string::npos) << reinterpret_cast<const char*>(gone);
  }
}

TEST_F(ListAveragesTest, ExternalIndexLinesAndBigPrizes) {
  std::vector<OS_UD> rows = ThreeRows();
  // The third row gets no index, so both means are over two rows: (65.5 + 60.4) / 2 = 62.95 and (2
  // + 5) / 2 = 3.5.
  rows[0].OSIndexRank = 2;
  rows[0].OSIndexValue = 655;
  rows[1].OSIndexRank = 5;
  rows[1].OSIndexValue = 604;
  // The two prizes add up to 4,000,000,000, above the signed 32-bit limit of 2,147,483,647, so the
  // total needs a wider type than a 32-bit int.
  rows[0].OSHonsho = 2000000000;  // sums pass 2^31
  rows[1].OSHonsho = 2000000000;
  ListAverageInput in = Input(rows);
  in.indexValueType = 3;  // tenths
  const std::string t = ListAverages(in, kAvgAll);
  const std::string desc0 = SJ(u8"240526 東京11R  3番 DERBY       [芝2400m]HORSE A");
  const std::string desc1 = SJ(u8"240526 東京11R  7番 DERBY       [芝2400m]HORSE B");
  // The leading double line breaks also check the blank line before each index group. For ranks,
  // the highest is the smallest number, so rank 2 is named as highest and rank 5 as lowest.
  for (const std::string& there :
       {SJ(u8"\r\n\r\n　平均外部指数      62.95 (2件)\r\n"), SJ(u8"　平均外部指数順位    3.5位\r\n"),
        SJ(u8"\r\n\r\n　最大外部指数　    65.5   ") + desc0, SJ(u8"　最小外部指数　    60.4   ") + desc1,
        SJ(u8"　最高外部指数順位　   2位 ") + desc0, SJ(u8"　最低外部指数順位　   5位 ") + desc1,
        SJ(u8"　本賞金計　　4000000000万円 (")}) {
    EXPECT_NE(t.find(there), std::string::npos) << SjisToUtf8(there);
  }
}

}  // namespace
}  // namespace zelq
