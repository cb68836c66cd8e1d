// The bet memo window in the program as main starts it, on a registered
// generated season: the memo of a race with a stored line opened from the
// race card's F11, the results window's "買い目画面(&P)" and the odds
// window's "買い目"; it shows the stored stake, return and payouts and
// writes the same line back when F12 closes it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <memory>
#include <string>

#include "../../../app/ui/session_fixture.h"
#include "../../../app/ui/started_program.h"
#include "app/open_requests.h"
#include "app/open_screens.h"
#include "app/tvlm.h"
#include "bets/bets_state.h"
#include "bets/focus_log.h"
#include "bets/ipat_accounts.h"
#include "bets/ipat_gate.h"
#include "bets/judgement.h"
#include "bets/pmem_csv.h"
#include "bets/pmem_store.h"
#include "bets/secret_store.h"
#include "bets/summary/psum_screen.h"
#include "bets/summary/ui/tfm_psum.h"
#include "bets/ui/keychain_secret_store.h"
#include "bets/voting/ipat_voting.h"
#include "devtools/season_generator.h"
#include "devtools/season_span.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/refresh_codes.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/qt_text.h"
#include "screens/betmemo/bet_memo.h"
#include "screens/betmemo/bet_memo_cells.h"
#include "screens/betmemo/ui/bet_memo_window.h"
#include "screens/horse/data/ui/uma_window.h"
#include "screens/odds/ui/odds_window.h"
#include "screens/racecard/card/card_links.h"
#include "screens/racecard/card/card_dden_race_day.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/racecard/card/ui/card_grid_view.h"
#include "screens/racecard/card/ui/card_window.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/results/race/ui/results_window.h"
#include "support/batched_records.h"
#include "support/fake_secret_store.h"

namespace zelq {
namespace {

class TfmPmemWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    p_ = new test::StartedProgram;
    p_->window().resize(1280, 860);
    p_->window().show();
    devtools::SeasonSpan span(2024, 2024, devtools::SeasonOptions{.small = true});
    devtools::GeneratedSeason season;
    test::BatchedRecords batched(p_->vlm());
    while (span.Next(&season)) {
      ASSERT_TRUE(season.problem.empty()) << season.problem;
      for (const devtools::JvDataFile& f : season.files) {
        devtools::ForEachRecord(f, [&](std::string_view r) { batched.Dispatch(r); });
        if (f.kind == "RA") day_ = f.name.substr(4, 6);  // the last day
      }
    }
    batched.Finish();
    p_->vlm().CloseStoreFiles();
    p_->vlm().ReloadStoredKCTables();
  }
  static void TearDownTestSuite() {
    delete p_;
    p_ = nullptr;
  }
  void TearDown() override {
    p_->window().mdiArea()->closeAllSubWindows();
    test::Settle(p_->window());
    menu_.reset();
  }

