#include "walk_presses.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <QWindow>
#include <QtTest/QTest>
#include <iostream>

#include "app/tvlm.h"
#include "app/plain_services.h"
#include "app/ui/main_window.h"
#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "support/fake_launcher.h"

namespace zelq::test {

const std::vector<PressExclusion> kPressExclusions = {
    {u8"mmExit", u8"ends the program (the run)"},
    {u8"mmIpatBetLogin", u8"logs in to the real voting site"},
    {u8"mmIPATBet", u8"votes for real through the voting site"},
    {u8"mmSomeIpatBet", u8"votes for real through the voting site"},
    {u8"mmInternetDownloadX", u8"downloads from the data provider's site"},
    {kSubWindowSystemMenu,
     u8"Qt's own menu of a child window (restore, move, size, minimize, maximize, stay on top, "
     u8"close): the window's frame, not the screen's, and it leaves the window minimized or on top "
     u8"for the walk's next steps"},
};

bool IsSubWindowSystemMenu(const QObject* o) {
  const auto* sub = o == nullptr ? nullptr : qobject_cast<const QMdiSubWindow*>(o->parent());
  return sub != nullptr && qobject_cast<const QMenu*>(o) != nullptr && sub->systemMenu() == o;
}

QList<QWidget*> VisibleTopLevelWidgets() {
  QList<QWidget*> out;
  for (QWindow* w : QGuiApplication::topLevelWindows()) {
    if (w->handle() == nullptr || !w->isVisible()) continue;
    QWidget* widget = QWidget::find(w->winId());
    if (widget != nullptr && widget->isWindow() && widget->isVisible()) out << widget;
  }
  return out;
}

PressFailuresOnly::PressFailuresOnly()
    : results_(std::make_unique<testing::TestPartResultArray>()),
      reporter_(std::make_unique<testing::ScopedFakeTestPartResultReporter>(
          testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, results_.get())) {}

PressFailuresOnly::~PressFailuresOnly() {
  reporter_.reset();
  int dropped = 0;
  for (int i = 0; i < results_->size(); ++i) {
    const testing::TestPartResult& r = results_->GetTestPartResult(i);
    if (!r.failed()) continue;
    const std::string file = r.file_name() == nullptr ? std::string() : r.file_name();
    if (file.ends_with("walk_presses.cpp")) {
      ADD_FAILURE_AT(r.file_name(), r.line_number()) << r.message();
    } else {
      ++dropped;
      if (qEnvironmentVariableIsSet("ZELQ_WALK_PRESS_TRACE"))
        std::cerr << "not counted: " << file << ":" << r.line_number() << "\n";
    }
  }
  if (dropped > 0) std::cerr << dropped << " checks of the walk after presses not counted\n";
}

namespace {
bool pressEverything = false;
}  // namespace

bool PressEverythingWanted() { return pressEverything || qEnvironmentVariableIsSet("ZELQ_WALK_PRESS_ALL"); }

void SetPressEverything(bool on) { pressEverything = on; }

namespace {

// Keeps the screen being pressed open: a press cannot close it under the walk.
class CloseVeto : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::Close) return false;
    e->ignore();
    return true;
  }
};

// Gives the activation back to the screen's window when a pop-up menu
// hides, before the item picked runs, as a window system does (the offscreen
// platform leaves the hidden menu active, and a dialog the item opens on the
// active window would be the menu's child, deleted with it).
class PopupActivation : public QObject {
 public:
  explicit PopupActivation(QWidget* top) : top_(top) {}
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Hide && qobject_cast<QMenu*>(o) != nullptr && !top_.isNull() &&
        QApplication::activeWindow() == o) {
      QApplication::setActiveWindow(top_);
    }
    return false;
  }

 private:
  QPointer<QWidget> top_;
};

QString Plain(QString text) { return text.remove(QLatin1Char('&')); }

// The visible items of `menu` a user can pick, in order.
QList<QAction*> Picks(QMenu* menu) {
  QList<QAction*> out;
  for (QAction* a : menu->actions()) {
    if (a->isVisible()) out << a;
  }
  return out;
}

void ClosePopups() {
  for (int i = 0; i < 10; ++i) {
    QWidget* p = QApplication::activePopupWidget();
    if (p == nullptr) return;
    p->close();
  }
}

