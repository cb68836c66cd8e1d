/*
 * Shows the course groups in one grid and the selected group's courses in a second, and hands the
 * edits to editor_, which is given the model's working lists. After an edit ShowGroups fills the
 * group grid again and selects a row; SelectGroup then fills the course grid, the name and the
 * mark sample, and EnableButtons sets the buttons. shownCourses_ keeps the course lines in the
 * order of the grid's rows, which is how a selected row leads back to the line the editor takes.
 * The page is also the editor's dialog provider, opening the track and mark dialogs over its own
 * window.
 */
#include "settings/ui/course_group_page.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include "foundation/input_dialogs.h"
#include "foundation/mark_colors.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "settings/ui/course_mark_dialog.h"
#include "settings/ui/sel_track_dialog.h"
#include "settings/ui/setenv_folder_widgets.h"
#include "userdata/course_groups.h"

namespace zelq {
namespace {

// Set on a mark cell only when the group has mark text, so a missing value tells the delegate to
// draw the grey placeholder.
constexpr int kColourRole = Qt::UserRole;
constexpr int kLineRole = Qt::UserRole + 1;

// The mark column: a rounded box in the mark's colours, "(未)" in grey
// for a mark without its text.
class GroupMarkDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& index) const override {
    if (index.column() != cg_column::kMark) {
      QStyledItemDelegate::paint(p, o, index);
      return;
    }
    // The painter is shared with the cells drawn after this one, so the pen and brush changed
    // below must be put back.
    p->save();
    // The base paint is skipped for this column, so the selection background has to be drawn here
    // or a selected row would show a gap at the mark.
    p->fillRect(o.rect, (o.state & QStyle::State_Selected) ? o.palette.highlight() : o.palette.base());
    const QVariant code = index.data(kColourRole);
    if (!code.isValid()) {
      p->setPen(Qt::gray);
      p->drawText(o.rect, Qt::AlignCenter, QStringLiteral("(未)"));
    } else {
      p->setPen(Qt::black);
      p->setBrush(ToQColor(CellColorOfCode(code.toInt())));
      // The box is inset by 3 pixels left and right, 1 above and 2 below: a cell of 60 x 20 gets a
      // box of 54 x 17, leaving some background around it.
      p->drawRoundedRect(o.rect.adjusted(3, 1, -3, -2), 4, 4);
      p->setPen(ToQColor(CellTextColorOfCode(code.toInt())));
      p->drawText(o.rect, Qt::AlignCenter, index.data().toString());
    }
    p->restore();
  }
};

// Both grids select one whole row at a time and allow no typing in cells; GroupRow and CourseLine
// rely on this when they take the row of the first selected item.
QTableWidget* PageGrid(const char* name, const QStringList& headers, QWidget* parent) {
  auto* grid = new QTableWidget(0, static_cast<int>(headers.size()), parent);
  grid->setObjectName(QString::fromLatin1(name));
  grid->setHorizontalHeaderLabels(headers);
  grid->verticalHeader()->hide();
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
  grid->horizontalHeader()->setStretchLastSection(true);
  return grid;
}

QPushButton* PageButton(QWidget* parent, const char* name, const QString& text) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(QString::fromLatin1(name));
  // In a dialog Qt makes push buttons auto-default, and Enter would then press whichever has the
  // focus.
  b->setAutoDefault(false);
  return b;
}

// The item has no owner until setItem puts it in a grid, which then deletes it.
QTableWidgetItem* Cell(const std::string& text) { return new QTableWidgetItem(ToQString(text)); }

}  // namespace

