// libFuzzer target: the safe file-name rule. Any bytes, taken as a name from
// the data or the user, give one harmless path component: not empty, not "."
// or "..", without a separator or a control character, as bytes and as the
// path made of it, and unchanged by a second pass.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "foundation/safe_name.h"
#include "support/safe_name_properties.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view name(reinterpret_cast<const char*>(data), size);
  const std::string fault = zelq::test::SafeNameFault(zelq::SafePathComponent(name));
  if (!fault.empty()) {
    std::fprintf(stderr, "safe name: %s\n", fault.c_str());
    std::abort();
  }
  return 0;
}
