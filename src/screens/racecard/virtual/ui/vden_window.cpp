/*
 * Runs the window in which a virtual race card is put together: the horses live in maker_, and the
 * grid is only a picture of it. Menus, mouse signals, keys and drops lead to handlers, and those
 * shown here that change maker_ call RefreshList afterwards, which rebuilds every cell. Function
 * keys come in by two paths, the shell's key row and the event filter on the child widgets, and
 * both end in FunctionKey. OpenVdenMaker creates the window, puts it in the MDI area if there is
 * one, and only then calls OpenWithList, because placing and sizing act on the surrounding frame.
 */
#include "screens/racecard/virtual/ui/vden_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <filesystem>

#include "app/command_registry.h"
#include "app/enlarge_switches.h"
#include "app/function_keys.h"
#include "app/jockey_trainer_choosers.h"
#include "app/open_screens.h"
#include "app/shell_geometry.h"
#include "app/shell_lookups.h"
#include "app/tvlm.h"
#include "app/ui/font_mapping.h"
#include "foundation/blank_text.h"
#include "foundation/clipboard.h"
#include "foundation/cp932.h"
#include "foundation/file_chooser.h"
#include "foundation/number_parse.h"
#include "foundation/refresh_codes.h"
#include "foundation/screen_scale.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_files.h"
#include "foundation/ui/focused_text.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/racecard/virtual/vden_file.h"
#include "screens/racecard/virtual/vden_grid.h"

namespace zelq {
namespace {

constexpr int kVdenScreenNo = 19;  // its "拡大" switch: app/enlarge_switches.h

// Adds a menu entry that runs a callback. ctx is the context object of the connection, so the
// callback, which captures the window, can no longer run once ctx is destroyed. A shortcut given
// here works only while the focus is in a widget that holds the action or in one of its children;
// being in a menu is not enough, so BuildMenus also adds such actions to the window itself.
QAction* VdenAction(QMenu* menu, const char8_t* caption, const char* name, QObject* ctx,
                    std::function<void()> run, const QKeySequence& keys = {}) {
  QAction* a = menu->addAction(Q(caption));
  a->setObjectName(QString::fromLatin1(name));
  if (!keys.isEmpty()) {
    a->setShortcut(keys);
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  }
  QObject::connect(a, &QAction::triggered, ctx, std::move(run));
  return a;
}

}  // namespace

TfmVden::TfmVden(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(Q(u8"仮想出馬表作成"));
  setAcceptDrops(true);
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(2, 2, 2, 2);
  root->setSpacing(2);
  auto* bar = new QMenuBar(this);
  // BuildMenus fetches this bar back through layout()->menuBar(), so it has to be set before that
  // call.
  root->setMenuBar(bar);

  inputs_ = new QWidget(this);
  BuildInputs(inputs_);
  root->addWidget(inputs_);
  lbFileName_ = new QLabel(this);
  root->addWidget(lbFileName_);

  // Page 0 is the "no horses" label and page 1 the grid, in the order of the addWidget calls
  // below. RefreshList switches between them by these indexes.
  listArea_ = new QStackedWidget(this);
  auto* empty = new QLabel(Q(u8"出走馬未登録"), listArea_);
  empty->setAlignment(Qt::AlignCenter);
  dgVden_ = new QTableWidget(0, kVdenColumns, listArea_);
  dgVden_->setObjectName(QStringLiteral("dgVden"));
  dgVden_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  dgVden_->setSelectionMode(QAbstractItemView::SingleSelection);
  dgVden_->verticalHeader()->hide();
  dgVden_->horizontalHeader()->setStyleSheet(
      QStringLiteral("QHeaderView::section { background-color: blue; color: white; }"));
  dgVden_->horizontalHeader()->setSectionsClickable(true);
  dgVden_->setStyleSheet(
      QStringLiteral("QTableWidget::item:focus { background-color: rgb(255,255,128); border: 1px "
                     "solid maroon; }"));
  QStringList titles;
  for (int c = 0; c < kVdenColumns; ++c) titles << ToQString(VdenColumnTitle(c));
  dgVden_->setHorizontalHeaderLabels(titles);
  dgVden_->installEventFilter(this);
  dgVden_->setContextMenuPolicy(Qt::CustomContextMenu);
  listArea_->addWidget(empty);
  listArea_->addWidget(dgVden_);
  root->addWidget(listArea_, 1);

  BuildEntryPanel();
  root->addWidget(plUmaEdit_);

  auto* status = new QStatusBar(this);
  lbCount_ = new QLabel(status);
  lbSort_ = new QLabel(status);
  status->addWidget(lbCount_);
  status->addWidget(lbSort_, 1);
  root->addWidget(status);

  BuildMenus();
  // A click on a column title sorts maker_ and not the table, since the next RefreshList would
  // overwrite any order the table had by itself. Clicks made while the right button is down do not
  // sort.
  connect(dgVden_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
    if (!(QApplication::mouseButtons() & Qt::RightButton)) {
      QApplication::setOverrideCursor(Qt::WaitCursor);
      maker_.SortByColumn(column);
      QApplication::restoreOverrideCursor();
      RefreshList();
    }
  });
  // Column 0 is the mark column: a left press there flips the mark at once. Table rows count from
  // 0 and the maker's rows from 1, hence row + 1; EntryOfRow then turns the displayed row into an
  // entry, as sorting can make the two differ.
  connect(dgVden_, &QTableWidget::cellPressed, this, [this](int row, int column) {
    if (column == 0 && (QApplication::mouseButtons() & Qt::LeftButton)) {
      maker_.ToggleMark(maker_.EntryOfRow(row + 1));
      RefreshList();
    }
  });
  connect(dgVden_, &QTableWidget::cellDoubleClicked, this,
          [this](int row, int column) { GridDoubleClicked(row, column); });
  connect(dgVden_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { pmVden_->popup(dgVden_->viewport()->mapToGlobal(at)); });

