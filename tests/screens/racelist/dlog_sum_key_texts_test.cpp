// The zero-padded key numbers equal the format's texts.
#include "screens/racelist/dlog_sum_key_texts.h"

#include <gtest/gtest.h>

namespace zelq {
namespace {

// At two digits -1 gives "-01", since a precision leaves the sign uncounted, while 1234 stays
// whole.
TEST(SumKeyTextsTest, ZeroPaddedAsTheFormatPutsIt) {
  for (const int digits : {2, 5, 8}) {
    for (const int value : {0, 7, 42, 1234, 99999, 123456789, -1, -12345}) {
      const std::string format = "%" + std::to_string(digits) + "." + std::to_string(digits) + "d";
      EXPECT_EQ(ZeroPadded(value, digits), StrFormat(format.c_str(), value)) << digits << " " << value;
    }
  }
  std::string key = "x";
  // Each call appends to the text already there: "x", then "01003", then "00017".
  AppendZeroPadded(key, 1003, 5);
  AppendZeroPadded(key, 17, 5);
  EXPECT_EQ(key, "x0100300017");
}

}  // namespace
}  // namespace zelq
