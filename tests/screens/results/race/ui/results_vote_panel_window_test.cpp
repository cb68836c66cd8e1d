// The vote view of the results window ("票数") on the offscreen platform, in
// the program as main starts it: a race without votes says so, a race of a
// generated season shows its votes by tab and mode.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QToolButton>
#include <cmath>
#include <functional>
#include <memory>

#include "../../../../app/ui/session_fixture.h"
#include "../../../../app/ui/window_fit.h"
#include "../../../odds/odds_season.h"
#include "../../../raceday/dden_race_day_fixture.h"
#include "../results_store_fixture.h"
#include "app/tvlm.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/qt_text.h"
#include "intake/votes/hyosu_record.h"
#include "register_screens.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/raceday/ui/dden_window.h"
#include "screens/results/race/results_vote_cells.h"
#include "screens/results/race/ui/results_grid_view.h"
#include "screens/results/race/ui/results_guide_view.h"
#include "screens/results/race/ui/results_window.h"
#include "screens/results/race/ui/results_time_figures_panel.h"
#include "screens/results/race/ui/results_vote_grid_view.h"
#include "screens/results/race/ui/results_vote_panel.h"
#include "store/store_state.h"
#include "support/answering_editor.h"
#include "userdata/comment_editor_dialog.h"
#include "userdata/comment_state.h"
#include "userdata/comment_stores.h"

namespace zelq {
namespace {

class VotePanelWindowTest : public test::SessionFixture {
 protected:
  // The results of race `index` of the race-day menu that opens next.
  static TfmDsei* OpenResults(AppSession& s, const std::function<int(TDden&)>& index) {
    s.window().findAction(QStringLiteral("mmDenma"))->trigger();
    test::Settle(s.window());
    const std::vector<DdenWindow*> menus = Windows<DdenWindow>(s);
    if (menus.size() != 1) return nullptr;
    TDden& menu = menus[0]->core();
    const int i = index(menu);
    if (i < 0 || menu.OpenResultsAt(i) != 0) return nullptr;
    test::Settle(s.window());
    const std::vector<TfmDsei*> results = Windows<TfmDsei>(s);
    return results.size() == 1 ? results[0] : nullptr;
  }
  // The odds season registered; the results of the first 11R of its first
  // day (the chooser's last line).
  static TfmDsei* OpenSeasonsMainRace(AppSession& s) {
    test::RegisterOddsSeason();
    test::AnswerModal<QDialog>([](QDialog* d) {
      test::ChooseLine(d, -1);
      d->accept();
    });
    return OpenResults(s, [](TDden& menu) {
      int index = -1;
      for (int place = 1; place <= 10 && index < 0; ++place)
        index = menu.Day.FindRaceByNo(place, 11);
      return index;
    });
  }
  std::string LastMessage() const {
    return messenger_.texts().empty() ? std::string() : messenger_.texts().back();
  }
};

TEST_F(VotePanelWindowTest, ARaceWithoutVotesSaysSoAndF10SwitchesBack) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  test::StoreCardDay("20240601");
  test::StoreResultRace("2024060105030101", '7', 3);
  test::ChooseNextItem();  // today
  TfmDsei* w = OpenResults(s, [](TDden&) { return 0; });
  ASSERT_NE(w, nullptr) << LastMessage();
  const size_t messages = messenger_.texts().size();

  // "票数": the panel behind the grid, no message.
  w->findChild<QPushButton*>("spbDispHyo")->click();
  EXPECT_TRUE(w->voteViewShown());
  VotePanel* p = w->votePanel();
  EXPECT_TRUE(p->isVisibleTo(w));
  EXPECT_TRUE(p->noDataPanel()->isVisibleTo(w));
  EXPECT_EQ(p->noDataPanel()->text(), Q(u8"票数データがありません"));
  EXPECT_FALSE(p->grid()->isVisibleTo(w));
  EXPECT_FALSE(w->grid()->isVisibleTo(w));
  EXPECT_FALSE(w->tabs()->isVisibleTo(w));
  EXPECT_EQ(messenger_.texts().size(), messages);
  // Another bet type: still none.
  p->tabs()->setCurrentIndex(3);
  p->ChangeTab(3);
  EXPECT_TRUE(p->noDataPanel()->isVisibleTo(w));

