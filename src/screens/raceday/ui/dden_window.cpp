#include "screens/raceday/ui/dden_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>
#include <algorithm>
#include <functional>

#include "app/open_screens.h"
#include "app/race_day_openers.h"
#include "app/shell_geometry.h"
#include "app/tvlm.h"
#include "app/ui/child_windows.h"
#include "app/ui/main_window.h"
#include "app/ui/wait_window.h"
#include "foundation/course_flags.h"
#include "foundation/race_key_text.h"
#include "foundation/screen_scale.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_files.h"
#include "foundation/text_trim.h"
#include "foundation/ui/flow_layout.h"
#include "foundation/ui/key_watch.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_text.h"
#include "screens/raceday/dden_race_day_choices.h"
#include "screens/raceday/dden_race_day_commands.h"
#include "screens/raceday/ui/dden_bet_odds_output_menu.h"
#include "screens/raceday/ui/dden_bulk_output_menus.h"
#include "screens/raceday/ui/dden_check_horse_day_view.h"
#include "screens/raceday/ui/dden_day_video_view.h"
#include "screens/raceday/ui/dden_meeting_info_view.h"
#include "screens/raceday/ui/dden_parallel_view.h"
#include "screens/raceday/ui/dden_race_day_command_menus.h"
#include "screens/raceday/ui/dden_race_filter_panel.h"
#include "screens/raceday/ui/dden_race_item_menu.h"
#include "screens/raceday/ui/dden_race_list_menu.h"
#include "screens/raceday/ui/dden_race_list_view.h"
#include "screens/raceday/ui/dden_race_side_panel.h"

namespace zelq {
namespace {


// The main window of an owner (a screen of the program) or of the program.
MainWindow* FindMainWindow(void* owner) {
  if (auto* w = static_cast<QWidget*>(owner); w != nullptr) {
    if (auto* main = qobject_cast<MainWindow*>(w->window())) return main;
  }
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* main = qobject_cast<MainWindow*>(w)) return main;
  }
  return nullptr;
}

}  // namespace

DdenWindow::DdenWindow(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Dden"));
  setWindowTitle(Q(u8"出馬表レース選択メニュー"));
  core_ = std::make_unique<TDden>(*this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  BuildMenus(layout);

  // The tool bar goes on in a second row where the window is narrow.
  auto* tools = new FlowLayout;
  auto* other = NamedToolButton(this, "SpeedButton1", u8"他開催");
  auto* aden = NamedToolButton(this, "spbAden", u8"出馬表分析");
  jvKaisai_ = NamedToolButton(this, "spbJvKaisai", u8"開催情報");
  auto* close = NamedToolButton(this, "spbClose", u8"閉じる");
  auto* prevMeeting = NamedToolButton(this, "spbOpenBackKaisai", u8"前開催");
  auto* nextMeeting = NamedToolButton(this, "spbOpenNextKaisai", u8"次開催");
  prevMeeting->setToolTip(Q(u8"直前の開催を検索する"));
  nextMeeting->setToolTip(Q(u8"直後の開催を表示する"));
  dayLabel_ = new QLabel(this);
  dayLabel_->setObjectName(QStringLiteral("lbDate"));
  for (QWidget* w : {static_cast<QWidget*>(other), static_cast<QWidget*>(prevMeeting),
                     static_cast<QWidget*>(nextMeeting), static_cast<QWidget*>(aden),
                     static_cast<QWidget*>(jvKaisai_), static_cast<QWidget*>(dayLabel_)}) {
    tools->addWidget(w);
  }
  jvKaisai_->setToolTip(Q(u8"Data Labから開催情報データを取得します(最新の馬体重も取得されます)"));
  jvBulk_ = NamedToolButton(this, "spbGetJvRtds", u8"JV一括取得▼");
  jvMenu_ = MakeJvDownloadMenu(this, *core_);
  connect(jvBulk_, &QToolButton::clicked, this, [this] { PopupJvDownload(); });
  tools->addWidget(jvBulk_);
  vwin5_ = NamedToolButton(this, "spbVWin5", u8"仮WIN5");
  connect(vwin5_, &QToolButton::clicked, this, [this] { core_->spbVWin5Click(); });
  tools->addWidget(vwin5_);
  tools->addWidget(MakeRaceDayFindButton(this, *core_));
  layout->addLayout(tools);
  connect(other, &QToolButton::clicked, this, [this] { core_->DenMFileClick(); });
  connect(prevMeeting, &QToolButton::clicked, this, [this] { core_->mmOpenBackKaisaiClick(); });
  connect(nextMeeting, &QToolButton::clicked, this, [this] { core_->mmOpenNextKaisaiClick(); });
  connect(aden, &QToolButton::clicked, this, [this] { core_->OpenCardAnalysis(0, 0); });
  connect(jvKaisai_, &QToolButton::clicked, this, [this] { core_->spbJvKaisaiClick(); });
  baba_ = new WeatherPanelsView(*core_, this);
  layout->addWidget(baba_);
  connect(close, &QToolButton::clicked, this, [this] { CloseWindow(); });

  parallel_ = new ParallelView(
      *core_,
      [this](ParallelGrid* g) {
        g->setContextMenuPolicy(Qt::CustomContextMenu);
        g->viewport()->setAcceptDrops(true);
        const int c = g->column();
        connect(g, &QWidget::customContextMenuRequested, this,
                [this, c](const QPoint& at) { GridPopup(c, at); });
        // A column made after the window takes its keys as the others (the
        // texts' scale comes with the view's font); the first, made with
        // the view, is watched with the window's other controls.
        if (parallel_ != nullptr) WatchControlsOf(g->parentWidget(), this);
      },
      this);
  // The meetings' grids scroll sideways where the client area is narrower.
  parallelScroll_ = new QScrollArea(this);
  parallelScroll_->setObjectName(QStringLiteral("sbParallel"));
  parallelScroll_->setFrameShape(QFrame::NoFrame);
  parallelScroll_->setWidgetResizable(true);
  parallelScroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  parallelScroll_->setWidget(parallel_);
  layout->addWidget(parallelScroll_, 1);
  // The list view and its side panel, made when first shown or asked for.
  listArea_ = new QWidget(this);
  auto* listBox = new QVBoxLayout(listArea_);
  listBox->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(listArea_, 1);
  auto* changeMode = NamedToolButton(this, "spbChangeDispMode", u8"表示切換");
  tools->addWidget(changeMode);
  connect(changeMode, &QToolButton::clicked, this, [this] { dispOldType_->trigger(); });
  selItems_ = NamedToolButton(this, "spbSelItems", u8"表示項目▼");
  tools->addWidget(selItems_);
  tools->AddPushedRight(close);
  itemMenus_ = new RaceItemMenus(this, *core_, [this] { RefreshGrids(); });
  connect(selItems_, &QToolButton::clicked, this, [this] { PopupItemMenu(); });

  pcDenma_ = BuildPages();
  pageSlot_ = new QVBoxLayout;
  layout->addLayout(pageSlot_);
  PlacePages();
  auto* bottom = new QHBoxLayout;
  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("plStbDden0"));
  status_->setFrameShape(QFrame::StyledPanel);
  lbSort_ = new QLabel(this);
  lbSort_->setObjectName(QStringLiteral("lbSort"));
  lbSort_->setToolTip(Q(u8"項目名をクリックするとソートされます.　もう一度クリックすると逆順にソートされます."));
  sortMenu_ = MakeRaceSortMenu(this, *core_);
  bottom->addWidget(status_, 1);
  bottom->addWidget(lbSort_);
  layout->addLayout(bottom);
  basePointSize_ = font().pointSizeF();
  // The window sees Space and Esc before its controls.
  WatchControlsOf(this, this);
}

