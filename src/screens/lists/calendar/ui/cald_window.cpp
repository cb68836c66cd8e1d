/*
 * Runs the calendar window for one year's meeting days. The data sits in cald_, cells_ turns it
 * into grid cells and model_ serves those to the grid, so a changed option or reloaded year shows
 * once model_->Reset() runs. A year change goes through the year box, whose handler calls
 * LoadYear; that does nothing until OpenYear has cleared NotOpened. Double click, Enter and the
 * pop-up work on the grid's current cell, which CurrentDay turns into month, day and area row
 * before another screen is opened. Function keys and most of the fixed menu items meet in
 * FunctionKey.
 */
#include "screens/lists/calendar/ui/cald_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/command_registry.h"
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
#include "foundation/data_paths.h"
#include "foundation/external_files.h"
#include "foundation/file_chooser.h"
#include "foundation/file_info.h"
#include "foundation/input_dialogs.h"
#include "foundation/output_files.h"
#include "foundation/race_keys.h"
#include "foundation/refresh_codes.h"
#include "foundation/screen_scale.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/grid_cursor.h"
#include "foundation/ui/grid_model.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "foundation/weekdays.h"
#include "screens/lists/schedule/ui/sche_window.h"

namespace zelq {

// The grid's cells from the calendar.
namespace {

constexpr int kCaldImage = 4;
constexpr int kCaldScreenNo = 74;  // its "拡大" switch: app/enlarge_switches.h

}  // namespace

// The order of the steps matters. The boxes are filled before their handlers are connected, so
// filling them starts no load. BuildMenus creates large_, which LayoutGrid reads. The window joins
// the refresh receivers last, when the widgets that OnRefresh touches exist.
TfmCald::TfmCald(QWidget* parent) : ScreenWindow("fmCALD", parent) {
  setWindowTitle(Q(u8"開催日程"));
  TVLM& v = Vlm();
  auto* body = new QWidget;
  auto* top = new QVBoxLayout(body);
  top->setContentsMargins(2, 2, 2, 2);
  auto* bar = new QMenuBar(body);
  top->setMenuBar(bar);
  auto* tools = new QHBoxLayout;
  year_ = new QComboBox(body);
  year_->setObjectName("cbxYear");
  // Next year is offered once its schedule file exists. With CurYear 2024 and a file for 2025 the
  // box runs 2025, 2024 down to 1986, and index 1 below keeps 2024 selected; without the file 2024
  // is at index 0.
  const int first =
      HasFileAttr(ScheduleFilePath(StrFormat("%4.4d", v.CurYear + 1)), kFileAttrArchive)
          ? v.CurYear + 1
          : v.CurYear;
  for (int y = first; y >= 1986; --y) year_->addItem(QString::number(y));
  year_->setCurrentIndex(first == v.CurYear ? 0 : 1);
  up_ = NamedToolButton(body, "UpDown1Up", u8"▲");
  down_ = NamedToolButton(body, "UpDown1Down", u8"▼");
  lbDate_ = NamedLabel(body, "lbDate");
  lbJushou_ = NamedLabel(body, "lbJushou");
  auto* emphasis = new QLabel(Q(u8"強調"), body);
  place_ = new QComboBox(body);
  place_->setObjectName("cbxPlace");
  for (const std::string& i : CaldEmphasisItems()) place_->addItem(ToQString(i));
  dispDate_ = new QCheckBox(Q(u8"日付・曜日"), body);
  dispDate_->setObjectName("cbxDispDate");
  kaisaiDays_ = NamedToolButton(body, "spbKaisaiDays", u8"場別数");
  jushoSche_ = NamedToolButton(body, "spbJushoSche", u8"重賞日程");
  textOut_ = NamedToolButton(body, "spbTextOut", u8"出力");
  auto* closeButton = NamedToolButton(body, "spbClose", u8"閉じる");
  for (QWidget* w :
       std::initializer_list<QWidget*>{year_, up_, down_, lbDate_, emphasis, place_, dispDate_,
                                       kaisaiDays_, jushoSche_, textOut_, closeButton})
    tools->addWidget(w);
  tools->addStretch();
  top->addLayout(tools);
  lbJushou_->setStyleSheet(QStringLiteral("color: #E02020"));
  top->addWidget(lbJushou_);

  stack_ = new QStackedWidget(body);
  grid_ = new QTableView(stack_);
  grid_->setObjectName("dgCald");
  model_ = new GridModel(cells_, this);
  // Reads gridFont_ at the time of drawing, so a font set later by LayoutGrid is used too. A small
  // text gets 7/8 of the size but not less than 5 points: 8 becomes 7.
  model_->cellFont = [this](const GridCell& c) {
    QFont f = gridFont_;
    if (c.smaller) f.setPointSizeF(std::max(5.0, f.pointSizeF() * 7 / 8));
    return QVariant(f);
  };
  // CaldGrid leaves the background unset for a day that the month lacks; such a cell gets the
  // palette's button brush here. For other roles and cells the invalid QVariant adds nothing.
  model_->moreData = [this](int row, int column, int role) {
    if (role != Qt::BackgroundRole || cells_.Cell(row, column).back) return QVariant();
    return QVariant(QApplication::palette().brush(QPalette::Button));
  };
  grid_->setModel(model_);
  grid_->horizontalHeader()->hide();
  grid_->verticalHeader()->hide();
  grid_->setShowGrid(false);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  // The filter sits on the grid and on the empty label, since either may be the visible page of
  // the stack and the window's keys must work on both.
  grid_->installEventFilter(this);
  FrameCursorCell(grid_);
  empty_ = NoDataLabel(stack_, Q(u8"この年のスケジュールデータが見つかりません"));
  empty_->installEventFilter(this);
  stack_->addWidget(grid_);
  stack_->addWidget(empty_);
  top->addWidget(stack_, 1);
  auto* guide = NamedLabel(body, "Panel3");
  guide->setText(
      Q(u8"ダブルクリックすると成績メニュー、地方成績が開きます。右クリックメニューで、出馬表・坂路"
        u8"調教を開くことが出来ます"));
  top->addWidget(guide);
  setWidget(body);

  QMenu* file = bar->addMenu(Q(u8"ファイル(&F)"));
  QMenu* view = bar->addMenu(Q(u8"表示(&V)"));
  BuildMenus(file, view);

  connect(year_, &QComboBox::currentIndexChanged, this, [this] { LoadYear(); });
  connect(up_, &QToolButton::clicked, this, [this] { StepYear(1); });
  connect(down_, &QToolButton::clicked, this, [this] { StepYear(-1); });
  // The index is the emphasis itself: 0 none, 1 to 10 a racecourse code, 11 the day memos.
  // Emphasis has to be set before LoadDiaryDates, which loads dates only for the day memos. The
  // menu check mark follows the box, whichever way the choice was made.
  connect(place_, &QComboBox::currentIndexChanged, this, [this](int i) {
    cald_.Emphasis = i;
    cald_.LoadDiaryDates();
    diary_->setChecked(i == kCaldEmphasisDiary);
    model_->Reset();
  });
  connect(dispDate_, &QCheckBox::toggled, this, [this](bool on) {
    cald_.ShowDates = on;
    cald_.LoadDiaryDates();
    model_->Reset();
  });
  connect(kaisaiDays_, &QToolButton::clicked, this, [this] { FunctionKey(7); });
  // The schedule window opens on the year shown here and under this window's history node. It is
  // added to the area before the move, because a child's position counts from its parent.
  connect(jushoSche_, &QToolButton::clicked, this, [this] {
    QMdiArea* area = WorkspaceOrMain(this);
    auto* w = new TfmSche;
    if (area != nullptr) area->addSubWindow(w);
    w->move(ChildLeftDefault(), ChildTopDefault());
    w->OpenYearAt(node(), cald_.Year);
  });
  connect(textOut_, &QToolButton::clicked, this, [this] { PopupTextOut(); });
  connect(closeButton, &QToolButton::clicked, this, [this] { close(); });
  connect(grid_, &QTableView::doubleClicked, this, [this] { OpenDay(); });
  // The selection model is created by setModel, so this connection has to come after it. Following
  // the current cell rather than clicks keeps the labels right for the arrow keys as well.
  connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this] { CellClicked(); });
  // Makes the cell under the mouse current first, because PreparePopup and the day text in its
  // captions depend on the current cell. A click beyond the cells keeps the former one. The menu
  // deletes itself on closing, as popup() returns at once and nobody else holds it.
  connect(grid_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    const QModelIndex i = grid_->indexAt(at);
    if (i.isValid()) grid_->setCurrentIndex(i);
    auto* popup = new QMenu(this);
    popup->setObjectName("pmCald");
    popup->setAttribute(Qt::WA_DeleteOnClose);
    PreparePopup(popup);
    popup->popup(grid_->viewport()->mapToGlobal(at));
  });
  resize(std::max(v.ClientWidthLimit(), 400), std::max(v.ClientHeightLimit(), 300));
  LayoutGrid();
  v.receivers().Add(this);
}

