/*
 * Builds small modal dialogs, one per call, and runs each to its end before returning. A call
 * fills the controls from the caller's values, adds OK and Cancel last, and copies the controls
 * back after OK. Text is code page 932 on the caller's side and QString in the widgets. The range
 * dialog alone checks its values before it closes, with a model that parses, steps and checks
 * them. The sire picker is the one thing kept here between calls.
 */
#include "foundation/ui/simple_input_dialogs.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "foundation/dialog_enlarge.h"
#include "foundation/dialog_models.h"
#include "foundation/screen_scale.h"
#include "foundation/ui/enlarge_widget.h"
#include "foundation/ui/item_choice_list.h"
#include "foundation/ui/qt_text.h"

namespace zelq {
namespace {

// A dialog with OK and Cancel below `body`.
QDialogButtonBox* AddButtons(QDialog& d, QVBoxLayout* layout) {
  // Cancel is connected here but OK is left to the caller, since the range dialog must check
  // before it accepts. The buttons go to the end of the layout, so this is called after the other
  // parts are added.
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &d, &QDialog::reject);
  layout->addWidget(buttons);
  return buttons;
}

// The up and down keys and the wheel on a range edit move its value by the
// model's step, within the limits.
class RangeArrows : public QObject {
 public:
  // The model is held by reference and must outlive the filter. RunRangeInputDialog declares it
  // before the dialog that owns the filter, so it is destroyed later.
  RangeArrows(const RangeInputModel& model, QObject* parent) : QObject(parent), model_(model) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    int direction = 0;
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      direction = key == Qt::Key_Up ? 1 : key == Qt::Key_Down ? -1 : 0;
    } else if (event->type() == QEvent::Wheel) {
      direction = static_cast<QWheelEvent*>(event)->angleDelta().y() > 0 ? 1 : -1;
    }
    // Other keys and events go on to the edit, so typing works as usual.
    if (edit == nullptr || direction == 0) return QObject::eventFilter(watched, event);
    // Steps from what the edit shows now, typed text included: the text is parsed, moved one step
    // up or down and written back in the model's own format.
    edit->setText(ToQString(model_.Text(model_.Stepped(model_.Parse(FromQString(edit->text())), direction))));
    // Taken here, so that the edit does not act on the key or wheel as well.
    return true;
  }

 private:
  const RangeInputModel& model_;
};

QLabel* Prompt(QDialog& d, std::string_view text) {
  auto* label = new QLabel(ToQString(text), &d);
  label->setObjectName(QStringLiteral("lbPrompt"));
  label->setWordWrap(true);
  // An empty prompt is hidden and takes no room in the layout.
  label->setVisible(!text.empty());
  return label;
}

// The enlargement percent on the dialog's font.
void EnlargeFont(QDialog& d) {
  QFont f = d.font();
  // A font set in pixels reports a point size of -1 and keeps its size. At 150 percent a font of
  // 10 points becomes 15.
  if (f.pointSizeF() > 0) f.setPointSizeF(f.pointSizeF() * GetLargeScalePercent() / 100.0);
  d.setFont(f);
}

}  // namespace

// The two ages may be entered in either order: the smaller goes to *minAge and the larger to
// *maxAge, so 8 and 3 come back as 3 and 8. Both pointers are read and written, so neither may be
// null.
bool RunAgeRangeDialog(QWidget* parent, int* minAge, int* maxAge) {
  QDialog d(parent);
  d.setObjectName(QStringLiteral("fmSelAge"));
  d.setWindowTitle(QStringLiteral("検索対象世代の選択"));
  auto* lo = new QSpinBox(&d);
  auto* hi = new QSpinBox(&d);
  lo->setObjectName(QStringLiteral("seMinAge"));
  hi->setObjectName(QStringLiteral("seMaxAge"));
  for (QSpinBox* s : {lo, hi}) {
    s->setRange(2, 20);
    s->setSuffix(QStringLiteral("歳"));
  }
  lo->setValue(*minAge < 2 ? 2 : *minAge);
  // An age below 2 counts as not set: 0 and 0 open as 2 and 12. A value above 20 is held to 20 by
  // the spin box.
  hi->setValue(*maxAge < 2 ? 12 : *maxAge);
  auto* layout = new QVBoxLayout(&d);
  auto* row = new QHBoxLayout;
  row->addWidget(lo);
  row->addWidget(new QLabel(QStringLiteral("～"), &d));
  row->addWidget(hi);
  layout->addLayout(row);
  QObject::connect(AddButtons(d, layout), &QDialogButtonBox::accepted, &d, &QDialog::accept);
  // Cancelling sets *minAge to 0 and leaves *maxAge as it was, so a caller that wants to keep its
  // old minimum must save it.
  if (d.exec() != QDialog::Accepted) {
    *minAge = 0;
    return false;
  }
  *minAge = std::min(lo->value(), hi->value());
  *maxAge = std::max(lo->value(), hi->value());
  return true;
}

