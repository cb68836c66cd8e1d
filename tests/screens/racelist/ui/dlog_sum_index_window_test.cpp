// The range kind's base values in the race list's tally on the offscreen
// platform, in a started program: the row shows for "指数範囲" only, and
// its "変" buttons take a new value, keeping the widths on a 0 or a text;
// a range label opens its dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QDialog>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QToolButton>
#include <QString>
#include <QWidget>

#include <array>
#include <string>
#include <vector>

#include "../../../app/ui/session_fixture.h"
#include "dlog_window_steps.h"
#include "../../results/race/ui/results_window_fixture.h"
#include "app/ui/app_session.h"
#include "register_screens.h"
#include "foundation/screen_scale.h"
#include "screens/racelist/dlog_settings.h"
#include "screens/raceday/ui/dden_window.h"
#include "screens/racelist/dlog_sum_loaded.h"
#include "screens/racelist/ui/dlog_sum_view.h"
#include "screens/racelist/ui/dlog_window.h"

namespace zelq {
namespace {

// Both tests reach the tally the same way: they start the program, open today's results, take the
// single race-day window that is then present, and list that day's runners from it. The tally view
// of that list is driven by kind numbers, and the checks read both its widgets and its loaded
// data.
class DlogSumIndexWindowTest : public test::SessionFixture {};

TEST_F(DlogSumIndexWindowTest, BaseValuesShowForTheRangeKindAndTakeNewValues) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  ASSERT_NE(test::OpenTodaysResults(s), nullptr);
  const std::vector<DdenWindow*> days = test::ChildWindows<DdenWindow>(s);
  ASSERT_EQ(days.size(), 1u);
  TfmDlog* w = test::OpenDayList(s, days[0]);
  ASSERT_NE(w, nullptr);
  DlogSumView* view = w->sumView();
  auto* row = view->findChild<QWidget*>(QStringLiteral("plExtIndexBase"));
  ASSERT_NE(row, nullptr);

  // Kind 62 is an index kind but not the range kind, so the base row must stay hidden while the
  // range toggles show.
  w->ShowSumKind(62);
  test::Settle(s.window());
  // isVisibleTo asks whether the widget would show if the view did, so the check does not depend
  // on the view's own ancestors being visible.
  EXPECT_FALSE(row->isVisibleTo(view));
  // The range toggles show for every index kind, "任意範囲指定" for 65 only.
  auto* ranges = view->findChild<QWidget*>(QStringLiteral("plExtIndex"));
  ASSERT_NE(ranges, nullptr);
  EXPECT_TRUE(ranges->isVisibleTo(view));
  auto* free = view->findChild<QPushButton*>(QStringLiteral("btnExtIndexFree"));
  ASSERT_NE(free, nullptr);
  EXPECT_FALSE(free->isVisibleTo(view));
  auto* rankLabel = view->findChild<QLabel*>(QStringLiteral("lbExtIndexRange_1"));
  EXPECT_EQ(rankLabel->text(), QString::fromUtf8(u8"0～18位"));
  EXPECT_EQ(view->findChild<QLabel*>(QStringLiteral("lbExtIndexRange_0"))->text(),
            QString::fromUtf8(u8"0～999999"));
  // The button toggles: the first click turns on the rank range alone and paints its label cyan,
  // and the second turns it off and back to white.
  view->findChild<QToolButton*>(QStringLiteral("spbExtIndexRange_1"))->click();
  test::Settle(s.window());
  EXPECT_TRUE(view->loaded().indexRanges.byRank);
  EXPECT_FALSE(view->loaded().indexRanges.byValue);
  EXPECT_EQ(rankLabel->palette().color(QPalette::Window), QColor(Qt::cyan));
  view->findChild<QToolButton*>(QStringLiteral("spbExtIndexRange_1"))->click();
  test::Settle(s.window());
  EXPECT_FALSE(view->loaded().indexRanges.byRank);
  EXPECT_EQ(rankLabel->palette().color(QPalette::Window), QColor(Qt::white));
  // Kind 1 is no index kind, so going through it shows that the toggles are hidden again before
  // kind 65 brings up everything.
  w->ShowSumKind(1);
  test::Settle(s.window());
  EXPECT_FALSE(ranges->isVisibleTo(view));
  w->ShowSumKind(65);
  test::Settle(s.window());
  EXPECT_TRUE(row->isVisibleTo(view));
  EXPECT_TRUE(free->isVisibleTo(view));
  // Looks the label up on each call, so it reads the text as it stands after the latest answer.
  auto label = [view](int i) {
    return view->findChild<QLabel*>(QStringLiteral("lbExtIndexBase_%1").arg(i))->text();
  };
  EXPECT_EQ(label(0), QStringLiteral("110"));
  EXPECT_EQ(label(1), QStringLiteral("5"));
  EXPECT_EQ(label(2), QStringLiteral("5"));

