#include "foundation/output_name_templates.h"

#include <gtest/gtest.h>

#include "foundation/folder_path.h"
#include "foundation/sjis_literal.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// Today is 2024-06-01, so a two-digit year up to 34 is in the 2000s.
class OutputNameTemplateTest : public test::VlmTest {
 protected:
  std::string DataDir() { return RemoveBackslash(env_.vlm().VelmorDir); }
};

std::string Race(std::string_view tmpl, std::string_view key = "0526A305",
                 std::string_view mmdd = "0412", int track = 0, int distance = 0) {
  return OutputFileNameTemplate(tmpl, key, mmdd, track, distance);
}

TEST_F(OutputNameTemplateTest, RaceMacros) {
  struct Case {
    const char* tmpl;
    std::string expected;
  } cases[] = {
      {"%Y3%M1%D1_%P4%R1.txt", "20260412_0505.txt"},
      {"%K1%K4%N5", "a10sat"},
      {"%y1-%m3-%d3", "26-4-12"},
      {"%Y2|%Y4", SJ(u8"２６|２０２６")},
      {"%M2|%M4|%D2", SJ(u8"０４|apr|１２")},
      {"%K2|%K3|%N1|%N2|%N3|%N4", SJ(u8"10|10|3|３|03|3")},
      {"%R1|%R2|%R3", SJ(u8"05|０５|5")},
      {"%P1|%P2|%P3|%P5|%P6|%P7|%P8", SJ(u8"東|東京|5|5|04|4|%P8")},
      {"%P9%PB%PC_%PN_%PA", "1eE_tokyo_tok"},
      {"%H1%H2", "11"},
      {"%TC_%KY", "00_0000"},
      {"%X1%Q", "%X1%Q"},  // no known macro
  };
  for (const Case& c : cases) EXPECT_EQ(Race(c.tmpl), c.expected) << c.tmpl;
  EXPECT_EQ(Race("%TC%KY", "0526A305", "0412", 23, 1600), "231600");
  EXPECT_EQ(Race("%R3", "0526A312"), "c");
}

TEST_F(OutputNameTemplateTest, LocalCourseAndOddCodes) {
  // 大井 (44): the local-racing course number; no one-character name.
  EXPECT_EQ(Race("%P8|%P5|%P7|%PN|%PA", "4424B201"), "20|2c|10|ooi|non");
  EXPECT_EQ(Race("%P1", "4424B201"), SJ(u8"？"));
  EXPECT_EQ(Race("%PN", "2024B201"), "");  // 11 to 29 have no name
  EXPECT_EQ(Race("[%N5]", "0524A101"), "[sat]");
  EXPECT_EQ(Race("[%N5]", "0524A201"), "[sun]");
  EXPECT_EQ(Race("[%N5]", "0524A001"), "[]");
  EXPECT_EQ(Race("[%M4]", "0524A201", "1301"), "[]");
}

TEST_F(OutputNameTemplateTest, HalvesWeeksAndWeekdays) {
  EXPECT_EQ(Race("%H1", "0507A101", "0630"), "2");
  EXPECT_EQ(Race("%H2", "0507A101", "0630"), "1");
  EXPECT_EQ(Race("%H1", "0508A101", "0630"), "1");
  EXPECT_EQ(Race("%H2", "0524A101", "0701"), "2");
  // Before 17 January the week comes from the day of the meeting (day 3: week 2).
  EXPECT_EQ(Race("%W1", "06241303", "0116"), "02");
  EXPECT_EQ(Race("%W1", "06241003", "0116"), "01");
  // From 17 January by the calendar: 5 January 2024 is a Friday.
  EXPECT_EQ(Race("%W1", "06241303", "0117"), "03");
  EXPECT_EQ(Race("%W1", "06241303", "0601"), "23");
  // 2002 counts one week more (5 January 2002 is a Saturday).
  EXPECT_EQ(Race("%W1", "06021303", "0117"), "04");
  EXPECT_EQ(Race("%W5", "06241303", "0117"), "wed");
  // Only the month makes a date valid here; a day beyond the month counts on
  // and has no weekday.
  EXPECT_EQ(Race("%W1[%W5]", "06241303", "0231"), "10[]");
  EXPECT_EQ(Race("%W1%W5", "06241303", "1301"), "%W1%W5");
}

TEST_F(OutputNameTemplateTest, FoldersAndMissingData) {
  EXPECT_EQ(Race("%FD/TXT/%Y1.txt", ""), DataDir() + "/TXT/%Y1.txt");
  EXPECT_EQ(Race("%fp/%R1", "   "), RemoveBackslash(env_.vlm().ProgramDir) + "/%R1");
  EXPECT_EQ(Race("%FD/%Y1%R1", "0526A3"), DataDir() + "/26%R1");  // no race number
  EXPECT_EQ(Race("%Y1%M1%D1", "0526A305", ""), "26%M1%D1");      // no date
}

