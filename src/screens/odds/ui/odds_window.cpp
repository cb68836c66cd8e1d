/*
 * Builds the odds window around an OddsScreen, which holds the race, the odds, the view and the
 * settings. User input is passed to the screen, and the screen's layout comes back through
 * ViewLaidOut(), DispModeChanged() and OddsShown(), which update the tabs, the panels and finally
 * the grid from the current OddsFrame. Those three and FillGrid() do nothing until the constructor
 * has set ready_. The chart, box and vote panels are created when a view or mode first needs them.
 * NewOddsWindow() takes a spare window or makes one and places it in the workspace; the registered
 * openers then load the odds before showing it.
 */
#include "screens/odds/ui/odds_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

#include "app/open_requests.h"
#include "app/open_screens.h"
#include "app/screen_registry.h"
#include "app/shell_geometry.h"
#include "app/tvlm.h"
#include "app/ui/child_windows.h"
#include "app/ui/shared_menus.h"
#include "foundation/item_settings.h"
#include "foundation/odds_timing.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/flow_layout.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/menu_columns.h"
#include "foundation/ui/qt_text.h"
#include "foundation/ui/table_sizes.h"
#include "intake/odds/odds_texts.h"
#include "screens/odds/odds_cells.h"
#include "screens/odds/odds_openers.h"
#include "screens/odds/odds_settings.h"
#include "screens/odds/odds_views.h"
#include "screens/odds/ui/odds_box_panel.h"
#include "screens/odds/ui/odds_buttons.h"
#include "screens/odds/ui/odds_chart_panels.h"
#include "screens/odds/ui/odds_grid_delegate.h"
#include "screens/odds/ui/odds_info_bar.h"
#include "screens/odds/ui/odds_race_bars.h"
#include "screens/odds/ui/odds_series_panel.h"
#include "screens/odds/ui/odds_vote_panel.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/results/race/results_screen.h"
#include "userdata/marks_palette.h"
#include "userdata/ui/mark_palette_menu.h"

