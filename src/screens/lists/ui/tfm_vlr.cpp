// The horse-type rating tally's window: the age range and stable choice,
// the scan under the wait window, the grid and the rating file.
#include "screens/lists/ui/tfm_vlr.h"

#include <QAbstractTableModel>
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
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "foundation/vga_colors.h"

namespace zelq {

namespace {

// Sizes the title and width tables and is the model's column count. The positions in both tables
// are the case numbers in CellOf(), so adding or moving a column means changing all three
// together.
constexpr int kVlrColumns = 19;
const char8_t* const kVlrTitles[kVlrColumns] = {
    u8"馬名", u8"所", u8"F",  u8"芝近", u8"芝短", u8"芝中", u8"ダ近", u8"ダ短", u8"ダ中", u8"脚",
    u8"TY",   u8"H",  u8"HC", u8"M",    u8"MC",   u8"S",    u8"SC",   u8"AveA", u8"AveS"};
// In characters; the constructor turns them into pixels as width * 7 + 4, so 18 becomes 130 and 2
// becomes 18.
constexpr int kVlrWidths[kVlrColumns] = {18, 2, 2, 4, 4, 4, 4, 4, 4, 2, 2, 3, 5, 3, 5, 3, 5, 4, 4};

// What one grid cell shows. The defaults stand unless CellOf() sets a colour for the column.
struct VlrCell {
  std::string text;
  Color font = 0;
  Color back = vga::kWhite;
};

// Zero counts as no rating and stays blank; other values are padded to three places, so 7 gives
// two blanks and the 7.
std::string Rating(int value) { return value == 0 ? std::string() : StrFormat("%3d", value); }
// Both numbers take two places to keep the column aligned: 3 of 12 gives " 3/12".
std::string Ratio(int good, int runs) { return StrFormat("%2d/%2d", good, runs); }

// Builds text and colours together for one column; data() then picks the part its role needs. A
// column without a case gives an empty cell in the default colours.
VlrCell CellOf(const VlrHorse& h, int column) {
  const VLRRec& r = h.rec;
  VlrCell c;
  switch (column) {
    case 0:
      c.text = h.name;
      break;
    case 1:
      // Any value but 1 and 2 leaves the cell blank.
      c.text = r.Stable == 1 ? SJ(u8"美") : r.Stable == 2 ? SJ(u8"栗") : std::string();
      break;
    case 2:
      c.text = r.Flag != 0 ? std::to_string(r.Flag) : std::string();
      break;
    case 3:
      c.text = Rating(r.TurfRecent);
      break;
    case 4:
      c.text = Rating(r.TurfShort);
      break;
    case 5:
      c.text = Rating(r.TurfMiddle);
      break;
    case 6:
      c.text = Rating(r.DirtRecent);
      break;
    case 7:
      c.text = Rating(r.DirtShort);
      break;
    case 8:
      c.text = Rating(r.DirtMiddle);
      break;
    case 9:
      // Styles above 5 share the mark at index 5, which keeps the lookup within the marks used
      // here.
      c.text = KyakusituMark()[std::min<size_t>(r.Style, 5)];
      break;
    case 10:
      // The type number sets the colours: 0 has silver text, 1 and 2 a lime background, 4 and 5
      // aqua, 6 yellow. Type 3 has no rule and keeps the defaults.
      c.text = VlrTypeName(r.TypeNo);
      if (r.TypeNo == 0) c.font = vga::kSilver;
      if (r.TypeNo == 1 || r.TypeNo == 2) c.back = vga::kLime;
      if (r.TypeNo == 4 || r.TypeNo == 5) c.back = vga::kAqua;
      if (r.TypeNo == 6) c.back = vga::kYellow;
      break;
    case 11:
      // The point columns print a zero, unlike the ratings, which leave it blank.
      c.text = StrFormat("%3d", r.HPoint);
      c.font = vga::kRed;
      break;
    case 12:
      c.text = Ratio(r.HGood, r.HRuns);
      break;
    case 13:
      c.text = StrFormat("%3d", r.MPoint);
      c.font = vga::kMaroon;
      break;
    case 14:
      c.text = Ratio(r.MGood, r.MRuns);
      break;
    case 15:
      c.text = StrFormat("%3d", r.SPoint);
      c.font = vga::kBlue;
      break;
    case 16:
      c.text = Ratio(r.SGood, r.SRuns);
      break;
    case 17:
      // Averages are held in tenths, so 583 shows as 58.3.
      c.text = StrFormat("%4.1f", r.AveA / 10.0);
      c.back = vga::kAqua;
      break;
    case 18:
      c.text = StrFormat("%4.1f", r.AveS / 10.0);
      break;
    default:
      break;
  }
  return c;
}

// A selected cell in light yellow, framed in maroon.
class VlrDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    // The delegate's parent has to be the table view; with another parent no cell counts as
    // current and the highlight is never drawn.
    const auto* view = qobject_cast<const QTableView*>(parent());
    const bool current = view != nullptr && view->currentIndex() == index;
    const QRect r = option.rect;
    painter->save();
    // Keeps a long name from running into the next cell.
    painter->setClipRect(r);
    painter->fillRect(r, current ? QColor(255, 255, 128)
                                 : index.data(Qt::BackgroundRole).value<QBrush>().color());
    painter->setFont(option.font);
    painter->setPen(index.data(Qt::ForegroundRole).value<QBrush>().color());
    painter->drawText(r.adjusted(2, 2, -1, 0), Qt::AlignLeft | Qt::AlignTop,
                      index.data().toString());
    if (current) {
      painter->setPen(QColor(0x80, 0, 0));
      // A one-pixel outline reaches one pixel beyond the rectangle's width and height; the shrink
      // keeps its right and bottom edges inside the clip.
      painter->drawRect(r.adjusted(0, 0, -1, -1));
    }
    painter->restore();
  }
};

}  // namespace

