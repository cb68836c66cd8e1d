// The race-day menu's bulk bet-ticket outputs over the card day of
// 2024-06-02 with bet memos stored as the bet memo screen stores them.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/tvlm.h"
#include "bets/bets_state.h"
#include "bets/fo_data.h"
#include "bets/pmem_csv.h"
#include "bets/pmem_store.h"
#include "dden_bulk_test_support.h"
#include "foundation/cp932.h"
#include "foundation/html_pieces.h"
#include "foundation/sjis_literal.h"
#include "dden_race_day_fixture.h"
#include "screens/raceday/dden_bulk_bet_outputs.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/raceday/dden_race_selection.h"
#include "support/fake_common_dialogs.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// Runs the day's bet tickets through each bulk form and checks the races offered, the file name
// asked for, the file's content and the count in the closing message. Memos are stored before the
// day is opened, and Confirm prepares the answer to the race selection before an output starts.
// The output's request to the file dialog is kept in asked_, while code_ and offered_ hold what
// the race selection was given. Later outputs in a test reuse the same day and folders, so writing
// to a file that already exists needs a scripted answer.
TFoData BulkTicket(int type, int h1, int h2, int amount) {
  TFoData fo;
  fo.BetType = static_cast<uint8_t>(type);
  fo.Horse1 = static_cast<uint8_t>(h1);
  fo.Horse2 = static_cast<uint8_t>(h2);
  fo.Amount = amount;
  return fo;
}

class BulkBetOutputsTest : public test::BulkDayTest {
 protected:
  BulkBetOutputsTest() {
    test::StoreCardDay("20240602", 10);
    std::filesystem::create_directories(env_.dir() / "txt");
    Vlm().TextOutDir = Folder("txt");
    Vlm().PmemDir = Folder("pmem");
    // Without a PAT bet folder that form falls back to the bet memo folder; a test sets the folder
    // later to see the difference.
    Vlm().PatBetDir = "";
    dialogs_.onFile = [this](const FileChooserRequest& r) {
      asked_ = r;
      // The offered name is accepted as it stands. Only an output that offers none, as WARS does,
      // gets WARS.TXT.
      return r.initialName.empty() ? PathToSjis(env_.dir() / "txt" / "WARS.TXT") : r.initialName;
    };
  }

  std::string Folder(const char* name) {
    std::filesystem::create_directories(env_.dir() / name);
    // The trailing slash is needed because the expected paths are made by plain joining of folder
    // and file name.
    return PathToSjis(env_.dir() / name) + "/";
  }
  // The memo of a race of the day with its tickets.
  static void Store(const std::string& raceKey, const std::vector<TFoData>& tickets) {
    TPmemData memo;
    memo.RaceKey = raceKey;
    memo.Month = "06";
    memo.Day = "02";
    memo.RunnerCount = 10;
    TFoList list;
    // AddFo returns a reference to the new ticket in the list, which the assignment then fills.
    for (const TFoData& t : tickets) AddFo(list) = t;
    ASSERT_TRUE(WritePdCsvLine(BuildPmemCsv(memo, list)));
  }
  void Open() {
    day_ = std::make_unique<TDden>(view_);
    // A fatal assertion returns from the function it stands in, so these helpers return void.
    ASSERT_TRUE(day_->OpenRaceDay(test::kCardDay6));
  }
};

TEST_F(BulkBetOutputsTest, ADayWithoutTicketsSaysSo) {
  Open();
  Confirm();
  OutputDayBets(*day_, kBetFormCsv);
  EXPECT_EQ(messages().back(), SJ(u8"買い目データのあるレースがありません"));
  // The race selection is never reached, so no code arrives, and no file is asked for either.
  EXPECT_EQ(code_, 0);
  EXPECT_TRUE(dialogs_.files.empty());
}

