#include "foundation/small_texts.h"

#include <gtest/gtest.h>

#include "foundation/cp932.h"
#include "foundation/output_files.h"
#include "foundation/sjis_literal.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

TEST(ParseYenText, UnitsAndBrokenNumbers) {
  const struct {
    std::string text;
    int yen;
  } cases[] = {
      {"1.5" + SJ(u8"万円"), 15000},
      {"3" + SJ(u8"万円"), 30000},
      {" 12 " + SJ(u8"万円"), 120000},
      {"0.0001" + SJ(u8"万円"), 1},
      {"500" + SJ(u8"円"), 500},
      {" 500 " + SJ(u8"円"), 500},
      {SJ(u8"万円"), 0},
      {SJ(u8"円"), 0},
      {"1,000" + SJ(u8"円"), 0},
      {"1,000" + SJ(u8"万円"), 0},
      {"500", 0},
      {"", 0},
      {SJ(u8"約") + "500" + SJ(u8"円"), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseYenText(c.text), c.yen) << c.text;
}

TEST(StringsMruPush, MovesTheFirstEqualItemUnchangedOrInserts) {
  std::vector<std::string> list = {"one", "two", "three", "ABC", "abc"};
  StringsMruPush(list, "aBc");
  EXPECT_EQ(list, (std::vector<std::string>{"ABC", "one", "two", "three", "abc"}));
  StringsMruPush(list, "four");
  EXPECT_EQ(list.front(), "four");
  EXPECT_EQ(list.size(), 6u);
  StringsMruPush(list, "");
  EXPECT_EQ(list.size(), 6u);
  // Double-byte characters are compared byte for byte, not folded.
  std::vector<std::string> kana = {SJ(u8"ソ")};
  StringsMruPush(kana, SJ(u8"ソ"));
  EXPECT_EQ(kana.size(), 1u);
}

TEST(NameFromCellText, MarksAndBrackets) {
  const std::string name8 = SJ(u8"サクラ") + "AB";  // 8 bytes
  const struct {
    std::string cell, name;
  } cases[] = {
      {"(" + SJ(u8"美") + ")" + name8, name8},
      {"[" + SJ(u8"外") + "]" + name8 + "xyz", name8},
      {"(" + SJ(u8"東") + ")" + name8, "(" + SJ(u8"東") + ")" + name8},
      {"----", ""},
      {"  ----abc", ""},
      {"x" + SJ(u8"テスト"), SJ(u8"テスト")},
      {"$" + SJ(u8"テスト"), SJ(u8"テスト")},
      {"*" + SJ(u8"テスト"), SJ(u8"テスト")},
      {name8 + "(-480)", name8},
      {name8 + "(480)", name8 + "(480)"},
      {SJ(u8"テ　スト") + " ", SJ(u8"テ  スト")},
      {"12" + SJ(u8"テスト"), ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(NameFromCellText(c.cell), c.name) << c.cell;
}

TEST(MeetingListText, YearMeetingAndLetter) {
  EXPECT_EQ(MeetingListText({"240520", "240931"}),
            "24" + SJ(u8"年") + "2" + SJ(u8"東") + " 24" + SJ(u8"年") + "3" + SJ(u8"阪") + " ");
  EXPECT_EQ(MeetingListText({}), "");
}

TEST(HexDumpText, SixteenBytesALine) {
  EXPECT_EQ(HexDumpText(std::string("\x00\xff\x41", 3)), "00 ff 41 ");
  std::string expected;
  for (int i = 0; i < 16; ++i) expected += "41 ";
  expected += "\r\n41 ";
  EXPECT_EQ(HexDumpText(std::string(17, 'A')), expected);
  EXPECT_EQ(HexDumpText(""), "");
}

TEST(UmabanToWaku, TheRacingAuthoritysTable) {
  const struct {
    int horse, runners, bracket;
  } cases[] = {
      {1, 8, 1},   {8, 8, 8},   {8, 9, 8},   {9, 9, 8},   {7, 9, 7},   {15, 16, 8},
      {16, 16, 8}, {1, 16, 1},  {2, 16, 1},  {14, 17, 7}, {15, 17, 8}, {17, 17, 8},
      {12, 18, 6}, {13, 18, 7}, {15, 18, 7}, {16, 18, 8}, {18, 18, 8}, {5, 4, 0},
      {0, 10, 0},  {-1, 10, 0}, {1, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UmabanToWaku(c.horse, c.runners), c.bracket) << c.horse << "/" << c.runners;
  }
}

TEST(UmabanToWaku, EveryFieldFillsTheBracketsInOrder) {
  for (int runners = 1; runners <= 18; ++runners) {
    int last = 0;
    std::vector<int> perBracket(9, 0);
    for (int h = 1; h <= runners; ++h) {
      const int w = UmabanToWaku(h, runners);
      EXPECT_TRUE(w == last || w == last + 1) << h << "/" << runners;
      last = w;
      ++perBracket[w];
    }
    EXPECT_EQ(last, std::min(runners, 8)) << runners;
    for (int w = 1; w <= std::min(runners, 8); ++w) {
      EXPECT_GE(perBracket[w], 1);
      EXPECT_LE(perBracket[w], 3);
    }
  }
}

class WriteStringsTest : public test::VlmTest {};

TEST_F(WriteStringsTest, EveryLineWithCrLf) {
  const std::string name = PathToSjis(env_.dir() / "out.txt");
  OutputTextFile file;
  ASSERT_TRUE(OpenOutputTextFile(name, &file, 1));
  WriteStringsToText({"a", "", SJ(u8"馬")}, file);
  WriteStringsToText({}, file);
  ASSERT_TRUE(file.Close());
  EXPECT_EQ(test::ReadAll(env_.dir() / "out.txt"), "a\r\n\r\n" + SJ(u8"馬") + "\r\n");
}

}  // namespace
}  // namespace zelq
