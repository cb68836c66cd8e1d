/*
 * Builds the horse search window and runs its list view. Horses are held in list_ and the current
 * tab's columns in columns_, and model_ puts the two together for grid_. After a load the code
 * calls ResetModel, UpdateRowCount and UpdateControls in that order, so the cursor is restored
 * first, then the grid or the "no data" page is chosen, then the buttons and status texts follow.
 * A tab change runs BuildTabItems and then ApplyLayout, which needs the new columns. The display
 * switches live in flags_, a copy of the settings that is written back by StoreWindowSettings.
 * Toolbar buttons, menu items and keys largely meet in FunctionKey.
 */
#include "screens/horse/search/ui/suma_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "app/function_keys.h"
#include "app/shell_geometry.h"
#include "app/tvlm.h"
#include "app/ui/font_mapping.h"
#include "app/ui/wait_window.h"
#include "foundation/refresh_codes.h"
#include "foundation/run_texts.h"
#include "foundation/screen_scale.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/flow_layout.h"
#include "foundation/ui/grid_cursor.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/frozen_columns.h"
#include "foundation/ui/qt_text.h"
#include "screens/horse/search/suma_cells.h"
#include "screens/horse/search/suma_items.h"
#include "screens/horse/search/suma_settings.h"
#include "screens/horse/search/suma_lower_panel.h"
#include "screens/horse/search/ui/suma_grid.h"
#include "screens/horse/search/ui/suma_lower_view.h"
#include "screens/horse/search/ui/suma_summary_view.h"
#include "screens/horse/search/ui/suma_srsel_window.h"
#include "userdata/check_lists_state.h"