// Undoes the Add of the constructor; otherwise the receiver list would keep a pointer to a
// destroyed window.
TfmCald::~TfmCald() { Vlm().receivers().Remove(this); }

// Items with a key in their caption pass that key's number to FunctionKey, so that the menu and
// the key do the same thing. The actions kept in members are those whose state is changed or read
// later.
void TfmCald::BuildMenus(QMenu* file, QMenu* view) {
  TVLM& v = Vlm();
  AddNamedItem(file, "mmTextOut", Q(u8"出力\tF8"), [this] { FunctionKey(8); });
  file->addSeparator();
  AddNamedItem(file, "mmClose", Q(u8"閉じる(&X)\tF12"), [this] { FunctionKey(12); });
  backYear_ =
      AddNamedItem(view, "mmBackYear", Q(u8"前の年を表示(&B)\tF9"), [this] { FunctionKey(9); });
  nextYear_ =
      AddNamedItem(view, "mmNextYear", Q(u8"次の年を表示(&N)\tF10"), [this] { FunctionKey(10); });
  view->addSeparator();
  diary_ = AddNamedItem(view, "mmDiaryExists", Q(u8"本日メモ\tF5"), [this] { FunctionKey(5); });
  diary_->setCheckable(true);
  AddNamedItem(view, "mmDispKaisaiDays", Q(u8"場別回数\tF7"), [this] { FunctionKey(7); });
  large_ = AddNamedItem(view, "mmLarge", Q(u8"拡大表示する"), [this] {
    SetEnlargeSwitch(Vlm(), kCaldScreenNo, large_->isChecked());
    LayoutGrid();
  });
  large_->setCheckable(true);
  large_->setChecked(EnlargeSwitchOn(Vlm(), kCaldScreenNo));
  // The developer's items.
  view->addSeparator();
  // Makes a checkable item bound to one bool of cald_. The pointer stays valid because cald_ lives
  // inside this window. With `reload` the year is read again, otherwise the grid is just redrawn
  // from the data at hand.
  const auto option = [&](const char* name, const char8_t* caption, bool* flag, bool reload) {
    QAction* a = AddNamedItem(view, name, Q(caption), {});
    a->setCheckable(true);
    a->setVisible(v.DeveloperMode);
    connect(a, &QAction::triggered, this, [this, flag, reload](bool on) {
      *flag = on;
      if (reload) {
        LoadYear();
      } else {
        model_->Reset();
      }
    });
    return a;
  };
  // This option needs a reload because it changes where the days are read from; the three others
  // affect how days already loaded are shown.
  notUseSchedule_ =
      option("mmNotUseScD", u8"スケジュールデータを使わない(&C)", &cald_.NotUseSchedule, true);
  premium_ = option("mmJraPremium", u8"JRAプレミアム", &cald_.Premium, false);
  season_ = option("mmSeasonType", u8"開催季節識別", &cald_.SeasonType, false);
  mainPlace_ =
      option("mmCheckMainPlaceR", u8"実質的な表裏の判別にする", &cald_.CheckMainPlace, false);
  QAction* graded = AddNamedItem(view, "mmDispJX", Q(u8"重賞スケジュール"), [this] {
    std::string text;
    for (const std::string& l : cald_.GradedLines) text += l + "\r\n";
    ShowDataDump(text, SJ(u8"重賞スケジュールデータ : ") +
                           std::to_string(cald_.GradedLines.size()) + SJ(u8" 件"));
  });
  graded->setVisible(v.DeveloperMode);
}

