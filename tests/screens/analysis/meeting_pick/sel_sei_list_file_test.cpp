// The meeting list file of the meeting selection: the file "リスト出力"
// writes, byte for byte, and the lines "リストファイル入力" takes or skips.
#include "screens/analysis/meeting_pick/sel_sei_list_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "screens/analysis/meeting_pick/sel_sei_form.h"
#include "sel_sei_fixture.h"
#include "support/fake_common_dialogs.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// The tests write the meeting list from the form and read it back into it, with a fake file dialog
// handing over the path. A line starts with racecourse, year and meeting ("05241"), while the
// form's keys start with the year ("24051"). A meeting is accepted from a file only when its
// results race file exists, so the fixture creates those files beside the calendar. Add mode makes
// the meetings passed to SetSelection held ones, which are written but not taken in again.
class SelSeiListFileTest : public test::VlmTest {
 protected:
  void SetUp() override {
    test::StoreSelSeiCalendar();
    // Racecourse, year, meeting and day 1: "052411" opens 2024 東京 1回. 東京 3回 gets no file, and that
    // is why the line "05243" is refused below.
    for (const char* day : {"052411", "052421", "062411", "052311", "012411", "092441"})
      test::TouchResultsFile(day);
    f.SelYear = 2024;
    f.SelMode = kSelSeiAdd;
  }
  static std::string ReadBytes(const std::filesystem::path& p) {
    // Binary mode keeps the carriage returns, which a text-mode read may drop on Windows.
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  SelSeiForm f;
};

TEST_F(SelSeiListFileTest, TheOutputWritesTheHeldMeetingsBeforeTheChosenOnes) {
  f.SetSelection({"23051"});
  f.ClearSelection();
  ASSERT_TRUE(f.AddKaisai(2024, 5, 2));
  ASSERT_TRUE(f.AddKaisai(2024, 1, 1));
  const std::filesystem::path file = env_.dir() / "meetings.txt";
  test::FakeCommonDialogs dialogs;
  dialogs.onFile = [&file](const FileChooserRequest&) { return PathToSjis(file); };
  ASSERT_TRUE(OutputMeetingList(f));
  ASSERT_EQ(dialogs.files.size(), 1u);
  EXPECT_EQ(dialogs.files[0].title, SJ(u8"開催リスト出力ファイル名の指定"));
  // The held 23051 comes first, then the chosen meetings in the order they were added, not sorted:
  // 東京 before 札幌.
  const std::string expected = SJ(u8"05231  2023年1回東京") + "\r\n" +
                               SJ(u8"05242  2024年2回東京") + "\r\n" +
                               SJ(u8"01241  2024年1回札幌") + "\r\n";
  EXPECT_EQ(ReadBytes(file), expected);
}

TEST_F(SelSeiListFileTest, NothingIsAskedOrWrittenWithBothListsEmpty) {
  test::FakeCommonDialogs dialogs;
  EXPECT_FALSE(OutputMeetingList(f));
  // With nothing to write, the function must return before the file dialog is asked for.
  EXPECT_TRUE(dialogs.files.empty());
}

struct LineCase {
  const char* line;
  bool taken;
};

TEST_F(SelSeiListFileTest, LinesAreTakenOnlyWithFiveCharactersOfAMeetingThatHasResults) {
  const std::vector<LineCase> cases = {
      {"05241", true},   {"   05241", true},  {"RX05241", true}, {"cx05241  comment", true},
      {";05241", false}, {"  ;05241", false}, {"0524", false},   {"11241", false},
      {"00241", false},  {"05240", false},    {"05243", false},  // no results race file
      {"", false},
  };
  for (const LineCase& c : cases) {
    const std::vector<MeetingListEntry> got = ParseMeetingList(std::string(c.line) + "\r\n");
    // Leading blanks, the prefixes "RX" and "cx" and text after the code are accepted; a semicolon
    // before the code drops the line. "11241", "00241" and "05240" name racecourse 11, racecourse
    // 0 and meeting 0, and are refused.
    ASSERT_EQ(got.size(), c.taken ? 1u : 0u) << c.line;
    if (c.taken) {
      EXPECT_EQ(got[0].course, 5);
      EXPECT_EQ(got[0].year, 2024);
      EXPECT_EQ(got[0].meeting, 1);
    }
  }
}

TEST_F(SelSeiListFileTest, ReadMeetingsJoinTheListAndOnlyTheGridOfTheirYear) {
  f.SetSelection({"24052"});
  f.ClearSelection();
  const std::string text =
      SJ(u8"; 開催リスト") + "\r\n05242\r\n  06241  x\r\n05231\r\n09244\r\n05221\r\n01241";
  // Without this file the 2022 line would be skipped and the count below would be 4.
  test::TouchResultsFile("052211");
  // The held meeting is refused; the others are added, 2022 to no grid.
  EXPECT_EQ(f.ReadMeetingList(text), 5);
  EXPECT_EQ(f.SelList, (std::vector<std::string>{"24061", "23051", "24094", "22051", "24011"}));
  EXPECT_EQ(f.Grids[0].State(5, 1), "1");
  EXPECT_EQ(f.Grids[0].State(4, 2), "2");
  EXPECT_EQ(f.Grids[1].State(4, 1), "1");
  EXPECT_EQ(f.Grids[0].State(8, 4), "1");
  EXPECT_EQ(f.Grids[0].State(0, 1), "1");
  // The held 2024 東京 comes first and the five added meetings follow in file order, so 2022 東京 is
  // row 4 although no grid shows its year.
  ASSERT_EQ(f.ListRows.size(), 6u);
  EXPECT_EQ(f.ListRows[4].label, SJ(u8"2022年東京"));
  // Read again: nothing new.
  EXPECT_EQ(f.ReadMeetingList(text), 0);
}

TEST_F(SelSeiListFileTest, TheInputAsksForTheFileAndReadsIt) {
  const std::filesystem::path file = env_.dir() / "in.txt";
  std::ofstream(file, std::ios::binary) << "05241\r\n05231\r\n";
  test::FakeCommonDialogs dialogs;
  dialogs.onFile = [&file](const FileChooserRequest&) { return PathToSjis(file); };
  f.ClearSelection();
  // The result is the number of meetings added, here both lines of the file.
  EXPECT_EQ(InputMeetingList(f), 2);
  ASSERT_EQ(dialogs.files.size(), 1u);
  EXPECT_EQ(dialogs.files[0].title, SJ(u8"開催リストファイル選択"));
  EXPECT_EQ(f.SelList, (std::vector<std::string>{"24051", "23051"}));
  // A missing file adds nothing.
  EXPECT_EQ(ReadMeetingListFile(f, PathToSjis(env_.dir() / "none.txt")), 0);
}

}  // namespace
}  // namespace zelq
