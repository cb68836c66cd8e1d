// The horse search window's sort by a title click, its copy into a second
// window and a horse name dragged between the two.
#include <gtest/gtest.h>

#include <QApplication>
#include <QAction>
#include <QDropEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMimeData>
#include <QTableView>
#include <QMouseEvent>

#include <memory>
#include <string>
#include <vector>

#include "../../../../app/ui/session_fixture.h"
#include "../../../racecard/ui/card_window_fixture.h"
#include "app/tvlm.h"
#include "app/ui/app_session.h"
#include "foundation/jv_layouts_master.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "register_screens.h"
#include "screens/horse/search/suma_items.h"
#include "screens/horse/search/ui/suma_grid.h"
#include "screens/horse/search/ui/tfm_suma.h"
#include "screens/raceday/ui/dden_window.h"

namespace zelq {
namespace {

class SumaEditWindowTest : public test::SessionFixture {
 protected:
  static std::vector<TfmSuma*> Suma(AppSession& s) {
    std::vector<TfmSuma*> out;
    for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
      if (auto* w = qobject_cast<TfmSuma*>(sub)) out.push_back(w);
    }
    return out;
  }
  static int ColumnOf(TfmSuma* w, int item) {
    for (int c = 0; c < w->model()->columnCount(); ++c) {
      if (w->model()->ItemAt(c) == item) return c;
    }
    return -1;
  }
  // Sends a drag of `data` onto the widget and drops it there; whether the
  // drag was accepted.
  static bool DragOnto(QWidget* target, const QMimeData* data) {
    const QPoint at(5, 5);
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent drop(QPointF(at), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
  }
};

TEST_F(SumaEditWindowTest, TitleClickSortsAndANameDraggedFromAnotherWindowIsAdded) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TDden* day = nullptr;
  TMden* card = test::OpenGeneratedCard(s, &day);
  ASSERT_NE(card, nullptr);
  QAction* send = card->findChild<QAction*>("mmSuma");
  ASSERT_NE(send, nullptr);
  send->trigger();
  test::Settle(s.window());
  ASSERT_EQ(Suma(s).size(), 1u);
  TfmSuma* w = Suma(s)[0];
  const int n = w->list().count();
  ASSERT_GE(n, 3);

  // "収得賞金" in the title row: the stored earned money, largest first.
  const int earned = ColumnOf(w, 11);
  ASSERT_GE(earned, 0);
  QHeaderView* header = w->grid()->horizontalHeader();
  const QPointF at(header->sectionViewportPosition(earned) + header->sectionSize(earned) / 2, header->height() / 2);
  QMouseEvent press(QEvent::MouseButtonPress, at, header->viewport()->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(header->viewport(), &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, header->viewport()->mapToGlobal(at), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(header->viewport(), &release);
  EXPECT_EQ(w->list().SortItem, 11);
  EXPECT_EQ(w->statusPanel(2)->text(), Q(u8"ソート状態:") + ToQString(SumaItemLongTitle(11)) + Q(u8"順(降順)"));
  int before = 1 << 30;
  for (int r = 1; r <= n; ++r) {
    const TXuma& h = w->list().Horses[static_cast<size_t>(w->list().RowToIndex(r))];
    std::string um;
    ASSERT_TRUE(Vlm().GetUmaRecordByCode(h.UXCode.view(), 0, um));
    const int stored = jv::UmView(um).Int(jv::Um::RuikeiSyutokuHeichi) / 100;
    EXPECT_LE(stored, before) << "row " << r;
    before = stored;
  }

  // "データの二重化": a second window with the same horses.
  w->findChild<QAction*>("mnDupli")->trigger();
  test::Settle(s.window());
  ASSERT_EQ(Suma(s).size(), 2u);
  TfmSuma* copy = Suma(s)[1];
  ASSERT_EQ(copy->list().count(), n);
  // "この行を削除する" on one row deletes it without a question.
  const std::string gone(copy->list().Horses[static_cast<size_t>(copy->list().RowToIndex(1))].UXCode.view());
  copy->grid()->setCurrentIndex(copy->model()->index(0, 1));
  const size_t asked = messenger_.texts().size();
  copy->findChild<QAction*>("pmDelData")->trigger();
  EXPECT_EQ(messenger_.texts().size(), asked);
  ASSERT_EQ(copy->list().count(), n - 1);
  EXPECT_FALSE(copy->list().HasHorseKey(gone));

  // The name of that horse dragged from the first window adds it.
  int row = 0;
  for (int r = 1; r <= n && row == 0; ++r) {
    if (w->list().Horses[static_cast<size_t>(w->list().RowToIndex(r))].UXCode == gone) row = r;
  }
  ASSERT_GT(row, 0);
  const int nameColumn = ColumnOf(w, 1);
  ASSERT_GE(nameColumn, 0);
  std::unique_ptr<QMimeData> dragged(w->DragData(w->model()->index(row - 1, nameColumn)));
  EXPECT_TRUE(DragOnto(copy->grid()->viewport(), dragged.get()));
  EXPECT_EQ(copy->messagePanel()->text(), Q(u8"１頭追加しました"));
  ASSERT_EQ(copy->list().count(), n);
  EXPECT_EQ(copy->list().Horses.back().UXCode, gone);
  // A name from the window's own grid is refused.
  std::unique_ptr<QMimeData> own(copy->DragData(copy->model()->index(0, nameColumn)));
  EXPECT_FALSE(DragOnto(copy->grid()->viewport(), own.get()));
  EXPECT_EQ(copy->list().count(), n);
}

}  // namespace
}  // namespace zelq
