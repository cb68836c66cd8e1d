// Course groups through their file "CourseGroup.Lst": membership, order
// keys, labels, adding and removing with their messages and notices.
#include "userdata/course_groups.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "foundation/refresh_codes.h"
#include "foundation/sjis_literal.h"
#include "userdata_fixture.h"

namespace zelq {
namespace {

class CourseGroupsTest : public test::UserDataTest {
 protected:
  std::filesystem::path File() const { return env_.dir() / "config" / "CourseGroup.Lst"; }
  // Binary mode keeps the CR LF bytes as written. Loading straight afterwards brings the lists in
  // memory in line with the file.
  void WriteFile(const std::string& text) {
    std::filesystem::create_directories(env_.dir() / "config");
    std::ofstream(File(), std::ios::binary) << text;
    LoadCourseGroups();
  }
  std::string ReadFile() const {
    std::ifstream in(File(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // G003 "mile" is first in the list, then G001 "sprint" and G002.
  void ThreeGroups() {
    // A group line holds the code, the name and a last field of two colour characters followed by
    // the label. A member is 28 characters: G001, racecourse 05, distance 1600, track 17 and
    // sixteen zeros.
    WriteFile("@G,G003,mile,0AMILE\r\n"
              "@G,G001,\"sp,rint\",\"05SP  \"\r\n"
              "@g,G002," + SJ(u8"長距離") + ",0G" + SJ(u8"長い") + "\r\n"
              "@G,G009,short\r\n"                       // too few fields
              "@T,G001051600170000000000000000\r\n"
              "@T,G003051600170000000000000000\r\n"
              "@T,G00105160017000000000000000\r\n"      // 27 characters
              "; comment\r\n"
              "@T,G002091200240000000000000000\r\n");
  }
  static constexpr const char* kTokyo = "2024060105030411";  // racecourse 05
};

TEST_F(CourseGroupsTest, FileLinesGroupsAndMembers) {
  ThreeGroups();
  // The lower-case "@g" line counts as a group, while G009 with its missing field does not, which
  // leaves three.
  EXPECT_EQ(CourseGroups().groups.size(), 3u);
  ASSERT_EQ(CourseGroups().members.size(), 3u);  // the 27-character member is passed over
  EXPECT_EQ(CourseGroupInfo("G001", 0), "sp,rint");
  // Kind 0 gives the name, kind 1 puts the label in brackets before it with its padding kept, and
  // kind 2 gives the whole last field with the colour characters.
  EXPECT_EQ(CourseGroupInfo("G001", 1), "[SP  ] sp,rint");
  EXPECT_EQ(CourseGroupInfo("G002", 2), "0G" + SJ(u8"長い"));
  EXPECT_EQ(CourseGroupInfo("G009", 0), "");
  // A course in G003 and G001, G003 first in the list.
  EXPECT_EQ(CourseGroupsOfCourse(kTokyo, 1600, 17), "G003G001");
  EXPECT_EQ(CourseGroupsOfCourse(kTokyo, 1600, 18), "");
  EXPECT_EQ(CourseGroupsOfCourse("20240601", 1600, 17), "");
  // Mind the argument order: track comes before distance here, while CourseGroupsOfCourse takes
  // the distance first.
  EXPECT_TRUE(IsCourseInGroup("G003", kTokyo, 17, 1600));
  EXPECT_FALSE(IsCourseInGroup("G002", kTokyo, 17, 1600));
  // A missing file leaves the lists as they are.
  std::filesystem::remove(File());
  LoadCourseGroups();
  EXPECT_EQ(CourseGroups().groups.size(), 3u);
}

// Each known code turns into three digits, here 000 for the first group and 001 for the second,
// and 999 fills the key up to n groups. "G002G001" with n = 4 gives 001, 000, 999, 999. A count of
// 0 acts like 4, and a count of 1 cuts the key after the first group.
TEST_F(CourseGroupsTest, OrderKeys) {
  WriteFile("@G,G001,a,00A   \r\n@G,G002,b,00B   \r\n");
  struct Case {
    std::string codes;
    int n;
    std::string key;
  };
  const std::vector<Case> cases = {
      {"G002G001", 4, "001000999999"},
      {"G002G001", 0, "001000999999"},
      {"G002G001", 1, "001"},
      {"G007", 1, "999"},
      {"G007G001", 2, "000999"},  // an unknown code appends nothing
      {"", 2, "999999"},
  };
  for (const Case& c : cases) EXPECT_EQ(CourseGroupOrderKey(c.codes, c.n), c.key) << c.codes << c.n;
}

TEST_F(CourseGroupsTest, AddingWritesTheFileAndTellsTheScreens) {
  ThreeGroups();
  ASSERT_TRUE(AddCourseToGroup("G002", kTokyo, 24, 2100));
  // The call takes track 24 before distance 2100, but the stored member has the distance first:
  // G002, 05, 2100, 24, then the zeros.
  EXPECT_EQ(CourseGroups().members.back(), "G002052100240000000000000000");
  ASSERT_EQ(log_.notices.size(), 1u);
  EXPECT_EQ(log_.notices[0].code, kRefreshLayout);
  // Written at once, whole: groups, then members.
  const std::string file = ReadFile();
  SCOPED_TRACE(file);
  EXPECT_EQ(file.substr(0, 21), "@G,G003,mile,0AMILE\r\n");
  // Fields with a comma or trailing blanks must get their quotes back, or the next load would
  // split or shorten them.
  EXPECT_NE(file.find("@G,G001,\"sp,rint\",\"05SP  \"\r\n"), std::string::npos);
  // 33 bytes are one member line: "@T," is 3, the member 28 and CR LF 2.
  EXPECT_EQ(file.substr(file.size() - 33), "@T,G002052100240000000000000000\r\n");
  EXPECT_FALSE(std::filesystem::exists(File().string() + ".zelq-tmp"));

  struct Refusal {
    std::string code, raceId;
    int track, distance;
    std::string message;
  };
  // In order: an unknown group, racecourse 45, a bad track, distances 0 and 12000, and a
  // duplicate. The message pads the distance to four digits, so 0 shows as 0000. The last case
  // depends on the course added at the top of this test.
  const std::vector<Refusal> refusals = {
      {"G005", kTokyo, 17, 1600, SJ(u8"このコースグループは存在しません. (G005)")},
      {"G002", "2024060145030411", 17, 1600,
       SJ(u8"中央競馬以外のコースは登録できません. (2024060145030411)")},
      {"G002", kTokyo, 61, 1600, SJ(u8"コースの指定が不正です. (1600/61)")},
      {"G002", kTokyo, 17, 0, SJ(u8"コースの指定が不正です. (0000/17)")},
      {"G002", kTokyo, 17, 12000, SJ(u8"コースの指定が不正です. (12000/17)")},
      {"G002", kTokyo, 24, 2100, SJ(u8"このコースは、既にコースグループ [ 長距離 ] に登録されています.")},
  };
  for (const Refusal& r : refusals) {
    EXPECT_FALSE(AddCourseToGroup(r.code, r.raceId, r.track, r.distance));
    EXPECT_EQ(messenger().texts().back(), r.message);
  }
  // Three members were loaded and one was added. The refusals change neither the list nor the
  // notice count.
  EXPECT_EQ(CourseGroups().members.size(), 4u);
  EXPECT_EQ(log_.notices.size(), 1u);
}

TEST_F(CourseGroupsTest, RemovingByLabelHint) {
  ThreeGroups();
  // The hint ends with the member's first 12 characters; today is 2024-06-01.
  EXPECT_TRUE(RemoveCourseGroupMemberOfHint(SJ(u8"東京芝1600 G001051600")+ "17"));
  EXPECT_FALSE(IsCourseInGroup("G001", kTokyo, 17, 1600));
  EXPECT_EQ(log_.notices.size(), 1u);
  // This prefix also fits the 27-character line of the test file. That line was not loaded, so
  // rewriting the file drops it too.
  EXPECT_EQ(ReadFile().find("@T,G00105"), std::string::npos);
  struct Case {
    std::string hint;
    std::vector<std::string> messages;
  };
  // The first three hints are too short to end in a 12-character member and give one message. The
  // last is well formed, but its course was removed above, so the refusal from the group comes
  // first and the failed removal second.
  const std::vector<Case> cases = {
      {"X0010", {SJ(u8"IDが不正です.  [X0010]")}},
      {"G001", {SJ(u8"IDが不正です.  [G001]")}},
      {"G001051600", {SJ(u8"IDが不正です.  [G001051600]")}},
      {"G00105160017",
       {SJ(u8"このコースは、このコースグループ [ sp,rint ] に登録されていません."),
        SJ(u8"削除できませんでした.  [G00105160017]")}},
  };
  for (const Case& c : cases) {
    // Messages pile up over the cases, so the count taken before the call marks where this case's
    // own messages begin.
    const size_t before = messenger().texts().size();
    EXPECT_FALSE(RemoveCourseGroupMemberOfHint(c.hint));
    const std::vector<std::string> shown(messenger().texts().begin() + static_cast<long>(before),
                                         messenger().texts().end());
    EXPECT_EQ(shown, c.messages) << c.hint;
  }
}

TEST_F(CourseGroupsTest, PickingAGroup) {
  EXPECT_FALSE(AddCourseToGroupBySelect(kTokyo, 1600, 17));
  EXPECT_EQ(messenger().texts().back(),
            SJ(u8"コースグループが設定されていません.\r\n\r\nコースグループを選択するためには、"
               u8"環境設定で事前にコースグループを設定しておく必要があります."));
  // With no groups loaded the user gets the message and the dialog is not opened.
  EXPECT_TRUE(dialogs_.asked.empty());
  ThreeGroups();
  // The answers are positions in the list, used up one per call. 2 is G002, the third group
  // loaded; -1 and 7 match no group and give an empty code.
  dialogs_.courseGroups = {2, -1, 7};
  EXPECT_TRUE(AddCourseToGroupBySelect(kTokyo, 1600, 17));
  EXPECT_TRUE(IsCourseInGroup("G002", kTokyo, 17, 1600));
  EXPECT_EQ(dialogs_.asked.back(), std::string(kTokyo) + "/1600/17");
  EXPECT_EQ(SelectCourseGroup(kTokyo, 1600, 17), "");
  EXPECT_EQ(SelectCourseGroup(kTokyo, 1600, 17), "");
}

TEST_F(CourseGroupsTest, LabelsOfACell) {
  ThreeGroups();
  // A label is 8 units per byte plus 8: "MILE" runs from 10 to 10 + 4 * 8 + 8 = 50, and the next
  // starts 2 further on at 52.
  const std::vector<CourseGroupLabel> big = CourseGroupLabels(0, "G003G002", 10, 200, 8);
  ASSERT_EQ(big.size(), 2u);
  EXPECT_EQ(big[0].left, 10);
  EXPECT_EQ(big[0].right, 50);
  EXPECT_EQ(big[0].text, "MILE");
  // The colour characters count on past F: "0A" gives 10 and "0G" gives 16.
  EXPECT_EQ(big[0].colourCode, 10);
  EXPECT_EQ(big[1].left, 52);
  EXPECT_EQ(big[1].text, SJ(u8"長い"));
  EXPECT_EQ(big[1].colourCode, 16);
  // "SP  " loses its padding, so it ends at 2 * 8 + 8 = 24. "MILE" then runs from 26 to 66, and a
  // third label would start at 68, past the 40 of this cell.
  const std::vector<CourseGroupLabel> small = CourseGroupLabels(1, "G001G003G002", 0, 40, 8);
  ASSERT_EQ(small.size(), 2u);  // the third starts beyond the cell
  EXPECT_EQ(small[0].text, "SP");
  EXPECT_EQ(small[0].right, 24);
  EXPECT_EQ(small[1].left, 26);
  EXPECT_TRUE(CourseGroupLabels(0, "G00", 0, 100, 8).empty());
}

}  // namespace
}  // namespace zelq
