/*
 * Builds the analysis window and runs it: menus, tool bar, two runner grids side by side and the
 * summary page, all showing the one analysis in a_. A load sets CardSource, reads between
 * BeginLoad and EndLoad, and EndLoad then lays out the columns and starts what the opener asked
 * for. ApplyLayout rebuilds the columns of the current tab, and UpdateStatusLine follows the
 * count, sort and extraction. Menus, buttons and keys largely meet in RunFKey. The menus are built
 * before the tabs and grids, so their handlers look those up when they run.
 */
#include "screens/analysis/card_analysis/ui/aden_window.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "app/function_keys.h"
#include "app/shell_geometry.h"
#include "app/tvlm.h"
#include "app/ui/child_windows.h"
#include "app/ui/help_key.h"
#include "foundation/common_dialogs.h"
#include "foundation/messages.h"
#include "foundation/number_texts.h"
#include "foundation/racecourse.h"
#include "foundation/refresh_codes.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/flow_layout.h"
#include "foundation/ui/frozen_columns.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "foundation/user_tab_title.h"
#include "screens/analysis/card_analysis/aden_item_commands.h"
#include "screens/analysis/card_analysis/aden_item_text.h"
#include "screens/analysis/card_analysis/aden_items.h"
#include "screens/analysis/card_analysis/aden_layout.h"
#include "screens/analysis/card_analysis/aden_settings.h"
#include "screens/analysis/card_analysis/aden_texts.h"
#include "screens/analysis/card_analysis/aden_umarks.h"
#include "screens/analysis/card_analysis/ui/aden_rows_model.h"
#include "screens/racecard/card/card_dden_race_day.h"

namespace zelq {
namespace {

constexpr int kAdenImage = 2;

}  // namespace

TfmAden::TfmAden(QWidget* parent) : ScreenWindow("fmAden", parent) {
  setWindowTitle(Q(u8"出馬表分析"));
  setAttribute(Qt::WA_DeleteOnClose);
  SetHelpContext(this, kAdenHelpContext);
  auto* body = new QWidget;
  auto* top = new QVBoxLayout(body);
  top->setContentsMargins(2, 2, 2, 2);
  top->setSpacing(2);
  // The menus must exist before UpdateTabTitles runs below, as it also names the entries of
  // copyOrder_.
  BuildMenus(body);
  top->addWidget(BuildToolBar(body));

  views_ = new QStackedWidget(body);
  // The list view: the tab row above the guide, the two grids and the guide line.
  auto* list = new QWidget(views_);
  auto* listBox = new QVBoxLayout(list);
  listBox->setContentsMargins(0, 0, 0, 0);
  tcAden_ = new QTabBar(list);
  tcAden_->setObjectName(QStringLiteral("tcAden"));
  for (const char8_t* t : {u8"基本", u8"血統", u8"主な兄弟", u8"外部指数", u8"前走", u8"全コメ"}) {
    tcAden_->addTab(Q(t));
  }
  // The tabs of the user start without a name; UpdateTabTitles fills them in once they all exist.
  for (int k = 0; k < kAdenUserTabs; ++k) tcAden_->addTab(QString());
  listBox->addWidget(tcAden_);
  auto* guide = new QHBoxLayout;
  lbDate_ = new QLabel(list);
  lbDate_->setObjectName(QStringLiteral("lbDate"));
  guide->addWidget(lbDate_);
  guide->addWidget(new QLabel(Q(u8"抽出状態"), list));
  lbTitle_ = new QLabel(list);
  lbTitle_->setObjectName(QStringLiteral("lbTitle"));
  guide->addWidget(lbTitle_, 1);
  guide->addWidget(BuildCommentTools(list));
  spbSetDispItem_ = NamedToolButton(list, "spbSetDispItem", u8"★項目設定");
  connect(spbSetDispItem_, &QToolButton::clicked, this, [this] { spbSetDispItemClick(); });
  guide->addWidget(spbSetDispItem_);
  listBox->addLayout(guide);

  auto* split = new QSplitter(Qt::Horizontal, list);
  split->setObjectName(QStringLiteral("splAden"));
  fixedModel_ = new AdenRowsModel(a_, false, this);
  tabModel_ = new AdenRowsModel(a_, true, this);
  // Both grids are set up alike and differ in their model. The filter on the grid brings its keys
  // to eventFilter; the one on the header's viewport is separate because Qt delivers mouse presses
  // to the viewport.
  auto makeGrid = [&](const char* name, AdenRowsModel* model) {
    auto* g = new QTableView(split);
    g->setObjectName(QString::fromLatin1(name));
    g->setHorizontalHeader(new AdenTitleHeader(*model, g));
    g->setItemDelegate(new AdenCellDelegate(*model, g));
    g->setModel(model);
    g->verticalHeader()->hide();
    g->setSelectionMode(QAbstractItemView::ContiguousSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->installEventFilter(this);
    // A press on a title sorts by its item (eventFilter).
    g->horizontalHeader()->viewport()->installEventFilter(this);
    return g;
  };
  dgAden0_ = makeGrid("dgAden0", fixedModel_);
  // Setting a model gives a view a new selection model, so this connection has to follow makeGrid.
  // The guide counts rows from one.
  connect(dgAden0_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& at) { ShowRowGuide(at.row() + 1); });
  // The left grid hides its bar because it scrolls together with the right one.
  dgAden0_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  dgAden1_ = makeGrid("dgAden1", tabModel_);
  frozen_ = new FrozenColumns(dgAden1_);
  connect(dgAden1_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& at) { ShowRowGuide(at.row() + 1); });
  split->addWidget(dgAden0_);
  split->addWidget(dgAden1_);
  BuildGridPopups();
  BuildRowPopups();
  split->setStretchFactor(1, 1);
  // Scrolling either grid scrolls the other to the same top row.
  connect(dgAden0_->verticalScrollBar(), &QScrollBar::valueChanged, dgAden1_->verticalScrollBar(),
          &QScrollBar::setValue);
  // The two connections do not chase each other: a scroll bar that is set to the value it already
  // has sends no signal.
  connect(dgAden1_->verticalScrollBar(), &QScrollBar::valueChanged, dgAden0_->verticalScrollBar(),
          &QScrollBar::setValue);
  listBox->addWidget(split, 1);
  plContext_ = new QLabel(list);
  plContext_->setObjectName(QStringLiteral("plContext"));
  plContext_->installEventFilter(this);  // a double click acts as on the cell
  listBox->addWidget(plContext_);
  views_->addWidget(list);