  // F10 back to the results, F10 again to the votes.
  Press(w->grid(), Qt::Key_F10);
  EXPECT_FALSE(w->voteViewShown());
  EXPECT_TRUE(w->grid()->isVisibleTo(w));
  EXPECT_FALSE(p->isVisibleTo(w));
  Press(w->grid(), Qt::Key_F10);
  EXPECT_TRUE(w->voteViewShown());
  // Entering the standard time shows the results again.
  QLineEdit* edit = w->timeFigures()->standardTimeEdit();
  edit->setFocus();
  QApplication::processEvents();
  EXPECT_FALSE(w->voteViewShown());

  // A standard time that is no whole time is refused, not stored as none.
  edit->setText(QStringLiteral("9.59.9"));
  Press(edit, Qt::Key_Return);
  EXPECT_EQ(Store().GetRaceStx("05243101"), 5999);
  for (const char* text : {"1.3", "1.75.0", ""}) {
    edit->setFocus();
    edit->setText(QString::fromLatin1(text));
    Press(edit, Qt::Key_Return);
    EXPECT_EQ(Store().GetRaceStx("05243101"), 5999) << text;
    EXPECT_EQ(edit->text(), QStringLiteral("9599")) << text;
  }
  // The arrows: no step up from 9:59.9; down from 0:00.1 leaves none.
  w->findChild<QAction*>("mmSTUpDown")->trigger();
  edit->setFocus();
  Press(edit, Qt::Key_Up);
  EXPECT_EQ(Store().GetRaceStx("05243101"), 5999);
  edit->setText(QStringLiteral("0.00.1"));
  Press(edit, Qt::Key_Return);
  EXPECT_EQ(Store().GetRaceStx("05243101"), 1);
  edit->setFocus();
  Press(edit, Qt::Key_Down);
  EXPECT_EQ(Store().GetRaceStx("05243101"), 0);
  EXPECT_EQ(edit->text(), QStringLiteral("----"));
}

TEST_F(VotePanelWindowTest, TheRaceCommentBarFollowsTheStoredComment) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  test::StoreCardDay("20240601");
  test::StoreResultRace("2024060105030101", '7', 3);
  test::ChooseNextItem();  // today
  TfmDsei* w = OpenResults(s, [](TDden&) { return 0; });
  ASSERT_NE(w, nullptr) << LastMessage();
  EXPECT_FALSE(w->raceCommentBar()->isVisibleTo(w));
  // Stored elsewhere: the notice brings the bar.
  ASSERT_TRUE(SetRaceComment("05243101", SJ(u8"内枠有利|逃げ"), true));
  EXPECT_TRUE(w->raceCommentBar()->isVisibleTo(w));
  EXPECT_EQ(w->raceCommentLabel()->text(), Q(u8"内枠有利|逃げ"));
  EXPECT_EQ(w->raceCommentLabel()->toolTip(), Q(u8"内枠有利｜逃げ"));
  // "編集" with the comment emptied: the bar goes.
  test::AnsweringEditor fake;
  fake.answers.push_back("");
  CommentEditorDialog* before = Comments().editor;
  Comments().editor = &fake;
  w->findChild<QPushButton*>("spbEditRaceComm")->click();
  Comments().editor = before;
  ASSERT_EQ(fake.requests.size(), 1u);
  EXPECT_FALSE(w->raceCommentBar()->isVisibleTo(w));
}

