// The training videos of the day's runners: which month files are read,
// which entries are in range, the sort, the fetch week by week through the
// local JV-Link folder and playing one.

#include <gtest/gtest.h>

#include <filesystem>

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/file_system.h"
#include "foundation/sjis_literal.h"
#include "intake/local_jv_link.h"
#include "dden_race_day_fixture.h"
#include "screens/raceday/dden_race_card_link.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "support/fake_common_dialogs.h"
#include "support/temp_dir.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using test::FakeDdenView;

class DayVideoRangeTest : public test::VlmTest {};

TEST_F(DayVideoRangeTest, MonthFilesAndRange) {
  struct Months {
    const char* day;
    int weeks;
    std::vector<std::string> months;
  };
  const Months months[] = {
      {"20240505", 2, {"202405", "202404"}},
      {"20240520", 2, {"202405"}},
      {"20240514", 2, {"202405", "202404"}},
      {"20240515", 2, {"202405"}},
      {"20240110", 2, {"202401", "202312"}},
      {"20240520", 4, {"202405", "202404"}},
      {"20240509", 9, {"202405", "202404"}},  // weeks outside 1-4 count as 2
      {"20240508", 1, {"202405"}},
  };
  for (const Months& m : months) {
    EXPECT_EQ(VideoMonthsToRead(m.day, m.weeks), m.months) << m.day << " " << m.weeks;
  }
  struct Range {
    const char* entry;
    bool in;
  };
  // Race day 5 May, two weeks: 21 April to 5 May.
  const Range ranges[] = {{"20240420", false}, {"20240421", true}, {"20240430", true},
                          {"20240505", true},  {"20240506", false}, {"2024x", false}};
  for (const Range& r : ranges) {
    EXPECT_EQ(VideoEntryInRange(std::string(r.entry) + "2021100001", "20240505", 2), r.in) << r.entry;
  }
}

class RaceDayVideosTest : public test::VlmTest {
 protected:
  RaceDayVideosTest() {
    Vlm().RaceCardRoot = Vlm().History.AddRoot(SJ(u8"出馬表"), 3);
    SetRaceCardOpener([this](const RaceCardOpening& o) {
      cards_.push_back(o.raceIndex);
      return true;
    });
    jvRoot_ = env_.dir() / "JV";
    std::filesystem::create_directories(jvRoot_ / "video");
    Vlm().SetJvLink(std::make_shared<LocalJvLink>(RealFileSystem(), jvRoot_));
    Vlm().JvLinkRecognised = true;
  }
  ~RaceDayVideosTest() override { SetRaceCardOpener(nullptr); }

  static void WriteMonth(const std::string& month, const std::vector<std::string>& entries) {
    const std::filesystem::path p = SjisToPath(CvDataPath(month));
    std::filesystem::create_directories(p.parent_path());
    std::string text;
    for (const std::string& e : entries) text += e + "\r\n";
    test::WriteAll(p, text);
  }
  // The entry of the card day's runner of a serial ("211" + "%5.5d" horse key).
  static std::string Entry(const std::string& date8, int serial) {
    return date8 + std::to_string(2021100000LL + serial);
  }
  std::vector<std::string> Listed(const TDden& d) const {
    std::vector<std::string> out;
    for (int row = 1; row <= static_cast<int>(d.VideoLines.size()); ++row) {
      out.push_back(d.VideoLines[static_cast<size_t>(d.VideoListRowIndex(row))].entry);
    }
    return out;
  }
  const std::vector<std::string>& messages() { return env_.messenger().texts(); }

  FakeDdenView view_;
  std::vector<int> cards_;
  std::filesystem::path jvRoot_;
};

