// The class list's commands on the offscreen platform, in the program as
// main() starts it, over the registered generated season: "&S :
// 種牡馬(現役産駒有)" asks a name and selects its row, a double click on an
// age cell lists the stored horses of that sire and age, Enter on the name
// opens the pedigree table, Space marks, the marked sires' offspring go to
// the horse search, and the pop-up registers a check sire through the
// check-type dialog.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTableView>
#include <QToolButton>
#include <string>
#include <vector>

#include "../../../../app/ui/session_fixture.h"
#include "../../../../app/ui/started_program.h"
#include "../../../../support/fake_common_dialogs.h"
#include "app/tvlm.h"
#include "foundation/data_paths.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/grid_model.h"
#include "foundation/ui/qt_text.h"
#include "screens/horse/search/ui/suma_window.h"
#include "screens/pedigree/class_lists/ui/ketto_list_stored_horses.h"
#include "screens/pedigree/class_lists/ui/ketto_list_window.h"
#include "screens/pedigree/class_lists/ui/ketto_list_window_panel.h"
#include "screens/pedigree/table/ui/khyo_window.h"
#include "screens/pedigree/table/ui/khyo_window_x.h"
#include "store/keyed_record_file.h"
#include "store/uma_index_entry.h"
#include "userdata/check_lists_names.h"
#include "userdata/ui/check_type_picker.h"

namespace zelq {
namespace {

template <class T>
std::vector<T*> Subs(MainWindow& main) {
  std::vector<T*> found;
  for (QMdiSubWindow* sub : main.mdiArea()->subWindowList()) {
    if (auto* w = qobject_cast<T*>(sub)) found.push_back(w);
  }
  return found;
}

class TfmKettoCommandsWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    p_.window().resize(1280, 860);
    p_.window().show();
    ASSERT_FALSE(p_.RegisterSmallSeason().empty());
  }
  // The stored horses of the sire born in the year.
  int StoredHorses(int sire, int birthYear) { return test::StoredSireHorses(sire, birthYear); }
  void Key(QWidget* to, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_Space ? " " : "\r");
    QApplication::sendEvent(to, &press);
    test::Settle(p_.window());
  }
  test::StartedProgram p_;
};

