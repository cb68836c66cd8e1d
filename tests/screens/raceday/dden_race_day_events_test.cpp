// The race-day menu's meeting information (the event list, the weather
// panels, the changes applied to the rows) and its day memo, from files as
// the real-time fetch and the user leave them.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/tvlm.h"
#include "foundation/change_notice_text.h"
#include "foundation/clipboard.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/external_files.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "dden_race_day_fixture.h"
#include "screens/raceday/dden_race_card_link.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "support/temp_dir.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using test::FakeDdenView;

// A notice record: its fields one after another, padded with blanks.
std::string Notice(std::initializer_list<std::string> fields, size_t length) {
  std::string r;
  for (const std::string& f : fields) r += f;
  r.resize(std::max(length, r.size()), ' ');
  return r;
}

// The card day's notices (東京 05, 京都 08, 2024-06-02), in arrival order.
const std::string kWeTokyo = Notice({"WE", "1", "20240602", "20240602050301", "06020830", "1", "112", "000"}, 40);
const std::string kWeKyoto = Notice({"WE", "1", "20240602", "20240602080301", "06020830", "1", "211", "000"}, 40);
const std::string kTime = Notice({"TC", "1", "20240602", "2024060205030103", "06020900", "1120", "1100"}, 43);
const std::string kCourse =
    Notice({"CC", "1", "20240601", "2024060208030102", "06011700", "1800", "24", "1600", "23", "1"}, 48);
const std::string kScratch = Notice({"AV", "1", "20240602", "2024060205030104", "06020945", "02"}, 78);
const std::string kScratchAgain = Notice({"AV", "1", "20240601", "2024060205030104", "06020945", "02"}, 78);
const std::string kGoing = Notice({"WE", "1", "20240602", "20240602050301", "06021015", "3", "423", "112"}, 40);
// Cut short before its codes: listed as it is, never read for the panel.
const std::string kShortWe = Notice({"WE", "1", "20240602", "20240602050301", "06021030"}, 33).substr(0, 33);

class RaceDayEventsTest : public test::VlmTest {
 protected:
  RaceDayEventsTest() {
    Vlm().RaceCardRoot = Vlm().History.AddRoot(SJ(u8"出馬表"), 3);
    SetRaceCardOpener([this](const RaceCardOpening& o) {
      cards_.push_back(o.raceIndex);
      return true;
    });
    test::StoreCardDay();
  }
  ~RaceDayEventsTest() override { SetRaceCardOpener(nullptr); }

  static void WriteEvents(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    const std::filesystem::path p = SjisToPath(EventFilePath(test::kCardDay6));
    std::filesystem::create_directories(p.parent_path());
    test::WriteAll(p, text);
  }
  static std::filesystem::path DiaryPath() { return SjisToPath(DiaryFile(test::kCardDay6)); }

  FakeDdenView view_;
  std::vector<int> cards_;
};

