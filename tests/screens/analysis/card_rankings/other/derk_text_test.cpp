// The rankings as text: the fields of the items written by hand from their
// table, the title line, the race-data options, one-record mode, tabs, and
// the parts of the table that the grid's range outputs write.
#include "screens/analysis/card_rankings/other/derk_text.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "derk_fixture.h"
#include "foundation/mark_colors.h"
#include "foundation/output_files.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "screens/analysis/card_rankings/other/derk_card_outputs.h"
#include "screens/analysis/card_rankings/other/derk_csv.h"
#include "screens/analysis/card_rankings/other/derk_settings.h"
#include "screens/analysis/card_rankings/other/derk_sort.h"
#include "screens/racecard/card/card_race_data_items.h"
#include "store/os_ud.h"
#include "support/temp_dir.h"

namespace zelq::test {
namespace {

class DerkTextTest : public DerkTest {
 protected:
  // Shows user tab ★１ with the layout entries given ("1" + two-character
  // code each, every item shown), the output options all off but the titles.
  void ShowUserTab(const std::string& layout) {
    FlagString& f = DerkScreenSettings().WindowFlag;
    f.SetOn(6, false);
    DerkScreenSettings().DispFieldFlag[0] = layout;
    m_.tab = 8;
    m_.BuildLayout();
    for (int pos : {8, 9, 10, 11}) f.SetOn(pos, false);
    f.SetOn(5, true);
  }
  TempDir dir_;
  void TearDown() override {
    DerkScreenSettings().DispFieldFlag[0].clear();
    DerkTest::TearDown();
  }
  std::string Text(int mode, const DerkTextRange& range = {}) {
    return SjisToUtf8(DerkRankingText(m_, mode, range));
  }
};

TEST_F(DerkTextTest, ScratchedRunnersWeightsAndMultiFieldItems) {
  MakeCard(2);
  O_UD& r = Runner(1);
  r.OUTorikeshi = 1;
  r.OUFutan = 555;
  r.OUMinarai = 2;
  Runner(2).OUFutan = 570;
  Runner(2).OUMinarai = 2;
  // 順 12 78 14 15 (two fields) 2
  ShowUserTab("100112178114115102");
  EXPECT_EQ(Text(kDerkTextImage),
            "順位,単勝オッズ,単勝シェア(概算),着順,斤量,減量印,馬番\r\n"
            "1,取消し,取消し,取消,55.5,,1\r\n"
            "2,0.0,,,57,△,2\r\n");
  // Descending: the grid's first row is the last runner, numbered 1.
  SortByItem(m_, 2);
  ASSERT_FALSE(m_.ascending);
  EXPECT_EQ(Text(kDerkTextImage).substr(Text(kDerkTextImage).find("\r\n") + 2, 2), "1,");
  EXPECT_NE(Text(kDerkTextImage).find("1,0.0,,,57,△,2\r\n"), std::string::npos);
}

TEST_F(DerkTextTest, RateTitlesFollowTheRateTypeAndTabsSeparateEveryField) {
  MakeCard(1);
  O_UD& r = Runner(1);
  // Turf counts 3-2-1-4 (group 2).
  r.OUDosu[8] = 3;
  r.OUDosu[9] = 2;
  r.OUDosu[10] = 1;
  r.OUDosu[11] = 4;
  ShowUserTab("1291C8");
  DerkScreenSettings().SetRateType(0);
  const std::string zeroes = "0.0,0,0,0,0";
  EXPECT_EQ(Text(kDerkTextImage),
            "芝勝率,芝1着,芝2着,芝3着,芝着外,総合勝率,総1着,総2着,総3着,総着外\r\n"
            "30.0,3,2,1,4," +
                zeroes + "\r\n");
  DerkScreenSettings().SetRateType(1);
  EXPECT_EQ(Text(kDerkTextImage).rfind("芝連対率,芝1着,芝2着,芝3着,芝着外,総合連対率,", 0), 0u);
  DerkScreenSettings().SetRateType(2);
  EXPECT_EQ(Text(kDerkTextTabs),
            "芝複勝率\t芝1着\t芝2着\t芝3着\t芝着外\t総合複勝率\t総1着\t総2着\t総3着\t総着外\r\n"
            "60.0\t3\t2\t1\t4\t0.0\t0\t0\t0\t0\r\n");
  DerkScreenSettings().SetRateType(1);
}

TEST_F(DerkTextTest, RaceDataLinesAndTheOneRecordMode) {
  MakeCard(2);
  Shared().Derk.RaceFieldFlag = "100101";
  const std::string names = SjisToUtf8(RaceDataItemsText(card_, 0, 1));
  const std::string values = SjisToUtf8(RaceDataItemsText(card_, 1, 1));
  ASSERT_FALSE(values.empty());
  ShowUserTab("102");  // 馬番
  FlagString& f = DerkScreenSettings().WindowFlag;
  struct Case {
    std::vector<int> on;
    std::string text;
  } cases[] = {
      {{9}, names + "\r\n" + values + "\r\n馬番\r\n1\r\n2\r\n"},
      {{10}, names + ",馬番\r\n" + values + ",1\r\n" + values + ",2\r\n"},
      {{11}, "馬番," + names + "\r\n1," + values + "\r\n2," + values + "\r\n"},
      {{8, 10, 11}, names + ",馬番," + names + "\r\n" + values + ",1,2," + values + "\r\n"},
  };
  for (const Case& c : cases) {
    ShowUserTab("102");
    for (int pos : c.on) f.SetOn(pos, true);
    EXPECT_EQ(Text(kDerkTextImage), c.text) << c.on.front();
  }
  // Mode 1: the race data alone; without titles only the values line.
  ShowUserTab("102");
  EXPECT_EQ(Text(kDerkTextRaceData), names + "\r\n" + values + "\r\n");
  f.SetOn(5, false);
  EXPECT_EQ(Text(kDerkTextRaceData), values + "\r\n");
  Shared().Derk.RaceFieldFlag.clear();
}

// "着度数" of a two-runner card as CSV and with tabs, the race data at the
// head of every line; every field written by hand from the item table.
TEST_F(DerkTextTest, TheResultCountsTabAsScreenImages) {
  MakeCard(2);
  Shared().Derk.RaceFieldFlag = "100";
  const std::string race = SjisToUtf8(RaceDataItemsText(card_, 1, 1));
  const std::string raceName = SjisToUtf8(RaceDataItemsText(card_, 0, 1));
  FlagString& f = DerkScreenSettings().WindowFlag;
  f.SetOn(6, false);
  for (int pos : {8, 9, 11}) f.SetOn(pos, false);
  f.SetOn(5, true);
  f.SetOn(10, true);
  DerkScreenSettings().SetRateType(1);
  Shared().TextOut.EnvFlag.SetOn(16, true);  // a field with a blank is quoted
  O_UD& a = Runner(1);
  a.OUIndex.UXName = "ABC";
  a.OUSex = 1;
  a.OUFutan = 570;
  a.OUMinarai = 1;
  a.OUKisi.KCCode = 10;
  a.OUKisi.KCName = SJ(u8"騎手Ａ");
  a.OUUmaMark[0] = SJ(u8"◎");
  const uint8_t counts[7][4] = {{3, 2, 1, 4}, {2, 2, 0, 1}, {1, 0, 1, 2}, {1, 0, 0, 1},
                                {0, 0, 0, 0}, {0, 1, 0, 0}, {1, 0, 1, 1}};
  for (size_t g = 0; g < 7; ++g)
    for (size_t k = 0; k < 4; ++k) a.OUDosu[g * 4 + k] = counts[g][k];
  Runner(2).OUIndex.UXName = "XY";
  Runner(2).OUSex = 2;
  Runner(2).OUFutan = 545;
  m_.tab = 3;
  m_.BuildLayout();
  // Mark sets 1 to 4 are in use: their columns are titled by their symbols.
  ASSERT_EQ(DerkTextColumns(m_), (std::vector<int>{0,  1,  2,  3,  32, 33, 117, 4,  5,  6,  7,
                                                   15, 12, 13, 14, 28, 29, 30,  73, 74, 75, 128}));
  std::string symbols;
  for (int set = 1; set <= 4; ++set) symbols += SjisToUtf8(MarkSymbolText(set)) + ",";
  // 28 central (group 1), 29 turf (2), 30 dirt (3), 73 turf heavy (5),
  // 74 dirt heavy (6), 75 jump (4), 128 all (0); rate type 1: 1st and 2nd.
  const std::string titles =
      raceName + ",順位,B,枠番,馬番," + symbols +
      "馬名,チェック馬マーク,性別,年齢,騎手,斤量,減量印,単勝オッズ,人気,"
      "着順,全連対率,全1着,全2着,全3着,全着外,芝連対率,芝1着,芝2着,芝3着,芝着外,ダ連対率,ダ1着,"
      "ダ2着,ダ3着,ダ着外,芝重連対率,芝重1着,芝重2着,芝重3着,芝重着外,ダ重連対率,ダ重1着,ダ重2着,"
      "ダ重3着,ダ重着外,障害連対率,障害1着,障害2着,障害3着,障害着外,総合連対率,総1着,総2着,総3着,"
      "総着外";
  const std::string first =
      race +
      ",1,,1,1,◎,\"  \",\"  \",\"  \",ABC,,牡,4,騎手Ａ,57,☆,0.0,0,,80.0,2,2,0,1,25.0,1,0,1,2,"
      "50.0,1,0,0,1,100.0,0,1,0,0,33.3,1,0,1,1,0.0,0,0,0,0,50.0,3,2,1,4";
  const std::string second =
      race +
      ",2,,2,2,\"  \",\"  \",\"  \",\"  \",XY,,牝,4,,54.5,,0.0,0,,0.0,0,0,0,0,0.0,0,0,0,0,"
      "0.0,0,0,0,0,0.0,0,0,0,0,0.0,0,0,0,0,0.0,0,0,0,0,0.0,0,0,0,0";
  EXPECT_EQ(Text(kDerkTextImage), titles + "\r\n" + first + "\r\n" + second + "\r\n");
  const auto tabs = [](std::string t) {
    std::replace(t.begin(), t.end(), ',', '\t');
    return t;
  };
  EXPECT_EQ(Text(kDerkTextTabs),
            tabs(titles) + "\r\n" + tabs(first) + "\r\n" + tabs(second) + "\r\n");
  Shared().Derk.RaceFieldFlag.clear();
}

// "基本" of a two-runner card as CSV and with tabs, the race data before the
// table, at the end of each line and in one-record mode; every field written
// by hand from the item table (runner 1 with a central run, blinkers, a
// trainer and a body weight; runner 2 with nothing but its number).
TEST_F(DerkTextTest, TheBasicTabAsScreenImagesWithTheRaceDataPlaced) {
  MakeCard(2);
  Shared().Derk.RaceFieldFlag = "100";
  const std::string raceNames = SjisToUtf8(RaceDataItemsText(card_, 0, 1));
  const std::string raceValues = SjisToUtf8(RaceDataItemsText(card_, 1, 1));
  ASSERT_FALSE(raceValues.empty());
  FlagString& f = DerkScreenSettings().WindowFlag;
  DerkScreenSettings().SetRateType(1);
  Shared().TextOut.EnvFlag.SetOn(16, false);  // blanks unquoted
  O_UD& a = Runner(1);
  a.OUBlinker = 1;
  a.OUUmaMark[0] = SJ(u8"◎");
  a.OUIndex.UXName = "ABC";
  a.OUSex = 1;
  a.OUKisi.KCCode = 10;
  a.OUKisi.KCName = SJ(u8"騎手Ａ");
  a.OUChok.KCCode = 5;
  a.OUChok.KCArea = 1;
  a.OUChok.KCName = SJ(u8"調教Ｂ");
  a.OUBataiju = 480;
  a.OUZogen = 4;
  a.OUKankaku = 5;
  a.OUEntryMark = '+';
  a.OUEntryValue = 85;
  a.OUEntryRank = 2;
  a.OUHoseiMax[kHoseiTurf7] = 101;
  a.OUHonsho = 12345;
  a.OUShutoku = 4000;
  OS_UD run;
  run.OSJyoCD = "05";
  run.OSStatus = kRunLoaded;
  run.OSHoseiTime = 95;
  run.OSNyusen = 3;
  run.OSSyussoTosu = 16;
  run.OSNinki = 4;
  a.OURuns = {run, MakeEndEntry()};
  Runner(2).OUIndex.UXName = "XY";
  Runner(2).OUSex = 2;
  m_.tab = 0;
  const auto show = [&](std::initializer_list<int> on) {
    f.SetOn(6, false);
    m_.BuildLayout();
    for (int pos : {8, 9, 10, 11}) f.SetOn(pos, false);
    f.SetOn(5, true);
    for (int pos : on) f.SetOn(pos, true);
  };
  show({});
  // The left grid then the right; mark sets 1 to 4 are in use.
  ASSERT_EQ(
      DerkTextColumns(m_),
      (std::vector<int>{0,  1,  2,  3,  32, 33, 117, 4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                        15, 16, 17, 18, 35, 19, 20,  21, 22, 23, 24, 25, 49, 26, 27, 28, 29, 30}));
  const auto joined = [](const std::vector<std::string>& columns) {
    std::string line;
    for (const std::string& c : columns) line += (line.empty() ? "" : ",") + c;
    return line;
  };
  std::string symbols;
  for (int set = 1; set <= 4; ++set) symbols += SjisToUtf8(MarkSymbolText(set)) + ",";
  const std::string titles =
      "順位,B,枠番,馬番," + symbols +
      "馬名,チェック馬マーク,性別,年齢,騎手,所属,調教師,馬体重,馬体重増減,斤量・体重比,"
      "単勝オッズ,人気,着順,斤量,減量印,馬齢斤量差,前走との間隔,ZI,ZI順,前走補正タイム,"
      "7走最高補正タイム,外部指数1,外部指数順1,キャリア,本賞金,1走当本賞金,収得賞金,1着時,"
      "市場取引価格,前走着順,前走頭数,前走人気,前走頭数,全連対率,全1着,全2着,全3着,全着外,"
      "芝連対率,芝1着,芝2着,芝3着,芝着外,ダ連対率,ダ1着,ダ2着,ダ3着,ダ着外";
  const std::string counts = "0.0,0,0,0,0";
  // 0 1 2 marks 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 35 19 20 21 22 23 24
  // 25 49 26 27 28-30; no weight carried: 11 "0.0", 15 " 0" and no mark, 16
  // empty; the external indexes off: 21 two empty fields; no sale: "--".
  const std::string first =
      joined({"1",    "B,1",    "1",           "◎",    "  ",   "  ",   "  ",   "ABC",  "",
              "牡,4", "騎手Ａ", "美浦,調教Ｂ", "480",  "+ 4",  "0.0",  "0.0",  "0",    "",
              " 0,",  "",       "5",           "+ 85", "2",    "95",   "101",  ",",    "0",
              "1234", "0.0",    "400,",        "--",   "3,16", "4,16", counts, counts, counts});
  const std::string second =
      joined({"2",   ",2", "2", "  ",  "  ",  "  ", "  ",  "XY", "",  "牝,4", "",     ",",
              "",    "",   "",  "0.0", "0",   "",   " 0,", "",   "",  "   0", "",     "",
              "(0)", ",",  "0", "0",   "0.0", "0,", "--",  ",",  ",", counts, counts, counts});
  const auto tabs = [](std::string t) {
    std::replace(t.begin(), t.end(), ',', '\t');
    return t;
  };
  struct Case {
    std::initializer_list<int> on;
    std::string text;
  };
  const Case cases[] = {
      // The race data as two lines before the table.
      {{9},
       raceNames + "\r\n" + raceValues + "\r\n" + titles + "\r\n" + first + "\r\n" + second +
           "\r\n"},
      // At the end of each line.
      {{11},
       titles + "," + raceNames + "\r\n" + first + "," + raceValues + "\r\n" + second + "," +
           raceValues + "\r\n"},
      // One record: the race data once at its head and once at its end.
      {{8, 10, 11},
       raceNames + "," + titles + "," + raceNames + "\r\n" + raceValues + "," + first + "," +
           second + "," + raceValues + "\r\n"},
      {{8}, titles + "\r\n" + first + "," + second + "\r\n"},
  };
  for (const Case& c : cases) {
    show(c.on);
    EXPECT_EQ(Text(kDerkTextImage), c.text) << *c.on.begin();
    EXPECT_EQ(Text(kDerkTextTabs), tabs(c.text)) << *c.on.begin();
  }
  show({});
  Shared().Derk.RaceFieldFlag.clear();
}

TEST_F(DerkTextTest, ATabWithoutColumnsWritesEmptyLines) {
  MakeCard(2);
  ShowUserTab("002");
  EXPECT_EQ(Text(kDerkTextImage), "\r\n\r\n\r\n");
}

TEST_F(DerkTextTest, RangesLeaveTheOptionsAsTheyWere) {
  MakeCard(3);
  ShowUserTab("100102115");
  FlagString& f = DerkScreenSettings().WindowFlag;
  f.SetOn(8, true);
  f.SetOn(11, true);
  const std::string before = f.str();
  // One column: no title line, no race data, one line a row.
  EXPECT_EQ(SjisToUtf8(RankingRangeText(m_, {1, 1, 2, 3}, false)), "2\r\n3\r\n");
  EXPECT_EQ(f.str(), before);
  EXPECT_EQ(SjisToUtf8(RankingRangeText(m_, {1, 2, 1, 1}, true)),
            "馬番\t斤量\t減量印\r\n1\t 0\t\r\n");
  EXPECT_EQ(f.str(), before);
  // On "基本" the list starts with the left grid's columns.
  m_.tab = 0;
  m_.BuildLayout();
  const std::vector<int> columns = DerkTextColumns(m_);
  ASSERT_GT(columns.size(), m_.layout().left.size() + 2);
  EXPECT_EQ(columns[m_.layout().left.size() + 1], m_.layout().right[1]);
}

// The race card's ranking outputs: a model of the card's own without a
// window (every item shown, horse-number order), the window's order when one
// stands; titles only for the first race of a file.
TEST_F(DerkTextTest, TheCardsRankingOutputsWithAndWithoutAWindow) {
  MakeCard(3);
  DerkScreenSettings().WindowFlag.SetOn(5, true);
  const auto written = [this](int kind, bool first) {
    OutputTextFile file;
    const std::string path = (dir_ / "out.csv").string();
    std::filesystem::remove(path);
    EXPECT_TRUE(OpenOutputTextFile(path, &file, 0));
    WriteRankingsOutput(card_, file, kind, first);
    EXPECT_TRUE(file.Close());
    return ReadAll(dir_ / "out.csv");
  };
  const std::string fixed = written(4, true);
  EXPECT_EQ(fixed, DerkFixedCsvTitle() + "\r\n" + DerkFixedCsvLine(m_, 1) + "\r\n" +
                       DerkFixedCsvLine(m_, 2) + "\r\n" + DerkFixedCsvLine(m_, 3) + "\r\n");
  EXPECT_EQ(written(4, false), fixed.substr(DerkFixedCsvTitle().size() + 2));
  // Tab 1 "成績" as the screen image, titles once.
  const std::string image = written(301, true);
  EXPECT_EQ(std::count(image.begin(), image.end(), '\n'), 4);
  const std::string later = written(301, false);
  EXPECT_EQ(std::count(later.begin(), later.end(), '\n'), 3);
  EXPECT_TRUE(DerkScreenSettings().WindowFlag.IsOn(5));
  // A window over the card: its order (here descending) is written, its tab kept.
  SortByItem(m_, 2);
  RegisterShownRanking(&m_);
  EXPECT_TRUE(written(4, false).starts_with(DerkFixedCsvLine(m_, 1)));
  EXPECT_EQ(m_.rows()[static_cast<size_t>(m_.RowIndex(1))].runner->OUUmaban, 3);
  EXPECT_EQ(m_.tab, 0);
  UnregisterShownRanking(&m_);
  EXPECT_FALSE(IsRankingOutputKind(320));
  EXPECT_TRUE(IsRankingOutputKind(319));
}

}  // namespace
}  // namespace zelq::test
