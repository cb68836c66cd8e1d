// The sibling search's window: the tool bar of search controls, column
// widths, fixed columns and display items, the upper grid, the info or dam
// panel over the lower grid, the openings, the searches and the layout.
#include "screens/pedigree/siblings/ui/bro_window.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/screen_registry.h"
#include "app/shell_geometry.h"
#include "app/tvlm.h"
#include "app/ui/font_mapping.h"
#include "app/ui/wait_window.h"
#include "foundation/clipboard.h"
#include "foundation/cp932.h"
#include "foundation/file_chooser.h"
#include "foundation/input_dialogs.h"
#include "foundation/refresh_codes.h"
#include "foundation/screen_scale.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "foundation/ui/enlarge_widget.h"
#include "foundation/ui/flow_layout.h"
#include "foundation/ui/frozen_columns.h"
#include "foundation/ui/grid_model.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "foundation/whole_file.h"
#include "screens/pedigree/siblings/bro_window.h"
#include "userdata/check_lists_state.h"

namespace zelq {

namespace {

// Its picture in the window history.
constexpr int kDBroImage = 3;
// The info panel's face, the hint colour RGB (255, 255, 225).
constexpr Color kBroInfoBack = 0xE1FFFF;

// Takes no keyboard focus, so a click on a tool button leaves the focus where it was, in the grid
// for instance.
QToolButton* BroButton(QWidget* parent, const char* name, const char8_t* text) {
  QToolButton* b = NamedToolButton(parent, name, text);
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

// Grouped buttons, one down at a time.
QButtonGroup* BroGroup(QWidget* parent, const std::vector<QToolButton*>& buttons, int down) {
  // The group belongs to parent, which deletes it. The ids are the positions in buttons, and down
  // must be one of those positions. setChecked emits toggled but not clicked, so pressing the
  // first button here runs none of the handlers tied to clicked.
  auto* group = new QButtonGroup(parent);
  group->setExclusive(true);
  for (size_t i = 0; i < buttons.size(); ++i) {
    buttons[i]->setCheckable(true);
    group->addButton(buttons[i], static_cast<int>(i));
  }
  buttons[static_cast<size_t>(down)]->setChecked(true);
  return group;
}

}  // namespace

// The order of building matters. SetAges, mmLarge_ and ApplyLayout at the end touch the tool bar,
// both panels, both grids and the menu actions, so all of these have to exist by then. The list is
// still empty here; one of the three Start functions fills it.
TfmDBro::TfmDBro(QWidget* parent) : ScreenWindow("fmDBro", parent) {
  setWindowTitle(Q(u8"兄弟馬検索"));
  auto* body = new QWidget(this);
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(2, 2, 2, 2);
  top_ = new QWidget(body);
  top_->setObjectName(QStringLiteral("plToolBar"));
  BuildToolBar(top_);
  layout->addWidget(top_);

  plMain_ = new QStackedWidget(body);
  auto* waiting = NoDataLabel(plMain_, QString());
  mainPage_ = new QWidget(plMain_);
  mainPage_->setObjectName(QStringLiteral("plMain"));
  auto* mainLayout = new QVBoxLayout(mainPage_);
  mainLayout->setContentsMargins(0, 0, 0, 0);
  splitter_ = new QSplitter(Qt::Vertical, mainPage_);
  upperModel_ = new GridModel(upperCells_, this);
  dgDBro_ = NewListCellGrid(splitter_, "dgDBro", upperModel_);
  dgDBro_->horizontalHeader()->setSectionsClickable(true);
  // A Qt item view gets its key events itself but its mouse events through its viewport, so both
  // are watched. The fixed columns are drawn by an overlay with a viewport of its own, which needs
  // the filter as well.
  dgDBro_->installEventFilter(this);
  dgDBro_->viewport()->installEventFilter(this);
  frozen_ = new FrozenColumns(dgDBro_);
  frozen_->overlay()->viewport()->installEventFilter(this);
  auto* lowerPage = new QWidget(splitter_);
  BuildPanels(lowerPage);
  splitter_->addWidget(dgDBro_);
  splitter_->addWidget(lowerPage);
  mainLayout->addWidget(splitter_);
  // The first page added is the current one of a QStackedWidget, so the blank waiting label shows
  // until Started switches to mainPage_.
  plMain_->addWidget(waiting);
  plMain_->addWidget(mainPage_);
  layout->addWidget(plMain_, 1);
  BuildMenus(body);
  BuildPopup();
  setWidget(body);

  // Row 0 marks the header as the clicked place, after which RunSearch falls back on selected_ for
  // the panel. The two leading columns can be sorted at any time, an age column only when its
  // state is not 0.
  connect(dgDBro_->horizontalHeader(), &QHeaderView::sectionPressed, this, [this](int c) {
    if (list_.Count() == 0) return;
    clickedCol_ = c;
    clickedRow_ = 0;
    if (c < 2 || list_.StateOfAge(c) != 0) SortByColumn(c);
  });
  // Follows the current cell, so moving by keyboard fills the panel just as a click does. Model
  // rows start at 0 while clickedRow_ counts the header as 0, hence the + 1: model row 4 is grid
  // row 5.
  connect(dgDBro_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& i) {
            if (i.isValid()) ClickCell(i.column(), i.row() + 1);
          });
  // The cell under the pointer is made the clicked one before the menu opens, and popupOnLower_
  // records which grid the menu was opened from. The position comes in viewport coordinates, so it
  // is the viewport that maps it to the screen.
  connect(dgDBro_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    popupOnLower_ = false;
    const QModelIndex i = dgDBro_->indexAt(at);
    if (i.isValid()) ClickCell(i.column(), i.row() + 1);
    PopupMenu(dgDBro_->viewport()->mapToGlobal(at));
  });
  connect(dgDBro2_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    popupOnLower_ = true;
    PopupMenu(dgDBro2_->viewport()->mapToGlobal(at));
  });

  int low = 2, high = 12;
  BroDefaultAges(&low, &high);
  SetAges(low, high);
  mmLarge_->setChecked(BroSettings().DBroLarge != 0);
  ApplyLayout();
  // Registered last, so that OnRefresh finds every widget built.
  Vlm().receivers().Add(this);
}

