/*
 * Shows the offspring tally in two grids, the counts by status and sex above and the groups of the
 * chosen tab below. All results and settings are held in tally_; the grids read their cells from
 * it, so each action changes tally_ first and then resets the models or repaints the views.
 * SetRows fills it, after which tabs, share buttons and header presses regroup, switch the shares
 * or sort. Keys from both grids and from the dialog itself meet in FormKeyDown, and the sizes are
 * set on showing.
 */
#include "screens/pedigree/offspring/ui/dsnk_ssnk_window.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/tvlm.h"
#include "app/ui/font_mapping.h"
#include "foundation/screen_scale.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/cancel_key.h"
#include "foundation/ui/enlarge_widget.h"
#include "foundation/ui/grid_model.h"
#include "foundation/ui/monitor_placement_qt.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/lists/ui/list_cell_grid.h"

namespace zelq {

namespace {

// Widths in half-width characters; ApplyLayout multiplies them by the unit u.
constexpr int kSsnkLowerUnits[kSsnkColumns] = {18, 15, 15, 15, 15, 15, 15};

}  // namespace

TfmSSnk::TfmSSnk(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("fmSSNK"));
  setWindowTitle(ToQString(SsnkCaption()));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);

  auto* panel1 = new QWidget(this);
  panel1->setObjectName(QStringLiteral("Panel1"));
  auto* row = new QHBoxLayout(panel1);
  row->setContentsMargins(0, 0, 0, 0);
  QToolButton* close = NamedToolButton(panel1, "spbClose", u8"閉じる");
  row->addWidget(close);
  auto* shares = new QButtonGroup(this);
  const char* names[3] = {"spbShare", "SpeedButton1", "SpeedButton2"};
  const char8_t* captions[3] = {u8"全シェア", u8"横シェア", u8"縦シェア"};
  for (int m = 0; m < 3; ++m) {
    share_[m] = NamedToolButton(panel1, names[m], captions[m]);
    share_[m]->setCheckable(true);
    // The button id is the ShareMode value, 0 for all, 1 for the row and 2 for the column. The
    // group is exclusive, so one mode is always down.
    shares->addButton(share_[m], m);
    row->addWidget(share_[m]);
  }
  // Matches the initial ShareMode of the tally; setChecked does not emit idClicked, so nothing is
  // recalculated.
  share_[0]->setChecked(true);
  spbTextOut_ = NamedToolButton(panel1, "spbTextOut", u8"テキスト出力(F8)");
  row->addWidget(spbTextOut_);
  row->addStretch(1);
  layout->addWidget(panel1);

  upper_ = new GridModel(upperCells_, this);
  lower_ = new GridModel(lowerCells_, this);
  auto* split = new QSplitter(Qt::Vertical, this);
  plMain_ = new QWidget(split);
  plMain_->setObjectName(QStringLiteral("plMain"));
  auto* mainLayout = new QVBoxLayout(plMain_);
  mainLayout->setContentsMargins(0, 0, 0, 0);
  dgSsnk_ = NewListCellGrid(plMain_, "dgSsnk", upper_);
  // The upper grid draws its titles as row 0, so the header would be a second title line.
  dgSsnk_->horizontalHeader()->hide();
  mainLayout->addWidget(dgSsnk_);
  auto* bottom = new QWidget(split);
  auto* bottomLayout = new QVBoxLayout(bottom);
  bottomLayout->setContentsMargins(0, 0, 0, 0);
  bottomLayout->setSpacing(0);
  tcSsnk_ = new QTabBar(bottom);
  tcSsnk_->setObjectName(QStringLiteral("tcSsnk"));
  // Clicking a tab leaves the focus where it was, so Space and F8 still reach the grid's event
  // filter.
  tcSsnk_->setFocusPolicy(Qt::NoFocus);
  // The first addTab already emits currentChanged; the signal is connected further down, so no
  // groups are built for it.
  for (int f = 0; f < kSsnkFields; ++f) tcSsnk_->addTab(ToQString(SsnkTabCaption(f)));
  bottomLayout->addWidget(tcSsnk_);
  dgSsnk2_ = NewListCellGrid(bottom, "dgSsnk2", lower_);
  // Without clickable sections the header does not emit sectionPressed, and sorting by column
  // would not work.
  dgSsnk2_->horizontalHeader()->setSectionsClickable(true);
  bottomLayout->addWidget(dgSsnk2_, 1);
  split->addWidget(plMain_);
  split->addWidget(bottom);
  split->setStretchFactor(1, 1);
  layout->addWidget(split, 1);

  pmSsnk_ = new QMenu(this);
  pmSsnk_->setObjectName(QStringLiteral("pmSsnk"));
  const char* items[3] = {"pmTextOut", "N2", "N4"};
  const char8_t* texts[3] = {u8"&1 : 上段を整形テキスト形式で出力",
                             u8"&2 : 下段を整形テキスト形式で出力",
                             u8"&3 : 全項目を一括して整形テキスト形式で出力"};
  // The tag is passed on as the part to write: 0 upper, 1 lower, 2 all.
  for (int tag = 0; tag < 3; ++tag) {
    QAction* a = AddNamedItem(pmSsnk_, items[tag], Q(texts[tag]), [this, tag] { TextOut(tag); });
    (void)a;
  }

  connect(close, &QToolButton::clicked, this, [this] { reject(); });
  connect(shares, &QButtonGroup::idClicked, this, [this](int m) { SetShareMode(m); });
  connect(spbTextOut_, &QToolButton::clicked, this, [this] { PopupTextOut(); });
  connect(tcSsnk_, &QTabBar::currentChanged, this, [this](int f) { SelectTab(f); });
  connect(dgSsnk2_->horizontalHeader(), &QHeaderView::sectionPressed, this,
          [this](int c) { SortByColumn(c); });
  // The highlight comes from the cell source and not from the selection, so the whole view is
  // repainted: the old cell has to lose its colour as well.
  connect(dgSsnk_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& now) {
            upperCells_.focusedRow = now.row();
            upperCells_.focusedColumn = now.column();
            dgSsnk_->viewport()->update();
          });
  // A table view handles keys such as Space itself, so they are caught before the grid sees them.
  for (QWidget* w : {static_cast<QWidget*>(dgSsnk_), static_cast<QWidget*>(dgSsnk2_)}) {
    w->installEventFilter(this);
  }
}

