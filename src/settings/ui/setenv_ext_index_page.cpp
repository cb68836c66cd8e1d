/*
 * Shows the external-index definitions in a grid and lets the user add, edit, delete and reorder
 * them, and chooses which numbers each screen displays. The buttons change the ExtIndexes vector
 * of model().work() at once, and ShowList then rebuilds the grid from it, so grid row r and vector
 * element r are the same entry. The check boxes and number boxes reach the model only through
 * StoreControls. Column widths depend on the viewport, so LayOutGrid sets them when the page is
 * shown or rescaled.
 */
#include "settings/ui/setenv_ext_index_page.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "foundation/messages.h"
#include "foundation/screen_scale.h"
#include "foundation/str_format.h"
#include "foundation/ui/qt_text.h"
#include "settings/ext_index_settings.h"
#include "settings/ui/ext_index_dialog.h"
#include "settings/ui/setenv_folder_widgets.h"

namespace zelq {
namespace {

const QColor kExtGridMaroon(0x80, 0, 0);

// The cell with the cursor gets a maroon frame.
class CursorFrameDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // The base class paints the cell with the selected and focus flags removed, so no highlight
  // hides the cell's own colours. The untouched option then decides on the frame. As the grid
  // selects whole rows, the cells of the selected row are framed one by one.
  void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& index) const override {
    QStyleOptionViewItem plain(o);
    plain.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    QStyledItemDelegate::paint(p, plain, index);
    if (o.state & (QStyle::State_Selected | QStyle::State_HasFocus)) {
      p->save();
      p->setPen(kExtGridMaroon);
      // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so it is
      // shrunk by 1: for a 100 x 20 cell a 99 x 19 rectangle covers exactly the cell.
      p->drawRect(o.rect.adjusted(0, 0, -1, -1));
      p->restore();
    }
  }
};

QPushButton* ExtButton(QWidget* parent, const char* name, const QString& text) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(QString::fromLatin1(name));
  // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then click
  // one of these.
  b->setAutoDefault(false);
  return b;
}

// Object names and texts for one row of the lower group. The first entry of labels stays empty and
// is not read, because the caption already ends with the label of the first number box.
struct ExtIndexScreenRow {
  const char* check;
  const char* caption;
  std::array<const char*, 4> spins;
  std::array<const char*, 4> labels;
};
// The position in this table is the screen index passed to ExtIndexSwitchOn, SetExtIndexSwitch and
// ExtIndexNumbers, and the tool tips address rows 1 and 2 by number. Reordering the rows would tie
// the widgets to another screen's settings.
constexpr std::array<ExtIndexScreenRow, kExtIndexScreens> kExtIndexExtIndexScreenRows = {{
    {"cbSeiIndex1",
     "成績画面に指数を表示する　 [１] No.",
     {"udSeiIndexNo1", "udSeiIndexNo2", "udSeiIndexNo3", "udSeiIndexNo4"},
     {"", "[２]", "[３]", "[４]"}},
    {"cbDenIndex",
     "出馬表に指数を表示する 　   [１] No.",
     {"udDenIndexNo1", "udDenIndexNo2", "udDenIndexNo3", "udDenIndexNo4"},
     {"", "[２]", "[３]", "[４]"}},
    {"cbUdIndex",
     "馬データ画面の戦歴に表示   [A] No.",
     {"udUdIndexNoA", "udUdIndexNoB", "udUdIndexNoC", "udUdIndexNoD"},
     {"", "[B]", "[C]", "[D]"}},
}};

}  // namespace