// The dialog interface is a base class, so it is already constructed when editor_ takes *this. The
// grids stay empty until LoadControls runs.
CourseGroupPage::CourseGroupPage(SetEnvModel& model, QWidget* parent)
    : SetEnvPage(model, parent),
      editor_(model.work().CourseGroups, model.work().CourseGroupMembers, *this) {
  setObjectName(QStringLiteral("CourseGroupPage"));
  QVBoxLayout* layout = PageLayout(this, QStringLiteral("コースグループの設定"));
  auto* order = new QLabel(
      QStringLiteral("複数のコースグループに属するコースは、この並び順でマークが表示・ソートされます"), this);
  order->setObjectName(QStringLiteral("lbCGOrder"));
  order->setWordWrap(true);
  layout->addWidget(order);

  dgCGL_ = PageGrid("dgCGL", {QStringLiteral("No."), QStringLiteral("ﾏｰｸ"), QStringLiteral("数"),
                              QStringLiteral("コースグループ名")},
                    this);
  // setItemDelegate does not take ownership, so the grid is made the delegate's parent and deletes
  // it.
  dgCGL_->setItemDelegate(new GroupMarkDelegate(dgCGL_));
  btnCGAdd_ = PageButton(this, "btnCGAdd", QStringLiteral("新規追加"));
  btnCGAdd_->setToolTip(QStringLiteral("コースグループは999件まで登録できます"));
  btnCGEdit_ = PageButton(this, "btnCGEdit", QStringLiteral("編集"));
  btnCGDel_ = PageButton(this, "btnCGDel", QStringLiteral("削除"));
  btnCGUp_ = PageButton(this, "btnCGUp", QStringLiteral("上へ"));
  btnCGDown_ = PageButton(this, "btnCGDown", QStringLiteral("下へ"));
  btnOriginal_ = PageButton(this, "btnCGOriginal", QStringLiteral("オリジナル"));
  btnOriginal_->setVisible(model.vlm().DeveloperMode);
  auto* groupButtons = new QVBoxLayout;
  for (QPushButton* b : {btnCGAdd_, btnCGEdit_, btnCGDel_, btnCGUp_, btnCGDown_}) groupButtons->addWidget(b);
  groupButtons->addStretch(1);
  groupButtons->addWidget(btnOriginal_);
  auto* groupRow = new QHBoxLayout;
  groupRow->addWidget(dgCGL_, 1);
  groupRow->addLayout(groupButtons);
  layout->addLayout(groupRow, 1);

  lbCGName_ = new QLabel(this);
  lbCGName_->setObjectName(QStringLiteral("lbCGName"));
  lbCGMark_ = new QLabel(this);
  lbCGMark_->setObjectName(QStringLiteral("lbCGMark"));
  lbCGMark_->setAlignment(Qt::AlignCenter);
  lbCGMark_->setMinimumWidth(60);
  auto* nameRow = new QHBoxLayout;
  nameRow->addWidget(lbCGName_);
  nameRow->addWidget(lbCGMark_);
  nameRow->addStretch(1);
  layout->addLayout(nameRow);

  dgTrL_ = PageGrid("dgTrL", {QStringLiteral("場所"), QStringLiteral("TR"), QStringLiteral("距離"),
                              QStringLiteral("TrJ"), QStringLiteral("コース形態"), QStringLiteral("期間開始"),
                              QStringLiteral("期間終了")},
                    this);
  btnTrAdd_ = PageButton(this, "btnTrAdd", QStringLiteral("コース追加"));
  btnTrDel_ = PageButton(this, "btnTrDel", QStringLiteral("コース削除"));
  auto* courseButtons = new QVBoxLayout;
  courseButtons->addWidget(btnTrAdd_);
  courseButtons->addWidget(btnTrDel_);
  courseButtons->addStretch(1);
  auto* courseRow = new QHBoxLayout;
  courseRow->addWidget(dgTrL_, 1);
  courseRow->addLayout(courseButtons);
  layout->addLayout(courseRow, 1);

  connect(btnCGAdd_, &QPushButton::clicked, this, &CourseGroupPage::btnNewClick);
  connect(btnCGEdit_, &QPushButton::clicked, this, &CourseGroupPage::btnEditClick);
  connect(btnCGDel_, &QPushButton::clicked, this, &CourseGroupPage::btnDeleteClick);
  // The lambda drops the bool that clicked sends; connected directly, it would convert to int and
  // arrive as the step. -1 moves up, 1 down.
  connect(btnCGUp_, &QPushButton::clicked, this, [this] { btnMoveClick(-1); });
  connect(btnCGDown_, &QPushButton::clicked, this, [this] { btnMoveClick(1); });
  connect(btnTrAdd_, &QPushButton::clicked, this, &CourseGroupPage::btnAddCourseClick);
  connect(btnTrDel_, &QPushButton::clicked, this, &CourseGroupPage::btnDeleteCourseClick);
  connect(btnOriginal_, &QPushButton::clicked, this, &CourseGroupPage::btnOriginalClick);
  connect(dgCGL_, &QTableWidget::itemSelectionChanged, this, &CourseGroupPage::SelectGroup);
  connect(dgTrL_, &QTableWidget::itemSelectionChanged, this, &CourseGroupPage::EnableButtons);
  // EditGroup returns the row to select afterwards, and the grid is filled again whatever the user
  // did in the dialog.
  connect(dgCGL_, &QTableWidget::cellDoubleClicked, this,
          [this](int row, int column) { ShowGroups(editor_.EditGroup(row, column)); });
  connect(dgTrL_, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
    if (row < 0 || row >= static_cast<int>(shownCourses_.size())) return;
    // The group's row is noted before the edit, so that the same group is selected when the grids
    // are filled again.
    const int group = GroupRow();
    editor_.EditCourse(shownCourses_[static_cast<size_t>(row)], column);
    ShowGroups(group);
  });
}

