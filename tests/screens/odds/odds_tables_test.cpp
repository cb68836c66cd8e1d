// The trio, trifecta and matrix tables of a four-runner race, compared
// byte for byte with hand-written files.
#include "screens/odds/odds_tables.h"

#include <gtest/gtest.h>

#include "foundation/combination_index.h"
#include "foundation/cp932.h"
#include "foundation/output_files.h"
#include "foundation/sjis_literal.h"
#include "intake/odds/payout_rates.h"
#include "support/temp_dir.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

std::string TableFixture(const char* name) { return test::ReadAll(std::string(ZELQ_ODDS_FIXTURES) + "/" + name); }

class OddsTablesTest : public test::VlmTest {
 protected:
  // Tokyo 2024, four runners: 2 the favourite at 1.8, then 1, 3 and 4.
  OddsTablesTest() {
    o_.RunnerCount = 4;
    o_.OddsFlags = kOddsAllOdds;
    o_.TanOdds = {0, 35, 18, 52, 96};
    o_.TanNinki = {0, 2, 1, 3, 4};
    Trio(1, 2, 3, 45);
    Trio(1, 2, 4, 123);
    Trio(2, 3, 4, 300);  // 1-3-4 has no odds
    const int q[][3] = {{1, 2, 22}, {1, 3, 60}, {1, 4, 150}, {2, 3, 41}, {2, 4, 88}, {3, 4, 230}};
    for (const auto& p : q) o_.UmarenOdds[static_cast<size_t>(UmarenPairIndex(p[0], p[1]))] = p[2];
    const int t[][4] = {{1, 2, 3, 150}, {1, 3, 2, 310}, {2, 1, 3, 120}, {2, 3, 1, 200},
                        {3, 2, 1, 5248}, {1, 2, 4, 400}, {2, 1, 4, 350}};  // 3-1-2 has none
    for (const auto& x : t) o_.SanrentanOdds[static_cast<size_t>(SanrentanIndex(x[0], x[1], x[2]))] = x[3];
    const int e[][3] = {{2, 1, 30}, {1, 2, 45}, {2, 3, 70}, {3, 2, 110}, {1, 3, 95}};  // 3-1 has none
    for (const auto& x : e) o_.UmatanOdds[static_cast<size_t>(UmatanPairIndex(x[0], x[1]))] = x[2];
    o_.TotalVotes[kBetSanrenpuku] = 50000;
    o_.TotalVotes[kBetSanrentan] = 80000;
  }
  void Trio(int a, int b, int c, int32_t v) { o_.SanrenpukuOdds[static_cast<size_t>(SanrenpukuIndex(a, b, c))] = v; }
  // Horse 4 scratched: no win odds, no popularity.
  void ScratchFour() {
    o_.Excluded[4] = 1;
    o_.TanOdds[4] = 0;
    o_.TanNinki[4] = 0;
  }
  // Runs `write` on a new output file and gives the file's bytes.
  template <class Write>
  std::string Written(const char* name, Write write) {
    OutputTextFile file;
    EXPECT_TRUE(OpenOutputTextFile(PathToSjis(env_.dir() / name), &file, 1));
    write(file);
    EXPECT_TRUE(file.Close());
    return test::ReadAll(env_.dir() / name);
  }

  const std::string key_ = "05243111";
  TOddsData o_;
  const std::vector<std::string> names_ = {SJ(u8"アルファ"), SJ(u8"ベータ"), SJ(u8"ガンマ"), SJ(u8"デルタ")};
};

TEST_F(OddsTablesTest, TrioTablesOfOddsAndShares) {
  ASSERT_FALSE(IsSpecialRateRace(key_));  // the return rate 73.8 %
  std::vector<std::string> list;
  int result = -1;
  EXPECT_EQ(Written("trio.csv", [&](OutputTextFile& f) { result = WriteTrioTable(key_, o_, list, false, 0, f, names_); }),
            TableFixture("trio_comma_odds.csv"));
  EXPECT_EQ(result, 1);
  EXPECT_EQ(list.size(), 4u);  // the empty list was filled
  list.clear();
  EXPECT_EQ(Written("share.csv", [&](OutputTextFile& f) { result = WriteTrioTable(key_, o_, list, true, 2, f, names_); }),
            TableFixture("trio_tab_share.csv"));
  EXPECT_EQ(result, 1);
}

