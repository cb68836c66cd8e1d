/*
 * Builds the horse-name search window and joins its controls to the search core. Input travels
 * from the boxes through TakeInput into search_, the search runs inside WhileDisabled, and
 * AfterSearch and ShowResult bring rows, caption, status and focus back to the screen. An opener
 * sets StartKind and StartArgument before StartSearch, which either runs the asked search or
 * closes the window and returns false. Windows opened for a relation use the same controls but
 * keep their group kind, so tab changes, list files and the clipboard are refused there. The input
 * histories live in the running state and are copied back from the boxes.
 */
#include "screens/horse/namesearch/ui/duma_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "app/enlarge_switches.h"
#include "app/function_keys.h"
#include "app/jockey_trainer_choosers.h"
#include "app/shell_geometry.h"
#include "app/tvlm.h"
#include "app/ui/child_windows.h"
#include "app/ui/font_mapping.h"
#include "foundation/blank_text.h"
#include "foundation/clipboard.h"
#include "foundation/file_chooser.h"
#include "foundation/input_dialogs.h"
#include "foundation/number_parse.h"
#include "foundation/refresh_codes.h"
#include "foundation/screen_scale.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/ui/flow_layout.h"
#include "foundation/ui/focused_text.h"
#include "foundation/ui/grid_cursor.h"
#include "foundation/ui/grid_model.h"
#include "foundation/ui/name_input.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_text.h"
#include "screens/horse/namesearch/duma_cells.h"
#include "screens/horse/namesearch/duma_start.h"
#include "screens/horse/namesearch/ui/duma_grid.h"

