// The graded-race schedule's panel: condition boxes, grid, menus and the
// commands on the clicked row, shared by the child window and the dialog.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/enlarge_switches.h"
#include "app/function_keys.h"
#include "app/open_requests.h"
#include "app/open_screens.h"
#include "app/race_day_openers.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/child_windows.h"
#include "app/ui/font_mapping.h"
#include "app/ui/shared_menus.h"
#include "foundation/external_files.h"
#include "foundation/file_chooser.h"
#include "foundation/output_files.h"
#include "foundation/screen_scale.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/enlarge_widget.h"
#include "foundation/ui/grid_cursor.h"
#include "foundation/ui/grid_model.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/lists/schedule/sche_commands.h"
#include "screens/lists/schedule/ui/sche_window.h"

namespace zelq {

// The grid's cells from the schedule.
namespace {

// Shows a ScheSchedule as a panel and turns clicks, keys and menu items into commands on the
// clicked race. A change in a box goes through Reload: ReadConditions copies the controls into the
// list, the list reads its files, and ShowList refreshes grid, message and caption. Nothing is
// read before OpenYear has been called once. The cursor cell is kept in the list's ClickRow and
// ClickCol by Remember, and menus and function keys work on that cell. Closing, picking and
// caption changes are passed on through callbacks, which may be unset.
QComboBox* ScheBox(QWidget* parent, const char* name, const std::vector<std::string>& items) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  for (const std::string& i : items) box->addItem(ToQString(i));
  return box;
}

constexpr int kScheScreenNo = 73;  // its "拡大" switch: app/enlarge_switches.h

}  // namespace