TEST_F(OddsTablesTest, TrifectaTableOfEstimatedVotes) {
  ScratchFour();
  std::vector<std::string> list;
  int result = -1;
  EXPECT_EQ(Written("tri.csv", [&](OutputTextFile& f) { result = WriteTrifectaTable(key_, o_, list, false, 4, f, names_); }),
            TableFixture("trifecta_comma_votes.csv"));
  EXPECT_EQ(result, 1);
}

TEST_F(OddsTablesTest, PopularityAndExactaMatrices) {
  OddsOrder columns{}, rows{};
  rows[1] = 2, rows[2] = 1, rows[3] = 3, rows[4] = 4;
  bool result = false;
  EXPECT_EQ(Written("pop.csv", [&](OutputTextFile& f) { result = WriteOddsMatrixCsv(key_, o_, columns, rows, false, false, f); }),
            TableFixture("matrix_comma_popularity.csv"));
  EXPECT_TRUE(result);
  EXPECT_EQ(columns[1], 2);  // the popularity order was filled in
  ScratchFour();
  columns.fill(0);
  rows[4] = 0;
  EXPECT_EQ(Written("ex.csv", [&](OutputTextFile& f) { result = WriteOddsMatrixCsv(key_, o_, columns, rows, true, true, f); }),
            TableFixture("matrix_tab_exacta.csv"));
  EXPECT_TRUE(result);
}

TEST_F(OddsTablesTest, BetTypesNotLoadedWriteNothing) {
  std::vector<std::string> list;
  OddsOrder columns{}, rows{};
  o_.OddsFlags = kOddsAllOdds & ~(kOddsSanrenpuku | kOddsSanrentan | kOddsUmatan | kOddsUmaren);
  EXPECT_EQ(Written("none.csv", [&](OutputTextFile& f) {
              EXPECT_EQ(WriteTrioTable(key_, o_, list, false, 0, f, names_), 0);
              EXPECT_EQ(WriteTrifectaTable(key_, o_, list, false, 0, f, names_), 0);
              EXPECT_FALSE(WriteOddsMatrixCsv(key_, o_, columns, rows, false, true, f));
              // Quinella is sold in this race but its odds are not loaded.
              EXPECT_FALSE(WriteOddsMatrixCsv(key_, o_, columns, rows, false, false, f));
            }),
            "");
  // Trio odds loaded but every horse scratched: the header alone, result 0.
  o_.OddsFlags = kOddsSanrenpuku;
  for (size_t h = 1; h <= 4; ++h) o_.Excluded[h] = 1;
  int result = -1;
  const std::string header = Written("head.csv", [&](OutputTextFile& f) { result = WriteTrioTable(key_, o_, list, false, 0, f, names_); });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(header, TableFixture("trio_comma_odds.csv").substr(0, header.size()));
  EXPECT_EQ(std::count(header.begin(), header.end(), '\n'), 1);
}

// Where quinella is not sold (a 2003 race of eight or fewer runners) the
// popularity matrix shows the bracket quinella odds of the horse numbers.
TEST_F(OddsTablesTest, UnsoldQuinellaMatrixShowsBracketOdds) {
  o_.OddsFlags = kOddsTanFukuWaku;
  o_.WakurenOdds[static_cast<size_t>(WakuPairIndex(1, 2))] = 33;
  OddsOrder columns{}, rows{};
  columns[1] = 2, columns[2] = 1;
  rows[1] = 1;
  const std::string text = Written("waku.csv", [&](OutputTextFile& f) {
    EXPECT_TRUE(WriteOddsMatrixCsv("05033111", o_, columns, rows, false, false, f));
  });
  EXPECT_EQ(text, SJ(u8"馬番,2,1\r\n単勝,1.8,3.5\r\n1,3.3,,\r\n"));
}

}  // namespace
}  // namespace zelq
