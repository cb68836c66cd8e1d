// The horse search window's user tab ★１ edited through the item dialog,
// its pop-up and its rename, a width dragged on its title row, all read back
// after the program is ended and started; the count type sorting the list
// again; the refresh messages of other screens and the lower panel's pop-up,
// in the program as main() starts it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QStyle>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <string>
#include <vector>

#include "../../../../app/ui/session_fixture.h"
#include "../../../../app/ui/started_program.h"
#include "../suma_records.h"
#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "foundation/form_broadcast.h"
#include "foundation/item_set_dialogs.h"
#include "foundation/refresh_codes.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "screens/horse/search/suma_items.h"
#include "screens/horse/search/suma_settings.h"
#include "screens/horse/search/ui/suma_grid.h"
#include "screens/horse/search/ui/suma_lower_view.h"
#include "screens/horse/search/ui/suma_window.h"
#include "support/fake_common_dialogs.h"
#include "support/fake_item_dialogs.h"
#include "support/temp_dir.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_state.h"
#include "userdata/ui/check_horse_panel.h"

namespace zelq {
namespace {

// Counts the paint events of a widget.
class SumaPaintCounter : public QObject {
 public:
  explicit SumaPaintCounter(QWidget* w) { w->installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++count;
    return false;
  }
};

// A horse born 2021 with `all` first places in all races and `turf` on the
// right-handed turf courses.
std::string LayoutCountedHorse(const std::string& key, const std::string& name, int all, int turf) {
  devtools::JvRecordBuilder b("UM");
  b.Header('1', "20240501").Set("KettoNum", "20" + key).Set("Bamei", name).Set("BirthDate", "20210405");
  b.Set("SexCD", 1).Set("ZaikyuFlag", "1");
  b.SetAt("ChakuSogo", 0, all).SetAt("ChakuSibaMigi", 0, turf);
  EXPECT_TRUE(b.ok()) << b.error();
  return b.Take();
}

TfmSuma* OpenLayoutList(test::StartedProgram& p) {
  TVLM& v = p.vlm();
  v.Screens().Call(SendToSumaReq{"211000012110000221100003", false}, OpenContext{v.GeneralRoot, nullptr});
  test::Settle(p.window());
  TfmSuma* w = nullptr;
  for (QMdiSubWindow* sub : p.window().mdiArea()->subWindowList()) {
    if (auto* s = qobject_cast<TfmSuma*>(sub)) w = s;
  }
  return w;
}

std::vector<int> ShownItems(TfmSuma* w) {
  std::vector<int> items;
  for (int c = 0; c < w->model()->columnCount(); ++c) items.push_back(w->model()->ItemAt(c));
  return items;
}

int LayoutColumnOf(TfmSuma* w, int item) {
  for (int c = 0; c < w->model()->columnCount(); ++c) {
    if (w->model()->ItemAt(c) == item) return c;
  }
  return -1;
}

// The rows' keys' last digits, row 1 first.
std::string ShownRows(TfmSuma* w) {
  std::string out;
  for (int r = 1; r <= w->list().count(); ++r) {
    out += w->list().Horses[static_cast<size_t>(w->list().RowToIndex(r))].UXCode.view().back();
  }
  return out;
}

class SumaLayoutWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    p_.window().resize(1280, 860);
    p_.window().show();
    // 10, 5 and 1 first places in all, 1, 6 and 3 on turf.
    const struct {
      const char* key;
      const char8_t* name;
      int all, turf;
    } horses[] = {{"21100001", u8"ゼルクアルファ", 10, 1},
                  {"21100002", u8"ゼルクブラボー", 5, 6},
                  {"21100003", u8"ゼルクチャーリー", 1, 3}};
    for (const auto& h : horses) {
      ASSERT_TRUE(p_.vlm().StoreUmaRecord(LayoutCountedHorse(h.key, detail::SjisFromU8(h.name), h.all, h.turf)));
    }
    p_.vlm().CloseStoreFiles();
  }
  test::StartedProgram p_;
};

