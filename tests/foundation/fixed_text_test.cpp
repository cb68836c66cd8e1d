#include "foundation/fixed_text.h"

#include <gtest/gtest.h>

#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

TEST(FixedText, CutsAtItsCapacityInBytes) {
  FixedText<4> t;
  EXPECT_TRUE(t.empty());
  t = "AB";
  EXPECT_EQ(t, "AB");
  t = "ABCDEF";
  EXPECT_EQ(t.size(), 4u);
  EXPECT_EQ(t.view(), "ABCD");
  // A cut counts bytes: three bytes of "アイ" keep half of its second character.
  FixedText<3> kana = SJ(u8"アイ");
  EXPECT_EQ(kana.view(), SJ(u8"アイ").substr(0, 3));
}

TEST(FixedText, ShorterTextAfterLongerComparesEqual) {
  FixedText<6> a = "ABCDEF";
  a = "AB";
  const FixedText<6> b = "AB";
  EXPECT_EQ(a, b);
  EXPECT_EQ(a.str(), "AB");
  EXPECT_NE(a, FixedText<6>("ABC"));
}

}  // namespace
}  // namespace zelq
