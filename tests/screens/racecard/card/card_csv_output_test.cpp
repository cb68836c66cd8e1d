// The race card's CSV outputs of the fixture race, byte for byte against
// files written by hand from the output rules (code page 932, CR LF), and
// the switches and edge cases that change single fields.
#include <gtest/gtest.h>

#include <string>

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/output_files.h"
#include "foundation/sjis_literal.h"
#include "screens/racecard/card/card_csv_outputs.h"
#include "screens/racecard/card/card_output.h"
#include "card_fixture.h"
#include "card_output_fixture.h"
#include "screens/racecard/card/card_race_card.h"
#include "support/fake_common_dialogs.h"
#include "support/temp_dir.h"

namespace zelq {
namespace {

// The fixture's figures, with bracketed VLX cells for runner 2.
class CsvFixtureSources : public test::FixtureSources {
 public:
  std::array<std::string, 7> VlxCells(RaceCard& card, int row) override {
    if (row == 2) return {" 99", "( 98)", "", "", "", "", ""};
    return FixtureSources::VlxCells(card, row);
  }
};

// The latest run of runner 1 with every field its lines write.
OS_UD FullLatestRun() {
  OS_UD r = test::PastRun(kRunLoaded, 123, 0, 1800);
  r.OSJyoCD = "05";
  r.OSYear = "24";
  r.OSKai = '2';
  r.OSNichi = '8';
  r.OSRaceNum = "10";
  r.OSUmaban = "03";
  r.OSMonth = "05";
  r.OSDay = "12";
  r.OSRaceName = SJ(u8"ゼルク特別");
  r.OSClass = 64;
  r.OSBaba = 1;
  r.OSSexCD = 1;
  r.OSKisi.KCCode = 1009;
  r.OSKisi.KCName = SJ(u8"騎手九");
  r.OSFutan = 560;
  r.OSTorokuTosu = 16;
  r.OSKakutei = 2;
  r.OSNyusen = 2;
  r.OSTimeSa = 3;
  r.OSNinki = 4;
  r.OSTime = 1075;
  r.OSCorner1 = 3;
  r.OSCorner2 = 3;
  r.OSCorner3 = 2;
  r.OSCorner4 = 2;
  r.OSAgari = 342;
  r.OSBataiju = 480;
  r.OSHonsho = 400;
  r.OSTanOdds = 8.2;
  r.OSUmaMark[0] = SJ(u8"○");
  r.OSRaceMark[0] = "11" + SJ(u8"勝負");
  r.OSPci = 512;
  r.OSKankaku = 3;
  return r;
}

class CardCsvOutputTest : public test::CardOutputTest {
 protected:
  void SetUp() override {
    CardOutputTest::SetUp();
    SetCardTextSources(&csvSources_);
    card_.header.shortName = SJ(u8"ゼルク記念");
    O_UD& a = card_.runners[0];
    a.OUNinki = 2;
    a.OUShutoku = 12000;
    a.OUHonsho = 45000;
    a.OUBirthday = "20100315";
    a.OUDosu = {5, 3, 2, 10, 4, 3, 2, 8};
    // The latest run read whole; the other runs as the fixture has them.
    OS_UD latest = FullLatestRun();
    latest.OSKisi = a.OURuns[0].OSKisi;
    a.OURuns[0] = latest;
  }

  // Runner 1's latest run alone: one line for every all-runs variant.
  void KeepOnlyLatestRun() {
    card_.runners[0].OURuns = {card_.runners[0].OURuns[0], test::EndRun()};
    card_.runners[1].OURuns = {test::EndRun()};
  }

