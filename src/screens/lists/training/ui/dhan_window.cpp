/*
 * Builds the training list window and keeps its controls and list_ in step. An Open method loads
 * list_ and then calls ShowOpened, which registers the window, lays out the grid and shows the
 * rows. After that a change in a filter control goes through ApplyFilters, which copies the
 * controls into list_, and Refill, which redraws from it. With a race card, UpdateRunnerGuide
 * mirrors list_.SelectedRunner in the selector, the mark buttons and the odds line. The flag
 * filling_ is set while code changes controls, so that their signals are not taken for the user's
 * input.
 */
#include "screens/lists/training/ui/dhan_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/function_keys.h"
#include "app/shell_geometry.h"
#include "app/tvlm.h"
#include "app/ui/child_windows.h"
#include "app/ui/font_mapping.h"
#include "foundation/blank_text.h"
#include "foundation/common_dialogs.h"
#include "foundation/course_flags.h"
#include "foundation/number_parse.h"
#include "foundation/racecourse.h"
#include "foundation/refresh_codes.h"
#include "foundation/screen_scale.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/ui/enlarge_widget.h"
#include "foundation/ui/flow_layout.h"
#include "foundation/ui/grid_cursor.h"
#include "foundation/ui/grid_model.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/lists/training/dhan_cells.h"
#include "screens/lists/training/dhan_hanro_settings.h"
#include "screens/lists/training/ui/dhan_grid_model.h"
#include "screens/racecard/card/card_race_card.h"
#include "userdata/ui/cell_drag.h"

