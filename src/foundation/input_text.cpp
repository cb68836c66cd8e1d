#include "foundation/input_text.h"

#include "foundation/cp932.h"
#include "foundation/text_files.h"

namespace zelq {
namespace {

bool JapaneseTextChar(char32_t cp) {
  return (cp >= 0x3000 && cp <= 0x30FF) ||  // punctuation, hiragana, katakana
         (cp >= 0x4E00 && cp <= 0x9FFF) ||  // kanji
         (cp >= 0xFF00 && cp <= 0xFFEF) ||  // full-width and half-width forms
         (cp >= 0x2460 && cp <= 0x24FF) ||  // circled numbers
         cp == 0x2192 || cp == 0x25CE || cp == 0x25CB || cp == 0x25B2 || cp == 0x25B3 ||
         cp == 0x2606 || cp == 0x2605 || cp == 0x00D7;  // arrows and marks of bet texts
}

// Valid code page 932: every lead byte has its trail byte and every code a
// character.
bool ValidSjis(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    if (!IsSjisLead(c)) {
      if (SjisCodeToUnicode(c) == 0) return false;
      ++i;
      continue;
    }
    if (i + 1 >= s.size() || SjisCodeToUnicode(SjisCodeAt(s, i)) == 0) return false;
    i += 2;
  }
  return true;
}

}  // namespace

bool ReadsAsUtf8(std::string_view bytes) {
  const std::string_view text = SkipByteOrderMark(bytes);
  const bool marked = text.size() != bytes.size();
  bool high = false, japanese = true;
  for (size_t at = 0; at < text.size();) {
    char32_t cp = 0;
    if (!NextUtf8(text, &at, &cp)) return false;
    if (cp < 0x80) continue;
    high = true;
    if (!JapaneseTextChar(cp)) japanese = false;
  }
  if (!high) return marked;
  return marked || japanese || !ValidSjis(text);
}

std::string InputTextToSjis(std::string_view bytes, bool* replaced) {
  if (replaced != nullptr) *replaced = false;
  const std::string_view text = SkipByteOrderMark(bytes);
  if (!ReadsAsUtf8(bytes)) return std::string(text);
  return Utf8ToSjis(text, replaced);
}

}  // namespace zelq
