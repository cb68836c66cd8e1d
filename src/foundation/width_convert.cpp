/*
 * Converts code page 932 text between full-width and half-width forms. Each walk steps by
 * SjisCharLen, so the second byte of a double-byte character is not mistaken for a character of
 * its own. The mappings come from the shared tables of kana::T(), where 0 means no counterpart and
 * the character is usually copied as it is. ToAsciiN does the work of the conversions to ASCII,
 * and the field and name helpers tidy its result.
 */
#include "foundation/width_convert.h"

#include "foundation/blank_text.h"
#include "foundation/cp932.h"
#include "foundation/kana_tables.h"
#include "foundation/katakana_words.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_case.h"
#include "foundation/text_trim.h"

namespace zelq {
namespace {

using kana::KanaWriter;
using kana::Lookup;

inline void Append(std::string& out, std::string_view text, size_t i, size_t len) {
  out.append(text.substr(i, len));
}

// Half-width byte(s) of a katakana character for KatakanaCharToHankaku, or
// an empty text when it has none: the kana table from "・" on, and the
// voiced table.
std::string KatakanaHalf(uint16_t code) {
  const auto& t = kana::T();
  const unsigned char half = Lookup(t.zenToHanKana, code);
  // Smaller values, such as the half-width forms of "。" and "、", are refused here, so that
  // punctuation stays full-width.
  if (half >= 0xA5) return std::string(1, static_cast<char>(half));
  const unsigned char base = Lookup(t.voicedBase, code);
  // A voiced character becomes two bytes: "ガ" gives "ｶ" followed by "ﾞ".
  if (base) return {static_cast<char>(base), static_cast<char>(Lookup(t.voicedMark, code))};
  return {};
}

// The walk shared by ZenkakuToHankakuN and ZenkakuToHankakuMixedN: converts
// known double-byte characters, keeps the rest, stops at `limit` bytes.
// With `fieldBlanks`, a full-width blank is dropped unless it follows a
// converted character.
std::string ToAsciiN(std::string_view text, size_t limit, bool fieldBlanks) {
  std::string out;
  bool converted = false;
  for (size_t i = 0; i < text.size() && out.size() < limit;) {
    const size_t len = SjisCharLen(text, i);
    if (len == 2) {
      const uint16_t code = SjisCodeAt(text, i);
      // Skipping leaves `converted` false, so a whole run of leading blanks disappears, as does a
      // run after a character that was kept.
      if (fieldBlanks && !converted && code == kana::kZenBlank) {
        i += 2;
        continue;
      }
      const char ascii = ZenkakuCharToAscii(ByteAt(text, i), ByteAt(text, i + 1));
      if (ascii) {
        out.push_back(ascii);
        converted = true;
        i += 2;
        continue;
      }
      // A kept double-byte character that would cross the limit ends the walk, so the result may
      // be one byte short but never holds half a character.
      if (out.size() + 2 > limit) break;
    }
    Append(out, text, i, len);
    converted = false;
    i += len;
  }
  return out;
}

}  // namespace

char ZenkakuCharToAscii(unsigned char first, unsigned char second) {
  return Lookup(kana::T().zenToAscii, kana::Code(first, second));
}

std::string HankakuKanaCharToZenkaku(unsigned char c) {
  if (!IsHankakuKana(c)) return std::string(1, static_cast<char>(c));
  // The table starts at 0xA1, so the range test above must come first.
  const uint16_t code = kana::T().hanKanaToZen[c - 0xA1];
  return {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
}

std::string HankakuKanaToZenkaku(std::string_view text) {
  const auto& t = kana::T();
  KanaWriter w;
  for (size_t i = 0; i < text.size();) {
    const unsigned char c = ByteAt(text, i);
    if (SjisCharLen(text, i) == 2) {
      w.Put2(SjisCodeAt(text, i));
      i += 2;
      continue;
    }
    ++i;
    // The voicing marks lie in the half-width kana range too, so they are tested before that
    // branch. There they would be written as separate characters with no chance to merge with the
    // kana before them.
    if (c == kana::kHanDakuten || c == kana::kHanHandakuten) {
      w.MergeOrPutMark(c == kana::kHanHandakuten);
    } else if (c < 0x80 && t.asciiToZenB[c]) {
      w.Put2(t.asciiToZenB[c]);
    } else if (IsHankakuKana(c)) {
      w.Put2(t.hanKanaToZen[c - 0xA1]);
    } else {
      // Single bytes that reach this branch are upper-cased, so Latin letters come out as capitals
      // here and in HankakuToZenkaku.
      w.Put1(AsciiUpper(c));
    }
  }
  return std::move(w.str());
}

std::string HankakuToZenkaku(std::string_view text) {
  const auto& t = kana::T();
  // Kana are widened first, while a voicing mark still follows its base directly. The loop below
  // then has only the remaining single bytes to widen.
  const std::string wide = HankakuKanaToZenkaku(text);
  std::string out;
  out.reserve(wide.size() * 2);
  for (size_t i = 0; i < wide.size();) {
    const size_t len = SjisCharLen(wide, i);
    const unsigned char c = ByteAt(wide, i);
    uint16_t code = 0;
    if (len == 1) {
      if (c >= '0' && c <= '9') {
        // Full-width digits and capitals lie in unbroken runs, so an offset is enough: "7" gives
        // 0x8256 and "C" gives 0x8262.
        code = 0x824F + (c - '0');
      } else if (c >= 'A' && c <= 'Z') {
        code = 0x8260 + (c - 'A');
      } else if (c < 0x80) {
        code = t.asciiToZenA[c];
      }
    }
    if (code) {
      out.push_back(static_cast<char>(code >> 8));
      out.push_back(static_cast<char>(code & 0xFF));
    } else {
      Append(out, wide, i, len);
    }
    i += len;
  }
  return out;
}

std::string ZenkakuToHankaku(std::string_view text) {
  const auto& t = kana::T();
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const size_t len = SjisCharLen(text, i);
    if (len == 2) {
      const uint16_t code = SjisCodeAt(text, i);
      const unsigned char half = Lookup(t.zenToHalfC, code);
      const bool katakana = IsKatakanaChar(ByteAt(text, i), ByteAt(text, i + 1));
      const unsigned char kanaHalf = katakana ? Lookup(t.zenToHanKana, code) : 0;
      const unsigned char base = katakana ? Lookup(t.voicedBase, code) : 0;
      // The general table wins over the kana tables, and the two-byte voiced form is used only
      // when neither has a single-byte answer.
      if (half || kanaHalf) {
        out.push_back(static_cast<char>(half ? half : kanaHalf));
      } else if (base) {
        out.push_back(static_cast<char>(base));
        out.push_back(static_cast<char>(Lookup(t.voicedMark, code)));
      } else {
        Append(out, text, i, 2);
      }
    } else {
      Append(out, text, i, 1);
    }
    i += len;
  }
  return out;
}

std::string KatakanaCharToHankaku(std::string_view ch) {
  // Anything but exactly one double-byte character comes back unchanged.
  if (ch.size() == 2 && IsSjisLead(ByteAt(ch, 0))) {
    std::string half = KatakanaHalf(SjisCodeAt(ch, 0));
    if (!half.empty()) return half;
  }
  return std::string(ch);
}

std::string KatakanaToHankaku(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const size_t len = SjisCharLen(text, i);
    std::string half = len == 2 ? KatakanaHalf(SjisCodeAt(text, i)) : std::string();
    if (half.empty()) {
      Append(out, text, i, len);
    } else {
      out += half;
    }
    i += len;
  }
  return out;
}

