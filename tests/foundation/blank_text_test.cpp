#include "foundation/blank_text.h"

#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>

#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

TEST(BlankText, StripSpacesDropsBlanksAndCutsAtACharacter) {
  struct Case {
    std::string text;
    size_t limit;
    std::string out;
  } cases[] = {
      {SJ(u8"ｱ ｲ　ｳ"), 60, SJ(u8"ｱｲｳ")},
      {SJ(u8"ｱ ｲ　ｳ"), 2, SJ(u8"ｱｲ")},
      {SJ(u8"ダービー　メモリーズ"), 5, SJ(u8"ダー")},  // not four bytes and a lead byte
      {SJ(u8"ダービー　メモリーズ"), 60, SJ(u8"ダービーメモリーズ")},
      // "メ" is 0x83 0x81: with "@" after it the bytes 0x81 0x40 are no blank.
      {SJ(u8"メ") + "@ x", 60, SJ(u8"メ") + "@x"},
      {"", 8, ""},
      {"abc", 0, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StripSpaces(c.text, c.limit), c.out) << SjisToUtf8(c.text) << " " << c.limit;
  }
}

TEST(BlankText, TrimBlanksTakesBothKindsFromTheEnds) {
  struct Case {
    std::string text;
    std::string out;
  } cases[] = {
      {SJ(u8"　 東京の芝\r\n2400m　　 \r\n"), SJ(u8"東京の芝\r\n2400m")},
      {SJ(u8"東　京"), SJ(u8"東　京")},
      // The bytes 0x81 0x40 that end "メ@" are no blank.
      {SJ(u8"　メ") + "@", SJ(u8"メ") + "@"},
      {SJ(u8"　　"), ""},
      {" \t", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(TrimBlanks(c.text), c.out) << SjisToUtf8(c.text);
}

// The character walk TrimBlanks does, one character at a time.
std::string_view TrimBlanksByCharacters(std::string_view text) {
  size_t start = text.size(), end = 0;
  for (size_t i = 0; i < text.size();) {
    const size_t len = SjisCharLen(text, i);
    const bool blank = len == 2 ? text[i] == '\x81' && text[i + 1] == '\x40'
                                : static_cast<unsigned char>(text[i]) <= 0x20;
    if (!blank) {
      if (start == text.size()) start = i;
      end = i + len;
    }
    i += len;
  }
  return start < end ? text.substr(start, end - start) : std::string_view();
}

// Long padded texts take the eight-byte steps: the same ends as the walk,
// also where a double-byte character or a full-width blank straddles a step.
TEST(BlankText, TrimBlanksOfLongTextsMatchesTheCharacterWalk) {
  const std::string pieces[] = {" ", "  ", "\t", "0", "12", "A", "\x81\x40", "\x83\x81", "@", "\x81",
                                "\xB1", "\x83\x81@", std::string(9, ' '), "\x1f", "\x7f"};
  std::mt19937 random(345);
  for (int round = 0; round < 20000; ++round) {
    std::string text;
    const int count = static_cast<int>(random() % 40);
    for (int k = 0; k < count; ++k) text += pieces[random() % std::size(pieces)];
    const std::string_view got = TrimBlanks(text), want = TrimBlanksByCharacters(text);
    ASSERT_EQ(got.size(), want.size()) << round;
    if (!want.empty()) ASSERT_EQ(got.data() - text.data(), want.data() - text.data()) << round;
  }
  const std::string padded = "0101" + std::string(1832, ' ');
  EXPECT_EQ(TrimBlanks(padded), "0101");
}

TEST(BlankText, SmallCleanUps) {
  EXPECT_EQ(CollapseSpaces("A   B  "), "A B ");
  EXPECT_EQ(CollapseSpaces(" "), " ");
  EXPECT_EQ(ExpandZenkakuSpaces(SJ(u8"東　京")), SJ(u8"東") + "  " + SJ(u8"京"));
  EXPECT_EQ(ExpandZenkakuSpaces(SJ(u8"メ") + "@"), SJ(u8"メ") + "@");
  EXPECT_EQ(ControlCharsToSpace(std::string("a\x01\tb\r\n\x1f", 7)), "a \tb\r\n ");
}

class BlankOptionTest : public test::VlmTest {};

TEST_F(BlankOptionTest, StripSpacesIfOptFollowsTheSetting) {
  const std::string name = SJ(u8"ホース　　");
  EXPECT_EQ(StripSpacesIfOpt(name, 60), SJ(u8"ホース"));  // on by default
  env_.vlm().TextOut.EnvFlag.Set(19, '0');
  EXPECT_EQ(StripSpacesIfOpt(name, 60), name);
}

}  // namespace
}  // namespace zelq