// A year that the box does not list falls back to index 0, the newest: findText gives -1 and
// max(-1, 0) is 0. Year 0 keeps the box's own selection. NotOpened must be cleared before the
// LoadYear at the end, and the window is registered before LoadYear renames it.
void TfmCald::OpenYear(WindowHistory::NodeId parent, int year) {
  if (year > 0) {
    const int at = year_->findText(QString::number(year));
    // Without the block the box's handler would load the year on a window that is already open,
    // and the call at the end would then load it a second time.
    year_->blockSignals(true);
    year_->setCurrentIndex(std::max(at, 0));
    year_->blockSignals(false);
  }
  cald_.NotOpened = false;
  Register(parent, kCaldImage, FromQString(year_->currentText()) + SJ(u8"年 開催日程"));
  SetKeys();
  ShowWindow();
  FitWindow();
  LoadYear();
}

// Runs on a year change, from OpenYear and when the schedule option is switched. It reads the year
// into cald_ first, since the tool tip, the choice between grid and empty label and the redraw all
// depend on the new data.
void TfmCald::LoadYear() {
  if (cald_.NotOpened) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  cald_.LoadYear(year_->currentText().toInt());
  QApplication::restoreOverrideCursor();
  const std::string caption = FromQString(year_->currentText()) + SJ(u8"年 開催日程");
  Rename(caption);
  kaisaiDays_->setToolTip(ToQString(cald_.MeetingCountText(caption)));
  stack_->setCurrentWidget(cald_.Days.empty() ? static_cast<QWidget*>(empty_) : grid_);
  // No year beyond the ends of the box.
  const bool older = year_->currentIndex() + 1 < year_->count(), newer = year_->currentIndex() > 0;
  // The box lists the newest year at index 0, so an older year exists while an entry follows the
  // current one, and a newer one while the index is above 0. Button and menu item of one direction
  // are switched together.
  down_->setEnabled(older);
  backYear_->setEnabled(older);
  up_->setEnabled(newer);
  nextYear_->setEnabled(newer);
  model_->Reset();
  // The date and graded race labels would otherwise still describe a day of the former year.
  CellClicked();
}

