// The range kind's base values in the summary view: "集計基準値", "幅" and
// "差幅", each with its value label and a "変" button.
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "foundation/number_parse.h"
#include "foundation/ui/qt_text.h"
#include "screens/racelist/ui/dlog_sum_view.h"

namespace zelq {

namespace {
constexpr int kIndexRangeKind = 65;
}  // namespace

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
  ShowIndexBaseRow();
  RefreshSumKind();
}

}  // namespace zelq