// Builds the widgets first and connects the signals afterwards, so filling the boxes and setting
// the year starts no reload. No schedule is read here; the first reading is left to OpenYear.
SchePanel::SchePanel(bool dialogMode, QWidget* parent) : QWidget(parent) {
  setObjectName("plSche");
  list_.DialogMode = dialogMode;
  TVLM& v = Vlm();
  list_.Year = v.CurYear;
  auto* top = new QVBoxLayout(this);
  top->setContentsMargins(2, 2, 2, 2);
  bar_ = new QMenuBar(this);
  top->setMenuBar(bar_);

  guide_ = new QWidget(this);
  guide_->setObjectName("plGuide");
  auto* rows = new QVBoxLayout(guide_);
  rows->setContentsMargins(0, 0, 0, 0);
  auto* first = new QHBoxLayout;
  route_ = ScheBox(guide_, "cbxRaceGentei", ScheRouteItems());
  year_ = new QSpinBox(guide_);
  year_->setObjectName("seYear");
  // The range has to be set before the value, because a spin box starts with 0 to 99 and would cut
  // the year down.
  year_->setRange(1985, v.CurYear + 1);
  year_->setValue(v.CurYear);
  year_->setSuffix(Q(u8"年"));
  allYears_ = new QCheckBox(Q(u8"全年"), guide_);
  allYears_->setObjectName("ckbAllYear");
  reset_ = NamedToolButton(guide_, "spbReset", u8"条件リセット");
  resultList_ = NamedToolButton(guide_, "spbResultList", u8"結果一覧");
  textOut_ = NamedToolButton(guide_, "spbTextOut", u8"出力");
  close_ = NamedToolButton(guide_, "spbClose", u8"閉じる");
  for (QWidget* w : std::initializer_list<QWidget*>{year_, allYears_, route_, reset_, resultList_,
                                                    textOut_, close_})
    first->addWidget(w);
  first->addStretch();
  rows->addLayout(first);
  singleBoxes_ = new QWidget(guide_);
  auto* second = new QHBoxLayout(singleBoxes_);
  second->setContentsMargins(0, 0, 0, 0);
  place_ = ScheBox(singleBoxes_, "cbxSche", SchePlaceItems());
  grade_ = ScheBox(singleBoxes_, "cbxGrade", ScheGradeItems());
  age_ = ScheBox(singleBoxes_, "cbxAge", ScheAgeItems());
  surface_ = ScheBox(singleBoxes_, "cbxTD", ScheSurfaceItems());
  for (QWidget* w : std::initializer_list<QWidget*>{place_, grade_, age_, surface_})
    second->addWidget(w);
  second->addStretch();
  rows->addWidget(singleBoxes_);
  top->addWidget(guide_);

  stack_ = new QStackedWidget(this);
  grid_ = new QTableView(stack_);
  grid_->setObjectName("dgSche");
  model_ = new GridModel(cells_, this);
  // An empty QVariant leaves a cell in the grid's own font. For a bold cell without the UI font,
  // an otherwise unset QFont is returned, so size and family still come from the grid.
  model_->cellFont = [](const GridCell& c) {
    if (!c.uiGothic && !c.bold) return QVariant();
    QFont f = c.uiGothic ? MapFont("MS UI Gothic", std::max(6, Vlm().GridFontSize(1))) : QFont();
    f.setBold(c.bold);
    return QVariant(f);
  };
  grid_->setModel(model_);
  grid_->verticalHeader()->hide();
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setContextMenuPolicy(dialogMode ? Qt::NoContextMenu : Qt::CustomContextMenu);
  // The filter is set on the grid and on the message label, so the function keys also work while
  // the list is empty and the label is shown.
  grid_->installEventFilter(this);
  FrameCursorCell(grid_);
  empty_ = NoDataLabel(stack_, Q(u8"該当するデータが見つかりません"));
  empty_->installEventFilter(this);
  stack_->addWidget(grid_);
  stack_->addWidget(empty_);
  top->addWidget(stack_, 1);
  BuildMenus();

  // reading_ is set while code changes the controls itself, so those changes do not each start a
  // reload.
  for (QComboBox* box : {route_, place_, grade_, age_, surface_}) {
    connect(box, &QComboBox::currentIndexChanged, this, [this] {
      if (!reading_) Reload();
    });
  }
  connect(year_, &QSpinBox::valueChanged, this, [this] {
    if (!reading_) Reload();
  });
  connect(allYears_, &QCheckBox::toggled, this, [this] {
    if (!reading_) Reload();
  });
  connect(reset_, &QToolButton::clicked, this, [this] {
    // Without the flag, resetting five boxes could read the files up to five times; this way there
    // is one reload at the end. The year and the all-years box keep their values.
    reading_ = true;
    for (QComboBox* box : {route_, place_, grade_, age_, surface_}) box->setCurrentIndex(0);
    reading_ = false;
    Reload();
  });
  connect(resultList_, &QToolButton::clicked, this, [this] { ListRaces(0); });
  connect(textOut_, &QToolButton::clicked, this, [this] { PopupTextOut(); });
  connect(close_, &QToolButton::clicked, this, [this] {
    if (closeWindow) closeWindow();
  });
  connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int col) { SortBy(col); });
  // The view counts rows from 0, the schedule's display rows from 1; the same shift is made
  // wherever an index meets the list.
  connect(grid_, &QTableView::doubleClicked, this,
          [this](const QModelIndex& i) { OpenCell(i.row() + 1, i.column()); });
  // The selection model exists only since setModel, so this connection must come after it, and
  // giving the grid another model would lose it.
  connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& i) { Remember(i); });
  connect(grid_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    const QModelIndex i = grid_->indexAt(at);
    if (!i.isValid()) return;
    // Moving the cursor first makes Remember store the row under the mouse, which PreparePopup and
    // the menu commands then use.
    grid_->setCurrentIndex(i);
    auto* popup = new QMenu(this);
    popup->setObjectName("pmSche");
    // popup() returns at once, so the menu has to delete itself when it closes.
    popup->setAttribute(Qt::WA_DeleteOnClose);
    PreparePopup(popup);
    popup->popup(grid_->viewport()->mapToGlobal(at));
  });
  if (dialogMode) {
    // The pick dialog lists and writes nothing.
    for (QWidget* w : std::initializer_list<QWidget*>{resultList_, textOut_, close_}) w->hide();
    bar_->hide();
  }
  LayoutGrid();
}

// Requests hang below the node that the host supplies, or below the race card root when no
// callback is set; the top-level window is the owner.
OpenContext SchePanel::Own() const {
  return OpenContext{node ? node() : Vlm().RaceCardRoot, window()};
}

