#pragma once
// A runner's running style (脚質) from its positions at the corners: how far
// back it ran against the size of the field decides between leading,
// keeping close, coming from behind, coming from far behind and a long run
// on the outside.

#include <array>
#include <cstdint>
#include <string>

namespace zelq {

enum KyakusituCode : uint8_t {
  kKyakusituNige = 0,    // 逃げ
  kKyakusituSenko = 1,   // 先行
  kKyakusituSashi = 2,   // 差し
  kKyakusituOikomi = 3,  // 追込
  kKyakusituMakuri = 4,  // マクリ
  kKyakusituUnknown = 5,
};

// The style from the positions a, b, c at the 2nd, 3rd and 4th corners (0
// where the course has no such corner or the position is missing) and the
// number of runners.
KyakusituCode CalcKyakusitu(int a, int b, int c, int runners);

// The style names of codes 0-5 (Shift-JIS). The first table names the styles
// of the first four past the post ("差し", "追込"), the second those of the
// field ("中団", "後方").
const std::array<std::string, 6>& RunStyleNames();
const std::array<std::string, 6>& RunStyleNames2();
// The one-character marks of codes 0-5: "逃", "先", "差", "追", "マ" and a
// full-width blank.
const std::array<std::string, 6>& KyakusituMark();

}  // namespace zelq