namespace zelq {
namespace {

// The odds sources of "別オッズ": caption and the source number.
struct DodsSource {
  const char8_t* caption;
  int source;
};
// Listed in menu order, which is not the order of the source numbers. The number is what
// ChangeOddsSource() receives and what the action's object name ends in, so the two values of an
// entry must stay together.
constexpr DodsSource kDodsSources[] = {
    {u8"&1 : DataLab票数", 1},
    {u8"&2 : DataLab速報", 2},
    {u8"&3 : DataLab時系列", 3},
    {u8"&4 : IPAT", 14},
    {u8"&5 : PAT V60", 16},
    {u8"&6 : PAT V50", 15},
    {u8"&7 : PAT Win95/98", 4},
    {u8"&8 : PAT for WIN", 5},
    {u8"&9 : MJHodds形式", 7},
    {u8"&A : FHWARS会議室ログ", 8},
    {u8"&B : FHRACE掲示板ログ", 9},
    {u8"&C : FKEIBADO会議室ログ", 13},
    {u8"&D : ZELQ CSV形式オッズ", 10},
    {u8"&E : KOL確定オッズ", 11},
    {u8"&F : KOL予想オッズ", 12},
};

}  // namespace

// The order of construction matters: the info bar, series panel and race bars must exist before
// BuildMenus(), which lets some of them add items. The signals of the view box and the tabs are
// connected after that, and ready_ is set only when all widgets are there. The first fill follows
// by calling DispModeChanged() and ViewLaidOut() directly.
TfmDods::TfmDods(QWidget* parent) : QWidget(parent), screen_(this) {
  setObjectName("fmDods");
  setWindowTitle(Q(u8"オッズ"));
  // Closing destroys the window together with its screen, so a pointer to either must not be kept
  // past the close.
  setAttribute(Qt::WA_DeleteOnClose);

  auto* top = new QVBoxLayout(this);
  top->setContentsMargins(2, 2, 2, 2);
  menuBar_ = new QMenuBar(this);
  top->setMenuBar(menuBar_);

  // The tool row goes on in a further line where the window is narrow, the
  // race buttons kept to the right.
  auto* row1Box = new QWidget(this);
  auto* row1 = new FlowLayout(row1Box, 4);
  row1->setContentsMargins(0, 0, 0, 0);
  cbxDods_ = new QComboBox(this);
  cbxDods_->setObjectName("cbxDods");
  cbxDods_->setFocusPolicy(Qt::NoFocus);
  // The item index is the view number, as the handler passes it straight to ShowView(). The signal
  // is not yet connected here, so adding the first item does not switch the view.
  for (int v = 0; v < kOddsViewCount; ++v) cbxDods_->addItem(ToQString(ViewComboItem(v)));
  row1->addWidget(cbxDods_);
  spbDispChange_ = OddsButton(this, u8"画面選", "spbDispChange");
  row1->addWidget(spbDispChange_);
  // Indexed by display mode. The last two names are swapped against their index: mode 3 is spbODM4
  // and mode 4 is spbODM3, so look a button up by its mode and not by the digit in its name.
  static const char* const kModeNames[5] = {"spbODM0", "spbODM1", "spbODM2", "spbODM4", "spbODM3"};
  for (int m = 0; m < kOddsDispModes; ++m) {
    QPushButton* b = new QPushButton(ToQString(DispModeCaption(m)), this);
    b->setObjectName(kModeNames[m]);
    b->setToolTip(ToQString(DispModeHint(m)));
    // A checkable button flips its own check on a click; DispModeChanged() sets all the checks
    // again from the screen's mode.
    b->setCheckable(true);
    b->setFocusPolicy(Qt::NoFocus);
    modeButtons_[static_cast<size_t>(m)] = b;
    row1->addWidget(b);
    connect(b, &QPushButton::clicked, this, [this, m] { screen_.PressDispMode(m); });
  }
  spbNextRace_ = OddsButton(this, u8"次のレース", "spbNextRace");
  spbBackRace_ = OddsButton(this, u8"前のレース", "spbBackRace");
  spbOtherRace_ = OddsButton(this, u8"他ﾚｰｽ", "spbOtherRace");
  spSeiseki_ = OddsButton(this, u8"結果", "spSeiseki");
  spbOtherOdds_ = OddsButton(this, u8"別オッズ", "spbOtherOdds");
  spbUpdate_ = OddsButton(this, u8"最新", "spbUpdate");
  spbClose_ = OddsButton(this, u8"閉じる", "spbClose");
  row1->AddPushedRight(spbBackRace_);
  for (QPushButton* b :
       {spbNextRace_, spbOtherRace_, spSeiseki_, spbOtherOdds_, spbUpdate_, spbClose_}) {
    row1->addWidget(b);
  }
  top->addWidget(row1Box);
  infoBar_ = new OddsInfoBar(screen_, this);
  top->addWidget(infoBar_->sourceLabel());

  plJraPremium_ = new QLabel(this);
  plJraPremium_->setObjectName("plJraPremium");
  plJraPremium_->setToolTip(
      Q(u8"このZELQが最新バージョンでない場合には、判定が正しくない可能性があります"));
  plJraPremium_->hide();
  top->addWidget(plJraPremium_);
  lbFukuSu_ = new QLabel(Q(u8"◆複勝は２着までの払い戻しです◆"), this);
  lbFukuSu_->setObjectName("lbFukuSu");
  lbFukuSu_->setStyleSheet("color: red;");
  lbFukuSu_->hide();
  top->addWidget(lbFukuSu_);

  // The callback only fills the grid from the existing frame. Changes that need other rows or
  // columns have to go through the screen's LayoutView() instead.
  plJikeiPanels_ = new OddsSeriesPanel(
      screen_, [this] { FillGrid(); }, this);
  top->addWidget(plJikeiPanels_);
  BuildCommands(row1, top);
  tcDods_ = new BatchTabBar(this);
  tcDods_->setObjectName("tcDods");
  tcDods_->setFocusPolicy(Qt::NoFocus);
  top->addWidget(tcDods_);
  dgDods_ = new QTableWidget(this);
  dgDods_->setObjectName("dgDods");
  dgDods_->horizontalHeader()->hide();
  dgDods_->verticalHeader()->hide();
  dgDods_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  dgDods_->setSelectionMode(QAbstractItemView::SingleSelection);
  dgDods_->setContextMenuPolicy(Qt::CustomContextMenu);
  delegate_ = new OddsGridDelegate(dgDods_);
  dgDods_->setItemDelegate(delegate_);
  // The underlined cursor row follows the current cell.
  connect(dgDods_, &QTableWidget::currentCellChanged, dgDods_->viewport(),
          qOverload<>(&QWidget::update));
  // Kept as a member because boxPanel() and votePanel() later insert their widgets beside the grid
  // in this row.
  auto* gridRow = new QHBoxLayout;
  gridRow_ = gridRow;
  gridRow->addWidget(dgDods_, 1);
  top->addLayout(gridRow, 1);
  // Shares the stretch factor of the grid row, so the notice fills the space when the grid is
  // hidden. chartPanels() uses its position to place the charts.
  plMain_ = new QLabel(this);
  plMain_->setObjectName("plMain");
  plMain_->setAlignment(Qt::AlignCenter);
  top->addWidget(plMain_, 1);
  top->addWidget(infoBar_->statsRow());
  lbGuide_ = new QLabel(this);
  lbGuide_->setObjectName("lbGuide");
  top->addWidget(lbGuide_);
  raceBars_ = new OddsRaceBars(screen_, this, row1, top);

  BuildMenus();

  // filling_ is set while ShowTabs() moves the indexes itself; only a change made by the user may
  // reach the screen. The tab bar's handler below follows the same rule.
  connect(cbxDods_, &QComboBox::currentIndexChanged, this, [this](int v) {
    if (!filling_) screen_.ShowView(v);
  });
  connect(tcDods_, &QTabBar::currentChanged, this, [this](int t) {
    if (!filling_) screen_.SelectTab(t);
  });
  connect(spbDispChange_, &QPushButton::clicked, this, [this] {
    pmContents_->popup(spbDispChange_->mapToGlobal(spbDispChange_->rect().bottomLeft()));
  });
  connect(spbBackRace_, &QPushButton::clicked, this, [this] { screen_.StepRace(-1); });
  connect(spbNextRace_, &QPushButton::clicked, this, [this] { screen_.StepRace(1); });
  // The list of other races belongs to the race card that opened this window, so there is nothing
  // to show without that card or when the window was opened from the results.
  connect(spbOtherRace_, &QPushButton::clicked, this, [this] {
    if (screen_.FromResults != 0 || screen_.OpenerCard == nullptr ||
        screen_.OpenerCard->view() == nullptr)
      return;
    screen_.OpenerCard->view()->PopupOtherRaces();
  });
  connect(spSeiseki_, &QPushButton::clicked, this, [this] { screen_.OpenResults(); });
  connect(spbOtherOdds_, &QPushButton::clicked, this, [this] { PopupOddsSources(); });
  // Source 0 is selected first; the timing tested next is therefore read after that change. The
  // download is started by clicking its button, so both ways share one handler.
  connect(spbUpdate_, &QPushButton::clicked, this, [this] {
    screen_.ChangeOddsSource(0);
    // Odds that are not final yet are fetched afresh.
    if (!screen_.Odds->Timings[0].starts_with("4")) spbLoadJvOdds_->click();
  });
  connect(spbClose_, &QPushButton::clicked, this, [this] { CloseWindow(); });
  // The former cell is read before it is overwritten, because a Shift click in vote mode marks
  // from there to the new cell. The position is stored in every mode; the range items of the
  // context menu use it as well.
  connect(dgDods_, &QTableWidget::cellClicked, this, [this](int row, int col) {
    const int previousRow = screen_.CurRow, previousCol = screen_.CurCol;
    screen_.CurRow = row;
    screen_.CurCol = col;
    if (screen_.DispMode == kDispVote) {
      votePanel()->GridClicked(row, col, previousRow, previousCol,
                               (QApplication::keyboardModifiers() & Qt::ShiftModifier) != 0);
    }
    plJikeiPanels_->GridClicked(row, col);
    // A column title of an item view sorts the horses by its item.
    if (row == 0 && screen_.SortByTitle(col)) {
      ShowCommandPanels();
      FillGrid();
    }
  });
  connect(dgDods_, &QTableWidget::cellDoubleClicked, this,
          [this](int row, int col) { GridDoubleClicked(row, col); });
  connect(dgDods_, &QTableWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { GridContextMenu(p); });

  // The window's own settings: tabs shown and their style.
  mmDispTab_->setChecked(screen_.WindowMode.IsOn(odds_mode::kDispTab));
  mmFixedTab_->setChecked(screen_.WindowMode.IsOn(odds_mode::kFixedTab));
  // Set directly, since a check that keeps its value sends no toggled signal and the menu handler
  // would not run.
  tcDods_->setVisible(mmDispTab_->isChecked());
  tcDods_->setDocumentMode(mmFixedTab_->isChecked());
  // From here on the screen's notices are acted on. The two calls below make up for those that
  // were ignored during construction.
  ready_ = true;
  DispModeChanged();
  ViewLaidOut();
  // The viewport needs its own filter because wheel events over the cells arrive there and not at
  // the table. The filter on the window itself sees keys pressed while neither of the two has the
  // focus.
  dgDods_->installEventFilter(this);
  dgDods_->viewport()->installEventFilter(this);
  installEventFilter(this);
}

TfmDods::~TfmDods() = default;

// Builds the menu bar and the pop-up menus once. Menus that depend on the current state are
// refreshed when they open: the view list, the condition texts of the time-series parts and the
// check of the new-window setting.
void TfmDods::BuildMenus() {
  QMenu* file = menuBar_->addMenu(Q(u8"ファイル(&F)"));
  QAction* textOut = file->addAction(Q(u8"テキストファイル出力(&O)\tF8"));
  textOut->setObjectName("mmTextOut");
  connect(textOut, &QAction::triggered, this, [this] { PopupTextOutput(); });
  QAction* jvData = file->addAction(Q(u8"JV速報データのダウンロード\tShift+F12"));
  jvData->setObjectName("mmJvRtData");
  connect(jvData, &QAction::triggered, this, [this] { PopupJvRtData(); });
  file->addSeparator();
  QAction* close = file->addAction(Q(u8"オッズ画面を閉じる(&X)\tF12"));
  close->setObjectName("Close1");
  connect(close, &QAction::triggered, this, [this] { CloseWindow(); });

  QMenu* views = menuBar_->addMenu(Q(u8"画面(&V)"));
  for (int v = 0; v < kOddsViewCount; ++v) {
    // A view without a menu text gets no item here, so the object names mmView0 and up can have
    // gaps.
    if (ViewMenuItem(v).empty()) continue;
    QString text = ToQString(ViewMenuItem(v));
    // Text after a tab is only displayed at the right of the item and does not create a shortcut.
    // The function keys work through eventFilter().
    if (*ViewMenuShortcut(v) != '\0')
      text += QLatin1Char('\t') + QString::fromLatin1(ViewMenuShortcut(v));
    QAction* a = views->addAction(text);
    a->setObjectName(QStringLiteral("mmView%1").arg(v));
    connect(a, &QAction::triggered, this, [this, v] { screen_.ShowView(v); });
  }
  views->addSeparator();
  QAction* results = views->addAction(Q(u8"このレースの結果\tF9"));
  // OddsShown() finds the action by this name to hide it in results mode; renaming it here alone
  // would leave it visible there.
  results->setObjectName("mnSeiseki");
  connect(results, &QAction::triggered, this, [this] { screen_.OpenResults(); });
  views->addSeparator();
  infoBar_->AddMenuItems(views);

  QMenu* options = menuBar_->addMenu(Q(u8"設定(&S)"));
  // Makes a checkable item for one position of WindowMode. The check is set before the signal is
  // connected, so building the menu neither writes the setting nor redraws anything. The position
  // is captured by value, while the helper itself is gone when the item is used.
  const auto toggle = [&](const char8_t* caption, const char* name, int pos) {
    QAction* a = options->addAction(Q(caption));
    a->setObjectName(name);
    a->setCheckable(true);
    a->setChecked(screen_.WindowMode.IsOn(pos));
    connect(a, &QAction::toggled, this, [this, pos](bool on) {
      screen_.WindowMode.SetOn(pos, on);
      switch (pos) {
        case odds_mode::kDispTab:
          tcDods_->setVisible(on);
          break;
        case odds_mode::kFixedTab:
          tcDods_->setDocumentMode(on);
          break;
        case odds_mode::kLarge:
          screen_.LayoutView();
          break;
        // Line cursor, result display and 3D only need the grid filled again. The charts, once
        // created, listen to the 3D item on their own.
        default:
          FillGrid();
          break;
      }
    });
    return a;
  };
  mmDispTab_ = toggle(u8"オッズ選択タブの表示", "mmDispTab", odds_mode::kDispTab);
  mmFixedTab_ = toggle(u8"タブ位置の固定", "mmFixedTab", odds_mode::kFixedTab);
  mmLarge_ = toggle(u8"この画面の表以外の文字等をを拡大する", "mmLarge", odds_mode::kLarge);
  mmUseLineCursor_ = toggle(u8"一部のタブでカーソル行にアンダーラインを表示する", "mmUseLineCursor",
                            odds_mode::kLineCursor);
  mmNotDispRes_ = toggle(u8"レース結果を表示しない", "mmNotDispRes", odds_mode::kNotDispRes);
  mm3DFlag_ = toggle(u8"グラフの3D表示", "mm3DFlag", odds_mode::k3D);
  options->addSeparator();
  raceBars_->AddMenuItems(options);
  BuildSelUMarkNoMenu(options);
  options->addSeparator();
  QAction* custom = options->addAction(Q(u8"オッズ選択タブのカスタマイズ"));
  custom->setObjectName("mmTabCustom");
  connect(custom, &QAction::triggered, this, [this] { EditTabs(); });
  QAction* other = options->addAction(Q(u8"別のオッズを読み込む"));
  other->setObjectName("mmOtherOdds");
  // The flag is set before the menu opens, so the source chosen next follows it and the check item
  // in that menu shows the same state. It stays set afterwards.
  connect(other, &QAction::triggered, this, [this] {
    screen_.OpenAsNew = 0;
    PopupOddsSources();
  });
  QAction* openOther = options->addAction(Q(u8"別のオッズを別画面として開く"));
  openOther->setObjectName("mmOpenOther");
  connect(openOther, &QAction::triggered, this, [this] {
    screen_.OpenAsNew = 1;
    PopupOddsSources();
  });
  QAction* saveEnv = options->addAction(Q(u8"現在の画面位置・サイズを初期値にする"));
  saveEnv->setObjectName("mmSaveEnv");
  // In the workspace the position belongs to the MDI frame, not to this widget inside it; without
  // a frame the widget itself is measured. A minimized or maximized frame is skipped so that its
  // temporary size does not become the starting size.
  connect(saveEnv, &QAction::triggered, this, [this] {
    QWidget* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (frame == nullptr) frame = this;
    if (frame->isMinimized() || frame->isMaximized()) return;
    OddsWindowState& s = OddsWindowSettings();
    s.WindowLeft = frame->x();
    s.WindowTop = frame->y();
    s.WindowWidth = frame->width();
    s.WindowHeight = frame->height();
  });
  QAction* setEnv = options->addAction(Q(u8"環境設定のオッズを開く"));
  setEnv->setObjectName("mmOpenSetEnv");
  connect(setEnv, &QAction::triggered, this, [] { Vlm().ShowSetEnvDialog(8, false); });

  // "画面選": one item per entry of the tab layout, then the tab commands.
  pmContents_ = new QMenu(this);
  pmContents_->setObjectName("pmContents");
  // Filled again at each opening, because the tab order, the titles and the current view can
  // change between two openings.
  connect(pmContents_, &QMenu::aboutToShow, this, [this] { FillContentsMenu(); });
  FillContentsMenu();

  // "別オッズ": the odds sources.
  pmOddsList_ = new QMenu(this);
  pmOddsList_->setObjectName("pmOddsList");
  for (const DodsSource& s : kDodsSources) {
    QAction* a = pmOddsList_->addAction(Q(s.caption));
    a->setObjectName(QStringLiteral("pmOdds%1").arg(s.source));
    connect(a, &QAction::triggered, this, [this, n = s.source] { screen_.ChangeOddsSource(n); });
  }
  pmOddsList_->addSeparator();
  // Remembers the four part items so that the handler below can change their texts. The array of
  // pointers is copied into that handler, and the actions live as long as the menu.
  std::array<QAction*, 4> parts{};
  for (int n = 1; n <= 4; ++n) {
    QAction* a = pmOddsList_->addAction(Q(u8"指定時系列オッズ[ PART %1 ]").arg(n));
    a->setObjectName(QStringLiteral("pmPart%1").arg(n));
    parts[static_cast<size_t>(n - 1)] = a;
    // Parts 1 to 4 are the odds sources 18 to 21.
    connect(a, &QAction::triggered, this, [this, n] { screen_.ChangeOddsSource(17 + n); });
  }
  pmOddsList_->addSeparator();
  for (int kind = 0; kind < 2; ++kind) {
    QAction* a =
        pmOddsList_->addAction(kind == 0 ? Q(u8"時刻指定(単複枠連)") : Q(u8"時刻指定(馬連)"));
    a->setObjectName(QStringLiteral("pmJikeiTimeKind%1").arg(kind));
    connect(a, &QAction::triggered, this,
            [this, kind] { plJikeiPanels_->PopupTimeMenu(kind, spbOtherOdds_); });
  }
  pmOddsList_->addSeparator();
  QAction* cond = pmOddsList_->addAction(Q(u8"指定時系列オッズ条件設定"));
  cond->setObjectName("pmJikeiCond");
  connect(cond, &QAction::triggered, this, [] { Vlm().ShowSetEnvDialog(21, false); });
  pmOpenAsNew_ = pmOddsList_->addAction(Q(u8"[設定] 別画面で開く"));
  pmOpenAsNew_->setObjectName("pmOpenAsNew");
  pmOpenAsNew_->setCheckable(true);
  // Uses triggered and not toggled: the setChecked() call made when the menu opens must only show
  // the flag, not write it back.
  connect(pmOpenAsNew_, &QAction::triggered, this,
          [this](bool on) { screen_.OpenAsNew = on ? 1 : 0; });
  connect(pmOddsList_, &QMenu::aboutToShow, this, [this, parts] {
    // The conditions are read at index 1 to 4, while the items sit at 0 to 3. A condition that
    // gives no text keeps the plain numbered caption.
    for (int n = 1; n <= 4; ++n) {
      const std::string text =
          OddsTimingText(Shared().OddsFile.JikeiCond[static_cast<size_t>(n)], 1);
      parts[static_cast<size_t>(n - 1)]->setText(
          text.empty() ? Q(u8"指定時系列オッズ[ PART %1 ]").arg(n)
                       : QStringLiteral("[PART %1] ").arg(n) + ToQString(text));
    }
    pmOpenAsNew_->setChecked(screen_.OpenAsNew != 0);
  });

  // The grid's context menu: the horse of the cursor row.
  pmDods_ = new QMenu(this);
  pmDods_->setObjectName("pmDods");
}

namespace {
constexpr int kContentsColumnItems = 10;
}  // namespace

// Lists the views in the user's tab order, split over several columns, with the current one
// checked. Clearing the menu first keeps the items from adding up over repeated openings.
void TfmDods::FillContentsMenu() {
  pmContents_->clear();
  auto* group = new QActionGroup(pmContents_);
  // The views in columns of ten.
  const std::vector<OddsTabEntry> entries = ParseTabsOrder(screen_.Tabs.tabsOrder);
  // Rounds up to full columns: 10 entries need one, 11 need two and 35 need four. At least one
  // column is made even when the order holds no entry.
  const int columns = std::max(1, (static_cast<int>(entries.size()) + kContentsColumnItems - 1) / kContentsColumnItems);
  const std::vector<QMenu*> column = AddActionColumns(pmContents_, QStringLiteral("pmContentsColumn"), columns);
  int position = 0;
  for (const OddsTabEntry& e : entries) {
    QString caption = ToQString(TabCaption(e.view, true, screen_.Tabs.titles));
    // Parentheses mark a view whose tab is hidden; it can still be opened from here.
    if (!e.shown) caption = QLatin1Char('(') + caption + QLatin1Char(')');
    // The position divided by ten picks the column, so entries 0 to 9 go to the first and entry 10
    // starts the second.
    QAction* a = column[static_cast<size_t>(position++ / kContentsColumnItems)]->addAction(caption);
    a->setObjectName(QStringLiteral("pmView%1").arg(e.view));
    a->setCheckable(true);
    a->setChecked(e.view == screen_.CurrentView);
    group->addAction(a);
    connect(a, &QAction::triggered, this, [this, v = e.view] { screen_.ShowView(v); });
  }
  pmContents_->addSeparator();
  QAction* edit = pmContents_->addAction(Q(u8"◆タブの設定・変更"));
  edit->setObjectName("pmTabEdit");
  connect(edit, &QAction::triggered, this, [this] { EditTabs(); });
  QAction* reset = pmContents_->addAction(Q(u8"◆タブの設定を初期化する"));
  reset->setObjectName("pmTabReset");
  // Only the order and visibility go back to the default; the tab titles stay. The changed flag is
  // set along with the new order, and BuildTabs() then applies it.
  connect(reset, &QAction::triggered, this, [this] {
    if (Vlm().messenger().Ask(SJ(u8"タブの表示順・表示の有無を初期化しますか？")) != Answer::kYes)
      return;
    screen_.Tabs.tabsOrder = kDefaultTabsOrder;
    screen_.TabsOrderChanged = true;
    screen_.BuildTabs();
  });
}

// The tabs' order and whether each is shown, chosen in the item dialog.
void TfmDods::EditTabs() {
  // The names must be in order of the view number, with one for each view, because the order
  // string refers to views by number. The dialog works on the screen's order directly, and the
  // tabs are rebuilt only when it returns true.
  std::vector<std::string> names;
  for (int v = 0; v < kOddsViewCount; ++v)
    names.push_back(TabCaption(v, true, screen_.Tabs.titles));
  if (EditItemSettings(screen_.Tabs.tabsOrder, names,
                       SJ(u8"タブの表示の有無と表示順を指定できます(「単複枠連」は固定)"), 1)) {
    screen_.TabsOrderChanged = true;
    screen_.BuildTabs();
  }
}

// Called once the odds are loaded. The focus goes to the grid because Enter and the marking key
// are only handled there, and Activated() installs the function keys of this screen.
void TfmDods::ShowWindow() {
  ShowChildWindow(this);
  dgDods_->setFocus();
  Activated();
}

void TfmDods::CloseWindow() { CloseChildWindow(this, opener_); }

// Climbs from the opener to the first MDI frame around it and activates that. Nothing happens
// without an opener or when it is not inside a frame.
void TfmDods::ShowOpener() {
  for (QWidget* w = opener_; w != nullptr; w = w->parentWidget()) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) {
      if (sub->mdiArea() != nullptr) sub->mdiArea()->setActiveSubWindow(sub);
      return;
    }
  }
}