TEST_F(SumaLayoutWindowTest, AUserTabsLayoutTitleAndWidthOutliveARestart) {
  TfmSuma* w = OpenLayoutList(p_);
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->list().count(), 3);
  w->SelectTab(9);
  test::Settle(p_.window());

  // "★項目設定": the item dialog offers ★１'s layout and its default.
  test::FakeItemDialogs items;
  items.onSelect = [](ItemSelectionDialogRequest& r) {
    r.chosen.clear();
    for (int item : {0, 1, 2, 26, 5, 28, 45}) r.chosen.push_back(ItemLine{item, "", true, false});
    return true;
  };
  auto* itemButton = w->findChild<QToolButton*>("spbItemSet");
  ASSERT_NE(itemButton, nullptr);
  ASSERT_TRUE(itemButton->isVisibleTo(w));
  itemButton->click();
  test::Settle(p_.window());
  EXPECT_EQ(items.lastSelect.defaultString, SumaDefaultUserLayout(0));
  EXPECT_EQ(items.lastSelect.master.size(), 90u);
  ASSERT_EQ(ShownItems(w), (std::vector<int>{0, 1, 2, 26, 5, 28, 45}));

  // "この項目を非表示にする" over the sire's column; not over the name's.
  QMenu* popup = w->popupMenu();
  auto press = [w](int column) {
    const QPointF at = w->grid()->visualRect(w->model()->index(0, column)).center();
    QMouseEvent e(QEvent::MouseButtonPress, at, w->grid()->viewport()->mapToGlobal(at), Qt::RightButton,
                  Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(w->grid()->viewport(), &e);
  };
  QAction* hide = w->findChild<QAction*>("pmUnvisibleThis");
  ASSERT_NE(hide, nullptr);
  press(1);
  emit popup->aboutToShow();
  EXPECT_FALSE(hide->isVisible());
  press(LayoutColumnOf(w, 5));
  emit popup->aboutToShow();
  ASSERT_TRUE(hide->isVisible());
  hide->trigger();
  test::Settle(p_.window());
  ASSERT_EQ(ShownItems(w), (std::vector<int>{0, 1, 2, 26, 28, 45}));

  // "この★タブの名前を変更する".
  test::FakeCommonDialogs dialogs;
  dialogs.onText = [](std::string* text) {
    EXPECT_EQ(*text, SJ(u8"１"));
    *text = " ABC ";
    return true;
  };
  QAction* rename = w->findChild<QAction*>("pmChangeTabTitle");
  ASSERT_NE(rename, nullptr);
  rename->trigger();
  ASSERT_EQ(dialogs.captions.size(), 1u);
  EXPECT_EQ(dialogs.captions[0], SJ(u8"タブ名の変更"));
  EXPECT_EQ(w->tabs()->tabText(9), Q(u8"★ABC"));
  QAction* copyTo1 = nullptr;
  for (QAction* a : w->findChildren<QAction*>("pmCopyItemOrderS")) {
    if (a->data().toInt() == 1) copyTo1 = a;
  }
  ASSERT_NE(copyTo1, nullptr);
  EXPECT_EQ(copyTo1->text(), Q(u8"★ABC"));

  // Item 26 dragged to 300 pixels on the title row.
  const int comment = LayoutColumnOf(w, 26);
  QHeaderView* header = w->grid()->horizontalHeader();
  header->resizeSection(comment, 300);
  const QPoint at(w->grid()->columnViewportPosition(comment) + 300, 4);
  QMouseEvent release(QEvent::MouseButtonRelease, at, header->viewport()->mapToGlobal(at), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(header->viewport(), &release);
  EXPECT_EQ(Shared().ColWidthList.items, (std::vector<std::string>{"011009000026000300"}));

  // ★１ becomes the tab a new list opens on.
  w->mmSetInitTabClick();
  EXPECT_EQ(w->messagePanel()->text(), Q(u8"★ABC を初期表示のタブにしました"));
  // A switch of the view menu goes with them.
  const bool stripes = SumaSettings().WindowFlag.IsOn(suma_flag::kStripes);
  QAction* stripeItem = w->findChild<QAction*>("mmUseStripe");
  ASSERT_NE(stripeItem, nullptr);
  stripeItem->trigger();

  p_.Restart();
  p_.window().resize(1280, 860);
  p_.window().show();
  EXPECT_EQ(SumaSettings().WindowFlag.IsOn(suma_flag::kStripes), !stripes);
  EXPECT_EQ(test::ReadAll(p_.dir() / "config/ItemSize.LST"), "011009000026000300\r\n");
  // The hidden sire stays in the layout, hidden.
  EXPECT_EQ(SumaSettings().DispFieldFlag[0], "100101102126005128145");
  EXPECT_EQ(SumaSettings().TabTitle[0], "ABC");

  // The program again: a new list opens on ★１ as it was left.
  w = OpenLayoutList(p_);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->tabs()->tabText(9), Q(u8"★ABC"));
  EXPECT_EQ(w->tabs()->currentIndex(), 9);
  ASSERT_EQ(ShownItems(w), (std::vector<int>{0, 1, 2, 26, 28, 45}));
  EXPECT_EQ(w->grid()->columnWidth(LayoutColumnOf(w, 26)), 300);
}

