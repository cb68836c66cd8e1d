// Course memo, explanation and map names.
#include "userdata/course_files.h"

#include <gtest/gtest.h>

#include <fstream>

#include "foundation/sjis_literal.h"
#include "userdata_fixture.h"

namespace zelq {
namespace {

class CourseFilesTest : public test::UserDataTest {
 protected:
  // Makes a one-byte file with its parent folders. The unnamed stream closes at the end of its
  // statement, so the file is complete on return.
  void Touch(const std::string& rel) {
    const std::filesystem::path p = DataPath(rel);
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << "x";
  }
};

// An id is an eight-digit date followed by the course: 05 the racecourse, 1600 the distance, 17
// the track. The memo name needs the course alone, so a bare 05160017 or an impossible date still
// gives one. The explanation name also needs a valid date and puts it after the course.
TEST_F(CourseFilesTest, MemoAndExplanationNames) {
  const std::string my = vlm().PersonalDataFolder;
  const std::string data = vlm().VelmorDir;
  struct Case {
    std::string id, memo, explanation;
  };
  const std::vector<Case> cases = {
      {"2024060105160017", my + "TRAK_MEM/CM05160017.TXT", data + "CS_DATA/CE0516001720240601.TXT"},
      {"05160017", my + "TRAK_MEM/CM05160017.TXT", ""},
      {"2024060105070017", "", ""},   // 700 m
      {"2024060105810017", "", ""},   // 8100 m
      {"2024060100160017", "", ""},   // racecourse 0
      {"2024133105160017", my + "TRAK_MEM/CM05160017.TXT", ""},  // no such date
      {"20240601051600", "", ""},
      {"2024060105../17", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CourseMemoFileName(c.id), c.memo) << c.id;
    EXPECT_EQ(CourseExplanationFileName(c.id), c.explanation) << c.id;
  }
  EXPECT_EQ(CourseMemoPath("2024060105160017"), my + "TRAK_MEM/CM05160017.TXT");
  // CourseMemoFileName accepts this bare course, but the path function wants the full id.
  EXPECT_EQ(CourseMemoPath("05160017"), "");
}

TEST_F(CourseFilesTest, OldMemoLayout) {
  vlm().MainWindow.WindowFlag2.Set(7, '1');
  ASSERT_TRUE(OldCourseMemoLayout());
  // 05, 1600 and 52 become Tokyo, dirt and 16, the distance in hundreds of metres. Tracks 00 and
  // 30 below give no name.
  const std::string dirt = CourseMemoPath("2024060105160052");
  EXPECT_EQ(dirt.substr(dirt.size() - 8), SJ(u8"ダ16.TXT"));
  EXPECT_EQ(dirt, vlm().ExDataDir + SJ(u8"東京ダ16.TXT"));
  EXPECT_EQ(CourseMemoPath("2024060106200010"), vlm().ExDataDir + SJ(u8"中山芝20.TXT"));
  EXPECT_EQ(CourseMemoPath("2024060105160000"), "");
  EXPECT_EQ(CourseMemoPath("2024060105160030"), "");
}

// The map chosen is the latest one dated on or before the race. A race on 2013-12-31 passes over
// the map of 2014-03-01 and takes 2006-01-01, a race on 2014-03-01 itself takes that day's map,
// and one in 2005 comes before both and gets nothing.
TEST_F(CourseFilesTest, NewestMapOfADate) {
  Touch("CS_DATA/CE05160017200601.GIF");     // no full date
  Touch("CS_DATA/CE0516001720060101.GIF");
  Touch("CS_DATA/CE0516001720140301.GIF");
  Touch("CS_DATA/CE0516001820150101.GIF");  // another course
  const std::string maps = vlm().VelmorDir + "CS_DATA/";
  struct Case {
    std::string id, map;
  };
  const std::vector<Case> cases = {
      {"2013123105160017", maps + "CE0516001720060101.GIF"},
      {"2014030105160017", maps + "CE0516001720140301.GIF"},
      {"2024060105160017", maps + "CE0516001720140301.GIF"},
      {"2005060105160017", ""},
      {"2014130105160017", ""},  // not a date
      {"20140301051600??", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FindCourseMapFile(c.id), c.map) << c.id;
}

TEST_F(CourseFilesTest, SharedTextFile) {
  std::string text;
  EXPECT_FALSE(OpenTextFileShared(DataName("none.txt"), &text));
  EXPECT_TRUE(messenger().texts().empty());
  Touch("memo.txt");
  std::ofstream writer(DataPath("memo.txt"), std::ios::app);  // another program writing
  writer << "y";
  // The flush puts "y" in the file while the writer stays open, so the read below meets a file in
  // use.
  writer.flush();
  EXPECT_TRUE(OpenTextFileShared(DataName("memo.txt"), &text));
  EXPECT_EQ(text, "xy");
}

}  // namespace
}  // namespace zelq