// Starts on the first group. With no groups the row is -1, which clears the course grid and the
// name and disables the buttons that need a group.
void CourseGroupPage::LoadControls() { ShowGroups(editor_.groupCount() > 0 ? 0 : -1); }

void CourseGroupPage::Shown() { LayOutGrids(); }

void CourseGroupPage::Rescale(int, int) { LayOutGrids(); }

void CourseGroupPage::LayOutGrids() {
  // Rows and columns follow the grids' font, which "拡大" scales.
  for (QTableWidget* grid : {dgCGL_, dgTrL_}) {
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
  }
  // Widths are counted in the letter W of the current font: if it is 10 pixels wide, the number
  // column gets 40, the mark 60 and the count 30. The name column needs no width, as the last
  // section stretches.
  const int w = dgCGL_->fontMetrics().horizontalAdvance(QLatin1Char('W'));
  dgCGL_->setColumnWidth(cg_column::kNo, 4 * w);
  dgCGL_->setColumnWidth(cg_column::kMark, 6 * w);
  dgCGL_->setColumnWidth(cg_column::kCount, 3 * w);
  const int widths[] = {4, 2, 5, 3, 14, 8, 8};
  for (int c = 0; c < 7; ++c) dgTrL_->setColumnWidth(c, widths[c] * w);
}

// Goes by the selection and not the current cell, because ShowGroups can clear the selection to
// mean that no group is chosen. Returns -1 then.
int CourseGroupPage::GroupRow() const {
  const QList<QTableWidgetItem*> s = dgCGL_->selectedItems();
  return s.isEmpty() ? -1 : s.front()->row();
}

// Returns the editor's line for the selected course, or an empty string when none is selected;
// callers use the empty string as their test.
std::string CourseGroupPage::CourseLine() const {
  const QList<QTableWidgetItem*> s = dgTrL_->selectedItems();
  if (s.isEmpty()) return {};
  const int row = s.front()->row();
  return row < static_cast<int>(shownCourses_.size()) ? shownCourses_[static_cast<size_t>(row)] : std::string();
}

void CourseGroupPage::ShowGroups(int row) {
  // Filling and selecting would each emit itemSelectionChanged and run SelectGroup on a
  // half-filled grid. Signals stay off, and SelectGroup is called once at the end.
  const QSignalBlocker quiet(dgCGL_);
  dgCGL_->setRowCount(editor_.groupCount());
  const QColor face = QApplication::palette().color(QPalette::Button);
  for (int r = 0; r < editor_.groupCount(); ++r) {
    const CourseGroupRow g = editor_.Row(r);
    QTableWidgetItem* no = Cell(g.number);
    no->setTextAlignment(Qt::AlignCenter);
    no->setBackground(face);
    dgCGL_->setItem(r, cg_column::kNo, no);
    QTableWidgetItem* mark = Cell(g.markText);
    // The colour is stored only along with text; a colour on an empty mark would make the delegate
    // draw an empty box in place of the placeholder.
    if (!g.markText.empty()) mark->setData(kColourRole, g.colourCode);
    dgCGL_->setItem(r, cg_column::kMark, mark);
    dgCGL_->setItem(r, cg_column::kCount, Cell(g.count));
    dgCGL_->setItem(r, cg_column::kName, Cell(g.name));
  }
  dgCGL_->clearSelection();
  // Keeps the row inside the list after a delete: removing row 4 of 5 groups leaves 4, so row 3 is
  // selected. When the last remaining group goes, the row becomes -1 and nothing is selected.
  if (row >= editor_.groupCount()) row = editor_.groupCount() - 1;
  if (row >= 0) dgCGL_->selectRow(row);
  SelectGroup();
}

