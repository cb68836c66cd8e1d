#include "foundation/blank_text.h"

#include <gtest/gtest.h>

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