TEST_F(OutputNameTemplateTest, DataNeverLeavesTheFolder) {
  // Key characters that are no code characters become part of one name.
  EXPECT_EQ(Race("%FD/%Y1_%R1.txt", "05..A3/."), DataDir() + "/____..txt");
  EXPECT_EQ(Race("%FD/%Y1.txt", "05/\x01" "A312"), DataDir() + "/__.txt");
  // A caller's own rule sees every value (here: as it is).
  auto asIs = [](std::string_view v) { return std::string(v); };
  EXPECT_EQ(OutputFileNameTemplate("%Y1", "05/.A305", "0412", 0, 0, asIs), "/.");
}

UmaTemplateData Horse() {
  UmaTemplateData h;
  h.UXCode = "19104567";
  h.UXName = SJ(u8"ドウ　デュース");
  h.OUBameiEng = "Do Deuce (JPN)";
  h.UXSex = 1;
  h.ChokCode = 1234;
  h.ChokName = SJ(u8"友道　康夫");
  h.ChokArea = 2;
  h.OUFName = SJ(u8"ハーツクライ");
  h.UXKtF1Code = 1234567;
  h.OUMName = SJ(u8"ダストアンドダイヤモンズ");
  h.UXKtM1Code = 7654321;
  h.OUMFName = "Vindication";
  h.OUMFCode = 42;
  h.OUMMName = "Majestically";
  h.UXKtM2Code = 43;
  h.OUBrdrName = SJ(u8"ノーザンファーム");
  h.UXBrdrCode = 4321;
  h.OUOwnrName = SJ(u8"キーファーズ");
  h.UXOwnrCode = 98765;
  return h;
}

TEST_F(OutputNameTemplateTest, HorseMacros) {
  struct Case {
    const char* tmpl;
    std::string expected;
  } cases[] = {
      {"%DT.txt", SJ(u8"ドウデュース.txt")},
      {"%UN1|%un2|%UN3", SJ(u8"ドウデュース|ﾄﾞｳﾃﾞｭｰｽ|Do Deuce")},
      {"%UC1|%UC2|%UC3", "2019104567|19104567|2019/1/045/67"},
      {"%UY1|%UY2|%UY3", SJ(u8"2019|19|１９")},
      {"%US1|%US2", SJ(u8"牡|1")},
      {"%TR1|%TR2|%TR3|%TS1|%TS2", SJ(u8"友道康夫|01234|012/34|栗東|2")},
      {"%FA1|%FA2|%MO1|%MO2", SJ(u8"ハーツクライ|01234567|ダストアンドダイヤモンズ|07654321")},
      {"%BM1|%BM2|%MM1|%MM2", "Vindication|00000042|Majestically|00000043"},
      {"%BR1|%BR2|%OW1|%OW2", SJ(u8"ノーザンファーム|004321|キーファーズ|098765")},
      {"no macro", "no macro"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UmaOutputFileNameTemplate(c.tmpl, Horse()), c.expected) << c.tmpl;
  }
  EXPECT_EQ(UmaOutputFileNameTemplate("%FD/%UC2", Horse()), DataDir() + "/19104567");
}

TEST_F(OutputNameTemplateTest, HorseNameNeverLeavesTheFolder) {
  UmaTemplateData h = Horse();
  h.UXName = "../../etc/passwd";
  EXPECT_EQ(UmaOutputFileNameTemplate("%FD/TXT/%UN1.csv", h), DataDir() + "/TXT/.._.._etc_passwd.csv");
  h.UXName = "..";
  EXPECT_EQ(UmaOutputFileNameTemplate("%FD/%DT/x", h), DataDir() + "/__/x");
  h.OUOwnrName = "a\\b\tc";
  EXPECT_EQ(UmaOutputFileNameTemplate("%OW1", h), "a_b_c");
  // A key that is no horse key leaves its registration-number macros as typed.
  h.UXCode = "1910";
  EXPECT_EQ(UmaOutputFileNameTemplate("%UC1|%UC3|%UY1|%UY2", h), "%UC1|%UC3|%UY1|19");
}

TEST(OutputNameTemplates, LastPathPart) {
  struct Case {
    std::string text, expected;
  } cases[] = {
      {"a/b/c.txt", "c.txt"},
      {"C:abc", "abc"},
      {"  https://example.com/dl/std.lzh  ", "std.lzh"},
      {"a\\b", "b"},
      {"plain", "plain"},
      {"", ""},
      {"dir/", ""},
      {SJ(u8"dir/ソフト"), SJ(u8"ソフト")},  // 0x5C inside "ソ" is no separator
  };
  for (const Case& c : cases) EXPECT_EQ(LastPathPart(c.text), c.expected) << c.text;
}

}  // namespace
}  // namespace zelq
