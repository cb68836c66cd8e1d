// The race-day menu's popularity tables over a generated day: Tokyo 1R and
// Kyoto 2R have win, place, bracket quinella and quinella odds in an
// extended MJH file of the day (odds source 7), the other races none.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/tvlm.h"
#include "foundation/clipboard.h"
#include "foundation/combination_index.h"
#include "foundation/cp932.h"
#include "foundation/output_files.h"
#include "foundation/progress.h"
#include "foundation/sjis_literal.h"
#include "intake/odds/mjh_odds.h"
#include "dden_odds_day_test_data.h"
#include "dden_race_day_fixture.h"
#include "screens/raceday/dden_odds_day_files.h"
#include "screens/raceday/dden_odds_table_files.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/raceday/dden_race_selection.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// A reference file kept with LF line breaks, in CR LF.
std::string TableReference(const char* name) {
  std::string text;
  for (char c : test::ReadAll(std::filesystem::path(ZELQ_RACEDAY_FIXTURES) / name)) {
    if (c == '\n') text += '\r';
    text += c;
  }
  return text;
}

class OddsTableFilesTest : public test::VlmTest {
 protected:
  OddsTableFilesTest() {
    Vlm().RaceCardRoot = Vlm().History.AddRoot(SJ(u8"出馬表"), 3);
    test::StoreCardDay("20240602", 10);
    day_ = std::make_unique<TDden>(view_);
    EXPECT_TRUE(day_->OpenRaceDay(test::kCardDay6));
    Vlm().OddsFile.OddsFileFlag.Set(1, '1');
    std::filesystem::create_directories(env_.dir() / "mjhin");
    Vlm().MJHOddsDir = PathToSjis(env_.dir() / "mjhin") + "/";
    std::string input;
    for (const auto& [key, shift] : {std::pair{"05243101", 0}, std::pair{"08243102", 5}}) {
      input += ExtendedMjhOddsText(DayOddsFileRace(day_->Day, IndexOf(key)), *test::FieldOfTenOdds(shift));
    }
    std::ofstream(env_.dir() / "mjhin" / "RX240602.TXT", std::ios::binary) << input;
    Vlm().CsvOutputDir2 = PathToSjis(env_.dir() / "tables");
    SetRaceSelectionDialog([](TSelRaceCond&, TDden&, int) { return true; });
  }
  ~OddsTableFilesTest() override { SetRaceSelectionDialog(nullptr); }

  int IndexOf(const std::string& raceKey) const {
    for (int i = 0; i < day_->Day.RaceCount; ++i) {
      if (day_->Day.RaceRows[i].RaceKey == raceKey) return i;
    }
    return -1;
  }
  std::filesystem::path Table(const std::string& name) const { return env_.dir() / "tables" / name; }
  const std::vector<std::string>& messages() { return env_.messenger().texts(); }

  test::FakeDdenView view_;
  std::unique_ptr<TDden> day_;
};

TEST_F(OddsTableFilesTest, PopularityMatrixOfEachRaceWithOdds) {
  // A file of an earlier run is replaced without a question.
  std::filesystem::create_directories(env_.dir() / "tables");
  std::ofstream(Table("XR05243101.CSV"), std::ios::binary) << "old\r\n";
  OutputDayOddsTables(*day_, 100);
  EXPECT_EQ(test::ReadAll(Table("XR05243101.CSV")), TableReference("popularity_matrix_05243101.csv"));
  EXPECT_FALSE(test::ReadAll(Table("XR08243102.CSV")).empty());
  // A race without odds keeps the file made for it, empty.
  ASSERT_TRUE(std::filesystem::exists(Table("XR05243102.CSV")));
  EXPECT_EQ(std::filesystem::file_size(Table("XR05243102.CSV")), 0u);
  for (const std::string& m : messages()) EXPECT_EQ(m.find(SJ(u8"同名のファイル")), std::string::npos);
  // The cancelled race is not chosen.
  EXPECT_EQ(messages().back(), SJ(u8" 23 レース中 2 レース出力しました．"));

  // Exacta odds are not in the MJH file: every file stays empty.
  OutputDayOddsTables(*day_, 101);
  EXPECT_EQ(std::filesystem::file_size(Table("XU05243101.CSV")), 0u);
  EXPECT_EQ(messages().back(), SJ(u8" 23 レース中 0 レース出力しました．"));
}