// `request` gives the start values, the limits and the texts, and takes the new low and high only
// after an accepted OK.
bool RunRangeInputDialog(QWidget* parent, RangeInputRequest& request) {
  const RangeInputModel model(request);
  QDialog d(parent);
  d.setObjectName(QStringLiteral("fmEntOdds"));
  d.setWindowTitle(QStringLiteral("範囲入力"));
  if (request.option == 1) EnlargeFont(d);
  auto* low = new QLineEdit(ToQString(model.Text(request.low)), &d);
  auto* high = new QLineEdit(ToQString(model.Text(request.high)), &d);
  low->setObjectName(QStringLiteral("edLow"));
  high->setObjectName(QStringLiteral("edHigh"));
  // One filter serves both edits, since it works on whichever edit the event was sent to.
  auto* arrows = new RangeArrows(model, &d);
  low->installEventFilter(arrows);
  high->installEventFilter(arrows);
  auto* refusal = new QLabel(&d);
  refusal->setObjectName(QStringLiteral("lbRefusal"));
  auto* layout = new QVBoxLayout(&d);
  layout->addWidget(Prompt(d, request.prompt));
  auto* row = new QHBoxLayout;
  row->addWidget(low);
  row->addWidget(new QLabel(QStringLiteral("～"), &d));
  row->addWidget(high);
  layout->addLayout(row);
  auto* presets = new QHBoxLayout;
  auto* single1 = new QPushButton(QStringLiteral("下限単一"), &d);
  auto* single2 = new QPushButton(QStringLiteral("上限単一"), &d);
  auto* all = new QPushButton(QStringLiteral("全範囲"), &d);
  // These presets copy the text as it stands, so a mistyped value is copied too and is met only by
  // the check at OK.
  QObject::connect(single1, &QPushButton::clicked, &d, [=] { high->setText(low->text()); });
  QObject::connect(single2, &QPushButton::clicked, &d, [=] { low->setText(high->text()); });
  // The model and the request are captured by reference, which holds because the button can be
  // clicked only while exec below is running.
  QObject::connect(all, &QPushButton::clicked, &d, [=, &model, &request] {
    low->setText(ToQString(model.Text(request.minimum)));
    high->setText(ToQString(model.Text(request.maximum)));
  });
  for (QPushButton* b : {single1, single2, all}) presets->addWidget(b);
  layout->addLayout(presets);
  auto* message = Prompt(d, request.message);
  layout->addWidget(message);
  layout->addWidget(refusal);
  // Kept outside the handler so that the values that passed the check are the ones stored after
  // exec.
  int lo = request.low, hi = request.high;
  QObject::connect(AddButtons(d, layout), &QDialogButtonBox::accepted, &d, [&] {
    lo = model.Parse(FromQString(low->text()));
    hi = model.Parse(FromQString(high->text()));
    // An empty answer means the values are accepted. Otherwise the reason is shown and the dialog
    // stays open for another try; a later accepted OK clears the reason first.
    const std::string why = model.Check(lo, hi);
    refusal->setText(ToQString(why));
    if (why.empty()) d.accept();
  });
  // A refused OK may have changed lo and hi, but the request is still untouched here.
  if (d.exec() != QDialog::Accepted) return false;
  request.low = lo;
  request.high = hi;
  return true;
}