// Reached from ShowWindow(), from the MDI frame's activation and from changeEvent(), so it has to
// tolerate being called more than once for the same activation.
void TfmDods::Activated() {
  ChildWindowActivated(screen_.OwnNode, [this] { screen_.InstallFunctionKeys(); });
}

// Updates what depends on the loaded race and odds: title, notices and the buttons allowed in this
// mode. The grid is not touched here; that is left to ViewLaidOut().
void TfmDods::OddsShown() {
  if (!ready_) return;
  setWindowTitle(ToQString(screen_.caption()));
  plJraPremium_->setVisible(!screen_.premiumText().empty());
  plJraPremium_->setText(ToQString(screen_.premiumText()));
  plJraPremium_->setStyleSheet(BackgroundStyle(screen_.premiumColour()));
  lbFukuSu_->setVisible(screen_.placeTwoOnly());
  // Odds other than a snapshot: the bar goes back to "未使用".
  if (screen_.Odds->Sources[0] != kSourcePickedSnapshot) plJikeiPanels_->ResetBar();
  // Results mode: no voting, no bet sheets, no race buttons.
  const bool card = screen_.FromResults == 0;
  modeButtons_[kDispVote]->setVisible(card);
  for (QPushButton* b : {spbBackRace_, spbNextRace_, spbOtherRace_, spSeiseki_})
    b->setVisible(card);
  if (QAction* a = findChild<QAction*>("mnSeiseki")) a->setVisible(card);
  // Charts that have not been created yet need no notice, so none are created here.
  if (plCharts_ != nullptr) plCharts_->OddsLoaded();
  infoBar_->Refresh();
}

