// The time ranking's grid: its 16 tabs and the column map of each, the
// title-row clicks, the drill-downs, the grid pop-up and the menus of the
// window (today's horse marks, the results, odds and bet memo of the card
// and the display switches).
#include <QAbstractItemView>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>

#include "app/tvlm.h"
#include "app/ui/shared_menus.h"
#include "foundation/number_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/menu_columns.h"
#include "foundation/ui/qt_text.h"
#include "foundation/user_tab_title.h"
#include "screens/analysis/card_rankings/time/time_rank_drill.h"
#include "screens/analysis/card_rankings/time/time_rank_items.h"
#include "screens/analysis/card_rankings/time/time_rank_layouts.h"
#include "screens/analysis/card_rankings/time/time_rank_marks.h"
#include "screens/analysis/card_rankings/time/ui/time_rank_window.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/results/race/results_layout_edits.h"
#include "userdata/course_groups.h"

namespace zelq {
namespace {

// A palette menu: the marks in columns (a new one every 16 marks), then the
// separator and the input entry as menu items.
void DtrkFillPaletteMenu(QMenu* menu, const std::vector<TimeRankMenuItem>& items,
                         const std::function<void(int tag)>& chosen) {
  // The items are walked twice: entries with a tag of 0 or more are gathered here for the columns,
  // and the second walk adds the separators and the entries with a negative tag below them as
  // ordinary menu items.
  std::vector<MenuColumnItem> marks;
  for (const TimeRankMenuItem& item : items) {
    if (!item.separator && item.tag >= 0)
      marks.push_back({ToQString(item.caption), item.tag, item.newColumn});
  }
  AddMenuColumns(menu, QStringLiteral("pmUMarkS"), marks, chosen);
  for (const TimeRankMenuItem& item : items) {
    if (item.separator) {
      menu->addSeparator();
    } else if (item.tag < 0) {
      QAction* a = menu->addAction(ToQString(item.caption));
      a->setData(item.tag);
      // The tag is copied because item refers into the caller's list, which may be gone by the
      // time the entry is picked.
      const int tag = item.tag;
      QObject::connect(a, &QAction::triggered, menu, [chosen, tag] { chosen(tag); });
    }
  }
}

}  // namespace

// The order matters: the tabs must exist before ShowTabTitles names them, and the saved tab is
// selected before currentChanged is connected, because its handler rebuilds the columns and needs
// the grid, which is created only afterwards.
void TfmDtrk::BuildGrid(QWidget* body) {
  tcDtrk_ = new QTabBar(body);
  tcDtrk_->setObjectName("tcDtrk");
  tcDtrk_->setExpanding(false);
  tcDtrk_->setDrawBase(false);
  tcDtrk_->setFocusPolicy(Qt::NoFocus);
  for (int t = 0; t < kTimeRankFirstUserTab; ++t) tcDtrk_->addTab(ToQString(TimeRankTabTitle(t)));
  // The user tabs start without text; ShowTabTitles below fills in their names.
  for (int n = 0; n < kTimeRankUserTabs; ++n) tcDtrk_->addTab(QString());
  ShowTabTitles();
  // Without a saved tab number, tab 2 is used. A number outside the tabs is clamped, so -1 selects
  // the first tab and a number too high the last.
  tcDtrk_->setCurrentIndex(
      std::clamp(flags_.Number(time_rank_flag::kTab, 2), 0, kTimeRankTabs - 1));
  connect(tcDtrk_, &QTabBar::currentChanged, this, [this] {
    // A tab change swaps only the column map and the layout; the ranked rows stay as they are and
    // are not loaded again.
    BuildColumns();
    ApplyLayout();
    Repaint();
  });

  dgDtrk_ = new DtrkGridView(gridContext_, body);
  dgDtrk_->viewport()->installEventFilter(this);
  connect(dgDtrk_, &QAbstractItemView::pressed, this, &TfmDtrk::GridPressed);
  connect(dgDtrk_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& index) { CurrentCellChanged(index); });
  connect(dgDtrk_, &QAbstractItemView::doubleClicked, this, [this] { DrillDown(); });
  dgDtrk_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(dgDtrk_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    // The menu acts on currentCol_ and currentRow_, not on the position of the request. The bulk
    // mark entries show only on a mark column and below the title row, which is row 0.
    const int item = rank_->ColumnItem(currentCol_);
    const bool markColumn = IsTodayMarkItem(item) && currentRow_ >= 1;
    pmSetUMarkUpper_->setVisible(markColumn);
    pmSetUMarkLower_->setVisible(markColumn);
    if (markColumn) {
      const int set = MarkSetOfItem(item);
      for (QAction* a : {pmSetUMarkUpper_, pmSetUMarkLower_}) {
        const bool down = a == pmSetUMarkLower_;
        a->setText(ToQString(TimeRankBulkCaption(set, down)));
        QMenu* sub = a->menu();
        // The mark set depends on the column, so the submenu is filled anew at each opening;
        // without the clear its entries would pile up.
        sub->clear();
        DtrkFillPaletteMenu(sub, FillBulkMarkMenu(set, down ? 1 : 0), [this](int tag) {
          if (card_ != nullptr && TimeRankMarkFromCursor(*rank_, *card_, currentRow_, tag))
            Repaint();
        });
      }
    }
    pmDispUmaOdds_->setEnabled(cardKind_ == kCardNormal);
    const bool userTab = tcDtrk_->currentIndex() >= kTimeRankFirstUserTab;
    // The layout entries collected in userTabItems_ make sense only for a user tab and are hidden
    // on the fixed ones.
    for (QAction* a : userTabItems_) a->setVisible(userTab);
    pmDtrk_->popup(dgDtrk_->viewport()->mapToGlobal(at));
  });
  pmUMark_ = new QMenu(this);
  pmUMark_->setObjectName("pmUMark");
  BuildGridMenu();
}

