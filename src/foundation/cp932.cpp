/*
 * Converts text between code page 932 and UTF-8 and cuts code page 932 text without splitting a
 * character. Two flat tables, built through iconv on first use, serve the string conversions and
 * the single-code lookups; in both, 0 means no mapping. ASCII bytes bypass the tables in the
 * string conversions, which is also how a zero byte survives. Input that cannot be converted never
 * stops a conversion: it becomes U+FFFD in UTF-8 or "?" in code page 932, and the optional flag
 * reports it.
 */
#include "foundation/cp932.h"

#include <iconv.h>

#include <array>
#include <memory>
#include <vector>

namespace zelq {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Both directions as flat tables, filled once from glibc's "CP932" converter.
// A per-character table walk is many times faster than an iconv call per
// string, and lookups are lock-free after the first use.
struct Tables {
  std::array<char32_t, 65536> decode{};  // code -> scalar, 0 = unmapped
  std::array<uint16_t, 65536> encode{};  // BMP scalar -> canonical code, 0 = none
};

// Declared ahead because IconvDecode checks its result with it.
char32_t DecodeUtf8One(const unsigned char* p, size_t n, size_t* used);

// Converts the whole input from a fresh conversion state; the length
// written, or 0 when any of it does not convert.
size_t IconvWhole(iconv_t cd, char* in, size_t n, char* out, size_t outSize) {
  char* inp = in;
  char* outp = out;
  size_t inleft = n, outleft = outSize;
  // Returns the converter to its initial state, so that a failed character leaves nothing behind
  // for the next one on the same descriptor.
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  if (iconv(cd, &inp, &inleft, &outp, &outleft) == static_cast<size_t>(-1) || inleft != 0) {
    return 0;
  }
  return outSize - outleft;
}

char32_t IconvDecode(iconv_t cd, const char* bytes, size_t n) {
  char in[2] = {bytes[0], n > 1 ? bytes[1] : '\0'};
  char out[8];
  const size_t len = IconvWhole(cd, in, n, out, sizeof out);
  if (len == 0) return 0;
  size_t used = 0;
  char32_t cp = DecodeUtf8One(reinterpret_cast<const unsigned char*>(out), len, &used);
  // Accepts the output only when it is exactly one scalar; a longer result counts as unmapped.
  return (used == len) ? cp : 0;
}

// Takes scalars up to U+FFFF only, since it writes at most three UTF-8 bytes. U+3042 goes in as E3
// 81 82 and comes back as 82 A0, returned as 0x82A0.
uint16_t IconvEncode(iconv_t cd, char32_t cp) {
  char in[4];
  size_t n;
  if (cp < 0x80) {
    in[0] = static_cast<char>(cp);
    n = 1;
  } else if (cp < 0x800) {
    in[0] = static_cast<char>(0xC0 | (cp >> 6));
    in[1] = static_cast<char>(0x80 | (cp & 0x3F));
    n = 2;
  } else {
    in[0] = static_cast<char>(0xE0 | (cp >> 12));
    in[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    in[2] = static_cast<char>(0x80 | (cp & 0x3F));
    n = 3;
  }
  char out[4];
  const size_t len = IconvWhole(cd, in, n, out, sizeof out);
  if (len == 0) return 0;
  if (len == 1) return static_cast<unsigned char>(out[0]);
  if (len == 2) return static_cast<uint16_t>(static_cast<unsigned char>(out[0]) << 8 |
                                             static_cast<unsigned char>(out[1]));
  return 0;
}

std::unique_ptr<Tables> BuildTables() {
  auto t = std::make_unique<Tables>();
  iconv_t dec = iconv_open("UTF-8", "CP932");
  iconv_t enc = iconv_open("CP932", "UTF-8");
  if (dec == reinterpret_cast<iconv_t>(-1) || enc == reinterpret_cast<iconv_t>(-1)) {
    // Without glibc's converter only ASCII survives; the rest maps to U+FFFD.
    for (char32_t c = 0; c < 0x80; ++c) {
      t->decode[c] = c;
      t->encode[c] = static_cast<uint16_t>(c);
    }
    return t;
  }
  for (unsigned c = 0; c < 256; ++c) {
    // A lead byte has no meaning alone, so its single-byte entry stays 0.
    if (IsSjisLead(static_cast<unsigned char>(c))) continue;
    const char b = static_cast<char>(c);
    t->decode[c] = c == 0 ? 0 : IconvDecode(dec, &b, 1);
  }
  for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
    if (!IsSjisLead(static_cast<unsigned char>(lead))) continue;
    for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
      if (!IsSjisTrail(static_cast<unsigned char>(trail))) continue;
      const char b[2] = {static_cast<char>(lead), static_cast<char>(trail)};
      t->decode[lead << 8 | trail] = IconvDecode(dec, b, 2);
    }
  }
  // The canonical code of each scalar is the one glibc's encoder chooses.
  for (unsigned code = 1; code < 65536; ++code) {
    const char32_t cp = t->decode[code];
    // Skips unmapped codes and scalars already filled by a lower code; the range check also keeps
    // the index within the encode table.
    if (cp == 0 || cp > 0xFFFF || t->encode[cp] != 0) continue;
    t->encode[cp] = IconvEncode(enc, cp);
    // When the encoder has no answer, the lowest code that decodes to this scalar is used, because
    // codes are visited in ascending order.
    if (t->encode[cp] == 0) t->encode[cp] = static_cast<uint16_t>(code);
  }
  iconv_close(dec);
  iconv_close(enc);
  return t;
}