// Sets the tabs and the view box from the screen. Without the filling_ flag each change would come
// back as a ShowView() or SelectTab() call in the middle of the update.
void TfmDods::ShowTabs() {
  filling_ = true;
  QStringList captions;
  for (int t = 0; t < screen_.Tabs.tabCount(); ++t)
    captions << ToQString(screen_.Tabs.captions()[static_cast<size_t>(t)]);
  tcDods_->SetTabTexts(captions);
  tcDods_->setCurrentIndex(screen_.currentTab());
  cbxDods_->setCurrentIndex(screen_.CurrentView);
  filling_ = false;
}

// Runs after the screen has computed a new frame. Panels come first, some of them being created on
// the way, and the grid is filled last from the same frame.
void TfmDods::ViewLaidOut() {
  if (!ready_) return;
  ShowTabs();
  plJikeiPanels_->Refresh();
  ShowCommandPanels();
  raceBars_->Refresh();
  infoBar_->Refresh();
  RefreshCharts();
  RefreshBoxPanel();
  RefreshVotePanel();
  FillGrid();
}

// Creates the charts only for a view that has one (chart 0 to 2). Once they exist they are
// refreshed for every view, so that they can also leave the screen again.
void TfmDods::RefreshCharts() {
  const int chart = screen_.frame().panels.chart;
  if (plCharts_ != nullptr || (chart >= 0 && chart <= 2)) chartPanels()->Refresh();
}