// The texts a dialog shows: its title and its labels.
QString ShownText(QWidget* w) {
  QString text = w->windowTitle();
  for (QLabel* l : w->findChildren<QLabel*>()) text += QLatin1Char('\n') + l->text();
  return text;
}

const std::string& NotBuiltSjis() {
  static const std::string text = SJ(u8"まだ作られていません");
  return text;
}

}  // namespace

// Presses a watched child window as it is asked to close.
class EveryCommandPresser::CloseWatch : public QObject {
 public:
  explicit CloseWatch(EveryCommandPresser& presser) : presser_(presser) {}
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Close && presser_.depth_ == 0) {
      auto* w = qobject_cast<QWidget*>(o);
      if (w != nullptr && w->isVisible()) presser_.PressAll(w);
    }
    return false;
  }

 private:
  EveryCommandPresser& presser_;
};

EveryCommandPresser::EveryCommandPresser(MainWindow& main, RecordingMessenger& messenger)
    : closeWatch_(std::make_unique<CloseWatch>(*this)), main_(main), messenger_(messenger) {}

EveryCommandPresser::~EveryCommandPresser() = default;

bool EveryCommandPresser::Excluded(const QObject* o, const QString& text) const {
  for (const PressExclusion& e : kPressExclusions) {
    if (std::u8string_view(e.name) == kSubWindowSystemMenu) {
      if (IsSubWindowSystemMenu(o) || IsSubWindowSystemMenu(o->parent())) return true;
      continue;
    }
    const QString name = Q(e.name);
    if (o->objectName() == name || Plain(text) == name) return true;
  }
  return false;
}

bool EveryCommandPresser::WindowAlive() const {
  return !window_.isNull() && (sub_.isNull() ? window_->isVisible() : !sub_->isHidden());
}

void EveryCommandPresser::BringWindowToFront() {
  // The screen's window active again, as the window system makes it when a
  // pop-up or a dialog closes (the offscreen platform may leave a closed
  // menu active, and a dialog opened next would be its child).
  QWidget* top = window_.isNull() ? nullptr : window_->window();
  if (top != nullptr && QApplication::activeWindow() != top) {
    top->activateWindow();
    QApplication::processEvents();
  }
  if (sub_.isNull()) return;
  if (sub_->isHidden()) sub_->show();
  if (main_.mdiArea()->activeSubWindow() != sub_) main_.mdiArea()->setActiveSubWindow(sub_);
}

void EveryCommandPresser::Check(const std::string& what, const std::string& sjis) {
  if (sjis.find(NotBuiltSjis()) == std::string::npos) return;
  ADD_FAILURE() << screen_.toStdString() << " " << what << ": " << SjisToUtf8(sjis);
}

void EveryCommandPresser::Answer() {
  if (QWidget* p = QApplication::activePopupWidget()) {
    if (auto* menu = qobject_cast<QMenu*>(p)) {
      AnswerPopup(menu);
    } else {
      p->close();
    }
    return;
  }
  QWidget* modal = QApplication::activeModalWidget();
  if (modal == nullptr || window_.isNull() || modal == window_->window()) return;
  Check(current_ + " (dialog " + modal->windowTitle().toStdString() + ")",
        Utf8ToSjis(ShownText(modal).toStdString()));
  // A kind of dialog not pressed yet is pressed now, in its own modal loop,
  // as a user would go on in it; then it is answered.
  const QPointer<QWidget> alive = modal;
  if (pressedKinds_.count(KindOf(modal).toStdString()) == 0) PressKind(modal);
  if (alive.isNull() || !alive->isVisible()) return;
  if (auto* d = qobject_cast<QDialog*>(modal)) {
    d->reject();
  } else {
    modal->close();
  }
}

