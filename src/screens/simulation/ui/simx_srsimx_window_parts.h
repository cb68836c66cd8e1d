/*
 * Makes named, ready-configured widgets and wraps the integer range dialog for both pages of the
 * condition dialog. Each maker takes the parent, which owns the result, and the object name by
 * which the widget can be found later; no signal is connected here. The two selection helpers copy
 * between a list and a vector of flags, and the two dialog helpers change their range arguments in
 * place.
 */
#pragma once
// The small widget makers of the simulation's condition dialog, shared by
// its two page files.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <initializer_list>
#include <string>
#include <vector>

#include "foundation/input_dialogs.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"

namespace zelq::srsimx {

inline QLabel* Label(QWidget* parent, const char* name, const QString& text) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(QString::fromLatin1(name));
  // Lets the label paint its own background, without which a highlight colour set in its palette
  // would not be seen.
  l->setAutoFillBackground(true);
  return l;
}

inline QPushButton* Button(QWidget* parent, const char* name, const QString& text) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(QString::fromLatin1(name));
  // Push buttons in a QDialog are auto-default otherwise, and Enter could then press one of them.
  b->setAutoDefault(false);
  return b;
}

inline QCheckBox* Check(QWidget* parent, const char* name, const QString& text) {
  auto* c = new QCheckBox(text, parent);
  c->setObjectName(QString::fromLatin1(name));
  c->setAutoFillBackground(true);
  return c;
}

inline QComboBox* Combo(QWidget* parent, const char* name, const std::vector<std::string>& items) {
  auto* c = new QComboBox(parent);
  c->setObjectName(QString::fromLatin1(name));
  for (const std::string& s : items) c->addItem(ToQString(s));
  return c;
}

// Takes UTF-8 literals through Q, while the overload above takes strings that go through
// ToQString.
inline QComboBox* Combo(QWidget* parent, const char* name,
                        std::initializer_list<const char8_t*> items) {
  auto* c = new QComboBox(parent);
  c->setObjectName(QString::fromLatin1(name));
  for (const char8_t* s : items) c->addItem(Q(s));
  return c;
}

inline QSpinBox* Spin(QWidget* parent, const char* name, int low, int high, int step = 1) {
  auto* s = new QSpinBox(parent);
  s->setObjectName(QString::fromLatin1(name));
  // The range also moves the starting value of 0 to the nearest limit, so a box from 1000 to 5000
  // starts at 1000.
  s->setRange(low, high);
  s->setSingleStep(step);
  return s;
}

inline QListWidget* List(QWidget* parent, const char* name, const std::vector<std::string>& items,
                         int columns = 1) {
  auto* l = new QListWidget(parent);
  l->setObjectName(QString::fromLatin1(name));
  // A plain click switches one item on or off and leaves the others alone, with no modifier key.
  l->setSelectionMode(QAbstractItemView::MultiSelection);
  for (const std::string& s : items) l->addItem(ToQString(s));
  // Any number above 1 only turns wrapping on. How many columns appear depends on the height of
  // the list, since items run downwards until it is full.
  if (columns > 1) {
    l->setFlow(QListView::TopToBottom);
    l->setWrapping(true);
    l->setResizeMode(QListView::Adjust);
  }
  return l;
}

// A list's selection as the controls hold it, and back.
inline void ReadSelection(const QListWidget* list, std::vector<bool>& items) {
  // The vector's size decides: flags beyond the end of the list become false.
  for (size_t i = 0; i < items.size(); ++i) {
    items[i] = static_cast<int>(i) < list->count() && list->item(static_cast<int>(i))->isSelected();
  }
}
inline void ShowSelection(QListWidget* list, const std::vector<bool>& items) {
  // Here the list's length decides, and items without a flag are deselected. Each item that
  // changes makes the list emit its selection signal, so connected slots see half-filled states.
  for (int i = 0; i < list->count(); ++i) {
    list->item(i)->setSelected(static_cast<size_t>(i) < items.size() &&
                               items[static_cast<size_t>(i)]);
  }
}

// An integer range through the shared range dialog.
inline bool AskInts(int& low, int& high, int minimum, int maximum, const char8_t* unit,
                    const char8_t* prompt, int option) {
  // The texts are optional; null is turned into an empty string, because a std::string must not be
  // built from null.
  return InputRangeEx(low, high, minimum, maximum, 0, "%1d",
                      prompt != nullptr ? detail::SjisFromU8(prompt) : std::string(),
                      unit != nullptr ? detail::SjisFromU8(unit) : std::string(), 1, option, 0);
}

// For range fields that are not int: the dialog works on two int copies, and the fields are
// written only after it is confirmed. The cast back does not check, so T must be able to hold the
// whole range from minimum to maximum.
template <class T>
inline bool AskIntField(T& low, T& high, int minimum, int maximum, const char8_t* prompt,
                        int option) {
  int lo = low, hi = high;
  if (!AskInts(lo, hi, minimum, maximum, nullptr, prompt, option)) return false;
  low = static_cast<T>(lo);
  high = static_cast<T>(hi);
  return true;
}

}  // namespace zelq::srsimx
