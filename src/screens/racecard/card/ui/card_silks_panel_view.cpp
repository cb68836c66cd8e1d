/*
 * Shows the race's silks as a grid with one column per runner and draws the cells itself. The
 * delegate asks the core for a cell's look on each paint, passing the current state of the order
 * and popularity buttons, and PaintFukuCell draws text and picture. Switching either therefore
 * needs only a repaint, while a new runner count needs Reload, which resets the model and then
 * sizes the grid. Double clicks, closing and finished downloads go out through callbacks that may
 * be left empty.
 */
#include "screens/racecard/card/ui/card_silks_panel_view.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include "app/ui/font_mapping.h"
#include "app/ui/silks.h"
#include "foundation/shared_state.h"
#include "foundation/ui/grid_model.h"
#include "foundation/ui/qt_text.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/racecard/card/card_silks_panel.h"
#include "screens/racecard/card/ui/card_grid_painter.h"

namespace zelq {

void PaintFukuCell(QPainter& painter, const QRect& rect, const FukuCell& cell, bool focusFrame) {
  CellPaint p = cell.paint;
  p.focusFrame = focusFrame;
  const QFont font = MapFont("MS UI Gothic", cell.pointSize);
  // Centred texts sit 2 pixels lower and 1 pixel short of the right edge.
  PaintCardCell(painter, rect, p, font, font);
  // Drawn after the cell's text and one pixel inside each edge, so the outer line of the cell
  // stays visible: a cell of 50 by 50 takes the 49 by 49 source area scaled to 48 by 48. The
  // cell's back colour is handed to the loader.
  if (cell.silks) {
    QImage picture;
    LoadFukuImage(cell.ownerCode, &picture, p.style.back);
    painter.drawImage(rect.adjusted(1, 1, -1, -1), picture, QRect(0, 0, 49, 49));
  }
}

namespace {

class FukuDelegate : public QStyledItemDelegate {
 public:
  FukuDelegate(SilksPanelView& view, RaceCard& card)
      : QStyledItemDelegate(&view), view_(view), card_(card) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const FukuCell c = FukuCellLook(card_, index.column(), index.row(), card_.runnerCount,
                                    view_.reverse(), view_.popularity());
    PaintFukuCell(*painter, option.rect, c, (option.state & QStyle::State_HasFocus) != 0);
  }

 private:
  SilksPanelView& view_;
  RaceCard& card_;
};

}  // namespace

// The order of the members matters: the model is built on cells_, which is built on card_, so both
// must stay declared before model_.
SilksPanelView::SilksPanelView(RaceCard& card, QWidget* parent)
    : QWidget(parent), card_(card), model_(new GridModel(cells_, this)) {
  dgFuku_ = new QTableView(this);
  dgFuku_->setModel(model_);
  dgFuku_->setItemDelegate(new FukuDelegate(*this, card_));
  dgFuku_->horizontalHeader()->hide();
  dgFuku_->verticalHeader()->hide();
  // Without this the header's own minimum could hold low rows and narrow columns above the sizes
  // that SizeFukuGrid asks for.
  dgFuku_->verticalHeader()->setMinimumSectionSize(1);
  dgFuku_->horizontalHeader()->setMinimumSectionSize(1);
  dgFuku_->setShowGrid(true);
  dgFuku_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  dgFuku_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  dgFuku_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  dgFuku_->setSelectionMode(QAbstractItemView::SingleSelection);
  auto u8 = [](const char8_t* s) { return QString::fromUtf8(reinterpret_cast<const char*>(s)); };
  spbDownloadAllFuku_ = new QPushButton(u8(u8"全取得"), this);
  spbDownloadAllFuku_->setToolTip(u8(u8"全ての勝負服データをダウンロードしなおします"));
  spbClose_ = new QPushButton(u8(u8"×"), this);
  rbMark_ = new QRadioButton(u8(u8"印"), this);
  rbNinki_ = new QRadioButton(u8(u8"人気"), this);
  rbMark_->setChecked(true);
  cbRevOrder_ = new QCheckBox(u8(u8"逆"), this);
  cbFukuMini_ = new QCheckBox(u8(u8"小"), this);
  const FlagString& f = Shared().DenmaMain.WindowFlag;
  cbRevOrder_->setChecked(f.IsOn(22));
  cbFukuMini_->setChecked(f.IsOn(60));

  auto* buttons = new QVBoxLayout;
  for (QWidget* w : std::initializer_list<QWidget*>{spbDownloadAllFuku_, spbClose_, rbMark_, rbNinki_,
                                                    cbRevOrder_, cbFukuMini_}) {
    buttons->addWidget(w);
  }
  buttons->addStretch();
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(dgFuku_, 1);
  layout->addLayout(buttons);

  auto repaint = [this] { dgFuku_->viewport()->update(); };
  // The two radio buttons share a parent and so exclude each other; rbMark_ toggles whichever is
  // chosen, and one connection serves both.
  connect(rbMark_, &QRadioButton::toggled, this, repaint);
  connect(cbRevOrder_, &QCheckBox::toggled, this, repaint);
  connect(cbFukuMini_, &QCheckBox::toggled, this, [this] { SizeFukuGrid(); });
  connect(spbDownloadAllFuku_, &QPushButton::clicked, this, [this] { DownloadAll(); });
  connect(spbClose_, &QPushButton::clicked, this, [this] {
    if (onClose) onClose();
  });
  connect(dgFuku_, &QTableView::doubleClicked, this,
          [this](const QModelIndex& i) { DoubleClicked(i.column(), i.row()); });
  // Comes last, because sizing reads cbFukuMini_ and needs the model on the grid.
  Reload();
}

bool SilksPanelView::reverse() const { return cbRevOrder_->isChecked(); }
bool SilksPanelView::popularity() const { return rbNinki_->isChecked(); }

void SilksPanelView::Reload() {
  // The reset comes first, so that the columns whose widths are set next exist.
  model_->Reset();
  SizeFukuGrid();
}

void SilksPanelView::SizeFukuGrid() {
  const FukuGridSize s = zelq::SizeFukuGrid(cbFukuMini_->isChecked());
  for (int c = 0; c < card_.runnerCount; ++c) dgFuku_->setColumnWidth(c, s.colWidth);
  for (int r = 0; r < kFukuRows; ++r) dgFuku_->setRowHeight(r, s.rowHeight[r]);
  dgFuku_->viewport()->update();
}

void SilksPanelView::DownloadAll() {
  DownloadAllFuku(card_);
  // PaintFukuCell goes to the picture loader as it paints, so the grid needs no reset here, only a
  // repaint.
  dgFuku_->viewport()->update();
  if (onDownloaded) onDownloaded();
}

// The column is turned into a runner index first, since the reversed order changes which runner it
// shows; an index outside the runners is ignored. Rows 0 and 1 open the owner by code, row 2 opens
// the jockey by runner index, and other rows or a code of 0 do nothing.
void SilksPanelView::DoubleClicked(int col, int row) {
  const int index = FukuColToRunner(col, card_.runnerCount, reverse());
  if (index < 0 || index >= static_cast<int>(card_.runners.size()) || row < 0) return;
  const O_UD& r = card_.runners[static_cast<size_t>(index)];
  if (row <= 1 && r.OUOwnrCode > 0 && openOwner) openOwner(r.OUOwnrCode);
  if (row == 2 && r.OUKisi.KCCode > 0 && openJockey) openJockey(index);
}

}  // namespace zelq