void DdenWindow::EnsureListArea() {
  if (splitter_ != nullptr) return;
  list_ = new RaceListView(*core_, listArea_);
  side_ = new RaceSidePanel(*core_, listArea_);
  filters_ = side_->filters();
  auto* area = new QWidget(listArea_);
  auto* box = new QVBoxLayout(area);
  box->setContentsMargins(0, 0, 0, 0);
  box->addWidget(list_, 1);
  bottom_ = new QWidget(area);
  bottom_->setObjectName(QStringLiteral("plNewBottom"));
  auto* bottomBox = new QVBoxLayout(bottom_);
  bottomBox->setContentsMargins(0, 0, 0, 0);
  box->addWidget(bottom_);
  splitter_ = new QSplitter(Qt::Horizontal, listArea_);
  splitter_->setObjectName(QStringLiteral("splNewV"));
  splitter_->setChildrenCollapsible(false);
  splitter_->addWidget(side_);
  splitter_->addWidget(area);
  splitter_->setStretchFactor(1, 1);
  // Either side keeps at least 51 pixels.
  side_->setMinimumWidth(51);
  area->setMinimumWidth(51);
  const int wanted = core_->SidePanelWidth;
  splitter_->setSizes({wanted >= 50 ? wanted : 460, 600});
  connect(splitter_, &QSplitter::splitterMoved, this, [this] {
    if (sub_ == nullptr || !sub_->isMinimized()) core_->SidePanelWidth = side_->width();
  });
  connect(side_->extendButton(), &QToolButton::clicked, this, [this](bool on) { SetExtended(on); });
  listArea_->layout()->addWidget(splitter_);
  // Made late, as the window's other controls: its keys (the texts' scale
  // comes with the font of the area that holds it) and the day; the list is
  // loaded when shown.
  WatchControlsOf(listArea_, this);
  if (core_->Day.DayDate.size() == 8) side_->ShowDay();
  listStale_ = true;
}

RaceListView* DdenWindow::raceList() {
  EnsureListArea();
  return list_;
}

RaceSidePanel* DdenWindow::sidePanel() {
  EnsureListArea();
  return side_;
}

RaceFilterPanel* DdenWindow::filterPanel() {
  EnsureListArea();
  return filters_;
}

QSplitter* DdenWindow::listSplitter() {
  EnsureListArea();
  return splitter_;
}

void DdenWindow::SetExtended(bool extended) {
  EnsureListArea();
  core_->Extend = extended;
  side_->ShowExtended(extended);
  PlacePages();
}

void DdenWindow::PlacePages() {
  if (!core_->DispOldType) EnsureListArea();
  QVBoxLayout* target = core_->DispOldType ? pageSlot_
                        : core_->Extend    ? static_cast<QVBoxLayout*>(bottom_->layout())
                                           : side_->pageSlot();
  if (bottom_ != nullptr) bottom_->setVisible(!core_->DispOldType && core_->Extend);
  if (videos_ != nullptr) videos_->SetNarrow(side_ != nullptr && target == side_->pageSlot());
  if (target == pagesAt_) return;
  if (pagesAt_ != nullptr) pagesAt_->removeWidget(pcDenma_);
  target->addWidget(pcDenma_);
  pcDenma_->show();
  pagesAt_ = target;
}