ExtIndexPage::ExtIndexPage(SetEnvModel& model, QWidget* parent) : SetEnvPage(model, parent) {
  setObjectName(QStringLiteral("ExtIndexPage"));
  QVBoxLayout* layout = PageLayout(this, QStringLiteral("外部指数の設定"));

  dgExIdx_ = new QTableWidget(0, 3, this);
  dgExIdx_->setObjectName(QStringLiteral("dgExIdx"));
  dgExIdx_->setHorizontalHeaderLabels(
      {QStringLiteral(" No."), QStringLiteral("指数名称"), QStringLiteral("フォルダ・ファイル名")});
  dgExIdx_->verticalHeader()->hide();
  dgExIdx_->setSelectionBehavior(QAbstractItemView::SelectRows);
  dgExIdx_->setSelectionMode(QAbstractItemView::SingleSelection);
  dgExIdx_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // A view does not take ownership of its delegate, so the grid is made its parent to have it
  // deleted.
  dgExIdx_->setItemDelegate(new CursorFrameDelegate(dgExIdx_));
  dgExIdx_->horizontalHeader()->setStyleSheet(
      QStringLiteral("QHeaderView::section { background-color: green; color: white; }"));
  connect(dgExIdx_, &QTableWidget::cellDoubleClicked, this, [this] { btnEditClick(); });
  // EnableButtons uses button pointers that are set only further down. The grid has no rows until
  // ShowList runs, so no selection change can arrive before they exist.
  connect(dgExIdx_, &QTableWidget::itemSelectionChanged, this, &ExtIndexPage::EnableButtons);

  QPushButton* add = ExtButton(this, "spbNewExtIndex", QStringLiteral("新規追加"));
  QPushButton* edit = spbEdit_ = ExtButton(this, "spbEditExtIndex", QStringLiteral("編集"));
  QPushButton* del = spbDel_ = ExtButton(this, "spbDelExtIndex", QStringLiteral("削除"));
  QPushButton* up = spbUp_ = ExtButton(this, "spbUpExtIndex", QStringLiteral("上へ"));
  QPushButton* down = spbDown_ = ExtButton(this, "spbDownExtIndex", QStringLiteral("下へ"));
  connect(add, &QPushButton::clicked, this, &ExtIndexPage::btnNewClick);
  connect(edit, &QPushButton::clicked, this, &ExtIndexPage::btnEditClick);
  connect(del, &QPushButton::clicked, this, &ExtIndexPage::btnDeleteClick);
  connect(up, &QPushButton::clicked, this, [this] { btnMoveClick(-1); });
  connect(down, &QPushButton::clicked, this, [this] { btnMoveClick(1); });
  auto* buttons = new QVBoxLayout;
  for (QPushButton* b : {add, edit, del, up, down}) buttons->addWidget(b);
  buttons->addStretch(1);
  auto* gridRow = new QHBoxLayout;
  gridRow->addWidget(dgExIdx_, 1);
  gridRow->addLayout(buttons);
  layout->addLayout(gridRow, 1);

  memExIdx_ = new QPlainTextEdit(this);
  memExIdx_->setObjectName(QStringLiteral("memExIdx"));
  memExIdx_->setReadOnly(true);
  memExIdx_->setPlainText(
      QStringLiteral("各画面に表示する外部指数は、上の一覧の No. で指定します(0 は指定無し)。\n"
                     "出馬表の[１]の指数は、他の順位表・当日一覧・オッズ画面にも表示されます。\n"
                     "馬データ画面の[A]～[D]の指数は、出馬表の過去走の指数としても表示されます。"));
  // Room for the three lines of text and one spare line, plus 12 pixels for the frame and margins.
  memExIdx_->setMaximumHeight(memExIdx_->fontMetrics().height() * 4 + 12);
  layout->addWidget(memExIdx_);

  auto* screens = new QGroupBox(QStringLiteral("表示する外部指数"), this);
  auto* rows = new QGridLayout(screens);
  for (int s = 0; s < kExtIndexScreens; ++s) {
    const ExtIndexScreenRow& r = kExtIndexExtIndexScreenRows[static_cast<size_t>(s)];
    auto* check = new QCheckBox(QString::fromUtf8(r.caption), screens);
    check->setObjectName(QString::fromLatin1(r.check));
    switches_[static_cast<size_t>(s)] = check;
    rows->addWidget(check, s, 0);
    // Column 0 holds the check box, label i goes to column 2i and number box i to column 2i + 1.
    // For i = 3 that is columns 6 and 7, which leaves column 8 as the empty one that takes the
    // stretch.
    for (int i = 0; i < 4; ++i) {
      if (i > 0)
        rows->addWidget(new QLabel(QString::fromUtf8(r.labels[static_cast<size_t>(i)]), screens), s,
                        2 * i);
      auto* spin = new QSpinBox(screens);
      spin->setObjectName(QString::fromLatin1(r.spins[static_cast<size_t>(i)]));
      // 0 stands for no index. QSpinBox clamps what setValue gives it, so a stored number outside
      // 0 to 9999 is shown, and later stored, as the nearer limit.
      spin->setRange(0, 9999);
      numbers_[static_cast<size_t>(s)][static_cast<size_t>(i)] = spin;
      rows->addWidget(spin, s, 2 * i + 1);
    }
  }
  switches_[1]->setToolTip(
      QStringLiteral("出馬表の[１]の指数は、他の順位表・当日一覧・オッズ画面にも表示されます"));
  switches_[2]->setToolTip(
      QStringLiteral("馬データ画面の指数は、出馬表の過去走の指数としても表示されます"));
  rows->setColumnStretch(8, 1);
  layout->addWidget(screens);
}

