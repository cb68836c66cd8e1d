// The horse data area as CSV: the item-name line and horse A's value line
// with every item chosen against lines written by hand, the card items of a
// runner of the fixture card, quoting, and the developer's view.
#include "screens/horse/data/uma_area_csv.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "foundation/class_code.h"
#include "foundation/code_chars.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/horse/data/uma_data_screen.h"
#include "screens/racecard/card/card_ext_indexes.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/racecard/card/card_runner_history.h"
#include "support/fake_common_dialogs.h"
#include "support/temp_dir.h"
#include "support/test_vlm.h"
#include "uma_data_fixture.h"
#include "uma_data_suite.h"

namespace zelq {
namespace {

class AreaCsvView : public UmaDataView {
 public:
  std::string FormName() const override { return "fmDUMA"; }
  void ShowWindow() override {}
  void CloseWindow() override {}
};

std::string AreaFixture(const std::string& name) {
  return test::ReadAll(std::filesystem::path(ZELQ_HORSE_FIXTURES) / name);
}

// Every item 0 to 120 and the code 121 beyond them.
std::string EveryItem() {
  std::string s;
  for (int i = 0; i <= 121; ++i) s += "1" + IntToCode2(i);
  return s;
}

// Horse A's count tables, worked out by hand from its runs. Counted: 13 of
// the 14 (the scratched 東京 day 9 is not), all horse 1 carrying 57 kg at
// popularity 2: 東京 turf 1600 m left-handed, 2 runners, ten runs in 2023
// (months 1-8, 10, 11; nine wins, month 7 arrived 2nd), every interval 4
// weeks but the oldest's 0; 新潟 turf 1000 m straight, 16 runners, May
// 2024, 3rd, 4 weeks (the reference race, run 0); a local dirt 1200 m run
// (right-handed, 1 runner, March 2024, 2nd, 16 weeks: the layoff); an
// overseas turf 2000 m run (no direction, 1 runner, April 2024, 5th, 4
// weeks). No corner positions and no PCI are stored. Runs since the layoff:
// the overseas run 1 ("２戦目"), run 0 2 ("３戦目"); a 東京 run with four
// runs behind it counts 4 ("５戦目～": days 4-8, 10, 11, day 7 the 2nd),
// the three oldest reach the end of the list and count nowhere.
struct CountItem {
  int item;
  const char8_t* fields;
};
constexpr CountItem kCountsA[] = {
    {102, u8"内枠,9,2,1,1,中枠,,,,,外枠,,,,"},
    {103, u8"　～８頭,9,2,0,1,９～13頭,,,,,14頭～,0,0,1,0"},
    {104, u8"右回り,0,1,0,0,左回り,9,1,0,0,直　線,0,0,1,0"},
    {105, u8"今月,1,0,1,0,１～３月,3,1,0,0,４～６月,3,0,1,1,７～９月,1,1,0,0,10～12月,2,0,0,0"},
    {106, u8"～51,,,,,51.5～53,,,,,53.5～55,,,,,55.5～57,9,2,1,1,57.5～59,,,,,59.5～,,,,"},
    {107, u8"１人気,,,,,２～３,9,2,1,1,４～６,,,,,７人気～,,,,"},
    {108, u8"先頭,,,,,前方,,,,,中団,,,,,後方,,,,"},
    {109, u8"連闘,,,,,２週,,,,,３週,,,,,4～6週,8,1,1,1,7～9週,,,,,10週以上,0,1,0,0"},
    {110, u8"２戦目,0,0,0,1,３戦目,0,0,1,0,４戦目,,,,,５戦目～,6,1,0,0"},
    {111, u8"～36,,,,,～44,,,,,～52,,,,,～60,,,,,～68,,,,,～76,,,,,～,,,,"},
    {112, u8"札幌,,,,,函館,,,,,福島,,,,,新潟,0,0,1,0,東京,9,1,0,0,中山,,,,,中京,,,,,京都,,,,,阪神,,,,,小倉,,,,,"
          u8"その他,0,1,0,1"},
    {113, u8"芝1000m,0,0,1,0,芝1200m,,,,,芝1400m,,,,,芝1600m,9,1,0,0,芝1800m,,,,,芝2000m,0,0,0,1,芝2200m,,,,"},
    {114, u8"10～1300,0,0,1,0,14～1600,9,1,0,0,17～2000,0,0,0,1,21～2400,,,,,2500～,,,,"},
    {120, u8""},  // no 1st or 2nd at popularity 4 or worse
};

class UmaAreaCsvTest : public test::UmaDataSuite {
 protected:
  static void SetUpTestSuite() {
    UmaDataSuite::SetUpTestSuite();
    if (HasFatalFailure()) return;
    ASSERT_GT(Vlm().DispatchRecord(test::FullUmaARecord()), 0);
    // The jockey of every fixture run, in the master the card reads.
    devtools::JvRecordBuilder ks("KS");
    ks.Header('1', "20240101").Set("KisyuCode", 1001).Set("KisyuRyakusyo", SJ(u8"騎手")).Set("TozaiCD", 1);
    ASSERT_TRUE(ks.ok()) << ks.error();
    ASSERT_TRUE(Vlm().EntJvKS(ks.Take()));
    Vlm().CloseStoreFiles();
  }
  void TearDown() override { Shared().UmaData.UmaFieldFlag.clear(); }