// The box, builder and memo share one object; a view that needs any of them creates it, and later
// views refresh it even if they need none.
void TfmDods::RefreshBoxPanel() {
  const OddsPanels& p = screen_.frame().panels;
  if (boxPanel_ != nullptr || p.box || p.builder || p.memo) boxPanel()->Refresh();
}

// An existing panel is refreshed in other modes too, because its Refresh() is what hides it
// outside vote mode.
void TfmDods::RefreshVotePanel() {
  if (plVoteList_ != nullptr || screen_.DispMode == kDispVote) votePanel()->Refresh();
}

// Creates the charts on first use and returns the same object afterwards. The cast holds because
// the constructor installs a QVBoxLayout on this window; replacing that layout type would break it
// and the one in boxPanel().
OddsChartPanels* TfmDods::chartPanels() {
  if (plCharts_ != nullptr) return plCharts_;
  plCharts_ = new OddsChartPanels(screen_, this);
  // In the place of the "no odds" notice, above the statistics row.
  auto* top = static_cast<QVBoxLayout*>(layout());
  top->insertWidget(top->indexOf(plMain_) + 1, plCharts_, 1);
  // Connected here and not in BuildMenus(), since the charts do not exist at that time.
  connect(mm3DFlag_, &QAction::toggled, plCharts_, &OddsChartPanels::Apply3D);
  return plCharts_;
}

