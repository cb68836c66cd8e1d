// The check values of the developer's URL test screen: read from pasted
// links, picked up, set and described. The site's page codes are not known
// here, so every computed value is 0 and no link gets an address.
#include "settings/jra_link_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

using Lines = std::vector<std::string>;

TEST(JraLinkCheck, SumReadsTheTwoDigitsAfterTheSlashAndTheirDifferences) {
  EXPECT_EQ(JraSumLines({"ff", "pw01abc/10", "x/0f/77", "pw/zz", "pw02/08"}),
            (Lines{"ff  255", "pw01abc/10   16   17", "x/0f/77   15  255", "pw/zz    0  241",
                   "pw02/08    8    8"}));
  EXPECT_TRUE(JraSumLines({}).empty());
}

TEST(JraLinkCheck, PickUpKeepsThePageValueThroughTheSlashAndTwoCharacters) {
  EXPECT_EQ(JraPickUp({"https://h/db?CNAME=pw01dde0106202401011/8a&x=1", "no page here",
                       "pw" + std::string(40, 'a') + "/12",
                       // the "/" as the 37th character: beyond the 36
                       "pw0123456789012345678901234567890123/ab",
                       // as the 36th: the 36 characters end with it
                       "pw012345678901234567890123456789012/ab", "xpw1/c"}),
            (Lines{"pw01dde0106202401011/8a", "pw012345678901234567890123456789012/", "pw1/c"}));
}

TEST(JraLinkCheck, UnknownPageCodesCheckToZeroAndGetNoAddress) {
  EXPECT_EQ(JraPageKind("pw01dde01"), 0);
  EXPECT_EQ(JraCheckByte("pw01dde0106202401011"), 0);
  EXPECT_EQ(JraMakeLinks({"pw01dde0106202401011", "", "pw99xxx"}, "https://db.example.net/"),
            (Lines{"pw01dde0106202401011/00", "pw99xxx/00"}));
}

TEST(JraLinkCheck, DescribeReadsEscapedSlashesAndMarksTheFirstLine) {
  EXPECT_EQ(
      JraDescribeLinks({"https://h/db?CNAME=pw01dde0106%2F8a", "none", "CNAME=pw01abc/90"}),
      (Lines{"pw01dde0106/8a (138/   ---) ([00]  0/    0/   ---)",
             "pw01abc/90 (144/" + SJ(u8"差") + "   6) ([00]  0/    0/" + SJ(u8"差") + "   0)"}));
}

}  // namespace
}  // namespace zelq
