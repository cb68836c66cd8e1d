/*
 * Makes form controls and ties check boxes, radio groups and spin boxes to the settings working
 * copy through pairs of functions, one to load and one to store. The makers in OptionBindings
 * create a widget, name it and queue its pair with Add; Load and Store then run the pairs in the
 * order they were added. The pairs hold bare widget pointers, so the widgets, which their Qt
 * parents own, must still exist at either call. A colour sample keeps its value to itself until a
 * page binds it with Add.
 */
#include "settings/ui/setenv_option_widgets.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

#include "foundation/common_dialogs.h"
#include "foundation/ui/qt_color.h"
#include "settings/setenv_options.h"

namespace zelq {

QCheckBox* OptionBindings::Check(const char* control, const QString& caption, QWidget* parent) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(QString::fromLatin1(control));
  // The pointer is captured, not a copy of the text, so callers must pass a name that outlives the
  // bindings, such as a literal.
  Add([box, control](SettingsWork& w) { box->setChecked(OptionOn(w, control)); },
      [box, control](SettingsWork& w) { SetOptionOn(w, control, box->isChecked()); });
  return box;
}

QGroupBox* OptionBindings::Radio(const char* control, const QString& title, const QStringList& items,
                                 QWidget* parent, int columns) {
  return RadioOf(control, title, items, parent, columns, OptionNumber, SetOptionNumber);
}

QGroupBox* OptionBindings::RadioOf(const char* control, const QString& title, const QStringList& items,
                                   QWidget* parent, int columns, ChoiceGetter get, ChoiceSetter set) {
  auto* group = new QGroupBox(title, parent);
  group->setObjectName(QString::fromLatin1(control));
  auto* buttons = new QButtonGroup(group);
  auto* grid = new QGridLayout(group);
  for (int i = 0; i < items.size(); ++i) {
    auto* b = new QRadioButton(items[i], group);
    b->setObjectName(QStringLiteral("%1%2").arg(QString::fromLatin1(control)).arg(i));
    // The id is the item's index and is what the setter receives, so reordering the items changes
    // what a stored number means.
    buttons->addButton(b, i);
    // Fills row by row: with two columns, item 3 lands in row 1, column 1. `columns` divides here
    // and must not be 0.
    grid->addWidget(b, i / columns, i % columns);
  }
  Add(
      [buttons, control, get](SettingsWork& w) {
        QAbstractButton* b = buttons->button(get(w, control));
        if (b != nullptr) {
          b->setChecked(true);
          return;
        }
        // None of the choices: no button checked.
        buttons->setExclusive(false);
        // An exclusive group does not let its checked button be unchecked, so exclusiveness is
        // lifted while they are cleared.
        for (QAbstractButton* each : buttons->buttons()) each->setChecked(false);
        buttons->setExclusive(true);
      },
      [buttons, control, set](SettingsWork& w) {
        // With no button checked the id is -1; the setter is skipped and the working copy keeps
        // its number.
        if (buttons->checkedId() >= 0) set(w, control, buttons->checkedId());
      });
  return group;
}

QSpinBox* OptionBindings::Spin(const char* control, int low, int high, QWidget* parent) {
  auto* spin = new QSpinBox(parent);
  spin->setObjectName(QString::fromLatin1(control));
  spin->setRange(low, high);
  // setValue brings a number outside the range to the nearer end, and Store writes what is shown:
  // 120 with `high` 99 is stored as 99.
  Add([spin, control](SettingsWork& w) { spin->setValue(OptionNumber(w, control)); },
      [spin, control](SettingsWork& w) { SetOptionNumber(w, control, spin->value()); });
  return spin;
}

void OptionBindings::Add(std::function<void(SettingsWork&)> load, std::function<void(SettingsWork&)> store) {
  bound_.emplace_back(std::move(load), std::move(store));
}

void OptionBindings::Load(SettingsWork& w) const {
  for (const auto& b : bound_) b.first(w);
}

void OptionBindings::Store(SettingsWork& w) const {
  for (const auto& b : bound_) b.second(w);
}

StepLimitedSpin::StepLimitedSpin(int low, int high, QWidget* parent) : QSpinBox(parent), low_(low), high_(high) {
  setRange(0, 999);
}

// A typed value beyond the limits comes back on the next step: with limits 10 to 50, one step down
// from 70 gives 69, clamped to 50.
void StepLimitedSpin::stepBy(int steps) { setValue(std::clamp(value() + steps, low_, high_)); }

QAbstractSpinBox::StepEnabled StepLimitedSpin::stepEnabled() const {
  StepEnabled e = StepNone;
  if (value() < high_) e |= StepUpEnabled;
  if (value() > low_) e |= StepDownEnabled;
  return e;
}

ColorSample::ColorSample(QWidget* parent) : QLabel(QStringLiteral("指定色"), parent) {
  setAlignment(Qt::AlignCenter);
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Sunken);
  setMinimumWidth(80);
  // A label does not fill its own background by default, and the colour set in SetColor would not
  // show.
  setAutoFillBackground(true);
}

void ColorSample::SetColor(int color) {
  color_ = color;
  QPalette p = palette();
  p.setColor(QPalette::Window, ToQColor(static_cast<Color>(color)));
  // The caption stays readable on dark colours.
  p.setColor(QPalette::WindowText, ToQColor(static_cast<Color>(color)).lightness() < 128 ? Qt::white : Qt::black);
  setPalette(p);
}

void ColorSample::Choose() {
  Color c = static_cast<Color>(color_);
  // The dialog works on a local copy, so the sample is repainted only when the choice is
  // confirmed.
  if (Dialogs().ChooseColor(&c)) SetColor(static_cast<int>(c));
}

void ColorSample::mouseDoubleClickEvent(QMouseEvent* event) {
  QLabel::mouseDoubleClickEvent(event);
  Choose();
}

QGroupBox* ColorGroup(const QString& title, ColorSample* sample, const char* choose, const char* reset,
                      int defaultColor, QWidget* parent) {
  auto* group = new QGroupBox(title, parent);
  auto* row = new QHBoxLayout(group);
  // The group takes over ownership of the sample, whatever parent it was made with.
  sample->setParent(group);
  auto* pick = new QPushButton(QStringLiteral("色選択"), group);
  pick->setObjectName(QString::fromLatin1(choose));
  auto* init = new QPushButton(QStringLiteral("初期値"), group);
  init->setObjectName(QString::fromLatin1(reset));
  row->addWidget(sample);
  row->addWidget(pick);
  row->addWidget(init);
  row->addStretch(1);
  QObject::connect(pick, &QPushButton::clicked, sample, [sample] { sample->Choose(); });
  QObject::connect(init, &QPushButton::clicked, sample, [sample, defaultColor] { sample->SetColor(defaultColor); });
  return group;
}

QLabel* NoteLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setWordWrap(true);
  return label;
}

}  // namespace zelq
