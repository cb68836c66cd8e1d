// The main window with screens in it: the activation rule, the client-area
// limits, the function keys of the active screen, the wait window around a
// long job, the built-in editor and the cell hints.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QDockWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QToolTip>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/tvlm.h"
#include "app/ui/child_windows.h"
#include "app/ui/function_key_bar.h"
#include "app/ui/history_panel.h"
#include "app/ui/screen_window.h"
#include "app/ui/side_panel_room.h"
#include "app/ui/simple_editor.h"
#include "app/ui/wait_window.h"
#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/open_text_file.h"
#include "foundation/ui/qt_text.h"
#include "started_program.h"
#include "support/temp_dir.h"

namespace zelq {
namespace {

class ShellWindowTest : public ::testing::Test {
 protected:
  ShellWindowTest() {
    w().resize(1000, 760);
    w().show();
    QApplication::processEvents();
  }
  MainWindow& w() { return env_.window(); }
  TVLM& v() { return env_.vlm(); }

  // A screen with a key on F5 (and Shift+F5 with 24 labels) reporting its codes.
  ScreenWindow* Open(const char* form, const char8_t* caption, const char8_t* key,
                     std::vector<int>* codes) {
    auto* s = new ScreenWindow(form);
    s->setWidget(new QLabel(QString::fromUtf8(reinterpret_cast<const char*>(caption))));
    s->resize(300, 200);
    s->Register(v().GeneralRoot, 0, detail::SjisFromU8(caption));
    std::vector<std::string> labels(24);
    labels[4] = detail::SjisFromU8(key);
    s->SetKeys(12, labels, [codes](int code) { codes->push_back(code); });
    w().AddScreen(s);
    w().mdiArea()->setActiveSubWindow(s);
    QApplication::processEvents();
    return s;
  }
  QString KeyText(int n) { return w().functionKeyBar()->button(n)->text(); }