  // Runs after all panels and menus are built, because a widget created later would not pass its
  // keys through eventFilter. The menus are caught as well, which is why eventFilter lets them go
  // first.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);

  // Restores the state that the destructor stores under the same screen number.
  ckbLarge_->setChecked(EnlargeSwitchOn(Vlm(), kVdenScreenNo));
  Vlm().receivers().Add(this);
  ShowInputs();
  RefreshList();
}

// Undoes the registrations made with Vlm(), so that it keeps no pointer to a destroyed window. The
// state of the enlarge box is saved here, while the check box still exists: child widgets are
// deleted later, by the QWidget base.
TfmVden::~TfmVden() {
  TVLM& v = Vlm();
  v.receivers().Remove(this);
  SetEnlargeSwitch(Vlm(), kVdenScreenNo, ckbLarge_->isChecked());
  // node_ is 0 if Open never ran, and the node may already have left the history, so both are
  // tested. The children are closed before their parent node is removed.
  if (node_ != 0 && v.IsHistoryNode(node_)) {
    v.History.CloseHistoryChildren(node_);
    v.RemoveHistoryNode(node_);
  }
  // closeEvent does the same, but a window deleted without being closed comes only through here.
  // The keys are reset only if this window still owns them, so another window's keys stay in
  // place.
  if (v.FunctionKeys.window() == static_cast<HistoryWindow*>(this)) v.ResetFunctionKeys();
}

