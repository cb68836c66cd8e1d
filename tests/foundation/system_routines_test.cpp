// Work cells of the race card, race keys in loaded lists, download servers,
// the local-racing horse code and the system's names.
#include <gtest/gtest.h>

#include "foundation/cp932.h"
#include "foundation/monitor_placement.h"
#include "foundation/race_key_lines.h"
#include "foundation/race_work_cells.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/system_links.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

class WorkCellsTest : public test::VlmTest {
 protected:
  // The cells live in DATA/ZE_TMP01.DAT, so the folder has to stand before the first write.
  void SetUp() override { std::filesystem::create_directories(env_.dir() / "DATA"); }
};

TEST_F(WorkCellsTest, EveryDayAndRaceOfAMeetingHasItsOwnCells) {
  // A week of racing days (Saturday 2024-06-01 to Friday 06-07), three
  // racecourses a day, races 1 to 12: each cell written reads back unchanged.
  const char* places[] = {"05", "08", "03"};
  std::vector<std::string> days;
  for (int d = 1; d <= 7; ++d) days.push_back(StrFormat("06%2.2d", d));
  auto key = [&](int p, int r) { return std::string(places[p]) + "2432" + StrFormat("%2.2d", r); };
  // Four characters that differ for each day, racecourse, race and horse written below: day
  // "0601", p 0, race 1, horse 1 gives "bA19" (18 + 1), and horse 18 gives "bA36".
  auto text = [&](const std::string& day, int p, int r, int h) {
    return StrFormat("%c%c%02d", 'a' + (day[3] - '0'), 'A' + p, (r * 18 + h) % 100).substr(0, 4);
  };
  // Both passes are needed: reading starts after the last write, so a cell that shared its place
  // with a later one would show the wrong text.
  for (const std::string& day : days) {
    for (int p = 0; p < 3; ++p) {
      for (int r = 1; r <= 12; ++r) {
        for (int h : {1, 18}) {
          ASSERT_TRUE(WriteRaceWorkCell(key(p, r), day, 0, text(day, p, r, h), h)) << day << r;
          ASSERT_TRUE(WriteRaceWorkCell(key(p, r), day, 1, "x", h));
        }
      }
    }
  }
  for (const std::string& day : days) {
    for (int p = 0; p < 3; ++p) {
      for (int r = 1; r <= 12; ++r) {
        // The reader also takes a key with two more digits after the race; the other tests pass
        // the eight characters alone.
        const std::string cells = ReadRaceWorkCells(key(p, r) + "01", day);
        // 18 horses with 2 cells of 4 bytes make 144. Horse h starts at (h - 1) * 8, so horse 18
        // is at 136, and the 128 bytes between are horses 2 to 17, never written and therefore
        // blank.
        ASSERT_EQ(cells.size(), 144u) << day << " " << p << " " << r;
        EXPECT_EQ(cells.substr(0, 8), text(day, p, r, 1) + "x   ");
        EXPECT_EQ(cells.substr(136, 8), text(day, p, r, 18) + "x   ");
        EXPECT_EQ(cells.substr(8, 128), std::string(128, ' '));
      }
    }
  }
  // 7 weekdays of 12 races are 84 records of 484 bytes; the three racecourses of a day share a
  // record instead of adding more.
  EXPECT_EQ(std::filesystem::file_size(env_.dir() / "DATA" / "ZE_TMP01.DAT"), 84u * 484u);
}

TEST_F(WorkCellsTest, RefusalsAndANewDate) {
  // Each refusal has one bad argument among good ones, so a failure here points at the check that
  // is missing. The third key is one character short.
  EXPECT_FALSE(WriteRaceWorkCell("05243213", "0601", 0, "a", 1));   // race 13
  EXPECT_FALSE(WriteRaceWorkCell("05243201", "0631", 0, "a", 1));   // no such day
  EXPECT_FALSE(WriteRaceWorkCell("0524320", "0601", 0, "a", 1));
  EXPECT_FALSE(WriteRaceWorkCell("05243201", "0601", 2, "a", 1));   // cell 2
  EXPECT_FALSE(WriteRaceWorkCell("05243201", "0601", 0, "a", 19));  // horse 19
  EXPECT_EQ(ReadRaceWorkCells("05243201", "0601"), "");
  ASSERT_TRUE(WriteRaceWorkCell("05243201", "0601", 0, SJ(u8"馬") + "abc", 2));
  // Horse 2 starts at byte 8. The kanji takes two of the cell's four bytes, which leaves room for
  // "ab" and drops the "c".
  EXPECT_EQ(ReadRaceWorkCells("05243201", "0601").substr(8, 4), SJ(u8"馬") + "ab");
  // Three other racecourses fill the record; a fourth is refused.
  for (const char* p : {"08", "03"}) ASSERT_TRUE(WriteRaceWorkCell(std::string(p) + "243201", "0601", 0, "b", 1));
  EXPECT_FALSE(WriteRaceWorkCell("09243201", "0601", 0, "c", 1));
  // The next Saturday takes the record afresh.
  ASSERT_TRUE(WriteRaceWorkCell("09243201", "0608", 0, "c", 1));
  // 0601 and 0608 are both Saturdays and map to the same record. The old date must read as empty,
  // not hand back the cells of the new one.
  EXPECT_EQ(ReadRaceWorkCells("05243201", "0601"), "");
  EXPECT_EQ(ReadRaceWorkCells("09243201", "0608").substr(0, 4), "c   ");
  // The offset is (weekday * 12 + race - 1) * 484 with Sunday as 0, so Saturday's race 12 is (6 *
  // 12 + 11) * 484.
  EXPECT_EQ(RaceWorkOffset("05243201", "0602"), 0);          // Sunday, race 1
  EXPECT_EQ(RaceWorkOffset("05243212", "0601"), 83 * 484);   // Saturday, race 12
}