void EveryCommandPresser::AnswerPopup(QMenu* menu) {
  switch (plan_) {
    case PopupPlan::kClose:
      ClosePopups();
      return;
    case PopupPlan::kDiscover: {
      // Read now: a pop-up built for one showing is deleted as it closes.
      discovered_.clear();
      discoveredNames_.clear();
      discoveredSignature_.clear();
      discoveredKnown_ = menusPressed_.count(menu) > 0;
      std::vector<int> path;
      Leaves(menu, &path, &discovered_);
      for (QAction* a : menu->actions()) discoveredSignature_ << a->text();
      for (const std::vector<int>& leaf : discovered_) {
        std::string name;
        bool excluded = false;
        QMenu* m = menu;
        for (const int i : leaf) {
          const QList<QAction*> picks = m == nullptr ? QList<QAction*>() : Picks(m);
          if (i >= picks.size()) break;
          QAction* a = picks[i];
          name += (name.empty() ? "" : " > ") + a->objectName().toStdString() + " " + a->text().toStdString();
          excluded = excluded || Excluded(a, a->text());
          m = a->menu();
        }
        discoveredNames_.push_back(excluded ? std::string() : name);
      }
      planDone_ = true;
      plan_ = PopupPlan::kClose;
      ClosePopups();
      return;
    }
    case PopupPlan::kPress: {
      // A menu shown with popup() is picked from after it is shown (PickShown).
      if (!opening_) return;
      plan_ = PopupPlan::kClose;
      planDone_ = true;
      QMenu* m = menu;
      for (size_t i = 0; i < planPath_.size(); ++i) {
        const QList<QAction*> picks = Picks(m);
        if (planPath_[i] >= picks.size()) break;
        QAction* a = picks[planPath_[i]];
        m->setActiveAction(a);
        if (i + 1 < planPath_.size()) {
          QTest::keyClick(m, Qt::Key_Right);
          m = a->menu();
          if (m == nullptr || !m->isVisible()) break;
          continue;
        }
        // Picked as a user picks it, after this turn of the timer, so that
        // the answerer answers what the item opens.
        QPointer<QMenu> target = m;
        returnPending_ = true;
        QTimer::singleShot(0, qApp, [this, target] {
          returnPending_ = false;
          if (!target.isNull() && target->isVisible()) QTest::keyClick(target.data(), Qt::Key_Return);
        });
        return;
      }
      ClosePopups();
      return;
    }
  }
}

void EveryCommandPresser::Leaves(QMenu* menu, std::vector<int>* path,
                                 std::vector<std::vector<int>>* out) {
  if (path->size() > 4) return;
  emit menu->aboutToShow();
  const QList<QAction*> picks = Picks(menu);
  for (int i = 0; i < picks.size(); ++i) {
    QAction* a = picks[i];
    if (a->isSeparator() || !a->isEnabled() || a->text().isEmpty()) continue;
    path->push_back(i);
    if (a->menu() != nullptr) {
      Leaves(a->menu(), path, out);
    } else {
      out->push_back(*path);
    }
    path->pop_back();
  }
}

void EveryCommandPresser::Press(const std::string& what, const std::function<void()>& act) {
  if (!WindowAlive()) return;
  BringWindowToFront();
  Before before;
  before.subs = main_.mdiArea()->subWindowList();
  before.tops = VisibleTopLevelWidgets();
  before.messages = messenger_.texts().size();
  current_ = what;
  ++pressed_;
  // ZELQ_WALK_PRESS_TRACE lists each press as it starts (to find one that hangs).
  if (qEnvironmentVariableIsSet("ZELQ_WALK_PRESS_TRACE"))
    std::cerr << "press " << screen_.toStdString() << ": " << what << std::endl;
  QElapsedTimer took;
  took.start();
  act();
  QApplication::processEvents();
  ClosePopups();
  // A message said in a press of a window this press opened is that press's.
  for (size_t i = before.messages; i < messenger_.texts().size(); ++i) {
    if (checked_.insert(i).second) Check(what, messenger_.texts()[i]);
  }
  PressOpened(before);
  CloseOpened(before);
  // What the press closed is deleted now, as the program's event loop would
  // delete it: the walk runs outside any loop, where closed windows would
  // pile up until some dialog's loop deleted them under whatever used them
  // (and every focus and window search goes through them meanwhile).
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  if (qEnvironmentVariableIsSet("ZELQ_WALK_PRESS_TRACE")) std::cerr << "took " << took.elapsed() << " ms\n";
}

void EveryCommandPresser::PressOpened(const Before& before) {
  // The windows of kinds not pressed yet that the press opened are pressed
  // before they are closed: so the presses reach what the walk need not open.
  std::vector<QPointer<QWidget>> opened;
  for (QMdiSubWindow* sub : main_.mdiArea()->subWindowList()) {
    if (!before.subs.contains(sub) && sub != sub_) opened.emplace_back(sub);
  }
  for (QWidget* t : VisibleTopLevelWidgets()) {
    if (!before.tops.contains(t) && !t->inherits("QMenu") && t != window_ && t != &main_) opened.emplace_back(t);
  }
  for (const QPointer<QWidget>& w : opened) {
    if (w.isNull() || !w->isVisible() || pressedKinds_.count(KindOf(w).toStdString()) > 0) continue;
    PressKind(w);
  }
}