// Called when the tabs are built and again after a rename, so the texts follow the stored titles.
void TfmDtrk::ShowTabTitles() {
  const TimeRankState& s = TimeRankSettings();
  for (int n = 0; n < kTimeRankUserTabs; ++n) {
    tcDtrk_->setTabText(kTimeRankFirstUserTab + n,
                        ToQString(UserTabStarTitle(n, s.TabTitle[static_cast<size_t>(n)])));
  }
}

void TfmDtrk::SetTab(int tab) {
  // Tab numbers wrap at both ends, so the Space key can step past them: -1 selects the last tab
  // and kTimeRankTabs the first. Selecting the tab already shown emits no currentChanged, so
  // nothing is rebuilt then.
  tcDtrk_->setCurrentIndex(((tab % kTimeRankTabs) + kTimeRankTabs) % kTimeRankTabs);
}

// Collects everything that decides which columns are shown: the tab, the display switches, the
// kind of card, the mark sets in use and what today's runners have. After a change to one of these
// it must run again, followed by ApplyLayout, as the callers here do.
void TfmDtrk::BuildColumns() {
  TimeRankColumnInputs in;
  in.tab = tcDtrk_->currentIndex();
  // Only the user tabs have a stored layout, counted from 0, so the first user tab takes layout 0.
  if (in.tab >= kTimeRankFirstUserTab)
    in.userLayout = TimeRankUserLayout(TimeRankSettings(), in.tab - kTimeRankFirstUserTab);
  in.noHorseMarks = flags_.IsOn(time_rank_flag::kNoHorseMarks);
  in.noRaceMarks23 = flags_.IsOn(time_rank_flag::kNoRaceMarks23);
  in.noResults = flags_.IsOn(time_rank_flag::kNoResults);
  in.virtualCard = cardKind_ == kCardVirtual;
  // Set 1 is not asked for; the loop fills entries 2 to 8.
  for (int set = 2; set <= 8; ++set) in.setInUse[set] = UmaMarkSetInUse(set);
  if (card_ != nullptr) TakeTodayPresence(in, card_->runners, rank_->runnerCount());
  // The zelq:: is needed: inside the class the plain name finds this method and hides the free
  // function. The grid is reset only after the new map is in place, since it shows the columns
  // from that map.
  rank_->columns = zelq::BuildColumns(in);
  dgDtrk_->Reset();
}

// Refreshes the drawing only, without touching rows or columns. The switches and the cursor row
// are copied into gridContext_ first, because the grid was built on that context and would
// otherwise draw with old values.
void TfmDtrk::Repaint() {
  gridContext_.state = ReadTimeRankDrawState(flags_);
  gridContext_.currentRow = currentRow_;
  dgDtrk_->viewport()->update();
  // A table view nested in the grid has a viewport of its own, which the update of the outer one
  // does not redraw.
  if (QTableView* fixed = dgDtrk_->findChild<QTableView*>()) fixed->viewport()->update();
}

