/*
 * Shows the meeting selection dialog and turns clicks, keys, dropped files and the year box into
 * calls on its SelSeiForm. The form holds the state and the tables hold no items: the delegates
 * read the form while painting, so a handler changes the form and then asks for a repaint, mostly
 * through ShowAll. RunSelSei must set the year, the mode and the preset meetings before exec,
 * because the first showEvent arranges the window by them. After exec it reads the outcome from
 * the form, while the dialog still exists.
 */
#include "screens/analysis/meeting_pick/ui/sel_sei_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/font_mapping.h"
#include "app/ui/help_key.h"
#include "foundation/number_texts.h"
#include "foundation/racecourse.h"
#include "foundation/screen_scale.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/cancel_key.h"
#include "foundation/ui/file_drops.h"
#include "foundation/ui/monitor_placement_qt.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "foundation/ui/screen_fit.h"
#include "screens/analysis/meeting_pick/sel_sei_list_file.h"

namespace zelq {
namespace {

constexpr int kGridFontPixels = 12;  // fits the row height of 18

QColor GridBack() { return ToQColor(static_cast<Color>(Vlm().MainWindow.BackColor)); }
QColor ButtonFace() { return QColor(0xF0, 0xF0, 0xF0); }

void PaintNameCell(QPainter* p, const QRect& r, const QString& text) {
  p->fillRect(r, ButtonFace());
  p->setPen(Qt::black);
  p->drawText(r.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, text);
  p->drawLine(r.topRight(), r.bottomRight());
}

// A year grid's cells as the form holds them: the racecourse names on
// button face, the meetings by state, coloured by season when asked.
class YearGridDelegate : public QStyledItemDelegate {
 public:
  YearGridDelegate(QObject* parent, const SelSeiForm* form, int grid, const QCheckBox* seasons)
      : QStyledItemDelegate(parent), form_(form), grid_(grid), seasons_(seasons) {}

  void paint(QPainter* p, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    p->save();
    p->setFont(option.font);
    const QRect r = option.rect;
    const int row = index.row(), col = index.column();
    // Column 0 is the racecourse name. Rows count from 0 and racecourses from 1, hence row + 1.
    if (col == 0) {
      PaintNameCell(p, r, ToQString(PlaceName(row + 1)));
    } else {
      const std::string& state = form_->Grids[grid_].State(row, col);
      QColor back = GridBack();
      // The box is read at every paint, so toggling it needs no more than a repaint. A cell
      // without a season colour keeps the grid's own background.
      if (seasons_->isChecked()) {
        if (const auto c = SelSeiSeasonColor(state, form_->GridYear(grid_), row, col))
          back = ToQColor(*c);
      }
      p->fillRect(r, back);
      if (!state.empty()) {
        p->setPen(state == kSelSeiFree     ? QColor(Qt::black)
                  : state == kSelSeiChosen ? QColor(Qt::red)
                                           : QColor(Qt::gray));
        p->drawText(r.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                    ToQString(SelSeiCellText(state, col)));
        const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
        // This paint does not call the base class, so the current cell has to be marked here or
        // keyboard users would not see where they are. The rectangle is made one pixel smaller
        // because drawRect puts its right and bottom lines just outside the size given.
        if (view != nullptr && view->hasFocus() && view->currentIndex() == index) {
          p->setPen(QColor(128, 0, 0));
          p->drawRect(r.adjusted(0, 0, -1, -1));
        }
      }
    }
    p->restore();
  }

 private:
  const SelSeiForm* form_;
  int grid_;
  const QCheckBox* seasons_;
};

// The list grid: circled (chosen) numbers in red, full-width (held) ones in blue.
class ListGridDelegate : public QStyledItemDelegate {
 public:
  ListGridDelegate(QObject* parent, const SelSeiForm* form)
      : QStyledItemDelegate(parent), form_(form) {}

  void paint(QPainter* p, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const int row = index.row(), col = index.column();
    // The table's row count follows ListRows only when ShowList runs; a paint that comes before it
    // may ask for a row that is gone.
    if (row < 0 || row >= static_cast<int>(form_->ListRows.size())) return;
    const SelSeiListRow& line = form_->ListRows[row];
    p->save();
    p->setFont(option.font);
    if (col == 0) {
      PaintNameCell(p, option.rect, ToQString(line.label));
    } else {
      p->fillRect(option.rect, GridBack());
      const std::string& text = line.cells[col];
      // cells is indexed by the column itself, the meeting number. A text equal to the circled
      // number of its column is a chosen meeting, any other text a held one.
      p->setPen(text == CircledNum(col) ? QColor(Qt::red) : QColor(Qt::blue));
      p->drawText(option.rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, ToQString(text));
    }
    p->restore();
  }

