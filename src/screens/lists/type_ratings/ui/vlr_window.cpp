// The horse-type rating tally's window: the age range and stable choice,
// the scan under the wait window, the grid and the rating file.
#include "screens/lists/type_ratings/ui/vlr_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include "app/command_registry.h"
#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/child_windows.h"
#include "app/ui/wait_window.h"
#include "foundation/input_dialogs.h"
#include "foundation/running_style.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/flow_layout.h"
#include "foundation/ui/grid_model.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "foundation/vga_colors.h"

namespace zelq {

namespace {

// A selected cell in light yellow, framed in maroon.
class VlrDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // Draws the whole cell itself from the model's background, foreground and text roles. The
  // highlight follows the view's current index, so the delegate's parent has to be the QTableView;
  // with another parent no cell would be highlighted.
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const auto* view = qobject_cast<const QTableView*>(parent());
    const bool current = view != nullptr && view->currentIndex() == index;
    const QRect r = option.rect;
    painter->save();
    // Clipping keeps a text wider than its column from running into the next cell.
    painter->setClipRect(r);
    painter->fillRect(r, current ? QColor(255, 255, 128)
                                 : index.data(Qt::BackgroundRole).value<QBrush>().color());
    painter->setFont(option.font);
    painter->setPen(index.data(Qt::ForegroundRole).value<QBrush>().color());
    painter->drawText(r.adjusted(2, 2, -1, 0), Qt::AlignLeft | Qt::AlignTop,
                      index.data().toString());
    if (current) {
      painter->setPen(QColor(0x80, 0, 0));
      // drawRect with a one-pixel pen reaches one pixel past the rectangle's width and height, so
      // the right and bottom edges are pulled in to stay inside the clip.
      painter->drawRect(r.adjusted(0, 0, -1, -1));
    }
    painter->restore();
  }
};

}  // namespace

TfmVLR::TfmVLR(QWidget* parent) : ScreenWindow("fmVLR", parent) {
  setWindowTitle(Q(u8"ＶＬＲ"));
  auto* body = new QWidget(this);
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(2, 2, 2, 2);
  auto* top = new QWidget(body);
  auto* row = new FlowLayout(top, 4);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(new QLabel(Q(u8"対象年齢"), top));
  udLow_ = new QSpinBox(top);
  udLow_->setObjectName(QStringLiteral("udLow"));
  // The two age boxes do not restrain each other. With the low age above the high one the scan's
  // loop covers no age and the tally comes out empty.
  udLow_->setRange(2, 99);
  udLow_->setValue(2);
  udHigh_ = new QSpinBox(top);
  udHigh_->setObjectName(QStringLiteral("udHigh"));
  udHigh_->setRange(2, 99);
  udHigh_->setValue(12);
  row->addWidget(udLow_);
  row->addWidget(new QLabel(Q(u8"～"), top));
  row->addWidget(udHigh_);
  auto* select = new QPushButton(Q(u8"参照"), top);
  select->setObjectName(QStringLiteral("btnSelAge"));
  select->setToolTip(Q(u8"検索対象世代範囲を凡例から指定する"));
  row->addWidget(select);
  auto* tozai = new QGroupBox(Q(u8"所属限定"), top);
  tozai->setObjectName(QStringLiteral("rgTozai"));
  auto* tozaiRow = new QHBoxLayout(tozai);
  // The button ids 0 to 2 are handed to the tally as its stable choice, so the order of the
  // captions has to match the codes that TallyHorse compares with the trainer's area.
  rgTozai_ = new QButtonGroup(this);
  const char8_t* const kTozai[] = {u8"無し", u8"美浦", u8"栗東"};
  for (int i = 0; i < 3; ++i) {
    auto* b = new QRadioButton(Q(kTozai[i]), tozai);
    b->setChecked(i == 0);
    rgTozai_->addButton(b, i);
    tozaiRow->addWidget(b);
  }
  row->addWidget(tozai);
  auto* start = new QPushButton(Q(u8"開始"), top);
  start->setObjectName(QStringLiteral("btnStart"));
  auto* out = new QPushButton(Q(u8"出力"), top);
  out->setObjectName(QStringLiteral("btnTextOut"));
  auto* close = new QPushButton(Q(u8"閉じる"), top);
  close->setObjectName(QStringLiteral("btnClose"));
  row->addWidget(start);
  row->addWidget(out);
  row->addWidget(close);
  lbBamei_ = NamedLabel(top, "lbBamei");
  row->addWidget(lbBamei_);
  layout->addWidget(top);

  dgVLR_ = new QTableView(body);
  dgVLR_->setObjectName(QStringLiteral("dgVLR"));
  // The model reads through cells_, which refers to tally_ and keeps no rows of its own. Whenever
  // the tally's list changes the model has to be reset.
  model_ = new GridModel(cells_, this);
  dgVLR_->setModel(model_);
  // The view is passed as parent because paint() casts parent() back to it to find the current
  // cell.
  dgVLR_->setItemDelegate(new VlrDelegate(dgVLR_));
  dgVLR_->verticalHeader()->hide();
  dgVLR_->verticalHeader()->setDefaultSectionSize(16);
  dgVLR_->setSelectionMode(QAbstractItemView::SingleSelection);
  dgVLR_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The widths are given in characters, at 7 pixels each plus 4 of margin: the 18-character name
  // column gets 130 pixels.
  for (int c = 0; c < kVlrColumns; ++c) dgVLR_->setColumnWidth(c, kVlrWidths[c] * 7 + 4);
  // The highlight is drawn from the current index, so the viewport is repainted on each change to
  // clear the old frame as well as draw the new one.
  connect(dgVLR_->selectionModel(), &QItemSelectionModel::currentChanged, dgVLR_->viewport(),
          [this] { dgVLR_->viewport()->update(); });
  layout->addWidget(dgVLR_, 1);
  stbVLR_ = SunkenPanelLabel(body, "stbVLR");
  stbVLR_->setMinimumWidth(150);
  layout->addWidget(stbVLR_);
  setWidget(body);

  connect(select, &QPushButton::clicked, this, [this] {
    int low = udLow_->value(), high = udHigh_->value();
    // The dialog works on copies, and the boxes change only when it answers true.
    if (SelectSearchAge(low, high)) {
      udLow_->setValue(low);
      udHigh_->setValue(high);
    }
  });
  connect(start, &QPushButton::clicked, this, [this] { Start(); });
  connect(out, &QPushButton::clicked, this, [this] { TextOut(); });
  connect(close, &QPushButton::clicked, this, [this] { this->close(); });
  connect(dgVLR_, &QTableView::doubleClicked, this, [this](const QModelIndex&) { OpenCurrent(); });
}