QTabWidget* DdenWindow::BuildPages() {
  // The pages of the check horses, the training videos, the day memo and the
  // WIN5 progress; their lists and texts are filled by the menu's other parts.
  auto* pages = new QTabWidget(this);
  pages->setObjectName(QStringLiteral("pcDenma"));
  pages->setMaximumHeight(160);
  checks_ = new CheckHorseDayView(*core_, pages);
  pages->addTab(checks_, Q(u8"チェック馬"));
  // The videos' page is made when first shown.
  videoSlot_ = new QWidget(pages);
  auto* videoBox = new QVBoxLayout(videoSlot_);
  videoBox->setContentsMargins(0, 0, 0, 0);
  pages->addTab(videoSlot_, Q(u8"調教映像"));
  memDden_ = new QPlainTextEdit(pages);
  memDden_->setObjectName(QStringLiteral("memDden"));
  // Typing goes to the core at once; the memo is saved when it loses the
  // focus, before another day loads and when the window closes.
  connect(memDden_, &QPlainTextEdit::textChanged, this, [this] {
    core_->SetDiaryText(FromQString(memDden_->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"))));
  });
  pages->addTab(memDden_, Q(u8"本日メモ"));
  pages->addTab(MakeWin5Page(pages, *core_, &memWin5_), Q(u8"WIN5経過"));
  events_ = new EventPage(*core_, pages);
  pages->addTab(events_, Q(u8"開催情報"));
  const int page = core_->PageNo;
  pages->setCurrentIndex(page >= 0 && page < pages->count() ? page : 0);
  if (pages->currentWidget() == videoSlot_) videoPage();
  connect(pages, &QTabWidget::currentChanged, this, [this, pages](int index) {
    if (index >= 0) core_->PageNo = index;
    if (pages->currentWidget() == videoSlot_) videoPage();
  });
  return pages;
}

DayVideoView* DdenWindow::videoPage() {
  if (videos_ != nullptr) return videos_;
  videos_ = new DayVideoView(*core_, videoSlot_);
  videoSlot_->layout()->addWidget(videos_);
  // Made late, as the window's other controls: its keys (the texts' scale
  // comes with the font of the page that holds it).
  videos_->SetNarrow(side_ != nullptr && pagesAt_ == side_->pageSlot());
  WatchControlsOf(videoSlot_, this);
  return videos_;
}

void DdenWindow::ArrangeWindow() {
  layoutBusy_ = true;
  // The texts other than the grids at the large-mode percent; the window
  // keeps its top, width and height.
  const int wanted = core_->DdenLarge ? GetLargeScalePercent() : 100;
  if (wanted != scale_) {
    QWidget* frame = sub_ != nullptr ? static_cast<QWidget*>(sub_) : this;
    const QRect before = frame->geometry();
    scale_ = wanted;
    QFont f = font();
    f.setPointSizeF(basePointSize_ * scale_ / 100.0);
    for (QWidget* w : findChildren<QWidget*>()) {
      if (qobject_cast<QAbstractItemView*>(w) == nullptr &&
          qobject_cast<QAbstractItemView*>(w->parentWidget()) == nullptr) {
        w->setFont(f);
      }
    }
    frame->setGeometry(before);
  }
  // The grids and the meeting-information list: the grid font, rows of 2u + 2.
  TVLM& v = Vlm();
  const int u = v.GridFontSize(0);
  QListWidget* notices = noticeList();
  QFont gridFont = notices->font();
  gridFont.setPointSize(v.GridFontSize(1));
  notices->setFont(gridFont);
  for (int i = 0; i < notices->count(); ++i) notices->item(i)->setSizeHint(QSize(0, 2 * u + 2));
  for (QTableWidget* g : findChildren<QTableWidget*>()) {
    g->setFont(gridFont);
    g->verticalHeader()->setMinimumSectionSize(1);
    g->verticalHeader()->setDefaultSectionSize(2 * u + 2);
  }
  layoutBusy_ = false;
}

DdenWindow::~DdenWindow() { core_.reset(); }

void DdenWindow::BuildMenus(QVBoxLayout* layout) {
  auto* bar = new QMenuBar(this);
  QMenu* file = bar->addMenu(Q(u8"ファイル(&F)"));
  QAction* other = file->addAction(Q(u8"別の日の出馬表を開く"));
  other->setObjectName(QStringLiteral("DenMFile"));
  connect(other, &QAction::triggered, this, [this] { core_->DenMFileClick(); });
  AddBulkFileItems(file, *core_);
  QAction* betOdds = file->addAction(Q(u8"買い目・オッズ一括出力"));
  betOdds->setObjectName(QStringLiteral("mmTextOutP"));
  connect(betOdds, &QAction::triggered, this, [this] { PopupBetOddsOutput(); });
  betOddsOutput_ = BuildBetOddsOutputMenu(this, *core_, [this] { PopupBetOddsOutput(); });
  BuildBetFileItems(file);
  file->addSeparator();
  QAction* prev = file->addAction(Q(u8"前の開催の出馬表を開く\tShift+F9"));
  prev->setObjectName(QStringLiteral("mmOpenBackKaisai"));
  connect(prev, &QAction::triggered, this, [this] { core_->mmOpenBackKaisaiClick(); });
  QAction* next = file->addAction(Q(u8"次の開催の出馬表を開く\tShift+F10"));
  next->setObjectName(QStringLiteral("mmOpenNextKaisai"));
  connect(next, &QAction::triggered, this, [this] { core_->mmOpenNextKaisaiClick(); });
  AddDayMarkDeletionItems(file, *core_);
  AddMeetingInfoItems(file, *core_, [this] { PopupJvDownload(); });
  QAction* exit = file->addAction(Q(u8"出馬表レース選択メニューを閉じる(&X)"));
  exit->setObjectName(QStringLiteral("DenMExit"));
  connect(exit, &QAction::triggered, this, [this] { CloseWindow(); });

  // The developer mode's items.
  const bool developer = Shared().DeveloperMode;
  QMenu* out2 = file->addMenu(Q(u8"ﾌｧｲﾙ出力2"));
  out2->menuAction()->setObjectName(QStringLiteral("mmFileOut2"));
  out2->menuAction()->setVisible(developer);
  struct Command {
    std::string_view name;
    const char8_t* caption;
    QMenu* menu;
  };
  for (const Command c : {Command{kDdenVlxCsv, u8"出馬表 VLX形式CSV出力", out2},
                          Command{kDdenVlaCsv, u8"出馬表 VLA形式CSV出力", out2},
                          Command{kDdenDummyIndex, u8"この開催の全レースのダミー外部指数ファイルを出力する",
                                  file}}) {
    QAction* a = c.menu->addAction(Q(c.caption));
    a->setObjectName(QString::fromLatin1(c.name.data(), static_cast<int>(c.name.size())));
    a->setVisible(developer);
    const std::string_view name = c.name;
    const char8_t* screen = name == kDdenDummyIndex ? u8"外部指数ファイル出力" : u8"出馬表一括出力";
    connect(a, &QAction::triggered, this, [this, name, screen] { RunDdenCommand(*core_, name, screen); });
  }
  AddBulkDeveloperItems(out2, *core_);

  QMenu* view = bar->addMenu(Q(u8"表示(&V)"));
  QAction* eventLog = view->addAction(Q(u8"開催情報データ"));
  eventLog->setObjectName(QStringLiteral("mmDispEventLog"));
  eventLog->setVisible(developer);
  connect(eventLog, &QAction::triggered, this, [this] { core_->mmDispEventLogClick(); });
  QAction* sendLog = view->addAction(Q(u8"本日の買い目送出記録"));
  sendLog->setObjectName(QStringLiteral("mmDispTodaysSendFocus"));
  connect(sendLog, &QAction::triggered, this, [this] { core_->mmDispTodaysSendFocusClick(); });
  QAction* toku = view->addAction(Q(u8"この週の特別登録レース選択画面"));
  toku->setObjectName(QStringLiteral("mmDispToku"));
  connect(toku, &QAction::triggered, this,
          [this] { OpenTokuDenSelect(core_->Day.DayDate.size() == 8 ? core_->Day.DayDate.substr(2) : "", 2); });
  auto checkItem = [&](const char* name, const char8_t* caption, bool on) {
    QAction* a = view->addAction(Q(caption));
    a->setObjectName(QString::fromLatin1(name));
    a->setCheckable(true);
    a->setChecked(on);
    return a;
  };
  normalOnly_ = checkItem("mmNormalOnly", u8"中止・無効のレースを表示しない", core_->NormalOnly);
  useUnfixed_ = checkItem("mmUseMikakutei", u8"枠順未確定のデータがある場合、そちらを表示する",
                          core_->UseMikakutei);
  notReold_ = checkItem("mmNotReold", u8"ここから開く出馬表では再現処理をしない", core_->NotReold);
  // The two switches of the loader take effect with a reload of the day.
  connect(normalOnly_, &QAction::toggled, this, [this](bool on) { core_->mmNormalOnlyClick(on); });
  connect(useUnfixed_, &QAction::toggled, this, [this](bool on) {
    core_->UseMikakutei = on;
    core_->ReloadRaceDay();
  });
  connect(notReold_, &QAction::toggled, this, [this](bool on) { core_->NotReold = on; });
  dispOldType_ = checkItem("mmDispOldType", u8"並列表示形式(旧表示形式)にする", core_->DispOldType);
  connect(dispOldType_, &QAction::toggled, this, [this](bool on) { SetParallelView(on); });
  // The parallel view's width mode, one of three.
  view->addSeparator();
  auto* widthModes = new QActionGroup(this);
  const char savedMode = Vlm().DenmaMenu.WindowFlag.At(2);
  int tag = 0;
  for (auto [name, caption] : {std::pair{"mmAutoWidth", u8"場数で自動"}, std::pair{"mmMaxWidth", u8"３場サイズに固定する"},
                               std::pair{"mmFixedWidth", u8"任意のサイズを記憶する"}}) {
    QAction* a = checkItem(name, caption, savedMode == '0' + tag || (tag == 0 && savedMode != '1' && savedMode != '2'));
    widthModes->addAction(a);
    connect(a, &QAction::triggered, this, [this, tag] { mmMaxWidthClick(tag); });
    ++tag;
  }
  view->addSeparator();
  AddPlaceOrderItems(view->addMenu(Q(u8"場所表示順の指定")), *core_);
  QAction* items = view->addAction(Q(u8"表示項目の設定"));
  items->setObjectName(QStringLiteral("mmSelItems"));
  connect(items, &QAction::triggered, this, [this] { PopupItemMenu(); });
  large_ = checkItem("mmDdenLarge", u8"この画面の表以外の文字等を拡大する", core_->DdenLarge);
  connect(large_, &QAction::toggled, this, [this](bool on) {
    core_->DdenLarge = on;
    ArrangeWindow();
  });
  AddRaceDayViewCommands(view, *core_);
  AddRaceDaySearchMenu(bar, *core_);
  AddRaceDaySettingsMenu(bar, *core_);
  layout->setMenuBar(bar);
}

void DdenWindow::BuildBetFileItems(QMenu* file) {
  file->addSeparator();
  struct Item {
    const char* name;
    const char8_t* caption;
    std::function<void()> run;
  };
  TDden* d = core_.get();
  QAction* win5 = nullptr;
  for (const Item& item : {
           Item{"mmSomeIpatBet", u8"&IPAT一括投票", [d] { d->mmSomeIpatBetClick(); }},
           Item{"mmReadFocus", u8"買い目の一括読み込み(ファイル)", [d] { d->mmReadFocusClick(0); }},
           Item{"mmReadFocusAny", u8"買い目の一括読み込み(ファイル/月日を無視する)", [d] { d->mmReadFocusClick(1); }},
           Item{"mmReadClipFocus", u8"買い目の一括読み込み(クリップボード)", [d] { d->mmReadClipFocusClick(); }},
           Item{"mmDelPmemData", u8"買い目データの一括削除", [d] { d->mmDelPmemDataClick(); }},
           Item{"mmDelWin5PmemData", u8"WIN5の買い目データの削除", [d] { d->mmDelWin5PmemDataClick(); }}}) {
    QAction* a = file->addAction(Q(item.caption));
    a->setObjectName(QString::fromLatin1(item.name));
    connect(a, &QAction::triggered, this, item.run);
    if (std::string_view(item.name) == "mmDelWin5PmemData") win5 = a;
  }
  QMenu* formats = file->addMenu(Q(u8"特定フォーマットの買い目の一括読み込み"));
  for (const Item& item : {
           Item{"mmReadFocusCSV", u8"買い目CSV形式(&C)", [d] { d->mmReadFocusCSVClick(0); }},
           Item{"mmReadFocusCSVAny", u8"買い目CSV形式(月日を無視する)", [d] { d->mmReadFocusCSVClick(1); }},
           Item{"mmReadFocusWars", u8"WARS形式(&W)", [d] { d->mmReadFocusWarsClick(); }},
           Item{"mmReadClipWars", u8"WARS形式(クリップボード)", [d] { d->mmReadClipWarsClick(); }},
           Item{"mmReadFocusARS", u8"電話投票形式(&A)", [d] { d->mmReadFocusARSClick(); }}}) {
    QAction* a = formats->addAction(Q(item.caption));
    a->setObjectName(QString::fromLatin1(item.name));
    connect(a, &QAction::triggered, this, item.run);
  }
  // The WIN5 item only while the day has WIN5 tickets.
  win5->setVisible(false);
  connect(file, &QMenu::aboutToShow, this, [d, win5] { win5->setVisible(d->HasWin5Bets()); });
}

void DdenWindow::ShowWindow() {
  if (sub_ != nullptr) {
    sub_->show();
    if (sub_->mdiArea() != nullptr) sub_->mdiArea()->setActiveSubWindow(sub_);
  } else {
    show();
    raise();
  }
}

void DdenWindow::CloseWindow() {
  if (sub_ != nullptr) {
    sub_->close();
  } else {
    close();
  }
}

void DdenWindow::BringToFront() { ShowWindow(); }

void DdenWindow::PopupBetOddsOutput() {
  if (isVisible()) betOddsOutput_->popup(mapToGlobal(QPoint(20, 10)));
}

void DdenWindow::DayLoaded() {
  ArrangeWindow();
  setWindowTitle(ToQString(core_->WindowCaption()));
  dayLabel_->setText(ToQString(core_->DayText()));
  parallel_->ArrangeMeetingColumns();
  ReloadList();
  checks_->Reload();
  ShowWin5State(*core_, vwin5_, memWin5_);
  if (side_ != nullptr) side_->ShowDay();
  SetParallelView(core_->DispOldType);
  for (auto [action, on] : {std::pair{normalOnly_, core_->NormalOnly},
                            std::pair{useUnfixed_, core_->UseMikakutei},
                            std::pair{notReold_, core_->NotReold}}) {
    const QSignalBlocker block(action);
    action->setChecked(on);
  }
  EventsChanged();
  DiaryChanged();
  VideosChanged();
  UpdateStatusBar();
  if (sub_ != nullptr && !sub_->isVisible()) {
    // The saved place (0: the defaults), the saved width or the whole area's,
    // the saved height or the height child windows have; a negative top
    // becomes 0.
    TVLM& v = Vlm();
    const DenmaMenuSettings& saved = v.DenmaMenu;
    const int areaWidth = sub_->mdiArea() != nullptr ? sub_->mdiArea()->width() : 1000;
    const int left = saved.WindowLeft != 0 ? saved.WindowLeft : ChildLeftDefault();
    const int top = saved.WindowTop != 0 ? saved.WindowTop : ChildTopDefault();
    sub_->setGeometry(left, std::max(top, 0), saved.WindowWidth > 0 ? saved.WindowWidth : areaWidth,
                      saved.WindowHeight > 0 ? saved.WindowHeight
                                             : std::max(v.ClientHeightLimit(), 200));
    sub_->show();
    // A stored size too small for the menu's controls grows to what they need.
    KeepWithinClientArea(sub_);
  }
  ApplyWidthMode();
}

QListWidget* DdenWindow::noticeList() const { return events_->list(); }

void DdenWindow::EventsChanged() {
  events_->Reload();
  baba_->Reload();
}

void DdenWindow::DiaryChanged() {
  QString text = ToQString(core_->DiaryText);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  if (memDden_->toPlainText() == text) return;
  const QSignalBlocker block(memDden_);
  memDden_->setPlainText(text);
}

void DdenWindow::VideosChanged() {
  if (videos_ != nullptr) videos_->Reload();
}

void DdenWindow::ShowPage(int page) {
  if (page < 0 || page >= pcDenma_->count()) return;
  pcDenma_->setCurrentIndex(page);
  if (page == kDdenPageMemo) memDden_->setFocus();
}

int DdenWindow::CurrentPage() const { return pcDenma_->currentIndex(); }

void DdenWindow::RunWaited(const std::function<void(WaitSession&)>& job) {
  RunWithWait(this, true, [&](WaitSession& wait) { job(wait); });
}

void DdenWindow::PopupJvDownload() {
  if (isVisible()) jvMenu_->popup(jvBulk_->mapToGlobal(QPoint(0, jvBulk_->height())));
}

void DdenWindow::PopupItemMenu() {
  const int steps = core_->ParallelView() ? 1 : 4;
  itemMenus_->Popup(selItems_->mapToGlobal(QPoint(0, selItems_->height() * steps)));
}

void DdenWindow::RefreshGrids() {
  parallel_->ArrangeMeetingColumns();
  ReloadList();
  checks_->Reload();
  ShowWin5State(*core_, vwin5_, memWin5_);
  if (filters_ != nullptr) filters_->Sync();
  UpdateStatusBar();
}

void DdenWindow::ReloadList() {
  // Behind the meetings' grids the list waits until it is shown: sizing its
  // columns to their texts measures every cell.
  listStale_ = core_->DispOldType || list_ == nullptr;
  if (!listStale_) list_->Reload();
}

void DdenWindow::UpdateStatusBar() {
  status_->setText(ToQString(core_->StatusBarText()));
  lbSort_->setText(ToQString(core_->SortLabelText()));
  QFont bold = jvKaisai_->font();
  bold.setBold(core_->Day.DayDate == Vlm().Today);
  jvKaisai_->setFont(bold);
}

ParallelGrid* DdenWindow::grid(int column) const { return parallel_->grid(column); }

void DdenWindow::GridPopup(int column, QPoint at) {
  ParallelGrid* g = parallel_->grid(column);
  QMenu menu(this);
  QAction* open = menu.addAction(Q(u8"出馬表を開く"));
  QAction* results = menu.addAction(Q(u8"成績を開く"));
  QAction* deleteBets = menu.addAction(Q(u8"買い目データの削除(&D)"));
  menu.addSeparator();
  QAction* prev = menu.addAction(Q(u8"前開催"));
  QAction* next = menu.addAction(Q(u8"次開催"));
  deleteBets->setVisible(false);
  if (const int race = g->RaceAt(g->currentRow()); race >= 0) {
    core_->SetCurrentRaceIndex(race);
    // The bet deletion only for a race with bet tickets.
    deleteBets->setVisible(core_->Day.RaceRows[static_cast<size_t>(race)].BetState != 0);
    AddRacePopupCommands(&menu, *core_);
  }
  QAction* chosen = menu.exec(g->viewport()->mapToGlobal(at));
  if (chosen == prev) core_->mmOpenBackKaisaiClick();
  if (chosen == next) core_->mmOpenNextKaisaiClick();
  const int race = g->RaceAt(g->currentRow());
  if (race < 0 || chosen == nullptr) return;
  core_->SetCurrentRaceIndex(race);
  if (chosen == open) core_->OpenRaceCard(race, 0);
  if (chosen == results) core_->OpenResultsAt(race);
  if (chosen == deleteBets) core_->pmDelPmemDataClick();
}

void DdenWindow::SetParallelView(bool on) {
  core_->DispOldType = on;
  if (dispOldType_->isChecked() != on) {
    const QSignalBlocker block(dispOldType_);
    dispOldType_->setChecked(on);
  }
  if (!on) EnsureListArea();
  listArea_->setVisible(!on);
  if (!on && listStale_) ReloadList();
  PlacePages();
  parallel_->setVisible(on);
  parallelScroll_->setVisible(on);
  // The list takes the focus only in the front window: a reload from
  // another window (bets sent from the odds) leaves that one in front.
  const bool front = sub_ == nullptr || sub_->mdiArea() == nullptr || sub_->mdiArea()->activeSubWindow() == sub_;
  if (!on && front && !core_->ListRows().empty()) list_->grid()->setFocus();
  ApplyWidthMode();
}

void DdenWindow::ApplyWidthMode() {
  if (sub_ == nullptr || !sub_->isVisible() || sub_->isMaximized() || sub_->isMinimized()) return;
  TVLM& v = Vlm();
  const int frame = sub_->width() - width();
  const int saved = v.DenmaMenu.WindowWidth > 0 ? v.DenmaMenu.WindowWidth - frame : 0;
  const int client = MeetingWindowWidth(v.DenmaMenu.WindowFlag.At(2), core_->DispOldType, core_->Day.MeetingCount,
                                        parallel_->GridWidth(), saved, v.ClientWidthLimit(),
                                        layout()->minimumSize().width());
  // A width the program chooses is never wider than the client area: the
  // grids scroll instead (the user's own width stays as given).
  const int area = sub_->mdiArea() != nullptr ? sub_->mdiArea()->viewport()->width() - frame : client;
  const bool chosen = v.DenmaMenu.WindowFlag.At(2) == '2';
  if (client > 0) sub_->resize((chosen ? client : std::min(client, std::max(area, 100))) + frame, sub_->height());
  // The meetings' grids whole where the client area has room for them.
  if (!chosen) GrowToScrolledContent(sub_);
}

void DdenWindow::mmMaxWidthClick(int tag) {
  DenmaMenuSettings& saved = Vlm().DenmaMenu;
  saved.WindowFlag.Set(2, static_cast<char>('0' + tag));
  if (tag == 2 && core_->DispOldType && sub_ != nullptr && !sub_->isMinimized() && !sub_->isMaximized()) {
    saved.WindowWidth = sub_->width();
  }
  ApplyWidthMode();
}

int DdenWindow::RaceAtCursor() const {
  if (!core_->DispOldType && list_ != nullptr && list_->CurrentRace() >= 0)
    return list_->CurrentRace();
  if (core_->DispOldType && parallel_->RaceAtCursor() >= 0) return parallel_->RaceAtCursor();
  return core_->CurrentRaceIndex();
}

void DdenWindow::SetCursorRace(int raceIndex) {
  if (core_->Day.ColumnOf(raceIndex) < 0) return;
  parallel_->SetCursorRace(raceIndex);
  core_->SetCurrentRaceIndex(raceIndex);
}

void DdenWindow::Activated() {
  TVLM& v = Vlm();
  // A window left of the workspace or beyond its width comes back to the
  // default left.
  if (sub_ != nullptr) {
    const ChildPlace at = v.ChildActivationPlace({sub_->x(), sub_->y()}, sub_->isMaximized());
    if (at.left != sub_->x()) sub_->move(at.left, sub_->y());
  }
  if (core_->OwnNode != 0) v.SelectHistoryNode(core_->OwnNode);
  core_->ReloadDiaryIfChanged();
  v.SetFunctionKeys(this, [this](void*, int code) { core_->RunFunctionKey(code); }, 24,
                    TDden::FunctionKeyLabels());
  if (core_->pendingColumn() > 0) {
    const int column = core_->pendingColumn() - 1;
    SetCursorRace(core_->Day.MeetingFirstRace[column] + core_->pendingRow() - 1);
    core_->ClearPendingSelection();
  }
  UpdateStatusBar();
}

QMenu* DdenWindow::BuildRaceListMenu(int raceIndex) {
  delete raceList_;
  raceList_ = MakeRaceListMenu(this, *core_, raceIndex);
  return raceList_;
}

// Shift and Ctrl bring the guide's row of their keys to the front.
static void UpdateKeyRow(QKeyEvent* event) {
  const Qt::KeyboardModifiers m = event->modifiers();
  Vlm().FunctionKeys.UpdateFunctionKeyRow(m & Qt::ShiftModifier, m & Qt::ControlModifier);
  Vlm().NotifyShell();
}

void DdenWindow::keyReleaseEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Shift || event->key() == Qt::Key_Control) UpdateKeyRow(event);
  QWidget::keyReleaseEvent(event);
}

void DdenWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Shift || event->key() == Qt::Key_Control) {
    UpdateKeyRow(event);
    return;
  }
  if (HandleKey(event)) return;
  if (event->key() >= Qt::Key_F2 && event->key() <= Qt::Key_F12) {
    const int n = event->key() - Qt::Key_F1 + 1;
    core_->RunFunctionKey((event->modifiers() & Qt::ShiftModifier) ? 20 + n : n);
    return;
  }
  QWidget::keyPressEvent(event);
}

bool DdenWindow::HandleKey(QKeyEvent* event) {
  const bool inMemo = memDden_->hasFocus();
  const bool shift = (event->modifiers() & Qt::ShiftModifier) != 0;
  switch (event->key()) {
    case Qt::Key_Escape:
      if (!inMemo) CloseWindow();
      return true;  // in the memo the key is only consumed
    case Qt::Key_Slash:
      if (inMemo) return false;  // typed into the memo
      CloseWindow();
      return true;
    case Qt::Key_Space:
      if (inMemo) return false;
      pcDenma_->setCurrentIndex(TDden::CyclePage(pcDenma_->currentIndex(), pcDenma_->count(),
                                                 shift ? -1 : 1));
      return true;
    default:
      return false;
  }
}

bool DdenWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lbSort_ && event->type() == QEvent::MouseButtonPress) {
    sortMenu_->popup(lbSort_->mapToGlobal(QPoint(0, lbSort_->height())));
    return true;
  }
  if (watched == memDden_) {
    // Entering the memo reads an outside edit; leaving it saves the memo.
    if (event->type() == QEvent::FocusIn) core_->ReloadDiaryIfChanged();
    if (event->type() == QEvent::FocusOut) core_->SaveDiary();
  }
  if (event->type() == QEvent::KeyPress && HandleKey(static_cast<QKeyEvent*>(event))) return true;
  // A horse name dropped on a parallel grid: where the horse runs.
  if (qobject_cast<ParallelGrid*>(watched->parent()) != nullptr && HandleHorseNameDrop(event, *core_)) {
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void DdenWindow::closeEvent(QCloseEvent* event) {
  // The cards and the screens opened from them close with this window: the
  // user, who may have meant to close only a card, is asked first.
  TVLM& v = Vlm();
  const WindowHistory::NodeId own = core_->OwnNode;
  // Only the window the user closes in front: not one a command closes.
  const bool inFront = sub_ != nullptr && sub_->mdiArea() != nullptr &&
                       sub_->mdiArea()->activeSubWindow() == sub_ && sub_->isVisible();
  if (!v.Closing && inFront && own != 0 &&
      (v.History.HasHistoryChild(own, "Mden") || v.History.HasHistoryChild(own, "fmAden")) &&
      v.messenger().Ask(SJ(u8"この画面から開いた出馬表などの画面も閉じます．\r\n\r\n"
                           u8" この画面を閉じますか？  ")) != Answer::kYes) {
    event->ignore();
    return;
  }
  core_->SaveDiary();
  // The settings file is written when the program closes, before the
  // window itself is deleted: its choices (the list view) go there now.
  core_->KeepSettings();
  // The sub-window passes its close on to this widget while it is whole.
  if (sub_ != nullptr && sub_->isVisible() && !sub_->isMinimized() && !sub_->isMaximized()) {
    DenmaMenuSettings& saved = Vlm().DenmaMenu;
    const QRect r = UserGeometry(sub_);
    saved.WindowLeft = r.left();
    saved.WindowTop = r.top();
    saved.WindowWidth = r.width();
    saved.WindowHeight = r.height();
  }
  event->accept();
}

void DdenWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // "任意のサイズを記憶する": the parallel view keeps the width the user gives it.
  DenmaMenuSettings& saved = Vlm().DenmaMenu;
  if (saved.WindowFlag.At(2) == '2' && core_->DispOldType && sub_ != nullptr && sub_->isVisible() &&
      !sub_->isMinimized() && !sub_->isMaximized()) {
    saved.WindowWidth = UserGeometry(sub_).width();
  }
}