  // The summary view: its tabs over the summary grid or list.
  views_->addWidget(BuildSummaryView(views_));
  top->addWidget(views_, 1);

  plWait_ = new QLabel(Q(u8"しばらくお待ちください"), body);
  plWait_->setObjectName(QStringLiteral("plWait"));
  plWait_->setAlignment(Qt::AlignCenter);
  plWait_->setStyleSheet(QStringLiteral("background:#C0FFC0; border:1px inset gray; padding:12px"));
  plWait_->hide();

  auto* status = new QHBoxLayout;
  lbStbAden1_ = new QLabel(Q(u8"◆ソート状態　"), body);
  lbStbAden1_->setObjectName(QStringLiteral("lbStbAden1"));
  lbStbAden0_ = new QLabel(Q(u8"件数"), body);
  lbStbAden0_->setObjectName(QStringLiteral("lbStbAden0"));
  plStbAden2_ = new QLabel(Q(u8"本日の成績"), body);
  plStbAden2_->setObjectName(QStringLiteral("plStbAden2"));
  status->addWidget(lbStbAden1_);
  status->addWidget(lbStbAden0_);
  status->addWidget(plStbAden2_, 1);
  top->addLayout(status);
  setWidget(body);

  // Connected after the tabs and grids exist, since ApplyLayout needs both and adding the first
  // tab would already have called it.
  connect(tcAden_, &QTabBar::currentChanged, this, [this] {
    ApplyLayout();
    tcAdenChange();
  });

  // Creation: the tab and switches from the settings, the tab names.
  TVLM& v = Vlm();
  // The window takes the room offered, but asks for no less than 400 by 300.
  resize(std::max(v.ClientWidthLimit(), 400),
         v.ClampChildHeight(std::max(v.ClientHeightLimit(), 300)));
  move(ChildLeftDefault(), ChildTopDefault());
  UpdateTabTitles();
  plContext_->setVisible(AdenWindowFlag().IsOn(5));
  {
    // The start tab is set without its signal, so the layout is built once, by the call below, and
    // tcAdenChange does not run before there is a card.
    const QSignalBlocker block(tcAden_);
    tcAden_->setCurrentIndex(AdenStartTab(AdenWindowFlag()));
  }
  ApplyLayout();
  SetFKeys();
  // The window joins the receivers last, when everything that OnRefresh touches has been made.
  v.receivers().Add(this);
}

TfmAden::~TfmAden() {
  // Leaving the receivers comes first, so that no refresh reaches the window while it is being
  // taken apart.
  Vlm().receivers().Remove(this);
  // The tab shown goes back into the settings for the next window.
  SetAdenStartTab(AdenWindowFlag(), tcAden_->currentIndex());
}

// Builds the menu bar. Entries that share their work with a function key go through RunFKey, so
// both ways do the same. Many actions get an object name, by which EndLoad, SetSummaryView and
// UpdateStatusLine find them later to enable or disable them.
void TfmAden::BuildMenus(QWidget* body) {
  auto* bar = new QMenuBar(body);
  static_cast<QVBoxLayout*>(body->layout())->setMenuBar(bar);
  auto add = [](QMenu* menu, const char* name, const char8_t* caption, std::function<void()> run) {
    return AddNamedItem(menu, name, Q(caption), std::move(run));
  };
  QMenu* file = bar->addMenu(Q(u8"ファイル(&F)"));
  add(file, "mmAddkaisai", u8"同じ週の他の開催日を読み込む", [this] { RunFKey(25); });
  add(file, "mnOdds", u8"オッズ・結果を読み込む", [this] { RunFKey(10); });
  add(file, "mmReadZen", u8"前走成績の読み込み", [this] { spbReadZenClick(); });
  BuildExtIndexMenus(file);
  BuildListMenus(file);
  BuildOutputMenus(file);
  add(file, "mmDownloadRTD", u8"単複オッズ・結果のダウンロード", [this] { spbJvDownloadClick(); });
  file->addSeparator();
  add(file, "mnClose", u8"出馬表分析を閉じる(&X)", [this] { close(); });
  QMenu* find = bar->addMenu(Q(u8"抽出(&S)"));
  find->menuAction()->setObjectName(QStringLiteral("mmSelect"));
  BuildSelectMenu(find);
  QMenu* marks = bar->addMenu(Q(u8"マーク(&M)"));
  marks->menuAction()->setObjectName(QStringLiteral("mmMark"));
  BuildMarkMenu(marks);
  QMenu* work = bar->addMenu(Q(u8"一括処理(&E)"));
  work->menuAction()->setObjectName(QStringLiteral("mmWork"));
  BuildUMarkMenus(work);
  BuildBulkCommentMenus(work);
  BuildWorkMenu(work);
  BuildBetMenu(work);
  QMenu* view = bar->addMenu(Q(u8"表示(&V)"));
  view->menuAction()->setObjectName(QStringLiteral("mmView"));
  add(view, "mmChangeMode", u8"一覧－集計", [this] { RunFKey(2); });
  BuildHandOverMenus(file, view);
  QAction* rename = add(view, "pmChangeTabTitle", u8"この★タブの名前を変更する",
                        [this] { pmChangeTabTitleClick(); });
  QAction* layout = add(view, "pmSetDispItem", u8"このタブの項目レイアウトを設定する",
                        [this] { spbSetDispItemClick(); });
  // "ユーザー★１" .. "ユーザー★５": that ★ tab, then its layout.
  int n = 0;
  for (const char8_t* caption :
       {u8"ユーザー★１", u8"ユーザー★２", u8"ユーザー★３", u8"ユーザー★４", u8"ユーザー★５"}) {
    // The tab number uses n before it is raised and the object name uses it after: the first
    // caption opens tab kAdenFixedTabs and is named with 1.
    const int tab = kAdenFixedTabs + n++;
    add(view, "", caption, [this, tab] {
      tcAden_->setCurrentIndex(tab);
      spbSetDispItemClick();
    })->setObjectName(QStringLiteral("mmSetDispItem%1").arg(n));
  }
  QAction* fixed = add(view, "pmSetFixedCol", u8"左端固定項目数を一時的に変更する",
                       [this] { pmSetFixedColClick(); });
  QAction* reset =
      add(view, "pmResetDispItemOrder", u8"このタブの項目レイアウトを初期値に戻す", [this] {
        if (Vlm().messenger().Ask(SJ(u8"このタブの項目レイアウトを初期値に戻しますか？"),
                                  Buttons::kYesNo) != Answer::kYes) {
          return;
        }
        // The reset reports whether anything changed, and the columns are rebuilt only then.
        if (ResetAdenUserLayout(tcAden_->currentIndex(), AdenTabs().DispFieldFlag)) ApplyLayout();
      });
  QAction* hide = add(view, "pmUnvisibleThis", u8"この項目を非表示にする", [this] {
    // The item to hide is that of the current column in the right grid; the fixed left grid is not
    // offered.
    const int item = tabModel_->ItemOf(dgAden1_->currentIndex().column());
    if (HideAdenUserItem(tcAden_->currentIndex(), AdenTabs().DispFieldFlag, item)) ApplyLayout();
  });
  copyOrder_ = view->addMenu(Q(u8"このタブの項目レイアウトをユーザー設定にコピーする"));
  copyOrder_->menuAction()->setObjectName(QStringLiteral("pmCopyItemOrderS"));
  for (int n = 1; n <= kAdenUserTabs; ++n) {
    QAction* a = copyOrder_->addAction(QString());  // the ★ tab's title (UpdateTabTitles)
    a->setObjectName(QStringLiteral("pmCopyItemOrder%1").arg(n));
    connect(a, &QAction::triggered, this, [this, n] {
      // The tab shows the new layout the next time it is chosen.
      CopyAdenItemOrder(layout_, tcAden_->currentIndex(), n, AdenTabs().DispFieldFlag);
    });
  }
  // Only the ★ tabs have names and layouts of the user's.
  connect(view, &QMenu::aboutToShow, this, [this, rename, layout, fixed, reset, hide] {
    // Judged each time the menu opens, because the tab may have changed since. The entry for fixed
    // columns disappears on the first tab, where pmSetFixedColClick would do nothing.
    const bool user = tcAden_->currentIndex() >= kAdenFixedTabs;
    fixed->setVisible(tcAden_->currentIndex() != 0);
    rename->setEnabled(user);
    layout->setEnabled(user);
    reset->setEnabled(user);
    hide->setEnabled(user);
  });
  // The racecourses of the runners, when there are two or more.
  mmPlace_ = bar->addMenu(Q(u8"場所(&P)"));
  mmPlace_->menuAction()->setObjectName(QStringLiteral("mmPlace"));
  mmPlace_->setObjectName(QStringLiteral("pmSelPlace"));  // also "場所▼"'s pop-up
  for (int i = 1; i <= 3; ++i) {
    QAction* a = mmPlace_->addAction(QString());
    // The code is read from the action at the moment of the choice. BuildPlaceMenu writes it anew
    // for each card, so it cannot be fixed here.
    connect(a, &QAction::triggered, this, [this, a] { Extract(a->data().toInt()); });
    a->setObjectName(QStringLiteral("mmPlace%1").arg(i));
    placeItems_.push_back(a);
  }
  // Hidden until a card is loaded and BuildPlaceMenu has counted its racecourses.
  mmPlace_->menuAction()->setVisible(false);
  // The window's switches ([ADEN] WindowFlag), kept as they are ticked.
  QMenu* options = bar->addMenu(Q(u8"この画面の設定(&O)"));
  options->setObjectName(QStringLiteral("mmOptions"));
  std::vector<FlagOptionItem> switches;
  for (const AdenFlagItem& item : AdenFlagItems()) {
    switches.push_back({item.name, item.caption, item.pos});
  }
  AddAdenFlagItems(options, switches, [this](int pos, bool on) { SetAdenOption(pos, on); });
  BuildSummaryMenus(bar, options);
}

