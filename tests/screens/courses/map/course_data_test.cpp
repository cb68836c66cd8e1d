// The course map dialog's core: the course titles, JV-Link's version, the
// stored pictures by date and their explanation, the memo, the course
// groups.
#include "screens/courses/map/course_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "intake/local_jv_link.h"
#include "support/temp_dir.h"
#include "support/test_vlm.h"
#include "userdata/course_groups.h"

namespace zelq {
namespace course_data_test {
namespace {

namespace fs = std::filesystem;

class CourseDataTest : public test::VlmTest {
 protected:
  // Takes the Shift-JIS paths the program uses and creates missing folders first, since a fresh
  // test directory has no CS_DATA.
  static void Write(const std::string& sjisPath, const std::string& bytes) {
    const fs::path p = SjisToPath(sjisPath);
    fs::create_directories(p.parent_path());
    test::WriteAll(p, bytes);
  }
  RecordingMessenger& messenger() { return env_.messenger(); }
};

// A key is the date (8 digits), racecourse (2), distance in metres (4) and track code (2):
// 20240601 05 2400 11 is Tokyo, turf, 2400 metres. The track code decides surface, direction and
// the notes in the title.
TEST_F(CourseDataTest, TitlesOfCourses) {
  const struct {
    const char* key;
    const char* title;
  } cases[] = {
      {"2024060105240011", "【東京】 芝 2400 メートル (左回り)"},
      {"2024060106180024", "【中山】 ダート 1800 メートル (右回り)"},
      {"2024060106320052", "【中山】 障害 直線・ダート 3200 メートル"},
      {"2024060108160018", "【京都】 芝・外 1600 メートル (右回り)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SjisToUtf8(CourseData(c.key).CourseTitle()), c.title) << c.key;
  }
  EXPECT_TRUE(SjisToUtf8(CourseData("2024060106410051").CourseTitle()).ends_with(" (襷)"));
  EXPECT_NE(SjisToUtf8(CourseData("2024060110170027").CourseTitle()).find("サンド"),
            std::string::npos);
}

TEST_F(CourseDataTest, OnlyAJvLinkOf0310OrLaterServesCourseData) {
  EXPECT_EQ(SjisToUtf8(CourseDataRefusal("0300")),
            "このJV-Linkはコース図データに対応していません.　　　　[ JV-Link Ver 3.0.0 ]\r\n\r\n"
            "コース図機能を利用する場合には、JV-Linkを最新版のバージョンアップしてご利用ください.");
  // A version cut to three digits is refused, even though it is the beginning of the accepted
  // 0310.
  EXPECT_FALSE(CourseDataRefusal("031").empty());
  for (const char* accepted : {"0310", "0311", "0460", "1000"}) {
    EXPECT_EQ(CourseDataRefusal(accepted), "") << accepted;
  }
  // Open asks the JV-Link in use.
  TVLM& v = Vlm();
  const test::TempDir jv;
  // The link is marked as recognised so that the version alone decides the outcome of `Open`.
  v.JvLinkRecognised = true;
  v.SetJvLink(std::make_shared<LocalJvLink>(v.files(), jv.path(), "0300"));
  EXPECT_FALSE(CourseData("2024060105240011").Open());
  ASSERT_FALSE(messenger().texts().empty());
  EXPECT_EQ(messenger().texts().back(), CourseDataRefusal("0300"));
  v.SetJvLink(std::make_shared<LocalJvLink>(v.files(), jv.path(), "0310"));
  // The same key now opens, so the link is asked anew on each call. Its folder is empty: `Open`
  // does not depend on there being a picture.
  EXPECT_TRUE(CourseData("2024060105240011").Open());
}

TEST_F(CourseDataTest, ThePictureOfTheKeysDateAndItsExplanation) {
  // Not a folder of its own but the start of the file names: the course's digits after CE, then
  // the picture's date and the extension.
  const std::string folder = Vlm().VelmorDir + "CS_DATA/CE05240011";
  Write(folder + "20060101.GIF", "GIF89a");
  Write(folder + "20140105.GIF", "GIF89a");
  // The record begins with 27 characters of header, which must not show up in the explanation. The
  // spaces around the text are there to be trimmed.
  Write(folder + "20140105.TXT", "CS2201401050000000000000000" + Utf8ToSjis("  直線が長い。  "));
  const struct {
    const char* date;
    const char* picture;  // empty: none
  } cases[] = {{"20100601", "20060101"}, {"20140105", "20140105"}, {"20051231", ""}};
  // The picture chosen is the latest one not after the key's date. For 20100601 the one of 2014 is
  // still to come, so 2006 is used; a picture of the same day counts; before the first picture
  // there is none, and the path stays empty.
  for (const auto& c : cases) {
    CourseData d(std::string(c.date) + "05240011");
    EXPECT_EQ(d.ReadCourseFiles(), *c.picture != '\0') << c.date;
    EXPECT_EQ(d.picturePath(), *c.picture == '\0' ? "" : folder + c.picture + ".GIF") << c.date;
  }
  CourseData newer("2014010505240011");
  ASSERT_TRUE(newer.ReadCourseFiles());
  // The plain spaces around the stored text are gone, and one full-width space indents the
  // paragraph.
  EXPECT_EQ(SjisToUtf8(newer.explanation()),
            "【コース解説 (by JRA-VAN 2014年 1月 5日更新)】\r\n\r\n　直線が長い。");
  // The older picture has no explanation: the no-data lines stay.
  CourseData older("2010060105240011");
  ASSERT_TRUE(older.ReadCourseFiles());
  EXPECT_EQ(older.explanation(), CourseData::NoDataText());
}

// Fetching keeps JV-Link's picture and text under the picture's name, which
// the next reading finds; no text keeps nothing; a picture that cannot be
// kept says so with the path.
TEST_F(CourseDataTest, FetchedDataIsKeptUnderThePicturesName) {
  TVLM& v = Vlm();
  const test::TempDir jv;
  v.SetJvLink(std::make_shared<LocalJvLink>(v.files(), jv.path(), "0310"));
  fs::create_directories(jv.path() / "course");
  // The link names its files by course and date without the CE, which is added when they are
  // stored.
  test::WriteAll(jv.path() / "course/0524001120140105.gif", "GIF89a");
  test::WriteAll(jv.path() / "course/0524001120140105.txt",
                 "CS2201401050000000000000000" + Utf8ToSjis("直線が長い。"));
  const std::string kept = v.VelmorDir + "CS_DATA/CE0524001120140105";
  CourseData d("2024060105240011");
  // Nothing is stored yet, so a later success can only come from the download.
  EXPECT_FALSE(d.ReadCourseFiles());
  std::string fetched;
  ASSERT_TRUE(d.DownloadCourseData(&fetched));
  EXPECT_EQ(fetched, "0524001120140105.gif(0)");
  EXPECT_EQ(test::ReadAll(SjisToPath(kept + ".gif")), "GIF89a");
  // Downloading only stores the files; the object has to read again to take up the picture and the
  // text. The extension stays in lower case as the link gave it, and is found as well as the .GIF
  // of the stored pictures above.
  ASSERT_TRUE(d.ReadCourseFiles());
  EXPECT_EQ(d.picturePath(), kept + ".gif");
  EXPECT_EQ(SjisToUtf8(d.explanation()),
            "【コース解説 (by JRA-VAN 2014年 1月 5日更新)】\r\n\r\n　直線が長い。");

  // Another course without any picture: nothing to keep, not a failure.
  CourseData none("2024060105160011");
  EXPECT_TRUE(none.DownloadCourseData());
  EXPECT_FALSE(none.ReadCourseFiles());

  // Folders where the picture would go: the picture cannot be kept.
  fs::remove(SjisToPath(kept + ".gif"));
  fs::create_directories(SjisToPath(kept + ".gif/0524001120140105.gif"));
  EXPECT_FALSE(d.DownloadCourseData());
  ASSERT_FALSE(messenger().texts().empty());
  // The message names the full target path, on a line of its own after a blank one.
  EXPECT_EQ(messenger().texts().back(),
            SJ(u8"コースデータの保存ができません(G).") + "\r\n\r\n" + kept + ".gif");
}

TEST_F(CourseDataTest, AClearedMemoIsDeletedAndACourseWithoutAMemoNameSaysSo) {
  const CourseData d("2024060105240011");
  ASSERT_FALSE(d.MemoPath().empty());
  // The memo's name leaves out the date, so a course has one memo for all race days.
  EXPECT_TRUE(d.MemoPath().ends_with("TRAK_MEM/CM05240011.TXT")) << d.MemoPath();
  EXPECT_EQ(d.LoadMemo(), "");
  ASSERT_TRUE(d.SaveMemo("memo\r\nline 2\r\n"));
  EXPECT_EQ(d.LoadMemo(), "memo\r\nline 2\r\n");
  // Loading and saving without a change must not add another line ending.
  ASSERT_TRUE(d.SaveMemo(d.LoadMemo()));  // saved again as it is
  EXPECT_EQ(d.LoadMemo(), "memo\r\nline 2\r\n");
  // Only blanks and line ends count as cleared: the file is removed, not left behind empty, and
  // loading then gives an empty text.
  ASSERT_TRUE(d.SaveMemo(" \r\n"));
  EXPECT_FALSE(fs::exists(SjisToPath(d.MemoPath())));
  EXPECT_EQ(d.LoadMemo(), "");
  const CourseData none("2024060100240011");  // racecourse 0
  EXPECT_EQ(none.MemoPath(), "");
  // With no path for racecourse 00, saving fails and tells the user, while `MemoPath` itself just
  // returns an empty string.
  EXPECT_FALSE(none.SaveMemo("memo"));
  ASSERT_FALSE(messenger().texts().empty());
  EXPECT_EQ(SjisToUtf8(messenger().texts().back()), "このコースのコースメモは作成できません");
}

TEST_F(CourseDataTest, ElevenGroupsFillEightSlots) {
  // This has to be a reference: `ShowCourseGroups` reads the shared state, so entries added to a
  // copy would not reach it.
  CourseGroupState& groups = CourseGroups();
  for (int g = 1; g <= 11; ++g) {
    // Codes are padded to four characters, G001 to G011, because the member record below joins
    // code and course without a separator.
    const std::string code = "G" + std::string(g < 10 ? "00" : "0") + std::to_string(g);
    groups.groups.push_back(
        CourseGroupEntry(code, "group" + std::to_string(g), "02GR" + std::to_string(g % 10) + " "));
    groups.members.push_back(code + "05240011" + "00000000" + "00000000");
  }
  const CourseMapGroups panel = CourseData("2024060105240011").ShowCourseGroups();
  ASSERT_EQ(panel.groups.size(), 8u);
  EXPECT_EQ(panel.groups[0].name, "group1");
  // The label is the third argument without its first two characters: "02GR1 " gives "GR1 ".
  EXPECT_EQ(panel.groups[0].label, "GR1 ");
  EXPECT_EQ(panel.groups[0].hint, "G00105240011");
  // Eight of the eleven groups get a slot and the other three are only counted.
  EXPECT_EQ(panel.more, 3);
  EXPECT_EQ(SjisToUtf8(panel.MoreText()), "他に登録されたコースグループ 3 件");
  EXPECT_EQ(panel.height, 6 * 20 + 12);
  // No group has this course as a member, so the panel takes no height.
  EXPECT_EQ(CourseData("2024060105160011").ShowCourseGroups().height, 0);
}

}  // namespace
}  // namespace course_data_test
}  // namespace zelq
