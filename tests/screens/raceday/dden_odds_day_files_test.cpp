// The race-day menu's odds files for other programs over a generated day:
// the odds come from an extended MJH file of the day in the MJH input
// folder (odds source 7); the runs write the odds CSV, the extended MJH file
// and the pseudo PAT V50 files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "devtools/season_generator.h"
#include "foundation/data_paths.h"
#include "foundation/combination_index.h"
#include "foundation/cp932.h"
#include "foundation/progress.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "intake/odds/mjh_odds.h"
#include "intake/odds/odds_sources.h"
#include "intake/odds/odds_texts.h"
#include "intake/odds/pat_v50_odds.h"
#include "dden_odds_day_test_data.h"
#include "dden_race_day_fixture.h"
#include "screens/raceday/dden_odds_day_files.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/raceday/dden_race_selection.h"
#include "support/batched_records.h"
#include "support/fake_common_dialogs.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

constexpr const char* kTokyo1 = "05243101";
constexpr const char* kKyoto2 = "08243102";

// The card day of 2024-06-02 with ten runners a race; Tokyo 1R and Kyoto 2R
// have win, place, bracket quinella and quinella odds in the MJH input file.
class OddsDayFilesTest : public test::VlmTest {
 protected:
  OddsDayFilesTest() {
    Vlm().RaceCardRoot = Vlm().History.AddRoot(SJ(u8"出馬表"), 3);
    test::StoreCardDay("20240602", 10);
    day_ = std::make_unique<TDden>(view_);
    EXPECT_TRUE(day_->OpenRaceDay(test::kCardDay6));
    Vlm().OddsFile.OddsFileFlag.Set(1, '1');
    Vlm().MJHOddsDir = Folder("mjhin");
    for (const char* key : {kTokyo1, kKyoto2}) {
      inputText_ += ExtendedMjhOddsText(DayOddsFileRace(day_->Day, IndexOf(key)), *test::FieldOfTenOdds(key[1] == '5' ? 0 : 5));
    }
    std::ofstream(env_.dir() / "mjhin" / "RX240602.TXT", std::ios::binary) << inputText_;
  }
  ~OddsDayFilesTest() override { SetRaceSelectionDialog(nullptr); }

  std::string Folder(const char* name) {
    std::filesystem::create_directories(env_.dir() / name);
    return PathToSjis(env_.dir() / name) + "/";
  }
  int IndexOf(const std::string& raceKey) const {
    for (int i = 0; i < day_->Day.RaceCount; ++i) {
      if (day_->Day.RaceRows[i].RaceKey == raceKey) return i;
    }
    return -1;
  }
  const std::vector<std::string>& messages() { return env_.messenger().texts(); }
  void AcceptSelection() {
    SetRaceSelectionDialog([this](TSelRaceCond& copy, TDden&, int operation) {
      offered_ = copy;
      code_ = operation;
      return true;
    });
  }

  test::FakeDdenView view_;
  std::unique_ptr<TDden> day_;
  std::string inputText_;
  TSelRaceCond offered_;
  int code_ = 0;
};

TEST_F(OddsDayFilesTest, TheMjhDayFileHoldsEveryRaceWithOdds) {
  const std::string out = Folder("mjhout");
  Vlm().MjhOutputDir = out;
  OutputDayExtendedMjh(*day_);
  // The races come back as the input file has them, in day order.
  EXPECT_EQ(test::ReadAll(env_.dir() / "mjhout" / "RX240602.TXT"), inputText_);
  EXPECT_EQ(messages().back(), out + "RX240602.TXT" + SJ(u8" へ") + "\r\n\n 2" + SJ(u8" レース分の出力が終了しました"));
  EXPECT_TRUE(OddsSourceEnabled(kSourceMjh));

  // Into the folder the source reads: the source is off during the run (so
  // no race has odds) and on again afterwards.
  Vlm().MjhOutputDir = Vlm().MJHOddsDir;
  OutputDayExtendedMjh(*day_);
  EXPECT_EQ(test::ReadAll(env_.dir() / "mjhin" / "RX240602.TXT"), "");
  EXPECT_TRUE(messages().back().ends_with(" 0" + SJ(u8" レース分の出力が終了しました")));
  EXPECT_TRUE(OddsSourceEnabled(kSourceMjh));

  Vlm().MjhOutputDir = "  ";
  OutputDayExtendedMjh(*day_);
  EXPECT_EQ(messages().back(), SJ(u8"拡張MJH形式出力用のフォルダが指定されていません"));
}

