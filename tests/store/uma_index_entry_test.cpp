/*
 * Checks UmaIndexEntry without any packed bytes: how InitUmaIndexEntry resets a used entry, how a
 * copy limits the name, and how UmaFlagMark picks the mark from the flag word.
 */
#include "store/uma_index_entry.h"

#include <gtest/gtest.h>

#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

TEST(UmaIndexEntry, BlankEntryCutsTheTextIntoCodeAndName) {
  UmaIndexEntry e;
  e.UXFlag = 0x40;
  e.UXPtr = 17;
  e.UXDosu = {1, 2, 3, 4};
  const std::string name = SJ(u8"ディープインパクト");  // 18 bytes
  // The text has 19 bytes, so the X falls outside the 18-byte name.
  InitUmaIndexEntry(e, name + "X", 2);
  EXPECT_EQ(e.UXCode, name.substr(0, 8));
  EXPECT_EQ(e.UXName, name);
  EXPECT_EQ(e.UXSex, 2);
  EXPECT_EQ(e.UXPtr, kUXPtrNone);
  EXPECT_EQ(e.UXMark, 'x');
  EXPECT_EQ(e.UXFlag, 0);
  EXPECT_EQ(e.UXDosu, (std::array<uint8_t, 4>{0, 0, 0, 0}));

  InitUmaIndexEntry(e, "19104567", 0);
  EXPECT_EQ(e.UXCode, "19104567");
  EXPECT_EQ(e.UXName, "19104567");
}

TEST(UmaIndexEntry, CopyKeepsTheFirstEighteenBytesOfTheName) {
  UmaIndexEntry e;
  e.UXName = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  const UmaIndexEntry copy = e;
  EXPECT_EQ(copy.UXName, "ABCDEFGHIJKLMNOPQR");
  EXPECT_EQ(copy, e);
}

// Bit 0x0040 wins over 0x0010 and 0x0020: 0x0050 gives '*', while 0xFFBF, which has every bit but
// 0x0040, gives '$'.
TEST(UmaIndexEntry, MarkFollowsTheFlagWord) {
  struct Case {
    uint16_t flag;
    char mark;
  } cases[] = {
      {0x0000, ' '}, {0x0010, '$'}, {0x0020, '$'}, {0x0030, '$'},
      {0x0040, '*'}, {0x0050, '*'}, {0x8004, ' '}, {0xFFBF, '$'},
  };
  for (const auto& c : cases) EXPECT_EQ(UmaFlagMark(c.flag), c.mark) << c.flag;
}

}  // namespace
}  // namespace zelq
