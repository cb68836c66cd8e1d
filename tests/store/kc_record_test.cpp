/*
 * Checks KCRecord as a plain value: what InitKCRecord fills in for a code, and how its texts and
 * copies behave.
 */
#include "store/kc_record.h"

#include <gtest/gtest.h>

namespace zelq {
namespace {

TEST(KCRecord, BlankRecordsByCode) {
  struct Case {
    int32_t code;
    // Codes above zero get eight hyphens as a name, while zero and negative codes get an empty
    // one.
    const char* name;
  } cases[] = {{0, ""}, {-1, ""}, {1, "--------"}, {12345, "--------"}};
  for (const auto& c : cases) {
    const KCRecord r = InitKCRecord(c.code);
    EXPECT_EQ(r.KCCode, c.code);
    EXPECT_EQ(r.KCName, c.name) << c.code;
    EXPECT_EQ(r.KCBirthDate, "00000000");
    EXPECT_EQ(r.KCRecNo, -1);
    EXPECT_TRUE(r.KCSurname.empty());
    EXPECT_EQ(r.KCCareer, (PlacingCounts{0, 0, 0, 0}));
    EXPECT_EQ(r.KCFlags, 0);
    EXPECT_EQ(r.KCCheck, 0);
  }
}

TEST(KCRecord, TextsKeepTheirCapacityAndCopiesAreValues) {
  KCRecord r = InitKCRecord(5);
  // Assignment drops the excess without an error: KCName keeps eight bytes, KCKana six and KCKana2
  // two.
  r.KCName = "ABCDEFGHIJ";
  r.KCKana = "ABCDEFGH";
  r.KCKana2 = "XYZ";
  EXPECT_EQ(r.KCName, "ABCDEFGH");
  EXPECT_EQ(r.KCKana, "ABCDEF");
  EXPECT_EQ(r.KCKana2, "XY");

  KCRecord copy = r;
  copy.KCName = "Z";
  copy.KCThisYear[0] = 3;
  EXPECT_EQ(r.KCName, "ABCDEFGH");
  EXPECT_EQ(r.KCThisYear[0], 0);
  EXPECT_NE(copy, r);
  copy = r;
  EXPECT_EQ(copy, r);
}

}  // namespace
}  // namespace zelq