// Takes the window off the receivers' list, which would otherwise keep a pointer to a destroyed
// window.
TfmDBro::~TfmDBro() { Vlm().receivers().Remove(this); }

void TfmDBro::BuildToolBar(QWidget* bar) {
  auto* row = new FlowLayout(bar, 4);
  row->setContentsMargins(0, 0, 0, 0);
  QToolButton* range = BroButton(bar, "spbRange", u8"参照");
  spbReadData_ = BroButton(bar, "spbReadData", u8"再検索");
  auto* label = new QLabel(Q(u8"検索対象年齢"), bar);
  const auto spin = [&](const char* name) {
    auto* s = new QSpinBox(bar);
    s->setObjectName(QString::fromLatin1(name));
    // The range is set before valueChanged is connected further down. A value moved by setRange
    // therefore does not reach SetAges while the labels and buttons it writes to are still
    // missing.
    s->setRange(kBroLowestAge, 99);
    return s;
  };
  seAgeLow_ = spin("seAgeLow");
  lbAgeLow_ = NamedLabel(bar, "lbAgeLow");
  seAgeHigh_ = spin("seAgeHigh");
  lbAgeHigh_ = NamedLabel(bar, "lbAgeHigh");
  QToolButton* single = BroButton(bar, "spbRange1", u8"単一");
  QToolButton* all = BroButton(bar, "spbRangeAll", u8"全");
  spbScanSanku_ = BroButton(bar, "spbScanSanku", u8"未登録馬検索");
  spbScanSanku_->setToolTip(Q(u8"産駒データも検索して空きを埋める"));
  spbScanSankuName_ = BroButton(bar, "spbScanSankuName", u8"未登録馬名の検索");
  spbScanSankuName_->setToolTip(Q(u8"地方馬名等の未登録馬の馬名を検索"));
  for (QWidget* w :
       std::initializer_list<QWidget*>{range, spbReadData_, label, seAgeLow_, lbAgeLow_, seAgeHigh_,
                                       lbAgeHigh_, single, all, spbScanSanku_, spbScanSankuName_}) {
    row->addWidget(w);
  }
  row->addWidget(new QLabel(Q(u8"項目幅"), bar));
  haba_ = {BroButton(bar, "spbHabaL", u8"L"), BroButton(bar, "spbHabaM", u8"M"),
           BroButton(bar, "spbHabaS", u8"S")};
  for (QToolButton* b : haba_) row->addWidget(b);
  row->addWidget(new QLabel(Q(u8"左固定数"), bar));
  fixed_ = {BroButton(bar, "spbFixed0", u8"0"), BroButton(bar, "spbFixed1", u8"1"),
            BroButton(bar, "spbFixed2", u8"2")};
  for (QToolButton* b : fixed_) row->addWidget(b);
  auto* itemPanel = new QWidget(bar);
  itemPanel->setObjectName(QStringLiteral("plSumTDS"));
  auto* itemRow = new QHBoxLayout(itemPanel);
  itemRow->setContentsMargins(0, 0, 0, 0);
  itemRow->addWidget(new QLabel(Q(u8"表示項目"), itemPanel));
  static const char* const kNames[] = {"spbBamei", "spbFather", "spbChok",  "spbDosu",   "spbPrize",
                                       "spbOther", "spbType",   "spbOwner", "spbBreeder"};
  for (int i = 0; i < kBroDisplayItems; ++i) {
    QToolButton* b = NamedToolButton(itemPanel, kNames[i], u8"");
    b->setFocusPolicy(Qt::NoFocus);
    b->setText(ToQString(BroItemCaption(i)));
    if (!BroItemHint(i).empty()) b->setToolTip(ToQString(BroItemHint(i)));
    items_[static_cast<size_t>(i)] = b;
    itemRow->addWidget(b);
    // i is captured by value: each button keeps its own item number, which is also its index in
    // items_ and in kNames.
    connect(b, &QToolButton::clicked, this, [this, i] { SetDisplayItem(i); });
  }
  row->addWidget(itemPanel);
  ckbDispMaster_ = new QCheckBox(Q(u8"対象馬を明示する"), bar);
  ckbDispMaster_->setObjectName(QStringLiteral("ckbDispMaster"));
  ckbDispMaster_->setFocusPolicy(Qt::NoFocus);
  row->addWidget(ckbDispMaster_);
  QToolButton* exit = BroButton(bar, "spbExit", u8"閉じる");
  exit->setToolTip(Q(u8"検索を終了する"));
  row->addWidget(exit);
  BroGroup(bar, {haba_[0], haba_[1], haba_[2]}, 0);
  BroGroup(bar, {fixed_[0], fixed_[1], fixed_[2]}, 0);
  BroGroup(itemPanel, {items_.begin(), items_.end()}, 0);

  // Either box hands over both values, since SetAges takes the whole range. It blocks the boxes'
  // signals while it writes back, so this does not call itself again.
  connect(seAgeLow_, &QSpinBox::valueChanged, this,
          [this](int) { SetAges(seAgeLow_->value(), seAgeHigh_->value()); });
  connect(seAgeHigh_, &QSpinBox::valueChanged, this,
          [this](int) { SetAges(seAgeLow_->value(), seAgeHigh_->value()); });
  // The low age is the one kept: a range of 3 to 12 becomes 3 to 3.
  connect(single, &QToolButton::clicked, this, [this] { SetAges(list_.AgeLow, list_.AgeLow); });
  connect(all, &QToolButton::clicked, this, [this] { SetAges(kBroLowestAge, 99); });
  // The dialog works on copies, so the range in list_ stays as it was unless SelectSearchAge
  // returns true.
  connect(range, &QToolButton::clicked, this, [this] {
    int low = list_.AgeLow, high = list_.AgeHigh;
    if (SelectSearchAge(low, high)) SetAges(low, high);
  });
  connect(spbReadData_, &QToolButton::clicked, this, [this] { RunSearch(kBroStepMaster); });
  connect(spbScanSanku_, &QToolButton::clicked, this, [this] { RunSearch(kBroStepSanku); });
  connect(spbScanSankuName_, &QToolButton::clicked, this, [this] { RunSearch(kBroStepNames); });
  // ApplyLayout takes no argument and reads which button is down. By the time clicked is emitted
  // the exclusive group has already moved the checked state to the new button.
  for (QToolButton* b : {haba_[0], haba_[1], haba_[2], fixed_[0], fixed_[1], fixed_[2]})
    connect(b, &QToolButton::clicked, this, [this] { ApplyLayout(); });
  connect(ckbDispMaster_, &QCheckBox::toggled, this, [this] { Redraw(); });
  connect(exit, &QToolButton::clicked, this, [this] { close(); });
}