namespace zelq {

namespace {

constexpr int kDumaImage = 3;
// [MAIN_WINDOW] WindowFlag2: this window's stripes and enlargement.
constexpr int kDumaStripeFlag = 40;
constexpr int kDumaScreenNo = 32;  // its "拡大" switch: app/enlarge_switches.h
// Widths of the 15 columns in grid character units.
constexpr int kDumaColumnUnits[kDumaColumns] = {20, 2,  4,  4,  13, 12, 9, 9,
                                                4,  15, 15, 16, 18, 8,  10};
constexpr int kDumaAgeMin = 2, kDumaAgeMax = 99;

QComboBox* DumaBox(QWidget* parent, const char* name, bool editable) {
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  c->setEditable(editable);
  // Typed text must not enter the list by itself; the searches put it there through ComboMruPush.
  c->setInsertPolicy(QComboBox::NoInsert);
  c->setMinimumContentsLength(16);
  c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  return c;
}

QPushButton* DumaButton(QWidget* parent, const char* name, const char8_t* text) {
  auto* b = new QPushButton(Q(text), parent);
  b->setObjectName(name);
  return b;
}

void FillDumaBox(QComboBox* box, const std::vector<std::string>& items) {
  // The box keeps its text: no edit signal while its items are replaced.
  const QSignalBlocker quiet(box);
  // Clearing and refilling an editable box changes its edit text, so the text is saved here and
  // put back at the end.
  const QString text = box->currentText();
  box->clear();
  for (const std::string& s : items) box->addItem(ToQString(s));
  box->setEditText(text);
}

// Reads the list in the box's order, which is how the histories are stored back after a search.
std::vector<std::string> DumaBoxItems(const QComboBox* box) {
  std::vector<std::string> items;
  for (int i = 0; i < box->count(); ++i) items.push_back(FromQString(box->itemText(i)));
  return items;
}

}  // namespace

TDuma::TDuma(QWidget* parent) : ScreenWindow("Duma", parent) {
  setWindowTitle(Q(u8"馬名検索"));
  setAttribute(Qt::WA_DeleteOnClose);
  setAcceptDrops(true);
  // The unscaled size that ApplyScale starts from each time, so switching the enlargement on and
  // off does not add up. A font sized in pixels gives no point size and counts as 9.
  basePointSize_ = font().pointSizeF() > 0 ? font().pointSizeF() : 9;
  TVLM& v = Vlm();
  auto* body = new QWidget;
  auto* top = new QVBoxLayout(body);
  top->setContentsMargins(2, 2, 2, 2);
  auto* bar = new QMenuBar(body);
  top->setMenuBar(bar);

  // The guide row: tabs, the panel of the tab (or the group's title), ages,
  // match mode and the buttons; it goes on below where the window is narrow.
  tabs_ = new QTabBar(body);
  tabs_->setObjectName("tcDuma");
  tabs_->setFocusPolicy(Qt::NoFocus);
  for (const char8_t* t : {u8"馬名検索", u8"調教師管理馬", u8"リストファイル検索"})
    tabs_->addTab(Q(t));
  top->addWidget(tabs_);

  auto* guide = new QWidget(body);
  guide->setObjectName("plGuide");
  auto* row = new FlowLayout(guide);
  row->setContentsMargins(0, 0, 0, 0);
  panels_ = new QStackedWidget(guide);
  namePanel_ = new QWidget(panels_);
  namePanel_->setObjectName("plName");
  auto* nameRow = new QHBoxLayout(namePanel_);
  nameRow->setContentsMargins(0, 0, 0, 0);
  name_ = DumaBox(namePanel_, "cbBamei", true);
  LimitNameInput(name_);
  name_->lineEdit()->setAcceptDrops(true);
  matchMode_ = DumaBox(namePanel_, "cbxMatchMode", false);
  matchMode_->setMinimumContentsLength(0);
  matchMode_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  // The order must match DumaMatchMode 0-4, because TakeInput stores the item's index as the mode.
  for (const char8_t* m :
       {u8"先頭一致", u8"完全一致(1頭)", u8"完全一致", u8"部分一致", u8"後方一致"}) {
    matchMode_->addItem(Q(m));
  }
  nameRow->addWidget(name_, 1);
  nameRow->addWidget(matchMode_);
  trainerPanel_ = new QWidget(panels_);
  trainerPanel_->setObjectName("plChokyo");
  auto* trainerRow = new QHBoxLayout(trainerPanel_);
  trainerRow->setContentsMargins(0, 0, 0, 0);
  trainer_ = DumaBox(trainerPanel_, "cbChokyo", true);
  LimitNameInput(trainer_);
  selTrainer_ = DumaButton(trainerPanel_, "btnSelChokyo", u8"参照");
  trainerRow->addWidget(trainer_, 1);
  trainerRow->addWidget(selTrainer_);
  listPanel_ = new QWidget(panels_);
  listPanel_->setObjectName("plListIn");
  auto* listRow = new QHBoxLayout(listPanel_);
  listRow->setContentsMargins(0, 0, 0, 0);
  list_ = DumaBox(listPanel_, "cbListIn", true);
  listIn_ = DumaButton(listPanel_, "btnListIn", u8"参照");
  addData_ = new QCheckBox(Q(u8"追加読込"), listPanel_);
  addData_->setObjectName("ckbAddData");
  listRow->addWidget(list_, 1);
  listRow->addWidget(listIn_);
  listRow->addWidget(addData_);
  titlePanel_ = new QWidget(panels_);
  titlePanel_->setObjectName("plTitle");
  auto* titleRow = new QHBoxLayout(titlePanel_);
  titleRow->setContentsMargins(0, 0, 0, 0);
  title_ = NamedLabel(titlePanel_, "lbTitle");
  titleRow->addWidget(title_, 1);
  for (QWidget* w : {namePanel_, trainerPanel_, listPanel_, titlePanel_}) panels_->addWidget(w);
  row->addWidget(panels_);

  auto* ages = new QWidget(guide);
  auto* ageRow = new QHBoxLayout(ages);
  ageRow->setContentsMargins(0, 0, 0, 0);
  ageLow_ = new QSpinBox(ages);
  ageLow_->setObjectName("seAgeLow");
  ageHigh_ = new QSpinBox(ages);
  ageHigh_->setObjectName("seAgeHigh");
  for (QSpinBox* s : {ageLow_, ageHigh_}) s->setRange(kDumaAgeMin, kDumaAgeMax);
  // The settings' ages are brought into 2-99: a stored 0 shows as 2.
  ageLow_->setValue(std::clamp(v.SearchAgeMin, kDumaAgeMin, kDumaAgeMax));
  ageHigh_->setValue(std::clamp(v.SearchAgeMax, kDumaAgeMin, kDumaAgeMax));
  allAges_ = NamedToolButton(ages, "spbAll", u8"全");
  selAge_ = NamedToolButton(ages, "spbSelAge", u8"参照");
  auto* ageLabel = new QLabel(Q(u8"年齢"), ages);
  auto* toLabel = new QLabel(Q(u8"～"), ages);
  for (QWidget* w : {static_cast<QWidget*>(ageLabel), static_cast<QWidget*>(ageLow_),
                     static_cast<QWidget*>(toLabel), static_cast<QWidget*>(ageHigh_),
                     static_cast<QWidget*>(allAges_), static_cast<QWidget*>(selAge_)}) {
    ageRow->addWidget(w);
  }
  row->addWidget(ages);
  scan_ = DumaButton(guide, "btnScan", u8"検索開始");
  row->addWidget(scan_);
  auto* history = NamedToolButton(guide, "SpeedButton1", u8"一括戦歴");
  row->addWidget(history);
  auto* closeButton = NamedToolButton(guide, "spbClose", u8"閉じる(&X)");
  row->addWidget(closeButton);
  top->addWidget(guide);

  stack_ = new QStackedWidget(body);
  grid_ = new QTableView(stack_);
  grid_->setObjectName("dgDuma");
  model_ = new GridModel(cells_, this);
  grid_->setModel(model_);
  grid_->setItemDelegate(new DumaGridDelegate(cells_, grid_));
  grid_->verticalHeader()->hide();
  grid_->horizontalHeader()->setHighlightSections(false);
  grid_->horizontalHeader()->setSectionsClickable(true);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  // Both need the filter: key presses reach the table itself, mouse events its viewport.
  grid_->installEventFilter(this);
  grid_->viewport()->installEventFilter(this);
  FrameCursorCell(grid_);
  empty_ = NoDataLabel(stack_, Q(u8"検索項目を入力後、検索開始ボタンを押してください"));
  empty_->installEventFilter(this);
  stack_->addWidget(grid_);
  stack_->addWidget(empty_);
  top->addWidget(stack_, 1);

  auto* statusBar = new QWidget(body);
  auto* statusRow = new QHBoxLayout(statusBar);
  statusRow->setContentsMargins(0, 0, 0, 0);
  status0_ = SunkenPanelLabel(statusBar, "plStb0");
  status1_ = SunkenPanelLabel(statusBar, "plStb1");
  statusRow->addWidget(status0_);
  statusRow->addWidget(status1_, 1);
  top->addWidget(statusBar);
  setWidget(body);

  QMenu* file = bar->addMenu(Q(u8"ファイル(&F)"));
  QMenu* edit = bar->addMenu(Q(u8"編集(&E)"));
  QMenu* view = bar->addMenu(Q(u8"表示(&V)"));
  // Needs the grid, which its items act on, and creates the stripe and enlargement items that are
  // ticked further down.
  BuildMenus(file, edit, view);

  // Connected only now, so the tabs added above do not call SelectTab while the window is still
  // being built.
  connect(tabs_, &QTabBar::currentChanged, this, [this](int tab) { SelectTab(tab); });
  connect(scan_, &QPushButton::clicked, this, [this] { Scan(); });
  connect(history, &QToolButton::clicked, this, [this] { OpenRaceHistory(); });
  connect(closeButton, &QToolButton::clicked, this, [this] { close(); });
  connect(allAges_, &QToolButton::clicked, this, [this] { SetAges(kDumaAgeMin, kDumaAgeMax); });
  connect(selAge_, &QToolButton::clicked, this, [this] {
    int low = ageLow_->value(), high = ageHigh_->value();
    // The spin boxes change only when the dialog was accepted.
    if (SelectSearchAge(low, high)) SetAges(low, high);
  });
  connect(selTrainer_, &QPushButton::clicked, this, [this] {
    KCRecord trainer;
    if (!SelectCK(1, &trainer)) return;
    const std::string shortName(TrimBlanks(trainer.KCName.view()));
    search_.ChooseTrainer(trainer.KCCode, shortName);
    // Quiet, because the edit signal leads to SetTrainerText, which drops the chosen code for any
    // text that differs from the remembered one.
    const QSignalBlocker quiet(trainer_);
    trainer_->setEditText(ToQString(shortName));
    scan_->setFocus();
  });
  connect(trainer_, &QComboBox::editTextChanged, this,
          [this](const QString& text) { search_.SetTrainerText(FromQString(text)); });
  connect(listIn_, &QPushButton::clicked, this, [this] {
    const std::string file = SelectFile(0, SJ(u8"馬名リストファイル選択"), true);
    if (file.empty()) return;
    // Only fills the box; the reading waits for the search button, unlike the file menu's item,
    // which reads at once.
    list_->setEditText(ToQString(file));
    scan_->setFocus();
  });
  connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int column) { SortByColumn(column); });
  // The model counts rows from 0 and the core's grid rows from 1.
  connect(grid_, &QTableView::doubleClicked, this,
          [this](const QModelIndex& i) { OpenCell(i.row() + 1, i.column()); });
  connect(grid_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { OpenPopup(at); });
  for (QComboBox* box : {name_, trainer_, list_}) {
    box->installEventFilter(this);
    box->lineEdit()->installEventFilter(this);
  }

  // The child windows' place, within the client area.
  resize(std::max(v.ClientWidthLimit(), 400), std::max(v.ClientHeightLimit(), 300));
  move(ChildLeftDefault(), ChildTopDefault());
  // Ticked before ApplyScale, which reads both items.
  stripes_->setChecked(v.MainWindow.WindowFlag2.IsOn(kDumaStripeFlag));
  large_->setChecked(EnlargeSwitchOn(Vlm(), kDumaScreenNo));
  FillDumaBox(name_, v.BameiHistory.items);
  FillDumaBox(trainer_, v.ChokNameHistory.items);
  FillDumaBox(list_, v.InputFileHistory.items);
  name_->setEditText({});
  trainer_->setEditText({});
  list_->setEditText({});
  panels_->setCurrentWidget(namePanel_);
  ApplyScale();
  ShowResult();
  // Registered last, when the widgets that OnRefresh works on exist; the destructor takes the
  // window out again first.
  v.receivers().Add(this);
}