  // The button number is the suffix of the button's object name; the other numbers are the state
  // expected after the answer, not the change it makes.
  struct Case {
    int button;
    const char* answer;
    int base, width, diffWidth;
  };
  // The rows build on each other from 110, 5, 5, so their order matters. Button 1 with 7 gives
  // 110, 7, 5; the 0 and the text leave that alone; button 2 with 3 gives 110, 7, 3; the last two
  // rows move only the base, to 0 and then 120.
  const Case cases[] = {
      {1, "7", 110, 7, 5},    // a new width
      {1, "0", 110, 7, 5},    // 0 is no width
      {2, "abc", 110, 7, 5},  // text reads as 0
      {2, "3", 110, 7, 3},
      {0, "abc", 0, 7, 3},    // the base takes any answer
      {0, "120", 120, 7, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    const QString answer = QString::fromLatin1(c.answer);
    // The answer is set up before the click, because the click is what brings up the modal dialog.
    test::AnswerModal<QInputDialog>([answer](QInputDialog* d) {
      d->setTextValue(answer);
      d->accept();
    });
    view->findChild<QPushButton*>(QStringLiteral("btnExtIndexBase_%1").arg(c.button))->click();
    test::Settle(s.window());
    const SumLoadedData& d = view->loaded();
    EXPECT_EQ(d.base, c.base);
    EXPECT_EQ(d.width, c.width);
    EXPECT_EQ(d.diffWidth, c.diffWidth);
    EXPECT_EQ(label(0), QString::number(c.base));
    EXPECT_EQ(label(1), QString::number(c.width));
    // A new base value must not switch the tally to another kind.
    EXPECT_EQ(view->engine().kind, 65);
  }

  // Closing keeps them for the next window.
  w->search().Rows.clear();  // closes without its question
  w->CloseWindow();
  test::Settle(s.window());
  // The order is base, width, difference width, as the last row of the cases left them.
  EXPECT_EQ(s.vlm().Part<DlogState>().ExtIndexSum, (std::array<int, 3>{120, 7, 3}));
  TfmDlog* again = test::OpenDayList(s, days[0]);
  ASSERT_NE(again, nullptr);
  // The width started at 5, so 7 can only come from the kept values.
  EXPECT_EQ(again->sumView()->loaded().width, 7);
  again->search().Rows.clear();
  again->CloseWindow();
}

// A double click on a range label opens its range dialog, enlarged while
// the window's "拡大" switch is on; OK sets and turns on the range.
TEST_F(DlogSumIndexWindowTest, ARangeLabelOpensItsDialogEnlargedByTheWindow) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  ASSERT_NE(test::OpenTodaysResults(s), nullptr);
  const std::vector<DdenWindow*> days = test::ChildWindows<DdenWindow>(s);
  ASSERT_EQ(days.size(), 1u);
  TfmDlog* w = test::OpenDayList(s, days[0]);
  ASSERT_NE(w, nullptr);
  DlogSumView* view = w->sumView();
  w->ShowSumKind(63);
  test::Settle(s.window());
  auto* rankLabel = view->findChild<QLabel*>(QStringLiteral("lbExtIndexRange_1"));
  ASSERT_NE(rankLabel, nullptr);
  // The application font is the size expected of the dialog without enlargement.
  const double plain = QApplication::font().pointSizeF();
  for (const bool large : {false, true}) {
    SCOPED_TRACE(large);
    // Set before the double click, since the dialog's font is read as soon as it opens.
    w->flags().SetOn(dlog_flag::kLarge, large);
    // Stays 0 if no dialog appears, which then fails the size check below.
    double shown = 0;
    test::AnswerModal<QDialog>([&shown](QDialog* d) {
      shown = d->font().pointSizeF();
      d->findChild<QLineEdit*>(QStringLiteral("edLow"))->setText(QStringLiteral("2"));
      d->findChild<QLineEdit*>(QStringLiteral("edHigh"))->setText(QStringLiteral("5"));
      d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(2, 2), rankLabel->mapToGlobal(QPointF(2, 2)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack.
    QApplication::sendEvent(rankLabel, &twice);
    test::Settle(s.window());
    // For example, a 10 point font at 150 percent would have to show as 15 points.
    EXPECT_DOUBLE_EQ(shown, large ? plain * GetLargeScalePercent() / 100.0 : plain);
    const SumIndexRanges& r = view->loaded().indexRanges;
    EXPECT_TRUE(r.byRank);
    EXPECT_EQ(r.rankLo, 2);
    EXPECT_EQ(r.rankHi, 5);
    EXPECT_EQ(rankLabel->text(), QString::fromUtf8(u8"2～5位"));
    // Turns the range off again, so that in the second pass byRank can only be true because OK set
    // it.
    view->findChild<QToolButton*>(QStringLiteral("spbExtIndexRange_1"))->click();
  }
  w->search().Rows.clear();
  w->CloseWindow();
}

}  // namespace
}  // namespace zelq