// Creates the panel once and spreads its three widgets over the window's layouts. Its callback
// asks for a whole new layout, not just a repaint.
OddsBoxPanel* TfmDods::boxPanel() {
  if (boxPanel_ != nullptr) return boxPanel_;
  boxPanel_ = new OddsBoxPanel(
      screen_, [this] { screen_.LayoutView(); }, this);
  boxPanel_->SetUMarkMenu(
      [this](int set, int horse, const QPoint& at) { PopupUMarkMenu(set, horse, at); });
  // The box panel left of the grid and the memo right of it (before the
  // bet list); the builder below them.
  gridRow_->insertWidget(gridRow_->indexOf(dgDods_), boxPanel_->boxPanel());
  // The grid's index is looked up again because the insertion before it has moved it: alone at 0,
  // it is now at 1 and the memo goes to 2. A vote panel already present moves one place to the
  // right.
  gridRow_->insertWidget(gridRow_->indexOf(dgDods_) + 1, boxPanel_->memo(), 1);
  auto* top = static_cast<QVBoxLayout*>(layout());
  top->insertWidget(top->indexOf(gridRow_) + 1, boxPanel_->builderPanel());
  return boxPanel_;
}

// Creates the vote panel once, at the right end of the grid row. The size callback gives columns
// as the width and rows as the height, and it reads the table when called, so it follows each
// change of view.
OddsVotePanel* TfmDods::votePanel() {
  if (plVoteList_ != nullptr) return plVoteList_;
  plVoteList_ = new OddsVotePanel(
      screen_, [this] { FillGrid(); },
      [this] { return QSize(dgDods_->columnCount(), dgDods_->rowCount()); }, this);
  gridRow_->addWidget(plVoteList_);
  return plVoteList_;
}

// Draws the frame the screen has laid out, without computing a new one. If the grid is hidden,
// only the notice is updated and the old cells remain in the invisible table.
void TfmDods::FillGrid() {
  if (!ready_) return;
  const OddsFrame& f = screen_.frame();
  dgDods_->setVisible(f.gridVisible);
  // The charts and view 29's memo take the grid's place; otherwise the
  // panel behind it says why there is no grid.
  plMain_->setVisible(!f.gridVisible && f.panels.chart < 0 && !f.panels.memo);
  plMain_->setText(ToQString(f.mainCaption));
  spbOtherOdds_->setEnabled(true);
  if (!f.gridVisible) return;
  // Spans outlive a change of the row and column counts, so those of the previous view would still
  // join cells in this one.
  dgDods_->clearSpans();
  dgDods_->setRowCount(f.rows);
  dgDods_->setColumnCount(f.columns);
  dgDods_->setShowGrid(f.verticalLines || f.horizontalLines);
  SetTableSizes(dgDods_, [&] {
    const int unit = std::max(4, dgDods_->fontMetrics().horizontalAdvance(QLatin1Char('0')));
    const int extra = Vlm().MainWindow.CellSize + 5;
    for (int c = 0; c < f.columns; ++c) {
      // The layout may give fewer widths than columns; the rest count as 6 characters.
      const int chars =
          c < static_cast<int>(f.widths.size()) ? f.widths[static_cast<size_t>(c)] : 6;
      // A width of 0 or less hides the column. Otherwise 7 characters of 8 pixels with a CellSize
      // of 0 give 7 * 8 + 5 = 61.
      dgDods_->setColumnWidth(c, chars <= 0 ? 0 : chars * unit + extra);
    }
    // One text line plus 2 and one digit width: a font height of 16 and a unit of 8 give 26
    // pixels. All rows share this height.
    const int height = 2 * dgDods_->fontMetrics().height() / 2 + 2 + unit;
    const OddsCellPainter painter(screen_);
    // Depends on the view and the setting, so the delegate is told at every fill.
    delegate_->SetUnderlineCursorRow(painter.UnderlinesCursorRow());
    // A column is never narrower than its widest text (the layout's widths
    // count characters, and proportional figures can take more). The same
    // texts come back across a table, so each is measured once.
    const QFontMetrics metrics(dgDods_->font());
    QHash<QString, int> advances;
    std::vector<int> widest(static_cast<size_t>(f.columns), 0);
    for (int r = 0; r < f.rows; ++r) {
      dgDods_->setRowHeight(r, height);
      for (int c = 0; c < f.columns; ++c) {
        const OddsCell cell = painter.Cell(c, r);
        QTableWidgetItem* item = NewOddsGridItem(cell);
        // The table takes ownership of the new item and deletes the one it held in that cell.
        dgDods_->setItem(r, c, item);
        // Hidden columns still get their items but are not measured, so a long text cannot bring
        // them back.
        if (dgDods_->columnWidth(c) == 0) continue;
        // The item holds the text already converted; only a tail is added.
        const QString shown = cell.tail.empty() ? item->text() : item->text() + ToQString(cell.tail);
        auto advance = advances.constFind(shown);
        if (advance == advances.cend()) advance = advances.insert(shown, metrics.horizontalAdvance(shown));
        int& w = widest[static_cast<size_t>(c)];
        // The 6 pixels leave room beside the text. A text of 70 pixels asks for 76 and widens a
        // column of 61 to that.
        w = std::max(w, *advance + 6);
      }
    }
    // Done after all rows are known and only ever widens, so the width given by the layout remains
    // the minimum.
    for (int c = 0; c < f.columns; ++c) {
      const int w = widest[static_cast<size_t>(c)];
      if (dgDods_->columnWidth(c) != 0 && w > dgDods_->columnWidth(c)) dgDods_->setColumnWidth(c, w);
    }
  });
}