TEST_F(SumaLayoutWindowTest, TheCountTypeSortsAgainAndTheResetAsks) {
  TfmSuma* w = OpenLayoutList(p_);
  ASSERT_NE(w, nullptr);
  w->SortByItem(14);
  ASSERT_EQ(ShownRows(w), "123");
  QComboBox* dosu = w->dosuTypeBox();
  ASSERT_NE(dosu, nullptr);
  ASSERT_EQ(dosu->count(), 5);
  EXPECT_EQ(dosu->itemText(2), Q(u8"中央・芝"));
  dosu->setCurrentIndex(2);
  test::Settle(p_.window());
  EXPECT_EQ(w->model()->dosuSet, 2);
  EXPECT_EQ(ShownRows(w), "231");
  EXPECT_TRUE(w->statusPanel(2)->text().endsWith(Q(u8"順(降順)")));

  // ★２ with its trainer hidden, reset after the question: "No" keeps it,
  // "Yes" takes the default.
  w->SelectTab(10);
  test::Settle(p_.window());
  {
    const std::vector<int> before = ShownItems(w);
    const int col = LayoutColumnOf(w, 4);
    ASSERT_GE(col, 0);
    const QPointF at = w->grid()->visualRect(w->model()->index(0, col)).center();
    QMouseEvent e(QEvent::MouseButtonPress, at, w->grid()->viewport()->mapToGlobal(at), Qt::RightButton,
                  Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(w->grid()->viewport(), &e);
    w->pmUnvisibleThisClick();
    EXPECT_EQ(ShownItems(w).size(), before.size() - 1);
  }
  const size_t said = p_.messenger().texts().size();
  w->pmResetItemOrderClick();
  ASSERT_EQ(p_.messenger().texts().size(), said + 1);
  EXPECT_EQ(p_.messenger().texts().back(), SJ(u8"このタブの項目レイアウトを初期値に戻しますか？"));
  EXPECT_NE(w->userLayout(1), SumaDefaultUserLayout(1));
  p_.messenger().Script(Answer::kYes);
  w->pmResetItemOrderClick();
  EXPECT_EQ(w->userLayout(1), SumaDefaultUserLayout(1));
}

// With "左項目固定" a real click on a fixed column's title, on the overlay
// laid over the grid's first columns, sorts the list by that column as a
// click on the grid's own title row does.
TEST_F(SumaLayoutWindowTest, AClickOnAFixedTitleSortsByItsColumn) {
  TfmSuma* w = OpenLayoutList(p_);
  ASSERT_NE(w, nullptr);
  auto* fixLeft = w->findChild<QToolButton*>(QStringLiteral("spbFixLeft"));
  ASSERT_NE(fixLeft, nullptr);
  fixLeft->setChecked(true);
  test::Settle(p_.window());
  auto* fixed = w->grid()->findChild<QTableView*>(QStringLiteral("frozenColumns"));
  ASSERT_NE(fixed, nullptr);
  ASSERT_TRUE(fixed->isVisible());
  ASSERT_GE(w->model()->fixedColumns, 2);
  const int column = w->model()->fixedColumns - 1;
  QHeaderView* titles = fixed->horizontalHeader();
  const QString before = w->statusPanel(2)->text();
  QTest::mouseClick(
      titles->viewport(), Qt::LeftButton, Qt::NoModifier,
      QPoint(titles->sectionViewportPosition(column) + titles->sectionSize(column) / 2,
             titles->height() / 2));
  test::Settle(p_.window());
  const QString byClick = w->statusPanel(2)->text();
  EXPECT_NE(byClick, before);
  // The same as the grid's own title row gives.
  w->SortByItem(14);
  emit w->grid()->horizontalHeader()->sectionPressed(column);
  EXPECT_EQ(w->statusPanel(2)->text(), byClick);
}

// "馬コメント" has one comment column: it takes the grid's free width.
TEST_F(SumaLayoutWindowTest, TheCommentColumnTakesTheFreeWidth) {
  TfmSuma* w = OpenLayoutList(p_);
  ASSERT_NE(w, nullptr);
  w->SelectTab(6);
  test::Settle(p_.window());
  QTableView* g = w->grid();
  const int comment = LayoutColumnOf(w, 26);
  ASSERT_EQ(comment, g->model()->columnCount() - 1);
  int others = 0;
  for (int c = 0; c < comment; ++c) others += g->columnWidth(c);
  const int bar = g->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, g);
  const int free = g->width() - others - bar - g->model()->columnCount() - 7;
  ASSERT_GE(free, 80);
  EXPECT_EQ(g->columnWidth(comment), free);
}

