/*
 * Builds the horse data window and keeps its widgets in step with screen_, which holds the horse,
 * the tab, the row, the switches and the grid layout. Clicks, menu actions and keys go out to
 * screen_. Refresh methods such as UmaShown, TabShown and LayoutApplied read its values back into
 * the widgets. Most of these do nothing until ready_ is set at the end of the constructor. Filling
 * the grid goes from the store's runs through the screen's layout to the delegate, which paints
 * the cells. Window position and user layouts are stored before the window closes, because closing
 * deletes it.
 */
#include "screens/horse/data/ui/uma_window.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/tvlm.h"
#include "app/ui/font_mapping.h"
#include "app/ui/child_windows.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/divider_bar.h"
#include "foundation/ui/flow_layout.h"
#include "foundation/ui/frozen_columns.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "foundation/ui/side_scroll_area.h"
#include "screens/horse/data/uma_data_flags.h"
#include "screens/horse/data/uma_data_geometry.h"
#include "screens/horse/data/uma_layout.h"
#include "screens/horse/data/ui/uma_dosu_panel.h"
#include "screens/horse/data/ui/uma_gentei_panel.h"
#include "screens/horse/data/ui/uma_grid_delegate.h"
#include "screens/horse/data/ui/uma_output_menu.h"
#include "screens/horse/data/ui/uma_header_menus.h"
#include "screens/horse/data/ui/uma_header_panel.h"
#include "screens/horse/data/ui/uma_link_controls.h"
#include "screens/horse/data/ui/uma_outside_menus.h"
#include "screens/horse/data/ui/uma_user_panels.h"
#include "store/race_rows_part.h"
#include "userdata/ui/lap_row_painter.h"

