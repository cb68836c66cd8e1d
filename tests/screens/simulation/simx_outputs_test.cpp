// The simulation's race-list outputs written into files: the fixed CSV, the
// user's items, the race-id text and the ticket CSV over three rows written
// by hand, with the settings of the output menu.
#include "screens/simulation/simx_outputs.h"

#include <gtest/gtest.h>

#include "foundation/code_chars.h"
#include "foundation/combination_index.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "screens/simulation/simx_settings.h"
#include "simx_fixture.h"

namespace zelq {
namespace {

// Three hand-written rows go through the screen's sort and then through the output writers, and
// the tests compare the complete text each writer leaves in its file. The rows differ on purpose:
// one has a hit among two tickets, one has no ticket, one has three missed tickets. Hit filters,
// empty fields and return rates therefore show up as whole lines that appear, vanish or change.
// The writers read the shared settings when they run, so a test has to set its flags and item list
// before it calls Written.
class SimxOutputsTest : public test::SimxTest {
 protected:
  SimxOutputsTest() {
    SimxSettings().WindowFlag = kSimxFlagDefault;
    // Texts with blanks quoted; dates as "2024.5.26".
    Shared().TextOut.EnvFlag.SetOn(16, true);
    Shared().MainWindow.WindowFlag.SetSlice(75, "06");
    // The bet kind here is 3, yet row C below holds tickets of kind 5. The expected ticket text
    // joins 1-2 with a hyphen and 3→4 with an arrow, so the notation follows the ticket and not
    // this setting.
    run().Bet.FoType = 3;
    run().Bet.FoStyle = 0;
    // 東京 26 May 2024, race 11: a quinella 1-2 hit among two tickets.
    TSimxData a = Row("05", '3', '2', "11", "26");
    a.RaceName = SJ(u8"日本ダービー");
    a.StartTime = "1540";
    // The stored class is not the printed code: 192 comes out as 195, and the other rows turn 4
    // into 7 and 20 into 23, three more each time.
    a.RaceClass = 192;
    a.Tosu = 18;
    a.Baba = 1;
    a.Tenko = 1;
    a.Kyori = 2400;
    // The expected mark field is the sign with its two blanks, so the leading two digits do not
    // reach the output, and the blanks cause the quotes.
    a.RaceMark[0] = "01" + SJ(u8"◎") + "  ";
    // Values are stored as scaled integers. The share 1234 and the composite odds 250 have two
    // decimals (12.34 and 2.50), while the finishers' odds have one, so 35 prints as 3.5.
    a.TanShareSD = 1234;
    a.GouseiOdds = 250;
    a.ChakuOdds = {35, 120, 56, 0, 0};
    // The odds, horse numbers and popularities run in parallel by finishing position: second place
    // is horse 2 at 12.0, the fifth favourite. The B fields below repeat that horse.
    a.ChakuUmaban = {1, 2, 7, 0, 0};
    a.ChakuNinki = {1, 5, 2, 0, 0};
    a.NinkiChaku = {1, 3, 2};
    // Naming std::pair in the first element fixes the type of the list, so the later elements can
    // be bare braces. A bet kind starts at its own slot, for example win at 0, place at 3, bracket
    // at 8, quinella at 11 and wide at 14. Slots left unset print as 0.
    for (auto [slot, pay] : {std::pair{0, 350},
                             {3, 150},
                             {4, 320},
                             {5, 180},
                             {8, 640},
                             {11, 1250},
                             {14, 500},
                             {15, 300},
                             {16, 900},
                             {21, 2000},
                             {27, 3000},
                             {30, 15000}})
      a.Pay[static_cast<size_t>(slot)] = pay;
    // Five different popularities in five slots show which slot feeds which item: they come out as
    // items 59, 61, 63, 65 and 67 with a 0 after each.
    a.PayNinki[5] = 4;
    a.PayNinki[8] = 6;
    a.PayNinkiL[0] = 10;
    a.PayNinkiL[6] = 9;
    a.PayNinkiL[9] = 40;
    a.TicketCount = 2;
    // The first ticket pays the quinella payout of slot 11. At 100 yen a ticket the return rate is
    // 1250 / 200, printed as 625.00.
    a.Tickets = {{3, 1, 2, 0, 1250}, {3, 1, 7, 0, 0}};
    a.HitPay = 1250;
    a.HitCount = 1;
    a.AChaku = 1;
    a.BChaku = 2;
    a.ANinki = 1;
    a.BNinki = 5;
    a.AUmaban = 1;
    a.BUmaban = 2;
    a.AOdds = 35;
    a.BOdds = 120;
    // 京都 19 May, race 5: no tickets.
    TSimxData b = Row("08", '3', '2', "05", "19");
    b.RaceClass = 4;
    b.Tosu = 10;
    b.Course = kCourseDirt;
    b.Baba = 3;
    b.Tenko = 3;
    b.Kyori = 1200;
    // 東京 12 May, race 1: three exacta tickets missed.
    TSimxData c = Row("05", '2', '6', "01", "12");
    c.RaceName = SJ(u8"オークス");
    c.RaceClass = 20;
    c.Tosu = 8;
    c.Baba = 2;
    c.Tenko = 2;
    c.Kyori = 1600;
    c.Pay[0] = 120;
    c.TicketCount = 3;
    c.Tickets = {{5, 3, 4, 0, 0}, {5, 4, 3, 0, 0}, {5, 3, 8, 0, 0}};
    // Stored out of order: the outputs follow the display order.
    screen_.run().Rows = {c, a, b};
    // Rows was assigned directly, so the display order must be rebuilt before anything is written.
    // The expected files run from 26 May through 19 May to 12 May.
    screen_.SortNow();
  }