TEST_F(RaceDayEventsTest, TheEventListIsSortedByAnnouncementWithEachTextOnce) {
  WriteEvents({kWeTokyo, kWeKyoto, kTime, kCourse, kScratch, kScratchAgain, kGoing, kShortWe, ""});
  TDden d(view_);
  ASSERT_TRUE(d.OpenRaceDay(test::kCardDay6));
  // The loader's notes come first: the one of the horse excluded before the
  // draw links to the horse.
  const size_t notes = SplitTextLines(d.Day.NoticeText).size();
  ASSERT_EQ(notes, 3u);
  std::vector<DayEventItem> items = d.EventItems;
  ASSERT_EQ(items.size(), notes + 8);
  const auto excluded = std::find_if(items.begin(), items.begin() + 3, [](const DayEventItem& i) {
    return i.text.find(SJ(u8"【除外取消】")) != std::string::npos;
  });
  ASSERT_NE(excluded, items.begin() + 3);
  EXPECT_EQ(excluded->link, 100000000 + 21100900);
  items.erase(items.begin(), items.begin() + 2);  // items[0] is the last note
  // Then by announcement: the course change of the day before, the two first
  // weather reports (東京 before 京都), the time change, the scratch (its two
  // records say the same), the going change and the short record.
  auto raceText = [](const std::string& r) { return ChangeNoticeText(r).substr(20); };
  EXPECT_EQ(items[1].text, raceText(kCourse));
  EXPECT_EQ(items[1].link, 8030102);
  EXPECT_EQ(items[2].text, ChangeNoticeText(kWeTokyo));
  EXPECT_EQ(items[2].link, 0);
  EXPECT_EQ(items[3].text, ChangeNoticeText(kWeKyoto));
  EXPECT_EQ(items[4].text, raceText(kTime));
  EXPECT_EQ(items[4].link, 5030103);
  EXPECT_EQ(items[5].text, raceText(kScratch));
  EXPECT_EQ(items[5].link, 5030104);
  EXPECT_EQ(items[6].text, ChangeNoticeText(kGoing));
  EXPECT_EQ(items[7].text, kShortWe);
  EXPECT_TRUE(items[8].text.starts_with(SJ(u8"(最終更新日時：")));
  EXPECT_TRUE(items[8].text.ends_with(")"));
  EXPECT_FALSE(d.UpdateDateText.empty());
  // Texts as the list shows them, checked by hand.
  EXPECT_EQ(items[4].text, SJ(u8"09:00 【時刻変更】東京  3R 11:00 → 11:20"));
  EXPECT_EQ(items[2].text.substr(0, 22), SJ(u8"発売前【天候馬場】東京"));

  // The start-time and course changes reach the rows.
  const RaceTable& tokyo3 = d.Day.RaceRows[static_cast<size_t>(d.Day.FindRaceIndex("2024060205030103"))];
  EXPECT_EQ(tokyo3.PostTime, "11:20");
  EXPECT_TRUE(tokyo3.PostTimeChanged);
  const RaceTable& kyoto2 = d.Day.RaceRows[static_cast<size_t>(d.Day.FindRaceIndex("2024060208030102"))];
  EXPECT_EQ(kyoto2.Distance, 1800);
  EXPECT_EQ(kyoto2.TrackCode, 24);
  EXPECT_TRUE(kyoto2.CourseChanged);

  // A double click opens the card of a race's notice, nothing for weather.
  d.lbxEventDblClick(2 + 2);
  EXPECT_TRUE(cards_.empty());
  d.lbxEventDblClick(2 + 5);
  EXPECT_EQ(cards_, std::vector<int>{d.Day.FindRaceIndex("2024060205030104")});

  // The copy puts every item on the clipboard, CR LF after each.
  d.mmCopyKaisaiClick();
  std::string copied;
  ASSERT_TRUE(Clipboard().GetText(&copied));
  EXPECT_TRUE(copied.starts_with(d.EventItems[0].text + "\r\n" + d.EventItems[1].text + "\r\n"));
  EXPECT_TRUE(copied.ends_with(items[8].text + "\r\n"));
}

TEST_F(RaceDayEventsTest, APlaceButtonLeavesItsOwnRacecourseAndTheDaysNotes) {
  WriteEvents({kWeTokyo, kWeKyoto, kCourse, kScratch});
  TDden d(view_);
  ASSERT_TRUE(d.OpenRaceDay(test::kCardDay6));
  d.DispOldType = false;  // the list view
  ASSERT_EQ(d.Filter.placeTag[1], 8);
  d.Filter.placeDown[1] = true;  // 京都 only
  d.LoadEventList();
  // The notes but the one naming 東京 at its place column, 京都's two and
  // the update line.
  ASSERT_EQ(d.EventItems.size(), 2u + 3u);
  for (const DayEventItem& item : d.EventItems) {
    EXPECT_NE(item.text.substr(std::min<size_t>(item.text.size(), 18), 4), SJ(u8"東京")) << item.text;
  }
  EXPECT_EQ(d.EventItems[2].link, 8030102);
  EXPECT_EQ(d.EventItems[3].text, ChangeNoticeText(kWeKyoto));
  EXPECT_TRUE(d.EventItems[4].text.starts_with(SJ(u8"(最終更新日時：")));
  // The parallel view filters nothing.
  d.DispOldType = true;
  d.LoadEventList();
  EXPECT_EQ(d.EventItems.size(), 3u + 5u);
}

