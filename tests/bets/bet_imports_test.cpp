/*
 * Feeds bet text, ticket CSV, WARS text and phone vote text to their converters and compares the
 * import lines they write for one race. Free text is normalised, its race header is taken off, and
 * the remaining words become a ticket type and a ticket; the first tests check those steps alone,
 * the later ones whole converters. An import line has fixed positions: eight characters of race
 * key, four of month-day, one for the area, one for the type, six for the horses and ten for the
 * amount, after which the CSV adds more fields.
 */
#include "bets/bet_imports.h"

#include <gtest/gtest.h>

#include "bets/bet_words.h"
#include "bets/fo_data.h"
#include "bets_test_env.h"
#include "foundation/input_text.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"

namespace zelq {
namespace {

using BetImportsTest = test::BetsTest;

// Read in parts: racecourse 05, year 24, meeting 3, day 2, race 11. The CSV names the same race as
// 2024060105030211, with the month-day after the year and two digits each for meeting and day.
constexpr const char* kKey = "05243211";  // Tokyo 11R
constexpr const char* kMmdd = "0601";
const std::string kHead = std::string(kKey) + kMmdd;

TEST_F(BetImportsTest, NormalizedText) {
  // Amounts come out as plain digits: 2千50円 is 2 x 1000 + 50 = 2050, and 1.5K is 1500. A decimal
  // with a unit is money, while one without, such as 12.3, is taken for odds. A line that gives
  // just a total becomes empty, and a total at the end of a ticket is cut off.
  const struct {
    std::string in, out;
  } cases[] = {
      {SJ(u8"３連単　1→2→3 1,000円"), SJ(u8"3単 1→2→3 1000円")},
      {SJ(u8"ワイド 3-7 1.5K"), SJ(u8"ワイド 3-7 1500")},
      {SJ(u8"馬連 5-12 千円"), SJ(u8"馬連 5-12 1000円")},
      {SJ(u8"単勝 3 2千50円"), SJ(u8"単勝 3 2050円")},
      {SJ(u8"単勝 3 1.5万円"), SJ(u8"単勝 3 15000円")},
      {SJ(u8"単勝 3 1.25万"), SJ(u8"単勝 3 12500")},
      {SJ(u8"単勝 3 三十五"), SJ(u8"単勝 3 35")},
      {SJ(u8"単勝 3 12.3 1000"), SJ(u8"単勝 3  1000")},  // odds removed
      {SJ(u8"ｗｉｄｅ ③-⑦ 3K"), SJ(u8"ワイド  3 - 7  3000")},
      {SJ(u8"3連複 1-2-3 15,000"), SJ(u8"3複 1-2-3 15000")},
      {SJ(u8"合計 3000円"), ""},
      {SJ(u8"単勝 3 1000 計1000"), SJ(u8"単勝 3 1000")},
      {"; comment", ""},
      {"  ", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(NormalizeBetText(c.in), c.out);
  }
}

TEST_F(BetImportsTest, BetWords) {
  // Types run 0 win, 1 place, 2 bracket quinella, 3 quinella, 4 wide, 5 exacta, 6 trio, 7
  // trifecta. A usable ticket is three two-digit horses and a ten-digit amount: 3-7 for 1500 gives
  // 030700 and 0000001500. Words that make no ticket come back joined by commas, which is how
  // callers can tell them apart.
  const struct {
    std::string line;
    int typeBefore, type;
    std::string ticket;
  } cases[] = {
      {SJ(u8"3単 1→2→3 1000円"), -1, 7, "0102030000001000"},
      {SJ(u8"ワイド 3-7 1500"), -1, 4, "0307000000001500"},
      {SJ(u8"馬連 5-12 1000円"), -1, 3, "0512000000001000"},
      {SJ(u8"単勝 3 150円"), -1, 0, "0300000000000000"},  // not a multiple of 100
      {"3-7 500", 0, 3, "0307000000000500"},                // "-" makes a quinella
      {"1-2-3 500", 0, 6, "0102030000000500"},
      {"1>2 500", 0, 5, "0102000000000500"},
      {"1>2>3 500", 1, 7, "0102030000000500"},
      {"9 3-7 500", 0, 3, "0307000000000500"},
      {"5 200", 1, 1, "0500000000000200"},                  // the type of the line before
      {SJ(u8"単勝 25 100"), -1, 0, "25,100"},               // horse above 18
      {"1 2 3 4 5 6 7", 2, 2, "1,2,3,4,5,6,7"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // Goes in as the type of the line before and comes out as this line's type, so a line without
    // a bet word can inherit it.
    int type = c.typeBefore;
    std::string ticket;
    ParseBetWords(&type, &ticket, c.line);
    EXPECT_EQ(type, c.type);
    EXPECT_EQ(ticket, c.ticket);
  }
}

TEST_F(BetImportsTest, RaceHeadersAndKeys) {
  // Zeros in the second key or date stand for parts that were not named and match anything; a
  // named part must be equal, and a letter among the digits fails.
  EXPECT_TRUE(RaceKeysMatch(kKey, "00000000", kMmdd, "0000"));
  EXPECT_TRUE(RaceKeysMatch(kKey, "05000011", kMmdd, "0601"));
  EXPECT_FALSE(RaceKeysMatch(kKey, "06000011", kMmdd, "0000"));
  EXPECT_FALSE(RaceKeysMatch(kKey, "05000012", kMmdd, "0000"));
  EXPECT_FALSE(RaceKeysMatch(kKey, "0500a011", kMmdd, "0000"));
  EXPECT_FALSE(RaceKeysMatch(kKey, kKey, kMmdd, "0602"));
  // A first key without its race number and an empty month-day also match: the missing parts are
  // not compared.
  EXPECT_TRUE(RaceKeysMatch("052432", kKey, "", kMmdd));

  const struct {
    std::string line, key, mmdd, rest;
  } cases[] = {
      {SJ(u8"東京11R 単勝 3 1000"), "05000011", "0000", SJ(u8" 単勝 3 1000")},
      {SJ(u8"6月1日 3回東京2日目 11R 単勝 3"), "05003211", "0601", SJ(u8" 単勝 3")},
      {SJ(u8"中山11R 単勝 3 1000"), "06000011", "0000", ""},  // another racecourse
      {SJ(u8"東京12R 単勝 3 1000"), "05000012", "0000", ""},  // another race
      {SJ(u8"単勝 3 1000"), "00000000", "0000", SJ(u8"単勝 3 1000")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    std::string key = "00000000", mmdd = "0000", rest;
    // For another race the rest comes back empty but the key is still set, so the lines that
    // follow can be recognised as belonging to that race too.
    ParseRaceHeader(kKey, kMmdd, &key, &rest, c.line, &mmdd);
    EXPECT_EQ(key, c.key);
    EXPECT_EQ(mmdd, c.mmdd);
    EXPECT_EQ(rest, c.rest);
  }
}

TEST_F(BetImportsTest, FreeText) {
  const std::vector<std::string> source = {
      SJ(u8"東京11R"),
      SJ(u8"３連単 1→2→3 1,000円"),
      SJ(u8"ワイド 3-7 1.5K"),
      "1-5 300",
      SJ(u8"中山11R 単勝 3 1000"),  // another racecourse: dropped
      SJ(u8"単勝 8 500"),           // still Nakayama: dropped
      "", "", "", "", "",
      SJ(u8"複勝 4 200"),           // a new block: the memo's race
      "12345 ID:abc",
  };
  std::vector<std::string> out;
  EXPECT_TRUE(ImportFocusText(kKey, kMmdd, 16, &out, source));
  // The race named by the lines keeps the parts they name; a line naming
  // none takes the memo's race. "1-5" stays a wide ticket (the line before).
  const std::string named = std::string("05000011") + kMmdd;
  // The second blank mark comes before the "12345 ID:abc" line although no empty line precedes it.
  // That line keeps type 1 from the place bet above, followed by its comma-joined words.
  const std::vector<std::string> expected = {
      named + " 70102030000001000", named + " 40307000000001500", named + " 40105000000000300",
      "@@BLNK@@01",                 kHead + " 10400000000000200", "@@BLNK@@02",
      kHead + " 112345,ID:ABC",  // an unusable ticket text, discarded by the screens
  };
  EXPECT_EQ(out, expected);
  out.clear();
  // False means that no line gave a ticket; an empty line and a comment do not count.
  EXPECT_FALSE(ImportFocusText(kKey, kMmdd, 16, &out, {"", ";x"}));
}

// What the bet CSV refuses the free text refuses too, and each converter
// names the refused lines of the race.
TEST_F(BetImportsTest, RefusedTicketsAreNamed) {
  std::vector<std::string> out, refused;
  EXPECT_TRUE(ImportFocusText(kKey, kMmdd, 16, &out,
                              {SJ(u8"単勝 3 -100"), SJ(u8"単勝 3 9999999900円"), SJ(u8"馬連 3-3 100"),
                               SJ(u8"3単 1→1→1 100"), SJ(u8"枠連 3-9 100"), SJ(u8"枠連 3-3 100"),
                               SJ(u8"中山11R 馬連 3-3 100")},
                              &refused));
  // Bracket 3-3 passes because two horses can share a bracket, while quinella 3-3 would name one
  // horse twice. Bracket 9 does not exist.
  EXPECT_EQ(out, std::vector<std::string>{kHead + " 20303000000000100"});
  // Numbers count the source lines from 1. The seventh line is just as wrong but belongs to
  // Nakayama, so it is not reported.
  EXPECT_EQ(refused, (std::vector<std::string>{SJ(u8"1行目: 単勝 3 -100"), SJ(u8"2行目: 単勝 3 9999999900円"),
                                               SJ(u8"3行目: 馬連 3-3 100"), SJ(u8"4行目: 3単 1→1→1 100"),
                                               SJ(u8"5行目: 枠連 3-9 100")}));

  out.clear();
  refused.clear();
  EXPECT_TRUE(ImportFoCsv(kKey, kMmdd, 16, &out,
                          {"2024060105030211,0,2,3,9,0,100,,,A,", "2024060105030211,0,5,4,4,0,100,,,A,",
                           "2024060105030211,0,2,8,8,0,100,,,A,", "2024060105030212,0,2,3,9,0,100,,,A,"},
                          &refused));
  EXPECT_EQ(out, std::vector<std::string>{kHead + "A2080800" "0000000100" "  " "0000000"});
  EXPECT_EQ(refused, (std::vector<std::string>{"1" + SJ(u8"行目: ") + "2024060105030211,0,2,3,9,0,100,,,A,",
                                               "2" + SJ(u8"行目: ") + "2024060105030211,0,5,4,4,0,100,,,A,"}));

  out.clear();
  refused.clear();
  EXPECT_TRUE(ImportPhoneVoteText(kKey, kMmdd, 16, &out, {"05", "11399010", "116030300002", "11388001"}, &refused));
  // 11388001 reads as race 11, bet 3, brackets 8 and 8, and 001 units of 100 yen. Bet 3 here is
  // type 2 in the import line.
  EXPECT_EQ(out, std::vector<std::string>{std::string("05000011") + kMmdd + " 20808000000000100"});
  EXPECT_EQ(refused, (std::vector<std::string>{"2" + SJ(u8"行目: ") + "11399010",
                                               "3" + SJ(u8"行目: ") + "116030300002"}));
  EXPECT_EQ(ImportRefusalText({"a", "b"}),
            SJ(u8"次の行の買い目は金額または馬番・枠番が正しくないため読み込みませんでした") + "\r\na\r\nb");
}

// Bet text saved as UTF-8 is the same bet text: a wide ticket stays one.
TEST_F(BetImportsTest, Utf8BetTextReadsAsTheSameTickets) {
  // From C++20 on a u8 literal is made of char8_t, so the cast is needed to take its bytes as a
  // std::string.
  const std::string utf8 = reinterpret_cast<const char*>(u8"ワイド 3-7 1500円\r\n");
  std::vector<std::string> out;
  EXPECT_TRUE(ImportFocusText(kKey, kMmdd, 16, &out, SplitTextLines(InputTextToSjis(utf8))));
  EXPECT_EQ(out, std::vector<std::string>{kHead + " 40307000000001500"});
}

TEST_F(BetImportsTest, TicketCsv) {
  const std::vector<std::string> source = {
      SJ(u8"レースID,返還フラグ,券種,\t目１,目２,目３,購入金額,オッズ,的中時の配当,\tエリア,マーク,一括購入目用馬番"),
      SJ(u8"RX2024060105030211,0,0,3,0,0,1000,3.3,330,a,◎"),
      "2024060105030211,0,87,2,5,0,200,,0,D,,1,3",
      "2024060105030211,0,81,1,2,1,100,,0,A,,4,5,6,7",
      "2024060105030211,0,72,5,0,0,100,,0,A,,1,3",      // column 1 runs past the line
      "2024060105030211,0,0,3,0,0,-100,,,A,",          // negative amount
      "2024060105030211,0,0,3,0,0,9999999900,,,A,",    // more than a ticket holds
      "2024060105030211,0,0,3,0,0,10000000,,,A,",      // 100,000 units: one too many
      "2024060105030211,0,0,19,0,0,100,,,A,",          // horse 19
      "2024060105030211,0,3,3,25,0,100,,,A,",          // second horse 25
      "2024060105030212,0,0,3,0,0,100,,,A,",           // another race
      "2024060105030211,0,0,3,0,0",                     // too few fields
  };
  std::vector<std::string> out;
  EXPECT_TRUE(ImportFoCsv(kKey, kMmdd, 16, &out, source));
  const std::string none(18, '0');
  // Odds are written in tenths, 3.3 as 0000033, and a missing mark as two spaces. In the 81 row
  // the horse columns 1, 2, 1 are sizes that split the list 4,5,6,7 into 4, then 5 and 6, then 7.
  // Each part becomes an 18-place map with a 1 at each horse's number, and 1 x 2 x 1 gives the
  // 0002 in 810002.
  const std::vector<std::string> expected = {
      kHead + "A0030000" "0000001000" + SJ(u8"◎") + "0000033",
      kHead + "D9010000" "0000000200" "  " "0000000" "830006" "050001" "101000000000000000",
      kHead + "A9010000" "0000000100" "  " "0000000" "810002" "000000" "000100000000000000"
                                                                      "000011000000000000"
                                                                      "000000100000000000",
      kHead + "A9010000" "0000000100" "  " "0000000" "720000" "000000" "101000000000000000",
  };
  EXPECT_EQ(out, expected);

  // Seven fields are ten with the commas added: the ticket has no mark, and
  // nothing of the line before it (which had one) comes into it.
  out.clear();
  EXPECT_TRUE(ImportFoCsv(kKey, kMmdd, 16, &out,
                          {SJ(u8"2024060105030211,0,0,3,0,0,1000,3.3,330,a,◎"),
                           "2024060105030211,0,0,5,0,0,200"}));
  ASSERT_EQ(out.size(), 2u);
  // The area is a space as well, since the short line names none.
  EXPECT_EQ(out[1], kHead + " 0050000" "0000000200" "  " "0000000");
}

TEST_F(BetImportsTest, WarsAndPhoneVoteText) {
  std::vector<std::string> out;
  EXPECT_TRUE(ImportWarsText(kKey, kMmdd, 16, &out, {"11R   3  3- 7  5- 9", "12R   4  1- 2", "", "", "", "11R        38"}));
  const std::string race11 = std::string("00000011") + kMmdd;
  // One WARS line can give several tickets: a lone 3 is a win, 3- 7 a quinella, and 38 without a
  // dash brackets 3 and 8. No racecourse or amount is given, so both stay zero.
  const std::vector<std::string> wars = {
      race11 + " 00300000000000000", race11 + " 30307000000000000", race11 + " 30509000000000000",
      "@@BLNK@@01", race11 + " 20308000000000000",
  };
  EXPECT_EQ(out, wars);

  out.clear();
  // The two-digit line sets the racecourse for the votes after it, so the same vote counts under
  // 05 and is dropped under 06. 118030701005 reads as race 11, bet 8, horses 3, 7 and 1, and 5
  // units, or 500 yen.
  EXPECT_TRUE(ImportPhoneVoteText(kKey, kMmdd, 16, &out,
                                  {"05", "11103010", "118030701005", "113380020", "116030000002", "06", "11103010"}));
  const std::string tokyo11 = std::string("05000011") + kMmdd;
  const std::vector<std::string> phone = {
      tokyo11 + " 00300000000001000", tokyo11 + " 70307010000000500", tokyo11 + " 20308000000000200",
  };
  EXPECT_EQ(out, phone);
}

// With the date ignored (no month-day given) every converter still writes
// the import line's four month-day characters, as zeros, so the ticket's
// fields stay at their positions.
TEST_F(BetImportsTest, LinesWithoutAMonthDayKeepTheirPositions) {
  std::vector<std::string> text, wars, phone;
  EXPECT_TRUE(ImportFocusText(kKey, "", 16, &text, {SJ(u8"単勝 3 100円")}));
  EXPECT_TRUE(ImportWarsText(kKey, "", 16, &wars, {"11R   3  3- 7"}));
  EXPECT_TRUE(ImportPhoneVoteText(kKey, "", 16, &phone, {"05", "11103010"}));
  for (const auto* lines : {&text, &wars, &phone}) {
    ASSERT_FALSE(lines->empty());
    const std::string& line = lines->back();
    EXPECT_EQ(line.substr(8, 4), "0000") << line;
    // 8 + 4 + 1 + 1 + 6 + 10 = 30, the length up to the end of the amount; without the four zeros
    // the type would no longer be at position 13.
    ASSERT_GE(line.size(), 30u) << line;
    EXPECT_EQ(line.substr(13, 1).find_first_not_of("0123456789"), std::string::npos) << line;
  }
  EXPECT_EQ(phone.back(), std::string("05000011") + "0000" + " 00300000000001000");
}

}  // namespace
}  // namespace zelq