  SimxRun& run() { return screen_.run(); }

  // The parts are kept as short codes, from which both keys are built. Place 05, meeting 3, day 2
  // and race 11 give 2024052605030211 with century and padding, and 05243211 in the short form,
  // where meeting and day take one character each.
  static TSimxData Row(const char* place, char kai, char nichi, const char* race, const char* day) {
    TSimxData r;
    r.Place = place;
    r.Year = "24";
    r.KaiCode = kai;
    r.NichiCode = nichi;
    r.RaceNo = race;
    r.Month = "05";
    r.Day = day;
    return r;
  }

  // Sets all three flags on each call, so nothing carries over from the write before it in the
  // same test.
  static void SetFlags(bool title, bool hitOnly, bool tabs) {
    SetSimxOutputFlag(simx_out::kCsvTitle, title);
    SetSimxOutputFlag(simx_out::kCsvHitOnly, hitOnly);
    SetSimxOutputFlag(simx_out::kCsvTabs, tabs);
  }

  // The lookups and sources belong to the base fixture, which is constructed first. The screen
  // itself exists before the constructor body above fills its rows.
  SimxScreen screen_{lookups_, sources_};
};

// The nameless column between the finish of horse B and the ticket count is empty in the three
// data rows too. Removing it from the title alone would shift the last two names off their values.
const char8_t* const kFixedTitle =
    u8"レースID(新),レースID(旧),レース名,頭数,コース,距離,馬場状態,クラスコード,単勝配当1,"
    u8"単勝配当2,"
    u8"複勝配当1,複勝配当2,複勝配当3,複勝配当4,枠連配当1,枠連配当2,馬連配当1,馬連配当2,ワイド配当1,"
    u8"ワイド配当2,ワイド配当3,ワイド配当4,ワイド配当5,馬単配当1,馬単配当2,３連複配当1,３連複配当2,"
    u8"３連単配当1,３連単配当2,１着馬人気,２着馬人気,３着馬人気,４着馬人気,５着馬人気,A馬着順,"
    u8"B馬着順,,点数,回収率\r\n";

TEST_F(SimxOutputsTest, TheFixedCsvWithAndWithoutItsTitleByCommasAndTabs) {
  // The race name is padded with blanks to 14 bytes: twelve bytes of name take two blanks here,
  // eight take six in row C, and the missing name of row B is all blanks. The user CSV writes the
  // same names without padding.
  const std::string rowA =
      SJ(u8"2024052605030211,05243211,日本ダービー  ,18,芝,2400,良,195,350,0,150,320,180,0,640,0,"
         u8"1250,0,500,300,900,0,0,2000,0,3000,0,15000,0,1,5,2,0,0,1,2,,2,625.00\r\n");
  // Without tickets the count is 0 and the return rate stays empty, because there is no stake to
  // divide by. Row C, with three losing tickets, shows 0.00 instead.
  const std::string rowB =
      SJ(u8"2024051908030205,08243205,              ,10,ダ,1200,重,7,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
         u8"0,0,0,0,0,0,0,0,0,0,0,0,0,,0,\r\n");
  const std::string rowC =
      SJ(u8"2024051205020601,05242601,オークス      ,8,芝,1600,稍,23,120,0,0,0,0,0,0,0,0,0,0,0,0,0,"
         u8"0,0,0,0,0,0,0,0,0,0,0,0,0,0,,3,0.00\r\n");
  // The text is taken by value, so the expected strings stay unchanged. Replacing byte by byte
  // works in Shift-JIS because a comma cannot be the second byte of a double-byte character, and
  // none of these fields contains a comma.
  const auto tabbed = [](std::string s) {
    for (char& ch : s)
      if (ch == ',') ch = '\t';
    return s;
  };
  const std::string title = detail::SjisFromU8(kFixedTitle);
  SetFlags(true, false, false);
  EXPECT_EQ(Written([&](OutputTextFile& f) { WriteFixedCsv(screen_, f); }),
            title + rowA + rowB + rowC);
  SetFlags(false, false, false);
  EXPECT_EQ(Written([&](OutputTextFile& f) { WriteFixedCsv(screen_, f); }), rowA + rowB + rowC);
  // Tabs: the title's empty name between "B馬着順" and "点数" stays.
  SetFlags(true, false, true);
  const std::string tabs = Written([&](OutputTextFile& f) { WriteFixedCsv(screen_, f); });
  EXPECT_EQ(tabs, tabbed(title + rowA + rowB + rowC));
  EXPECT_NE(tabs.find(SJ(u8"B馬着順\t\t点数\t回収率")), std::string::npos);
  // Hit rows only.
  SetFlags(false, true, false);
  EXPECT_EQ(Written([&](OutputTextFile& f) { WriteFixedCsv(screen_, f); }), rowA);
}

TEST_F(SimxOutputsTest, TheDefaultUserItemsAndAChoiceOfNone) {
  // An empty item list stands for the default choice of nine items, which is different from a list
  // whose entries are all switched off.
  SimxSettings().CsvOutFieldFlag.clear();
  SetFlags(true, false, false);
  EXPECT_EQ(Written([&](OutputTextFile& f) { WriteUserCsv(screen_, f); }),
            SJ(u8"レースID(新),クラス名,芝・ダ,距離,頭数,１着人気,２着人気,３着人気,単勝配当1\r\n"
               u8"2024052605030211,Ｇ１,芝,2400,18,1,5,2,350\r\n"
               u8"2024051908030205,未勝利,ダ,1200,10,0,0,0,0\r\n"
               u8"2024051205020601,500万,芝,1600,8,0,0,0,120\r\n"));
  // Entries all off write nothing, not even the names.
  SimxSettings().CsvOutFieldFlag = "000057004";
  // An entry has three characters, a switch and a two-character item code. The list therefore
  // names items 00, 57 and 04, each with the switch at 0.
  EXPECT_EQ(Written([&](OutputTextFile& f) { WriteUserCsv(screen_, f); }), "");
  // Tabs and hit rows only; an item code beyond 109 is an empty field.
  SimxSettings().CsvOutFieldFlag = "138156" + std::string("1") + IntToCode2(115) + "137";
  SetFlags(false, true, true);
  // The entries are read in list order: item 38 is the return rate, 56 the race number, 115 lies
  // beyond the last item and 37 is the ticket count. The unknown item still takes its place
  // between two tabs.
  EXPECT_EQ(Written([&](OutputTextFile& f) { WriteUserCsv(screen_, f); }), "625.00\t11\t\t2\r\n");
  SetFlags(false, false, false);
  EXPECT_EQ(Written([&](OutputTextFile& f) { WriteUserCsv(screen_, f); }),
            "625.00,11,,2\r\n,5,,0\r\n0.00,1,,3\r\n");
}

TEST_F(SimxOutputsTest, EveryUserItemOfThreeRows) {
  std::string every;
  // IntToCode2 squeezes the item number into two characters, which plain decimal digits could not
  // do from 100 on.
  for (int i = 0; i < kSimxCsvItems; ++i) every += "1" + IntToCode2(i);
  SimxSettings().CsvOutFieldFlag = every;
  SetFlags(false, false, false);
  const auto zeros = [](int n) {
    std::vector<const char8_t*> v(static_cast<size_t>(n), u8"0");
    return v;
  };
  // Joins the parts into one CSV line. The comma depends on the output being non-empty, so the
  // first value must not be an empty string, or its separator would be lost. The race id always
  // comes first here.
  const auto line = [](std::initializer_list<std::vector<const char8_t*>> parts) {
    std::string out;
    for (const auto& part : parts)
      for (const char8_t* value : part) out += (out.empty() ? "" : ",") + detail::SjisFromU8(value);
    return out + "\r\n";
  };
  const std::string a =
      line({{u8"2024052605030211", u8"05243211", u8"日本ダービー", u8"18", u8"芝", u8"2400", u8"良",
             u8"195"},
            // 8..28: the payouts.
            {u8"350", u8"0",    u8"150", u8"320",  u8"180", u8"0",     u8"640",
             u8"0",   u8"1250", u8"0",   u8"500",  u8"300", u8"900",   u8"0",
             u8"0",   u8"2000", u8"0",   u8"3000", u8"0",   u8"15000", u8"0"},
            // 29..38.
            {u8"1", u8"5", u8"2", u8"0", u8"0", u8"1", u8"2", u8" 晴 ", u8"2", u8"625.00"},
            // 39..51.
            {u8"3.5", u8"12.0", u8"5.6", u8"0.0", u8"0.0", u8"1", u8"2", u8"7", u8"0", u8"0", u8"1",
             u8"3", u8"2"},
            // 52..58.
            {u8"2024", u8"5", u8"26", u8"東京", u8"11", u8"Ｇ１", u8"0"},
            // 59..68: the popularities.
            {u8"4", u8"0", u8"6", u8"0", u8"10", u8"0", u8"9", u8"0", u8"40", u8"0"},
            // 69..83.
            {u8"1", u8"5", u8"1", u8"2", u8"3.5", u8"12.0", u8"1250", u8"\"●1-2 1-7 \"", u8"12.34",
             u8"15:40", u8"\"◎  \"", u8"", u8"", u8"2024.5.26", u8"2.50"},
            zeros(26)});
  // The sums follow the item ranges: 21 payouts, 5 popularities and 2 finishes make items 8 to 35,
  // all 0. Fields that hold text or a rate are empty for a missing value, while odds print 0.0.
  const std::string b =
      line({{u8"2024051908030205", u8"08243205", u8"", u8"10", u8"ダ", u8"1200", u8"重", u8"7"},
            zeros(21 + 5 + 2),
            {u8" 雨 ", u8"0", u8"", u8"0.0", u8"0.0", u8"0.0", u8"0.0", u8"0.0"},
            zeros(5 + 3),
            {u8"2024", u8"5", u8"19", u8"京都", u8"5", u8"未勝利", u8"1"},
            zeros(10 + 4),
            {u8"0.0", u8"0.0", u8"0", u8"", u8"", u8"", u8"", u8"", u8"", u8"2024.5.19", u8""},
            zeros(26)});
  // The win payout of 120 is item 8, so one zero fewer follows it than in row B. The composite
  // odds at the end stay empty because no odds could be found.
  const std::string c =
      line({{u8"2024051205020601", u8"05242601", u8"オークス", u8"8", u8"芝", u8"1600", u8"稍",
             u8"23", u8"120"},
            zeros(20 + 5 + 2),
            {u8" 曇 ", u8"3", u8"0.00", u8"0.0", u8"0.0", u8"0.0", u8"0.0", u8"0.0"},
            zeros(5 + 3),
            {u8"2024", u8"5", u8"12", u8"東京", u8"1", u8"500万", u8"0"},
            zeros(10 + 4),
            {u8"0.0", u8"0.0", u8"0", u8"\"3→4 4→3 3→8 \"", u8"", u8"", u8"", u8"", u8"",
             u8"2024.5.12", u8""},
            zeros(26)});
  EXPECT_EQ(Written([&](OutputTextFile& f) { WriteUserCsv(screen_, f); }), a + b + c);
  // The composite odds of row C were sought from its odds (none stored).
  EXPECT_EQ(sources_->oddsLoads, 1);
  // Row A already holds 250 and row B has no ticket, so one load serves the three rows. The write
  // then marks the run as computed.
  EXPECT_TRUE(run().GouseiComputed);
}

TEST_F(SimxOutputsTest, TheRaceIdTextHasNoTitleAndTheShortKey) {
  SetSimxOutputFlag(simx_out::kCsvTitle, true);
  const std::string text = Written([&](OutputTextFile& f) { WriteRaceIdText(screen_, f); });
  // After the course come the win, three place, bracket, quinella and three wide payouts,
  // right-aligned. Row A's exacta, trio and trifecta payouts have no column in this text.
  EXPECT_EQ(text,
            SJ(u8"05243211 芝2400良   350   150   320   180   640   1250   500   300   900\r\n"
               u8"08243205 ダ1200重     0     0     0     0     0      0     0     0     0\r\n"
               u8"05242601 芝1600稍   120     0     0     0     0      0     0     0     0\r\n"));
  SetSimxOutputFlag(simx_out::kIdHitOnly, true);
  // The two added to the position keep the line end of the first line in the expected text.
  EXPECT_EQ(Written([&](OutputTextFile& f) { WriteRaceIdText(screen_, f); }),
            text.substr(0, text.find("\r\n") + 2));
}

TEST_F(SimxOutputsTest, TheTicketCsvWritesEachTicketWithItsOdds) {
  sources_->hasOdds = true;
  // The flag announces quinella odds alone, and one pair is filled in. The ticket 1-2 therefore
  // gets 125 as 12.5, while 1-7 and the exacta tickets of row C leave the field empty.
  sources_->odds.OddsFlags = kOddsUmaren;
  sources_->odds.UmarenOdds[static_cast<size_t>(UmarenPairIndex(1, 2))] = 125;
  const std::string text = Written([&](OutputTextFile& f) { WriteTicketCsv(screen_, f); });
  EXPECT_EQ(text,
            "2024052605030211,0,3,1,2,0,0,12.5,,,\r\n"
            "2024052605030211,0,3,1,7,0,0,,,,\r\n"
            "2024051205020601,0,5,3,4,0,0,,,,\r\n"
            "2024051205020601,0,5,4,3,0,0,,,,\r\n"
            "2024051205020601,0,5,3,8,0,0,,,,\r\n");
  EXPECT_TRUE(run().GouseiComputed);
  SetSimxOutputFlag(simx_out::kIdHitOnly, true);
  // The filter works by race and not by ticket: the losing 1-7 stays because its race has a hit.
  // The flag is the same one the race-id text uses.
  EXPECT_EQ(Written([&](OutputTextFile& f) { WriteTicketCsv(screen_, f); }),
            text.substr(0, text.find("2024051205020601")));
}

TEST_F(SimxOutputsTest, ARowOfEveryCombinationWritesNoTicketLine) {
  run().Bet.FoType = 5;
  run().Bet.FoStyle = kSimxAllExacta;
  // The rows keep the count of 8 x 7 = 56 exactas but no ticket list, so the ticket writer has
  // nothing to write out.
  for (TSimxData& row : run().Rows) {
    row.Tickets.clear();
    row.TicketCount = 56;
  }
  EXPECT_EQ(Written([&](OutputTextFile& f) { WriteTicketCsv(screen_, f); }), "");
  // The user CSV names the tickets of the hit row.
  SimxSettings().CsvOutFieldFlag = "176";
  // Rows B and C have no hit, so their single field is empty and only the line ends remain.
  EXPECT_EQ(Written([&](OutputTextFile& f) { WriteUserCsv(screen_, f); }),
            SJ(u8"買い目\r\n(馬単・全点)\r\n\r\n\r\n"));
}

}  // namespace
}  // namespace zelq