void ExtIndexPage::LoadControls() {
  for (int s = 0; s < kExtIndexScreens; ++s) {
    switches_[static_cast<size_t>(s)]->setChecked(ExtIndexSwitchOn(model(), s));
    const std::array<int, 4>& n = ExtIndexNumbers(model(), s);
    for (size_t i = 0; i < 4; ++i) numbers_[static_cast<size_t>(s)][i]->setValue(n[i]);
  }
  ShowList(model().work().ExtIndexes.empty() ? -1 : 0);
}

void ExtIndexPage::StoreControls() {
  for (int s = 0; s < kExtIndexScreens; ++s) {
    SetExtIndexSwitch(model(), s, switches_[static_cast<size_t>(s)]->isChecked());
    // The numbers are written through this reference, while the switch has its own setter. The
    // list itself needs no storing here, as the buttons have already changed it.
    std::array<int, 4>& n = ExtIndexNumbers(model(), s);
    for (size_t i = 0; i < 4; ++i) n[i] = numbers_[static_cast<size_t>(s)][i]->value();
  }
}

// Rebuilds the grid and keeps the cursor row. Without a selection it asks for row 0, which
// ShowList turns into -1 when the list is empty.
void ExtIndexPage::DialogShown() { ShowList(Row() >= 0 ? Row() : 0); }

void ExtIndexPage::Shown() { LayOutGrid(); }

void ExtIndexPage::Rescale(int, int) { LayOutGrid(); }

// Gives the first two columns their scaled width plus the cell size setting, and the path column
// what remains. With a viewport of 600, columns of 30 and 150 and a scroll bar of 17, the rest is
// 600 - 30 - 150 - 17 - 10 = 393. In a viewport of 250 it would be 43, so the minimum of 60
// applies.
void ExtIndexPage::LayOutGrid() {
  int percent = model().scalePercent();
  const int cell = model().work().MainWindow.CellSize;
  dgExIdx_->verticalHeader()->setDefaultSectionSize(dgExIdx_->fontMetrics().height() + 6);
  const int no = ScaleByPercent(25, percent) + cell, name = ScaleByPercent(144, percent) + cell;
  dgExIdx_->setColumnWidth(0, no);
  dgExIdx_->setColumnWidth(1, name);
  const int rest = dgExIdx_->viewport()->width() - no - name -
                   dgExIdx_->verticalScrollBar()->sizeHint().width() - 10;
  dgExIdx_->setColumnWidth(2, std::max(rest, 60));
}

// Selection is by single whole rows, so the selected items share one row and the first is enough.
// Returns -1 when nothing is selected; callers have to allow for that.
int ExtIndexPage::Row() const {
  const QList<QTableWidgetItem*> s = dgExIdx_->selectedItems();
  return s.isEmpty() ? -1 : s.front()->row();
}