void TfmAden::AddAdenFlagItems(QMenu* menu, std::span<const FlagOptionItem> items,
                               std::function<void(int pos, bool on)> set) {
  AddFlagOptionItems(
      menu, items, [](int pos) { return AdenWindowFlag().IsOn(pos); }, std::move(set));
}

// Stores one switch and brings the window into line with it. The layout is rebuilt for any switch.
void TfmAden::SetAdenOption(int pos, bool on) {
  AdenWindowFlag().SetOn(pos, on);
  // The guide can be switched from the button and from the menu, so both are set to the stored
  // state along with the panel. setChecked on the button sends no clicked signal, so its handler
  // does not run again.
  if (pos == 5) {
    plContext_->setVisible(on);
    if (auto* b = findChild<QToolButton*>(QStringLiteral("spbDispGuide"))) b->setChecked(on);
    if (auto* item = findChild<QAction*>(QStringLiteral("mmDispGuide"))) item->setChecked(on);
  }
  // The jockeys' and trainers' keys follow their types from now on.
  if (pos == 22) {
    // The rows are put in order before RowsChanged, so what follows the change already sees the
    // new order.
    zelq::Resort(a_, EngineEnv().sort);
    RowsChanged();
  }
  ApplyLayout();
  Repaint();
}

// Fits the place menu to the loaded card. With fewer than two racecourses there is nothing to
// choose between, and both the menu and its button are out of use.
void TfmAden::BuildPlaceMenu() {
  const std::vector<int> places = a_.PlaceCodes();
  const bool shown = places.size() >= 2;
  mmPlace_->menuAction()->setVisible(shown);
  for (size_t i = 0; i < placeItems_.size(); ++i) {
    QAction* a = placeItems_[i];
    a->setVisible(i < places.size());
    if (i < places.size()) {
      a->setText(ToQString(PlaceName(places[i])));
      // A racecourse with code 5 gets extraction code 575, which the action hands to Extract.
      a->setData(570 + places[i]);  // the extraction of that racecourse
    }
  }
  if (QToolButton* b = findChild<QToolButton*>(QStringLiteral("spbSelPlace"))) b->setEnabled(shown);
}

