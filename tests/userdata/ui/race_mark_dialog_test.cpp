// The race-mark chooser on the offscreen platform: reached from the race-day
// menu of a started program, and placed inside the available screen area.
#include "userdata/ui/race_mark_dialog.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <functional>

#include "../../app/ui/session_fixture.h"
#include "../../screens/raceday/dden_race_day_fixture.h"
#include "app/tvlm.h"
#include "foundation/sjis_literal.h"
#include "register_screens.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/raceday/ui/dden_window.h"
#include "userdata/marks_race.h"
#include "userdata/race_mark_chooser.h"

namespace zelq {
namespace {

// Runs `act` on the modal window once it is shown.
void WhenModal(std::function<void(QWidget*)> act) {
  // The zero timer fires in the next event loop to run, which is the modal window's own, so
  // WhenModal has to be called before the action that opens the window. The lambda holds a copy of
  // `act`, as the parameter is gone by then.
  QTimer::singleShot(0, [act] {
    QWidget* w = QApplication::activeModalWidget();
    ASSERT_NE(w, nullptr);
    act(w);
  });
}

class RaceMarkDialogTest : public test::SessionFixture {
 protected:
  // Stores a card day, opens it through the main menu and looks for the window among the MDI
  // children. Returns nullptr when none is found, so callers check before use.
  DdenWindow* OpenRaceDay(AppSession& s) {
    test::StoreCardDay("20240601");
    test::ChooseNextItem();  // today
    s.window().findAction(QStringLiteral("mmDenma"))->trigger();
    test::Settle(s.window());
    for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
      if (auto* w = qobject_cast<DdenWindow*>(sub->widget())) return w;
    }
    return nullptr;
  }
  // sendEvent delivers the key synchronously: the chooser opens and closes inside this call, and
  // the mark can be read as soon as it returns.
  static void PressF2(QWidget* w) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
  }
};

TEST_F(RaceMarkDialogTest, F2OfTheRaceDayMenuSetsTheChosenMark) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  DdenWindow* w = OpenRaceDay(s);
  ASSERT_NE(w, nullptr);
  w->SetCursorRace(3);
  const std::string raceKey = w->core().Day.RaceRows[3].RaceKey;
  s.vlm().Mark.RaceMarkColors = "03";

  // The second mark of the list, chosen with OK.
  WhenModal([](QWidget* d) {
    auto* chooser = qobject_cast<RaceMarkDialog*>(d);
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->windowTitle(), QStringLiteral("レース印の選択"));
    EXPECT_EQ(chooser->markList()->count(), 16);
    chooser->markList()->setCurrentRow(1);
    chooser->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
  });
  PressF2(w);
  // A stored mark is two digits of colour code followed by four bytes of mark. Row 1 of the list
  // starts at byte 1 * 4 = 4 of RaceMarks.
  EXPECT_EQ(GetRaceMark(raceKey, 1), "03" + s.vlm().Mark.RaceMarks.substr(4, 4));
  // The open window's row must follow the store without being reopened.
  EXPECT_EQ(w->core().Day.RaceRows[3].RaceMark1, GetRaceMark(raceKey, 1));

  // A typed mark in colour code 7, added to the list and chosen.
  WhenModal([](QWidget* d) {
    auto* chooser = qobject_cast<RaceMarkDialog*>(d);
    ASSERT_NE(chooser, nullptr);
    // Nested, because the input box opens on top of the chooser: its handler is queued before the
    // click below and runs in the box's loop, when the box is the active modal window.
    WhenModal([](QWidget* box) {
      auto* edit = box->findChild<QLineEdit*>();
      ASSERT_NE(edit, nullptr);
      edit->setText(QStringLiteral("ABCDE"));
      qobject_cast<QDialog*>(box)->accept();
    });
    chooser->findChild<QPushButton*>(QStringLiteral("spbEntTemp"))->click();
    chooser->colourBox()->setCurrentIndex(7);
    chooser->AddTypedMarkToList();
    EXPECT_EQ(chooser->markList()->count(), 17);
    chooser->typedButton()->click();
  });
  PressF2(w);
  // Five letters were typed, but the mark has room for four, so "ABCDE" is stored as "ABCD" behind
  // colour 07.
  EXPECT_EQ(GetRaceMark(raceKey, 1), "07ABCD");
  // The 16 marks listed at first take 16 * 4 = 64 bytes, so the added one starts at byte 64.
  EXPECT_EQ(s.vlm().Mark.RaceMarks.substr(64), "ABCD");

  // "削除(&D)" clears the mark; a cancel keeps it cleared.
  WhenModal([](QWidget* d) { qobject_cast<RaceMarkDialog*>(d)->clearButton()->click(); });
  PressF2(w);
  // A cleared mark reads as six blanks, the full width of colour and mark, not as an empty string.
  EXPECT_EQ(GetRaceMark(raceKey, 1), "      ");
  WhenModal([](QWidget* d) { qobject_cast<QDialog*>(d)->reject(); });
  PressF2(w);
  EXPECT_EQ(GetRaceMark(raceKey, 1), "      ");
}

TEST_F(RaceMarkDialogTest, PlacedAtTheBottomRightStaysAboveTheEdge) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  const QRect area = screen->availableGeometry();
  RaceMarkDialog d;
  // Ten pixels from the corner leave no room for the dialog, so it has to be moved up and left.
  d.RequestPlace(area.right() - 10, area.bottom() - 10);
  d.show();
  QApplication::processEvents();
  const QRect frame = d.frameGeometry();
  // Top plus height is compared because QRect::bottom() is one less than that sum. The frame ends
  // 36 pixels above the area's lower edge but flush with its right edge.
  EXPECT_EQ(frame.top() + frame.height(), area.top() + area.height() - 36);
  EXPECT_EQ(frame.left() + frame.width(), area.left() + area.width());
  d.hide();

  // Centred when no place is asked.
  RaceMarkDialog centred;
  centred.show();
  QApplication::processEvents();
  const QRect f = centred.frameGeometry();
  // One pixel of tolerance covers the rounding when odd widths are halved.
  EXPECT_NEAR(f.center().x(), area.center().x(), 1);
  EXPECT_GE(f.top(), area.top());
}

}  // namespace
}  // namespace zelq