namespace zelq {

namespace {

constexpr int kSumaImage = 3;
// Shown for 1.8 seconds.
constexpr int kSumaMessageMs = 1800;

// Takes no focus, so a click on the button leaves the keyboard with the grid or whatever else had
// it.
QToolButton* SumaButton(QWidget* parent, const char* name, const char8_t* text) {
  QToolButton* b = NamedToolButton(parent, name, text);
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

// The menu items that follow the window's switches (WindowFlag positions).
constexpr FlagOptionItem kSumaViewItems[] = {
    {"mmDispNo", u8"行番号を表示する", suma_flag::kRowNumbers},
    {"mmYokoKei", u8"横罫線を表示する", suma_flag::kHorizontalLines},
    {"mmTateKei", u8"縦罫線を表示する", suma_flag::kVerticalLines},
    {"mmUseStripe", u8"背景色をストライプ表示にする", suma_flag::kStripes},
    {"mmUseLineCursor", u8"カーソル行にアンダーラインを表示する", suma_flag::kUnderline},
    {"mmLarge", u8"この画面の表以外の文字等をを拡大する", suma_flag::kLarge},
};

}  // namespace

// Builds the widgets first and connects their signals afterwards, so filling the tab bar does not
// yet run BuildTabItems or ApplyLayout. Nothing is loaded here: the opener goes on with
// StartByMode, OpenKeyList or one of the calls that open a list by relation.
TfmSuma::TfmSuma(QWidget* parent) : ScreenWindow("fmSuma", parent), flags_(SumaSettings().WindowFlag) {
  setWindowTitle(Q(u8"馬データ検索"));
  setAttribute(Qt::WA_DeleteOnClose);
  // pointSizeF() is -1 for a font sized in pixels; 9 points then serves as the base that
  // ApplyLayout scales.
  basePointSize_ = font().pointSizeF() > 0 ? font().pointSizeF() : 9;
  auto* body = new QWidget;
  auto* top = new QVBoxLayout(body);
  top->setContentsMargins(2, 2, 2, 2);
  auto* bar = new QMenuBar(body);
  top->setMenuBar(bar);

  // Rows that go on below where the window is narrow.
  auto* toolRow = new QWidget(body);
  auto* tools = new FlowLayout(toolRow);
  tools->setContentsMargins(0, 0, 0, 0);
  searchButton_ = SumaButton(body, "spbSearch", u8"検索");
  listButton_ = SumaButton(body, "spbList", u8"一覧");
  tallyButton_ = SumaButton(body, "spbSummary", u8"集計");
  // One of the two views is always chosen.
  auto* views = new QButtonGroup(body);
  for (QToolButton* b : {listButton_, tallyButton_}) {
    b->setCheckable(true);
    views->addButton(b);
  }
  listButton_->setChecked(true);
  historyButton_ = SumaButton(body, "spbUmaGroup", u8"戦歴");
  fixLeft_ = SumaButton(body, "spbFixLeft", u8"左項目固定");
  fixLeft_->setCheckable(true);
  itemSetting_ = SumaButton(body, "spbItemSet", u8"★項目設定");
  lowerButton_ = SumaButton(body, "spbUDP", u8"下パネル");
  textOut_ = SumaButton(body, "spbTextOut", u8"出力");
  textOut_->setToolTip(Q(u8"各種ファイルに出力する"));
  lowerButton_->setCheckable(true);
  markLabel_ = new QLabel(Q(u8"マーク"), body);
  markLabel_->setObjectName("lbMark");
  backMark_ = SumaButton(body, "spbBackMark", u8"↑前のマーク馬");
  nextMark_ = SumaButton(body, "spbNextMark", u8"↓次のマーク馬");
  clearMarks_ = SumaButton(body, "spbClearAllMark", u8"クリア");
  searchBack_ = SumaButton(body, "spbSrBack", u8"↑前方同条件検索");
  searchNext_ = SumaButton(body, "spbSrNext", u8"↓後方同条件検索");
  readData_ = SumaButton(body, "spbReadData", u8"馬データ読込");
  readList_ = SumaButton(body, "spbReadList", u8"リスト読込");
  addLoad_ = new QCheckBox(Q(u8"追加読込"), body);
  addLoad_->setObjectName("ckbAddRead");
  addLoad_->setFocusPolicy(Qt::NoFocus);
  for (QToolButton* b : {readData_, readList_}) tools->addWidget(b);
  tools->addWidget(addLoad_);
  // Hidden until StartByMode finds start mode 0, the only mode there that shows them.
  for (QWidget* w : {static_cast<QWidget*>(readData_), static_cast<QWidget*>(readList_), static_cast<QWidget*>(addLoad_)}) {
    w->hide();
  }
  for (QToolButton* b : {searchButton_, searchBack_, searchNext_, listButton_, tallyButton_, historyButton_}) {
    tools->addWidget(b);
  }
  tools->addWidget(markLabel_);
  for (QToolButton* b : {backMark_, nextMark_, clearMarks_, fixLeft_, itemSetting_, lowerButton_, textOut_}) {
    tools->addWidget(b);
  }
  BuildLayoutControls(tools);
  top->addWidget(toolRow);

  tabs_ = new QTabBar(body);
  tabs_->setObjectName("tcSuma");
  tabs_->setFocusPolicy(Qt::NoFocus);
  tabs_->setUsesScrollButtons(true);
  for (int t = 0; t < kSumaFirstUserTab; ++t) tabs_->addTab(ToQString(SumaBuiltInTabTitle(t)));
  const SumaState& settings = SumaSettings();
  // The user tabs follow the built-in ones, so user tab n has the tab index kSumaFirstUserTab + n.
  // An empty stored layout is replaced by the default in layouts_ only; the settings are not
  // touched here.
  for (int n = 0; n < kSumaUserTabCount; ++n) {
    tabs_->addTab(ToQString(SumaUserTabTitle(n, settings.TabTitle[static_cast<size_t>(n)])));
    const std::string& stored = settings.DispFieldFlag[static_cast<size_t>(n)];
    layouts_[static_cast<size_t>(n)] = stored.empty() ? SumaDefaultUserLayout(n) : stored;
  }
  top->addWidget(tabs_);

  stack_ = new QStackedWidget(body);
  grid_ = new QTableView(stack_);
  grid_->setObjectName("dgSuma");
  model_ = new SumaModel(list_, columns_, flags_, this);
  model_->search = &searchData_;
  grid_->setModel(model_);
  delegate_ = new SumaGridDelegate(model_, flags_, grid_);
  grid_->setItemDelegate(delegate_);
  frozen_ = new FrozenColumns(grid_);
  grid_->verticalHeader()->hide();
  grid_->setSelectionMode(QAbstractItemView::ContiguousSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->installEventFilter(this);
  FrameCursorCell(grid_);
  empty_ = NoDataLabel(stack_, Q(u8"データがありません"));
  empty_->installEventFilter(this);
  stack_->addWidget(grid_);
  stack_->addWidget(empty_);
  top->addWidget(stack_, 1);
  summary_ = new SumaSummaryView(this, body);
  summary_->hide();
  top->addWidget(summary_, 1);
  tools->addWidget(summary_->toolPanel());
  lower_ = new SumaLowerView(body);
  lower_->hide();
  top->addWidget(lower_);

  // A child of the stack but not one of its pages, so it floats over the grid or the "no data"
  // text and PlaceMessagePanel has to position it by hand.
  message_ = new QLabel(stack_);
  message_->setObjectName("plMessage");
  message_->setAlignment(Qt::AlignCenter);
  message_->setStyleSheet(QStringLiteral("QLabel { background-color: #80FF80; border: 1px solid gray; padding: 8px; }"));
  message_->hide();
  messageTimer_ = new QTimer(this);
  messageTimer_->setSingleShot(true);
  connect(messageTimer_, &QTimer::timeout, this, [this] { HideMessagePanel(); });

  auto* statusBar = new QWidget(body);
  auto* statusRow = new FlowLayout(statusBar);
  statusRow->setContentsMargins(0, 0, 0, 0);
  const char* const names[] = {"plStbSuma0", "plStbSuma1", "plStbSuma2"};
  for (size_t i = 0; i < status_.size(); ++i) {
    status_[i] = SunkenPanelLabel(statusBar, names[i]);
    statusRow->addWidget(status_[i]);
  }
  top->addWidget(statusBar);
  setWidget(body);

  QMenu* file = bar->addMenu(Q(u8"ファイル(&F)"));
  edit_ = bar->addMenu(Q(u8"編集(&E)"));
  search_ = bar->addMenu(Q(u8"検索(&S)"));
  tools_ = bar->addMenu(Q(u8"ﾂｰﾙ(&T)"));
  QMenu* view = bar->addMenu(Q(u8"表示(&V)"));
  BuildMenus(file, view);

  connect(tabs_, &QTabBar::currentChanged, this, [this](int) {
    BuildTabItems();
    ApplyLayout();
  });
  connect(searchButton_, &QToolButton::clicked, this, [this] { FunctionKey(6); });
  connect(listButton_, &QToolButton::clicked, this, [this] { spbListClick(false); });
  connect(tallyButton_, &QToolButton::clicked, this, [this] { spbListClick(true); });
  connect(historyButton_, &QToolButton::clicked, this, [this] { FunctionKey(5); });
  connect(fixLeft_, &QToolButton::toggled, this, [this] { spbFixedNameClick(); });
  connect(itemSetting_, &QToolButton::clicked, this, [this] { spbSelDispItemClick(); });
  connect(lowerButton_, &QToolButton::clicked, this, [this] { mnUDPClick(); });
  connect(textOut_, &QToolButton::clicked, this, [this] { mnTextOutClick(); });
  connect(lower_->typeBox(), &QCheckBox::toggled, this, [this] { ShowLowerPanel(); });
  connect(backMark_, &QToolButton::clicked, this, [this] { mnBackMarkClick(); });
  connect(nextMark_, &QToolButton::clicked, this, [this] { mnNextMarkClick(); });
  connect(clearMarks_, &QToolButton::clicked, this, [this] { spbClearAllMarkClick(); });
  connect(readData_, &QToolButton::clicked, this, [this] { FunctionKey(3); });
  connect(readList_, &QToolButton::clicked, this, [this] { FunctionKey(7); });
  // The selection model exists only once setModel has run, and another setModel would bring a new
  // one without this connection.
  connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { ShowCursorStatus(); });

  TVLM& v = Vlm();
  resize(std::max(v.ClientWidthLimit(), 400), std::max(v.ClientHeightLimit(), 300));
  move(ChildLeftDefault(), ChildTopDefault());
  // The initial tab; one above the last is reset in the settings.
  const int tab = TakeSumaInitialTab();
  // Read again so that flags_ agrees with the settings as the call before has left them.
  flags_ = SumaSettings().WindowFlag;
  {
    // Blocked so that the items and the layout are built once, by the calls below. Those calls are
    // needed anyway, because choosing the tab that is already current sends no signal.
    const QSignalBlocker quiet(tabs_);
    tabs_->setCurrentIndex(tab);
  }
  BuildTabItems();
  ApplyLayout();
  UpdateLowerPanel();
  // Joined last, so a refresh can only reach a window whose widgets all exist.
  v.receivers().Add(this);
}

// Leaves the receivers first, so no refresh arrives while the window is being taken down.
TfmSuma::~TfmSuma() {
  Vlm().receivers().Remove(this);
  StoreWindowSettings();
}

// Copies back only the switches listed, so the other positions of the stored WindowFlag keep their
// values. With several windows open, the last one to store decides the listed switches. A second
// call does no harm, as it writes the same state again.
void TfmSuma::StoreWindowSettings() {
  StoreUserLayouts();
  // The switches the menus changed go back into the settings.
  FlagString& stored = SumaSettings().WindowFlag;
  for (const int pos : {suma_flag::kLowerPanel, suma_flag::kRowNumbers, suma_flag::kHorizontalLines,
                        suma_flag::kVerticalLines, suma_flag::kStripes, suma_flag::kNoNameMark,
                        suma_flag::kShowMishouri, suma_flag::kWorkDataKind, suma_flag::kWorkLineNo, suma_flag::kDragRange,
                        suma_flag::kUnderline, suma_flag::kLoadDialogLarge, suma_flag::kSearchDialogLarge,
                        suma_flag::kLarge}) {
    stored.Set(pos, flags_.At(pos));
  }
}

void TfmSuma::BuildMenus(QMenu* file, QMenu* view) {
  // Qt shows the text after the tab character as a key hint at the right of the item. The items
  // here that name a key go through FunctionKey, so menu and key behave alike. Keeping the action
  // in loadItems_ lets UpdateControls enable and disable it.
  loadItems_.push_back(AddNamedItem(file, "mmLoad", Q(u8"馬データ読み込み\tF3"), [this] { FunctionKey(3); }));
  BuildListInputMenus(file);
  file->addSeparator();
  textOutItem_ = AddNamedItem(file, "mnTextOut", Q(u8"テキストファイル出力(&O)\tF8"), [this] { FunctionKey(8); });
  file->addSeparator();
  AddNamedItem(file, "mmClose", Q(u8"閉じる(&X)\tF12"), [this] { FunctionKey(12); });

  BuildEditMenus();

  BuildSearchMenus();
  BuildNavigationMenus(view);
  BuildCheckListMenus();
  BuildWorkMenus();
  BuildJvDataMenus(file);
  BuildNewSearchMenus();

  lowerItem_ = AddNamedItem(view, "mnUDP", Q(u8"下段１頭データ表示\tF10"), [this] { mnUDPClick(); });
  lowerItem_->setCheckable(true);
  AddFlagOptionItems(
      view, kSumaViewItems, [this](int pos) { return flags_.IsOn(pos); },
      [this](int pos, bool on) {
        // These switches change fonts, grid lines and column widths, so the whole layout is made
        // again after each one.
        flags_.SetOn(pos, on);
        ApplyLayout();
      });
  BuildLayoutMenus(view);
}

// The label for Fn sits at index n - 1 and the one for Shift+Fn at 12 + n - 1: first[0] goes to
// index 1, which is F2, and Shift+F5 to index 16. F1 stays empty. The codes that reach FunctionKey
// are numbered differently, with Shift+F5 being 25, so an index must not be used as a code.
void TfmSuma::SetKeys() {
  std::vector<std::string> labels(24);
  const char8_t* const first[] = {u8"馬ｺﾒﾝﾄ", u8"ﾃﾞｰﾀ読込", u8"マーク", u8"戦歴",    u8"検索",  u8"ﾘｽﾄ読込",
                                  u8"出力",   u8"一覧/集計", u8"下段ﾊﾟﾈﾙ", u8"ソート", u8"閉じる"};
  for (size_t i = 0; i < 11; ++i) labels[i + 1] = detail::SjisFromU8(first[i]);
  labels[12 + 4] = SJ(u8"ﾏｰｸ戦歴");  // Shift+F5
  labels[12 + 5] = SJ(u8"坂路一覧");  // Shift+F6
  ScreenWindow::SetKeys(24, std::move(labels), [this](int code) { FunctionKey(code); });
}


// Moves the focus to the view shown before the command runs, so a command that works on the
// cursor, or a dialog that gives the focus back, finds the right widget. The summary is tested
// first because it takes the place of the list's grid and its "no data" page.
void TfmSuma::FunctionKey(int code) {
  if (summaryShown_) {
    summary_->shownGrid()->setFocus();
  } else if (!grid_->isHidden()) {
    grid_->setFocus();
  } else {
    empty_->setFocus();
  }
  switch (code) {
    case kKeyF2: mmEditUmaComClick(); break;
    case kKeyF3:
      // F3 and F7 do nothing unless the window was started in mode 0, the same condition that
      // shows their buttons.
      if (newScanButtons_) spbReadDataClick();
      break;
    case kKeyF4: pmRangeMarkOnClick(2); break;
    case kKeyF5: spbDlogClick(); break;
    case kKeyF6: spbSrClick(); break;
    case kKeyF7:
      if (newScanButtons_) mnInputTextClick(0);
      break;
    case kKeyF8: mnTextOutClick(); break;
    case kKeyF9: mmChangeListSumClick(); break;
    case kKeyF10: mnUDPClick(); break;
    case kKeyF11: mmKeySortClick(); break;
    case kKeyF12: close(); break;
    case kKeyShiftF5: mmMarkDlogClick(); break;
    case kKeyShiftF6: mmDispHanroClick(0); break;
    default: break;
  }
}

int TfmSuma::CursorRow() const {
  const QModelIndex i = grid_->currentIndex();
  return i.isValid() ? i.row() + 1 : 0;
}

// Can be called repeatedly: a node of 0 means the window is not registered yet, and from then on
// only its caption changes.
void TfmSuma::RegisterWindow(const std::string& text) {
  const std::string caption = SumaCaption(list_.IncludeUnregistered, text);
  setWindowTitle(ToQString(caption));
  if (node() == 0) {
    Register(Vlm().GeneralRoot, kSumaImage, caption);
  } else {
    Rename(caption);
  }
  SetKeys();
}

// Runs the job behind the wait window and returns what the job returns. The job receives a poll
// function that passes its progress text to the wait session and hands back the session's answer.
// That function refers to the session, so the job must not keep it after returning.
template <class Job>
auto TfmSuma::WithWait(Job&& job) {
  return RunWithWait(this, false, [&](WaitSession& wait) {
    wait.StartWait();
    return job([&wait](std::string_view text) { return wait.PollWait(text); });
  });
}

// Chooses the first load by the list's StartMode. Mode 0 opens the condition dialog, 1 to 16 and
// 99 load by a preset condition, 102 and 103 read a list file, 101 loads behind the wait window,
// and the remaining modes load without one. The window is registered before any of these, so the
// caption and keys are there while a dialog or a load runs.
void TfmSuma::StartByMode() {
  const int mode = list_.StartMode;
  if (mode == 0) {
    newScanButtons_ = true;
    for (QWidget* w : {static_cast<QWidget*>(readData_), static_cast<QWidget*>(readList_),
                       static_cast<QWidget*>(addLoad_)}) {
      w->show();
    }
  }
  RegisterWindow("");
  HideMessagePanel();
  ShowCursorStatus();
  UpdateControls();
  if (mode == 0) {
    spbReadDataClick();
    return;
  }
  if ((mode >= 1 && mode <= 16) || mode == 99) {
    // The preset number is the mode less one: mode 5 applies preset 4 and mode 99 applies preset
    // 98.
    ApplyPresetCondition(list_.LoadCond, mode - 1, list_.StartText);
    btStartClick();
    // Set after the load because it depends on the size of the list: 999 horses set it, 1000 do
    // not.
    list_.NoCloseConfirm = list_.count() < 1000;
    return;
  }
  if (mode == 102 || mode == 103) {
    StartFromListFile();
    return;
  }
  std::string said;
  if (mode == 101) {
    said = WithWait([this](const SumaWaitPoll& poll) { return list_.StartLoad(poll); });
  } else {
    said = list_.StartLoad({});
  }
  // A load that returns no text leaves the message panel hidden.
  if (!said.empty()) ShowMessagePanel(said);
  ResetModel();
  UpdateRowCount();
  UpdateControls();
}

// The dialog lives in an inner block so that it is gone before the load starts and its wait window
// appears. Its enlarged state is kept even when the user cancels.
void TfmSuma::spbReadDataClick() {
  bool load = false;
  {
    TfmSRSel dialog(list_.LoadCond, flags_.IsOn(suma_flag::kLoadDialogLarge), this);
    load = dialog.exec() == QDialog::Accepted;
    flags_.SetOn(suma_flag::kLoadDialogLarge, dialog.enlarged());
  }
  if (load) btStartClick();
}

// Empties or keeps the view according to what ConfirmNewLoad left in the list, reads the horses
// behind the wait window, then shows the full result. It returns true once reading has been
// started, whatever number of horses came out of it.
bool TfmSuma::btStartClick() {
  HideMessagePanel();
  if (!list_.ConfirmNewLoad(addLoad_->isChecked())) return false;
  // The title line belongs to the horses listed before, so it stays when new ones are added to
  // them.
  if (list_.Horses.empty()) SetTitleLine("");
  status_[0]->clear();
  ResetModel();
  UpdateRowCount();
  UpdateControls();
  // The grid shows the first horses once they fill its visible rows.
  const int firstRows = std::max(1, grid_->viewport()->height() / std::max(1, grid_->verticalHeader()->defaultSectionSize())) + 3;
  bool shown = false;
  const std::string said = WithWait([this, firstRows, &shown](const SumaWaitPoll& wait) {
    return list_.ReadHorses([&](std::string_view text) {
      // Runs inside the poll, at most once per load, so the user sees a full page early without a
      // model reset at every poll. With a viewport 600 pixels high and rows of 20, firstRows is 30
      // + 3 = 33. A shorter list never gets here and appears with the reset after the load.
      if (!shown && list_.count() >= firstRows) {
        shown = true;
        ResetModel();
        UpdateRowCount();
      }
      return wait(text);
    });
  });
  // Horses just read do not follow the earlier sort. This comes before UpdateControls, which
  // writes the sort text into the status row.
  list_.SortItem = -1;
  ResetModel();
  UpdateRowCount();
  UpdateControls();
  if (list_.count() > 0) {
    grid_->setFocus();
    grid_->setCurrentIndex(model_->index(0, 0));
  }
  ShowMessagePanel(said);
  return true;
}

// Asks no ConfirmNewLoad question. The result is the size of the whole list after the read.
int TfmSuma::OpenKeyList(std::string_view lines) {
  RegisterWindow("");
  HideMessagePanel();
  const std::string said =
      WithWait([this, lines](const SumaWaitPoll& poll) { return list_.OpenKeyList(lines, poll); });
  ShowMessagePanel(said);
  ResetModel();
  UpdateRowCount();
  UpdateControls();
  return list_.count();
}

// An index outside the tabs is ignored, and a valid one builds the columns through the tab change
// signal.
void TfmSuma::SelectTab(int tab) {
  if (tab >= 0 && tab < kSumaTabCount) tabs_->setCurrentIndex(tab);
}

// Replaces the columns without telling the model, so ApplyLayout has to follow; it resets the
// model and sets the widths for the new columns.
void TfmSuma::BuildTabItems() { columns_ = BuildSumaTabItems(tabs_->currentIndex(), layouts_); }

// Goes from fonts to the character unit, the model reset, the column widths, the row height and
// the fixed columns, each step using the ones before. The summary view comes near the end because
// it takes over the fonts, unit and row height worked out here.
void TfmSuma::ApplyLayout() {
  TVLM& v = Vlm();
  // Everything but the grid enlarged while "この画面の表以外の文字等をを拡大する" is on.
  const int percent = flags_.IsOn(suma_flag::kLarge) ? GetLargeScalePercent() : 100;
  QFont controls = font();
  // Computed from basePointSize_ and not from the current size, so repeated calls do not add up: a
  // base of 9 points at 150 percent gives 13.5 each time.
  controls.setPointSizeF(basePointSize_ * percent / 100.0);
  for (QWidget* w : {static_cast<QWidget*>(tabs_), static_cast<QWidget*>(empty_), static_cast<QWidget*>(message_)}) {
    w->setFont(controls);
  }
  for (QLabel* l : status_) l->setFont(controls);
  for (QToolButton* b : {searchButton_, tallyButton_, historyButton_, fixLeft_, itemSetting_}) b->setFont(controls);
  const QFont gridFont = MapFont(SJ(u8"ＭＳ ゴシック"), std::max(6, v.GridFontSize(1)));
  grid_->setFont(gridFont);
  grid_->horizontalHeader()->setFont(gridFont);
  // The grid's character unit, at least the font's digit width so texts fit.
  const int unit = std::max(v.GridFontSize(0), QFontMetrics(gridFont).horizontalAdvance(QLatin1Char('0')));
  gridUnit_ = unit;
  grid_->setShowGrid(flags_.IsOn(suma_flag::kHorizontalLines) || flags_.IsOn(suma_flag::kVerticalLines));
  // The model must know the current columns before widths are set, since a width for a column the
  // header does not have is lost.
  ResetModel();
  const int limit = std::max(40, grid_->viewport()->width() - 2);
  const bool rowNumbers = flags_.IsOn(suma_flag::kRowNumbers);
  for (size_t i = 0; i < columns_.size(); ++i) {
    grid_->setColumnWidth(static_cast<int>(i), SumaColumnWidth(tabs_->currentIndex(), columns_[i].item, unit,
                                                               v.MainWindow.CellSize, limit, rowNumbers));
  }
  // The minimum is lowered first so that it does not stand in the way of small rows. A unit of 8
  // and a font 14 pixels high give max(18, 16) = 18 pixels.
  grid_->verticalHeader()->setMinimumSectionSize(1);
  grid_->verticalHeader()->setDefaultSectionSize(std::max(2 * unit + 2, QFontMetrics(gridFont).height() + 2));
  // SumaFixedColumns may change keep when it works out the count. The button then follows with its
  // signals blocked, so that spbFixedNameClick does not run in the middle of this layout.
  bool keep = fixLeft_->isChecked();
  model_->fixedColumns = SumaFixedColumns(columns_, fixLeft_->isChecked(), &keep);
  if (keep != fixLeft_->isChecked()) {
    const QSignalBlocker quiet(fixLeft_);
    fixLeft_->setChecked(keep);
  }
  frozen_->SetCount(model_->fixedColumns);
  frozen_->Place();
  itemSetting_->setVisible(!summaryShown_ && tabs_->currentIndex() >= kSumaFirstUserTab);
  summary_->ApplyLayout(gridFont, controls, unit, grid_->verticalHeader()->defaultSectionSize());
  plMainResize();
  grid_->viewport()->update();
}

// A reset clears the grid's current cell, so its row and column numbers are taken beforehand and
// set again. The column is held within the new count: a cursor in column 9 moves to column 5 on a
// tab with 6 columns. When the row no longer exists the grid is left without a cursor, which
// UpdateRowCount then puts on the first row.
void TfmSuma::ResetModel() {
  const QModelIndex at = grid_->currentIndex();
  model_->Reset();
  if (at.isValid() && at.row() < model_->rowCount()) {
    grid_->setCurrentIndex(model_->index(at.row(), std::min(at.column(), std::max(0, model_->columnCount() - 1))));
  }
}

// Belongs after ResetModel, because it asks whether a cursor survived the reset and needs the
// model's rows to place a new one.
void TfmSuma::UpdateRowCount() {
  const bool any = list_.count() > 0;
  stack_->setCurrentWidget(any ? static_cast<QWidget*>(grid_) : empty_);
  if (any && !grid_->currentIndex().isValid()) grid_->setCurrentIndex(model_->index(0, 0));
}

// Menus, menu items and buttons for the same command take their state from one SumaControls value,
// so they cannot disagree. While the summary is shown, panels 0 and 2 are overwritten with its own
// texts and only the count in panel 1 still describes the list.
void TfmSuma::UpdateControls() {
  const SumaControls c = SumaControlStates(list_, newScanButtons_, HasSearchConditions(searchData_));
  for (QMenu* m : {edit_, search_, tools_}) m->menuAction()->setEnabled(c.listMenus);
  for (QToolButton* b : {searchButton_, tallyButton_, historyButton_, textOut_}) b->setEnabled(c.listMenus);
  textOutItem_->setEnabled(c.listMenus);
  for (QAction* a : loadItems_) a->setEnabled(c.loadItems);
  for (QAction* a : markItems_) a->setEnabled(c.markItems);
  for (QToolButton* b : {backMark_, nextMark_, clearMarks_}) b->setEnabled(c.markItems);
  for (QAction* a : searchSteps_) a->setEnabled(c.searchSteps);
  for (QToolButton* b : {searchBack_, searchNext_}) b->setEnabled(c.searchSteps);
  status_[1]->setText(ToQString(list_.CountText()));
  status_[2]->setText(ToQString(list_.SortText()));
  if (summaryShown_) {
    // The summary's sort state and its notice.
    const SumaSummary& sum = summary_->summary();
    status_[0]->setText(ToQString(sum.SortStateText(summary_->tabs()->currentIndex())));
    status_[2]->setText(Q(u8"　各馬の最新の所属状態で過去の成績を集計したもので、過去の馬主や調教師の変更等は考慮されていませんのでご注意下さい."));
    status_[0]->parentWidget()->updateGeometry();
    return;
  }
  ShowCursorStatus();
}

void TfmSuma::ShowCursorStatus() {
  if (summaryShown_) return;  // panel 0 holds the summary's sort state
  status_[0]->setText(ToQString(list_.CursorText(CursorRow())));
  // The status row wraps where narrow: the body lays it out again for its
  // new height (longer texts alone change only the row's width).
  status_[0]->parentWidget()->updateGeometry();
  // isHidden() looks at the panel's own state, so the panel is also filled while the window itself
  // is not on screen yet.
  if (!lower_->isHidden()) ShowLowerPanel();
}

void TfmSuma::ShowLowerPanel() {
  const int row = CursorRow();
  const int at = list_.RowToIndex(row);
  // Without a horse in the cursor row the panel keeps what it showed last.
  if (at < 0) return;
  // The zelq:: is needed: inside the class the plain name means this method and hides the free
  // function that prepares the panel's contents.
  lower_->Show(zelq::ShowLowerPanel(list_.Horses[static_cast<size_t>(at)], row, lower_->typeBox()->isChecked(),
                                    CheckSires().BroodmaresColoured()));
  lower_->ShowSilks(list_.Horses[static_cast<size_t>(at)].UXOwnrCode);
}

// Brings the menu item, the button and the panel into line with the switch in flags_. The summary
// hides the panel without changing the switch, so the panel can return with the list.
void TfmSuma::UpdateLowerPanel() {
  const bool on = flags_.IsOn(suma_flag::kLowerPanel);
  lowerItem_->setChecked(on);
  lowerButton_->setChecked(on);
  lower_->setVisible(on && !summaryShown_);
  if (on) ShowLowerPanel();
}

void TfmSuma::mnUDPClick() {
  // The switch in flags_ decides, not the checked state of the button or menu item. A click on one
  // of them has already flipped that one, and UpdateLowerPanel sets both to the switch.
  flags_.SetOn(suma_flag::kLowerPanel, !flags_.IsOn(suma_flag::kLowerPanel));
  UpdateLowerPanel();
}

// Sizes the label to its text before centring it: a label 200 pixels wide in a stack of 600 goes
// to x = 200. The lower bound of 0 keeps the start of a text wider than the stack in view.
void TfmSuma::PlaceMessagePanel() {
  message_->adjustSize();
  const QSize area = stack_->size();
  message_->move(std::max(0, (area.width() - message_->width()) / 2),
                 std::max(0, (area.height() - message_->height()) / 2));
}

void TfmSuma::ShowMessagePanel(const std::string& text) {
  message_->setText(ToQString(text));
  PlaceMessagePanel();
  message_->show();
  message_->raise();
  // Starting a running timer begins its time again, so a second message gets its full time and is
  // not cut short by the first one's timeout.
  messageTimer_->start(kSumaMessageMs);
}

void TfmSuma::HideMessagePanel() {
  messageTimer_->stop();
  message_->hide();
}

void TfmSuma::resizeEvent(QResizeEvent* event) {
  ScreenWindow::resizeEvent(event);
  if (message_->isVisible()) PlaceMessagePanel();
}

// Only the layout code is handled here; every other code goes on to OnListRefresh.
void TfmSuma::OnRefresh(int code, intptr_t param) {
  if (code == kRefreshLayout) {
    ApplyLayout();
  } else {
    OnListRefresh(code, param);
  }
}

bool TfmSuma::CanCloseScreen() {
  if (list_.ClosesWithoutAsking(Vlm().Closing)) return true;
  // Only a plain "no" keeps the window open; any other answer lets it close.
  return Vlm().messenger().Ask(SumaCloseQuestion()) != Answer::kNo;
}

// Mouse and drop events come first, then NavigationKey, then the Ctrl and Shift keys below, so a
// key taken by NavigationKey does not reach them. Returning true ends the event, which keeps the
// grid from also acting on it. The "no data" label is treated like the grid, so that these keys
// and drops work on an empty list too.
bool TfmSuma::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grid_->viewport() && (GridMouseEvent(event) || DropEvent(event))) return true;
  if (watched == empty_ && DropEvent(event)) return true;
  if ((watched == grid_ || watched == empty_) && NavigationKey(event)) return true;
  if ((watched == grid_ || watched == empty_) && event->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(event);
    if (k->key() == Qt::Key_M && (k->modifiers() & Qt::ControlModifier) != 0) {
      // The same command as F4; tag 2 reverses the marks of the selected rows.
      pmRangeMarkOnClick(2);
      return true;
    }
    if ((k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) && (k->modifiers() & Qt::ControlModifier) != 0) {
      if (k->key() == Qt::Key_Up) {
        SearchBack();
      } else {
        SearchNext();
      }
      return true;
    }
    if (k->key() == Qt::Key_V && (k->modifiers() & Qt::ControlModifier) != 0) {
      // The key is taken even in a window not started in mode 0, where nothing is read. With Shift
      // held the tag is 1, otherwise 0.
      if (newScanButtons_) mnReadFormClipClick((k->modifiers() & Qt::ShiftModifier) != 0 ? 1 : 0);
      return true;
    }
    if (k->key() == Qt::Key_Delete && (k->modifiers() & Qt::ShiftModifier) != 0) {
      pmDelDataClick();
      return true;
    }
  }
  return ScreenWindow::eventFilter(watched, event);
}

}  // namespace zelq