TEST_F(RaceDayVideosTest, TheDaysRunnersInRangeAreListedFromBothMonths) {
  test::StoreCardDay("20240505");
  // Serial 1 runs in 東京 1R, serial 4 in 東京 2R; 99999 does not run.
  WriteMonth("202404", {Entry("20240420", 1), Entry("20240421", 1), Entry("20240428", 99999)});
  WriteMonth("202405", {Entry("20240501", 4), Entry("20240505", 1), Entry("20240506", 1)});
  TDden d(view_);
  ASSERT_TRUE(d.OpenRaceDay("240505"));
  EXPECT_EQ(d.VideoWeeks(), 2);
  // Sorted by place, race and runner: 東京 1R's horse first.
  EXPECT_EQ(Listed(d), (std::vector<std::string>{Entry("20240421", 1), Entry("20240505", 1), Entry("20240501", 4)}));
  EXPECT_EQ(d.VideoLines[0].runner, 0);    // race 0, first runner
  EXPECT_EQ(d.VideoLines[2].runner, 100);  // race 1, first runner
  EXPECT_EQ(d.VideoRangeText(), SJ(u8"2 週内"));
  EXPECT_EQ(d.VideoCountText(), SJ(u8"計 3 件"));
  EXPECT_EQ(d.VideoCell(1, 0).text, SJ(u8"東 1R"));
  EXPECT_EQ(d.VideoCell(1, 2).text, " 1");
  EXPECT_EQ(d.VideoCell(1, 7).text, " 14");
  EXPECT_EQ(d.VideoCell(1, 8).text, SJ(u8" 4月21日(日) (Wクリックで再生)"));
  EXPECT_EQ(d.VideoCell(0, 8).text, SJ(u8" 調教日"));

  // Newest first by the days-before column; the same header again only
  // reverses the reading, and once more gives the first order back.
  d.SortVideoList(7);
  const std::vector<std::string> newest{Entry("20240505", 1), Entry("20240501", 4), Entry("20240421", 1)};
  EXPECT_EQ(Listed(d), newest);
  d.SortVideoList(7);
  EXPECT_EQ(Listed(d), (std::vector<std::string>(newest.rbegin(), newest.rend())));
  d.SortVideoList(7);
  EXPECT_EQ(Listed(d), newest);

  // One week: only 5 May's and 1 May's entries.
  test::FakeCommonDialogs dialogs;
  dialogs.onText = [](std::string* text) {
    EXPECT_EQ(*text, "2");
    *text = "1";
    return true;
  };
  d.spbCVScanRangeClick();
  EXPECT_EQ(d.VideoWeeks(), 1);
  EXPECT_EQ(d.VideoLines.size(), 2u);
  dialogs.onText = [](std::string* text) {
    *text = "5";  // outside 1-4: nothing changes
    return true;
  };
  d.spbCVScanRangeClick();
  EXPECT_EQ(d.VideoWeeks(), 1);
}

TEST_F(RaceDayVideosTest, ADayOfTheTwentiethReadsOnlyItsMonth) {
  test::StoreCardDay("20240520");
  WriteMonth("202404", {Entry("20240430", 1)});
  WriteMonth("202405", {Entry("20240506", 1), Entry("20240505", 1)});
  TDden d(view_);
  ASSERT_TRUE(d.OpenRaceDay("240520"));
  EXPECT_EQ(Listed(d), std::vector<std::string>{Entry("20240506", 1)});
}

TEST_F(RaceDayVideosTest, TheListIsFetchedWeekByWeekAndPlayingSaysWhatIsMissing) {
  test::StoreCardDay("20240505");
  TDden d(view_);
  ASSERT_TRUE(d.OpenRaceDay("240505"));
  EXPECT_TRUE(d.VideoLines.empty());
  d.spbGetCMVListClick();
  EXPECT_EQ(messages().back(),
            SJ(u8"現在、映像リストが取得できないか、または、\r\n該当期間の映像リストデータは登録されていません."));

  test::WriteAll(jvRoot_ / "video" / "list_11_20240505.txt", Entry("20240503", 1) + "\r\n");
  test::WriteAll(jvRoot_ / "video" / "list_11_20240428.txt", Entry("20240424", 4) + "\r\n" + Entry("20240423", 99999) + "\r\n");
  const size_t said = messages().size();
  d.spbGetCMVListClick();
  EXPECT_EQ(messages().size(), said);
  EXPECT_EQ(Listed(d), (std::vector<std::string>{Entry("20240503", 1), Entry("20240424", 4)}));
  EXPECT_EQ(test::ReadAll(SjisToPath(CvDataPath("202404"))), Entry("20240424", 4) + "\r\n" + Entry("20240423", 99999) + "\r\n");

  // The service has no such video: the player says so.
  d.VideoCellClicked(1, 8);
  EXPECT_EQ(messages().back(), SJ(u8"この調教映像はありません"));
  // The race columns open the runner's card.
  d.VideoCellClicked(2, 0);
  EXPECT_EQ(cards_, std::vector<int>{1});
}

}  // namespace
}  // namespace zelq