TEST_F(RaceDayEventsTest, TheWeatherPanelKeepsTheWeatherOverAGoingChange) {
  WriteEvents({kWeTokyo, kWeKyoto, kGoing, kShortWe});
  TDden d(view_);
  ASSERT_TRUE(d.OpenRaceDay(test::kCardDay6));
  ASSERT_TRUE(d.WeatherPanels[0].has_value());
  const WeatherLook& tokyo = *d.WeatherPanels[0];
  EXPECT_EQ(tokyo.weather, SJ(u8"晴"));   // the first report's, kept
  EXPECT_EQ(tokyo.turf, SJ(u8"稍重"));   // the going change's
  EXPECT_EQ(tokyo.dirt, SJ(u8"重"));
  EXPECT_EQ(tokyo.time, SJ(u8"10:15発表"));
  EXPECT_EQ(tokyo.timeBack, 0x00FFFFu);
  EXPECT_EQ(tokyo.weatherBack, 0xFFFFFFu);
  EXPECT_EQ(tokyo.turfBack, 0xFFFF80u);
  EXPECT_EQ(tokyo.dirtBack, 0xFFFF00u);
  ASSERT_TRUE(d.WeatherPanels[1].has_value());
  EXPECT_EQ(d.WeatherPanels[1]->weather, SJ(u8"曇"));
  EXPECT_EQ(d.WeatherPanels[1]->time, SJ(u8"8:30発表"));
  EXPECT_FALSE(d.WeatherPanels[2].has_value());
  // A record too short for its codes shows nothing.
  WeatherLook look;
  EXPECT_FALSE(ShowWeatherRecord(kShortWe, &look));
  EXPECT_FALSE(ShowWeatherRecord(kWeTokyo.substr(0, 36), &look));
  EXPECT_TRUE(ShowWeatherRecord(kWeTokyo.substr(0, 37), &look));
}

TEST_F(RaceDayEventsTest, WithoutNoticesOnlyTheNotesAreListed) {
  TDden d(view_);
  ASSERT_TRUE(d.OpenRaceDay(test::kCardDay6));
  EXPECT_EQ(d.EventItems.size(), SplitTextLines(d.Day.NoticeText).size());
  EXPECT_TRUE(d.UpdateDateText.empty());
  EXPECT_FALSE(d.WeatherPanels[0].has_value());
}

TEST_F(RaceDayEventsTest, TheDayMemoIsKeptInItsFile) {
  std::filesystem::create_directories(DiaryPath().parent_path());
  {
    TDden d(view_);
    ASSERT_TRUE(d.OpenRaceDay(test::kCardDay6));
    EXPECT_TRUE(d.DiaryText.empty());
    d.SetDiaryText(SJ(u8"雨の予報\r\n馬場注意"));
    d.SaveDiary();
    EXPECT_FALSE(d.DiaryModified);
    EXPECT_EQ(test::ReadAll(DiaryPath()), SJ(u8"雨の予報\r\n馬場注意"));

    // Edited outside (a later write time): the memo reads it again.
    test::WriteAll(DiaryPath(), SJ(u8"外で書いた"));
    std::filesystem::last_write_time(DiaryPath(),
                                     std::filesystem::last_write_time(DiaryPath()) + std::chrono::seconds(5));
    d.ReloadDiaryIfChanged();
    EXPECT_EQ(d.DiaryText, SJ(u8"外で書いた"));

    // Text typed and not saved is never replaced by the file.
    d.SetDiaryText(SJ(u8"打ちかけ"));
    std::filesystem::last_write_time(DiaryPath(),
                                     std::filesystem::last_write_time(DiaryPath()) + std::chrono::seconds(5));
    d.ReloadDiaryIfChanged();
    EXPECT_EQ(d.DiaryText, SJ(u8"打ちかけ"));
  }  // the menu ends: the typed text is saved
  EXPECT_EQ(test::ReadAll(DiaryPath()), SJ(u8"打ちかけ"));

  TDden d(view_);
  ASSERT_TRUE(d.OpenRaceDay(test::kCardDay6));
  EXPECT_EQ(d.DiaryText, SJ(u8"打ちかけ"));
  // A memo made blank deletes its file.
  d.SetDiaryText(" \r\n");
  d.SaveDiary();
  EXPECT_FALSE(std::filesystem::exists(DiaryPath()));
}