  TMden* OpenCard(int index = 0) {
    if (menu_ == nullptr) {
      menu_ = std::make_unique<TDden>(view_);
      if (!menu_->LoadRaceDay(day_)) return nullptr;
    }
    return OpenRaceCard(std::make_unique<DdenRaceDay>(*menu_), index, p_->vlm().RaceCardRoot, false,
                        &p_->window());
  }
  static void Press(QWidget* target, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent down(QEvent::KeyPress, key, mods);
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, mods);
    QApplication::sendEvent(target, &up);
    test::Settle(p_->window());
  }
  static std::string Last() {
    const auto& t = p_->messenger().texts();
    return t.empty() ? std::string() : t.back();
  }
  // The memo of card `index`'s race from F11, its stored line deleted
  // first; null (with the race id empty) when the card has fewer runners.
  TfmPmem* OpenEmptyMemo(int index, int minRunners, std::string* raceId) {
    raceId->clear();
    TMden* cardWindow = OpenCard(index);
    if (cardWindow == nullptr || cardWindow->card().runnerCount < minRunners) return nullptr;
    RaceCard& card = cardWindow->card();
    *raceId = RaceKeyToRaceId(card.raceKey, card.header.month + card.header.dayOfMonth);
    DeletePdCsvLine(*raceId);
    Press(cardWindow->grid(), Qt::Key_F11);
    return Memos().size() == 1 ? Memos()[0] : nullptr;
  }
  // The memo window is its own sub-window.
  std::vector<TfmPmem*> Memos() {
    std::vector<TfmPmem*> out;
    for (QMdiSubWindow* sub : p_->window().mdiArea()->subWindowList()) {
      if (auto* w = qobject_cast<TfmPmem*>(sub)) out.push_back(w);
    }
    return out;
  }

  // The card's race stored with two tickets on its winner and first two
  // (the race's result and payouts from its odds data), as a memo stores it.
  std::string StoreFixtureLine(const RaceCard& card, bool withResult = true) {
    PmemOpenParams p;
    p.raceKey = card.raceKey;
    p.month = card.header.month;
    p.day = card.header.dayOfMonth;
    p.runners = card.runnerCount;
    p.attrs = RaceAttributes{card.header.raceKind, card.header.grade,
                             static_cast<uint8_t>(card.header.classCode)};
    BetMemo m;
    m.Create();
    if (!m.OpenRace(p)) return {};
    FillPmemFromOdds(m.Memo, m.Odds());
    const TPmemData result = m.Memo;
    if (!withResult) {
      m.Memo.Order = {};
      m.Memo.PayWin = {};
      m.Memo.PayQuinella = {};
    }
    m.Memo.Memo = SJ(u8"本命");
    TFoData& win = AddFo(m.Tickets);
    win.BetType = kFoWin;
    win.Horse1 = result.Order[0];
    win.Amount = 3;
    TFoData& pair = AddFo(m.Tickets);
    pair.BetType = kFoQuinella;
    pair.Horse1 = std::min(result.Order[0], result.Order[1]);
    pair.Horse2 = std::max(result.Order[0], result.Order[1]);
    pair.Amount = 2;
    pair.Area = 1;
    m.RefreshTickets();
    if (!m.SaveMemo()) return {};
    m.NoSave = true;
    return ReadPdCsvLine(m.RaceId());
  }

  // The open memo shows the stored totals and the winner's payout.
  void ExpectStoredTotals(TfmPmem* w, const std::string& line) {
    TPmemData memo;
    TFoList tickets;
    ASSERT_EQ(ParsePmemCsv(line, memo, tickets), kPmemParsed);
    EXPECT_NE(memo.Order[0], 0);  // the race has its result
    EXPECT_EQ(w->memo().Tickets.size(), 2u);
    EXPECT_EQ(FromQString(w->paySumLabel()->text()),
              StrFormat("%8lld", static_cast<long long>(memo.Stake * 100)) + SJ(u8"円"));
    EXPECT_EQ(FromQString(w->payBackLabel()->text()),
              StrFormat("%8lld", static_cast<long long>(memo.Return * 10)) + SJ(u8"円"));
    EXPECT_EQ(FromQString(w->payoutLabel(kPayRowWin, 0)->text()),
              StrFormat("%7d", memo.PayWin[0] * 10) + SJ(u8"円"));
    EXPECT_EQ(FromQString(w->combinationLabel(kPayRowWin, 0)->text()),
              StrFormat("%2d", memo.Order[0]));
    EXPECT_EQ(FromQString(w->memoLabel()->text()), SJ(u8"本命"));
    EXPECT_TRUE(w->windowTitle().startsWith(ToQString(BetMemo::CaptionPrefix(memo.RaceKey))));
    ClearFoList(tickets);
  }

  static test::StartedProgram* p_;
  static std::string day_;
  HeadlessDdenView view_;
  std::unique_ptr<TDden> menu_;
};

test::StartedProgram* TfmPmemWindowTest::p_ = nullptr;
std::string TfmPmemWindowTest::day_;

