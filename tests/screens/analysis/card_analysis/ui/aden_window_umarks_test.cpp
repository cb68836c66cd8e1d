// The card analysis's bulk horse marks in the started program over a
// generated day: "同一馬印の設定(&U)" on an extraction writes the mark store
// and reaches the race card opened first through the mark refresh; the
// pop-up's delete takes the selected rows only; the marks of "抽出(&S)"
// extract what was marked; the comment tools of the "全コメ" tab.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>

#include "aden_window_fixture.h"
#include "app/ui/child_windows.h"
#include "app/ui/session_fixture.h"
#include "app/ui/started_program.h"
#include "foundation/mark_colors.h"
#include "foundation/refresh_codes.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/menu_columns.h"
#include "foundation/ui/qt_text.h"
#include "screens/analysis/card_analysis/aden_umarks.h"
#include "screens/analysis/card_analysis/ui/aden_rows_model.h"
#include "screens/analysis/card_analysis/ui/aden_window.h"
#include "screens/racecard/card/ui/card_window.h"
#include "support/paint_counter.h"
#include "userdata/comment_import.h"
#include "userdata/comment_stores.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_palette.h"
#include "userdata/ui/comment_choice_dialog.h"
#include "userdata/ui/comment_edit_dialog.h"

namespace zelq {
namespace {

QMenu* UmwSubMenu(QWidget* w, const char* actionName) {
  auto* a = w->findChild<QAction*>(QString::fromLatin1(actionName));
  return a == nullptr ? nullptr : a->menu();
}

TEST(TfmAdenUMarksWindowTest, ABulkMarkReachesTheStoreAndTheOpenCard) {
  test::StartedProgram p;
  p.window().show();
  TfmAden* w = test::OpenDayCardAnalysis(p);
  ASSERT_NE(w, nullptr);
  const std::vector<TMden*> cards = test::ChildWindows<TMden>(p.session());
  ASSERT_FALSE(cards.empty());
  const RaceCard& card = cards[0]->card();
  ASSERT_FALSE(card.runners.empty());
  CardAnalysis& a = w->core();
  // Horse number 1 of every race.
  ASSERT_GT(w->Extract(261), 0);
  const int shown = a.RowCount();

  QMenu* set = UmwSubMenu(w, "mmSetUMark");
  ASSERT_NE(set, nullptr);
  emit set->aboutToShow();
  QMenu* set1 = set->findChild<QMenu*>(QStringLiteral("mmSetUMark1"));
  ASSERT_NE(set1, nullptr);
  const std::string mark = SJ(u8"◎");
  const int index = UmaMarkIndex(mark, 1);
  ASSERT_NE(index, 999);
  QToolButton* b = MenuColumnButton(set1, 100 + index);
  ASSERT_NE(b, nullptr);
  p.messenger().Script(Answer::kYes);
  b->click();
  EXPECT_NE(p.messenger().texts().back().find(SJ(u8"に一括して [ ◎ ] を設定します")),
            std::string::npos);
  for (int i : a.Rows) {
    const TADen& d = a.Runners[static_cast<size_t>(i)];
    EXPECT_EQ(GetUmaMark(AdenRunnerKeyOf(a, d), 1), mark);
    EXPECT_EQ(d.UmaMark[0], mark);
  }
  EXPECT_EQ(card.runners[0].OUUmaMark[0].str(), mark);  // through the refresh
  EXPECT_NE(card.runners.size() > 1 ? card.runners[1].OUUmaMark[0].str() : "", mark);

  // "馬印１" > ◎ of "抽出(&S)" finds the same runners.
  w->mnSelAllClick();
  QMenu* find = UmwSubMenu(w, "mmSelect");
  ASSERT_NE(find, nullptr);
  emit find->aboutToShow();
  QMenu* sel1 = w->findChild<QMenu*>(QStringLiteral("mmSelUMark1"));
  ASSERT_NE(sel1, nullptr);
  QToolButton* pick = MenuColumnButton(sel1, 100 + index);
  ASSERT_NE(pick, nullptr);
  pick->click();
  EXPECT_EQ(a.RowCount(), shown);

  // The pop-up's delete over the first two selected rows of the grid.
  QTableView* grid = w->grid();
  grid->setCurrentIndex(grid->model()->index(0, 0));
  grid->selectionModel()->select(
      QItemSelection(grid->model()->index(0, 0), grid->model()->index(1, 0)),
      QItemSelectionModel::ClearAndSelect);
  const QList<QMenu*> popups = grid->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly);
  ASSERT_FALSE(popups.empty());
  emit popups[0]->aboutToShow();
  QMenu* del = UmwSubMenu(popups[0], "pmRangeClearUMark");
  ASSERT_NE(del, nullptr);
  QAction* del1 = del->findChild<QAction*>(QStringLiteral("pmDelUMark1"));
  ASSERT_NE(del1, nullptr);
  const std::vector<int> picked = AdenSelectedPositions(a, 1, 2);
  ASSERT_EQ(picked.size(), 2u);
  p.messenger().Script(Answer::kYes);
  del1->trigger();
  for (int n = 0; n < a.RowCount(); ++n) {
    const TADen& d = a.Runners[static_cast<size_t>(a.Rows[static_cast<size_t>(n)])];
    EXPECT_EQ(GetUmaMark(AdenRunnerKeyOf(a, d), 1), n < 2 ? "  " : mark) << n;
  }
  EXPECT_EQ(p.messenger().texts().back(),
            SJ(u8" 選択馬の [馬印1 :") + MarkSymbolText(1) + SJ(u8"] を一括して削除します  "));
}

// A double click on a mark cell pops the set's palette up; a mark chosen
// is stored for the runner of the row.
TEST(TfmAdenUMarksWindowTest, ADoubleClickOnAMarkCellSetsOneRunnersMark) {
  test::StartedProgram p;
  p.window().show();
  TfmAden* w = test::OpenDayCardAnalysis(p);
  ASSERT_NE(w, nullptr);
  CardAnalysis& a = w->core();
  QTableView* grid = nullptr;
  int column = -1;
  for (QTableView* g : {w->fixedGrid(), w->grid()}) {
    const auto* m = static_cast<const AdenRowsModel*>(g->model());
    for (int c = 0; c < m->columnCount() && column < 0; ++c) {
      if (m->ItemOf(c) == 8) column = c;  // mark set 1
    }
    if (column >= 0) {
      grid = g;
      break;
    }
  }
  ASSERT_NE(grid, nullptr);
  grid->setCurrentIndex(grid->model()->index(1, column));
  w->dgAden0DblClick(grid);
  auto* palette = w->findChild<QMenu*>(QStringLiteral("pmUMark"));
  ASSERT_NE(palette, nullptr);
  const int index = UmaMarkIndex(SJ(u8"▲"), 1);
  ASSERT_NE(index, 999);
  QToolButton* b = MenuColumnButton(palette, index);
  ASSERT_NE(b, nullptr);
  b->click();
  const TADen& d = a.Runners[static_cast<size_t>(a.RowToRunner(2))];
  EXPECT_EQ(GetUmaMark(AdenRunnerKeyOf(a, d), 1), SJ(u8"▲"));
  EXPECT_EQ(d.UmaMark[0], SJ(u8"▲"));
  const TADen& first = a.Runners[static_cast<size_t>(a.RowToRunner(1))];
  EXPECT_EQ(GetUmaMark(AdenRunnerKeyOf(a, first), 1), "  ");
}

// "同一コメントの一括設定(&C)" > "レースコメント": the editor's text into
// every shown race once, the report counting the races.
TEST(TfmAdenUMarksWindowTest, ABulkRaceCommentThroughTheEditor) {
  test::StartedProgram p;
  p.window().show();
  TfmAden* w = test::OpenDayCardAnalysis(p);
  ASSERT_NE(w, nullptr);
  CardAnalysis& a = w->core();
  ASSERT_GT(w->Extract(261), 0);
  const int races = a.RowCount();  // horse number 1 of every race
  QAction* item = w->findChild<QAction*>(QStringLiteral("mmSetAllKYComm2"));
  ASSERT_NE(item, nullptr);
  test::AnswerModal<CommentEditDialog>([](CommentEditDialog* editor) {
    editor->memo()->setPlainText(QStringLiteral("ok"));
    test::AnswerModal<CommentChoiceWindow>(
        [](CommentChoiceWindow* c) { c->button(kImportOverwrite)->click(); });
    editor->accept();
  });
  item->trigger();
  const TADen& d = a.Runners[static_cast<size_t>(a.Rows[0])];
  std::string text;
  EXPECT_TRUE(GetRaceComment(AdenRunnerKeyOf(a, d).substr(0, 8), &text));
  EXPECT_EQ(text, "ok");
  EXPECT_NE(p.messenger().texts().back().find(SJ(u8"以上合計 ") + std::to_string(races) +
                                              SJ(u8" 件のレースコメントを処理しました.")),
            std::string::npos);
}

// The panel of "コメント抽出" and "コメント検索" shows on a tab with comment
// columns only; both buttons act on the forecast comment's column.
TEST(TfmAdenCommentToolsWindowTest, TheButtonsOnTheForecastColumn) {
  test::StartedProgram p;
  p.window().show();
  TfmAden* w = test::OpenDayCardAnalysis(p);
  ASSERT_NE(w, nullptr);
  const CardAnalysis& a = w->core();
  auto* panel = w->findChild<QWidget*>(QStringLiteral("plComment"));
  ASSERT_NE(panel, nullptr);
  w->tabs()->setCurrentIndex(0);  // "基本": no comment column
  EXPECT_FALSE(panel->isVisibleTo(w));
  w->tabs()->setCurrentIndex(5);  // "全コメ"
  EXPECT_TRUE(panel->isVisibleTo(w));
  // A forecast comment on one drawn runner.
  int marked = -1;
  for (int i = 0; i < a.RunnerCount() && marked < 0; ++i) {
    if (a.Runners[static_cast<size_t>(i)].Waku != 0) marked = i;
  }
  ASSERT_GE(marked, 0);
  const TADen& d = a.Runners[static_cast<size_t>(marked)];
  ASSERT_TRUE(SetYosKekComment(AdenRunnerKeyOf(a, d), SJ(u8"逃げ切り"), 0, false));
  // The cursor on the forecast column (item 74).
  QTableView* grid = w->grid();
  const auto* model = static_cast<const AdenRowsModel*>(grid->model());
  int column = -1;
  for (int c = 0; c < model->columnCount(); ++c) {
    if (model->ItemOf(c) == 74) column = c;
  }
  ASSERT_GE(column, 0);
  grid->setCurrentIndex(grid->model()->index(0, column));
  w->findChild<QToolButton*>(QStringLiteral("spbSelComment"))->click();
  EXPECT_EQ(a.SelCode, 135);
  EXPECT_EQ(a.Rows, std::vector<int>{marked});
  w->RunFKey(3);
  grid->setCurrentIndex(grid->model()->index(0, column));
  test::AnswerModal<QDialog>([](QDialog* dialog) {
    dialog->findChild<QLineEdit*>(QStringLiteral("edFind"))->setText(Q(u8"逃げ"));
    dialog->accept();
  });
  w->findChild<QToolButton*>(QStringLiteral("spbScanComment"))->click();
  test::Settle(p.window());
  EXPECT_EQ(a.SelCode, 146);
  EXPECT_EQ(a.Rows, std::vector<int>{marked});
  w->close();
  test::Settle(p.window());
}

// The pop-up's "表示中のデータのこの列をワークデータにコピーする" > work 1 on
// the jockey column: every shown runner's work 1 holds what its cell shows.
TEST(TfmAdenCommentToolsWindowTest, TheCursorColumnIntoWorkOne) {
  test::StartedProgram p;
  p.window().show();
  TfmAden* w = test::OpenDayCardAnalysis(p);
  ASSERT_NE(w, nullptr);
  const CardAnalysis& a = w->core();
  w->tabs()->setCurrentIndex(0);
  QTableView* grid = w->grid();
  const auto* model = static_cast<const AdenRowsModel*>(grid->model());
  int column = -1;
  for (int c = 0; c < model->columnCount() && column < 0; ++c) {
    if (model->ItemOf(c) == 17) column = c;
  }
  ASSERT_GE(column, 0);
  grid->setFocus();
  grid->setCurrentIndex(grid->model()->index(0, column));
  grid->selectionModel()->select(grid->currentIndex(), QItemSelectionModel::ClearAndSelect);
  auto* menu = grid->findChild<QMenu*>(QStringLiteral("pmAden"));
  ASSERT_NE(menu, nullptr);
  menu->popup(QPoint(0, 0));
  QAction* entry = menu->findChild<QAction*>(QStringLiteral("pmCopyColToWork1"));
  ASSERT_NE(entry, nullptr);
  menu->hide();
  p.messenger().Script(Answer::kYes);
  test::AnswerModal<CommentChoiceWindow>(
      [](CommentChoiceWindow* c) { c->button(kImportOverwrite)->click(); });
  entry->trigger();
  test::Settle(p.window());
  int filled = 0;
  for (int r = 1; r <= a.RowCount(); ++r) {
    const TADen& d = a.Runners[static_cast<size_t>(a.RowToRunner(r))];
    const QString shown = grid->model()->index(r - 1, column).data().toString().trimmed();
    EXPECT_EQ(ToQString(d.Work[0]), shown) << r;
    filled += d.Work[0].empty() ? 0 : 1;
  }
  EXPECT_GT(filled, 0);
  w->close();
  test::Settle(p.window());
}

// A change of a check list elsewhere paints both runner grids again (their
// cells colour the listed names).
TEST(TfmAdenUMarksWindowTest, CheckListChangesPaintTheGridsAgain) {
  test::StartedProgram p;
  p.window().show();
  TfmAden* w = test::OpenDayCardAnalysis(p);
  ASSERT_NE(w, nullptr);
  test::PaintCounter left, right;
  w->fixedGrid()->viewport()->installEventFilter(&left);
  w->grid()->viewport()->installEventFilter(&right);
  for (const int code :
       {kRefreshKCCheck, kRefreshCheckUma, kRefreshCheckSire, kRefreshCheckOwnerBreeder}) {
    test::Settle(p.window());
    left.paints = right.paints = 0;
    Vlm().receivers().Deliver(code);
    test::Settle(p.window());
    EXPECT_GT(left.paints, 0) << code;
    EXPECT_GT(right.paints, 0) << code;
  }
  w->close();
  test::Settle(p.window());
}

}  // namespace
}  // namespace zelq