namespace zelq {

namespace {

constexpr int kDhanImage = 1;

// Without a focus policy a click leaves the keyboard focus where it is, normally in the grid,
// whose event filter handles Return and the function keys.
QToolButton* DhanButton(QWidget* parent, const char* name, const char8_t* text,
                        bool checkable = false) {
  QToolButton* b = NamedToolButton(parent, name, text);
  b->setCheckable(checkable);
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

QCheckBox* DhanCheck(QWidget* parent, const char* name, const QString& text) {
  auto* c = new QCheckBox(text, parent);
  c->setObjectName(name);
  c->setFocusPolicy(Qt::NoFocus);
  return c;
}

}  // namespace

TfmDhan::TfmDhan(QWidget* parent) : ScreenWindow("fmDhan", parent) {
  setWindowTitle(Q(u8"調教一覧"));
  auto* body = new QWidget;
  auto* top = new QVBoxLayout(body);
  top->setContentsMargins(2, 2, 2, 2);
  auto* bar = new QMenuBar(body);
  top->setMenuBar(bar);

  auto* toolsBox = new QWidget(body);
  toolsBox->setObjectName("plToolBar");
  auto* tools = new FlowLayout(toolsBox, 4);
  tools->setContentsMargins(0, 0, 0, 0);
  QToolButton* close = DhanButton(body, "spbClose", u8"閉じる");
  close->setToolTip(Q(u8"閉じる"));
  QToolButton* sanku = DhanButton(body, "spbGetSankuName", u8"未登録馬読込");
  QToolButton* env = DhanButton(body, "spbEnvHanro", u8"調教設定");
  spbTextOut_ = DhanButton(body, "spbTextOut", u8"出力");
  for (QToolButton* b : {close, sanku, env, spbTextOut_}) tools->addWidget(b);
  plChangeDate_ = new QWidget(body);
  plChangeDate_->setObjectName("plChangeDate");
  auto* dayRow = new QHBoxLayout(plChangeDate_);
  dayRow->setContentsMargins(0, 0, 0, 0);
  QToolButton* backDay = DhanButton(plChangeDate_, "spbBackDay", u8"前日");
  QToolButton* nextDay = DhanButton(plChangeDate_, "spbNextDay", u8"翌日");
  dayRow->addWidget(backDay);
  dayRow->addWidget(nextDay);
  tools->addWidget(plChangeDate_);
  plMore_ = new QWidget(body);
  plMore_->setObjectName("plMore");
  auto* moreRow = new QHBoxLayout(plMore_);
  moreRow->setContentsMargins(0, 0, 0, 0);
  spbMoreWeek_ = DhanButton(plMore_, "spbMoreWeek", u8"過去1週間分追加");
  QToolButton* moreMenu = DhanButton(plMore_, "spbMoreMenu", u8"▼");
  moreRow->addWidget(spbMoreWeek_);
  moreRow->addWidget(moreMenu);
  tools->addWidget(plMore_);
  // The window starts in the form for a single day, with the day buttons shown and the buttons for
  // more days hidden; the other Open methods swap the two.
  plMore_->hide();
  // Builds a group of three buttons of which one is down. The position in the array is the value
  // ApplyFilters stores in list_, so the order of names and captions has a meaning.
  const auto panel = [&](const char* name, const char8_t* title,
                         std::array<QToolButton*, 3>& buttons, std::array<const char*, 3> names,
                         std::array<const char8_t*, 3> texts) {
    auto* box = new QWidget(body);
    box->setObjectName(name);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new QLabel(Q(title), box));
    for (size_t i = 0; i < 3; ++i) {
      buttons[i] = DhanButton(box, names[i], texts[i], true);
      // Qt applies this among buttons with the same parent, which is why each group has a box of
      // its own.
      buttons[i]->setAutoExclusive(true);
      row->addWidget(buttons[i]);
    }
    // Done before the toggled signals are connected further down, so it does not start a filter
    // run during construction.
    buttons[0]->setChecked(true);
    tools->addWidget(box);
  };
  panel("plPlace", u8"　限定", centres_, {"spbSelAll", "spbSelMiho", "spbSelRitto"},
        {u8"全て", u8"美浦", u8"栗東"});
  panel("Panel3", u8"　年齢", ages_, {"spbSelAllAge", "spbSel2Sai", "spbSel3Sai"},
        {u8"全て", u8"２歳", u8"３歳"});
  ckbSelOikiri_ = DhanCheck(body, "ckbSelOikiri", Q(u8"好タイムのみ"));
  ckbLapLimit_ = DhanCheck(body, "ckbLapLimit", Q(u8"LAPボーダーライン"));
  meLapLimit_ = new QLineEdit(body);
  meLapLimit_->setObjectName("meLapLimit");
  // The mask supplies the decimal point, so code sets three bare digits: 118 appears as 11.8.
  meLapLimit_->setInputMask("00.0");
  meLapLimit_->setFixedWidth(meLapLimit_->fontMetrics().horizontalAdvance("000.00") + 12);
  QToolButton* lapUp = DhanButton(body, "udLapLimitUp", u8"▲");
  QToolButton* lapDown = DhanButton(body, "udLapLimitDown", u8"▼");
  cbxSelCheckUma_ = DhanCheck(body, "cbxSelCheckUma", Q(u8"チェック馬のみ"));
  ckbSelHard_ = DhanCheck(body, "ckbSelHard", Q(u8"美:34.3秒,栗:50.9秒以内"));
  cbxSelType_ = new QComboBox(body);
  cbxSelType_->setObjectName("cbxSelType");
  for (const char8_t* t : {u8"全て(クラス等)", u8"オープン馬", u8"1000万下所属以上", u8"１勝以上",
                           u8"未勝利", u8"未出走・未登録", u8"未登録馬"}) {
    // The position in the box is passed on as list_.ClassChoice, so entries must not be reordered
    // on their own.
    cbxSelType_->addItem(Q(t));
  }
  for (QWidget* w :
       std::initializer_list<QWidget*>{ckbSelOikiri_, ckbLapLimit_, meLapLimit_, lapUp, lapDown,
                                       cbxSelCheckUma_, ckbSelHard_, cbxSelType_}) {
    tools->addWidget(w);
  }
  top->addWidget(toolsBox);

