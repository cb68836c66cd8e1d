// Page "コースグループの設定" without its widgets: new groups and their codes,
// the mark and name edits, deletion with the group's courses, the course
// additions and their refusals, the course list's order, the apply with its
// display flag, and the cores of "コース選択" and "マーク作成".

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "foundation/sjis_literal.h"
#include "settings/course_group_edit.h"
#include "settings/course_select.h"
#include "settings/setenv_model.h"
#include "support/fake_common_dialogs.h"
#include "support/test_vlm.h"
#include "userdata/course_groups.h"

namespace zelq {
namespace {

// Scripted "コース選択" and "マーク作成": each call takes the next answer
// (none left: cancelled) and records what it was given.
class ScriptedEditDialogs final : public CourseGroupEditDialogs {
 public:
  // The dialog's starting text is noted even when no answer is left, so a cancelled call can be
  // checked as well.
  std::string SelectTrack(std::string_view initial) override {
    tracksAsked.emplace_back(initial);
    return Next(tracks);
  }
  std::string MakeMark(std::string_view mark) override {
    marksAsked.emplace_back(mark);
    return Next(marks);
  }
  std::deque<std::string> tracks, marks;
  std::vector<std::string> tracksAsked, marksAsked;

 private:
  static std::string Next(std::deque<std::string>& q) {
    if (q.empty()) return {};
    std::string a = q.front();
    q.pop_front();
    return a;
  }
};

// Runs one editor directly on two vectors, so a test sets up groups_ and members_ by hand and
// reads the result from them. A member line begins with its group's code, which is the only link
// between the two lists.
class CourseGroupEditTest : public test::VlmTest {
 protected:
  CourseGroupEditTest() {
    // The offered name is noted before the queue is looked at, so a prompt that ends cancelled is
    // recorded too. False is the cancel answer and leaves the text as it came.
    dialogs_.onText = [this](std::string* text) {
      namesSeen_.push_back(*text);
      if (names_.empty()) return false;
      *text = names_.front();
      names_.pop_front();
      return true;
    };
  }
  const std::vector<std::string>& texts() { return env_.messenger().texts(); }

