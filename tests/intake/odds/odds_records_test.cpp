/*
 * Checks the reading of O1, O2, O3 and O6 odds records into a TOddsData. Records are built field
 * by field, and raw bytes are written over them where a runner was withdrawn. Each record read
 * adds its own flag, source and timing, so several can be gathered in one TOddsData.
 */
#include "intake/odds/odds_records.h"

#include <gtest/gtest.h>

#include <memory>

#include "devtools/jv_record_builder.h"

namespace zelq {
namespace {

using devtools::JvRecordBuilder;

// Builds a win and place record for four horses of which three run. Slots count from 0, so horse h
// sits in slot h - 1. Horse 3 gets its number but no prices, leaving room for the tests to write
// withdrawal marks.
JvRecordBuilder O1(char dataKind, const char* happyo) {
  JvRecordBuilder b("O1");
  b.Header(dataKind, "20240601").SetRaceId("2024060105030811").Set("HappyoTime", happyo);
  b.Set("TorokuTosu", 4).Set("SyussoTosu", 3);
  b.Set("TansyoFlag", 7).Set("FukusyoFlag", 7).Set("WakurenFlag", 0).Set("FukuChakuBaraiKey", 2);
  const int tan[] = {35, 120, 0, 18};
  for (int h = 1; h <= 4; ++h) {
    b.SetAt("OddsTansyoUmaban", h - 1, h).SetAt("OddsFukusyoUmaban", h - 1, h);
    if (h == 3) continue;
    b.SetAt("OddsTansyoOdds", h - 1, tan[h - 1]).SetAt("OddsTansyoNinki", h - 1, h);
    b.SetAt("OddsFukusyoOddsLow", h - 1, 11 * h).SetAt("OddsFukusyoOddsHigh", h - 1, 20 * h);
    b.SetAt("OddsFukusyoNinki", h - 1, h);
  }
  b.Set("TotalHyoTansyo", 12345).Set("TotalHyoFukusyo", 678).Set("TotalHyoWakuren", 0);
  return b;
}

TEST(OddsRecordsTest, WinPlaceAndWithdrawnRunners) {
  JvRecordBuilder b = O1('1', "06011230");
  // Win slots of 8 bytes start at position 44: number 2, odds 4, popularity 2. Horse 3 is the
  // third slot, so 16 bytes are skipped. Place slots of 12 bytes start at 268, where 24 are
  // skipped and the eight asterisks cover the low and high odds.
  b.SetRaw(44 + 16 + 2, "****").SetRaw(44 + 16 + 6, "**");  // horse 3 withdrawn after sale
  b.SetRaw(268 + 24 + 2, "********");
  ASSERT_TRUE(b.ok()) << b.error();
  auto o = std::make_unique<TOddsData>();
  ASSERT_TRUE(ReadOddsRecord(b.record(), 2, "1540", *o));
  EXPECT_EQ(o->OddsFlags, kOddsTanFukuWaku);
  EXPECT_EQ(o->RunnerCount, 4);
  EXPECT_EQ(o->Sources[0], 2);
  EXPECT_EQ(o->Timings[0], "01230");
  EXPECT_EQ(o->FukuPlaces, 2);
  EXPECT_EQ(o->TanOdds[1], 35);
  EXPECT_EQ(o->TanOdds[4], 18);
  EXPECT_EQ(o->TanNinki[2], 2);
  EXPECT_EQ(o->TanOdds[3], 0);
  EXPECT_EQ(o->Excluded[3], 1);
  EXPECT_EQ(o->Excluded[2], 0);
  EXPECT_EQ(o->FukuOddsLow[2], 22);
  EXPECT_EQ(o->FukuOddsHigh[4], 80);
  EXPECT_EQ(o->TotalVotes[kBetTan], 12345);
  EXPECT_EQ(o->TotalVotes[kBetFuku], 678);
}

// The data kind picks the first character. Kinds 1 and 2 take the announced time from the record,
// kind 3 the start time passed by the caller, and kinds 4 and 5 no time at all. Missing times are
// filled with blanks, so the text stays five characters long.
TEST(OddsRecordsTest, TimingByDataKind) {
  struct Case {
    char kind;
    const char* want;
  } cases[] = {{'1', "01230"}, {'2', "71230"}, {'3', "11540"}, {'4', "4    "}, {'5', "4    "}};
  for (const Case& c : cases) {
    auto o = std::make_unique<TOddsData>();
    ASSERT_TRUE(ReadOddsRecord(O1(c.kind, "06011230").record(), 2, "1540", *o)) << c.kind;
    EXPECT_EQ(o->Timings[0], c.want) << c.kind;
  }
  EXPECT_EQ(OddsTimingOfRecord(O1('3', "00000000").record(), ""), "1    ");
}

TEST(OddsRecordsTest, RecordsThatLoadNothing) {
  auto o = std::make_unique<TOddsData>();
  EXPECT_FALSE(ReadOddsRecord(O1('0', "00000000").record(), 2, "", *o));
  EXPECT_FALSE(ReadOddsRecord(O1('9', "00000000").record(), 2, "", *o));
  // A void race loads no odds but still leaves its mark for the caller.
  EXPECT_EQ(o->RaceVoid, 1);
  const std::string whole = O1('4', "00000000").record();
  EXPECT_FALSE(ReadOddsRecord(whole.substr(0, 500), 2, "", *o));
  JvRecordBuilder unsold = O1('4', "00000000");
  // The place flag is still 7 here; a win flag of 0 alone is enough for the record to be refused.
  unsold.Set("TansyoFlag", 0);
  EXPECT_FALSE(ReadOddsRecord(unsold.record(), 2, "", *o));
  EXPECT_FALSE(ReadOddsRecord("RA1", 2, "", *o));
  EXPECT_EQ(o->OddsFlags, 0);
  EXPECT_EQ(o->TanOdds[1], 0);
}

// Each slot names its combination: the odds go where it says.
TEST(OddsRecordsTest, CombinationsGoByTheirOwnNumbers) {
  JvRecordBuilder q("O2");
  q.Header('4', "20240601").SetRaceId("2024060105030811").Set("SyussoTosu", 3).Set("UmarenFlag", 7);
  // Slot 0 carries pair 2-3, written 203, so storing by slot number would put 456 in the wrong
  // entry. Entry 0 is checked below to have stayed empty.
  q.SetAt("OddsUmarenKumi", 0, 203).SetAt("OddsUmarenOdds", 0, 456).SetAt("OddsUmarenNinki", 0, 2);
  q.SetAt("OddsUmarenKumi", 5, 102).SetAt("OddsUmarenOdds", 5, 0);  // no votes
  // Quinella slots of 13 bytes start at position 41, so this is slot 7. The text covers the pair
  // and its six odds characters, and the dashes must read as no price.
  q.SetRaw(41 + 13 * 7, "0103------");                                // withdrawn
  q.Set("TotalHyoUmaren", 999);
  JvRecordBuilder t("O6");
  t.Header('4', "20240601").SetRaceId("2024060105030811").Set("SanrentanFlag", 7);
  t.SetAt("OddsSanrentanKumi", 0, 30201).SetAt("OddsSanrentanOdds", 0, 1234567);
  t.SetAt("OddsSanrentanNinki", 0, 1);
  JvRecordBuilder w("O3");
  w.Header('4', "20240601").SetRaceId("2024060105030811").Set("WideFlag", 7);
  w.SetAt("OddsWideKumi", 2, 103).SetAt("OddsWideOddsLow", 2, 15).SetAt("OddsWideOddsHigh", 2, 27);
  ASSERT_TRUE(q.ok() && t.ok() && w.ok()) << q.error() << t.error() << w.error();
  auto o = std::make_unique<TOddsData>();
  ASSERT_TRUE(ReadOddsRecord(q.record(), 7, "", *o));
  ASSERT_TRUE(ReadOddsRecord(t.record(), 7, "", *o));
  ASSERT_TRUE(ReadOddsRecord(w.record(), 7, "", *o));
  EXPECT_EQ(o->OddsFlags, kOddsUmaren | kOddsWide | kOddsSanrentan);
  EXPECT_EQ(o->UmarenOdds[UmarenPairIndex(2, 3)], 456);
  EXPECT_EQ(o->UmarenOdds[0], 0);
  EXPECT_EQ(o->UmarenOdds[UmarenPairIndex(1, 3)], 0);
  EXPECT_EQ(o->SanrentanOdds[SanrentanIndex(3, 2, 1)], 1234567);
  EXPECT_EQ(o->SanrentanOdds[0], 0);
  EXPECT_EQ(o->WideOddsLow[UmarenPairIndex(1, 3)], 15);
  EXPECT_EQ(o->WideOddsHigh[UmarenPairIndex(1, 3)], 27);
  EXPECT_EQ(o->TotalVotes[kBetUmaren], 999);
  // Timings and Sources are indexed by record type from O1 at 0, so O2 fills entry 1 and O6 entry
  // 5.
  EXPECT_EQ(o->Timings[1], "4    ");
  EXPECT_EQ(o->Sources[5], 7);
}

}  // namespace
}  // namespace zelq