TEST_F(BulkBetOutputsTest, PatBetDayFileAndCounting) {
  // The three memos give the three situations: tickets with amounts, a ticket without an amount,
  // and tickets on a cancelled race.
  Store("05243101", {BulkTicket(kFoWin, 3, 0, 10), BulkTicket(kFoQuinella, 3, 5, 5)});
  Store("08243102", {BulkTicket(kFoWin, 7, 0, 0)});  // no amounts: no PAT text
  Store("05243105", {BulkTicket(kFoWin, 1, 0, 10)});  // cancelled race
  Open();
  Confirm();
  OutputDayBets(*day_, kBetFormPatBet);
  EXPECT_EQ(code_, 2000);
  EXPECT_EQ(offered_.Note, SJ(u8"買い目データが無いレースは出力されません"));
  for (int i = 0; i < day_->Day.RaceCount; ++i) {
    const std::string& key = day_->Day.RaceRows[i].RaceKey;
    // Races with tickets start out chosen, the cancelled one can be chosen but is not, and races
    // without a memo cannot be chosen at all.
    const std::uint8_t want = key == "05243101" || key == "08243102" ? kRaceChosen
                              : key == "05243105"                  ? kRaceNotChosen
                                                                   : kRaceNotChoosable;
    EXPECT_EQ(offered_.State[static_cast<size_t>(i)], want) << key;
  }
  // No PAT bet folder: the bet memo folder and the day name of the template.
  const std::string file = Vlm().PmemDir + "240602.BET";
  EXPECT_EQ(asked_.title, SJ(u8"パっとベっと形式買い目テキスト一括出力ファイル名の指定"));
  EXPECT_EQ(asked_.initialName, file);
  EXPECT_TRUE(std::filesystem::file_size(env_.dir() / "pmem" / "240602.BET") > 0);
  // Two races were chosen but only one is counted, since the race without amounts gives no PAT
  // text.
  EXPECT_EQ(messages().back(), file + SJ(u8" へ") + "\r\n\n 1" + SJ(u8" レース分の出力が終了しました"));

  // With a PAT bet folder; a template that expands to nothing falls back.
  Vlm().PatBetDir = Folder("pat");
  EXPECT_EQ(BulkBetFileName(kBetFormPatBet, "20240602"), Vlm().PatBetDir + "240602.BET");
  Vlm().PatBetDayFName = "%Y3_%M1.txt";
  // Here %Y3 expands to the four-digit year and %M1 to the two-digit month. The day is not in the
  // name.
  EXPECT_EQ(BulkBetFileName(kBetFormPatBet, "20240602"), Vlm().PatBetDir + "2024_06.txt");
  // A template of blanks counts as none, so the default day name returns.
  Vlm().PatBetDayFName = "  ";
  EXPECT_EQ(BulkBetFileName(kBetFormPatBet, "20240602"), Vlm().PatBetDir + "240602.BET");

  // The CSV form counts every race whose line reads.
  OutputDayBets(*day_, kBetFormCsv);
  EXPECT_EQ(code_, 2002);
  EXPECT_EQ(asked_.title, SJ(u8"買い目CSV形式一括出力ファイル名の指定"));
  EXPECT_EQ(asked_.initialName, Vlm().TextOutDir + "FF240602.CSV");
  // The race without amounts counts here, so the same choice gives 2 where the PAT form gave 1.
  EXPECT_TRUE(messages().back().ends_with(" 2" + SJ(u8" レース分の出力が終了しました")));

  // The HTML form: one table per race between the page head and foot.
  Bets().OutFieldFlag = "100102";
  OutputDayBets(*day_, kBetFormHtml);
  EXPECT_EQ(code_, 2003);
  EXPECT_EQ(asked_.title, SJ(u8"買い目HTML形式一括出力ファイル名の指定"));
  EXPECT_EQ(asked_.initialName, Vlm().TextOutDir + "FH240602.htm");
  const std::string html = test::ReadAll(env_.dir() / "txt" / "FH240602.htm");
  EXPECT_TRUE(html.starts_with(HtmlHeader(day_->WindowCaption()) + "\r\n"));
  EXPECT_TRUE(html.ends_with("<BR><BR>\r\n" + HtmlFooter() + "\r\n"));
  size_t tables = 0;
  // Closing tags are counted, moving on by one after each hit, so that every table counts once.
  for (size_t at = html.find("</TABLE>"); at != std::string::npos; at = html.find("</TABLE>", at + 1)) ++tables;
  EXPECT_EQ(tables, 2u);
  EXPECT_TRUE(messages().back().ends_with(" 2" + SJ(u8" レース分の出力が終了しました")));

  // No column chosen: no table is written, and none is counted.
  Bets().OutFieldFlag = "000000";
  // FH240602.htm is there from the run before, so the question about the existing file must be
  // answered.
  env_.messenger().Script(Answer::kOverwrite);
  OutputDayBets(*day_, kBetFormHtml);
  EXPECT_EQ(test::ReadAll(env_.dir() / "txt" / "FH240602.htm").find("<TABLE"), std::string::npos);
  EXPECT_TRUE(messages().back().ends_with(" 0" + SJ(u8" レース分の出力が終了しました")));
}