// Hands the two view switches back to the settings from which the constructor read them, so the
// next window opens the same way.
TDuma::~TDuma() {
  TVLM& v = Vlm();
  v.receivers().Remove(this);
  v.MainWindow.WindowFlag2.SetOn(kDumaStripeFlag, stripes_->isChecked());
  SetEnlargeSwitch(Vlm(), kDumaScreenNo, large_->isChecked());
}

// The keys named in the captions lead to the same methods by other ways: F2, F7 to F9, F11 and F12
// through FunctionKeyPressed, Shift+Del through eventFilter.
void TDuma::BuildMenus(QMenu* file, QMenu* edit, QMenu* view) {
  edit_ = AddNamedItem(file, "mmEdit", Q(u8"項目入力\tF2"), [this] { FocusInput(); });
  listInExec_ =
      AddNamedItem(file, "mnListInExec", Q(u8"リストファイルからの馬名の読み込み"), [this] {
        const std::string name = SelectFile(0, SJ(u8"馬名リストファイル選択"), true);
        if (name.empty()) return;
        list_->setEditText(ToQString(name));
        ReadListFile();
      });
  clipIn_ = AddNamedItem(file, "mnClipIn", Q(u8"クリップボードからリストの読み込み"),
                         [this] { ClipboardInput(); });
  clipIn_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
  clipIn_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  // The shortcut's context is the widget holding the action together with its children, so the
  // action must belong to the window and not just to the menu.
  addAction(clipIn_);
  file->addSeparator();
  AddNamedItem(file, "mnSUMA", Q(u8"検索馬を馬データ検索へ送る\tF7"), [this] { SendToSuma(); });
  AddNamedItem(file, "mmDlog", Q(u8"検索馬の全馬一括の戦歴\tF8"), [this] { OpenRaceHistory(); });
  AddNamedItem(file, "mmMakeVDen", Q(u8"検索馬で仮想出馬表を作成する"),
               [this] { MakeVirtualCard(); });
  AddNamedItem(file, "mmALlTousu", Q(u8"世代別の登録頭数の一覧\tF9"), [this] {
    Vlm().Screens().Call(ShowUageReq{}, OpenContext{node(), this});
  });
  file->addSeparator();
  AddNamedItem(file, "Close1", Q(u8"閉じる(&X)\tF12"), [this] { close(); });

  AddNamedItem(edit, "mmClearAll", Q(u8"全データをクリアする"), [this] {
    search_.ClearResult();
    ShowResult();
  });
  edit->addSeparator();
  const char* const names[] = {"mmDelDel", "N8", "N9", "N13", "N17"};
  const char8_t* const captions[] = {u8"現役馬のみ残す(抹消馬の削除)", u8"未出走馬の削除",
                                     u8"既出走馬の削除", u8"指定した収得賞金未満の馬を削除",
                                     u8"在厩馬のみ残す(不在厩・抹消馬の削除)"};
  // The tag is passed on as the DumaDeleteKind, so names and captions must stay in the order of
  // that enum.
  for (int tag = 0; tag < 5; ++tag) {
    AddNamedItem(edit, names[tag], Q(captions[tag]), [this, tag] { DeleteByCondition(tag); });
  }
  edit->addSeparator();
  AddNamedItem(edit, "N15", Q(u8"カーソル行の削除\tShift+Del"), [this] { DeleteRows(kDeleteRow); });

  AddNamedItem(view, "mmKeySort", Q(u8"ソート\tF11"), [this] {
    // The grid is hidden while the stack shows the empty page, and then there is no column to
    // sort.
    if (!grid_->isHidden()) SortByColumn(CursorColumn());
  });
  view->addSeparator();
  stripes_ = AddNamedItem(view, "mmUseStripe", Q(u8"背景色をストライプ表示にする"), [this] {
    cells_.stripes = stripes_->isChecked();
    grid_->viewport()->update();
  });
  stripes_->setCheckable(true);
  large_ = AddNamedItem(view, "mmLarge", Q(u8"この画面の表以外の文字等をを拡大する"),
                        [this] { ApplyScale(); });
  large_->setCheckable(true);
}

