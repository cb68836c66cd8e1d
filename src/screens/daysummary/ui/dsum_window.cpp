/*
 * Builds and runs the day summary window: sort and filter buttons, tabs, a main grid with a
 * balance grid below it, an odds panel and a menu bar. A user action changes the core's data or
 * settings and then ends in BuildGrid where columns, sizes or the row count can change, or in
 * RepaintGrids where just the look of the cells does; the grids fetch their cells through
 * callbacks while painting. busy_ keeps signals raised by the code itself from starting a further
 * rebuild. RaceDayMenu and ParentNode have to be set before ShowDay, which registers the window
 * and loads the day.
 */
#include "screens/daysummary/ui/dsum_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QUrl>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

#include "app/function_keys.h"
#include "app/screen_registry.h"
#include "app/shell_geometry.h"
#include "app/tvlm.h"
#include "intake/realtime_fetch.h"
#include "app/ui/child_windows.h"
#include "app/ui/wait_window.h"
#include "bets/bet_imports.h"
#include "bets/fo_read.h"
#include "bets/ui/fo_read_dialog.h"
#include "foundation/file_chooser.h"
#include "foundation/input_dialogs.h"
#include "foundation/input_text.h"
#include "foundation/text_files.h"
#include "foundation/text_trim.h"
#include "foundation/date_texts.h"
#include "foundation/mark_colors.h"
#include "foundation/number_texts.h"
#include "foundation/screen_scale.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/flow_layout.h"
#include "foundation/ui/qt_text.h"
#include "app/open_screens.h"
#include "screens/daysummary/dsum_clicks.h"
#include "screens/daysummary/dsum_balance_import.h"
#include "screens/daysummary/dsum_columns.h"
#include "screens/daysummary/dsum_odds_update.h"
#include "screens/daysummary/dsum_output.h"
#include "screens/daysummary/dsum_popup.h"
#include "screens/daysummary/ui/dsum_output_menu.h"
#include "userdata/comment_edit.h"
#include "userdata/marks_race.h"
#include "screens/daysummary/dsum_settings.h"
#include "screens/daysummary/ui/dsum_grid_view.h"
#include "screens/raceday/dden_race_day_commands.h"
#include "screens/raceday/dden_race_day_menu.h"

