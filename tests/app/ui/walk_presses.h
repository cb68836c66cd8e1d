#pragma once
// The walk's press of everything a screen offers: every function key (with
// and without Shift), every menu item (its menu bar, the menus of its tool
// buttons, the pop-up menus its controls show) and every button, each once
// per kind of screen, failing on any press that shows "まだ作られていません"
// (through the program's messenger or in a dialog). A window or dialog of a
// kind not pressed yet that a press opens is pressed inside that press; what
// a press opens is then answered and closed again, and deleted after it. The
// screen itself cannot be closed while it is pressed, so that the walk goes
// on with it. It runs where CTest asks for it (the walk part that presses
// every screen, at one screen size: what it finds does not depend on the
// size) or where ZELQ_WALK_PRESS_ALL is set.

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class QAction;
class QObject;
class QMenu;
class QMdiSubWindow;
class QWidget;

namespace testing {
class ScopedFakeTestPartResultReporter;
class TestPartResultArray;
}  // namespace testing

namespace zelq {
class MainWindow;
class RecordingMessenger;
}  // namespace zelq

namespace zelq::test {

// A command the walk never presses: an object name or an item's text, and why.
struct PressExclusion {
  const char8_t* name;
  const char8_t* why;
};
extern const std::vector<PressExclusion> kPressExclusions;
// The exclusion that names the system menu Qt gives each child window.
inline constexpr char8_t kSubWindowSystemMenu[] = u8"QMdiSubWindow::systemMenu";
bool IsSubWindowSystemMenu(const QObject* o);

// The visible top-level widgets, found through the windows the platform
// shows: QApplication::topLevelWidgets() goes through every widget alive,
// which the walk's thousands of steps would pay for each time.
QList<QWidget*> VisibleTopLevelWidgets();

// Whether this run presses everything (ZELQ_WALK_PRESS_ALL set, or asked
// for by the walk part that presses every screen).
bool PressEverythingWanted();
void SetPressEverything(bool on);

// Keeps, of the failures reported while it lives, only the presser's: in the
// part that presses every screen the walk's own checks meet what the presses
// changed (the other parts make them on screens nothing pressed).
class PressFailuresOnly {
 public:
  PressFailuresOnly();
  ~PressFailuresOnly();
  PressFailuresOnly(const PressFailuresOnly&) = delete;
  PressFailuresOnly& operator=(const PressFailuresOnly&) = delete;

 private:
  std::unique_ptr<testing::TestPartResultArray> results_;
  std::unique_ptr<testing::ScopedFakeTestPartResultReporter> reporter_;
};

class EveryCommandPresser {
 public:
  EveryCommandPresser(MainWindow& main, RecordingMessenger& messenger);
  ~EveryCommandPresser();
  EveryCommandPresser(const EveryCommandPresser&) = delete;
  EveryCommandPresser& operator=(const EveryCommandPresser&) = delete;

  // A window the walk opened: a dialog or the main window is pressed now, a
  // child window as the walk closes it (when the walk is done with it).
  void Watch(QWidget* window);
  // Presses everything `window` offers, the first time a screen of its kind
  // is given; nothing while a press runs (a window or dialog of a new kind
  // that a press opens is pressed inside that press, then closed).
  void PressAll(QWidget* window);
  // Run before and after each PressAll (the walk's own dialog closer waits).
  std::function<void()> pausing, resuming;
  // How many commands were pressed in all, and the kinds of screen.
  int pressed() const { return pressed_; }
  const std::set<std::string>& kinds() const { return pressedKinds_; }
  // The kinds of screen the walk gave it (outside a press), pressed or not.
  const std::set<std::string>& watchedKinds() const { return watchedKinds_; }
  static QString KindOf(QWidget* window);

 private:
  // What a press opened that the screen did not have: windows, dialogs.
  struct Before {
    QList<QMdiSubWindow*> subs;
    QList<QWidget*> tops;
    size_t messages;
  };
  void PressKind(QWidget* window);
  void Press(const std::string& what, const std::function<void()>& act);
  void PressOpened(const Before& before);
  void CloseOpened(const Before& before);
  void PressMenus();
  void PressPopups();
  void PressButtons();
  void PressKeys();
  // The leaves of `menu` and of its sub-menus (each prepared as its showing
  // prepares it), as the index paths a user takes through them.
  static void Leaves(QMenu* menu, std::vector<int>* path, std::vector<std::vector<int>>* out);
  bool Excluded(const QObject* o, const QString& text) const;
  // The answer to what opens while a press runs: pop-up menus, dialogs.
  void Answer();
  void AnswerPopup(QMenu* menu);
  void WaitForPopup();
  void PickShown();
  void Check(const std::string& what, const std::string& sjis);
  bool WindowAlive() const;
  void BringWindowToFront();

  class CloseWatch;
  std::unique_ptr<CloseWatch> closeWatch_;
  MainWindow& main_;
  RecordingMessenger& messenger_;
  // The answerer of the innermost window being pressed, and how deep.
  QTimer* answering_ = nullptr;
  int depth_ = 0;
  std::set<std::string> pressedKinds_, watchedKinds_;
  std::set<const QMenu*> menusPressed_;
  std::set<size_t> checked_;  // the messages already looked at
  QPointer<QWidget> window_;
  QPointer<QMdiSubWindow> sub_;
  QString screen_;  // the class of the screen pressed
  std::string current_;  // the command being pressed
  // A pop-up the next opened menu answers: discover its leaves, or press one.
  enum class PopupPlan { kClose, kDiscover, kPress };
  PopupPlan plan_ = PopupPlan::kClose;
  std::vector<int> planPath_;
  bool planDone_ = false;
  bool returnPending_ = false;  // the item picked after the answerer's turn
  bool opening_ = false;  // the pop-up is being asked for (one shown with exec() is picked then)
  // What the last discovered pop-up offered: its leaves, their names (empty
  // for an excluded one), its items' texts, whether it is a menu already pressed.
  std::vector<std::vector<int>> discovered_;
  std::vector<std::string> discoveredNames_;
  QStringList discoveredSignature_;
  bool discoveredKnown_ = false;
  int pressed_ = 0;
};

}  // namespace zelq::test