  test::StartedProgram env_;
};

TEST_F(ShellWindowTest, ActivatedScreensComeBackIntoTheClientAreaAndBringTheirKeys) {
  std::vector<int> codesA, codesB;
  ScreenWindow* a = Open("fmDummyA", u8"画面A", u8"検索", &codesA);
  ScreenWindow* b = Open("fmDummyB", u8"画面B", u8"印刷", &codesB);
  EXPECT_EQ(v().FindFormByCaption(SJ(u8"画面B")), 1);
  EXPECT_TRUE(v().HasOpenChildren(false));
  EXPECT_EQ(KeyText(5), QString::fromUtf8("印刷"));
  EXPECT_EQ(w().historyPanel()->currentItem()->text(0), QString::fromUtf8("画面B"));

  // The limits are the client area less 30 pixels each way.
  const int widthLimit = v().ClientWidthLimit();
  const int heightLimit = v().ClientHeightLimit();
  EXPECT_EQ(widthLimit, w().mdiArea()->width() - 30);
  EXPECT_EQ(heightLimit, w().mdiArea()->height() - 30);
  EXPECT_EQ(v().ClampChildWidth(5000), widthLimit);
  EXPECT_EQ(v().ClampChildHeight(100), 100);

  // A lost screen comes back on activation; one inside stays where it is.
  a->move(-50, 40);
  b->move(60, heightLimit + 10);
  w().mdiArea()->setActiveSubWindow(a);
  QApplication::processEvents();
  EXPECT_EQ(a->pos(), QPoint(0, 40));
  EXPECT_EQ(KeyText(5), QString::fromUtf8("検索"));
  EXPECT_EQ(w().historyPanel()->currentItem()->text(0), QString::fromUtf8("画面A"));
  v().FunctionKeys.Press(5, false);
  w().mdiArea()->setActiveSubWindow(b);
  QApplication::processEvents();
  EXPECT_EQ(b->pos(), QPoint(60, 0));
  EXPECT_EQ(KeyText(5), QString::fromUtf8("印刷"));
  w().functionKeyBar()->button(5)->click();
  EXPECT_EQ(codesA, std::vector<int>{5});
  EXPECT_EQ(codesB, std::vector<int>{5});

  // A maximized screen is left alone.
  b->showMaximized();
  a->move(-20, -20);
  w().mdiArea()->setActiveSubWindow(b);
  QApplication::processEvents();
  EXPECT_TRUE(b->isMaximized());

  // Closing both: the keys go back to "F2".."F12" and the menu panel returns.
  v().ShowMenuPanel(false);
  a->close();
  b->close();
  QApplication::processEvents();
  EXPECT_EQ(KeyText(5), QStringLiteral("F5"));
  EXPECT_FALSE(v().HasOpenChildren(true));
  EXPECT_TRUE(v().MenuPanelVisible);
  EXPECT_EQ(w().historyPanel()->topLevelItem(0)->childCount(), 0);
}

// A screen opened from the bare main window hides the menu panel first and
// sizes itself to the client area: the limits are those of the workspace
// without the panel at once. The panel back beside the one screen left, or a
// workspace grown shorter, leaves the screens whole inside it.
TEST_F(ShellWindowTest, ScreensSizedToTheClientAreaStayWholeAsTheWorkspaceChanges) {
  v().ShowMenuPanel(true);
  QApplication::processEvents();
  const int withPanel = v().ClientWidthLimit();
  v().ShowMenuPanel(false);
  const int without = v().ClientWidthLimit();
  EXPECT_GT(without, withPanel);
  EXPECT_EQ(without, w().mdiArea()->width() - 30);

  std::vector<int> codes;
  ScreenWindow* a = Open("fmDummyA", u8"画面A", u8"検索", &codes);
  ScreenWindow* b = Open("fmDummyB", u8"画面B", u8"印刷", &codes);
  b->setGeometry(30, 30, v().ClientWidthLimit(), v().ClientHeightLimit());
  const QRect area = w().mdiArea()->viewport()->rect();
  ASSERT_TRUE(area.contains(b->geometry()));
  const int height = b->height();
  // The function-key bar grows by a line: the workspace shrinks under b.
  w().functionKeyBar()->setMinimumHeight(w().functionKeyBar()->height() + 20);
  QApplication::processEvents();
  EXPECT_LT(w().mdiArea()->viewport()->height(), area.height());
  EXPECT_TRUE(w().mdiArea()->viewport()->rect().contains(b->geometry())) << b->y();
  EXPECT_EQ(b->height(), height);  // moved, not shrunk
  // a closes: the panel returns beside b, which shrinks into what is left.
  a->close();
  QApplication::processEvents();
  EXPECT_TRUE(v().MenuPanelVisible);
  EXPECT_LT(w().mdiArea()->viewport()->width(), area.width());
  EXPECT_TRUE(w().mdiArea()->viewport()->rect().contains(b->geometry()))
      << b->x() << "," << b->y() << " " << b->width() << "x" << b->height();
  b->close();
  QApplication::processEvents();
}

// The main window made narrower: a screen as wide as the workspace shrinks
// with it, so that its close box stays in view.
TEST_F(ShellWindowTest, AScreenAsWideAsTheWorkspaceShrinksWithTheMainWindow) {
  v().ShowMenuPanel(false);
  QApplication::processEvents();
  std::vector<int> codes;
  ScreenWindow* a = Open("fmDummyA", u8"画面A", u8"検索", &codes);
  const QSize client = w().mdiArea()->viewport()->size();
  a->setGeometry(0, 0, client.width(), client.height() / 2);
  w().resize(w().width() - 200, w().height());
  QApplication::processEvents();
  const QRect now = w().mdiArea()->viewport()->rect();
  EXPECT_LT(now.width(), client.width());
  EXPECT_TRUE(now.contains(a->geometry()))
      << a->x() << "," << a->y() << " " << a->width() << "x" << a->height();
  a->close();
  QApplication::processEvents();
}

// On a small screen a wide panel shown beside the menu panel and a screen:
// the menu panel gives way, the panel asked for stays, the workspace stays
// usable.
TEST_F(ShellWindowTest, TheMenuPanelGivesWayWhenTheWorkspaceWouldBeTooNarrow) {
  v().ShowMenuPanel(false);
  std::vector<int> codes;
  ScreenWindow* a = Open("fmDummyA", u8"画面A", u8"検索", &codes);
  v().ShowMenuPanel(true);
  QApplication::processEvents();
  ASSERT_TRUE(v().MenuPanelVisible);
  ASSERT_GE(w().mdiArea()->viewport()->width(), kUsableWorkspaceWidth);
  auto* dock = new QDockWidget(QStringLiteral("チェック馬"), &w());
  auto* body = new QLabel(QStringLiteral("list"));
  body->setMinimumWidth(w().mdiArea()->viewport()->width() - kUsableWorkspaceWidth + 60);
  dock->setWidget(body);
  w().addDockWidget(Qt::RightDockWidgetArea, dock);
  dock->show();
  QApplication::processEvents();
  QApplication::processEvents();
  EXPECT_TRUE(dock->isVisible());
  EXPECT_FALSE(v().MenuPanelVisible);
  EXPECT_GE(w().mdiArea()->viewport()->width(), kUsableWorkspaceWidth);
  // Without a screen open the panels stay as they are.
  a->close();
  QApplication::processEvents();
  delete dock;
  QApplication::processEvents();
}

// A window the user left past an edge stays there as the workspace changes,
// and a workspace that grows moves no window; at exit the panel coming back
// beside the last screen leaves it where it was, for it to save its place.
TEST_F(ShellWindowTest, WindowsPlacedByTheUserStayWhereTheyWere) {
  v().ShowMenuPanel(false);
  QApplication::processEvents();
  std::vector<int> codes;
  ScreenWindow* a = Open("fmDummyA", u8"画面A", u8"検索", &codes);
  ScreenWindow* b = Open("fmDummyB", u8"画面B", u8"印刷", &codes);
  const QSize client = w().mdiArea()->viewport()->size();
  // a hangs past the right edge; b sits inside, 40 px from the left.
  a->setGeometry(client.width() - 100, 10, 300, 200);
  b->setGeometry(40, 20, 200, 150);
  const QRect aPlace = a->geometry(), bPlace = b->geometry();
  // The function-key bar grows by a line, then back: the workspace shrinks
  // and grows in height only.
  const int keyBar = w().functionKeyBar()->minimumHeight();
  w().functionKeyBar()->setMinimumHeight(w().functionKeyBar()->height() + 20);
  QApplication::processEvents();
  w().functionKeyBar()->setMinimumHeight(keyBar);
  QApplication::processEvents();
  EXPECT_EQ(a->geometry(), aPlace);
  EXPECT_EQ(b->geometry(), bPlace);
  // At exit (the screens close without questions) b closes first; the panel
  // comes back beside a, which keeps its place until it closes.
  v().Closing = true;
  b->close();
  QApplication::processEvents();
  EXPECT_TRUE(v().MenuPanelVisible);
  EXPECT_EQ(a->geometry(), aPlace);
  a->close();
  QApplication::processEvents();
  v().Closing = false;
}

TEST_F(ShellWindowTest, ArrangingKeepsTheUsersOwnSizesAndNoScreenComesBackTooSmall) {
  std::vector<int> codes;
  ScreenWindow* a = Open("fmDummyA", u8"画面A", u8"検索", &codes);
  ScreenWindow* b = Open("fmDummyB", u8"画面B", u8"印刷", &codes);
  const QRect own(20, 30, 420, 260);
  a->setGeometry(own);
  EXPECT_EQ(UserGeometry(a), own);
  // "並べて表示" and "重ねて表示" place the windows for the moment only.
  for (void (*arrange)(QMdiArea*) : {&TileWithinClient, &CascadeWithinClient, &TileWithinClient}) {
    arrange(w().mdiArea());
    QApplication::processEvents();
    EXPECT_EQ(UserGeometry(a), own);
  }
  EXPECT_NE(a->geometry(), own);
  // Sized by the user afterwards: that size is his, the tile's place stays not.
  a->resize(380, 240);
  EXPECT_EQ(UserGeometry(a), QRect(own.topLeft(), QSize(380, 240)));
  a->move(5, 6);
  EXPECT_EQ(UserGeometry(a), QRect(5, 6, 380, 240));
  b->close();

  // A screen given a size smaller than its controls need (a stored size)
  // grows to that size when it comes to the front.
  auto* c = new ScreenWindow("fmDummyC");
  auto* page = new QWidget;
  auto* rows = new QVBoxLayout(page);
  for (int i = 0; i < 6; ++i)
    rows->addWidget(new QPushButton(QStringLiteral("ボタンの見出し %1").arg(i)));
  c->setWidget(page);
  c->Register(v().GeneralRoot, 0, SJ(u8"画面C"));
  w().AddScreen(c);
  c->resize(60, 40);
  c->ShowWindow();
  QApplication::processEvents();
  EXPECT_GE(c->width(), c->minimumSizeHint().width());
  EXPECT_GE(c->height(), c->minimumSizeHint().height());
  a->close();
  c->close();
  QApplication::processEvents();
}

TEST_F(ShellWindowTest, ShiftBringsTheShiftRowOfTheActiveScreen) {
  std::vector<int> codes;
  auto* s = new ScreenWindow("fmDummy");
  auto* edit = new QPlainTextEdit;
  s->setWidget(edit);
  s->Register(v().GeneralRoot, 0, "S");
  std::vector<std::string> labels(24);
  labels[4] = "F5";
  labels[16] = "SF5";
  s->SetKeys(24, labels, [&](int code) { codes.push_back(code); });
  w().AddScreen(s);
  w().mdiArea()->setActiveSubWindow(s);
  QApplication::processEvents();
  EXPECT_EQ(KeyText(5), QStringLiteral("F5"));

  QKeyEvent shiftDown(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
  QApplication::sendEvent(edit, &shiftDown);
  EXPECT_EQ(KeyText(5), QStringLiteral("SF5"));
  QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::ShiftModifier);
  QApplication::sendEvent(edit, &f5);
  QKeyEvent shiftUp(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
  QApplication::sendEvent(edit, &shiftUp);
  EXPECT_EQ(KeyText(5), QStringLiteral("F5"));
  QKeyEvent plainF5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
  QApplication::sendEvent(edit, &plainF5);
  EXPECT_EQ(codes, (std::vector<int>{25, 5}));
  s->close();
}

TEST_F(ShellWindowTest, WaitWindowShowsAroundALongJobAndItsStopEndsIt) {
  auto shownWait = [] {
    QWidget* shown = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets()) {
      if (t->objectName() == QStringLiteral("fmWait") && t->isVisible()) shown = t;
    }
    return shown;
  };
  QString stoppingText;
  const int done = RunWithWait(&w(), false, [&](WaitSession& wait) {
    QWidget* seen = shownWait();
    EXPECT_NE(seen, nullptr);
    EXPECT_FALSE(w().isEnabled());
    int n = 0;
    for (; n < 1000 && seen != nullptr; ++n) {
      if (wait.PollWait(SJ(u8"読み込み中"))) break;
      if (n == 3) seen->findChild<QPushButton*>(QStringLiteral("btnStop"))->click();
    }
    if (seen != nullptr) stoppingText = seen->findChild<QLabel*>(QStringLiteral("lbWait"))->text();
    return n;
  });
  EXPECT_EQ(done, 4);  // the poll after the stop ends the job
  EXPECT_EQ(stoppingText, QString::fromUtf8("まもなく中断しますので そのままお待ちください"));
  EXPECT_EQ(shownWait(), nullptr);
  EXPECT_TRUE(w().isEnabled());

  // Close-on-stop: the window goes at once, the job still sees the stop.
  WaitWindow wait(&w(), true);
  wait.Begin();
  EXPECT_TRUE(wait.isVisible());
  EXPECT_EQ(wait.windowTitle(), QString::fromUtf8("しばらくお待ちください"));
  EXPECT_EQ(wait.stopButton()->text(), QString::fromUtf8("中断"));
  wait.stopButton()->click();
  EXPECT_FALSE(wait.isVisible());
  EXPECT_TRUE(w().isEnabled());
  EXPECT_TRUE(wait.session().PollWait("x"));
}

TEST_F(ShellWindowTest, BuiltInEditorOpensTextFilesAsAScreen) {
  const std::string file = PathToSjis(env_.dir() / "memo.txt");
  test::WriteAll(env_.dir() / "memo.txt", SJ(u8"一行目\r\n二行目\r\n"));
  v().MainWindow.WindowFlag.SetOn(35, true);
  OpenTextFile(file);
  QApplication::processEvents();
  auto* editor = w().mdiArea()->subWindowList().size() == 1
                     ? qobject_cast<SimpleEditorWindow*>(w().mdiArea()->subWindowList().front())
                     : nullptr;
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->windowTitle(), ToQString(SJ(u8"簡易エディタ[") + file + "]"));
  EXPECT_EQ(editor->editor()->toPlainText(), QString::fromUtf8("一行目\n二行目\n"));
  EXPECT_FALSE(v().MenuPanelVisible);