const SpareWindowKind& SpareRaceDayMenus() {
  // The hidden columns are read as a menu is made (and completed then): a
  // spare follows them. The odds window's hidden box items are read by the
  // odds window alone. A spare also makes the second meeting's column,
  // which a new menu makes as its day loads (hidden until a day uses it).
  static const SpareWindowKind kind = [] {
    SpareWindowKind k = SpareKindOf("raceDayMenu", &DdenWindow::core, {kOddsHiddenBoxItems},
                                    &DdenWindow::SetKeepsSettings);
    k.make = [] {
      auto* w = new DdenWindow;
      w->parallelView()->MakeColumnsAhead(2);
      return w;
    };
    k.read = {"DENMA_MENU/HideFlag", "DENMA_MENU/HideFlag2"};
    return k;
  }();
  return kind;
}

void RegisterRaceDayScreens() {
  SetDdenCommand(kDdenJvBulk, [](TDden& menu) {
    if (auto* window = dynamic_cast<DdenWindow*>(&menu.view())) window->PopupJvDownload();
  });
  RegisterBulkOutputs();
  SetDdenCommand(kDdenOtherOutput, [](TDden& menu) {
    if (auto* window = dynamic_cast<DdenWindow*>(&menu.view())) window->PopupBetOddsOutput();
  });
  SetRaceDayChooser([] { return ChooseRaceDay({}); });
  SetRaceDayMenuMaker([](void* owner) -> RaceDayMenu* {
    MainWindow* main = FindMainWindow(owner);
    QMdiArea* area = main != nullptr ? main->mdiArea() : nullptr;
    // A menu made now takes the day afresh (TDden's making): so does the
    // spare's stamp, and a spare made on another day is not taken.
    Vlm().UpdateToday();
    auto* window = static_cast<DdenWindow*>(TakeSpareWindow(area, SpareRaceDayMenus()));
    if (window == nullptr) window = new DdenWindow;
    if (main != nullptr) {
      MakeSpareWindowAfter(area, SpareRaceDayMenus(), window);
      QMdiSubWindow* sub = area->addSubWindow(window);
      sub->setAttribute(Qt::WA_DeleteOnClose);
      window->SetSubWindow(sub);
      QObject::connect(area, &QMdiArea::subWindowActivated, window, [window](QMdiSubWindow* active) {
        if (active != nullptr && active == window->subWindow()) window->Activated();
      });
    } else {
      window->setAttribute(Qt::WA_DeleteOnClose);
    }
    return &window->core();
  });
}

}  // namespace zelq
