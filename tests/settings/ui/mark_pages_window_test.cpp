// Pages 10-12 of "環境設定" and "選択色の設定" in the program as main starts
// it: a race mark made on page 12 from a race card's chooser reaches the
// chooser in its colour; the horse-mark lists' buttons, menu and drops;
// the check-type colours; the selection colours kept by their own OK.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <string>

#include "../../app/ui/session_fixture.h"
#include "../../app/ui/started_program.h"
#include "../../screens/racecard/card/ui/card_window_fixture.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "screens/racecard/card/ui/card_window.h"
#include "settings/setenv_mark_pages.h"
#include "settings/ui/mark_colour_pages.h"
#include "settings/ui/mark_list_box.h"
#include "settings/ui/tfm_senv.h"
#include "settings/ui/tfm_set_cp.h"
#include "settings/ui/uma_mark_page.h"
#include "userdata/marks_race.h"
#include "userdata/race_mark_chooser.h"

namespace zelq {
namespace {

// Answers the next modal dialog named `name` once it is the one in front.
void AnswerMarkDialog(const QString& name, std::function<void(QDialog*)> answer, int tries = 5000) {
  QTimer::singleShot(tries == 5000 ? 0 : 1, qApp, [=] {
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (d == nullptr || d->objectName() != name) {
      if (tries > 0) AnswerMarkDialog(name, answer, tries - 1);
      return;
    }
    answer(d);
  });
}

// Types `text` into the next input box and confirms it.
void TypeMark(const QString& text) {
  AnswerMarkDialog(QStringLiteral("fmInputBox"), [text](QDialog* d) {
    d->findChild<QLineEdit*>(QStringLiteral("edInput"))->setText(text);
    d->accept();
  });
}

// With ZELQ_SCREENSHOT_DIR set, the window is saved there as <name>.png.
void SaveMarkPicture(QWidget* w, const char* name) {
  const QByteArray dir = qgetenv("ZELQ_SCREENSHOT_DIR");
  if (dir.isEmpty()) return;
  QApplication::processEvents();
  w->grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + QString::fromLatin1(name) +
                 QStringLiteral(".png"));
}

template <class T>
T* FindIn(QWidget* in, const char* name) {
  T* w = in->findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(w, nullptr) << name;
  return w;
}

class MarkPagesWindowTest : public ::testing::Test {
 protected:
  MarkPagesWindowTest() { env_.window().show(); }
  TVLM& v() { return env_.vlm(); }
  // The settings dialog at `page` without the tree; `act` runs in it.
  void InSettings(int page, std::function<void(TfmSEnv*)> act) {
    bool ran = false;
    test::AnswerModal<TfmSEnv>([&](TfmSEnv* d) {
      ran = true;
      act(d);
      if (d->isVisible()) d->reject();
    });
    v().ShowSetEnvDialog(page, false);
    EXPECT_TRUE(ran);
  }
  test::StartedProgram env_;
};

TEST_F(MarkPagesWindowTest, ARaceMarkMadeFromTheCardsChooserReachesItInItsColour) {
  TMden* card = test::OpenTodaysCard(env_.session(), 0);
  ASSERT_NE(card, nullptr);
  bool pageShown = false;
  QString lastItem;
  int lastColour = -1;
  test::AnswerModal<QDialog>([&](QDialog* chooser) {
    test::AnswerModal<TfmSEnv>([&](TfmSEnv* d) {
      pageShown = d->model().activePage() == 12 && !d->menuPanel()->isVisible();
      auto* page = dynamic_cast<RaceMarkPage*>(d->page(12));
      ASSERT_NE(page, nullptr);
      TypeMark(QStringLiteral("穴"));
      FindIn<QPushButton>(page, "btnAddRMark")->click();
      SaveMarkPicture(d, "settings-race-marks");
      EXPECT_EQ(FindIn<QLineEdit>(page, "edRMark")->text(), QStringLiteral("穴  "));
      EXPECT_EQ(FindIn<QLabel>(page, "lbRMarkCount")->text(),
                QStringLiteral("(レース印リスト数 : 17個)"));
      MarkListBox* colours = FindIn<MarkListBox>(d, "lbxSetColor");
      EXPECT_TRUE(page->isAncestorOf(colours));
      EXPECT_EQ(colours->currentRow(), 9);  // a new mark: background colour 1
      colours->setCurrentRow(20);           // "指05"
      EXPECT_EQ(page->lists().raceMarks().colours.back(), 'K');
      d->okButton()->click();
    });
    chooser->findChild<QPushButton*>(QStringLiteral("btnCustomize"))->click();
    auto* list = chooser->findChild<QListWidget*>(QStringLiteral("lbxRMark"));
    lastItem = list->item(list->count() - 1)->text();
    lastColour = RaceMarkChoiceColour(list->count() - 1);
    list->setCurrentRow(list->count() - 1);
    chooser->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
  });
  card->findChild<QAction*>(QStringLiteral("mmRMark1"))->trigger();
  test::Settle(env_.window());
  EXPECT_TRUE(pageShown);
  EXPECT_EQ(lastItem, QStringLiteral("穴  "));
  EXPECT_EQ(lastColour, 20);
  EXPECT_EQ(GetRaceMark(card->card().raceKey, 1), "0K" + SJ(u8"穴  "));
}

TEST_F(MarkPagesWindowTest, HorseMarkListsEditDropAndTheirMenu) {
  InSettings(10, [&](TfmSEnv* d) {
    auto* page = dynamic_cast<UmaMarkPage*>(d->page(10));
    ASSERT_NE(page, nullptr);
    MarkListBox* a = page->listBox(1);
    MarkListBox* b = page->listBox(2);
    ASSERT_EQ(a->count(), 11);
    SaveMarkPicture(d, "settings-horse-marks");
    EXPECT_EQ(a->item(0)->text(), QStringLiteral("◎"));
    // "印の新規追加" on B, then "◎" dropped from A onto B's third mark.
    TypeMark(QStringLiteral("A"));
    FindIn<QPushButton>(page, "btnAddUMark2")->click();
    EXPECT_EQ(b->item(b->count() - 1)->text(), QStringLiteral("A "));
    b->dropped(a, 0, 2);
    EXPECT_EQ(a->count(), 10);
    EXPECT_EQ(b->item(2)->text(), QStringLiteral("◎"));
    EXPECT_EQ(b->item(3)->text(), QStringLiteral("03"));
    // "上へ" moves the selection; "削除" takes it.
    b->setCurrentRow(2);
    FindIn<QPushButton>(page, "spbUMarkUp2")->click();
    EXPECT_EQ(b->item(1)->text(), QStringLiteral("◎"));
    EXPECT_EQ(FindIn<QLineEdit>(page, "edUMark2")->text(), QStringLiteral("◎"));
    FindIn<QPushButton>(page, "spbDelUMark2")->click();
    EXPECT_EQ(b->item(1)->text(), QStringLiteral("02"));
    // The menu of list C: delete all, then back to the state at the opening.
    page->PopupListMenu(3, QPoint(0, 0));
    EXPECT_EQ(page->listMenu()->actions().front()->text(),
              QStringLiteral("<<　馬印 リスト　C　一括処理メニュー >>"));
    FindIn<QAction>(page, "pmUMarkDelAll")->trigger();
    page->listMenu()->hide();
    EXPECT_EQ(page->listBox(3)->count(), 0);
    page->PopupListMenu(3, QPoint(0, 0));
    FindIn<QAction>(page, "pmUMarkReset")->trigger();
    page->listMenu()->hide();
    EXPECT_EQ(page->listBox(3)->count(), 11);
    // The title of mark 4 and the use of mark 5.
    TypeMark(QStringLiteral("ABC"));
    FindIn<QPushButton>(page, "spbSetUMark4Title")->click();
    EXPECT_EQ(FindIn<QLabel>(page, "sttUMark4Title")->text(), QStringLiteral("AB"));
    FindIn<QComboBox>(page, "cbxUMarkColor4")->setCurrentIndex(1);
    FindIn<QCheckBox>(page, "ckbUseUMark5")->setChecked(true);
    d->okButton()->click();
  });
  EXPECT_EQ(v().Mark.UmaMarks2, "010203040506070809101112131415161718A ");
  EXPECT_EQ(v().Mark.UmaMarks.substr(0, 2), SJ(u8"○"));
  EXPECT_EQ(v().MainWindow.UMarkTitle[4], "AB");
  EXPECT_EQ(v().MainWindow.WindowFlag.At(83), '1');
  EXPECT_TRUE(v().MainWindow.WindowFlag.IsOn(79));
}

TEST_F(MarkPagesWindowTest, CheckTypesTakeTheirColoursAndTheSelectionColoursStayAfterCancel) {
  InSettings(11, [&](TfmSEnv* d) {
    auto* page = dynamic_cast<CheckMarkPage*>(d->page(11));
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->markList()->count(), 36);
    page->markList()->setCurrentRow(3);
    EXPECT_EQ(FindIn<QLineEdit>(page, "edCMark")->text(), QStringLiteral("３"));
    SaveMarkPicture(d, "settings-check-marks");
    MarkListBox* colours = FindIn<MarkListBox>(d, "lbxSetColor");
    EXPECT_TRUE(page->isAncestorOf(colours));
    EXPECT_EQ(colours->currentRow(), 0);
    colours->setCurrentRow(20);  // "指05"
    EXPECT_EQ(page->lists().checkMarks().colours[3], 'K');
    // "選択色の設定": "色05" cannot change; "指03" takes a new background.
    test::AnswerModal<TfmSetCP>([&](TfmSetCP* cp) {
      cp->colourList()->setCurrentRow(4);
      FindIn<QPushButton>(cp, "spbChangeColorB")->click();
      EXPECT_EQ(env_.messenger().texts().back(), SJ(u8"この箇所の色は変更できません．"));
      cp->colourList()->setCurrentRow(18);
      test::AnswerModal<QColorDialog>([](QColorDialog* c) {
        c->setCurrentColor(QColor(0x12, 0x34, 0x56));
        c->accept();
      });
      FindIn<QPushButton>(cp, "spbChangeColorB")->click();
      EXPECT_TRUE(cp->colours().Changed(18));
      SaveMarkPicture(cp, "selection-colours");
      EXPECT_EQ(cp->balance()->toolTip(), QStringLiteral("563412"));
      // "拡大" scales the list's items by the screens' enlargement percent.
      const int itemHeight = cp->colourList()->itemHeight();
      FindIn<QCheckBox>(cp, "ckbLarge")->click();
      EXPECT_GT(cp->colourList()->itemHeight(), itemHeight);
      FindIn<QPushButton>(cp, "spbOK")->click();
    });
    FindIn<QPushButton>(page, "spbSetCP")->click();
    EXPECT_EQ(v().MainWindow.UserMarkColorB[2], 0x563412);
  });  // the settings dialog cancelled
  EXPECT_EQ(v().MainWindow.UserMarkColorB[2], 0x563412);
  EXPECT_EQ(v().Mark.CheckTypeColors, std::string(36, '0'));
  EXPECT_TRUE(v().MainWindow.WindowFlag2.IsOn(43));
  // Page 12 takes the colour list over.
  InSettings(12, [&](TfmSEnv* d) {
    EXPECT_TRUE(d->page(12)->isAncestorOf(FindIn<MarkListBox>(d, "lbxSetColor")));
  });
}

}  // namespace
}  // namespace zelq