namespace zelq {
namespace {

// Tool buttons take no focus, so a click on one leaves the keyboard with the grid and its event
// filter.
QToolButton* DsumButton(QWidget* parent, const char* name, const char8_t* caption, const char8_t* hint = nullptr) {
  auto* b = new QToolButton(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setText(Q(caption));
  if (hint != nullptr) b->setToolTip(Q(hint));
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

// The captions of the main and the additional display item.
QStringList DsumDispItems() {
  // The position in this list is what gets stored: BuildOddsPanel writes the combo index into the
  // settings. The 25 entries have indexes 0 to 24, with the first horse mark at 5, the first
  // external index at 13 and its rank at 14. Inserting an entry in the middle would change the
  // meaning of saved values, and a longer list needs a higher clamp in BuildOddsPanel.
  QStringList l = {Q(u8"単勝オッズ"), Q(u8"複勝下限オッズ"), Q(u8"単勝人気"), Q(u8"複勝人気"), Q(u8"全馬印")};
  for (int n = 1; n <= 8; ++n) l << Q(u8"馬印") + QString::number(n) + " :" + ToQString(MarkSymbolText(n));
  for (int n = 1; n <= 4; ++n) {
    l << Q(u8"外部指数") + ToQString(ZenkakuDigits(n)) << Q(u8"外部指数順") + ToQString(ZenkakuDigits(n));
  }
  l << Q(u8"マイニング順位") << Q(u8"馬番") << Q(u8"着順") << Q(u8"対戦型マイ順");
  return l;
}

QStringList DsumFukaItems() {
  // Stored by index like the main items, but with 19 entries, 0 to 18: the horse marks start at 5,
  // the external index ranks at 13 and the mining rank is 17.
  QStringList l = {Q(u8"(なし)"), Q(u8"馬番"), Q(u8"単人気"), Q(u8"複人気"), Q(u8"着順")};
  for (int n = 1; n <= 8; ++n) l << Q(u8"馬印") + QString::number(n) + " :" + ToQString(MarkSymbolText(n));
  for (int n = 1; n <= 4; ++n) l << Q(u8"外部指数順") + QString::number(n);
  l << Q(u8"マイニング順位") << Q(u8"対戦型マイ順");
  return l;
}

}  // namespace

TfmDsum::TfmDsum(QWidget* parent) : QWidget(parent) {
  setObjectName("fmDsum");
  setWindowTitle(Q(u8"出馬表・本日集計"));
  // Closing deletes the window, so the destructor has to undo each registration made outside it.
  setAttribute(Qt::WA_DeleteOnClose);
  setAcceptDrops(true);
  auto* top = new QVBoxLayout(this);
  top->setContentsMargins(2, 2, 2, 2);
  // The tool bar goes on in a second row where the window is narrow.
  auto* bar = new FlowLayout;
  BuildToolBar(bar);
  top->addLayout(bar);

  tcDsum_ = new QTabBar(this);
  tcDsum_->setObjectName("tcDsum");
  tcDsum_->setFocusPolicy(Qt::NoFocus);
  for (int t = 0; t < kDsumTabs; ++t) tcDsum_->addTab(ToQString(DsumTabCaption(t)));
  top->addWidget(tcDsum_);
  grid_ = new DsumGridView([this](int col, int row) { return DsumGridCell(core_, state_, col, row); },
                           [this](int col) {
                             // Left columns hold item codes, and which code stands in which column
                             // depends on the items switched on. Codes 11 and 12 are the long and
                             // the short course group marks; the tab's own columns, from LeftCount
                             // on, give -1 and so no labels.
                             const int code = col < core_.LeftCount ? core_.LeftItemAt(col) : -1;
                             return code == 11 ? 1 : code == 12 ? 2 : 0;
                           },
                           this);
  grid_->setObjectName("dgDsum");
  top->addWidget(grid_, 1);
  noData_ = new QLabel(Q(u8"データがありません"), this);
  noData_->setObjectName("plMain");
  noData_->setAlignment(Qt::AlignCenter);
  noData_->hide();
  top->addWidget(noData_, 1);

  plShushi_ = new QWidget(this);
  plShushi_->setObjectName("plShushi");
  auto* shushi = new QVBoxLayout(plShushi_);
  shushi->setContentsMargins(0, 0, 0, 0);
  // An empty label function is allowed here: the delegate then takes kind 0 for each column.
  balance_ = new DsumGridView([this](int col, int row) { return DsumBalanceCell(core_, state_, col, row); }, {},
                              plShushi_);
  balance_->setObjectName("dgDsumS");
  balance_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  balance_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  balance_->setFocusPolicy(Qt::NoFocus);
  shushi->addWidget(balance_);
  top->addWidget(plShushi_);
  // The two grids keep to the same left column.
  connect(grid_->horizontalScrollBar(), &QScrollBar::valueChanged, balance_->horizontalScrollBar(),
          &QScrollBar::setValue);

  plNinkiOdds_ = new QWidget(this);
  plNinkiOdds_->setObjectName("plNinkiOdds");
  auto* odds = new QHBoxLayout(plNinkiOdds_);
  odds->setContentsMargins(0, 0, 0, 0);
  BuildOddsPanel(odds);
  top->addWidget(plNinkiOdds_);
  BuildMenus(top);

  // Connected after the tabs were added, because the first addTab already emits currentChanged.
  // SelectTab sets busy_ while it moves the tab bar and does the rebuild itself.
  connect(tcDsum_, &QTabBar::currentChanged, this, [this](int t) {
    if (busy_) return;
    tab_ = t;
    core_.StartTab = t;
    BuildGrid();
  });
  connect(grid_, &QTableView::pressed, this, [this](const QModelIndex& at) { CellPressed(at.column(), at.row()); });
  // The index of the signal isn't needed: the press that came before it has already stored the
  // cell in ClickCol and ClickRow.
  connect(grid_, &QTableView::doubleClicked, this, [this] { DoubleClicked(); });
  // The cells are painted from state_, so the cursor is copied there first. The row comparison has
  // to come before the assignment, or no move would be noticed.
  connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& now) {
    const bool rowMoved = now.row() != state_.currentRow;
    state_.currentRow = now.row();
    state_.currentCol = now.column();
    // The line cursor underlines the whole current row: the row left and the
    // row reached are both painted again.
    if (rowMoved && core_.IsOn(dsum_flag::kLineCursor)) grid_->Repaint();
  });
  grid_->installEventFilter(this);
  // Which button pressed a cell: only the left one sorts by a title.
  grid_->viewport()->installEventFilter(this);
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(grid_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { PopupGridMenu(grid_->viewport()->mapToGlobal(at)); });
  // The frozen columns are a separate view that receives its own mouse events, found by the object
  // name DsumGridView gives it. Without the same filter and context menu here, presses on the
  // first columns would leave pressButton_ stale and a right click would open nothing.
  if (auto* frozen = grid_->findChild<QTableView*>(QStringLiteral("frozenColumns"))) {
    frozen->viewport()->installEventFilter(this);
    frozen->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(frozen, &QWidget::customContextMenuRequested, this,
            [this, frozen](const QPoint& at) { PopupGridMenu(frozen->viewport()->mapToGlobal(at)); });
  }
  // The window filters its own events as well, so the keys also work while the grid is hidden for
  // want of data and can't hold the focus.
  installEventFilter(this);
  // Paired with Remove in the destructor; without that the receiver list would go on holding a
  // deleted window.
  Shared().receivers().Add(this);
  BuildGrid();
}

TfmDsum::~TfmDsum() {
  TVLM& v = Vlm();
  Shared().receivers().Remove(this);
  // The function keys may have been taken over by another window since, so they are reset just
  // when this one still holds them.
  if (v.FunctionKeys.window() == static_cast<void*>(this)) v.ResetFunctionKeys();
  // OwnNode stays 0 until ShowDay has run, and the history may have dropped the node already,
  // hence both tests.
  if (OwnNode != 0 && v.IsHistoryNode(OwnNode)) v.RemoveHistoryNode(OwnNode);
}

void TfmDsum::BuildToolBar(FlowLayout* bar) {
  struct Sort {
    const char* name;
    const char8_t* caption;
    const char8_t* hint;
  };
  auto* sortLabel = new QLabel(Q(u8"ソート"), this);
  sortLabel->setToolTip(Q(u8"ソート状態は保存されます"));
  bar->addWidget(sortLabel);
  // The position in the list is the sort kind handed to the core: place is 0, time 1, odds 8.
  // ShowSortButton compares the same positions with SortKind, so a button added in the middle
  // would shift the kinds after it.
  int kind = 0;
  for (const Sort s : {Sort{"spbSort", u8"場所", u8"場所別レース番号順"}, Sort{"spbSortTime", u8"時刻", u8"発走時刻順"},
                       Sort{"spbSortClass", u8"クラス", u8"クラス順"}, Sort{"spbSortKyori", u8"距離", u8"コース・距離順"},
                       Sort{"spbSortTousu", u8"頭数", u8"頭数順"}, Sort{"spbSortRMark1", u8"Ｒ印1", u8"レース印１順"},
                       Sort{"spbSortRMark2", u8"R2", u8"レース印２順"}, Sort{"spbSortRMark3", u8"Ｒ3", u8"レース印３順"},
                       Sort{"spbSortOdds1", u8"オッズ", u8"１番人気馬の単勝オッズ順"}}) {
    QToolButton* b = DsumButton(this, s.name, s.caption, s.hint);
    b->setCheckable(true);
    sortButtons_[static_cast<size_t>(kind)] = b;
    // A checkable button flips itself on a click, even when it was already down; ShowSortButton,
    // called by SortEntries, then sets all the buttons from the core's SortKind.
    connect(b, &QToolButton::clicked, this, [this, kind] { SortEntries(kind); });
    bar->addWidget(b);
    ++kind;
  }
  plSelPlace_ = new QWidget(this);
  plSelPlace_->setObjectName("plSelPlace");
  auto* place = new QHBoxLayout(plSelPlace_);
  place->setContentsMargins(0, 0, 0, 0);
  place->addWidget(new QLabel(Q(u8"場所"), plSelPlace_));
  plSelPlace_->setToolTip(Q(u8"場所でレースを絞る"));
  // clicked is used instead of toggled: it comes once for a user's click, after the button group
  // has released the other buttons, so FilterClicked reads a settled state. Setting a button from
  // code starts no filtering.
  auto filter = [this](QToolButton* b) {
    b->setCheckable(true);
    connect(b, &QToolButton::clicked, this, [this] { FilterClicked(); });
  };
  // One button of a group is always down: pressing the down one keeps it.
  auto group = [this](std::initializer_list<QToolButton*> buttons, bool exclusive) {
    auto* g = new QButtonGroup(this);
    g->setExclusive(exclusive);
    for (QToolButton* b : buttons) g->addButton(b);
    if (!exclusive) {
      // At most one down.
      connect(g, &QButtonGroup::buttonToggled, this, [g](QAbstractButton* on, bool checked) {
        // Releasing a button below raises this signal again with checked false, which ends here.
        if (!checked) return;
        for (QAbstractButton* other : g->buttons()) {
          if (other != on) other->setChecked(false);
        }
      });
    }
  };
  QToolButton* all = DsumButton(plSelPlace_, "spbSelPlaceA", u8"全場");
  filter(all);
  all->setChecked(true);
  place->addWidget(all);
  for (size_t i = 0; i < placeButtons_.size(); ++i) {
    // The captions stay empty until LoadDay knows the day's places; it also hides the buttons the
    // day doesn't need.
    placeButtons_[i] = DsumButton(plSelPlace_, StrFormat("spbSelPlace%d", static_cast<int>(i + 1)).c_str(), u8"");
    filter(placeButtons_[i]);
    place->addWidget(placeButtons_[i]);
  }
  group({all, placeButtons_[0], placeButtons_[1], placeButtons_[2]}, true);
  bar->addWidget(plSelPlace_);
  for (const Sort s : {Sort{"spbSelTD", u8"全", u8"芝・ダート・障害全て"}, Sort{"spbSelT", u8"芝", u8"芝のレースのみ"},
                       Sort{"spbSelD", u8"ダ", u8"ダートのレースのみ"}, Sort{"spbSelAllC", u8"全", nullptr},
                       Sort{"spbSelEnd", u8"確定", u8"終了したレースのみ表示"},
                       Sort{"spbSelNotEnd", u8"未確", u8"終了していないレースのみ表示"}}) {
    QToolButton* b = DsumButton(this, s.name, s.caption, s.hint);
    filter(b);
    // The object name is also the lookup key. FilterClicked asks for the buttons by the same
    // literals, so a renamed button has to be renamed there too.
    filterButtons_[s.name] = b;
    bar->addWidget(b);
  }
  filterButtons_["spbSelTD"]->setChecked(true);
  filterButtons_["spbSelAllC"]->setChecked(true);
  group({filterButtons_["spbSelTD"], filterButtons_["spbSelT"], filterButtons_["spbSelD"]}, true);
  group({filterButtons_["spbSelAllC"], filterButtons_["spbSelEnd"], filterButtons_["spbSelNotEnd"]}, true);
  bar->addWidget(new QLabel(Q(u8"万馬券"), this));
  spbDispManken_ = DsumButton(this, "spbDispManken", u8"表示", u8"万馬券の配当のみ表示");
  spbDispManken_->setCheckable(true);
  // This switch changes what the payout cells show and leaves the rows alone, so a repaint is
  // enough. The button spbSelManken further on filters the races instead.
  connect(spbDispManken_, &QToolButton::toggled, this, [this](bool on) {
    state_.manken = on;
    RepaintGrids();
  });
  bar->addWidget(spbDispManken_);
  for (const Sort s : {Sort{"spbSelManken", u8"選択", u8"万馬券配当のレースのみ表示"},
                       Sort{"spbBuy", u8"買い目", u8"買い目のあるレースのみ表示"},
                       Sort{"spbWin5", u8"WIN5", u8"WIN5対象レースのみ表示"},
                       Sort{"spbRMark1", u8"Ｒ印1", u8"レース印１ が設定されているレースのみ表示"},
                       Sort{"spbRMark2", u8"R2", u8"レース印２ が設定されているレースのみ表示"},
                       Sort{"spbRMark3", u8"R3", u8"レース印３ が設定されているレースのみ表示"}}) {
    QToolButton* b = DsumButton(this, s.name, s.caption, s.hint);
    filter(b);
    filterButtons_[s.name] = b;
    if (std::string_view(s.name) == "spbWin5") spbWin5_ = b;
    bar->addWidget(b);
  }
  // Tickets and WIN5 share the one field Filters.tickets, so they can't both be down; unlike in
  // the exclusive groups, both may be up, which means any race.
  group({filterButtons_["spbBuy"], spbWin5_}, false);
  spbCKTypeName_ = DsumButton(this, "spbCKTypeName", u8"タイプ名", u8"チェック種牡馬をタイプ名で表示する");
  spbCKTypeName_->setCheckable(true);
  connect(spbCKTypeName_, &QToolButton::toggled, this, [this](bool on) {
    state_.typeName = on;
    RepaintGrids();
  });
  bar->addWidget(spbCKTypeName_);
  spbSetLeftItems_ = DsumButton(this, "spbSetLeftItems", u8"表示項目▼");
  connect(spbSetLeftItems_, &QToolButton::clicked, this, [this] { PopupLeftItems(); });
  bar->addWidget(spbSetLeftItems_);
  QToolButton* close = DsumButton(this, "spbClose", u8"閉じる");
  connect(close, &QToolButton::clicked, this, [this] { CloseWindow(); });
  bar->AddPushedRight(close);
}

void TfmDsum::BuildOddsPanel(QHBoxLayout* row) {
  QPushButton* update = new QPushButton(Q(u8"オッズ更新"), plNinkiOdds_);
  update->setObjectName("spbUpdateTOdds");
  update->setToolTip(Q(u8"最新の単勝オッズを取得する"));
  update->setFocusPolicy(Qt::NoFocus);
  connect(update, &QPushButton::clicked, this, [this] { UpdateOdds(); });
  row->addWidget(update);
  lbOddsRange_ = new QLabel(plNinkiOdds_);
  lbOddsRange_->setObjectName("lbOddsRange");
  row->addWidget(lbOddsRange_);
  QPushButton* range = new QPushButton(Q(u8"変更"), plNinkiOdds_);
  range->setObjectName("spbSetOddsRange");
  range->setFocusPolicy(Qt::NoFocus);
  connect(range, &QPushButton::clicked, this, [this] { SetOddsRange(); });
  lbOddsRange_->installEventFilter(this);
  row->addWidget(range);
  ckbOddsRangeColor_ = new QCheckBox(Q(u8"単勝範囲で色分け"), plNinkiOdds_);
  ckbOddsRangeColor_->setObjectName("ckbOddsRangeColor");
  ckbOddsResColor_ = new QCheckBox(Q(u8"結果で色分け"), plNinkiOdds_);
  ckbOddsResColor_->setObjectName("ckbOddsResColor");
  ckbOddsResColor_->setToolTip(Q(u8"１～３着馬のオッズを色分け表示する"));
  for (QCheckBox* c : {ckbOddsRangeColor_, ckbOddsResColor_}) {
    c->setFocusPolicy(Qt::NoFocus);
    row->addWidget(c);
  }
  // State is set before the signal is connected, here and for the combo boxes below, so filling in
  // the saved settings isn't taken for a change by the user.
  ckbOddsRangeColor_->setChecked(core_.IsOn(dsum_flag::kRangeColor));
  ckbOddsResColor_->setChecked(core_.IsOn(dsum_flag::kResultColor));
  connect(ckbOddsRangeColor_, &QCheckBox::toggled, this, [this](bool on) {
    core_.WindowFlag.SetOn(dsum_flag::kRangeColor, on);
    RepaintGrids();
  });
  connect(ckbOddsResColor_, &QCheckBox::toggled, this, [this](bool on) {
    core_.WindowFlag.SetOn(dsum_flag::kResultColor, on);
    RepaintGrids();
  });
  ShowOddsRange();
  row->addWidget(new QLabel(Q(u8"主表示項目"), plNinkiOdds_));
  cbxDispItem_ = new QComboBox(plNinkiOdds_);
  cbxDispItem_->setObjectName("cbxDispItem");
  cbxDispItem_->addItems(DsumDispItems());
  row->addWidget(cbxDispItem_);
  row->addWidget(new QLabel(Q(u8"付加表示項目"), plNinkiOdds_));
  cbxFukaItem_ = new QComboBox(plNinkiOdds_);
  cbxFukaItem_->setObjectName("cbxFukaItem");
  cbxFukaItem_->addItems(DsumFukaItems());
  row->addWidget(cbxFukaItem_);
  row->addStretch();
  // The saved number is held within the list, so a stored 30 selects entry 24 here and entry 18 in
  // the second box.
  cbxDispItem_->setCurrentIndex(std::clamp(core_.WindowFlag.Number(dsum_flag::kDispItem, 2), 0, 24));
  cbxFukaItem_->setCurrentIndex(std::clamp(core_.WindowFlag.Number(dsum_flag::kFukaItem, 2), 0, 18));
  connect(cbxDispItem_, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (busy_ || i < 0) return;
    // Written as exactly two digits, since the setting is a two-character slice that is read back
    // with length 2: index 5 is stored as 05 and index 12 as 12.
    core_.WindowFlag.SetSlice(dsum_flag::kDispItem, StrFormat("%2.2d", i));
    BuildGrid();
  });
  connect(cbxFukaItem_, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (busy_ || i < 0) return;
    core_.WindowFlag.SetSlice(dsum_flag::kFukaItem, StrFormat("%2.2d", i));
    BuildGrid();
  });
}

