#pragma once
// The CSV image of the WIN5 data grid: its number cells.

#include <cstdint>
#include <string>
#include <string_view>

namespace zelq {

// How the number cells are written: "　[設定] 数値を3桁毎にカンマで区切らない"
// and "　[設定] 単位を付ける".
struct Win5CsvOptions {
  bool noCommas = false;
  bool units = false;
};

// CsvNumberText: one number cell, its unit ("円", "票", "通り", "%", code
// page 932) behind it when units are on; with commas a quoted field.
std::string Win5CsvNumberText(int64_t number, std::string_view unit, const Win5CsvOptions& options);

}  // namespace zelq