void EveryCommandPresser::CloseOpened(const Before& before) {
  const size_t messages = messenger_.texts().size();
  // Closed as a user closes them: Yes to a question whether to.
  messenger_.set_fallback(zelq::Answer::kYes);
  bool closed = false;
  for (QMdiSubWindow* sub : main_.mdiArea()->subWindowList()) {
    if (before.subs.contains(sub) || sub == sub_) continue;
    sub->close();
    closed = true;
  }
  for (QWidget* t : VisibleTopLevelWidgets()) {
    if (before.tops.contains(t) || t->inherits("QMenu") || t == window_) continue;
    t->close();
    closed = true;
  }
  if (closed) QApplication::processEvents();
  if (qEnvironmentVariableIsSet("ZELQ_WALK_PRESS_TRACE")) {
    for (QMdiSubWindow* sub : main_.mdiArea()->subWindowList()) {
      if (!before.subs.contains(sub) && sub != sub_)
        std::cerr << "left open by " << current_ << ": " << sub->windowTitle().toStdString() << std::endl;
    }
  }
  messenger_.set_fallback(zelq::Answer::kNo);
  for (size_t i = messages; i < messenger_.texts().size(); ++i) {
    if (checked_.insert(i).second) Check(current_ + " (closing what it opened)", messenger_.texts()[i]);
  }
}

void EveryCommandPresser::PressMenus() {
  std::vector<QPointer<QMenu>> menus;
  const auto add = [&](QMenu* m) {
    if (m == nullptr || menusPressed_.count(m) > 0 || Excluded(m, QString())) return;
    menusPressed_.insert(m);
    menus.emplace_back(m);
  };
  QMenuBar* mainBar = main_.menuBar();
  for (QMenu* m : window_->findChildren<QMenu*>()) {
    // The main window's menu bar is walked by the main menu's walk.
    if (window_ == &main_ && (mainBar->isAncestorOf(m) || main_.mdiArea()->isAncestorOf(m))) continue;
    bool inBar = false;
    for (QAction* a : mainBar->actions()) {
      inBar = inBar || a->menu() == m || (a->menu() != nullptr && a->menu()->isAncestorOf(m));
    }
    if (window_ == &main_ && inBar) continue;
    add(m);
  }
  for (QToolButton* b : window_->findChildren<QToolButton*>()) add(b->menu());
  for (QPushButton* b : window_->findChildren<QPushButton*>()) add(b->menu());
  std::set<QAction*> done;
  for (const QPointer<QMenu>& menu : menus) {
    if (menu.isNull() || !WindowAlive()) continue;
    emit menu->aboutToShow();
    std::vector<QPointer<QAction>> actions;
    for (QAction* a : menu->actions()) actions.emplace_back(a);
    for (const QPointer<QAction>& a : actions) {
      if (a.isNull() || done.count(a.data()) > 0 || a->isSeparator() || a->menu() != nullptr ||
          !a->isEnabled() || !a->isVisible() || a->text().isEmpty() || Excluded(a, a->text()) ||
          (a->isChecked() && a->actionGroup() != nullptr && a->actionGroup()->isExclusive())) {
        continue;
      }
      done.insert(a.data());
      const QPointer<QAction> item = a;
      Press("menu item " + a->objectName().toStdString() + " " + a->text().toStdString(), [item] {
        if (!item.isNull()) item->trigger();
      });
    }
  }
}

void EveryCommandPresser::PickShown() {
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (plan_ != PopupPlan::kPress || menu == nullptr) return;
  plan_ = PopupPlan::kClose;
  planDone_ = true;
  QMenu* m = menu;
  QPointer<QAction> leaf;
  for (const int i : planPath_) {
    if (m == nullptr) break;
    emit m->aboutToShow();
    const QList<QAction*> picks = Picks(m);
    if (i >= picks.size()) break;
    leaf = picks[i];
    m = leaf->menu();
  }
  // As a menu picks an item: it closes, then the item runs.
  ClosePopups();
  if (!leaf.isNull() && leaf->menu() == nullptr) leaf->trigger();
}

