/*
 * Edits three tables of internet links, one of which is visible at a time. The kind held by
 * editor_ is the shared state: ChooseType sets it, and Index, ShowGrid and the button handlers
 * then work on the grid of that kind. The entries live in editor_, and the grids only display
 * them, so a handler passes the current row to the editor and refills the grid afterwards.
 * ShowGrid finishes with ShowMemo, which keeps the memo in step with the current row.
 */
#include "settings/ui/setenv_link_page.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "foundation/ui/qt_text.h"
#include "settings/ui/setenv_folder_widgets.h"

namespace zelq {
namespace {

struct PanelText {
  const char* name;
  const char* grid;
  const char* heading;
  const char* note;
};

// The index is the link kind and must agree with the radio button ids, panels_, grids_ and the
// values of LinkTableKind that ChooseType casts to.
constexpr PanelText kPanels[] = {
    {"plILU", "dgILU", "◆インターネットリンク(名称用)",
     "各画面で、マウスカーソルの位置にある名称をキーとして右クリックメニューからリンクを呼び出します"},
    {"plILV", "dgILV", "◆インターネットリンク(馬データ変数用)",
     "馬データ画面から、その馬の各項目(内部変数)をキーとして検索メニューからリンクを呼び出します"},
    {"plILR", "dgILR", "◆インターネットリンク(レース変数用)",
     "出馬表や成績画面から、そのレース(内部変数)をキーとして検索メニューからリンクを呼び出します"},
};

const QColor kMaroon(0x80, 0, 0);

}  // namespace

LinkPage::LinkPage(SetEnvModel& model, QWidget* parent) : SetEnvPage(model, parent), editor_(model.work()) {
  setObjectName(QStringLiteral("LinkPage"));
  QVBoxLayout* layout = PageLayout(this, QStringLiteral("インターネットリンク"));

  auto* types = new QGroupBox(QStringLiteral("追加・変更するインターネットリンクの種別の選択"), this);
  types->setObjectName(QStringLiteral("rgILType"));
  auto* typeRow = new QHBoxLayout(types);
  rgILType_ = new QButtonGroup(this);
  const QString captions[] = {QStringLiteral("名称用(旧馬データ用)"), QStringLiteral("馬データ変数用"),
                              QStringLiteral("レース変数用")};
  for (int i = 0; i < 3; ++i) {
    auto* r = new QRadioButton(captions[i], types);
    rgILType_->addButton(r, i);
    typeRow->addWidget(r);
  }
  // setChecked does not emit idClicked, so ChooseType is not run here, where the panels do not
  // exist yet. The first filling happens in Shown.
  rgILType_->button(0)->setChecked(true);
  connect(rgILType_, &QButtonGroup::idClicked, this, &LinkPage::ChooseType);
  layout->addWidget(types);

  for (int kind = 0; kind < 3; ++kind) layout->addWidget(MakePanel(kind), 1);

  memIL_ = new QPlainTextEdit(this);
  memIL_->setObjectName(QStringLiteral("memIL"));
  memIL_->setReadOnly(true);
  memIL_->setMaximumHeight(64);
  layout->addWidget(memIL_);
}

QWidget* LinkPage::MakePanel(int kind) {
  const PanelText& t = kPanels[kind];
  auto* panel = new QWidget(this);
  panel->setObjectName(QString::fromLatin1(t.name));
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->addWidget(new QLabel(QString::fromUtf8(t.heading), panel), 0, 0, 1, 6);
  // The kind is appended to the object name, so "btnILNew" in panel 1 becomes "btnILNew1". The
  // three panels share the same handlers, which find their table through editor_.kind().
  auto button = [&](const char* name, const QString& caption, int column, auto act) {
    auto* b = new QPushButton(caption, panel);
    b->setObjectName(QString::fromLatin1(name) + QString::number(kind));
    connect(b, &QPushButton::clicked, this, act);
    grid->addWidget(b, 1, column);
  };
  button("btnILNew", QStringLiteral("新規追加"), 0, [this] { btnNewClick(); });
  button("btnILUp", QStringLiteral("上へ"), 1, [this] { btnMoveClick(-1); });
  button("btnILDown", QStringLiteral("下へ"), 2, [this] { btnMoveClick(1); });
  button("btnILDel", QStringLiteral("削除"), 3, [this] { btnDeleteClick(); });
  button("btnILEdit", QStringLiteral("編集"), 4, [this] { btnEditClick(); });
  auto* note = new QLabel(QString::fromUtf8(t.note), panel);
  note->setWordWrap(true);
  grid->addWidget(note, 2, 0, 1, 6);

  auto* table = new QTableWidget(0, 3, panel);
  table->setObjectName(QString::fromLatin1(t.grid));
  table->verticalHeader()->hide();
  table->setHorizontalHeaderLabels({QStringLiteral(" No."), QStringLiteral("表示名称"), QStringLiteral("URL等")});
  table->horizontalHeader()->setStyleSheet(
      QStringLiteral("QHeaderView::section { background-color: green; color: white; }"));
  table->horizontalHeader()->setStretchLastSection(true);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->setStyleSheet(QStringLiteral("QTableWidget::item:focus { border: 1px solid #800000; }"));
  connect(table, &QTableWidget::currentCellChanged, this, [this] { ShowMemo(); });
  connect(table, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
    if (editor_.Edit(row, column)) ShowGrid(row < editor_.count() ? row : editor_.count() - 1);
  });
  grid->addWidget(table, 3, 0, 1, 6);
  grid->setRowStretch(3, 1);
  grid->setColumnStretch(5, 1);
  panels_[kind] = panel;
  grids_[kind] = table;
  return panel;
}