void TDuma::SetMatchMode(int mode) {
  // With five items a mode of 7 selects item 4 and -1 selects item 0.
  matchMode_->setCurrentIndex(std::clamp(mode, 0, matchMode_->count() - 1));
}

void TDuma::SetAges(int low, int high) {
  ageLow_->setValue(std::clamp(low, kDumaAgeMin, kDumaAgeMax));
  ageHigh_->setValue(std::clamp(high, kDumaAgeMin, kDumaAgeMax));
}

void TDuma::SetCaption(const std::string& caption) {
  setWindowTitle(ToQString(caption));
  // Before StartSearch has registered the window there is no node to rename; the title bar is set
  // in either case.
  if (node() != 0) Rename(caption);
}


// Turns the window into one for a relation. SetDumaGroupStart must have run before, because the
// caption is made from the group kind and name it stores.
void TDuma::SetUpGroupWindow() {
  tabs_->hide();
  scan_->setText(Q(u8"再検索"));
  panels_->setCurrentWidget(titlePanel_);
  for (QAction* a : {edit_, clipIn_, listInExec_}) {
    // Hidden and disabled, so that Ctrl+V does not reach the clipboard input either.
    a->setVisible(false);
    a->setEnabled(false);
  }
  const std::string caption = DumaGroupCaption(search_.GroupKind, search_.GroupName);
  title_->setText(ToQString(caption));
  SetCaption(caption);
}

