/*
 * Ties the race card's tab bar and layout pop-ups to the card's layout object and redraws the
 * grids after a change. A menu action calls a layout command, and when that reports a change the
 * tab bar is rebuilt, the columns are built again, or both. Captions and check marks are mostly
 * left blank at construction and filled in just before a menu opens, because they depend on the
 * current tab and settings. The flag building_ keeps a rebuild of the tab bar from being taken for
 * a tab chosen by the user.
 */
#include "screens/racecard/card/ui/card_layout_menus.h"

#include <algorithm>

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QPoint>
#include <QTabBar>
#include <QTimer>
#include <QWidget>

#include "app/tvlm.h"
#include "foundation/ui/menu_columns.h"
#include "foundation/ui/qt_text.h"
#include "screens/racecard/card/card_columns.h"
#include "screens/racecard/card/card_settings.h"
#include "screens/racecard/card/card_race_card.h"

namespace zelq {

namespace {

QString LayoutMenuSjis(std::string_view sjis) { return ToQString(sjis); }

// Sets count from 1, so set 1 gives 'A' and set 10 gives 'J'.
QString Letter(int set) { return QString(QChar('A' + set - 1)); }

}  // namespace

CardLayoutMenus::CardLayoutMenus(QWidget* window, RaceCard& card, BatchTabBar* tabs)
    : QObject(window), window_(window), card_(card), layout_(card.layout), tabs_(tabs) {
  setObjectName("CardLayoutMenus");
  pmEditLayout_ = new QMenu(window);
  pmEditLayout_->setObjectName("pmEditLayout");
  pmContents_ = new QMenu(window);
  pmContents_->setObjectName("pmContents");
  pmSetKakoItems_ = new QMenu(window);
  pmSetKakoItems_->setObjectName("pmSetKakoItems");
  mmSetDefTab_ = new QAction(Q(u8"現在開いているタブを次回以降の初期値とする"), window);
  mmSetDefTab_->setObjectName("mmSetDefTab");
  // Saves the open tab as the default; nothing is redrawn because the display does not change.
  connect(mmSetDefTab_, &QAction::triggered, this, [this] { layout_.SetDefaultTab(); });
  // Fills pmEditLayout_, so that menu has to exist by now.
  BuildEditLayout();
  connect(pmEditLayout_, &QMenu::aboutToShow, this, [this] { PrepareEditLayout(); });
  connect(pmContents_, &QMenu::aboutToShow, this, [this] { PrepareContents(); });

  // pmSetKakoItems: the shown tab's items and name, then the ten sets.
  QAction* items = pmSetKakoItems_->addAction(Q(u8"表示中の★タブの項目設定"));
  connect(items, &QAction::triggered, this, [this] {
    if (layout_.EditShownItems()) Relay();
  });
  renameInSets_ = pmSetKakoItems_->addAction(Q(u8"表示中の★タブ名の変更"));
  connect(renameInSets_, &QAction::triggered, this, [this] {
    if (layout_.RenameUserTab()) RebuildTabBar();
  });
  setSeparator_ = pmSetKakoItems_->addSeparator();
  for (int s = 1; s <= kPastRunSetCount; ++s) {
    // Created without text: PreparePastRunSets writes the caption. The action for set s sits at
    // setItems_[s - 1], an order that method relies on.
    QAction* a = pmSetKakoItems_->addAction(QString());
    connect(a, &QAction::triggered, this, [this, s] {
      if (layout_.EditPastRunSet(s, false)) Relay();
    });
    setItems_.push_back(a);
  }

  // The card's own column table is the starting source; SetColumnSource can replace it later, and
  // the grid items look at columns_ when they are used.
  columns_ = CardColumnSource(card);
  tabs_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(tabs_, &QTabBar::customContextMenuRequested, this,
          [this](const QPoint& p) { pmEditLayout_->popup(tabs_->mapToGlobal(p)); });
  connect(tabs_, &QTabBar::currentChanged, this, [this](int index) {
    // Three cases are ignored: signals raised by RebuildTabBar itself, the index -1 that Qt sends
    // when no tab is current, and changes while the card is busy.
    if (building_ || index < 0 || card_.busy) return;
    layout_.SelectTab(index);
    Relay();
  });
  RebuildTabBar();
}

// Rebuilds the column table from the layout before the view arranges and refreshes its grids,
// since those are drawn from the columns. Without a view the columns are still rebuilt and the
// drawing is skipped.
void CardLayoutMenus::Relay() {
  BuildColumns(card_);
  if (card_.view() == nullptr) return;
  card_.view()->ArrangeGrids(false);
  card_.view()->RefreshGrids();
}

// The functions keep a reference to the card and read its columns when called, so they answer for
// the latest column build. The card must outlive the returned source.
CardLayoutMenus::ColumnSource CardLayoutMenus::CardColumnSource(RaceCard& card) {
  ColumnSource s;
  // The clicked column counts over the whole table, the right grid's after
  // the left grid's.
  s.clickedColumn = [&card] {
    const CardColumns& c = card.columns;
    const int col = card.clickedCol;
    LayoutColumn out;
    out.code = ColumnCodeAt(c, col);
    // The range check comes first because clickedCol indexes sourcePos directly. The value 255 is
    // treated as no list position, and listIndex then keeps its default.
    if (col >= 0 && col < c.count && c.sourcePos[static_cast<size_t>(col)] != 255) {
      out.listIndex = c.sourcePos[static_cast<size_t>(col)];
    }
    out.pastRunSet = PastRunSetOfColumn(c, col);
    return out;
  };
  s.tabItems = [&card] {
    return std::vector<int>(card.columns.tabItems.begin(), card.columns.tabItems.end());
  };
  s.leftColumns = [&card] {
    // A split count of 0 means there is no split, so all columns count as left. For example, split
    // 4 of 20 gives 4, and split 0 of 20 gives 20.
    return card.columns.splitCount > 0 ? card.columns.splitCount : card.columns.count;
  };
  return s;
}

// Replacing the texts and setting the current index make the tab bar emit currentChanged.
// building_ is held true over those steps, otherwise the handler would select tabs in the layout
// halfway through the rebuild.
void CardLayoutMenus::RebuildTabBar() {
  building_ = true;
  const int before = layout_.tabs.content;
  CardTabs& t = layout_.tabs;
  QStringList captions;
  for (int i = 0; i < t.TabCount(); ++i) captions << LayoutMenuSjis(t.TabCaption(i));
  tabs_->SetTabTexts(captions);
  for (int i = 0; i < t.TabCount(); ++i) {
    // Tabs beyond the end of `kinds` have no content kind and carry -1.
    tabs_->setTabData(i, i < static_cast<int>(t.kinds.size()) ? t.kinds[i] : -1);
  }
  tabs_->setCurrentIndex(t.selected);
  // Indexed by the tab position, 0 to 4, in the same order as the position captions in
  // BuildEditLayout. Position 3, for instance, is the left edge and RoundedWest. A new position
  // needs an entry in both lists.
  static constexpr QTabBar::Shape kShapes[] = {QTabBar::RoundedSouth, QTabBar::RoundedNorth,
                                               QTabBar::TriangularNorth, QTabBar::RoundedWest,
                                               QTabBar::RoundedEast};
  tabs_->setShape(kShapes[CardTabPosition()]);
  building_ = false;
  if (t.content != before) Relay();
}

QAction* CardLayoutMenus::AddSwitch(QMenu* menu, const char8_t* caption, bool second, int position) {
  QAction* a = menu->addAction(Q(caption));
  a->setCheckable(true);
  // The sign of the data tells PrepareEditLayout which flag word to read: 31 is position 31 of
  // WindowFlag, and -5 is position 5 of WindowFlag2. Position 0 of the second word cannot be
  // expressed this way, as -0 equals 0.
  a->setData(second ? -position : position);
  connect(a, &QAction::triggered, this, [this, a, second, position] {
    if (second) {
      CardSettings().WindowFlag2.SetOn(position, a->isChecked());
    } else {
      Shared().DenmaMain.WindowFlag.SetOn(position, a->isChecked());
    }
    Relay();
    // Choosing an item closes the menu. The zero timer waits until control is back in the event
    // loop and then opens it again, so several switches can be set in a row.
    QTimer::singleShot(0, this, [this] {
      if (window_->isVisible()) pmEditLayout_->popup(window_->mapToGlobal(QPoint(20, 40)));
    });
  });
  return a;
}

// Runs once, from the constructor. Items whose text, check or visibility varies are stored in
// members so that PrepareEditLayout can update them at each opening.
void CardLayoutMenus::BuildEditLayout() {
  QMenu* m = pmEditLayout_;
  QAction* order = m->addAction(Q(u8"タブの表示順・表示の有無を変更する(&T)"));
  order->setObjectName("pmSetTabLayout");
  connect(order, &QAction::triggered, this, [this] {
    if (layout_.EditTabLayout()) RebuildTabBar();
  });
  QAction* init = m->addAction(Q(u8"タブの表示順・表示の有無を初期値に戻す"));
  init->setObjectName("pmInitTabLayout");
  connect(init, &QAction::triggered, this, [this] {
    if (layout_.ResetTabLayout()) RebuildTabBar();
  });
  rename_ = m->addAction(Q(u8"現在表示中の★タブ名の変更(&N)"));
  connect(rename_, &QAction::triggered, this, [this] {
    if (layout_.RenameUserTab()) RebuildTabBar();
  });
  tabPosition_ = m->addMenu(Q(u8"タブ表示位置"));
  auto* group = new QActionGroup(this);
  int tag = 0;
  for (const char8_t* text : {u8"下段・タブ", u8"上段・タブ", u8"上段・ボタン", u8"左端・タブ", u8"右端・タブ"}) {
    QAction* a = tabPosition_->addAction(Q(text));
    a->setCheckable(true);
    // These numbers are tab positions, not flag positions. They sit in the submenu, out of reach
    // of the flag loop in PrepareEditLayout, which walks the top level of the menu.
    a->setData(tag);
    group->addAction(a);
    // `tag` is captured by value, so each action keeps its own number while the loop counts on.
    connect(a, &QAction::triggered, this, [this, tag] {
      if (tag == CardTabPosition()) return;
      layout_.SetTabPosition(tag);
      RebuildTabBar();
      if (card_.view() != nullptr) card_.view()->ArrangeGrids(true);
    });
    ++tag;
  }
  // The tool bar's pop-up; the window connects it.
  m->addAction(Q(u8"上部ボタンの表示設定"))->setObjectName("mnSetToolBtnItems");
  m->addSeparator();
  QAction* items = m->addAction(Q(u8"表示中の画面の項目レイアウトの変更(&L)"));
  items->setObjectName("pmSetDispItems");
  connect(items, &QAction::triggered, this, [this] {
    if (layout_.EditShownItems()) Relay();
  });
  m->addSeparator();
  AddSwitch(m, u8"[設定]　「騎手S」項目で、「騎」とのみ表示する", false, 31);
  AddSwitch(m, u8"[設定]　「調教師S」項目で、「調」とのみ表示する", false, 32);
  AddSwitch(m, u8"[設定]　「父名S」項目で、「父」とのみ表示する", false, 29);
  AddSwitch(m, u8"[設定]　「母父名S」項目で、「Ｂ」とのみ表示する", false, 30);
  AddSwitch(m, u8"[設定]　過去走項目名の色分けをしない", false, 44);
  AddSwitch(m, u8"[設定]　過去走リピートの先頭項目名に走前値を付加", true, 5);
  m->addSeparator();
  QMenu* sets = m->addMenu(Q(u8"過去走の項目レイアウトの変更(&K)"));
  for (int s = 1; s <= kPastRunSetCount; ++s) {
    // The ampersand makes the set's letter the access key, as in "(&A)" for set 1.
    QAction* a = sets->addAction(Q(u8"過去走 (&") + Letter(s) + ")");
    connect(a, &QAction::triggered, this, [this, s] {
      if (layout_.EditPastRunSet(s, false)) Relay();
    });
  }
  runCounts_ = m->addMenu(Q(u8"[設定]　「1～n走」項目の走数の指定"));
  for (int s = 1; s <= kPastRunSetCount; ++s) {
    QAction* a = runCounts_->addAction(QString());
    connect(a, &QAction::triggered, this, [this, s] { AskRunCount(s); });
    runCountItems_.push_back(a);
  }
  runCounts_->addSeparator();
  // Set 0 stands for all past-run sets at once.
  connect(runCounts_->addAction(Q(u8"全ての過去走に一括して同一値を設定する")), &QAction::triggered,
          this, [this] { AskRunCount(0); });
  m->addSeparator();
  notExpand_ = m->addAction(Q(u8"過去走項目を展開しない(レイアウト確認用)"));
  notExpand_->setObjectName("pmNotKakoItems");
  // Checkable but given no data, so the flag loop in PrepareEditLayout passes over it. Its state
  // comes from the layout object instead of a settings flag.
  notExpand_->setCheckable(true);
  connect(notExpand_, &QAction::triggered, this, [this](bool on) {
    layout_.notExpandPastRuns = on;
    Relay();
  });
}

// An ignored request ends here without reopening the menu. Any other result brings the layout menu
// back, and only a stored value rebuilds the columns first.
void CardLayoutMenus::AskRunCount(int set) {
  const CardLayout::RunCountResult r = layout_.AskRunCount(set);
  if (r == CardLayout::RunCountResult::kIgnored) return;
  if (r == CardLayout::RunCountResult::kStored) Relay();
  QTimer::singleShot(0, this, [this] {
    if (window_->isVisible()) pmEditLayout_->popup(window_->mapToGlobal(QPoint(20, 40)));
  });
}

void CardLayoutMenus::PrepareEditLayout() {
  rename_->setVisible(IsUserTabKind(layout_.tabs.content));
  for (QAction* a : tabPosition_->actions()) a->setChecked(a->data().toInt() == CardTabPosition());
  for (int s = 1; s <= kPastRunSetCount; ++s) {
    runCountItems_[s - 1]->setText(LayoutMenuSjis(layout_.RunCountCaption(s)));
  }
  for (QAction* a : pmEditLayout_->actions()) {
    // Leaves just the entries made by AddSwitch: separators, submenus and plain commands are not
    // checkable, and the no-expansion item has no data.
    if (!a->isCheckable() || !a->data().isValid()) continue;
    const int d = a->data().toInt();
    // setChecked does not emit triggered, so showing the current state writes nothing back and
    // causes no redraw.
    a->setChecked(d < 0 ? CardSettings().WindowFlag2.IsOn(-d) : Shared().DenmaMain.WindowFlag.IsOn(d));
  }
  notExpand_->setChecked(layout_.notExpandPastRuns);
}

void CardLayoutMenus::PrepareContents() {
  // The list is built anew at every opening, as the available kinds and the checked one follow the
  // tab layout.
  pmContents_->clear();
  // The kinds run in columns of ten; the shown one carries the check.
  std::vector<MenuColumnItem> items;
  for (const ContentChoice& c : layout_.tabs.ContentChooser()) {
    MenuColumnItem item;
    item.caption = LayoutMenuSjis(c.caption);
    item.tag = c.kind;
    item.newColumn = c.columnBreak;
    item.checkable = true;
    item.checked = c.checked;
    items.push_back(item);
  }
  AddMenuColumns(pmContents_, QStringLiteral("pmContent"), items, [this](int kind) {
    // The tab showing this kind is selected in the layout first, and the bar is then rebuilt to
    // match. Because the bar's own signal is suppressed during the rebuild, the grids need the
    // explicit Relay.
    const int index = layout_.tabs.ShowContentTab(kind);
    layout_.SelectTab(index);
    RebuildTabBar();
    Relay();
  });
  pmContents_->addSeparator();
  connect(pmContents_->addAction(Q(u8"◆タブの設定・変更")), &QAction::triggered, this, [this] {
    if (layout_.EditTabLayout()) RebuildTabBar();
  });
  connect(pmContents_->addAction(Q(u8"◆その他設定メニュー")), &QAction::triggered, this, [this] {
    QTimer::singleShot(0, this, [this] {
      if (window_->isVisible()) pmEditLayout_->popup(window_->mapToGlobal(QPoint(20, 40)));
    });
  });
}

void CardLayoutMenus::PreparePastRunSets(bool onlyUsed) {
  const std::array<bool, kPastRunSetCount> used = layout_.SetsUsedBy(layout_.tabs.content);
  renameInSets_->setVisible(IsUserTabKind(layout_.tabs.content));
  int visible = 0;
  for (int s = 1; s <= kPastRunSetCount; ++s) {
    QAction* a = setItems_[s - 1];
    a->setText(LayoutMenuSjis(layout_.PastRunSetCaption(s)));
    a->setToolTip(LayoutMenuSjis(layout_.PastRunSetUsers(s)));
    const bool show = !onlyUsed || used[s - 1];
    a->setVisible(show);
    if (show) ++visible;
  }
  // With only the used sets listed, the separator appears from nine visible sets upwards. Three
  // used sets give a short menu without it, while the full list has it.
  setSeparator_->setVisible(!onlyUsed || visible > 8);
}

void CardLayoutMenus::PopupPastRunSets(const QPoint& at, bool onlyUsed) {
  // The set captions are written here and not on aboutToShow, so the menu should be opened through
  // this method.
  PreparePastRunSets(onlyUsed);
  pmSetKakoItems_->popup(at);
}

void CardLayoutMenus::SetDispItemsButton(const QPoint& at) {
  const int kind = layout_.tabs.content;
  const std::array<bool, kPastRunSetCount> used = layout_.SetsUsedBy(kind);
  const bool anyUsed = std::find(used.begin(), used.end(), true) != used.end();
  // The past-run tab itself goes straight to its item dialog, even if it uses sets. Other tabs get
  // the set menu as soon as one set is in use.
  if (kind != kPastRunTabKind && anyUsed) {
    PopupPastRunSets(at, true);
    return;
  }
  if (layout_.EditShownItems()) Relay();
}

// Meant for a single pop-up: copyMenu_ holds one submenu, and copyItems_ is appended to here but
// read by position from its start.
void CardLayoutMenus::AddGridItems(QMenu* popup) {
  QAction* hide = popup->addAction(Q(u8"この項目を非表示にする"));
  connect(hide, &QAction::triggered, this, [this] {
    // The source may have been replaced by one with unset members, and calling an empty
    // std::function throws, so it is tested before use.
    if (columns_.clickedColumn == nullptr) return;
    if (layout_.HideItem(columns_.clickedColumn(), columns_.leftColumns ? columns_.leftColumns() : 0)) {
      Relay();
    }
  });
  copyMenu_ = popup->addMenu(Q(u8"この画面の項目レイアウトをユーザー設定にコピー"));
  for (int t = 1; t <= kUserTabCount; ++t) {
    QAction* a = copyMenu_->addAction(QString());
    connect(a, &QAction::triggered, this, [this, t] {
      if (columns_.tabItems != nullptr) layout_.CopyToUserTab(columns_.tabItems(), t);
    });
    copyItems_.push_back(a);
  }
  connect(copyMenu_, &QMenu::aboutToShow, this, [this] {
    for (int t = 1; t <= kUserTabCount; ++t) {
      // User tabs count from 1 here while kinds start at kFirstUserTabKind, so t = 1 maps to
      // exactly that kind. The names are read at each opening because the user can rename the
      // tabs.
      copyItems_[t - 1]->setText(LayoutMenuSjis(TabName(t + kFirstUserTabKind - 1, true)));
    }
  });
  QAction* reset = popup->addAction(Q(u8"この画面の項目レイアウトを初期値に戻す"));
  connect(reset, &QAction::triggered, this, [this] {
    if (layout_.ResetShownItems()) Relay();
  });
  QAction* set = popup->addAction(Q(u8"この画面の過去走項目レイアウトを設定する"));
  connect(set, &QAction::triggered, this, [this] {
    if (columns_.clickedColumn == nullptr) return;
    const int s = columns_.clickedColumn().pastRunSet;
    // A column that belongs to no past-run set reports a number outside the valid range, and the
    // click then does nothing.
    if (s >= 1 && s <= kPastRunSetCount && layout_.EditPastRunSet(s, true)) Relay();
  });
  QAction* full = popup->addAction(Q(u8"一時的に固定項目及び境界線を無効にする"));
  connect(full, &QAction::triggered, this, [this] {
    layout_.fullMode = true;
    Relay();
  });
  // The grid items need the column build's answers.
  connect(popup, &QMenu::aboutToShow, this, [this, hide, set] {
    hide->setEnabled(columns_.clickedColumn != nullptr);
    set->setEnabled(columns_.clickedColumn != nullptr);
    copyMenu_->setEnabled(columns_.tabItems != nullptr);
  });
}

CardLayoutMenus* InstallCardLayoutMenus(QWidget* window, RaceCard& card, BatchTabBar* tabs) {
  // The object is a child of the window, which deletes it; the caller must not.
  return new CardLayoutMenus(window, card, tabs);
}

}  // namespace zelq