// Copies the choices into the tally, scans under the wait window and then shows the result. A
// stopped scan takes the same path, so the horses found up to then are shown and counted.
void TfmVLR::Start() {
  tally_.lowAge = udLow_->value();
  tally_.highAge = udHigh_->value();
  // checkedId() is -1 when no button is checked; that is taken as 0, no stable limit.
  tally_.tozai = std::max(0, rgTozai_->checkedId());
  tally_.ClearTally();
  // The list has just been emptied, so the grid drops its old rows before the scan begins to fill
  // it again.
  model_->Reset();
  // While the scan runs, the disabled window takes no clicks that could start a second scan or
  // change the choices.
  setEnabled(false);
  RunWithWait(this, false, [this](WaitSession& wait) {
    tally_.Scan([this, &wait](std::string_view text) {
      // The label is touched only when the name differs. Entries that TallyHorse filters out leave
      // scanning() as it was, so many polls in a row can find the same name.
      if (lbBamei_->text() != ToQString(tally_.scanning()))
        lbBamei_->setText(ToQString(tally_.scanning()));
      // PollWait's answer goes straight back to Scan, where true ends the scan.
      return wait.PollWait(text);
    });
  });
  setEnabled(true);
  stbVLR_->setText(QString::number(tally_.horses().size()) + Q(u8" 頭"));
  QApplication::setOverrideCursor(Qt::WaitCursor);
  model_->Reset();
  QApplication::restoreOverrideCursor();
}

// Runs no scan: the horses written are those the tally already holds, while the choices copied
// here go into the file name.
void TfmVLR::TextOut() {
  tally_.lowAge = udLow_->value();
  tally_.highAge = udHigh_->value();
  tally_.tozai = std::max(0, rgTozai_->checkedId());
  QApplication::setOverrideCursor(Qt::WaitCursor);
  tally_.WriteRatingFile();
  QApplication::restoreOverrideCursor();
}

void TfmVLR::OpenCurrent() {
  const QModelIndex i = dgVLR_->currentIndex();
  // There may be no current cell, and the row is checked against the list before it is used as an
  // index.
  if (!i.isValid() || i.row() >= static_cast<int>(tally_.horses().size())) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Grid rows and the tally's list share one order, so the row number finds the horse directly.
  const std::string key = tally_.horses()[static_cast<size_t>(i.row())].rec.Key;
  Vlm().Screens().Call(DispUmaDataReq{key}, OpenContext{Vlm().RaceCardRoot, this});
  QApplication::restoreOverrideCursor();
}

void RegisterVlrScreens(ScreenRegistry&) {
  Commands().Add(
      {"mmVLR", 0, SJ(u8"ファイル(&F)"), SJ(u8"VLR"), false, false, [](const OpenContext& ctx) {
         auto* w = NewChildScreen<TfmVLR>(ctx);
         w->resize(1020, 560);
         w->ShowWindow();
         // today_ is 0 until this call, and the scan measures the age of runs from it, so it has
         // to come before the first scan.
         w->InitToday();
       }});
}

}  // namespace zelq
