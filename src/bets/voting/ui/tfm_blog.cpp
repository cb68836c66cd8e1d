/*
 * Shows the vote history lines held by the main form and lets the user delete single ones.
 * LoadRows picks the line indexes to show, and FillGrid turns them into coloured cells with the
 * newest on top; the two run as a pair, in that order, after every change. Grid rows count from
 * the newest line while the index list counts from the oldest, so each access by row mirrors the
 * number first. Deleting changes the shared list in memory, after which the indexes are built
 * again.
 */
#include "bets/voting/ui/tfm_blog.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/tvlm.h"
#include "app/ui/help_key.h"
#include "bets/voting/blog_rows.h"
#include "foundation/ui/qt_text.h"

namespace zelq {
namespace {

constexpr int kBlogHelpContext = 20803;
// Date, account, kind and content; FillGrid's text array and the widths from BlogColumnWidths have
// to match this count.
constexpr int kBlogColumns = 4;

// Numbers other than 0 to 2 give black. FillGrid does not ask for lines without an account, whose
// number is negative.
QColor AccountColour(int account) {
  switch (account) {
    case 0:
      return QColor(0, 0, 255);
    case 1:
      return QColor(255, 32, 32);
    case 2:
      return QColor(0, 128, 0);
    default:
      return Qt::black;
  }
}

}  // namespace

TfmBlog::TfmBlog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("fmBlog"));
  setWindowTitle(Q(u8"投票履歴"));
  auto* outer = new QVBoxLayout(this);
  // Holds everything that makes sense with data, so FillGrid can hide it in one step. The "no
  // data" label and the buttons sit outside it and stay.
  panel_ = new QWidget(this);
  auto* inner = new QVBoxLayout(panel_);
  inner->setContentsMargins(0, 0, 0, 0);
  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(Q(u8"投票履歴"), panel_));
  count_ = new QLabel(panel_);
  count_->setObjectName(QStringLiteral("lbkensu"));
  top->addWidget(count_);
  top->addStretch();
  lastDay_ = new QCheckBox(Q(u8"最新日のみ表示"), panel_);
  lastDay_->setObjectName(QStringLiteral("cbLastDay"));
  // Must be set before LoadRows below, which reads it for the first list.
  lastDay_->setChecked(true);
  top->addWidget(lastDay_);
  inner->addLayout(top);
  grid_ = new QTableWidget(panel_);
  grid_->setObjectName(QStringLiteral("dgBlog"));
  grid_->setColumnCount(kBlogColumns);
  grid_->horizontalHeader()->setVisible(false);
  grid_->verticalHeader()->setVisible(false);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setShowGrid(false);
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  // The grid is watched for Shift+Delete, the panel for the moments when the columns need new
  // widths.
  grid_->installEventFilter(this);
  panel_->installEventFilter(this);
  inner->addWidget(grid_, 1);
  details_ = new QLabel(panel_);
  details_->setObjectName(QStringLiteral("lbBlog"));
  details_->setWordWrap(true);
  details_->setAutoFillBackground(true);
  details_->setStyleSheet(QStringLiteral("background-color: #ffffe1;"));
  inner->addWidget(details_);
  auto* note =
      new QLabel(Q(u8"このZELQから投票した場合のみ記録が残ります。ただし、エラー等があります"
                   u8"と記録されない場合があります。"
                   u8"括弧内はIPATの投票受付番号です。また、無効投票の場合でも、回線の状況によって"
                   u8"は投票されている可能性もあります"
                   u8"ので、怪しい場合はIPAT照会メニューから過去の投票内容を確認してください。"),
                 panel_);
  note->setWordWrap(true);
  inner->addWidget(note);
  outer->addWidget(panel_, 1);

  auto* bottom = new QHBoxLayout;
  noData_ = new QLabel(Q(u8"該当する投票履歴データがありません"), this);
  noData_->setObjectName(QStringLiteral("lbNoData"));
  bottom->addWidget(noData_);
  bottom->addStretch();
  auto* ok = new QPushButton(Q(u8"閉じる"), this);
  ok->setObjectName(QStringLiteral("btnOK"));
  ok->setDefault(true);
  auto* help = new QPushButton(Q(u8"ﾍﾙﾌﾟ(&H)"), this);
  help->setObjectName(QStringLiteral("btnHelp"));
  bottom->addWidget(ok);
  bottom->addWidget(help);
  outer->addLayout(bottom);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(help, &QPushButton::clicked, this, [] { ShowHelpContext(kBlogHelpContext); });
  SetHelpContext(this, kBlogHelpContext);

  gridMenu_ = new QMenu(this);
  QAction* del = gridMenu_->addAction(Q(u8"この行の削除"));
  del->setObjectName(QStringLiteral("pmBlogDelLine"));
  connect(del, &QAction::triggered, this, &TfmBlog::DeleteCurrentLine);
  // The position arrives in the coordinates of the grid's viewport, not of the grid, so it is
  // mapped from there.
  connect(grid_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { gridMenu_->popup(grid_->viewport()->mapToGlobal(at)); });
  connect(grid_, &QTableWidget::currentCellChanged, this, [this] { ShowDetails(); });
  // clicked answers to the user alone; a setChecked from code would not reload the list.
  connect(lastDay_, &QCheckBox::clicked, this, [this] {
    LoadRows();
    FillGrid();
  });
  LoadRows();
  FillGrid();
  resize(720, 480);
}

