/*
 * Shows the day's training videos as a table over lines that stay in the core. The cell grid asks
 * the core for its row count and for each cell's content, the model wraps that grid for the table,
 * and clicks and button presses go back to the core as calls. The view is not told when the core's
 * lines change, so whoever changes them has to call Reload, which also switches between the table
 * and the empty notice.
 */
#include "screens/raceday/ui/dden_day_video_view.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStackedLayout>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/command_registry.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/ui/flow_layout.h"
#include "foundation/ui/grid_model.h"
#include "foundation/ui/qt_text.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/raceday/ui/dden_runner_cell_grid.h"

namespace zelq {
namespace {

// Column widths in half-width characters.
constexpr int kVideoColumnWidths[9] = {5, 12, 2, 15, 2, 5, 12, 3, 30};

}  // namespace

// The row count is the number of video lines plus one for the header row, so 20 lines give 21
// rows. The initialisers rely on the declaration order in the class: cells_ has to stand before
// model_, which is built on it.
DayVideoView::DayVideoView(TDden& core, QWidget* parent)
    : QWidget(parent),
      core_(core),
      cells_([&core] { return static_cast<int>(core.VideoLines.size()) + 1; }, 9,
             [&core](int row, int column) { return core.VideoCell(row, column); }),
      model_(new GridModel(cells_, this)) {
  setObjectName(QStringLiteral("plCMVL"));
  auto* box = new QVBoxLayout(this);
  box->setContentsMargins(0, 0, 0, 0);
  box->setSpacing(2);
  // The bar goes on in a further line where the page is narrow.
  bar_ = new QWidget(this);
  auto* bar = new FlowLayout(bar_, 4);
  bar->setContentsMargins(0, 0, 0, 0);
  range_ = new QLabel(bar_);
  range_->setObjectName(QStringLiteral("lbCVScanRange"));
  count_ = new QLabel(bar_);
  count_->setObjectName(QStringLiteral("lbCVCount"));
  bar->addWidget(range_);
  QToolButton* change = AddButton("spbCVScanRange", u8"変更", nullptr);
  bar->addWidget(change);
  bar->addWidget(count_);
  QToolButton* fetch =
      AddButton("spbGetCMVList", u8"映像リスト取得",
                u8"Data Labから、対象範囲内の調教映像リストをダウンロードして更新する");
  QToolButton* all = AddButton("spbChokyoMVList", u8"他リスト一覧",
                               u8"本年分の取得済み全調教映像リストを一覧表示する");
  QToolButton* play =
      AddButton("spbPlayCV", u8"調教映像再生", u8"カーソルの位置の馬の調教映像を再生する");
  for (QToolButton* b : {fetch, all, play}) bar->addWidget(b);
  // These two buttons are kept as members because SetNarrow changes their captions later.
  fetch_ = fetch;
  play_ = play;
  box->addWidget(bar_);
  connect(change, &QToolButton::clicked, this, [this] { core_.spbCVScanRangeClick(); });
  connect(fetch, &QToolButton::clicked, this, [this] { core_.spbGetCMVListClick(); });
  connect(all, &QToolButton::clicked, this, [this] {
    Commands().Run("pmDispChokyoMVListClick", 0, OpenContext{0, this});
  });
  connect(play, &QToolButton::clicked, this, [this] {
    // Without a current cell the row handed over is 0, the number of the header row.
    core_.spbPlayCVClick(grid_->currentIndex().isValid() ? grid_->currentIndex().row() : 0);
  });
  // A QLabel has no click signal, so a double click on the range is caught in eventFilter.
  range_->installEventFilter(this);

  grid_ = NewRunnerGrid(*model_, cells_, "dgCMVL", this);
  empty_ = new QLabel(Q(u8"該当データがありません"), this);
  empty_->setObjectName(QStringLiteral("lbNoCMVL"));
  empty_->setAlignment(Qt::AlignCenter);
  auto* holder = new QWidget(this);
  stack_ = new QStackedLayout(holder);
  stack_->setContentsMargins(0, 0, 0, 0);
  stack_->addWidget(grid_);
  stack_->addWidget(empty_);
  box->addWidget(holder, 1);
  connect(grid_, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
    // Row 0 is the header row and stands for no video line, so a double click there is not passed
    // on as one.
    if (i.row() > 0) core_.VideoCellClicked(i.row(), i.column());
  });
  // Qt delivers key events to the table and mouse events to its viewport, so the filter has to sit
  // on both.
  grid_->installEventFilter(this);
  grid_->viewport()->installEventFilter(this);
  // Comes last because Reload uses the labels, the table, the model and the stack made above.
  Reload();
}

QToolButton* DayVideoView::AddButton(const char* name, const char8_t* caption,
                                     const char8_t* hint) {
  auto* b = new QToolButton(bar_);
  b->setObjectName(QString::fromLatin1(name));
  b->setText(Q(caption));
  if (hint != nullptr) b->setToolTip(Q(hint));
  return b;
}

void DayVideoView::SetNarrow(bool narrow) {
  fetch_->setText(Q(narrow ? u8"リスト取得" : u8"映像リスト取得"));
  play_->setText(Q(narrow ? u8"再生" : u8"調教映像再生"));
}

// The current cell is read before the model is reset, and afterwards only its row and column
// numbers are used to build a fresh index. The cursor therefore keeps its place, not its horse:
// after a sort it stays on row 4, whichever runner is there now.
void DayVideoView::Reload() {
  const QModelIndex current = grid_->currentIndex();
  model_->Reset();
  range_->setText(ToQString(core_.VideoRangeText()));
  count_->setText(ToQString(core_.VideoCountText()));
  // The unit is half the measured character's width, rounded up, and at least the grid font size:
  // with a width of 19 and a size of 9 it is (19 + 1) / 2 = 10. Column 0 then takes 5 * 10 + 4 =
  // 54 pixels plus the cell size.
  const QFontMetrics metrics(grid_->font());
  const int unit =
      std::max(Vlm().GridFontSize(0), (metrics.horizontalAdvance(QChar(0x829D)) + 1) / 2);
  for (int c = 0; c < 9; ++c)
    grid_->setColumnWidth(c, kVideoColumnWidths[c] * unit + Shared().MainWindow.CellSize + 4);
  // The minimum goes down first so that the header's own lower limit cannot keep rows taller than
  // computed; a font size of 9 gives 20 pixels.
  grid_->verticalHeader()->setMinimumSectionSize(1);
  grid_->verticalHeader()->setDefaultSectionSize(2 * Vlm().GridFontSize(0) + 2);
  const int rows = model_->rowCount();
  // If the list has shrunk past the old row, no cell is made current again.
  if (current.isValid() && current.row() < rows)
    grid_->setCurrentIndex(model_->index(current.row(), current.column()));
  // The core's lines decide here, not the row count, which is at least 1 because of the header
  // row.
  stack_->setCurrentWidget(core_.VideoLines.empty() ? static_cast<QWidget*>(empty_)
                                                    : static_cast<QWidget*>(grid_));
}

bool DayVideoView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == range_ && event->type() == QEvent::MouseButtonDblClick) {
    core_.spbCVScanRangeClick();
    return true;
  }
  if (RunnerGridEvent(
          *grid_, watched, event, [this](int column) { core_.SortVideoList(column); },
          [this](int row) { core_.VideoCursorRow = row; },
          [this](int row, int column) { core_.VideoCellClicked(row, column); })) {
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace zelq