// Presents the tally's horses, one per row, reading them straight from the tally on each request.
// The tally sends no signals, so whoever changes its horses must call Reset() afterwards, as
// Start() does.
class VlrModel : public QAbstractTableModel {
 public:
  VlrModel(VlrTally& tally, QObject* parent) : QAbstractTableModel(parent), tally_(tally) {}
  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(tally_.horses().size());
  }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : kVlrColumns;
  }
  QVariant headerData(int section, Qt::Orientation o, int role) const override {
    if (o != Qt::Horizontal || section < 0 || section >= kVlrColumns) return {};
    if (role == Qt::DisplayRole) return Q(kVlrTitles[section]);
    if (role == Qt::BackgroundRole) return QBrush(QColor(0, 0x80, 0));
    if (role == Qt::ForegroundRole) return QBrush(Qt::white);
    return {};
  }
  QVariant data(const QModelIndex& index, int role) const override {
    // The row is checked against the present horse count, so an index from before the tally was
    // cleared gives nothing rather than reading past the end.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const VlrCell c = CellOf(tally_.horses()[static_cast<size_t>(index.row())], index.column());
    switch (role) {
      case Qt::DisplayRole:
        return ToQString(c.text);
      case Qt::ForegroundRole:
        return QBrush(ToQColor(c.font));
      case Qt::BackgroundRole:
        return QBrush(ToQColor(c.back));
      default:
        return {};
    }
  }
  void Reset() {
    beginResetModel();
    endResetModel();
  }

 private:
  VlrTally& tally_;
};