// The text is handed back as typed, without a check, so the caller must judge it.
bool RunValueInputDialog(QWidget* parent, ValueInputRequest& request) {
  QDialog d(parent);
  d.setObjectName(QStringLiteral("fmEntV"));
  d.setWindowTitle(request.title.empty() ? QStringLiteral("値の入力") : ToQString(request.title));
  auto* edit = new QLineEdit(ToQString(request.value), &d);
  edit->setObjectName(QStringLiteral("edValue"));
  auto* layout = new QVBoxLayout(&d);
  layout->addWidget(Prompt(d, request.prompt));
  layout->addWidget(edit);
  QObject::connect(AddButtons(d, layout), &QDialogButtonBox::accepted, &d, &QDialog::accept);
  // Both coordinates must be 0 or more to be used; a negative one leaves the placing to Qt.
  if (request.left >= 0 && request.top >= 0) d.move(request.left, request.top);
  const bool ok = d.exec() == QDialog::Accepted;
  // The position is stored after Cancel as well, so the next call with this request opens where
  // the dialog was left. Only the value depends on OK.
  request.left = d.x();
  request.top = d.y();
  if (ok) request.value = FromQString(edit->text());
  return ok;
}

namespace {
// Made at its first use, so it can be set from start-up code in any order. It holds an empty
// function until a picker is registered.
std::function<std::string(QWidget*)>& NamesDialogSirePicker() {
  static std::function<std::string(QWidget*)> pick;
  return pick;
}
}  // namespace

void SetNamesDialogSirePicker(std::function<std::string(QWidget* parent)> pick) {
  NamesDialogSirePicker() = std::move(pick);
}

// Kind 1 changes the two labels to father and mother and may add the sire list button; both names
// are edited and returned the same way for every kind.
int RunNamesDialog(QWidget* parent, int kind, std::string* name1, std::string* name2) {
  QDialog d(parent);
  d.setObjectName(QStringLiteral("fmEntName"));
  d.setWindowTitle(QStringLiteral("名前の指定"));
  auto* first = new QLineEdit(ToQString(*name1), &d);
  auto* second = new QLineEdit(ToQString(*name2), &d);
  first->setObjectName(QStringLiteral("cbxEName"));
  second->setObjectName(QStringLiteral("cbxEName2"));
  auto* form = new QFormLayout;
  form->addRow(kind == 1 ? QStringLiteral("父") : QStringLiteral("名前1"), first);
  form->addRow(kind == 1 ? QStringLiteral("母") : QStringLiteral("名前2"), second);
  auto* layout = new QVBoxLayout(&d);
  layout->addLayout(form);
  // Asked each time the dialog is built, so a picker registered later appears at the next call;
  // without one there is no button.
  if (kind == 1 && NamesDialogSirePicker()) {
    auto* list = new QPushButton(QStringLiteral("種牡馬リストから選択"), &d);
    list->setObjectName(QStringLiteral("spbKettoList"));
    // Keeps this button from becoming the dialog's default, so that Enter is not taken as a wish
    // to open the list.
    list->setAutoDefault(false);
    layout->addWidget(list);
    QObject::connect(list, &QPushButton::clicked, &d, [&d, first] {
      // The picker gets this dialog as parent, so that its window belongs to the modal dialog and
      // not to the one behind it. An empty name leaves the box as it was.
      const std::string name = NamesDialogSirePicker()(&d);
      if (!name.empty()) first->setText(ToQString(name));
    });
  }
  QObject::connect(AddButtons(d, layout), &QDialogButtonBox::accepted, &d, &QDialog::accept);
  if (d.exec() != QDialog::Accepted) return -1;
  *name1 = FromQString(first->text());
  *name2 = FromQString(second->text());
  return 0;
}