  editor->editor()->moveCursor(QTextCursor::End);
  editor->editor()->insertPlainText(QString::fromUtf8("三行目\n"));
  env_.messenger().Script(Answer::kYes);  // closing asks; Yes saves
  editor->close();
  QApplication::processEvents();
  EXPECT_TRUE(w().mdiArea()->subWindowList().isEmpty());
  EXPECT_EQ(test::ReadAll(env_.dir() / "memo.txt"), SJ(u8"一行目\r\n二行目\r\n三行目\r\n"));
}

TEST_F(ShellWindowTest, TableSizeMenuStoresTheSizeAndTicksItsItem) {
  EXPECT_TRUE(w().findAction(QStringLiteral("mmTableSize1"))->isChecked());  // default "普通"
  QAction* large = w().findAction(QStringLiteral("mmTableSize3"));
  EXPECT_EQ(large->text(), QString::fromUtf8("大きい"));
  large->trigger();
  EXPECT_EQ(v().MainWindow.WindowFlag.At(6), '3');
  EXPECT_EQ(v().GridFontSize(1), 13);
  v().SetTableSize(0);  // from elsewhere: the window follows the broadcast
  EXPECT_TRUE(w().findAction(QStringLiteral("mmTableSize0"))->isChecked());
  EXPECT_FALSE(large->isChecked());
}

TEST_F(ShellWindowTest, GridHintAnswersShowBelowTheCell) {
  auto* s = new ScreenWindow("fmDummy");
  QStandardItemModel model(2, 2);
  auto* item = new QStandardItem(QStringLiteral("x"));
  item->setData(QString::fromUtf8("コメントです"), Qt::UserRole + 0x4B4);
  model.setItem(0, 0, item);
  auto* view = new QTableView;
  view->setModel(&model);
  s->setWidget(view);
  s->Register(v().GeneralRoot, 0, "S");
  w().AddScreen(s);
  QApplication::processEvents();
  const QRect cell = view->visualRect(model.index(0, 0));
  QHelpEvent tip(QEvent::ToolTip, cell.center(), view->viewport()->mapToGlobal(cell.center()));
  EXPECT_TRUE(QApplication::sendEvent(view->viewport(), &tip));
  EXPECT_EQ(QToolTip::text(), QString::fromUtf8("コメントです"));
  EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipBase), QColor(0xC0, 0xFF, 0xFF));
  QToolTip::hideText();
  s->close();
}

}  // namespace
}  // namespace zelq