void TfmDsum::BuildMenus(QVBoxLayout* layout) {
  auto* bar = new QMenuBar(this);
  // The text after the tab in a caption just shows the key in the menu. The function keys
  // themselves arrive through FunctionKeyPressed, so a key changed in one place has to be changed
  // in the other.
  auto item = [this](QMenu* m, const char* name, const char8_t* caption, std::function<void()> run,
                     QKeySequence key = {}) {
    QAction* a = m->addAction(Q(caption));
    a->setObjectName(QString::fromLatin1(name));
    if (!key.isEmpty()) a->setShortcut(key);
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(a, &QAction::triggered, this, std::move(run));
    return a;
  };
  QMenu* file = bar->addMenu(Q(u8"ファイル(&F)"));
  item(file, "mmReload", u8"再読込み(&R)\tF5", [this] { LoadDay(); })->setToolTip(Q(u8"結果等のデータを読み込みなおす"));
  item(file, "mmTextOut", u8"テキスト出力(&O)\tF8", [this] { PopupOutputMenu(); });
  mmSelUMarkNo_ = file->addMenu(Q(u8"CSV形式出力時の馬印"));
  mmSelUMarkNo_->setObjectName("mmSelUMarkNo");
  auto* markSets = new QActionGroup(mmSelUMarkNo_);
  for (int set = 1; set <= 8; ++set) {
    QAction* a = mmSelUMarkNo_->addAction(Q(u8"馬印") + ToQString(ZenkakuDigits(set)));
    a->setObjectName(QStringLiteral("mmSelUMark%1").arg(set));
    a->setCheckable(true);
    a->setActionGroup(markSets);
    connect(a, &QAction::triggered, this, [this, set] { core_.CsvMarkSet = set; });
  }
  // Captions, enabled state and the tick are taken anew each time the submenu opens, because the
  // mark sets can change while the window is up.
  connect(mmSelUMarkNo_, &QMenu::aboutToShow, this, [this] { PrepareCsvMarkMenu(); });
  PrepareCsvMarkMenu();
  item(file, "N31", u8"速報単複オッズデータをダウンロードする\tF11", [this] { UpdateOdds(); });
  item(file, "mmDownloadJvRtds", u8"JV速報成績データをダウンロードする\tF10", [this] { DownloadResults(); });
  file->addSeparator();
  item(file, "Close1", u8"本日集計を閉じる(&X)\tF12", [this] { CloseWindow(); });

  QMenu* focus = file->addMenu(Q(u8"買い目ファイルを読み込んで一時的に収支を集計する"));
  item(focus, "mmReadFocusCsv", u8"買い目CSV形式", [this] { ReadFocusCsv(); });
  focus->addSeparator();
  for (const auto& [name, caption, flag] :
       {std::tuple{"mmCheckCsvFocus", u8" [設定] 読み込む前に買い目の内容を確認する", dsum_flag::kCheckCsvFocus},
        std::tuple{"mmCsvFocus100Yn", u8" [設定] 金額が無い買い目は100円を設定する", dsum_flag::kCsvFocus100Yn},
        std::tuple{"mmClearAllFocus", u8" [設定] 読込時に既存の収支を全てクリアする", dsum_flag::kClearAllFocus}}) {
    QAction* a = focus->addAction(Q(caption));
    a->setObjectName(QString::fromLatin1(name));
    a->setCheckable(true);
    a->setChecked(core_.IsOn(flag));
    // flag is copied by an init capture because a structured binding can't be captured by its
    // plain name before C++20.
    connect(a, &QAction::toggled, this, [this, flag = flag](bool on) { core_.WindowFlag.SetOn(flag, on); });
  }
  // The balance tab is selected afterwards, which rebuilds the grids and shows the cleared
  // figures.
  item(file, "mmClearAllFocusSum", u8"収支を一時的にクリアする", [this] {
    core_.ClearTempBalance();
    SelectTab(kDsumBalanceTab);
  });

  QMenu* view = bar->addMenu(Q(u8"表示(&V)"));
  item(view, "mmSetLeftItems", u8"画面左表示項目の設定", [this] { PopupLeftItems(); });
  item(view, "mmStopHighLight", u8"ハイライト表示のリセット", [this] { ResetHighlights(); });
  item(view, "mmPlog", u8"本日収支(レース収支検索画面)\tShift+F7", [this] { OpenDayPlog(); });
  view->addSeparator();
  for (const auto& [name, caption, tally] :
       {std::tuple{"mmDrnkKisi", u8"騎手別成績集計(全着順確定成績のみ対象)", 0},
        std::tuple{"mmDrnkChok", u8"調教師別成績集計(全着順確定成績のみ対象)", 1},
        std::tuple{"mmDrnkSire", u8"種牡馬別成績集計(全着順確定成績のみ対象)", 4},
        std::tuple{"mmDrnkOwner", u8"馬主別成績集計(全着順確定成績のみ対象)", 5}}) {
    item(view, name, caption, [this, tally = tally] { OpenDayAnalysis(tally); });
  }

  QMenu* settings = bar->addMenu(Q(u8"この画面の設定(&C)"));
  struct Check {
    const char* name;
    const char8_t* caption;
    int flag;
    int effect;  // 0 repaint, 1 rebuild, 2 reload
  };
  // The effect says how much has to be redone. Stripes and the line cursor change painting alone,
  // larger texts and digit grouping change fonts or widths, and the final popularity switch
  // changes what is read. A reload ends in BuildGrid, so one branch is enough for each setting.
  for (const Check c : {Check{"mmUseStripe", u8"背景色をストライプ表示にする", dsum_flag::kStripe, 0},
                        Check{"mmUseLineCursor", u8"カーソル行のアンダーラインを表示する", dsum_flag::kLineCursor, 0},
                        Check{"mmLarge", u8"この画面の表以外の文字等をを拡大する", dsum_flag::kLarge, 1},
                        Check{"mmDIv3Keta", u8"金額項目を３桁ごとに区切る(表示、整形テキスト出力)", dsum_flag::kDiv3Keta, 1},
                        Check{"mmNoResNinki", u8"確定人気を読み込まない", dsum_flag::kNoResNinki, 2}}) {
    QAction* a = settings->addAction(Q(c.caption));
    a->setObjectName(QString::fromLatin1(c.name));
    a->setCheckable(true);
    a->setChecked(core_.IsOn(c.flag));
    connect(a, &QAction::toggled, this, [this, c](bool on) {
      core_.WindowFlag.SetOn(c.flag, on);
      if (c.effect == 2) LoadDay();
      else if (c.effect == 1) BuildGrid();
      else RepaintGrids();
    });
  }
  layout->setMenuBar(bar);
  // The reopening is put off to the next turn of the event loop, when the menu whose item was just
  // chosen has finished closing.
  pmTextOut_ = BuildDsumOutputMenu(this, core_,
                                   {[this](int tag) { pmTextOutSClick(tag); }, [this](int tag) { pmOutTextClick(tag); },
                                    [this] { QTimer::singleShot(0, this, [this] { PopupOutputMenu(); }); }});
}

