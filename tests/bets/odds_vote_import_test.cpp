// Vote lists of the odds window read into pending tickets.
#include "bets/odds_vote_import.h"

#include <gtest/gtest.h>

#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

TEST(OddsVoteImportTest, EachBetTypeReadsItsOwnWidths) {
  const std::vector<std::string> list = {
      "05241A01 header",
      "0005     123",      // win: horse 5, odds 12.3
      "0237    1500",      // bracket quinella 3-7
      "030412   45678",    // quinella 4-12
      "07010203  123456",  // trifecta 1-2-3
      "0800  12",          // no bet type 8
      "x112   100",        // not a bet type
      "0000     100",      // no first number
      "  ",                // too short
  };
  std::vector<TFoData> tickets;
  ASSERT_TRUE(ParseOddsVotes("05241A01", list, tickets, nullptr));
  struct Want {
    int type, h1, h2, h3, odds;
  };
  const Want want[] = {{0, 5, 0, 0, 123}, {2, 3, 7, 0, 1500}, {3, 4, 12, 0, 45678}, {7, 1, 2, 3, 123456}};
  ASSERT_EQ(tickets.size(), std::size(want));
  for (size_t i = 0; i < tickets.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(tickets[i].BetType, want[i].type);
    EXPECT_EQ(tickets[i].Horse1, want[i].h1);
    EXPECT_EQ(tickets[i].Horse2, want[i].h2);
    EXPECT_EQ(tickets[i].Horse3, want[i].h3);
    EXPECT_EQ(tickets[i].Odds10, want[i].odds);
  }
}

TEST(OddsVoteImportTest, AListOfAnotherRaceGivesNothing) {
  std::vector<TFoData> tickets;
  std::string error;
  EXPECT_FALSE(ParseOddsVotes("05241A01", {"05241A02", "0005     123"}, tickets, &error));
  EXPECT_TRUE(tickets.empty());
  EXPECT_EQ(error, SJ(u8"買い目データが見つかりませんでした"));
}

}  // namespace
}  // namespace zelq
