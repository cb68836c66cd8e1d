#pragma once
// Small builders for the named labels and menu items screens put together
// by hand; the object names are what tests and the help keys look widgets up by.

#include <functional>
#include <span>

class QAction;
class QLabel;
class QMenu;
class QString;
class QToolButton;
class QWidget;

namespace zelq {

// A tool button called `name` showing `caption`.
QToolButton* NamedToolButton(QWidget* parent, const char* name, const char8_t* caption);

// A label called `name` that shows its text as plain text.
QLabel* NamedLabel(QWidget* parent, const char* name);

// A label called `name` in a sunken panel frame with a 2-pixel margin, as
// the race headers show their date, meeting, time and counts.
QLabel* SunkenPanelLabel(QWidget* parent, const char* name);

// The centred label "plNoData" a screen shows in place of an empty grid; it
// takes the focus so the screen's keys still reach it.
QLabel* NoDataLabel(QWidget* parent, const QString& text);

// A menu item called `name` that runs `act` when chosen.
QAction* AddNamedItem(QMenu* menu, const char* name, const QString& caption,
                      std::function<void()> act);
// A menu item called `name` (one made up at run time) that runs `act` when
// chosen; without `act` the caller connects the handler.
QAction* AddNamedItem(QMenu* menu, const QString& name, const QString& caption,
                      std::function<void()> act = {});

// A checkable option item bound to position `pos` of a screen's flags.
struct FlagOptionItem {
  const char* name;
  const char8_t* caption;
  int pos;
};

// Adds one checkable item to `menu` a row of `items`. A click calls
// set(pos, checked); each time the menu opens the ticks show isOn(pos).
void AddFlagOptionItems(QMenu* menu, std::span<const FlagOptionItem> items,
                        std::function<bool(int pos)> isOn,
                        std::function<void(int pos, bool on)> set);

}  // namespace zelq