  std::vector<std::string> groups_, members_;
  ScriptedEditDialogs edit_;
  // Members are built in the order they are declared, so both lists and the scripted dialogs have
  // to stand above the editor that takes them.
  CourseGroupEditor editor_{groups_, members_, edit_};
  test::FakeCommonDialogs dialogs_;
  std::deque<std::string> names_;
  std::vector<std::string> namesSeen_;
};

// Codes 1 and 3 are taken, so the new group gets G002, yet it is added at the end as row 2. The
// mark dialog opens with a proposal made of colour 01 and the new code.
TEST_F(CourseGroupEditTest, NewGroupTakesTheLowestFreeCodeAndGoesLast) {
  groups_ = {"G001,A,01G001", "G003,C,01G003"};
  names_ = {"B"};
  edit_.marks = {"03B   "};
  EXPECT_EQ(editor_.NewGroup(), 2);
  EXPECT_EQ(edit_.marksAsked, (std::vector<std::string>{"01G002"}));
  ASSERT_EQ(groups_.size(), 3u);
  // Blanks at the mark's end keep it quoted, so it reads back 6 characters.
  EXPECT_EQ(groups_[2], "G002,B,\"03B   \"");
  EXPECT_EQ(editor_.Row(2).mark, "03B   ");
  EXPECT_EQ(editor_.Row(2).colourCode, 3);
}

TEST_F(CourseGroupEditTest, CancelledMarkAsksTheNameAgainFilledIn) {
  names_ = {SJ(u8"短距離"), SJ(u8"短距離")};
  // The empty first mark cancels the mark dialog. The editor then asks for the name again and
  // offers the one already typed; the second mark completes the group.
  edit_.marks = {"", "01G001"};
  EXPECT_EQ(editor_.NewGroup(), 0);
  EXPECT_EQ(namesSeen_, (std::vector<std::string>{"", SJ(u8"短距離")}));
  EXPECT_EQ(groups_, (std::vector<std::string>{"G001," + SJ(u8"短距離") + ",01G001"}));
  // A cancelled name stops.
  names_.clear();
  EXPECT_EQ(editor_.NewGroup(), -1);
  EXPECT_EQ(groups_.size(), 1u);
}

TEST_F(CourseGroupEditTest, NewGroupRefusals) {
  struct Case {
    const char* what;
    size_t existing;
    std::string mark;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"mark of 5", 0, "01G00", SJ(u8"登録できない内容です. 登録を中止します.\r\n\r\n[") + "X]"},
      {"999 groups", 999, "", SJ(u8"コースグループをこれ以上追加することはできません.")},
  };
  for (const Case& c : cases) {
    groups_.clear();
    // Cutting the leading 1 from 1000 + i leaves three digits: i = 0 gives G000 and i = 998 gives
    // G998. G999 is therefore still unused when the refusal comes.
    for (size_t i = 0; i < c.existing; ++i) groups_.push_back("G" + std::to_string(1000 + i).substr(1) + ",n,01G001");
    names_ = {"X"};
    edit_.marks = {c.mark};
    const size_t shown = texts().size();
    EXPECT_EQ(editor_.NewGroup(), -1) << c.what;
    EXPECT_EQ(groups_.size(), c.existing) << c.what;
    ASSERT_EQ(texts().size(), shown + 1) << c.what;
    EXPECT_EQ(texts().back(), c.message) << c.what;
  }
}

// Group B moves up to row 0, so the new group lands in row 1 with the freed code G001. Had the two
// G001 lines stayed in members_, they would now belong to the new group.
TEST_F(CourseGroupEditTest, DeletingAGroupTakesItsCoursesAndTheCodeComesBackEmpty) {
  groups_ = {"G001,A,01G001", "G002,B,01G002"};
  members_ = {"G001051600110000000000000000", "G002051600110000000000000000", "G001091200170000000000000000"};
  env_.messenger().Script(Answer::kYes);
  EXPECT_TRUE(editor_.DeleteGroup(0));
  EXPECT_EQ(env_.messenger().texts().back(), SJ(u8"　【A】を削除しますか？"));
  EXPECT_EQ(members_, (std::vector<std::string>{"G002051600110000000000000000"}));
  names_ = {"C"};
  edit_.marks = {"01G001"};
  const int row = editor_.NewGroup();
  EXPECT_EQ(editor_.Code(row), "G001");
  EXPECT_TRUE(editor_.CoursesOf(row).empty());
  EXPECT_EQ(editor_.Row(row).count, " 0");
  // No keeps the group.
  env_.messenger().Script(Answer::kNo);
  EXPECT_FALSE(editor_.DeleteGroup(0));
  EXPECT_EQ(groups_.size(), 2u);
}

// EditGroup gives back row 0 for a change, a refusal, a No and a column without an editor alike,
// and -1 once the group is deleted.
TEST_F(CourseGroupEditTest, EditByColumn) {
  groups_ = {"G001,A,01G001"};
  members_ = {"G001051600110000000000000000"};
  // The mark column: a 6-character mark replaces, another length is refused.
  edit_.marks = {"0K" + SJ(u8"芝長"), "0Kab"};
  EXPECT_EQ(editor_.EditGroup(0, cg_column::kMark), 0);
  EXPECT_EQ(editor_.Row(0).mark, "0K" + SJ(u8"芝長"));
  EXPECT_EQ(editor_.EditGroup(0, cg_column::kMark), 0);
  EXPECT_EQ(texts().back(), SJ(u8"登録できない内容です.\r\n\r\n[0Kab]"));
  EXPECT_EQ(editor_.Row(0).mark, "0K" + SJ(u8"芝長"));
  // The name column: a new name; an empty one asks, and No keeps name and mark.
  names_ = {"A,2", ""};
  EXPECT_EQ(editor_.EditGroup(0, cg_column::kName), 0);
  EXPECT_EQ(editor_.Row(0).name, "A,2");
  env_.messenger().Script(Answer::kNo);
  EXPECT_EQ(editor_.EditGroup(0, cg_column::kName), 0);
  EXPECT_EQ(texts().back(), SJ(u8"このコースグループを削除しますか？"));
  EXPECT_EQ(groups_, (std::vector<std::string>{"G001,\"A,2\",0K" + SJ(u8"芝長")}));
  // The count and number columns do nothing; an empty name and Yes deletes.
  EXPECT_EQ(editor_.EditGroup(0, cg_column::kCount), 0);
  names_ = {""};
  env_.messenger().Script(Answer::kYes);
  EXPECT_EQ(editor_.EditGroup(0, cg_column::kName), -1);
  EXPECT_TRUE(groups_.empty());
  EXPECT_TRUE(members_.empty());
}

// MoveGroup returns the row the group ends up in; at either end it stays put. The second call
// makes the order B, A, C, and the last one lifts C over A.
TEST_F(CourseGroupEditTest, UpAndDownFollowTheCursor) {
  groups_ = {"G001,A,01G001", "G002,B,01G002", "G003,C,01G003"};
  EXPECT_EQ(editor_.MoveGroup(0, -1), 0);
  EXPECT_EQ(editor_.MoveGroup(0, 1), 1);
  EXPECT_EQ(editor_.Code(0), "G002");
  EXPECT_EQ(editor_.MoveGroup(2, 1), 2);
  EXPECT_EQ(editor_.MoveGroup(2, -1), 1);
  EXPECT_EQ(editor_.Code(1), "G003");
}

TEST_F(CourseGroupEditTest, CourseAdditionsEditsAndDeletions) {
  groups_ = {"G001,A,01G001"};
  // Three courses chosen at once add three lines; the selected course starts the dialog.
  edit_.tracks = {"051600110514002309120017"};
  editor_.AddCourses(0, "G001081800180000000000000000");
  EXPECT_EQ(edit_.tracksAsked, (std::vector<std::string>{"08180018"}));
  EXPECT_EQ(members_.size(), 3u);
  // Refused pieces are shown together, the good ones stay.
  edit_.tracks = {"1112000005200017"};
  editor_.AddCourses(0, "");
  EXPECT_EQ(texts().back(), SJ(u8"不正データ [G001111200000000000000000000]"));
  EXPECT_EQ(members_.size(), 4u);
  edit_.tracks = {"0512001"};
  editor_.AddCourses(0, "");
  EXPECT_EQ(texts().back(), SJ(u8"不正データ [G0010512001") + std::string(16, '0') + "]");
  // The period columns are not editable; another column replaces the course.
  editor_.EditCourse("G001051600110000000000000000", cg_column::kFrom);
  EXPECT_EQ(texts().back(), SJ(u8"現在利用できません"));
  edit_.tracks = {"05180011"};
  editor_.EditCourse("G001051600110000000000000000", cg_column::kDistance);
  // An edit passes all 24 characters behind the group code, period included, where an addition
  // passed only the 8 of the course. The answer replaces the line, so the count stays at 4.
  EXPECT_EQ(edit_.tracksAsked.back(), "051600110000000000000000");
  EXPECT_EQ(editor_.CourseCount("G001"), 4);
  EXPECT_EQ(std::count(members_.begin(), members_.end(), "G001051800110000000000000000"), 1);
  editor_.DeleteCourse("G001051800110000000000000000");
  EXPECT_EQ(editor_.CourseCount("G001"), 3);
}

// Behind the group code stand place, distance and track in 2, 4 and 2 digits; the surface follows
// from the track code. The group decides only between equal courses, so a plain text sort would
// not do: it would put the G001 lines first.
TEST(CourseGroupMembers, SortByPlaceSurfaceDistanceTrackThenGroup) {
  std::vector<std::string> m = {
      "G002051600110000000000000000",  // 東京 turf 1600
      "G001051600230000000000000000",  // 東京 dirt 1600
      "G001051400110000000000000000",  // 東京 turf 1400
      "G001051600110000000000000000",  // same course, group G001
      "G001053000540000000000000000",  // 東京 jumps
      "G003011200170000000000000000",  // 札幌 first
  };
  SortCourseMembers(m);
  EXPECT_EQ(m, (std::vector<std::string>{
                   "G003011200170000000000000000", "G001051400110000000000000000",
                   "G001051600110000000000000000", "G002051600110000000000000000",
                   "G001051600230000000000000000", "G001053000540000000000000000"}));
}

TEST(CourseGroupMembers, CellsOfALine) {
  // The line splits into G001, 05, 1600, 11, a start date of zeros and the end date 20240101.
  // Eight zeros are an open date; a set one has its month and day padded with blanks.
  const CourseMemberRow turf = CourseMemberCells("G001051600110000000020240101");
  EXPECT_EQ(turf.cells[cg_column::kPlace], SJ(u8"東京"));
  EXPECT_EQ(turf.cells[cg_column::kSurface], SJ(u8"芝"));
  EXPECT_EQ(turf.cells[cg_column::kDistance], "1600m");
  EXPECT_EQ(turf.cells[cg_column::kTrack], " 11");
  EXPECT_TRUE(turf.fromOpen);
  EXPECT_EQ(turf.cells[cg_column::kFrom], SJ(u8"(未指定)"));
  EXPECT_EQ(turf.cells[cg_column::kTo], "2024. 1. 1");
  EXPECT_TRUE(turf.tinted);
  EXPECT_EQ(turf.colour, 0xFF0000u);  // blue
  EXPECT_FALSE(CourseMemberCells("G001051600230000000000000000").tinted);
  EXPECT_EQ(CourseMemberCells("G001053000540000000000000000").colour, 0x008000u);
}

class CourseGroupApplyTest : public test::VlmTest {};

// Each case starts from the lists that the one before it applied, so the order of the table
// matters. The flag stays false while both counts are unchanged, even if a name differs, and is
// true where a group or a course was added.
TEST_F(CourseGroupApplyTest, CountsDecideTheDisplayFlagAndTheFileIsWrittenOnChange) {
  TVLM& v = env_.vlm();
  std::filesystem::create_directories(env_.dir() / "config");
  CourseGroupState& s = v.Part<CourseGroupState>();
  s.groups = {"G001,A,01G001"};
  s.members = {"G001051600110000000000000000"};
  struct Case {
    const char* what;
    std::vector<std::string> groups, members;
    bool display;
  };
  const std::vector<Case> cases = {
      {"nothing", s.groups, s.members, false},
      {"rename", {"G001,B,01G001"}, s.members, false},
      {"new group", {"G001,B,01G001", "G002,C,01G002"}, s.members, true},
      {"new course", {"G001,B,01G001", "G002,C,01G002"},
       {"G001051600110000000000000000", "G002051600110000000000000000"}, true},
  };
  for (const Case& c : cases) {
    SetEnvModel model(v);
    model.LoadSettings();
    model.work().CourseGroups = c.groups;
    model.work().CourseGroupMembers = c.members;
    model.ApplySettings();
    EXPECT_EQ(model.changes().ChangedDisplay, c.display) << c.what;
    EXPECT_EQ(s.groups, c.groups) << c.what;
    EXPECT_EQ(s.members, c.members) << c.what;
  }
  // The last lists are in the file.
  s.groups.clear();
  s.members.clear();
  LoadCourseGroups();
  EXPECT_EQ(s.groups.size(), 2u);
  EXPECT_EQ(s.members.size(), 2u);
}

TEST_F(CourseGroupApplyTest, CancelledDialogWritesNothing) {
  TVLM& v = env_.vlm();
  std::filesystem::create_directories(env_.dir() / "config");
  {
    // The edit goes into the model's working copy. Leaving the scope without ApplySettings() is
    // the cancel, so neither the live lists nor the file may change.
    SetEnvModel model(v);
    model.LoadSettings();
    model.work().CourseGroups = {"G001,A,01G001"};
  }
  EXPECT_TRUE(v.Part<CourseGroupState>().groups.empty());
  EXPECT_FALSE(std::filesystem::exists(CourseGroupFileName()));
}

class CourseSelectTest : public test::VlmTest {
 protected:
  const std::vector<std::string>& texts() { return env_.messenger().texts(); }
};

TEST_F(CourseSelectTest, DirectEntry) {
  // "  0 ： (指定無し/JRA-VANトラックコード)" writes "00".
  const std::string& none = TrackCodeMenuItems().front();
  EXPECT_EQ(none, SJ(u8"  0 ： (指定無し/JRA-VANトラックコード)"));
  EXPECT_EQ(TrackCodeOfMenuItem(none), 0);
  EXPECT_EQ(TrackCodeOfMenuItem(TrackCodeMenuItems().back()), 59);
  EXPECT_EQ(DirectCourse(5, "1600", "00"), "05160000");
  EXPECT_TRUE(texts().empty());
  struct Case {
    const char* distance;
    const char* track;
    std::string shown;
  };
  // A one-digit track leaves 7 characters instead of 8, and a letter in the distance spoils the
  // number. Both give an empty result and show the string as it was put together.
  for (const Case& c : {Case{"1600", "0", "0516000"}, Case{"16a0", "00", "0516a000"}}) {
    EXPECT_EQ(DirectCourse(5, c.distance, c.track), "");
    EXPECT_EQ(texts().back(), SJ(u8"設定されている内容が正しくありません.\r\n\r\n[") + c.shown + "]");
  }
}

TEST_F(CourseSelectTest, ChoicesAndDecision) {
  const std::vector<CourseChoice> tokyo = CourseChoices(5, 1, false);
  ASSERT_FALSE(tokyo.empty());
  for (const CourseChoice& c : tokyo) {
    // A key is the course's 8 digits as a number, without the leading zero: 5160011 / 1000000 is
    // 5, the place. DecideCourses() restores the zero, so each course takes 8 characters again and
    // needs no separator.
    EXPECT_EQ(c.key / 1000000, 5) << c.text;
    EXPECT_EQ(c.text.substr(0, 4), SJ(u8"東京"));
  }
  EXPECT_EQ(DecideCourses({5160011, 9120017}), "0516001109120017");
  EXPECT_EQ(DecideCourses({}), "");
  EXPECT_EQ(texts().back(), SJ(u8"コースが選択されていません."));
  const InitialCourse i = ParseInitialCourse("05160023");
  EXPECT_EQ(i.place, 5);
  EXPECT_EQ(i.distance, 1600);
  EXPECT_EQ(i.trackCode, 23);
  EXPECT_EQ(ParseInitialCourse("").place, 0);
}

TEST(CourseMark, TextColourAndResult) {
  // The colour takes two characters and the text four bytes, filled up with blanks. Colour 20 is
  // written as K, counting letters on from A = 10.
  EXPECT_EQ(BuildCourseMark(20, SJ(u8"芝長")), "0K" + SJ(u8"芝長"));
  EXPECT_EQ(BuildCourseMark(1, "G002"), "01G002");
  EXPECT_EQ(BuildCourseMark(0, "ab"), "00ab  ");
  // A cut inside a double-byte character leaves a blank.
  EXPECT_EQ(BuildCourseMark(3, "a" + SJ(u8"芝長")), "03a" + SJ(u8"芝") + " ");
  EXPECT_EQ(CourseMarkText("01G002"), "G002");
  EXPECT_EQ(CourseMarkText("      "), "    ");
  EXPECT_EQ(CourseMarkColour("0KAB  "), 20);
  EXPECT_EQ(CourseMarkColour("      "), 0);
  EXPECT_TRUE(AcceptCourseMarkText(SJ(u8"芝長")));
  EXPECT_FALSE(AcceptCourseMarkText("abcde"));
  EXPECT_FALSE(AcceptCourseMarkText("  "));
}

}  // namespace
}  // namespace zelq