TEST_F(TfmPmemWindowTest, FromTheCardResultsAndOddsWithTheStoredLine) {
  TMden* cardWindow = OpenCard();
  ASSERT_NE(cardWindow, nullptr);
  RaceCard& card = cardWindow->card();
  const std::string line = StoreFixtureLine(card);
  ASSERT_FALSE(line.empty()) << Last();
  const std::string raceId =
      RaceKeyToRaceId(card.raceKey, card.header.month + card.header.dayOfMonth);
  const size_t said = p_->messenger().texts().size();

  // The card's F11; a second F11 brings the same memo to the front.
  Press(cardWindow->grid(), Qt::Key_F11);
  ASSERT_EQ(Memos().size(), 1u) << Last();
  TfmPmem* w = Memos()[0];
  ExpectStoredTotals(w, line);
  Press(cardWindow->grid(), Qt::Key_F11);
  EXPECT_EQ(Memos().size(), 1u);
  // A column widened after the layout (the width pass for a wider text):
  // the grid follows and its last column, the result, stays whole.
  QTableWidget* grid = w->grid();
  const int last = grid->columnCount() - 1;
  ASSERT_GT(last, 0);
  grid->setColumnWidth(last - 1, grid->columnWidth(last - 1) + 60);
  test::Settle(p_->window());
  EXPECT_GE(grid->viewport()->width(), grid->horizontalHeader()->length());
  // F12 closes it; the line is written back as it was (the memo writes it
  // whole: here over a store that lost it meanwhile).
  ASSERT_TRUE(DeletePdCsvLine(raceId));
  Press(w->grid(), Qt::Key_F12);
  EXPECT_TRUE(Memos().empty());
  EXPECT_EQ(ReadPdCsvLine(raceId), line);

  // The results window's "表示(&V)" > "買い目画面(&P)".
  ASSERT_TRUE(DispRaceResult(card.raceKey, card.header.month + card.header.dayOfMonth, "",
                             OpenContext{card.ownNode, cardWindow}));
  test::Settle(p_->window());
  const std::vector<TfmDsei*> results = test::ChildWindows<TfmDsei>(p_->session());
  ASSERT_EQ(results.size(), 1u);
  QAction* item = results[0]->findChild<QAction*>(QStringLiteral("mmPmem"));
  ASSERT_NE(item, nullptr);
  item->trigger();
  test::Settle(p_->window());
  ASSERT_EQ(Memos().size(), 1u) << Last();
  w = Memos()[0];
  EXPECT_EQ(w->memo().OpenerKind, 2);
  ExpectStoredTotals(w, line);
  Press(w->grid(), Qt::Key_F12);
  EXPECT_TRUE(Memos().empty());
  EXPECT_EQ(ReadPdCsvLine(raceId), line);
  results[0]->close();
  test::Settle(p_->window());

  // The odds window's "買い目".
  ASSERT_TRUE(OpenCardLink(card, CardLink::kOdds));
  test::Settle(p_->window());
  const std::vector<TfmDods*> odds = test::ChildWindows<TfmDods>(p_->session());
  ASSERT_EQ(odds.size(), 1u);
  odds[0]->findChild<QPushButton*>(QStringLiteral("spbPmem"))->click();
  test::Settle(p_->window());
  ASSERT_EQ(Memos().size(), 1u) << Last();
  w = Memos()[0];
  ExpectStoredTotals(w, line);
  Press(w->grid(), Qt::Key_F12);
  EXPECT_EQ(ReadPdCsvLine(raceId), line);
  odds[0]->CloseWindow();
  test::Settle(p_->window());

  // The horse data window's F11, opened from the card.
  ASSERT_TRUE(card.OpenUmaData(1));
  test::Settle(p_->window());
  const std::vector<TfmDUMA*> horses = test::ChildWindows<TfmDUMA>(p_->session());
  ASSERT_EQ(horses.size(), 1u);
  horses[0]->screen().FunctionKeyPressed(11);
  test::Settle(p_->window());
  ASSERT_EQ(Memos().size(), 1u) << Last();
  ExpectStoredTotals(Memos()[0], line);
  Press(Memos()[0]->grid(), Qt::Key_F12);
  EXPECT_EQ(ReadPdCsvLine(raceId), line);
  EXPECT_EQ(p_->messenger().texts().size(), said);
}

// The memo of a race from its card (F11) and again from its results
// window ("買い目画面(&P)"): one window, which holds the ticket added
// before and the one added after, and stores both.
TEST_F(TfmPmemWindowTest, OneRaceHasOneMemoWindowWhereverItIsOpened) {
  std::string raceId;
  TfmPmem* w = OpenEmptyMemo(4, 2, &raceId);
  ASSERT_NE(w, nullptr) << Last();
  TMden* cardWindow = test::ChildWindows<TMden>(p_->session()).back();
  RaceCard& card = cardWindow->card();
  TFoData& first = AddFo(w->memo().Tickets);
  first.BetType = kFoWin;
  first.Horse1 = 1;
  first.Amount = 1;
  w->RefreshTickets();

  ASSERT_TRUE(DispRaceResult(card.raceKey, card.header.month + card.header.dayOfMonth, "",
                             OpenContext{card.ownNode, cardWindow}));
  test::Settle(p_->window());
  const std::vector<TfmDsei*> results = test::ChildWindows<TfmDsei>(p_->session());
  ASSERT_EQ(results.size(), 1u);
  results[0]->findChild<QAction*>(QStringLiteral("mmPmem"))->trigger();
  test::Settle(p_->window());
  ASSERT_EQ(Memos().size(), 1u);
  EXPECT_EQ(Memos()[0], w);
  EXPECT_EQ(p_->window().mdiArea()->activeSubWindow(), w);  // brought to the front
  TFoData& second = AddFo(w->memo().Tickets);
  second.BetType = kFoWin;
  second.Horse1 = 2;
  second.Amount = 1;
  w->RefreshTickets();
  // F11 on the card once more: still the one window.
  Press(cardWindow->grid(), Qt::Key_F11);
  ASSERT_EQ(Memos().size(), 1u);
  Press(w->grid(), Qt::Key_F12);
  EXPECT_TRUE(Memos().empty());
  TPmemData memo;
  TFoList tickets;
  ASSERT_EQ(ParsePmemCsv(ReadPdCsvLine(raceId), memo, tickets), kPmemParsed);
  std::vector<int> horses;
  for (const auto& t : tickets) horses.push_back(t->Horse1);
  EXPECT_EQ(horses, (std::vector<int>{1, 2}));
  ClearFoList(tickets);
  results[0]->close();
  test::Settle(p_->window());
}