// Builds the controls and the grid and connects them; nothing is scanned here, the start button
// runs Start().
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
  rgTozai_ = new QButtonGroup(this);
  const char8_t* const kTozai[] = {u8"無し", u8"美浦", u8"栗東"};
  for (int i = 0; i < 3; ++i) {
    auto* b = new QRadioButton(Q(kTozai[i]), tozai);
    b->setChecked(i == 0);
    // The button ids 0 to 2 are what Start() and TextOut() pass on as tally_.tozai; the first one
    // is checked so that a choice exists from the outset.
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
  model_ = new VlrModel(tally_, this);
  dgVLR_->setModel(model_);
  // The view is passed as parent because the delegate looks there for the current cell.
  dgVLR_->setItemDelegate(new VlrDelegate(dgVLR_));
  dgVLR_->verticalHeader()->hide();
  dgVLR_->verticalHeader()->setDefaultSectionSize(16);
  dgVLR_->setSelectionMode(QAbstractItemView::SingleSelection);
  dgVLR_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  for (int c = 0; c < kVlrColumns; ++c) dgVLR_->setColumnWidth(c, kVlrWidths[c] * 7 + 4);
  // The highlight depends on the current index, so the whole viewport is repainted whenever it
  // moves, clearing the old frame and drawing the new one.
  connect(dgVLR_->selectionModel(), &QItemSelectionModel::currentChanged, dgVLR_->viewport(),
          [this] { dgVLR_->viewport()->update(); });
  layout->addWidget(dgVLR_, 1);
  stbVLR_ = SunkenPanelLabel(body, "stbVLR");
  stbVLR_->setMinimumWidth(150);
  layout->addWidget(stbVLR_);
  setWidget(body);

  connect(select, &QPushButton::clicked, this, [this] {
    // Working copies: the boxes take the new ages only when the choice returns true.
    int low = udLow_->value(), high = udHigh_->value();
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

// Takes the settings from the controls, empties the tally and the grid, scans under the wait
// window and then shows the count and the rows.
void TfmVLR::Start() {
  tally_.lowAge = udLow_->value();
  tally_.highAge = udHigh_->value();
  // checkedId() is -1 when no button is checked; that becomes 0, the same as the first button.
  tally_.tozai = std::max(0, rgTozai_->checkedId());
  tally_.ClearTally();
  // The horses have just been cleared, so the view must drop its old rows before it paints during
  // the scan.
  model_->Reset();
  // Disabled for the whole scan, so the buttons here cannot start a second one or write the file
  // while the tally is being filled.
  setEnabled(false);
  RunWithWait(this, false, [this](WaitSession& wait) {
    tally_.Scan([this, &wait](std::string_view text) {
      // The label is touched only when the name differs, which spares a repaint on calls for the
      // same horse. The wait window's answer is handed back to Scan().
      if (lbBamei_->text() != ToQString(tally_.scanning()))
        lbBamei_->setText(ToQString(tally_.scanning()));
      return wait.PollWait(text);
    });
  });
  setEnabled(true);
  stbVLR_->setText(QString::number(tally_.horses().size()) + Q(u8" 頭"));
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The scan added horses without telling the model; this second reset makes the view fetch the
  // new rows.
  model_->Reset();
  QApplication::restoreOverrideCursor();
}

// Reads the controls again, since they may have been changed after the last Start(). The grid is
// not reset here.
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
  // Guards against no current cell and against a row beyond the present horses.
  if (!i.isValid() || i.row() >= static_cast<int>(tally_.horses().size())) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // A copy, so the request is not built on a reference into the tally.
  const std::string key = tally_.horses()[static_cast<size_t>(i.row())].rec.Key;
  Vlm().Screens().Call(DispUmaDataReq{key}, OpenContext{Vlm().RaceCardRoot, this});
  QApplication::restoreOverrideCursor();
}

// The registry argument is not used; the screen is reached through the command added to
// Commands().
void RegisterVlrScreens(ScreenRegistry&) {
  Commands().Add(
      {"mmVLR", 0, SJ(u8"ファイル(&F)"), SJ(u8"VLR"), false, false, [](const OpenContext& ctx) {
         auto* w = NewChildScreen<TfmVLR>(ctx);
         w->resize(1020, 560);
         w->ShowWindow();
         w->InitToday();
       }});
}

}  // namespace zelq
