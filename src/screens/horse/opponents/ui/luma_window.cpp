/*
 * Builds a window whose grid is a copy of what list_ holds, and turns keys, clicks and menu items
 * into calls on that list or on other screens. OpenForHorse loads list_ and Refill copies its
 * cells into table items, which the cell delegate paints. The grid's current cell is mirrored in
 * col_ and row_, and the commands find their horse or run from these two. Because the items are
 * copies, a change of highlight, check horse or mark colour has to end in Refill to become
 * visible. The window is also a refresh receiver from construction to destruction.
 */
#include "screens/horse/opponents/ui/luma_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDrag>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/function_keys.h"
#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/shell_geometry.h"
#include "app/tvlm.h"
#include "app/ui/child_windows.h"
#include "app/ui/help_key.h"
#include "foundation/blank_text.h"
#include "foundation/clipboard.h"
#include "foundation/external_files.h"
#include "foundation/file_chooser.h"
#include "foundation/katakana_words.h"
#include "foundation/output_files.h"
#include "foundation/refresh_codes.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_trim.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/horse/opponents/ui/luma_cell_delegate.h"
#include "userdata/check_lists_state.h"
#include "userdata/ui/cell_drag.h"

namespace zelq {

namespace {
constexpr int kLumaImage = 1;
// Grid row r stands for place r - kLumaHeaderRows + 1, so the first row below the headers is place
// 1.
constexpr int kLumaRows = kLumaHeaderRows + kLumaPlaces;
constexpr int kLumaHelpContext = 22101;
}  // namespace

TfmLuma::TfmLuma(QWidget* parent) : ScreenWindow("fmLuma", parent) {
  SetHelpContext(this, kLumaHelpContext);
  setWindowTitle(Q(u8"対戦馬リスト"));
  auto* body = new QWidget(this);
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(2, 2, 2, 2);
  auto* top = new QHBoxLayout;
  sttBamei_ = new QLabel(body);
  sttBamei_->setObjectName(QStringLiteral("sttBamei"));
  sttBamei_->setContextMenuPolicy(Qt::CustomContextMenu);
  top->addWidget(sttBamei_);
  top->addStretch(1);
  spbOut_ = new QToolButton(body);
  spbOut_->setObjectName(QStringLiteral("spbOut"));
  spbOut_->setText(Q(u8"出力"));
  top->addWidget(spbOut_);
  auto* close = new QToolButton(body);
  close->setObjectName(QStringLiteral("spbClose"));
  close->setText(Q(u8"閉じる"));
  top->addWidget(close);
  layout->addLayout(top);
  empty_ = new QLabel(Q(u8"データ無し"), body);
  empty_->setObjectName(QStringLiteral("plNoData"));
  empty_->hide();
  empty_->installEventFilter(this);
  // It takes the keys when there is no list, so Escape closes it then too.
  empty_->setFocusPolicy(Qt::StrongFocus);
  empty_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  layout->addWidget(empty_, 1);
  dgLuma_ = new QTableWidget(body);
  dgLuma_->setObjectName(QStringLiteral("dgLuma"));
  dgLuma_->horizontalHeader()->hide();
  dgLuma_->verticalHeader()->hide();
  dgLuma_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  dgLuma_->setSelectionMode(QAbstractItemView::SingleSelection);
  dgLuma_->setContextMenuPolicy(Qt::CustomContextMenu);
  dgLuma_->installEventFilter(this);
  // A view does not own its delegate; the table is given as parent so that it deletes the
  // delegate.
  dgLuma_->setItemDelegate(new LumaCellDelegate(dgLuma_));
  layout->addWidget(dgLuma_, 1);
  layout->addWidget(new QLabel(
      Q(u8"着順表示は便宜的なもので、最下位等の場合には、失格・取消・競走中止等の場合もあります"),
      body));
  setWidget(body);

  pmTextOut_ = new QMenu(this);
  pmTextOut_->setObjectName(QStringLiteral("pmTextOut"));
  connect(pmTextOut_->addAction(Q(u8"CSV形式出力(縦方向に時系列)")), &QAction::triggered, this,
          [this] { WriteOutput(kLumaCsv); });
  connect(pmTextOut_->addAction(Q(u8"HTML形式出力(縦方向に時系列)")), &QAction::triggered, this,
          [this] { WriteOutput(kLumaHtml); });
  pmTextOut_->addSeparator();
  mmRaceMarkColor_ = pmTextOut_->addAction(Q(u8"レース印の指定色をレース名に反映させる"));
  mmRaceMarkColor_->setCheckable(true);
  // Set before the toggled signal is connected, otherwise the initial state would write the flag
  // back and call Refill on a list not yet opened.
  mmRaceMarkColor_->setChecked(TaisenbaSettings().WindowFlag.IsOn(kLumaRaceMarkColorFlag));
  connect(mmRaceMarkColor_, &QAction::toggled, this, [this](bool on) {
    TaisenbaSettings().WindowFlag.SetOn(kLumaRaceMarkColorFlag, on);
    Refill();
  });
  pmLuma_ = new QMenu(this);
  pmLuma_->setObjectName(QStringLiteral("pmLuma"));

  connect(spbOut_, &QToolButton::clicked, this, [this] { OutputMenu(); });
  connect(close, &QToolButton::clicked, this, [this] { CloseWindow(); });
  // The signal gives row then column, while SetCurrent takes column then row.
  connect(dgLuma_, &QTableWidget::currentCellChanged, this,
          [this](int r, int c, int, int) { SetCurrent(c, r); });
  // The cell is made current first because both commands read col_ and row_. A header cell leads
  // to the result of that run, a place cell to the horse in it.
  connect(dgLuma_, &QTableWidget::cellDoubleClicked, this, [this](int r, int c) {
    SetCurrent(c, r);
    if (row_ < kLumaHeaderRows) {
      ShowRunResult();
    } else {
      ShowCellHorse();
    }
  });
  // The menu is rebuilt before each popup, as its captions contain the current horse's name. The
  // connections below copy this lambda, since the local one ends with the constructor.
  const auto popupAt = [this](QWidget* w, const QPoint& at) {
    PreparePopup();
    pmLuma_->popup(w->mapToGlobal(at));
  };
  // A scroll area reports this position in viewport coordinates, so the viewport, not the table,
  // must map it to the screen.
  connect(dgLuma_, &QWidget::customContextMenuRequested, this,
          [this, popupAt](const QPoint& at) { popupAt(dgLuma_->viewport(), at); });
  connect(sttBamei_, &QWidget::customContextMenuRequested, this,
          [this, popupAt](const QPoint& at) { popupAt(sttBamei_, at); });
  // A place's horse name, and the name label's, drag out as text.
  InstallCellDrag(dgLuma_, [this](int row, int col) {
    // Converts the grid row to a place number. A cell without a slot yields an empty string.
    const LumaSlot* slot = list_.SlotAt(col, row - kLumaHeaderRows + 1);
    return slot == nullptr ? QString() : ToQString(TrimBlanks(slot->uma.UXName.view()));
  });
  sttBamei_->installEventFilter(this);
  Vlm().receivers().Add(this);
}

// Pairs with the Add in the constructor, so that no refresh goes to a destroyed window.
TfmLuma::~TfmLuma() { Vlm().receivers().Remove(this); }

// The list is loaded first because the caption, name, run count and cells used below all come from
// it. The window is shown last, when grid or empty label is already chosen and filled. The result
// is true even for a horse without runs, which gets the empty label.
bool TfmLuma::OpenForHorse(const O_UD& horse, std::string_view cardKeys,
                           WindowHistory::NodeId parent) {
  TVLM& v = Vlm();
  list_.OpenForHorse(horse, cardKeys);
  setWindowTitle(ToQString(list_.Caption()));
  // The client limits set the size, but never below 500 by 300.
  resize(std::max(500, v.ClientWidthLimit()), std::max(300, v.ClientHeightLimit()));
  move(ChildLeftDefault(), ChildTopDefault());
  // A parent of 0 means none was given, and the window is then registered under the general root.
  Register(parent != 0 ? parent : v.GeneralRoot, kLumaImage, list_.Caption());
  SetKeys(12, LumaFunctionKeyLabels(), [this](int code) { FunctionKeyPressed(code); });
  sttBamei_->setText(ToQString(list_.HorseName()));
  ShowNameLabel();
  // Exactly one of grid and empty label is visible, and that one takes the focus, so the event
  // filter receives the keys in both cases.
  const bool any = list_.RunCount() > 0;
  dgLuma_->setVisible(any);
  empty_->setVisible(!any);
  if (any) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Refill();
    QApplication::restoreOverrideCursor();
    // Starts at place 1 of run 1. Column 0 is no run, so run numbers and column numbers agree.
    dgLuma_->setCurrentCell(kLumaHeaderRows, 1);
    dgLuma_->setFocus();
  } else {
    empty_->setFocus();
  }
  ShowWindow();
  return true;
}

