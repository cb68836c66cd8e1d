/*
 * Builds small O1 and O2 odds records and checks the CSV lines made from them. The second argument
 * picks the table: a small number gives a data line, and the same number plus 100 gives the
 * matching header, for which the record may be empty. Both share four leading columns and take the
 * number of runners from the third argument, so header and data columns correspond.
 */
#include "foundation/odds_series_csv.h"

#include <gtest/gtest.h>

#include "devtools/jv_record_builder.h"
#include "foundation/sjis_literal.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using devtools::JvRecordBuilder;

// An O1 snapshot of three runners: win odds 2.5, 10.0, 0 (not announced),
// place 1.1-1.5, 2.0-3.0, 1.5-2.2, bracket 1-2 at 12.3 and 2-3 at 45.6.
std::string O1() {
  JvRecordBuilder b("O1");
  b.Header('1', "20240601").SetRaceId("2024060105030811").Set("HappyoTime", "06011230");
  const int tan[] = {25, 100, 0}, low[] = {11, 20, 15}, high[] = {15, 30, 22};
  for (int i = 0; i < 3; ++i) {
    b.SetAt("OddsTansyoUmaban", i, i + 1).SetAt("OddsTansyoOdds", i, tan[i]);
    b.SetAt("OddsFukusyoUmaban", i, i + 1).SetAt("OddsFukusyoOddsLow", i, low[i]);
    b.SetAt("OddsFukusyoOddsHigh", i, high[i]);
  }
  // The bracket table includes pairs of equal brackets: 1-1 to 1-8 take slots 0 to 7 and 2-2 takes
  // 8, which puts 2-3 in 9. Odds are stored in tenths, so 123 is 12.3.
  b.SetAt("OddsWakurenOdds", 1, 123).SetAt("OddsWakurenOdds", 9, 456);  // slots of 1-2 and 2-3
  b.Set("TotalHyoTansyo", 1000001).Set("TotalHyoFukusyo", 500).Set("TotalHyoWakuren", 77);
  EXPECT_TRUE(b.ok()) << b.error();
  return b.record();
}

std::string O2() {
  JvRecordBuilder b("O2");
  b.Header('3', "20240601").SetRaceId("2024060105030811").Set("HappyoTime", "00000000");
  // Horse pairs have no equal pair: 1-2 to 1-18 fill slots 0 to 16, so 2-3 is slot 17.
  b.SetAt("OddsUmarenOdds", 0, 52).SetAt("OddsUmarenOdds", 1, 1234).SetAt("OddsUmarenOdds", 17, 99);
  b.Set("TotalHyoUmaren", 4242);
  EXPECT_TRUE(b.ok()) << b.error();
  return b.record();
}

TEST(OddsSeriesCsvTest, Headers) {
  test::TestVlm env;
  const std::string common = SJ(u8"レースID,区分,月日時分,頭数,");
  EXPECT_EQ(OddsSeriesCsvLine("", 100, 3), common + SJ(u8"単勝票数, 1番, 2番, 3番"));
  EXPECT_EQ(OddsSeriesCsvLine("", 101, 2), common + SJ(u8"複勝票数, 1-Lo, 1-Hi, 2-Lo, 2-Hi"));
  EXPECT_EQ(OddsSeriesCsvLine("", 102, 3), common + SJ(u8"枠連票数,枠1-2,枠1-3,枠2-3"));
  EXPECT_EQ(OddsSeriesCsvLine("", 102, 1), common + SJ(u8"枠連票数"));
  EXPECT_EQ(OddsSeriesCsvLine("", 104, 3), common + SJ(u8"馬連票数,馬01-02,馬01-03,馬02-03"));
  EXPECT_EQ(OddsSeriesCsvLine("", 106, 1), common + SJ(u8"単勝票数,複勝票数,1単,1複Lo,1複Hi"));
  // An unknown table number leaves the shared columns, without the comma that would lead into the
  // next one.
  EXPECT_EQ(OddsSeriesCsvLine("", 107, 5), common.substr(0, common.size() - 1));
  // All 36 bracket pairs and all 153 horse pairs, whatever the count.
  const std::string all36 = OddsSeriesCsvLine("", 103, 2);
  // The shared columns bring four commas and each pair adds one. Eight brackets with equal pairs
  // make 8 * 9 / 2 = 36; eighteen horses without them make 18 * 17 / 2 = 153.
  EXPECT_EQ(std::count(all36.begin(), all36.end(), ','), 4 + 36);
  EXPECT_NE(all36.find(SJ(u8",枠8-8")), std::string::npos);
  const std::string all153 = OddsSeriesCsvLine("", 105, 2);
  EXPECT_EQ(std::count(all153.begin(), all153.end(), ','), 4 + 153);
  // Brackets stop at 8 however many runners there are.
  const std::string bracketsOf16 = OddsSeriesCsvLine("", 102, 16);
  EXPECT_EQ(std::count(bracketsOf16.begin(), bracketsOf16.end(), ','), 4 + 28);
}

TEST(OddsSeriesCsvTest, DataLines) {
  test::TestVlm env;
  const std::string o1 = O1(), o2 = O2();
  const std::string head = "2024060105030811,1,06011230,3,";
  // Votes are right-aligned in 11 columns, odds in 6 with one decimal.
  EXPECT_EQ(OddsSeriesCsvLine(o1, 0, 3), head + "    1000001,   2.5,  10.0,   0.0");
  EXPECT_EQ(OddsSeriesCsvLine(o1, 1, 2), "2024060105030811,1,06011230,2,        500,   1.1,   1.5,   2.0,   3.0");
  EXPECT_EQ(OddsSeriesCsvLine(o1, 2, 3), head + "         77,  12.3,   0.0,  45.6");
  EXPECT_EQ(OddsSeriesCsvLine(o1, 2, 1), "2024060105030811,1,06011230,1,         77");
  EXPECT_EQ(OddsSeriesCsvLine(o1, 6, 1),
            "2024060105030811,1,06011230,1,    1000001,        500,   2.5,   1.1,   1.5");
  EXPECT_EQ(OddsSeriesCsvLine(o2, 4, 3), "2024060105030811,3,00000000,3,       4242,   5.2, 123.4,   9.9");
  EXPECT_EQ(OddsSeriesCsvLine(o1, 9, 3), "2024060105030811,1,06011230,3");
  EXPECT_EQ(OddsSeriesCsvLine("", 0, 3), "");
  // Entries beyond the record's tables are not read: 16 runners give the
  // 28 bracket pairs, 40 runners the 28 horses of the record.
  const std::string brackets = OddsSeriesCsvLine(o1, 2, 16);
  EXPECT_EQ(brackets.substr(0, 30), "2024060105030811,1,06011230,16");
  EXPECT_EQ(std::count(brackets.begin(), brackets.end(), ','), 4 + 28);
  const std::string many = OddsSeriesCsvLine(o1, 0, 40);
  EXPECT_EQ(std::count(many.begin(), many.end(), ','), 4 + 28);
  // A short record reads its missing fields as 0.
  EXPECT_EQ(OddsSeriesCsvLine(o1.substr(0, 54), 0, 2), head.substr(0, 28) + "2,          0,   2.5,   0.0");
}

}  // namespace
}  // namespace zelq