void EveryCommandPresser::WaitForPopup() {
  // A menu shown with exec() was answered before it returned; one shown with
  // popup() is answered by the answerer now, and its item picked after it.
  for (int turn = 0; turn < 2000; ++turn) {
    const bool shown = QApplication::activePopupWidget() != nullptr;
    if (!returnPending_ && (planDone_ || !shown)) break;
    QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
  QApplication::processEvents();
}

void EveryCommandPresser::PressPopups() {
  std::vector<QPointer<QWidget>> widgets;
  for (QWidget* w : window_->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(window_) || w->window() != window_->window()) continue;
    if (window_ == &main_ && main_.mdiArea()->isAncestorOf(w)) continue;
    if (w->contextMenuPolicy() == Qt::CustomContextMenu) {
      widgets.emplace_back(w);
    } else if (w->contextMenuPolicy() == Qt::DefaultContextMenu &&
               w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty() &&
               // the edit controls' own edit menus
               qobject_cast<QLineEdit*>(w) == nullptr && qobject_cast<QTextEdit*>(w) == nullptr &&
               qobject_cast<QPlainTextEdit*>(w) == nullptr &&
               qobject_cast<QAbstractSpinBox*>(w) == nullptr &&
               !(w->parentWidget() != nullptr &&
                 (qobject_cast<QTextEdit*>(w->parentWidget()) != nullptr ||
                  qobject_cast<QPlainTextEdit*>(w->parentWidget()) != nullptr))) {
      widgets.emplace_back(w);
    }
  }
  std::set<QStringList> seen;
  for (const QPointer<QWidget>& w : widgets) {
    if (w.isNull() || !WindowAlive() || !w->isVisible()) continue;
    const auto open = [w] {
      if (w.isNull()) return;
      const QPoint at = w->rect().center();
      if (w->contextMenuPolicy() == Qt::CustomContextMenu) {
        emit w->customContextMenuRequested(at);
      } else {
        QContextMenuEvent e(QContextMenuEvent::Mouse, at, w->mapToGlobal(at));
        QApplication::sendEvent(w.data(), &e);
      }
    };
    BringWindowToFront();
    plan_ = PopupPlan::kDiscover;
    planDone_ = false;
    discovered_.clear();
    open();
    WaitForPopup();
    plan_ = PopupPlan::kClose;
    ClosePopups();
    if (!planDone_) continue;
    // A menu already pressed as one of the window's, or one seen here.
    if (discoveredKnown_ || !seen.insert(discoveredSignature_).second) continue;
    const std::vector<std::vector<int>> leaves = discovered_;
    const std::vector<std::string> names = discoveredNames_;
    const QString owner = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                    : w->objectName();
    for (size_t leaf = 0; leaf < leaves.size(); ++leaf) {
      if (w.isNull() || !WindowAlive()) break;
      const std::vector<int>& path = leaves[leaf];
      const std::string& name = names[leaf];
      if (name.empty()) continue;  // excluded
      Press("pop-up item of " + owner.toStdString() + ": " + name, [&] {
        plan_ = PopupPlan::kPress;
        planPath_ = path;
        planDone_ = false;
        opening_ = true;
        open();
        opening_ = false;
        PickShown();
        WaitForPopup();
        plan_ = PopupPlan::kClose;
      });
    }
  }
}