void TfmDsum::PopupOutputMenu() {
  // The call may come from a timer, so the window can have been hidden in the meantime.
  if (isVisible()) pmTextOut_->popup(mapToGlobal(QPoint(20, 40)));
}

namespace {

// The hourglass while an output writer runs.
void DsumOutputCursor(bool on) {
  // Qt keeps override cursors on a stack, so each call with true needs exactly one with false
  // after it.
  if (on) QApplication::setOverrideCursor(Qt::WaitCursor);
  else QApplication::restoreOverrideCursor();
}

}  // namespace

void TfmDsum::pmTextOutSClick(int tag) { DsumTextOutS(core_, tag, DsumOutputCursor); }

void TfmDsum::pmOutTextClick(int tag) { DsumOutText(core_, tag, DsumOutputCursor); }

// The menu is made at the first call and kept; the ticks are set again at each call. A caption's
// position is its item code, the same code that LeftItemAt returns and that indexes LeftHidden, so
// the order can't be changed freely.
void TfmDsum::PopupLeftItems() {
  static const char8_t* const kCaptions[kDsumLeftItems] = {
      u8"場所", u8"レース番号", u8"レース名", u8"時刻", u8"コース", u8"馬場状態", u8"頭数", u8"レース印１",
      u8"レース印２", u8"レース印３", u8"単勝シェアの標準偏差", u8"コースグループマーク", u8"コースグループマークS",
      u8"成績取得状態"};
  if (pmSetLeftItems_ == nullptr) {
    pmSetLeftItems_ = new QMenu(Q(u8"左共通表示項目の設定"), this);
    pmSetLeftItems_->setObjectName("pmSetLeftItems");
    for (int code = 0; code < kDsumLeftItems; ++code) {
      QAction* a = pmSetLeftItems_->addAction(Q(kCaptions[code]));
      a->setCheckable(true);
      a->setData(code);
      // Place and race number, codes 0 and 1, can't be switched off; the loop below shows them
      // ticked whatever LeftHidden holds.
      a->setEnabled(code >= 2);
      connect(a, &QAction::triggered, this, [this, code](bool checked) {
        core_.LeftHidden[static_cast<size_t>(code)] = !checked;
        BuildGrid();
        // Popped up again, so that several items can be switched in a row.
        QTimer::singleShot(0, this, [this] { PopupLeftItems(); });
      });
    }
  }
  // setChecked doesn't emit triggered, so bringing the ticks up to date changes no setting and
  // can't pop the menu up again.
  for (QAction* a : pmSetLeftItems_->actions()) {
    const int code = a->data().toInt();
    a->setChecked(code < 2 || !core_.LeftHidden[static_cast<size_t>(code)]);
  }
  if (isVisible()) pmSetLeftItems_->popup(spbSetLeftItems_->mapToGlobal(QPoint(0, spbSetLeftItems_->height())));
}

