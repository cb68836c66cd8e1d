// The results window's standard-time dialog (F5) and the prize-money
// dialog of the results window and of the race card, in a started program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

#include "../../../../app/ui/session_fixture.h"
#include "../../../raceday/dden_race_day_fixture.h"
#include "../results_store_fixture.h"
#include "results_window_fixture.h"
#include "app/tvlm.h"
#include "foundation/ui/qt_text.h"
#include "register_screens.h"
#include "screens/racecard/card/ui/card_window.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/raceday/ui/dden_window.h"
#include "screens/results/prizes/prize_money_lines.h"
#include "screens/results/race/results_dialog_settings.h"
#include "screens/results/race/ui/results_grid_view.h"
#include "screens/results/race/ui/results_window.h"
#include "screens/results/race/ui/results_ent_st_window.h"
#include "screens/results/prizes/ui/prize_window.h"
#include "store/store_state.h"

namespace zelq {
namespace {

// Opens the results window in a started program and works its two dialogs as a user would. The
// standard-time dialog blocks, so its checks run inside a handler set before F5 is pressed, and
// the store and the window are compared afterwards. The prize dialogs do not block: the test
// triggers the command, lets the program settle and lists the open windows anew after each step.
// The last part opens the race card from the race-day window and repeats the prize check there.
class ResultDialogsWindowTest : public test::SessionFixture {
 protected:
  static TfmDsei* OpenResults(AppSession& s) { return test::OpenTodaysResults(s); }
};

TEST_F(ResultDialogsWindowTest, F5AsksForTheStandardTimeAndStoresOnlyAWholeTime) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TfmDsei* w = OpenResults(s);
  ASSERT_NE(w, nullptr) << (messenger_.texts().empty() ? "" : messenger_.texts().back());
  // Times are whole tenths of a second: 935 is 93.5 seconds, shown as 1.33.5. The store and the
  // open window are both given it, so the dialog has a known time to start from.
  ASSERT_TRUE(Store().SetRaceStx(935, "05243101", false));
  w->screen().ApplyStandardTime(935);
  const QRect screen = QGuiApplication::primaryScreen()->geometry();

