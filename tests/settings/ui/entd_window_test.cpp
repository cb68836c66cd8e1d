// The decompress-and-register window in the started program: opened from the
// main menu on the entry folder, where an archive made with an LZH archiver
// holds a standard-time file.
#include "settings/ui/entd_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <filesystem>

#include "app/command_registry.h"
#include "app/tvlm.h"
#include "app/ui/session_fixture.h"
#include "app/ui/started_program.h"
#include "foundation/cp932.h"
#include "foundation/ui/qt_text.h"
#include "settings/ui/del_mode_dialog.h"

namespace zelq {
namespace {

namespace fs = std::filesystem;

const fs::path kEntdFixtures = ZELQ_SETTINGS_UI_FIXTURES;

void PressOn(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QKeyEvent down(QEvent::KeyPress, key, mods);
  QApplication::sendEvent(w, &down);
  QKeyEvent up(QEvent::KeyRelease, key, mods);
  QApplication::sendEvent(w, &up);
  QApplication::processEvents();
}

// A left click on a cell of the grid.
void ClickCell(QTableWidget* grid, int row, int column, Qt::KeyboardModifiers mods) {
  const QPoint at = grid->visualRect(grid->model()->index(row, column)).center();
  QMouseEvent press(QEvent::MouseButtonPress, at, grid->viewport()->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, mods);
  QApplication::sendEvent(grid->viewport(), &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, grid->viewport()->mapToGlobal(at),
                      Qt::LeftButton, Qt::NoButton, mods);
  QApplication::sendEvent(grid->viewport(), &release);
  QApplication::processEvents();
}

TEST(EntdWindowTest, TheMenuCommandRegistersAStandardTimeArchiveAndKeepsIt) {
  test::StartedProgram p;
  TVLM& v = p.vlm();
  const fs::path entry = SjisToPath(v.EntdDir);
  const fs::path data = SjisToPath(v.VelmorDir);
  fs::create_directories(entry);
  fs::copy_file(kEntdFixtures / "stx.lzh", entry / "stx.lzh");
  EXPECT_EQ(v.GetRaceStx("05242611"), 0);
  bool opened = false;
  test::AnswerModal<TfmEntd>([&](TfmEntd* w) {
    opened = true;
    EXPECT_EQ(w->windowTitle(), Q(u8"ZELQ データ解凍･登録"));
    ASSERT_EQ(w->list().count(), 1);
    EXPECT_EQ(w->list().AtRow(1).name, "stx.lzh");
    EXPECT_FALSE(w->startButton()->isEnabled());
    w->grid()->setCurrentCell(0, 1);
    PressOn(w->grid(), Qt::Key_Space);
    EXPECT_TRUE(w->list().AtRow(1).mark);
    EXPECT_EQ(w->grid()->item(0, 0)->text(), Q(u8"★"));
    EXPECT_TRUE(w->startButton()->isEnabled());
    // With ZELQ_SCREENSHOT_DIR set, its document's picture.
    const QByteArray shots = qgetenv("ZELQ_SCREENSHOT_DIR");
    if (!shots.isEmpty()) {
      w->grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/decompress-register.png"));
    }
    test::AnswerModal<TfmDelMode>(
        [](TfmDelMode* d) { d->findChild<QPushButton*>(QStringLiteral("btnKeep"))->click(); });
    PressOn(w->grid(), Qt::Key_F10);
    EXPECT_EQ(test::ReadAll(data / "STX.DAT"), test::ReadAll(kEntdFixtures / "STX.DAT"));
    EXPECT_FALSE(fs::exists(entry / "STX.DAT"));
    EXPECT_TRUE(fs::exists(entry / "stx.lzh"));
    EXPECT_FALSE(w->list().AtRow(1).mark);  // the list was read again
    EXPECT_EQ(v.GetRaceStx("05242611"), 0);  // read again when the window closes
    PressOn(w->grid(), Qt::Key_Escape);
  });
  ASSERT_TRUE(Commands().Run("bbEntd", 0, OpenContext{0, &p.window()}));
  EXPECT_TRUE(opened);
  EXPECT_EQ(v.GetRaceStx("05242611"), 1458);
  EXPECT_TRUE(p.messenger().texts().empty());
}

TEST(EntdWindowTest, ListsMarksAndSortsWithTheMouseAndTheKeys) {
  test::StartedProgram p;
  const fs::path folder = p.dir() / "downloads";
  fs::create_directories(folder);
  for (const char* n : {"a.lzh", "b.lzh", "c.lzh", "d.lzh"}) test::WriteAll(folder / n, n);
  TfmEntd w(&p.window());
  w.show();
  w.SetFolder(PathToSjis(folder) + "/");
  ASSERT_EQ(w.list().count(), 4);
  // A click on the name column's header sorts by name.
  ClickCell(w.grid(), 0, 1, Qt::NoModifier);
  w.grid()->horizontalHeader()->sectionClicked(1);
  EXPECT_EQ(w.list().AtRow(1).name, "a.lzh");
  EXPECT_EQ(w.panel(3)->text(), Q(u8"ソート状態:ファイル名順(昇順)"));
  // Column 0: a click flips one mark, Shift+click marks the rows between.
  ClickCell(w.grid(), 0, 0, Qt::NoModifier);
  EXPECT_TRUE(w.list().AtRow(1).mark);
  w.grid()->setCurrentCell(1, 1);
  ClickCell(w.grid(), 3, 0, Qt::ShiftModifier);
  EXPECT_TRUE(w.list().AtRow(1).mark);
  EXPECT_TRUE(w.list().AtRow(2).mark && w.list().AtRow(3).mark && w.list().AtRow(4).mark);
  EXPECT_EQ(w.panel(2)->text(), Q(u8"ﾌｧｲﾙ 4個 / 選択ﾌｧｲﾙ 4個"));
  // F5 with marks asks first; No keeps them, Yes reads the folder again.
  PressOn(w.grid(), Qt::Key_F5);
  EXPECT_EQ(p.messenger().texts().back(),
            FromQString(Q(u8" 選択状態がクリアされますが、よろしいでしょうか？  ")));
  EXPECT_EQ(w.list().markedCount(), 4);
  p.messenger().Script(Answer::kYes);
  PressOn(w.grid(), Qt::Key_F5);
  EXPECT_EQ(w.list().markedCount(), 0);
  // Ctrl+A marks all; an empty folder hides the grid.
  PressOn(w.grid(), Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(w.list().markedCount(), 4);
  const fs::path empty = p.dir() / "empty";
  fs::create_directories(empty);
  w.SetFolder(PathToSjis(empty) + "/");
  EXPECT_FALSE(w.grid()->isVisible());
  EXPECT_TRUE(w.emptyLabel()->isVisible());
  EXPECT_FALSE(w.startButton()->isEnabled());
  EXPECT_EQ(w.panel(3)->text(), QString());
  w.reject();
}

}  // namespace
}  // namespace zelq
