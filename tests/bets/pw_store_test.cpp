/*
 * Checks the month files of five-leg tickets, kept as one line per day, together with the vote
 * code and the tally. A day line has 44 fields, then a ticket count, then the tickets, each with
 * its picks as a hex code. Picks is a flat list of 90 flags, 18 for each leg, which encoding,
 * decoding and tallying share. A failed write gives false, keeps the old file and sends no notice.
 */
#include "bets/pw_store.h"

#include <gtest/gtest.h>

#include "app/tvlm.h"
#include "bets_test_env.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "foundation/whole_file.h"
#include "support/faulty_file_system.h"

namespace zelq {
namespace {

class PwStoreTest : public test::BetsTest {
 protected:
  std::filesystem::path Month() const { return Pmem("PD_WIN5/PW202406.CSV"); }

  // The day and ticket of the fixture PW202406.CSV.
  static void FixtureDay(TWin5Data* day, TW5FoList* list) {
    day->Date = "20240602";
    day->RaceKeys = {"05243208", "08243209", "05243210", "08243210", "05243211"};
    day->RunnerCounts = {16, 12, 18, 10, 14};
    day->Winners = {{{3, 0}, {5, 0}, {1, 0}, {7, 0}, {2, 0}}};
    day->VotesSold = 123456;
    day->CarryOut = 5000000;
    day->PayoutCount = 1;
    day->PayoutText = "70010305010702001234560000000012";
    day->TotalStake = 18;
    day->TotalPoints = 18;
    day->LegOrder = {1, 2, 3, 4, 5};
    TW5FoData& fo = AddW5Fo(*list);
    // A pick sits at 18 x (leg - 1) + horse - 1, so these are horses 3, 5, 1, 7 and 2, the day's
    // winners in leg order.
    fo.Picks[2] = fo.Picks[18 + 4] = fo.Picks[36] = fo.Picks[54 + 6] = fo.Picks[72 + 1] = 1;
    fo.Amount = 3;
    fo.Points = 1;
    fo.Payout = 123456;
    fo.Flags = 1;  // not stored
  }
  static std::string DayLine(const std::string& date, int tickets) {
    std::string line = date + ",05243208,08243209,05243210,08243210,05243211,16,12,18,10,14";
    // Fields 11 to 43 stay empty, which puts the ticket count in field 44, counted from zero.
    for (int i = 11; i < 44; ++i) line += ",";
    return line + "," + std::to_string(tickets);
  }
};

TEST_F(PwStoreTest, VoteCodes) {
  TW5FoData fo;
  fo.Picks[0] = fo.Picks[17] = 1;
  fo.Amount = 3;
  const std::string code = EncodeW5VoteCode(fo);
  // The code is 24 hex digits of picks, highest bit first, and five of amount. Picks 0 and 17 set
  // the top bit of the first digit and the second bit of the fifth, giving 8 and 4.
  EXPECT_EQ(code, "80004000000000000000000000003");
  // Blanks around the code and a prefix before it are passed over. A text that is no code gives
  // -1, which keeps it apart from a code without picks.
  const struct {
    std::string text;
    int picks;
  } cases[] = {
      {code, 2},
      {"  " + code + " ", 2},
      {"1G0123" + code, 2},
      {"80004000000000000000000a", -1},  // lower case
      {"8000400000000000000000", -1},    // short
      {"", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    TW5FoData back;
    EXPECT_EQ(DecodeW5VoteCode(c.text, back), c.picks);
    if (c.picks == 2) {
      EXPECT_EQ(back.Picks, fo.Picks);
    }
  }
  fo.Picks = {};
  fo.Picks[89] = 1;  // leg 5, horse 18: the sixth group's last used bit
  fo.Amount = 0xABCDE;
  EXPECT_EQ(EncodeW5VoteCode(fo), "000000000000000000000040ABCDE");
  TW5FoData last;
  EXPECT_EQ(DecodeW5VoteCode(EncodeW5VoteCode(fo), last), 1);
  EXPECT_EQ(last.Picks[89], 1);
  EXPECT_EQ(W5VoteCodeText("80004000000000000000000000003"),
            "(1,18)-(" + SJ(u8"未") + ")-(" + SJ(u8"未") + ")-(" + SJ(u8"未") + ")-(" + SJ(u8"未") + ")");
  EXPECT_EQ(W5VoteCodeText("  "), "");
}

TEST_F(PwStoreTest, DayFileEqualsTheFixtureAndReadsBack) {
  TWin5Data day;
  TW5FoList list;
  FixtureDay(&day, &list);
  ASSERT_TRUE(WritePwCsvLine(BuildPwCsvLine(day, list)));
  EXPECT_EQ(test::ReadAll(Month()), Fixture("PW202406.CSV"));
  EXPECT_EQ(Notices(), std::vector<std::string>{"519/0 20240602"});
  EXPECT_EQ(ReadPwCsvValue("20240602"), 1);

  TWin5Data back;
  TW5FoList read;
  ASSERT_EQ(ParsePwCsvLine(ReadPwCsvLine("20240602"), back, read), 0);
  EXPECT_EQ(back.RaceKeys, day.RaceKeys);
  EXPECT_EQ(back.LegOrder, day.LegOrder);  // every digit
  EXPECT_EQ(back.CarryOut, 5000000);
  EXPECT_EQ(back.PayoutText, day.PayoutText);
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0]->Picks, list[0]->Picks);
  EXPECT_EQ(read[0]->Amount, 3);
  EXPECT_EQ(read[0]->Flags, 0);