// The position is taken for every button, so the pop-up menu and the drill-down work on the cell
// pressed last. Only a left press on row 0, the titles, goes further.
void TfmDtrk::GridPressed(const QModelIndex& index) {
  if (!index.isValid() || card_ == nullptr) return;
  prevRow_ = currentRow_;
  currentCol_ = index.column();
  currentRow_ = index.row();
  if (index.row() != 0 || pressButton_ != Qt::LeftButton) return;
  const int item = rank_->ColumnItem(index.column());
  // Under kind 7 a title sorts the loaded rows by its own item, without loading them again. Under
  // the other kinds a title selects the ranking kind that belongs to it, which does load the rows;
  // a title without a kind gives a negative number and does nothing.
  if (rank_->cond.rankKind == 7) {
    rank_->SortRowsByItem(item, source());
    ShowGridOrEmpty();
    return;
  }
  const int kind = TimeRankKindOfTitle(item);
  if (kind >= 0) SetRankKind(kind);
}

void TfmDtrk::CurrentCellChanged(const QModelIndex& index) {
  if (!index.isValid()) return;
  // Compared before currentRow_ is overwritten. Of the drawing only the underline follows the row,
  // so a move needs a repaint just when that switch is on.
  const bool rowChanged = index.row() != currentRow_;
  currentCol_ = index.column();
  currentRow_ = index.row();
  if (rowChanged && flags_.IsOn(time_rank_flag::kUnderline)) Repaint();
}

// Serves both Enter and the double click. Row 0 is the title row, so the horses start at row 1.
// TimeRankDrillDown does the work and reports whether the grid has to be repainted or a mark menu
// opened for the cell.
void TfmDtrk::DrillDown() {
  if (card_ == nullptr || currentRow_ < 1) return;
  const int item = rank_->ColumnItem(currentCol_);
  const TimeRankDrillResult r =
      TimeRankDrillDown(*rank_, *card_, item, currentRow_, {node(), this});
  if (r.what == TimeRankDrill::kRepaint) Repaint();
  if (r.what == TimeRankDrill::kMarkMenu)
    OpenMarkPopup(r.markSet, dgDtrk_->model()->index(currentRow_, currentCol_));
}

void TfmDtrk::OpenMarkPopup(int set, const QModelIndex& index) {
  pmUMark_->clear();
  // popup() returns before a mark is picked, so the set is captured by value, while the runner is
  // the one on currentRow_ at the moment of the pick.
  const auto chosen = [this, set](int tag) {
    if (card_ != nullptr) TimeRankMarkRunner(*rank_, *card_, currentRow_, set, tag);
    Repaint();
  };
  DtrkFillPaletteMenu(pmUMark_, FillMarkPopup(set), chosen);
  AppendClearEnterItems(pmUMark_, chosen);
  const QRect cell = dgDtrk_->visualRect(index);
  pmUMark_->popup(dgDtrk_->viewport()->mapToGlobal(cell.topRight()));
}

