/*
 * Tests code page 932 text for being wholly katakana and cuts out its first katakana run. Lengths
 * are counted in bytes, two to a character, so 18 and 36 stand for 9 and 18 characters.
 */
#include "foundation/katakana_words.h"

#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

inline bool KatakanaAt(std::string_view s, size_t i) {
  return i + 1 < s.size() &&
         IsKatakanaChar(static_cast<unsigned char>(s[i]), static_cast<unsigned char>(s[i + 1]));
}

bool AllKatakana(std::string_view text, size_t minBytes, size_t maxBytes) {
  if (text.size() % 2 != 0 || text.size() < minBytes || text.size() > maxBytes) return false;
  for (size_t i = 0; i < text.size(); i += 2) {
    if (!KatakanaAt(text, i)) return false;
  }
  return true;
}

std::string FirstRun(std::string_view text, size_t maxBytes) {
  size_t i = 0;
  // Steps by whole characters, because a trail byte can equal 0x83 and would look like the start
  // of a katakana.
  while (i < text.size() && !(KatakanaAt(text, i) && i + 2 < text.size())) {
    i += SjisCharLen(text, i);
  }
  if (i >= text.size()) return {};
  size_t end = i;
  while (KatakanaAt(text, end)) end += 2;
  // An overlong run gives an empty text, and no later run is tried: 10 characters are 20 bytes,
  // too many for ExtractUmaName but not for ExtractKatakanaRun.
  return end - i <= maxBytes ? std::string(text.substr(i, end - i)) : std::string();
}

}  // namespace

bool IsKatakanaWord(std::string_view text) { return AllKatakana(text, 4, 36); }

bool IsUmaNameWord(std::string_view text) {
  if (!AllKatakana(text, 4, 18)) return false;
  // Only a whole match is refused; "ハナコ" still passes.
  for (const std::string* word :
       {&SJ(u8"タイム"), &SJ(u8"ハナ"), &SJ(u8"アタマ"), &SJ(u8"クビ"), &SJ(u8"コース"),
        &SJ(u8"レース"), &SJ(u8"オッズ"), &SJ(u8"ダート")}) {
    if (text == *word) return false;
  }
  return true;
}

std::string ExtractUmaName(std::string_view text) { return FirstRun(text, 18); }

std::string ExtractKatakanaRun(std::string_view text) { return FirstRun(text, 36); }

}  // namespace zelq
