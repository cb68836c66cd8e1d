// The external-index access check of the race card: the whole report of a
// definition whose file is read, and of one whose file names the race by its
// race id while the definition expects the race key, each equal to a file
// written from the report's description; the entry-list card reads no file.
#include "screens/racecard/card/card_access_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/tvlm.h"
#include "card_fixture.h"
#include "card_output_fixture.h"
#include "foundation/cp932.h"
#include "foundation/folder_path.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_replace.h"
#include "screens/racecard/card/card_ext_indexes.h"
#include "support/test_vlm.h"
#include "userdata/external_index_defs.h"

namespace zelq {
namespace {

constexpr const char* kCheckRaceId = "2024060205030211";  // 東京 3回2日 11R

class FakeSystemName final : public SystemNameSource {
 public:
  std::string ProductName() const override { return "Debian GNU/Linux 12 (bookworm)"; }
};

class CardAccessCheckTest : public test::VlmTest {
 protected:
  // One definition "テスト指数" (per-race CSV, values only, race key, integers,
  // larger is better) whose file holds `line`.
  void WriteIndex(const std::string& line) {
    dir_ = (env_.dir() / "EX").string();
    std::filesystem::create_directories(dir_);
    std::ofstream(dir_ + "/INDEX.CSV", std::ios::binary) << line << "\r\n";
    std::filesystem::create_directories(SjisToPath(Shared().ProgramDir));
    std::ofstream(SjisToPath(ExtIndexListPath()), std::ios::binary)
        << SJ(u8"テスト指数") << "," << dir_ << "/INDEX.CSV,0,0,1,0,0\r\n";
    LoadExtIndexList();
    Shared().DenmaMain.WindowFlag.SetOn(kCardIndexSwitch, true);
  }
  void OpenRace(RaceCard& card, char dataKind) {
    std::vector<std::string> lines;
    for (int n = 1; n <= 3; ++n) {
      lines.push_back(test::RunnerLineOf(test::CardSe(kCheckRaceId, dataKind, n).record()));
    }
    test::OpenCard(card, day_, day_.Add(test::CardRa(kCheckRaceId, dataKind, 3).record(), lines));
  }
  std::string Expected(const char* name) {
    std::string text = test::OutputFixture(name);
    text = ReplacedAll(text, "{PROG}", Shared().ProgramDir);
    text = ReplacedAll(text, "{DATA}", RemoveBackslash(Shared().VelmorDir));
    return ReplacedAll(text, "{DIR}", dir_);
  }
  std::string dir_;
  test::FakeRaceDay day_;
  FakeSystemName system_;
};

TEST_F(CardAccessCheckTest, EveryRunnerReadGivesTheCleanReport) {
  WriteIndex("05243211,50,60,70");
  RaceCard card;
  OpenRace(card, '2');
  EXPECT_EQ(ExtIndexAccessReport(card, 0, system_), Expected("access_report_read.txt"));
  EXPECT_EQ(ExtIndexAccessTitle(), SJ(u8"出馬表用指数:テスト指数"));
}

TEST_F(CardAccessCheckTest, ARaceIdWhereTheRaceKeyIsExpectedReadsNoRunner) {
  WriteIndex("2024060205030211,50,60,70");
  RaceCard card;
  OpenRace(card, '2');
  EXPECT_EQ(ExtIndexAccessReport(card, 0, system_), Expected("access_report_race_id.txt"));
}

TEST_F(CardAccessCheckTest, AnEntryListCardReadsNoFileAndTheSwitchOffIsMarked) {
  WriteIndex("05243211,50,60,70");
  Shared().DenmaMain.WindowFlag.SetOn(kCardIndexSwitch, false);
  RaceCard card;
  OpenRace(card, '1');  // entries before the draw
  ASSERT_EQ(card.kind, kCardEntryList);
  const std::string r = ExtIndexAccessReport(card, 1, system_);
  EXPECT_NE(r.find(SJ(u8"出馬表への外部指数表示指定：無効★\r\n出馬表用外部指数[2]")), std::string::npos);
  EXPECT_NE(r.find(SJ(u8"このレースは枠順が確定していませんので、外部指数を読み込むことはできません．★\r\n\r\n")),
            std::string::npos);
  EXPECT_EQ(r.find(SJ(u8"　[ 1]")), std::string::npos);
  // A definition number beyond the list, and the mining prediction.
  Shared().DenmaMain.IndexNo[2] = 5;
  EXPECT_NE(ExtIndexAccessReport(card, 2, system_).find(SJ(u8"指数の設定が正しく読み込めませんでした★")),
            std::string::npos);
  Shared().DenmaMain.IndexNo[3] = 0;
  const std::string mining = ExtIndexAccessReport(card, 3, system_);
  EXPECT_NE(mining.find(SJ(u8"外部指数指定No.0/ 1\r\n指数名 「マイニング」\r\n")), std::string::npos);
}

}  // namespace
}  // namespace zelq
