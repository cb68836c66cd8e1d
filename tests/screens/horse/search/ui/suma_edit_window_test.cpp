// The horse search window's sort by a title click, its copy into a second
// window and a horse name dragged between the two; the condition search
// from its dialog, and the dialog's working copy.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <memory>
#include <string>
#include <vector>

#include "../../../../app/ui/session_fixture.h"
#include "../../../racecard/card/ui/card_window_fixture.h"
#include "app/tvlm.h"
#include "support/large_paste.h"
#include "app/ui/app_session.h"
#include "foundation/jv_layouts_master.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "register_screens.h"
#include "screens/horse/search/suma_items.h"
#include "screens/horse/search/ui/suma_grid.h"
#include "screens/horse/search/ui/suma_srinput_window.h"
#include "screens/horse/search/ui/suma_window.h"
#include "screens/raceday/ui/dden_window.h"
#include "support/mouse_click.h"
#include "support/test_vlm.h"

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
  test::LeftClick(header->viewport(), at);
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

  // "マーク馬の分離": the marked horses, with their work data, go to a new
  // window and none stays behind.
  copy->list().Horses[0].WorkData = "w";
  copy->MarkRows(1, 2, SumaMarkOp::kSet);
  std::string marked;
  for (const TXuma& h : copy->list().Horses) {
    if (h.Mark == 1) marked += h.UXCode.view();
  }
  copy->findChild<QAction*>("mnMarkMove")->trigger();
  test::Settle(s.window());
  ASSERT_EQ(Suma(s).size(), 3u);
  TfmSuma* moved = Suma(s)[2];
  std::string keys;
  for (const TXuma& h : moved->list().Horses) keys += h.UXCode.view();
  EXPECT_EQ(keys, marked);
  EXPECT_EQ(copy->list().MarkCount, 0);
  EXPECT_EQ(copy->list().count(), n - 2);
  bool workKept = false;
  for (const TXuma& h : moved->list().Horses) workKept = workKept || h.WorkData == "w";
  EXPECT_TRUE(workKept);

  // "重複馬データの分離" without duplicates: said, nothing opened, the list
  // sorted by the mark.
  messenger_.Script(Answer::kYes);
  w->findChild<QAction*>("mmWipe")->trigger();
  test::Settle(s.window());
  EXPECT_EQ(Suma(s).size(), 3u);
  EXPECT_EQ(w->messagePanel()->text(), Q(u8"重複データはありませんでした"));
  EXPECT_EQ(w->list().SortItem, 0);
  EXPECT_TRUE(w->list().SortAscending);
}

TEST_F(SumaEditWindowTest, ASireTypedMarksTheStoresHorsesOfThatSire) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TDden* day = nullptr;
  TMden* card = test::OpenGeneratedCard(s, &day);
  ASSERT_NE(card, nullptr);
  card->findChild<QAction*>("mmSuma")->trigger();
  test::Settle(s.window());
  ASSERT_EQ(Suma(s).size(), 1u);
  TfmSuma* w = Suma(s)[0];
  const int n = w->list().count();
  ASSERT_GE(n, 2);
  // The sire of the first runner, as the store holds it.
  std::string um;
  ASSERT_TRUE(Vlm().GetUmaRecordByCode(w->list().Horses[0].UXCode.view(), 0, um));
  const QString sire = ToQString(std::string(jv::UmView(um).Text(jv::Um::Ketto3Bamei, 0))).trimmed();
  ASSERT_FALSE(sire.isEmpty());

  test::AnswerModal<TfmSrInput>([&](TfmSrInput* d) {
    d->findChild<QComboBox*>("cbKettoF")->setEditText(sire);
    d->findChild<QPushButton*>("btSearch")->click();
  });
  w->FunctionKey(6);
  test::Settle(s.window());
  int marked = 0;
  for (const TXuma& h : w->list().Horses) {
    std::string rec;
    ASSERT_TRUE(Vlm().GetUmaRecordByCode(h.UXCode.view(), 0, rec));
    const bool ofSire = ToQString(std::string(jv::UmView(rec).Text(jv::Um::Ketto3Bamei, 0))).trimmed() == sire;
    EXPECT_EQ(h.Mark == 1, ofSire) << h.UXCode.view();
    marked += ofSire ? 1 : 0;
  }
  EXPECT_EQ(w->statusPanel(1)->text(), Q(u8"合計 ") + QString::number(n) + Q(u8" 頭 / マーク数 ") +
                                           QString::number(marked) + " ");
  EXPECT_EQ(w->messagePanel()->text(), QString::number(marked) + Q(u8" 頭見つかりました"));
  // The steps are there now the record holds a condition.
  EXPECT_TRUE(w->findChild<QAction*>("mmSrNext")->isEnabled());
}

TEST_F(SumaEditWindowTest, TheDialogWorksOnACopyAndKeepsABadNumberOpen) {
  test::TestVlm env;
  TSearchData data;
  data.KettoF = SJ(u8"チチ");
  data.Sexes = 0x04;
  {
    TfmSrInput d(data, false);
    EXPECT_EQ(d.findChild<QComboBox*>("cbKettoF")->currentText(), Q(u8"チチ"));
    EXPECT_TRUE(d.findChild<QCheckBox*>("ckbSexF")->isChecked());
    // "全クリア" empties the working copy only; "ｷｬﾝｾﾙ" leaves the record.
    d.findChild<QPushButton*>("btAllClear")->click();
    EXPECT_TRUE(d.findChild<QComboBox*>("cbKettoF")->currentText().isEmpty());
    d.findChild<QPushButton*>("btCancel")->click();
    EXPECT_EQ(d.result(), QDialog::Rejected);
  }
  EXPECT_EQ(data.KettoF, SJ(u8"チチ"));
  EXPECT_EQ(data.Sexes, 0x04);
  {
    TfmSrInput d(data, false);
    d.findChild<QPushButton*>("btAllClear")->click();
    d.findChild<QPushButton*>("btBefore")->click();  // "今までの値"
    EXPECT_EQ(d.findChild<QComboBox*>("cbKettoF")->currentText(), Q(u8"チチ"));
    d.findChild<QLineEdit*>("edAgeLow")->setText("1a");
    d.findChild<QPushButton*>("btSearch")->click();
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_EQ(env.messenger().texts().size(), 1u);
    EXPECT_EQ(data.AgeLow, 2);
    d.findChild<QLineEdit*>("edAgeLow")->setText("3");
    d.findChild<QPushButton*>("btAgeOne")->click();  // "単一"
    d.findChild<QPushButton*>("btSearch")->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
  }
  EXPECT_EQ(data.AgeLow, 3);
  EXPECT_EQ(data.AgeHigh, 3);
  EXPECT_EQ(data.KettoF, SJ(u8"チチ"));
}

// A 10 MB text pasted into a name box keeps its first 64 characters, so
// neither the box nor the search has megabytes to go through.
TEST_F(SumaEditWindowTest, ATenMegabyteTextPastedIntoANameBoxKeepsItsFirstCharacters) {
  test::TestVlm env;
  const QString big = test::PutLargeTextOnClipboard();
  TSearchData data;
  TfmSrInput d(data, false);
  test::ExpectPasteKeepsFirstCharacters(&d, {"cbBamei", "cbKettoF", "cbKettoM", "cbKettoMF", "cbUmanushi", "cbSeisan"},
                                        big, 64);
  d.findChild<QPushButton*>("btSearch")->click();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(data.Bamei, FromQString(big.left(64)));
}

}  // namespace
}  // namespace zelq