// The summary's "結果の取り込み" (F10) while the race's memo is open: the
// memo takes the result and keeps the ticket added meanwhile; closing it
// stores both, settled.
TEST_F(TfmPmemWindowTest, AResultImportReachesTheOpenMemo) {
  TMden* cardWindow = OpenCard(5);
  ASSERT_NE(cardWindow, nullptr);
  RaceCard& card = cardWindow->card();
  ASSERT_FALSE(StoreFixtureLine(card, false).empty()) << Last();
  const std::string raceId =
      RaceKeyToRaceId(card.raceKey, card.header.month + card.header.dayOfMonth);
  Press(cardWindow->grid(), Qt::Key_F11);
  ASSERT_EQ(Memos().size(), 1u) << Last();
  TfmPmem* w = Memos()[0];
  ASSERT_EQ(w->memo().Memo.Order[0], 0);
  TFoData& more = AddFo(w->memo().Tickets);
  more.BetType = kFoPlace;
  more.Horse1 = 1;
  more.Amount = 4;
  w->RefreshTickets();

  p_->window().findAction(QStringLiteral("spbDispPsum"))->trigger();
  test::Settle(p_->window());
  std::vector<TfmPsum*> sums;
  for (QMdiSubWindow* sub : p_->window().mdiArea()->subWindowList()) {
    if (auto* sum = qobject_cast<TfmPsum*>(sub)) sums.push_back(sum);
  }
  ASSERT_EQ(sums.size(), 1u);
  sums[0]->findChild<QSpinBox*>(QStringLiteral("edYear"))->setValue(2024);
  sums[0]->findChild<QComboBox*>(QStringLiteral("cbxMonth"))
      ->setCurrentIndex(12 - StrToIntZ(card.header.month));
  test::Settle(p_->window());
  ASSERT_FALSE(sums[0]->screen().Rows.empty());
  p_->vlm().FunctionKeys.Press(10, false);
  test::Settle(p_->window());
  EXPECT_NE(w->memo().Memo.Order[0], 0);
  EXPECT_EQ(w->memo().Tickets.size(), 3u);
  sums[0]->close();
  test::Settle(p_->window());

  Press(w->grid(), Qt::Key_F12);
  EXPECT_TRUE(Memos().empty());
  TPmemData memo;
  TFoList tickets;
  ASSERT_EQ(ParsePmemCsv(ReadPdCsvLine(raceId), memo, tickets), kPmemParsed);
  EXPECT_NE(memo.Order[0], 0);
  EXPECT_EQ(tickets.size(), 3u);
  ClearFoList(tickets);
}

