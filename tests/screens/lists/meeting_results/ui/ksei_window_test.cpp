// The meeting results list "開催成績" on the offscreen platform, opened from
// the main menu of a started program: the meeting chosen through the meeting
// selection fills its cells from the stored race; a cancelled choice leaves
// "開催" and an empty table; the grid paints its own cells (the lime header,
// the blue race labels, the rule under each race, the check horse on aqua,
// the maroon frame of the current cell), follows the table size and brings
// the Shift row forward.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTableView>

#include "../../../../app/ui/session_fixture.h"
#include "../../../../app/ui/started_program.h"
#include "../../../results/race/results_fixture.h"
#include "app/command_registry.h"
#include "app/function_keys.h"
#include "app/tvlm.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/analysis/meeting_pick/ui/sel_sei_window.h"
#include "screens/lists/ui/list_cell_grid.h"
#include "screens/lists/meeting_results/ui/ksei_window.h"
#include "../../ui/sel_sei_clicks.h"
#include "support/calendar_fixture.h"
#include "userdata/check_lists_state.h"

namespace zelq {
namespace {

// The text of grid row `row` (0 is the first race row; the header is apart).
QString CellText(TfmKSei* w, int row, int column) {
  return w->grid()->model()->index(row, column).data().toString();
}

// Opens "開催成績" from the main menu; the meeting selection answered by
// `answer`.
TfmKSei* OpenKSei(test::StartedProgram& p, std::function<void(TfmSelSei*)> answer) {
  test::AnswerModal<TfmSelSei>(std::move(answer));
  if (!Commands().Run("mmKSei", 0, OpenContext{0, &p.window()})) return nullptr;
  test::Settle(p.window());
  TfmKSei* w = nullptr;
  for (QMdiSubWindow* sub : p.window().mdiArea()->subWindowList()) {
    if (auto* k = qobject_cast<TfmKSei*>(sub)) w = k;
  }
  return w;
}

void ChooseTokyo1(TfmSelSei* s) {
  test::ChooseMeetingCell(s->yearGrid(0), 4, 1);  // 東京 1回
  s->button(QStringLiteral("btnDone"))->click();
}

TEST(TfmKSeiWindowTest, ChosenMeetingShowsItsRaceAndCancelKeepsTheEmptyTable) {
  test::StartedProgram p;
  test::StoreCalendarDays({"2024060105010101"});
  test::StoreResultRace("2024060105010102", '7', 6);
  p.vlm().SelSeiYear = 2024;

  TfmKSei* w = OpenKSei(p, [](TfmSelSei* s) { s->reject(); });
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->meetingLabel()->text(), Q(u8"開催"));
  EXPECT_TRUE(CellText(w, 4, 1).isEmpty());
  EXPECT_EQ(w->grid()->model()->headerData(1, Qt::Horizontal).toString(), Q(u8"１日目"));