void TfmVden::BuildMenus() {
  auto* bar = qobject_cast<QMenuBar*>(layout()->menuBar());
  QMenu* file = bar->addMenu(Q(u8"ファイル(&F)"));
  VdenAction(file, u8"仮想出馬表をファイルへ保存(&S)", "mmSaveFile", this, [this] { SaveFile(); });
  VdenAction(file, u8"仮想出馬表ファイルの読込み(&L)", "mmReadFile", this, [this] { ReadFile(); });
  // Ctrl+V works in the window; an edit box takes it for itself.
  addAction(VdenAction(
      file, u8"クリップボードから仮想出馬表の読み込み", "mmReadClipBoard", this,
      [this] { ReadClipboard(); }, QKeySequence(Qt::CTRL | Qt::Key_V)));
  file->addSeparator();
  VdenAction(file, u8"馬名リストファイルの読込み", "mmReadBameiList", this,
             [this] { ReadNameListFile(); });
  VdenAction(file, u8"クリップボードから馬名リストの読込み", "mmReadBameiClip", this,
             [this] { ReadNameListClipboard(); });
  file->addSeparator();
  VdenAction(file, u8"仮想出馬表作成を閉じる(&X)", "Close1", this, [this] { CloseWindow(); });

  QMenu* card = bar->addMenu(Q(u8"出馬表(&D)"));
  VdenAction(card, u8"仮想出馬表を開く", "mmOpenDenma", this, [this] { OpenCard(); });
  VdenAction(card, u8"出馬表分析", "mmAden", this, [this] { OpenAnalysis(); });

  QMenu* horses = bar->addMenu(Q(u8"馬(&U)"));
  // The argument of ShowEntryPanel chooses the mode: false to add a horse, true to edit one. F3
  // and F2 use the same two values.
  VdenAction(horses, u8"馬データの追加入力", "mmInputUma", this, [this] { ShowEntryPanel(false); });
  VdenAction(horses, u8"馬データの編集", "mmEditUma", this, [this] { ShowEntryPanel(true); });
  VdenAction(horses, u8"騎手空欄に前走の騎手を取り込む", "mmSetKisi", this,
             [this] { SetJockeys(); });
  QMenu* weights = horses->addMenu(Q(u8"斤量の一括設定"));
  VdenAction(weights, u8"指定した同一斤量", "mmSetAllKinryo", this, [this] { SetWeights(0); });
  VdenAction(weights, u8"指定した同一斤量(牝馬-2k)", "N2k1", this, [this] { SetWeights(1); });
  VdenAction(weights, u8"馬齢重量", "N11", this, [this] { SetWeights(2); });
  horses->addSeparator();
  VdenAction(horses, u8"全馬をリストから削除", "mmDelAll", this, [this] { DeleteAll(); });
  VdenAction(horses, u8"全マークのクリア", "mmClearAllMark", this, [this] { ClearMarks(); });
  VdenAction(horses, u8"マーク馬をリストから削除", "mmDelMarkUma", this,
             [this] { DeleteMarked(); });

  pmVden_ = new QMenu(this);
  VdenAction(pmVden_, u8"馬データの編集", "pmEditUma", this, [this] { ShowEntryPanel(true); });
  VdenAction(pmVden_, u8"馬データの表示", "pmDispUmaData", this, [this] { ShowHorseData(); });
  VdenAction(pmVden_, u8"前走の騎手を取り込む", "pmSetKisi", this, [this] { SetJockeyOfCursor(); });
  VdenAction(
      pmVden_, u8"マーク オン/オフ", "pmMark", this, [this] { ToggleMarkOfCursor(); },
      QKeySequence(Qt::CTRL | Qt::Key_M));
  VdenAction(
      pmVden_, u8"リストから削除", "pmDelUma", this, [this] { DeleteHorseOfCursor(); },
      QKeySequence(Qt::SHIFT | Qt::Key_Delete));
  pmVden_->addSeparator();
  VdenAction(pmVden_, u8"閉じる", "Close2", this, [this] { CloseWindow(); });
  // The pop-up's keys work in the window without the pop-up open.
  addActions(pmVden_->actions());
}

// Copies the whole state of maker_ into the table, the count and the sort text. Call it after any
// change to maker_; nothing updates the grid by itself.
void TfmVden::RefreshList() {
  const int n = static_cast<int>(maker_.entries.size());
  // u is the pixel width of one half-width character, at least 4. Row height and column width
  // follow from it, and ArrangeWindow sets the font to 2 * u pixels to match.
  const int u = std::max(4, Vlm().GridFontSize(0));
  dgVden_->setRowCount(n);
  // A table cell has margins of its own beside the text.
  const QFontMetrics fm(dgVden_->font());
  // The wider of two estimates wins, so text is not cut when the real font is broader than u. For
  // 10 characters with u = 9 and CellSize = 2 the first gives 90 + 2 + 4 = 96; if ten zeros
  // measure 95 pixels the second gives 107, and 107 is used.
  for (int c = 0; c < kVdenColumns; ++c) {
    const int chars = VdenColumnChars(c);
    dgVden_->setColumnWidth(c,
                            std::max(chars * u + Vlm().MainWindow.CellSize + 4,
                                     fm.horizontalAdvance(QString(chars, QLatin1Char('0'))) + 12));
  }
  const QColor grid = ToQColor(static_cast<Color>(Vlm().MainWindow.BackColor));
  for (int r = 1; r <= n; ++r) {
    dgVden_->setRowHeight(r - 1, 2 * u + 2);
    for (int c = 0; c < kVdenColumns; ++c) {
      const VdenCell cell = VdenCellOf(maker_, c, r);
      // Items are reused between refreshes and created only for cells that have none yet. The
      // table owns them after setItem and deletes those of rows that setRowCount removes.
      auto* item = dgVden_->item(r - 1, c);
      if (item == nullptr) {
        item = new QTableWidgetItem;
        dgVden_->setItem(r - 1, c, item);
      }
      item->setText(ToQString(cell.text));
      item->setForeground(ToQColor(cell.font));
      // A cell without a background of its own takes the main window's colour. It is set each
      // time, because a reused item may still carry the colour of another horse.
      item->setBackground(cell.ownBack ? ToQColor(cell.back) : grid);
    }
  }
  listArea_->setCurrentIndex(n > 0 ? 1 : 0);
  lbCount_->setText(ToQString(maker_.CountText()));
  lbSort_->setText(ToQString(maker_.SortText()));
}

