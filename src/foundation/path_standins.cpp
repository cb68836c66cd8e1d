/*
 * Turns full-width Shift_JIS letters and digits into ASCII and drops spaces, working on raw bytes.
 * Both loops measure the output, not the input, against `limit`, so dropped characters use none of
 * it.
 */
#include "foundation/path_standins.h"


namespace zelq::standin {

std::string ZenkakuToHankakuN(std::string_view text, size_t limit) {
  if (text.size() <= 1) return std::string(text);
  std::string out;
  for (size_t i = 0; i + 1 < text.size() + 1 && i < text.size() && out.size() < limit; i += 2) {
    const unsigned char a = text[i];
    const unsigned char b = i + 1 < text.size() ? text[i + 1] : 0;
    // Each full-width run keeps ASCII order, so the distance from its first trail byte carries
    // over: 0x82 0x62 gives 'A' + 2, which is "C".
    if (a == 0x82 && b >= 0x60 && b <= 0x79) {
      out += static_cast<char>('A' + b - 0x60);
    } else if (a == 0x82 && b >= 0x81 && b <= 0x9A) {
      out += static_cast<char>('a' + b - 0x81);
    } else if (a == 0x82 && b >= 0x4F && b <= 0x58) {
      out += static_cast<char>('0' + b - 0x4F);
    } else if (a == 0x81 && b == 0x40) {
      continue;
    } else {
      out += static_cast<char>(a);
      if (i + 1 < text.size()) out += static_cast<char>(b);
    }
  }
  return out;
}

std::string StripSpaces(std::string_view text, size_t limit) {
  std::string out;
  for (size_t i = 0; i < text.size() && out.size() < limit;) {
    // The full-width space goes as a pair; dropping 0x81 alone would leave 0x40, an "@", in the
    // result.
    if (i + 1 < text.size() && static_cast<unsigned char>(text[i]) == 0x81 &&
        static_cast<unsigned char>(text[i + 1]) == 0x40) {
      i += 2;
      continue;
    }
    if (text[i] != ' ') out += text[i];
    ++i;
  }
  return out;
}

}  // namespace zelq::standin
