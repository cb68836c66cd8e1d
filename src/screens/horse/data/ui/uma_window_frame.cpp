// The frame of the horse data window around its grid: the tabs above or
// below it, the tool bar at the window's scale, the header's splitter bar.
#include <QHBoxLayout>
#include <QLabel>
#include <QLayoutItem>
#include <QTableWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "app/tvlm.h"
#include "foundation/screen_scale.h"
#include "foundation/ui/divider_bar.h"
#include "foundation/ui/side_scroll_area.h"
#include "screens/horse/data/uma_data_flags.h"
#include "screens/horse/data/ui/uma_window.h"
#include "screens/horse/data/ui/uma_header_panel.h"

namespace zelq {
namespace {

// The tool buttons of the bar, those in its panels included, in bar order.
void CollectUmaToolButtons(QLayout* layout, std::vector<QToolButton*>& out) {
  for (int i = 0; i < layout->count(); ++i) {
    QLayoutItem* item = layout->itemAt(i);
    if (item->layout() != nullptr) CollectUmaToolButtons(item->layout(), out);
    QWidget* w = item->widget();
    if (w == nullptr) continue;
    if (auto* b = qobject_cast<QToolButton*>(w)) {
      out.push_back(b);
    } else {
      for (QToolButton* b : w->findChildren<QToolButton*>()) out.push_back(b);
    }
  }
}

}  // namespace

void TfmDUMA::PlaceTabs() {
  auto* box = static_cast<QVBoxLayout*>(layout());
  const bool top = screen_.Flag(uma_flag::kTabsTop);
  box->removeWidget(tcUD_);
  // Above: under the header; below: under the grid and its panels.
  const int at = top ? box->indexOf(panel1_) + 1 : box->indexOf(plMain_) + 1;
  box->insertWidget(at, tcUD_);
  tcUD_->setShape(top ? QTabBar::RoundedNorth : QTabBar::RoundedSouth);
}

void TfmDUMA::TakeToolWidths() {
  if (toolWidthsTaken_) return;
  toolWidthsTaken_ = true;
  std::vector<QToolButton*> buttons;
  CollectUmaToolButtons(toolBar_, buttons);
  std::vector<UmaToolButtonWidth> widths;
  for (QToolButton* b : buttons) {
    if (!b->objectName().isEmpty()) widths.push_back({b->objectName().toStdString(), b->sizeHint().width()});
  }
  toolWidths_ = CaptureToolButtons(widths);
}

void TfmDUMA::ScaleToolBar() {
  std::vector<QToolButton*> buttons;
  CollectUmaToolButtons(toolBar_, buttons);
  const zelq::UmaToolBarScale s = zelq::ScaleToolBar(scalePercent_, UnscaleDpi(9), UnscaleDpi(10));
  for (QToolButton* b : buttons) {
    QFont f = b->font();
    f.setPointSize(std::max(1, s.toolFontSize));
    b->setFont(f);
    b->setFixedHeight(s.buttonHeight);
  }
  for (const UmaToolButtonWidth& w : toolWidths_) {
    const QString name = QString::fromStdString(w.name);
    for (QToolButton* b : buttons) {
      if (b->objectName() == name) b->setFixedWidth(ScaledToolButtonWidth(w.width, scalePercent_));
    }
  }
  if (QLabel* race = plUD_->label("plRace")) {
    QFont f = race->font();
    f.setPointSize(std::max(1, s.raceFontSize));
    race->setFont(f);
  }
}

void TfmDUMA::mmAutoWidthClick(bool on) {
  if (!on) return;
  QWidget* frame = frame_ != nullptr ? frame_ : this;
  frame->resize(Vlm().ClientWidthLimit(), frame->height());
}

void TfmDUMA::FitLeastHeight() {
  // The tool bar's further rows, the card lines in two and the header's
  // scroll bar take more height in a narrower window: the least height
  // follows the width, so that the window grows instead of laying its
  // panels over each other.
  const int least = layout()->totalMinimumHeightForWidth(width());
  if (least != minimumHeight()) setMinimumHeight(least);
}

void TfmDUMA::Panel1MouseMove(int offset) {
  const QLabel* sire = plUD_->label("plKettoF");
  const int lowest = sire != nullptr ? sire->geometry().top() - 2 : 0;
  const int highest = plUD_->layout()->sizeHint().height();
  plUD_->setFixedHeight(UmaHeaderHeightAfterDrag(plUD_->height(), offset, highest, lowest));
  scUD_->Fit();
}

}  // namespace zelq