// Makes the buttons from one table and then ties those that exclude each other into groups.
// Handlers in the table find their button by name, because the table is written before the buttons
// are made.
QWidget* TfmAden::BuildToolBar(QWidget* body) {
  auto* tools = new QWidget(body);
  tools->setObjectName(QStringLiteral("plToolBar"));
  // A window narrower than the buttons (a small screen, a wider font) puts
  // them in a further row rather than cutting their captions.
  auto* row = new FlowLayout(tools, 0);
  row->setContentsMargins(0, 0, 0, 0);
  struct Button {
    const char* name;
    const char8_t* caption;
    std::function<void()> run;
    const char8_t* hint = nullptr;
  };
  // The mode is set before the summary follows it (the group's own
  // handler runs after this one).
  const auto followMode = [this](std::string_view mode) -> std::function<void()> {
    return [this, mode] {
      // In the list view a change of mode has no effect on the rows shown, so there is nothing to
      // do until the next extraction.
      if (!SummaryView()) return;
      for (const char* name : {"spbReSel", "spbSelMore", "spbSelAdd"}) {
        findChild<QToolButton*>(QString::fromLatin1(name))->setChecked(name == mode);
      }
      RefreshSummary();
    };
  };
  const std::vector<Button> buttons = {
      {"spbClose", u8"閉じる", [this] { close(); }, u8"閉じる"},
      {"spbOdds", u8"オッズ・結果読", [this] { RunFKey(10); },
       u8"ダウンロード済みのオッズと結果を読み込む"},
      {"spbReadZen", u8"前走読", [this] { spbReadZenClick(); }},
      {"spbDispList", u8"一覧", [this] { SetSummaryView(false); }},
      {"spbDispSum", u8"集計", [this] { SetSummaryView(true); }},
      {"spbSelSum", u8"▼", [this] { RunFKey(22); }},
      {"spbDispGuide", u8"ガイド",
       [this] {
         // The menu item follows the button and shows or hides the guide.
         auto* b = findChild<QToolButton*>(QStringLiteral("spbDispGuide"));
         // The clicked signal comes after the button has toggled, so isChecked is already the new
         // state.
         if (b != nullptr) SetAdenOption(5, b->isChecked());
       },
       u8"下段にデータガイドを表示する"},
      // The mode changes no rows; a summary on show follows it.
      {"spbReSel", u8"再抽出", followMode("spbReSel"), u8"抽出するたびに全体から抽出しなおす"},
      {"spbSelMore", u8"絞込", followMode("spbSelMore"), u8"既に抽出済みの中から絞り込む"},
      {"spbSelAdd", u8"追加", followMode("spbSelAdd"),
       u8"抽出済みのデータに新たに抽出したデータを追加する"},
      {"spbJvDownload", u8"▼", [this] { spbJvDownloadClick(); },
       u8"単複オッズ・結果のダウンロード"},
      {"spbSelHist", u8"履歴▼",
       [this] {
         // The history menu is filled just before it opens, so it shows the extractions made up to
         // now.
         auto* b = findChild<QToolButton*>(QStringLiteral("spbSelHist"));
         pmSelHistPopup(pmSelHist_);
         pmSelHist_->popup(b->mapToGlobal(QPoint(0, b->height())));
       }},
      {"spbBackMark", u8"↑", [this] { GoToMark(false); }, u8"前のマークに移動"},
      {"spbNextMark", u8"↓", [this] { GoToMark(true); }, u8"次のマークへ移動"},
      {"spbListIn", u8"馬名リスト読", [this] { RunFKey(7); }, u8"馬名リストファイルを読み込む"},
      {"spbCheckUma", u8"チェック馬", [this] { RunFKey(29); },
       u8"チェック馬を一覧する/右クリックでタイプ別"},
      {"spbChokF", u8"調教師", [this] { RunFKey(5); }, u8"調教師名を指定して抽出する"},
      {"spbKisiF", u8"騎手", [this] { RunFKey(4); }, u8"騎手名を指定して抽出する"},
      {"spbSelAll", u8"解除", [this] { RunFKey(3); }, u8"抽出状態を解除して全馬を抽出する"},
      {"spbSelUMark", u8"馬印▼",
       [this] {
         auto* b = findChild<QToolButton*>(QStringLiteral("spbSelUMark"));
         pmSelUMark_->popup(b->mapToGlobal(QPoint(0, b->height())));
       }},
      {"spbSelPlace", u8"場所▼",
       [this] {
         auto* b = findChild<QToolButton*>(QStringLiteral("spbSelPlace"));
         mmPlace_->popup(b->mapToGlobal(QPoint(0, b->height())));
       }},
      {"spbSelMenu", u8"抽出", [this] { RunFKey(23); }},
      {"spbSelCheckType", u8"▼", [this] { mmSelCheckTypeClick(); }, u8"チェック馬タイプ指定"},
  };
  // connect keeps its own copy of the handler, so the table may go out of scope when this method
  // ends.
  for (const Button& b : buttons) {
    QToolButton* button = NamedToolButton(tools, b.name, b.caption);
    if (b.hint != nullptr) button->setToolTip(Q(b.hint));
    connect(button, &QToolButton::clicked, this, b.run);
    row->addWidget(button);
    const std::string_view name = b.name;
    // These two are kept as members because SetSummaryView has to set them itself when a key or a
    // menu changes the view.
    if (name == "spbDispList") spbDispList_ = button;
    if (name == "spbDispSum") spbDispSum_ = button;
    if (name == "spbReSel" || name == "spbSelMore" || name == "spbSelAdd" ||
        name == "spbDispList" || name == "spbDispSum" || name == "spbDispGuide") {
      button->setCheckable(true);
    }
    // The window starts with extraction from all runners and with the list view, which matches
    // page 0 of views_.
    if (name == "spbReSel" || name == "spbDispList") button->setChecked(true);
    if (name == "spbDispGuide") button->setChecked(AdenWindowFlag().IsOn(5));
    // These four react to the right button too, and eventFilter handles that.
    if (name == "spbCheckUma" || name == "spbSelCheckType" || name == "spbChokF" ||
        name == "spbKisiF") {
      button->installEventFilter(this);
    }
  }
  // The three extraction modes are one group, as are the two views.
  for (const char* group : {"spbReSel,spbSelMore,spbSelAdd", "spbDispList,spbDispSum"}) {
    const QStringList names = QString::fromLatin1(group).split(',');
    for (const QString& n : names) {
      auto* b = tools->findChild<QToolButton*>(n);
      connect(b, &QToolButton::clicked, this, [tools, names, b] {
        // Clicking the button in force has just toggled it off. Clearing the whole group and then
        // checking the pressed one puts it back.
        for (const QString& other : names) tools->findChild<QToolButton*>(other)->setChecked(false);
        b->setChecked(true);
      });
    }
  }
  pmSelUMark_ = BuildUmaMarkPopup();
  connect(pmSelUMark_, &QMenu::aboutToShow, this, [this] { pmSelUMarkPopup(); });
  pmSelHist_ = new QMenu(this);
  pmSelHist_->setObjectName(QStringLiteral("pmSelHist"));
  return tools;
}

// Shows the waiting panel and the wait cursor and leaves both on. The caller has to hide the panel
// and restore the cursor once; EndLoad does this for BeginLoad, and spbReadZenClick does it for
// itself.
void TfmAden::ShowWait(const char8_t* text) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  plWait_->setText(Q(text));
  plWait_->adjustSize();
  // A panel 200 wide in a window 1000 wide starts at 400, and its top is a third of the way down.
  plWait_->move((width() - plWait_->width()) / 2, height() / 3);
  plWait_->show();
  plWait_->raise();
  // Drawn at once with repaint, since the loading that follows keeps the event loop from running
  // and a mere update would come too late.
  plWait_->repaint();
}

