/*
 * Shows the finish counts and three rows of exclusive buttons, while all the state stays in the
 * screen object. A click only passes the button's tag to the screen; the panel follows when
 * ShowDosu is called, which reads everything back. The table has no rows until the first ShowDosu.
 * Its cells hold no items: the delegate asks the screen for each cell while painting, so the
 * screen must outlive the panel.
 */
#include "screens/horse/data/ui/uma_dosu_panel.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/ui/font_mapping.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/named_widgets.h"
#include "screens/horse/data/uma_data_screen.h"
#include "screens/racecard/card/ui/card_grid_painter.h"

namespace zelq {

namespace {

// Paints the screen's count cells; no rule lives here.
class DosuCellDelegate : public QStyledItemDelegate {
 public:
  DosuCellDelegate(UmaDataScreen& screen, QObject* parent)
      : QStyledItemDelegate(parent), screen_(screen), uiFont_(MapFont(SJ(u8"MS UI Gothic"), 9)) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // The screen takes the column first, then the row, both counted from 0 as in the index.
    PaintCardCell(*painter, option.rect, screen_.dgDosuADrawCell(index.column(), index.row()), option.font, uiFont_);
  }

 private:
  UmaDataScreen& screen_;
  QFont uiFont_;
};

// A checkable button of an exclusive group.
QToolButton* DosuButton(QWidget* parent, QButtonGroup* group, const char* name, const char8_t* caption, int tag) {
  QToolButton* b = NamedToolButton(parent, name, caption);
  b->setCheckable(true);
  // A QButtonGroup is exclusive by default, and the tag becomes the id that idClicked delivers.
  group->addButton(b, tag);
  return b;
}

}  // namespace

UmaDosuPanel::UmaDosuPanel(UmaDataScreen& screen, QWidget* parent) : QWidget(parent), screen_(screen) {
  setObjectName(QStringLiteral("plDosu"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* bar = new QHBoxLayout;
  auto* counts = new QButtonGroup(this);
  count_[0] = DosuButton(this, counts, "spbDosu4", u8"４", 0);
  count_[1] = DosuButton(this, counts, "spbDosu6", u8"６", 1);
  // One handler serves both buttons: tag 0 passes false for four counts, tag 1 passes true for
  // six.
  connect(counts, &QButtonGroup::idClicked, this, [this](int tag) { screen_.spbDosu4Click(tag == 1); });
  auto* rates = new QButtonGroup(this);
  rate_[0] = DosuButton(this, rates, "spbTanRate", u8"単", 0);
  rate_[1] = DosuButton(this, rates, "spbRenRate", u8"連", 1);
  rate_[2] = DosuButton(this, rates, "spbFukuRate", u8"複", 2);
  connect(rates, &QButtonGroup::idClicked, this, [this](int tag) { screen_.spbTanRateClick(tag); });
  // The surface buttons sit in a widget of their own, so ShowDosu can hide or show them together.
  plDosuTD_ = new QWidget(this);
  plDosuTD_->setObjectName(QStringLiteral("plDosuTD"));
  auto* td = new QHBoxLayout(plDosuTD_);
  td->setContentsMargins(8, 0, 0, 0);
  auto* surfaces = new QButtonGroup(this);
  surface_[0] = DosuButton(plDosuTD_, surfaces, "spbDosuA", u8"全", 0);
  surface_[1] = DosuButton(plDosuTD_, surfaces, "spbDosuT", u8"芝", 1);
  surface_[2] = DosuButton(plDosuTD_, surfaces, "spbDosuD", u8"ダ", 2);
  for (QToolButton* b : surface_) td->addWidget(b);
  connect(surfaces, &QButtonGroup::idClicked, this, [this](int tag) { screen_.spbDosuAClick(tag); });
  for (QToolButton* b : count_) bar->addWidget(b);
  bar->addSpacing(8);
  for (QToolButton* b : rate_) bar->addWidget(b);
  bar->addWidget(plDosuTD_);
  bar->addStretch(1);
  layout->addLayout(bar);

  dgDosuA_ = new QTableWidget(this);
  dgDosuA_->setObjectName(QStringLiteral("dgDosuA"));
  dgDosuA_->setColumnCount(kDosuColumns);
  dgDosuA_->horizontalHeader()->hide();
  dgDosuA_->verticalHeader()->hide();
  dgDosuA_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  dgDosuA_->setSelectionMode(QAbstractItemView::NoSelection);
  dgDosuA_->setFocusPolicy(Qt::NoFocus);
  dgDosuA_->setShowGrid(true);
  dgDosuA_->setWordWrap(false);
  // A view does not own its delegate, so the table is made its parent.
  dgDosuA_->setItemDelegate(new DosuCellDelegate(screen_, dgDosuA_));
  layout->addWidget(dgDosuA_, 1);
}

// Brings the panel into line with the screen; call it after any change there. setChecked does not
// emit idClicked, so setting the buttons here does not call the screen's click handlers again. The
// rate mode and the surface are used directly as indexes and must be 0 to 2.
void UmaDosuPanel::ShowDosu() {
  count_[screen_.DosuSixCounts() ? 1 : 0]->setChecked(true);
  rate_[screen_.DosuRateMode()]->setChecked(true);
  surface_[screen_.DosuSurface()]->setChecked(true);
  plDosuTD_->setVisible(screen_.DosuTypeBarVisible());
  const UmaGridLayout& g = screen_.GridLayout();
  const QFont font = MapFont(SJ(u8"ＭＳ ゴシック"), g.fontSize > 0 ? g.fontSize : 9);
  dgDosuA_->setFont(font);
  dgDosuA_->setRowCount(screen_.DosuRows());
  // The width list may be shorter than the column count; columns beyond its end keep the width
  // they have.
  for (int c = 0; c < kDosuColumns && c < static_cast<int>(g.dosuWidths.size()); ++c) {
    dgDosuA_->setColumnWidth(c, g.dosuWidths[static_cast<size_t>(c)]);
  }
  if (g.rowHeight > 0) {
    // The text needs its height plus 2: a row height of 14 with a font height of 16 becomes 18. A
    // row height of 0 or less leaves the table's present default.
    dgDosuA_->verticalHeader()->setDefaultSectionSize(std::max(g.rowHeight, QFontMetrics(font).height() + 2));
  }
  // The table has no items whose change would trigger a repaint, so new counts in the same number
  // of rows show only through this call.
  dgDosuA_->viewport()->update();
}

}  // namespace zelq
