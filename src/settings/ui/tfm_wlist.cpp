/*
 * Shows the model's rows in a four-column grid and lets the user flip the enlarge switches one at
 * a time or all together. The grid is only a view: clicks and buttons change model_, then ShowRows
 * rewrites the cells from it. Loading waits for the first show, where LoadRows creates the cell
 * items that ShowRows relies on and ApplyFontSize then sizes the columns and the dialog. OK closes
 * the dialog only if the model accepts the changes.
 */
#include "settings/ui/tfm_wlist.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "app/tvlm.h"
#include "app/ui/help_key.h"
#include "foundation/ui/monitor_placement_qt.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"

namespace zelq {
namespace {

constexpr int kWListHelpContext = 32028;
// Column widths in characters; ApplyFontSize turns them into pixels.
constexpr int kWListColumnChars[4] = {31, 6, 6, 14};
// The one grid column whose cells react to a click.
constexpr int kLargeColumn = 2;

QPushButton* WListButton(const char* name, const QString& caption, QWidget* parent) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(QString::fromLatin1(name));
  // No button here is made the default either, so Enter in the grid does not press one.
  b->setAutoDefault(false);
  return b;
}

// The colours of the tones; kPlain keeps the grid colour.
void Paint(QTableWidgetItem* item, WinListTone tone, const QColor& grid) {
  // Each tone below overrides just one of the two colours; the other keeps this starting value.
  QColor back = grid, fore = Qt::black;
  switch (tone) {
    case WinListTone::kChanged:
      back = QColor(255, 128, 128);
      break;
    case WinListTone::kOn:
      back = QColor(128, 255, 255);
      break;
    case WinListTone::kOff:
      fore = Qt::blue;
      break;
    case WinListTone::kGrey:
      fore = Qt::gray;
      break;
    case WinListTone::kSilver:
      fore = QColor(192, 192, 192);
      break;
    case WinListTone::kPlain:
      break;
  }
  item->setBackground(back);
  item->setForeground(fore);
}

}  // namespace

TfmWList::TfmWList(int callerScreen, QWidget* parent)
    : QDialog(parent), model_(Vlm(), callerScreen), dgWList_(new QTableWidget(0, 4, this)) {
  setObjectName(QStringLiteral("fmWList"));
  setWindowTitle(QStringLiteral("画面文字等サイズ一覧"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  SetHelpContext(this, kWListHelpContext);
  auto* layout = new QVBoxLayout(this);

  dgWList_->setObjectName(QStringLiteral("dgWList"));
  dgWList_->setHorizontalHeaderLabels({QStringLiteral("画面名"), QStringLiteral(" 状態"),
                                       QStringLiteral(" 拡大"), QStringLiteral(" 表等")});
  dgWList_->horizontalHeader()->setStyleSheet(
      QStringLiteral("QHeaderView::section { color: white; background: blue; }"));
  dgWList_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  dgWList_->verticalHeader()->hide();
  // Cells change through the model only; text typed into one would be lost at the next ShowRows.
  dgWList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  dgWList_->setSelectionMode(QAbstractItemView::SingleSelection);
  dgWList_->setSelectionBehavior(QAbstractItemView::SelectItems);
  dgWList_->setStyleSheet(QStringLiteral("QTableWidget::item:focus { border: 1px solid maroon; }"));
  connect(dgWList_, &QTableWidget::cellClicked, this, &TfmWList::dgWListClick);
  layout->addWidget(dgWList_, 1);

  auto* buttons = new QHBoxLayout;
  QPushButton* allOn = WListButton("spbAllOn", QStringLiteral("全てON"), this);
  QPushButton* allOff = WListButton("spbAllOff", QStringLiteral("全てOFF"), this);
  QPushButton* ok = WListButton("btnOK", QStringLiteral("&OK"), this);
  QPushButton* cancel = WListButton("btnCancel", QStringLiteral("キャンセル"), this);
  QPushButton* help = WListButton("btnHelp", QStringLiteral("ヘルプ"), this);
  cancel->setToolTip(QStringLiteral("内容を変更せずに終了"));
  connect(allOn, &QPushButton::clicked, this, [this] {
    // The grid does not watch the model, so ShowRows has to follow.
    model_.SetAll(true);
    ShowRows();
  });
  connect(allOff, &QPushButton::clicked, this, [this] {
    model_.SetAll(false);
    ShowRows();
  });
  connect(ok, &QPushButton::clicked, this, &TfmWList::ApplyChanges);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this, [] { ShowHelpContext(kWListHelpContext); });
  buttons->addWidget(allOn);
  buttons->addWidget(allOff);
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addWidget(help);
  layout->addLayout(buttons);
}

void TfmWList::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A show event can come again, for instance after the window was minimised; loading again would
  // reload the model under the user's edits and move the dialog.
  if (loaded_) return;
  loaded_ = true;
  LoadRows();
  ApplyFontSize();
}