// Both panels are built in either mode and ShowRowInfo fills both; only one is visible. Panel5 is
// the one for siblings, and SwitchToOffspring puts Panel2 in its place.
void TfmDBro::BuildPanels(QWidget* lowerPage) {
  auto* layout = new QVBoxLayout(lowerPage);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // The panels' lines wrap in a narrow window; the buttons keep to the right.
  const auto panelButtons = [this](QWidget* panel, FlowLayout* row, const char* a, const char* b) {
    QToolButton* list = BroButton(panel, a, u8"兄弟一覧");
    QToolButton* history = BroButton(panel, b, u8"兄弟戦歴");
    row->AddPushedRight(list);
    row->AddPushedRight(history);
    // selected_ is read when the button is clicked, so the horses sent are those of the row shown
    // at that moment.
    connect(list, &QToolButton::clicked, this, [this] {
      SendHorses(kSendHorseSearch, list_.RowKeys(selected_, false), list_.RowListName(selected_, 0));
    });
    connect(history, &QToolButton::clicked, this, [this] {
      SendHorses(kSendRaceHistory, list_.RowKeys(selected_, false), list_.RowListName(selected_, 2));
    });
  };
  panel5_ = new QWidget(lowerPage);
  panel5_->setObjectName(QStringLiteral("Panel5"));
  auto* info = new FlowLayout(panel5_, 4);
  info->setContentsMargins(2, 2, 2, 2);
  lbName_ = NamedLabel(panel5_, "lbName");
  lbSeirei_ = NamedLabel(panel5_, "lbSeirei");
  lbKettoF_ = NamedLabel(panel5_, "lbKettoF");
  lbKettoM_ = NamedLabel(panel5_, "lbKettoM");
  lbKettoMF_ = NamedLabel(panel5_, "lbKettoMF");
  lbSeisan_ = NamedLabel(panel5_, "lbSeisan");
  for (QLabel* l : {lbName_, lbSeirei_, lbKettoF_, lbKettoM_, lbKettoMF_, lbSeisan_}) {
    // Needed for the row colours: ShowRowInfo sets the palette's Window colour, which a label
    // paints only when it fills its own background.
    l->setAutoFillBackground(true);
    info->addWidget(l);
  }
  panelButtons(panel5_, info, "spbBrother", "spbBrotherDlog");
  panel2_ = new QWidget(lowerPage);
  panel2_->setObjectName(QStringLiteral("Panel2"));
  auto* dam = new FlowLayout(panel2_, 4);
  dam->setContentsMargins(2, 2, 2, 2);
  lbKettoM2_ = NamedLabel(panel2_, "lbKettoM2");
  lbKettoMF2_ = NamedLabel(panel2_, "lbKettoMF2");
  for (QLabel* l : {lbKettoM2_, lbKettoMF2_}) {
    l->setAutoFillBackground(true);
    dam->addWidget(l);
  }
  panelButtons(panel2_, dam, "spbBrother2", "spbBrotherDlog2");
  panel2_->hide();
  layout->addWidget(panel5_);
  layout->addWidget(panel2_);
  lowerStack_ = new QStackedWidget(lowerPage);
  noData_ = NoDataLabel(lowerStack_, Q(u8"該当データ無し"));
  lowerModel_ = new GridModel(lowerCells_, this);
  dgDBro2_ = NewListCellGrid(lowerStack_, "dgDBro2", lowerModel_);
  dgDBro2_->installEventFilter(this);
  dgDBro2_->viewport()->installEventFilter(this);
  frozen2_ = new FrozenColumns(dgDBro2_);
  // The lower grid has its first column fixed for good; the 0, 1 and 2 buttons act on the upper
  // grid alone.
  frozen2_->SetCount(1);
  frozen2_->overlay()->viewport()->installEventFilter(this);
  lowerStack_->addWidget(noData_);
  lowerStack_->addWidget(dgDBro2_);
  layout->addWidget(lowerStack_, 1);
}

