/*
 * Pins down searching and replacing in Shift-JIS text, where the second byte of a two-byte
 * character can equal an ASCII letter or the backslash. The find cases fix where a match may
 * start. The replace cases compare whole results, both for the forms that change their argument
 * and for those that return a new string, and the marker cases check that line breaks survive a
 * round trip.
 */
#include "foundation/text_replace.h"

#include <gtest/gtest.h>

#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

TEST(TextReplace, FindNeverStartsOnATrailByte) {
  const std::string text = SJ(u8"アA");  // 0x83 0x41 0x41
  // The 0x41 at byte 1 belongs to the two-byte character, so the first real "A" is at byte 2.
  EXPECT_EQ(FindText(text, "A"), 2u);
  EXPECT_EQ(FindText(SJ(u8"ソ") + "\\", "\\"), 2u);  // "ソ" ends in 0x5C
  EXPECT_EQ(FindText(SJ(u8"ソ"), "\\"), std::string::npos);
  // The third argument is the byte to start from: starting at 2 passes over the "bc" at 1 and
  // finds the one at 4.
  EXPECT_EQ(FindText("abcabc", "bc", 2), 4u);
  EXPECT_EQ(FindText("abc", ""), std::string::npos);
  EXPECT_EQ(FindText("abc", "c", 9), std::string::npos);
  EXPECT_EQ(FindTextCI("xABCx", "abc"), 1u);
  EXPECT_EQ(FindTextCI(std::string("\x83\x61", 2) + "A", "a"), 2u);  // 0x61 is a trail byte
}

TEST(TextReplace, ReplaceAllReplacesEveryOccurrenceOnce) {
  struct Case {
    std::string text, sought, replacement, result;
  } cases[] = {
      {"a-b-c", "-", "+", "a+b+c"},
      {"a-b-c", "-", "--", "a--b--c"},  // the inserted text is not searched again
      {"a-b-c", "-", "-x-", "a-x-b-x-c"},
      {"aaaa", "aa", "a", "aa"},  // left to right, no overlaps
      {"abc", "", "x", "abc"},
      {"abc", "d", "x", "abc"},
      {"", "a", "x", ""},
      {"xx", "x", "", ""},
      {SJ(u8"アA"), "A", "B", SJ(u8"アB")},
      {SJ(u8"ソ表ソ"), SJ(u8"ソ"), "S", "S" + SJ(u8"表") + "S"},
  };
  for (const auto& c : cases) {
    // ReplaceAll works in place, so it gets a copy and the row stays intact for the message and
    // for ReplacedAll.
    std::string s = c.text;
    ReplaceAll(s, c.sought, c.replacement);
    EXPECT_EQ(s, c.result) << c.text << " / " << c.sought;
    EXPECT_EQ(ReplacedAll(c.text, c.sought, c.replacement), c.result);
  }
}

TEST(TextReplace, LongMultiLineValuesAreReplacedThroughout) {
  std::string text;
  for (int i = 0; i < 3000; ++i) text += "line\r\n";
  const std::string marked = CrLfToMarker(text);
  EXPECT_EQ(marked.find("\r\n"), std::string::npos);
  // Each line keeps its 4 letters and trades its 2-byte break for one marker, so a single break
  // left over would change the size.
  EXPECT_EQ(marked.size(), 3000u * (4 + kCrLfMarker.size()));
  EXPECT_EQ(MarkerToCrLf(marked), text);

  EXPECT_EQ(CrLfToMarker("a\r\nb\r\nc"), "a%$cR$%b%$cR$%c");
  EXPECT_EQ(MarkerToCrLf("a%$cR$%b%$cR$%c"), "a\r\nb\r\nc");
  EXPECT_EQ(CrLfToMarker("a\nb\r"), "a\nb\r");  // only the pair is a line break
}

TEST(TextReplace, CaseInsensitiveFormsFoldAsciiOnly) {
  struct Case {
    std::string text, sought, replacement, first, all;
  } cases[] = {
      {"AbC", "b", "x", "AxC", "AxC"},
      {"%%title%% %%TITLE%%", "%%TITLE%%", "T", "T %%TITLE%%", "T T"},
      {"aAa", "a", "aa", "aaAa", "aaaaaa"},  // a replacement that matches is not replaced again
      {std::string("\x83\x61", 2) + "a", "A", "x", std::string("\x83\x61", 2) + "x",
       std::string("\x83\x61", 2) + "x"},
  };
  for (const auto& c : cases) {
    std::string first = c.text;
    ReplaceFirstCI(first, c.sought, c.replacement);
    EXPECT_EQ(first, c.first) << c.text;
    std::string all = c.text;
    ReplaceAllCI(all, c.sought, c.replacement);
    EXPECT_EQ(all, c.all) << c.text;
  }
}

TEST(TextReplace, ReplaceFirst) {
  std::string s = "a-b-c";
  ReplaceFirst(s, "-", "+");
  EXPECT_EQ(s, "a+b-c");
  EXPECT_EQ(ReplacedFirst("a-b-c", "x", "+"), "a-b-c");
  EXPECT_EQ(ReplacedFirst("abc", "B", "+"), "abc");  // case counts here
}

}  // namespace
}  // namespace zelq
