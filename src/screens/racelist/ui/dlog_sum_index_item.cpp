// The index guide panel of the summary view: the range toggles "指数",
// "順位" and "指数1位" with their ranges, "任意範囲指定", and the range kind's
// base values "集計基準値", "幅" and "差幅", each with its value label and a
// "変" button (a double click on a label does the same).
#include <QEvent>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>
#include <functional>
#include <utility>

#include "foundation/input_dialogs.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/flow_layout.h"
#include "foundation/ui/qt_text.h"
#include "screens/racelist/dlog_settings.h"
#include "screens/racelist/ui/dlog_sum_view.h"

namespace zelq {

namespace {
// The one kind that shows the free range button and the row of base values.
constexpr int kIndexRangeKind = 65;

// Describes one range by pointers to members of SumIndexRanges, so the same code can build, show
// and edit all three. The maximum is the upper limit given to the input dialog; the lower one is 0
// for each range.
struct RangeOf {
  bool SumIndexRanges::*on;
  int32_t SumIndexRanges::*lo;
  int32_t SumIndexRanges::*hi;
  const char8_t *caption, *prompt, *unit;
  int maximum;
};
// The position in this table is the `which` number used by the toggles, labels, object names and
// click handlers, so the rows must keep their order.
const RangeOf kRanges[] = {
    {&SumIndexRanges::byValue, &SumIndexRanges::valueLo, &SumIndexRanges::valueHi, u8"指数",
     u8"指数の範囲を指定して下さい", u8"", 999999},
    {&SumIndexRanges::byRank, &SumIndexRanges::rankLo, &SumIndexRanges::rankHi, u8"順位", u8"", u8"位", 28},
    {&SumIndexRanges::byTop, &SumIndexRanges::topLo, &SumIndexRanges::topHi, u8"指数1位",
     u8"指数１位の範囲を指定して下さい", u8"", 999999},
};
// Calls `act` on a double click of the watched label.
class LabelDoubleClick : public QObject {
 public:
  // The label is the parent, so Qt deletes this object together with it. That is why the callers
  // create it with new and keep no pointer.
  LabelDoubleClick(QLabel* label, std::function<void()> act) : QObject(label), act_(std::move(act)) {
    label->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // Other events return false and reach the label as usual; the double click is consumed once
    // the action has run.
    if (event->type() != QEvent::MouseButtonDblClick) return false;
    act_();
    return true;
  }