TEST_F(TfmKettoCommandsWindowTest, SearchListMarkAndHandOnTheSires) {
  MainWindow& main = p_.window();
  // "&S : 種牡馬(現役産駒有)": the list is read, then the name is asked for;
  // the answer is the name of the list's third row.
  std::string wanted;
  int askedKind = -1;
  {
    test::FakeCommonDialogs dialogs;
    dialogs.onNames = [&](int kind, std::string* a, std::string*) {
      askedKind = kind;
      std::vector<TfmKetto*> open = Subs<TfmKetto>(main);
      if (open.empty() || open.back()->list().DisplayCount() < 3) return -1;
      KettoList& list = open.back()->list();
      TKettoListTable& third = *list.Displayed(list.RowToIndex(3));
      list.FillName(third);
      wanted = third.RowName;
      *a = wanted;
      return 1;
    };
    for (QAction* a : main.findChildren<QAction*>(QStringLiteral("pmScanOwnerClick"))) {
      if (a->data().toInt() == 0) a->trigger();
    }
    test::Settle(main);
  }
  std::vector<TfmKetto*> open = Subs<TfmKetto>(main);
  ASSERT_EQ(open.size(), 1u);
  TfmKetto* w = open[0];
  KettoList& list = w->list();
  EXPECT_EQ(askedKind, 1);
  ASSERT_FALSE(wanted.empty());
  ASSERT_GE(w->currentRow(), 1);
  EXPECT_LE(w->currentRow(), 3);
  EXPECT_NE(list.Displayed(list.RowToIndex(w->currentRow()))->RowName.find(wanted),
            std::string::npos);
  EXPECT_EQ(w->grid()->currentIndex().row() + 1, w->currentRow());
  EXPECT_EQ(w->grid()->currentIndex().column(), 1);
  // "次を検索" (F5) from the last row finds nothing below it and says so.
  w->SetCurrentCell(list.DisplayCount(), 1);
  w->FunctionKey(5);
  ASSERT_FALSE(p_.messenger().texts().empty());
  EXPECT_EQ(p_.messenger().texts().back(),
            SJ(u8"これより下に 【") + wanted + SJ(u8"】 を含む名前は見つかりませんでした"));

  // A double click on an age cell of row 1 lists the store's horses of that sire and age.
  const int r = 1;
  TKettoListTable& row = *list.Displayed(list.RowToIndex(r));
  int age = 0;
  while (age < kKettoAges && RowAgeCount(row, age, kGroupAll) == 0) ++age;
  ASSERT_LT(age, kKettoAges);
  w->SetCurrentCell(r, 3 + age);
  w->dgKettoDblClick();
  KettoHorsePanel* panel = w->horsePanel();
  const int stored = StoredHorses(row.RowKey, list.CurrentYear - age - 2);
  ASSERT_GT(stored, 0);
  EXPECT_EQ(panel->box()->count(), stored);
  EXPECT_TRUE(FromQString(panel->box()->item(0)->text()).size() > 20);  // a name and its status
  EXPECT_TRUE(panel->button("spbSuma")->isEnabled());
  EXPECT_TRUE(FromQString(panel->label()->text()).ends_with(StrFormat("%2d", stored) + SJ(u8"頭")));
  // Column 0 empties it.
  w->SetCurrentCell(r, 0);
  w->dgKettoDblClick();
  EXPECT_EQ(panel->box()->count(), 0);
  EXPECT_FALSE(panel->button("spbDlog")->isEnabled());

  // Enter on the name opens the sire's pedigree table.
  w->grid()->setCurrentIndex(w->model()->index(r - 1, 1));
  Key(w->grid(), Qt::Key_Return);
  EXPECT_EQ(Subs<TfmKHyo>(main).size() + Subs<TfmKHyoX>(main).size(), 1u)
      << (p_.messenger().texts().empty() ? "" : p_.messenger().texts().back());
  for (TfmKHyo* t : Subs<TfmKHyo>(main)) t->close();
  for (TfmKHyoX* t : Subs<TfmKHyoX>(main)) t->close();
  test::Settle(main);

  // Space marks the row; the marked sires' offspring go to the horse search.
  w->grid()->setFocus();
  w->grid()->setCurrentIndex(w->model()->index(r - 1, 2));
  Key(w->grid(), Qt::Key_Space);
  EXPECT_TRUE(row.Marked());
  QAction* dispMark = w->findChild<QAction*>(QStringLiteral("mmDispMark"));
  ASSERT_NE(dispMark, nullptr);
  EXPECT_EQ(FromQString(dispMark->text()), SJ(u8"マークした種牡馬の産駒の一覧(&D)"));
  dispMark->trigger();
  test::Settle(main);
  std::vector<TfmSuma*> suma = Subs<TfmSuma>(main);
  ASSERT_EQ(suma.size(), 1u) << (p_.messenger().texts().empty() ? ""
                                                                : p_.messenger().texts().back());
  EXPECT_EQ(suma[0]->list().count(), RowTotalCount(row, kGroupAll));
  suma[0]->close();
  test::Settle(main);

  // The pop-up's "… をチェック種牡馬に登録する" opens the check-type dialog.
  list.FillName(row);
  ASSERT_EQ(FindCheckKetto(row.RowName), -1);
  QMenu* menu = w->pmKettoPopup(r, 1);
  QAction* entry = menu->findChild<QAction*>(QStringLiteral("pmEntryCKL"));
  ASSERT_NE(entry, nullptr);
  EXPECT_TRUE(FromQString(entry->text()).ends_with(SJ(u8" をチェック種牡馬に登録する")));
  bool asked = false;
  test::AnswerModal<TfmSelColor>([&](TfmSelColor* d) {
    asked = true;
    d->list()->setCurrentRow(2);
    d->btnOKClick();
  });
  entry->trigger();
  test::Settle(main);
  menu->close();
  EXPECT_TRUE(asked);
  EXPECT_EQ(CheckKettoType(row.RowName), 2);

  // "他データ" has the kana column while the developer mode is on.
  w->SelectTab(2);
  EXPECT_EQ(w->model()->columnCount(), 6);
  p_.vlm().DeveloperMode = true;
  w->LayoutGrid();
  EXPECT_EQ(w->model()->columnCount(), 7);
  p_.vlm().DeveloperMode = false;
  w->LayoutGrid();
  EXPECT_EQ(w->model()->columnCount(), 6);
  w->close();
  test::Settle(main);
}

}  // namespace
}  // namespace zelq