void SchePanel::BuildMenus() {
  QMenu* file = bar_->addMenu(Q(u8"ﾌｧｲﾙ(&F)"));
  // The key name after the tab is display text only; the key itself arrives through eventFilter
  // and ends in the same FunctionKey call.
  AddNamedItem(file, "mmTextOut", Q(u8"ファイル出力(&O)\tF8"), [this] { FunctionKey(8); });
  file->addSeparator();
  AddNamedItem(file, "mmClose", Q(u8"この画面を閉じる(&X)\tF12"), [this] { FunctionKey(12); });
  QMenu* search = bar_->addMenu(Q(u8"検索(&S)"));
  AddNamedItem(search, "mmResultList", Q(u8"当該条件レースの一覧\tF3"), [this] { ListRaces(0); });
  AddNamedItem(search, "mmYearResultList", Q(u8"当該年の全重賞レースの一覧\tShift+F3"),
               [this] { ListRaces(1); });
  QMenu* view = bar_->addMenu(Q(u8"表示(&V)"));
  premium_ = AddNamedItem(view, "mmPremium", Q(u8"JRAプレミアム"), [this] {
    // The mark affects drawing alone, so a repaint is enough and the list is not read again.
    cells_.premium = premium_->isChecked();
    grid_->viewport()->update();
  });
  premium_->setCheckable(true);
  premium_->setVisible(Vlm().DeveloperMode);
  large_ = AddNamedItem(view, "mmLarge", Q(u8"この画面の表以外の文字等をを拡大する"), [this] {
    // The switch is stored first because LayoutGrid reads it back to choose the scale.
    SetEnlargeSwitch(Vlm(), kScheScreenNo, large_->isChecked());
    LayoutGrid();
  });
  large_->setCheckable(true);
  large_->setChecked(EnlargeSwitchOn(Vlm(), kScheScreenNo));
  QAction* keySort =
      AddNamedItem(view, "mmKeySort", Q(u8"キーソート\tF11"), [this] { FunctionKey(11); });
  keySort->setVisible(false);
}

// Box positions are the condition numbers, so the values are copied without translation. Both ways
// of reading call this first; the list never looks at the widgets.
void SchePanel::ReadConditions() {
  ScheConditions& c = list_.Cond;
  c.route = route_->currentIndex();
  c.place = place_->currentIndex();
  c.grade = grade_->currentIndex();
  c.age = age_->currentIndex();
  c.surface = surface_->currentIndex();
  list_.Year = year_->value();
  list_.AllYears = allYears_->isChecked();
}

// A year of 0 or less keeps the one in the control. ReadConditions then takes the year from the
// spin box, not from the argument, so a value outside the range is clamped: 1980 is read as 1985.
void SchePanel::OpenYear(int year) {
  if (year > 0) {
    reading_ = true;
    year_->setValue(year);
    reading_ = false;
  }
  ReadConditions();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  list_.OpenYear();
  QApplication::restoreOverrideCursor();
  ShowList();
  // Comes after ShowList, which puts the cursor on the first row and would undo the selection.
  SelectUpcoming();
}

// Before the first OpenYear the list ignores this call and stays empty. Afterwards the cursor goes
// to the first row, not to the upcoming race.
void SchePanel::Reload() {
  ReadConditions();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  list_.Reload();
  QApplication::restoreOverrideCursor();
  ShowList();
}

void SchePanel::ShowGuideRows() {
  // A route replaces the single boxes: the guide keeps its first row only.
  singleBoxes_->setVisible(route_->currentIndex() == 0);
}

void SchePanel::ShowList() {
  year_->setEnabled(!allYears_->isChecked());
  ShowGuideRows();
  model_->Reset();
  const bool any = list_.Count() > 0;
  // No graded race read at all: the panel names the data that is missing.
  QString empty = Q(u8"該当するデータが見つかりません");
  // ReadRaces is counted before filtering: 0 means no schedule data, and the second line says so.
  // A filter that leaves nothing shows the first line alone.
  if (list_.ReadRaces == 0) {
    empty += QLatin1Char('\n') + (list_.AllYears ? Q(u8"(重賞スケジュールデータはありません)")
                                                   : Q(u8"(この年の重賞スケジュールデータはありません)"));
  }
  empty_->setText(empty);
  stack_->setCurrentWidget(any ? static_cast<QWidget*>(grid_) : empty_);
  if (any) {
    // Making the first cell current also resets the remembered cell through Remember, so commands
    // do not act on a row of the previous list.
    grid_->setCurrentIndex(model_->index(0, 0));
    // Takes the keyboard from the box just changed to the grid, so arrow and function keys work at
    // once.
    if (isVisible()) grid_->setFocus();
  }
  if (captionChanged) captionChanged(list_.Caption());
}

