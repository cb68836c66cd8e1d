// The number cells of the WIN5 data grid's CSV image under the two settings.
#include "screens/win5/list/win5_csv.h"

#include <gtest/gtest.h>

#include "foundation/sjis_literal.h"
#include "support/test_vlm.h"

namespace zelq {
namespace win5_csv_test {
namespace {

class Win5CsvTest : public test::VlmTest {};

TEST_F(Win5CsvTest, NumberCellsFollowTheCommaAndUnitSettings) {
  const std::string yen = SJ(u8"円");
  const struct {
    int64_t number;
    bool noCommas, units;
    std::string cell;
  } cases[] = {
      // A comma inside makes the cell a quoted field.
      {1234, false, true, "\"1,234" + yen + "\""},
      {1234, false, false, "\"1,234\""},
      {1234, true, true, "1234" + yen},
      {1234, true, false, "1234"},
      {999, false, true, "999" + yen},
      {12345678901LL, false, false, "\"12,345,678,901\""},
      {0, true, true, "0" + yen},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Win5CsvNumberText(c.number, yen, {c.noCommas, c.units}), c.cell)
        << c.number << " " << c.noCommas << c.units;
  }
}

}  // namespace
}  // namespace win5_csv_test
}  // namespace zelq