// The online vote (Shift+F2) of a memo whose voting window the user closed
// after pressing the service's vote button: the tickets and the day's vote
// log say that the result is not known ("12"), and a
// second Shift+F2, in the same window or in one opened afterwards, asks
// before the same tickets go again.
TEST_F(TfmPmemWindowTest, AnInterruptedVoteIsStoredAsUnknownAndNeverSentAgainUnasked) {
  test::FakeSecretStore store;
  SetSecretStore(&store);
  BetsState& b = Bets();
  b.UseIpat = 1;
  b.IpatServiceUrl = "https://ipat.example.test";
  b.IpatAccount = 0;
  StoreIpatAccess(0, IpatAccess::kInetId, "INETID01");
  StoreIpatAccess(0, IpatAccess::kKanyuNo, "12345678");
  StoreIpatAccess(0, IpatAccess::kParsNo, "9876");
  // The vote sender as the voting browser answers when the user closed it
  // after the vote button: false, the result code 12 and the time.
  struct InterruptedSender final : IpatVoteSender {
    bool SendIpatVote(const IpatVote&, std::string* receipt) override {
      ++calls;
      *receipt = "1228101500";
      return false;
    }
    int calls = 0;
  } sender;
  SetIpatVoteSender(&sender);
  const int& browsers = sender.calls;
  TMden* cardWindow = OpenCard(6);
  ASSERT_NE(cardWindow, nullptr);
  RaceCard& card = cardWindow->card();
  ASSERT_FALSE(StoreFixtureLine(card).empty()) << Last();
  const std::string raceId =
      RaceKeyToRaceId(card.raceKey, card.header.month + card.header.dayOfMonth);
  Press(cardWindow->grid(), Qt::Key_F11);
  ASSERT_EQ(Memos().size(), 1u) << Last();
  TfmPmem* w = Memos()[0];
  Press(w->grid(), Qt::Key_F2, Qt::ShiftModifier);
  EXPECT_EQ(browsers, 1);
  for (const auto& t : w->memo().Tickets) {
    EXPECT_EQ(t->VoteResult, 12);
    EXPECT_EQ(t->VoteRef.size(), 10u) << t->VoteRef;
  }
  std::vector<std::string> log;
  ASSERT_TRUE(ReadFocusLog(raceId.substr(0, 8), &log));
  int unknown = 0;
  for (const std::string& l : log) {
    if (l.starts_with(raceId) && l.substr(26, 2) == "12") ++unknown;
  }
  EXPECT_EQ(unknown, 2);

  // Again from the same window: asked first, and No sends nothing.
  size_t said = p_->messenger().texts().size();
  p_->messenger().Script(Answer::kNo);
  Press(w->grid(), Qt::Key_F2, Qt::ShiftModifier);
  EXPECT_EQ(browsers, 1);
  ASSERT_GT(p_->messenger().texts().size(), said);
  EXPECT_NE(p_->messenger().texts()[said].find(SJ(u8"受け付けられたかどうか分からない")),
            std::string::npos);
  // The window closed and opened again holds no vote data: the log asks.
  Press(w->grid(), Qt::Key_F12);
  Press(cardWindow->grid(), Qt::Key_F11);
  ASSERT_EQ(Memos().size(), 1u);
  said = p_->messenger().texts().size();
  p_->messenger().Script(Answer::kNo);
  Press(Memos()[0]->grid(), Qt::Key_F2, Qt::ShiftModifier);
  EXPECT_EQ(browsers, 1);
  ASSERT_GT(p_->messenger().texts().size(), said);
  EXPECT_NE(p_->messenger().texts()[said].find(SJ(u8"受け付けられたかどうか分からない")),
            std::string::npos);
  Press(Memos()[0]->grid(), Qt::Key_Escape, Qt::ShiftModifier);

  InstallIpatVoting();
  InstallKeychainSecretStore();
  b.UseIpat = 0;
  b.IpatServiceUrl.clear();
}

// Escape on a memo without tickets or text deletes its line at once; Shift+
// Escape leaves the store as it was.
TEST_F(TfmPmemWindowTest, EscapeDeletesAnEmptyMemoAndShiftEscapeKeepsTheStore) {
  TMden* cardWindow = OpenCard(1);
  ASSERT_NE(cardWindow, nullptr);
  RaceCard& card = cardWindow->card();
  ASSERT_FALSE(StoreFixtureLine(card).empty());
  const std::string raceId =
      RaceKeyToRaceId(card.raceKey, card.header.month + card.header.dayOfMonth);
  const std::string before = ReadPdCsvLine(raceId);
  ASSERT_TRUE(OpenCardLink(card, CardLink::kBetMemo));
  ASSERT_EQ(Memos().size(), 1u);
  ClearFoList(Memos()[0]->memo().Tickets);
  Memos()[0]->memo().Memo.Memo.clear();
  Press(Memos()[0]->grid(), Qt::Key_Escape, Qt::ShiftModifier);
  EXPECT_TRUE(Memos().empty());
  EXPECT_EQ(ReadPdCsvLine(raceId), before);
  ASSERT_TRUE(OpenCardLink(card, CardLink::kBetMemo));
  ASSERT_EQ(Memos().size(), 1u);
  ClearFoList(Memos()[0]->memo().Tickets);
  Memos()[0]->memo().Memo.Memo.clear();
  Press(Memos()[0]->grid(), Qt::Key_Escape);
  EXPECT_TRUE(Memos().empty());
  EXPECT_TRUE(ReadPdCsvLine(raceId).empty());
}

TEST_F(TfmPmemWindowTest, RedrawsWhenItsRacesTicketsChanged) {
  TMden* cardWindow = OpenCard(1);
  ASSERT_NE(cardWindow, nullptr);
  RaceCard& card = cardWindow->card();
  ASSERT_FALSE(StoreFixtureLine(card).empty());
  ASSERT_TRUE(OpenCardLink(card, CardLink::kBetMemo));
  ASSERT_EQ(Memos().size(), 1u);
  TfmPmem* w = Memos()[0];
  const int rows = w->grid()->rowCount();
  TFoData& more = AddFo(w->memo().Tickets);
  more.BetType = kFoWin;
  more.Horse1 = 2;
  more.Amount = 1;
  // Another race's tickets: nothing to redraw.
  Vlm().ChangedBetKey = "05249999";
  ASSERT_TRUE(Shared().receivers().Deliver(kRefreshBets));
  EXPECT_EQ(w->grid()->rowCount(), rows);
  Vlm().ChangedBetKey = card.raceKey;
  ASSERT_TRUE(Shared().receivers().Deliver(kRefreshBets));
  EXPECT_EQ(w->grid()->rowCount(), rows + 1);
  Press(w->grid(), Qt::Key_Escape, Qt::ShiftModifier);
}