// Makes the mode buttons exclusive by checking exactly the one of the current mode, then shows or
// hides the vote panel and redraws the cells for the mode.
void TfmDods::DispModeChanged() {
  if (!ready_) return;
  for (int m = 0; m < kOddsDispModes; ++m)
    modeButtons_[static_cast<size_t>(m)]->setChecked(m == screen_.DispMode);
  RefreshVotePanel();
  FillGrid();
}

// The new window gets the opener of this one, or this window if it has none, so the two stand side
// by side. The window is shown before the caller has loaded any odds into the returned screen.
OddsScreen* TfmDods::NewOddsWindow() {
  QWidget* owner = opener_ != nullptr ? opener_.data() : this;
  // The qualifier is needed: without it the name would find this method itself instead of the free
  // function.
  TfmDods* w = zelq::NewOddsWindow(owner);
  w->SetOpener(owner);
  w->ShowWindow();
  return &w->screen();
}

void TfmDods::PopupOddsSources() {
  pmOddsList_->popup(spbOtherOdds_->mapToGlobal(spbOtherOdds_->rect().bottomLeft()));
}


// Moves the selected horse in the views that show the odds of a single horse; the context menu
// opens the same five. It stops at both ends and does not wrap: with 18 runners, a step of 1 from
// horse 18 does nothing.
void TfmDods::StepHorse(int step) {
  const int v = screen_.CurrentView;
  if (v != 4 && v != 5 && v != 12 && v != 14 && v != 23) return;
  const int n = screen_.runners();
  if (n <= 0) return;
  const int next = screen_.SelectedHorse + step;
  if (next < 1 || next > n) return;
  screen_.SelectedHorse = next;
  screen_.LayoutView();
}

// Also called for the Enter key with the current cell. The first test drops the title row, rows
// below the last runner and the row -1 of a grid without a current cell. What opens then depends
// on the view and the column.
void TfmDods::GridDoubleClicked(int row, int col) {
  const int v = screen_.CurrentView;
  if (row < 1 || row > screen_.runners()) return;
  // Opens the mark palette at the top right corner of the clicked cell, converted from viewport to
  // screen coordinates.
  const auto markMenu = [&](int set, int horse) {
    const QRect cell = dgDods_->visualRect(dgDods_->model()->index(row, col));
    PopupUMarkMenu(set, horse, dgDods_->viewport()->mapToGlobal(cell.topRight()));
  };
  if (v == 0) {
    // The mark and jockey columns are tested before the general range, since 2 and 6 also lie
    // within it. Columns after 10 do nothing.
    if (col == 2) {
      markMenu(screen_.UMarkNo, row);
    } else if (col == 6) {
      screen_.ShowKisiData(row);
    } else if (col <= 10) {
      screen_.ShowUmaData(row);
    }
  } else if (IsListView(v)) {
    // The horse of the row in the list's order, by the column's item.
    const int horse = screen_.SortedHorseAt(ListViewNo(v), row);
    // The columns of a list view can be configured, so the action is chosen by the item in the
    // column and not by the column's position. A column without an item gives -1.
    const std::vector<int>& items = screen_.listItems().items;
    const int item =
        col >= 0 && col < static_cast<int>(items.size()) ? items[static_cast<size_t>(col)] : -1;
    if (const int set = UMarkItemNo(item); set != 0) {
      markMenu(set, horse);
    } else if (item == 8) {
      screen_.ShowKisiData(horse);
    } else if (item == 29) {
      screen_.ShowChokData(horse);
    } else {
      screen_.ShowUmaData(horse);
    }
  } else if (v >= 20 && v <= 22) {
    // The horizontal layout only: a horse per row.
    if (screen_.WindowMode.Digit(odds_mode::kJikeiLayout) == 1) return;
    // Reached only when a row is a horse, so the row can be used as the horse number.
    if (col == 1) {
      markMenu(screen_.UMarkNo, row);
    } else {
      screen_.ShowUmaData(row);
    }
  } else if (v == 23) {
    if (col == 2) {
      markMenu(screen_.UMarkNo, row);
    } else if (col <= 4) {
      screen_.ShowUmaData(row);
    }
  }
}

// Opens the mark palette for one horse and mark set. The menu of the previous call is deleted here
// by its name rather than on closing, so at most one exists at a time.
void TfmDods::PopupUMarkMenu(int set, int horse, const QPoint& pos) {
  delete findChild<QMenu*>(QStringLiteral("pmUMark"), Qt::FindDirectChildrenOnly);
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("pmUMark"));
  auto chosen = [this, set, horse](int tag) {
    screen_.ChooseUMark(set, horse, tag);  // the notice of the new mark repaints
  };
  AddUmaMarkPalette(menu, set, chosen);
  // The menu is built even for a window that is not visible, but only a visible one pops it up.
  if (isVisible()) menu->popup(pos);
}

