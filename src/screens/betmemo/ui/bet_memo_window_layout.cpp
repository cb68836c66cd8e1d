// The bet memo window's layout: the texts beside the grid enlarged or not,
// the rate panel below the grid or beside the result panel ("[→]"), the
// width the window takes, and the geometry put right at activation.

#include <QAction>
#include <QApplication>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/enlarge_switches.h"
#include "app/shell_geometry.h"
#include "app/tvlm.h"
#include "bets/bets_state.h"
#include "foundation/screen_scale.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_text.h"
#include "screens/betmemo/bet_memo_side.h"
#include "screens/betmemo/ui/bet_memo_window.h"
#include "screens/betmemo/ui/bet_memo_window_parts.h"

namespace zelq {

namespace {

// [PMEM] WindowFlag characters: "この画面の表以外の文字等をを拡大する" (the
// memo's switch in the screen list, 10) and "[→]" down.
constexpr int kPmemLargeFlag = EnlargeSwitchCharacter(10);
constexpr int kPmemExtendFlag = 37;

}  // namespace

void TfmPmem::BuildLayoutParts() {
  QMenu* view = mmPmem_->findChild<QMenu*>(QStringLiteral("mmView"));
  if (view == nullptr) return;
  static constexpr FlagOptionItem kLarge[] = {
      {"mmPmemLarge", u8"この画面の表以外の文字等をを拡大する", kPmemLargeFlag}};
  AddFlagOptionItems(
      view, kLarge, [](int pos) { return Bets().WindowFlag.IsOn(pos); },
      [this](int pos, bool on) {
        Bets().WindowFlag.SetOn(pos, on);
        ApplyLayout();
        AlignRight();
      });
}

void TfmPmem::spbExtendClick() {
  FlagString& f = Bets().WindowFlag;
  f.SetOn(kPmemExtendFlag, !f.IsOn(kPmemExtendFlag));
  ApplyLayout();
  AlignRight();
}

void TfmPmem::ApplyLayout() {
  TVLM& v = Vlm();
  const BetsState& b = Bets();
  // The texts beside the grid at the table size of the settings and the
  // enlargement percent; the window keeps its place and size.
  const int percent = b.WindowFlag.IsOn(kPmemLargeFlag) ? GetLargeScalePercent() : 100;
  const int formSize = std::max(6, v.GridFontSize(1));
  if (percent != scalePercent_ || formSize != formFontSize_) {
    const QRect kept = geometry();
    QFont f = body_->font();
    f.setPointSizeF(formSize * percent / 100.0);
    body_->setFont(f);
    scalePercent_ = percent;
    formFontSize_ = formSize;
    setGeometry(kept);
  }
  // The grid at the table size of the settings (its own font, never
  // enlarged with the texts around it).
  QFont gridFont = dgPmem_->font();
  gridFont.setPointSize(std::max(6, v.GridFontSize(1)));
  dgPmem_->setFont(gridFont);
  gridCharWidth_ = std::max(4, v.GridFontSize(0));
  const bool beside = b.WindowFlag.IsOn(kPmemExtendFlag);
  PlaceRatePanel(beside);
  spbExtend_->setText(beside ? QStringLiteral("[←]") : QStringLiteral("[→]"));
  spbExtend_->setChecked(beside);
  Redraw();
  FitPanelLabels(body_);
  body_->layout()->activate();
  if (!b.WindowFlag.IsOn(pmem_flag::kKeepSize) && !isMaximized()) {
    // At least 600 pixels where the client area holds them, never past it
    // (the body scrolls then): a window past the client area is half hidden.
    const int wanted = std::max(600, NeededWidth());
    const int limit = v.ClientWidthLimit();
    resize(limit > 0 ? std::min(wanted, limit) : wanted, height());
  }
}

void TfmPmem::PlaceRatePanel(bool beside) {
  if (beside) {
    if (sideColumn_->indexOf(plKitai_) < 0) {
      const int at = sideColumn_->indexOf(plShushi_);
      sideColumn_->insertWidget(at < 0 ? sideColumn_->count() : at, plKitai_);
    }
  } else if (plKitai_->parentWidget() != spltPanel1_) {
    spltPanel1_->addWidget(plKitai_);
    const int natural = plKitai_->sizeHint().height();
    SetRatePanelHeight(natural);
  }
  plKitai_->show();
}

void TfmPmem::SetRatePanelHeight(int height) {
  if (plKitai_->parentWidget() != spltPanel1_) return;
  QList<int> sizes = spltPanel1_->sizes();
  if (sizes.size() != 2) return;
  const int total = sizes[0] + sizes[1];
  if (total <= 0) return;
  sizes[1] = std::clamp(height, plKitai_->minimumSizeHint().height(), total);
  sizes[0] = std::max(0, total - sizes[1]);
  spltPanel1_->setSizes(sizes);
}

int TfmPmem::NeededWidth() const {
  QLayout* body = body_->layout();
  const QMargins m = body->contentsMargins();
  const int side =
      sbSide_->widget()->sizeHint().width() + sbSide_->verticalScrollBar()->sizeHint().width();
  const int beside = spltPanel1_->sizeHint().width() + body->spacing() + side;
  // The window's frame around its body.
  const int frame = isVisible() ? width() - body_->width() : 12;
  return std::max(body->minimumSize().width(), beside + m.left() + m.right()) + frame;
}

void TfmPmem::FormActivate() {
  TVLM& v = Vlm();
  if (!isMaximized()) {
    const int left = PmemActivationLeft(x(), width(), v.ClientWidthLimit(), ChildLeftDefault());
    if (left != x()) move(left, y());
  }
  if (!isMinimized()) KeepRatePanelHeight();
  Activated();
}

void TfmPmem::KeepRatePanelHeight() {
  if (plKitai_->parentWidget() != spltPanel1_) return;
  const int natural = plKitai_->sizeHint().height();
  const int height = plKitai_->height();
  const int wanted =
      PmemRatePanelHeight(height, plKitai_->minimumSizeHint().height(), natural + 4, natural);
  if (wanted != height) SetRatePanelHeight(wanted);
}

}  // namespace zelq