void EveryCommandPresser::PressButtons() {
  std::vector<QPointer<QAbstractButton>> buttons;
  for (QAbstractButton* b : window_->findChildren<QAbstractButton*>()) buttons.emplace_back(b);
  for (const QPointer<QAbstractButton>& b : buttons) {
    if (b.isNull() || !WindowAlive() || !b->isVisibleTo(window_) || !b->isEnabled() ||
        b->window() != window_->window() || b->inherits("QTabBar") ||
        b->parentWidget()->inherits("QTabBar") || b->inherits("QTableCornerButton") ||
        (window_ == &main_ && main_.mdiArea()->isAncestorOf(b)) || Excluded(b, b->text()) ||
        // a button of a menu: its items are pressed as menu items
        (qobject_cast<QToolButton*>(b) != nullptr && qobject_cast<QToolButton*>(b)->menu() != nullptr) ||
        (qobject_cast<QPushButton*>(b) != nullptr && qobject_cast<QPushButton*>(b)->menu() != nullptr) ||
        // the chosen one of a set of choices
        (b->isChecked() && b->autoExclusive()) ||
        (b->isChecked() && b->group() != nullptr && b->group()->exclusive())) {
      continue;
    }
    // A dialog's own answers are the walk's to give.
    if (qobject_cast<QDialog*>(window_) != nullptr) {
      const QString text = Plain(b->text());
      if (text == QLatin1String("OK") || text == Q(u8"キャンセル") || text == Q(u8"閉じる") ||
          text == Q(u8"中止") || text == Q(u8"はい") || text == Q(u8"いいえ")) {
        continue;
      }
    }
    // A switch or a choice is put back as it was, so that the walk goes on
    // with the screen as it had it.
    QPointer<QAbstractButton> chosen;
    if (b->isCheckable() && (b->autoExclusive() || b->group() != nullptr)) {
      const QList<QAbstractButton*> set =
          b->group() != nullptr ? b->group()->buttons()
                                : b->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly);
      for (QAbstractButton* other : set) {
        if (other != b && other->isChecked()) chosen = other;
      }
    }
    const bool checked = b->isChecked();
    Press("button " + b->objectName().toStdString() + " " + b->text().toStdString(), [b] {
      if (!b.isNull()) b->click();
    });
    if (b.isNull() || !WindowAlive() || b->isChecked() == checked) continue;
    if (!chosen.isNull()) {
      Press("button " + chosen->objectName().toStdString() + " (back)", [chosen] {
        if (!chosen.isNull()) chosen->click();
      });
    } else if (b->isCheckable() && !b->autoExclusive()) {
      Press("button " + b->objectName().toStdString() + " (back)", [b] {
        if (!b.isNull()) b->click();
      });
    }
  }
}

void EveryCommandPresser::PressKeys() {
  for (const bool shift : {false, true}) {
    for (int n = 1; n <= 12; ++n) {
      if (!WindowAlive()) return;
      Press((shift ? "Shift+F" : "F") + std::to_string(n), [&] {
        QWidget* screen = sub_.isNull() ? window_.data() : sub_->widget();
        if (screen == nullptr) screen = window_;
        QWidget* focus = screen->focusWidget() != nullptr ? screen->focusWidget() : screen;
        QTest::keyClick(focus, static_cast<Qt::Key>(Qt::Key_F1 + n - 1),
                        shift ? Qt::ShiftModifier : Qt::NoModifier);
      });
    }
  }
}

QString EveryCommandPresser::KindOf(QWidget* window) {
  auto* sub = qobject_cast<QMdiSubWindow*>(window);
  const QObject* screen = sub != nullptr && sub->widget() != nullptr ? sub->widget() : window;
  QString kind = QString::fromLatin1(screen->metaObject()->className());
  // The program's plain dialogs and windows are told apart by their names
  // (by their titles when they have none).
  if (kind.startsWith(QLatin1Char('Q'))) {
    const QObject* named = screen->objectName().isEmpty() ? window : screen;
    kind += QLatin1Char('/') + (named->objectName().isEmpty() ? window->windowTitle() : named->objectName());
  }
  return kind;
}

void EveryCommandPresser::Watch(QWidget* window) {
  if (!PressEverythingWanted() || window == nullptr) return;
  if (depth_ == 0) watchedKinds_.insert(KindOf(window).toStdString());
  if (qobject_cast<QMdiSubWindow*>(window) == nullptr) {
    PressAll(window);
    return;
  }
  window->removeEventFilter(closeWatch_.get());
  window->installEventFilter(closeWatch_.get());
}

void EveryCommandPresser::PressAll(QWidget* window) {
  if (!PressEverythingWanted() || depth_ > 0 || window == nullptr || !window->isVisible()) return;
  PressKind(window);
}