// Rebuilds the menu for the cell under the pointer. Outside the cells the row and column are -1,
// which leaves out the horse items but keeps the closing item.
void TfmDods::GridContextMenu(const QPoint& at) {
  const int v = screen_.CurrentView;
  const int row = dgDods_->rowAt(at.y()), col = dgDods_->columnAt(at.x());
  pmDods_->clear();
  const bool horseView = v == 0 || v == 6 || v == 23 || v == 27 || (v >= 30 && v <= 34);
  const int horse = row;
  if (horseView && row > 0 && row <= screen_.runners() && col < 10) {
    struct Item {
      const char8_t* caption;
      int view;
    };
    static constexpr Item kItems[] = {{u8"この馬の馬別オッズ画面に切り替える", 23},
                                      {u8"この馬からの３連複オッズに切り替える", 4},
                                      {u8"この馬からの３連単オッズに切り替える", 5},
                                      {u8"この馬からの３連複人気順オッズに切り替える", 12},
                                      {u8"この馬からの３連単人気順オッズに切り替える", 14}};
    for (const Item& item : kItems) {
      QAction* a = pmDods_->addAction(Q(item.caption));
      connect(a, &QAction::triggered, this, [this, horse, view = item.view] {
        // The horse is set before the view is switched, because the new view is laid out for the
        // selected horse.
        screen_.SelectedHorse = horse;
        screen_.ShowView(view);
      });
    }
    QAction* fresh = pmDods_->addAction(Q(u8"この馬の馬別オッズ画面を新しく開く"));
    connect(fresh, &QAction::triggered, this, [this, horse] {
      // The new screen gets the race, its horses and the odds on display from this one before
      // OpenForHorse() runs, as that call works on what the screen holds. The new window becomes a
      // child node of this window's node.
      OddsScreen* other = NewOddsWindow();
      if (other == nullptr) return;
      other->OpenerCard = screen_.OpenerCard;
      other->ParentNode = screen_.OwnNode;
      other->RaceKey = screen_.RaceKey;
      other->RaceMonthDay = screen_.RaceMonthDay;
      other->RaceTitle = screen_.RaceTitle;
      other->StartTimeText = screen_.StartTimeText;
      other->FromResults = screen_.FromResults;
      other->CopyHorses(screen_);
      other->OwnOdds = *screen_.Odds;
      other->OpenForHorse(horse);
    });
    pmDods_->addSeparator();
  }
  // The vote panel decides by the last left-clicked cell, not by the one under the pointer, and
  // may add nothing.
  if (screen_.DispMode == kDispVote) votePanel()->AddRangeItems(pmDods_);
  QAction* close = pmDods_->addAction(Q(u8"閉じる"));
  connect(close, &QAction::triggered, this, [this] { CloseWindow(); });
  pmDods_->popup(dgDods_->viewport()->mapToGlobal(at));
}

// Handles the keys and the wheel for the grid, its viewport and the window. The grid's own keys
// are tried first, then the horse box and the wheel, and the keys shared by all child windows
// last; true stops the event from going further.
bool TfmDods::eventFilter(QObject* watched, QEvent* event) {
  ChildWindowKeys keys;
  keys.functionKey = [this](int code) { screen_.FunctionKeyPressed(code); };
  keys.close = [this] { CloseWindow(); };
  keys.stepTab = [this](int step) { screen_.StepTab(step); };
  // The shared key for stepping between races moves to the next or previous horse in this window.
  keys.stepRace = [this](int step) { StepHorse(step); };
  if (event->type() == QEvent::KeyPress && watched == dgDods_) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      GridDoubleClicked(dgDods_->currentRow(), dgDods_->currentColumn());
      return true;
    }
    // Outside vote mode the key is not taken here and goes on through the tests below.
    if (key->key() == Qt::Key_M && screen_.DispMode == kDispVote) {
      votePanel()->ToggleCell(dgDods_->currentRow(), dgDods_->currentColumn());
      return true;
    }
  }
  if (SelUmaDropDown(watched, event)) return true;
  if (event->type() == QEvent::Wheel && watched == dgDods_->viewport() &&
      GridWheel(static_cast<QWheelEvent*>(event))) {
    return true;
  }
  if (FilterChildWindowKey(event, keys)) return true;
  return QWidget::eventFilter(watched, event);
}

// Covers activation of the top-level window. Switching between MDI frames inside it arrives
// through the callback given in NewOddsWindow().
void TfmDods::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) Activated();
  QWidget::changeEvent(event);
}

// The description is made once, at the first call, and the same object is used both to take a
// spare window and to prepare the next.
const SpareWindowKind& SpareOddsWindows() {
  static const SpareWindowKind kind =
      SpareKindOf("odds", &TfmDods::screen, {}, &TfmDods::SetKeepsSettings);
  return kind;
}

// Returns a placed window that is not yet loaded; the caller sets the opener, fills the screen and
// calls ShowWindow(). If the owner is not inside a workspace, the first one found among the
// top-level widgets is used.
TfmDods* NewOddsWindow(QWidget* owner) {
  QMdiArea* area = WorkspaceOf(owner);
  if (area == nullptr) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (area == nullptr) area = top->findChild<QMdiArea*>();
    }
  }
  auto* w = static_cast<TfmDods*>(TakeSpareWindow(area, SpareOddsWindows()));
  // No spare window was ready, so one is built now.
  if (w == nullptr) w = new TfmDods;
  // The geometry goes to the MDI frame when there is a workspace, otherwise to the window itself.
  QWidget* frame = w;
  if (area != nullptr) {
    frame = AddChildSubWindow(area, w, [w] { w->Activated(); });
    // Asks for the next spare window now that this one has been taken or built.
    MakeSpareWindowAfter(area, SpareOddsWindows(), w);
  }
  TVLM& v = Vlm();
  const OddsWindowRect r =
      OddsWindowGeometry(OddsWindowSettings(), v.ClientWidthLimit(), v.ClientHeightLimit(),
                         ChildLeftDefault(), ChildTopDefault());
  // The size never falls below 300 x 200: a computed 250 x 150 is raised to that, while the
  // position is used as computed.
  frame->setGeometry(r.left, r.top, std::max(r.width, 300), std::max(r.height, 200));
  return w;
}

// Connects the two open requests, from a race card and from the results, to this window. Each
// handler loads the odds before ShowWindow(), so the window appears already filled.
void RegisterOddsScreens(ScreenRegistry& registry) {
  registry.Set<DispCardOddsReq>([](const DispCardOddsReq& r, const OpenContext& ctx) {
    auto* card = static_cast<RaceCard*>(r.card);
    // Tested before a window is taken, so a request without a card leaves no empty window behind.
    // The results handler does the same.
    if (card == nullptr) return false;
    auto* owner = static_cast<QWidget*>(ctx.owner);
    TfmDods* w = NewOddsWindow(owner);
    w->SetOpener(owner);
    OpenOddsOfCard(*card, r.mode, r.horseNo, w->screen());
    w->ShowWindow();
    return true;
  });
  registry.Set<DispResultsOddsReq>([](const DispResultsOddsReq& r, const OpenContext& ctx) {
    const auto* results = static_cast<const ResultsScreen*>(r.results);
    if (results == nullptr) return false;
    auto* owner = static_cast<QWidget*>(ctx.owner);
    TfmDods* w = NewOddsWindow(owner);
    w->SetOpener(owner);
    OpenOddsOfResults(*results, w->screen());
    w->ShowWindow();
    return true;
  });
}

}  // namespace zelq