void CourseGroupPage::SelectGroup() {
  const int row = GroupRow();
  // Keeps EnableButtons from running while shownCourses_ and the grid's rows disagree; it is
  // called once both are complete.
  const QSignalBlocker quiet(dgTrL_);
  shownCourses_ = editor_.CoursesOf(row);
  dgTrL_->setRowCount(static_cast<int>(shownCourses_.size()));
  for (int r = 0; r < static_cast<int>(shownCourses_.size()); ++r) {
    const CourseMemberRow m = CourseMemberCells(shownCourses_[static_cast<size_t>(r)]);
    for (int c = 0; c < 7; ++c) {
      QTableWidgetItem* item = Cell(m.cells[c]);
      item->setData(kLineRole, ToQString(shownCourses_[static_cast<size_t>(r)]));
      // The member's colour goes only on these three columns, and only when the row says it has
      // one; the other cells keep the default text colour.
      const bool tinted = c == cg_column::kSurface || c == cg_column::kDistance || c == cg_column::kTrackName;
      if (tinted && m.tinted) item->setForeground(ToQColor(m.colour));
      if ((c == cg_column::kFrom && m.fromOpen) || (c == cg_column::kTo && m.toOpen)) item->setForeground(Qt::gray);
      dgTrL_->setItem(r, c, item);
    }
  }
  if (row < 0) {
    lbCGName_->clear();
    lbCGName_->setToolTip(QString());
    lbCGMark_->clear();
    // The style sheet is cleared with the text, or the last group's colours would stay as an empty
    // patch.
    lbCGMark_->setStyleSheet(QString());
  } else {
    const CourseGroupRow g = editor_.Row(row);
    lbCGName_->setText(QStringLiteral("[ ") + ToQString(g.name) + QStringLiteral(" ] のコース一覧"));
    lbCGName_->setToolTip(ToQString(g.code));
    lbCGMark_->setText(ToQString(g.markText));
    // QColor::name gives the "#rrggbb" form that style sheets take, so pure red is written as
    // #ff0000.
    lbCGMark_->setStyleSheet(QStringLiteral("background-color: %1; color: %2;")
                                 .arg(ToQColor(CellColorOfCode(g.colourCode)).name(),
                                      ToQColor(CellTextColorOfCode(g.colourCode)).name()));
  }
  EnableButtons();
}

void CourseGroupPage::EnableButtons() {
  const bool group = GroupRow() >= 0;
  btnCGEdit_->setEnabled(group);
  btnCGDel_->setEnabled(group);
  // Both move buttons are on for any selected group once there are two, also for the first and the
  // last; the end of the list is left to MoveGroup.
  btnCGUp_->setEnabled(group && editor_.groupCount() >= 2);
  btnCGDown_->setEnabled(group && editor_.groupCount() >= 2);
  btnTrAdd_->setEnabled(group);
  btnTrDel_->setEnabled(!CourseLine().empty());
}

void CourseGroupPage::btnNewClick() {
  const int row = editor_.NewGroup();
  // A negative row means no group was added; the group selected before is then shown again.
  ShowGroups(row >= 0 ? row : GroupRow());
}

void CourseGroupPage::btnEditClick() {
  // The column of the cell that has the cursor; the row number is a fixed
  // column, so the cursor stands on the mark then.
  const int column = dgCGL_->currentColumn() > cg_column::kNo ? dgCGL_->currentColumn() : cg_column::kMark;
  // With no current cell currentColumn is -1, which also falls back to the mark column.
  ShowGroups(editor_.EditGroup(GroupRow(), column));
}

void CourseGroupPage::btnDeleteClick() {
  const int row = GroupRow();
  if (editor_.DeleteGroup(row)) {
    // The old row number now belongs to the group that followed the deleted one, so the selection
    // moves on to it; ShowGroups handles the case where the last row went.
    ShowGroups(row);
  }
}

void CourseGroupPage::btnMoveClick(int delta) { ShowGroups(editor_.MoveGroup(GroupRow(), delta)); }

void CourseGroupPage::btnAddCourseClick() {
  const int row = GroupRow();
  // The selected course line goes along with the group's row; it is empty when no course is
  // selected.
  editor_.AddCourses(row, CourseLine());
  ShowGroups(row);
}

void CourseGroupPage::btnDeleteCourseClick() {
  // A copy is taken because the edit and the refill that follows replace shownCourses_.
  const std::string line = CourseLine();
  if (line.empty()) return;
  editor_.DeleteCourse(line);
  ShowGroups(GroupRow());
}

void CourseGroupPage::btnOriginalClick() {
  // The dump is made from the application's CourseGroupState and not from the working lists this
  // page edits.
  const CourseGroupState& s = model().vlm().Part<CourseGroupState>();
  ShowDataDump(editor_.OriginalDump(s.groups, s.members), SJ(u8"コースグループ・オリジナルリスト"));
}

std::string CourseGroupPage::SelectTrack(std::string_view initial) {
  return RunSelTrack(window(), initial, model().large());
}

std::string CourseGroupPage::MakeMark(std::string_view mark) {
  // An empty string comes back when the user cancels, so the editor can tell that from a finished
  // mark.
  return RunCourseMarkDialog(window(), mark, model().large());
}

}  // namespace zelq