TEST_F(VotePanelWindowTest, AGeneratedRaceShowsItsVotesByTabAndMode) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().resize(1280, 900);
  s.window().show();
  TfmDsei* w = OpenSeasonsMainRace(s);
  ASSERT_NE(w, nullptr) << LastMessage();
  const S_SD& sd = w->screen().sd();
  auto stored = std::make_unique<HyosuRecord>();
  ASSERT_TRUE(ReadHyosuRecord(sd.RaceKey(), 0, *stored));

  // F10: the vote grid of the 単複 tab, a row per runner.
  Press(w->grid(), Qt::Key_F10);
  ASSERT_TRUE(w->voteViewShown());
  VotePanel* p = w->votePanel();
  VoteGridView* grid = p->grid();
  ASSERT_TRUE(grid->isVisibleTo(w)) << LastMessage();
  EXPECT_FALSE(p->noDataPanel()->isVisibleTo(w));
  EXPECT_EQ(grid->model()->rowCount(), std::min<int>(sd.EntryCount, 18) + 1);
  EXPECT_EQ(grid->model()->columnCount(), 21);
  EXPECT_FALSE(p->selectorBar()->isVisibleTo(w));
  ResultVotes& v = w->screen().votes();
  const int winner = sd.ArrivalOrder[1];
  VoteCellContext ctx;
  EXPECT_EQ(VoteGridCell(v, sd, w->screen().load(), ctx, 8, 1, false).text,
            StrFormat("%8d", stored->Tan[static_cast<size_t>(winner)]));
  EXPECT_EQ(VoteGridCell(v, sd, w->screen().load(), ctx, 2, 1, false).text,
            StrFormat("%2d", winner));
  EXPECT_FALSE(p->summaryLabel("lbKingaku")->text().isEmpty());
  EXPECT_EQ(p->summaryLabel("lbTanKei")->text(),
            QString::asprintf("%10lld", static_cast<long long>(stored->Totals[0])));
  // Painting the grid takes every cell of the tab.
  EXPECT_FALSE(grid->grab().isNull());

  // Space: the next bet types; the trifecta tab has the horse selector.
  Press(grid, Qt::Key_Space);
  EXPECT_EQ(v.tab, 1);
  p->ChangeTab(6);
  EXPECT_TRUE(p->selectorBar()->isVisibleTo(w));
  EXPECT_EQ(p->selector()->count(), sd.EntryCount);
  EXPECT_TRUE(p->selectorCaption()->text().startsWith(Q(u8"からの３連単オッズ")));
  p->findChild<QToolButton*>("spbNextSelUma")->click();
  EXPECT_EQ(v.selected, 2);
  EXPECT_EQ(grid->model()->columnCount(), std::min<int>(sd.EntryCount, 18) + 1);
  // The votes mode of the exacta popularity tab.
  p->findChild<QToolButton*>("spbO3")->click();
  EXPECT_EQ(v.mode, 3);
  p->ChangeTab(10);
  EXPECT_EQ(p->summaryLabel("lbKenshu")->text(), Q(u8"馬単票数"));
  EXPECT_FALSE(grid->grab().isNull());
  // The win-share deviation from these votes: shares of the runners with
  // votes, their variance about 1/q.
  double sum = 0, squares = 0;
  int q = 0;
  for (int h = 1; h <= std::min<int>(sd.EntryCount, 18); ++h) {
    const uint8_t code = sd.Runners[static_cast<size_t>(h - 1)].IjoCode;
    if (stored->Tan[static_cast<size_t>(h)] > 0 && (code < 1 || code > 3))
      sum += stored->Tan[static_cast<size_t>(h)];
  }
  for (int h = 1; h <= std::min<int>(sd.EntryCount, 18); ++h) {
    const uint8_t code = sd.Runners[static_cast<size_t>(h - 1)].IjoCode;
    if (stored->Tan[static_cast<size_t>(h)] <= 0 || (code >= 1 && code <= 3)) continue;
    const double share = stored->Tan[static_cast<size_t>(h)] / sum;
    squares += share * share;
    ++q;
  }
  ASSERT_GT(q, 0);
  const long expected = std::lround(std::sqrt((squares - 1.0 / q) / q) * 10000);
  w->findChild<QAction*>("mmGetRealSTD")->trigger();
  EXPECT_EQ(w->deviationLabel()->text(),
            Q(u8"単勝シェアの標準偏差  ") + QString::asprintf("%5.2f", expected / 100.0));

  // Shift+Space from the first tab wraps to the last.
  p->ChangeTab(0);
  Press(grid, Qt::Key_Space, Qt::ShiftModifier);
  EXPECT_EQ(v.tab, 13);
  EXPECT_EQ(p->tabs()->currentIndex(), 13);
}

