// The horse data area as CSV: the item-name line and horse A's value line
// with every item chosen against lines written by hand, the card items of a
// runner of the fixture card, quoting, and the developer's view.
#include "screens/horse/uma_area_csv.h"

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
#include "screens/horse/uma_data_screen.h"
#include "screens/racecard/card_ext_indexes.h"
#include "screens/racecard/race_card.h"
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

// Every item 0 to 120 and the code 121 beyond them; with `counts` false
// without the statistics tables and the long-shot note (102 to 114, 120).
std::string EveryItem(bool counts = true) {
  std::string s;
  for (int i = 0; i <= 121; ++i) {
    if (counts || !((i >= 102 && i <= 114) || i == 120)) s += "1" + IntToCode2(i);
  }
  return s;
}

// Horse A's full horse record (as the text output's test stores it).
std::string FullUmaA() {
  devtools::JvRecordBuilder b("UM");
  b.Header('1', "20240602").Set("KettoNum", test::kKettoA).Set("DelKubun", 0).Set("RegDate", 20220415);
  b.Set("BirthDate", 20200301).Set("Bamei", SJ(u8"ゼルクエース")).Set("ZaikyuFlag", 1).Set("SexCD", 1);
  b.Set("HinsyuCD", 1).Set("KeiroCD", 2).Set("UmaKigoCD", 7).Set("BanusiName", "A&B");
  b.Set("BreederName", SJ(u8"ゼルク牧場")).Set("SanchiName", SJ(u8"北海道日高町"));
  b.SetAt("Ketto3Bamei", 0, SJ(u8"ゼルクファーザー")).SetAt("Ketto3Bamei", 1, SJ(u8"ゼルクマザー"));
  b.SetAt("Ketto3Bamei", 4, SJ(u8"ゼルクグランパ")).SetAt("Ketto3Bamei", 5, SJ(u8"ゼルクグランマ"));
  b.Set("ChokyosiCode", 501).Set("ChokyosiRyakusyo", SJ(u8"調教師"));
  b.Set("RuikeiHonsyoHeiti", 123450).Set("RuikeiSyutokuHeichi", 45600);
  const auto counts = [&](const char* field, std::array<int, 6> c) {
    for (int i = 0; i < 6; ++i) b.SetAt(field, i, c[static_cast<size_t>(i)]);
  };
  counts("ChakuSogo", {6, 1, 1, 2, 1, 3});
  counts("ChakuSibaHidari", {5, 1, 0, 0, 0, 3});
  counts("ChakuDirtMigi", {1, 0, 1, 0, 1, 1});
  counts("ChakuSibaOmo", {1, 0, 0, 0, 0, 0});
  counts("ChakuDirtFuryo", {0, 0, 1, 0, 0, 0});
  EXPECT_TRUE(b.ok()) << b.error();
  return b.Take();
}

class UmaAreaCsvTest : public test::UmaDataSuite {
 protected:
  static void SetUpTestSuite() {
    UmaDataSuite::SetUpTestSuite();
    if (HasFatalFailure()) return;
    ASSERT_GT(Vlm().DispatchRecord(FullUmaA()), 0);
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
  // The statistics tables are checked against hand-made counts on their own.
  Shared().UmaData.UmaFieldFlag = EveryItem(false);
  EXPECT_EQ(s.UmaAreaCsv(1), AreaFixture("uma_area_a.csv"));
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
  };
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

}  // namespace
}  // namespace zelq
