// "ファイル出力" of the simulation, headless: the items offered on each tab,
// the dispatch of a tag to its dialog and writer, the trifecta tabs' format
// by the Shift key, and the ticket CSV read back as a bet list.
#include "screens/simulation/simx_output_menu.h"

#include <gtest/gtest.h>

#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "screens/simulation/simx_outputs.h"
#include "screens/simulation/simx_settings.h"
#include "simx_fixture.h"
#include "support/fake_common_dialogs.h"

namespace zelq {
namespace {

using test::SimxRaceDef;

// The plain runners finish in order of popularity, so horses 1 and 2 fill the first two places.
// The quinella pays 500 on combination 102, which is horses 1 and 2, and a box of the three
// favourites hits it in both stored races.
SimxRaceDef OutRace(const char* id) {
  SimxRaceDef r;
  r.raceId = id;
  r.runners = test::PlainRunners(8);
  r.pays = {{"Tansyo", 0, 1, 200}, {"Umaren", 0, 102, 500}};
  return r;
}

class SimxOutputMenuTest : public test::SimxTest {
 protected:
  SimxOutputMenuTest() {
    // The settings are not owned by the fixture, so the flag is set anew for each test and a value
    // left by another one cannot carry over.
    SimxSettings().WindowFlag = kSimxFlagDefault;
    // Every file dialog is answered with the same path. A test that sets onFile to null makes the
    // dialog behave as cancelled.
    dialogs_.onFile = [this](const FileChooserRequest&) { return name_; };
    test::StoreSimxRace(OutRace("2024051205020601"));
    test::StoreSimxRace(OutRace("2024051205020602"));
    // A quinella box of the three favourites.
    screen_.run().Bet.C.Ninki = (1u << 1) | (1u << 2) | (1u << 3);
  }
  // Fills the rows from the two stored races, then sorts them, which puts race 02 first; the
  // expected file starts below depend on that. The ASSERT leaves only this function, so a test
  // goes on after a wrong row count.
  void Scan() {
    screen_.run().ScanRaceIdList({"05242601", "05242602"}, host_);
    screen_.SortNow();
    screen_.ShowSummary();
    ASSERT_EQ(screen_.RowCount(), 2);
  }
  // Removing the old file first means that whatever is found afterwards was written by this very
  // call. Removing a file that does not exist is not an error.
  bool Out(int tag, int tab = 0, bool shift = false) {
    std::filesystem::remove(name_);
    return pmOutSumClick(screen_, tag, tab, shift, report_);
  }
  std::string Text() const { return test::ReadAll(name_); }