// Runs the start the opener asked for. False means that the window has been closed, which with
// WA_DeleteOnClose also deletes it, so a caller must not go on using it.
bool TDuma::StartSearch() {
  TVLM& v = Vlm();
  // Registered first, so that the captions set during the start also rename the node.
  Register(ParentNode != 0 ? ParentNode : v.GeneralRoot, kDumaImage, SJ(u8"馬名検索"));
  SetKeyGuide();
  search_.ClearResult();
  ShowResult();
  const QString argument = ToQString(StartArgument);
  switch (StartKind) {
    case kDumaStartName:
      name_->setEditText(argument);
      break;
    case kDumaStartTrainer:
      // The edit signal passes the text to SetTrainerText. Text that differs from the remembered
      // one clears the code, so the trainer is then looked up by name.
      trainer_->setEditText(argument);
      break;
    case kDumaStartListFile:
      list_->setEditText(argument);
      break;
    case kDumaStartGroup: {
      SetDumaGroupStart(search_, StartArgument, false);
      SetUpGroupWindow();
      title_->setToolTip(ToQString(search_.GroupCode));
      const std::string name = search_.GroupName;
      // Only the kinds that compare breeding codes ask for a lookup by name; an owner or breeder
      // without a code goes straight to the check for zero below.
      if (DumaGroupNeedsBreedingCode(search_.GroupKind) && StrToIntZ(search_.GroupCode) == 0) {
        const std::string question = SJ(u8"繁殖コードがありません : ") + name + " " +
                                     search_.GroupCode + "\r\n" +
                                     SJ(u8"繁殖コードを検索してから産駒を探しますか？");
        if (v.messenger().Ask(question, Buttons::kYesNo) == Answer::kYes) {
          const int code = FindDumaBreedingCode(search_.GroupKind, name);
          // Written back in the eight-digit form that GroupCode holds: 1234 becomes "00001234".
          if (code > 0) search_.GroupCode = StrFormat("%8.8d", code);
          if (code == 0) {
            v.messenger().Show(
                name +
                SJ(u8" の繁殖コードが見つかりませんでした．他の画面からデータを検索して下さい."));
          }
        }
      }
      // Still no code: the question was answered with No, nothing was found, or the kind has no
      // lookup. There is nothing to compare with, so the window closes.
      if (StrToIntZ(search_.GroupCode) == 0) {
        close();
        return false;
      }
      // The age range must be in the core before the group search runs.
      TakeInput();
      WhileDisabled([this] { search_.SearchGroup(); });
      StartKind = kDumaStartEmpty;
      empty_->setText(Q(u8"データがありません"));
      ShowResult();
      break;
    }
    case kDumaStartGroups:
      SetDumaGroupStart(search_, StartArgument, true);
      SetUpGroupWindow();
      if (TrimView(search_.GroupCode).empty()) {
        close();
        return false;
      }
      TakeInput();
      WhileDisabled([this] { search_.SearchGroups(); });
      StartKind = kDumaStartEmpty;
      empty_->setText(Q(u8"データがありません"));
      ShowResult();
      break;
    case kDumaStartTrainerCode: {
      const int code = StrToIntZ(TrimView(StartArgument));
      const std::string shortName(TrimBlanks(v.GetChok(code).KCName.view()));
      {
        // Quiet, because ChooseTrainer below sets the text together with its code.
        const QSignalBlocker quiet(trainer_);
        trainer_->setEditText(ToQString(shortName));
      }
      search_.ChooseTrainer(code, shortName);
      // From here it is an ordinary trainer start, so the common step below selects the trainer
      // tab and searches with the chosen code.
      StartKind = kDumaStartTrainer;
      break;
    }
    default:
      break;
  }
  // Start kinds 1-3 belong to tabs 0-2. The group starts have already searched above, and an empty
  // start waits for input.
  if (StartKind >= kDumaStartName && StartKind <= kDumaStartListFile) {
    SelectTab(StartKind - 1);
    Scan();
  }
  if (SortAfterStart != 0) {
    // Sorting by the current sort column would only flip the direction; with no column set, a real
    // sort is made.
    search_.SortColumn = -1;
    SortByColumn(SortAfterStart);
  }
  FocusInput();
  return true;
}

void TDuma::SelectTab(int tab) {
  // A relation window keeps its group kind, on which Scan and FocusInput depend.
  if (search_.SearchKind == DumaSearchKind::kGroup || search_.SearchKind == DumaSearchKind::kGroups)
    return;
  if (tabs_->currentIndex() != tab) {
    // Quiet, because the tab change would otherwise call this method again from within itself.
    const QSignalBlocker quiet(tabs_);
    tabs_->setCurrentIndex(tab);
  }
  TVLM& v = Vlm();
  switch (tab) {
    case kTabTrainer:
      panels_->setCurrentWidget(trainerPanel_);
      // Filled anew at each visit, since the history in the running state may have changed after
      // the box was last filled. The typed text survives, which ReadListFile relies on.
      FillDumaBox(trainer_, v.ChokNameHistory.items);
      search_.SearchKind = DumaSearchKind::kTrainer;
      break;
    case kTabListFile:
      panels_->setCurrentWidget(listPanel_);
      FillDumaBox(list_, v.InputFileHistory.items);
      search_.SearchKind = DumaSearchKind::kListFile;
      break;
    default:
      panels_->setCurrentWidget(namePanel_);
      search_.SearchKind = DumaSearchKind::kName;
      break;
  }
}

// Copies the controls into the core just before a search. The trainer's text is missing here
// because it arrives with each edit through SetTrainerText.
void TDuma::TakeInput() {
  search_.NameText = FromQString(name_->currentText());
  search_.MatchMode = matchMode_->currentIndex();
  search_.AgeLow = ageLow_->value();
  search_.AgeHigh = ageHigh_->value();
  search_.AddData = addData_->isChecked();
}

