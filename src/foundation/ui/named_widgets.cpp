/*
 * Builds labels, buttons and menu items that carry an object name from the moment they exist. Each
 * widget gets the given parent and each action belongs to its menu, so callers need not delete
 * what they receive. Handlers are connected with the menu as context object and end with it.
 */
#include "foundation/ui/named_widgets.h"

#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <utility>
#include <vector>

#include "foundation/ui/qt_text.h"

namespace zelq {

QToolButton* NamedToolButton(QWidget* parent, const char* name, const char8_t* caption) {
  auto* b = new QToolButton(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setText(Q(caption));
  return b;
}

QLabel* NamedLabel(QWidget* parent, const char* name) {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  // These labels show data (titles, names, counts).
  l->setTextFormat(Qt::PlainText);
  return l;
}

QLabel* SunkenPanelLabel(QWidget* parent, const char* name) {
  QLabel* l = NamedLabel(parent, name);
  l->setFrameShape(QFrame::Panel);
  l->setFrameShadow(QFrame::Sunken);
  l->setMargin(2);
  return l;
}

QLabel* NoDataLabel(QWidget* parent, const QString& text) {
  auto* l = new QLabel(text, parent);
  l->setObjectName("plNoData");
  l->setAlignment(Qt::AlignCenter);
  // A QLabel takes no focus by itself; StrongFocus lets both Tab and a click give it.
  l->setFocusPolicy(Qt::StrongFocus);
  return l;
}

QAction* AddNamedItem(QMenu* menu, const char* name, const QString& caption,
                      std::function<void()> act) {
  QAction* a = menu->addAction(caption);
  a->setObjectName(name);
  // Items whose handler is connected by the caller come without one.
  if (act) QObject::connect(a, &QAction::triggered, menu, [act = std::move(act)] { act(); });
  return a;
}

QAction* AddNamedItem(QMenu* menu, const QString& name, const QString& caption,
                      std::function<void()> act) {
  QAction* a = menu->addAction(caption);
  a->setObjectName(name);
  // An empty std::function throws when called, so an item without a handler gets no connection.
  if (act) QObject::connect(a, &QAction::triggered, menu, [act = std::move(act)] { act(); });
  return a;
}

void AddFlagOptionItems(QMenu* menu, std::span<const FlagOptionItem> items,
                        std::function<bool(int pos)> isOn,
                        std::function<void(int pos, bool on)> set) {
  std::vector<std::pair<QAction*, int>> checks;
  for (const FlagOptionItem& o : items) {
    QAction* a = menu->addAction(Q(o.caption));
    a->setObjectName(o.name);
    a->setCheckable(true);
    // Ticked from the start (a test or the key of a window may trigger it
    // before its menu ever opens) and again at each opening.
    a->setChecked(isOn(o.pos));
    checks.emplace_back(a, o.pos);
    // The signal triggered comes from a user's choice or from trigger(), not from setChecked, so
    // refreshing the ticks never calls set. Each item copies set and keeps its own position.
    QObject::connect(a, &QAction::triggered, menu, [set, pos = o.pos](bool on) { set(pos, on); });
  }
  // This connection is made after the loop because it moves isOn and checks away, and the loop
  // still needs both.
  QObject::connect(menu, &QMenu::aboutToShow, menu,
                   [checks = std::move(checks), isOn = std::move(isOn)] {
                     for (const auto& [a, pos] : checks) a->setChecked(isOn(pos));
                   });
}

}  // namespace zelq