  test::FakeCommonDialogs dialogs_;
  std::string name_ = (env_.dir() / "sim.csv").string();
  std::vector<std::pair<int, int>> reports_;  // tab, format
  // Takes the place of the tabs' report writer: it notes which tab and format it was called with
  // and writes one line, so a test can check the dispatch without real reports.
  SimxTabReport report_ = [this](OutputTextFile& file, int tab, int format) {
    reports_.emplace_back(tab, format);
    file.WriteLine("report");
  };
  SimxScreen screen_{lookups_, sources_};
};

TEST_F(SimxOutputMenuTest, TheSummaryItemsAreOfferedOnTheirTabs) {
  // tag, the tabs (0..17) that offer it.
  const struct {
    int tag;
    const char* tabs;
  } cases[] = {{simx_tag::kSumText, "011111111111111111"},
               {simx_tag::kSumCsv, "001111001111111100"},
               {simx_tag::kSumCsvTabs, "001111001111111100"},
               {simx_tag::kFixedCsv, "111111111111111111"},
               {simx_tag::kSummaryOnly, "111111111111111111"}};
  // Position in the string is the tab number. This covers only what the menu offers: the dispatch
  // does not check it, and the tests below run kSumText on tab 0, where it is not offered.
  for (const auto& c : cases) {
    std::string offered;
    for (int tab = 0; tab < kSimxTabCount; ++tab)
      offered += SimxOutputItemEnabled(c.tag, tab) ? '1' : '0';
    EXPECT_EQ(offered, c.tabs) << c.tag;
  }
}

TEST_F(SimxOutputMenuTest, WithoutRowsNothingIsAsked) {
  // With no rows the call gives its message and returns before a dialog opens, hence the empty
  // dialog list.
  EXPECT_FALSE(Out(simx_tag::kFixedCsv));
  EXPECT_EQ(env_.messenger().texts().back(), SJ(u8"データがありません"));
  EXPECT_TRUE(dialogs_.files.empty());
}

TEST_F(SimxOutputMenuTest, EachTagAsksItsDialogAndWritesItsOutput) {
  Scan();
  // tag, the dialog's title, the start of the file.
  const struct {
    int tag;
    const char8_t* title;
    const char8_t* start;
  } cases[] = {
      {simx_tag::kFixedCsv, u8"CSV形式出力ファイル名の指定", u8"レースID(新),レースID(旧),"},
      {simx_tag::kUserCsv, u8"CSV形式出力ファイル名の指定", u8"レースID(新),クラス名,"},
      {simx_tag::kRaceIdText, u8"テキスト出力ファイル名の指定", u8"05242602 芝1600良   200 "},
      {simx_tag::kTicketCsv, u8"CSV形式出力ファイル名の指定", u8"2024051205020602,0,3,1,2,0,0,"},
      {simx_tag::kSummaryOnly, u8"テキスト出力ファイル名の指定", u8"◆集計結果 \r\n\r\n"},
      {simx_tag::kSumText, u8"テキスト出力ファイル名の指定", u8"◆検索期間  "},
  };
  for (const auto& c : cases) {
    // Cleared for each tag, so that the count of 1 proves that this tag opened exactly one dialog.
    dialogs_.files.clear();
    EXPECT_TRUE(Out(c.tag)) << c.tag;
    ASSERT_EQ(dialogs_.files.size(), 1u);
    EXPECT_EQ(dialogs_.files[0].title, detail::SjisFromU8(c.title)) << c.tag;
    // The file is compared as Shift_JIS bytes. The expected start is converted before its length
    // is taken, because a kanji has three bytes in UTF-8 but two in Shift_JIS.
    EXPECT_EQ(Text().substr(0, detail::SjisFromU8(c.start).size()), detail::SjisFromU8(c.start))
        << c.tag;
  }
  // The summary of the race-list tab follows its header.
  Out(simx_tag::kSumText);
  EXPECT_NE(Text().find(SJ(u8"◆馬券条件")), std::string::npos);
  EXPECT_NE(Text().find(SJ(u8"◆集計結果 ")), std::string::npos);
  // Cancelled: no file.
  dialogs_.onFile = nullptr;
  EXPECT_FALSE(Out(simx_tag::kFixedCsv));
  EXPECT_FALSE(std::filesystem::exists(name_));
}

TEST_F(SimxOutputMenuTest, TheTabReportsTakeTheirFormatAndTheTrifectaTabsTheShiftKey) {
  Scan();
  // tag, tab, Shift, the report's format (-1: none).
  const struct {
    int tag, tab;
    bool shift;
    int format;
  } cases[] = {{simx_tag::kSumText, 1, false, 0},    {simx_tag::kSumCsv, 3, false, 1},
               {simx_tag::kSumCsvTabs, 8, false, 2}, {simx_tag::kSumText, 16, false, 1},
               {simx_tag::kSumText, 16, true, 0},    {simx_tag::kSumCsvTabs, 17, false, 1},
               {simx_tag::kSumCsv, 17, true, 0},     {simx_tag::kSumText, 6, false, -1},
               {simx_tag::kSumText, 7, true, -1}};
  for (const auto& c : cases) {
    reports_.clear();
    EXPECT_TRUE(Out(c.tag, c.tab, c.shift));
    if (c.format < 0) {
      // The streak tabs write nothing into the file chosen.
      EXPECT_TRUE(reports_.empty()) << c.tab;
      EXPECT_EQ(Text(), "");
    } else {
      EXPECT_EQ(reports_, (std::vector<std::pair<int, int>>{{c.tab, c.format}})) << c.tab;
    }
  }
  // Without the tabs' reports the item asks and says nothing.
  report_ = nullptr;
  dialogs_.files.clear();
  // Earlier calls may have left messages, so the count is compared rather than expected to be
  // zero.
  const size_t said = env_.messenger().texts().size();
  EXPECT_FALSE(Out(simx_tag::kSumText, 1));
  EXPECT_TRUE(dialogs_.files.empty());
  EXPECT_EQ(env_.messenger().texts().size(), said);
}

TEST_F(SimxOutputMenuTest, TheTicketCsvReadBackAsABetListGivesTheSameTickets) {
  Scan();
  ASSERT_TRUE(Out(simx_tag::kTicketCsv));
  // The second screen shares the store and the fakes but has its own run, which was never given
  // the box condition; its tickets can come only from the imported lines.
  SimxScreen back{lookups_, sources_};
  std::string message;
  ASSERT_TRUE(back.run().ImportBetLines(SplitTextLines(Text()), host_, &message)) << message;
  ASSERT_EQ(back.run().Rows.size(), screen_.run().Rows.size());
  for (const TSimxData& row : screen_.run().Rows) {
    // Matched by race id, not by position: the first screen was sorted, the imported rows were
    // not.
    const auto it = std::find_if(back.run().Rows.begin(), back.run().Rows.end(),
                                 [&](const TSimxData& r) { return r.RaceId() == row.RaceId(); });
    ASSERT_NE(it, back.run().Rows.end());
    EXPECT_EQ(it->Tickets, row.Tickets);
    EXPECT_EQ(it->HitPay, row.HitPay);
    EXPECT_EQ(it->TicketCount, row.TicketCount);
  }
  // Guards the comparison above: if no ticket had hit, both sides would agree on zero and the
  // payout check would prove nothing.
  EXPECT_GT(screen_.run().Rows[0].HitPay, 0);
}

}  // namespace
}  // namespace zelq