// Works out fonts, columns and sizes from the current tab and settings, hands them to both grids
// and shows the panels that belong to the tab. The previous busy_ is put back at the end instead
// of false, so a caller that set it keeps its protection. Safe to call repeatedly, since nothing
// is derived from the result of an earlier call.
void TfmDsum::BuildGrid() {
  const bool wasBusy = busy_;
  busy_ = true;
  TVLM& v = Vlm();
  const int u = std::max(1, v.GridFontSize(0));
  QFont gridFont = font();
  gridFont.setPointSize(std::max(6, v.GridFontSize(1)));
  grid_->setFont(gridFont);
  balance_->setFont(gridFont);
  // Texts other than the grids enlarged while "拡大" is on.
  const int scale = core_.IsOn(dsum_flag::kLarge) ? GetLargeScalePercent() : 100;
  // The size starts from the application font and not from the window's own, so repeated rebuilds
  // don't enlarge it further each time. At 150 percent, 9 points would become 13.5.
  QFont barFont = QApplication::font();
  barFont.setPointSizeF(barFont.pointSizeF() * scale / 100.0);
  // The grids and their direct children are passed over, so the frozen columns keep the grid font
  // they inherit.
  for (QWidget* w : findChildren<QWidget*>()) {
    if (w != grid_ && w != balance_ && w->parentWidget() != grid_ && w->parentWidget() != balance_) w->setFont(barFont);
  }
  state_.tab = tab_;
  // Has to come first: LeftCount and LeftItemAt, read from here on, depend on the list it makes.
  core_.BuildLeftItems();
  std::vector<int> chars;
  for (int c = 0; c < core_.LeftCount; ++c) chars.push_back(DsumLeftWidth(core_.LeftItemAt(c)));
  const std::vector<int> tabChars = DsumTabWidths(core_, tab_);
  chars.insert(chars.end(), tabChars.begin(), tabChars.end());
  // A column is its width in characters times the unit plus this padding. With a unit of 10 and a
  // CellSize of 2 the padding is 6, and a column of 8 characters becomes 86 pixels.
  const int pad = v.MainWindow.CellSize + 4;
  state_.widths.clear();
  for (int w : chars) state_.widths.push_back(u * w + pad);
  if (tab_ == 9 && !state_.widths.empty()) {
    // The comment column takes the rest of the width.
    int others = 0;
    for (size_t i = 0; i + 1 < state_.widths.size(); ++i) others += state_.widths[i];
    int rest = grid_->viewport()->width() - others - 4;
    // Too little room gives the column a fixed generous width, and the grid scrolls sideways. With
    // unit 10, padding 6, a viewport of 1000 and other columns of 700, the rest is 296, below the
    // limit of 324, so the width becomes 606; other columns of 500 leave 496, which is kept.
    if (rest < u * 32 + 4) rest = u * 60 + pad;
    state_.widths.back() = rest;
  }
  const int rowHeight = 2 * u + 2;
  // One row more than there are races, for the title row 0. Race rows therefore start at 1.
  grid_->Rebuild(core_.RowCount() + 1, state_.widths, rowHeight);
  balance_->Rebuild(2, state_.widths, rowHeight);
  // Up to two columns are frozen, fewer when the left part has fewer. Both grids get the same
  // count and the same widths, so their columns stay in line when scrolled.
  grid_->SetFrozenColumns(std::min(2, core_.LeftCount));
  balance_->SetFrozenColumns(std::min(2, core_.LeftCount));
  plShushi_->setVisible(DsumShowsBalanceGrid(tab_));
  // Two rows of 2u + 2 and 5 pixels to spare: with u = 10 that is 49 for rows of 22.
  plShushi_->setFixedHeight(4 * u + 9);
  plNinkiOdds_->setVisible(tab_ >= 10 && tab_ <= 12);
  spbCKTypeName_->setVisible(tab_ == 4);
  busy_ = wasBusy;
  ShowRows();
}

// Shows either the grid or the notice in its place. Without a valid cursor the grid gets one on
// the first race row, in the tab's first column; the min keeps to the last column when the tab
// adds none.
void TfmDsum::ShowRows() {
  const bool any = core_.RowCount() > 0;
  grid_->setVisible(any);
  noData_->setVisible(!any);
  if (any && !grid_->currentIndex().isValid()) {
    grid_->setCurrentIndex(grid_->model()->index(1, std::min(core_.LeftCount, grid_->model()->columnCount() - 1)));
  }
  RepaintGrids();
}

void TfmDsum::ResetHighlights() {
  state_.hiKisi = -1;
  state_.hiChok = -1;
  state_.hiSire.clear();
  RepaintGrids();
}

void TfmDsum::RepaintGrids() {
  grid_->Repaint();
  balance_->Repaint();
}

// Moving the tab bar would run its handler and build the grid a second time, so busy_ is set
// around it. A tab number out of range is ignored, which leaves the current tab as it was.
void TfmDsum::SelectTab(int tab) {
  if (tab < 0 || tab >= kDsumTabs) return;
  tab_ = tab;
  core_.StartTab = tab;
  busy_ = true;
  tcDsum_->setCurrentIndex(tab);
  busy_ = false;
  BuildGrid();
}

// The count is added before the remainder because % keeps the sign in C++: from tab 0 a step of -1
// gives kDsumTabs - 1, the last tab, and from the last tab a step of 1 gives 0.
void TfmDsum::StepTab(int step) { SelectTab((tab_ + step + kDsumTabs) % kDsumTabs); }

void TfmDsum::ShowDay() {
  if (RaceDayMenu == nullptr) return;
  TVLM& v = Vlm();
  // Runs at the first showing alone: AddHistoryNode sets OwnNode, and later calls just select the
  // tab and load again. The title, the date and the saved sort kind are therefore fixed once per
  // window, and ParentNode must be right by then.
  if (OwnNode == 0) {
    ResetHighlights();
    core_.DayDate = RaceDayMenu->Day.DayDate;
    const std::string caption = SJ(u8"出馬表・本日集計(") + Date8ToJpText(core_.DayDate) + ")";
    setWindowTitle(ToQString(caption));
    OwnNode = v.AddHistoryNode(ParentNode, this, 2, caption);
    core_.SortKind = DsumSettings().SortType;
  }
  SelectTab(core_.StartTab);
  LoadDay();
  // With the line cursor in use the keyboard goes to the grid and the cursor to the first race. A
  // hidden grid, on a day without races, is left alone.
  if (core_.IsOn(dsum_flag::kLineCursor) && grid_->isVisible()) {
    grid_->setFocus();
    grid_->setCurrentIndex(grid_->model()->index(1, std::min(core_.LeftCount, grid_->model()->columnCount() - 1)));
  }
}

