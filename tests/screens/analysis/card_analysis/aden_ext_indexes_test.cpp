// The card analysis's external indexes and mining without the window: the
// definition entries of the four menus, the by-number box, a definition
// read into a slot (drawn runners only, the questions on a loaded slot and
// a short race line), a slot cleared, and the time-type mining from the
// real-time record or, for an old card, the stored runner records.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/analysis/card_analysis/aden_ext_indexes.h"
#include "screens/analysis/card_analysis/aden_settings.h"
#include "support/temp_dir.h"
#include "support/test_vlm.h"
#include "userdata/external_index_defs.h"
#include "userdata/marks_state.h"

namespace zelq {
namespace {

// Tokyo, 2024, meeting 3, day 1, race 11, on June 1st.
constexpr const char* kAxRaceId = "2024060105030111";
constexpr const char* kAxRaceKey = "05243111";

class CardAnalysisExtIndexTest : public test::VlmTest {
 protected:
  // Three runners of the race; the third not drawn yet. Every index value
  // starts at 777, so an untouched one shows.
  void Load() {
    a.CardSource = kAdenDayList;
    a.YearYY = "24";
    a.LoadDate = "240601";
    for (int h = 1; h <= 3; ++h) {
      TADen d;
      d.Place = "05";
      d.Kai = '3';
      d.Nichi = '1';
      d.RaceNo = "11";
      d.MonthDay = "0601";
      d.Entries = 3;
      d.Umaban = static_cast<std::uint8_t>(h);
      d.Waku = static_cast<std::uint8_t>(h <= 2 ? h : 0);
      d.ExtIndex.fill(777);
      d.ExtIndexSub.fill(777);
      a.Runners.push_back(d);
    }
  }
  // A per-race CSV index by race key holding `values`.
  void Define(const std::string& title, const std::string& values) {
    Marks().ExtIndexList = {title + ",%FD/EXT/card.txt,0,0,1,0,0"};
    std::filesystem::create_directories(SjisToPath(Vlm().VelmorDir + "EXT"));
    std::ofstream(SjisToPath(Vlm().VelmorDir + "EXT/card.txt"), std::ios::binary)
        << kAxRaceKey << "," << values << "\r\n";
  }
  const std::vector<std::string>& Said() { return env_.messenger().texts(); }
  CardAnalysis a;
};

TEST_F(CardAnalysisExtIndexTest, TheMenusEntriesByTheNumberOfDefinitions) {
  const auto lines = [](int n) {
    std::vector<std::string> out;
    for (int i = 1; i <= n; ++i) out.push_back(StrFormat("IX%d,x%d.txt,0,0,1,0,0", i, i));
    return out;
  };
  EXPECT_EQ(AdenExtIndexMenu(1, {}).guide, SJ(u8"(外部指数は定義されていません)"));
  struct Case {
    int lines;
    bool bracketed;
    std::vector<int> breaks;  // entries (from 1) that begin a column
  };
  const Case cases[] = {{30, true, {30}}, {60, false, {30, 60}}, {101, true, {}}};
  for (const Case& c : cases) {
    const ExtIndexMenu m = AdenExtIndexMenu(1, lines(c.lines));
    EXPECT_EQ(m.guide, SJ(u8"<<<　外部指数２の選択　>>>"));
    ASSERT_EQ(m.items.size(), static_cast<size_t>(c.lines));
    EXPECT_EQ(m.items[0].caption, c.bracketed ? SJ(u8"【IX1】 を読み込む") : std::string("IX1"));
    std::vector<int> breaks;
    for (size_t i = 0; i < m.items.size(); ++i)
      if (m.items[i].newColumn) breaks.push_back(static_cast<int>(i) + 1);
    EXPECT_EQ(breaks, c.breaks) << c.lines;
    // Slot + definition line x 10.
    EXPECT_EQ(m.items[4].tag, 1 + 4 * 10);
  }
  for (const char* bad : {"0", "-1", "abc", ""}) EXPECT_EQ(AdenExtIndexOfNumber(bad), -1) << bad;
  EXPECT_EQ(AdenExtIndexOfNumber(" 3"), 2);
}

TEST_F(CardAnalysisExtIndexTest, ADefinitionFillsTheDrawnRunnersAndClearingEmptiesTheSlot) {
  Load();
  Define("Speed", "10,20,30");
  ASSERT_TRUE(LoadAdenExtIndex(a, 1, 0));
  EXPECT_EQ(a.ExtIndexCount[1], 1);
  EXPECT_EQ(a.ExtIndexTitle[1], "Speed");
  EXPECT_EQ(a.ExtIndexOrder[1], 0);
  // Larger first over the race's three values: horse 3 leads with 30.
  EXPECT_EQ(a.Runners[0].ExtIndex[1], 10);
  EXPECT_EQ(a.Runners[0].ExtIndexRank[1], 3);
  EXPECT_EQ(a.Runners[0].ExtIndexSub[1], 30);
  EXPECT_EQ(a.Runners[1].ExtIndex[1], 20);
  EXPECT_EQ(a.Runners[1].ExtIndexRank[1], 2);
  // Not drawn: never read.
  EXPECT_EQ(a.Runners[2].ExtIndex[1], 777);
  EXPECT_EQ(a.Runners[2].ExtIndexRank[1], 0);
  EXPECT_EQ(a.Runners[0].ExtIndex[0], 777);  // the other slots stay

  // Loaded again: Yes to the question clears it first.
  const size_t before = Said().size();
  env_.messenger().Script(Answer::kYes);
  ASSERT_TRUE(LoadAdenExtIndex(a, 1, 0));
  ASSERT_EQ(Said().size(), before + 1);
  EXPECT_EQ(Said().back(), SJ(u8"ロード済みの外部指数2【Speed】をクリアしますか？"));
  EXPECT_EQ(a.Runners[2].ExtIndex[1], -999999);
  EXPECT_EQ(a.Runners[0].ExtIndex[1], 10);

  ClearAdenExtIndexSlot(a, 1);
  EXPECT_EQ(a.ExtIndexCount[1], 0);
  EXPECT_TRUE(a.ExtIndexTitle[1].empty());
  for (const TADen& d : a.Runners) {
    EXPECT_EQ(d.ExtIndex[1], -999999);
    EXPECT_EQ(d.ExtIndexRank[1], 0);
    EXPECT_EQ(d.ExtIndexSub[1], -999999);
  }
}

TEST_F(CardAnalysisExtIndexTest, AShortRaceLineAsksWhetherToClear) {
  Load();
  Define("Short", "10");
  // No keeps the slot loaded with what was read.
  env_.messenger().Script(Answer::kNo);
  ASSERT_TRUE(LoadAdenExtIndex(a, 0, 0));
  ASSERT_GE(Said().size(), 2u);
  EXPECT_EQ(Said()[Said().size() - 2].rfind(
                SJ(u8"外部指数:"
                   u8"頭数分のデータがありません．このレースの指数は正常でない可能性があります."),
                0),
            0u);
  EXPECT_EQ(Said().back(), SJ(u8"正常にロードできませんでした.全てクリアしますか？"));
  EXPECT_EQ(a.ExtIndexCount[0], 1);
  EXPECT_EQ(a.Runners[0].ExtIndex[0], 10);
  EXPECT_EQ(a.Runners[1].ExtIndex[0], -999998);
  // Yes clears it (the loaded-slot question answered No first).
  env_.messenger().Script(Answer::kNo);
  env_.messenger().Script(Answer::kYes);
  ASSERT_TRUE(LoadAdenExtIndex(a, 0, 0));
  EXPECT_EQ(a.ExtIndexCount[0], 0);
  EXPECT_EQ(a.Runners[0].ExtIndex[0], -999999);
  // A definition that cannot be chosen changes nothing.
  EXPECT_FALSE(LoadAdenExtIndex(a, 0, 5));
  EXPECT_EQ(Said().back(), SJ(u8"外部指数ファイルを読み込めません"));
}

// The race's runner records predict 1:34.56 (2nd) and 1:34.01 (1st); its
// real-time record 1:35.00 and 1:34.00 with the ranks the other way round.
class CardAnalysisMiningTest : public CardAnalysisExtIndexTest {
 protected:
  void Store() {
    devtools::JvRecordBuilder ra("RA");
    ra.Header('7', "20240603").SetRaceId(kAxRaceId).Set("TorokuTosu", 3);
    ASSERT_TRUE(ra.ok()) << ra.error();
    ASSERT_EQ(Vlm().DispatchRecord(ra.Take()), 2);
    const int stored[][2] = {{13456, 2}, {13401, 1}, {13499, 3}};
    for (int h = 1; h <= 3; ++h) {
      devtools::JvRecordBuilder se("SE");
      se.Header('7', "20240603")
          .SetRaceId(kAxRaceId)
          .Set("Umaban", h)
          .Set("KettoNum", "20210001" + std::to_string(10 + h))
          .Set("DMTime", stored[h - 1][0])
          .Set("DMJyuni", stored[h - 1][1]);
      ASSERT_TRUE(se.ok()) << se.error();
      ASSERT_GE(Vlm().DispatchRecord(se.Take()), 1);
    }
    devtools::JvRecordBuilder dm("DM");
    dm.Header('3', "20240601").SetRaceId(kAxRaceId);
    const int live[] = {13500, 13400, 13600};
    for (int i = 0; i < 3; ++i) dm.SetAt("DMUmaban", i, i + 1).SetAt("DMTime", i, live[i]);
    ASSERT_TRUE(dm.ok()) << dm.error();
    test::WriteAll(SjisToPath(DmTempPath(std::string(kAxRaceId) + "01")), dm.Take());
  }
};

TEST_F(CardAnalysisMiningTest, AnOldCardTakesTheStoredRecordsUnlessSwitchedOff) {
  Load();
  Store();
  struct Case {
    const char* today;
    bool noStored;
    int first;  // runner 1's time
  };
  const Case cases[] = {{"240601", false, 6000 + 3500},
                        {"240604", false, 6000 + 3456},
                        {"240604", true, 6000 + 3500}};
  for (const Case& c : cases) {
    Shared().MainWindow.WindowFlag.SetOn(77, c.noStored);
    ASSERT_TRUE(LoadAdenMining(a, true, c.today)) << c.today;
    EXPECT_EQ(a.Runners[0].MiningTime, c.first) << c.today << c.noStored;
    EXPECT_NE(a.Runners[0].MiningRank, 0);
    EXPECT_EQ(a.Runners[2].MiningRank, 0);  // not drawn
  }
  Shared().MainWindow.WindowFlag.SetOn(77, false);
  // Into a slot: the time, and the comparison value the time plus its
  // difference to the best other time (1:35.00 against 1:34.00), so the
  // slot's difference item reads the 1.00 second behind.
  ASSERT_TRUE(LoadAdenMiningIntoSlot(a, 2, "240601"));
  EXPECT_EQ(a.Runners[0].ExtIndex[2], 6000 + 3500);
  EXPECT_EQ(a.Runners[0].ExtIndexSub[2], 6000 + 3500 + 100);
  EXPECT_EQ(a.ExtIndexCount[2], 0);  // the slot's title is the caller's
  EXPECT_FALSE(a.TaisenLoaded);
}

TEST_F(CardAnalysisMiningTest, NothingFoundSaysSoUnlessQuiet) {
  Load();
  const size_t before = Said().size();
  EXPECT_FALSE(LoadAdenMining(a, true, "240601"));
  EXPECT_FALSE(LoadAdenTaisenMining(a, true));
  EXPECT_EQ(Said().size(), before);
  EXPECT_FALSE(LoadAdenMining(a, false, "240601"));
  EXPECT_EQ(Said().back(), SJ(u8"該当するマイニングデータが存在しないか、あるいは未取得です"));
  EXPECT_FALSE(LoadAdenTaisenMining(a, false));
  EXPECT_EQ(Said().back(),
            SJ(u8"該当する対戦型マイニングデータが存在しないか、あるいは未取得です"));
}

TEST_F(CardAnalysisMiningTest, TheAutomaticLoadsFollowTheCardsIndexNumbers) {
  Load();
  Store();
  Define("Speed", "10,20,30");
  FlagString& f = AdenWindowFlag();
  f.SetOn(15, true);  // slot 1: definition 1
  f.SetOn(26, true);  // slot 2: the mining (number 0)
  Shared().DenmaMain.IndexNo = {1, 0, 1, 1};
  ASSERT_TRUE(RunAdenAutoLoads(a, "240601"));
  EXPECT_EQ(a.ExtIndexTitle[0], "Speed");
  EXPECT_EQ(a.Runners[1].ExtIndex[0], 20);
  EXPECT_EQ(a.ExtIndexTitle[1], SJ(u8"マイニング"));
  EXPECT_EQ(a.Runners[1].ExtIndex[1], 6000 + 3400);
  EXPECT_EQ(a.ExtIndexCount[2], 0);
  EXPECT_FALSE(a.MiningLoaded);  // "最初にマイニングを自動的に読み込む" is off
  // Not for a virtual card.
  a.CardSource = kAdenVirtualCard;
  EXPECT_FALSE(RunAdenAutoLoads(a, "240601"));
  f.SetOn(15, false);
  f.SetOn(26, false);
  Shared().DenmaMain.IndexNo = {1, 1, 1, 1};
}

}  // namespace
}  // namespace zelq