// The typed style: F6, a box of four trios, Escape; F7 and an amount for
// each; F12 stores the four tickets.
TEST_F(TfmPmemWindowTest, TypedTicketsAndAmountsAreStored) {
  TMden* cardWindow = OpenCard(2);
  ASSERT_NE(cardWindow, nullptr);
  RaceCard& card = cardWindow->card();
  ASSERT_GE(card.runnerCount, 4);
  const std::string raceId =
      RaceKeyToRaceId(card.raceKey, card.header.month + card.header.dayOfMonth);
  DeletePdCsvLine(raceId);
  Press(cardWindow->grid(), Qt::Key_F11);
  ASSERT_EQ(Memos().size(), 1u) << Last();
  TfmPmem* w = Memos()[0];
  QAction* typed = w->findChild<QAction*>(QStringLiteral("mmOldInput"));
  ASSERT_NE(typed, nullptr);
  typed->trigger();  // "旧入力形式を使う"
  ASSERT_TRUE(Bets().WindowFlag.IsOn(pmem_flag::kTypedInput));
  Press(w->grid(), Qt::Key_F6);
  ASSERT_TRUE(w->inputPanel()->isVisible());
  w->inputLine()->setText(QStringLiteral("BS1-2-3-4"));
  Press(w->inputLine(), Qt::Key_Return);
  Press(w->inputLine(), Qt::Key_Escape);
  EXPECT_FALSE(w->inputPanel()->isVisible());
  ASSERT_EQ(w->memo().Tickets.size(), 4u);
  Press(w->grid(), Qt::Key_F7);
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(w->inputPanel()->isVisible()) << i;
    w->inputLine()->setText(QStringLiteral("1"));
    Press(w->inputLine(), Qt::Key_Return);
  }
  EXPECT_FALSE(w->inputPanel()->isVisible());
  Press(w->grid(), Qt::Key_F12);
  EXPECT_TRUE(Memos().empty());
  Bets().WindowFlag.Set(pmem_flag::kTypedInput, '0');
  TPmemData memo;
  TFoList tickets;
  ASSERT_EQ(ParsePmemCsv(ReadPdCsvLine(raceId), memo, tickets), kPmemParsed);
  std::vector<std::string> stored;
  for (const auto& t : tickets) {
    stored.push_back(
        StrFormat("%d:%d-%d-%d/%d", t->BetType, t->Horse1, t->Horse2, t->Horse3, t->Amount));
  }
  EXPECT_EQ(stored, (std::vector<std::string>{"6:1-2-3/1", "6:1-2-4/1", "6:1-3-4/1", "6:2-3-4/1"}));
  ClearFoList(tickets);
}