TEST_F(SumaLayoutWindowTest, OtherScreensChangesRedrawTheList) {
  TfmSuma* w = OpenLayoutList(p_);
  ASSERT_NE(w, nullptr);
  w->SelectTab(0);
  w->HideMessagePanel();
  test::Settle(p_.window(), 60);
  SumaPaintCounter paints(w->grid()->viewport());
  const auto paintsAfter = [&](int code, intptr_t param) {
    paints.count = 0;
    BroadcastFormMessage(code, param);
    test::Settle(p_.window(), 60);
    return paints.count;
  };
  // Jockeys' check flags concern no cell of the list, trainers' do.
  EXPECT_EQ(paintsAfter(kRefreshKCCheck, 0), 0);
  EXPECT_GT(paintsAfter(kRefreshKCCheck, 1), 0);

  // A check horse registered in the main window's panel: item 2 shows its badge.
  const int badge = LayoutColumnOf(w, 2);
  ASSERT_GE(badge, 0);
  EXPECT_EQ(w->model()->CellAt(w->model()->index(1, badge)).badgeType, -1);
  auto* panel = p_.window().findChild<CheckHorsePanel*>();
  ASSERT_NE(panel, nullptr);
  paints.count = 0;
  panel->DropText(Q(u8"ゼルクブラボー"));
  test::Settle(p_.window(), 60);
  ASSERT_GE(CheckHorses().FindCheckHorse("21100002"), 0) << (p_.messenger().texts().empty() ? "" : p_.messenger().texts().back());
  EXPECT_GT(paints.count, 0);
  EXPECT_GE(w->model()->CellAt(w->model()->index(1, badge)).badgeType, 0);

  // 0x603 fills the lower panel again.
  w->mnUDPClick();
  test::Settle(p_.window());
  SumaLowerView* lower = w->lowerPanel();
  ASSERT_TRUE(lower->isVisibleTo(w));
  QLabel* name = lower->panel("plBamei");
  const QString shown = name->text();
  ASSERT_FALSE(shown.isEmpty());
  name->setText(QString());
  BroadcastFormMessage(kRefreshCheckUma, 0);
  EXPECT_EQ(name->text(), shown);

  // Its pop-up copies only a panel with a text.
  lower->pmUDPPopup(name);
  QAction* copy = lower->popupMenu()->findChild<QAction*>("pmCopyClip");
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->isVisible());
  EXPECT_EQ(copy->text(), SumaLowerView::PanelText(name) + Q(u8" をクリップボードにコピー(&C)"));
  QLabel* blank = lower->panel("lbYurai");
  blank->setText(QString());
  lower->pmUDPPopup(blank);
  EXPECT_FALSE(copy->isVisible());
}

}  // namespace
}  // namespace zelq