// The base class decides first, and a refused close leaves the stored setting alone. With several
// windows open, the last one closed determines what the next new window starts with.
void TfmDBro::closeEvent(QCloseEvent* event) {
  ScreenWindow::closeEvent(event);
  if (event->isAccepted()) BroSettings().DBroLarge = mmLarge_->isChecked() ? 1 : 0;
}

// A search or sort lets events through while it runs, so a close request can arrive in the middle
// of one. Refusing it while busy_ is set keeps the window and its list alive under the running
// loop. With no rows there is nothing to lose and no question is asked.
bool TfmDBro::CanCloseScreen() {
  if (busy_) return false;
  if (list_.Count() == 0) return true;
  return Vlm().messenger().Ask(FromQString(windowTitle()) + SJ(u8"を終了しますか？"),
                               Buttons::kYesNo) == Answer::kYes;
}

// Runs before the rows are built, because Started later reads the window title for the history and
// Mode for the splitter and the automatic search. Nothing here switches back to sibling mode.
void TfmDBro::SwitchToOffspring() {
  list_.Mode = kBroOffspring;
  setWindowTitle(Q(u8"産駒検索"));
  spbReadData_->setText(Q(u8"産駒検索"));
  mmReadData_->setText(Q(u8"再検索実行\tF10"));
  panel5_->hide();
  panel2_->show();
  ckbDispMaster_->hide();
}