// rows_ holds indexes into BetLogLines, oldest first. Any insertion or deletion in that list makes
// them stale until this runs again.
void TfmBlog::LoadRows() { rows_ = BlogRows(Vlm().BetLogLines, lastDay_->isChecked()); }

// With five rows, grid row 0 takes entry 4 and grid row 4 takes entry 0. A row of -1, when nothing
// is current, gives null, and so does an index past the end of the lines. The pointer is good
// until the list of lines changes.
const std::string* TfmBlog::LineOfRow(int r) const {
  const int row = static_cast<int>(rows_.size()) - r - 1;
  if (r < 0 || row < 0 || row >= static_cast<int>(rows_.size())) return nullptr;
  const std::vector<std::string>& lines = Vlm().BetLogLines;
  const int index = rows_[static_cast<size_t>(row)];
  return index < static_cast<int>(lines.size()) ? &lines[static_cast<size_t>(index)] : nullptr;
}

void TfmBlog::FillGrid() {
  const bool any = !rows_.empty();
  panel_->setVisible(any);
  noData_->setVisible(!any);
  count_->setText(QString::number(rows_.size()) + Q(u8"件"));
  // Keeps currentCellChanged from showing details while the rows are half replaced.
  grid_->blockSignals(true);
  grid_->setRowCount(static_cast<int>(rows_.size()));
  const int unit = Vlm().GridFontSize(0);
  QFont font = grid_->font();
  // Qt needs a pixel size above zero, so a very small setting is raised to 8.
  font.setPixelSize(std::max(Vlm().GridFontSize(1), 8));
  grid_->setFont(font);
  // Room for two lines of text: a unit of 12 gives rows of 26 pixels.
  grid_->verticalHeader()->setDefaultSectionSize(2 * unit + 2);
  SizeColumns();
  for (int r = 0; r < grid_->rowCount(); ++r) {
    const std::string* line = LineOfRow(r);
    if (line == nullptr) continue;
    const int account = BlogLineAccount(*line);
    const std::string texts[kBlogColumns] = {BlogDateText(*line), BlogAccountText(*line),
                                             BlogKindText(*line), BlogContentText(*line)};
    for (int c = 0; c < kBlogColumns; ++c) {
      auto* item = new QTableWidgetItem(ToQString(texts[c]));
      if (c == 0) item->setForeground(QColor(128, 0, 0));
      // The kind column may be coloured again below; the account column keeps this colour.
      if ((c == 1 || c == 2) && account >= 0) item->setForeground(AccountColour(account));
      if (c == 2) {
        // The 13th character of the line picks the look of the kind cell. A shorter line gives
        // '\0', matches none of the letters and can still get the blue of a line without an
        // account.
        const char letter = line->size() > 12 ? (*line)[12] : '\0';
        if (letter == 'W' || letter == 'X' || letter == 'Z') {
          item->setBackground(QColor(128, 128, 255));
          item->setForeground(Qt::black);
        } else if (letter == 'Y') {
          item->setForeground(QColor(128, 128, 255));
        } else if (account < 0) {
          item->setForeground(QColor(0, 0, 255));
        }
      }
      // The table takes ownership of the item and deletes the one it replaces.
      grid_->setItem(r, c, item);
    }
  }
  grid_->blockSignals(false);
  if (any) grid_->setCurrentCell(0, 0);
  // Needed even after setCurrentCell: the change signal does not come when the current cell stays
  // the same or the list is empty, and old details would remain.
  ShowDetails();
}

void TfmBlog::ShowDetails() {
  // With no current row the line is null and the label is emptied.
  const std::string* line = LineOfRow(grid_->currentRow());
  details_->setText(line == nullptr ? QString() : ToQString(BlogDetailText(*line)));
}

void TfmBlog::DeleteCurrentLine() {
  // The same mirroring as in LineOfRow, but the index itself is needed here for the erase.
  const int row = static_cast<int>(rows_.size()) - grid_->currentRow() - 1;
  if (grid_->currentRow() < 0 || row < 0 || row >= static_cast<int>(rows_.size())) return;
  std::vector<std::string>& lines = Vlm().BetLogLines;
  const int index = rows_[static_cast<size_t>(row)];
  if (index >= static_cast<int>(lines.size())) return;
  // Moves the later lines down by one, so each higher index in rows_ is now off by one. The reload
  // below must follow before any row is looked up; it also puts the current row back at the top.
  lines.erase(lines.begin() + index);
  LoadRows();
  FillGrid();
}

void TfmBlog::SizeColumns() {
  // Before the dialog is shown, as in the constructor's FillGrid, the panel has no final width.
  // The Show event calls this again through the event filter.
  if (!panel_->isVisible()) return;
  const std::vector<int> widths = BlogColumnWidths(
      panel_->width(), Vlm().GridFontSize(0), style()->pixelMetric(QStyle::PM_ScrollBarExtent));
  for (int c = 0; c < kBlogColumns; ++c) grid_->setColumnWidth(c, widths[c]);
}

bool TfmBlog::eventFilter(QObject* watched, QEvent* event) {
  // The last column fills the panel's width.
  if (watched == panel_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
    SizeColumns();
  }
  if (watched == grid_ && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // The modifiers must be exactly Shift; with Ctrl held as well the key goes on to the table.
    if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::ShiftModifier) {
      DeleteCurrentLine();
      // Consumes the key, so the table does not handle it on top of the deletion.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void ShowVoteHistory(QWidget* parent) {
  TfmBlog dialog(parent);
  dialog.exec();
}

}  // namespace zelq
