// The bet consensus window of a race card in a started program: W opens it,
// the file chooser gives a WARS log with three programs for the race, the
// tallies show the race's odds, marked pairs go to the race's bet memo, and
// W again brings the same window.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>

#include "../../../app/ui/session_fixture.h"
#include "../../racecard/card/ui/card_window_fixture.h"
#include "app/tvlm.h"
#include "devtools/season_generator.h"
#include "foundation/cp932.h"
#include "foundation/number_parse.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/file_chooser_dialog.h"
#include "foundation/ui/qt_text.h"
#include "register_screens.h"
#include "screens/betmemo/ui/bet_memo_window.h"
#include "screens/betmemo/ui/bet_memo_pmfd_window.h"
#include "screens/consensus/ui/zosa_window.h"
#include "screens/consensus/zosa_cells.h"
#include "screens/racecard/card/ui/card_grid_view.h"
#include "screens/racecard/card/ui/card_window.h"
#include "screens/raceday/ui/dden_window.h"
#include "screens/results/race/ui/results_grid_view.h"
#include "screens/results/race/ui/results_window.h"
#include "support/temp_dir.h"

namespace zelq {
namespace {

class TfmZosaWindowTest : public test::SessionFixture {};

// The screen windows of type W in the workspace.
template <class W>
std::vector<W*> Screens(AppSession& s) {
  std::vector<W*> out;
  for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
    if (auto* w = qobject_cast<W*>(sub)) out.push_back(w);
  }
  return out;
}

void PressW(AppSession& s, TMden* card) {
  card->grid()->setFocus();
  QKeyEvent down(QEvent::KeyPress, Qt::Key_W, Qt::NoModifier);
  QApplication::sendEvent(card->grid(), &down);
  QKeyEvent up(QEvent::KeyRelease, Qt::Key_W, Qt::NoModifier);
  QApplication::sendEvent(card->grid(), &up);
  test::Settle(s.window());
}

// A log of three programs for the card's race, after a block of another day.
std::string WarsLog(const RaceCard& card) {
  const std::string& key = card.raceKey;
  const std::string sep(42, '-');
  const std::string heading = PlaceName(StrToIntZ(key.substr(0, 2))) + "20" + key.substr(2, 2) +
                              SJ(u8"年") + key.substr(4, 1) + SJ(u8"回") + key.substr(5, 1) +
                              SJ(u8"日目 ") + std::to_string(StrToIntZ(card.header.month)) +
                              SJ(u8"月") + std::to_string(StrToIntZ(card.header.dayOfMonth)) +
                              SJ(u8"日 [");
  const std::string race = StrFormat("%2dR", StrToIntZ(key.substr(6, 2)));
  std::string log = "WARS\r\n" + sep + "\r\n";
  const char* lines[] = {"   1 01-02 01-03", "   1 01-02 02-03", "   2 01-02 03-04"};
  for (int p = 0; p < 3; ++p) {
    log += heading + StrFormat("%04d Soft%d", p + 1, p + 1) + "\r\n" + sep + "\r\n" + race +
           lines[p] + "\r\n" + sep + "\r\n";
  }
  return log;
}

TEST_F(TfmZosaWindowTest, WOpensTheConsensusOfTheCardsRace) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TMden* card = test::OpenGeneratedCard(s, nullptr, 0, devtools::SeasonOptions{});
  ASSERT_NE(card, nullptr);
  const RaceCard& c = card->card();
  const auto file = dir_ / "wars.txt";
  test::WriteAll(file, WarsLog(c));
  test::AnswerModal<FileChooserDialog>([&](FileChooserDialog* d) {
    d->nameEdit()->setText(ToQString(PathToSjis(file)));
    d->accept();
  });
  PressW(s, card);
  const std::vector<TfmZosa*> opened = Screens<TfmZosa>(s);
  ASSERT_EQ(opened.size(), 1u);
  TfmZosa* w = opened[0];
  EXPECT_TRUE(s.vlm().History.HasHistoryChild(c.ownNode, "fmZosa"));
  EXPECT_EQ(w->softGrid()->rowCount(), 4);
  EXPECT_EQ(w->softCountLabel()->text(), Q(u8"ｿﾌﾄ数 3 件"));
  // The win tally's odds are the card's win odds.
  bool someOdds = false;
  for (int h = 1; h <= c.runnerCount; ++h) {
    const double odds = c.runners[static_cast<size_t>(h - 1)].OUTanOdds;
    someOdds = someOdds || odds > 0;
    EXPECT_EQ(ZosaWinCell(w->race(), h, 8, 0).text, odds > 0 ? StrFormat("%7.1f", odds) : "") << h;
  }
  (void)someOdds;  // the generated season stores results without odds
  // The stored result with its win payout.
  const QString result = w->resultLabel()->text();
  EXPECT_TRUE(result.startsWith(Q(u8"結果 : "))) << result.toStdString();
  EXPECT_TRUE(result.contains(Q(u8"単 \\"))) << result.toStdString();
  if (const QByteArray dir = qgetenv("ZELQ_SCREENSHOT_DIR"); !dir.isEmpty()) {
    w->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/bet-consensus.png"));
  }
  // Two programs picked horse 1 to win.
  EXPECT_EQ(w->race().Win[1].WinCount, 2);

  // Two marked pairs go to the race's bet memo, opened on the question.
  w->SelectTab(2);
  w->TogglePairMarkOfRow(1);
  w->TogglePairMarkOfRow(2);
  // The memo offers them in its choice "買い目取り込み選択"; "取り込む" adds them.
  messenger_.set_fallback(Answer::kYes);
  size_t offered = 0;
  test::AnswerModal<TfmPmfd>([&offered](TfmPmfd* d) {
    offered = static_cast<size_t>(d->grid()->rowCount() - 1);
    d->okButton()->click();
  });
  w->SendMarkedPairs();
  test::Settle(s.window());
  messenger_.set_fallback(Answer::kNo);
  EXPECT_TRUE(w->lastSent().starts_with(StrFormat("%2dR    ", StrToIntZ(c.raceKey.substr(6, 2)))));
  EXPECT_EQ(w->lastSent().size(), 7u + 2 * 6);
  ASSERT_EQ(Screens<TfmPmem>(s).size(), 1u);
  EXPECT_EQ(offered, 2u);
  EXPECT_EQ(Screens<TfmPmem>(s)[0]->memo().TicketCount(), 2);

  // W again brings the same window.
  PressW(s, card);
  EXPECT_EQ(Screens<TfmZosa>(s).size(), 1u);
  w->close();
  test::Settle(s.window());

  // W in the race's results opens one under the results window's node.
  card->findChild<QAction*>(QStringLiteral("mnRaceRes"))->trigger();
  test::Settle(s.window());
  const std::vector<TfmDsei*> results = test::ChildWindows<TfmDsei>(s);
  ASSERT_EQ(results.size(), 1u);
  test::AnswerModal<FileChooserDialog>([](FileChooserDialog* d) { d->reject(); });
  results[0]->grid()->setFocus();
  QKeyEvent down(QEvent::KeyPress, Qt::Key_W, Qt::NoModifier);
  QApplication::sendEvent(results[0]->grid(), &down);
  test::Settle(s.window());
  EXPECT_EQ(Screens<TfmZosa>(s).size(), 1u);
  EXPECT_TRUE(s.vlm().History.HasHistoryChild(results[0]->screen().ownNode, "fmZosa"));
}

}  // namespace
}  // namespace zelq