namespace zelq {

// The order matters: screen_ gets a reference to this window before any widget exists, and the
// menu bar must have its first menu before the helper objects add their items to it. Handlers that
// test ready_ stay quiet until everything is in place.
TfmDUMA::TfmDUMA(QWidget* parent) : QWidget(parent), screen_(*this) {
  setObjectName(QStringLiteral("fmDUMA"));
  setWindowTitle(Q(u8"競走馬データ"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  menuBar_ = new QMenuBar(this);
  layout->setMenuBar(menuBar_);

  // The tool bar goes on in a further row where the window is narrower than
  // its buttons (beside the side panels of a small screen).
  auto* barPanel = new QWidget(this);
  barPanel->setObjectName(QStringLiteral("plToolBar"));
  auto* bar = new FlowLayout(barPanel, layout->spacing());
  bar->setContentsMargins(0, 0, 0, 0);
  toolBar_ = bar;
  spbBackUma_ = NamedToolButton(this, "spbBackUma", u8"↑前の馬");
  spbNextUma_ = NamedToolButton(this, "spbNextUma", u8"↓次の馬");
  connect(spbBackUma_, &QToolButton::clicked, this, [this] { screen_.spbBackUmaClick(); });
  connect(spbNextUma_, &QToolButton::clicked, this, [this] { screen_.spbNextUmaClick(); });
  bar->addWidget(spbBackUma_);
  bar->addWidget(spbNextUma_);
  // The item selection of the user tab shown.
  spbSetDispItem_ = NamedToolButton(this, "spbSetDispItem", u8"★項目設定");
  connect(spbSetDispItem_, &QToolButton::clicked, this, [this] { screen_.spbSetDispItemClick(); });
  bar->addWidget(spbSetDispItem_);
  // Created early but laid out later: the panel itself goes under the grid and its button comes
  // last in the tool bar.
  plGentei_ = new UmaGenteiPanel(screen_, this);
  layout->addWidget(barPanel);
  plUD_ = new UmaHeaderPanel(screen_, this);
  plUD_->hide();
  // A window narrower than the header (beside the side panels of a small
  // screen) scrolls it sideways, its fields whole.
  scUD_ = new SideScrollArea(plUD_, QStringLiteral("scUD"), this);
  layout->addWidget(scUD_);
  panel1_ = new DividerBar(Qt::Vertical, "Panel1", this);
  panel1_->onDrag = [this](int y) { Panel1MouseMove(y); };
  panel1_->hide();
  layout->addWidget(panel1_);

  tcUD_ = new QTabBar(this);
  tcUD_->setObjectName(QStringLiteral("tcUD"));
  // A click on a tab leaves the keyboard focus where it was, so the grid keeps receiving the keys.
  tcUD_->setFocusPolicy(Qt::NoFocus);
  for (const std::string& caption : screen_.TabCaptions()) tcUD_->addTab(ToQString(caption));
  // Set before the signal is connected, so taking over the screen's tab does not come back as a
  // tab change.
  tcUD_->setCurrentIndex(screen_.Tab());
  connect(tcUD_, &QTabBar::currentChanged, this, [this](int i) {
    // Qt reports -1 when no tab is current. The comparison with the screen's tab stops a change
    // that the screen already knows from being sent to it again.
    if (ready_ && i >= 0 && i != screen_.Tab()) screen_.tcUDChange(i);
  });
  layout->addWidget(tcUD_);
  // Both panels belong to the header object but stand in this window's own layout, below the tabs,
  // so they do not scroll sideways with the header.
  layout->addWidget(plUD_->cardPanel());
  layout->addWidget(plUD_->noticePanel());
  // "この★タブの名前を変更する" on the user tabs.
  tcUD_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(tcUD_, &QTabBar::customContextMenuRequested, this,
          [this](const QPoint& at) { tabMenu()->popup(tcUD_->mapToGlobal(at)); });

  dgUDS_ = new QTableWidget(this);
  dgUDS_->setObjectName(QStringLiteral("dgUDS"));
  dgUDS_->verticalHeader()->hide();
  dgUDS_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  dgUDS_->setSelectionBehavior(QAbstractItemView::SelectRows);
  dgUDS_->setSelectionMode(QAbstractItemView::SingleSelection);
  // This filter sees the grid's resizes and keys. Mouse presses go to the viewports of the grid
  // and its title row, so those get the filter as well.
  dgUDS_->installEventFilter(this);
  delegate_ = new UmaGridDelegate(screen_, dgUDS_);
  dgUDS_->setItemDelegate(delegate_);
  dgUDS_->setShowGrid(false);  // the delegate draws the lines the switches ask for
  dgUDS_->setWordWrap(false);
  frozen_ = new FrozenColumns(dgUDS_);
  // Qt raises a column width below the minimum section size to that minimum, even when it is set
  // from code. With 1, narrow widths of a layout are kept as given.
  dgUDS_->horizontalHeader()->setMinimumSectionSize(1);
  dgUDS_->horizontalHeader()->viewport()->installEventFilter(this);
  dgUDS_->viewport()->installEventFilter(this);
  dgUDS_->setContextMenuPolicy(Qt::CustomContextMenu);
  // links_ is created further down; that is fine because this runs only on a later request from
  // the user. gridMenu refreshes the enabled states first, then links_ adapts the menu to the
  // grid.
  connect(dgUDS_, &QTableWidget::customContextMenuRequested, this,
          [this](const QPoint& at) {
            QMenu* menu = gridMenu();
            links_->PrepareKettoMenu(menu, dgUDS_, true);
            menu->popup(dgUDS_->viewport()->mapToGlobal(at));
          });
  // The title row: white on green.
  dgUDS_->horizontalHeader()->setStyleSheet(
      QStringLiteral("QHeaderView::section { color: white; background-color: #008000; }"));
  // Qt counts rows from 0 and the screen from 1, so the first line is passed as row 1. The column
  // is turned into its item because the layout decides which item stands where.
  connect(dgUDS_, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
    if (!ready_ || row < 0) return;
    screen_.SetCurrentRow(row + 1);
    screen_.sgUDSDblClick(delegate_->ItemOfColumn(column));
  });
  // The row is -1 when the grid loses its current cell; the screen then keeps its last row. The
  // repaint is needed only when the cells' look depends on the chosen row.
  connect(dgUDS_, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
    if (!ready_ || row < 0) return;
    screen_.SetCurrentRow(row + 1);
    ShowRowCounter();
    if (screen_.GenteiFollowsRow()) dgUDS_->viewport()->update();
  });
  plDosu_ = new UmaDosuPanel(screen_, this);
  plMain_ = new QLabel(Q(u8"戦歴データがありません"), this);
  plMain_->setObjectName(QStringLiteral("plMain"));
  plMain_->setAlignment(Qt::AlignCenter);
  // Grid, dosu panel and message label share the same space: each has stretch 1, and TabShown
  // makes exactly one of them visible.
  layout->addWidget(dgUDS_, 1);
  layout->addWidget(plDosu_, 1);
  layout->addWidget(plMain_, 1);
  layout->addWidget(plGentei_);
  sbUD_ = new QLabel(this);
  sbUD_->setObjectName(QStringLiteral("sbUD"));
  edYurai_ = new QLineEdit(this);
  edYurai_->setObjectName(QStringLiteral("edYurai"));
  edYurai_->setReadOnly(true);
  auto* bottom = new QHBoxLayout;
  bottom->setContentsMargins(6, 4, 0, 0);
  bottom->addWidget(sbUD_);
  bottom->addWidget(edYurai_, 1);
  layout->addLayout(bottom);
  // Must come before the objects below, which take menuBar_. UmaUserPanels adds its items to the
  // bar's first menu, the one created here.
  BuildMenus();
  links_ = new UmaLinkControls(screen_, this, plUD_, menuBar_);
  // links_ receives a getter, not the menu itself, so the menu is still built on first use and its
  // states are refreshed at each call.
  links_->SetKettoMenu([this] { return gridMenu(); });
  outside_ = new UmaOutsideMenus(screen_, menuBar_);
  links_->SetKettoPrepared([this](QMenu* menu, int tag, bool onGrid) { outside_->PrepareKettoMenu(menu, tag, onGrid); });
  links_->WatchGrid(dgUDS_, [this](int column) { return delegate_->ItemOfColumn(column); });
  bar->addWidget(links_->buttons());
  // The mode's commands after the links, the mark panels right after "他馬":
  // one piece of the bar, which a further row never parts.
  auto* modePanel = new QWidget(barPanel);
  modePanel->setObjectName(QStringLiteral("plModeAndMarks"));
  auto* mode = new QHBoxLayout(modePanel);
  mode->setContentsMargins(0, 0, 0, 0);
  mode->setSpacing(layout->spacing());
  mode->addWidget(plUD_->commandButtons());
  user_ = new UmaUserPanels(screen_, this, menuBar_);
  mode->addWidget(user_->buttons());
  bar->addWidget(modePanel);
  bar->addWidget(plGentei_->button());
  // Counted from the grid at +0: dosu panel +1, message label +2, plGentei_ +3. Position +4
  // therefore puts the comment bars right above the row with sbUD_ and edYurai_. A widget added
  // between them changes this number.
  layout->insertWidget(layout->indexOf(dgUDS_) + 4, user_->bottom());
  // The window filters its own events too, so its resizes and layout requests, and keys sent to it
  // directly, pass through eventFilter.
  installEventFilter(this);
  // Taken before LayoutApplied can scale the font, as ApplyScale reckons every size from this
  // value.
  baseFont_ = font().pointSizeF();
  // Has to precede LayoutApplied, which returns at once while this is false.
  ready_ = true;
  PlaceTabs();
  LayoutApplied();
}

// The registered key handler captures this window, so it must not outlive it. The keys are reset
// only if they still belong to this window; another one may have taken them over.
TfmDUMA::~TfmDUMA() {
  ready_ = false;
  if (Vlm().FunctionKeys.window() == this) Vlm().ResetFunctionKeys();
}

void TfmDUMA::BuildMenus() {
  QMenu* file = menuBar_->addMenu(Q(u8"馬データ(&U)"));
  // The text after the tab is merely shown in the menu's shortcut column. It registers no
  // shortcut; the keys themselves arrive through eventFilter.
  QAction* back = file->addAction(Q(u8"↑前の馬\tPageUp"));
  back->setObjectName(QStringLiteral("pmBackUma"));
  connect(back, &QAction::triggered, this, [this] { screen_.spbBackUmaClick(); });
  QAction* next = file->addAction(Q(u8"↓次の馬\tPageDown"));
  next->setObjectName(QStringLiteral("pmNextUma"));
  connect(next, &QAction::triggered, this, [this] { screen_.spbNextUmaClick(); });
  QAction* reread = file->addAction(Q(u8"戦歴データ再取得＆表示\tShift+F9"));
  reread->setObjectName(QStringLiteral("mmReread"));
  // Takes the same way as the key press, so the menu item and the key cannot drift apart.
  connect(reread, &QAction::triggered, this, [this] { screen_.FunctionKeyPressed(29); });
  QAction* textOut = file->addAction(Q(u8"テキストファイル出力\tF8"));
  textOut->setObjectName(QStringLiteral("mmTextOut"));
  connect(textOut, &QAction::triggered, this, [this] { mmTextOutClick(); });
  pmOutUD_ = BuildUmaOutputMenu(this, screen_);
  file->addSeparator();
  QAction* close = file->addAction(Q(u8"馬データ画面を閉じる(&X)\tF12"));
  close->setObjectName(QStringLiteral("mmClose"));
  connect(close, &QAction::triggered, this, [this] { CloseWindow(); });

  BuildViewMenu();

  mnSettings_ = menuBar_->addMenu(Q(u8"この画面の設定(&C)"));
  mnSettings_->setObjectName(QStringLiteral("mnSettings"));
  for (const uma_flag::MenuFlag& f : uma_flag::kMenuFlags) {
    QAction* a = mnSettings_->addAction(Q(f.caption));
    a->setCheckable(true);
    // Checked before any handler is connected, so the starting state is not reported to the screen
    // as a change.
    a->setChecked(screen_.Flag(f.position));
    const int position = f.position;
    // GenteiShown finds the item by this name to correct its check mark.
    if (position == uma_flag::kDispLimit) a->setObjectName(QStringLiteral("mmGentei"));
    // Two switches have click methods of their own on the screen; the others go through SetFlag
    // with their position, captured by value for each item.
    if (position == uma_flag::kDosuKakutei) {
      connect(a, &QAction::toggled, this, [this](bool on) { screen_.mmSumKakuteiClick(on); });
    } else if (position == uma_flag::kCheckSireType) {
      connect(a, &QAction::toggled, this, [this](bool on) { screen_.mmDispTypeNameClick(on); });
    } else {
      connect(a, &QAction::toggled, this, [this, position](bool on) { screen_.SetFlag(position, on); });
    }
    // A second handler on the same action. Qt calls handlers in the order they were connected, so
    // the screen has the new value before mmAutoWidthClick runs.
    if (position == uma_flag::kAutoWidth) {
      a->setObjectName(QStringLiteral("mmAutoWidth"));
      connect(a, &QAction::toggled, this, [this](bool on) { mmAutoWidthClick(on); });
    }
  }
  // "表示項目レイアウトの設定": a user tab and its item selection.
  mnLayout_ = mnSettings_->addMenu(Q(u8"表示項目レイアウトの設定"));
  mnLayout_->setObjectName(QStringLiteral("mmUserLayout"));
  for (int n = 1; n <= kUmaUserLayoutCount; ++n) {
    QAction* a = mnLayout_->addAction(Q(u8"ユーザー") + ToQString(UserTabTitle(n)));
    // The number in the name is how TabTitlesShown finds the entry again after a tab was renamed.
    a->setObjectName(QStringLiteral("mmUserLayout%1").arg(n));
    connect(a, &QAction::triggered, this, [this, n] { screen_.mmSetUserDispItemClick(n); });
  }
  QAction* pci = mnSettings_->addAction(Q(u8"PCI別集計のレンジを指定する"));
  pci->setObjectName(QStringLiteral("mmSetPCIRange"));
  connect(pci, &QAction::triggered, this, [this] { screen_.mmSetPCIRangeClick(); });
}

// Built on first use and kept. Visibility is set again at each call, since the same menu serves
// every tab and renaming applies to user tabs alone.
QMenu* TfmDUMA::tabMenu() {
  if (pmTab_ == nullptr) {
    pmTab_ = new QMenu(this);
    pmTab_->setObjectName(QStringLiteral("pmTab"));
    QAction* rename = pmTab_->addAction(Q(u8"この★タブの名前を変更する"));
    rename->setObjectName(QStringLiteral("pmChangeTabTitle"));
    connect(rename, &QAction::triggered, this, [this] { screen_.pmChangeTabTitleClick(screen_.Tab()); });
  }
  const bool user = screen_.Tab() >= kUmaFirstUserTab;
  for (QAction* a : pmTab_->actions()) a->setVisible(user);
  return pmTab_;
}

// Creates the menu once, then brings its enabled states up to date at each call. Callers should
// therefore fetch it anew before each pop-up and not hold on to an earlier result.
QMenu* TfmDUMA::gridMenu() {
  if (pmKetto_ == nullptr) {
    pmKetto_ = new QMenu(this);
    pmKetto_->setObjectName(QStringLiteral("pmKetto"));
    auto add = [this](const char* name, const char8_t* caption, auto click) {
      QAction* a = pmKetto_->addAction(Q(caption));
      a->setObjectName(QString::fromLatin1(name));
      connect(a, &QAction::triggered, this, click);
      return a;
    };
    // The visible columns are counted when the item is clicked, not when the menu is built, so the
    // number fits the current width and scroll position.
    add("pmSetFixedCol", u8"左端固定項目数を一時的に変更する",
        [this] { screen_.pmSetFixedColClick(VisibleColumns()); });
    // lastColumn_ is the column under the latest mouse press, noted by eventFilter. The press that
    // opens the menu comes before the click here, so it names the column meant.
    add("pmUnvisibleThis", u8"この項目を非表示にする", [this] { screen_.pmUnvisibleThisClick(lastColumn_); });
    add("pmSetThisItem", u8"この画面の項目レイアウトを設定する", [this] { screen_.spbSetDispItemClick(); });
    pmCopyItemOrder_ = pmKetto_->addMenu(Q(u8"この画面の項目レイアウトをユーザー設定にコピーする"));
    pmCopyItemOrder_->setObjectName(QStringLiteral("pmCopyItemOrder"));
    for (int tag = 1; tag <= kUmaUserLayoutCount; ++tag) {
      QAction* a = pmCopyItemOrder_->addAction(ToQString(UserTabTitle(tag)));
      a->setObjectName(QStringLiteral("pmCopyItemOrder%1").arg(tag));
      connect(a, &QAction::triggered, this, [this, tag] { screen_.pmCopyItemOrderClick(tag); });
    }
    add("pmResetItemOrder", u8"この画面の項目表示順等を初期値に戻す", [this] { screen_.pmResetItemOrderClick(); });
  }
  // The commands that change a layout act on the user tabs only.
  const bool user = screen_.IsUserTab();
  // These names must match those given to the actions above, because the result of findChild is
  // used directly.
  for (const char* name : {"pmUnvisibleThis", "pmSetThisItem", "pmResetItemOrder"}) {
    pmKetto_->findChild<QAction*>(QString::fromLatin1(name))->setEnabled(user);
  }
  pmKetto_->findChild<QAction*>(QStringLiteral("pmSetFixedCol"))->setEnabled(dgUDS_->columnCount() > 1);
  // The test covers calls made while the window is being built, as links_ gets the getter to this
  // menu before user_ exists.
  if (user_ != nullptr) user_->PrepareKettoMenu(pmKetto_);
  return pmKetto_;
}

QLabel* TfmDUMA::nameLabel() const { return plUD_->label("lbBamei"); }

// Passes the screen's header values to the header, its menus, the message label, the user panels
// and the name meaning. The scroll area is fitted after the texts are set, since they can change
// the size needed.
void TfmDUMA::HeaderShown() {
  if (!ready_) return;
  plUD_->ShowHeader();
  plUD_->ShowCardLines();
  scUD_->Fit();
  ShowHeaderMenus(this, screen_.Header());
  // Without runs the main panel takes the grid's background colour.
  const HeaderLabel& main = screen_.Header().mainPanel;
  // An empty style sheet gives the label back its normal look. The #plMain selector confines the
  // colour to this one label.
  plMain_->setStyleSheet(main.back == kHeaderPlainColor
                             ? QString()
                             : QStringLiteral("QLabel#plMain { background-color: %1; }").arg(ToQColor(main.back).name()));
  // isVisibleTo tells whether the header would show once the window does. Plain isVisible would be
  // false for as long as the window itself is not on screen.
  panel1_->setVisible(plUD_->isVisibleTo(this));
  if (user_ != nullptr) user_->Show();
  const HeaderLabel& meaning = screen_.Header().meaning;
  edYurai_->setText(ToQString(meaning.text));
  edYurai_->setToolTip(ToQString(meaning.hint));
}

// Carries a renamed user tab to the three places that show its title: the tab, the layout submenu
// and the copy submenu. Tabs before kUmaFirstUserTab keep their captions.
void TfmDUMA::TabTitlesShown() {
  if (!ready_) return;
  const std::vector<std::string> captions = screen_.TabCaptions();
  for (int i = kUmaFirstUserTab; i < kUmaTabCount && i < tcUD_->count(); ++i) {
    tcUD_->setTabText(i, ToQString(captions[static_cast<size_t>(i)]));
  }
  for (int n = 1; n <= kUmaUserLayoutCount; ++n) {
    const QString title = ToQString(UserTabTitle(n));
    if (auto* a = mnLayout_->findChild<QAction*>(QStringLiteral("mmUserLayout%1").arg(n))) {
      a->setText(Q(u8"ユーザー") + title);
    }
    // The copy submenu exists only after gridMenu has run once. When built later, it reads the
    // current titles itself.
    if (pmCopyItemOrder_ == nullptr) continue;
    if (auto* a = pmCopyItemOrder_->findChild<QAction*>(QStringLiteral("pmCopyItemOrder%1").arg(n))) a->setText(title);
  }
}

void TfmDUMA::BuildViewMenu() {
  // The dumps of the stored records are for the developer only.
  mnView_ = menuBar_->addMenu(Q(u8"表示(&V)"));
  mnView_->setObjectName(QStringLiteral("mnView"));
  // A menu's entry in the bar is its menuAction, so that is what has to be hidden. DeveloperMode
  // is read once here, while the menu is being built.
  mnView_->menuAction()->setVisible(Shared().DeveloperMode);
  // One row per dump command: object name, caption and the screen method to call. A new command
  // needs just another row in the table.
  struct Item {
    const char* name;
    const char8_t* caption;
    void (UmaDataScreen::*click)();
  };
  static constexpr Item kItems[] = {
      {"mnDispRawData", u8"競走馬データのダンプ", &UmaDataScreen::mnDispRawDataClick},
      {"mmDispUIX", u8"馬データインデックスのダンプ", &UmaDataScreen::mmDispUIXClick},
      {"mmDumpRaceID", u8"レースIDのダンプ", &UmaDataScreen::mmDumpRaceIDClick},
      {"mmDumpRaceUma", u8"馬毎レースデータのダンプ", &UmaDataScreen::mmDumpRaceUmaClick},
      {"mmDumpRaceUmaIdx", u8"馬毎レースデータインデックスのダンプ", &UmaDataScreen::mmDumpRaceUmaIdxClick},
      {"mmDumpYurai", u8"馬名の意味由来データのダンプ", &UmaDataScreen::mmDumpYuraiClick},
      {"mmDumpRaceItemList", u8"Race Item List", &UmaDataScreen::mmDumpRaceItemListClick},
      {"mmDispCsvUmaData", u8"CSV馬データ", &UmaDataScreen::mmDispCsvUmaDataClick},
  };
  for (const Item& item : kItems) {
    QAction* a = mnView_->addAction(Q(item.caption));
    a->setObjectName(QString::fromLatin1(item.name));
    a->setVisible(Shared().DeveloperMode);
    const auto click = item.click;
    connect(a, &QAction::triggered, this, [this, click] { (screen_.*click)(); });
  }
}

void TfmDUMA::DrawLapCell(std::string_view lapText, QPainter& canvas, int indent, const QRect& cell) {
  const std::vector<int> laps = LapCellValues(lapText);
  DrawLapTimeRow(canvas, cell, indent, laps);
}

// The focus is set after showing, because the grid does not count as visible before that. Without
// runs the grid is hidden and the focus stays where it is.
void TfmDUMA::ShowWindow() {
  ShowChildWindow(this);
  if (dgUDS_->isVisible() && dgUDS_->rowCount() > 0) dgUDS_->setFocus();
  Activated();
}

// Stores before closing, since the window may be gone afterwards. If the closing also sends a
// Close event to the frame, eventFilter stores again; geometryKept_ then turns the second geometry
// call into a no-op.
void TfmDUMA::CloseWindow() {
  StoreGeometry();
  screen_.StoreUserLayouts();
  CloseChildWindow(this, opener_);
}

void TfmDUMA::CloseChildren() {
  if (screen_.OwnNode() != 0) Vlm().History.CloseHistoryChildren(screen_.OwnNode());
}

void TfmDUMA::mmTextOutClick() { pmOutUD_->popup(mapToGlobal(QPoint(20, 40))); }

// Claims the function keys and their labels for this window. The handler moves the focus to the
// window before the command runs, away from whatever field or grid had it.
void TfmDUMA::Activated() {
  ChildWindowActivated(screen_.OwnNode(), [this] {
    Vlm().SetFunctionKeys(
        this,
        [this](void*, int code) {
          setFocus();
          screen_.FunctionKeyPressed(code);
        },
        24, screen_.FunctionKeyLabels());
  });
}

// Inside the MDI area the frame around this window is what gets moved and sized; standing alone,
// the window is its own frame. frame_ must be set here before StoreGeometry can store anything.
void TfmDUMA::PlaceFrame() {
  QWidget* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
  if (frame == nullptr) frame = this;
  frame_ = frame;
  // Needed to see the frame's Close event. When the frame is the window itself, Qt moves the
  // filter already installed and does not add it twice.
  frame->installEventFilter(this);
  TVLM& v = Vlm();
  UmaWindowLimits limits;
  limits.clientWidth = v.ClientWidthLimit();
  limits.clampedDesigned = v.ClampChildHeight(480);
  const UmaWindowRect r =
      UmaWindowGeometry(Shared().UmaData, screen_.Flag(uma_flag::kAutoWidth), limits);
  // A stored size may be tiny: a width of 120 becomes 200 and a height of 90 becomes 150.
  frame->setGeometry(r.left, r.top, std::max(r.width, 200), std::max(r.height, 150));
  // A stored size too small for the header and the grids grows to what they need.
  KeepWithinClientArea(qobject_cast<QMdiSubWindow*>(frame));
}

// Works once per window. The mark is set before the check for a maximised or minimised frame, so
// in that case nothing is stored and the earlier normal position stays.
void TfmDUMA::StoreGeometry() {
  if (geometryKept_ || frame_ == nullptr) return;
  geometryKept_ = true;
  if (frame_->isMaximized() || frame_->isMinimized()) return;
  const QRect g = UserGeometry(frame_);
  StoreUmaWindowRect(Shared().UmaData, {g.left(), g.top(), g.width(), g.height()});
}

// Refreshes everything for a newly shown horse. The header and buttons come first and TabShown
// last, which completes the runs and fills the grid.
void TfmDUMA::UmaShown() {
  if (!ready_) return;
  ++shown_;
  setWindowTitle(ToQString(screen_.Caption()));
  HeaderShown();
  spbBackUma_->setVisible(screen_.NextBackVisible());
  spbNextUma_->setVisible(screen_.NextBackVisible());
  spbBackUma_->setEnabled(screen_.BackEnabled());
  spbNextUma_->setEnabled(screen_.NextEnabled());
  sbUD_->setVisible(screen_.Flag(uma_flag::kStatusBar));
  plGentei_->ShowGentei();
  // Renews the key labels for the new horse, but only if this window holds the keys already;
  // otherwise it would take them from the window in use.
  if (Vlm().FunctionKeys.window() == this) Activated();
  TabShown();
}

void TfmDUMA::TabShown() {
  if (!ready_) return;
  const bool runs = screen_.RunCount() > 0;
  tcUD_->setVisible(runs && screen_.TabsVisible());
  if (tcUD_->currentIndex() != screen_.Tab()) {
    // Without the blocker, moving the tab to match the screen would call tcUDChange as though the
    // user had clicked it.
    const QSignalBlocker quiet(tcUD_);
    tcUD_->setCurrentIndex(screen_.Tab());
  }
  const bool dosu = IsUmaDosuTab(screen_.Tab());
  plMain_->setVisible(!runs);
  dgUDS_->setVisible(runs && !dosu);
  plDosu_->setVisible(runs && dosu);
  if (dosu) plDosu_->ShowDosu();
  // Runs on the dosu tabs too, although the grid is hidden there, so the runs are loaded and the
  // row count is current whichever tab is shown.
  FillGrid();
  ShowRowCounter();
}

void TfmDUMA::DosuShown() {
  if (ready_ && IsUmaDosuTab(screen_.Tab())) plDosu_->ShowDosu();
}

void TfmDUMA::FlagsChanged(bool) {
  ++shown_;
  PlaceTabs();
  sbUD_->setVisible(screen_.Flag(uma_flag::kStatusBar));
  dgUDS_->setAlternatingRowColors(screen_.Flag(uma_flag::kStripe));
  dgUDS_->viewport()->update();
}

void TfmDUMA::GenteiShown() {
  if (!ready_) return;
  plGentei_->ShowGentei();
  if (auto* item = mnSettings_->findChild<QAction*>(QStringLiteral("mmGentei"))) {
    // The screen already has this state. Blocking the signal keeps the check mark from sending it
    // back through the toggled handler.
    const QSignalBlocker quiet(item);
    item->setChecked(screen_.GenteiOn());
  }
}

void TfmDUMA::UserDataShown() {
  if (ready_ && user_ != nullptr) user_->Show();
}

void TfmDUMA::PopupUMarkMenu(int set) {
  if (user_ != nullptr) user_->PopupUMarkMenu(set);
}

// Qt keeps override cursors on a stack, so each call with true needs exactly one with false, or
// the wait cursor stays.
void TfmDUMA::SetBusy(bool busy) {
  if (busy) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

void TfmDUMA::FillGrid() {
  // The runs are completed from the store right before they are shown; the
  // lap column follows the most laps among them.
  Vlm().LoadUmaRuns(screen_.Horse());
  // Emptying and refilling moves the current cell. With signals blocked, currentCellChanged does
  // not overwrite the screen's row, which is read again below.
  const QSignalBlocker quiet(dgUDS_);
  dgUDS_->clearContents();
  dgUDS_->setRowCount(screen_.RunCount());
  // Comes before the current cell is chosen, because the layout decides how many columns there
  // are.
  screen_.ApplyLayout();
  const int runs = screen_.RunCount();
  if (runs > 0 && dgUDS_->columnCount() > 0) {
    // Brings the screen's row into range, then counts from 0: with 12 runs, row 0 gives index 0
    // and row 15 gives index 11. The column is the first one after the frozen ones; if all columns
    // are frozen, it is the last.
    dgUDS_->setCurrentCell(std::clamp(screen_.CurrentRow(), 1, runs) - 1, std::min(frozen_->count(), dgUDS_->columnCount() - 1));
  }
}

// Puts the screen's layout onto the grid. The window's scale is applied first and the grid's own
// font after it, so the grid does not follow the scaled window font. Columns, widths and the
// frozen count must be in place before the comment columns are fitted.
void TfmDUMA::LayoutApplied() {
  if (!ready_) return;
  const UmaGridLayout& g = screen_.GridLayout();
  const std::vector<int>& items = screen_.Columns();
  TakeToolWidths();
  ApplyScale(g.scalePercent);
  ScaleToolBar();
  // The grid's fixed-pitch font at the table size of the settings.
  const QFont gridFont = MapFont(SJ(u8"ＭＳ ゴシック"), g.fontSize > 0 ? g.fontSize : 9);
  dgUDS_->setFont(gridFont);
  delegate_->SetItems(items);
  const QFont uiFont = MapFont(SJ(u8"MS UI Gothic"), g.fontSize > 0 ? g.fontSize : 9);
  delegate_->SetUiFont(uiFont);
  // While this is held, widths set from code send no resize signals from the title row.
  const QSignalBlocker quiet(dgUDS_->horizontalHeader());
  dgUDS_->setColumnCount(static_cast<int>(items.size()));
  // The title row as the cell model gives it: text, colours and font.
  for (size_t c = 0; c < items.size(); ++c) {
    // The default UmaCellPlace asks for the title cell. If the cell model skips it, the plain grid
    // title is used with the colours of the style sheet.
    UmaCell title = screen_.dgUDSDrawCell(items[c], UmaCellPlace{});
    if (title.skip) title.text = screen_.GridTitle(items[c]);
    auto* header = new QTableWidgetItem(ToQString(title.text));
    if (!title.skip) {
      header->setForeground(ToQColor(title.style.text));
      header->setBackground(ToQColor(title.style.back));
      if (title.style.font == CellFont::kUiGothic) header->setFont(uiFont);
    }
    // The table takes ownership of the new item and deletes the one it replaces.
    dgUDS_->setHorizontalHeaderItem(static_cast<int>(c), header);
  }
  // The list of widths can be shorter than the list of items; columns beyond its end keep the
  // width they have.
  for (size_t c = 0; c < items.size() && c < g.widths.size(); ++c) dgUDS_->setColumnWidth(static_cast<int>(c), g.widths[c]);
  // Rows never get lower than the font needs: a row height of 14 with a font 16 pixels high
  // becomes 18. A height of 0 leaves the default alone.
  if (g.rowHeight > 0) dgUDS_->verticalHeader()->setDefaultSectionSize(std::max(g.rowHeight, QFontMetrics(gridFont).height() + 2));
  delegate_->SetLines(g.vLines, g.hLines);
  delegate_->SetFixedColumns(g.fixedColumns);
  frozen_->SetCount(g.fixedColumns);
  spbSetDispItem_->setVisible(g.setItemButton);
  FitCommentColumns();
  dgUDS_->viewport()->update();
}

void TfmDUMA::ApplyScale(int percent) {
  if (percent == scalePercent_) return;
  scalePercent_ = percent;
  // Everything but the grid grows: the window's font, the grid keeps its own.
  QFont f = font();
  // Reckoned from the first font size, not the current one, so repeated changes do not add up: 9
  // points at 150 percent give 13.5, and 100 percent gives 9 again. Qt reports -1 for a font set
  // in pixels; such a font keeps its size.
  if (baseFont_ > 0) f.setPointSizeF(baseFont_ * percent / 100.0);
  setFont(f);
}

int TfmDUMA::fixedColumns() const { return frozen_->count(); }

// Counts the columns after the frozen ones that are in view from edge to edge. With 100 pixels
// frozen and a viewport of 400, a column at 300 that is 100 wide counts, while one at 340 that is
// 80 wide ends at 420 and does not.
int TfmDUMA::VisibleColumns() const {
  const int left = frozen_->Width(), right = dgUDS_->viewport()->width();
  int n = 0;
  for (int c = frozen_->count(); c < dgUDS_->columnCount(); ++c) {
    const int x = dgUDS_->columnViewportPosition(c);
    if (x >= left && x + dgUDS_->columnWidth(c) <= right) ++n;
  }
  return n;
}

void TfmDUMA::FitCommentColumns() {
  const int bar = dgUDS_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, dgUDS_);
  // A copy, because the next call can change the widths inside the screen's layout and a reference
  // would show the new ones.
  const std::vector<int> before = screen_.GridLayout().widths;
  screen_.plUDSResize(dgUDS_->width(), bar, VisibleColumns());
  const std::vector<int>& after = screen_.GridLayout().widths;
  const QSignalBlocker quiet(dgUDS_->horizontalHeader());
  for (size_t c = 0; c < after.size() && c < before.size(); ++c) {
    if (after[c] != dgUDS_->columnWidth(static_cast<int>(c))) dgUDS_->setColumnWidth(static_cast<int>(c), after[c]);
  }
  // The frozen part is placed last, when the widths it has to line up with are final.
  frozen_->Place();
}

// Hands over the widths of all columns in their order on the grid, so the place in the list tells
// the screen which column is meant.
void TfmDUMA::KeepColumnWidths() {
  std::vector<int> widths;
  for (int c = 0; c < dgUDS_->columnCount(); ++c) widths.push_back(dgUDS_->columnWidth(c));
  screen_.SaveColWidths(widths);
}

void TfmDUMA::ShowRowCounter() { sbUD_->setText(ToQString(screen_.RowCounterText())); }

// One filter serves the window, its frame, the grid and both viewports, so each branch checks
// which object sent the event. Returning true swallows an event; false lets it go on to its
// target.
bool TfmDUMA::eventFilter(QObject* watched, QEvent* event) {
  if (watched == this &&
      (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
    FitLeastHeight();
  if (ready_ && watched == dgUDS_ && event->type() == QEvent::Resize) FitCommentColumns();
  const bool onGrid = watched == dgUDS_->viewport() || watched == dgUDS_->horizontalHeader()->viewport();
  if (ready_ && onGrid && event->type() == QEvent::MouseButtonPress) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // Noted for any mouse button, for the menu command that hides a column. Right of the last
    // column columnAt gives -1.
    lastColumn_ = dgUDS_->columnAt(mouse->position().toPoint().x());
  }
  // A column dragged on the title row: its width is kept.
  if (ready_ && watched == dgUDS_->horizontalHeader()->viewport() && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    KeepColumnWidths();
  }
  // Closing by the frame's own button does not go through CloseWindow, so the same values are
  // stored here. The event is passed on and the closing proceeds.
  if (watched == frame_ && event->type() == QEvent::Close) {
    StoreGeometry();
    screen_.StoreUserLayouts();
    return QWidget::eventFilter(watched, event);
  }
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    const bool paging = key->key() == Qt::Key_PageDown || key->key() == Qt::Key_PageUp;
    // When stepping between horses is not offered, the paging keys are left to the grid, which
    // scrolls with them.
    if (paging && !screen_.NextBackVisible()) return false;
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Enter on a line does the same as a double click. The event is swallowed so that the grid
    // does not handle the key as well.
    if (enter && watched == dgUDS_ && key->modifiers() == Qt::NoModifier && dgUDS_->currentIndex().isValid()) {
      screen_.SetCurrentRow(dgUDS_->currentRow() + 1);
      screen_.sgUDSDblClick(delegate_->ItemOfColumn(dgUDS_->currentColumn()));
      return true;
    }
  }
  // Only keys reach the window's key handling; paints and mouse moves pass.
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) {
    return QWidget::eventFilter(watched, event);
  }
  ChildWindowKeys keys;
  keys.functionKey = [this](int code) {
    setFocus();
    screen_.FunctionKeyPressed(code);
  };
  keys.close = [this] { CloseWindow(); };
  keys.stepTab = [this](int step) { screen_.StepTab(step); };
  // The shared key handling calls this a race step; in this window it moves to another horse.
  keys.stepRace = [this](int step) { screen_.StepUma(step); };
  if (FilterChildWindowKey(event, keys)) return true;
  return QWidget::eventFilter(watched, event);
}

void TfmDUMA::changeEvent(QEvent* event) {
  // Qt sends this event on losing activation as well as on gaining it. The second test keeps the
  // window from claiming the function keys as it is being left.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) Activated();
  QWidget::changeEvent(event);
}

}  // namespace zelq