// Copies every cell of list_ into the table. It can be called again at any time after opening:
// existing items are overwritten in place, so the current cell survives while the run count is
// unchanged.
void TfmLuma::Refill() {
  // One column more than there are runs: 5 runs give columns 0 to 5, with the runs in 1 to 5.
  const int cols = list_.RunCount() + 1;
  dgLuma_->setRowCount(kLumaRows);
  dgLuma_->setColumnCount(cols);
  const QFontMetrics fm(dgLuma_->font());
  const int f = fm.height();
  // Widths follow the font: at a font height of 15 pixels column 0 gets 60 and each run column
  // 165.
  for (int c = 0; c < cols; ++c) dgLuma_->setColumnWidth(c, c == 0 ? 4 * f : 11 * f);
  for (int r = 0; r < kLumaRows; ++r) {
    dgLuma_->setRowHeight(r, f + 6);
    for (int c = 0; c < cols; ++c) {
      const LumaCell cell = list_.CellAt(c, r);
      auto* item = dgLuma_->item(r, c);
      // Items are created on the first fill only; setItem hands them to the table, which deletes
      // them.
      if (item == nullptr) {
        item = new QTableWidgetItem;
        dgLuma_->setItem(r, c, item);
      }
      item->setText(ToQString(cell.text));
      // The race mark of a header and the check type of a horse: drawn by
      // the delegate after the text.
      item->setData(luma_role::kBox, ToQString(cell.box));
      item->setData(luma_role::kBoxBack, ToQColor(cell.boxBack));
      item->setData(luma_role::kBoxFore, ToQColor(cell.boxFore));
      // Tells the delegate where the box goes: place rows get a badge at the right edge, header
      // rows a mark behind the text.
      item->setData(luma_role::kBadge, r >= kLumaHeaderRows);
      if (cell.buttonFace) {
        item->setBackground(dgLuma_->palette().button());
      } else {
        item->setBackground(ToQColor(cell.back));
        item->setForeground(ToQColor(cell.fore));
      }
    }
  }
}