// A positive step goes to a newer year, which means a smaller index: with 2025 at 0 and 2024
// selected at 1, step 1 selects 2025 and step -1 selects index 2, 2023. A step past either end is
// ignored. The load follows from the box's handler.
void TfmCald::StepYear(int step) {
  // The box lists the newest year first.
  const int at = year_->currentIndex() - step;
  if (at >= 0 && at < year_->count()) year_->setCurrentIndex(at);
}

// A true result does not prove that the day exists: CellDay is static and knows no year, so it
// cannot tell whether there is a 29 February. Callers that need a real day also check that Date6
// is not empty. The outputs count only when the result is true.
bool TfmCald::CurrentDay(int* month, int* day, int* area) const {
  const QModelIndex i = grid_->currentIndex();
  return i.isValid() && CaldCalendar::CellDay(i.row(), i.column(), month, day, area);
}

// Fills the two labels for the current cell and clears them for a fixed cell or a day the month
// lacks. PreparePopup relies on this, as it takes its captions from lbDate_ and treats an empty
// label as no day.
void TfmCald::CellClicked() {
  int m = 0, d = 0, a = 0;
  const std::string date6 = CurrentDay(&m, &d, &a) ? cald_.Date6(m, d) : std::string();
  if (date6.empty()) {
    lbDate_->clear();
    lbJushou_->clear();
    lbJushou_->setToolTip({});
    return;
  }
  lbDate_->setText(ToQString(StrFormat("%2d", m) + SJ(u8"月") + StrFormat("%2d", d) + SJ(u8"日") +
                             "(" + WeekdayOfDate6(date6) + ")"));
  int count = 0;
  const std::string graded =
      cald_.HasMeeting(m, d) ? cald_.GradedRacesText(date6, CaldCalendar::kGradedByPlace, &count)
                             : std::string();
  // The more races the line has to hold, the smaller the type: up to two races give 10 points in
  // bold, three give 8 and four or more give 7, both in normal weight.
  const int size = count <= 2 ? 10 : count == 3 ? 8 : 7;
  QFont f = lbJushou_->font();
  f.setPointSize(size);
  f.setBold(size > 8);
  lbJushou_->setFont(f);
  lbJushou_->setText(ToQString(graded));
  QString hint = lbJushou_->text();
  if (Vlm().DeveloperMode) hint += QStringLiteral("(%1)").arg(size);
  lbJushou_->setToolTip(hint);
}