TEST_F(WorkCellsTest, ARecordCutShortIsStartedAfresh) {
  // 100 bytes are less than one record of 484, so nothing in them can be taken as a valid record.
  test::WriteAll(env_.dir() / "DATA" / "ZE_TMP01.DAT", std::string(100, 'z'));
  ASSERT_TRUE(WriteRaceWorkCell("05243201", "0602", 0, "a", 1));
  EXPECT_EQ(ReadRaceWorkCells("05243201", "0602").substr(0, 4), "a   ");
  ASSERT_TRUE(WriteRaceWorkCell("05243203", "0602", 0, "b", 1));
  EXPECT_EQ(ReadRaceWorkCells("05243203", "0602").substr(0, 4), "b   ");
  // Race 3 is written at 968 while race 2, at 484, never was; the gap has to hold spaces, not zero
  // bytes.
  EXPECT_EQ(test::ReadAll(env_.dir() / "DATA" / "ZE_TMP01.DAT").substr(484, 484), std::string(484, ' '));
}

TEST(RaceKeyLines, FindAndNormalize) {
  // With shortForm a key may lack the two runner digits if the line is longer than nine
  // characters: "RX05243211" passes with 10. A key is found below a plain title line, but not
  // below a line starting with a semicolon, nor on the fifth line.
  const struct {
    std::vector<std::string> lines;
    int needed;
    bool shortForm;
    int found;
  } cases[] = {
      {{"title line", "RX202406020503021101"}, 1, false, 1},
      {{"title line", "rx202406020503021101"}, 1, false, 1},
      {{"05243211xx"}, 1, false, -1},
      {{"0524321101"}, 1, false, 0},
      {{"RX05243211"}, 1, true, 0},
      {{"05243211"}, 1, true, -1},  // not longer than 9 characters
      {{"2024060205030211"}, 1, true, 0},
      {{";comment", "0524321101"}, 1, false, -1},
      {{"0524321101"}, 2, false, -1},
      {{"a", "b", "c", "d", "0524321101"}, 1, false, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FindRaceKeyLine(c.lines, c.needed, c.shortForm), c.found) << c.lines.back();
  }
  std::vector<std::string> lines = {" RX0524321101,comment", "x"};
  // The line is rewritten in place: the leading space, the RX and everything from the comma on are
  // gone.
  EXPECT_EQ(NormalizeRaceKeyLine(lines, 1), 0);
  EXPECT_EQ(lines[0], "0524321101");
  lines = {"20240602050302ab"};
  EXPECT_EQ(NormalizeRaceKeyLine(lines, 1), -1);
  lines = {";0524321101"};
  EXPECT_EQ(NormalizeRaceKeyLine(lines, 1), -1);
}

// A suite name of its own, since GoogleTest does not let TEST and TEST_F share one and the
// SystemLinks tests below need no environment.
class SystemLinksTest : public test::VlmTest {};

TEST_F(SystemLinksTest, DownloadServers) {
  // Choices 101 to 103 name a server directly: 101 gives server 1 even with '2' stored. A plain
  // choice can be overruled, as '3' turns choice 1 into the data service.
  const struct {
    char setting;
    int choice;
    const char* url;
  } cases[] = {{'0', 0, kMakerDownloadServer2}, {'0', 1, kMakerDownloadServer1},
               {'0', 3, kDataServiceDownloadServer}, {'3', 1, kDataServiceDownloadServer},
               {'2', 101, kMakerDownloadServer1}, {'1', 103, kDataServiceDownloadServer},
               {'1', 102, kMakerDownloadServer2}};
  for (const auto& c : cases) {
    // The function reads the stored setting itself, so it has to be in place before each call.
    env_.vlm().MainWindow.WindowFlag.Set(52, c.setting);
    EXPECT_EQ(GetDownloadServerUrl(c.choice), c.url) << c.choice;
  }
}

