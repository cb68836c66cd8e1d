// The race-day menu's work on the day's bet tickets: focus lines completed
// and checked against the day's races, imports, deletions and the lines of
// the batch vote.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "app/tvlm.h"
#include "bets/bet_imports.h"
#include "bets/fo_data.h"
#include "bets/fo_read.h"
#include "bets/pmem_csv.h"
#include "bets/pmem_store.h"
#include "bets/pw_store.h"
#include "bets/w5_data.h"
#include "foundation/cp932.h"
#include "foundation/date_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "dden_race_day_fixture.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "support/fake_common_dialogs.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using FocusView = test::FakeDdenView;

// The card day of 2024-06-02 with ten runners a race: 東京 (05, meeting 3,
// day 1) and 京都 (08), races 1-12.
class RaceDayFocusTest : public test::VlmTest {
 protected:
  RaceDayFocusTest() {
    Vlm().RaceCardRoot = Vlm().History.AddRoot(SJ(u8"出馬表"), 3);
    test::StoreCardDay("20240602", 10);
    day_ = std::make_unique<TDden>(view_);
    EXPECT_TRUE(day_->OpenRaceDay(test::kCardDay6));
  }
  TDden& d() { return *day_; }
  const std::vector<std::string>& messages() { return env_.messenger().texts(); }
  int IndexOf(const std::string& raceKey) const {
    for (int i = 0; i < day_->Day.RaceCount; ++i) {
      if (day_->Day.RaceRows[i].RaceKey == raceKey) return i;
    }
    return -1;
  }
  // A race's memo stored as the bet memo screen stores it.
  static void StoreMemo(const std::string& raceKey, const std::vector<TFoData>& tickets) {
    TPmemData memo;
    memo.RaceKey = raceKey;
    memo.Month = "06";
    memo.Day = "02";
    memo.RunnerCount = 10;
    TFoList list;
    for (const TFoData& t : tickets) AddFo(list) = t;
    ASSERT_TRUE(WritePdCsvLine(BuildPmemCsv(memo, list)));
  }
  static TFoData Ticket(int type, int h1, int h2, int h3, int amount, const std::string& mark = {}) {
    TFoData fo;
    fo.BetType = static_cast<uint8_t>(type);
    fo.Horse1 = static_cast<uint8_t>(h1);
    fo.Horse2 = static_cast<uint8_t>(h2);
    fo.Horse3 = static_cast<uint8_t>(h3);
    fo.Amount = amount;
    fo.Mark = mark;
    return fo;
  }

  FocusView view_;
  std::unique_ptr<TDden> day_;
};

// A focus line of the import form: key, mmdd, area blank, type, horses, yen.
std::string Focus(const std::string& key, const std::string& mmdd, char type, const std::string& horses) {
  return key + mmdd + " " + type + horses + "0000000100";
}

constexpr const char* kTokyo11 = "05243111";

TEST_F(RaceDayFocusTest, LinesAreCompletedAndChecked) {
  const struct {
    std::string line;
    std::string kept;  // empty: removed
  } cases[] = {
      // A racecourse and a race number only (a phone vote, a WARS log): the shown day's race.
      {Focus("05000011", "0000", '0', "030000"), Focus(kTokyo11, "0602", '0', "030000")},
      {Focus("05000011", "0602", '0', "030000"), Focus(kTokyo11, "0602", '0', "030000")},
      {Focus("08240004", "0000", '1', "100000"), Focus("08243104", "0602", '1', "100000")},
      // Pairs and trios in ascending order.
      {Focus(kTokyo11, "0602", '3', "030100"), Focus(kTokyo11, "0602", '3', "010300")},
      {Focus(kTokyo11, "0602", '6', "070205"), Focus(kTokyo11, "0602", '6', "020507")},
      {Focus(kTokyo11, "0602", '2', "080800"), Focus(kTokyo11, "0602", '2', "080800")},
      {Focus(kTokyo11, "0602", '5', "030100"), Focus(kTokyo11, "0602", '5', "030100")},
      {Focus(kTokyo11, "0602", '7', "030109"), Focus(kTokyo11, "0602", '7', "030109")},
      {Focus(kTokyo11, "0602", '9', "010000"), Focus(kTokyo11, "0602", '9', "010000")},
      // Removed.
      {Focus(kTokyo11, "0602", '7', "010201"), ""},  // a repeated trifecta horse
      {Focus(kTokyo11, "0602", '0', "030400"), ""},  // a win with a second horse
      {Focus(kTokyo11, "0602", '0', "110000"), ""},  // beyond the runners
      {Focus(kTokyo11, "0602", '4', "040400"), ""},  // a wide of one horse
      {Focus(kTokyo11, "0602", '2', "090100"), ""},  // no bracket 9
      {Focus(kTokyo11, "0602", '8', "010000"), ""},  // no type 8
      {Focus("05000013", "0000", '0', "030000"), ""},  // no race 13
      {Focus("05243211", "0602", '0', "030000"), ""},  // the meeting's next day
      {Focus("05000011", "0609", '0', "030000"), ""},  // another day's date
      {"@@BLNK@@01", ""},
  };
  for (const auto& c : cases) {
    std::vector<std::string> lines{c.line};
    d().NormalizeFocusRaces(lines);
    const std::vector<int> races = d().ValidateFocusLines(lines);
    if (c.kept.empty()) {
      EXPECT_TRUE(lines.empty()) << c.line;
      continue;
    }
    ASSERT_EQ(lines.size(), 1u) << c.line;
    EXPECT_EQ(lines[0], c.kept) << c.line;
    ASSERT_EQ(races.size(), 1u);
    EXPECT_EQ(d().Day.RaceRows[races[0]].RaceKey, c.kept.substr(0, 8));
  }
}