// The date check uses the current cell and not `id`, so the cell of that meeting must still be
// current. For a day to come IsNotYetProvided shows its message and nothing opens. The request
// takes the first 6 characters of the race key, which name the meeting day.
void TfmCald::ShowMeetingResults(const std::string& id) {
  int m = 0, d = 0, a = 0;
  if (!CurrentDay(&m, &d, &a) || cald_.IsNotYetProvided(m, d, SJ(u8"成績"), false) || !IsRaceId(id))
    return;
  TVLM& v = Vlm();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  v.Screens().Call(DispMeetingResultsReq{RaceIdToRaceKey(id).substr(0, 6), true},
                   OpenContext{v.RaceCardRoot, this});
  QApplication::restoreOverrideCursor();
}

void TfmCald::ShowLocalResults(const std::string& date6) {
  int m = 0, d = 0, a = 0;
  if (date6.empty() || !CurrentDay(&m, &d, &a) ||
      cald_.IsNotYetProvided(m, d, SJ(u8"地方成績"), false))
    return;
  Vlm().Screens().Call(DispLocalResultsMonthReq{date6}, OpenContext{node(), this});
}

// DayOpenOf decides by the day and area row what opens; an empty date6 means that there is no such
// day.
void TfmCald::OpenDay() {
  int m = 0, d = 0, a = 0;
  if (!CurrentDay(&m, &d, &a)) return;
  const CaldDayOpen open = cald_.DayOpenOf(m, d, a);
  if (open.date6.empty()) return;
  TVLM& v = Vlm();
  switch (open.kind) {
    case CaldDayOpen::kFuture: {
      // For a coming day the race cards are tried first, unless none can be there yet. If none
      // open, the special registrations are tried: a false result from the call with 3 leads to
      // the graded race announcement or a notice of no data, a true one to a question, and a yes
      // calls it again with 2.
      if (!open.cardNotYet && OpenDdenForDay(open.date6)) return;
      if (!OpenTokuDenSelect(open.date6, 3)) {
        const std::string graded = cald_.GradedRacesText(open.date6, CaldCalendar::kGradedAnnouncement);
        v.messenger().Show(
            graded.empty() ? SJ(u8"この日のデータはまだ何も提供されていないか、未登録です.\r\n\r\n"
                                u8"日付を確認してください.")
                           : graded);
      } else if (v.messenger().Ask(SJ(
                     u8"この日(近辺)の特別登録データがありますが、開きますか？")) == Answer::kYes) {
        OpenTokuDenSelect(open.date6, 2);
      }
      return;
    }
    case CaldDayOpen::kMeetingResults:
      ShowMeetingResults(cald_.CellMeeting(m, d, a, false, true));
      return;
    case CaldDayOpen::kLocalResults:
      ShowLocalResults(open.date6);
      return;
  }
}

// Adds nothing for a fixed cell. The items on results, race cards and registrations need a meeting
// in the clicked area row; hill training, day memo and local results need just an existing day.
// The handlers hold copies of the id and date, because they run after this method has returned.
void TfmCald::PreparePopup(QMenu* menu) {
  int m = 0, d = 0, a = 0;
  if (!CurrentDay(&m, &d, &a)) return;
  const std::string date6 = cald_.Date6(m, d);
  const bool dayOk = !lbDate_->text().isEmpty() && !date6.empty();
  const std::string id = cald_.CellMeeting(m, d, a, false, true);
  const QString day = lbDate_->text();
  if (!id.empty()) {
    AddNamedItem(menu, "pmDispSeiMenu", day + Q(u8" の開催成績メニューの表示"),
                 [this, id] { ShowMeetingResults(id); });
    AddNamedItem(menu, "pmOpenDenMenu", day + Q(u8" の出馬表レース選択画面を開く"),
                 [this, m, d, date6] {
                   if (cald_.IsNotYetProvided(m, d, SJ(u8"出馬表"), false)) return;
                   if (!OpenDdenForDay(date6))
                     Vlm().messenger().Show(SJ(u8"この日のレースデータが見つかりませんでした"));
                 });
    AddNamedItem(menu, "mmOpenToku", Q(u8"この週の特別登録レース選択画面(データがある場合)"),
                 [date6] { OpenTokuDenSelect(date6, 2); });
  }
  if (dayOk) {
    AddNamedItem(menu, "pmHanro", day + Q(u8" の坂路調教データの表示"), [this, m, d, date6] {
      if (cald_.IsNotYetProvided(m, d, SJ(u8"坂路調教"), false)) return;
      Vlm().Screens().Call(OpenHanroDayReq{date6}, OpenContext{node(), this});
    });
    AddNamedItem(menu, "pmDiary", day + Q(u8" の本日メモを開く"),
                 [this, date6] { OpenDiary(date6, this); });
    AddNamedItem(menu, "pmOpenXseiMenu", day + Q(u8" の地方競馬の成績の表示"),
                 [this, date6] { ShowLocalResults(date6); });
  }
  if (!id.empty()) {
    QAction* bar = menu->addSeparator();
    bar->setObjectName("pmILinkRaceBar");
    BuildRaceLinkMenu(menu, static_cast<int>(menu->actions().size()), CaldCalendar::LinkKey(id));
  }
}