TEST_F(OddsTableFilesTest, StoppedRunWritesNoMoreFiles) {
  test::StopAtOnceProgress stop;
  Vlm().set_progress(stop);
  OutputDayOddsTables(*day_, 100);
  OutputDayOddsTables(*day_, 600);
  Vlm().set_progress(env_.progress());
  // The first race's file is whole; the run ends there.
  size_t files = 0;
  for (const auto& e : std::filesystem::directory_iterator(env_.dir() / "tables")) {
    EXPECT_EQ(e.path().extension(), ".CSV");
    ++files;
  }
  EXPECT_EQ(files, 1u);
  EXPECT_EQ(messages().back(), SJ(u8"出力を中断しました"));
  EXPECT_FALSE(std::filesystem::exists(SjisToPath(TempFileName1())));
}

TEST_F(OddsTableFilesTest, RaceDataLineHeadsTheTableWhenSet) {
  Vlm().OddsFile.OutRaceData = 1;
  OutputDayOddsTables(*day_, 100);
  // The day list's short name is cut to 12 bytes.
  EXPECT_EQ(test::ReadAll(Table("XR05243101.CSV")),
            SJ(u8"2024060205030101,06月,02日,東京,1R,第1レース特,10:00発走,10頭,芝 左回り,1600m") + "\r\n" +
                TableReference("popularity_matrix_05243101.csv"));
}

TEST_F(OddsTableFilesTest, TrioListWithoutTrioOddsIsNamedByTheBareRaceKey) {
  OutputDayOddsTables(*day_, 116);
  ASSERT_TRUE(std::filesystem::exists(Table("05243101.CSV")));
  EXPECT_EQ(std::filesystem::file_size(Table("05243101.CSV")), 0u);
  EXPECT_FALSE(std::filesystem::exists(Table("N3R05243101.CSV")));
  // A race without odds gets no file.
  EXPECT_FALSE(std::filesystem::exists(Table("05243102.CSV")));
}

TEST_F(OddsTableFilesTest, ClipboardFormLeavesNoFile) {
  CopyToClipboard("before");
  OutputDayOddsTables(*day_, 600);
  std::string expected = TableReference("popularity_matrix_05243101.csv");
  for (char& c : expected) {
    if (c == ',') c = '\t';
  }
  // Each race's table headed by its race data line, then an empty line.
  expected = SJ(u8"2024060205030101\t06月\t02日\t東京\t1R\t第1レース特\t10:00発走\t10頭\t芝 左回り\t1600m") +
             "\r\n" + expected + "\r\n";
  std::string text;
  ClipboardText(&text);
  EXPECT_NE(text.find(expected), std::string::npos);
  EXPECT_EQ(text.find("before"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(SjisToPath(TempFileName1())));
  EXPECT_FALSE(std::filesystem::exists(env_.dir() / "tables"));
  EXPECT_EQ(messages().back(), SJ(u8" 23 レース中 2 レースのデータをクリップボードにコピーしました．") + "\r\n\r\n" +
                                   SJ(u8"そのままエクセル等に貼り付けることができます．"));

  // The trio list: no race has trio odds, yet no file is left either.
  OutputDayOddsTables(*day_, 616);
  EXPECT_FALSE(std::filesystem::exists(SjisToPath(TempFileName1())));
  EXPECT_FALSE(std::filesystem::exists(env_.dir() / "tables"));
}

}  // namespace
}  // namespace zelq
