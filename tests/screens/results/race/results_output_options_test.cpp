// The output menu's options in the results window's flags.
#include "screens/results/race/results_output_options.h"

#include <gtest/gtest.h>

#include "foundation/sjis_literal.h"
#include "screens/results/race/results_settings.h"

namespace zelq {
namespace {

// Text that is no number gives 0, the same as a typed 0, and 0 means all horses. Blanks around a
// number are ignored.
TEST(OutputLimit, TypedTextIsClampedTo0To28) {
  struct Case {
    const char* text;
    int limit;
  } cases[] = {{"30", 28}, {"-5", 0}, {"abc", 0}, {" 3 ", 3}, {"28", 28}, {"", 0}, {"0", 0}};
  for (const Case& c : cases) EXPECT_EQ(ParseOutputLimit(c.text), c.limit) << c.text;
}

TEST(OutputLimit, CaptionNamesTheLimitOrAll) {
  EXPECT_EQ(OutputLimitCaption(0), SJ(u8"　[設定] 出力頭数の変更 ( 現在 [ 全頭 ] )"));
  EXPECT_EQ(OutputLimitCaption(3), SJ(u8"　[設定] 出力頭数の変更 ( 現在 [ 上位 3 頭 ] )"));
  EXPECT_EQ(OutputLimitCaption(12), SJ(u8"　[設定] 出力頭数の変更 ( 現在 [ 上位 12 頭 ] )"));
}

// The limit is kept as two digits at positions 28 and 29 and the row order as one digit at 32.
// Storing clamps as typing does, 30 to "28" and -5 to "00", and must not change the length of the
// string, or later flags would move.
TEST(GridOutputOptionsTest, DefaultsAndStoredValues) {
  FlagString f{kSeisekiFlagDefault};
  GridOutputOptions o = ReadGridOutputOptions(f);
  EXPECT_EQ(o.limit, 0);
  EXPECT_TRUE(o.names);
  EXPECT_FALSE(o.htmlLimit || o.csvLimit || o.raceFirst || o.raceHead || o.raceEnd || o.oneRecord);
  EXPECT_EQ(o.rowOrder, 0);

  StoreOutputLimit(f, 30);
  StoreRowOrder(f, 2);
  o = ReadGridOutputOptions(f);
  EXPECT_EQ(o.limit, 28);
  EXPECT_EQ(o.rowOrder, 2);
  EXPECT_EQ(f.str().substr(28, 2), "28");
  EXPECT_EQ(f.str()[32], '2');
  StoreOutputLimit(f, -5);
  EXPECT_EQ(f.str().substr(28, 2), "00");
  EXPECT_EQ(f.str().size(), std::string(kSeisekiFlagDefault).size());
}

}  // namespace
}  // namespace zelq