// Files of bet text, bet CSV and phone votes read through the File menu:
// the lines the batch list receives equal, byte for byte, the expected files
// written by hand from the line layout (fixtures/focus_day).
TEST_F(RaceDayFocusTest, ImportedFilesGiveTheExpectedFocusLines) {
  const std::string folder = std::string(ZELQ_RACEDAY_FIXTURES) + "/focus_day/";
  test::FakeCommonDialogs dialogs;
  FoReadRequest handed;
  SetFoReadOpener([&](const FoReadRequest& r) {
    handed = r;
    return std::string();
  });
  const struct {
    const char* input;
    const char* expected;
    std::function<void(TDden&)> command;
  } cases[] = {
      {"text.txt", "text.expected", [](TDden& d) { d.mmReadFocusClick(0); }},
      // The same text saved as UTF-8 with a byte order mark.
      {"text_utf8.txt", "text.expected", [](TDden& d) { d.mmReadFocusClick(0); }},
      {"focus.csv", "focus_csv.expected", [](TDden& d) { d.mmReadFocusCSVClick(0); }},
      {"phone.txt", "phone.expected", [](TDden& d) { d.mmReadFocusARSClick(); }},
  };
  for (const auto& c : cases) {
    handed = {};
    dialogs.onFile = [&](const FileChooserRequest&) { return folder + c.input; };
    c.command(d());
    std::string expected, got;
    ASSERT_TRUE(LoadTextFile(folder + c.expected, &expected));
    for (const std::string& line : handed.lines) got += line + "\r\n";
    EXPECT_EQ(got, expected) << c.input;
    EXPECT_EQ(handed.mode, 0);
    EXPECT_EQ(handed.raceDate, "20240602");
    ASSERT_EQ(handed.races.size(), handed.lines.size());
    for (size_t i = 0; i < handed.lines.size(); ++i) {
      EXPECT_EQ(handed.races[i].RaceKey, handed.lines[i].substr(0, 8));
      EXPECT_EQ(handed.races[i].RunnerCount, 10);
    }
  }
  // Without the window (a program without windows) the lines are dropped
  // unsaid: the program always installs it.
  SetFoReadOpener(nullptr);
  const size_t said = messages().size();
  EXPECT_EQ(ShowFoRead(handed), "");
  EXPECT_EQ(messages().size(), said);
}