  lbTitle_ = NamedLabel(body, "lbTitle");
  top->addWidget(lbTitle_);
  plDenGuide_ = new QWidget(body);
  plDenGuide_->setObjectName("plDenGuide");
  auto* guide = new FlowLayout(plDenGuide_, 4);
  guide->setContentsMargins(0, 0, 0, 0);
  lbCourse_ = NamedLabel(plDenGuide_, "lbCourse");
  cbxSelUma_ = new QComboBox(plDenGuide_);
  cbxSelUma_->setObjectName("cbxSelUma");
  cbxSelUma_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  spbBackUma_ = DhanButton(plDenGuide_, "spbBackUma", u8"◀");
  spbBackUma_->setToolTip(Q(u8"前の馬"));
  spbNextUma_ = DhanButton(plDenGuide_, "spbNextUma", u8"▶");
  spbNextUma_->setToolTip(Q(u8"次の馬"));
  spbAllUma_ = DhanButton(plDenGuide_, "spbAllUma", u8"全馬", true);
  for (QWidget* w : std::initializer_list<QWidget*>{lbCourse_, cbxSelUma_, spbBackUma_, spbNextUma_,
                                                    spbAllUma_}) {
    guide->addWidget(w);
  }
  for (int k = 1; k <= 8; ++k) {
    const std::string name = "spbDenUMark" + std::to_string(k);
    marks_[static_cast<size_t>(k - 1)] = DhanButton(plDenGuide_, name.c_str(), u8"印");
    // Temporary captions to tell the sets apart; UpdateRunnerGuide replaces them with the runner's
    // marks or the sets' symbols.
    if (k > 1) marks_[static_cast<size_t>(k - 1)]->setText(QStringLiteral("M%1").arg(k));
    guide->addWidget(marks_[static_cast<size_t>(k - 1)]);
    connect(marks_[static_cast<size_t>(k - 1)], &QToolButton::clicked, this,
            [this, k] { PopupMarks(k); });
  }
  lbDenOdds_ = NamedLabel(plDenGuide_, "lbDenOdds");
  guide->addWidget(lbDenOdds_);
  top->addWidget(plDenGuide_);
  plDenGuide_->hide();

  stack_ = new QStackedWidget(body);
  stack_->setObjectName("plDhan");
  grid_ = new QTableView(stack_);
  grid_->setObjectName("dgDhan");
  model_ = new GridModel(cells_, this);
  grid_->setModel(model_);
  grid_->setItemDelegate(new DhanDelegate(grid_));
  // A name or trainer cell dragged to another control hands over its text.
  InstallCellDrag(grid_, [this](int row, int column) {
    // The model counts rows from 0 and RowAt from 1, hence the + 1 here and in the other grid
    // handlers. Cells outside the name and trainer columns give an empty text.
    THanroData* r = list_.RowAt(row + 1);
    if (r == nullptr || (column != 3 && column != 7)) return QString();
    return ToQString(DhanCellEditText(list_, *r, column, false));
  });
  grid_->verticalHeader()->hide();
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  grid_->installEventFilter(this);
  FrameCursorCell(grid_);
  empty_ = NoDataLabel(stack_, Q(u8"調教データがありません"));
  // The label takes the same key filter as the grid, so that the window's keys also work while no
  // rows are shown.
  empty_->installEventFilter(this);
  stack_->addWidget(grid_);
  stack_->addWidget(empty_);
  top->addWidget(stack_, 1);
  setWidget(body);

  QMenu* file = bar->addMenu(Q(u8"ファイル(&F)"));
  QMenu* view = bar->addMenu(Q(u8"表示(&V)"));
  QMenu* options = bar->addMenu(Q(u8"この画面の設定(&C)"));
  BuildMenus(file, view, options);