TEST_F(BulkBetOutputsTest, TheListFormAsksItsMode) {
  Store("05243101", {BulkTicket(kFoWin, 3, 0, 10)});
  Open();
  Confirm();
  // No answer is set for the item list, which counts as cancelling, so the run ends before the
  // file dialog.
  OutputDayBets(*day_, kBetFormList);  // the mode choice cancelled
  ASSERT_EQ(dialogs_.itemLists.size(), 1u);
  EXPECT_EQ(dialogs_.itemLists[0],
            (std::vector<std::string>{SJ(u8"  &0 : 自動(買い目＋入力されている項目)"), SJ(u8"  &1 : 買い目＋金額"),
                                      SJ(u8"  &2 : 買い目＋オッズ"), SJ(u8"  &3 : 買い目のみ"),
                                      SJ(u8"  &4 : 買い目＋オッズ＋金額")}));
  EXPECT_EQ(dialogs_.captions.back(), SJ(u8"出力モードの選択"));
  EXPECT_TRUE(dialogs_.files.empty());
  EXPECT_FALSE(std::filesystem::exists(env_.dir() / "txt" / "FL240602.TXT"));

  // Item 3 is the mode with the bets alone, which suits a ticket that is then written whatever its
  // amount.
  dialogs_.onItem = [](int) { return 3; };
  OutputDayBets(*day_, kBetFormList);
  EXPECT_EQ(asked_.title, SJ(u8"買い目リスト形式テキスト一括出力ファイル名の指定"));
  EXPECT_TRUE(std::filesystem::file_size(env_.dir() / "txt" / "FL240602.TXT") > 0);
  EXPECT_TRUE(messages().back().ends_with(" 1" + SJ(u8" レース分の出力が終了しました")));
}

TEST_F(BulkBetOutputsTest, WarsHeadsEachChangeOfRacecourse) {
  // Amounts are 0 throughout: WARS lists the horses only, so such races still count.
  Store("05243101", {BulkTicket(kFoWin, 3, 0, 0), BulkTicket(kFoQuinella, 3, 5, 0)});
  Store("08243102", {BulkTicket(kFoWin, 7, 0, 0)});
  // Struck-out tickets are left out of the line.
  TFoData struckWin = BulkTicket(kFoWin, 4, 0, 0);
  TFoData struckPair = BulkTicket(kFoQuinella, 4, 9, 0);
  struckWin.Mark = struckPair.Mark = StrikeMark();
  Store("05243103", {struckWin, struckPair, BulkTicket(kFoQuinella, 1, 2, 0)});
  Open();
  // Kyoto stands between the two Tokyo races, so the Tokyo heading has to appear twice.
  Confirm({"05243101", "08243102", "05243103"});
  OutputDayWarsBets(*day_);
  EXPECT_EQ(code_, 2500);
  EXPECT_FALSE(offered_.ShowOrderChoice);
  EXPECT_EQ(asked_.title, SJ(u8"WARS形式一括出力ファイル名の指定"));
  // No name is offered here, unlike the other forms, so the file is the WARS.TXT given by the
  // dialog answer.
  EXPECT_EQ(asked_.initialName, "");
  const std::string rule(76, '-');
  const std::string tokyo = SJ(u8"東京 2024年  3回  1日目  6月  2日(日) [9999] ");
  const std::string kyoto = SJ(u8"京都 2024年  3回  1日目  6月  2日(日) [9999] ");
  // A heading is the racecourse line between two rules, and a blank line closes each group. In
  // race 3 the struck win leaves its place blank and the struck pair 4-9 vanishes, so only 1- 2
  // remains, still in the column for pairs.
  const std::string expected = rule + "\r\n" + tokyo + "\r\n" + rule + "\r\n" + " 1R   3  3- 5\r\n" +  //
                               "\r\n" + rule + "\r\n" + kyoto + "\r\n" + rule + "\r\n" + " 2R   7\r\n" +    //
                               "\r\n" + rule + "\r\n" + tokyo + "\r\n" + rule + "\r\n" + " 3R      1- 2\r\n" + "\r\n";
  EXPECT_EQ(test::ReadAll(env_.dir() / "txt" / "WARS.TXT"), expected);
  EXPECT_EQ(messages().back(), PathToSjis(env_.dir() / "txt" / "WARS.TXT") + SJ(u8" へ") + "\r\n\n 3" +
                                   SJ(u8" レース分の出力が終了しました"));

  // A second run is appended (the same-name question offers it first).
  env_.messenger().Script(Answer::kAppend);
  OutputDayWarsBets(*day_);
  // Appending repeats the whole text, headings included, even though the file already ended with
  // Tokyo.
  EXPECT_EQ(test::ReadAll(env_.dir() / "txt" / "WARS.TXT"), expected + expected);
}

}  // namespace
}  // namespace zelq