void SchePanel::SelectUpcoming() {
  const int row = list_.SelectUpcoming();
  // Row 0 means an empty list, all years or another year; the cursor then stays where ShowList put
  // it.
  if (row <= 0) return;
  grid_->setCurrentIndex(model_->index(row - 1, 0));
  // The row about in the middle of the visible rows.
  const int height = std::max(1, grid_->verticalHeader()->defaultSectionSize());
  const int visible = std::max(1, grid_->viewport()->height() / height);
  // With 20 visible rows and row 30 chosen, topRow is 20 and the scroll bar goes to 19, its rows
  // counting from 0. Near the start of the list the result is 0 or less and the grid stays at the
  // top.
  const int topRow = row - visible / 2;
  grid_->verticalScrollBar()->setValue(topRow > 0 ? topRow - 1 : 0);
}

int SchePanel::CurrentRow() const {
  const QModelIndex i = grid_->currentIndex();
  return i.isValid() ? i.row() + 1 : 0;
}

// rowAt gives -1 when no row lies at the upper edge, so the result is then 0.
int SchePanel::TopRow() const { return grid_->rowAt(0) + 1; }

void SchePanel::Remember(const QModelIndex& index) {
  // An invalid index leaves the last cell as it was. A row left over from a longer list does no
  // harm, because AtRow checks it against the current count.
  if (!index.isValid() || list_.Count() == 0) return;
  list_.ClickRow = index.row() + 1;
  list_.ClickCol = index.column();
}

void SchePanel::SortBy(int col) {
  if (list_.Count() == 0) return;
  // Read before the model is reset, since the cursor cell may be gone afterwards.
  const int row = CurrentRow();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Sorting by columns 9 to 15 may look up the winner of many races, hence the wait cursor.
  list_.SortBy(col);
  QApplication::restoreOverrideCursor();
  model_->Reset();
  // The column stays the clicked one; the cursor keeps its row number.
  list_.ClickCol = std::max(col, 0);
  grid_->setCurrentIndex(model_->index(std::max(row, 1) - 1, list_.ClickCol));
}

// Decides in order: in the dialog any cell picks the race; columns 10 to 15 open the winner's data
// if the winner is known; everything else, including those columns without a winner, falls through
// to the meeting day.
void SchePanel::OpenCell(int row, int col) {
  ScheRaceRec* r = list_.AtRow(row);
  if (r == nullptr) return;
  // Stored before the callback runs, so whoever handles picked() finds the chosen row in the list.
  list_.ClickRow = row;
  list_.ClickCol = col;
  TVLM& v = Vlm();
  if (list_.DialogMode) {
    if (picked) picked();
    return;
  }
  if (const std::optional<OpenRequest> winner = ScheWinnerOpen(*r, col)) {
    // A jockey or trainer without data says so.
    if (const auto* jockey = winner->If<DispKisiDataReq>()) {
      DispKisiData(jockey->person, Own());
    } else if (const auto* trainer = winner->If<DispChokDataReq>()) {
      DispChokData(trainer->person, Own());
    } else {
      // Horse data and pedigree requests take the general way through the screens.
      v.Screens().Open(*winner, Own());
    }
    return;
  }
  const ScheDayOpen day = ScheDayOpenOf(*r);
  switch (day.kind) {
    case ScheDayOpen::kMeetingResults:
      QApplication::setOverrideCursor(Qt::WaitCursor);
      v.Screens().Call(DispMeetingResultsReq{day.meetingKey, true}, Own());
      QApplication::restoreOverrideCursor();
      break;
    case ScheDayOpen::kNoResults:
      v.messenger().Show(
          SJ(u8"この日の成績データは提供されていないか、未登録です."
             u8"\r\n\r\n日付あるいはデータを確認してください."));
      break;
    case ScheDayOpen::kAskSpecialRegistrations:
      // The special registrations belong to the date or to days near it, so the user is asked
      // before they open.
      if (v.messenger().Ask(SJ(u8"この日(近辺)の特別登録データがありますが、開きますか？")) ==
          Answer::kYes)
        OpenTokuDenSelect(day.date6, 2);
      break;
  }
}

void SchePanel::FunctionKey(int code) {
  // The pick dialog has no commands behind the function keys; Enter and closing do not pass
  // through here and still work.
  if (list_.DialogMode) return;
  switch (code) {
    case kKeyF3:
      ListRaces(0);
      break;
    case kKeyShiftF3:
      ListRaces(1);
      break;
    case kKeyF5:
      // Does what a double click on the remembered cell does, so in columns 10 to 15 it opens the
      // winner's data and not the meeting.
      OpenCell(list_.ClickRow, list_.ClickCol);
      break;
    case kKeyF6:
      OpenRaceDay();
      break;
    case kKeyF7:
      OpenDayMemo();
      break;
    case kKeyF8:
      PopupTextOut();
      break;
    case kKeyF11:
      // Sorts by the cursor's column; pressing the key again flips the order, as a second header
      // click does.
      SortBy(list_.ClickCol);
      break;
    case kKeyF12:
      if (closeWindow) closeWindow();
      break;
    default:
      break;
  }
}