void TfmCald::PopupTextOut() {
  auto* popup = new QMenu(this);
  popup->setObjectName("pmTextOut");
  popup->setAttribute(Qt::WA_DeleteOnClose);
  // The tag is the base plus the item's kind, as OutputLines expects: kind 20 gives 20 for the
  // whole year and 120 for the days from today.
  for (const auto& [caption, base] : {std::pair{u8"本年全て", 0}, std::pair{u8"本日以降", 100}}) {
    QMenu* sub = popup->addMenu(Q(caption));
    for (const CaldOutputItem& item : CaldOutputItems()) {
      AddNamedItem(sub, "pmOutCsvID", Q(item.caption),
                   [this, tag = base + item.kind] { WriteSchedule(tag); });
    }
  }
  popup->popup(textOut_->mapToGlobal(QPoint(0, textOut_->height())));
}

void TfmCald::WriteSchedule(int tag) {
  // The remainder removes the 100 of the from-today items, so both groups choose the same dialog:
  // 120 gives 20, a text file, and 102 gives 2, a CSV file. An empty name ends the method with
  // nothing written.
  const std::string name = tag % 100 > 19
                               ? SelectTextOutputFile(SJ(u8"開催日程出力ファイルの指定"), "")
                               : SelectCsvOutputFile(SJ(u8"レースID出力ファイルの指定"), "");
  if (name.empty()) return;
  OutputTextFile file;
  if (!OpenOutputTextFile(name, &file, 0)) return;
  for (const std::string& line : cald_.OutputLines(tag)) file.WriteLine(line);
  file.Close();
}

void TfmCald::FunctionKey(int code) {
  switch (code) {
    // Toggles the day memos: from any other emphasis to them, and from them to none, not back to
    // the racecourse chosen before. The box's handler loads the dates and redraws.
    case kKeyF5:
      place_->setCurrentIndex(place_->currentIndex() == kCaldEmphasisDiary ? 0
                                                                           : kCaldEmphasisDiary);
      diary_->setChecked(place_->currentIndex() == kCaldEmphasisDiary);
      break;
    case kKeyF7:
      ShowDataDump(cald_.MeetingCountText(FromQString(windowTitle())), FromQString(windowTitle()));
      break;
    case kKeyF8:
      PopupTextOut();
      break;
    case kKeyF9:
      StepYear(-1);
      break;
    case kKeyF10:
      StepYear(1);
      break;
    case kKeyF12:
      close();
      break;
    default:
      break;
  }
}

// The labels name the keys that FunctionKey handles, so a new key needs an entry in both. This
// method hides the base class's SetKeys, hence the qualified call.
void TfmCald::SetKeys() {
  std::vector<std::string> labels = KeyLabels({
      {5, u8"本日メモ"},
      {7, u8"場別回数"},
      {8, u8"出力"},
      {9, u8"前年"},
      {10, u8"翌年"},
      {12, u8"閉じる"},
  });
  ScreenWindow::SetKeys(24, labels, [this](int code) { FunctionKey(code); });
}