void TfmAden::BeginLoad() { ShowWait(u8"出馬表・各馬データ読み込み中"); }

// Completes each kind of load. Controls are set for the card source first, then the columns, the
// place menu and the status line, and the panel is taken away before the follow-up steps begin.
void TfmAden::EndLoad() {
  lbDate_->setText(ToQString(a_.DateLabel));
  // The controls that need a drawn race of a race day.
  const bool drawn = AdenDayControlsEnabled(a_.CardSource);
  for (const char* name : AdenDayOnlyControls()) {
    // The names can belong to buttons or to menu actions, so they are looked up as plain objects
    // and tried as both.
    for (QObject* o : findChildren<QObject*>(QString::fromLatin1(name))) {
      if (auto* w = qobject_cast<QWidget*>(o)) w->setEnabled(drawn);
      if (auto* act = qobject_cast<QAction*>(o)) act->setEnabled(drawn);
    }
  }
  // This comes after the general pass, so that the jockey controls end up disabled for this source
  // whatever that pass did with them.
  if (a_.CardSource == kAdenSpecialRegs) {
    for (const char* name : {"spbKisiF", "mnKisi"}) {
      for (QObject* o : findChildren<QObject*>(QString::fromLatin1(name))) {
        if (auto* w = qobject_cast<QWidget*>(o)) w->setEnabled(false);
        if (auto* act = qobject_cast<QAction*>(o)) act->setEnabled(false);
      }
    }
  }
  ApplyLayout();
  BuildPlaceMenu();
  UpdateStatusLine();
  plWait_->hide();
  // Pairs with the cursor set in BeginLoad. spbReadZenClick below sets and restores one of its
  // own.
  QApplication::restoreOverrideCursor();
  // An opener's extraction code above 9999 asks for the previous runs first.
  if (a_.OpenAction == 1 && a_.OpenCode > 9999) {
    Repaint();
    spbReadZenClick();
    // Code 10140 first reads the previous runs and is then left as 140 for RunOpenAction.
    a_.OpenCode %= 10000;
  }
  if (!SummaryView() && a_.RowCount() > 0) dgAden0_->setFocus();
  // The automatic mining and external indexes of a race-day card.
  RunAutoLoads();
  // "最初にオッズ結果を自動的に読み込む".
  if (AdenWindowFlag().IsOn(8)) spbOddsClick();
  // Last, so that the opener's action works on a card with its previous runs, automatic loads and
  // odds already handled.
  RunOpenAction();
}

int TfmAden::fixedColumns() const { return frozen_->count(); }

// Freezes a number of leading columns in the right grid for the time being. The first tab is left
// out, and so is a grid with fewer than two columns.
void TfmAden::pmSetFixedColClick() {
  const int columns = dgAden1_->model()->columnCount();
  if (tcAden_->currentIndex() == 0 || columns < 2) return;
  // The columns wholly in view right of the fixed ones.
  const int width = dgAden1_->viewport()->width();
  int visible = 0;
  for (int c = frozen_->count(); c < columns; ++c) {
    const int at = dgAden1_->columnViewportPosition(c);
    // With fixed columns 120 wide and a viewport of 600, a column at 540 that is 80 wide ends at
    // 620 and is not counted.
    if (at >= frozen_->Width() && at + dgAden1_->columnWidth(c) <= width) ++visible;
  }
  std::string answer = std::to_string(frozen_->count());
  if (!Dialogs().InputText(SJ(u8"一時的固定項目数の指定"),
                           SJ(u8"一時的に左端に固定する項目数を指定して下さい(非スクロールエリア)"),
                           &answer)) {
    return;
  }
  // The answer is judged in one place: a message means it was refused, and apply tells whether the
  // count is to be used.
  const AdenFixedColsAnswer r = ReadAdenFixedCols(answer, visible, frozen_->count(), columns);
  if (!r.message.empty()) {
    Vlm().messenger().Show(r.message);
    return;
  }
  if (!r.apply) return;
  // The frozen part and the cell options must carry the same count. The options are built anew
  // from the settings, so firstTab has to be set again as well.
  frozen_->SetCount(r.count);
  AdenCellOptions options = AdenCellOptionsFromSettings();
  options.firstTab = false;
  options.fixedCols = r.count;
  tabModel_->SetOptions(options);
  Repaint();
}

void TfmAden::spbSetDispItemClick() {
  if (EditAdenUserLayout(tcAden_->currentIndex(), AdenTabs().DispFieldFlag)) {
    ApplyLayout();
    Repaint();
  }
}

// Reads the previous runs of the runners and rebuilds the columns and cells that show them.
void TfmAden::spbReadZenClick() {
  ShowWait(u8"前走データ読み込み中");
  TVLM& v = Vlm();
  // The range is at least 1, so the progress bar has a valid length even without runners. The
  // other loads do the same.
  v.BeginProgress(std::max(1, a_.RunnerCount()));
  a_.ReadPrevRuns([&v](int done, int) { v.SetProgressPosition(done); });
  plWait_->hide();
  ApplyLayout();
  Repaint();
  v.EndProgress();
  QApplication::restoreOverrideCursor();
}

// Loads the races of one day, from entry lists or from drawn cards. CardSource is set first
// because EndLoad chooses the controls by it.
void TfmAden::LoadDayCards(const CardRaceDay& day, std::string_view date6, bool entryStage,
                           WindowHistory::NodeId parent) {
  a_.CardSource = entryStage ? kAdenEntryList : kAdenDayList;
  // Only a DdenRaceDay is kept for betting, and as a copy, since the caller's object may be gone
  // when it is needed. With another kind of day betDay_ stays as it was.
  if (const auto* menu = dynamic_cast<const DdenRaceDay*>(&day)) {
    betDay_ = std::make_unique<DdenRaceDay>(*menu);
  }
  BeginLoad();
  TVLM& v = Vlm();
  v.BeginProgress(std::max(1, day.RaceCount()));
  bool registered = false;
  a_.LoadDayCards(day, date6, [&](int done, int) {
    // The window is registered at the first progress step, once, while the reading is still going
    // on.
    if (!registered) {
      registered = true;
      Register(parent, kAdenImage, a_.Caption);
    }
    v.SetProgressPosition(done);
  });
  // Catches a day for which no progress step was reported, so the window is registered in that
  // case too.
  if (!registered) Register(parent, kAdenImage, a_.Caption);
  v.EndProgress();
  // The WIN5 legs among the day's races, for their extraction.
  a_.Win5Races.clear();
  for (const TADen& d : a_.Runners) {
    const std::string key = AdenRaceKey(a_, d);
    // Runners of one race share its key, so the search keeps each race from being listed more than
    // once.
    if (day.IsWin5Race(key) &&
        std::find(a_.Win5Races.begin(), a_.Win5Races.end(), key) == a_.Win5Races.end()) {
      a_.Win5Races.push_back(key);
    }
  }
  EndLoad();
}