  // The stored payout is cleared first, so that the figure can come only from the tally.
  read[0]->Payout = 0;
  TallyW5FoList(back, read, true);
  EXPECT_EQ(read[0]->Payout, 1234560);
  EXPECT_EQ(read[0]->Refunded, 0);
}

TEST_F(PwStoreTest, LinesThatDoNotRead) {
  const std::string good = DayLine("20240602", 0);
  // The result tells the place: 6 is the key of leg 3, 10 the runners of leg 2 and 101 a ticket.
  // Tickets count from zero there, as the first code in that line is good. A ticket that ends
  // early is no error.
  const struct {
    const char* what;
    std::string line;
    int result;
  } cases[] = {
      {"no tickets", good, 0},
      {"44 fields", good.substr(0, good.rfind(',')), kPwFewFields},
      {"bad date", "20241302" + good.substr(8), kPwBadDate},
      {"bad key of leg 3", "20240602,05243208,08243209,0524321X" + good.substr(35), 6},
      {"19 runners in leg 2", "20240602,05243208,08243209,05243210,08243210,05243211,16,19" + good.substr(59), 10},
      {"bad code of ticket 1", DayLine("20240602", 2) + ",0,1,80004000000000000000000000003,1,0,0,,,,0,1,8000x,1,0,0,,,", 101},
      {"a ticket cut short is skipped", DayLine("20240602", 2) + ",0,1,80004000000000000000000000003,1,0,0,,,,0,1", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TWin5Data day;
    TW5FoList list;
    EXPECT_EQ(ParsePwCsvLine(c.line, day, list), c.result);
  }
}

TEST_F(PwStoreTest, WriteReplacesInPlaceAndDeleteTakesTheDay) {
  ASSERT_TRUE(WritePwCsvLine(DayLine("20240601", 1)));
  ASSERT_TRUE(WritePwCsvLine(DayLine("20240602", 2)));
  // The day keeps its place in the file. Unlike the race memos, a replaced day sends a notice too,
  // which makes three.
  ASSERT_TRUE(WritePwCsvLine(DayLine("20240601", 3)));
  EXPECT_EQ(test::ReadAll(Month()), DayLine("20240601", 3) + "\r\n" + DayLine("20240602", 2) + "\r\n");
  EXPECT_EQ(Notices().size(), 3u);
  // The value is the count field as written; the line itself holds no tickets.
  EXPECT_EQ(ReadPwCsvValue("20240601"), 3);
  EXPECT_EQ(ReadPwCsvValue("20240603"), 0);
  EXPECT_EQ(ReadPwCsvValue("2024060"), 0);
  EXPECT_FALSE(WritePwCsvLine("2024060x" + DayLine("20240601", 1).substr(8)));
  EXPECT_FALSE(DeletePwCsvLine("20240732"));
  EXPECT_FALSE(DeletePwCsvLine("20240701"));  // no month file
  ClearNotices();
  ASSERT_TRUE(DeletePwCsvLine("20240601"));
  EXPECT_EQ(test::ReadAll(Month()), DayLine("20240602", 2) + "\r\n");
  EXPECT_EQ(Notices(), std::vector<std::string>{"519/0 20240601"});
}

TEST_F(PwStoreTest, FailedRenameOrFolderLeavesTheFileAndGivesFalse) {
  ASSERT_TRUE(WritePwCsvLine(DayLine("20240601", 1)));
  const std::string before = test::ReadAll(Month());
  ClearNotices();
  test::FaultyFileSystem fs;
  fs.refuseRename = true;
  env_.vlm().set_files(&fs);
  EXPECT_FALSE(WritePwCsvLine(DayLine("20240602", 1)));
  EXPECT_FALSE(DeletePwCsvLine("20240601"));
  env_.vlm().set_files(nullptr);
  EXPECT_EQ(test::ReadAll(Month()), before);
  EXPECT_FALSE(std::filesystem::exists(TemporaryPathFor(Month())));
  EXPECT_TRUE(Notices().empty());

  // With the folder gone, the next write has to make it, and that is the step that fails now.
  std::filesystem::remove_all(Pmem("PD_WIN5"));
  fs.refuseRename = false;
  fs.refuseCreateFolders = true;
  env_.vlm().set_files(&fs);
  EXPECT_FALSE(WritePwCsvLine(DayLine("20240601", 1)));
  env_.vlm().set_files(nullptr);
  EXPECT_FALSE(std::filesystem::exists(Month()));
  EXPECT_TRUE(Notices().empty());
}

TEST_F(PwStoreTest, TallyJudgesPayoutsAndRefunds) {
  TWin5Data day;
  TW5FoList list;
  FixtureDay(&day, &list);
  // Two payout entries, then one with a zero winner that ends the judging.
  day.PayoutCount = 3;
  // An entry is 29 characters: five winners of two digits, the payout in nine and ten more digits.
  // The first two entries differ in leg 5 alone, horse 2 or 9, and the wide ticket holds both.
  day.PayoutText = "7001" "0305010702" "001234560" "0000000012" "0305010709" "000500000" "0000000001"
                   "0300010702" "009999999" "0000000001";
  TW5FoData& wide = AddW5Fo(list);
  for (int leg = 0; leg < kW5Legs; ++leg) wide.Picks[18 * leg + 0] = 1;  // horse 1 of every leg
  // Picks[36] was already set as horse 1 of leg 3, so the legs hold 2, 2, 1, 2 and 3 picks.
  wide.Picks[2] = wide.Picks[18 + 4] = wide.Picks[36] = wide.Picks[54 + 6] = 1;
  wide.Picks[72 + 1] = wide.Picks[72 + 8] = 1;
  wide.Refunded = 5;
  TallyW5FoList(day, list, false);
  EXPECT_EQ(list[0]->Payout, 1234560);
  EXPECT_EQ(list[1]->Payout, 1234560 + 500000);
  EXPECT_EQ(list[1]->Refunded, 5);  // nothing scratched: kept
  TallyW5FoList(day, list, true);
  EXPECT_EQ(list[1]->Refunded, 0);  // overwritten

  // Horse 1 of leg 1 scratched: the wide ticket's combinations holding it.
  day.Scratched[0][0] = 1;
  list[0]->Refunded = 4;
  TallyW5FoList(day, list, false);
  EXPECT_EQ(list[0]->Refunded, 4);  // no scratched pick: kept
  // Leg 1 gives just the scratched horse 1 and the other legs give all their picks, which makes 12
  // combinations.
  EXPECT_EQ(list[1]->Refunded, 1 * 2 * 1 * 2 * 3);
  const W5Totals t = TotalW5FoList(list);
  // Payout is for one unit, so the total multiplies it by the amount of 3. The wide ticket has no
  // amount set and adds nothing.
  EXPECT_EQ(t.payout, 3LL * 1234560);
}

}  // namespace
}  // namespace zelq