const Tables& T() {
  // A local static is initialised once even when several threads arrive together; afterwards the
  // tables are only read.
  static const std::unique_ptr<Tables> tables = BuildTables();
  return *tables;
}

// Decodes one UTF-8 sequence; returns kReplacement (consuming one byte) for an
// invalid one.
char32_t DecodeUtf8One(const unsigned char* p, size_t n, size_t* used) {
  size_t at = 0;
  char32_t cp = 0;
  // Starts at 0, so on success the advanced position is the length of the sequence. The caller
  // must supply at least one byte.
  if (!NextUtf8(std::string_view(reinterpret_cast<const char*>(p), n), &at, &cp)) {
    *used = 1;
    return kReplacement;
  }
  *used = at;
  return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

}  // namespace

// The position must lie inside the text. On success it moves past the sequence; on failure both
// outputs stay untouched, and the caller decides how far to skip.
bool NextUtf8(std::string_view s, size_t* at, char32_t* cp) {
  const auto b = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char c = b(*at);
  size_t n = 0;
  char32_t v = 0;
  if (c < 0x80) {
    *cp = c;
    ++*at;
    return true;
  }
  // C0 and C1 are left out because they could only begin overlong forms.
  if (c >= 0xC2 && c <= 0xDF) {
    n = 1;
    v = c & 0x1F;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 2;
    v = c & 0x0F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 3;
    v = c & 0x07;
  } else {
    return false;
  }
  for (size_t k = 1; k <= n; ++k) {
    // The length is checked before the byte is read, so a sequence cut off at the end fails here.
    if (*at + k >= s.size() || (b(*at + k) & 0xC0) != 0x80) return false;
    // Each continuation byte adds six bits: E3 81 82 runs 0x3, 0xC1, 0x3042.
    v = v << 6 | (b(*at + k) & 0x3F);
  }
  // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
  if ((n == 2 && v < 0x800) || (n == 3 && (v < 0x10000 || v > 0x10FFFF)) || (v >= 0xD800 && v <= 0xDFFF)) {
    return false;
  }
  *cp = v;
  *at += n + 1;
  return true;
}

size_t SjisBoundary(std::string_view s, size_t n) {
  if (n >= s.size()) return s.size();
  size_t i = 0;
  while (i < n) {
    const size_t len = SjisCharLen(s, i);
    // A character that would end past n is left out whole: with two-byte characters and n = 3 the
    // result is 2.
    if (i + len > n) break;
    i += len;
  }
  return i;
}

std::string SjisCut(std::string_view s, size_t n) {
  size_t end = 0;
  while (end < s.size()) {
    // A lone lead byte at the end also counts as two, so it is kept only if n has room for both;
    // the end may then pass the text, which substr clamps.
    const size_t len = IsSjisLead(static_cast<unsigned char>(s[end])) ? 2 : 1;
    if (end + len > n) break;
    end += len;
  }
  return std::string(s.substr(0, end));
}