TEST_F(OddsDayFilesTest, AStoppedDayRunWritesNoFileAndRestoresTheSwitch) {
  Vlm().MjhOutputDir = Vlm().MJHOddsDir;
  test::StopButton stop;
  stop.pressAt = 3;
  Vlm().set_progress(stop);
  OutputDayExtendedMjh(*day_);
  Vlm().set_progress(env_.progress());
  EXPECT_EQ(test::ReadAll(env_.dir() / "mjhin" / "RX240602.TXT"), inputText_);  // kept as it was
  EXPECT_EQ(messages().back(), SJ(u8"出力を中断しました"));
  EXPECT_TRUE(OddsSourceEnabled(kSourceMjh));
  EXPECT_FALSE(Vlm().StopRequested);

  // The odds CSV: its replacing file is dropped, the old one stays.
  Vlm().CsvOutputDir = Folder("csv");
  std::ofstream(env_.dir() / "csv" / "OD240602.CSV", std::ios::binary) << "old\r\n";
  test::FakeCommonDialogs dialogs;
  dialogs.onFile = [](const FileChooserRequest& r) { return r.initialName; };
  env_.messenger().Script(Answer::kOverwrite);
  test::StopButton stop2;
  stop2.pressAt = 1;
  Vlm().set_progress(stop2);
  OutputDayOddsCsv(*day_);
  Vlm().set_progress(env_.progress());
  EXPECT_EQ(test::ReadAll(env_.dir() / "csv" / "OD240602.CSV"), "old\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(env_.dir() / "csv"), {}), 1);
  EXPECT_TRUE(OddsSourceEnabled(kSourceCsv));
}

TEST_F(OddsDayFilesTest, TheOddsCsvOfTheDayGoesToTheChosenFile) {
  const std::string folder = Folder("csv");
  Vlm().CsvOutputDir = folder;
  test::FakeCommonDialogs dialogs;
  std::string title;
  dialogs.onFile = [&](const FileChooserRequest& r) {
    title = r.title;
    return r.initialName;
  };
  SetOddsSourceEnabled(kSourceCsv, false);  // a switch that was off stays off
  OutputDayOddsCsv(*day_);
  EXPECT_FALSE(OddsSourceEnabled(kSourceCsv));
  SetOddsSourceEnabled(kSourceCsv, true);
  EXPECT_EQ(title, SJ(u8"オッズCSV形式一括出力ファイル名の指定"));
  const std::string text = test::ReadAll(env_.dir() / "csv" / "OD240602.CSV");
  // One line per runner of the two races with odds, Tokyo first.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 20);
  EXPECT_TRUE(text.starts_with("0524310101, 10,")) << text.substr(0, 20);
  EXPECT_EQ(messages().back(), folder + "OD240602.CSV" + SJ(u8" へ") + "\r\n\n 2" + SJ(u8" レース分の出力が終了しました"));

  // Another file: the source that reads the day's odds CSV stays on during
  // the run, so with the MJH source off the races take their odds from the
  // file just written.
  Vlm().MainWindow.WindowFlag.Set(24, '1');
  SetOddsSourceEnabled(kSourceMjh, false);
  dialogs.onFile = [&](const FileChooserRequest&) { return folder + "OTHER.CSV"; };
  OutputDayOddsCsv(*day_);
  SetOddsSourceEnabled(kSourceMjh, true);
  EXPECT_EQ(messages().back(), folder + "OTHER.CSV" + SJ(u8" へ") + "\r\n\n 2" + SJ(u8" レース分の出力が終了しました"));
  EXPECT_TRUE(test::ReadAll(env_.dir() / "csv" / "OTHER.CSV").starts_with("0524310101, 10,"));

  // Nothing chosen: nothing happens.
  dialogs.onFile = nullptr;
  const size_t before = messages().size();
  OutputDayOddsCsv(*day_);
  EXPECT_EQ(messages().size(), before);
}

TEST_F(OddsDayFilesTest, PatV50FilesOfTheChosenRaces) {
  AcceptSelection();
  const std::string out = PathToSjis(env_.dir() / "pat" / "v50");
  Vlm().PatV50OutputDir = out;
  Vlm().PatV50Dir = out;
  SetOddsSourceEnabled(kSourcePatV50, true);
  env_.messenger().Script(Answer::kYes);  // create the missing folder
  OutputPatV50Odds(*day_);
  EXPECT_EQ(code_, 2600);
  EXPECT_EQ(offered_.Title, SJ(u8"擬似PAT V50形式・一括出力レースの選択"));
  EXPECT_EQ(offered_.State[static_cast<size_t>(IndexOf("05243105"))], kRaceNotChosen);  // cancelled
  EXPECT_EQ(offered_.State[static_cast<size_t>(IndexOf(kTokyo1))], kRaceChosen);
  for (const char* name : {"ZO-511.JRA", "UO-511.JRA", "ZO-812.JRA", "UO-812.JRA"}) {
    EXPECT_TRUE(std::filesystem::exists(env_.dir() / "pat" / "v50" / name)) << name;
  }
  EXPECT_EQ(std::filesystem::file_size(env_.dir() / "pat" / "v50" / "ZO-511.JRA"), 861u);
  EXPECT_FALSE(std::filesystem::exists(env_.dir() / "pat" / "v50" / "SO-511.JRA"));
  EXPECT_EQ(messages().back(), SJ(u8"擬似PAT V50形式で") + "\r\n\n 2" + SJ(u8" レース分の出力が終了しました"));
  EXPECT_TRUE(OddsSourceEnabled(kSourcePatV50));

  // Stopped after the first race: its files are whole, the second race has none.
  std::filesystem::remove_all(env_.dir() / "pat" / "v50");
  std::filesystem::create_directories(env_.dir() / "pat" / "v50");
  test::StopButton stop;
  stop.pressAt = 1;
  Vlm().set_progress(stop);
  OutputPatV50Odds(*day_);
  Vlm().set_progress(env_.progress());
  EXPECT_EQ(std::filesystem::file_size(env_.dir() / "pat" / "v50" / "UO-511.JRA"), 3993u);
  EXPECT_FALSE(std::filesystem::exists(env_.dir() / "pat" / "v50" / "ZO-812.JRA"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(env_.dir() / "pat" / "v50"), {}), 2);
  EXPECT_TRUE(messages().back().starts_with(SJ(u8"出力を中断しました")));
  EXPECT_TRUE(OddsSourceEnabled(kSourcePatV50));

  // Folder problems.
  Vlm().PatV50OutputDir = "";
  OutputPatV50Odds(*day_);
  EXPECT_EQ(messages().back(),
            SJ(u8"擬似PAT V50形式出力用のフォルダが指定されていません.環境設定の「オッズ出力」で指定して下さい"));
  Vlm().PatV50OutputDir = out + "/missing";
  env_.messenger().Script(Answer::kNo);
  OutputPatV50Odds(*day_);
  EXPECT_EQ(messages().back(),
            SJ(u8"擬似PAT V50形式出力用フォルダ[") + out + "/missing" + SJ(u8"]が存在しませんので処理を中止します"));
}

// A generated day of stored results whose main races have every kind of
// final odds: the pseudo PAT V50 run writes each group's file, the body
// weights where the day's weight announcement was fetched.
// A file that cannot be written ends the run at once, with its switch put
// back; the files written before it stay whole.
TEST_F(OddsDayFilesTest, AFileErrorEndsThePatV50RunAndRestoresTheSwitch) {
  AcceptSelection();
  const std::string out = Folder("v50");
  Vlm().PatV50OutputDir = out;
  Vlm().PatV50Dir = out;
  SetOddsSourceEnabled(kSourcePatV50, true);
  std::filesystem::create_directories(env_.dir() / "v50" / "UO-511.JRA");  // a folder in the file's place
  OutputPatV50Odds(*day_);
  EXPECT_EQ(messages().back(), SJ(u8"ファイル[") + out + "UO-511.JRA" + SJ(u8"]の保存ができませんでした"));
  EXPECT_EQ(std::filesystem::file_size(env_.dir() / "v50" / "ZO-511.JRA"), 861u);
  EXPECT_FALSE(std::filesystem::exists(env_.dir() / "v50" / "ZO-812.JRA"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(env_.dir() / "v50"), {}), 2);
  EXPECT_TRUE(OddsSourceEnabled(kSourcePatV50));
}

class OddsDayGeneratedTest : public test::VlmTest {};

TEST_F(OddsDayGeneratedTest, PatV50FilesOfEveryGroup) {
  test::TestVlm& env = env_;
  const devtools::GeneratedSeason season =
      devtools::GenerateSeason(2023, devtools::SeasonOptions{.small = true, .odds = true});
  ASSERT_TRUE(season.problem.empty()) << season.problem;
  std::string firstDay;
  test::BatchedRecords batched(Vlm());
  for (const devtools::JvDataFile& f : season.files) {
    devtools::ForEachRecord(f, [&](std::string_view r) { batched.Dispatch(r); });
    if (f.kind == "RA" && firstDay.empty()) firstDay = f.name.substr(4, 6);
  }
  batched.Finish();
  Vlm().CloseStoreFiles();
  test::FakeDdenView view;
  TDden day(view);
  ASSERT_TRUE(day.OpenRaceDay(firstDay));
  int main = -1;
  for (int i = 0; i < day.Day.RaceCount && main < 0; ++i) {
    if (day.Day.RaceRows[static_cast<size_t>(i)].RaceNo == 11) main = i;
  }
  ASSERT_GE(main, 0);
  const RaceTable& row = day.Day.RaceRows[static_cast<size_t>(main)];
  const std::string raceId = RaceKeyToRaceId(row.RaceKey, row.Month + row.Day);
  devtools::JvRecordBuilder wh("WH");
  wh.Header('1', "20" + firstDay).SetRaceId(raceId).Set("HappyoTime", row.Month + row.Day + "0930");
  for (int h = 1; h <= row.EntryCount && h <= 18; ++h) {
    wh.SetAt("Umaban", h - 1, h).SetAt("BaTaijyu", h - 1, 470 + h).SetAt("ZogenFugo", h - 1, "+").SetAt("ZogenSa", h - 1, h);
  }
  ASSERT_TRUE(wh.ok()) << wh.error();
  std::filesystem::create_directories(SjisToPath(BataijuTempPath(raceId)).parent_path());
  std::ofstream(SjisToPath(BataijuTempPath(raceId)), std::ios::binary) << wh.record();

  const std::filesystem::path out = env.dir() / "v50";
  std::filesystem::create_directories(out);
  Vlm().PatV50OutputDir = PathToSjis(out);
  SetRaceSelectionDialog([](TSelRaceCond&, TDden&, int) { return true; });
  OutputPatV50Odds(day);
  SetRaceSelectionDialog(nullptr);
  for (const auto& [file, length] : {std::pair{PatV50File::kZO, 861u}, {PatV50File::kUO, 3993u},
                                     {PatV50File::kSO, 3827u}, {PatV50File::kYO, 12395u},
                                     {PatV50File::kUT, 270u}, {PatV50File::kKS, 849u}}) {
    const std::filesystem::path written = out / PatV50FileName(file, row.RaceKey);
    ASSERT_TRUE(std::filesystem::exists(written)) << written;
    EXPECT_EQ(std::filesystem::file_size(written), length) << written;
    EXPECT_EQ(test::ReadAll(written).back(), '\r') << written;
  }
  // Every race of the day with a result has its result file; no work file
  // is left behind.
  for (int i = 0; i < day.Day.RaceCount; ++i) {
    const std::string& key = day.Day.RaceRows[static_cast<size_t>(i)].RaceKey;
    EXPECT_TRUE(std::filesystem::exists(out / PatV50FileName(PatV50File::kKS, key))) << key;
  }
  for (const auto& e : std::filesystem::directory_iterator(out)) {
    EXPECT_EQ(e.path().extension(), ".JRA") << e.path();
  }
  EXPECT_TRUE(env.messenger().texts().back().ends_with(" " + std::to_string(day.Day.RaceCount) +
                                                       SJ(u8" レース分の出力が終了しました")))
      << env.messenger().texts().back();
}

}  // namespace
}  // namespace zelq
