#pragma once
// The controls of the option pages of "環境設定" bound to their fields of the
// working copy (settings/setenv_options.h): each control is named after its
// field, takes its value when the dialog loads and gives it back on OK.

#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QStringList>

#include <functional>
#include <string_view>
#include <vector>

#include "settings/setenv_work.h"

class QButtonGroup;
class QCheckBox;

namespace zelq {

class OptionBindings {
 public:
  // A check box for a switch of OptionFields().
  QCheckBox* Check(const char* control, const QString& caption, QWidget* parent);
  // A group box of radio buttons for a choice: button i is choice i. A
  // stored choice without a button leaves none checked and is kept.
  QGroupBox* Radio(const char* control, const QString& title, const QStringList& items, QWidget* parent,
                   int columns = 1);
  // The same over another table of choices, read and written by `get` and `set`.
  using ChoiceGetter = int (*)(SettingsWork&, std::string_view control);
  using ChoiceSetter = void (*)(SettingsWork&, std::string_view control, int item);
  QGroupBox* RadioOf(const char* control, const QString& title, const QStringList& items, QWidget* parent,
                     int columns, ChoiceGetter get, ChoiceSetter set);
  // A spin box for a number of OptionFields() within `low` to `high`.
  QSpinBox* Spin(const char* control, int low, int high, QWidget* parent);
  // Any other value: `load` when the dialog loads, `store` on OK.
  void Add(std::function<void(SettingsWork&)> load, std::function<void(SettingsWork&)> store);

  void Load(SettingsWork& w) const;
  void Store(SettingsWork& w) const;

 private:
  std::vector<std::pair<std::function<void(SettingsWork&)>, std::function<void(SettingsWork&)>>> bound_;
};

// A spin box whose arrows stay within `low` to `high` while typing may go
// beyond them (an edit box with its up-down), up to three digits.
class StepLimitedSpin : public QSpinBox {
  Q_OBJECT

 public:
  StepLimitedSpin(int low, int high, QWidget* parent);
  void stepBy(int steps) override;

 protected:
  StepEnabled stepEnabled() const override;

 private:
  int low_, high_;
};

// The sample "指定色" of a colour: painted in it; a double click chooses
// another (the shared colour dialog).
class ColorSample : public QLabel {
  Q_OBJECT

 public:
  explicit ColorSample(QWidget* parent);
  int color() const { return color_; }
  void SetColor(int color);
  // Opens the colour dialog with the sample's colour; OK takes the choice.
  void Choose();

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  int color_ = 0;
};

// A group box titled `title` with the sample, "色選択" (`choose`) and
// "初期値" (`reset`, which gives the sample `defaultColor`).
QGroupBox* ColorGroup(const QString& title, ColorSample* sample, const char* choose, const char* reset,
                      int defaultColor, QWidget* parent);

// A note that wraps.
QLabel* NoteLabel(const QString& text, QWidget* parent);

}  // namespace zelq