  connect(close, &QToolButton::clicked, this, [this] { FunctionKey(12); });
  connect(sanku, &QToolButton::clicked, this, [this] { FunctionKey(4); });
  connect(env, &QToolButton::clicked, this, [this] { FunctionKey(11); });
  connect(spbTextOut_, &QToolButton::clicked, this, [this] { PopupTextOut(); });
  connect(backDay, &QToolButton::clicked, this, [this] {
    list_.LoadPrevDay();
    Refill();
  });
  connect(nextDay, &QToolButton::clicked, this, [this] {
    list_.LoadNextDay();
    Refill();
  });
  connect(spbMoreWeek_, &QToolButton::clicked, this, [this] { AddDays(7); });
  connect(moreMenu, &QToolButton::clicked, this, [this, moreMenu] {
    // One-day mode moves by whole days with the day buttons and has no period to extend.
    if (list_.HanroListMode == kHanroOneDay) return;
    auto* popup = new QMenu(this);
    popup->setObjectName("pmMore");
    // The menu is opened without waiting for it, so it has to delete itself once it closes.
    popup->setAttribute(Qt::WA_DeleteOnClose);
    for (const auto& [caption, days] :
         {std::pair{u8"30日追加", 30}, std::pair{u8"90日追加", 90}, std::pair{u8"180日追加", 180},
          std::pair{u8"365日追加", 365}, std::pair{u8"日数を指定して追加", -1}}) {
      // The number of days is copied into the handler, which runs long after the loop has ended.
      // The entry with -1 makes AddDays ask for a number.
      AddNamedItem(popup, "pmMoreItem", Q(caption), [this, d = days] { AddDays(d); });
    }
    popup->popup(moreMenu->mapToGlobal(QPoint(0, moreMenu->height())));
  });
  for (QToolButton* b : centres_)
    connect(b, &QToolButton::toggled, this, [this](bool on) {
      // Choosing another button toggles two of them, the old one off and the new one on; reacting
      // to the latter alone filters once.
      if (on) ApplyFilters();
    });
  for (QToolButton* b : ages_)
    connect(b, &QToolButton::toggled, this, [this](bool on) {
      if (on) ApplyFilters();
    });
  for (QCheckBox* c : {ckbSelOikiri_, ckbLapLimit_, cbxSelCheckUma_, ckbSelHard_}) {
    connect(c, &QCheckBox::toggled, this, [this] { ApplyFilters(); });
  }
  // textEdited reports typing only, not setText, so the value set from the settings at the end of
  // the constructor does not start a filter run.
  connect(meLapLimit_, &QLineEdit::textEdited, this, [this] { ApplyFilters(); });
  const auto stepLap = [this](int step) {
    int border = StrToIntZ(FromQString(meLapLimit_->text()).substr(0, 2) +
                           FromQString(meLapLimit_->text()).substr(3));
    if (step > 0 && border < 1000) ++border;
    // Stepping down ends at 100, that is 10.0 seconds.
    if (step < 0 && border - 1 >= 100) --border;
    meLapLimit_->setText(ToQString(StrFormat("%3.3d", border)));
    // Setting the text in code sends no textEdited, so the filter is started by hand.
    ApplyFilters();
  };
  connect(lapUp, &QToolButton::clicked, this, [stepLap] { stepLap(1); });
  connect(lapDown, &QToolButton::clicked, this, [stepLap] { stepLap(-1); });
  connect(cbxSelType_, &QComboBox::currentIndexChanged, this, [this] { ApplyFilters(); });
  connect(cbxSelUma_, &QComboBox::currentIndexChanged, this, [this](int i) {
    // Filling the selector changes its index as well; the flag separates that from a choice by the
    // user.
    if (!filling_) SelectRunner(i);
  });
  connect(spbBackUma_, &QToolButton::clicked, this, [this] { StepRunner(-1); });
  connect(spbNextUma_, &QToolButton::clicked, this, [this] { StepRunner(1); });
  connect(spbAllUma_, &QToolButton::toggled, this, [this](bool down) { ToggleAllRunners(down); });
  connect(grid_, &QTableView::doubleClicked, this,
          [this](const QModelIndex& i) { OpenCell(i.row() + 1, i.column()); });
  connect(grid_, &QTableView::clicked, this, [this](const QModelIndex& i) {
    // "全馬" down on a card with marks: the clicked row's runner in the guide.
    if (!list_.RaceCardMode() || list_.SingleHorse || !DhanCardHasMarks(list_)) return;
    const THanroData* row = list_.RowAt(i.row() + 1);
    if (row == nullptr) return;
    const int n = list_.RunnerNumberOfName(row->uma.UXName.view());
    if (n > 0) {
      // Runner numbers count from 1 and SelectedRunner from 0. The rows are not filtered again,
      // because in this mode they do not depend on the chosen runner.
      list_.SelectedRunner = n - 1;
      UpdateRunnerGuide();
    }
  });
  grid_->horizontalHeader()->setSectionsClickable(true);
  connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
    list_.SortBy(c);
    // SortBy changes the order inside list_, which the view learns of only through the reset.
    model_->Reset();
  });
  connect(grid_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    const QModelIndex i = grid_->indexAt(at);
    if (!i.isValid()) return;
    // Makes the clicked cell the current one, so that CurrentRow and the menu refer to the same
    // row. A click outside the cells has already returned.
    grid_->setCurrentIndex(i);
    auto* popup = new QMenu(this);
    popup->setObjectName("pmDhan");
    popup->setAttribute(Qt::WA_DeleteOnClose);
    PreparePopup(popup, i.row() + 1, i.column());
    popup->popup(grid_->viewport()->mapToGlobal(at));
  });

  const HanroSettings& s = Hanro();
  // These two check marks come from the stored settings and are written back in closeEvent.
  pmAddCsvTitle_->setChecked(s.WindowFlag.IsOn(kHanroCsvTitleFlag));
  mmLarge_->setChecked(s.WindowFlag.IsOn(kHanroLargeFlag));
  meLapLimit_->setText(ToQString(StrFormat("%3.3d", s.LimitLap)));
  TVLM& v = Vlm();
  // The limits are raised to at least 400 by 300, so a small main window still gives a usable
  // size; the height is then clamped once more.
  resize(std::max(v.ClientWidthLimit(), 400),
         v.ClampChildHeight(std::max(v.ClientHeightLimit(), 300)));
  move(ChildLeftDefault(), ChildTopDefault());
  v.receivers().Add(this);
}