// The result is an index into `items`, whose order the lines keep.
int RunItemChoiceDialog(QWidget* parent, std::string_view caption, std::string_view prompt,
                        const std::vector<std::string>& items, int defaultIndex, int enlargeScreen) {
  QDialog d(parent);
  d.setObjectName(QStringLiteral("fmSelItem"));
  d.setWindowTitle(caption.empty() ? QStringLiteral("項目選択") : ToQString(caption));
  auto* layout = new QVBoxLayout(&d);
  layout->addWidget(Prompt(d, prompt));
  QStringList texts;
  texts.reserve(static_cast<qsizetype>(items.size()));
  for (const std::string& item : items) texts << ToQString(item);
  // The lines scroll, so that a long list (a season's days) leaves OK and
  // Cancel on the screen.
  auto* lines = new ItemChoiceList(texts, defaultIndex, &d);
  lines->setObjectName(QStringLiteral("rgItems"));
  layout->addWidget(lines, 1);
  QObject::connect(AddButtons(d, layout), &QDialogButtonBox::accepted, &d, &QDialog::accept);
  // As tall as the lines need, at most two thirds of the screen.
  const QScreen* screen = parent != nullptr && parent->screen() != nullptr ? parent->screen()
                                                                          : QGuiApplication::primaryScreen();
  // Without any screen to measure, 480 stands in for the two thirds.
  const int most = screen != nullptr ? screen->availableGeometry().height() * 2 / 3 : 480;
  const QSize need = lines->linesSize();
  // Room for the vertical bar is counted from the start, so that its appearing does not cut the
  // longest line.
  lines->setMinimumWidth(need.width() + lines->verticalScrollBar()->sizeHint().width() +
                         2 * lines->frameWidth());
  // With 900 pixels available `most` is 600 and the list's minimum stops at 480: lines needing 700
  // get 480 and scroll, lines needing 200 get 200. On a very low screen the limit never falls
  // below 120.
  lines->setMinimumHeight(
      std::min(need.height() + 2 * lines->frameWidth(), std::max(120, most - 120)));
  lines->setFocus();
  if (lines->chosen() >= 0) {
    // Once laid out (and whenever the lines' room changes), the preset line
    // is scrolled into view.
    QObject::connect(lines->verticalScrollBar(), &QScrollBar::rangeChanged, &d, [lines] {
      lines->scrollTo(lines->currentIndex(), QAbstractItemView::PositionAtCenter);
    });
  }
  // Done last before exec, when all the parts are in place; 0 means no enlarging.
  if (enlargeScreen != 0) EnlargeBySwitch(&d, enlargeScreen);
  if (d.exec() != QDialog::Accepted) return -1;
  return lines->chosen();
}

// `text` is both the first content and the result, and stays unchanged on Cancel. An empty entry
// confirmed with OK still returns true.
bool RunInputBox(QWidget* parent, std::string_view title, std::string_view prompt,
                 std::string* text) {
  QDialog d(parent);
  d.setObjectName(QStringLiteral("fmInputBox"));
  d.setWindowTitle(ToQString(title));
  auto* edit = new QLineEdit(ToQString(*text), &d);
  edit->setObjectName(QStringLiteral("edInput"));
  auto* layout = new QVBoxLayout(&d);
  layout->addWidget(Prompt(d, prompt));
  layout->addWidget(edit);
  QObject::connect(AddButtons(d, layout), &QDialogButtonBox::accepted, &d, &QDialog::accept);
  if (d.exec() != QDialog::Accepted) return false;
  *text = FromQString(edit->text());
  return true;
}

bool RunPciRangeDialog(QWidget* parent, PciRange& range, bool enlarged) {
  QDialog d(parent);
  d.setObjectName(QStringLiteral("fmPCIR"));
  d.setWindowTitle(Q(u8"PCI別集計レンジの指定"));
  if (enlarged) EnlargeFont(d);
  auto* low = new QSpinBox(&d);
  low->setObjectName(QStringLiteral("seLow"));
  // The limits are set before the value, since a spin box holds a value to the range it has at
  // that moment. A stored value outside the limits is shown, and stored on OK, as the nearest
  // limit.
  low->setRange(kPciLowMin, kPciLowMax);
  low->setValue(range.low);
  auto* step = new QSpinBox(&d);
  step->setObjectName(QStringLiteral("seStep"));
  step->setRange(kPciStepMin, kPciStepMax);
  step->setValue(range.step);
  auto* form = new QFormLayout;
  form->addRow(Q(u8"PCI下限"), low);
  form->addRow(Q(u8"間隔"), step);
  auto* layout = new QVBoxLayout(&d);
  layout->addLayout(form);
  QObject::connect(AddButtons(d, layout), &QDialogButtonBox::accepted, &d, &QDialog::accept);
  if (d.exec() != QDialog::Accepted) return false;
  range = {low->value(), step->value()};
  return true;
}

}  // namespace zelq
