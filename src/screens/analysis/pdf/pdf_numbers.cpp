#include "screens/analysis/pdf/pdf_numbers.h"

#include <cmath>
#include <cstdint>

namespace zelq {

std::string PdfNumberText(double v) {
  // The small allowance keeps a decimal half such as 12.345, which a binary
  // double holds as 12.34499..., rounding up as written.
  const auto cents = static_cast<int64_t>(std::floor(std::fabs(v) * 100.0 + 0.5 + 1e-6));
  std::string out;
  if (v < 0 && cents != 0) out += '-';
  out += std::to_string(cents / 100);
  const int rest = static_cast<int>(cents % 100);
  if (rest != 0) {
    out += '.';
    out += static_cast<char>('0' + rest / 10);
    if (rest % 10 != 0) out += static_cast<char>('0' + rest % 10);
  }
  return out;
}

std::string PdfColorText(Color c) {
  return PdfNumberText((c & 0xFF) / 255.0) + " " + PdfNumberText(((c >> 8) & 0xFF) / 255.0) + " " +
         PdfNumberText(((c >> 16) & 0xFF) / 255.0);
}

}  // namespace zelq