void SchePanel::ListRaces(int tag) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Tag 0 looks up the winners of the listed races first, which can take a while. An empty list
  // gives no request and the command ends silently.
  const std::optional<DispRaceSearchReq> req = ScheListedRacesSearch(list_, tag);
  QApplication::restoreOverrideCursor();
  if (!req) return;
  // The year's graded races belong to the application, the listed ones to
  // this screen.
  TVLM& v = Vlm();
  v.Screens().Call(*req, tag == 1 ? OpenContext{v.RaceCardRoot, nullptr} : Own());
}

// Tags 0, 1 and 3 search from 2000 on, the same plus 10 the last ten years. A race without a
// special number gives neither a message nor a search.
void SchePanel::SearchSameGradedRace(int tag) {
  const ScheRaceRec* r = list_.Clicked();
  if (r == nullptr) return;
  bool none = false;
  const std::optional<DispRaceSearchReq> req = ScheSameGradedRaceSearch(*r, tag, &none);
  if (none) {
    Vlm().messenger().Show(
        SJ(u8"該当する重賞レースが見つかりませんでした."
           u8"\r\n他の方法で検索すると見つかる場合もあります."));
  }
  if (req) Vlm().Screens().Call(*req, Own());
}

void SchePanel::SearchSameConditions() {
  const ScheRaceRec* r = list_.Clicked();
  if (r == nullptr) return;
  TVLM& v = Vlm();
  v.Screens().Call(ScheSameConditionSearch(*r), OpenContext{v.RaceCardRoot, nullptr});
}

void SchePanel::OpenRaceDay() {
  const ScheRaceRec* r = list_.Clicked();
  if (r == nullptr) return;
  const OpenContext ctx = Own();
  // Tries the exact meeting day first, then date and racecourse. The message appears only after
  // both attempts have failed.
  if (OpenDdenForRaceId(r->raceId, ctx.parent, ctx.owner)) return;
  if (OpenDdenForDayNode(r->Date6(), r->Place(), ctx.parent, ctx.owner)) return;
  Vlm().messenger().Show(SJ(u8"出馬表データが見つかりません"));
}

void SchePanel::OpenDayMemo() {
  const ScheRaceRec* r = list_.Clicked();
  if (r != nullptr) OpenDiary(r->Date6(), window());
}

// Fills the menu for the remembered row; without a row, or in the dialog, the menu stays empty.
void SchePanel::PreparePopup(QMenu* menu) {
  const ScheRaceRec* r = list_.Clicked();
  if (r == nullptr || list_.DialogMode) return;
  static const std::pair<const char8_t*, int> kKinds[] = {
      {u8"１着馬", 0}, {u8"１着馬(同コースのみ)", 1}, {u8"全馬", 3}};
  QMenu* tenYears = menu->addMenu(Q(u8"このレースと同一の重賞レースを検索(近10年)"));
  tenYears->setObjectName("pmSameRace10");
  QMenu* allYears = menu->addMenu(Q(u8"このレースと同一の重賞レースを検索(2000年以降)"));
  allYears->setObjectName("pmSameRaceAll");
  for (const auto& [caption, tag] : kKinds) {
    AddNamedItem(tenYears, "pmSameRaceItem", Q(caption),
                 [this, t = 10 + tag] { SearchSameGradedRace(t); });
    AddNamedItem(allYears, "pmSameRaceItem", Q(caption),
                 [this, t = tag] { SearchSameGradedRace(t); });
  }
  AddNamedItem(menu, "pmSameConditions", Q(u8"このレースと同条件のレースの検索(条件・期間指定)"),
               [this] { SearchSameConditions(); });
  menu->addSeparator();
  AddNamedItem(menu, "pmMsei", Q(u8"この開催の成績メニュー画面を開く\tF5"),
               [this] { FunctionKey(5); });
  AddNamedItem(menu, "pmDden", Q(u8"この日の出馬表レース選択画面を開く\tF6"),
               [this] { FunctionKey(6); });
  AddNamedItem(menu, "pmDiary", Q(u8"この日の本日メモを開く\tF7"), [this] { FunctionKey(7); });
  QAction* bar = menu->addSeparator();
  bar->setObjectName("pmILinkRaceBar");
  // The current number of items is the insert position, so the links follow the separator just
  // added.
  BuildRaceLinkMenu(menu, static_cast<int>(menu->actions().size()), ScheLinkKey(*r));
}

