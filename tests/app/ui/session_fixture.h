#pragma once
// Base of the tests that start the whole program: a temporary folder whose
// "config/" and "DATA/" are the program's configuration and data folders
// (through ZELQ_CONFIG_DIR and ZELQ_DATA_DIR), a fixed clock on 2024-06-01
// and scripted messages (No unless scripted).

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QByteArray>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QString>
#include <QTimer>
#include <functional>
#include <vector>

#include "app/plain_services.h"
#include "app/ui/app_session.h"
#include "app/ui/main_window.h"
#include "app/ui/menu_panel.h"
#include "foundation/clock.h"
#include "foundation/ui/item_choice_list.h"
#include "support/temp_dir.h"

namespace zelq::test {

// The scripted answers of AnswerModal: they wait while `held` (the walk's
// presser answers what its own presses open), and those still waiting when
// `round` changes are dropped (their step is over, and the locals they write
// to with it).
struct ModalAnswers {
  bool held = false;
  int round = 0;
};
inline ModalAnswers& PendingModalAnswers() {
  static ModalAnswers answers;
  return answers;
}

// Answers the next modal window of type T with `answer` once it is open
// (looked for at every turn of the event loop, for a few seconds at most).
template <class T = QDialog>
void AnswerModal(std::function<void(T*)> answer, int tries = 5000, int round = PendingModalAnswers().round) {
  // Looked for less often while held: the presses take a while.
  const int wait = tries == 5000 ? 0 : PendingModalAnswers().held ? 20 : 1;
  QTimer::singleShot(wait, qApp, [answer, tries, round] {
    const ModalAnswers& pending = PendingModalAnswers();
    if (pending.round != round) return;
    if (pending.held) {
      AnswerModal<T>(answer, tries == 5000 ? tries - 1 : tries, round);
      return;
    }
    auto* w = qobject_cast<T*>(QApplication::activeModalWidget());
    if (w == nullptr) {
      if (tries > 0) AnswerModal<T>(answer, tries - 1, round);  // not open yet
      return;
    }
    answer(w);
  });
}

// The lines of the item chooser `d` ("項目選択", the race-day menu's day
// chooser "出馬表ファイル選択" among them); none when `d` is another dialog.
inline QStringList ChooserLines(QDialog* d) {
  QStringList lines;
  if (auto* list = d->findChild<ItemChoiceList*>()) {
    for (int i = 0; i < list->lineCount(); ++i) lines << list->line(i);
  }
  return lines;
}

// Chooses line `at` of the item chooser `d`, counted from the end when
// negative; false when there is no such line.
inline bool ChooseLine(QDialog* d, int at) {
  auto* list = d->findChild<ItemChoiceList*>();
  if (list == nullptr) return false;
  if (at < 0) at += list->lineCount();
  if (at < 0 || at >= list->lineCount()) return false;
  list->choose(at);
  return true;
}

// Picks the line that starts with `line` in the next item chooser and
// confirms it; an empty `line` confirms the preset line.
inline void ChooseNextItem(const QString& line = {}) {
  AnswerModal<QDialog>([line](QDialog* d) {
    if (!line.isEmpty()) {
      const QStringList lines = ChooserLines(d);
      for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].startsWith(line)) ChooseLine(d, i);
      }
    }
    d->accept();
  });
}

// Lets the events of a closed dialog arrive and gives the activation back to
// `main`, as a window system does when a dialog closes (the offscreen
// platform leaves no window active).
inline void Settle(QWidget& main, int ms = 30) {
  if (QApplication::activeWindow() == nullptr) main.activateWindow();
  // Sleeps until the next event instead of spinning: the walk settles
  // hundreds of times. A precise timer, because a coarse one may fire a
  // little early and leave the loop waiting for an event that never comes.
  bool done = false;
  QTimer deadline;
  deadline.setSingleShot(true);
  deadline.setTimerType(Qt::PreciseTimer);
  QObject::connect(&deadline, &QTimer::timeout, [&done] { done = true; });
  deadline.start(ms);
  while (!done) QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

// A key pressed and released on `w`, its events delivered.
inline void PressKey(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QKeyEvent down(QEvent::KeyPress, key, mods);
  QApplication::sendEvent(w, &down);
  QKeyEvent up(QEvent::KeyRelease, key, mods);
  QApplication::sendEvent(w, &up);
  QApplication::processEvents();
}

// The child windows of type W in the program's workspace.
template <class W>
std::vector<W*> ChildWindows(AppSession& s) {
  std::vector<W*> out;
  for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
    if (auto* w = qobject_cast<W*>(sub->widget())) out.push_back(w);
  }
  return out;
}

class SessionFixture : public ::testing::Test {
 protected:
  SessionFixture() {
    qputenv("ZELQ_CONFIG_DIR", QByteArray::fromStdString((dir_ / "config").string()));
    qputenv("ZELQ_DATA_DIR", QByteArray::fromStdString((dir_ / "DATA").string()));
    // An unscripted question is answered No: a test never opens the browser.
    messenger_.set_fallback(Answer::kNo);
  }
  ~SessionFixture() override {
    qunsetenv("ZELQ_CONFIG_DIR");
    qunsetenv("ZELQ_DATA_DIR");
  }
  // The data-volume status on the menu panel.
  static QString Status(AppSession& s) { return s.window().menuPanel()->statusLabel()->text(); }
  // The open windows of type W in the program's workspace.
  template <class W>
  static std::vector<W*> Windows(AppSession& s) {
    return ChildWindows<W>(s);
  }
  // A key pressed and released on `w`, its events delivered.
  static void Press(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    test::PressKey(w, key, mods);
  }

  TempDir dir_;
  FixedClock clock_{DateTime{2024, 6, 1, 10, 0, 0, 0}};
  RecordingMessenger messenger_;
};

}  // namespace zelq::test
