/*
 * Checks the stored column widths, kept as text lines in Shared().ColWidthList. A line is a
 * 12-character key followed by the width in six digits, so "007000000001000120" gives key
 * 007000000001 the width 120. The tests fill that list directly, call the read, set or clear
 * function, and compare the list afterwards.
 */
#include "foundation/column_widths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/shared_state.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using test::VlmTest;

// Returns a reference, so the tests change the very list that the functions read.
std::vector<std::string>& List() { return Shared().ColWidthList.items; }

TEST_F(VlmTest, GetColWidthReadsTheFirstLineOfItsKeyCappedAndNeverWrites) {
  List() = {"007000000001000120", "007000000001000300", "007000000002005000",
            "007000000003000007", "007000000004000008", "0070000000050000xx"};
  const std::vector<std::string> before = List();
  struct Case {
    const char* key;
    // The cap comes before the lower bound: a stored 8 with a limit of 7 becomes 7, which is below
    // 8 and so gives 0. 0 also stands for a missing, damaged or wrongly sized key or line.
    int limit, width;
  } cases[] = {
      {"007000000001", 1200, 120},   // the first of two lines
      {"007000000002", 1200, 1200},  // 5000 on a 1200-pixel client area
      {"007000000003", 1200, 0},     // damaged: below 8
      {"007000000004", 1200, 8},
      {"007000000004", 7, 0},        // capped below 8
      {"007000000005", 1200, 0},     // not a number
      {"007000000009", 1200, 0},     // no line
      {"00700000000", 1200, 0},      // not 12 characters
      {"0070000000010", 1200, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(GetColWidth(c.key, c.limit), c.width) << c.key;
  EXPECT_EQ(List(), before);  // reading deletes nothing
}

TEST_F(VlmTest, SetColWidthReplacesEveryLineOfItsKeyAndKeepsOnlyWidthsAbove7) {
  List() = {"001002000003000040", "001002000004000050", "001002000003000041"};
  // Both lines of the key go and the new one is added at the end, which is why 001002000004 now
  // comes first.
  SetColWidth("001002000003000060");
  EXPECT_EQ(List(), (std::vector<std::string>{"001002000004000050", "001002000003000060"}));
  // The old line of the key is still deleted, so a width that is too small works as a removal.
  SetColWidth("001002000004000007");  // a width of 7 is never stored
  EXPECT_EQ(List(), (std::vector<std::string>{"001002000003000060"}));
  SetColWidth("001002000005000008");  // a width of 8 is
  EXPECT_EQ(List().back(), "001002000005000008");
  SetColWidth("00100200000500008");  // 17 characters: nothing
  SetColWidth("0010020000050000080");
  EXPECT_EQ(List().size(), 2u);
  EXPECT_EQ(ColWidthLine("001002000006", 95), "001002000006000095");
}

TEST_F(VlmTest, AFullListTakesNoNewWidths) {
  // The size is checked before adding and 1000 still passes, so a list can grow to 1001 lines and
  // no further.
  List().assign(1001, "009000000001000100");
  SetColWidth("009000000002000100");
  EXPECT_EQ(List().size(), 1001u);
  List().resize(1000);
  SetColWidth("009000000002000100");  // 1000 lines: still taken
  EXPECT_EQ(List().size(), 1001u);
  EXPECT_EQ(List().back(), "009000000002000100");
}

TEST_F(VlmTest, ClearColWidthsDeletesThePrefixOnlyForMoreThanTwoCharacters) {
  List() = {"001002000003000040", "001003000003000040", "002002000003000040"};
  // "00" starts each of the three lines, yet nothing goes, because a prefix this short is ignored.
  ClearColWidths("00");
  EXPECT_EQ(List().size(), 3u);
  ClearColWidths("001002");
  EXPECT_EQ(List(), (std::vector<std::string>{"001003000003000040", "002002000003000040"}));
  ClearColWidths("001");
  EXPECT_EQ(List(), (std::vector<std::string>{"002002000003000040"}));
}

}  // namespace
}  // namespace zelq