TfmSSnk::~TfmSSnk() = default;

void TfmSSnk::SetRows(std::vector<TSankuData> rows) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  tally_.SetRows(std::move(rows));
  QApplication::restoreOverrideCursor();
  Refresh();
}

void TfmSSnk::Refresh() {
  upper_->Reset();
  lower_->Reset();
  // Without the blocker, moving the tab bar to another field would call SelectTab, which builds
  // the groups again and comes back here.
  const QSignalBlocker b(tcSsnk_);
  tcSsnk_->setCurrentIndex(tally_.Field);
  dgSsnk2_->horizontalHeader()->viewport()->update();
}

void TfmSSnk::SelectTab(int field) {
  // Also drops the -1 that a tab bar reports when it has no current tab.
  if (field < 0 || field >= kSsnkFields) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  tally_.BuildGroups(field);
  QApplication::restoreOverrideCursor();
  Refresh();
}

// The mode is an index into share_ and must be 0 to 2. Only the share texts depend on it, so a
// repaint is enough and the models keep their rows.
void TfmSSnk::SetShareMode(int mode) {
  tally_.ShareMode = mode;
  if (share_[mode] != nullptr) share_[mode]->setChecked(true);
  dgSsnk_->viewport()->update();
  dgSsnk2_->viewport()->update();
}

void TfmSSnk::SortByColumn(int column) {
  // Without groups the sort column stays as it was, and no title becomes marked.
  if (tally_.GroupCount() == 0) return;
  tally_.SortGroups(column);
  lower_->Reset();
  // The marked title depends on SortColumn, so the header is repainted along with the rows.
  dgSsnk2_->horizontalHeader()->viewport()->update();
}