// Marking by odds, deleting the marked tickets and sorting by odds from the
// menus; F12 stores the rest in that order.
TEST_F(TfmPmemWindowTest, MarkedTicketsGoAndTheRestAreSortedByOdds) {
  TMden* cardWindow = OpenCard(3);
  ASSERT_NE(cardWindow, nullptr);
  RaceCard& card = cardWindow->card();
  ASSERT_GE(card.runnerCount, 4);
  const std::string raceId =
      RaceKeyToRaceId(card.raceKey, card.header.month + card.header.dayOfMonth);
  {
    PmemOpenParams p;
    p.raceKey = card.raceKey;
    p.month = card.header.month;
    p.day = card.header.dayOfMonth;
    p.runners = card.runnerCount;
    BetMemo m;
    m.Create();
    ASSERT_TRUE(m.OpenRace(p));
    ClearFoList(m.Tickets);
    // Win 1 at 5.0, win 2 at 15.0, place 3 at 2.0, quinella 1-2 at 30.0,
    // win 4 at 8.0.
    const int fixture[5][4] = {{kFoWin, 1, 0, 50},
                               {kFoWin, 2, 0, 150},
                               {kFoPlace, 3, 0, 20},
                               {kFoQuinella, 1, 2, 300},
                               {kFoWin, 4, 0, 80}};
    for (const auto& f : fixture) {
      TFoData& fo = AddFo(m.Tickets);
      fo.BetType = static_cast<uint8_t>(f[0]);
      fo.Horse1 = static_cast<uint8_t>(f[1]);
      fo.Horse2 = static_cast<uint8_t>(f[2]);
      fo.Odds10 = f[3];
      fo.Amount = 1;
    }
    m.RefreshTickets();
    ASSERT_TRUE(m.SaveMemo());
    m.NoSave = true;
  }
  Press(cardWindow->grid(), Qt::Key_F11);
  ASSERT_EQ(Memos().size(), 1u) << Last();
  TfmPmem* w = Memos()[0];
  ASSERT_EQ(w->memo().Tickets.size(), 5u);
  test::AnswerModal<QDialog>([](QDialog* d) {
    d->findChild<QLineEdit*>(QStringLiteral("edInput"))->setText(QStringLiteral("10.0"));
    d->accept();
  });
  w->findChild<QAction*>(QStringLiteral("mmMarkOdds"))->trigger();
  w->findChild<QAction*>(QStringLiteral("mmDeleteMarkData"))->trigger();
  ASSERT_EQ(w->memo().Tickets.size(), 3u);
  QAction* oddsHigh = nullptr;
  for (QAction* a : w->sortMenu()->actions()) {
    if (a->data().toInt() == 3) oddsHigh = a;
  }
  ASSERT_NE(oddsHigh, nullptr);
  EXPECT_EQ(oddsHigh->text(), Q(u8"オッズ(大)"));
  oddsHigh->trigger();
  Press(w->grid(), Qt::Key_F12);
  EXPECT_TRUE(Memos().empty());
  TPmemData memo;
  TFoList tickets;
  ASSERT_EQ(ParsePmemCsv(ReadPdCsvLine(raceId), memo, tickets), kPmemParsed);
  std::vector<std::string> stored;
  for (const auto& t : tickets)
    stored.push_back(StrFormat("%d:%d/%d", t->BetType, t->Horse1, t->Odds10));
  EXPECT_EQ(stored, (std::vector<std::string>{"0:4/80", "0:1/50", "1:3/20"}));
  ClearFoList(tickets);
}

// Ctrl+R replaces a horse over every ticket (a bad pair keeps the dialog
// open with its message); "選択行を置換する" only in the selected rows; F12
// stores the result.
TEST_F(TfmPmemWindowTest, CtrlRAndTheSelectionReplaceHorses) {
  std::string raceId;
  TfmPmem* w = OpenEmptyMemo(4, 6, &raceId);
  ASSERT_NE(w, nullptr) << Last();
  for (int h : {3, 3, 3}) {
    TFoData& fo = AddFo(w->memo().Tickets);
    fo.BetType = kFoWin;
    fo.Horse1 = static_cast<uint8_t>(h);
    fo.Amount = 1;
  }
  TFoData& pair = AddFo(w->memo().Tickets);
  pair.BetType = kFoQuinella;
  pair.Horse1 = 3;
  pair.Horse2 = 4;
  pair.Amount = 1;
  w->RefreshTickets();
  const auto horses = [w] {
    std::string out;
    for (const auto& t : w->memo().Tickets) out += StrFormat("%d-%d ", t->Horse1, t->Horse2);
    return out;
  };

  bool stayed = false;
  test::AnswerModal<QDialog>([&stayed](QDialog* d) {
    d->findChild<QLineEdit*>(QStringLiteral("meRepNoS"))->setText(QStringLiteral("03"));
    d->findChild<QLineEdit*>(QStringLiteral("meRepNoD"))->setText(QStringLiteral("03"));
    d->findChild<QPushButton*>(QStringLiteral("btnGo"))->click();
    stayed = d->isVisible();
    d->findChild<QLineEdit*>(QStringLiteral("meRepNoD"))->setText(QStringLiteral("05"));
    d->findChild<QPushButton*>(QStringLiteral("btnGo"))->click();
  });
  Press(w->grid(), Qt::Key_R, Qt::ControlModifier);
  EXPECT_TRUE(stayed);
  EXPECT_EQ(Last(), SJ(u8"指定した馬番が不正です"));
  EXPECT_EQ(horses(), "5-0 5-0 5-0 4-5 ");

  // Grid rows 2-3 are tickets 1 and 2.
  w->grid()->clearSelection();
  w->grid()->setRangeSelected(QTableWidgetSelectionRange(2, 0, 3, 1), true);
  bool hidden = false;
  test::AnswerModal<QDialog>([&hidden](QDialog* d) {
    hidden = !d->findChild<QWidget*>(QStringLiteral("cbxArea"))->isVisible();
    d->findChild<QLineEdit*>(QStringLiteral("meRepNoS"))->setText(QStringLiteral("05"));
    d->findChild<QLineEdit*>(QStringLiteral("meRepNoD"))->setText(QStringLiteral("06"));
    d->findChild<QPushButton*>(QStringLiteral("btnGo"))->click();
  });
  w->findChild<QAction*>(QStringLiteral("pmRangeReplace"))->trigger();
  EXPECT_TRUE(hidden);
  EXPECT_EQ(horses(), "5-0 6-0 6-0 4-5 ");

  Press(w->grid(), Qt::Key_F12);
  EXPECT_TRUE(Memos().empty());
  TPmemData memo;
  TFoList tickets;
  ASSERT_EQ(ParsePmemCsv(ReadPdCsvLine(raceId), memo, tickets), kPmemParsed);
  std::string stored;
  for (const auto& t : tickets) stored += StrFormat("%d-%d ", t->Horse1, t->Horse2);
  EXPECT_EQ(stored, "5-0 6-0 6-0 4-5 ");
  ClearFoList(tickets);
}