// Without a current cell currentRow() is -1, so the maker is asked for row 0, which lies before
// its first row.
int TfmVden::CursorEntry() const { return maker_.EntryOfRow(dgVden_->currentRow() + 1); }

// A layout change needs new fonts and a new size, and ArrangeWindow refreshes the list itself; the
// other code only needs the cells redrawn.
void TfmVden::OnRefresh(int code, intptr_t) {
  if (code == kRefreshLayout) ArrangeWindow();
  if (code == kRefreshKCCheck) RefreshList();
}

void TfmVden::ShowWindow() {
  QWidget* f = Frame();
  f->show();
  f->raise();
  f->activateWindow();
}

// Inside an MDI area the frame has to be closed, or an empty one could stay behind. The frame
// closes its inner widget first and stays open if that refuses, so the question in closeEvent
// still applies.
void TfmVden::CloseWindow() {
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
    sub->close();
  } else {
    close();
  }
}

// The widget to move, size and raise: the MDI sub-window if there is one, else this window itself.
QWidget* TfmVden::Frame() {
  return qobject_cast<QMdiSubWindow*>(parentWidget()) != nullptr ? parentWidget() : this;
}

void TfmVden::Open(WindowHistory::NodeId parent) {
  setWindowTitle(Q(u8"仮想出馬表作成"));
  node_ = Vlm().AddHistoryNode(parent, this, 2, SJ(u8"仮想出馬表作成"));
  Frame()->move(ChildLeftDefault(), ChildTopDefault());
  ArrangeWindow();
  RefreshList();
  ShowWindow();
  InstallFunctionKeys();
}

// The window is opened first and filled afterwards, hence the second refresh. The size set by Open
// still fits, since column widths depend on the column and the font and not on the horses.
void TfmVden::OpenWithList(WindowHistory::NodeId parent, const std::vector<std::string>& lines) {
  Open(parent);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  maker_.AddHorsesFromList(lines);
  QApplication::restoreOverrideCursor();
  RefreshList();
}

void TfmVden::ArrangeWindow() {
  TVLM& v = Vlm();
  // The scale is applied to the application font and not to the current one, so repeated calls do
  // not add up. At 150 percent a 9 point font becomes 13.5 each time.
  const int scale = ckbLarge_->isChecked() ? GetLargeScalePercent() : 100;
  QFont f = QApplication::font();
  f.setPointSizeF(f.pointSizeF() * scale / 100.0);
  for (QWidget* w : findChildren<QWidget*>()) {
    // The grid and its direct children are left out: they use the fixed-pitch font set below,
    // whose size comes from GridFontSize and not from the enlarge box.
    if (w != dgVden_ && w->parentWidget() != dgVden_) w->setFont(f);
  }
  // The grid's fixed-pitch font: a half-width character is one unit wide.
  QFont gf = MapFont(SJ(u8"ＭＳ ゴシック"), 9);
  // A full-width character is as wide as the font is high, so 2 * u pixels make a half-width one u
  // wide: GridFontSize 9 gives 18 pixels and 9 per character. RefreshList has to follow, as it
  // measures this font for the column widths.
  gf.setPixelSize(2 * std::max(4, v.GridFontSize(0)));
  dgVden_->setFont(gf);
  RefreshList();
  QWidget* frame = Frame();
  // A maximized frame keeps its size; only the fonts and columns have changed by then.
  if (frame->isMaximized()) return;
  int columns = 0;
  for (int c = 0; c < kVdenColumns; ++c) columns += dgVden_->columnWidth(c);
  const int width =
      std::max({columns + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 20,
                inputs_->sizeHint().width() + 20, plUmaEdit_->sizeHint().width() + 20});
  frame->resize(v.ClampChildWidth(width), std::max(v.ClientHeightLimit(), 200));
}

