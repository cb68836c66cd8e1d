#include "foundation/input_text.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

TEST(InputTextTest, Utf8IsReadAsUtf8AndCodePage932AsItIs) {
  const std::string bom = "\xEF\xBB\xBF";
  const struct {
    const char* what;
    std::string in, out;
    bool utf8;
  } cases[] = {
      {"UTF-8 bet text", reinterpret_cast<const char*>(u8"ワイド 3-7 1500円"), SJ(u8"ワイド 3-7 1500円"), true},
      {"with a mark", bom + reinterpret_cast<const char*>(u8"単勝 ③ 千円"), SJ(u8"単勝 ③ 千円"), true},
      {"code page 932", SJ(u8"ワイド 3-7 1500円"), SJ(u8"ワイド 3-7 1500円"), false},
      {"code page 932 with a mark", bom + SJ(u8"馬連 1-2"), SJ(u8"馬連 1-2"), false},
      {"ASCII", "3-7 1500\r\n", "3-7 1500\r\n", false},
      {"a mark alone", bom + "1-2 100", "1-2 100", true},
      // Half-width katakana that happen to be valid UTF-8 ("é"): kept.
      {"half-width kana", "\xC3\xA9", "\xC3\xA9", false},
      // Valid UTF-8 that is no valid code page 932 ("Ā" and "Ω"; 0x80 is no
      // code page 932 character): read as UTF-8, "Ā" having no code there.
      {"UTF-8 that is no code page 932", "\xC4\x80\xCE\xA9", "?" + SJ(u8"Ω"), true},
      {"broken UTF-8", "\xE3\x81", "\xE3\x81", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ReadsAsUtf8(c.in), c.utf8);
    EXPECT_EQ(InputTextToSjis(c.in), c.out);
  }
}

}  // namespace
}  // namespace zelq
