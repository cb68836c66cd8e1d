// The odds window's horse values: mining predictions from the runner
// records or the race's records, the extra column (the card's external
// index or the mining time), the horse orders by those items, the box
// grid's columns, the horse chooser's lines and the list totals.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "devtools/jv_record_builder.h"
#include "foundation/combination_index.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/mark_colors.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "odds_fixture.h"
#include "screens/odds/odds_cells.h"
#include "screens/odds/odds_screen.h"
#include "screens/odds/odds_series_outputs.h"
#include "screens/racecard/card/card_ext_indexes.h"
#include "support/temp_dir.h"
#include "support/test_vlm.h"
#include "userdata/external_index_defs.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_palette.h"
#include "userdata/marks_state.h"

namespace zelq {
namespace {

using devtools::JvRecordBuilder;

// Tokyo, 2024, meeting 3, day 1, race 3, on June 1st: four runners.
constexpr const char* kValuesRaceId = "2024060105030103";
constexpr const char* kValuesRaceKey = "05243103";

std::string ValuesBuilt(JvRecordBuilder& b) {
  EXPECT_TRUE(b.ok()) << b.error();
  return b.Take();
}

class OddsHorseValuesTest : public test::VlmTest {
 protected:
  void SetUp() override {
    OddsScreen& s = w_.screen;
    s.Odds = &s.OwnOdds;
    s.OwnOdds.RunnerCount = 4;
    s.RaceKey = kValuesRaceKey;
    s.RaceMonthDay = "0601";
    s.UmaList.resize(4);
    for (int h = 1; h <= 4; ++h) s.UmaList[static_cast<size_t>(h - 1)].Umaban = static_cast<uint8_t>(h);
  }
  // The runner records with predicted times ("mss hh") and ranks.
  void StoreRunnerRecords(const int (&times)[4], const int (&ranks)[4]) {
    JvRecordBuilder ra("RA");
    ra.Header('7', "20240603").SetRaceId(kValuesRaceId).Set("TorokuTosu", 4);
    ASSERT_EQ(env_.vlm().DispatchRecord(ValuesBuilt(ra)), 2);
    for (int h = 1; h <= 4; ++h) {
      JvRecordBuilder se("SE");
      se.Header('7', "20240603")
          .SetRaceId(kValuesRaceId)
          .Set("Umaban", h)
          .Set("KettoNum", "20210001" + std::to_string(10 + h))
          .Set("DMTime", times[h - 1])
          .Set("DMJyuni", ranks[h - 1]);
      ASSERT_GE(env_.vlm().DispatchRecord(ValuesBuilt(se)), 1);
    }
  }
  // The race's time-type record.
  void WriteDm(const int (&times)[4]) {
    JvRecordBuilder dm("DM");
    dm.Header('3', "20240601").SetRaceId(kValuesRaceId);
    for (int a = 0; a < 4; ++a) dm.SetAt("DMUmaban", a, a + 1).SetAt("DMTime", a, times[a]);
    test::WriteAll(SjisToPath(DmTempPath(std::string(kValuesRaceId) + "01")), ValuesBuilt(dm));
  }
  void StoreTm(const int (&scores)[4]) {
    JvRecordBuilder tm("TM");
    tm.Header('2', "20240601").SetRaceId(kValuesRaceId);
    for (int a = 0; a < 4; ++a) tm.SetAt("TMUmaban", a, a + 1).SetAt("TMScore", a, scores[a]);
    ASSERT_TRUE(env_.vlm().EntJvTM(ValuesBuilt(tm)));
  }
  // Mark sets 1 to `last` in use, the others switched off.
  static void MarkSetsInUse(int last) {
    static constexpr int kSetFlags[9] = {0, 0, 43, 44, 78, 79, 80, 81, 82};
    for (int set = 2; set <= 8; ++set) {
      Shared().MainWindow.WindowFlag.SetOn(kSetFlags[set], set <= last);
    }
  }
  const TOddsUma& Horse(int h) const { return w_.screen.UmaList[static_cast<size_t>(h - 1)]; }

