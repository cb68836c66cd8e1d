#include "app/ui/window_help_view.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>
#include <set>

#include "app/function_keys.h"
#include "app/tvlm.h"
#include "app/ui/main_window.h"
#include "app/ui/screen_window.h"
#include "app/window_help.h"
#include "foundation/ui/qt_text.h"

namespace zelq {
namespace {

QPointer<QDialog> g_help;

std::string Plain(const QString& caption) { return PlainCommandCaption(caption.toStdString()); }

// The hint of an item beyond its caption (Qt makes a tool tip of the caption).
std::string TipOf(const QString& tip, const QString& caption) {
  const std::string t = Plain(tip);
  return t == Plain(caption) ? std::string() : t;
}

void AddMenu(const QMenu* menu, const std::string& path, std::vector<WindowHelpCommand>& out,
             std::set<const QMenu*>& seen) {
  if (!seen.insert(menu).second) return;
  for (QAction* a : menu->actions()) {
    if (a->isSeparator() || !a->isVisible() || a->text().isEmpty()) continue;
    const std::string here = path.empty() ? Plain(a->text()) : path + " > " + Plain(a->text());
    if (a->menu() != nullptr) {
      AddMenu(a->menu(), here, out, seen);
    } else {
      out.push_back({here, TipOf(a->statusTip().isEmpty() ? a->toolTip() : a->statusTip(), a->text())});
    }
  }
}

// The window F1 speaks of: the child of the client area around `where`, or
// the active child when the key was pressed on the main window's own bars.
QWidget* HelpTarget(QWidget* where) {
  if (where == nullptr) where = QApplication::activeWindow();
  for (QWidget* w = where; w != nullptr; w = w->parentWidget()) {
    if (qobject_cast<QMdiSubWindow*>(w) != nullptr) return w;
    if (w->isWindow()) break;
  }
  QWidget* top = where != nullptr ? where->window() : nullptr;
  if (auto* main = qobject_cast<MainWindow*>(top)) {
    if (QMdiSubWindow* active = main->mdiArea()->activeSubWindow()) return active;
  }
  return top;
}

// The function keys of `target` with a caption: those its screen set on
// itself, or, for the active child window, those the function-key guide
// shows, which every screen sets when it becomes active, however it holds
// them. A dialog has no keys on the guide.
void AddKeys(QWidget* target, std::vector<WindowHelpKey>& out) {
  std::function<std::string(bool shift, int n)> label;
  auto* screen = qobject_cast<ScreenWindow*>(target);
  if (screen != nullptr && screen->keyCount() > 0) {
    label = [screen](bool shift, int n) {
      const std::vector<std::string>& labels = screen->keyLabels();
      const size_t at = FunctionKeyGuide::LabelIndex(shift ? 20 + n : n);
      return at < labels.size() && (!shift || screen->keyCount() >= 24) ? labels[at]
                                                                        : std::string();
    };
  } else if (auto* sub = qobject_cast<QMdiSubWindow*>(target);
             sub != nullptr && sub->mdiArea() != nullptr &&
             sub->mdiArea()->activeSubWindow() == sub && Vlm().FunctionKeys.window() != nullptr) {
    label = [](bool shift, int n) {
      return Vlm().FunctionKeys.Label(
          shift ? FunctionKeyGuide::Row::kShift : FunctionKeyGuide::Row::kNone, n);
    };
  } else {
    return;
  }
  for (const bool shift : {false, true}) {
    for (int n = 2; n <= 12; ++n) {
      const std::string text = ToQString(label(shift, n)).trimmed().toStdString();
      if (text.empty()) continue;
      out.push_back({(shift ? "Shift+F" : "F") + std::to_string(n), text});
    }
  }
}

WindowHelpContent Gather(QWidget* target) {
  WindowHelpContent c;
  c.title = Plain(target->windowTitle());
  if (c.title.empty()) c.title = "ZELQ";
  AddKeys(target, c.keys);
  std::set<const QMenu*> seen;
  // The system menu of a child window is the workspace's, not the screen's.
  if (auto* sub = qobject_cast<QMdiSubWindow*>(target); sub != nullptr && sub->systemMenu() != nullptr) {
    seen.insert(sub->systemMenu());
  }
  QMenuBar* bar = nullptr;
  if (auto* main = qobject_cast<MainWindow*>(target)) {
    bar = main->menuBar();
  } else {
    for (QMenuBar* b : target->findChildren<QMenuBar*>()) {
      if (b->window() == target->window()) bar = b;
    }
  }
  if (bar != nullptr) {
    for (QAction* a : bar->actions()) {
      if (a->menu() != nullptr && a->isVisible()) AddMenu(a->menu(), Plain(a->text()), c.commands, seen);
    }
  }
  // Menus of the window outside a menu bar: its pop-ups and button menus.
  if (qobject_cast<MainWindow*>(target) == nullptr) {
    for (QMenu* m : target->findChildren<QMenu*>()) {
      if (qobject_cast<QMenu*>(m->parentWidget()) != nullptr) continue;
      AddMenu(m, Plain(m->title()), c.commands, seen);
    }
  }
  // Buttons with a caption, as a tool bar shows them.
  std::set<std::string> buttons;
  for (QAbstractButton* b : target->findChildren<QAbstractButton*>()) {
    if (!b->isVisibleTo(target) || b->text().trimmed().isEmpty() || b->inherits("QTabBar") ||
        (b->parentWidget() != nullptr && b->parentWidget()->inherits("QTabBar"))) {
      continue;
    }
    if (auto* tool = qobject_cast<QToolButton*>(b); tool != nullptr && tool->menu() != nullptr) continue;
    const std::string caption = Plain(b->text());
    if (!buttons.insert(caption).second) continue;
    c.commands.push_back({"[" + caption + "]", TipOf(b->toolTip(), b->text())});
  }
  return c;
}

QDialog* HelpWindow(QWidget* owner) {
  // A help of a dialog belongs to it, so that its modality leaves the help usable.
  if (!g_help.isNull() && g_help->parentWidget() != owner) delete g_help.data();
  if (g_help.isNull()) {
    g_help = new QDialog(owner, Qt::Tool);
    g_help->setObjectName(QStringLiteral("fmWindowHelp"));
    g_help->setAttribute(Qt::WA_DeleteOnClose);
    auto* text = new QPlainTextEdit(g_help);
    text->setObjectName(QStringLiteral("edHelp"));
    text->setReadOnly(true);
    text->setTabStopDistance(text->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 12);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, g_help);
    QObject::connect(buttons, &QDialogButtonBox::rejected, g_help.data(), &QDialog::close);
    auto* layout = new QVBoxLayout(g_help);
    layout->addWidget(text);
    layout->addWidget(buttons);
  }
  return g_help;
}

}  // namespace

void ShowWindowHelp(QWidget* where) {
  QWidget* target = HelpTarget(where);
  if (target == nullptr) return;
  const WindowHelpContent content = Gather(target);
  QWidget* owner = target->window();
  if (owner == g_help.data()) return;
  QDialog* d = HelpWindow(owner);
  d->setWindowTitle(QStringLiteral("ヘルプ - ") + QString::fromStdString(content.title));
  d->findChild<QPlainTextEdit*>()->setPlainText(QString::fromStdString(WindowHelpText(content)));
  // Small, and within the screen.
  const QScreen* screen = owner->screen() != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
  const QRect area = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 800, 600);
  d->resize(std::min(560, area.width()), std::min(600, area.height() * 4 / 5));
  d->move(area.x() + std::max(0, (area.width() - d->width()) / 2),
          area.y() + std::max(0, (area.height() - d->height()) / 2));
  d->show();
  d->raise();
  d->activateWindow();
}

QWidget* ShownWindowHelp() { return g_help.isNull() || !g_help->isVisible() ? nullptr : g_help.data(); }

}  // namespace zelq