void EveryCommandPresser::PressKind(QWidget* window) {
  auto* sub = qobject_cast<QMdiSubWindow*>(window);
  const QString kind = KindOf(window);
  if (!pressedKinds_.insert(kind.toStdString()).second) return;
  if (depth_ == 0 && pausing) pausing();
  // A window a press opened is pressed inside that press: what the outer
  // window's press was doing is taken up again afterwards.
  struct Outer {
    QPointer<QWidget> window;
    QPointer<QMdiSubWindow> sub;
    QString screen;
    std::string current;
    PopupPlan plan;
    std::vector<int> planPath;
    bool planDone, returnPending, opening;
    QTimer* answerer;
  };
  const Outer outer{window_, sub_, screen_, current_, plan_, planPath_, planDone_, returnPending_, opening_, answering_};
  ++depth_;
  plan_ = PopupPlan::kClose;
  planDone_ = returnPending_ = opening_ = false;
  // One answerer at a time: the outer one waits (it may be the one running
  // this, and a timer does not fire again inside its own call).
  if (outer.answerer != nullptr) outer.answerer->stop();
  QTimer answerer;
  answerer.setInterval(1);
  QObject::connect(&answerer, &QTimer::timeout, [this] { Answer(); });
  answering_ = &answerer;
  window_ = window;
  sub_ = sub;
  screen_ = kind;
  // What a press asks is answered No (nothing deleted or sent); the walk's answer is kept.
  const zelq::Answer walkAnswer = messenger_.fallback();
  messenger_.set_fallback(zelq::Answer::kNo);
  // Neither the screen nor any other window the walk holds can be closed by
  // a press (one that would replace a window closes it first).
  CloseVeto veto;
  std::vector<QPointer<QWidget>> kept = {window};
  if (sub != nullptr && sub->widget() != nullptr) kept.emplace_back(sub->widget());
  for (QMdiSubWindow* s : main_.mdiArea()->subWindowList()) {
    kept.emplace_back(s);
    if (s->widget() != nullptr) kept.emplace_back(s->widget());
  }
  for (const QPointer<QWidget>& k : kept) k->installEventFilter(&veto);
  PopupActivation activation(window->window());
  qApp->installEventFilter(&activation);
  // Nothing a press opens starts a program or a browser.
  FakeLauncher launcher;
  // The order in which the workspace activates its windows, put back at the
  // end, so that closing a window brings the one the walk expects forward.
  const QList<QMdiSubWindow*> history = main_.mdiArea()->subWindowList(QMdiArea::ActivationHistoryOrder);
  QMdiSubWindow* const front = main_.mdiArea()->activeSubWindow();
  QElapsedTimer clock;
  clock.start();
  const int pressedBefore = pressed_;
  // Nothing is painted while the presses run: painting the workspace after
  // each press would cost more than the presses.
  const QPointer<QWidget> top = window->window();
  const bool mainUpdates = main_.updatesEnabled(), topUpdates = top->updatesEnabled();
  main_.setUpdatesEnabled(false);
  top->setUpdatesEnabled(false);
  answerer.start();
  PressMenus();
  PressPopups();
  // The main window's buttons are the main menu walk's.
  if (window != &main_) PressButtons();
  // The keys of a child window (the main window's and a dialog's are the walk's).
  if (sub != nullptr) PressKeys();
  answerer.stop();
  plan_ = PopupPlan::kClose;
  ClosePopups();
  qApp->removeEventFilter(&activation);
  main_.setUpdatesEnabled(mainUpdates);
  if (!top.isNull() && top != &main_) top->setUpdatesEnabled(topUpdates);
  for (const QPointer<QWidget>& k : kept) {
    if (!k.isNull()) k->removeEventFilter(&veto);
  }
  const QList<QMdiSubWindow*> open = main_.mdiArea()->subWindowList();
  for (QMdiSubWindow* s : history) {
    if (open.contains(s)) main_.mdiArea()->setActiveSubWindow(s);
  }
  if (front != nullptr && open.contains(front)) main_.mdiArea()->setActiveSubWindow(front);
  if (qEnvironmentVariableIsSet("ZELQ_WALK_PRESS_TRACE"))
    std::cerr << "pressed " << kind.toStdString() << ": " << pressed_ - pressedBefore << " in "
              << clock.elapsed() << " ms" << std::endl;
  window_ = outer.window;
  sub_ = outer.sub;
  screen_ = outer.screen;
  current_ = outer.current;
  plan_ = outer.plan;
  planPath_ = outer.planPath;
  planDone_ = outer.planDone;
  returnPending_ = outer.returnPending;
  opening_ = outer.opening;
  answering_ = outer.answerer;
  if (answering_ != nullptr) answering_->start();
  --depth_;
  messenger_.set_fallback(walkAnswer);
  if (depth_ == 0 && resuming) resuming();
}

}  // namespace zelq::test