// Tickets of the day's races that cannot be taken are named in one message,
// whatever the form they come in.
TEST_F(RaceDayFocusTest, RefusedTicketsAreNamedWithTheirLines) {
  const struct {
    int format;
    std::vector<std::string> source;
    std::vector<std::string> named;
  } cases[] = {
      {0,
       {SJ(u8"東京11R"), SJ(u8"単勝 3 -100"), SJ(u8"単勝 3 999999999999円"), SJ(u8"馬連 3-3 100円"),
        SJ(u8"3単 1→1→1 100円"), SJ(u8"枠連 9-9 100円"), SJ(u8"単勝 3 100円")},
       {SJ(u8"2行目: 単勝 3 -100"), SJ(u8"3行目: 単勝 3 999999999999円"), SJ(u8"4行目: 馬連 3-3 100円"),
        SJ(u8"5行目: 3単 1→1→1 100円"), SJ(u8"6行目: 枠連 9-9 100円")}},
      {1,
       {"2024060205030111,0,2,3,12,0,100,,,A,", "2024060205030111,0,3,4,4,0,100,,,A,",
        "2024060205030111,0,0,3,0,0,-100,,,A,", "2024060205030111,0,0,3,0,0,100,,,A,"},
       {SJ(u8"1行目: 2024060205030111,0,2,3,12,0,100,,,A,"), SJ(u8"2行目: 2024060205030111,0,3,4,4,0,100,,,A,"),
        SJ(u8"3行目: 2024060205030111,0,0,3,0,0,-100,,,A,")}},
      {3, {"05", "11399010", "114030301", "11103010"}, {SJ(u8"2行目: 11399010"), SJ(u8"3行目: 114030301")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.format);
    const size_t before = messages().size();
    std::vector<std::string> lines;
    ASSERT_TRUE(d().ImportFocusSource(c.format, c.source, "0602", &lines));
    // Only the good ticket is left, the last line of each source.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return !l.starts_with("@@"); }), 1);
    ASSERT_EQ(messages().size(), before + 1);
    const std::string& said = messages().back();
    for (const std::string& n : c.named) EXPECT_NE(said.find("\r\n" + n), std::string::npos) << SjisToUtf8(n);
    EXPECT_EQ(said, ImportRefusalText(c.named));
  }
}

TEST_F(RaceDayFocusTest, ImportsGoToTheShownDay) {
  // A phone vote naming racecourse 5, race 11, without a date.
  std::vector<std::string> lines;
  ASSERT_TRUE(d().ImportFocusSource(3, {"05", "11103010", "113380020"}, "0602", &lines));
  d().NormalizeFocusRaces(lines);
  d().ValidateFocusLines(lines);
  EXPECT_EQ(lines, (std::vector<std::string>{"052431110602 00300000000001000", "052431110602 20308000000000200"}));

  // A bet CSV of a race whose date moved: kept only when the date is
  // ignored, with its own date, attached to the day's race by its key.
  const std::vector<std::string> moved = {"2024060905030111,0,3,3,1,0,100,,,A,"};
  EXPECT_FALSE(d().ImportFocusSource(1, moved, "0602", &lines));
  EXPECT_EQ(messages().back(), SJ(u8"有効な買い目データが見つかりませんでした"));
  ASSERT_TRUE(d().ImportFocusSource(1, moved, "", &lines));
  d().NormalizeFocusRaces(lines);
  const std::vector<int> races = d().ValidateFocusLines(lines);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].substr(0, 20), "052431110609A3010300");
  EXPECT_EQ(races, std::vector<int>{IndexOf(kTokyo11)});
  // The next day of the meeting names no race of this day.
  ASSERT_TRUE(d().ImportFocusSource(1, {"2024060905030211,0,3,3,1,0,100,,,A,"}, "", &lines));
  d().NormalizeFocusRaces(lines);
  d().ValidateFocusLines(lines);
  EXPECT_TRUE(lines.empty());
  // Text with nothing in it.
  const size_t before = messages().size();
  EXPECT_FALSE(d().ImportFocusSource(0, {"", ";"}, "0602", &lines));
  EXPECT_EQ(messages().size(), before + 1);
}

TEST_F(RaceDayFocusTest, TheBatchVoteTakesTheStoredTicketsWithAStake) {
  TFoData box = Ticket(kFoTrioBox, 1, 0, 0, 2);
  box.Area = 1;
  box.Points = 4;
  box.MultiSpec = "000000" "110110000000000000";
  StoreMemo(kTokyo11, {Ticket(kFoWin, 3, 0, 0, 10, SJ(u8"◎")), Ticket(kFoQuinella, 1, 5, 0, 0),
                       Ticket(kFoWin, 4, 0, 0, 5, SJ(u8"消")), Ticket(kFoWin, 0, 0, 0, 5), box});
  StoreMemo("05243112", {Ticket(kFoWin, 2, 0, 0, 3, SJ(u8"消"))});
  ASSERT_TRUE(d().ReloadRaceDay());
  std::vector<std::string> lines = d().VoteFocusLines({IndexOf(kTokyo11), IndexOf("05243112")});
  // Written from the line's columns: key, mmdd, area, type digit, horses,
  // yen (10), mark (2), seven blank odds, the ticket type, the combinations,
  // the multi flag.
  const std::vector<std::string> expected = {
      "052431110602" "A" "0" "030000" "0000001000" + SJ(u8"◎") + "       " "00" "0000",
      "052431110602" "B" "9" "010000" "0000000200" "  " "       " "72" "0004" "000000" "110110000000000000",
  };
  EXPECT_EQ(lines, expected);
  d().ValidateFocusLines(lines);
  EXPECT_EQ(lines, expected);
  // Without a sender (as the program ships) the vote stops at its gate.
  d().mmSomeIpatBetClick();
  EXPECT_EQ(messages().back(), SJ(u8"このZELQでは、IPAT連動等に関する機能は使えません."));
}