  AreaCsvView view_;
};

TEST_F(UmaAreaCsvTest, EveryItemOfHorseAOutsideCardModeAsTheLinesWrittenByHand) {
  Shared().UmaData.UmaFieldFlag = EveryItem();
  UmaDataScreen s(view_);
  ASSERT_TRUE(s.OpenUma(test::kHorseA, root_));
  EXPECT_EQ(s.UmaAreaCsv(0), AreaFixture("uma_area_names.csv"));
  EXPECT_EQ(s.UmaAreaCsv(1), AreaFixture("uma_area_a.csv"));
  for (const CountItem& c : kCountsA) {
    Shared().UmaData.UmaFieldFlag = "1" + IntToCode2(c.item);
    EXPECT_EQ(s.UmaAreaCsv(1), Utf8ToSjis(reinterpret_cast<const char*>(c.fields))) << c.item;
  }
}

TEST_F(UmaAreaCsvTest, AnEmptyChoiceIsNameAndNumber) {
  UmaDataScreen s(view_);
  ASSERT_TRUE(s.OpenUma(test::kHorseA, root_));
  EXPECT_EQ(s.UmaAreaCsv(0), SJ(u8"馬名,血統登録番号"));
  EXPECT_EQ(s.UmaAreaCsv(1), SJ(u8"ゼルクエース,2020100001"));
  // Nothing chosen at all (every flag "0"): empty lines.
  Shared().UmaData.UmaFieldFlag = "000001";
  EXPECT_EQ(s.UmaAreaCsv(0), "");
  EXPECT_EQ(s.UmaAreaCsv(1), "");
}

TEST_F(UmaAreaCsvTest, PlacesQuotesAndNamesOfSeveralFields) {
  // Horse B has no places; a name with a comma and a quote is quoted.
  Shared().UmaData.UmaFieldFlag = "123124144111";
  UmaDataScreen s(view_);
  ASSERT_TRUE(s.OpenUma(test::kHorseB, root_));
  EXPECT_EQ(s.UmaAreaCsv(0), SJ(u8"総合1着,総合2着,総合3着,総合4着以下,平地1着,平地2着,平地3着,平地4着以下,"
                                u8"今複勝下限,今複勝上限,馬主"));
  s.Horse().OUOwnrName = "A,\"B";
  EXPECT_EQ(s.UmaAreaCsv(1), ",,,,,,,,,,\"A,\"\"B\"");  // 4 + 4 + 2 fields, then the owner
  // The card's statistics items keep their fields outside card mode.
  Shared().UmaData.UmaFieldFlag = "1B61B71B8";
  EXPECT_EQ(s.UmaAreaCsv(1), std::string(19, ','));
  EXPECT_EQ(s.UmaAreaCsv(0).substr(0, SJ(u8"今回コース[1]項目,").size()), SJ(u8"今回コース[1]項目,"));
}

TEST_F(UmaAreaCsvTest, CardItemsOfARunnerOfTheFixtureCard) {
  RaceCard card;
  card.ownNode = Vlm().AddHistoryNode(root_, nullptr, 0, "card");
  test::FillFixtureCard(card);
  Denma& d = card.header;
  d.classCode = EncodeClassCode(999, ' ');  // open
  d.raceKind = 13;
  d.weightType = 3;
  d.startTime = "15:40";
  O_UD& a = card.runners[0];
  a.OUWakuban = 1;
  a.OUFutan = 570;
  a.OUTanOdds = 3.5;
  a.OUFukuOddsLow = 1.2;
  a.OUFukuOddsHigh = 1.8;
  a.OUBataiju = 480;
  a.OUZogen = -4;
  a.OUIndexValue = 1234;
  a.OUIndexRank = 2;
  struct Case {
    int item;
    const char8_t* value;
  };
  const Case cases[] = {
      {35, u8"202405050401011101"}, {36, u8"1"}, {37, u8"1"}, {41, u8" 57 "},
      {42, u8"2"},  // the runner record's popularity
      {43, u8"3.5"}, {44, u8"1.2,1.8"}, {45, u8"480"}, {46, u8"-4"}, {52, u8"131"}, {54, u8"1000"},
      {55, u8"16"}, {56, u8"13"}, {58, u8"3"}, {59, u8"1540"}, {60, u8"4"},
      {62, u8"ゼルク直線ステークス"}, {63, u8"オープン"},
      {67, u8"3"}, {78, u8"3"}, {79, u8"0"},  // confirmed, arrival and abnormality of the runner record
      {70, u8"新潟"}, {71, u8"11"}, {77, u8"0424111101"}, {82, u8"10"}, {100, u8"芝"},
      {116, u8"当コース,0,0,1,0"},  // its only 新潟 run: this race, 3rd
      {84, u8"3"},                  // runners 1, 5 and 10 of one stable
  };
  for (const size_t row : {0u, 4u, 9u}) card.runners[row].OUChok.KCCode = 501;
  UmaDataScreen s(view_);
  ASSERT_TRUE(s.OpenCardUma(card, 1));
  // The external index only with the card's indexes switched on.
  Shared().UmaData.UmaFieldFlag = "150151";
  EXPECT_EQ(s.UmaAreaCsv(1), ",");
  FlagString& cardFlags = Shared().DenmaMain.WindowFlag;
  const std::string saved = cardFlags.str();
  cardFlags.SetOn(kCardIndexSwitch, true);
  EXPECT_EQ(s.UmaAreaCsv(1), "1234,2");
  cardFlags.text() = saved;
  for (const Case& c : cases) {
    Shared().UmaData.UmaFieldFlag = "1" + IntToCode2(c.item);
    EXPECT_EQ(s.UmaAreaCsv(1), Utf8ToSjis(reinterpret_cast<const char*>(c.value))) << c.item;
  }
  // The notes line as the window shows it, the stable entries among them.
  Shared().UmaData.UmaFieldFlag = "1B5";
  EXPECT_NE(s.UmaAreaCsv(1).find(SJ(u8"●厩舎３頭出し  ")), std::string::npos) << s.UmaAreaCsv(1);
  EXPECT_EQ(s.UmaAreaCsv(1), "\"" + s.CardNotes() + "\"");  // blanks in it: quoted
  // Alone in its stable: no count.
  card.runners[4].OUChok.KCCode = 502;
  card.runners[9].OUChok.KCCode = 503;
  Shared().UmaData.UmaFieldFlag = "184";
  EXPECT_EQ(s.UmaAreaCsv(1), "");
  // Outside the runner records the stored values: none stored, none written
  // for the popularity; the order is always written.
  card.runners[0].OUUmaban = 17;
  Shared().UmaData.UmaFieldFlag = "142167";
  EXPECT_EQ(s.UmaAreaCsv(1), ",0");
}

TEST_F(UmaAreaCsvTest, TheDevelopersViewListsNameAndValue) {
  EXPECT_EQ(UmaAreaCsvViewText("a,b", "1,\"x,y\""),
            StrFormat("%-33s", "a") + "\t[1]\r\n" + StrFormat("%-33s", "b") + "\t[x,y]\r\n");
  EXPECT_EQ(UmaAreaCsvViewTitle(SJ(u8"ゼルクエース")), SJ(u8"CSV馬データ [ゼルクエース]"));
  // Within 31 bytes before the bracket: 13 bytes of the head, 18 of the name.
  const std::string title = UmaAreaCsvViewTitle(SJ(u8"アイウエオカキクケコサシ"));
  EXPECT_EQ(title, SJ(u8"CSV馬データ [アイウエオカキクケ]"));
  test::FakeCommonDialogs dialogs;
  UmaDataScreen s(view_);
  ASSERT_TRUE(s.OpenUma(test::kHorseA, root_));
  s.mmDispCsvUmaDataClick();
  ASSERT_EQ(dialogs.texts.size(), 1u);
  EXPECT_EQ(dialogs.texts[0], StrFormat("%-33s", SJ(u8"馬名").c_str()) + SJ(u8"\t[ゼルクエース]\r\n") +
                                  StrFormat("%-33s", SJ(u8"血統登録番号").c_str()) + "\t[2020100001]\r\n");
  EXPECT_EQ(dialogs.captions.back(), SJ(u8"CSV馬データ [ゼルクエース]"));
}

// A runner of the fixture card counts its runs against the card's race:
// for horse A the same race as its newest run, so the tables are those
// outside card mode; the class comparison, the card's jockey and the
// long-shot note follow the card.
TEST_F(UmaAreaCsvTest, TheCountItemsOfACardRunnerEndToEnd) {
  RaceCard card;
  card.ownNode = Vlm().AddHistoryNode(root_, nullptr, 0, "card");
  test::FillFixtureCard(card);
  card.header.classCode = EncodeClassCode(999, 'A');  // Ｇ１: every central run was lower
  // Runner 1 loaded as the card loads it (the horse record and its runs,
  // no roll-back to the race day), ridden by the jockey of its runs.
  O_UD& a = card.runners[0];
  a = O_UD{};
  a.OUIndex.UXCode = test::kHorseA;
  a.OUUmaban = 1;
  RunnerHistorySource rows;
  EXPECT_EQ(LoadRunnerHistory(card.header, true, a, rows), -1);
  a.OUKisi = Vlm().GetKisiByCodeStr("01001");
  UmaDataScreen s(view_);
  ASSERT_TRUE(s.OpenCardUma(card, 1));
  for (const CountItem& c : kCountsA) {
    Shared().UmaData.UmaFieldFlag = "1" + IntToCode2(c.item);
    EXPECT_EQ(s.UmaAreaCsv(1), Utf8ToSjis(reinterpret_cast<const char*>(c.fields))) << c.item;
  }
  struct Case {
    int item;
    const char8_t* fields;
  };
  // 東京's ten and 新潟's run are central; every run had the card's jockey.
  const Case cases[] = {
      {117, u8"下クラス,9,1,1,0,上クラス,,,,"},
      {118, u8"今回騎手,9,2,1,1"},
      {116, u8"当コース,0,0,1,0"},
  };
  for (const Case& c : cases) {
    Shared().UmaData.UmaFieldFlag = "1" + IntToCode2(c.item);
    EXPECT_EQ(s.UmaAreaCsv(1), Utf8ToSjis(reinterpret_cast<const char*>(c.fields))) << c.item;
  }
  // A 500万 card: the same runs ranked higher.
  card.header.classCode = EncodeClassCode(5, ' ');
  Shared().UmaData.UmaFieldFlag = "1B7";
  EXPECT_EQ(s.UmaAreaCsv(1), SJ(u8"下クラス,,,,,上クラス,9,1,1,0"));
  // Two together, in the chosen order.
  Shared().UmaData.UmaFieldFlag = "1B81B6";
  EXPECT_EQ(s.UmaAreaCsv(1), SJ(u8"今回騎手,9,2,1,1,当コース,0,0,1,0"));
}

// Every item of runner 1 of the fixture card, loaded as the card loads it
// (no roll-back, so its runs still hold this race: today's interval 0 and
// the counts of kCountsA), against the line written by hand. The card's own
// figures are set: frame 1, 57 kg, odds 3.5 (place 1.2-1.8), 480 kg (-4),
// ZI 12 ranked 3, the jockey of its runs. Its notes: a turf rate of 6 in 9
// ("66.7%") and the fourth run since the layoff. 新潟's straight 1000 m has
// no corners and a full field of 18.
TEST_F(UmaAreaCsvTest, EveryItemOfACardRunnerAsTheLineWrittenByHand) {
  RaceCard card;
  card.ownNode = Vlm().AddHistoryNode(root_, nullptr, 0, "card");
  test::FillFixtureCard(card);
  Denma& d = card.header;
  d.classCode = EncodeClassCode(999, ' ');
  d.raceKind = 13;
  d.weightType = 3;
  d.startTime = "15:40";
  O_UD& a = card.runners[0];
  a = O_UD{};
  a.OUIndex.UXCode = test::kHorseA;
  a.OUUmaban = 1;
  RunnerHistorySource rows;
  EXPECT_EQ(LoadRunnerHistory(card.header, true, a, rows), -1);
  a.OUKisi = Vlm().GetKisiByCodeStr("01001");
  a.OUWakuban = 1;
  a.OUFutan = 570;
  a.OUTanOdds = 3.5;
  a.OUFukuOddsLow = 1.2;
  a.OUFukuOddsHigh = 1.8;
  a.OUBataiju = 480;
  a.OUZogen = -4;
  a.OUEntryValue = 12;
  a.OUEntryRank = 3;
  UmaDataScreen s(view_);
  ASSERT_TRUE(s.OpenCardUma(card, 1));
  Shared().UmaData.UmaFieldFlag = EveryItem();
  EXPECT_EQ(s.UmaAreaCsv(0), AreaFixture("uma_area_names.csv"));
  EXPECT_EQ(s.UmaAreaCsv(1), AreaFixture("uma_area_card_a.csv"));
}

}  // namespace
}  // namespace zelq