 private:
  const SelSeiForm* form_;
};

QTableWidget* MakeGrid(QWidget* owner, const QString& name, int rows, int cols) {
  auto* g = new QTableWidget(rows, cols, owner);
  g->setObjectName(name);
  g->horizontalHeader()->hide();
  g->verticalHeader()->hide();
  g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Without selection no highlight hides the state colours. The current cell still moves, and the
  // keys and the painted frame depend on it.
  g->setSelectionMode(QAbstractItemView::NoSelection);
  g->setShowGrid(true);
  QFont f = MapFont(SJ(u8"ＭＳ ゴシック"), 9);
  // The pixel size replaces the 9 points asked for above, so the text keeps its relation to the
  // row height, which is in pixels too.
  f.setPixelSize(kGridFontPixels);
  g->setFont(f);
  return g;
}

QPushButton* MakeButton(QWidget* owner, const QString& name, const char8_t* caption) {
  auto* b = new QPushButton(Q(caption), owner);
  b->setObjectName(name);
  // Buttons in a dialog are auto-default unless told otherwise, and the focused one would take
  // over Enter. Switched off, Enter stays with the button marked as default.
  b->setAutoDefault(false);
  return b;
}

}  // namespace

TfmSelSei::TfmSelSei(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("fmSelSei"));
  setWindowTitle(Q(u8"開催成績選択"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  SetHelpContext(this, kSelSeiHelpContext);
  // Kept before any enlarging: ckbLargeClick scales from this size each time, so repeated
  // switching does not add up.
  baseFont_ = font().pointSizeF();

  ckbLarge_ = new QCheckBox(Q(u8"拡大"), this);
  ckbLarge_->setObjectName(QStringLiteral("ckbLarge"));
  // Must exist before MakeYearPanel runs, which hands it to the grid delegates.
  ckbSeason_ = new QCheckBox(Q(u8"季節による色分け"), this);
  ckbSeason_->setObjectName(QStringLiteral("ckbSeason"));

  // The list panel: the chosen meetings, their count and the list file.
  auto* left = new QWidget(this);
  left->setObjectName(QStringLiteral("plLeft"));
  auto* listTitle = new QLabel(Q(u8"選択開催リスト"), left);
  sgDRL_ = MakeGrid(left, QStringLiteral("sgDRL"), 0, kSelSeiMeetings + 1);
  sgDRL_->setItemDelegate(new ListGridDelegate(sgDRL_, &form_));
  QPalette back = sgDRL_->palette();
  back.setColor(QPalette::Base, GridBack());
  sgDRL_->setPalette(back);
  auto* empty = new QLabel(Q(u8"選択データがありません"), left);
  empty->setObjectName(QStringLiteral("lbNoData"));
  empty->setAlignment(Qt::AlignCenter);
  plDRL_ = new QStackedWidget(left);
  plDRL_->setObjectName(QStringLiteral("plDRL"));
  // The order counts: ShowList picks page 0 for this message and page 1 for the list.
  plDRL_->addWidget(empty);
  plDRL_->addWidget(sgDRL_);
  lbDRL_ = new QLabel(left);
  lbDRL_->setObjectName(QStringLiteral("lbDRL"));
  QPushButton* listOut = MakeButton(left, QStringLiteral("btnListOut"), u8"リスト出力");
  QPushButton* listIn = MakeButton(left, QStringLiteral("btnListIn"), u8"リストファイル入力");
  btnOK_ = MakeButton(left, QStringLiteral("btnOK"), u8"OK");
  auto* leftLayout = new QVBoxLayout(left);
  leftLayout->setContentsMargins(2, 2, 2, 2);
  leftLayout->addWidget(listTitle);
  leftLayout->addWidget(plDRL_, 1);
  leftLayout->addWidget(lbDRL_);
  leftLayout->addWidget(listOut);
  leftLayout->addWidget(listIn);
  leftLayout->addWidget(btnOK_);

  // The right panel: the two years, the information label and the buttons.
  plRight_ = new QWidget(this);
  plRight_->setObjectName(QStringLiteral("plRight"));
  lbKaiDate_ = new QLabel(plRight_);
  lbKaiDate_->setObjectName(QStringLiteral("lbKaiDate"));
  btnDone_ = MakeButton(plRight_, QStringLiteral("btnDone"), u8"選択完了");
  btnDone_->setDefault(true);
  btnCancel_ = MakeButton(plRight_, QStringLiteral("btnCancel"), u8"ｷｬﾝｾﾙ");
  QPushButton* help = MakeButton(plRight_, QStringLiteral("btnHelp"), u8"ﾍﾙﾌﾟ(&H)");
  auto* years = new QHBoxLayout;
  years->addWidget(MakeYearPanel(0));
  years->addWidget(MakeYearPanel(1));
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(ckbLarge_);
  bottom->addWidget(ckbSeason_);
  bottom->addStretch(1);
  for (QPushButton* b : {btnDone_, btnCancel_, help}) bottom->addWidget(b);
  auto* rightLayout = new QVBoxLayout(plRight_);
  rightLayout->setContentsMargins(2, 2, 2, 2);
  rightLayout->addLayout(years);
  rightLayout->addWidget(lbKaiDate_);
  rightLayout->addLayout(bottom);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->addWidget(left);
  layout->addWidget(plRight_, 1);

  connect(listOut, &QPushButton::clicked, this, [this] { OutputMeetingList(form_); });
  connect(listIn, &QPushButton::clicked, this, [this] {
    InputMeetingList(form_);
    ShowAll();
  });
  // This button is visible in view mode only, where the list is just looked at, so it leaves by
  // the same way as Cancel, without a selection.
  connect(btnOK_, &QPushButton::clicked, this, &TfmSelSei::btnCancelClick);
  connect(btnDone_, &QPushButton::clicked, this, &TfmSelSei::btnDoneClick);
  connect(btnCancel_, &QPushButton::clicked, this, &TfmSelSei::btnCancelClick);
  connect(help, &QPushButton::clicked, this, [] { ShowHelpContext(kSelSeiHelpContext); });
  connect(ckbSeason_, &QCheckBox::toggled, this, [this] { ShowGrids(); });
  AcceptFileDrops(this, [this](const std::vector<std::string>& names) { DropFiles(names); });

  // FormCreate: the stored switches; a stored "拡大" enlarges at once.
  ckbSeason_->setChecked(SelSeiSeasonSetting());
  // Connected before the stored value is set, so that a stored "on" reaches ckbLargeClick. Both
  // switches are restored only after the grids and labels exist, because their handlers use them.
  connect(ckbLarge_, &QCheckBox::toggled, this, &TfmSelSei::ckbLargeClick);
  ckbLarge_->setChecked(SelSeiLargeSetting());
  // Needed when the box stays off: setChecked then emits no signal, and the grids would keep the
  // table's default sizes. After an enlargement it only sets the same sizes again.
  ApplySizes();
  KeepWithinScreen(this);
}

// Runs however the dialog ended, so the switches are kept after a cancel too. The check boxes are
// still there, as Qt deletes child widgets only after this body.
TfmSelSei::~TfmSelSei() { StoreSelSeiSettings(ckbLarge_->isChecked(), ckbSeason_->isChecked()); }

QWidget* TfmSelSei::MakeYearPanel(int grid) {
  auto* panel = new QWidget(plRight_);
  const QString g = QString::number(grid + 1);
  panel->setObjectName(QStringLiteral("plSelSei") + g);
  QWidget* head = nullptr;
  if (grid == 0) {
    udYear_ = new QSpinBox(panel);
    udYear_->setObjectName(QStringLiteral("udYear"));
    udYear_->setMinimum(kSelSeiFirstYear);
    // Without keyboard tracking the box reports a typed year when the entry is finished, not at
    // each digit, so the grids are not refreshed for half-typed years.
    udYear_->setKeyboardTracking(false);
    head = udYear_;
    connect(udYear_, &QSpinBox::valueChanged, this, [this](int year) {
      // The form already has this year, so a refresh would be wasted.
      if (year == form_.SelYear) return;
      form_.SelYear = year;
      form_.RefreshGrids();
      ShowGrids();
    });
  } else {
    // The right grid has no year box of its own: the form derives its year, and ShowGrids puts the
    // text in this label.
    lbSelSei2_ = new QLabel(panel);
    lbSelSei2_->setObjectName(QStringLiteral("lbSelSei2"));
    head = lbSelSei2_;
  }
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(1);
  // Makes a click handler from a form method that takes a grid number: call it, then show
  // everything anew. The method and the grid are captured by value because the handler lives on
  // after this function returns.
  const auto act = [this](void (SelSeiForm::*op)(int), int grid) {
    return [this, op, grid] {
      (form_.*op)(grid);
      ShowAll();
    };
  };
  QPushButton* all = MakeButton(panel, QStringLiteral("btnAll") + g, u8"全選択");
  connect(all, &QPushButton::clicked, this, act(&SelSeiForm::SelectAll, grid));
  buttons->addWidget(all);
  // Counts along with the buttons: spring is 1, summer 2, autumn 3. Each handler captures its own
  // copy, so the later increments do not change it.
  int season = 1;
  for (const auto& [name, caption] :
       {std::pair{"btnSpring", u8"春"}, {"btnSummer", u8"夏"}, {"btnAutumn", u8"秋"}}) {
    QPushButton* b = MakeButton(panel, QString::fromLatin1(name) + g, caption);
    connect(b, &QPushButton::clicked, this, [this, grid, season] {
      form_.SelectSeason(grid, season);
      ShowAll();
    });
    buttons->addWidget(b);
    ++season;
  }
  QPushButton* reset = MakeButton(panel, QStringLiteral("btnReset") + g, u8"リセット");
  connect(reset, &QPushButton::clicked, this, act(&SelSeiForm::ResetGrid, grid));
  buttons->addWidget(reset);

  QTableWidget* t =
      MakeGrid(panel, QStringLiteral("sgSelSei") + g, kSelSeiCourses, kSelSeiMeetings + 1);
  t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  t->setItemDelegate(new YearGridDelegate(t, &form_, grid, ckbSeason_));
  // Lets eventFilter see Enter, Space and the cancel key before the table uses them.
  t->installEventFilter(this);
  grids_[grid] = t;
  // The form hears of every press, but only one on the name column changes the choice at once, for
  // the whole racecourse. A meeting cell waits for a double click or a key.
  connect(t, &QTableWidget::cellPressed, this, [this, grid](int row, int col) {
    form_.PressCell(grid, row, col);
    if (col == 0) {
      form_.ToggleCourse(grid, row);
      ShowAll();
    }
  });
  connect(t, &QTableWidget::cellDoubleClicked, this, [this, grid](int row, int col) {
    form_.ToggleCell(grid, row, col);
    ShowAll();
  });
  // Only shows information about the cell.
  connect(t, &QTableWidget::cellClicked, this, [this, grid](int row, int col) {
    lbKaiDate_->setText(ToQString(form_.CellInfoText(grid, row, col)));
  });

  // On a small screen the buttons may shrink to their captions, so that the
  // two years and the list fit side by side.
  for (int i = 0; i < buttons->count(); ++i) {
    if (auto* b = qobject_cast<QPushButton*>(buttons->itemAt(i)->widget())) {
      // The caption's width plus 12 pixels: a caption of 24 pixels may shrink to a button of 36.
      b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 12);
    }
  }
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(head);
  layout->addLayout(buttons);
  layout->addWidget(t);
  return panel;
}

// Searches nested panels as well; null when no button has the name.
QPushButton* TfmSelSei::button(const QString& name) const { return findChild<QPushButton*>(name); }

void TfmSelSei::SetSelection(const std::vector<std::string>& list) {
  form_.SetSelection(list);
  ShowAll();
}

void TfmSelSei::ClearSelection() {
  form_.ClearSelection();
  ShowAll();
}

// Only the first of several dropped files is read.
void TfmSelSei::DropFiles(const std::vector<std::string>& names) {
  if (names.empty()) return;
  ReadMeetingListFile(form_, names.front());
  ShowAll();
}

// A table draws its cells on the viewport, so that is the widget to update.
void TfmSelSei::ShowGrid(int grid) { grids_[grid]->viewport()->update(); }

void TfmSelSei::ShowGrids() {
  ShowGrid(0);
  ShowGrid(1);
  lbSelSei2_->setText(ToQString(form_.SecondYearLabel()));
}

void TfmSelSei::ShowList() {
  // Set before scrolling, so that the row scrolled to exists in the model.
  sgDRL_->setRowCount(static_cast<int>(form_.ListRows.size()));
  plDRL_->setCurrentIndex(form_.ListRows.empty() ? 0 : 1);
  if (!form_.ListRows.empty()) {
    sgDRL_->scrollToItem(nullptr);
    // ListTopRow may lie past the end of a list that has become shorter: 7 with five rows becomes
    // 4. The max below catches a negative value.
    const int top = std::min(form_.ListTopRow, sgDRL_->rowCount() - 1);
    sgDRL_->scrollTo(sgDRL_->model()->index(std::max(0, top), 0), QAbstractItemView::PositionAtTop);
  }
  sgDRL_->viewport()->update();
  lbDRL_->setText(ToQString(form_.CountLabel()));
}

void TfmSelSei::ShowAll() {
  ShowGrids();
  ShowList();
}

// Works out every size from the unscaled constants and percent_, so it can run any number of times
// without sizes adding up. percent_ must be set before the call.
void TfmSelSei::ApplySizes() {
  int p = percent_;
  const auto s = [&p](int value) { return ScaleByPercent(value, p); };
  for (QTableWidget* g : grids_) {
    g->setFixedSize(s(kSelSeiGridWidth), s(kSelSeiGridHeight));
    g->setColumnWidth(0, s(kSelSeiNameWidth));
    for (int c = 1; c <= kSelSeiMeetings; ++c) g->setColumnWidth(c, s(kSelSeiCellWidth));
    // The style's minimum section size could otherwise keep rows and columns larger than asked.
    g->verticalHeader()->setMinimumSectionSize(1);
    g->verticalHeader()->setDefaultSectionSize(s(kSelSeiRowHeight));
    QFont f = g->font();
    // Whole-number arithmetic: 12 pixels at 150 percent give 18. The grids have a font of their
    // own, so the dialog's enlarged font does not reach this size.
    f.setPixelSize(kGridFontPixels * percent_ / 100);
    g->setFont(f);
  }
  sgDRL_->horizontalHeader()->setMinimumSectionSize(1);
  sgDRL_->horizontalHeader()->setDefaultSectionSize(s(kSelSeiListCellWidth));
  sgDRL_->setColumnWidth(0, s(kSelSeiListNameWidth));
  for (int c = 1; c <= kSelSeiMeetings; ++c) sgDRL_->setColumnWidth(c, s(kSelSeiListCellWidth));
  sgDRL_->verticalHeader()->setMinimumSectionSize(1);
  sgDRL_->verticalHeader()->setDefaultSectionSize(s(kSelSeiRowHeight));
  QFont f = sgDRL_->font();
  f.setPixelSize(kGridFontPixels * percent_ / 100);
  sgDRL_->setFont(f);
  // Adds up columns that were scaled one by one, as the table uses them; scaling the total instead
  // could differ by the rounding of each column.
  const int listWidth = s(kSelSeiListNameWidth) + kSelSeiMeetings * s(kSelSeiListCellWidth) + 4;
  sgDRL_->setMinimumWidth(listWidth);
  // Whole rows only: a height of 200 with rows of 18 gives 11. At least 1, even when the list is
  // lower than a row.
  form_.ListVisibleRows = std::max(1, sgDRL_->height() / s(kSelSeiRowHeight));
}

void TfmSelSei::ckbLargeClick(bool on) {
  const int to = on ? GetLargeScalePercent() : 100;
  if (to == percent_) return;
  QFont f = font();
  // Scaled from the first size, not the current one: 9 points at 150 percent are 13.5, and going
  // back to 100 gives exactly 9.
  f.setPointSizeF(baseFont_ * to / 100.0);
  setFont(f);
  // Must come before ApplySizes, which reads it; adjustSize then fits the window to the new grid
  // sizes.
  percent_ = to;
  ApplySizes();
  adjustSize();
}

void TfmSelSei::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A window can get further show events, for instance on return from being minimized. Running the
  // rest again would reset SelDone and move the window.
  if (shown_) return;
  shown_ = true;
  form_.SelDone = false;
  // The range comes before the value, because a spin box forces a value into its range. The max
  // keeps the range valid should CurYear lie below the first year.
  udYear_->setMaximum(std::max(kSelSeiFirstYear, Vlm().CurYear));
  {
    // Filling the box from the form must not come back as a change by the user; a value forced
    // into the range would otherwise overwrite SelYear.
    const QSignalBlocker quiet(udYear_);
    udYear_->setValue(form_.SelYear);
  }
  // View mode shows only the list with its "OK".
  const bool view = form_.SelMode == kSelSeiView;
  plRight_->setVisible(!view);
  btnOK_->setVisible(view);
  ShowAll();
  adjustSize();
  // After adjustSize, since centring needs the final width and height.
  CenterOnMainMonitor(this, width(), height(), false);
  if (view) btnOK_->setFocus();
}