void TfmWList::LoadRows() {
  model_.LoadRows();
  dgWList_->setRowCount(static_cast<int>(model_.rows().size()));
  for (int row = 0; row < dgWList_->rowCount(); ++row) {
    // The table takes ownership of the items. ShowRows uses item() without a null check, so every
    // cell must be filled before it runs.
    for (int column = 0; column < 4; ++column) dgWList_->setItem(row, column, new QTableWidgetItem);
  }
  ShowRows();
}

void TfmWList::ApplyFontSize() {
  TVLM& v = Vlm();
  // Entry 0 serves as the character width in pixels, entry 1 as the point size.
  const int charWidth = v.GridFontSize(0);
  QFont f = dgWList_->font();
  f.setPointSize(v.GridFontSize(1));
  dgWList_->setFont(f);
  int width = 0;
  for (int column = 0; column < 4; ++column) {
    // With a character width of 8 and a CellSize of 1 the columns come to 253, 53, 53 and 117
    // pixels; with one more pixel counted for each column, width reaches 480.
    const int w = kWListColumnChars[column] * charWidth + v.MainWindow.CellSize + 4;
    dgWList_->setColumnWidth(column, w);
    width += w + 1;
  }
  // Leaves room for the vertical scroll bar, so that it does not cover the last column.
  width += qApp->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 6;
  dgWList_->verticalHeader()->setDefaultSectionSize(2 * charWidth + 2);
  const int mainHeight = v.shellWindow().Frame().clientHeight;
  // Three quarters of the main window's client height: 1000 gives 750. If that comes out as zero
  // or less, the call below uses 600.
  const int height = static_cast<int>(std::lround(mainHeight * 0.75));
  CenterOnMainMonitor(this, width + 2 * layout()->contentsMargins().left(),
                      height > 0 ? height : 600, false);
}

void TfmWList::ShowRows() {
  const QColor grid = ToQColor(Vlm().MainWindow.BackColor);
  QFont nameFont = dgWList_->font();
  nameFont.setBold(true);
  // Names are bold and one point smaller than the grid. The test keeps the size above zero and
  // skips a font set in pixels, whose pointSize is -1.
  if (nameFont.pointSize() > 1) nameFont.setPointSize(nameFont.pointSize() - 1);
  for (int row = 0; row < dgWList_->rowCount(); ++row) {
    // The grid row is also the index into the model's rows, so the two counts must agree; only
    // LoadRows sets the row count, and the grid must not be sorted on its own.
    const TWinListData& r = model_.rows()[row];
    QTableWidgetItem* name = dgWList_->item(row, 0);
    name->setText(ToQString(r.screenName));
    name->setFont(nameFont);
    name->setBackground(QColor(176, 176, 176));
    // In grid order: cells[i] belongs to column i + 1, after the name.
    const WinListCell cells[3] = {model_.StatusCell(row), model_.LargeCell(row),
                                  model_.TableCell(row)};
    for (int i = 0; i < 3; ++i) {
      QTableWidgetItem* item = dgWList_->item(row, i + 1);
      item->setText(ToQString(cells[i].text));
      // Status and enlarge are centred; the table column is left-aligned.
      item->setTextAlignment(i < 2 ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
      Paint(item, cells[i].tone, grid);
    }
  }
}

void TfmWList::dgWListClick(int row, int column) {
  // A left click (the only one that clicks) on a row's " 拡大".
  if (column != kLargeColumn) return;
  // When ToggleRow returns false the cells are left as they are.
  if (model_.ToggleRow(row)) ShowRows();
}

void TfmWList::ApplyChanges() {
  // On false the dialog stays open with the rows as they stand, so the user can go on or cancel.
  if (model_.ApplyChanges()) accept();
}

void RunWinListDialog(int callerScreen, QWidget* parent) {
  TfmWList dialog(callerScreen, parent);
  dialog.exec();
}

}  // namespace zelq