// The common end of the three openings. Each caller has set the wait cursor exactly once, and it
// is taken off first so that a failure message appears with the normal cursor. On failure the
// window is closed, so a caller that gets false should not go on using it.
bool TfmDBro::Started(bool ok, const std::string& failure, WindowHistory::NodeId parent) {
  QApplication::restoreOverrideCursor();
  if (!ok) {
    if (!failure.empty()) Vlm().messenger().Show(failure);
    CloseWindow();
    return false;
  }
  TVLM& v = Vlm();
  resize(std::max(500, v.ClientWidthLimit()), std::max(300, v.ClientHeightLimit()));
  move(ChildLeftDefault(), ChildTopDefault());
  Register(parent != 0 ? parent : v.GeneralRoot, kDBroImage, FromQString(windowTitle()));
  SetKeys();
  // The model was made while the list was empty; the reset makes the view take up the new rows.
  upperModel_->Reset();
  plMain_->setCurrentWidget(mainPage_);
  ApplyLayout();
  // The first row's panel before the window shows, so that it is laid out
  // with its texts.
  dgDBro_->setCurrentIndex(upperModel_->index(0, 0));
  ShowRowInfo(0);
  ShowWindow();
  // Taken after ShowWindow, when the splitter has its real height. The division comes first and
  // drops the remainder: a room of 650 gives the upper grid 20 * 23 = 460 in offspring mode and
  // 130 * 3 = 390 in sibling mode, and the lower part gets the rest.
  const int room = std::max(100, splitter_->height());
  const int upper = list_.Mode == kBroOffspring ? room / 32 * 23 : room / 5 * 3;
  splitter_->setSizes({upper, room - upper});
  // Started only once the window is visible, so the user can watch the ages fill in. Offspring
  // mode waits for the search button.
  if (list_.Mode == kBroSibling) RunSearch(kBroStepMaster);
  dgDBro_->setFocus();
  UpdateSearchButtons();
  return true;
}

