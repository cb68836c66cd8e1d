#include "foundation/blank_text.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "foundation/cp932.h"
#include "foundation/shared_state.h"

namespace zelq {
namespace {

inline bool IsZenBlank(std::string_view s, size_t i) {
  return s[i] == '\x81' && i + 1 < s.size() && s[i + 1] == '\x40';
}

}  // namespace

std::string StripSpaces(std::string_view text, size_t limit) {
  std::string out;
  out.reserve(text.size() < limit ? text.size() : limit);
  for (size_t i = 0; i < text.size() && out.size() < limit;) {
    const size_t len = SjisCharLen(text, i);
    if (!(len == 2 && IsZenBlank(text, i)) && text[i] != ' ') {
      if (out.size() + len > limit) break;
      out.append(text.substr(i, len));
    }
    i += len;
  }
  return out;
}

std::string_view TrimBlanks(std::string_view text) {
  // The common end first: bytes up to 0x20 after a byte that can only end a
  // character (no lead byte) and cannot end a full-width blank (not 0x40)
  // are the blanks of the end, so only the start needs the walk.
  size_t tail = text.size();
  while (tail > 0 && static_cast<unsigned char>(text[tail - 1]) <= 0x20) --tail;
  if (tail > 0 && !IsSjisLead(static_cast<unsigned char>(text[tail - 1])) && text[tail - 1] != '\x40') {
    size_t i = 0;
    while (true) {
      const size_t len = SjisCharLen(text, i);
      const bool blank = len == 2 ? IsZenBlank(text, i) : static_cast<unsigned char>(text[i]) <= 0x20;
      if (!blank) return text.substr(i, tail - i);
      i += len;
    }
  }
  size_t start = text.size(), end = 0;
  constexpr uint64_t kHigh = 0x8080808080808080ULL;
  for (size_t i = 0; i < text.size();) {
    // Eight bytes below 0x80 at once (the padded records are mostly such):
    // each is a character of its own, a blank up to 0x20; adding 0x5F sets
    // the high bit of every byte above 0x20 without a carry.
    if constexpr (std::endian::native == std::endian::little) {
      if (i + 8 <= text.size()) {
        uint64_t x;
        std::memcpy(&x, text.data() + i, 8);
        if ((x & kHigh) == 0) {
          const uint64_t solid = (x + 0x5F5F5F5F5F5F5F5FULL) & kHigh;
          if (solid != 0) {
            if (start == text.size()) start = i + static_cast<size_t>(std::countr_zero(solid)) / 8;
            end = i + static_cast<size_t>(63 - std::countl_zero(solid)) / 8 + 1;
          }
          i += 8;
          continue;
        }
      }
    }
    const size_t len = SjisCharLen(text, i);
    const bool blank = len == 2 ? IsZenBlank(text, i) : static_cast<unsigned char>(text[i]) <= 0x20;
    if (!blank) {
      if (start == text.size()) start = i;
      end = i + len;
    }
    i += len;
  }
  return start < end ? text.substr(start, end - start) : std::string_view();
}

std::string StripSpacesIfOpt(std::string_view text, size_t limit) {
  if (!Shared().TextOut.EnvFlag.IsOn(19)) return std::string(text);
  return StripSpaces(text, limit);
}

std::string CollapseSpaces(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == ' ' && i + 1 < text.size() && text[i + 1] == ' ') continue;
    out.push_back(text[i]);
  }
  return out;
}

std::string ExpandZenkakuSpaces(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const size_t len = SjisCharLen(text, i);
    if (len == 2 && IsZenBlank(text, i)) {
      out += "  ";
    } else {
      out.append(text.substr(i, len));
    }
    i += len;
  }
  return out;
}

std::string ControlCharsToSpace(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 && b != '\t' && b != '\n' && b != '\r') c = ' ';
  }
  return out;
}

}  // namespace zelq