void TfmCald::LayoutGrid() {
  TVLM& v = Vlm();
  const int percent = large_ != nullptr && large_->isChecked() ? GetLargeScalePercent() : 100;
  int scale = percent;
  const auto scaled = [&scale](int value) { return ScaleByPercent(value, scale); };
  QWidget* client = parentWidget() != nullptr ? parentWidget() : this;
  // The wider unit is used if the parent, or the window itself without one, has room for it. Unit
  // 7 makes rows 2 * 7 + 1 = 15 high and columns 32 plus CellSize wide; unit 6 makes them 13 and
  // 28 plus CellSize.
  const bool roomy = client->width() >= scaled(1120) && client->height() >= scaled(780);
  const int unit = roomy ? scaled(7) : scaled(6);
  gridFont_ = MapFont(SJ(u8"ＭＳ ゴシック"), std::max(6, UnscaleDpi(scaled(8))));
  grid_->setFont(gridFont_);
  for (int c = 0; c < kCaldColumns; ++c)
    grid_->setColumnWidth(c, 4 * unit + v.MainWindow.CellSize + 4);
  grid_->verticalHeader()->setDefaultSectionSize(2 * unit + 1);
  model_->Reset();
  // While the constructor runs the window is still hidden and is not fitted; OpenYear does that
  // after showing it.
  if (isVisible()) FitWindow();
}

void TfmCald::FitWindow() {
  if (isMaximized()) return;
  // The whole year without scrolling, as far as the client area allows.
  TVLM& v = Vlm();
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  // Room for a vertical scroll bar is included from the start, so that one appearing would not
  // cover the last column.
  int gridWidth = 2 * grid_->frameWidth() + bar + 8;
  for (int c = 0; c < kCaldColumns; ++c) gridWidth += grid_->columnWidth(c);
  const int gridHeight =
      2 * grid_->frameWidth() + kCaldRows * grid_->verticalHeader()->defaultSectionSize() + 4;
  // The difference between window and grid is what frame and margins take, so it is added to the
  // wanted grid size: a window of 900 around a grid of 880 adds 20. The height is measured against
  // the stack, which covers whichever page is shown.
  const int width = std::min(v.ClientWidthLimit(), gridWidth + (this->width() - grid_->width()));
  const int height =
      std::min(v.ClientHeightLimit(), gridHeight + (this->height() - stack_->height()));
  // The minimum is applied after the client limit, so 400 by 300 wins even where the limit is
  // smaller.
  resize(std::max(width, 400), std::max(height, 300));
}

void TfmCald::OnRefresh(int code, intptr_t) {
  if (code == kRefreshLayout) LayoutGrid();
  // A saved text file matters only while the day memos are emphasised and the file is a memo of
  // the shown year; other edits cause no reading or redraw.
  if (code == kRefreshTextFile && cald_.Emphasis == kCaldEmphasisDiary &&
      cald_.IsDiaryOfYear(Vlm().LastEditedFile)) {
    cald_.LoadDiaryDates();
    model_->Reset();
  }
}

// Offers events of the grid and the empty label to the shared key handling first. Returning true
// stops an event that was used there, so the grid does not act on the same key again.
bool TfmCald::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grid_ || watched == empty_) {
    ChildWindowKeys keys;
    keys.functionKey = [this](int code) { FunctionKey(code); };
    keys.close = [this] { close(); };
    keys.enter = [this] { OpenDay(); };
    if (FilterChildWindowKey(event, keys)) return true;
  }
  return ScreenWindow::eventFilter(watched, event);
}

// Both ways make a new window and place it before OpenYear shows it. The request passes its own
// parent node and year; the menu command uses RaceCardRoot and the year selected in the box. The
// static_cast checks nothing, so an owner that is not null must be a QWidget.
void RegisterCaldScreens(ScreenRegistry& registry) {
  registry.Set<DispMeetingCalendarReq>([](const DispMeetingCalendarReq& r, const OpenContext& ctx) {
    QMdiArea* area = WorkspaceOrMain(static_cast<QWidget*>(ctx.owner));
    auto* w = new TfmCald;
    if (area != nullptr) area->addSubWindow(w);
    w->move(ChildLeftDefault(), ChildTopDefault());
    w->OpenYear(ctx.parent, r.year);
    return true;
  });
  Commands().Add({"mmCald", 0, SJ(u8"ファイル(&F)"), SJ(u8"開催日程"), false, false,
                  [](const OpenContext& ctx) {
                    QMdiArea* area = WorkspaceOrMain(static_cast<QWidget*>(ctx.owner));
                    Vlm().ShowMenuPanel(false);
                    auto* w = new TfmCald;
                    if (area != nullptr) area->addSubWindow(w);
                    w->move(ChildLeftDefault(), ChildTopDefault());
                    w->OpenYear(Vlm().RaceCardRoot);
                  }});
}

}  // namespace zelq
