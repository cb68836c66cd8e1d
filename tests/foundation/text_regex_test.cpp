#include "foundation/text_regex.h"

#include <gtest/gtest.h>

#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

TEST(TextRegex, PlainSearch) {
  struct Case {
    std::string pattern, text;
    bool ignoreCase, matched;
  } cases[] = {
      {"abc", "xABCx", true, true},
      {"abc", "xABCx", false, false},
      {"", "abc", false, false},  // an empty pattern never matches
      {"a", "", true, false},     // nor does an empty text
      {SJ(u8"ソ"), SJ(u8"ソング"), false, true},
      {"\\", SJ(u8"ソ"), false, false},  // never inside a character
      {"a", SJ(u8"ア"), true, false},    // "ア" is 0x83 0x41
      {".*", "x", false, false},         // no pattern syntax without the flag
  };
  for (const auto& c : cases) {
    const MatchResult r = MatchText(c.pattern, c.text, c.ignoreCase, false);
    EXPECT_EQ(r.matched, c.matched) << c.pattern << " in " << c.text;
    EXPECT_TRUE(r.error.empty());
  }
}

TEST(TextRegex, RegexSearchOnJapaneseText) {
  struct Case {
    std::string pattern, text;
    bool ignoreCase, matched;
  } cases[] = {
      {SJ(u8"^ミナミ.+ゼ$"), SJ(u8"ミナミカゼ"), false, true},
      {SJ(u8"カゼ$"), SJ(u8"ミナミカゼ\r\n次の行"), false, true},  // MultiLine, CR LF
      {SJ(u8"^次"), SJ(u8"ミナミカゼ\r\n次の行"), false, true},
      {SJ(u8"[ァ-ヶー]{5}"), SJ(u8"本命ミナミカゼ"), false, true},
      {SJ(u8"[ァ-ヶー]{6}"), SJ(u8"本命ミナミカゼ"), false, false},
      {"abc", "xABCx", true, true},
      {"abc", "xABCx", false, false},
      {SJ(u8"ｄｅｅｐ"), SJ(u8"ＤＥＥＰ"), true, true},
      {"\\u30df", SJ(u8"ミ"), false, true},
      {"^$", "", false, true},  // an empty text can match a pattern
      {"\\d+", SJ(u8"１２"), false, false},
  };
  for (const auto& c : cases) {
    const MatchResult r = MatchText(c.pattern, c.text, c.ignoreCase, true);
    EXPECT_EQ(r.matched, c.matched) << SjisToUtf8(c.pattern) << " in " << SjisToUtf8(c.text);
    EXPECT_TRUE(r.error.empty()) << SjisToUtf8(r.error);
  }
  EXPECT_TRUE(IsRegexAvailable());
}

TEST(TextRegex, ReplaceWithGroupsOnJapaneseText) {
  struct Case {
    std::string pattern, text, replacement;
    int flags;
    std::string result;
  } cases[] = {
      {SJ(u8"(東京)(\\d+)R"), SJ(u8"東京11R・中山12R・東京1R"), SJ(u8"$2R（$1）"), kRegexGlobal,
       SJ(u8"11R（東京）・中山12R・1R（東京）")},
      {SJ(u8"(東京)(\\d+)R"), SJ(u8"東京11R・東京1R"), "[$&]", 0, SJ(u8"[東京11R]・東京1R")},
      {"(a)(b)?", "ac", "<$2|$1|$$|$3|$0>", kRegexGlobal, "<|a|$|$3|$0>c"},
      {"b", "abc", "[$`|$']", kRegexGlobal, "a[a|c]c"},
      {"x*", "abc", "-", kRegexGlobal, "-a-b-c-"},
      {"b*", "abc", "-", kRegexGlobal, "-a--c-"},
      {"B", "abcb", "X", kRegexGlobal | kRegexIgnoreCase, "aXcX"},
      {"B", "abcb", "X", kRegexGlobal, "abcb"},
      {SJ(u8"ー"), SJ(u8"ダービー"), SJ(u8"｜"), kRegexGlobal, SJ(u8"ダ｜ビ｜")},
      {"^", "a\r\nb", "> ", kRegexGlobal, "> a\r\n> b"},
  };
  for (const auto& c : cases) {
    const ReplaceResult r = RegexReplace(c.text, c.pattern, c.replacement, c.flags);
    EXPECT_EQ(r.text, c.result) << SjisToUtf8(c.pattern) << " in " << SjisToUtf8(c.text);
    EXPECT_TRUE(r.error.empty()) << SjisToUtf8(r.error);
  }
  // Ten or more groups: "$10" names group 10 when there is one, else group 1 and "0".
  const ReplaceResult ten =
      RegexReplace("abcdefghij", "(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)", "$10$1", 0);
  EXPECT_EQ(ten.text, "ja");
  EXPECT_EQ(RegexReplace("ab", "(a)(b)", "$10", 0).text, "a0");
}

TEST(TextRegex, UntouchedTextComesBackByteForByte) {
  // 0xED40 and 0xFA5C are two codes of one character; a UTF-8 round trip
  // would make them one. Text outside the matches keeps its own bytes.
  const std::string nec = "\xED\x40";
  const std::string ibm = "\xFA\x5C";
  const std::string text = nec + ibm + "abc" + ibm + "\x85\x40";  // and an unassigned code
  const ReplaceResult r = RegexReplace(text, "b", "B", kRegexGlobal);
  EXPECT_EQ(r.text, nec + ibm + "aBc" + ibm + "\x85\x40");
}

TEST(TextRegex, BadPatternGivesTheSystemsMessage) {
  for (const std::string& pattern : {std::string("(abc"), SJ(u8"[ア"), std::string("a{2,1}")}) {
    const std::string message = SJ(u8"エラー[") + pattern + "]";
    const MatchResult m = MatchText(pattern, "abc", false, true);
    EXPECT_FALSE(m.matched);
    EXPECT_EQ(m.error, message);
    const ReplaceResult r = ReplaceText(pattern, "abc", "x", true, false);
    EXPECT_EQ(r.text, "abc");  // the text as it was
    EXPECT_EQ(r.error, message);
  }
}

TEST(TextRegex, RunawayPatternStopsWithTheMessage) {
  const std::string pattern = "(a+)+$";
  const std::string text = std::string(40, 'a') + "b";
  const MatchResult m = RegexHelper(text, pattern, 0);
  EXPECT_FALSE(m.matched);
  EXPECT_EQ(m.error, SJ(u8"エラー[") + pattern + "]");
  // The engine is still good for the next search.
  EXPECT_TRUE(MatchText("a+$", "caa", false, true).matched);
}

TEST(TextRegex, PlainReplaceText) {
  struct Case {
    std::string pattern, text, replacement;
    bool ignoreCase;
    std::string result;
  } cases[] = {
      {"-", "a-b-c", "--", false, "a--b--c"},
      {"B", "abcb", "x", true, "axcx"},
      {"B", "abcb", "x", false, "abcb"},
      {"(", "f(x)", "[", false, "f[x)"},  // no pattern syntax
      {"a", "", "x", false, ""},
  };
  for (const auto& c : cases) {
    const ReplaceResult r = ReplaceText(c.pattern, c.text, c.replacement, false, c.ignoreCase);
    EXPECT_EQ(r.text, c.result) << c.pattern << " in " << c.text;
    EXPECT_TRUE(r.error.empty());
  }
}

}  // namespace
}  // namespace zelq