// Keeps the previous cell when the new one is in column 0 or when Qt reports -1 for no current
// cell. Commands therefore go on acting on the last run cell that was chosen.
void TfmLuma::SetCurrent(int col, int row) {
  if (col < 1 || row < 0) return;
  col_ = col;
  row_ = row;
}

// In a header row the place number comes out as 0 or less, for example 0 in the last header row.
// Callers test the result for null before using it.
const LumaSlot* TfmLuma::CurrentSlot() { return list_.SlotAt(col_, row_ - kLumaHeaderRows + 1); }

// The name of the current place's horse, else the horse's own.
std::string TfmLuma::CurrentText() {
  const LumaSlot* s = CurrentSlot();
  return s == nullptr ? list_.HorseName() : std::string(TrimBlanks(s->uma.UXName.view()));
}

// Depends on the column alone, so it works from header and place rows alike.
void TfmLuma::ShowRunResult() {
  // col_ starts at 1 even when the list is empty, so the range has to be checked before Run is
  // called.
  if (col_ < 1 || col_ > list_.RunCount()) return;
  const OS_UD& run = list_.Run(col_);
  // Runs with these statuses open nothing.
  if (run.OSStatus == kRunReloadFailed || run.OSStatus >= kRunRaceMissing) return;
  DispRaceResultReq req{RunRaceKey(run), run.OSMonth.str() + run.OSDay.str(), list_.HorseKey(), {}};
  // Only this request carries the card keys; the race result opened from ShowCellHorse goes
  // without them.
  req.marked = list_.cardKeys();
  Vlm().Screens().Call(req, OpenContext{node(), this});
}