void TfmSSnk::PopupTextOut() {
  pmSsnk_->popup(spbTextOut_->mapToGlobal(QPoint(0, spbTextOut_->height())));
}

void TfmSSnk::TextOut(int tag) {
  const int field = tally_.Field;
  tally_.TextOut(tag);
  // Writing everything rebuilds the groups for every tab; the field ends up the same but Groups is
  // new, so the models are reset for tag 2 even then.
  if (tally_.Field != field || tag == 2) Refresh();
}

void TfmSSnk::ApplyLayout() {
  TVLM& v = Vlm();
  const int percent = tally_.Large ? GetLargeScalePercent() : 100;
  if (percent != scale_) {
    setFont(ScaledApplicationFont(percent));
    scale_ = percent;
  }
  // The unit is the width of a half-width character, at least 4. With u = 8 a row is 18 pixels
  // high, a count column 125 wide and the lower title column 149.
  const int u = std::max(4, v.GridFontSize(0));
  const QFont grid = MapFont(SJ(u8"ＭＳ ゴシック"), std::max(6, v.GridFontSize(1)));
  const QColor back = ToQColor(static_cast<Color>(v.MainWindow.BackColor));
  int upperWidth = 0, lowerWidth = 0;
  for (QTableView* g : {dgSsnk_, dgSsnk2_}) {
    g->setFont(grid);
    g->verticalHeader()->setDefaultSectionSize(u * 2 + 2);
    auto* d = static_cast<ListCellDelegate*>(g->itemDelegate());
    d->uiGothic = MapFont(SJ(u8"MS UI Gothic"), std::max(6, v.GridFontSize(1)));
    d->gridBack = back;
  }
  for (int c = 0; c < kSsnkColumns; ++c) {
    const int w = c == 0 ? u * 4 + 4 : u * 15 + 5;
    dgSsnk_->setColumnWidth(c, w);
    if (c > 0) upperWidth += w;
    const int lw = u * kSsnkLowerUnits[c] + 5;
    dgSsnk2_->setColumnWidth(c, lw);
    lowerWidth += lw;
  }
  const int arrow = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  // The height only grows to 420 where it is smaller; a larger window keeps its height.
  resize(std::max(upperWidth, lowerWidth) + arrow + 20, std::max(height(), 420));
  // Room for the title row and the four sex rows, each with one extra pixel, plus a scroll bar.
  // With u = 8 that is 19 * 5 + 4 = 99 and the bar.
  plMain_->setFixedHeight((u * 2 + 2 + 1) * (kSsnkSexColumns + 1) + arrow + 4);
}

void TfmSSnk::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Before centring, which uses the size set here.
  ApplyLayout();
  CenterOnMainMonitor(this, width(), height(), false);
}

// True means the key is used up and must not be passed on.
bool TfmSSnk::FormKeyDown(QKeyEvent* event) {
  if (IsCancelKey(event)) {
    reject();
    return true;
  }
  switch (event->key()) {
    case Qt::Key_Space: {
      const int n = kSsnkFields;
      // Shift steps back by going n - 1 forward: from tab 3, (3 + 9) % 10 = 2, and from tab 0 to
      // tab 9. Setting the index triggers SelectTab through currentChanged.
      const int step = (event->modifiers() & Qt::ShiftModifier) ? n - 1 : 1;
      tcSsnk_->setCurrentIndex((tally_.Field + step) % n);
      return true;
    }
    case Qt::Key_F8:
      PopupTextOut();
      return true;
    default:
      return false;
  }
}

bool TfmSSnk::eventFilter(QObject* watched, QEvent* event) {
  // Returning true keeps the key from the grid; arrows and other keys go on to it as usual.
  if (event->type() == QEvent::KeyPress && FormKeyDown(static_cast<QKeyEvent*>(event))) return true;
  return QDialog::eventFilter(watched, event);
}

// Serves keys that arrive at the dialog itself, for example while neither grid has the focus.
void TfmSSnk::keyPressEvent(QKeyEvent* event) {
  if (FormKeyDown(event)) return;
  QDialog::keyPressEvent(event);
}

}  // namespace zelq