// The memo belongs to the file it was read from, also when the folder
// setting changed meanwhile.
TEST_F(RaceDayEventsTest, AChangedMemoGoesBackToTheFileItCameFrom) {
  const std::filesystem::path first = DiaryPath();
  std::filesystem::create_directories(first.parent_path());
  test::WriteAll(first, "old");
  TDden d(view_);
  ASSERT_TRUE(d.OpenRaceDay(test::kCardDay6));
  ASSERT_EQ(d.DiaryText, "old");
  const std::filesystem::path other = env_.dir() / "OTHER";
  std::filesystem::create_directories(other);
  Vlm().ExDiary = PathToSjis(other) + "/";
  ASSERT_NE(DiaryFile(test::kCardDay6), PathToSjis(first));
  d.SetDiaryText("new");
  d.SaveDiary();
  EXPECT_EQ(test::ReadAll(first), "new");
  EXPECT_TRUE(std::filesystem::is_empty(other));
}

TEST_F(RaceDayEventsTest, AnotherDayLoadSavesTheShownDaysMemo) {
  std::filesystem::create_directories(DiaryPath().parent_path());
  test::StoreCardDay("20240609");
  TDden d(view_);
  ASSERT_TRUE(d.OpenRaceDay(test::kCardDay6));
  d.SetDiaryText("kept");
  ASSERT_TRUE(d.LoadRaceDay("240609"));
  EXPECT_EQ(test::ReadAll(DiaryPath()), "kept");
  EXPECT_TRUE(d.DiaryText.empty());
}

// A memo that cannot be saved (its folder is missing) is never dropped by a
// day change: the shown day stays with the typed text, and reloading that
// same day keeps it too. Once it can be saved, the change goes ahead.
TEST_F(RaceDayEventsTest, AMemoThatCannotBeSavedKeepsTheShownDay) {
  test::StoreCardDay("20240609");
  TDden d(view_);
  ASSERT_TRUE(d.OpenRaceDay(test::kCardDay6));
  ASSERT_FALSE(std::filesystem::exists(DiaryPath().parent_path()));
  d.SetDiaryText("typed");
  const size_t before = env_.messenger().texts().size();
  EXPECT_FALSE(d.LoadRaceDay("240609"));
  EXPECT_GT(env_.messenger().texts().size(), before);  // the save failure is told
  EXPECT_EQ(d.Day.DayDate, "20240602");
  EXPECT_EQ(d.DiaryText, "typed");
  EXPECT_TRUE(d.DiaryModified);
  ASSERT_TRUE(d.LoadRaceDay(test::kCardDay6));
  EXPECT_EQ(d.DiaryText, "typed");

  std::filesystem::create_directories(DiaryPath().parent_path());
  ASSERT_TRUE(d.LoadRaceDay("240609"));
  EXPECT_EQ(test::ReadAll(DiaryPath()), "typed");
  EXPECT_EQ(d.Day.DayDate, "20240609");
}

}  // namespace
}  // namespace zelq
