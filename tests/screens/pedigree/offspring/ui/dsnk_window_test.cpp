// The offspring list "産駒一覧" in the started program over a generated
// season: "ファイル" > "産駒データ" > "産駒データ検索", the ages and F10, the
// check-horse panel's "産駒データ画面で一覧", the close question; every tab,
// the header sorts against the stored records and a dragged sire name.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabBar>
#include <QTableView>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/command_registry.h"
#include "app/function_keys.h"
#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/session_fixture.h"
#include "app/ui/started_program.h"
#include "foundation/blank_text.h"
#include "foundation/data_paths.h"
#include "foundation/jv_layouts_master.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_case.h"
#include "foundation/ui/file_chooser_dialog.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "foundation/vga_colors.h"
#include "foundation/width_convert.h"
#include "screens/pedigree/offspring/dsnk_columns.h"
#include "screens/pedigree/offspring/dsnk_settings.h"
#include "screens/pedigree/offspring/ui/dsnk_window.h"
#include "screens/pedigree/table/ui/khyo_window.h"
#include "store/keyed_record_file.h"
#include "store/sanku_files.h"
#include "support/temp_dir.h"
#include "userdata/check_lists_state.h"

namespace zelq {
namespace {

// Casting each subwindow leaves out windows of other kinds. The creation order of subWindowList
// puts the newest list at the end, which DsnkOpened relies on.
std::vector<TfmDsnk*> DsnkWindows(test::StartedProgram& p) {
  std::vector<TfmDsnk*> out;
  for (QMdiSubWindow* sub : p.window().mdiArea()->subWindowList()) {
    if (auto* w = qobject_cast<TfmDsnk*>(sub)) out.push_back(w);
  }
  return out;
}

// The newest list after `act` opened one.
TfmDsnk* DsnkOpened(test::StartedProgram& p, const std::function<void()>& act) {
  // The count is taken before `act`, so a command that opens nothing, or more than one list, gives
  // null instead of an older window.
  const size_t before = DsnkWindows(p).size();
  act();
  test::Settle(p.window());
  const std::vector<TfmDsnk*> all = DsnkWindows(p);
  return all.size() == before + 1 ? all.back() : nullptr;
}

// The events go directly to the widget and do not depend on the focus. Queued events are handled
// before the return, but work that takes longer still needs a Settle.
void DsnkPress(QWidget* w, int key) {
  QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(w, &down);
  QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
  QApplication::sendEvent(w, &up);
  QApplication::processEvents();
}

// The stored offspring records of the ages, both sex files.
int DsnkStoredFoals(int lowest, int highest) {
  int n = 0;
  for (int a = lowest; a <= highest; ++a) {
    for (int s = 1; s <= 2; ++s) {
      std::string bytes;
      // A file is named by the two digits of the birth year: in 2024 the age 3 reads "21", and the
      // modulo keeps two digits across a century. A file that cannot be read adds nothing.
      if (ReadStoreFileWhole(SankuFilePath(StrFormat("%2.2d", (Vlm().CurYear - a) % 100), s, 'D'),
                             &bytes)) {
        n += static_cast<int>(bytes.size() / kSkRecordSize);
      }
    }
  }
  return n;
}

// The names of the horse's record as the horse master holds them.
std::string DsnkStoredName(std::string_view key, int entry) {
  std::string um;
  // A horse missing from the master gives an empty name. Entry 0 is compared with the sire column
  // below and entry 1 with the dam column.
  if (!Vlm().GetUmaRecordByCode(key, 0, um)) return {};
  return ZenkakuFieldText(jv::UmView(um).Text(jv::Um::Ketto3Bamei, entry), 36);
}

// Grid rows count from 0 here, while RowToIndex counts from 1.
QString DsnkCellText(TfmDsnk* w, int row, int column) {
  return w->grid()->model()->index(row, column).data().toString();
}

void DsnkClickHeader(TfmDsnk* w, int column) {
  QHeaderView* h = w->grid()->horizontalHeader();
  // The point lies 4 pixels inside the section at half height. It is in viewport coordinates, so
  // the column has to be scrolled into view for the click to reach it.
  const QPointF at(h->sectionViewportPosition(column) + 4, h->height() / 2);
  // A header view receives its mouse events through its viewport, and a section click needs both
  // the press and the release on the same section. The release names the left button but reports
  // none as still held.
  QMouseEvent press(QEvent::MouseButtonPress, at, h->viewport()->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(h->viewport(), &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, h->viewport()->mapToGlobal(at),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(h->viewport(), &release);
  QApplication::processEvents();
}

// "産駒データ検索" with the ages, searched by F10.
TfmDsnk* DsnkSearchedList(test::StartedProgram& p, int lowest, int highest) {
  TfmDsnk* w = DsnkOpened(p, [&] {
    ASSERT_TRUE(Commands().Run("btnSanku", 0, OpenContext{0, &p.window()}));
  });
  // Null is passed on, so each test asserts on the result before using it.
  if (w == nullptr) return nullptr;
  w->ageLow()->setValue(lowest);
  w->ageHigh()->setValue(highest);
  DsnkPress(w->prompt(), Qt::Key_F10);
  test::Settle(p.window());
  return w;
}

TEST(DsnkWindowTest, GenerationsByF10ThenTheCheckHorsesAndTheCloseQuestion) {
  test::StartedProgram p;
  p.RegisterSmallSeason();
  p.window().show();
  TVLM& v = p.vlm();
  TfmDsnk* w = DsnkOpened(p, [&] {
    ASSERT_TRUE(Commands().Run("btnSanku", 0, OpenContext{0, &p.window()}));
  });
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), Q(u8"産駒データ一覧"));
  // The node is looked up and checked before its parent is read through the pointer.
  ASSERT_NE(v.History.Find(w->node()), nullptr);
  // A list opened from the main window with node 0 hangs under the general root, unlike the dam's
  // list further down, whose parent is the list it was called from.
  EXPECT_EQ(v.History.Find(w->node())->parent, v.GeneralRoot);
  EXPECT_TRUE(w->prompt()->isVisibleTo(w));
  EXPECT_EQ(w->prompt()->text(), Q(u8"年齢の範囲を指定し、検索ボタンを押して下さい"));
  EXPECT_EQ(w->ageLow()->value(), 0);
  EXPECT_EQ(w->ageHigh()->value(), 2);
  EXPECT_EQ(v.FunctionKeys.Label(FunctionKeyGuide::Row::kNone, 10), SJ(u8"検索"));
  // The range differs from the starting 0 to 2, so a search that ignored the boxes would be caught
  // by the count.
  w->ageLow()->setValue(2);
  w->ageHigh()->setValue(3);
  DsnkPress(w->prompt(), Qt::Key_F10);
  test::Settle(p.window());
  // The expected number comes from the sizes of the store files and not from the list, which makes
  // it an independent check.
  const int stored = DsnkStoredFoals(2, 3);
  ASSERT_GT(stored, 0);
  EXPECT_EQ(w->list().Count(), stored);
  EXPECT_EQ(w->grid()->model()->rowCount(), stored);
  EXPECT_TRUE(w->grid()->isVisibleTo(w));
  EXPECT_EQ(w->title()->text(),
            Q(u8"対象世代の産駒データ一覧  (合計 ") + QString::number(stored) + Q(u8" 頭)"));

  // Two of them as check horses, listed from the check-horse panel.
  const std::string first = w->list().Rows[0].UXCode.str();
  const std::string last = w->list().Rows.back().UXCode.str();
  // The keys were copied as strings, so they do not depend on the list's rows any more.
  ASSERT_TRUE(CheckHorses().AddCheckHorse(first, 0));
  ASSERT_TRUE(CheckHorses().AddCheckHorse(last, 0));
  TfmDsnk* checks = DsnkOpened(p, [&] {
    // The panel's action is found by object name and triggered directly, so the panel itself need
    // not be clicked.
    QAction* item = p.window().findChild<QAction*>(QStringLiteral("pmCULSanku198"));
    ASSERT_NE(item, nullptr);
    item->trigger();
  });
  ASSERT_NE(checks, nullptr) << (p.messenger().texts().empty() ? "" : p.messenger().texts().back());
  EXPECT_EQ(checks->windowTitle(), Q(u8"産駒データ一覧"));
  EXPECT_EQ(checks->list().Count(), 2);
  EXPECT_EQ(checks->title()->text(), Q(u8"産駒データ一覧  (合計 2 頭)"));
  std::vector<std::string> keys;
  for (const TSankuData& r : checks->list().Rows) keys.push_back(r.UXCode.str());
  // Both sides are sorted, because the order in which the check horses are listed is not tested.
  std::sort(keys.begin(), keys.end());
  std::vector<std::string> expected{first, last};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(keys, expected);

  // A dam's foals, as the horse searches' "兄弟馬(未登録馬も含む)" ask for them.
  const TSankuData& foal = w->list().Rows[0];
  // `foal` refers into the rows of `w`, which stays open and is not searched again while the
  // reference is in use.
  const int dam = foal.DamCode();
  std::string damName = DsnkStoredName(foal.UXCode.view(), 1);
  TfmDsnk* dams = DsnkOpened(p, [&] {
    // The 2 asks for a dam's foals. The name is passed along and comes back in the window title
    // and the heading.
    v.Screens().Call(DispSankuListReq{dam, 2, damName}, OpenContext{w->node(), w});
  });
  ASSERT_NE(dams, nullptr);
  EXPECT_EQ(dams->windowTitle(), Q(u8"産駒検索【") + ToQString(damName) + Q(u8"】"));
  EXPECT_EQ(v.History.Find(dams->node())->parent, w->node());
  // At least one row is certain, since the foal that supplied the dam's code is hers.
  ASSERT_GE(dams->list().Count(), 1);
  for (const TSankuData& r : dams->list().Rows) EXPECT_EQ(r.DamCode(), dam);
  EXPECT_EQ(dams->title()->text(), Q(u8"【母】") + ToQString(damName) +
                                       Q(u8"の産駒データ一覧  (合計 ") +
                                       QString::number(dams->list().Count()) + Q(u8" 頭)"));

  // Closing asks while it holds rows; No keeps it open.
  p.messenger().Script(Answer::kNo);
  // close() gives false when the window refuses, so `w` is still valid for the second attempt with
  // Yes.
  EXPECT_FALSE(w->close());
  EXPECT_EQ(p.messenger().texts().back(), SJ(u8" 産駒画面を終了しますか？  "));
  p.messenger().Script(Answer::kYes);
  EXPECT_TRUE(w->close());
  test::Settle(p.window());
  EXPECT_EQ(DsnkWindows(p).size(), 2u);  // the check horses' and the dam's
}

TEST(DsnkWindowTest, TabsSortsAgainstTheStoredRecordsAndADraggedSireName) {
  test::StartedProgram p;
  p.RegisterSmallSeason();
  p.window().show();
  // Header clicks need their columns in view, and a wide window gives the sixteen columns of the
  // first tab more room.
  p.window().resize(1500, 800);
  TfmDsnk* w = DsnkSearchedList(p, 0, 5);
  ASSERT_NE(w, nullptr);
  // The sort checks below read the first three rows, so a shorter list could not carry them.
  ASSERT_GT(w->list().Count(), 3);
  const int counts[] = {16, 9, 14, 7, 12, 9};
  // Running backwards ends on tab 0, the one with 16 columns. The checks after the loop use its
  // columns 6, 7 and 13.
  for (int tab = kDsnkTabs - 1; tab >= 0; --tab) {
    w->tabs()->setCurrentIndex(tab);
    EXPECT_EQ(w->grid()->model()->columnCount(), counts[tab]) << tab;
    EXPECT_FALSE(DsnkCellText(w, 0, 2).isEmpty()) << tab;  // the name on every tab
  }
  // With ZELQ_SCREENSHOT_DIR set, its document's picture.
  if (const QByteArray shots = qgetenv("ZELQ_SCREENSHOT_DIR"); !shots.isEmpty()) {
    // Reached only with the variable set. The result of save is not checked, so the picture has no
    // effect on the outcome of the test.
    w->resize(1400, 420);
    test::Settle(p.window());
    w->grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/offspring-list.png"));
  }

  // "種牡馬名": ascending, each row's names those of its horse master record.
  DsnkClickHeader(w, 6);
  EXPECT_EQ(w->list().SortItem, 6);
  EXPECT_TRUE(w->list().SortAscending);
  // The sorted column is marked by a lime heading while its neighbour keeps the plain green, so
  // both colours are checked.
  EXPECT_EQ(
      w->grid()->model()->headerData(6, Qt::Horizontal, Qt::BackgroundRole).value<QBrush>().color(),
      ToQColor(vga::kLime));
  EXPECT_EQ(
      w->grid()->model()->headerData(7, Qt::Horizontal, Qt::BackgroundRole).value<QBrush>().color(),
      ToQColor(vga::kGreen));
  for (int r = 0; r < 3; ++r) {
    const std::string key =
        w->list().Rows[static_cast<size_t>(w->list().RowToIndex(r + 1))].UXCode.str();
    EXPECT_EQ(FromQString(DsnkCellText(w, r, 6)), DsnkStoredName(key, 0)) << key;
    EXPECT_EQ(FromQString(DsnkCellText(w, r, 7)), DsnkStoredName(key, 1)) << key;
    if (r > 0) {
      // Neighbours may be equal, as one sire can have several foals in the list. The comparison
      // ignores case.
      EXPECT_LE(
          CompareTextCI(FromQString(DsnkCellText(w, r - 1, 6)), FromQString(DsnkCellText(w, r, 6))),
          0);
    }
  }
  // A sire name dragged from its cell.
  EXPECT_EQ(w->DragText(6, 1), FromQString(DsnkCellText(w, 0, 6)));
  // DragText takes the column first and then the row counted from 1. The price column offers no
  // text to drag.
  EXPECT_EQ(w->DragText(13, 1), "");
  const QRect cell = w->grid()->visualRect(w->grid()->model()->index(0, 6));
  // Sends one left-button event to the grid's viewport. During press and move the button counts as
  // held, on release no longer.
  const auto mouse = [&](QEvent::Type type, QPoint at) {
    QMouseEvent e(
        type, QPointF(at), w->grid()->viewport()->mapToGlobal(QPointF(at)), Qt::LeftButton,
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w->grid()->viewport(), &e);
  };
  // The release is scheduled before the press, because a drag runs its own event loop inside the
  // move and the lines after it would wait for the drag to end. The lambda holds `mouse` and
  // `cell` by reference, so the Settle below must let it fire before they go out of scope.
  QTimer::singleShot(50, [&] { mouse(QEvent::MouseButtonRelease, cell.center() + QPoint(40, 0)); });
  mouse(QEvent::MouseButtonPress, cell.center());
  // 40 pixels are well past Qt's usual start distance for a drag, so the move counts as one.
  mouse(QEvent::MouseMove, cell.center() + QPoint(40, 0));
  test::Settle(p.window());

  // "取引価格": the highest first; a second click only reverses.
  DsnkClickHeader(w, 13);
  // Unlike the sire name, the price starts in descending order on its first click.
  EXPECT_FALSE(w->list().SortAscending);
  const std::string top = w->list().Rows[static_cast<size_t>(w->list().RowToIndex(1))].UXCode.str();
  const std::string sale = Vlm().GetSaleText(top, 0, 0);
  // A horse without a sale has an empty text in the store and shows the fixed no-sale text, so the
  // check holds for either case.
  EXPECT_EQ(FromQString(DsnkCellText(w, 0, 13)), sale.empty() ? std::string(kNoSaleText) : sale);
  const QString firstPrice = DsnkCellText(w, 0, 13);
  DsnkClickHeader(w, 13);
  EXPECT_TRUE(w->list().SortAscending);
  // After the reversal the former first price stands in the last row. Texts are compared instead
  // of keys, so horses with equal prices do not matter.
  EXPECT_EQ(DsnkCellText(w, w->list().Count() - 1, 13), firstPrice);
  // Scrolled to the far right, the first column is still in view.
  w->resize(500, 420);
  test::Settle(p.window());
  QScrollBar* across = w->grid()->horizontalScrollBar();
  // A maximum above 0 proves that the columns no longer fit. Without that the scroll would move
  // nothing and the check of the fixed column would mean little.
  ASSERT_GT(across->maximum(), 0);
  across->setValue(across->maximum());
  test::Settle(p.window());
  // The fixed column is a second table view inside the grid. Pixel 1 still falling on column 0
  // shows that it did not scroll along, and the shared model keeps its rows and their order the
  // same as the grid's.
  const QList<QTableView*> fixed = w->grid()->findChildren<QTableView*>();
  ASSERT_EQ(fixed.size(), 1);
  EXPECT_TRUE(fixed[0]->isVisible());
  EXPECT_EQ(fixed[0]->columnAt(1), 0);
  EXPECT_EQ(fixed[0]->model(), w->grid()->model());
  // The enlargement is kept in [SANKU] WindowFlag when the window closes.
  QAction* large = w->findChild<QAction*>(QStringLiteral("mmLarge"));
  ASSERT_NE(large, nullptr);
  large->trigger();
  // The list still holds rows, so closing asks and needs a Yes.
  p.messenger().set_fallback(Answer::kYes);
  EXPECT_TRUE(w->close());
  test::Settle(p.window());
  // The setting is read only after the window has closed, as that is when it is written. Only its
  // first three characters are compared.
  EXPECT_EQ(DsnkSettings().WindowFlag.text().substr(0, 3), "111");
}

// Space marks two rows, "マークしたデータを削除する" removes them, the pop-up's
// "… の血統表" opens the pedigree table and F8 "★画面イメージCSV形式出力"
// writes the tab "基本" with its field names.
TEST(DsnkWindowTest, MarksRemovalPopupTableAndScreenImageCsv) {
  test::StartedProgram p;
  p.RegisterSmallSeason();
  p.window().show();
  TfmDsnk* w = DsnkSearchedList(p, 0, 5);
  ASSERT_NE(w, nullptr);
  const int rows = w->list().Count();
  ASSERT_GT(rows, 3);
  // Gives the key shown in a grid row counted from 1, whatever the sort order.
  const auto keyAt = [w](int row) {
    return w->list().Rows[static_cast<size_t>(w->list().RowToIndex(row))].UXCode.str();
  };
  // Row 2 counted from 1 lies between the two rows marked below, which are 0 and 2 counted from 0.
  // Once they are gone it must move up to row 1.
  const std::string kept = keyAt(2);
  for (int row : {0, 2}) {
    // Space acts on the current row, so the current cell is set anew for each mark and the test
    // does not depend on where the key leaves it.
    w->grid()->setCurrentIndex(w->grid()->model()->index(row, 2));
    DsnkPress(w->grid(), Qt::Key_Space);
  }
  EXPECT_EQ(DsnkCellText(w, 0, 0), Q(u8"★"));
  EXPECT_EQ(DsnkCellText(w, 1, 0), QString());
  EXPECT_EQ(DsnkCellText(w, 2, 0), Q(u8"★"));
  p.messenger().Script(Answer::kYes);
  // The question comes up inside trigger, so its Yes has to be queued before.
  w->findChild<QAction*>(QStringLiteral("mmDelMarkData"))->trigger();
  test::Settle(p.window());
  EXPECT_EQ(p.messenger().texts().back(), SJ(u8"マークしたデータをクリアしますか？"));
  // This has to hold before keyAt is used again, as the rows have moved.
  ASSERT_EQ(w->list().Count(), rows - 2);
  EXPECT_EQ(w->grid()->model()->rowCount(), rows - 2);
  EXPECT_EQ(keyAt(1), kept);
  EXPECT_NE(w->title()->text().indexOf(QString::number(rows - 2)), -1);

  // The pop-up of the first row: its pedigree table.
  const auto tables = [&p] {
    // Counts the open pedigree tables. The difference before and after shows that the action
    // opened exactly one.
    int n = 0;
    for (QMdiSubWindow* sub : p.window().mdiArea()->subWindowList()) {
      if (qobject_cast<TfmKHyo*>(sub) != nullptr) ++n;
    }
    return n;
  };
  const int before = tables();
  QMenu* popup = w->BuildPopup(1, 2);
  auto* table = popup->findChild<QAction*>(QStringLiteral("pmKettoHyo"));
  // The action is looked up by object name, so a renamed one ends the test here and not with a
  // null pointer in the next line.
  ASSERT_NE(table, nullptr);
  EXPECT_TRUE(table->text().endsWith(Q(u8" の血統表"))) << table->text().toStdString();
  table->trigger();
  test::Settle(p.window());
  EXPECT_EQ(tables(), before + 1) << (p.messenger().texts().empty() ? ""
                                                                    : p.messenger().texts().back());
  popup->close();

  // F8, "★画面イメージCSV形式出力".
  const std::filesystem::path out = p.dir() / "offspring.csv";
  w->setFocus();
  w->grid()->setFocus();
  DsnkPress(w->grid(), Qt::Key_F8);
  // F8 has to leave its menu open without blocking, because the menu is fetched after the key
  // press has returned.
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->objectName(), QStringLiteral("pmTextOut"));
  QAction* csv = menu->findChild<QAction*>(QStringLiteral("CSV1"));
  ASSERT_NE(csv, nullptr);
  EXPECT_EQ(csv->text(), Q(u8"★画面イメージCSV形式出力"));
  // The file dialog is modal, so its answer is prepared before the action is triggered. The path
  // lies in the program's own directory.
  test::AnswerModal<FileChooserDialog>([&out](FileChooserDialog* d) {
    d->nameEdit()->setText(QString::fromStdString(out.string()));
    d->accept();
  });
  // The menu is closed before the export starts, so that no open popup is in the way of the file
  // dialog. `csv` is still used afterwards, which is why closing must not delete the menu at once.
  menu->close();
  csv->trigger();
  test::Settle(p.window());
  ASSERT_TRUE(std::filesystem::exists(out));
  const std::string text = test::ReadAll(out);
  // The file starts with eighteen field names in code page 932. The "1," after the line end shows
  // that the first data row follows directly with its number.
  EXPECT_TRUE(
      text.starts_with(SJ(u8"No.,状態,馬名,Ｃ馬,性別,年齢,毛色,父名,母名,母父名,生産者,"
                          u8"産地,生年月日,所属,調教師,取引価格,血統登録番号,更新日\r\n1,")))
      << text.substr(0, 200);
  // One line feed for each remaining row and one for the heading: 12 rows found leave 10 after the
  // removal and give 11. This also requires that no field contains a line break.
  EXPECT_EQ(static_cast<int>(std::count(text.begin(), text.end(), '\n')), rows - 2 + 1);
  // The window must accept input again once the export is done.
  EXPECT_TRUE(w->isEnabled());
  p.messenger().set_fallback(Answer::kYes);
  EXPECT_TRUE(w->close());
  test::Settle(p.window());
}

}  // namespace
}  // namespace zelq