TEST_F(RaceDayFocusTest, DeletionsRepaintOnce) {
  std::vector<int> races;
  for (int r = 1; r <= 12; ++r) {
    const std::string key = std::string("052431") + (r < 10 ? "0" : "") + std::to_string(r);
    StoreMemo(key, {Ticket(kFoWin, 1, 0, 0, 1)});
    races.push_back(IndexOf(key));
  }
  ASSERT_TRUE(d().ReloadRaceDay());
  for (const int i : races) ASSERT_EQ(d().Day.RaceRows[i].BetState, 1);

  // One race from the grid's pop-up, after the question.
  env_.messenger().Script(Answer::kNo);
  d().SetCurrentRaceIndex(races[0]);
  d().pmDelPmemDataClick();
  EXPECT_EQ(d().Day.RaceRows[races[0]].BetState, 1);
  EXPECT_EQ(messages().back(), SJ(u8"データを削除してもよろしいですか？"));
  d().pmDelPmemDataClick();  // yes
  EXPECT_EQ(d().Day.RaceRows[races[0]].BetState, 0);

  // The rest at once: one repaint at the end.
  view_.loads = 0;
  EXPECT_EQ(d().DeleteRaceBets(races), 11);
  EXPECT_EQ(messages().back(), SJ(u8"選択した 11 のレースの買い目データを削除しますか？"));
  EXPECT_EQ(view_.loads, 1);
  for (const int i : races) EXPECT_EQ(d().Day.RaceRows[i].BetState, 0);
  EXPECT_FALSE(HasBetTickets(d().Day.RaceRows[races[5]].RaceId()));
  EXPECT_EQ(d().DeleteRaceBets(races), 0);  // nothing left to ask about
  d().mmDelPmemDataClick();
  EXPECT_EQ(messages().back(), SJ(u8"買い目データのあるレースがありません"));
  EXPECT_FALSE(d().HasWin5Bets());
}

TEST_F(RaceDayFocusTest, TheDaysWin5TicketsAreDeletedAfterTheQuestion) {
  d().mmDelWin5PmemDataClick();  // yes, but the day has no WIN5 file
  EXPECT_EQ(messages().back(), Date8ToJpText("20240602") + SJ(u8"のWIN5の買い目データを削除できませんでした."));
  TWin5Data day;
  day.Date = "20240602";
  day.RaceKeys = {"05243108", "08243109", "05243110", "08243110", "05243111"};
  day.RunnerCounts = {10, 10, 10, 10, 10};
  TW5FoList tickets;
  TW5FoData& fo = AddW5Fo(tickets);
  fo.Picks[0] = fo.Picks[18] = fo.Picks[36] = fo.Picks[54] = fo.Picks[72] = 1;
  fo.Amount = 1;
  fo.Points = 1;
  ASSERT_TRUE(WritePwCsvLine(BuildPwCsvLine(day, tickets)));
  ASSERT_TRUE(d().HasWin5Bets());
  env_.messenger().Script(Answer::kNo);
  d().mmDelWin5PmemDataClick();
  EXPECT_EQ(messages().back(), SJ(u8"この日のWIN5の買い目データを削除しますか？"));
  EXPECT_TRUE(d().HasWin5Bets());
  d().mmDelWin5PmemDataClick();
  EXPECT_FALSE(d().HasWin5Bets());
}

TEST_F(RaceDayFocusTest, TheBulkDeletionChoosesItsRacesInTheSelection) {
  StoreMemo("05243101", {Ticket(kFoWin, 1, 0, 0, 1)});
  StoreMemo("08243103", {Ticket(kFoWin, 2, 0, 0, 1)});
  ASSERT_TRUE(d().ReloadRaceDay());
  const int tokyo1 = IndexOf("05243101"), kyoto3 = IndexOf("08243103");
  TSelRaceCond offered;
  int code = 0;
  SetRaceSelectionDialog([&](TSelRaceCond& copy, TDden&, int operation) {
    offered = copy;
    code = operation;
    copy.State[static_cast<size_t>(kyoto3)] = kRaceNotChosen;  // the user unchecks it
    return true;
  });
  d().mmDelPmemDataClick();
  SetRaceSelectionDialog(nullptr);
  EXPECT_EQ(code, 2501);
  EXPECT_EQ(offered.Title, SJ(u8"買い目を削除するレースの選択"));
  EXPECT_EQ(offered.Note, SJ(u8"選択したレースの買い目データを一括して削除します"));
  EXPECT_FALSE(offered.ShowOrderChoice);
  // Races with tickets come chosen, the others cannot be chosen.
  for (int i = 0; i < d().Day.RaceCount; ++i) {
    EXPECT_EQ(offered.State[static_cast<size_t>(i)], i == tokyo1 || i == kyoto3 ? kRaceChosen : kRaceNotChoosable);
  }
  EXPECT_EQ(messages().back(), SJ(u8"選択した 1 のレースの買い目データを削除しますか？"));
  EXPECT_EQ(d().Day.RaceRows[static_cast<size_t>(tokyo1)].BetState, 0);
  EXPECT_EQ(d().Day.RaceRows[static_cast<size_t>(kyoto3)].BetState, 1);
}

}  // namespace
}  // namespace zelq