 private:
  std::function<void()> act_;
};

}  // namespace

// Creates the toggle, value label and change button of each range, then the free range button. The
// labels have no text and the row stays hidden until ShowIndexRanges fills them in, and that
// method relies on the pointers stored here.
QWidget* DlogSumView::BuildIndexRanges() {
  rangeRow_ = new QWidget(this);
  rangeRow_->setObjectName(QStringLiteral("plExtIndex"));
  // Goes on in a further row where the window is narrow.
  auto* row = new FlowLayout(rangeRow_, 4);
  row->setContentsMargins(0, 0, 0, 0);
  for (int i = 0; i < 3; ++i) {
    const RangeOf& r = kRanges[i];
    auto* toggle = new QToolButton(rangeRow_);
    toggle->setObjectName(QStringLiteral("spbExtIndexRange_%1").arg(i));
    toggle->setText(Q(r.caption));
    toggle->setCheckable(true);
    toggle->setFocusPolicy(Qt::NoFocus);
    // Connected to clicked, not toggled: ShowIndexRanges calls setChecked, which would raise
    // toggled and flip the range again.
    connect(toggle, &QToolButton::clicked, this, [this, i] { spbIndexRangeClick(i); });
    rangeToggles_[static_cast<size_t>(i)] = toggle;
    row->addWidget(toggle);
    auto* label = new QLabel(rangeRow_);
    label->setObjectName(QStringLiteral("lbExtIndexRange_%1").arg(i));
    // Without this the label would not paint the window colour that ShowIndexRanges uses to mark a
    // range as on.
    label->setAutoFillBackground(true);
    rangeLabels_[static_cast<size_t>(i)] = label;
    row->addWidget(label);
    auto* change = new QPushButton(Q(u8"変"), rangeRow_);
    change->setObjectName(QStringLiteral("btnExtIndexRange_%1").arg(i));
    change->setFocusPolicy(Qt::NoFocus);
    connect(change, &QPushButton::clicked, this, [this, i] { EditIndexRange(i); });
    new LabelDoubleClick(label, [this, i] { EditIndexRange(i); });
    row->addWidget(change);
  }
  freeRange_ = new QPushButton(Q(u8"任意範囲指定"), rangeRow_);
  freeRange_->setObjectName(QStringLiteral("btnExtIndexFree"));
  freeRange_->setFocusPolicy(Qt::NoFocus);
  connect(freeRange_, &QPushButton::clicked, this, [this] { spbEnterIndexRangeClick(); });
  row->addWidget(freeRange_);
  rangeRow_->setVisible(false);
  return rangeRow_;
}

bool DlogSumView::IndexDialogsLarge() const { return flags_ != nullptr && flags_->IsOn(dlog_flag::kLarge); }

// The stored flag decides, not the button's own check state. It is flipped first, ShowIndexRanges
// then sets the button to match, and the regrouping comes last so that it sees the new flag. The
// bounds check guards the lookup in kRanges.
void DlogSumView::spbIndexRangeClick(int which) {
  if (which < 0 || which > 2) return;
  bool& on = loaded_.indexRanges.*kRanges[which].on;
  on = !on;
  ShowIndexRanges();
  RefreshSumKind();
}

void DlogSumView::spbSetIndexRangeClick() { EditIndexRange(0); }
void DlogSumView::spbSetRankRangeClick() { EditIndexRange(1); }
void DlogSumView::spbSetTopRangeClick() { EditIndexRange(2); }

void DlogSumView::spbEnterIndexRangeClick() {
  // The dialog works on copies, so cancelling leaves the stored range alone. Unlike the three
  // ranges above, this one accepts negative values.
  int lo = loaded_.freeLo, hi = loaded_.freeHi;
  if (!InputRangeEx(lo, hi, -999999, 999999, 0, "%1d", SJ(u8"指数値の範囲を指定して下さい(小数点は省略/桁数固定)"),
                    "", 1, IndexDialogsLarge() ? 1 : 0, 0)) {
    return;
  }
  loaded_.freeLo = lo;
  loaded_.freeHi = hi;
  RefreshSumKind();
}

void DlogSumView::spbEntExIxSVClick() { EditIndexBase(0); }
void DlogSumView::spbEntExIxRVClick() { EditIndexBase(1); }
void DlogSumView::spbEntExIxOVClick() { EditIndexBase(2); }

// Brings the labels, colours and toggles in line with the stored ranges, then shows or hides the
// row for the current kind. It must run after either the ranges or the kind change.
void DlogSumView::ShowIndexRanges() {
  const SumIndexRanges& r = loaded_.indexRanges;
  for (size_t i = 0; i < 3; ++i) {
    const RangeOf& k = kRanges[i];
    // The text is put together in Shift-JIS and converted once at the end. A rank range of 1 to 3
    // reads "1～3位"; the other two ranges have an empty unit.
    const std::string text = StrFormat("%d", static_cast<int>(r.*k.lo)) + SJ(u8"～") +
                             StrFormat("%d", static_cast<int>(r.*k.hi)) + detail::SjisFromU8(k.unit);
    rangeLabels_[i]->setText(ToQString(text));
    const bool on = r.*k.on;
    rangeToggles_[i]->setChecked(on);
    QPalette p = rangeLabels_[i]->palette();
    p.setColor(QPalette::Window, on ? QColor(Qt::cyan) : QColor(Qt::white));
    rangeLabels_[i]->setPalette(p);
  }
  // Kinds 62 to 65 show the row, and 65 adds the free range button to it.
  const bool index = engine_.kind >= 62 && engine_.kind <= 65;
  rangeRow_->setVisible(index);
  freeRange_->setVisible(engine_.kind == kIndexRangeKind);
}

// Edits copies of the limits and writes them back only when the dialog is confirmed, so a cancel
// neither changes the range nor regroups. `which` must be 0 to 2, as it is not checked here.
void DlogSumView::EditIndexRange(int which) {
  const RangeOf& k = kRanges[which];
  SumIndexRanges& r = loaded_.indexRanges;
  int lo = static_cast<int>(r.*k.lo), hi = static_cast<int>(r.*k.hi);
  if (!InputRangeEx(lo, hi, 0, k.maximum, 0, "%1d", detail::SjisFromU8(k.prompt), detail::SjisFromU8(k.unit), 1,
                    IndexDialogsLarge() ? 1 : 0, 0)) {
    return;
  }
  r.*k.lo = lo;
  r.*k.hi = hi;
  // Confirming a range also switches it on, so an edit takes effect without a further click on the
  // toggle.
  r.*k.on = true;
  ShowIndexRanges();
  RefreshSumKind();
}

// Builds the three base values with the same pattern of label, double click and change button as
// the ranges. The numbers 0, 1 and 2 must match the order in ShowIndexBaseRow and EditIndexBase.
QWidget* DlogSumView::BuildIndexBaseRow() {
  baseRow_ = new QWidget(this);
  baseRow_->setObjectName(QStringLiteral("plExtIndexBase"));
  auto* row = new QHBoxLayout(baseRow_);
  row->setContentsMargins(0, 0, 0, 0);
  const char8_t* captions[] = {u8"集計基準値", u8"幅", u8"差幅"};
  for (int i = 0; i < 3; ++i) {
    row->addWidget(new QLabel(Q(captions[i]), baseRow_));
    baseLabels_[static_cast<size_t>(i)] = new QLabel(baseRow_);
    baseLabels_[static_cast<size_t>(i)]->setObjectName(QStringLiteral("lbExtIndexBase_%1").arg(i));
    row->addWidget(baseLabels_[static_cast<size_t>(i)]);
    new LabelDoubleClick(baseLabels_[static_cast<size_t>(i)], [this, i] { EditIndexBase(i); });
    auto* change = new QPushButton(Q(u8"変"), baseRow_);
    change->setObjectName(QStringLiteral("btnExtIndexBase_%1").arg(i));
    change->setFocusPolicy(Qt::NoFocus);
    connect(change, &QPushButton::clicked, this, [this, i] { EditIndexBase(i); });
    row->addWidget(change);
  }
  baseRow_->setVisible(false);
  return baseRow_;
}

void DlogSumView::ShowIndexBaseRow() {
  const int values[] = {loaded_.base, loaded_.width, loaded_.diffWidth};
  for (size_t i = 0; i < 3; ++i) baseLabels_[i]->setText(QString::number(values[i]));
  baseRow_->setVisible(engine_.kind == kIndexRangeKind);
}

void DlogSumView::EditIndexBase(int which) {
  struct Ask {
    const char8_t *caption, *prompt;
    int* value;
  };
  // Each entry points straight at the member it edits, so the assignment through the pointer below
  // changes loaded_ itself. Index 0 is the base, 1 the width and 2 the difference width.
  const Ask asks[] = {{u8"集計基準値の指定", u8"集計基準値(中央値)の指定", &loaded_.base},
                      {u8"集計基準幅の指定", u8"集計基準幅の指定", &loaded_.width},
                      {u8"指数差の集計基準幅の指定", u8"指数差の集計基準幅の指定", &loaded_.diffWidth}};
  const Ask& a = asks[which];
  bool ok = false;
  const QString text = QInputDialog::getText(this, Q(a.caption), Q(a.prompt), QLineEdit::Normal,
                                             QString::number(*a.value), &ok);
  if (!ok) return;
  const int v = StrToIntZ(FromQString(text));
  // A width of 0 would make every value one group; the base may be anything.
  if (which > 0 && v == 0) return;
  *a.value = v;
  // Reached only after a confirmed and accepted value; the label is renewed before the regrouping
  // starts.
  ShowIndexBaseRow();
  RefreshSumKind();
}

}  // namespace zelq
