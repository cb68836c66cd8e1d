// The output pages and "騎手・調教師の設定" in the started program: the race
// card's "　[設定]　競馬新聞形式の設定" opens page 23 with the tree and its
// horse-mark area keeps three items; a race-id prefix ticked on page 19
// reaches the results window's HTML output; a check-type colour changed on
// page 22 repaints the card's jockey names; the base data stays while a
// card is open; Ctrl+Enter breaks a line of the HTML head.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>

#include "../../app/ui/session_fixture.h"
#include "../../app/ui/started_program.h"
#include "../../screens/racecard/card/ui/card_window_fixture.h"
#include "../../screens/results/race/ui/results_window_fixture.h"
#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/file_chooser_dialog.h"
#include "foundation/ui/qt_text.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/racecard/card/ui/card_grid_view.h"
#include "screens/racecard/card/ui/card_window.h"
#include "screens/results/race/results_tabs.h"
#include "screens/results/race/ui/results_grid_view.h"
#include "screens/results/race/ui/results_window.h"
#include "settings/ui/setenv_kc_page.h"
#include "settings/ui/setenv_output_pages.h"
#include "settings/ui/tfm_senv.h"
#include "support/temp_dir.h"

namespace zelq {
namespace {

// Types the text into the next input box "fmInputBox" and confirms it.
void AnswerCodeBox(const QString& text, int tries = 5000) {
  // Called before the box exists, so it polls: the first look comes after 0 ms, each later one
  // after 1 ms. The default of 5000 also marks the first call; with 4999 the interval is already
  // 1. When tries reaches 0 it stops without recording a failure. The text is captured by value
  // because the timer fires after this function has returned.
  QTimer::singleShot(tries == 5000 ? 0 : 1, qApp, [text, tries] {
    QWidget* w = QApplication::activeModalWidget();
    if (w == nullptr || w->objectName() != QStringLiteral("fmInputBox")) {
      if (tries > 0) AnswerCodeBox(text, tries - 1);
      return;
    }
    w->findChild<QLineEdit*>(QStringLiteral("edInput"))->setText(text);
    // accept is called by name through the meta-object, since w is held as a plain QWidget, which
    // has no such method.
    QMetaObject::invokeMethod(w, "accept");
  });
}

class OutputKCPagesWindowTest : public ::testing::Test {
 protected:
  OutputKCPagesWindowTest() { env_.window().show(); }
  // Goes through the main window's own menu action. The dialog is answered while trigger runs, so
  // its AnswerModal handler must be armed before this is called.
  void OpenSettings() {
    env_.window().findAction(QStringLiteral("mnSetEnv"))->trigger();
    test::Settle(env_.window());
  }
  test::StartedProgram env_;
};

TEST_F(OutputKCPagesWindowTest, TheCardsNewspaperSettingsOpenPage23AndItsMarkAreaKeepsThree) {
  TMden* w = test::OpenGeneratedCard(env_.session());
  ASSERT_NE(w, nullptr);
  // The output pop-up (F8) makes its items as it opens.
  auto* output = w->findChild<QMenu*>(QStringLiteral("pmTextOut"));
  ASSERT_NE(output, nullptr);
  emit output->aboutToShow();
  QAction* settings = nullptr;
  // The item is searched by its text among the actions below the card window, which works only
  // once the pop-up has made its items.
  for (QAction* a : w->findChildren<QAction*>()) {
    if (a->text() == Q(u8"　[設定]　競馬新聞形式の設定")) settings = a;
  }
  ASSERT_NE(settings, nullptr);
  bool opened = false;
  test::AnswerModal<TfmSEnv>([&](TfmSEnv* d) {
    // isHidden tells whether the panel itself was hidden, whatever the state of its parents. The
    // tree must also have the page's own row as its current item.
    opened = d->model().activePage() == 23 && !d->menuPanel()->isHidden() &&
             d->tree()->currentItem() != nullptr && d->tree()->currentItem()->text(0) == Q(u8"新聞形式PDF出力設定");
    auto* page = dynamic_cast<PdfCardSettingsPage*>(d->page(23));
    ASSERT_NE(page, nullptr);
    // Boxes 0 and 2 start ticked. Box 1 makes three and is taken without a message; box 6 would
    // make four, so it springs back and exactly one message appears.
    EXPECT_TRUE(page->markAreaBox(0)->isChecked());  // ZI
    EXPECT_TRUE(page->markAreaBox(2)->isChecked());  // horse marks 1-3
    page->markAreaBox(1)->click();                   // mining: the third
    EXPECT_TRUE(page->markAreaBox(1)->isChecked());
    EXPECT_TRUE(env_.messenger().texts().empty());
    page->markAreaBox(6)->click();  // external index 4: a fourth
    EXPECT_FALSE(page->markAreaBox(6)->isChecked());
    ASSERT_EQ(env_.messenger().texts().size(), 1u);
    EXPECT_EQ(env_.messenger().texts()[0], SJ(u8"選択できる項目は最大で３つまでです"));
    d->okButton()->click();
  });
  settings->trigger();
  test::Settle(env_.window());
  EXPECT_TRUE(opened);
  EXPECT_TRUE(env_.vlm().MainWindow.WindowFlag.IsOn(60));
  EXPECT_FALSE(env_.vlm().MainWindow.WindowFlag.IsOn(121));
  EXPECT_EQ(env_.vlm().SettingsPage, 23);
}

TEST_F(OutputKCPagesWindowTest, ARaceIdPrefixTickedOnTheHtmlPageReachesTheResultsHtml) {
  // The results window is opened before the settings change, so the HTML written later has to
  // follow settings altered while the window was already open.
  TfmDsei* w = test::OpenTodaysResults(env_.session());
  ASSERT_NE(w, nullptr);
  std::string head;
  test::AnswerModal<TfmSEnv>([&](TfmSEnv* d) {
    // The menu command names no page, so the test moves the open dialog to page 19 itself.
    d->OpenAtPage(19, true);
    auto* page = dynamic_cast<HtmlOutPage*>(d->page(19));
    ASSERT_NE(page, nullptr);
    page->findChild<QCheckBox*>(QStringLiteral("cbToHtmlRace"))->setChecked(true);
    // Ctrl+Enter breaks the line; Enter alone goes to OK.
    auto* memo = page->findChild<HtmlMemo*>(QStringLiteral("meHtmlHeader"));
    memo->setPlainText(QStringLiteral("<HTML>"));
    // setPlainText leaves the cursor at the start; without this move the line break would land
    // before "<HTML>".
    memo->moveCursor(QTextCursor::End);
    // The memo needs the focus first, so that the plain Enter can be seen moving it to the OK
    // button.
    memo->setFocus();
    QKeyEvent ctrlEnter(QEvent::KeyPress, Qt::Key_Return, Qt::ControlModifier);
    QApplication::sendEvent(memo, &ctrlEnter);
    memo->insertPlainText(QStringLiteral("<BODY>"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(memo, &enter);
    // Read after both key presses: Ctrl+Enter has added one "\r\n" between the two tags, and the
    // plain Enter has added nothing.
    head = memo->Stored();
    EXPECT_EQ(d->focusWidget(), d->okButton());
    d->okButton()->click();
  });
  OpenSettings();
  EXPECT_EQ(head, "<HTML>\r\n<BODY>");
  EXPECT_EQ(env_.vlm().TextOut.HtmlHeader, "<HTML>\r\n<BODY>");

  test::TempDir out;
  env_.vlm().TextOutDir = PathToSjis(out.path()) + "/";
  w->SelectTab(kResultFixedTabs + 7);  // the seventh "★" tab shows the race id
  QKeyEvent f8(QEvent::KeyPress, Qt::Key_F8, Qt::NoModifier);
  QApplication::sendEvent(w->grid(), &f8);
  // F8 has to leave the menu open when sendEvent returns, as the test picks its item from the
  // active pop-up.
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  // Armed before the output item is triggered, because the file chooser is answered during that
  // trigger.
  test::AnswerModal<FileChooserDialog>([&](FileChooserDialog* d) {
    d->nameEdit()->setText(QStringLiteral("result.html"));
    d->accept();
  });
  menu->findChild<QAction*>("pmImageOutHtml")->trigger();
  // Triggering an action directly does not close the menu it belongs to, so it is closed here.
  menu->close();
  test::Settle(env_.window());
  const std::string html = test::ReadAll(out / "result.html");
  // The stored head must come first and be followed by a line break of its own, which the setting
  // does not contain.
  EXPECT_TRUE(html.starts_with("<HTML>\r\n<BODY>\r\n")) << html.substr(0, 300);
  // The ">" ties the prefix to the start of an element's text, so the race id without "RX" in
  // front would not match.
  EXPECT_NE(html.find(">RX2024"), std::string::npos) << html;
}

TEST_F(OutputKCPagesWindowTest, ACheckColourChangedRepaintsTheCardsJockeyNames) {
  TMden* w = test::OpenGeneratedCard(env_.session());
  ASSERT_NE(w, nullptr);
  const std::vector<O_UD>& runners = w->card().runners;
  ASSERT_FALSE(runners.empty());
  // Each runner with a jockey code above 0 gets check type 3, so whichever row is picked below
  // must show that type's colour.
  for (const O_UD& r : runners) {
    if (r.OUKisi.KCCode > 0) env_.vlm().SetKisiCheckFlag(r.OUKisi.KCCode, 3);
  }
  // The jockey column of the grid that shows it, and a runner with a jockey.
  CardGridView* grid = nullptr;
  int column = -1;
  // The left grid is searched first. Once a column with code 6 is found, column is no longer
  // negative, which ends the inner loop and keeps the right grid from replacing the hit.
  for (CardGridView* g : {w->grid(), w->rightGrid()}) {
    for (int c = 0; c < g->model()->columnCount() && column < 0; ++c) {
      if (g->CodeAt(c) == 6) {
        grid = g;
        column = c;
      }
    }
  }
  ASSERT_GE(column, 0);
  // Grid rows count from 1 and runners from 0, so row 1 stands for runners[0]. If no runner had a
  // jockey, row would end at size() + 1 and the ASSERT below would stop the test.
  int row = 1;
  while (row <= static_cast<int>(runners.size()) && runners[static_cast<size_t>(row - 1)].OUKisi.KCCode <= 0) ++row;
  ASSERT_LE(row, static_cast<int>(runners.size()));
  // The colour before the change; the same cell is read again at the end to show the difference.
  EXPECT_EQ(grid->CellAt(column, row, false, false).style.back, static_cast<Color>(0x00FFFF));

  test::AnswerModal<TfmSEnv>([&](TfmSEnv* d) {
    d->OpenAtPage(22, true);
    auto* page = dynamic_cast<KCPage*>(d->page(22));
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->findChild<QPushButton*>(QStringLiteral("spbKCColorCode"))->isEnabled());
    // List rows count from 0 and types from 1: row 2 is type 03. TypeColor takes the row, 2, while
    // KCCheckColor is indexed by the type, 3.
    page->typeList()->setCurrentRow(2);
    EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("lbCheckKCTypeNo"))->text(), Q(u8"Type [03]の背景色"));
    // Armed before the button is clicked, as the box opens during the click. The digits are read
    // as hexadecimal, so "123456" becomes 0x123456.
    AnswerCodeBox(QStringLiteral("123456"));
    page->findChild<QPushButton*>(QStringLiteral("spbKCColorCode"))->click();
    EXPECT_EQ(page->TypeColor(2), 0x123456);
    d->okButton()->click();
  });
  OpenSettings();
  EXPECT_EQ(env_.vlm().MainWindow.KCCheckColor[3], 0x123456);
  // The grid is the one found before the dialog, so the open card must take the new colour without
  // being opened again.
  EXPECT_EQ(grid->CellAt(column, row, false, false).style.back, static_cast<Color>(0x123456));
}

TEST_F(OutputKCPagesWindowTest, TheBaseDataStaysWhileACardIsOpen) {
  TMden* w = test::OpenGeneratedCard(env_.session());
  ASSERT_NE(w, nullptr);
  test::AnswerModal<TfmSEnv>([&](TfmSEnv* d) {
    d->OpenAtPage(22, true);
    auto* both = d->page(22)->findChild<QRadioButton*>(QStringLiteral("rgKCBaseData1"));
    // The click is refused because a card is open: the choice falls back to the first radio
    // button. The check box below is refused in the same way.
    both->click();
    EXPECT_FALSE(both->isChecked());
    EXPECT_TRUE(d->page(22)->findChild<QRadioButton*>(QStringLiteral("rgKCBaseData0"))->isChecked());
    auto* initial = d->page(22)->findChild<QCheckBox*>(QStringLiteral("ckbKisiInitial"));
    initial->click();
    EXPECT_FALSE(initial->isChecked());
    d->okButton()->click();
  });
  OpenSettings();
  // One message for each of the two refused clicks; a third would mean that OK had complained as
  // well.
  ASSERT_EQ(env_.messenger().texts().size(), 2u);
  EXPECT_EQ(env_.messenger().texts()[0], SJ(u8"他の画面を全て閉じてから変更して下さい"));
  EXPECT_EQ(env_.vlm().MainWindow.WindowFlag.At(69), '0');
  EXPECT_EQ(env_.vlm().MainWindow.WindowFlag.At(108), '0');
}

}  // namespace
}  // namespace zelq