// The menu is built once. What depends on the cell, the tab or the card is set just before it
// opens, in the handler that BuildGrid connects; the pointers kept in members are there for that
// handler.
void TfmDtrk::BuildGridMenu() {
  pmDtrk_ = new QMenu(this);
  pmDtrk_->setObjectName("pmDtrk");
  const auto add = [this](QMenu* m, const char* name, const char8_t* caption, auto fn) {
    QAction* a = m->addAction(Q(caption));
    a->setObjectName(name);
    connect(a, &QAction::triggered, this, fn);
    return a;
  };
  add(pmDtrk_, "pmDispSei", u8"成績の表示", [this] {
    if (card_ != nullptr) TimeRankOpenResults(*rank_, *card_, currentRow_);
  });
  QAction* uma = add(pmDtrk_, "pmDispUma", u8"馬データの表示", [this] {
    if (card_ != nullptr) TimeRankOpenHorse(*rank_, *card_, currentRow_);
  });
  // The action is also added to the window, because a shortcut of this context works in the
  // widgets that own the action and their children. Ctrl+D therefore reaches it while the menu is
  // closed.
  uma->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
  uma->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  addAction(uma);
  pmDispUmaOdds_ = add(pmDtrk_, "pmDispUmaOdds", u8"馬別オッズの表示", [this] {
    if (card_ != nullptr) TimeRankOpenHorseOdds(*rank_, *card_, currentRow_);
  });
  pmDtrk_->addSeparator();
  // The layouts of the user tabs.
  const auto relayout = [this] {
    // The columns come from the stored layout, so they are built first and the widths and drawing
    // follow, as on a tab change.
    BuildColumns();
    ApplyLayout();
    Repaint();
  };
  userTabItems_.push_back(
      add(pmDtrk_, "pmSetThisDispItem", u8"この画面の項目レイアウトを設定する", [this, relayout] {
        if (EditTimeRankLayout(TimeRankSettings(), tcDtrk_->currentIndex())) relayout();
      }));
  userTabItems_.push_back(
      add(pmDtrk_, "pmUnvisibleThis", u8"この項目を非表示にする", [this, relayout] {
        if (HideTimeRankItem(TimeRankSettings(), tcDtrk_->currentIndex(),
                             rank_->ColumnItem(currentCol_)))
          relayout();
      }));
  userTabItems_.push_back(add(pmDtrk_, "pmResetDispItemOrder",
                              u8"この画面の項目表示順等を初期値に戻す", [this, relayout] {
                                // The fixed tabs have no stored layout to reset.
                                if (tcDtrk_->currentIndex() < kTimeRankFirstUserTab) return;
                                ResetTimeRankLayout(TimeRankSettings(), tcDtrk_->currentIndex());
                                relayout();
                              }));
  QMenu* copy = pmDtrk_->addMenu(Q(u8"この画面の項目表示順を★タブにコピーする"));
  copy->menuAction()->setObjectName("pmCopyItemOrderS");
  // The entries stay without text here. This submenu is offered on each tab, since any column
  // order can be the source.
  for (int n = 0; n < kTimeRankUserTabs; ++n) {
    QAction* a = copy->addAction(QString());
    a->setObjectName(QStringLiteral("pmCopyItemOrder%1").arg(n + 1));
    // Copies the columns now shown into the stored layout of user tab n. The tab shows them the
    // next time BuildColumns runs for it.
    connect(a, &QAction::triggered, this,
            [this, n] { CopyColumnsToTimeRankTab(TimeRankSettings(), rank_->columns, n); });
  }
  // A user tab can be renamed while the window is open, so the titles are read at each opening.
  connect(copy, &QMenu::aboutToShow, this, [this, copy] {
    for (int n = 0; n < kTimeRankUserTabs; ++n)
      copy->actions()[n]->setText(tcDtrk_->tabText(kTimeRankFirstUserTab + n));
  });
  userTabItems_.push_back(add(pmDtrk_, "pmChangeTabTitle", u8"この★タブの名前を変更する", [this] {
    if (RenameTimeRankTab(TimeRankSettings(), tcDtrk_->currentIndex())) ShowTabTitles();
  }));
  add(pmDtrk_, "pmSetFixedCol", u8"左端固定項目数を一時的に変更する", [this] {
    const int columns = static_cast<int>(rank_->columns.size());
    const std::optional<int> n =
        AskFixedColumns(columns, dgDtrk_->VisibleColumnCount(), dgDtrk_->fixedColumns());
    // An empty answer leaves the fixed columns as they are. A given number goes to the grid alone
    // and is not put into the settings here.
    if (n) dgDtrk_->SetFixedColumns(*n);
  });
  pmDtrk_->addSeparator();
  // Both submenus are created empty and without a caption; BuildGrid's handler names and fills
  // them for the mark column under the cursor.
  for (const bool down : {false, true}) {
    QMenu* sub = pmDtrk_->addMenu(QString());
    QAction* a = sub->menuAction();
    a->setObjectName(down ? "pmSetUMarkLower" : "pmSetUMarkUpper");
    (down ? pmSetUMarkLower_ : pmSetUMarkUpper_) = a;
  }
}

// The flag is stored before the columns are built, because BuildColumns reads it. rebuild is true
// for switches that change which columns exist, such as results and marks, and false for those
// that change only the look.
QAction* TfmDtrk::SwitchItem(QMenu* menu, const char* name, const char8_t* caption, int flag,
                             bool rebuild) {
  QAction* a = menu->addAction(Q(caption));
  a->setObjectName(name);
  a->setCheckable(true);
  // The check is set before toggled is connected, so building the menu does not run the handler.
  a->setChecked(flags_.IsOn(flag));
  connect(a, &QAction::toggled, this, [this, flag, rebuild](bool on) {
    flags_.SetOn(flag, on);
    if (rebuild) BuildColumns();
    ApplyLayout();
    ShowGridOrEmpty();
  });
  return a;
}