// Reads the day again from the race day menu, then fits the buttons to it. busy_ is dropped before
// BuildGrid, which sets it again for itself. Without a menu there is no day to read and nothing
// changes.
void TfmDsum::LoadDay() {
  if (RaceDayMenu == nullptr) return;
  busy_ = true;
  core_.LoadDay(RaceDayMenu->Day);
  // The place buttons name the day's place groups; one group needs none.
  plSelPlace_->setVisible(core_.PlaceGroupCount > 1);
  for (size_t i = 0; i < placeButtons_.size(); ++i) {
    placeButtons_[i]->setText(ToQString(PlaceName(core_.PlaceGroupCodes[i])));
    placeButtons_[i]->setVisible(static_cast<int>(i) < core_.PlaceGroupCount);
  }
  // The WIN5 button shows just when at least one leg is marked for this day.
  spbWin5_->setVisible(std::find(core_.Win5Legs.begin(), core_.Win5Legs.end(), true) != core_.Win5Legs.end());
  ShowSortButton();
  busy_ = false;
  BuildGrid();
}

// Sorting moves races between rows but adds and removes none, so the grids keep their shape and a
// repaint will do.
void TfmDsum::SortEntries(int kind) {
  core_.SortEntries(kind);
  ShowSortButton();
  RepaintGrids();
}

// Remembers the pressed cell for the double click and sorts when a title was pressed. The event
// filter has already stored the mouse button, since it sees the press before the view emits its
// signal. With no races on display nothing is remembered or sorted.
void TfmDsum::CellPressed(int col, int row) {
  if (core_.DisplayList.empty()) return;
  PrevClickRow = ClickRow;
  ClickCol = col;
  ClickRow = row;
  if (row == 0 && pressButton_ == Qt::LeftButton) {
    // One of the two column numbers is meaningful. With 5 left columns, column 7 gives left -1 and
    // tab column 2, while column 3 gives its item code and tab column -2. A negative sort kind
    // means the title doesn't sort.
    const int left = col < core_.LeftCount ? core_.LeftItemAt(col) : -1;
    const int kind = DsumTitleSortKind(tab_, left, col - core_.LeftCount);
    if (kind >= 0) SortEntries(kind);
  }
}

// Also run for Return and Enter, so both the clicked and the cursor cell are passed and
// DsumDoubleClick decides what is meant. The entry index may be used just after kNone has been
// ruled out. The request's numbers count from 1, hence the - 1 at each array access.
void TfmDsum::DoubleClicked() {
  const DsumRequest r = DsumDoubleClick(core_, state_, ClickCol, ClickRow, state_.currentCol, state_.currentRow);
  if (r.kind == DsumRequest::kNone) return;
  TDsumData& e = core_.EntryList[static_cast<size_t>(r.entryIndex)];
  const OpenContext ctx{OwnNode, this};
  switch (r.kind) {
    case DsumRequest::kRaceMark: {
      const std::string mark = ChooseRaceMark(e.RaceKey, r.number, true, true);
      if (!mark.empty()) {
        // The mark is cut to 6 bytes before it goes into the entry. An empty answer from the
        // chooser leaves the old mark in place.
        e.RaceMarks[static_cast<size_t>(r.number - 1)] = mark.substr(0, 6);
        RepaintGrids();
      }
      break;
    }
    case DsumRequest::kCourseMap: OpenCourseMap(e); break;
    case DsumRequest::kRaceCard:
      if (RaceDayMenu != nullptr) RaceDayMenu->OpenCardByRaceNo(e.PlaceCode, e.RaceNo);
      break;
    case DsumRequest::kResults: OpenResults(r.entryIndex); break;
    case DsumRequest::kHorseData:
      DispUmaData(e.TopHorses[static_cast<size_t>(r.number - 1)].UXCode.view(), ctx);
      break;
    case DsumRequest::kJockeyData:
      DispKisiData(e.Jockeys[static_cast<size_t>(r.number - 1)], ctx); break;
    case DsumRequest::kTrainerData:
      DispChokData(e.Trainers[static_cast<size_t>(r.number - 1)], ctx); break;
    case DsumRequest::kRaceComment:
      // A result of 0 asks for no repaint; otherwise the cells are drawn again to reflect the
      // edited comment.
      if (EditComment(e.RaceKey, PlaceName(e.PlaceCode) + StrFormat(" %1dR ", static_cast<int>(e.RaceNo)),
                      kEditRace) != 0) {
        RepaintGrids();
      }
      break;
    case DsumRequest::kRepaint: RepaintGrids(); break;
    case DsumRequest::kNone: break;
  }
}

void TfmDsum::OpenCourseMap(const TDsumData& e) {
  const std::string key = DsumCourseKey(e, core_.DayDate);
  if (!key.empty()) Vlm().Screens().Call(DispCourseDataReq{key}, OpenContext{OwnNode, this});
}

void TfmDsum::OpenDayPlog() {
  // A date is 8 digits; the test also turns away the empty date before a day has been shown. The
  // same date is then passed as start and end, so the period is a single day.
  if (core_.DayDate.size() != 8) return;
  Vlm().Screens().Call(DispPlogPeriodReq{core_.DayDate, core_.DayDate}, OpenContext{OwnNode, this});
}

void TfmDsum::OpenDayAnalysis(int tally) {
  DispDayRaceAnalysisReq req;
  req.tally = tally;
  // The races are taken from EntryList and not from DisplayList, which is the list the grid
  // commands test for races on display.
  for (const TDsumData& e : core_.EntryList) req.raceKeys.push_back(e.RaceKey);
  Vlm().Screens().Call(req, OpenContext{OwnNode, this});
}

void TfmDsum::PrepareCsvMarkMenu() {
  const std::array<MarkSetItem, 8> items = MarkSetMenuItems(core_.CsvMarkSet, DaySummary::MarkSetInUse);
  const QList<QAction*> actions = mmSelUMarkNo_->actions();
  // Actions and items are matched by position, set 1 first, as BuildMenus added them. The double
  // bound keeps the loop inside the shorter of the two.
  for (size_t k = 0; k < items.size() && k < static_cast<size_t>(actions.size()); ++k) {
    QAction* a = actions[static_cast<qsizetype>(k)];
    a->setText(ToQString(items[k].caption));
    a->setEnabled(items[k].enabled);
    a->setChecked(items[k].checked);
  }
}

// The refusal test comes first and gives its own text. After it, the index goes to the menu
// unchanged, so sorting must never reorder EntryList itself. Of the menu's answers, 1 alone leads
// to a message here.
void TfmDsum::OpenResults(int entryIndex) {
  if (const std::string refusal = DsumResultsRefusal(core_, entryIndex); !refusal.empty()) {
    Vlm().messenger().Show(refusal);
    return;
  }
  if (RaceDayMenu == nullptr) return;
  // The entries are the menu's races in its order.
  const int shown = RaceDayMenu->OpenResultsAt(entryIndex);
  if (shown == 1) {
    Vlm().messenger().Show(SJ(u8"全着順あるいはラップタイムが確定していません.\r\n\r\n確定後に表示可能になります."));
  }
}

