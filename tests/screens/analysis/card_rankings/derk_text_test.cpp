// The rankings as text: the fields of the items written by hand from their
// table, the title line, the race-data options, one-record mode, tabs, and
// the parts of the table that the grid's range outputs write.
#include "screens/analysis/card_rankings/derk_text.h"

#include <gtest/gtest.h>

#include "derk_fixture.h"
#include "foundation/output_files.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "screens/analysis/card_rankings/derk_card_outputs.h"
#include "screens/analysis/card_rankings/derk_csv.h"
#include "screens/analysis/card_rankings/derk_settings.h"
#include "screens/analysis/card_rankings/derk_sort.h"
#include "screens/racecard/race_data_items.h"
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
