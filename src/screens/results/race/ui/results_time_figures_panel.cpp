/*
 * Shows the race's standard time and seven figures from the screen's time statistics, and lets the
 * user correct the standard time in place. A correction, typed or stepped, is passed to the screen
 * and then read back into the edit, so the field ends up showing what the screen holds. The event
 * filter on the edit turns keys into these operations and hands the focus on through callbacks
 * that may be left unset.
 */
#include "screens/results/race/ui/results_time_figures_panel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

#include "foundation/code_colors.h"
#include "foundation/run_times.h"
#include "foundation/ui/flow_layout.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/results/race/results_screen.h"
#include "screens/results/race/results_settings.h"
#include "screens/results/race/results_standard_time_entry.h"

namespace zelq {

TimeFiguresPanel::TimeFiguresPanel(ResultsScreen& screen, QWidget* parent) : QWidget(parent), screen_(screen) {
  setObjectName("plTimeFigures");
  // Goes on in a second row where the window is narrow: every figure whole.
  auto* row = new FlowLayout(this, 4);
  row->addWidget(new QLabel(Q(u8"基準タイム"), this));
  edStx_ = new QLineEdit(this);
  edStx_->setObjectName("edStx");
  edStx_->setMaxLength(6);
  edStx_->setFixedWidth(edStx_->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12);
  // With the input method off, typed keys reach the edit directly instead of starting a
  // composition.
  edStx_->setAttribute(Qt::WA_InputMethodEnabled, false);
  edStx_->installEventFilter(this);
  row->addWidget(edStx_);
  up_ = new QToolButton(this);
  up_->setObjectName("udStxUp");
  up_->setArrowType(Qt::UpArrow);
  down_ = new QToolButton(this);
  down_->setObjectName("udStxDown");
  down_->setArrowType(Qt::DownArrow);
  for (QToolButton* b : {up_, down_}) {
    // The arrows must not take the focus: the edit's FocusOut would put the stored time back, and
    // the step would start from that instead of the text just typed.
    b->setFocusPolicy(Qt::NoFocus);
    row->addWidget(b);
  }
  connect(up_, &QToolButton::clicked, this, [this] { StepEdit(1); });
  connect(down_, &QToolButton::clicked, this, [this] { StepEdit(-1); });
  static const char8_t* const kCaptions[7] = {u8"平均タイム", u8"1-5着平均", u8"2-5着平均", u8"25%平均",
                                              u8"PCI3",       u8"A-3F差",    u8"3F位*3"};
  static const char* const kNames[7] = {"edAvgAll", "edAvg1to5", "edAvg2to5", "edAvg25",
                                        "edPci3",   "edA3F",     "edPos3F"};
  // One index ties caption, object name and label together, and ShowFigures() fills the labels by
  // it, so a reorder has to touch all of them.
  for (size_t i = 0; i < figures_.size(); ++i) {
    row->addWidget(new QLabel(Q(kCaptions[i]), this));
    auto* l = new QLabel(this);
    l->setObjectName(kNames[i]);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMargin(2);
    figures_[i] = l;
    row->addWidget(l);
  }
}

void TimeFiguresPanel::ShowStandardTime() {
  edStx_->setText(ToQString(TimeToCode4(screen_.timeStats().standardTime)));
}

void TimeFiguresPanel::ShowFigures() {
  const ResultTimeStats& t = screen_.timeStats();
  // The failed load is tested first, so the race data is not asked for its type then. Either case
  // disables the edit and both arrows.
  const bool flat = !screen_.loadFailed() && !screen_.sd().IsJump();
  ShowStandardTime();
  edStx_->setEnabled(flat);
  const bool arrows = ResultsSettings().IsOn(results_flag::kStandardTimeArrows);
  up_->setVisible(arrows);
  down_->setVisible(arrows);
  up_->setEnabled(flat);
  down_->setEnabled(flat);
  const double averages[4] = {t.averageAll, t.average1to5, t.average2to5, t.average25};
  for (size_t i = 0; i < 4; ++i) figures_[i]->setText(ToQString(TimeToText100(averages[i])));
  figures_[4]->setText(QString::asprintf("  %5.2f", t.topThreePci));
  figures_[4]->setStyleSheet(
      BackgroundStyle(PciColor(0xFFFFFF, static_cast<float>(t.topThreePci))));
  figures_[5]->setText(t.fieldSpread > 0 ? QString::asprintf("%5.2f", t.fieldSpread) : QString());
  figures_[6]->setText(t.topThreePosition > 0 ? QString::asprintf("%5.2f", t.topThreePosition) : QString());
}

void TimeFiguresPanel::ApplyEdit() {
  // A text that is no whole time is refused, never stored as no time.
  const std::string text = edStx_->text().toStdString();
  if (IsWholeStandardTime(text)) screen_.ApplyStandardTime(StandardTimeOfText(text));
  ShowStandardTime();
}

bool TimeFiguresPanel::StepEdit(int step) {
  if (!edStx_->isEnabled()) return false;
  // Steps from the text in the edit, stored or not; without a next value nothing changes.
  const std::optional<std::string> next = StepStandardTimeText(edStx_->text().toStdString(), step);
  if (!next) return false;
  // A step down from 0:00.1 leaves no standard time ("----").
  edStx_->setText(ToQString(*next));
  screen_.ApplyStandardTime(StandardTimeOfText(*next));
  ShowStandardTime();
  return true;
}

bool TimeFiguresPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == edStx_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        // Must come before the focus moves, since FocusOut rewrites the edit from the stored time
        // and would lose the input.
        ApplyEdit();
        if (focusGrid) focusGrid();
        return true;
      case Qt::Key_Escape:
      case Qt::Key_Slash:
        // Stores nothing; the FocusOut that follows restores the old time. Returning true keeps
        // the slash out of the text.
        if (focusGrid) focusGrid();
        return true;
      case Qt::Key_Up:
      case Qt::Key_Down:
        if (ResultsSettings().IsOn(results_flag::kStandardTimeArrows)) StepEdit(key->key() == Qt::Key_Up ? 1 : -1);
        return true;
      default:
        break;
    }
  }
  if (watched == edStx_ && event->type() == QEvent::FocusIn) {
    if (onEnter) onEnter();
    // Delayed until control is back in the event loop, because this filter runs before the edit's
    // own focus handling, which could replace the selection.
    QTimer::singleShot(0, edStx_, [e = edStx_] { e->setSelection(0, 1); });
  }
  // Leaving the edit drops what was not applied.
  if (watched == edStx_ && event->type() == QEvent::FocusOut) ShowStandardTime();
  return QWidget::eventFilter(watched, event);
}

}  // namespace zelq
