#include "foundation/safe_name.h"

#include "foundation/cp932.h"

namespace zelq {

std::string SafePathComponent(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  for (size_t i = 0; i < name.size();) {
    const size_t len = SjisCharLen(name, i);
    if (len == 2) {
      out.append(name.substr(i, 2));
    } else {
      const auto c = static_cast<unsigned char>(name[i]);
      const bool bad = c == '/' || c == '\\' || c < 0x20 || c == 0x7F;
      out.push_back(bad ? '_' : static_cast<char>(c));
    }
    i += len;
  }
  if (out.find_first_not_of('.') == std::string::npos) out.assign(out.size(), '_');
  if (out.empty()) out.push_back('_');
  return out;
}

}  // namespace zelq
