// The class lists on the offscreen platform, in the program as main() starts
// it, over the registered generated season: "種牡馬一覧(&K)" of the main menu,
// a sire's counts against the horses the store holds, the sort by "頭数計",
// the class tab, and the same through "クラス別等所属頭数一覧".
#include <gtest/gtest.h>

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>
#include <algorithm>
#include <string>
#include <vector>

#include "../../../../app/ui/session_fixture.h"
#include "../../../../app/ui/started_program.h"
#include "app/tvlm.h"
#include "foundation/data_paths.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/frozen_columns.h"
#include "foundation/ui/grid_model.h"
#include "foundation/ui/qt_text.h"
#include "screens/pedigree/class_lists/ui/ketto_list_stored_horses.h"
#include "screens/pedigree/class_lists/ui/ketto_list_window.h"
#include "store/keyed_record_file.h"
#include "store/uma_index_entry.h"

namespace zelq {
namespace {

// Works the class list window as a user does: Open triggers a main menu action, and the tests
// click buttons, headers and tabs, then compare what the window shows with its KettoList. SetUp
// must register the season first, because the sire list is checked against horse counts read from
// the store. A fatal failure in SetUp keeps the test body from running. Grid rows count from 1 and
// go through RowToIndex before Displayed, while model rows, as in Cell, count from 0.
class TfmKettoWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    p_.window().resize(1280, 860);
    p_.window().show();
    ASSERT_FALSE(p_.RegisterSmallSeason().empty());
  }
  // Several actions may share an object name, so the action's data picks the right one; an action
  // without data reads as 0. Sub-windows are listed in order of creation, so with earlier lists
  // still open the last one is returned. The result is null when no list window is open.
  TfmKetto* Open(const char* name, int tag) {
    for (QAction* a : p_.window().findChildren<QAction*>(QString::fromLatin1(name))) {
      if (a->data().toInt() == tag) {
        a->trigger();
        break;
      }
    }
    test::Settle(p_.window());
    std::vector<TfmKetto*> open;
    for (QMdiSubWindow* sub : p_.window().mdiArea()->subWindowList()) {
      if (auto* w = qobject_cast<TfmKetto*>(sub)) open.push_back(w);
    }
    return open.empty() ? nullptr : open.back();
  }
  // The store's horses of the sire born in the year, read from its index.
  int StoredHorses(int sire, int birthYear) { return test::StoredSireHorses(sire, birthYear); }
  std::string Cell(TfmKetto* w, int row, int column) {
    return FromQString(w->model()->index(row, column).data().toString());
  }
  test::StartedProgram p_;
};