char32_t SjisCodeToUnicode(uint16_t code) { return code == 0 ? 0 : T().decode[code]; }

uint16_t UnicodeToSjisCode(char32_t cp) {
  if (cp == 0) return 0;
  // Scalars above U+FFFF have no table entry. The result 0 therefore covers both the zero scalar
  // and anything without a code.
  return cp > 0xFFFF ? 0 : T().encode[cp];
}

namespace {

// The decoder behind SjisToUtf8 and SjisToUtf8Mapped; `offsets`, when given,
// receives the source offset of the character every output byte belongs to.
std::string Decode(std::string_view sjis, bool* replaced, std::vector<uint32_t>* offsets) {
  const Tables& t = T();
  std::string out;
  // Two bytes usually become three; this is only a first estimate, and the string grows if
  // single-byte characters need more.
  out.reserve(sjis.size() * 3 / 2);
  bool bad = false;
  for (size_t i = 0; i < sjis.size();) {
    const size_t start = i;
    const auto c = static_cast<unsigned char>(sjis[i]);
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
      ++i;
    } else {
      char32_t cp = 0;
      if (IsSjisLead(c)) {
        if (i + 1 < sjis.size() && IsSjisTrail(static_cast<unsigned char>(sjis[i + 1]))) {
          cp = t.decode[c << 8 | static_cast<unsigned char>(sjis[i + 1])];
          // A well-formed pair is consumed whole even if it has no mapping, so it yields one
          // U+FFFD and not two.
          i += 2;
        } else {
          ++i;  // dangling or broken lead byte: the next byte is read on its own
        }
      } else {
        cp = t.decode[c];
        ++i;
      }
      if (cp == 0) {
        cp = kReplacement;
        bad = true;
      }
      AppendUtf8(out, cp);
    }
    // Resizing fills only the entries for the bytes just appended. "A" and one two-byte character
    // give 0, 1, 1, 1.
    if (offsets) offsets->resize(out.size(), static_cast<uint32_t>(start));
  }
  // One extra entry maps the end of the output to the end of the source, so an end position can be
  // looked up too; in the example above it is 3.
  if (offsets) offsets->push_back(static_cast<uint32_t>(sjis.size()));
  if (replaced) *replaced = bad;
  return out;
}

}  // namespace

std::string SjisToUtf8(std::string_view sjis, bool* replaced) {
  return Decode(sjis, replaced, nullptr);
}

std::string SjisToUtf8Mapped(std::string_view sjis, std::vector<uint32_t>& offsets) {
  offsets.clear();
  offsets.reserve(sjis.size() * 3 / 2 + 1);
  return Decode(sjis, nullptr, &offsets);
}

std::string Utf8ToSjis(std::string_view utf8, bool* replaced) {
  const Tables& t = T();
  std::string out;
  out.reserve(utf8.size());
  bool bad = false;
  const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
  for (size_t i = 0; i < utf8.size();) {
    if (p[i] < 0x80) {
      out.push_back(static_cast<char>(p[i++]));
      continue;
    }
    size_t used;
    const char32_t cp = DecodeUtf8One(p + i, utf8.size() - i, &used);
    i += used;
    // The replacement character is treated as unmapped, so an invalid byte and a genuine U+FFFD in
    // the input both become "?" and set the flag.
    const uint16_t code = cp <= 0xFFFF && cp != kReplacement ? t.encode[cp] : 0;
    if (code == 0) {
      out.push_back('?');
      bad = true;
    } else if (code < 0x100) {
      out.push_back(static_cast<char>(code));
    } else {
      // Two-byte codes are written lead byte first: 0x82A0 becomes 82 A0.
      out.push_back(static_cast<char>(code >> 8));
      out.push_back(static_cast<char>(code & 0xFF));
    }
  }
  if (replaced) *replaced = bad;
  return out;
}

std::filesystem::path SjisToPath(std::string_view sjis) {
  return std::filesystem::path(SjisToUtf8(sjis));
}

// Reads the path's bytes as UTF-8. A name with characters outside code page 932 gets "?" in their
// place and no longer leads back to the same file through SjisToPath.
std::string PathToSjis(const std::filesystem::path& p) { return Utf8ToSjis(p.string()); }

}  // namespace zelq