// Chooses one of three screens. A horse found by its pedigree number opens its data for this race.
// One not found opens the DispSankuUmaReq screen by key and name, or, if the run was overseas, the
// result of that race with this horse's key.
void TfmLuma::ShowCellHorse() {
  const LumaSlot* s = CurrentSlot();
  if (s == nullptr) return;
  const OS_UD& run = list_.Run(col_);
  const OpenContext ctx{node(), this};
  // The lookup works on a copy, so nothing it does to its argument can reach the list's own slot.
  UmaIndexEntry found = s->uma;
  const std::string key = s->uma.UXCode.str();
  const std::string_view code = run.OSJyoCD.view();
  // A course code beginning with a capital letter counts as overseas: "A4" does, "05" and an empty
  // code do not.
  const bool overseas = !code.empty() && code[0] >= 'A' && code[0] <= 'Z';
  if (Vlm().FindHorseByPedigreeNo(found) >= 0) {
    Vlm().Screens().Call(DispUmaDataForRaceReq{key, RunRaceKey(run), s->umaban}, ctx);
  } else if (!overseas) {
    Vlm().Screens().Call(DispSankuUmaReq{key, std::string(TrimBlanks(s->uma.UXName.view()))}, ctx);
  } else {
    Vlm().Screens().Call(
        DispRaceResultReq{RunRaceKey(run), run.OSMonth.str() + run.OSDay.str(), key, {}}, ctx);
  }
}

void TfmLuma::HighlightCurrent() {
  const LumaSlot* s = CurrentSlot();
  if (s == nullptr) return;
  // The grid is filled again only when the list reports a change.
  if (list_.ToggleHighlight(s->uma.UXCode.view())) Refill();
}

void TfmLuma::ShowKettoHyo() {
  const LumaSlot* s = CurrentSlot();
  // Without a horse in the current cell the command applies to the horse the list was opened for.
  // CheckCurrent and PreparePopup choose their key the same way.
  const std::string key = s != nullptr ? s->uma.UXCode.str() : list_.HorseKey();
  Vlm().Screens().Call(DispKettoHyoReq{key}, OpenContext{node(), this});
}

void TfmLuma::CheckCurrent(bool add) {
  const LumaSlot* s = CurrentSlot();
  const std::string key = s != nullptr ? s->uma.UXCode.str() : list_.HorseKey();
  if (add) {
    CheckHorses().AddCheckHorse(key, -1);
  } else {
    CheckHorses().DeleteCheckHorse(key);
  }
  // The key may belong to the list's own horse or to an opponent, who can stand in several
  // columns, so both the label and the whole grid are renewed.
  ShowNameLabel();
  Refill();
}

// The menu passes mode 1 for the memo file and 0 for the external file.
void TfmLuma::OpenFile(int mode) { ShowExternalFile(CurrentText(), {}, {}, 1, this, mode); }

void TfmLuma::CopyText() { CopyToClipboard(CurrentText()); }

// Clears the menu and builds it for the current cell. Clearing also deletes the old actions, which
// the menu owns, so no pointer to them may be kept.
void TfmLuma::PreparePopup() {
  pmLuma_->clear();
  const std::string text = CurrentText();
  const bool name = IsUmaNameWord(text);
  const QString t = ToQString(text);
  const LumaSlot* s = CurrentSlot();
  const std::string key = s != nullptr ? s->uma.UXCode.str() : list_.HorseKey();
  const bool checked = CheckHorses().FindCheckHorse(key) >= 0;
  const auto add = [this](const QString& caption, const char* object, auto fn) {
    QAction* a = pmLuma_->addAction(caption);
    a->setObjectName(QString::fromLatin1(object));
    connect(a, &QAction::triggered, this, fn);
    return a;
  };
  // Qt shows the part after the tab in the shortcut column but binds no key to it. The key itself
  // arrives through FunctionKeyPressed.
  add(Q(u8"ﾊｲﾗｲﾄ表示する\tF6"), "mmHighlight", [this] { HighlightCurrent(); });
  add(Q(u8"成績画面を表示する\tF9"), "mmResult", [this] { ShowRunResult(); });
  add(t + Q(u8"の血統表を表示する\tF11"), "mmKettoHyo", [this] { ShowKettoHyo(); });
  // The remaining items need a horse name; for other text the menu ends after the first three.
  if (!name) return;
  pmLuma_->addSeparator();
  add(t + Q(u8"のメモファイルを開く"), "mmMemo", [this] { OpenFile(1); });
  // Mode 2 is called here for its answer alone: the item that opens the file is offered only when
  // it returns true.
  if (ShowExternalFile(text, {}, {}, 1, this, 2)) {
    add(t + Q(u8"の外部ファイルを開く"), "mmOutside", [this] { OpenFile(0); });
  }
  add(t + Q(u8"をクリップボードにコピーする(&C)"), "mmCopy", [this] { CopyText(); });
  // Only the one of the two items that fits the horse's present state is offered.
  if (checked) {
    add(t + Q(u8"をチェック馬から外す"), "mmCheckDelete", [this] { CheckCurrent(false); });
  } else {
    add(t + Q(u8"をチェック馬に登録する"), "mmCheckAdd", [this] { CheckCurrent(true); });
  }
}