  test::RecordingOddsView w_;
};

// The runner records first; the race's time-type record for a horse without
// a time there, or for every horse when the main window takes the values
// from the race; the match scores only where none is held.
TEST_F(OddsHorseValuesTest, MiningValuesFromTheRunnerOrTheRaceRecords) {
  StoreRunnerRecords({13456, 0, 13401, 0}, {2, 0, 1, 0});
  WriteDm({13300, 13350, 13200, 0});
  StoreTm({725, 810, 0, 650});
  OddsScreen& s = w_.screen;
  s.UmaList[1].TmMiningScore = 999;  // held from the card: kept
  s.UmaList[1].TmMiningRank = 7;
  s.LoadMiningValues();
  const struct {
    int h, time, rank, score, scoreRank;
  } fromRunners[] = {
      {1, 9456, 2, 725, 2}, {2, 9350, 3, 999, 7}, {3, 9401, 1, 0, 0}, {4, 0, 0, 650, 3},
  };
  for (const auto& c : fromRunners) {
    SCOPED_TRACE(c.h);
    EXPECT_EQ(Horse(c.h).MiningTime, c.time);
    EXPECT_EQ(Horse(c.h).MiningRank, c.rank);
    EXPECT_EQ(Horse(c.h).TmMiningScore, c.score);
    EXPECT_EQ(Horse(c.h).TmMiningRank, c.scoreRank);
  }
  Shared().MainWindow.WindowFlag.SetOn(77, true);  // the race's record only
  s.LoadMiningValues();
  const int fromRace[4][2] = {{9300, 2}, {9350, 3}, {9200, 1}, {0, 0}};
  for (int h = 1; h <= 4; ++h) {
    EXPECT_EQ(Horse(h).MiningTime, fromRace[h - 1][0]) << h;
    EXPECT_EQ(Horse(h).MiningRank, fromRace[h - 1][1]) << h;
  }
}

// The card's external-index column decides the extra column: an index
// definition, the mining prediction (index 0), or a definition that cannot
// be loaded (said once; no values).
TEST_F(OddsHorseValuesTest, TheExtraColumnFollowsTheCardsIndex) {
  WriteDm({13300, 13350, 0, 13250});
  Marks().ExtIndexList = {"Speed ,%FD/EXT/idx.txt,0,0,1,0,0"};
  test::WriteAll(env_.dir() / "DATA/EXT/idx.txt", std::string(kValuesRaceKey) + ",52,61,40,58\r\n");
  OddsScreen& s = w_.screen;
  Shared().DenmaMain.WindowFlag.SetOn(kCardIndexSwitch, true);

  Shared().DenmaMain.IndexNo = {1, 0, 0, 0};
  s.LoadExtValues();
  EXPECT_EQ(s.ExtTitle, "Speed");
  EXPECT_EQ(s.ExtIndexOrder, Marks().ExtIndexSlots[2].order);
  EXPECT_EQ(s.ExtIndexType, Marks().ExtIndexSlots[2].valueType);
  const int index[4][2] = {{52, 3}, {61, 1}, {40, 4}, {58, 2}};
  for (int h = 1; h <= 4; ++h) {
    EXPECT_EQ(Horse(h).ExtValue, index[h - 1][0]) << h;
    EXPECT_EQ(Horse(h).ExtRank, index[h - 1][1]) << h;
  }

  Shared().DenmaMain.IndexNo = {0, 0, 0, 0};
  s.LoadExtValues();
  EXPECT_EQ(s.ExtTitle, SJ(u8"マイニング"));
  EXPECT_EQ(s.ExtIndexOrder, 1);
  EXPECT_EQ(s.ExtIndexType, 2);
  const int mining[4][2] = {{9300, 2}, {9350, 3}, {0, 0}, {9250, 1}};
  for (int h = 1; h <= 4; ++h) {
    EXPECT_EQ(Horse(h).ExtValue, mining[h - 1][0]) << h;
    EXPECT_EQ(Horse(h).ExtRank, mining[h - 1][1]) << h;
  }
  EXPECT_TRUE(env_.messenger().texts().empty());

  Shared().DenmaMain.IndexNo = {5, 0, 0, 0};
  s.LoadExtValues();
  ASSERT_EQ(env_.messenger().texts().size(), 1u);
  EXPECT_EQ(env_.messenger().texts()[0], SJ(u8"外部指数ファイルの指定が不正です"));
  for (int h = 1; h <= 4; ++h) {
    EXPECT_EQ(Horse(h).ExtValue, kExtIndexNone) << h;
    EXPECT_EQ(Horse(h).ExtRank, 0) << h;
  }
}

// Sorting by the newer items: horses without the value come last, in win
// odds order.
TEST_F(OddsHorseValuesTest, SortingByMiningMatchScoreExternalIndexAndRatios) {
  OddsScreen& s = w_.screen;
  TOddsData& o = s.OwnOdds;
  o.TanOdds = {0, 80, 25, 40, 60};
  o.TanNinki = {0, 4, 1, 2, 3};
  const int32_t mining[4] = {9300, 0, 9250, 9400};
  const int32_t score[4] = {0, 810, 725, 0};
  const int32_t ext[4] = {52, 61, kExtIndexNone, 58};
  const uint8_t extRank[4] = {3, 1, 0, 2};
  for (size_t i = 0; i < 4; ++i) {
    s.UmaList[i].MiningTime = mining[i];
    s.UmaList[i].TmMiningScore = score[i];
    s.UmaList[i].TmMiningRank = static_cast<uint8_t>(score[i] == 810 ? 1 : score[i] == 725 ? 2 : 0);
    s.UmaList[i].ExtValue = ext[i];
    s.UmaList[i].ExtRank = extRank[i];
    s.UmaList[i].ZiValue = static_cast<uint16_t>(40 + 10 * i);
  }
  s.ExtIndexType = 0;  // larger is better
  s.ShareSums.SanrentanFirst = {0, 0.2, 0.5, 0.3, 0.1};
  s.ShareSums.SanrentanSecond = {0, 0.2, 0.4, 0.3, 0};
  s.ShareSums.SanrentanThird = {0, 0.2, 0.3, 0.3, 0.1};
  s.NinkiOrder = {0, 2, 3, 4, 1};
  const struct {
    int item;
    uint8_t order[4];
  } cases[] = {
      {27, {3, 1, 4, 2}},  // smaller time first; no time last
      {49, {2, 3, 4, 1}},  // by the score's rank; none last in win odds order
      {31, {2, 4, 1, 3}},  // larger value first; no rank last
      {32, {2, 4, 1, 3}},
      {9, {4, 3, 2, 1}},   // larger ZI first
      {51, {3, 4, 1, 2}},  // larger ratio to the horse above first; the favourite last
      {54, {2, 3, 1, 4}},  // smaller first-place rate first (a tie by win odds); no shares last
      {57, {2, 3, 1, 4}},  // larger first-to-second ratio first; 4 has no second share
  };
  for (const auto& c : cases) {
    s.SortHorses(c.item, 2);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(s.SortedHorses[2][i], c.order[i]) << c.item << " row " << i;
  }
}

// The item cells of the horse values: ZI with its mark, the extra column
// only with the card's index column on (" (欠落)" for a missing file), the
// match score, and the weight with the apprentice mark; the rank by ZI.
TEST_F(OddsHorseValuesTest, ItemCellsOfTheHorseValues) {
  OddsScreen& s = w_.screen;
  TOddsUma& a = s.UmaList[0];
  a.ZiValue = 87;
  a.ZiMark = '+';
  a.ZiRank = 2;
  a.ExtValue = 9456;
  a.ExtRank = 1;
  a.TmMiningScore = 8125;
  a.TmMiningRank = 3;
  a.Futan = 540;
  a.MinaraiMark = 2;
  s.UmaList[1].ExtValue = kExtIndexMissing;
  s.UmaList[1].Futan = 575;
  s.UmaList[1].MinaraiMark = 1;
  s.UmaList[2].ZiValue = 95;
  s.UmaList[3].ZiValue = 87;
  s.ExtIndexType = 2;
  Shared().DenmaMain.WindowFlag.SetOn(kCardIndexSwitch, true);
  const OddsCellPainter p(s);
  const struct {
    int h, item;
    std::string text;
  } cases[] = {
      {1, 9, "+ 87"},         {1, 30, " 2"},           {1, 31, "  94.56"}, {1, 32, " 1"},
      {2, 31, SJ(u8" (欠落)")}, {2, 32, ""},             {1, 49, "  81.25"}, {1, 50, " 3"},
      {1, 58, SJ(u8" 54△")},  {2, 58, "57.5"},         {3, 31, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(p.FormatHorseItem(c.h, c.item).text, c.text) << c.h << " item " << c.item;
  EXPECT_EQ(p.FormatHorseItem(2, 31).font, vga::kRed);
  Shared().DenmaMain.WindowFlag.SetOn(kCardIndexSwitch, false);
  EXPECT_EQ(OddsCellPainter(s).FormatHorseItem(1, 31).text, "");
  // By ZI: 95 first, the two 87s share the second place.
  const int ziRanks[4] = {2, 4, 1, 2};
  s.UmaList[1].ZiValue = 60;
  for (int h = 1; h <= 4; ++h) EXPECT_EQ(HorseItemRank(s, 0, h), ziRanks[h - 1]) << h;
}

// Sorting by a horse mark follows the palette of its set; a mark not in
// the palette comes after the palette's marks.
TEST_F(OddsHorseValuesTest, SortingByAHorseMarkFollowsThePalette) {
  OddsScreen& s = w_.screen;
  s.OwnOdds.TanOdds = {0, 30, 20, 40, 10};
  const std::string palette = GetUmaMarkChars(1);
  ASSERT_GE(palette.size(), 6u);
  s.UmaList[0].Marks[1] = palette.substr(4, 2);
  s.UmaList[1].Marks[1] = palette.substr(0, 2);
  s.UmaList[2].Marks[1] = palette.substr(2, 2);
  s.UmaList[3].Marks[1] = "ZZ";  // typed in, not in the palette
  s.CurrentView = 31;  // the item view of list 3
  s.SortHorses(3, 3);
  EXPECT_EQ(s.SortTitle(), SJ(u8"馬印1 順"));
  // Cells 0, 1 and 2 of the palette; "ZZ" last.
  const uint8_t order[4] = {2, 3, 1, 4};
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(s.SortedHorses[3][i], order[i]) << i;
}

// The box grid's columns: the fixed order without hidden items, mark items
// of sets switched off, and mark C in view 24; the menu's fixed items.
TEST_F(OddsHorseValuesTest, BoxGridColumns) {
  OddsScreen& s = w_.screen;
  const std::string defaults = "000000000001111111111111111";
  for (size_t i = 0; i < 27; ++i) s.BoxHideFlags[i] = defaults[i] == '1';
  MarkSetsInUse(1);
  s.CurrentView = 25;
  s.BuildBoxItems();
  const int shown[] = {0, 1, 4, 5, 6, 7, 8, 9, 10};
  for (size_t c = 0; c < std::size(shown); ++c) EXPECT_EQ(s.BoxItemAt(static_cast<int>(c)), shown[c]) << c;
  EXPECT_EQ(s.BoxItemAt(static_cast<int>(std::size(shown))), 255);
  EXPECT_EQ(s.BoxItemAt(-1), 255);
  EXPECT_EQ(s.BoxItemAt(27), 255);

  s.CurrentView = 24;  // no mark C
  MarkSetsInUse(2);
  EXPECT_TRUE(s.ToggleBoxItem(18, true));  // "順位" shown
  const int view24[] = {18, 0, 1, 2, 4, 5, 6, 7, 8, 9};
  for (size_t c = 0; c < std::size(view24); ++c) EXPECT_EQ(s.BoxItemAt(static_cast<int>(c)), view24[c]) << c;
  EXPECT_EQ(s.BoxItemAt(static_cast<int>(std::size(view24))), 255);
  EXPECT_FALSE(s.BoxHideFlags[18]);

  const struct {
    int mark, set;
  } marks[] = {{1, 1}, {2, 2}, {3, 3}, {20, 4}, {21, 5}, {22, 6}, {23, 7}, {24, 8}, {0, 0}, {4, 0}, {25, 0}};
  for (const auto& m : marks) EXPECT_EQ(OddsScreen::BoxUMarkItemNo(m.mark), m.set) << m.mark;

  const std::vector<OddsScreen::BoxSelItem> items = s.BoxSelItems();
  ASSERT_EQ(items.size(), 27u);
  for (const OddsScreen::BoxSelItem& it : items) {
    const bool fixed = it.item == 0 || (it.item >= 8 && it.item <= 10);
    EXPECT_EQ(it.enabled, !fixed) << it.item;
    EXPECT_EQ(it.checked, fixed || !s.BoxHideFlags[static_cast<size_t>(it.item)]) << it.item;
    if (it.item == 21) {
      EXPECT_EQ(it.caption, SJ(u8"馬印5 :") + MarkSymbolText(5));
    }
  }
  EXPECT_FALSE(s.ToggleBoxItem(9, false));  // mark B stays
  EXPECT_FALSE(s.BoxHideFlags[9]);
}

// One chooser line per horse: bracket and number, the preferred mark, the
// name and jockey padded to their widths, the popularity and the marks of
// the sets in use.
TEST_F(OddsHorseValuesTest, TheHorseChoosersLines) {
  OddsScreen& s = w_.screen;
  s.OwnOdds.RunnerCount = 2;
  s.UmaList.resize(2);
  s.OwnOdds.TanNinki = {0, 0, 1};
  TOddsUma& a = s.UmaList[0];
  a.Wakuban = 1;
  a.Bamei = SJ(u8"アイウ");
  a.BameiMark = '$';
  a.Kisyu = SJ(u8"武豊");
  a.TanNinki = 3;  // the card's popularity where the odds have none
  a.Marks[1] = SJ(u8"◎");
  TOddsUma& b = s.UmaList[1];
  b.Wakuban = 2;
  b.Bamei = SJ(u8"エオ");
  b.Kisyu = SJ(u8"ルメール");
  b.Marks[1] = "  ";
  s.UMarkNo = 1;
  MarkSetsInUse(2);
  b.Marks[2] = SJ(u8"▲");
  const auto blanks = [](int n) {
    std::string t;
    for (int i = 0; i < n; ++i) t += SJ(u8"　");
    return t;
  };
  const std::string lines[2] = {HorseComboLine(s, 1), HorseComboLine(s, 2)};
  // Name to 24 bytes, jockey to 10; an empty mark is a blank and a full-width blank.
  EXPECT_EQ(lines[0], SJ(u8"１枠１番 ◎ $アイウ") + blanks(9) + SJ(u8"武豊") + blanks(3) + SJ(u8"３番人気 ◎ 　"));
  EXPECT_EQ(lines[1], SJ(u8"２枠２番     エオ") + blanks(10) + SJ(u8"ルメール") + blanks(1) + SJ(u8"１番人気 　 ▲"));
}

// The totals under the popularity lists: the entries of the view's list and
// their odds ranges, unpriced combinations counted as "無投票".
TEST_F(OddsHorseValuesTest, TotalsOfThePopularityLists) {
  OddsScreen& s = w_.screen;
  s.ComboLists.lists[kComboUmatan] = {OddsCombinationKey(35, 1, 2), OddsCombinationKey(1200, 2, 1),
                                      OddsCombinationKey(0, 3, 1)};
  s.ComboLists.lists[kComboSanrentanAxis] = {OddsCombinationKey(150000, 1, 2, 3),
                                             OddsCombinationKey(2500000, 1, 3, 2)};
  s.CurrentView = 10;
  OddsScreen::NinkiJunTotals t = s.NinkiJunLabels();
  EXPECT_EQ(t.kumiawase, SJ(u8"総点数 : 3点"));
  EXPECT_EQ(t.oddsTensu,
            SJ(u8"100倍未満[1点]  100～999.9[1点]  10万台[0点]  100万台[0点]  1000万以上[0点]  無投票[1点]"));
  s.CurrentView = 14;
  t = s.NinkiJunLabels();
  EXPECT_EQ(t.kumiawase, SJ(u8"総点数 : 2点"));
  EXPECT_EQ(t.oddsTensu,
            SJ(u8"100倍未満[0点]  100～999.9[0点]  10万台[0点]  100万台[1点]  1000万以上[1点]  無投票[0点]"));
  s.CurrentView = 11;  // an empty list
  EXPECT_EQ(s.NinkiJunLabels().kumiawase, SJ(u8"総点数 : 0点"));
  s.CurrentView = 1;
  EXPECT_EQ(s.NinkiJunLabels().kumiawase, "");
}

// The lists one by one: a bet type not loaded leaves its list empty; the
// trio list of an axis horse holds its partners' pairs, unpriced last, and
// nothing for a horse outside the runners or excluded.
TEST_F(OddsHorseValuesTest, NamedListBuilders) {
  TOddsData& o = w_.screen.OwnOdds;
  o.OddsFlags = kOddsSanrenpuku;
  o.UmarenOdds[static_cast<size_t>(UmarenPairIndex(1, 2))] = 50;
  o.SanrenpukuOdds[static_cast<size_t>(SanrenpukuIndex(1, 2, 3))] = 300;
  o.SanrenpukuOdds[static_cast<size_t>(SanrenpukuIndex(2, 3, 4))] = 120;
  OddsComboLists lists;
  lists.lists[kComboUmaren] = {"stale"};
  BuildUmarenList(o, lists);
  EXPECT_TRUE(lists[kComboUmaren].empty());
  BuildSanrenpukuAxisList(o, 2, lists);
  const std::vector<std::string> axis = {"      12.0 3 4", "      30.0 1 3", "99999999.9 1 4"};
  EXPECT_EQ(lists[kComboSanrenpukuAxis], axis);
  for (const int p : {0, 5}) {
    BuildSanrenpukuAxisList(o, p, lists);
    EXPECT_TRUE(lists[kComboSanrenpukuAxis].empty()) << p;
  }
  o.Excluded[2] = 1;
  BuildSanrenpukuAxisList(o, 2, lists);
  EXPECT_TRUE(lists[kComboSanrenpukuAxis].empty());
}

}  // namespace
}  // namespace zelq
