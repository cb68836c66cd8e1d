#pragma once
// Stored-method ("-lh0-") LZH archives made in a test: level-0 headers, each
// member's name exactly as given, its data kept as it is.

#include <string>
#include <vector>

namespace zelq::test {

struct StoredMember {
  std::string name;  // code page 932, separators as the archive should hold them
  std::string data;
  bool badCrc = false;  // store a wrong check sum
};

// The archive's bytes (ended by the zero byte of the archive's end).
std::string StoredLzh(const std::vector<StoredMember>& members);

}  // namespace zelq::test