  // First opening: centred; an incomplete time is refused at OK, the arrow
  // keys step the edit, and OK stores the stepped time.
  bool answered = false;
  // The checks in the handler run only if the dialog opens. `answered` proves that it did, as they
  // would otherwise be skipped unnoticed.
  test::AnswerModal<TfmEntST>([&](TfmEntST* d) {
    answered = true;
    const QRect frame = d->frameGeometry();
    // Centring counts the whole frame with its title bar, not just the dialog's contents.
    EXPECT_EQ(d->x(), (screen.width() - frame.width()) / 2);
    EXPECT_EQ(d->y(), (screen.height() - frame.height()) / 2);
    QLineEdit* edit = d->edit();
    EXPECT_EQ(edit->text(), QStringLiteral("1.33.5"));
    // The selection of the first character is checked only after pending events have run.
    QApplication::processEvents();
    EXPECT_EQ(edit->selectionStart(), 0);
    EXPECT_EQ(edit->selectedText().size(), 1);
    // Each step is a tenth: two up from 1.33.5 give 1.33.7, and one down by the button gives
    // 1.33.6.
    Press(edit, Qt::Key_Up);
    Press(edit, Qt::Key_Up);
    EXPECT_EQ(edit->text(), QStringLiteral("1.33.7"));
    d->findChild<QToolButton*>("udSTimeDown")->click();
    EXPECT_EQ(edit->text(), QStringLiteral("1.33.6"));
    edit->setText(QStringLiteral("1.3"));
    EXPECT_FALSE(d->okButton()->isEnabled());
    // The digits stay as they were; the text just gains the second separator.
    Press(edit, Qt::Key_Up);  // no time to step
    EXPECT_EQ(edit->text(), QStringLiteral("1.3."));
    // Calling accept() goes past the disabled OK button, so the dialog itself has to refuse the
    // incomplete time.
    d->accept();              // refused: the dialog stays
    EXPECT_TRUE(d->isVisible());
    // 1.34.2 is 60 + 34.2 = 94.2 seconds, so 942 is expected in the store and in the window's
    // statistics.
    edit->setText(QStringLiteral("1.34.2"));
    EXPECT_TRUE(d->okButton()->isEnabled());
    d->okButton()->click();
  });
  Press(w->grid(), Qt::Key_F5);
  ASSERT_TRUE(answered);
  EXPECT_EQ(Store().GetRaceStx("05243101"), 942);
  EXPECT_EQ(w->screen().timeStats().standardTime, 942);
  // Its place is kept; cancelled, nothing changes.
  const ResultsDialogState& st = ResultsDialogSettings();
  EXPECT_NE(st.EntStWindowTop, -999);
  EXPECT_NE(st.EntStWindowLeft, -999);
  // A known place replaces the centred one, so the next opening can be checked whatever the screen
  // size.
  ResultsDialogSettings().EntStWindowLeft = 40;
  ResultsDialogSettings().EntStWindowTop = 30;
  answered = false;
  test::AnswerModal<TfmEntST>([&](TfmEntST* d) {
    answered = true;
    EXPECT_EQ(d->pos(), QPoint(40, 30));
    // A complete time that OK would take, so only the cancelling can keep 942 from becoming 1200.
    d->edit()->setText(QStringLiteral("2.00.0"));
    d->reject();
  });
  Press(w->grid(), Qt::Key_F5);
  ASSERT_TRUE(answered);
  EXPECT_EQ(Store().GetRaceStx("05243101"), 942);
}

TEST_F(ResultDialogsWindowTest, PrizeMoneyOfTheResultsAndOfTheCard) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TfmDsei* w = OpenResults(s);
  ASSERT_NE(w, nullptr);
  // Compared at the very end: none of the prize commands may bring up a message.
  const size_t messages = messenger_.texts().size();
  w->findChild<QAction*>("mmDispShokin")->trigger();
  test::Settle(s.window());
  std::vector<TfmShokin*> dialogs = Windows<TfmShokin>(s);
  ASSERT_EQ(dialogs.size(), 1u);
  const S_SD& sd = w->screen().sd();
  std::array<int64_t, 5> prize{};
  std::array<int64_t, 3> added{};
  for (size_t i = 0; i < 5; ++i) prize[i] = sd.Prize[i];
  for (size_t i = 0; i < 3; ++i) added[i] = sd.AddedPrize[i];
  // The expected lines come from the program's own formatter, so the loop checks which amount
  // stands at which place, not how it is worded.
  const std::array<std::string, 5> lines = PrizeMoneyLines(prize, added);
  for (int place = 1; place <= 5; ++place) {
    // amount() counts places from 1, the array from 0.
    EXPECT_EQ(dialogs[0]->amount(place)->text(), ToQString(lines[static_cast<size_t>(place - 1)])) << place;
  }
  EXPECT_EQ(dialogs[0]->windowTitle(), Q(u8"入着賞金"));
  // A second command makes a second dialog; Escape closes one.
  w->findChild<QAction*>("mmDispShokin")->trigger();
  test::Settle(s.window());
  ASSERT_EQ(Windows<TfmShokin>(s).size(), 2u);
  // The list is fetched again for each use, since opening and closing dialogs changes it.
  Press(Windows<TfmShokin>(s)[1], Qt::Key_Escape);
  test::Settle(s.window());
  ASSERT_EQ(Windows<TfmShokin>(s).size(), 1u);
  // The dialog goes with its owner.
  w->CloseWindow();
  // `w` is not used from here on, as its window has been closed. The one prize dialog still open
  // must go without being closed itself.
  test::Settle(s.window());
  EXPECT_TRUE(Windows<TfmShokin>(s).empty());

  // The race card's "入着賞金(&P)" shows the card's prizes.
  const std::vector<DdenWindow*> menus = Windows<DdenWindow>(s);
  ASSERT_EQ(menus.size(), 1u);
  ASSERT_TRUE(menus[0]->core().OpenRaceCard(0, 0));
  test::Settle(s.window());
  ASSERT_EQ(Windows<TMden>(s).size(), 1u);
  QAction* item = Windows<TMden>(s)[0]->findChild<QAction*>("mmShokin");
  ASSERT_NE(item, nullptr);
  item->trigger();
  test::Settle(s.window());
  dialogs = Windows<TfmShokin>(s);
  // The earlier dialogs are gone, so the single one found belongs to the card.
  ASSERT_EQ(dialogs.size(), 1u);
  // Only the unit, ten thousand yen, is checked here, not the amount.
  EXPECT_TRUE(dialogs[0]->amount(1)->text().endsWith(Q(u8"万円")));
  EXPECT_EQ(messenger_.texts().size(), messages);
}

}  // namespace
}  // namespace zelq