// Takes back the entry made at the end of the constructor; otherwise a later refresh would be sent
// to a window that no longer exists.
TfmDhan::~TfmDhan() { Vlm().receivers().Remove(this); }

void TfmDhan::closeEvent(QCloseEvent* event) {
  HanroSettings& s = Hanro();
  s.WindowFlag.SetOn(kHanroCsvTitleFlag, pmAddCsvTitle_->isChecked());
  s.WindowFlag.SetOn(kHanroLargeFlag, mmLarge_->isChecked());
  ScreenWindow::closeEvent(event);
}

// The common end of the Open methods. list_ must be loaded by now, as LayoutGrid takes the columns
// and their widths from it and Refill chooses between grid and label by its row count.
void TfmDhan::ShowOpened(WindowHistory::NodeId parent, const std::string& caption) {
  Register(parent, kDhanImage, caption);
  LayoutGrid();
  Refill();
  SetKeys();
  ShowWindow();
}

void TfmDhan::OpenDay(std::string_view date6, WindowHistory::NodeId parent) {
  list_.OpenDay(date6);
  ShowOpened(parent, SJ(u8"日別坂路調教"));
}

void TfmDhan::OpenHorses(std::string_view lines, std::string_view date, int days,
                         WindowHistory::NodeId parent) {
  plChangeDate_->hide();
  plMore_->show();
  // A long period takes a while: the panel says so until the rows are there.
  empty_->setText(Q(u8"調教データ読み込み中・・・"));
  stack_->setCurrentWidget(empty_);
  list_.OpenHorses(lines, date, days);
  // The usual text is put back before ShowOpened, where Refill may leave the label visible because
  // nothing was found.
  empty_->setText(Q(u8"調教データがありません"));
  // Loading can leave the good-time filter on in list_. The box has to follow, since the next
  // ApplyFilters would otherwise copy its unchecked state back. Checking it fires toggled and so
  // filters at once.
  if (list_.SelOikiri) ckbSelOikiri_->setChecked(true);
  ShowOpened(parent, SJ(u8"坂路調教"));
}