  test::AnswerModal<TfmSelSei>(ChooseTokyo1);
  w->findChild<QPushButton*>(QStringLiteral("spbOtherKaisai"))->click();
  test::Settle(p.window());
  EXPECT_EQ(w->meetingLabel()->text(), Q(u8"2024年 １回東京"));
  // Race 2 of day 1: rows 4 to 7 of the grid (the header row stands apart).
  const OS_UD* slot = w->list().Slot(1, 2);
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(slot->OSKyori, 1600);
  EXPECT_TRUE(CellText(w, 4, 1).endsWith(Q(u8" 6ﾄ"))) << CellText(w, 4, 1).toStdString();
  EXPECT_EQ(CellText(w, 5, 1), Q(u8"芝1600"));
  EXPECT_TRUE(CellText(w, 6, 1).contains(Q(u8"ゼルク１")));
  EXPECT_TRUE(CellText(w, 0, 1).isEmpty());  // race 1 is not stored
  w->close();
}

TEST(TfmKSeiWindowTest, TheGridPaintsItsCellsFollowsTheTableSizeAndTheShiftRow) {
  test::StartedProgram p;
  test::StoreCalendarDays({"2024060105010101"});
  test::StoreResultRace("2024060105010102", '7', 6);
  p.vlm().SelSeiYear = 2024;
  p.vlm().MainWindow.WindowFlag.SetOn(25, true);
  TfmKSei* w = OpenKSei(p, ChooseTokyo1);
  ASSERT_NE(w, nullptr);
  const OS_UD* slot = w->list().Slot(1, 2);
  ASSERT_NE(slot, nullptr);
  TCheckUmaList entry;
  entry.uma = slot->OSUma;
  entry.type = 1;
  CheckHorses().TakeCheckHorseEntry(entry, true);
  w->showMaximized();
  QTableView* g = w->grid();
  g->setCurrentIndex(g->model()->index(4, 1));  // race 2's name on day 1
  test::Settle(p.window());

  const QImage shot = g->viewport()->grab().toImage();
  const auto at = [&](int row, int column, int dx, int dy) {
    const QRect r = g->visualRect(g->model()->index(row, column));
    return shot.pixelColor(dx >= 0 ? r.left() + dx : r.right() + dx + 1,
                           dy >= 0 ? r.top() + dy : r.bottom() + dy + 1);
  };
  const QColor grid = ToQColor(static_cast<Color>(p.vlm().MainWindow.BackColor));
  EXPECT_EQ(at(0, 0, 1, 1), QColor(Qt::blue));            // the race labels
  EXPECT_EQ(at(3, 0, 1, -1), QColor(Qt::black));          // the rule under race 1
  EXPECT_EQ(at(3, 2, 3, -1), QColor(Qt::black));          // across every day
  EXPECT_EQ(at(3, 2, 3, -2), grid);                       // the cell filled above it
  EXPECT_EQ(at(6, 1, -2, -2), QColor(0x00, 0xFF, 0xFF));  // the check-horse winner on aqua
  EXPECT_EQ(at(5, 1, -2, -2), grid);                      // the surface on the grid colour
  EXPECT_EQ(at(4, 1, 0, 3), QColor(0x80, 0x00, 0x00));    // the current cell's frame
  EXPECT_EQ(at(8, 1, -2, -2), grid);                      // race 3: no slot, nothing drawn
  EXPECT_TRUE(g->model()->index(6, 1).data(list_role::kSmaller).toBool());
  const QVariant header = g->model()->headerData(1, Qt::Horizontal, Qt::BackgroundRole);
  EXPECT_EQ(header.value<QBrush>().color(), QColor(0x00, 0xFF, 0x00));

  // The table size (the settings' layout message) sets the unit of the grid.
  for (int size : {0, 4}) {
    p.vlm().SetTableSize(size);
    const int unit = std::max(4, p.vlm().GridFontSize(0));
    EXPECT_EQ(g->verticalHeader()->defaultSectionSize(), unit * 2 + 2) << size;
    EXPECT_EQ(g->columnWidth(0), 2 * unit + 4) << size;
    EXPECT_EQ(g->columnWidth(5), 16 * unit + 4) << size;
  }

  // Shift brings its row of the key guide forward, its release takes it back.
  FunctionKeyGuide& keys = p.vlm().FunctionKeys;
  QKeyEvent shift(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
  QApplication::sendEvent(g, &shift);
  EXPECT_EQ(keys.frontRow(), FunctionKeyGuide::Row::kShift);
  QKeyEvent ctrl(QEvent::KeyRelease, Qt::Key_Shift, Qt::ControlModifier);
  QApplication::sendEvent(g, &ctrl);
  EXPECT_EQ(keys.frontRow(), FunctionKeyGuide::Row::kCtrl);
  QKeyEvent none(QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier);
  QApplication::sendEvent(g, &none);
  EXPECT_EQ(keys.frontRow(), FunctionKeyGuide::Row::kNone);

  // Escape closes it.
  const QPointer<TfmKSei> alive = w;
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(g, &esc);
  test::Settle(p.window());
  EXPECT_TRUE(alive.isNull());
  CheckHorses().ClearCheckHorseList();
  p.vlm().MainWindow.WindowFlag.SetOn(25, false);
}

// The child window's system menu (minimize, maximize, stay on top, restore)
// leaves it working: Shift+F12 does nothing, F12 still closes it.
TEST(TfmKSeiWindowTest, ItsSystemMenuLeavesItsKeysWorking) {
  test::StartedProgram p;
  TfmKSei* w = OpenKSei(p, [](TfmSelSei* s) { s->reject(); });
  ASSERT_NE(w, nullptr);
  QMenu* system = w->systemMenu();
  ASSERT_NE(system, nullptr);
  emit system->aboutToShow();
  int picked = 0;
  for (QAction* a : system->actions()) {
    if (a->isSeparator() || !a->isEnabled() || a->shortcut() == QKeySequence(QKeySequence::Close)) continue;
    if (a->text().contains(Q(u8"閉じる")) || a->text().contains(QStringLiteral("Close"))) continue;
    a->trigger();
    test::Settle(p.window());
    ++picked;
  }
  EXPECT_GT(picked, 0);
  w->showNormal();
  p.window().mdiArea()->setActiveSubWindow(w);
  test::Settle(p.window());
  const QPointer<TfmKSei> alive = w;
  test::PressKey(w->grid(), Qt::Key_F12, Qt::ShiftModifier);
  test::Settle(p.window());
  ASSERT_FALSE(alive.isNull());
  EXPECT_FALSE(w->isHidden());
  test::PressKey(w->grid(), Qt::Key_F12);
  test::Settle(p.window());
  EXPECT_TRUE(alive.isNull() || alive->isHidden());
}

}  // namespace
}  // namespace zelq