template <class Job>
void TDuma::WhileDisabled(Job&& job) {
  // The load of every horse and the sort keep the messages going; nothing of
  // the window may start another search meanwhile.
  widget()->setEnabled(false);
  // Qt stacks override cursors, so this call needs exactly the one restore after the job.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Makes the grid take up the model anew before the job changes the rows; callers show the
  // outcome through ShowResult afterwards.
  model_->Reset();
  job();
  QApplication::restoreOverrideCursor();
  widget()->setEnabled(true);
}

void TDuma::Scan() {
  // Messages are still handled during the load of every horse and during a sort, so a second start
  // can arrive here and must be turned away.
  if (search_.Busy()) return;
  TakeInput();
  TVLM& v = Vlm();
  switch (search_.SearchKind) {
    case DumaSearchKind::kName: {
      const std::string text(TrimView(search_.NameText));
      // A blank name stays out of the history but is still searched, which leads to the question
      // whether to load every horse.
      if (!text.empty()) {
        ComboMruPush(name_, text);
        v.BameiHistory.items = DumaBoxItems(name_);
      }
      WhileDisabled([this] { search_.SearchByName(); });
      break;
    }
    case DumaSearchKind::kTrainer: {
      {
        // The same text first in the list: the chosen trainer stays.
        const QSignalBlocker quiet(trainer_);
        ComboMruPush(trainer_, search_.TrainerText());
      }
      v.ChokNameHistory.items = DumaBoxItems(trainer_);
      DumaTrainerEnd end = DumaTrainerEnd::kSearched;
      WhileDisabled([this, &end] { end = search_.SearchByTrainer(); });
      // Skips AfterSearch, so the caption stays, and puts the cursor where the missing name
      // belongs.
      if (end == DumaTrainerEnd::kNoName) {
        ShowResult();
        trainer_->setFocus();
        return;
      }
      break;
    }
    case DumaSearchKind::kListFile:
      ReadListFile();
      // ReadListFile has already called AfterSearch; breaking here would do it twice.
      return;
    case DumaSearchKind::kGroup:
      WhileDisabled([this] { search_.SearchGroup(); });
      break;
    case DumaSearchKind::kGroups:
      WhileDisabled([this] { search_.SearchGroups(); });
      break;
  }
  AfterSearch();
}

void TDuma::AfterSearch() {
  ++searchRuns_;
  // A relation window keeps the caption made from its group name.
  if (!search_.Caption.empty() && search_.SearchKind != DumaSearchKind::kGroup &&
      search_.SearchKind != DumaSearchKind::kGroups) {
    SetCaption(search_.Caption);
  }
  ShowResult();
  if (search_.count() > 0) {
    grid_->setFocus();
    return;
  }
  // Nothing found: back in the input (the search disabled the window, which
  // took the focus away), its text selected to be typed over.
  FocusInput();
  // In a relation window FocusInput moves nothing, and if the focus is then on no box the cast
  // gives null and nothing is selected.
  if (auto* box = qobject_cast<QComboBox*>(QApplication::focusWidget())) {
    if (box->lineEdit() != nullptr) box->lineEdit()->selectAll();
  }
}

// Reads the file named in the list box, so callers put the name there first. Selecting the tab
// refills the box but keeps its text. An empty name is passed on as well, since the core reports
// it.
void TDuma::ReadListFile() {
  SelectTab(2);
  TakeInput();
  TVLM& v = Vlm();
  const std::string file(TrimView(FromQString(list_->currentText())));
  if (!file.empty()) {
    ComboMruPush(list_, file);
    v.InputFileHistory.items = DumaBoxItems(list_);
  }
  WhileDisabled([this, &file] { search_.ReadListFile(file); });
  AfterSearch();
}

void TDuma::ClipboardInput() {
  if (search_.SearchKind == DumaSearchKind::kGroup || search_.SearchKind == DumaSearchKind::kGroups)
    return;
  std::vector<std::string> lines;
  PasteClipboardLines(lines, false, false);
  TakeInput();
  DumaClipboardEnd end = DumaClipboardEnd::kNothing;
  // The tab of what the lines are, before they are searched.
  if (lines.size() >= 2) SelectTab(2);
  TakeInput();
  WhileDisabled([this, &lines, &end] { end = search_.ClipboardInput(lines); });
  if (end == DumaClipboardEnd::kNothing) return;
  if (end == DumaClipboardEnd::kNameSearch) {
    SelectTab(0);
    // The core has put the pasted line into NameText. The box follows, so that the next TakeInput
    // does not bring back the old text.
    name_->setEditText(ToQString(search_.NameText));
  }
  AfterSearch();
}

// Brings the screen in line with the core's rows: status texts, model, and either the grid or the
// page shown without rows. To be called after each change to the rows.
void TDuma::ShowResult() {
  UpdateStatusBar();
  cells_.deleting = false;
  model_->Reset();
  const bool any = search_.count() > 0;
  stack_->setCurrentWidget(any ? static_cast<QWidget*>(grid_) : empty_);
  if (any) {
    // Without a current cell CursorRow gives 0, which stands for no row, so the first cell is made
    // current.
    if (!grid_->currentIndex().isValid()) grid_->setCurrentIndex(model_->index(0, 0));
    grid_->setFocus();
  }
}

void TDuma::UpdateStatusBar() {
  status0_->setText(ToQString(search_.StatusCountText()));
  status1_->setText(ToQString(search_.StatusSortText()));
}

