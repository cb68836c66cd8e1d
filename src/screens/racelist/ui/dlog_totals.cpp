#include "screens/racelist/ui/dlog_totals.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

#include "foundation/sjis_literal.h"
#include "foundation/ui/divider_bar.h"
#include "foundation/ui/qt_text.h"

namespace zelq {
namespace {

QLabel* Named(QWidget* parent, const char* name, const QString& text = {}) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(QString::fromLatin1(name));
  return l;
}

}  // namespace

DlogTotalsPanel::DlogTotalsPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("plSum"));
  // The lines keep their width in the grid's font: they scroll sideways
  // where the window is narrower, the bar taking room only then.
  scroll_ = new QScrollArea(this);
  scroll_->setObjectName(QStringLiteral("sbSum"));
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setWidgetResizable(true);
  scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);
  auto* panel1 = new DividerBar(Qt::Vertical, "Panel1", this);
  panel1->onDrag = [this](int y) { Panel1Drag(y); };
  panel1_ = panel1;
  outer->addWidget(panel1);
  outer->addWidget(scroll_);
  auto* inner = new QWidget(scroll_);
  auto* row = new QHBoxLayout(inner);
  row->setContentsMargins(2, 2, 2, 2);
  auto* left = new QGridLayout;
  left->setVerticalSpacing(0);
  header_ = Named(inner, "Label1", ToQString(ListTotalsHeader()));
  left->addWidget(header_, 0, 1);
  const char* const names[] = {"lbAll", "lbT", "lbD", "lbS", "lb1", "lbH", "lbG"};
  const char8_t* const titles[] = {u8"全", u8"芝", u8"ダ", u8"特別", u8"１人気", u8"牝馬", u8"マル外"};
  for (size_t i = 0; i < lines_.size(); ++i) {
    captions_[i] = new QLabel(Q(titles[i]), inner);
    lines_[i] = Named(inner, names[i]);
    left->addWidget(captions_[i], static_cast<int>(i) + 1, 0);
    left->addWidget(lines_[i], static_cast<int>(i) + 1, 1);
  }
  row->addLayout(left);
  auto* panel6 = new DividerBar(Qt::Horizontal, "Panel6", inner);
  panel6->onDrag = [this](int x) { Panel6Drag(x); };
  row->addWidget(panel6);
  auto* right = new QWidget(inner);
  right->setObjectName(QStringLiteral("Panel5"));
  panel5_ = right;
  auto* grid = new QGridLayout(right);
  grid->setContentsMargins(8, 0, 0, 0);
  const char8_t* const captions[] = {u8"賞金合計", u8"１件当賞金", u8"１日当賞金", u8"３着以内率", u8"３人気内率", u8"人気信頼度"};
  QLabel** values[] = {&prizeSum, &prizePerRow, &prizePerDay, &in3, &in3Ninki, &trust};
  const char* const valueNames[] = {"lbShokinKei", "lbShokin1C", "lbShokin1N", "lbIn3C", "lbIn3N", "lbShinrai"};
  for (int i = 0; i < 6; ++i) {
    grid->addWidget(new QLabel(Q(captions[i]), right), i, 0);
    *values[i] = Named(right, valueNames[i]);
    grid->addWidget(*values[i], i, 1);
  }
  grid->setRowStretch(6, 1);
  row->addWidget(right);
  row->addStretch(1);
  scroll_->setWidget(inner);
  connect(scroll_->horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this] { FitHeight(); });
  FitHeight();
}

void DlogTotalsPanel::FitHeight() {
  const QScrollBar* bar = scroll_->horizontalScrollBar();
  const int barHeight = bar->maximum() > 0 ? bar->sizeHint().height() : 0;
  const int lines = scroll_->widget()->sizeHint().height() + barHeight;
  // Panel1 dragged: the user's height, the lines scrolling within it.
  const int divider = panel1_->maximumHeight();
  // A height dragged to show the lines whole goes on showing them as they
  // grow (a larger font, the enlargement).
  if (userHeight_ > 0 && linesHeight_ > 0 && lines > linesHeight_ &&
      userHeight_ >= linesHeight_ + divider)
    userHeight_ += lines - linesHeight_;
  linesHeight_ = lines;
  const int want = userHeight_ > 0 ? userHeight_ : lines + divider;
  if (want != wantHeight_) {
    wantHeight_ = want;
    updateGeometry();
  }
  if (userHeight_ > 0) {
    scroll_->setFixedHeight(std::max(0, want - divider));
    setFixedHeight(want);
  } else {
    // Its own height, or less in a short window: the list or the tally
    // above keeps the room it needs and the lines scroll within.
    const int least = std::min(want, divider + header_->sizeHint().height() + barHeight + 4);
    scroll_->setMinimumHeight(std::max(0, least - divider));
    scroll_->setMaximumHeight(std::max(0, want - divider));
    setMinimumHeight(least);
    setMaximumHeight(want);
  }
  FollowHeight();
}

void DlogTotalsPanel::FollowHeight() {
  // The lines scroll down only while the panel is lower than they are. Left
  // to the area, the bar could stay shown once the panel had grown to them:
  // the area lays its bars out as the sideways range changes, before it
  // takes the new height.
  const Qt::ScrollBarPolicy down =
      scroll_->height() < linesHeight_ ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
  if (scroll_->verticalScrollBarPolicy() != down) scroll_->setVerticalScrollBarPolicy(down);
}

void DlogTotalsPanel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FollowHeight();
}

void DlogTotalsPanel::Show(const ListTotalsPanel& p) {
  for (size_t i = 0; i < lines_.size(); ++i) lines_[i]->setText(ToQString(p.lines[i]));
  prizeSum->setText(ToQString(p.prizeSum));
  prizePerRow->setText(ToQString(p.prizePerRow));
  prizePerDay->setText(ToQString(p.prizePerDay));
  if (p.in3) in3->setText(ToQString(*p.in3));
  if (p.in3Ninki) in3Ninki->setText(ToQString(*p.in3Ninki));
  if (p.trust) trust->setText(ToQString(*p.trust));
}

void DlogTotalsPanel::SetGridFont(const QFont& font) {
  header_->setFont(font);
  // Labels as wide as their longest texts, so the panel never cuts them.
  const QFontMetrics lines(font);
  const int lineWidth = lines.horizontalAdvance(ToQString(ListTotalsHeader())) + 8;
  for (QLabel* l : lines_) {
    l->setFont(font);
    l->setMinimumWidth(lineWidth);
  }
  const QFontMetrics values(prizeSum->font());
  const int valueWidth = values.horizontalAdvance(Q(u8"99999999万円")) + 8;
  for (QLabel* l : {prizeSum, prizePerRow, prizePerDay, in3, in3Ninki, trust}) l->setMinimumWidth(valueWidth);
  FitHeight();
}

}  // namespace zelq