// The bar is built once. Captions and enabled states that can change later are refreshed in the
// aboutToShow handlers, so the menus show the mark sets and the card as they are at opening.
void TfmDtrk::BuildMenuBar(QMenuBar* bar) {
  // Edit: today's horse marks of the card's runners.
  QMenu* edit = bar->addMenu(Q(u8"編集(&E)"));
  edit->setObjectName("mmEdit");
  const auto setMenu = [this](QMenu* parent, const char* name, const char8_t* caption) {
    QMenu* m = parent->addMenu(Q(caption));
    m->menuAction()->setObjectName(name);
    m->setObjectName(name);
    return m;
  };
  for (const bool down : {false, true}) {
    QMenu* bulk = setMenu(edit, down ? "C3" : "mmSetUMarks",
                          down ? u8"カーソル以下の馬に一括して同一の馬印を設定する"
                               : u8"カーソル以上の馬に一括して同一の馬印を設定する");
    for (int set = 1; set <= 8; ++set) {
      QMenu* sub = bulk->addMenu(QString());
      sub->menuAction()->setObjectName(QStringLiteral("%1Set%2").arg(bulk->objectName()).arg(set));
      // The set number travels in the action's data, where the aboutToShow handler below finds it
      // again.
      sub->menuAction()->setData(set);
    }
    connect(bulk, &QMenu::aboutToShow, this, [this, bulk, down] {
      for (QAction* a : bulk->actions()) {
        const int set = a->data().toInt();
        a->setText(ToQString(TimeRankSetCaption(set)));
        a->setEnabled(UmaMarkSetInUse(set));
        QMenu* sub = a->menu();
        sub->clear();
        // A set not in use is disabled and its submenu left empty, having just been cleared.
        if (!a->isEnabled()) continue;
        DtrkFillPaletteMenu(sub, FillBulkMarkMenuWithInput(set, down ? 1 : 0), [this](int tag) {
          if (card_ != nullptr && TimeRankMarkFromCursor(*rank_, *card_, currentRow_, tag))
            Repaint();
        });
      }
    });
  }
  QMenu* order =
      setMenu(edit, "mmSetUMarkOrderS", u8"表示順上位からの順位を馬印として設定する(&R)");
  QMenu* clear = setMenu(edit, "C1", u8"全馬の馬印を一括してクリアする(&C)");
  // One loop fills both menus, so their entries stand in the same order of sets 1 to 8.
  for (int set = 1; set <= 8; ++set) {
    QAction* o = order->addAction(ToQString(TimeRankSetCaption(set)));
    o->setObjectName(QStringLiteral("mmSetUMarkOrder%1").arg(set));
    o->setData(set);
    connect(o, &QAction::triggered, this, [this, set] {
      if (card_ != nullptr && TimeRankMarkByOrder(*rank_, *card_, set)) Repaint();
    });
    QAction* c = clear->addAction(ToQString(TimeRankSetCaption(set)));
    c->setObjectName(QStringLiteral("mmClearAllUMarkS%1").arg(set));
    c->setData(set);
    connect(c, &QAction::triggered, this, [this, set] {
      if (card_ != nullptr) TimeRankClearMarks(*card_, set);
      Repaint();
    });
  }
  clear->addSeparator();
  QAction* all = clear->addAction(Q(u8"全て"));
  all->setObjectName("mmClearAllUMarkS0");
  connect(all, &QAction::triggered, this, [this] {
    // Set 0 means all the sets here.
    if (card_ != nullptr) TimeRankClearMarks(*card_, 0);
    Repaint();
  });
  for (QMenu* m : {order, clear}) {
    connect(m, &QMenu::aboutToShow, this, [m] {
      for (QAction* a : m->actions()) {
        const int set = a->data().toInt();
        // The separator and the entry for all sets carry no data, which reads as 0, so their text
        // and state are left alone.
        if (set < 1) continue;
        a->setText(ToQString(TimeRankSetCaption(set)));
        a->setEnabled(UmaMarkSetInUse(set));
      }
    });
  }

  // View: the card's results, odds and bet memo, and the display switches.
  QMenu* view = bar->addMenu(Q(u8"表示(&V)"));
  view->setObjectName("mmView");
  const auto cardItem = [this, view](const char* name, const char8_t* caption, int code) {
    // The keys reach the same command through the function-key handling.
    QAction* a = view->addAction(Q(caption));
    a->setObjectName(name);
    connect(a, &QAction::triggered, this, [this, code] { FunctionKeyAction(code); });
    return a;
  };
  // The part after the tab character is only shown in the shortcut column; it registers no
  // shortcut. The codes must be the ones FunctionKeyAction handles for the keys named in the
  // captions.
  QAction* results = cardItem("mmDispResult", u8"このレースの結果\tShift+F9", 29);
  QAction* odds = cardItem("mmDispOdds", u8"オッズ\tShift+F10", 30);
  QAction* memo = cardItem("mmPmem", u8"買い目記入\tShift+F11", 31);
  connect(view, &QMenu::aboutToShow, this, [this, results, odds, memo] {
    // With another kind of card the entries are greyed out, whereas the keys still reach
    // FunctionKeyAction and bring up its message.
    for (QAction* a : {results, odds, memo}) a->setEnabled(cardKind_ == kCardNormal);
  });
  view->addSeparator();
  SwitchItem(view, "mmNotDispRes", u8"結果を表示しない", time_rank_flag::kNoResults, true);
  SwitchItem(view, "mmNoDispUMark", u8"馬印を表示しない(★タブ以外)", time_rank_flag::kNoHorseMarks,
             true);
  SwitchItem(view, "mmNoDispRMark", u8"レース印２・３を表示しない(★タブ以外)",
             time_rank_flag::kNoRaceMarks23, true);
  view->addSeparator();
  SwitchItem(view, "mmUseStripe", u8"背景色をストライプ表示にする", time_rank_flag::kStripes,
             false);
  SwitchItem(view, "mmUseUnderline", u8"カーソル行にアンダーラインを表示する",
             time_rank_flag::kUnderline, false);
  SwitchItem(view, "mmUseJisoku", u8"速度を時速(km/h)表示にする", time_rank_flag::kKmh, false);
  SwitchItem(view, "mmUseTateKei", u8"縦罫線を表示する", time_rank_flag::kVLines, false);
  SwitchItem(view, "mmUseYokoKei", u8"横罫線を表示する", time_rank_flag::kHLines, false);
  SwitchItem(view, "mmLarge", u8"この画面の表以外の文字等をを拡大する", time_rank_flag::kLarge,
             false);
  // This second handler is connected after the one in SwitchItem and so runs after it: the flag is
  // stored and the layout applied by the time ShowRaceMarkChoice is called.
  connect(view->findChild<QAction*>("mmLarge"), &QAction::toggled, this,
          [this] { ShowRaceMarkChoice(); });
  view->addSeparator();
  // "ユーザー★１" .. "ユーザー★８": the user tab, then its item-layout dialog.
  QMenu* users = view->addMenu(Q(u8"★項目設定"));
  users->setObjectName("mmSetUserItemS");
  for (int n = 1; n <= kTimeRankUserTabs; ++n) {
    QAction* a = users->addAction(ToQString(SJ(u8"ユーザー★") + ZenkakuNum2(n)));
    a->setObjectName(QStringLiteral("mmSetUserItem%1").arg(n));
    connect(a, &QAction::triggered, this, [this, n] {
      // n counts from 1, so 1 leads to kTimeRankFirstUserTab. The tab must be selected before the
      // click, as the layout dialog is meant for the tab on show.
      SetTab(n + kTimeRankFirstUserTab - 1);
      spbSetDispItem_->click();
    });
  }
  QAction* add = view->addAction(Q(u8"このコースをコースグループに登録する"));
  add->setObjectName("mmAddCourseGroup");
  connect(add, &QAction::triggered, this, [this] {
    if (card_ == nullptr) return;
    const Denma& h = card_->header;
    AddCourseToGroupBySelect(h.RaceId(), h.distance, h.trackCode);
  });
  QAction* save = view->addAction(Q(u8"現在の設定条件を初期値にする(自動設定値を除く)"));
  save->setObjectName("mmSaveForInit");
  connect(save, &QAction::triggered, this, [this] {
    SaveTimeRankInitialConditions(rank_->cond, rank_->freeSortItem(), flags_, TimeRankSettings());
  });
}

}  // namespace zelq