void LinkPage::Shown() { ChooseType(rgILType_->checkedId()); }

void LinkPage::Rescale(int, int to) {
  // Has to be stored before ShowGrid, which computes row heights and column widths from it.
  percent_ = to;
  ShowGrid(Index());
}

void LinkPage::ChooseType(int kind) {
  editor_.SetKind(static_cast<LinkTableKind>(kind));
  // Keeps the radio buttons right when the call does not come from a click. As setChecked emits no
  // idClicked, this does not call ChooseType again.
  if (QAbstractButton* b = rgILType_->button(kind)) b->setChecked(true);
  for (int k = 0; k < 3; ++k) panels_[k]->setVisible(k == kind);
  ShowGrid(-1);
}

int LinkPage::Index() const {
  const QTableWidget* table = grids_[static_cast<int>(editor_.kind())];
  return table->currentRow();
}

void LinkPage::ShowGrid(int index) {
  QTableWidget* table = grids_[static_cast<int>(editor_.kind())];
  // Changing the row count or the current cell would otherwise emit currentCellChanged and run
  // ShowMemo on a half-filled grid. That is why ShowMemo is called explicitly at the end.
  const QSignalBlocker quiet(table);
  const int rows = editor_.count();
  table->setRowCount(rows);
  const QColor face = palette().color(QPalette::Button);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < 3; ++c) {
      // CellText counts data rows from 1, while Entry and the grid count from 0. The table takes
      // ownership of the new item and deletes the one it replaces.
      auto* item = new QTableWidgetItem(ToQString(editor_.CellText(r + 1, c)));
      if (c == 0) item->setBackground(face);
      if (c == 1) item->setForeground(kMaroon);
      if (c == 2 && editor_.Entry(r).address.empty()) item->setForeground(Qt::gray);
      table->setItem(r, c, item);
    }
    // Only the 16 is scaled, not the 4 pixels added to it: 20 pixels at 100 percent, 28 at 150.
    table->setRowHeight(r, 16 * percent_ / 100 + 4);
  }
  table->setColumnWidth(0, 25 * percent_ / 100 + model().vlm().MainWindow.CellSize);
  table->setColumnWidth(1, 144 * percent_ / 100 + model().vlm().MainWindow.CellSize);
  table->setVisible(rows > 0);
  // An index outside the rows, such as -1, sets no current cell.
  if (index >= 0 && index < rows) table->setCurrentCell(index, 1);
  ShowMemo();
}

void LinkPage::ShowMemo() {
  const QString text = ToQString(editor_.MemoText(Index())).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  memIL_->setPlainText(text);
  memIL_->setToolTip(text);
}

void LinkPage::btnNewClick() {
  if (editor_.Add()) ShowGrid(editor_.count() - 1);
}

void LinkPage::btnEditClick() {
  const QTableWidget* table = grids_[static_cast<int>(editor_.kind())];
  const int row = Index();
  // The current column goes along so that the editor knows which cell is meant.
  if (editor_.Edit(row, table->currentColumn())) ShowGrid(row < editor_.count() ? row : editor_.count() - 1);
}

void LinkPage::btnDeleteClick() {
  const int row = Index();
  // After a deletion the same row holds the following entry. If the last one went, say row 4 with
  // 4 entries left, row 3 is chosen; with none left the result is -1.
  if (editor_.Delete(row)) ShowGrid(row < editor_.count() ? row : editor_.count() - 1);
}

void LinkPage::btnMoveClick(int delta) {
  const int row = Index();
  // The editor returns the row to select after the move, so the selection can follow the entry.
  ShowGrid(delta < 0 ? editor_.MoveUp(row) : editor_.MoveDown(row));
}

}  // namespace zelq