// Claims the shell's function-key row for this window. A key chosen there first brings the window
// forward, then goes the same way as a key typed in it.
void TfmVden::InstallFunctionKeys() {
  std::vector<std::string> labels(12);
  const char8_t* const kLabels[] = {u8" 馬 編集", u8" 馬 追加", u8"馬データ", u8"前走騎手",
                                    u8"出馬分析", u8"",         u8"ﾌｧｲﾙ保存", u8"ﾌｧｲﾙ読込",
                                    u8"仮想出馬", u8"馬名ﾘｽﾄ",  u8"閉じる"};
  // labels[0] belongs to F1 and stays empty; kLabels begins with F2, hence i + 1. kLabels[6], the
  // save key, lands in labels[7], which is F8. A change of order here has to be matched in
  // FunctionKey.
  for (int i = 0; i < 11; ++i) labels[static_cast<size_t>(i + 1)] = detail::SjisFromU8(kLabels[i]);
  Vlm().SetFunctionKeys(
      static_cast<HistoryWindow*>(this),
      [this](void*, int code) {
        ShowWindow();
        FunctionKey(code);
      },
      12, labels);
}

// Reached from changeEvent and, in an MDI area, from the callback that OpenVdenMaker hands to the
// sub-window, so it has to stand being called more than once.
void TfmVden::Activated() {
  ChildWindowActivated(node_, [this] { InstallFunctionKeys(); });
}

void TfmVden::FunctionKey(int code) {
  switch (code) {
    case kKeyF2:
      ShowEntryPanel(true);
      break;
    case kKeyF3:
      ShowEntryPanel(false);
      break;
    case kKeyF4:
      ShowHorseData();
      break;
    case kKeyF5:
      SetJockeys();
      break;
    case kKeyF6:
      OpenAnalysis();
      break;
    case kKeyF8:
      SaveFile();
      break;
    case kKeyF9:
      ReadFile();
      break;
    case kKeyF10:
      OpenCard();
      break;
    case kKeyF11:
      ReadNameListFile();
      break;
    case kKeyF12:
      CloseWindow();
      break;
    default:
      break;
  }
}

// Also serves Enter in the grid, where row is -1 if there is no current cell. Column 0 is left out
// because a press there already flips the mark; column 1 shows the horse's data and the others
// open the entry panel for editing.
void TfmVden::GridDoubleClicked(int row, int column) {
  if (row < 0 || column < 1) return;
  if (column == 1) {
    ShowHorseData();
  } else {
    ShowEntryPanel(true);
  }
}

// Sees the events of the child widgets before they do; returning true keeps an event from the
// widget. The order of tests matters: grid keys and the Enter chain come first, then the keys that
// hold for the whole window.
bool TfmVden::eventFilter(QObject* watched, QEvent* event) {
  // An open menu keeps its own keys (Escape closes the menu, not the window).
  if (qobject_cast<QMenu*>(watched) != nullptr) return QWidget::eventFilter(watched, event);
  if (event->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(event);
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    if (watched == dgVden_ && enter) {
      GridDoubleClicked(dgVden_->currentRow(), dgVden_->currentColumn());
      return true;
    }
    if (watched == dgVden_ && k->key() == Qt::Key_Space && k->modifiers() == Qt::NoModifier) {
      ShowEntryPanel(true);
      return true;
    }
    // In the entry panel Enter moves from the name to the jockey, to the
    // weight and to "OK".
    if (enter && plUmaEdit_->isVisible()) {
      QObject* w = watched;
      // An editable combo box takes its typing in an inner line edit, so the key may arrive at
      // either object and both are compared.
      if (w == cbUmaName_ || w == cbUmaName_->lineEdit()) {
        cbKisi_->setFocus();
        return true;
      }
      if (w == cbKisi_ || w == cbKisi_->lineEdit()) {
        edKinryo_->setFocus();
        return true;
      }
      if (w == edKinryo_ || w == udKinryo_) {
        btnOk_->setFocus();
        return true;
      }
    }
  }
  if (event->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(event);
    const bool shift = (k->modifiers() & Qt::ShiftModifier) != 0;
    if (k->key() >= Qt::Key_F2 && k->key() <= Qt::Key_F12) {
      // Key codes F1 to F12 are consecutive, so the difference plus one is the key's number: F8
      // gives 8. With Shift held nothing runs, yet the key is still consumed.
      if (!shift) FunctionKey(k->key() - Qt::Key_F1 + 1);
      return true;
    }
    // Escape or the keypad's "/": the entry panel goes, else the window.
    if (k->key() == Qt::Key_Escape ||
        (k->key() == Qt::Key_Slash && (k->modifiers() & Qt::KeypadModifier) != 0)) {
      // With the entry panel open, a first Escape only hides it and a second one closes the
      // window, which may still ask.
      if (plUmaEdit_->isVisible()) {
        HideEntryPanel();
      } else {
        CloseWindow();
      }
      return true;
    }
    // The key row is told about the new modifier state, but the press is not consumed and still
    // reaches the widget.
    if (k->key() == Qt::Key_Shift || k->key() == Qt::Key_Control) {
      Vlm().FunctionKeys.UpdateFunctionKeyRow(shift, (k->modifiers() & Qt::ControlModifier) != 0);
      Vlm().NotifyShell();
    }
  } else if (event->type() == QEvent::KeyRelease) {
    FollowKeyRelease(*static_cast<QKeyEvent*>(event));
  }
  return QWidget::eventFilter(watched, event);
}

