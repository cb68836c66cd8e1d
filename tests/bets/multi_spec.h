#pragma once
// Multi specs for tests: axes, the multi flag and up to three columns.

#include <initializer_list>
#include <string>

namespace zelq::test {

inline std::string Spec(int axis1, int axis2, bool multi, std::initializer_list<int> col1,
                        std::initializer_list<int> col2 = {}, std::initializer_list<int> col3 = {}) {
  auto two = [](int n) { return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10); };
  std::string spec = two(axis1) + two(axis2) + (multi ? "01" : "00");
  const bool full = col2.size() + col3.size() > 0;
  for (const auto& col : {col1, col2, col3}) {
    std::string marks(18, '0');
    for (int h : col) marks[static_cast<size_t>(h - 1)] = '1';
    spec += marks;
    if (!full) break;
  }
  return spec;
}

}  // namespace zelq::test