void TfmDsum::DownloadResults() {
  // Nothing displayed: no race to take the day's id from.
  const std::string id = DsumFirstRaceId(core_);
  if (id.empty()) {
    Vlm().messenger().Show(SJ(u8"データがありません"));
    return;
  }
  TVLM& v = Vlm();
  // The fetch shows its own window and failures; what came is said after it.
  const int result = v.DownloadRealtimeData(1, id);
  // The calendar is loaded before the day, so that the reload works with what the fetch has just
  // brought.
  v.LoadCalendar();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  busy_ = true;
  LoadDay();
  busy_ = false;
  RepaintGrids();
  // The normal cursor is back before the result text, so the user doesn't meet a message box under
  // an hourglass.
  QApplication::restoreOverrideCursor();
  if (const std::string said = RealtimeResultText(result); !said.empty()) v.messenger().Show(said);
}

void TfmDsum::UpdateOdds() {
  if (core_.DisplayList.empty()) return;
  QApplication::setOverrideCursor(Qt::BusyCursor);
  // Declared outside the block because the messages and the sorting use it after the wait window
  // has ended.
  DsumOddsUpdate u;
  {
    // Closing the wait window ends the job; the main window is disabled
    // meanwhile, so that no other command runs.
    WaitWindow wait(this, true);
    wait.Begin();
    wait.ShowText(SJ(u8"オッズデータのダウンロード中"));
    // A local guard, so the window is ended and the cursor restored on each way out of the block,
    // an exception included. It is declared after wait and therefore destroyed before it, while
    // the reference is still good.
    struct Ender {
      WaitWindow& w;
      ~Ender() {
        w.End();
        QApplication::restoreOverrideCursor();
      }
    } ender{wait};
    u = UpdateDsumOdds(core_, wait.session(),
                       [](const std::string& id) { return Vlm().DownloadRealtimeData(11, id); });
  }
  for (const std::string& text : DsumOddsUpdateMessages(u)) Vlm().messenger().Show(text);
  // New odds can change the order just when the list is sorted by them; with nothing fetched, or
  // another sort kind, a repaint is enough.
  if (u.fetched > 0 && core_.SortKind == kDsumSortOdds) SortEntries(kDsumSortOdds);
  RepaintGrids();
}

void TfmDsum::ReadFocusCsv() {
  const std::string name = SelectFile(0, SJ(u8"買い目CSV形式ファイルの選択"), true);
  if (name.empty()) return;
  std::string text;
  if (!LoadTextFile(name, &text)) {
    Vlm().messenger().Show(SJ(u8"指定されたファイル\r\n\n") + name + "\r\n\n" + SJ(u8"が見つかりません."));
    return;
  }
  // The chooser hands the clipboard's text over through this file.
  const std::string base = name.substr(name.find_last_of('/') == std::string::npos ? 0 : name.find_last_of('/') + 1);
  core_.TempBalanceFile = base == "%%tmp2%%.dat" ? SJ(u8"(クリップボード)") : name;
  ImportFocusLines(SplitTextLines(InputTextToSjis(text)));
}

// Common end of the file and the drop route: turns CSV lines into bet lines, reports the refused
// ones and passes the rest to RunFoRead. A CSV without a valid bet returns before the tab or the
// balance is touched.
void TfmDsum::ImportFocusLines(const std::vector<std::string>& csv) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  std::vector<std::string> refused;
  std::vector<std::string> lines = DsumImportFocusCsv(core_, csv, &refused);
  QApplication::restoreOverrideCursor();
  if (!refused.empty()) Vlm().messenger().Show(ImportRefusalText(refused), MessageKind::kWarning);
  if (lines.empty()) {
    Vlm().messenger().Show(SJ(u8"この日のレースの有効な買い目データが見つかりませんでした"));
    return;
  }
  SelectTab(kDsumBalanceTab);
  // Cleared after the lines have proved usable and before they are added, so a failed import keeps
  // the existing balance and a good one replaces it.
  if (core_.IsOn(dsum_flag::kClearAllFocus)) core_.ClearTempBalance();
  const std::string notice = ApplyDsum100YenRule(lines, core_.IsOn(dsum_flag::kCsvFocus100Yn));
  if (!notice.empty()) Vlm().messenger().Show(notice);
  // Mode 3 lets the user check the bets in a dialog, mode 4 takes them over at once.
  RunFoRead(lines, core_.IsOn(dsum_flag::kCheckCsvFocus) ? 3 : 4);
}

void TfmDsum::RunFoRead(std::vector<std::string>& lines, int mode) {
  if (RaceDayMenu == nullptr) return;
  const FoReadRequest request = RaceDayMenu->FocusBatchRequest(lines, mode);
  std::string text;
  if (mode == 3) {
    FoReadDialog dialog(request, this);
    // A cancelled dialog leaves text empty, and nothing is applied below.
    if (dialog.exec() == QDialog::Accepted) text = dialog.list().PmemLinesText();
  } else {
    // Read, checked and taken over at once.
    text = FoReadList(request).PmemLinesText();
  }
  if (!TrimView(text).empty()) core_.ApplyPmemLines(text);
  RepaintGrids();
}

void TfmDsum::DropFiles(const QStringList& paths) {
  std::vector<DsumDroppedFile> files;
  for (const QString& p : paths) files.push_back({FromQString(p), FromQString(p)});
  core_.TempBalanceFile.clear();
  const DsumDrop drop = ReadDsumDroppedFiles(files);
  for (const std::string& text : drop.messages) Vlm().messenger().Show(text);
  // Set before the import, since ImportFocusLines doesn't set the file name itself; ReadFocusCsv
  // likewise sets it before its call.
  core_.TempBalanceFile = drop.betFile;
  const int dropped = static_cast<int>(files.size());
  if (drop.lines.empty()) {
    Vlm().messenger().Show(DsumDropEmptyText(drop, dropped));
  } else {
    ImportFocusLines(drop.lines);
  }
  // The closing summary needs the checking setting, at least one name read and more than one
  // dropped file.
  if (core_.IsOn(dsum_flag::kCheckCsvFocus) && !drop.names.empty() && dropped > 1) {
    Vlm().messenger().Show(DsumDropReadText(drop, dropped));
  }
}