// Makes the grid match the vector and moves the cursor to row; to be called after each change of
// the list. setItem deletes the item it replaces, so the rows can be refilled without clearing
// them first. An empty list hides both the grid and the note.
void ExtIndexPage::ShowList(int row) {
  const std::vector<std::string>& list = model().work().ExtIndexes;
  const int count = static_cast<int>(list.size());
  dgExIdx_->setVisible(count > 0);
  memExIdx_->setVisible(count > 0);
  dgExIdx_->setRowCount(count);
  const QColor face = QApplication::palette().color(QPalette::Button);
  for (int r = 0; r < count; ++r) {
    const ExternalIndexDefinition d = ParseExternalIndexDefinition(list[static_cast<size_t>(r)]);
    // The number shown is the position plus one, so moving or deleting an entry renumbers others.
    auto* no = new QTableWidgetItem(ToQString(StrFormat("%4d", r + 1)));
    no->setBackground(face);
    auto* name = new QTableWidgetItem(ToQString(d.name));
    name->setForeground(kExtGridMaroon);
    auto* path =
        new QTableWidgetItem(d.path.empty() ? QStringLiteral("(未定義)") : ToQString(d.path));
    if (d.path.empty()) path->setForeground(Qt::gray);
    dgExIdx_->setItem(r, 0, no);
    dgExIdx_->setItem(r, 1, name);
    dgExIdx_->setItem(r, 2, path);
  }
  // A row past the end falls back to the last one: row 5 of three entries becomes 2. With no
  // entries it becomes -1 and no cursor is set.
  if (row >= count) row = count - 1;
  dgExIdx_->clearSelection();
  if (row >= 0) dgExIdx_->setCurrentCell(row, 1);
  // With an empty list and no earlier selection no selection signal is sent, and the buttons would
  // keep their old state without this call.
  EnableButtons();
}

// Only what can act on the row with the cursor.
void ExtIndexPage::EnableButtons() {
  const int row = Row(), count = static_cast<int>(model().work().ExtIndexes.size());
  spbEdit_->setEnabled(row >= 0);
  spbDel_->setEnabled(row >= 0);
  // With three entries and the cursor on row 2, up is enabled and down is not, since 2 < 2 fails.
  // Row -1 disables both.
  spbUp_->setEnabled(row > 0);
  spbDown_->setEnabled(row >= 0 && row < count - 1);
}

// The dialog starts from an empty line and its result goes straight to AppendExtIndex. A negative
// return leaves the grid and its cursor as they are.
void ExtIndexPage::btnNewClick() {
  const int row = AppendExtIndex(model().work().ExtIndexes,
                                 RunExtIndexDialog(window(), std::string(), model().large()));
  if (row >= 0) ShowList(row);
}

void ExtIndexPage::btnEditClick() {
  const int row = Row();
  std::vector<std::string>& list = model().work().ExtIndexes;
  // The slot can run with no row selected, and -1 must not be used as an index.
  if (row < 0 || row >= static_cast<int>(list.size())) return;
  const std::string line =
      RunExtIndexDialog(window(), list[static_cast<size_t>(row)], model().large());
  // An empty result leaves the entry unchanged.
  if (line.empty()) return;
  list[static_cast<size_t>(row)] = line;
  ShowList(row);
}

void ExtIndexPage::btnDeleteClick() {
  const int row = Row();
  std::vector<std::string>& list = model().work().ExtIndexes;
  if (row < 0 || row >= static_cast<int>(list.size())) return;
  // Any answer other than kYes keeps the entry. After the deletion, the value DeleteExtIndex
  // returns becomes the cursor row.
  if (model().vlm().messenger().Ask(DeleteExtIndexQuestion(list[static_cast<size_t>(row)]),
                                    Buttons::kYesNo, Answer::kNo) != Answer::kYes) {
    return;
  }
  ShowList(DeleteExtIndex(list, row));
}

// delta is -1 for up and 1 for down. Row() is read before ShowList clears the selection, and the
// cursor follows to the row MoveExtIndex returns.
void ExtIndexPage::btnMoveClick(int delta) {
  ShowList(MoveExtIndex(model().work().ExtIndexes, Row(), delta));
}

}  // namespace zelq