// Y is the year less 1953. Both values of S fit the last five digits plus 31875, kept to five
// digits: 4567 gives 36442, and 99999 gives 131874, cut to 31874.
TEST(SystemLinks, LocalRacingCode) {
  // "2019" + "1" + "04567": Y = 66, S = 36442.
  EXPECT_EQ(NarLineageCode("2019104567"), "30046" "40" "2466");
  // "1953" + "9" + "99999": Y = 00, S = 31874.
  EXPECT_EQ(NarLineageCode("1953999999"), "30871" "40" "4800");
  // Nine characters, or a letter among the digits, give an empty code and not a partial one.
  EXPECT_EQ(NarLineageCode("201910456"), "");
  EXPECT_EQ(NarLineageCode("20191045x7"), "");
  EXPECT_EQ(StrToByteArray("ab"), (std::vector<uint8_t>{'a', 'b'}));
}

TEST(SystemLinks, WindowsNames) {
  // An unknown minor number keeps the family name and shows the number in brackets. For 6.3 the
  // current text decides between 8.1 and 10. Where no name is known, product is used with its
  // outer spaces trimmed; failing that, the numbers are shown, led by the 77 passed in below.
  const struct {
    int major, minor, platform;
    std::string current, product, name;
  } cases[] = {
      {3, 51, 2, "", "", "Windows NT3.51"},
      {4, 10, 1, "", "", "Windows 98"},
      {4, 3, 1, "", "", "Old Windows"},
      {4, 0, 2, "", "", "Windows NT4.0"},
      {4, 0, 0, "", "", SJ(u8"不明(エラー)")},
      {5, 1, 2, "", "", "Windows XP"},
      {5, 2, 2, "", "", SJ(u8"Windows XP？(2)")},
      {6, 1, 2, "", "", "Windows 7"},
      {6, 3, 2, "6.3", "", "Windows 8.1"},
      {6, 3, 2, "6.4", "", "Windows 10"},
      {6, 3, 2, "6.5", " Windows Next ", "Windows Next"},
      {6, 9, 2, "", "", SJ(u8"Windows 8？(9)")},
      {10, 0, 2, "", "", "Windows 10"},
      {10, 1, 2, "", "", "Windows 10?(1)"},
      {11, 2, 2, "", "", SJ(u8"不明 (Ver 77/11/2)")},
      {11, 2, 2, "", "X", "X"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WindowsNameFromVersion(c.major, c.minor, c.platform, c.current, c.product, 77), c.name)
        << c.major << "." << c.minor;
  }
  // These two ask the machine that runs the tests, so just its not being Windows 7 and a slash in
  // the text are expected.
  EXPECT_FALSE(IsWindows7());
  EXPECT_EQ(WindowsVersionText().find('/') != std::string::npos, true);
}

}  // namespace
}  // namespace zelq

namespace zelq {
namespace {

TEST(MonitorPlacement, MiddleOfTheWorkArea) {
  // (1040 - 601) / 2 is 219.5 and loses its half.
  EXPECT_EQ(CenteredPlacement({0, 0, 1920, 1040}, 800, 601, false, 96),
            (PlacementRect{560, 219, 800, 601}));
  // 144 dpi against 96 scales 800 x 600 by 1.5 to 1200 x 900, and the left edge of the second
  // monitor, 1920, is added after centering.
  EXPECT_EQ(CenteredPlacement({1920, 0, 1280, 1000}, 800, 600, true, 144),
            (PlacementRect{1920 + (1280 - 1200) / 2, (1000 - 900) / 2, 1200, 900}));
  EXPECT_EQ(CenteredPlacement({0, 0, 500, 500}, 800, 600, true, 72),
            (PlacementRect{-150, -50, 800, 600}));  // never made smaller
  // -3 / 2 rounds toward zero to -1, not down to -2.
  EXPECT_EQ(CenteredPlacement({0, 0, 100, 100}, 103, 100, false, 96).left, -1);
  EXPECT_EQ(PlacementText("fmX", "C", {1, 2, 3, 4}, 0),
            "fmX  (C)\r\n\r\n(X,Y)=( 1 , 2 )-( 3 , 4 )\r\n\r\n" + SJ(u8"      モニタNo : 0"));
}

}  // namespace
}  // namespace zelq
