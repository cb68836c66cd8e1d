#pragma once
// Katakana tests: is a text a katakana word, a horse name, and where is the
// first run of katakana in a text (race reports and comments mention horses
// by name in katakana).

#include <string>
#include <string_view>

namespace zelq {

// True for a katakana character: first byte 0x83 with second byte 0x40 to
// 0x96 ("ァ" to "ヶ"), or the long-vowel mark "ー" (0x81 0x5B).
constexpr bool IsKatakanaChar(unsigned char first, unsigned char second) {
  return (first == 0x83 && second >= 0x40 && second <= 0x96) || (first == 0x81 && second == 0x5B);
}

// True when the text is 2 to 18 katakana characters and nothing else.
bool IsKatakanaWord(std::string_view text);
// True when the text is 2 to 9 katakana characters and not one of the words
// of race reports that look like names ("タイム", "ハナ", "アタマ", "クビ",
// "コース", "レース", "オッズ", "ダート").
bool IsUmaNameWord(std::string_view text);

// The first run of katakana characters in the text (starting at a katakana
// character that is not the text's last) when it is 1 to 9 / 1 to 18
// characters long; else empty.
std::string ExtractUmaName(std::string_view text);
std::string ExtractKatakanaRun(std::string_view text);

}  // namespace zelq