// Works like LoadDayCards, but registers the window after the reading, when its caption is set.
void TfmAden::LoadSpecialCards(const std::vector<std::string>& lines, std::string_view date6,
                               int option, WindowHistory::NodeId parent) {
  a_.CardSource = kAdenSpecialRegs;
  BeginLoad();
  TVLM& v = Vlm();
  v.BeginProgress(std::max<int>(1, static_cast<int>(lines.size())));
  a_.LoadSpecialCards(lines, date6, option, [&](int done, int) { v.SetProgressPosition(done); });
  Register(parent, kAdenImage, a_.Caption);
  v.EndProgress();
  EndLoad();
}

// A single card needs no progress display; the steps are otherwise those of the other loads.
void TfmAden::LoadVirtualCard(const AdenVirtualCard& card, WindowHistory::NodeId parent) {
  a_.CardSource = kAdenVirtualCard;
  BeginLoad();
  a_.LoadVirtualCard(card);
  Register(parent, kAdenImage, a_.Caption);
  EndLoad();
}

// Page 1 is the summary because it was added to views_ after the list.
bool TfmAden::SummaryView() const { return views_->currentIndex() == 1; }

// Shows the summary or the list and sets the buttons and menus that belong to each.
void TfmAden::SetSummaryView(bool on) {
  const bool was = SummaryView();
  views_->setCurrentIndex(on ? 1 : 0);
  spbDispList_->setChecked(!on);
  spbDispSum_->setChecked(on);
  // The marks, the view menu and the extraction buttons belong to the list.
  for (const char* name : {"mmMark", "mmView", "mmWork"}) {
    if (QAction* a = findChild<QAction*>(QString::fromLatin1(name))) a->setEnabled(!on);
  }
  for (const char* name :
       {"spbBackMark", "spbNextMark", "spbListIn", "spbCheckUma", "spbChokF", "spbKisiF",
        "spbSelAll", "spbSelUMark", "spbSelPlace", "spbSelMenu", "spbSelCheckType"}) {
    if (QToolButton* b = findChild<QToolButton*>(QString::fromLatin1(name))) b->setVisible(!on);
  }
  // Only the change from list to summary builds the counts, and RefreshSummary ends by updating
  // the status line itself. In the other cases the groups stay as they are and just the status
  // line is renewed.
  if (on && !was) {
    RefreshSummary();
    return;
  }
  UpdateStatusLine();
}

// Goes back one step at a time: from the summary to the list, then from an extraction to all
// runners, then out of the window. With 36 of 120 runners shown the extraction is undone first. A
// window opened with an action of its own closes without that step.
void TfmAden::Escape() {
  if (SummaryView()) {
    SetSummaryView(false);
  } else if (a_.RowCount() == a_.RunnerCount() || a_.OpenAction != 0) {
    close();
  } else {
    mnSelAllClick();
  }
}

void TfmAden::StepTab(int step) {
  QTabBar* bar = SummaryView() ? tcAdenS_ : tcAden_;
  const int n = bar->count();
  // Wraps at both ends. Among 24 tabs, a step of -1 from the first gives (0 - 1 + 24) % 24 = 23;
  // adding n keeps the left side from going negative.
  if (n > 0) bar->setCurrentIndex((bar->currentIndex() + step + n) % n);
}

// The common entry for function keys, menu items and tool buttons. The window is activated first,
// so that menus and dialogs belong to it, and codes without a case are ignored.
void TfmAden::RunFKey(int code) {
  activateWindow();
  switch (code) {
    case kKeyF2:
      SetSummaryView(!SummaryView());
      break;
    case kKeyF3:
      mnSelAllClick();
      break;
    case kKeyF4:
      mnKisiClick();
      break;
    case kKeyF5:
      mnChokClick();
      break;
    case kKeyF7:
      spbListInClick();
      break;
    case kKeyShiftF3:
      OpenSelectMenu();
      break;
    case kKeyShiftF2: {
      auto* b = findChild<QToolButton*>(QStringLiteral("spbSelSum"));
      // The menu opens below its button even when the key was used, so it appears in the same
      // place either way.
      pmSelSum_->popup(b->mapToGlobal(QPoint(0, b->height())));
      break;
    }
    case kKeyF9:
      Extract(99);
      break;
    case kKeyF10:
      spbOddsClick();
      break;
    case kKeyShiftF5:
      mmAddkaisaiClick();
      break;
    case kKeyF11:
      mmKeySortClick(0);
      break;
    case kKeyShiftF4:
      mmKeySortClick(1000);
      break;
    case kKeyShiftF9:
      Extract(112);
      break;
    case kKeyShiftF11:
      Extract(115);
      break;
    case kKeyF12:
      close();
      break;
    case kKeyShiftF10:
      spbReadZenClick();
      break;
    case kKeyF8:
      mnTextOutClick();
      break;
    case kKeyShiftF8:
      mmHtmlOutClick();
      break;
    case kKeyF6:
      SendRowsToList(1);
      break;
    case kKeyShiftF6:
      SendRowsToList(0);
      break;
    default:
      break;
  }
}

void TfmAden::SetFKeys() {
  ScreenWindow::SetKeys(24, AdenFKeyLabels(), [this](int code) { RunFKey(code); });
}

