// The race-day menu's external index files over a generated season: the
// lines of the day's races, the days going back, and the answers refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "app/tvlm.h"
#include "app/wait_session.h"
#include "card_fixture.h"
#include "foundation/cp932.h"
#include "foundation/course_flags.h"
#include "foundation/date_texts.h"
#include "foundation/sjis_literal.h"
#include "screens/raceday/dden_bulk_index_files.h"
#include "screens/raceday/dden_bulk_run.h"
#include "support/fake_common_dialogs.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

std::string ReadIndexFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class BulkIndexDaysTest : public test::VlmTest {
 protected:
  BulkIndexDaysTest() {
    first_ = test::RegisterGeneratedSeason(2023);
    EXPECT_TRUE(stored_.Load(first_));
    std::filesystem::create_directories(env_.dir() / "DATA");
    Vlm().VelmorDir = PathToSjis(env_.dir() / "DATA");
  }
  TDden& menu() { return stored_.menu; }
  std::filesystem::path FileOf(const char* folder, const char* prefix, const std::string& date8) {
    return env_.dir() / "DATA" / folder / (prefix + date8.substr(2) + ".CSV");
  }
  const std::vector<std::string>& messages() { return env_.messenger().texts(); }

  std::string first_;
  test::StoredRaceDay stored_;
  test::FakeCommonDialogs dialogs_;
};

TEST_F(BulkIndexDaysTest, OneLinePerRaceWithValues) {
  // A later day of the season, whose runners have run before.
  for (int i = 0; i < 3; ++i) menu().mmOpenNextKaisaiClick();
  const std::string date8 = menu().Day.DayDate;
  EXPECT_EQ(ExternalIndexFileName(0, date8), Vlm().VelmorDir + "/ZI_DATA/ZI" + date8.substr(2) + ".CSV");
  EXPECT_EQ(ExternalIndexFileName(3, date8), Vlm().VelmorDir + "/VLX_DATA/TX" + date8.substr(2) + ".CSV");
  OutputExternalIndexDay(menu(), 0);
  const std::string text = ReadIndexFile(FileOf("ZI_DATA", "ZI", date8));
  // "race key,value,value,..." with CR LF, one line per race in day order;
  // races without a value are left out.
  const std::regex line("([0-9]{8})((,[0-9]+)+)\r\n");
  int lines = 0;
  size_t at = 0;
  int previous = -1;
  for (std::sregex_iterator it(text.begin(), text.end(), line), end; it != end; ++it) {
    EXPECT_EQ(static_cast<size_t>(it->position()), at);
    at = it->position() + it->length();
    int index = -1;
    for (int i = 0; i < menu().Day.RaceCount; ++i) {
      if (menu().Day.RaceRows[i].RaceKey == (*it)[1].str()) index = i;
    }
    ASSERT_GT(index, previous);
    previous = index;
    const RaceTable& row = menu().Day.RaceRows[static_cast<size_t>(index)];
    const std::string values = (*it)[2].str();
    EXPECT_EQ(std::count(values.begin(), values.end(), ','), row.EntryCount);
    EXPECT_NE(values.find_first_not_of(",0"), std::string::npos);  // some value
    ++lines;
  }
  EXPECT_EQ(at, text.size());
  EXPECT_GT(lines, 0);
  EXPECT_EQ(messages().back(), std::to_string(lines) + SJ(u8" レースの出力が完了しました"));
}

TEST_F(BulkIndexDaysTest, NoValueNoFile) {
  // The dummy value is 0 for every runner of this season: no line, no file,
  // and an older file of the name stays.
  const std::filesystem::path file = FileOf("DUMMY_DATA", "DMY", menu().Day.DayDate);
  OutputExternalIndexDay(menu(), 1);
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(messages().back(), SJ(u8"0 レースの出力が完了しました"));
  std::ofstream(file, std::ios::binary) << "old\r\n";
  OutputExternalIndexDay(menu(), 1);
  EXPECT_EQ(ReadIndexFile(file), "old\r\n");
}

TEST_F(BulkIndexDaysTest, StoppedWritesNoFile) {
  struct StopAtOnce final : WaitView {
    WaitSession* s = nullptr;
    void ShowText(std::string_view) override {}
    void DisableStopButton() override {}
    void CloseWait() override {}
    void PumpMessages() override { s->PressStop(); }
  } view;
  SetBulkWaitRunner([&view](const BulkWaitJob& job) {
    WaitSession session(view, false);
    view.s = &session;
    job(session);
  });
  OutputExternalIndexDay(menu(), 0);
  SetBulkWaitRunner(nullptr);
  EXPECT_EQ(messages().back(), SJ(u8"出力を中断しました"));
  EXPECT_FALSE(std::filesystem::exists(FileOf("ZI_DATA", "ZI", menu().Day.DayDate)));
}

TEST_F(BulkIndexDaysTest, RepeatedOverRacingDaysGoingBack) {
  // The fourth racing day of the season, three days going back.
  std::vector<std::string> days = {menu().Day.DayDate};
  for (int i = 0; i < 3; ++i) {
    menu().mmOpenNextKaisaiClick();
    days.push_back(menu().Day.DayDate);
  }
  ASSERT_NE(days[2], days[3]);
  dialogs_.onText = [](std::string* text) {
    EXPECT_EQ(*text, "1");
    *text = " 3 ";
    return true;
  };
  OutputExternalIndexDays(menu(), 0);
  EXPECT_EQ(dialogs_.captions.back(), SJ(u8"開催日数入力"));
  EXPECT_EQ(messages().back(), Date8ToJpText(days[1]) + SJ(u8"～") + Date8ToJpText(days[3]) +
                                   SJ(u8" の期間の 3 日分のデータを出力しました."));
  EXPECT_EQ(menu().Day.DayDate, days[1]);  // the earliest day reached
  EXPECT_TRUE(std::filesystem::exists(FileOf("ZI_DATA", "ZI", days[3])));

  // An end date equal to the shown day writes that day only.
  std::filesystem::remove_all(env_.dir() / "DATA" / "ZI_DATA");
  menu().mmOpenNextKaisaiClick();
  menu().mmOpenNextKaisaiClick();
  ASSERT_EQ(menu().Day.DayDate, days[3]);
  dialogs_.onText = [&days](std::string* text) {
    *text = days[3];
    return true;
  };
  OutputExternalIndexDays(menu(), 0);
  EXPECT_EQ(messages().back(), Date8ToJpText(days[3]) + SJ(u8"～") + Date8ToJpText(days[3]) +
                                   SJ(u8" の期間の 1 日分のデータを出力しました."));
  EXPECT_EQ(menu().Day.DayDate, days[3]);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(env_.dir() / "DATA" / "ZI_DATA"), {}), 1);

  // Seven digits are neither a number of days nor a date.
  dialogs_.onText = [](std::string* text) {
    *text = "2023010";
    return true;
  };
  OutputExternalIndexDays(menu(), 0);
  EXPECT_EQ(messages().back(), SJ(u8"入力された文字列　「2023010」　の内容を認識できませんでした.") + "\r\n\r\n" +
                                   SJ(u8"日数は半角数字４桁以内、日付は\"yyyymmdd\"の半角数字８桁で指定して下さい."));
  // 0 days and a cancel do nothing.
  const size_t before = messages().size();
  dialogs_.onText = [](std::string* text) {
    *text = "0";
    return true;
  };
  OutputExternalIndexDays(menu(), 0);
  dialogs_.onText = nullptr;
  OutputExternalIndexDays(menu(), 0);
  EXPECT_EQ(messages().size(), before);
}

}  // namespace
}  // namespace zelq
