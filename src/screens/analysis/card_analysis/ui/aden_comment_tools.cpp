// The card analysis's comment tools beside the guide: "コメント抽出" and
// "コメント検索" on the comment item of the cursor column, the panel shown
// while the tab has a comment item (the rows then sorted again, as their
// comment keys may have changed elsewhere), and the long comment columns
// widened to the grid. The decisions are in aden_comment_tools.h.
#include "screens/analysis/card_analysis/aden_comment_tools.h"

#include <QHBoxLayout>
#include <QScrollBar>
#include <QTableView>
#include <QToolButton>

#include "foundation/ui/named_widgets.h"
#include "foundation/ui/resize_watch.h"
#include "screens/analysis/card_analysis/aden_items.h"
#include "screens/analysis/card_analysis/aden_settings.h"
#include "screens/analysis/card_analysis/aden_sort.h"
#include "screens/analysis/card_analysis/ui/aden_window.h"

namespace zelq {

QWidget* TfmAden::BuildCommentTools(QWidget* parent) {
  plComment_ = new QWidget(parent);
  plComment_->setObjectName(QStringLiteral("plComment"));
  auto* row = new QHBoxLayout(plComment_);
  row->setContentsMargins(0, 0, 0, 0);
  QToolButton* select = NamedToolButton(plComment_, "spbSelComment", u8"コメント抽出");
  connect(select, &QToolButton::clicked, this, [this] { spbSelCommentClick(); });
  row->addWidget(select);
  QToolButton* scan = NamedToolButton(plComment_, "spbScanComment", u8"コメント検索");
  connect(scan, &QToolButton::clicked, this, [this] { spbScanCommentClick(); });
  row->addWidget(scan);
  plComment_->hide();
  return plComment_;
}

void TfmAden::spbSelCommentClick() {
  const QModelIndex at = dgAden1_->currentIndex();
  const int code = AdenCommentToolCondition(layout_, at.isValid() ? at.column() : -1, false);
  if (code != 0) Extract(code);
}

void TfmAden::spbScanCommentClick() {
  const QModelIndex at = dgAden1_->currentIndex();
  const int code = AdenCommentToolCondition(layout_, at.isValid() ? at.column() : -1, true);
  if (code != 0) mmScanWordClick(code);
}

void TfmAden::ShowCommentTools() {
  if (plComment_ == nullptr) return;
  plComment_->setVisible(AdenTabHasComment(layout_));
  if (!watchingGrid_) {
    watchingGrid_ = true;
    WatchResize(dgAden1_, this, [this] { plAden1Resize(); });
  }
  plAden1Resize();
}

void TfmAden::tcAdenChange() {
  if (!AdenTabHasComment(layout_) || a_.RowCount() < 2) return;
  zelq::Resort(a_, EngineEnv().sort);
  RowsChanged();
}

void TfmAden::plAden1Resize() {
  if (SummaryView()) return;
  const int n = dgAden1_->model()->columnCount();
  const int unit = std::max(1, dgAden1_->fontMetrics().horizontalAdvance(QLatin1Char('0')));
  std::vector<int> widths, defaults;
  for (int c = 0; c < n; ++c) {
    widths.push_back(dgAden1_->columnWidth(c));
    defaults.push_back(AdenColumnPixels(AdenItemWidth(AdenItemAt(layout_, c, true)), unit));
  }
  const int room = dgAden1_->width() - 2 * dgAden1_->frameWidth() -
                   dgAden1_->verticalScrollBar()->sizeHint().width();
  const std::vector<int> wide = AdenWidenLongComments(layout_, widths, defaults, room);
  for (int c = 0; c < n; ++c) {
    if (wide[static_cast<size_t>(c)] != widths[static_cast<size_t>(c)])
      dgAden1_->setColumnWidth(c, wide[static_cast<size_t>(c)]);
  }
}

}  // namespace zelq
