// The combination lines of the entry dialog's grid, by bet type and method.
#include "bets/entry/entry_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zelq {
namespace {

// The tables below fill this by position, so the order of the fields matters: a field inserted in
// the middle would silently shift the values behind it.
struct Choice {
  int code;  // bet type x 100 + method
  int runners;
  std::vector<int> row1, row2, row3, scratched;
  bool setBuy = false, multi = false, zoro = false;
};

// Splits the code, so 706 becomes type 7 and method 6. Rows and scratched flags are indexed by
// horse number; slot 9 of the first row doubles as the choice of bracket doubles.
EntryGridChoice Make(const Choice& c) {
  EntryGridChoice g;
  g.betType = c.code / 100;
  g.method = c.code % 100;
  g.runners = c.runners;
  for (int h : c.row1) g.rows[0][static_cast<size_t>(h)] = 1;
  for (int h : c.row2) g.rows[1][static_cast<size_t>(h)] = 1;
  for (int h : c.row3) g.rows[2][static_cast<size_t>(h)] = 1;
  for (int h : c.scratched) g.scratched[static_cast<size_t>(h)] = 1;
  if (c.zoro) g.rows[0][9] = 1;
  g.setBuy = c.setBuy;
  g.multi = c.multi;
  return g;
}

TEST(EntryLinesTest, EachMethodGivesItsLines) {
  struct Case {
    const char* what;
    Choice choice;
    std::vector<std::string> lines;
    int count;
  };
  // Type 72, six zeros for no axes, then horses 1 to 4. One line stands for four combinations, so
  // the expected count stays 4 beside a single line.
  const std::string box4 = "72000000" + std::string("111100000000000000");
  const Case cases[] = {
      {"quinella box", {300, 16, {3, 5, 7}}, {"030305", "030307", "030507"}, 3},
      {"exacta box",
       {500, 16, {3, 5, 7}},
       {"050305", "050307", "050503", "050507", "050703", "050705"},
       6},
      {"trio box", {600, 16, {1, 2, 3, 4}}, {"06010203", "06010204", "06010304", "06020304"}, 4},
      {"trio box as one ticket", {600, 16, {1, 2, 3, 4}, {}, {}, {}, true}, {box4}, 4},
      {"trio box of two", {600, 16, {1, 2}}, {}, 0},
      {"trio box of two as one ticket", {600, 16, {1, 2}, {}, {}, {}, true}, {}, 0},
      {"trifecta axis with multi",
       {701, 16, {1}, {2, 3}, {}, {}, false, true},
       {"07010203", "07010302", "07020103", "07020301", "07030102", "07030201"},
       6},
      {"trio two axes, all partners, 8 scratched",
       {606, 8, {1, 2}, {}, {}, {8}},
       {"06010203", "06010204", "06010205", "06010206", "06010207"},
       5},
      // 12 runners: bracket 3 holds one horse, bracket 5 two.
      {"bracket box with doubles",
       {200, 12, {3, 5}, {}, {}, {}, false, false, true},
       {"020305", "020505"},
       2},
      {"exacta second-place axis", {503, 16, {1, 2}, {4}}, {"050104", "050204"}, 2},
      {"exacta second-place axis with multi",
       {503, 16, {1, 2}, {4}, {}, {}, false, true},
       {"050104", "050204", "050401", "050402"},
       4},
      {"win", {0, 16, {7, 2}}, {"0002", "0007"}, 2},
      {"nothing in row 1", {300, 16, {}, {1, 2}}, {}, 0},
      {"unknown method", {309, 16, {1, 2}}, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A named, changeable grid built anew for each case, because generating the lines also
    // unchooses scratched horses in it.
    EntryGridChoice g = Make(c.choice);
    const EntryLines got = GenerateTicketLines(g);
    EXPECT_EQ(got.lines, c.lines);
    EXPECT_EQ(got.count, c.count);
  }
}

TEST(EntryLinesTest, ScratchedHorsesAreUnchosenInEveryRow) {
  EntryGridChoice g = Make({300, 16, {1, 5}, {5, 6}, {5}, {5}});
  const EntryLines got = GenerateTicketLines(g);
  EXPECT_EQ(got.lines, (std::vector<std::string>{}));  // one horse left in row 1
  // The change is visible in the caller's grid, in rows that gave no lines too; horse 6, not
  // scratched, keeps its place.
  for (const auto& row : g.rows) EXPECT_EQ(row[5], 0);
  EXPECT_EQ(g.rows[1][6], 1);
}

TEST(EntryLinesTest, MultiTicketsCarryTheirAxesAndPartners) {
  // Trifecta first and second places with multi: axes smaller first, flag 01.
  EntryGridChoice g = Make({706, 5, {4}, {2}, {}, {3}, true, true});
  const EntryLines got = GenerateTicketLines(g);
  ASSERT_EQ(got.lines.size(), 1u);
  // Of five runners, the axes 2 and 4 and the scratched 3 drop out. Row 3 is empty, so all the
  // others, 1 and 5, become partners.
  EXPECT_EQ(got.lines[0], "86020401" + std::string("100010000000000000"));
  // A formation with both orders of the first two places.
  EntryGridChoice f = Make({707, 8, {1}, {2}, {3, 4}, {}, true});
  f.multi12 = true;
  const EntryLines formation = GenerateTicketLines(f);
  ASSERT_EQ(formation.lines.size(), 2u);
  // Two digits of type, six of axes and flag, and three rows of 18 make 62. Each order of 1 and 2
  // is a ticket of its own with two third places, so the count is 2 x 2 = 4.
  EXPECT_EQ(formation.lines[0].size(), 62u);
  EXPECT_EQ(formation.count, 4);
}

}  // namespace
}  // namespace zelq