void TfmDsum::dragEnterEvent(QDragEnterEvent* event) {
  // Any URL is let in here; dropEvent sorts out those that aren't local files and does nothing
  // when none remain.
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TfmDsum::dropEvent(QDropEvent* event) {
  QStringList paths;
  for (const QUrl& url : event->mimeData()->urls()) {
    if (url.isLocalFile()) paths << url.toLocalFile();
  }
  event->acceptProposedAction();
  if (!paths.isEmpty()) DropFiles(paths);
}

void TfmDsum::ShowOddsRange() {
  // The limits are kept as whole tenths: 15 is shown as 1.5 and 100 as 10.0.
  lbOddsRange_->setText(ToQString(StrFormat("%3.1f", core_.OddsLow / 10.0)) + Q(u8"～") +
                        ToQString(StrFormat("%3.1f", core_.OddsHigh / 10.0)));
}

void TfmDsum::SetOddsRange() {
  // The dialog works on copies, so a cancelled input leaves the range as it was.
  int low = core_.OddsLow, high = core_.OddsHigh;
  if (!InputRange(low, high, core_.IsOn(dsum_flag::kLarge) ? 1 : 0)) return;
  core_.OddsLow = low;
  core_.OddsHigh = high;
  ShowOddsRange();
  RepaintGrids();
}

void TfmDsum::ShowSortButton() {
  for (size_t k = 0; k < sortButtons_.size(); ++k) sortButtons_[k]->setChecked(static_cast<int>(k) == core_.SortKind);
}

// Reads the whole button state whichever button was pressed, so the core's filters can't drift
// from what the window shows. PlaceFilter is 0 for all places, otherwise the place button's
// position counted from 1. Where neither special button of a group is down, the group's widest
// choice applies.
void TfmDsum::FilterClicked() {
  auto down = [this](const char* name) { return filterButtons_[name]->isChecked(); };
  core_.PlaceFilter = 0;
  for (size_t i = 0; i < placeButtons_.size(); ++i) {
    if (placeButtons_[i]->isChecked()) core_.PlaceFilter = static_cast<int>(i + 1);
  }
  DsumFilters& f = core_.Filters;
  f.bigPayout = down("spbSelManken");
  f.surface = down("spbSelT") ? DsumFilters::kTurf : down("spbSelD") ? DsumFilters::kDirt : DsumFilters::kAllSurfaces;
  f.state = down("spbSelEnd") ? DsumFilters::kSettled : down("spbSelNotEnd") ? DsumFilters::kUnsettled : DsumFilters::kAllStates;
  f.tickets = down("spbBuy") ? DsumFilters::kWithTickets : down("spbWin5") ? DsumFilters::kWin5Legs : DsumFilters::kAnyRace;
  f.raceMarks = {down("spbRMark1"), down("spbRMark2"), down("spbRMark3")};
  busy_ = true;
  // Filter first, then sort what is left. The number of rows can differ afterwards, so the grid is
  // built again and not just repainted.
  core_.ApplyFilters();
  core_.Resort();
  busy_ = false;
  BuildGrid();
}

std::string TfmDsum::CellText(int col, int row) { return DsumGridCell(core_, state_, col, row).text; }

void TfmDsum::ShowWindow() {
  ShowChildWindow(this);
  grid_->setFocus();
}

void TfmDsum::CloseWindow() {
  // Closing deletes the window, which must not happen while a load or rebuild is still using it.
  if (busy_) return;
  CloseChildWindow(this, RaceDayMenu != nullptr ? static_cast<QWidget*>(RaceDayMenu->view().OwnerHandle()) : nullptr);
}

void TfmDsum::Activated() {
  // A window lost left of the client area or beyond its width comes back.
  auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
  if (frame != nullptr && !frame->isMaximized() && (frame->x() < 0 || frame->x() > Vlm().ClientWidthLimit())) {
    frame->move(ChildLeftDefault(), frame->y());
  }
  ChildWindowActivated(OwnNode, [this] { InstallFunctionKeys(); });
}

void TfmDsum::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) Activated();
  QWidget::changeEvent(event);
}

void TfmDsum::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Tab 9 alone depends on the window's width, through its comment column. The busy_ test stops a
  // loop, since BuildGrid changes the layout and may cause a resize itself.
  if (tab_ == 9 && !busy_) BuildGrid();
}

void TfmDsum::InstallFunctionKeys() {
  // Two rows of 12 labels, plain keys first and Shift after them, each at key number less 1: F5 is
  // 4, F12 is 11, and Shift+F7 is 12 + 6 = 18. Each label set here has its case in
  // FunctionKeyPressed.
  std::vector<std::string> labels(24);
  labels[4] = SJ(u8"再読込");
  labels[7] = SJ(u8"出力");
  labels[9] = SJ(u8"成績取得");
  labels[10] = SJ(u8"単複ｵｯｽﾞ");
  labels[11] = SJ(u8"閉じる");
  labels[18] = SJ(u8"ﾚｰｽ収支");
  Vlm().SetFunctionKeys(static_cast<void*>(this), [this](void*, int code) { FunctionKeyPressed(code); }, 24,
                        labels);
}

void TfmDsum::FunctionKeyPressed(int code) {
  switch (code) {
    case kKeyF5: LoadDay(); break;
    case kKeyF8: PopupOutputMenu(); break;
    case kKeyF10: DownloadResults(); break;
    case kKeyF11: UpdateOdds(); break;
    case kKeyF12: CloseWindow(); break;
    case kKeyShiftF7: OpenDayPlog(); break;
    default: break;
  }
}

// Serves the window, the grid, both grid viewports and the odds range label. Mouse presses are
// noted and passed on, so the view still handles them; keys with a meaning for the window are
// consumed by returning true.
bool TfmDsum::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lbOddsRange_ && event->type() == QEvent::MouseButtonDblClick) {
    SetOddsRange();
    return true;
  }
  if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
    pressButton_ = static_cast<QMouseEvent*>(event)->button();
    // A drag can start from a single left press alone. Another button or a double click stores -1,
    // which the x test below reads as no drag.
    dragFrom_ = event->type() == QEvent::MouseButtonPress && pressButton_ == Qt::LeftButton
                    ? static_cast<QMouseEvent*>(event)->position().toPoint()
                    : QPoint(-1, -1);
    return QWidget::eventFilter(watched, event);
  }
  if (event->type() == QEvent::MouseMove && dragFrom_.x() >= 0 && DragName(watched, static_cast<QMouseEvent*>(event))) {
    return true;
  }
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      DoubleClicked();
      return true;
    }
    // Paging is left to the grid, so these keys must not reach the shared key handling below.
    if (key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown) return false;
    ChildWindowKeys keys;
    keys.functionKey = [this](int code) { FunctionKeyPressed(code); };
    keys.close = [this] { CloseWindow(); };
    keys.stepTab = [this](int step) { StepTab(step); };
    // The window shows a whole day and has no current race to step from, so stepping does nothing.
    keys.stepRace = [](int) {};
    if (FilterChildWindowKey(event, keys)) return true;
  } else if (event->type() == QEvent::KeyRelease) {
    FollowKeyRelease(*static_cast<QKeyEvent*>(event));
  }
  return QWidget::eventFilter(watched, event);
}

void TfmDsum::OnRefresh(int code, intptr_t) {
  // The core brings its data up to date and answers how much to redraw: 2 builds the grid again, 1
  // repaints, and other values leave the window as it is.
  const int effect = core_.HandleRefresh(code);
  if (effect == 2) BuildGrid();
  else if (effect == 1) RepaintGrids();
}

namespace {

// The day summary under the menu's node, or a new one owned by the menu.
void OpenDaySummary(TDden& menu, bool balance) {
  TVLM& v = Vlm();
  TfmDsum* w = nullptr;
  if (const WindowHistory::Node* node = v.History.Find(menu.OwnNode)) {
    for (const WindowHistory::NodeId child : node->children) {
      const WindowHistory::Node* c = v.History.Find(child);
      if (c != nullptr && w == nullptr) w = dynamic_cast<TfmDsum*>(c->window);
    }
  }
  if (w == nullptr) {
    auto* owner = static_cast<QWidget*>(menu.view().OwnerHandle());
    QMdiArea* area = WorkspaceOf(owner);
    w = new TfmDsum;
    // Both links have to be in place before ShowDay, which returns at once without a menu and
    // registers its node under ParentNode.
    w->RaceDayMenu = &menu;
    w->ParentNode = menu.OwnNode;
    QWidget* frame = w;
    // Inside a workspace the subwindow is placed and sized, otherwise the window itself. The size
    // is at least 400 by 300, however small the client area.
    if (area != nullptr) frame = AddChildSubWindow(area, w, [w] { w->Activated(); });
    frame->setGeometry(ChildLeftDefault(), ChildTopDefault(), std::max(v.ClientWidthLimit(), 400),
                       std::max(v.ClientHeightLimit(), 300));
  }
  // Set before ShowDay, which selects StartTab. Without the balance request the tab last used in
  // this window is kept.
  if (balance) w->core().StartTab = kDsumBalanceTab;
  w->ShowWindow();
  w->ShowDay();
  w->Activated();
}

}  // namespace

void RegisterDaySummaryScreens() {
  SetDdenCommand(kDdenDaySummary, [](TDden& menu) { OpenDaySummary(menu, false); });
  SetDdenCommand(kDdenDayBalance, [](TDden& menu) { OpenDaySummary(menu, true); });
}

}  // namespace zelq