// The cancel key works in two steps: the first press moves the focus to the Cancel button, the
// next one closes. In view mode that button is hidden, so the first press closes. True means the
// key is used up.
bool TfmSelSei::FormKeyDown(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    ShowHelpContext(kSelSeiHelpContext);
    return true;
  }
  if (!IsCancelKey(event)) return false;
  // The focus widget, not hasFocus: the dialog may not be the active window.
  if (form_.SelMode == kSelSeiView || focusWidget() == btnCancel_) {
    btnCancelClick();
  } else {
    btnCancel_->setFocus();
  }
  return true;
}

bool TfmSelSei::eventFilter(QObject* watched, QEvent* event) {
  for (int grid = 0; grid < 2; ++grid) {
    if (watched != grids_[grid] || event->type() != QEvent::KeyPress) continue;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
        key->key() == Qt::Key_Space) {
      const QModelIndex at = grids_[grid]->currentIndex();
      if (at.isValid()) {
        form_.ToggleCell(grid, at.row(), at.column());
        ShowAll();
      }
      // Used up even without a current cell; passed on, Enter could reach the dialog and press its
      // default button, ending the selection.
      return true;
    }
    // The focus is in a grid here, so this is always the first of the two steps and never closes.
    if (IsCancelKey(key)) {
      btnCancel_->setFocus();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TfmSelSei::keyPressEvent(QKeyEvent* event) {
  // The base class must not see a handled key: QDialog rejects on Escape, which would skip the
  // step to the Cancel button.
  if (!FormKeyDown(event)) QDialog::keyPressEvent(event);
}

void TfmSelSei::closeEvent(QCloseEvent* event) {
  // Closing by the title bar does not pass through btnCancelClick, so the selection is given up
  // here unless it was completed.
  if (!form_.SelDone) form_.CloseWithoutSelection();
  QDialog::closeEvent(event);
}

void TfmSelSei::btnDoneClick() {
  // Before accept, because the caller reads the form as soon as exec returns.
  form_.Finish();
  accept();
}

void TfmSelSei::btnCancelClick() {
  form_.CloseWithoutSelection();
  reject();
}

MeetingSelection RunSelSei(const SelectMeetingsReq& req, const OpenContext& ctx) {
  TVLM& v = Vlm();
  TfmSelSei dialog(static_cast<QWidget*>(ctx.owner));
  // The form is a member of the dialog, so this reference holds to the end of the function, after
  // exec too.
  SelSeiForm& f = dialog.form();
  // A stored year of 0 or less means none yet, and the current year is taken.
  f.SelYear = v.SelSeiYear > 0 ? v.SelSeiYear : v.CurYear;
  f.SelMode = static_cast<uint8_t>(req.mode);
  dialog.SetSelection(req.keys);
  if (f.SelMode == kSelSeiAdd) dialog.ClearSelection();
  dialog.exec();
  // Covers every way out that left SelDone false. After a cancel CloseWithoutSelection has run
  // already, so it must bear a second call.
  if (!f.SelDone) f.CloseWithoutSelection();
  // Stored after a cancel as well, so the next opening starts from the year last shown.
  v.SelSeiYear = f.SelYear;
  // The list is filled only when the selection was completed; otherwise the caller gets an empty
  // one with a false flag.
  return MeetingSelection{f.SelDone, f.SelDone ? f.SelList : std::vector<std::string>{}};
}

void RegisterAnalysisScreens(ScreenRegistry& registry) {
  // Ties the request type to RunSelSei, so that a SelectMeetingsReq given to the registry opens
  // this dialog.
  registry.Set<SelectMeetingsReq>(&RunSelSei);
}

}  // namespace zelq