bool TfmDBro::StartBrotherSearch(std::string_view keys, WindowHistory::NodeId parent) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  std::string failure;
  const bool ok = list_.StartBrotherSearch(keys, &failure);
  return Started(ok, failure, parent);
}

bool TfmDBro::StartDamSearch(std::string_view keys, WindowHistory::NodeId parent) {
  SwitchToOffspring();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  std::string failure;
  const bool ok = list_.StartDamSearch(keys, &failure);
  return Started(ok, failure, parent);
}

bool TfmDBro::StartDamListSearch(bool fromClipboard, WindowHistory::NodeId parent) {
  SwitchToOffspring();
  std::vector<std::string> lines;
  std::string source;
  if (fromClipboard) {
    PasteClipboardLines(lines, false, false);
    source = SJ(u8"(クリップボード)");
  } else {
    // The chooser runs before the wait cursor is set. With no file chosen the function therefore
    // closes the window itself and does not go through Started, which would take off a cursor that
    // was never put on.
    source = SelectFile(0, SJ(u8"産駒検索・母名リストファイル選択"), false);
    if (source.empty()) {
      CloseWindow();
      return false;
    }
    std::string text;
    // A file that cannot be read counts as an empty text, with any part already read dropped, and
    // goes on to the list search like an empty file.
    if (!ReadWholeFile(Shared().files(), SjisToPath(source), &text).ok()) text.clear();
    lines = SplitTextLines(text);
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  std::string failure;
  const bool ok = list_.StartDamListSearch(lines, source, &failure);
  return Started(ok, failure, parent);
}

// Every change of the range passes through here, which keeps the list, the boxes, the labels and
// the search buttons in step. The two ages are limited separately and not compared with each
// other.
void TfmDBro::SetAges(int low, int high) {
  list_.AgeLow = std::clamp(low, kBroLowestAge, 99);
  list_.AgeHigh = std::clamp(high, kBroLowestAge, 99);
  // Without the blockers a new range could be lost halfway. With the boxes at 2 and 12, a call for
  // 3 to 20 would set the low box to 3, whose signal would call SetAges(3, 12) and put AgeHigh
  // back to 12 before the high box was written.
  const QSignalBlocker a(seAgeLow_), b(seAgeHigh_);
  seAgeLow_->setValue(list_.AgeLow);
  seAgeHigh_->setValue(list_.AgeHigh);
  lbAgeLow_->setText(ToQString(BroAgeLowLabel(list_.AgeLow)));
  lbAgeHigh_->setText(ToQString(BroAgeHighLabel(list_.AgeHigh)));
  UpdateSearchButtons();
}

// The list decides which steps are possible now. The menu's search item follows the same flag as
// the button, so the two cannot differ.
void TfmDBro::UpdateSearchButtons() {
  const BroSearchButtons b = list_.UpdateSearchButtons();
  spbReadData_->setEnabled(b.read);
  mmReadData_->setEnabled(b.read);
  spbScanSanku_->setEnabled(b.sanku);
  spbScanSankuName_->setEnabled(b.names);
}

void TfmDBro::RunSearch(int step) {
  // Events are handled during the loop below, so a second command can arrive before the first has
  // ended; busy_ turns it away.
  if (busy_ || list_.Count() == 0) return;
  busy_ = true;
  // Run by the age loop so that results appear while the search goes on: the grid is redrawn and
  // the pending paint and input events are handled.
  const auto afterAge = [this] {
    upperModel_->Redraw();
    QApplication::processEvents();
  };
  if (step == kBroStepNames) {
    // A stoppable operation of the main window, whose stop button must stay
    // usable: only this window is disabled.
    QApplication::setOverrideCursor(Qt::BusyCursor);
    setEnabled(false);
    list_.RunAgeLoop(step, {}, afterAge);
    setEnabled(true);
    QApplication::restoreOverrideCursor();
  } else {
    // The other steps run under the wait window. What PollWait returns is handed back to the age
    // loop, which gets its progress text and its answer through this one function.
    RunWithWait(this, false, [&](WaitSession& wait) {
      list_.RunAgeLoop(
          step, [&wait](std::string_view text) { return wait.PollWait(text); }, afterAge);
    });
  }
  busy_ = false;
  upperModel_->Redraw();
  // clickedRow_ counts the header as 0, so grid row 5 is list row 4. After a click on the header
  // (0) or before any click (-1) the selected row is shown again.
  ShowRowInfo(clickedRow_ >= 1 ? clickedRow_ - 1 : selected_);
  UpdateSearchButtons();
}

void TfmDBro::ClearAllData() {
  if (busy_ || list_.Count() == 0) return;
  if (Vlm().messenger().Ask(SJ(u8"検索済みのデータをクリアしますか？"), Buttons::kYesNo) !=
      Answer::kYes) {
    return;
  }
  list_.ClearAllData();
  // Emptied together with the lower grid's own copy, because ApplyLayout shows slotList_ again and
  // would bring the cleared foals back.
  slotList_.clear();
  lowerModel_->Reset([&] { lowerCells_.Show(-1, {}); });
  lowerStack_->setCurrentWidget(noData_);
  upperModel_->Redraw();
  UpdateSearchButtons();
}

void TfmDBro::SortByColumn(int col) {
  if (busy_ || list_.Count() == 0) return;
  busy_ = true;
  QApplication::setOverrideCursor(Qt::BusyCursor);
  setEnabled(false);
  // A stoppable operation of the main window: its stop button ends it.
  TVLM& v = Vlm();
  // At least 1, since it divides below. With a divisor of 4 the bar stays at 0 for rows 0 to 2,
  // moves to 1 at row 3 and to 2 at row 7.
  const int divisor = std::max(1, v.BeginProgress(list_.Count()));
  v.BeginStoppable();
  list_.SortByColumn(col, list_.DisplayItem, CheckSires().sortOption(), [&v, divisor](int row) {
    v.SetProgressPosition((row + 1) / divisor);
    // Lets the click on the main window's stop button arrive; StopRequested is read right after it
    // and returned to the sort.
    v.ProcessMessages();
    return v.StopRequested;
  });
  v.EndStoppable();
  v.EndProgress();
  setEnabled(true);
  QApplication::restoreOverrideCursor();
  busy_ = false;
  // A full reset and not just a redraw, as the rows have changed places. selected_ is a position,
  // not a horse, so the panel is then filled from whichever row now stands there.
  upperModel_->Reset();
  ShowRowInfo(selected_);
}

void TfmDBro::SetDisplayItem(int item) {
  list_.SetDisplayItem(item);
  // For callers other than the button itself, so the pressed button always matches the item shown.
  // item has to be a valid index of items_, 0 to 8. setChecked does not emit clicked, so this does
  // not come back here.
  items_[static_cast<size_t>(item)]->setChecked(true);
  upperModel_->Redraw();
}

void TfmDBro::ClickCell(int col, int gridRow) {
  clickedCol_ = col;
  clickedRow_ = gridRow;
  if (gridRow >= 1) ShowRowInfo(gridRow - 1);
}

void TfmDBro::ShowRowInfo(int r) {
  // Callers may pass selected_ while it is still -1, or a row of an empty list; the panel then
  // stays as it is.
  if (r < 0 || r >= list_.Count()) return;
  selected_ = r;
  const BroRowInfo info = BroInfoOf(list_, r, kBroInfoBack);
  const auto put = [](QLabel* l, const std::string& text, Color back, const std::string& hint) {
    l->setText(ToQString(text));
    l->setToolTip(ToQString(hint));
    QPalette p = l->palette();
    p.setColor(QPalette::Window, ToQColor(back));
    l->setPalette(p);
  };
  const Color plain = kBroInfoBack;
  put(lbName_, info.name, plain, {});
  put(lbSeirei_, info.sexAge, plain, {});
  put(lbKettoF_, info.sire, info.sireBack, {});
  put(lbKettoM_, info.dam, plain, info.damHint);
  put(lbKettoM2_, info.dam, plain, info.damHint);
  put(lbKettoMF_, info.damSire, info.damSireBack, info.damSireHint);
  put(lbKettoMF2_, info.damSire2, info.damSireBack, info.damSireHint);
  put(lbSeisan_, info.breeder, info.breederBack, {});
  slotList_ = list_.SlotList(r);
  // The lower grid takes a copy of the slots. The new contents are handed to Reset as a function,
  // so that row, slots and model change together.
  lowerModel_->Reset([&] { lowerCells_.Show(r, slotList_); });
  lowerStack_->setCurrentWidget(slotList_.empty() ? static_cast<QWidget*>(noData_) : dgDBro2_);
  // Laid out at once: the texts may change while the window waits.
  for (QWidget* panel : {panel5_, panel2_}) panel->layout()->activate();
  frozen2_->Place();
}

void TfmDBro::Redraw() {
  // The mark belongs to sibling mode. The check box is only hidden in offspring mode and could
  // still be checked, so the mode is tested as well.
  upperCells_.dispMaster = lowerCells_.dispMaster =
      list_.Mode == kBroSibling && ckbDispMaster_->isChecked();
  upperModel_->Redraw();
  lowerModel_->Redraw();
}

// Recomputes every size from the current settings and buttons, so it can be called at any time
// after the constructor has built the widgets. It runs at the start, on opening, on a width or
// fixed-column button and on a layout refresh.
void TfmDBro::ApplyLayout() {
  TVLM& v = Vlm();
  const int percent = mmLarge_->isChecked() ? GetLargeScalePercent() : 100;
  ScaleWidgetFonts(percent, &scale_, {top_, panel5_, panel2_, noData_});
  const int unit = std::max(4, v.GridFontSize(0));
  const int size = std::max(6, v.GridFontSize(1));
  const QColor back = ToQColor(static_cast<Color>(v.MainWindow.BackColor));
  for (QTableView* grid : {dgDBro_, dgDBro2_}) {
    grid->setFont(MapFont(SJ(u8"ＭＳ ゴシック"), size));
    // The cast is unchecked: both grids must keep the ListCellDelegate they are used with here.
    auto* delegate = static_cast<ListCellDelegate*>(grid->itemDelegate());
    delegate->uiGothic = MapFont(SJ(u8"MS UI Gothic"), size);
    delegate->gridBack = back;
    grid->verticalHeader()->setDefaultSectionSize(unit * 2 + 2);
  }
  // Widths for S, M and L, with L when neither of the others is down. With a unit of 8 and a
  // CellSize of 0 the columns become 52, 84 and 124 pixels wide.
  const int units = haba_[2]->isChecked() ? 6 : haba_[1]->isChecked() ? 10 : 15;
  for (int c = 0; c < kBroUpperColumns; ++c)
    dgDBro_->setColumnWidth(c, unit * units + v.MainWindow.CellSize + 4);
  frozen_->SetCount(fixed_[2]->isChecked() ? 2 : fixed_[1]->isChecked() ? 1 : 0);
  // Shows the same row and slots again, because the number of lower columns can change with the
  // developer mode. The reset has to come before the widths, which are set for the new count of
  // columns.
  lowerModel_->Reset([&] { lowerCells_.Show(lowerCells_.row(), slotList_); });
  for (int c = 0; c < BroLowerColumns(); ++c)
    dgDBro2_->setColumnWidth(c, unit * BroLowerUnits(c) + v.MainWindow.CellSize + 4);
  // The fixed columns are placed last, when fonts, row heights and column widths are final.
  frozen_->Place();
  frozen2_->Place();
}

void TfmDBro::OnRefresh(int code, intptr_t) {
  switch (code) {
    case kRefreshLayout:
      ApplyLayout();
      Redraw();
      break;
    case kRefreshCheckSire:
      // The check-sire colours also appear in the panel, so the row is shown anew. That resets the
      // lower grid too, which is why only the upper one is redrawn here.
      upperModel_->Redraw();
      ShowRowInfo(selected_);
      break;
    case kRefreshCheckOwnerBreeder:
      Redraw();
      break;
    default:
      break;
  }
}

}  // namespace zelq
