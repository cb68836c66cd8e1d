#include "foundation/kana_match.h"

#include "foundation/cp932.h"
#include "foundation/kana_tables.h"
#include "foundation/text_case.h"
#include "foundation/width_convert.h"

namespace zelq {
namespace {

using kana::KanaWriter;
using kana::Lookup;

inline uint16_t Large(uint16_t code) {
  const uint16_t large = Lookup(kana::T().smallToLarge, code);
  return large ? large : code;
}

// A whole-text walk shared by NormalizeKanaText and MakeKanaMatchKey.
// `key` selects the key's rules: letters upper-cased, small kana made large.
std::string KanaWalk(std::string_view text, size_t limit, bool key) {
  const auto& t = kana::T();
  KanaWriter w;
  size_t i = 0;
  while (i < text.size() && w.size() < limit) {
    const unsigned char c = ByteAt(text, i);
    if (SjisCharLen(text, i) == 2) {
      const uint16_t code = SjisCodeAt(text, i);
      i += 2;
      const char ascii = ZenkakuCharToAscii(c, ByteAt(text, i - 1));
      if (ascii == ' ') continue;
      if (ascii) {
        w.Put1(key ? AsciiUpper(static_cast<unsigned char>(ascii))
                   : static_cast<unsigned char>(ascii));
      } else {
        w.Put2(key ? Large(code) : code);
      }
      continue;
    }
    ++i;
    if (c == kana::kHanDakuten || c == kana::kHanHandakuten) {
      w.MergeOrPutMark(c == kana::kHanHandakuten);
    } else if (c == ' ') {
      continue;
    } else if (IsHankakuKana(c)) {
      const uint16_t code = t.hanKanaToZen[c - 0xA1];
      w.Put2(key ? Large(code) : code);
    } else {
      w.Put1(AsciiUpper(c));
    }
  }
  // A mark right after the limit still belongs to the last character: "ｶﾞ"
  // must keep the key of "ガ" however the limit falls.
  if (i < text.size() &&
      (ByteAt(text, i) == kana::kHanDakuten || ByteAt(text, i) == kana::kHanHandakuten)) {
    w.Merge(ByteAt(text, i) == kana::kHanHandakuten);
  }
  std::string& out = w.str();
  if (out.size() > limit) out.resize(SjisBoundary(out, limit));
  return std::move(out);
}

// Merges a mark into the last character of a finished text, when that is a
// whole double-byte character.
bool MergeIntoLast(std::string& out, bool semi) {
  if (out.size() < 2) return false;
  const size_t last = out.size() - 2;
  if (SjisBoundary(out, last) != last || SjisCharLen(out, last) != 2) return false;
  return kana::MergeMarkAt(out, last, semi);
}

}  // namespace

std::string HiraganaToKatakana(std::string_view text) {
  const auto& t = kana::T();
  std::string out(text);
  for (size_t i = 0; i < out.size();) {
    const size_t len = SjisCharLen(out, i);
    if (len == 2) {
      const uint16_t kata = Lookup(t.hiraToKata, SjisCodeAt(out, i));
      if (kata) {
        out[i] = static_cast<char>(kata >> 8);
        out[i + 1] = static_cast<char>(kata & 0xFF);
      }
    }
    i += len;
  }
  return out;
}

std::string SmallKanaToLarge(std::string_view ch) {
  if (ch.size() != 2) return std::string(ch);
  const uint16_t large = Lookup(kana::T().smallToLarge, SjisCodeAt(ch, 0));
  if (large == 0) return std::string(ch);
  return {static_cast<char>(large >> 8), static_cast<char>(large & 0xFF)};
}

bool MergeDakuten(std::string& out) { return MergeIntoLast(out, false); }

bool MergeHandakuten(std::string& out) { return MergeIntoLast(out, true); }

std::string NormalizeKanaText(std::string_view text) {
  return KanaWalk(text, std::string::npos, false);
}

std::string MakeKanaMatchKey(std::string_view text, size_t limit) {
  return KanaWalk(text, limit, true);
}

}  // namespace zelq
