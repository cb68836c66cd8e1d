// The texts a race list request hands its window as work data: the
// description and pair lists of a past-run search, the entries of a race
// list with data, and the lines without a run key that are left out.
#include "screens/racelist/dlog_search_work_data.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/open_requests.h"
#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

TEST(SearchWorkDataTest, DescriptionsGoToWorkOneAndPairsToWorkTwo) {
  DispRaceListDlogReq r;
  r.keys = "0524310101\r\n0624120305\r\n";
  r.pairs = "05243101012024060105243102\r\n0624120305" "2024060105243102" "03\r\n";
  r.descriptions = "0524310101" + SJ(u8"東京1  1R 未勝利") + "\r\nshort\r\n" + "0524319901abc\r\n";
  const std::array<KeyedTexts, 2> work = RequestWorkData(r);
  EXPECT_EQ(work[0], (KeyedTexts{{"0524310101", SJ(u8"東京1  1R 未勝利")}}));
  EXPECT_EQ(work[1], (KeyedTexts{{"0524310101", "2024060105243102"}, {"0624120305", "202406010524310203"}}));

  // Entries with data: work data 1 only; the lists are not read then.
  r.workData = {"0524310101" + SJ(u8"本命"), "0524310102"};
  const std::array<KeyedTexts, 2> entries = RequestWorkData(r);
  EXPECT_EQ(entries[0], (KeyedTexts{{"0524310101", SJ(u8"本命")}, {"0524310102", ""}}));
  EXPECT_TRUE(entries[1].empty());

  // A race search over the runners' past runs hands the same lists.
  DispRaceSearchReq s;
  s.cond.raceKeyTexts = r.descriptions;
  s.cond.raceKeyPairs = r.pairs;
  EXPECT_EQ(RequestWorkData(s)[0], work[0]);
  EXPECT_EQ(RequestWorkData(s)[1], work[1]);
  EXPECT_TRUE(RequestWorkData(DispRaceListDlogReq{})[0].empty());
}

}  // namespace
}  // namespace zelq