void TfmVden::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    TVLM& v = Vlm();
    QWidget* frame = Frame();
    if (frame != this) {
      const ChildPlace at = v.ChildActivationPlace({frame->x(), frame->y()}, frame->isMaximized());
      // Moves the frame only if the wanted place differs from the present one, which avoids
      // needless move events on each activation.
      if (at.left != frame->x() || at.top != frame->y()) frame->move(at.left, at.top);
    }
    Activated();
  }
  QWidget::changeEvent(event);
}

void TfmVden::closeEvent(QCloseEvent* event) {
  TVLM& v = Vlm();
  // Asks only if there are horses to lose and Vlm() is not closing; any answer but yes keeps the
  // window open. The function keys are given up after this point, so a refused close leaves them
  // working.
  if (!maker_.entries.empty() && !v.Closing &&
      v.messenger().Ask(SJ(u8" 仮想出馬表作成を終了しますか？  "), Buttons::kYesNo) !=
          Answer::kYes) {
    event->ignore();
    return;
  }
  if (v.FunctionKeys.window() == static_cast<HistoryWindow*>(this)) v.ResetFunctionKeys();
  event->accept();
}

// Qt delivers a drop only if the drag was accepted here. A local file comes before text, as in
// dropEvent, and text counts only if it passes IsDragUmaName once trimmed.
void TfmVden::dragEnterEvent(QDragEnterEvent* event) {
  const QMimeData* m = event->mimeData();
  if (m->hasUrls() && !m->urls().isEmpty() && m->urls().first().isLocalFile()) {
    event->acceptProposedAction();
  } else if (m->hasText() && IsDragUmaName(FromQString(m->text().trimmed()))) {
    event->acceptProposedAction();
  }
}

void TfmVden::dropEvent(QDropEvent* event) {
  const QMimeData* m = event->mimeData();
  if (m->hasUrls() && !m->urls().isEmpty() && m->urls().first().isLocalFile()) {
    // The first file dropped from the desktop is a virtual-card text.
    const std::filesystem::path p(m->urls().first().toLocalFile().toStdString());
    event->acceptProposedAction();
    LoadFile(PathToSjis(p));
    return;
  }
  if (m->hasText()) {
    event->acceptProposedAction();
    // Trimmed just as in dragEnterEvent, so the name added is the one that was tested.
    maker_.AddHorseByName(FromQString(m->text().trimmed()));
    RefreshList();
  }
}

// The caller must not delete the result: WA_DeleteOnClose frees the window when it closes, and the
// pointer is dead from then on. Without an MDI area the maker is a top-level window and Frame()
// returns the maker itself.
TfmVden* OpenVdenMaker(QWidget* owner, const std::vector<std::string>& lines) {
  QMdiArea* area = WorkspaceOf(owner);
  auto* maker = new TfmVden;
  if (area != nullptr) AddChildSubWindow(area, maker, [maker] { maker->Activated(); });
  maker->OpenWithList(Vlm().RaceCardRoot, lines);
  return maker;
}

// Makes the window reachable in two ways: by a request that brings a list of names, and by a menu
// command that passes none. In both, ctx.owner has to point to a QWidget, as the cast checks
// nothing at run time.
void RegisterVdenMaker(ScreenRegistry& registry) {
  registry.Set<DispVdenMakerReq>([](const DispVdenMakerReq& r, const OpenContext& ctx) {
    return OpenVdenMaker(static_cast<QWidget*>(ctx.owner), r.names) != nullptr;
  });
  Commands().Add({"mmVden", 0, SJ(u8"ファイル(&F)"), SJ(u8"仮想出馬表(&V)"), false, false,
                  [](const OpenContext& ctx) {
                    Vlm().ShowMenuPanel(false);
                    OpenVdenMaker(static_cast<QWidget*>(ctx.owner));
                  }});
}

}  // namespace zelq