TEST_F(TfmKettoWindowTest, SireListCountsTheStoredHorsesAndSortsByTheTotal) {
  TfmKetto* w = Open("mmKettoClick", 0);
  ASSERT_NE(w, nullptr) << (p_.messenger().texts().empty() ? "" : p_.messenger().texts().back());
  EXPECT_EQ(w->list().ListKind, kListSires);
  w->findChild<QToolButton*>(QStringLiteral("spbAll"))->click();
  w->findChild<QToolButton*>(QStringLiteral("spbReadData"))->click();
  test::Settle(p_.window());
  KettoList& list = w->list();
  ASSERT_GT(list.DisplayCount(), 1);
  // isHidden looks at the widget's own state, so the check does not depend on whether its
  // ancestors are visible.
  EXPECT_FALSE(w->tabs()->isHidden());
  EXPECT_EQ(w->tabs()->count(), 3);
  EXPECT_EQ(FromQString(w->dataCount()->text()), list.DataCountText());

  // The first row: the largest total; its count of each age is the store's.
  const TKettoListTable& top = *list.Displayed(list.RowToIndex(1));
  int total = 0;
  // The age slots start at age 2: with a current year of 2024, age 3 means horses born in 2021 and
  // slot 1.
  for (int age = 2; age <= kKettoOldestAge; ++age) {
    const int stored = StoredHorses(top.RowKey, list.CurrentYear - age);
    EXPECT_EQ(RowAgeCount(top, age - 2, kGroupAll), stored) << age;
    total += stored;
  }
  EXPECT_EQ(RowTotalCount(top, kGroupAll), total);
  // The total is right-aligned to five places before the unit, so 12 reads as three spaces, "12"
  // and the unit.
  EXPECT_EQ(Cell(w, 0, 2), StrFormat("%5d", total) + SJ(u8"頭"));

  // "頭数計": the smallest first, then the largest again.
  w->grid()->horizontalHeader()->sectionClicked(2);
  // SortForward stands for this column's first direction, largest total first; a click on the same
  // header turns it round.
  EXPECT_FALSE(list.SortForward);
  // Not strictly less, since sires with equal totals could take both ends of the list.
  EXPECT_LE(RowTotalCount(*list.Displayed(list.RowToIndex(1)), kGroupAll), total);
  w->grid()->horizontalHeader()->sectionClicked(2);
  EXPECT_TRUE(list.SortForward);
  EXPECT_EQ(Cell(w, 0, 2), StrFormat("%5d", total) + SJ(u8"頭"));

  // The name filter "先頭" with the first row's name keeps that row.
  EXPECT_FALSE(w->findChild<QWidget*>(QStringLiteral("plGentei"))->isHidden());
  TKettoListTable& first = *list.Displayed(list.RowToIndex(1));
  // The row's name is filled in on request, so this has to come before RowName is read.
  list.FillName(first);
  // A copy, because the filter below changes which rows are displayed.
  const std::string name = first.RowName;
  w->SetNameFilter(name, kGenteiPrefix);
  ASSERT_GE(list.DisplayCount(), 1);
  for (int i = 0; i < list.DisplayCount(); ++i) {
    EXPECT_TRUE(list.Displayed(i)->RowName.starts_with(name));
  }
  EXPECT_EQ(FromQString(w->dataCount()->text()), list.DataCountText());
  // The name is still passed, but kGenteiNone lifts the restriction and more than one row is back.
  w->SetNameFilter(name, kGenteiNone);
  EXPECT_GT(list.DisplayCount(), 1);

  // "名前欄を固定する": the mark and name columns stay while the grid scrolls right.
  w->SetFlag(4, true);
  EXPECT_EQ(w->frozen()->count(), 2);
  // At the far right the mark and name columns would have left the view; the overlay is what keeps
  // them there.
  w->grid()->horizontalScrollBar()->setValue(w->grid()->horizontalScrollBar()->maximum());
  EXPECT_FALSE(w->frozen()->overlay()->isHidden());
  w->SetFlag(4, false);
  EXPECT_EQ(w->frozen()->count(), 0);

  w->tabs()->setCurrentIndex(1);
  EXPECT_EQ(list.CurrentTab, kKettoTabClasses);
  EXPECT_EQ(w->model()->columnCount(), 15);
  EXPECT_EQ(FromQString(w->model()->headerData(11, Qt::Horizontal, Qt::DisplayRole).toString()),
            SJ(u8" 勝馬率"));
  // The list reference was taken from the window, so nothing reads it after the close.
  w->close();
  test::Settle(p_.window());
}

TEST_F(TfmKettoWindowTest, OneSearchMenuHoldsTheNameAndDuplicateSearches) {
  // The action's data is the list kind. The windows of earlier rounds stay open, and Open returns
  // the newest.
  for (const int kind : {kListSires, kListOwners, kListBreeders}) {
    TfmKetto* w = Open("mmKettoClick", kind);
    ASSERT_NE(w, nullptr) << kind;
    const auto* bar = w->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    std::vector<QMenu*> searches;
    for (QAction* a : bar->actions()) {
      if (a->menu() != nullptr && FromQString(a->text()) == SJ(u8"検索(&F)"))
        searches.push_back(a->menu());
    }
    // Exactly one menu may carry the caption; a second one would split the searches.
    ASSERT_EQ(searches.size(), 1u) << kind;
    std::vector<std::string> names;
    for (QAction* a : searches[0]->actions()) names.push_back(a->objectName().toStdString());
    for (const char* name : {"mmScanDupFuku", "mmScanWord", "mmScanNext"}) {
      EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << kind << " " << name;
    }
  }
}

TEST_F(TfmKettoWindowTest, ClassItemListKeepsItsKeyOrder) {
  TfmKetto* w = Open("mmDispClassTousuClick", 0);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->list().ListKind, kListClassItems);
  EXPECT_EQ(w->tabs()->count(), 2);
  KettoList& list = w->list();
  // An empty list would pass the order check below without showing anything.
  ASSERT_GT(list.DisplayCount(), 0);
  std::vector<int> keys;
  for (int r = 1; r <= list.DisplayCount(); ++r)
    keys.push_back(list.Displayed(list.RowToIndex(r))->RowKey);
  EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
  // The same column that turns the sire list round must leave the class items in ascending key
  // order.
  w->grid()->horizontalHeader()->sectionClicked(2);
  std::vector<int> after;
  for (int r = 1; r <= list.DisplayCount(); ++r)
    after.push_back(list.Displayed(list.RowToIndex(r))->RowKey);
  EXPECT_EQ(after, keys);
  w->tabs()->setCurrentIndex(1);
  EXPECT_EQ(list.CurrentTab, kKettoTabClasses);
  w->close();
}

}  // namespace
}  // namespace zelq