// Renews the count, the sort, the results and the extraction title. Run it after anything that
// changes the rows, their order or the view.
void TfmAden::UpdateStatusLine() {
  const std::string count = AdenCountText(a_);
  lbStbAden0_->setText(ToQString(SJ(u8"　") + count + SJ(u8"　")));
  lbStbAden0_->setToolTip(ToQString(count));
  std::string sort;
  if (SummaryView()) {
    sort = SummarySortText();
  } else {
    // A negative SortItem means no sort item, and an empty name is passed.
    sort = AdenSortText(a_, a_.SortItem >= 0 ? AdenItemLongName(a_.SortItem) : std::string());
  }
  lbStbAden1_->setText(ToQString(SJ(u8"　") + sort + SJ(u8"　")));
  lbStbAden1_->setToolTip(ToQString(sort));
  const std::string result = SummaryView() ? std::string() : AdenResultText(a_);
  plStbAden2_->setText(ToQString(SJ(u8"　") + result));
  plStbAden2_->setToolTip(ToQString(result));
  // Rebuilds a_.SelTitle and its colour, so it must run before the lines below read them. Its
  // result tells whether there is an extraction to undo.
  const bool selAll = BuildExtractionTitle(a_, SelMode());
  if (QToolButton* b = findChild<QToolButton*>(QStringLiteral("spbSelAll"))) b->setEnabled(selAll);
  lbTitle_->setStyleSheet(BackgroundStyle(a_.SelTitleColor));
  lbTitle_->setText(ToQString(" " + a_.SelTitle + " "));
  lbTitle_->setToolTip(ToQString(a_.SelTitle));
  // The mark moves only while a runner is marked.
  const bool marked = a_.MarkCount() > 0;
  // The first two names are buttons and the last two menu actions. A typed lookup finds nothing
  // for the other sort, which the tests for null allow.
  for (const char* name : {"spbBackMark", "spbNextMark", "mnBackMark", "mnNextMark"}) {
    if (QToolButton* b = findChild<QToolButton*>(QString::fromLatin1(name))) b->setEnabled(marked);
    if (QAction* item = findChild<QAction*>(QString::fromLatin1(name))) item->setEnabled(marked);
  }
}

// Names the tabs of the user first and then copies the finished texts to the menu entries, so the
// two cannot differ.
void TfmAden::UpdateTabTitles() {
  const AdenTabsState& t = AdenTabs();
  for (int k = 0; k < kAdenUserTabs; ++k) {
    tcAden_->setTabText(kAdenFixedTabs + k,
                        ToQString(UserTabStarTitle(k, t.TabTitle[static_cast<size_t>(k)])));
  }
  const QList<QAction*> copies = copyOrder_->actions();
  for (int i = 0; i < copies.size(); ++i) copies[i]->setText(tcAden_->tabText(kAdenFixedTabs + i));
}

// Returns true only when the stored title really changed. The answer is fitted before it is
// compared, so one that shortens to the present title counts as no change.
bool TfmAden::RenameUserTab(int tab, std::string_view answer) {
  if (tab < kAdenFixedTabs || tab >= kAdenTabs) return false;
  std::string& stored = AdenTabs().TabTitle[static_cast<size_t>(tab - kAdenFixedTabs)];
  const std::string title = FitUserTabTitle(answer);
  if (title == stored) return false;
  stored = title;
  UpdateTabTitles();
  return true;
}

void TfmAden::pmChangeTabTitleClick() {
  const int tab = tcAden_->currentIndex();
  if (tab < kAdenFixedTabs) return;
  const int k = tab - kAdenFixedTabs;
  const std::string& stored = AdenTabs().TabTitle[static_cast<size_t>(k)];
  const std::optional<std::string> answer =
      AskUserTabTitle(stored.empty() ? ZenkakuNum2(k + 1) : stored);
  if (answer) RenameUserTab(tab, *answer);
}

// Rebuilds the columns of both grids for the current tab from the settings: first the options,
// then the items, then the widths, which need the items in place. Call it whenever the tab, the
// layout or a switch has changed.
void TfmAden::ApplyLayout() {
  const int tab = tcAden_->currentIndex();
  spbSetDispItem_->setVisible(tab >= kAdenFixedTabs);
  layout_ = BuildAdenLayout(a_, tab, AdenTabs().DispFieldFlag, AdenOptionsFromSettings());
  const AdenLayout& layout = layout_;
  AdenCellOptions options = AdenCellOptionsFromSettings();
  options.firstTab = tab == 0;
  for (AdenRowsModel* m : {fixedModel_, tabModel_}) m->SetOptions(options);
  fixedModel_->SetItems(layout.left, {});
  tabModel_->SetItems(layout.right, layout.boundaryBefore);
  frozen_->SetCount(0);  // temporary fixed columns last until the next layout
  const int unit = std::max(1, dgAden1_->fontMetrics().horizontalAdvance(QLatin1Char('0')));
  for (QTableView* g : {dgAden0_, dgAden1_}) {
    // The grid lines are on when either of the two switches is on.
    g->setShowGrid(AdenWindowFlag().IsOn(3) || AdenWindowFlag().IsOn(4));
    const auto* m = static_cast<const AdenRowsModel*>(g->model());
    for (int c = 0; c < m->columnCount(); ++c) {
      const int item = m->ItemOf(c);
      // Widths kept by the user exist for the right grid alone. A value of 0 or less means none is
      // kept, and the item's standard width is used.
      const int kept = g == dgAden1_ ? AdenStoredWidth(tab, item, 2000) : 0;
      g->setColumnWidth(c, kept > 0 ? kept : AdenColumnPixels(AdenItemWidth(item), unit));
    }
  }
  // Keeps the splitter from cutting into the left grid. It relies on the widths set above, so it
  // has to follow them.
  dgAden0_->setMinimumWidth(dgAden0_->horizontalHeader()->length() + 4);
  ShowCommentTools();
}

// Shows the guide for a row counted from one. A row without a guide leaves the last text standing.
// The grids are connected before plContext_ is made, hence the test for null.
void TfmAden::ShowRowGuide(int row) {
  const std::string guide = AdenRowGuide(a_, row);
  if (guide.empty() || plContext_ == nullptr) return;
  plContext_->setText(ToQString(guide));
  plContext_->setToolTip(plContext_->text());
}

void TfmAden::Repaint() {
  // The viewports are updated because that is where the cells are drawn. Nothing is reset, so
  // selection and scroll position stay as they are.
  dgAden0_->viewport()->update();
  dgAden1_->viewport()->update();
  dgAdenS_->viewport()->update();
  lbxAden_->viewport()->update();
}

// Reacts to changes announced by other screens. A layout or mark set change rebuilds the columns,
// changed marks are read again, and the others just need painting because the cells look up their
// data as they are drawn.
void TfmAden::OnRefresh(int code, intptr_t) {
  switch (code) {
    case kRefreshLayout:
    case kRefreshMarksInUse:
      UpdateTabTitles();
      ApplyLayout();
      plSdenResize();
      Repaint();
      break;
    case kRefreshMarks:
      // The key and kind of the last change limit the reload to what was touched; race marks are
      // read again as a whole.
      ReloadAdenUmaMarks(a_, Vlm().ChangedMarkKey, Vlm().ChangedMarkKind);
      a_.ReloadRaceMarks();
      Repaint();
      break;
    case kRefreshComments:
      Repaint();
      break;
    // The check flags and lists the cells colour by: the grids paint again.
    case kRefreshKCCheck:
    case kRefreshCheckUma:
    case kRefreshCheckSire:
    case kRefreshCheckOwnerBreeder:
      Repaint();
      break;
    default:
      break;
  }
}