void SchePanel::PopupTextOut() {
  auto* popup = new QMenu(this);
  popup->setObjectName("pmTextOut");
  popup->setAttribute(Qt::WA_DeleteOnClose);
  for (const ScheOutputItem& item : ScheOutputItems()) {
    AddNamedItem(popup, "pmTextOutItem", Q(item.caption), [this, tag = item.tag] {
      // With an empty list the items are shown but disabled.
      WriteOutput(tag);
    })->setEnabled(list_.Count() > 0);
  }
  // The menu opens at the lower right corner of the button, or of the grid when the button is
  // hidden.
  QWidget* at = textOut_->isVisible() ? static_cast<QWidget*>(textOut_) : grid_;
  popup->popup(at->mapToGlobal(QPoint(at->width(), at->height())));
}

void SchePanel::WriteOutput(int tag) {
  if (list_.Count() == 0) return;
  const std::string name =
      tag % 100 > 19 ? SelectTextOutputFile(SJ(u8"整形テキスト形式出力ファイルの指定"), "")
                     : SelectCsvOutputFile(SJ(u8"CSV形式出力ファイルの指定"), "");
  // No name means that no file was chosen, so nothing is opened or written.
  if (name.empty()) return;
  OutputTextFile file;
  if (!OpenOutputTextFile(name, &file, 0)) return;
  for (const std::string& line : ScheOutputLines(list_, tag)) file.WriteLine(line);
  file.Close();
}

// Sets fonts, row height and column widths from the current settings; called again when the
// enlarge switch changes. The switch scales the guide, while the grid follows the font settings
// alone.
void SchePanel::LayoutGrid() {
  TVLM& v = Vlm();
  const int unit = std::max(4, v.GridFontSize(0));
  grid_->setFont(MapFont(SJ(u8"ＭＳ ゴシック"), std::max(6, v.GridFontSize(1))));
  // A unit of 8 gives rows 18 pixels high; the lower limit of 4 keeps them usable with very small
  // settings.
  grid_->verticalHeader()->setDefaultSectionSize(2 * unit + 2);
  const int percent = EnlargeSwitchOn(Vlm(), kScheScreenNo) ? GetLargeScalePercent() : 100;
  const QFont f = ScaledApplicationFont(percent);
  guide_->setFont(f);
  model_->Reset();
  // A unit holds half a full-width character of the grid's font as drawn
  // (the mapped font may be wider than the setting's unit), and a cell also
  // gives its style's margins.
  const QFontMetrics metrics(grid_->font());
  // Half the drawn width, rounded up: a character 17 pixels wide gives 9, which replaces a unit of
  // 8. With the smaller value the text would be cut off.
  const int drawn = std::max(unit, (metrics.horizontalAdvance(Q(u8"国")) + 1) / 2);
  // The style keeps the focus frame margin plus one pixel free on both sides of a cell's text; a
  // margin of 2 adds 6 pixels to the column.
  const int margins =
      2 * (grid_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid_) + 1);
  for (int c = 0; c < list_.ColumnCount(); ++c)
    grid_->setColumnWidth(
        c, ScheSchedule::ColumnUnits(c) * drawn + v.MainWindow.CellSize + 4 + margins);
}

// Adds up the column widths as they are now, so it is meaningful after LayoutGrid has set them.
// The scroll bar's width is included whether or not the bar is shown.
int SchePanel::WantedWidth() const {
  int width = 0;
  for (int c = 0; c < list_.ColumnCount(); ++c) width += grid_->columnWidth(c) + 1;
  return width + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 10;
}

bool SchePanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grid_ || watched == empty_) {
    ChildWindowKeys keys;
    keys.functionKey = [this](int code) { FunctionKey(code); };
    keys.close = [this] {
      if (closeWindow) closeWindow();
    };
    keys.enter = [this] {
      // While the message label is shown there is no current cell, so Enter does nothing.
      if (!grid_->currentIndex().isValid()) return;
      Remember(grid_->currentIndex());
      OpenCell(CurrentRow(), grid_->currentIndex().column());
    };
    // Returning true keeps a handled key from the grid, which would otherwise react to it as well.
    if (FilterChildWindowKey(event, keys)) return true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace zelq
