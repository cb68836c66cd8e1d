#pragma once
// What every name made by SafePathComponent must be, whatever its input:
// shared by the unit test and the fuzz target.

#include <filesystem>
#include <string>
#include <string_view>

#include "foundation/cp932.h"
#include "foundation/safe_name.h"

namespace zelq::test {

// Empty when `out`, the result for some input, is one harmless component,
// both as code page 932 bytes and as the path SjisToPath makes of it; else
// what is wrong with it.
inline std::string SafeNameFault(std::string_view out) {
  if (out.empty()) return "empty";
  if (out == "." || out == "..") return "a dot name";
  for (size_t i = 0; i < out.size(); ++i) {
    const auto c = static_cast<unsigned char>(out[i]);
    if (IsSjisLead(c) && i + 1 < out.size() && IsSjisTrail(ByteAt(out, i + 1))) {
      ++i;  // a whole double-byte character
      continue;
    }
    if (c == '/' || c == '\\') return "a separator byte";
    if (c < 0x20 || c == 0x7F) return "a control byte";
    if (IsSjisLead(c)) return "a lead byte without its trail byte";
  }
  for (unsigned char c : out) {
    if (c < 0x20 || c == 0x7F) return "a control byte inside a character";
  }
  const std::filesystem::path path = SjisToPath(out);
  const std::string utf8 = path.string();
  if (utf8.empty()) return "an empty path";
  if (utf8 == "." || utf8 == "..") return "a dot path";
  for (size_t i = 0; i < utf8.size(); ++i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c == '/') return "a separator in the path";
    if (c < 0x20 || c == 0x7F) return "a control character in the path";
    // U+0080 to U+009F, the C1 controls: C2 80 to C2 9F in UTF-8.
    if (c == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) < 0xA0) {
      return "a C1 control character in the path";
    }
  }
  if (path.filename() != path || path.has_parent_path()) return "more than one component";
  if (SafePathComponent(out) != out) return "changed again by a second pass";
  return {};
}

}  // namespace zelq::test