void TDuma::SortByColumn(int column) {
  // Fewer than two rows have no order to change, and a sort must not start inside a running load
  // or sort.
  if (search_.count() < 2 || search_.Busy()) return;
  WhileDisabled([this, column] { search_.SortByColumn(std::max(column, 0)); });
  ShowResult();
  grid_->horizontalHeader()->viewport()->update();
}

void TDuma::ApplyScale() {
  TVLM& v = Vlm();
  // Everything but the grid enlarged while "この画面の表以外の文字等をを拡大する" is on;
  // the window keeps its size.
  const QSize size = this->size();
  percent_ = large_->isChecked() ? GetLargeScalePercent() : 100;
  QFont controls = font();
  // Always worked out from the base size: 9 points at 150 percent give 13.5.
  controls.setPointSizeF(basePointSize_ * percent_ / 100.0);
  for (QWidget* w : widget()->findChildren<QWidget*>()) {
    // The grid and its parts are left out here and get their own font below.
    if (w != grid_ && !grid_->isAncestorOf(w)) w->setFont(controls);
  }
  // Larger fonts may have made the layout push the window wider or higher, so the size from before
  // is set again.
  resize(size);
  const QFont gridFont = MapFont(SJ(u8"ＭＳ ゴシック"), std::max(6, v.GridFontSize(1)));
  grid_->setFont(gridFont);
  grid_->horizontalHeader()->setFont(gridFont);
  // The grid's character unit, at least the font's digit width so texts fit.
  const int unit =
      std::max(v.GridFontSize(0), QFontMetrics(gridFont).horizontalAdvance(QLatin1Char('0')));
  // With a unit of 8 pixels, the name column of 20 units becomes 164 pixels wide.
  for (int c = 0; c < kDumaColumns; ++c) grid_->setColumnWidth(c, unit * kDumaColumnUnits[c] + 4);
  // Lowered first, so that the style's own minimum does not limit the row height set next.
  grid_->verticalHeader()->setMinimumSectionSize(1);
  // The greater of two heights: with a unit of 8 that is 18 pixels, or the font's height plus 2 if
  // that is more.
  grid_->verticalHeader()->setDefaultSectionSize(
      std::max(2 * unit + 2, QFontMetrics(gridFont).height() + 2));
  // Taken from the menu item here as well, because the constructor ticks the item and then relies
  // on this call to pass the state to the cells.
  cells_.stripes = stripes_->isChecked();
  cells_.checkHorseColor = v.MainWindow.WindowFlag.IsOn(25);
  grid_->viewport()->update();
}

void TDuma::FocusInput() {
  switch (search_.SearchKind) {
    case DumaSearchKind::kName:
      name_->setFocus();
      break;
    case DumaSearchKind::kTrainer:
      trainer_->setFocus();
      break;
    case DumaSearchKind::kListFile:
      list_->setFocus();
      break;
    default:
      break;
  }
}

void TDuma::SetKeyGuide() {
  std::vector<std::string> labels(12);
  // The index is the key's number less one: labels[1] belongs to F2 and labels[11] to F12. The
  // entries must agree with the cases in FunctionKeyPressed.
  labels[1] = SJ(u8"入力");
  labels[6] = SJ(u8"馬ﾃﾞｰﾀ検");
  labels[7] = SJ(u8"一括戦歴");
  labels[8] = SJ(u8"世代頭数");
  labels[9] = SJ(u8"検索実行");
  labels[10] = SJ(u8"ソート");
  labels[11] = SJ(u8"閉じる");
  SetKeys(12, std::move(labels), [this](int key) { FunctionKeyPressed(key); });
}

void TDuma::FunctionKeyPressed(int key) {
  switch (key) {
    case kKeyF2:
      FocusInput();
      break;
    case kKeyF7:
      SendToSuma();
      break;
    case kKeyF8:
      OpenRaceHistory();
      break;
    case kKeyF9:
      Vlm().Screens().Call(ShowUageReq{}, OpenContext{node(), this});
      break;
    case kKeyF10:
      Scan();
      break;
    case kKeyF11:
      if (!grid_->isHidden()) SortByColumn(CursorColumn());
      break;
    case kKeyF12:
      close();
      break;
    default:
      break;
  }
}

// Grid rows count from 1, as in DumaSearch::RowAt; 0 means that no cell is current.
int TDuma::CursorRow() const {
  const QModelIndex i = grid_->currentIndex();
  return i.isValid() ? i.row() + 1 : 0;
}

int TDuma::CursorColumn() const {
  const QModelIndex i = grid_->currentIndex();
  return i.isValid() ? i.column() : 0;
}

void TDuma::OnRefresh(int code, intptr_t) {
  switch (code) {
    case kRefreshLayout:
      ApplyScale();
      break;
    case kRefreshCheckUma:
    case kRefreshCheckSire:
    case kRefreshCheckOwnerBreeder:
      // The delegate works out each cell while painting, so changed check marks need a repaint but
      // no new search or model reset.
      grid_->viewport()->update();
      break;
    default:
      break;
  }
}

bool TDuma::CanCloseScreen() {
  // Refused while the load of every horse or a sort runs.
  if (search_.Busy()) return false;
  // Hands the name box's list to the running state, where the next window's constructor fetches
  // it.
  Vlm().BameiHistory.items = DumaBoxItems(name_);
  return true;
}