void TfmDhan::OpenTrainer(int code, std::string_view date6, int days,
                          WindowHistory::NodeId parent) {
  plChangeDate_->hide();
  plMore_->show();
  list_.OpenTrainer(code, date6, days);
  ShowOpened(parent, SJ(u8"坂路調教"));
}

void TfmDhan::OpenRaceCard(int days, int row, std::string_view lines, RaceCard& card,
                           WindowHistory::NodeId parent) {
  plChangeDate_->hide();
  plMore_->show();
  plDenGuide_->show();
  const Denma& h = card.header;
  std::string name = StripSpaces(h.raceName, 60);
  // The short name stands in when the race name holds nothing but blanks.
  if (name.empty()) name = StripSpaces(h.shortName, 12);
  const std::string caption = SJ(u8"坂路調教【") + name + SJ(u8"】");
  setWindowTitle(ToQString(caption));
  lbCourse_->setText(ToQString(PlaceName(h.place) + " " + std::string(SurfaceNameJ(h.courseFlags)) +
                               " " + std::to_string(h.distance) + "m"));
  list_.OpenRaceCard(days, row, lines, card);
  // list_ already knows whether one runner or all are shown. The flag keeps the button's toggled
  // signal from making ToggleAllRunners set that again and refilter.
  filling_ = true;
  spbAllUma_->setChecked(!list_.SingleHorse);
  filling_ = false;
  ShowOpened(parent, caption);
  UpdateRunnerGuide();
}

// The tag packs three choices: the last two digits are the days, a hundreds digit of 2 or 3 picks
// the age button, and 1000 or more limits the list to check horses. So 1314 means 14 days,
// three-year-olds and check horses only.
void TfmDhan::OpenGoodTimes(int tag, WindowHistory::NodeId parent) {
  int days = tag % 100;
  // Two zeros at the end mean that the user is asked for the days. A cancelled or unusable answer
  // closes the window before it has been registered and shown.
  if (days == 0) {
    std::string text;
    if (!Dialogs().InputText(SJ(u8"読込日数の指定"),
                             SJ(u8"過去の読み込む日数を指定して下さい(4000日以内)."), &text)) {
      close();
      return;
    }
    days = StrToIntZ(TrimView(text));
    if (days <= 0 || days > 11000) {
      close();
      return;
    }
  }
  // The buttons are set before loading; their signals pass the choices to list_ through
  // ApplyFilters, so they are in place when OpenHorses reads the data.
  if (tag >= 1000) cbxSelCheckUma_->setChecked(true);
  const int hundreds = tag / 100 % 10;
  if (hundreds == 2 || hundreds == 3) ages_[static_cast<size_t>(hundreds - 1)]->setChecked(true);
  OpenHorses("", Vlm().TodayDate6, days, parent);
}

void TfmDhan::ForgetCard() {
  list_.ForgetCard();
  plDenGuide_->hide();
}

// Counts from 1 as RowAt does; 0 means that no cell is current.
int TfmDhan::CurrentRow() const {
  const QModelIndex i = grid_->currentIndex();
  return i.isValid() ? i.row() + 1 : 0;
}

// Copies the state of each filter control into list_ on every call, so it does not matter which
// control changed, and a value put into list_ alone is overwritten by its control.
void TfmDhan::ApplyFilters() {
  if (filling_) return;
  for (size_t i = 0; i < 3; ++i) {
    if (centres_[i]->isChecked()) list_.CenterButton = static_cast<int>(i);
    if (ages_[i]->isChecked()) list_.AgeButton = static_cast<int>(i);
  }
  list_.SelOikiri = ckbSelOikiri_->isChecked();
  list_.LapLimitOn = ckbLapLimit_->isChecked();
  list_.SelCheckUma = cbxSelCheckUma_->isChecked();
  list_.SelHard = ckbSelHard_->isChecked();
  const std::string lap = FromQString(meLapLimit_->text());
  // Takes the point out, so 11.8 becomes 118. A text shorter than four characters is passed on as
  // it stands.
  list_.LapLimitText = lap.size() >= 4 ? lap.substr(0, 2) + lap.substr(3) : lap;
  list_.ClassChoice = cbxSelType_->currentIndex();
  list_.ApplyFilters();
  Refill();
}