std::string ZenkakuToHankakuN(std::string_view text, size_t limit) {
  // A text of one byte or none is returned as it is, even when the limit is 0.
  if (text.size() <= 1) return std::string(text);
  return ToAsciiN(text, limit, true);
}

std::string ZenkakuFieldText(std::string_view text, size_t n) {
  // Trimming follows the limited conversion, so blanks at the front count towards n and the result
  // can be shorter.
  return std::string(TrimView(ZenkakuToHankakuN(text, n)));
}

std::string ZenkakuNameText(std::string_view text, size_t n) {
  std::string name(TrimView(CollapseSpaces(ZenkakuToHankakuN(text, n))));
  // The comparison needs the whole name, so it runs after the blanks are collapsed and trimmed.
  if (name == SJ(u8"社台フアーム")) name = SJ(u8"社台ファーム");
  return name;
}

std::string ZenkakuToHankakuMixedN(std::string_view text, size_t limit) {
  return ToAsciiN(text, limit, false);
}

std::string ZenkakuAlnumToHankaku(std::string_view text) {
  return ToAsciiN(text, std::string::npos, false);
}

std::string FitBytes(std::string_view text, size_t n) {
  if (text.size() <= n) return std::string(text);
  const size_t cut = SjisBoundary(text, n);
  // When the cut would split a character it moves back, and blanks fill the gap: "あいう" cut to 3
  // bytes gives "あ" and one blank. A text that already fits is not padded.
  return std::string(text.substr(0, cut)) + std::string(n - cut, ' ');
}

std::string ChoonToVertical(std::string_view text) {
  std::string out(text);
  for (size_t i = 0; i < out.size();) {
    const size_t len = SjisCharLen(out, i);
    // Both characters share the first byte 0x81, so changing the second is enough and the length
    // stays the same.
    if (len == 2 && SjisCodeAt(out, i) == 0x815B)
      out[i + 1] = '\x62';  // "ー" 0x815B to "｜" 0x8162
    i += len;
  }
  return out;
}

// Expects a double-byte code; a single byte would give a meaningless row.
uint16_t SjisToJis(uint16_t code) {
  const unsigned first = code >> 8;
  const unsigned second = code & 0xFF;
  // Each first byte covers two JIS rows, and the two offsets close the gap between 0x9F and 0xE0.
  // A second byte below 0x9F means the lower row of the pair.
  unsigned row = (first - (first <= 0x9F ? 0x70 : 0xB0)) << 1;
  unsigned cell;
  if (second < 0x9F) {
    --row;
    // Second bytes skip 0x7F, so those from 0x80 on subtract one more. For example "ア", 0x8341,
    // gives row 0x25 and cell 0x22.
    cell = second - (second >= 0x80 ? 0x20 : 0x1F);
  } else {
    cell = second - 0x7E;
  }
  return static_cast<uint16_t>((row & 0xFF) << 8 | (cell & 0xFF));
}

}  // namespace zelq