// The vote view in a small window (the results window's size on a 1024x768
// screen) keeps its grid rows: the bet-type tabs beside the display switch,
// the guide area held to its payouts, the summary whole (scrolled sideways);
// a wide window nearly every row of 13 runners. Back in the results the guide
// is whole again.
TEST_F(VotePanelWindowTest, TheVoteGridKeepsItsRowsInASmallWindow) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TfmDsei* w = OpenSeasonsMainRace(s);
  ASSERT_NE(w, nullptr) << LastMessage();
  QWidget* sub = w->parentWidget();
  ASSERT_NE(sub, nullptr);
  sub->showNormal();
  Press(w->grid(), Qt::Key_F10);
  ASSERT_TRUE(w->voteViewShown());
  VotePanel* p = w->votePanel();
  VoteGridView* grid = p->grid();
  auto* summary = p->findChild<QScrollArea*>("sbDhyoGuide");
  ASSERT_NE(summary, nullptr);
  QPushButton* votesButton = w->findChild<QPushButton*>("spbDispHyo");
  const auto rowsShown = [grid] {
    int rows = 0;
    for (int r = 1; r < grid->model()->rowCount(); ++r) {
      if (grid->rowViewportPosition(r) + grid->rowHeight(r) <= grid->viewport()->height()) ++rows;
    }
    return rows;
  };
  // The main window's size on the user's screen, the results window's own.
  struct Case {
    QSize screen, size;
    int rows;
    bool scrolled;  // the summary sideways
  };
  for (const Case& c :
       {Case{{1024, 768}, {724, 615}, 6, true}, Case{{1600, 1000}, {1300, 615}, 12, false}}) {
    SCOPED_TRACE(c.size.width());
    s.window().resize(c.screen);
    sub->resize(c.size);
    test::Settle(s.window());
    ASSERT_GT(grid->model()->rowCount() - 1, 12);
    EXPECT_GE(rowsShown(), c.rows);
    // The tabs on the display switch's row.
    EXPECT_TRUE(p->tabs()->isVisibleTo(w));
    EXPECT_LT(std::abs(p->tabs()->mapTo(w, QPoint(0, p->tabs()->height() / 2)).y() -
                       votesButton->mapTo(w, QPoint(0, votesButton->height() / 2)).y()),
              votesButton->height() / 2);
    // The summary whole, down to "配当還元率".
    EXPECT_GE(summary->viewport()->height(), summary->widget()->sizeHint().height());
    EXPECT_EQ(summary->horizontalScrollBar()->isVisible(), c.scrolled);
    for (const QString& fault : test::WindowFitFaults(sub)) ADD_FAILURE() << fault.toStdString();
  }
  // The results again: the guide area whole, the vote tabs gone.
  Press(grid, Qt::Key_F10);
  ASSERT_FALSE(w->voteViewShown());
  EXPECT_EQ(w->guide()->maximumHeight(), QWIDGETSIZE_MAX);
  EXPECT_FALSE(p->tabs()->isVisibleTo(w));
  EXPECT_TRUE(w->tabs()->isVisibleTo(w));
}

}  // namespace
}  // namespace zelq