// Shows what list_ now holds; to be called after anything that changes its rows. The title is
// renewed too, as UpdateTitle works it out from the list.
void TfmDhan::Refill() {
  model_->Reset();
  stack_->setCurrentWidget(list_.ShownCount() > 0 ? static_cast<QWidget*>(grid_) : empty_);
  lbTitle_->setText(ToQString(list_.UpdateTitle()));
  // A reset clears the current cell, so the first one is chosen again; without it Return and
  // CurrentRow would have no row to work on.
  if (list_.ShownCount() > 0 && !grid_->currentIndex().isValid())
    grid_->setCurrentIndex(model_->index(0, 0));
}

void TfmDhan::LayoutGrid() {
  TVLM& v = Vlm();
  const int unit = std::max(4, v.GridFontSize(0));
  grid_->setFont(MapFont(SJ(u8"ＭＳ ゴシック"), std::max(6, v.GridFontSize(1))));
  grid_->verticalHeader()->setDefaultSectionSize(2 * unit + 2);
  // The large setting scales the three labels only; the grid takes its sizes from the grid font
  // settings.
  const int percent = mmLarge_->isChecked() ? GetLargeScalePercent() : 100;
  const QFont f = ScaledApplicationFont(percent);
  for (QLabel* l : {lbTitle_, lbCourse_, lbDenOdds_}) l->setFont(f);
  // The number of columns depends on the list's mode, so the view must know the present columns
  // before their widths are set.
  model_->Reset();
  // At least as wide as the column's characters in the grid's font, so that
  // no time or lap is cut.
  const QFontMetrics metrics(grid_->font());
  for (int c = 0; c < DhanColumnCount(list_); ++c) {
    const int units = DhanColumnUnits(list_, c);
    const int drawn = metrics.horizontalAdvance(QString(units, QLatin1Char('0'))) + 10;
    // The wider of two measures wins: the width worked out from the grid unit and the width the
    // characters really need in the font in use.
    grid_->setColumnWidth(c, std::max(units * unit + v.MainWindow.CellSize + 4, drawn));
  }
}

void TfmDhan::SetKeys() {
  ScreenWindow::SetKeys(12,
                        KeyLabels({{3, u8"馬データ"},
                                   {4, u8"未登録馬"},
                                   {7, u8"馬ﾃﾞｰﾀ検"},
                                   {8, u8"出力"},
                                   {11, u8"調教設定"},
                                   {12, u8"閉じる"}}),
                        [this](int code) { FunctionKey(code); });
}

bool TfmDhan::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == grid_ || watched == empty_) && event->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(event);
    // Return opens the current cell and is used up here. With no current cell the key goes on to
    // the general handling below.
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
        grid_->currentIndex().isValid()) {
      OpenCell(CurrentRow(), grid_->currentIndex().column());
      return true;
    }
  }
  if (watched == grid_ || watched == empty_) {
    ChildWindowKeys keys;
    keys.functionKey = [this](int code) { FunctionKey(code); };
    keys.close = [this] { close(); };
    if (FilterChildWindowKey(event, keys)) return true;
  }
  return ScreenWindow::eventFilter(watched, event);
}

// Each code redoes just what it affects. Changed marks touch the runner guide, and changed check
// horses need a repaint, which keeps cursor and scroll position where a reset would lose them.
void TfmDhan::OnRefresh(int code, intptr_t) {
  switch (code) {
    case kRefreshLayout:
      LayoutGrid();
      break;
    case kRefreshMarks:
      if (list_.RaceCardMode() && DhanCardHasMarks(list_)) UpdateRunnerGuide();
      break;
    case kRefreshCheckUma:
      grid_->viewport()->update();
      break;
    default:
      break;
  }
}