// F4 opens "結果入力" on the memo: an order and a win payout typed, OK
// judges the tickets (the win ticket on the winner hit, its payout the
// return) and F12 stores both; Cancel leaves the memo as it was.
TEST_F(TfmPmemWindowTest, F4TypesTheResultIntoTheMemo) {
  std::string raceId;
  TfmPmem* w = OpenEmptyMemo(5, 4, &raceId);
  ASSERT_NE(w, nullptr) << Last();
  TFoData& win = AddFo(w->memo().Tickets);
  win.BetType = kFoWin;
  win.Horse1 = 3;
  win.Amount = 2;
  w->RefreshTickets();

  test::AnswerModal<QDialog>([](QDialog* d) {
    d->findChild<QLineEdit*>(QStringLiteral("ed1C"))->setText(QStringLiteral("4"));
    d->reject();
  });
  const TPmemData before = w->memo().Memo;
  Press(w->grid(), Qt::Key_F4);
  EXPECT_EQ(w->memo().Memo.Order, before.Order);
  EXPECT_EQ(w->memo().Memo.PayWin, before.PayWin);

  QString title;
  test::AnswerModal<QDialog>([&title](QDialog* d) {
    title = d->windowTitle();
    auto* order = d->findChild<QLineEdit*>(QStringLiteral("ed1C"));
    order->setText(QStringLiteral("3"));
    order->setFocus();
    auto* pay = d->findChild<QLineEdit*>(QStringLiteral("edTan1"));
    pay->setFocus();  // the order is taken over as it is left
    pay->setText(QStringLiteral("45"));
    d->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
  });
  Press(w->grid(), Qt::Key_F4);
  EXPECT_TRUE(title.startsWith(Q(u8"結果入力・")));
  EXPECT_EQ(w->memo().Memo.Order[0], 3);
  EXPECT_EQ(w->memo().Memo.PayWin[0], 45);
  EXPECT_EQ(PmemCellAt(w->memo(), 1, 0).lines.at(0).text, "A" + SJ(u8" 的"));
  EXPECT_EQ(FromQString(w->payBackLabel()->text()), StrFormat("%8d", 2 * 450) + SJ(u8"円"));

  Press(w->grid(), Qt::Key_F12);
  EXPECT_TRUE(Memos().empty());
  TPmemData memo;
  TFoList tickets;
  ASSERT_EQ(ParsePmemCsv(ReadPdCsvLine(raceId), memo, tickets), kPmemParsed);
  EXPECT_EQ(memo.Order[0], 3);
  EXPECT_EQ(memo.PayWin[0], 45);
  ClearFoList(tickets);
}

// A double click on the trifecta payout opens the result entry in its box.
TEST_F(TfmPmemWindowTest, DoubleClickOnAPayoutOpensItsBox) {
  TMden* cardWindow = OpenCard(5);
  ASSERT_NE(cardWindow, nullptr);
  Press(cardWindow->grid(), Qt::Key_F11);
  ASSERT_EQ(Memos().size(), 1u) << Last();
  TfmPmem* w = Memos()[0];
  QString focused;
  test::AnswerModal<QDialog>([&focused](QDialog* d) {
    if (QWidget* f = d->focusWidget()) focused = f->objectName();
    d->reject();
  });
  QLabel* label = w->payoutLabel(kPayRowTrifecta, 0);
  QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(2, 2), label->mapToGlobal(QPointF(2, 2)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(label, &click);
  EXPECT_EQ(focused, QStringLiteral("ed3RenT1"));
  w->mmNoSaveCloseClick();
}

}  // namespace
}  // namespace zelq