// Asks only if the analysis wants it. Any answer but yes keeps the window open.
bool TfmAden::CanCloseScreen() {
  if (!a_.AskOnClose) return true;
  return Vlm().messenger().Ask(SJ(u8" 出馬表分析を終了しますか？  "), Buttons::kYesNo) ==
         Answer::kYes;
}

// Lets the cursor cross between the two grids as if they were one. Returns true when the key was
// used; false leaves it to the grid, such as Home inside the left one.
bool TfmAden::MoveBetweenGrids(QTableView* grid, const QKeyEvent& e) {
  const QModelIndex at = grid->currentIndex();
  const int row = at.isValid() ? at.row() : 0;
  const bool ctrl = (e.modifiers() & Qt::ControlModifier) != 0;
  // Row and column are held inside the target: row 12 in a grid of 10 rows becomes row 9. An empty
  // grid is left alone, since it has no cell to go to.
  auto go = [](QTableView* to, int r, int c) {
    if (to->model()->rowCount() == 0 || to->model()->columnCount() == 0) return;
    to->setFocus();
    to->setCurrentIndex(to->model()->index(std::clamp(r, 0, to->model()->rowCount() - 1),
                                           std::clamp(c, 0, to->model()->columnCount() - 1)));
  };
  const int lastRight = dgAden1_->model()->columnCount() - 1;
  if (grid == dgAden0_) {
    // Crosses over from the last column only; before that, Right moves within the left grid as
    // usual.
    if (e.key() == Qt::Key_Right && at.column() == dgAden0_->model()->columnCount() - 1) {
      go(dgAden1_, row, 0);
      return true;
    }
    if (e.key() == Qt::Key_End) {
      // With Ctrl the jump goes to the last row as well, otherwise the row is kept.
      go(dgAden1_, ctrl ? dgAden1_->model()->rowCount() - 1 : row, lastRight);
      return true;
    }
    return false;
  }
  // The left grid only while it is shown.
  if (e.key() == Qt::Key_Left && at.column() == 0 && dgAden0_->isVisible()) {
    go(dgAden0_, row, dgAden0_->model()->columnCount() - 1);
    return true;
  }
  if (e.key() == Qt::Key_Home) {
    // While the left grid is hidden, Home goes to the first column of the right one instead.
    go(dgAden0_->isVisible() ? dgAden0_ : dgAden1_, ctrl ? 0 : row, 0);
    return true;
  }
  return false;
}

// Handles the events of the guide, the buttons, the titles and the grids in that order. Returning
// true stops the event there; whatever nobody uses goes on to ScreenWindow.
bool TfmAden::eventFilter(QObject* watched, QEvent* event) {
  if (watched == plContext_ && event->type() == QEvent::MouseButtonDblClick) {
    // The guide has no cell of its own, so the current one of the right grid is used.
    dgAden0DblClick(dgAden1_);
    return true;
  }
  // The right button on "チェック馬" and its "▼": the check-type menu; on
  // "調教師" and "騎手": the count summary of trainers or jockeys.
  if (event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
    const QString name = watched->objectName();
    if (name == QLatin1String("spbCheckUma") || name == QLatin1String("spbSelCheckType")) {
      mmSelCheckTypeClick();
      return true;
    }
    if (name == QLatin1String("spbChokF") || name == QLatin1String("spbKisiF")) {
      // Kinds 0 and 1 are the jockey and trainer tabs of the summary.
      ShowSummary(name == QLatin1String("spbKisiF") ? 0 : 1);
      return true;
    }
  }
  // A press on a title sorts by its item; with Ctrl, or the right button,
  // within each race.
  if (event->type() == QEvent::MouseButtonPress) {
    for (QTableView* g : {dgAden0_, dgAden1_}) {
      // The header is recognised by its viewport, and the position of the press is relative to
      // that same viewport, as logicalIndexAt expects.
      if (watched != g->horizontalHeader()->viewport()) continue;
      const auto* e = static_cast<QMouseEvent*>(event);
      const bool byRace =
          e->button() == Qt::RightButton || (e->modifiers() & Qt::ControlModifier) != 0;
      TitleClicked(g, g->horizontalHeader()->logicalIndexAt(e->position().toPoint()), byRace);
      return true;
    }
  }
  if (event->type() == QEvent::KeyPress && (watched == dgAden0_ || watched == dgAden1_)) {
    auto* grid = static_cast<QTableView*>(watched);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Moving between the grids comes before the shortcuts. Those compare the modifiers exactly, so
    // Ctrl+Shift+F is not taken for Ctrl+F.
    if (MoveBetweenGrids(grid, *key)) return true;
    if (key->key() == Qt::Key_F && key->modifiers() == Qt::ControlModifier) {
      pmSelItClick(grid);
      return true;
    }
    if (key->key() == Qt::Key_M && key->modifiers() == Qt::ControlModifier) {
      pmMarkUpperClick(22);
      return true;
    }
    if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::ShiftModifier) {
      pmUnSelectClick();
      return true;
    }
    if (key->key() == Qt::Key_A && key->modifiers() == Qt::ControlModifier) {
      pmSelAllClick(grid);
      return true;
    }
    if (key->key() == Qt::Key_V && key->modifiers() == Qt::ControlModifier) {
      mnClipInClick();
      return true;
    }
  }
  // The keys that child windows share are handled for all four views. Enter differs: the summary
  // grid extracts its row, the runner grids act as on a double click, and the summary list gets no
  // handler.
  if (watched == dgAden0_ || watched == dgAden1_ || watched == dgAdenS_ || watched == lbxAden_) {
    ChildWindowKeys keys;
    keys.functionKey = [this](int code) { RunFKey(code); };
    keys.close = [this] { Escape(); };
    keys.stepTab = [this](int step) { StepTab(step); };
    if (watched == dgAdenS_) {
      keys.enter = [this] { SummaryEnter(); };
    } else if (watched != lbxAden_) {
      keys.enter = [this, watched] {
        // The current cell is read when Enter is pressed, and without one nothing happens.
        const QModelIndex at = static_cast<QTableView*>(watched)->currentIndex();
        if (at.isValid()) dgAden0DblClick(static_cast<QTableView*>(watched));
      };
    }
    if (FilterChildWindowKey(event, keys)) return true;
  }
  return ScreenWindow::eventFilter(watched, event);
}

}  // namespace zelq