void TfmLuma::OutputMenu() {
  // The point is the button's lower left corner, so the menu opens beneath it.
  pmTextOut_->popup(spbOut_->mapToGlobal(QPoint(0, spbOut_->height())));
}

// Asks for the file name first and writes nothing if that is empty or the file cannot be opened.
// Any kind other than kLumaCsv gets the HTML chooser.
void TfmLuma::WriteOutput(int kind) {
  const std::string title = SJ(u8"対戦馬一覧・");
  const std::string name =
      kind == kLumaCsv ? SelectCsvOutputFile(title + SJ(u8"CSV形式出力ファイルの指定"), {})
                       : SelectHtmlOutputFile(title + SJ(u8"HTML形式出力ファイルの指定"), {});
  if (name.empty()) return;
  OutputTextFile file;
  if (!OpenOutputTextFile(name, &file, 0)) return;
  // Set only after the dialogs, so the wait cursor covers just the writing.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  list_.WriteOutput(kind, file);
  QApplication::restoreOverrideCursor();
  file.Close();
}

void TfmLuma::ShowNameLabel() {
  if (list_.NameLabelAqua()) {
    sttBamei_->setStyleSheet(
        QStringLiteral("background-color: %1; color: black;").arg(ToQColor(kLumaLightAqua).name()));
  } else {
    // An empty style sheet gives the label its normal look back after the aqua one.
    sttBamei_->setStyleSheet({});
  }
}

void TfmLuma::FunctionKeyPressed(int code) {
  switch (code) {
    case kKeyF6:
      HighlightCurrent();
      break;
    case kKeyF8:
      OutputMenu();
      break;
    case kKeyF9:
      ShowRunResult();
      break;
    case kKeyF11:
      ShowKettoHyo();
      break;
    case kKeyF12:
      CloseWindow();
      break;
    default:
      break;
  }
}

// Serves three widgets: the name label for dragging, and the grid or empty label for keys.
// Returning true keeps the event from the widget; everything else goes on to the base class.
bool TfmLuma::eventFilter(QObject* watched, QEvent* event) {
  if (watched == sttBamei_ && event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && !list_.HorseName().empty()) {
    // The drag begins on the press itself, without waiting for a movement, and exec returns when
    // it is over. The drag object takes ownership of the mime data.
    auto* drag = new QDrag(sttBamei_);
    auto* mime = new QMimeData;
    mime->setText(ToQString(list_.HorseName()));
    drag->setMimeData(mime);
    drag->exec(Qt::CopyAction);
    return true;
  }
  if ((watched == dgLuma_ || watched == empty_) && event->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(event);
    // Handled before the table sees the key, with the same split between header and place rows as
    // a double click.
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      if (row_ < kLumaHeaderRows) {
        ShowRunResult();
      } else {
        ShowCellHorse();
      }
      return true;
    }
    // Only the slash of the numeric keypad closes the window; the one on the main keyboard passes
    // through.
    if (k->key() == Qt::Key_Escape ||
        (k->key() == Qt::Key_Slash && (k->modifiers() & Qt::KeypadModifier))) {
      CloseWindow();
      return true;
    }
  }
  return ScreenWindow::eventFilter(watched, event);
}

void TfmLuma::closeEvent(QCloseEvent* event) { ScreenWindow::closeEvent(event); }

// A layout change affects the grid only, a change of check horses the name label as well. Other
// codes are ignored.
void TfmLuma::OnRefresh(int code, intptr_t) {
  if (code == kRefreshLayout) Refill();
  if (code == kRefreshCheckUma) {
    ShowNameLabel();
    Refill();
  }
}

void RegisterLumaScreens(ScreenRegistry& registry) {
  // The context serves twice: it creates the child window, and its parent becomes the node the
  // window is registered under.
  registry.Set<ShowOpponentsReq>([](const ShowOpponentsReq& r, const OpenContext& ctx) {
    auto* w = NewChildScreen<TfmLuma>(ctx);
    return w->OpenForHorse(r.horse, r.cardKeys, ctx.parent);
  });
}

}  // namespace zelq