  CsvFixtureSources csvSources_;
};

TEST_F(CardCsvOutputTest, TheCardAnalysisAndCountCsvEqualTheHandWrittenFiles) {
  struct Case {
    int kind;
    const char* file;
  } cases[] = {{2, "card_csv_kind2.csv"},
               {10, "card_csv_kind10.csv"},
               {11, "card_csv_kind11.csv"},
               {13, "card_csv_kind13.csv"}};
  for (const Case& c : cases) {
    EXPECT_EQ(CardCsvText(card_, c.kind), test::OutputFixture(c.file)) << "kind " << c.kind;
  }
}

TEST_F(CardCsvOutputTest, TheAllRunsVariantsEqualTheHandWrittenFiles) {
  KeepOnlyLatestRun();
  Shared().Seiseki.SeiOutSeFieldFlag = "100107117139144035";  // items 0 7 17 39 44 on, 35 off
  struct Case {
    int kind;
    const char* file;
  } cases[] = {{6, "card_csv_kind6.csv"},
               {7, "card_csv_kind7.csv"},
               {8, "card_csv_kind8.csv"},
               {9, "card_csv_kind9.csv"},
               {40, "card_csv_kind40.csv"}};
  for (const Case& c : cases) {
    EXPECT_EQ(CardCsvText(card_, c.kind), test::OutputFixture(c.file)) << "kind " << c.kind;
  }
}

TEST_F(CardCsvOutputTest, AllRunsWritesMissingRunsAndNothingWithoutItems) {
  // No enabled item: an empty text and no progress bar.
  Shared().Seiseki.SeiOutSeFieldFlag = "000017";
  EXPECT_EQ(CardCsvText(card_, 40), "");
  EXPECT_EQ(env_.progress().total(), 0);
  // Runner 1: latest, missing, dirt run; runner 2: eight runs (the whole
  // list, not only seven); runner 3: none.
  const std::string text = CardCsvText(card_, 6);
  size_t lines = 0;
  for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) ++lines;
  EXPECT_EQ(lines, 11u);
  EXPECT_EQ(env_.progress().total(), 3);
}

TEST_F(CardCsvOutputTest, SwitchesAndJumpRacesChangeSingleFields) {
  // With EnvFlag character 7 the race ids carry "RX".
  Shared().TextOut.EnvFlag.Set(7, '1');
  EXPECT_EQ(CardCsvText(card_, 2).substr(0, 13), "RX0524311101,");
  EXPECT_EQ(CardCsvText(card_, 13).substr(0, 11), "RX05243111,");
  Shared().TextOut.EnvFlag.Set(7, '0');
  // ADEN character 9: the analysis CSV's race id is the long one.
  Shared().Aden.WindowFlag.Set(9, '1');
  const std::string analysis = CardCsvText(card_, 10);
  EXPECT_EQ(analysis.substr(analysis.find("\r\n") - 19, 21), ",202406010503011101\r\n");
  Shared().Aden.WindowFlag.Set(9, '0');
  // A jump race takes the jump prize total (field 29).
  card_.header.courseFlags = kCourseJump;
  card_.runners[0].OUShutokuJ = 7770;
  card_.runners[0].OUHonshoJ = 5550;
  const std::string jump = CardCsvText(card_, 10);
  EXPECT_NE(jump.find(",  1200,   555, 2,"), std::string::npos);
}

// Field 29 of the analysis CSV from stored horse records: the flat prize
// total for a flat race, the jump prize total for a jump race (the record's
// amounts in hundreds of yen, the field in tens of thousands).
TEST_F(CardCsvOutputTest, TheAnalysisPrizeTotalOfTheRaceKind) {
  constexpr std::string_view kFlatId = "2024060105030111";
  constexpr std::string_view kJumpId = "2024060105030108";
  auto um = [](int n, int flat, int jump) {
    devtools::JvRecordBuilder b("UM");
    b.Header('1', "20240527").Set("KettoNum", 2020100000 + n).Set("DelKubun", 0);
    b.Set("RegDate", "20220601").Set("DelDate", "00000000").Set("BirthDate", "20200412");
    b.Set("Bamei", SJ(u8"ゼルクアロー") + std::to_string(n)).Set("SexCD", 1);
    b.Set("RuikeiHonsyoHeiti", flat).Set("RuikeiHonsyoSyogai", jump);
    b.Set("RuikeiSyutokuHeichi", 99990).Set("RuikeiSyutokuSyogai", 88880);
    return b.Take();
  };
  devtools::JvRecordBuilder jumpRa = test::CardRa(kJumpId, '2', 2);
  jumpRa.Set("TrackCD", 53);
  ASSERT_TRUE(test::RegisterRecords({test::CardRa(kFlatId, '2', 1).Take(), test::CardSe(kFlatId, '2', 1).Take(),
                                     jumpRa.Take(), test::CardSe(kJumpId, '2', 1).Take(),
                                     test::CardSe(kJumpId, '2', 2).Take(), um(1, 450000, 123400),
                                     um(2, 300000, 200000)}));
  test::StoredRaceDay menu;
  ASSERT_TRUE(menu.Load("240601"));
  const auto field29 = [&](int raceNo, size_t row) {
    const int index = menu.IndexOfRace(raceNo);
    EXPECT_GE(index, 0);
    if (index < 0) return std::string("no race");
    RaceCard card;
    menu.Open(card, index);
    std::string line = CardCsvText(card, 10);
    for (size_t i = 0; i < row; ++i) line = line.substr(line.find("\r\n") + 2);
    size_t at = 0;
    for (int f = 1; f < 29; ++f) at = line.find(',', at) + 1;
    return line.substr(at, line.find(',', at) - at);
  };
  EXPECT_EQ(field29(11, 0), "  4500");  // 45,000,000 yen on the flat
  EXPECT_EQ(field29(8, 1), "  2000");   // 20,000,000 yen over jumps
}

TEST_F(CardCsvOutputTest, AVirtualCardReadsNoIndexEntries) {
  card_.kind = kCardVirtual;
  EXPECT_EQ(CardCsvText(card_, 2), test::OutputFixture("card_csv_kind2.csv"));
}

// A stored race: the runner index entries give the finishing position,
// abnormality and popularity of the card CSV.
TEST_F(CardCsvOutputTest, AStoredRaceGivesPositionsFromItsIndexEntries) {
  constexpr std::string_view kRaceId = "2024060105030111";
  devtools::JvRecordBuilder first = test::CardSe(kRaceId, '7', 1);
  first.Set("KakuteiJyuni", 2).Set("NyusenJyuni", 2).Set("Ninki", 5);
  devtools::JvRecordBuilder second = test::CardSe(kRaceId, '7', 2);
  second.Set("IJyoCD", 4).Set("Ninki", 1);
  ASSERT_TRUE(test::RegisterRecords({test::CardRa(kRaceId, '7', 2).Take(), first.Take(), second.Take()}));
  test::StoredRaceDay menu;
  ASSERT_TRUE(menu.Load("240601"));
  const int index = menu.IndexOfRace(11);
  ASSERT_GE(index, 0);
  RaceCard card;
  menu.Open(card, index);
  ASSERT_EQ(card.kind, kCardNormal);
  ASSERT_EQ(card.runners.size(), 2u);
  const std::string csv = CardCsvText(card, 2);
  const size_t eol = csv.find("\r\n");
  ASSERT_NE(eol, std::string::npos);
  // Fields 8 to 10 of each runner: position, abnormality, popularity.
  EXPECT_EQ(csv.substr(36, 12), "  2,  0,  5,") << csv.substr(0, eol);
  EXPECT_EQ(csv.substr(eol + 2 + 36, 12), "  0,  4,  1,") << csv.substr(eol + 2);
}

TEST_F(CardCsvOutputTest, TheMenuWritesACsvKindIntoItsFile) {
  test::FakeCommonDialogs dialogs;
  const std::string name = PathToSjis(env_.dir().path() / "card.csv");
  dialogs.onFile = [&](const FileChooserRequest&) { return name; };
  ASSERT_TRUE(CardOutputClick(card_, 13));
  ASSERT_EQ(dialogs.files.size(), 1u);
  EXPECT_EQ(dialogs.files[0].title, SJ(u8"出馬表 出馬表着度数(CSV形式)出力ファイルの指定"));
  EXPECT_EQ(test::ReadAll(env_.dir().path() / "card.csv"), test::OutputFixture("card_csv_kind13.csv"));
}

}  // namespace
}  // namespace zelq