void TDuma::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls() && !search_.Busy()) event->acceptProposedAction();
}

void TDuma::dropEvent(QDropEvent* event) {
  // The first file dropped is read as a list.
  const QList<QUrl> urls = event->mimeData()->urls();
  // Something other than a local file, such as a web address, has no path to read and is not
  // accepted.
  if (urls.isEmpty() || !urls.front().isLocalFile() || search_.Busy()) return;
  if (search_.SearchKind == DumaSearchKind::kGroup || search_.SearchKind == DumaSearchKind::kGroups)
    return;
  event->acceptProposedAction();
  // Set before the call, because ReadListFile takes the name from the box.
  list_->setEditText(urls.front().toLocalFile());
  ReadListFile();
}

// Handles drags over the name box's line edit. True means dealt with; false leaves the event to
// the line edit. A drag with file addresses is left alone even if it carries text too.
bool TDuma::NameBoxDrop(QEvent* event) {
  if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
    // Qt derives the drag enter and move events from QDropEvent, so one cast serves both.
    auto* e = static_cast<QDropEvent*>(event);
    if (e->mimeData()->hasText() && !e->mimeData()->hasUrls()) {
      e->acceptProposedAction();
      return true;
    }
    return false;
  }
  if (event->type() == QEvent::Drop) {
    auto* e = static_cast<QDropEvent*>(event);
    if (!e->mimeData()->hasText() || e->mimeData()->hasUrls()) return false;
    // The source's text replaces the box's.
    name_->setEditText(e->mimeData()->text().trimmed());
    e->acceptProposedAction();
    name_->setFocus();
    return true;
  }
  return false;
}

// Follows a drag from the grid: a press on a fitting cell arms it, enough movement starts it, and
// a release or double click disarms it. It returns true only after a drag has run; otherwise the
// table must still see the event, to move its cursor for example.
bool TDuma::GridEvent(QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    auto* m = static_cast<QMouseEvent*>(event);
    dragArmed_ = false;
    // Presses with another button or a modifier key never arm a drag.
    if (m->button() != Qt::LeftButton || m->modifiers() != Qt::NoModifier) return false;
    const QModelIndex at = grid_->indexAt(m->position().toPoint());
    DumaRow* row = cells_.RowAt(at.row());
    if (row == nullptr) return false;
    const int c = at.column();
    // Only names can be dragged: horse (0), trainer (4), and sire, dam, owner and breeder (9-12).
    // An empty cell has nothing to give.
    if ((c == 0 || c == 4 || (c >= 9 && c <= 12)) && !DumaCellText(*row, c).empty()) {
      dragArmed_ = true;
      pressAt_ = m->position().toPoint();
    }
    return false;
  }
  if (event->type() == QEvent::MouseMove && dragArmed_) {
    auto* m = static_cast<QMouseEvent*>(event);
    // The button was let go without the release being seen here, so the armed state is out of
    // date.
    if ((m->buttons() & Qt::LeftButton) == 0) {
      dragArmed_ = false;
      return false;
    }
    // Small movements still count as a click, and the drag stays armed for the next move.
    if ((m->position().toPoint() - pressAt_).manhattanLength() < QApplication::startDragDistance())
      return false;
    // Cleared before exec, which handles events until the drop; a move event coming back here must
    // not start a second drag.
    dragArmed_ = false;
    // The cell under the press is dragged, not the one the mouse has reached by now.
    const QModelIndex at = grid_->indexAt(pressAt_);
    DumaRow* row = cells_.RowAt(at.row());
    if (row == nullptr) return false;
    auto* data = new QMimeData;
    data->setText(ToQString(DumaCellText(*row, at.column())));
    auto* drag = new QDrag(grid_);
    // The drag takes over the data, and Qt deletes the drag object itself, so neither is deleted
    // here.
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction);
    return true;
  }
  if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseButtonDblClick)
    dragArmed_ = false;
  return false;
}

// Grid mouse events and name-box drops are tried first, then the window's keys. True stops an
// event; what is not used here goes on to the base class.
bool TDuma::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grid_->viewport() && GridEvent(event)) return true;
  if (watched == name_->lineEdit() && NameBoxDrop(event)) return true;
  if (event->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(event);
    // Enter on the number pad carries the keypad modifier, which must not count as a modifier key
    // here.
    const bool plain = (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (k->key() == Qt::Key_Escape ||
        (k->key() == Qt::Key_Slash && (k->modifiers() & Qt::KeypadModifier) != 0)) {
      close();
      return true;
    }
    const bool enter = (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && plain;
    if (watched == grid_) {
      if (enter) {
        OpenCell(CursorRow(), CursorColumn());
        return true;
      }
      if (k->key() == Qt::Key_Delete && k->modifiers() == Qt::ShiftModifier) {
        DeleteRows(kDeleteRow);
        return true;
      }
    }
    for (QComboBox* box : {name_, trainer_, list_}) {
      // The box and its line edit are both compared, since both carry this filter and either can
      // receive the key.
      if (enter && (watched == box || watched == box->lineEdit())) {
        Scan();
        return true;
      }
    }
  }
  return ScreenWindow::eventFilter(watched, event);
}

}  // namespace zelq
