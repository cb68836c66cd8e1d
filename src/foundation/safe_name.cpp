#include "foundation/safe_name.h"

#include "foundation/cp932.h"

namespace zelq {

std::string SafePathComponent(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  for (size_t i = 0; i < name.size();) {
    const auto c = static_cast<unsigned char>(name[i]);
    // A lead byte with a trail byte is one character, never a separator,
    // whatever its second byte (0x5C in "ソ").
    if (IsSjisLead(c) && i + 1 < name.size() && IsSjisTrail(ByteAt(name, i + 1))) {
      out.append(name.substr(i, 2));
      i += 2;
      continue;
    }
    // A byte on its own. A lead byte without a trail byte is no character:
    // kept, it would make the next byte ("/", a line feed) half of a pair to
    // one reader and a character of its own to another, so it goes as well.
    const bool bad = c == '/' || c == '\\' || c < 0x20 || c == 0x7F || IsSjisLead(c);
    out.push_back(bad ? '_' : static_cast<char>(c));
    ++i;
  }
  if (out.find_first_not_of('.') == std::string::npos) out.assign(out.size(), '_');
  if (out.empty()) out.push_back('_');
  return out;
}

}  // namespace zelq