void TfmDhan::AddDays(int days) {
  // The menu entry for a free number passes -1 and ends up here. Cancelling the question leaves
  // the list as it is.
  if (days <= 0) {
    std::string text;
    if (!Dialogs().InputText(SJ(u8"読込日数の指定"),
                             SJ(u8"追加して読み込む日数を指定して下さい(4000日以内)."), &text)) {
      return;
    }
    days = StrToIntZ(TrimView(text));
  }
  // The rows are redrawn only when the list reports that it took the days.
  if (list_.AddDays(days)) Refill();
}

// ---- the runner guide ----

void TfmDhan::UpdateRunnerGuide() {
  const std::vector<O_UD>* runners = list_.Runners();
  if (runners == nullptr) return;
  // Clearing, filling and setting the selector sends index changes; without the flag they would
  // call SelectRunner, which calls this method again.
  filling_ = true;
  if (cbxSelUma_->count() != static_cast<int>(runners->size())) {
    cbxSelUma_->clear();
    for (const std::string& e : list_.RunnerEntries()) cbxSelUma_->addItem(ToQString(e));
  }
  cbxSelUma_->setCurrentIndex(list_.SelectedRunner);
  filling_ = false;
  // Stepping through runners makes sense only while one runner's rows are shown; with all of them
  // shown a row is clicked instead.
  spbBackUma_->setEnabled(list_.SingleHorse);
  spbNextUma_->setEnabled(list_.SingleHorse);
  const std::array<DhanMarkButton, 8> buttons = DhanMarkButtons(list_);
  for (size_t k = 0; k < buttons.size(); ++k) {
    const DhanMarkButton& b = buttons[k];
    marks_[k]->setVisible(b.visible);
    // A hidden button keeps its old text and font, which are set anew when it becomes visible.
    if (!b.visible) continue;
    marks_[k]->setText(ToQString(b.text));
    QFont f = marks_[k]->font();
    f.setPointSize(b.size);
    f.setBold(b.marked);
    marks_[k]->setFont(f);
    marks_[k]->setStyleSheet(QStringLiteral("color: %1;").arg(ToQColor(b.color).name()));
  }
  const int r = list_.SelectedRunner;
  // SelectedRunner may lie outside the runners or the card may be gone; the line is then empty,
  // which also clears what the last runner left in the label and its tooltip.
  const bool chosen = r >= 0 && r < static_cast<int>(runners->size()) && list_.Card() != nullptr;
  const std::string line =
      chosen ? DhanRunnerLine(*list_.Card(), (*runners)[static_cast<size_t>(r)]) : std::string();
  lbDenOdds_->setText(ToQString(line));
  lbDenOdds_->setToolTip(ToQString(line));
}

void TfmDhan::SelectRunner(int index) {
  const std::vector<O_UD>* runners = list_.Runners();
  // A combo box reports -1 when it has no current entry, so the index is checked before it is
  // stored.
  if (runners == nullptr || index < 0 || index >= static_cast<int>(runners->size())) return;
  list_.SelectedRunner = index;
  UpdateRunnerGuide();
  // Only the chosen runner's runs are shown while "全馬" is up.
  if (list_.SingleHorse) ApplyFilters();
}

void TfmDhan::StepRunner(int step) {
  const int next = list_.SelectedRunner + step;
  // Steps past the first or last runner are ignored; there is no wrap-around.
  if (next >= 0 && next < cbxSelUma_->count()) SelectRunner(next);
}

void TfmDhan::ToggleAllRunners(bool down) {
  if (filling_ || !list_.RaceCardMode()) return;
  // The mode is stored first, since UpdateRunnerGuide reads it to enable the step buttons and the
  // filter run depends on it as well.
  list_.SetAllRunners(down);
  UpdateRunnerGuide();
  ApplyFilters();
}

}  // namespace zelq
