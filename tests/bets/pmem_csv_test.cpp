/*
 * Checks the text line that holds one race's memo and tickets, in both directions. ParsePmemCsv
 * fills a memo and a ticket list and returns a result code; on some errors the tickets read before
 * the bad one stay in the list. BuildPmemCsv writes the line, leaving out empty tickets and line
 * breaks, so that reading it gives the stored values back.
 */
#include "bets/pmem_csv.h"

#include <gtest/gtest.h>

#include "bets_test_env.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"

namespace zelq {
namespace {

using PmemCsvTest = test::BetsTest;

// A stored line of `fields` fields: a valid race id and 12 runners, every
// other field "0", then `tail` appended.
std::string Line(int fields, const std::string& tail = "") {
  // The id's parts 05, 03, 02 and 11 come back as race key 05243211: the year 24 goes in after the
  // first pair, and the middle two lose their leading zero.
  std::string line = "2024060105030211,0,12";
  for (int i = 3; i < fields; ++i) line += ",0";
  return line + tail;
}

TEST_F(PmemCsvTest, HeaderChecksAndTicketGroups) {
  // After 118 fields comes the number of tickets, then ten fields for each ticket, beginning with
  // area, type, three horses, amount and odds. The cases mark the bounds: area up to 23, first
  // horse 1 to 18, amount up to 99999. A ticket cut off inside is not kept, but one lacking just
  // its tenth field is.
  const struct {
    const char* what;
    std::string line;
    int result;
    size_t tickets;
  } cases[] = {
      {"117 fields", Line(117), kPmemFewFields, 0},
      {"118 fields: a memo without tickets", Line(118), kPmemParsed, 0},
      {"field 118 counting tickets that are not there", Line(118, ",7"), kPmemCountDiffers, 0},
      {"bad date", "2024130105030211" + Line(118).substr(16), kPmemBadDate, 0},
      {"bad race key", "2024060105030299" + Line(118).substr(16), kPmemBadRaceKey, 0},
      {"no runners", "2024060105030211,0,0" + Line(118).substr(21), kPmemBadRunnerCount, 0},
      {"19 runners", "2024060105030211,0,19" + Line(118).substr(21), kPmemBadRunnerCount, 0},
      {"one ticket", Line(118, ",1,2,0,5,0,0,3,3.3,,,0"), kPmemParsed, 1},
      {"a ticket without its tenth field", Line(118, ",1,2,0,5,0,0,3,3.3,,"), kPmemParsed, 1},
      {"first horse 0", Line(118, ",1,0,0,0,0,0,3,3.3,,,0"), kPmemBadHorse1, 0},
      {"first horse 19", Line(118, ",1,0,0,19,0,0,3,3.3,,,0"), kPmemBadHorse1, 0},
      {"second horse 19", Line(118, ",1,0,3,1,19,0,3,3.3,,,0"), kPmemBadHorse23, 0},
      {"area 24 first", Line(118, ",1,24,0,5,0,0,3,3.3,,,0"), kPmemAreaStopped, 0},
      {"area 24 after a ticket", Line(119, ",23,0,5,0,0,3,3.3,,,0,24,0,6,0,0,1,0.0,,,0,0,0,7,0,0,1,0.0,,,0"),
       kPmemAreaStopped, 1},
      // Three tickets stored; the line cut after the second, inside the
      // third, and after the first field of the third.
      {"three stored, two left", Line(118, ",3,0,0,5,0,0,3,3.3,,,0,0,0,6,0,0,1,0.0,,,0"),
       kPmemCountDiffers, 2},
      {"three stored, cut inside the third",
       Line(118, ",3,0,0,5,0,0,3,3.3,,,0,0,0,6,0,0,1,0.0,,,0,0,0,7,0"), kPmemCountDiffers, 2},
      {"three stored, one field of the third",
       Line(118, ",3,0,0,5,0,0,3,3.3,,,0,0,0,6,0,0,1,0.0,,,0,0"), kPmemCountDiffers, 2},
      {"amount at the bound", Line(118, ",1,0,0,5,0,0,99999,3.3,,,0"), kPmemParsed, 1},
      {"amount above the bound", Line(118, ",2,0,0,5,0,0,1,3.3,,,0,0,0,6,0,0,100000,3.3,,,0"),
       kPmemBadAmount, 1},
      {"ten-digit amount", Line(118, ",1,0,0,5,0,0,99999999,3.3,,,0"), kPmemBadAmount, 0},
      {"negative amount", Line(118, ",1,0,0,5,0,0,-1,3.3,,,0"), kPmemBadAmount, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TPmemData memo;
    TFoList list;
    AddFo(list);  // emptied by the reader
    EXPECT_EQ(ParsePmemCsv(c.line, memo, list), c.result);
    // For a line with too few fields this test leaves the state of the list open, so callers
    // should not count on it being emptied.
    if (c.result != kPmemFewFields) {
      EXPECT_EQ(list.size(), c.tickets);
    }
  }
}

TEST_F(PmemCsvTest, AreaStopKeepsTheHeaderAndTheTicketsBefore) {
  TPmemData memo;
  TFoList list;
  // The 119th field is a ticket count of 0, yet the first ticket is read, and the area stop is the
  // result rather than a count error.
  const std::string line = Line(119, ",23,0,5,0,0,3,3.3,,,0,24,0,6,0,0,1,0.0,,,0");
  ASSERT_EQ(ParsePmemCsv(line, memo, list), kPmemAreaStopped);
  EXPECT_EQ(memo.RaceKey, "05243211");
  EXPECT_EQ(memo.RunnerCount, 12);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]->Area, 23);
  EXPECT_EQ(list[0]->Horse1, 5);
  EXPECT_EQ(list[0]->Odds10, 33);
  EXPECT_NE(PmemParseMessage(kPmemAreaStopped), PmemParseMessage(kPmemBadHorse23));
  EXPECT_EQ(PmemParseMessage(kPmemBadHorse1), SJ(u8"データが不正です [5]\r\nクリアします"));
}

TEST_F(PmemCsvTest, MemoWithCommasAndQuotesAndOddsRoundTrip) {
  TPmemData memo = test::TestMemo("05243211", "0601", 18);
  memo.Memo = SJ(u8"本命, \"穴\" 3頭");
  memo.Odds10[17] = 123;
  // This is above the 32-bit range, and Odds10[17] just before it belongs to the last of 18
  // horses.
  memo.Stake = 3'000'000'000LL;
  TFoList list;
  TFoData& fo = AddFo(list);
  fo.BetType = kFoTrifecta;
  fo.Horse1 = 18;
  fo.Horse2 = 1;
  fo.Horse3 = 2;
  fo.Odds10 = 33;
  fo.Mark = SJ(u8"◎");
  AddFo(list);  // an empty row is not stored
  const std::string line = BuildPmemCsv(memo, list);
  TPmemData back;
  TFoList read;
  ASSERT_EQ(ParsePmemCsv(line, back, read), kPmemParsed);
  EXPECT_EQ(back.Memo, memo.Memo);
  EXPECT_EQ(back.Odds10[17], 123);
  EXPECT_EQ(back.Stake, 3'000'000'000LL);
  EXPECT_EQ(back.Grade, ' ');
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0]->Odds10, 33);  // "3.3" reads back as 33
  EXPECT_EQ(read[0]->Mark, SJ(u8"◎"));
}

TEST_F(PmemCsvTest, LineBreaksInTheMemoNeverSplitTheLine) {
  TPmemData memo = test::TestMemo("05243211", "0601", 8);
  memo.Memo = "a\r\nb";
  const std::string line = BuildPmemCsv(memo, {});
  // The store keeps one race per line, so a break in the memo would cut the race in two. CR and LF
  // each become a blank, which is why two blanks come back.
  EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
  TPmemData back;
  TFoList read;
  ASSERT_EQ(ParsePmemCsv(line, back, read), kPmemParsed);
  EXPECT_EQ(back.Memo, "a  b");
}

}  // namespace
}  // namespace zelq
