// The JV-Link features of the main window over the local JV-Link: silks,
// video states and playing, training-video lists, course pictures.

#include "intake/jv_features.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "devtools/jv_record_builder.h"
#include "foundation/course_flags.h"
#include "foundation/cp932.h"
#include "foundation/file_system.h"
#include "foundation/sjis_literal.h"
#include "intake_fixture.h"

namespace zelq {
namespace {

namespace fs = std::filesystem;

// Starts with the JV-Link marked as recognised, since the features stop early without that mark.
// Tests that need the other case clear the flag themselves.
class JvFeaturesTest : public test::IntakeTest {
 protected:
  JvFeaturesTest() { vlm().JvLinkRecognised = true; }
  const std::vector<std::string>& texts() { return env_.messenger().texts(); }
  // Replaces only the link held by the application state. link_ still points to the old object, so
  // errors set up through link_ do not reach the new one.
  void UseVersion(const char* version) {
    vlm().SetJvLink(std::make_shared<LocalJvLink>(RealFileSystem(), jvRoot(), version));
  }
  fs::path Data(const std::string& name) const { return env_.dir() / "DATA" / name; }
  // The expected part is UTF-8 and the messages are code page 932, so the part is converted before
  // the bytes are searched.
  static bool Contains(const std::string& text, const char8_t* part) {
    return text.find(detail::SjisFromU8(part)) != std::string::npos;
  }
};

TEST_F(JvFeaturesTest, SilksCodesAndResults) {
  // Each line of the index is a description, a tab and a file name. The second name leads out of
  // the folder and is used further down.
  PutJvFile("silks/index.txt",
            SJ(u8"青，白星散らし") + "\tblue.bmp\r\n" + SJ(u8"赤") + "\t../escape.bmp\r\n");
  PutJvFile("silks/blue.bmp", "BMblue");
  // Codes outside 1..1000000 and a missing description ask nothing of JV-Link.
  EXPECT_EQ(vlm().DownloadFukuData(0, SJ(u8"青"), 0), kFukuBadCode);
  EXPECT_EQ(vlm().DownloadFukuData(1000001, SJ(u8"青"), 0), kFukuBadCode);
  EXPECT_EQ(vlm().DownloadFukuData(123, "", 0), kFukuNoDescription);
  EXPECT_TRUE(texts().empty());

  EXPECT_EQ(vlm().DownloadFukuData(123, SJ(u8"青，白星散らし"), 0), 0);
  // The file name is the code padded to six digits, so 123 becomes 000123.bmp; only the test code
  // has a fixed name.
  EXPECT_EQ(test::ReadAll(Data("FUKU_DATA/000123.bmp")), "BMblue");
  EXPECT_EQ(vlm().DownloadFukuData(kFukuTestCode, SJ(u8"青，白星散らし"), 0), 0);
  EXPECT_EQ(test::ReadAll(Data("FUKU_DATA/test.bmp")), "BMblue");

  // The description of the owner's BN record when none is given.
  devtools::JvRecordBuilder bn("BN");
  bn.Header('1', "20240101")
      .Set("BanusiCode", 456)
      .Set("BanusiName", SJ(u8"ゼルク"))
      .Set("Fukusyoku", SJ(u8"青，白星散らし"));
  ASSERT_TRUE(bn.ok()) << bn.error();
  // Storing the record is what lets the next call, with an empty description, find the owner's
  // silks by code 456.
  ASSERT_TRUE(vlm().EntJvBN(bn.record()));
  EXPECT_EQ(vlm().DownloadFukuData(456, "", 0), 0);
  EXPECT_TRUE(fs::exists(Data("FUKU_DATA/000456.bmp")));
  EXPECT_TRUE(texts().empty());

  // No picture: a message in mode 0 only, the owner listed, an old picture removed.
  test::WriteAll(Data("FUKU_DATA/000789.bmp"), "old");
  EXPECT_EQ(vlm().DownloadFukuData(789, SJ(u8"緑"), 1), -1);
  EXPECT_TRUE(texts().empty());
  EXPECT_EQ(vlm().DownloadFukuData(789, SJ(u8"緑"), 0), -1);
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_TRUE(Contains(texts()[0], u8"この勝負服データのダウンロードができませんでした."));
  EXPECT_TRUE(Contains(texts()[0], u8"緑"));
  EXPECT_FALSE(fs::exists(Data("FUKU_DATA/000789.bmp")));
  // Two failed tries for 789 leave a single entry.
  EXPECT_EQ(vlm().NoFukuOwners, std::vector<int>{789});
  // A file name in the index that leaves the silks folder names no picture.
  EXPECT_EQ(vlm().DownloadFukuData(790, SJ(u8"赤"), 2), -1);
  EXPECT_EQ(vlm().NoFukuOwners, (std::vector<int>{789, 790}));
  // A later picture takes the owner off the list.
  EXPECT_EQ(vlm().DownloadFukuData(789, SJ(u8"青，白星散らし"), 0), 0);
  EXPECT_EQ(vlm().NoFukuOwners, std::vector<int>{790});
}

TEST_F(JvFeaturesTest, SilksNeedAJvLinkThatDrawsThem) {
  const size_t before = texts().size();
  // The version text "0220" appears in the message below as 2.2.0.
  UseVersion("0220");
  EXPECT_EQ(vlm().DownloadFukuData(123, SJ(u8"青"), 2), kFukuOldJvLink);
  EXPECT_EQ(texts().size(), before);  // quiet
  EXPECT_EQ(vlm().DownloadFukuData(123, SJ(u8"青"), 0), kFukuOldJvLink);
  ASSERT_EQ(texts().size(), before + 1);
  EXPECT_TRUE(Contains(texts().back(), u8"このJV-Linkは勝負服データに対応していません."));
  EXPECT_NE(texts().back().find("[ JV-Link Ver 2.2.0 ]"), std::string::npos);

  vlm().JvLinkRecognised = false;
  // The missing JV-Link is reported as a question, and this answers it with no.
  env_.messenger().set_fallback(Answer::kNo);
  EXPECT_EQ(vlm().DownloadFukuData(123, SJ(u8"青"), 0), kFukuNoJvLink);
  EXPECT_EQ(texts().size(), before + 2);  // the JV-Link-missing question
}

TEST_F(JvFeaturesTest, SilksFailuresBeyondNoPictureAreShownInModeOne) {
  PutJvFile("errors.txt", "fukufile -502\n");
  // Init runs after errors.txt is written, so that the link takes up the forced result for the
  // silks call.
  ASSERT_EQ(link_->Init("ZELQ"), 0);
  EXPECT_EQ(vlm().DownloadFukuData(123, SJ(u8"青"), 1), -502);
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_TRUE(Contains(texts()[0], u8"ダウンロードに失敗しました"));
  // An error such as -502 does not say that the owner has no picture, so the owner is not listed.
  EXPECT_TRUE(vlm().NoFukuOwners.empty());
}

// Now is 2024-06-01 10:00 (600 minutes).
TEST_F(JvFeaturesTest, RaceVideoStates) {
  // A line holds the video kind and the race id; kind 00 is the race itself and 01 the paddock.
  PutJvFile("video/available.txt", "00 2024060105030811\r\n");
  // The table has twelve places per course, so course 05 race 10 is at 5 * 12 + 10 = 70. The
  // course and the race number are digits 9 to 10 and 15 to 16 of the id.
  vlm().RaceVideoTable[5 * 12 + 10] = 1;  // 東京 10R marked today
  const std::string today11 = "2024060105030811", today10 = "2024060105030810";
  struct Case {
    std::string id, post;
    bool cached;
    std::uint8_t flags, cls;
    int state;
  } cases[] = {
      {"2024", "", false, 0, 0, 1},                   // not a race id
      {"2024060205030811", "10:00", false, 0, 0, 1},  // a later day
      {"2001053105030811", "", false, 0, 0x10, 1},    // 2001, no G1
      {"2001053105030811", "", false, 0, 0xC1, 2},    // 2001, a flat G1
      {"2001053105030811", "", false, kCourseJump, 0xC1, 1},
      {"2002053105030811", "", false, 0, 0x10, 2},
      {today11, "09:56", false, 0, 0, 1},   // not yet post + 4
      {today11, "08:59", false, 0, 0, 2},   // post + 61
      {today11, "09:55", true, 0, 0, 0},    // cached, not in the table
      {today10, "09:55", true, 0, 0, 12},   // cached, in the table
      {today11, "09:55", false, 0, 0, 12},  // the service has it
      {today10, "0955", false, 0, 0, 11},   // the service has not
  };
  // With the clock at minute 600, a post time of 09:56 (596) plus 4 is 600 and still too early,
  // while 09:55 gives 599 and is open. 08:59 lies 61 minutes back and is already over.
  for (const Case& c : cases) {
    EXPECT_EQ(vlm().GetRaceVideoState(c.id, c.post, c.cached, c.flags, c.cls), c.state)
        << c.id << " " << c.post << (c.cached ? " cached" : "");
  }
  vlm().JvLinkRecognised = false;
  // The same arguments gave 12 above, so the missing JV-Link is decided before the service is
  // asked.
  EXPECT_EQ(vlm().GetRaceVideoState(today11, "09:55", false, 0, 0), -3);
}

TEST_F(JvFeaturesTest, PaddockVideoStates) {
  PutJvFile("video/available.txt", "01 2024060105030811\r\n");
  const std::string today = "2024060105030811";
  struct Case {
    std::string id, post;
    int state;
  } cases[] = {
      {"2012092105030811", "", 1},
      {"2012092205030811", "", 2},
      {today, "11:15", 1},   // until post - 75
      {today, "09:49", 2},   // after post + 10
      {today, "11:14", 12},  // in between: the service has it
      {"2024060105030812", "11:14", 11},
  };
  // Now is minute 600 here too. 11:15 is 675, and 675 - 75 = 600 is still too early; 11:14 gives
  // 599 and is open. 09:49 is 589, and 589 + 10 = 599 has passed. The first two rows show the
  // oldest day with paddock videos, 2012-09-22.
  for (const Case& c : cases) {
    EXPECT_EQ(vlm().GetPaddockVideoState(c.id, c.post, false), c.state) << c.id << " " << c.post;
  }
  // A cached answer is taken from the table even though the service has this video: 0 while the
  // place is unmarked, 12 once it is marked.
  EXPECT_EQ(vlm().GetPaddockVideoState(today, "11:14", true), 0);
  vlm().PaddockVideoTable[5 * 12 + 11] = 1;
  EXPECT_EQ(vlm().GetPaddockVideoState(today, "11:14", true), 12);
}

TEST_F(JvFeaturesTest, PlayingVideos) {
  const std::string id = "2024060105030811";
  EXPECT_EQ(vlm().PlayRaceVideo(kVideoPlay, -1, "20240601", -1), -1);
  EXPECT_EQ(vlm().PlayRaceVideo(kVideoCheck, -1, id, -1), -1);
  EXPECT_EQ(vlm().PlayRaceVideo(kVideoPlay, -1, id, -1), -1);
  // Only the third call shows a message: a key that is no race id and a mere check both fail
  // silently.
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_EQ(texts()[0], SJ(u8"このレースの映像は、現在は提供されていません."));

  // There, but no player runs here.
  PutJvFile("video/available.txt", "00 " + id + "\r\n01 " + id + "\r\n");
  // The check asks only whether the video exists, so it succeeds even where playing then fails.
  EXPECT_EQ(vlm().PlayRaceVideo(kVideoCheck, -1, id, -1), 0);
  EXPECT_EQ(vlm().PlayRaceVideo(kVideoPlay, -1, id, -1), -1);
  EXPECT_EQ(texts().back(), SJ(u8"現在、このレースの映像の再生ができません."));
  EXPECT_EQ(vlm().PlayPaddockVideo(kVideoPlay, id), -1);
  EXPECT_EQ(texts().back(), SJ(u8"現在、このレースのパドック映像の再生ができません."));
  const size_t shown = texts().size();
  EXPECT_EQ(vlm().PlayRaceVideo(kVideoQuiet, -1, id, -1), -1);
  EXPECT_EQ(texts().size(), shown);

  // The video exists but cannot play here: the guide follows the message
  // under its option, the paddock video's under its own.
  std::vector<std::string> opened;
  vlm().RaceVideoGuideHandler = [&](const std::string& key, const std::string& mmdd) {
    opened.push_back(key + "/" + mmdd);
  };
  vlm().Entd.WindowFlag.SetOn(11, false);
  vlm().Entd.WindowFlag.SetOn(18, false);
  EXPECT_EQ(vlm().PlayRaceVideo(kVideoPlay, -1, id, -1), -1);
  EXPECT_TRUE(opened.empty());
  vlm().Entd.WindowFlag.SetOn(11, true);
  EXPECT_EQ(vlm().PlayRaceVideo(kVideoPlay, -1, id, -1), -1);
  EXPECT_EQ(texts().back(), SJ(u8"現在、このレースの映像の再生ができません."));
  // The key is built from the race id: course 05, year 24, then 03 and 08 without their leading
  // zeros, and race 11, which makes 05243811. Month and day are passed separately.
  EXPECT_EQ(opened, (std::vector<std::string>{"05243811/0601"}));
  EXPECT_EQ(vlm().PlayPaddockVideo(kVideoPlay, id), -1);
  // Still one, because option 11 covers the race video only; the paddock guide waits for option
  // 18.
  EXPECT_EQ(opened.size(), 1u);
  vlm().Entd.WindowFlag.SetOn(18, true);
  EXPECT_EQ(vlm().PlayPaddockVideo(kVideoPlay, id), -1);
  EXPECT_EQ(opened.size(), 2u);
  vlm().Entd.WindowFlag.SetOn(11, false);
  vlm().Entd.WindowFlag.SetOn(18, false);
  vlm().RaceVideoGuideHandler = nullptr;

  // A player that plays (injected): several views ask which; the guide follows.
  PutJvFile("video/available.txt", "00 " + id + "\r\n03 " + id + "\r\n");
  // Makes the play call return 1, which PlayRaceVideo hands back to its caller.
  PutJvFile("errors.txt", "mvplay 1\n");
  ASSERT_EQ(link_->Init("ZELQ"), 0);
  std::vector<std::string> offered;
  vlm().VideoChoiceHandler = [&](int, int, const std::vector<std::string>& kinds) {
    offered = kinds;
    return 1;
  };
  std::vector<std::string> guide;
  vlm().RaceVideoGuideHandler = [&](const std::string& key, const std::string& mmdd) {
    guide = {key, mmdd};
  };
  vlm().Entd.WindowFlag.SetOn(11, true);
  EXPECT_EQ(vlm().PlayRaceVideo(kVideoPlay, 10, id, 20), 1);
  // Both kinds available for the race are offered, in the order of the list.
  EXPECT_EQ(offered, (std::vector<std::string>{"00", "03"}));
  EXPECT_EQ(guide, (std::vector<std::string>{"05243811", "0601"}));

  UseVersion("0210");
  // The version is tested before the video is looked for, so the result is -2 although the video
  // is available.
  EXPECT_EQ(vlm().PlayRaceVideo(kVideoPlay, -1, id, -1), -2);
  EXPECT_NE(texts().back().find(SJ(u8"このJV-Linkはレーシングビュアーに対応していません.")),
            std::string::npos);
}

TEST_F(JvFeaturesTest, TrainingVideoListsAreFetchedAndMergedOncePerEntry) {
  // The number in the file name tells the lists apart: 11 is asked by day, 13 by horse. An entry
  // is an eight-digit date followed by a ten-digit horse key.
  PutJvFile("video/list_11_20240601.txt",
            "202406012021100123\r\n202406012021100456  \r\n202405312020100789\r\n");
  PutJvFile("video/list_13_2021100123.txt", "202406012021100123\r\n");
  std::vector<std::string> list;
  EXPECT_EQ(vlm().FetchChokyoVideoList("20240601", false, true, list), 3);
  // The spaces after the entry in the file are gone.
  EXPECT_EQ(list[1], "202406012021100456");
  EXPECT_EQ(vlm().FetchChokyoVideoList("21100123", true, true, list), 1);  // a horse key widened
  // Each fetch appends to the list, so 3 and 1 make 4, with one entry now in it twice.
  EXPECT_EQ(list.size(), 4u);
  // With the third argument false, an empty result is also shown to the user.
  EXPECT_EQ(vlm().FetchChokyoVideoList("20240602", false, false, list), -1);
  EXPECT_EQ(texts().back(), SJ(u8"該当する調教映像がありません.(20240602)"));

  list.push_back("bad entry");
  // Five entries come in: one is a repeat and one is malformed, which leaves three.
  EXPECT_EQ(vlm().MergeChokyoVideoList(list), 3);  // the repeated entry once
  // Entries are sorted into one file per month by the first six digits of their date.
  const fs::path june = Data("CV_DATA/2024/CV202406.DAT");
  const fs::path may = Data("CV_DATA/2024/CV202405.DAT");
  EXPECT_EQ(test::ReadAll(june), "202406012021100123\r\n202406012021100456\r\n");
  EXPECT_EQ(test::ReadAll(may), "202405312020100789\r\n");

  // Again, and with one new June entry: May is not written at all.
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(48);
  // The files are given an old time because two writes in quick succession might carry the same
  // one; any rewrite then shows as a changed time.
  fs::last_write_time(may, old);
  fs::last_write_time(june, old);
  EXPECT_EQ(vlm().MergeChokyoVideoList(list), 0);
  EXPECT_EQ(fs::last_write_time(june), old);
  list.push_back("202406022021100999");
  // Counts only the entry that is new, not those already stored.
  EXPECT_EQ(vlm().LoadChokyoVideoList(list), 1);
  EXPECT_EQ(fs::last_write_time(may), old);
  EXPECT_EQ(test::ReadAll(june),
            "202406012021100123\r\n202406012021100456\r\n202406022021100999\r\n");

  UseVersion("0230");
  EXPECT_EQ(vlm().FetchChokyoVideoList("20240601", false, true, list), -2);
  // Playing shows the message, whereas the fetch before it was asked to stay quiet.
  EXPECT_EQ(vlm().PlayChokyoVideo("202406012021100123"), -2);
  EXPECT_NE(texts().back().find(SJ(u8"このJV-Linkは調教映像の再生に対応していません.")),
            std::string::npos);
}

TEST_F(JvFeaturesTest, CoursePicturesComeFromTheFolderUnderSafeNames) {
  PutJvFile("course/05111600.gif", "GIF89a");
  PutJvFile("course/05111600.txt", SJ(u8"東京芝1600m"));
  std::string picture, text;
  EXPECT_EQ(link_->CourseFile("05111600", picture, text), 0);
  EXPECT_EQ(picture, PathToSjis(jvRoot() / "course/05111600.gif"));
  EXPECT_EQ(text, SJ(u8"東京芝1600m"));
  EXPECT_EQ(link_->CourseFile("09111600", picture, text), -1);
  // A key with a path in it is refused with a code of its own, distinct from the -1 for a picture
  // that is not there.
  EXPECT_EQ(link_->CourseFile("../course/05111600", picture, text), -114);
  EXPECT_TRUE(picture.empty());
  // A dated course key: the course's newest picture not after the date.
  PutJvFile("course/0524001120060101.gif", "GIF89a");
  PutJvFile("course/0524001120060101.txt", "CS");
  // Stored without a text file; the lookup still returns 0 for it.
  PutJvFile("course/0524001120140101.gif", "GIF89a");
  struct Case {
    const char* key;
    const char* picture;
  };
  // For 2010-06-01 the picture of 2014 is too new, so the one of 2006 is taken. A picture dated on
  // the very day counts, as 2014-01-01 shows, and in 2005 there is none yet.
  for (const Case& c :
       {Case{"2010060105240011", "0524001120060101.gif"},
        Case{"2014010105240011", "0524001120140101.gif"}, Case{"2005123105240011", ""}}) {
    EXPECT_EQ(link_->CourseFile(c.key, picture, text), *c.picture != '\0' ? 0 : -1) << c.key;
    EXPECT_EQ(picture, *c.picture != '\0' ? PathToSjis(jvRoot() / "course" / c.picture) : "")
        << c.key;
  }
  EXPECT_EQ(text, "");  // none: no text
}

}  // namespace
}  // namespace zelq
