// The menus of the race-card rankings: the menu bar, the grids' pop-up
// pmDERK and the mark palettes (a pop-up grid, as a menu has no column
// break), each item's caption and visibility from the core.
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <QWidgetAction>

#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/shared_menus.h"
#include "bets/pmem_store.h"
#include "foundation/blank_text.h"
#include "foundation/common_dialogs.h"
#include "foundation/external_files.h"
#include "foundation/item_settings.h"
#include "foundation/output_item_sets.h"
#include "foundation/race_keys.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_utils.h"
#include "foundation/ui/menu_columns.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_text.h"
#include "foundation/user_tab_title.h"
#include "screens/analysis/card_rankings/other/derk_commands.h"
#include "screens/analysis/card_rankings/other/derk_csv.h"
#include "screens/analysis/card_rankings/other/derk_items.h"
#include "screens/analysis/card_rankings/other/derk_marks.h"
#include "screens/analysis/card_rankings/other/derk_sort.h"
#include "screens/analysis/card_rankings/other/derk_text.h"
#include "screens/analysis/card_rankings/other/ui/derk_grid.h"
#include "screens/analysis/card_rankings/other/ui/derk_window.h"
#include "screens/racecard/card/card_index_commands.h"
#include "screens/racecard/card/card_links.h"
#include "screens/racecard/card/card_mark_commands.h"
#include "screens/racecard/card/card_realtime_fetch.h"
#include "screens/racecard/card/card_runner_item_parts.h"
#include "screens/racecard/card/ui/card_realtime_menus.h"
#include "userdata/check_lists_state.h"
#include "userdata/course_groups.h"
#include "userdata/marks_palette.h"

namespace zelq {
namespace {

// A palette: the marks in columns (a new one at each entry that starts one),
// then the separator and the clear and enter entries as menu items.
void FillDerkPaletteMenu(QMenu* menu, const std::vector<DerkMarkMenuItem>& items,
                         const std::function<void(int tag)>& chosen) {
  // The palettes are filled again each time they open, so the entries of the last opening must go
  // first or they would pile up.
  menu->clear();
  std::vector<MenuColumnItem> marks;
  for (const DerkMarkMenuItem& item : items) {
    // Two passes over the same list: the marks are gathered first because AddMenuColumns takes
    // them as one block, which puts them above the separator and the negative-tag entries wherever
    // these stand in the list.
    if (!item.separator && item.tag >= 0)
      marks.push_back({ToQString(item.caption), item.tag, item.newColumn});
  }
  AddMenuColumns(menu, QStringLiteral("derkMark"), marks, chosen);
  for (const DerkMarkMenuItem& item : items) {
    if (item.separator) {
      menu->addSeparator();
    } else if (item.tag < 0) {
      QAction* a = menu->addAction(ToQString(item.caption));
      a->setData(item.tag);
      // The callback and the tag are captured by value, since the item list may be a temporary of
      // the caller and is gone by the time of the click. With the menu as context object the
      // connection ends when the menu does.
      QObject::connect(a, &QAction::triggered, menu, [chosen, tag = item.tag] { chosen(tag); });
    }
  }
}

// For items whose name and caption are literals; the UTF-8 caption is converted here and the
// action is handed on to AddNamedItem.
QAction* DerkMenuItem(QMenu* menu, const char* name, const char8_t* caption,
                      std::function<void()> act) {
  return AddNamedItem(menu, name, Q(caption), std::move(act));
}

// For items whose name or caption is put together at run time. The caption may be empty when an
// aboutToShow handler writes it later, as the mark-set items do.
QAction* DerkNamedItem(QMenu* menu, const QString& name, const QString& caption,
                       std::function<void()> act) {
  QAction* a = AddNamedItem(menu, name, caption);
  QObject::connect(a, &QAction::triggered, menu, [act = std::move(act)] { act(); });
  return a;
}

}  // namespace

// Runs once for the menu bar and once for pmDERK, so each gets its own actions under the same
// object names. The handlers read the cursor and the selection at the click, not here, so the
// menus need no rebuilding when the ranking changes.
void TfmDERK::AddMarkMenus(QMenu* menu) {
  // "全馬の馬印を一括してクリアする(&C)" and "現在のソート順位を馬印として設定する(&R)":
  // the eight sets, captioned and enabled as they are in use.
  QMenu* clear = menu->addMenu(Q(u8"全馬の馬印を一括してクリアする(&C)"));
  clear->setObjectName("mmClearAllUMark");
  QMenu* order = menu->addMenu(Q(u8"現在のソート順位を馬印として設定する(&R)"));
  order->setObjectName("mmSetUMarkOrder");
  // The eight sets must be the first eight actions of both menus: the aboutToShow handler below
  // finds set n at index n - 1, so an item put in before them would shift each caption.
  for (int set = 1; set <= 8; ++set) {
    DerkNamedItem(clear, QString("mmClearAllUMark%1").arg(set), QString(), [this, set] {
      ClearAllDerkMarks(ranking_, set);
      RefreshGrids();
    });
    DerkNamedItem(order, QString("mmSetUMarkOrder%1").arg(set), QString(), [this, set] {
      mmSetUMarkOrderClick(ranking_, set);
      RefreshGrids();
    });
  }
  // The separator takes index 8 and "全て" index 9, past the eight that the handler rewrites, so
  // this item keeps its fixed caption. It passes set 0 where the others pass 1 to 8.
  clear->addSeparator();
  DerkMenuItem(clear, "mmClearAllUMark0", u8"全て", [this] {
    ClearAllDerkMarks(ranking_, 0);
    RefreshGrids();
  });
  for (QMenu* m : {clear, order}) {
    // Captions and enabled states are read anew at each opening, because the user can rename a set
    // or take it in or out of use while the window lives.
    connect(m, &QMenu::aboutToShow, m, [m] {
      const QList<QAction*> items = m->actions();
      for (int set = 1; set <= 8 && set <= items.size(); ++set) {
        // Set 1 stays enabled whatever UmaMarkSetInUse says; sets 2 to 8 follow it.
        items[set - 1]->setText(ToQString(DerkMarkSetCaption(set)));
        items[set - 1]->setEnabled(set == 1 || UmaMarkSetInUse(set));
      }
    });
  }
  // pmSetUMarksUpperClick: the palettes of the sets in use under the scope
  // of the parent (1 the cursor row and below, 2 and above, 3 the
  // selection); "選択行の馬の馬印の一括削除" deletes (scope 4).
  auto bulk = [this](QMenu* parent, const char* name, const char8_t* caption, int scope) {
    // Builds one submenu with an entry for each set. Scopes 1 to 3 need a mark to be picked, so
    // their entries are palettes in turn; scope 4 picks nothing and gets plain items.
    QMenu* m = parent->addMenu(Q(caption));
    m->setObjectName(name);
    for (int set = 1; set <= 8; ++set) {
      if (scope == 4) {
        // The tag is composed here, as there is no palette to supply it: 4000 for the scope plus
        // 100 for each set, so set 3 sends 4300.
        DerkNamedItem(m, QString("%1%2").arg(name).arg(set), QString(), [this, set] {
          const auto [top, bottom] = SelectedRows();
          pmSetUMarksUpperSClick(ranking_, 4000 + 100 * set, ranking_.currentRow, top, bottom);
          RefreshGrids();
        });
        continue;
      }
      // Left untitled and empty: the parent's handler writes the title and the palette's own
      // handler fills it, so marks are built just for a palette that is opened.
      QMenu* palette = m->addMenu(QString());
      palette->setObjectName(QString("%1%2").arg(name).arg(set));
      connect(palette, &QMenu::aboutToShow, palette, [this, palette, set, scope] {
        // The click passes on neither the set nor the scope. Both go into BuildMarkPaletteMenu,
        // and the tag that comes back is all that tells pmSetUMarksUpperSClick which mark, set and
        // rows are meant.
        FillDerkPaletteMenu(palette, BuildMarkPaletteMenu(set, scope), [this](int tag) {
          const auto [top, bottom] = SelectedRows();
          pmSetUMarksUpperSClick(ranking_, tag, ranking_.currentRow, top, bottom);
          RefreshGrids();
        });
      });
    }
    connect(m, &QMenu::aboutToShow, m, [m] {
      const QList<QAction*> items = m->actions();
      for (int set = 1; set <= 8 && set <= items.size(); ++set) {
        // The action at this index is either a plain delete item or the entry of a palette
        // submenu; setting its text titles the submenu, and disabling it keeps the palette from
        // being opened.
        items[set - 1]->setText(ToQString(DerkMarkSetCaption(set)));
        items[set - 1]->setEnabled(set == 1 || UmaMarkSetInUse(set));
      }
    });
    return m;
  };
  bulk(menu, "pmSetUMarksUpper", u8"カーソル以上の馬の馬印を一括して設定する", 2);
  bulk(menu, "pmSetUMarksLower", u8"カーソル以下の馬の馬印を一括して設定する", 1);
  bulk(menu, "pmRangeSetUMark", u8"選択行の馬に同一馬印を設定", 3);
  bulk(menu, "pmRangeDelUMark", u8"選択行の馬の馬印の一括削除", 4);
  menu->addSeparator();
  for (int k = 1; k <= 3; ++k) {
    // The ampersand stands before the number, so the digit becomes the access key: k = 2 gives
    // "レース印&2" and is reached with 2.
    DerkNamedItem(menu, QString("mmRMark%1").arg(k), Q(u8"レース印&%1 を設定する").arg(k),
                  [this, k] { SetRaceMark(k); });
  }
}

// The options are grouped by what a change calls for: a repaint, a new layout, a new sort or a
// resizing of the window's other parts. The last value of each entry is its position in
// WindowFlag, so a new option belongs in the group whose handler does enough for it.
void TfmDERK::AddOptionMenu(QMenuBar* bar) {
  QMenu* env = bar->addMenu(Q(u8"この画面の設定(&C)"));
  env->setObjectName("mmDerkEnv");
  static const FlagOptionItem kRedraw[] = {
      {"mmNotDispRes", u8"結果を表示しない", 1},
      {"mmKeshiN", u8"馬印１に「消」印を打った馬の表示を薄くする", 12},
      {"mmUseStripe", u8"背景色をストライプ表示にする", 2},
      {"mmUseLineCursor", u8"カーソル行にアンダーラインを表示する", 15},
      {"mmEditZenComm", u8"前走コメントの編集を許可する", 4},
      {"mmDragRange", u8"ドラッグは範囲選択を優先する", 18},
  };
  auto isOn = [](int pos) { return DerkScreenSettings().WindowFlag.IsOn(pos); };
  AddFlagOptionItems(env, kRedraw, isOn, [this](int pos, bool on) {
    DerkScreenSettings().WindowFlag.SetOn(pos, on);
    RefreshGrids();
  });
  static const FlagOptionItem kLayout[] = {
      {"mmNoDispUMark", u8"馬印を表示しない(★タブ以外)", 13},
      {"pmOptItem", u8"無効項目の表示を抑制する", 6},
  };
  // These options change which items are shown, so a repaint would not do and the layout is made
  // again.
  AddFlagOptionItems(env, kLayout, isOn, [this](int pos, bool on) {
    DerkScreenSettings().WindowFlag.SetOn(pos, on);
    LayoutChanged();
  });
  static const FlagOptionItem kSort[] = {
      {"mmSortKCType", u8"騎手・調教師をタイプ順にソートする", 7}};
  AddFlagOptionItems(env, kSort, isOn, [this](int pos, bool on) {
    DerkScreenSettings().WindowFlag.SetOn(pos, on);
    // The sort comes before the refresh, or the grids would be drawn in the old order.
    Resort(ranking_);
    RefreshGrids();
  });
  static const FlagOptionItem kLarge[] = {
      {"mmLarge", u8"この画面の表以外の文字等をを拡大する", 21}};
  AddFlagOptionItems(env, kLarge, isOn, [this](int pos, bool on) {
    DerkScreenSettings().WindowFlag.SetOn(pos, on);
    ApplyLayout(false);
  });
  // The set whose "消" greys a runner: "(無し)" (Tag 1) or "馬印２" to "馬印８".
  QMenu* fade = env->addMenu(Q(u8"「消」印で薄くする馬印"));
  fade->setObjectName("mmKeshiSet");
  // An action group is exclusive by default, so checking one set unchecks the one before.
  auto* fadeGroup = new QActionGroup(fade);
  for (int tag = 1; tag <= 8; ++tag) {
    QAction* a =
        DerkNamedItem(fade, QString("mmKeshiSet%1").arg(tag),
                      tag == 1 ? Q(u8"(無し)") : Q(u8"馬印%1").arg(tag), [this, tag] {
                        // Position 20 holds a digit character and not an on/off flag: tag 3 stores
                        // '3'. It must therefore be written with Set, not with SetOn as the
                        // options above are.
                        DerkScreenSettings().WindowFlag.Set(20, static_cast<char>('0' + tag));
                        RefreshGrids();
                      });
    a->setCheckable(true);
    fadeGroup->addAction(a);
  }
  // Hooked to the outer menu, so the check mark is already right when the submenu opens from it.
  connect(env, &QMenu::aboutToShow, fade, [fade] {
    const int set = DerkScreenSettings().FadeMarkSet();
    const QList<QAction*> items = fade->actions();
    // Both 0 and 1 check the first item, "(無し)"; a set of 3 checks index 2, "馬印3".
    for (int i = 0; i < items.size(); ++i) items[i]->setChecked(set == 0 ? i == 0 : i + 1 == set);
  });
  env->addSeparator();
  DerkMenuItem(env, "mmAddCourseGroup", u8"このコースをコースグループに登録する", [this] {
    if (card_ == nullptr) return;
    const Denma& h = card_->header;
    // The group window opens only if the call reports true, so a selection that adds nothing
    // leaves the screen as it was.
    if (AddCourseToGroupBySelect(h.RaceId(), h.distance, h.trackCode)) ShowCourseGroups();
  });
}

// Builds the menu bar, then the F8 and realtime menus, then the grids' pop-up. tcDerk_ must
// already have its tabs, since BuildPopup takes captions from them.
void TfmDERK::BuildMenus(QMenuBar* bar) {
  menuBar_ = bar;
  QMenu* file = bar->addMenu(Q(u8"ファイル(&F)"));
  file->setObjectName("mmFile");
  // The text after the tab is only displayed in the shortcut column; it binds no key. Item and key
  // meet in FunctionKey, so the caption must be changed along with the key handling.
  DerkMenuItem(file, "mmTextOut", u8"テキスト出力(&O)\tF8", [this] { FunctionKey(8); });
  file->addSeparator();
  DerkMenuItem(file, "mmClose", u8"この画面を閉じる(&X)\tF12", [this] { close(); });

  QMenu* marks = bar->addMenu(Q(u8"印(&M)"));
  marks->setObjectName("mmMarks");
  AddMarkMenus(marks);

  QMenu* show = bar->addMenu(Q(u8"表示(&V)"));
  show->setObjectName("mmShow");
  // Shift adds 20 to the key number: Shift+F9 is 29, Shift+F10 is 30 and Shift+F11 is 31.
  DerkMenuItem(show, "mmResult", u8"このレースの結果\tShift+F9", [this] { FunctionKey(29); });
  DerkMenuItem(show, "mmDispOdds", u8"オッズ\tShift+F10", [this] { FunctionKey(30); });
  DerkMenuItem(show, "mmPmem", u8"買い目記入\tShift+F11", [this] { FunctionKey(31); });
  DerkMenuItem(show, "mmJvOdds", u8"JVオッズ取得メニュー\tF10", [this] { FunctionKey(10); });
  DerkMenuItem(show, "mmCourseData", u8"コース図", [this] {
    if (card_ != nullptr) OpenCardCourseMap(*card_);
  });
  show->addSeparator();
  QAction* uma = DerkMenuItem(show, "mmDispUma", u8"馬データの表示", [this] {
    RankingRow* row = ranking_.RowAt(ranking_.currentRow);
    // currentRow counts rows of the ranking, while the card has its own row numbers, so the row is
    // translated before the card is asked.
    if (card_ != nullptr && row != nullptr) card_->OpenUmaData(DerkCardRowOf(*card_, *row));
  });
  uma->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
  uma->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  QAction* all = DerkMenuItem(show, "pmSelAll", u8"全て選択", [this] { SelectAll(FocusedGrid()); });
  all->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
  all->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  // "キーソート" (F11) stays hidden: the key reaches it through FunctionKey.
  QAction* keySort =
      DerkMenuItem(show, "mmKeySort", u8"キーソート", [this] { SortByCurrentColumn(); });
  keySort->setVisible(false);
  show->addSeparator();
  // The number picks the runners: 0 for all, 1 from the cursor down, 2 from the cursor up, with 1
  // and 2 meaning the same as in the bulk mark menus.
  DerkMenuItem(show, "mmToSuma0", u8"全馬を馬データ検索で一覧",
               [this] { DerkSendToSuma(ranking_, 0, ranking_.currentRow, this); });
  DerkMenuItem(show, "mmToSuma1", u8"カーソル以下の馬を馬データ検索で一覧",
               [this] { DerkSendToSuma(ranking_, 1, ranking_.currentRow, this); });
  DerkMenuItem(show, "mmToSuma2", u8"カーソル以上の馬を馬データ検索で一覧",
               [this] { DerkSendToSuma(ranking_, 2, ranking_.currentRow, this); });
  // The shortcuts act only while the focus is in a widget that holds the action or in one of its
  // children. Adding both actions to the window extends them to its child widgets; in the menu
  // alone they would not fire from there.
  addActions({uma, all});

  AddOptionMenu(bar);

  // pmTextOut (F8): the fixed-item CSV, the screen image and the race data,
  // with the output options; an option chosen opens the menu again so that
  // the user can pick the output next.
  pmTextOut_ = new QMenu(this);
  pmTextOut_->setObjectName("pmTextOut");
  DerkMenuItem(pmTextOut_, "pmCsvOut0", u8"その他ランク・CSV形式出力(項目固定)",
               [this] { OutputFixedCsv(ranking_); });
  DerkMenuItem(pmTextOut_, "pmCsvOut1", u8"★画面イメージ(CSV形式)",
               [this] { OutputRankingText(ranking_, kDerkTextImage); });
  DerkMenuItem(pmTextOut_, "pmCsvOut2", u8"レースデータのみを出力する(CSV形式)",
               [this] { OutputRankingText(ranking_, kDerkTextRaceData); });
  pmTextOut_->addSeparator();
  static const FlagOptionItem kOptions[] = {
      {"pmCsvAddTitle", u8"　[設定] 項目名を付加する", 5},
      {"pmCsvLap1Data", u8"　[設定] 各馬のデータを同一レコード内に展開する", 8},
      {"pmCsvAddRace1", u8"　[設定] レースデータの項目を先頭行に付加する", 9},
      {"pmCsvAddRace2", u8"　[設定] レースデータの項目を行頭に付加する", 10},
      {"pmCsvAddRace3", u8"　[設定] レースデータの項目を行末に付加する", 11}};
  AddFlagOptionItems(
      pmTextOut_, kOptions, [](int pos) { return DerkScreenSettings().WindowFlag.IsOn(pos); },
      [this](int pos, bool on) {
        DerkScreenSettings().WindowFlag.SetOn(pos, on);
        // Queued, so that the menu is opened again from the event loop after this click has been
        // dealt with, and not from inside the handler of the menu that is just closing.
        QMetaObject::invokeMethod(
            this, [this] { FunctionKey(8); }, Qt::QueuedConnection);
      });
  DerkMenuItem(pmTextOut_, "pmSetRaceCsvItem", u8"　[設定] レースデータの項目を設定する",
               [] { SetupDenOutItems(true); });

  // pmJvRtData: the card's data kinds, then the meeting information.
  pmJvRtData_ = MakeCardRealtimeMenu(this, [this](int tag) { LoadJvData(tag); });
  BuildPopup();
}

// Makes the fixed stock of pop-up items once. PreparePopup later finds them by object name to
// show, hide and caption them, so a name changed here must be changed there as well.
void TfmDERK::BuildPopup() {
  pmDERK_ = new QMenu(this);
  pmDERK_->setObjectName("pmDERK");
  AddMarkMenus(pmDERK_);
  // actions() returns a copy of the list, so taking an action out of the menu does not disturb the
  // loop.
  for (QAction* a : pmDERK_->actions()) {
    // The bulk commands of the cursor belong to the menu bar's copy; the
    // range items stay.
    const QString name = a->menu() != nullptr ? a->menu()->objectName() : a->objectName();
    // Just these two submenus are dropped. The other entries of AddMarkMenus stay in the pop-up,
    // and whether they appear is decided by name at each opening.
    if (name == "mmClearAllUMark" || name == "mmSetUMarkOrder") pmDERK_->removeAction(a);
  }
  for (QAction* a : pmDERK_->actions()) {
    // A submenu's name sits on the QMenu and not on the action that opens it. It is copied over
    // because PreparePopup looks at the action's name alone and would otherwise see an empty one.
    if (a->menu() != nullptr) a->setObjectName(a->menu()->objectName());
  }
  for (const auto& [name, caption] :
       {std::pair{"pmRangeCsvOut", u8"選択範囲をファイルに出力(CSV)"},
        std::pair{"pmRangeCsvClip", u8"選択範囲をクリップボードにコピー(CSV)"},
        std::pair{"pmRangeCsvExcel", u8"選択範囲をクリップボードにコピー(CSV/エクセル用)"}}) {
    // The item's name doubles as the argument by which RangeCsv tells the three outputs apart.
    const std::string kind = name;
    DerkMenuItem(pmDERK_, name, caption, [this, kind] { RangeCsv(kind); });
  }
  pmDERK_->addSeparator();
  // A column number means something only within its grid, so the focused grid's tag goes along
  // with it to find the item.
  DerkMenuItem(pmDERK_, "pmCopyToClip", u8"クリップボードにコピーする", [this] {
    const std::string text =
        DerkCellText(ranking_, ranking_.ItemAt(ranking_.currentColumn, FocusedGrid()->tag()),
                     ranking_.currentRow, false);
    QApplication::clipboard()->setText(ToQString(text));
  });
  // Mode 1 opens the memo and mode 0 the external file; PreparePopup calls the same function with
  // mode 2 and uses its result to decide whether pmExtraText is shown. An empty cell opens
  // nothing.
  auto extra = [this](int mode) {
    const int item = ranking_.ItemAt(ranking_.currentColumn, FocusedGrid()->tag());
    const std::string text = DerkCellText(ranking_, item, ranking_.currentRow, false);
    if (!text.empty()) ShowExternalFile(text, "", "", DerkExternalFileKind(item), this, mode);
  };
  DerkMenuItem(pmDERK_, "pmMemoFile", u8"メモファイルを開く", [extra] { extra(1); });
  DerkMenuItem(pmDERK_, "pmExtraText", u8"外部ファイルを開く", [extra] { extra(0); });
  // The horse web links of the cell's text go between the two hidden
  // markers.
  for (const char* marker : {"ILinkUmaDummyS", "ILinkUmaDummyE"}) {
    QAction* a = pmDERK_->addSeparator();
    a->setObjectName(marker);
    // PreparePopup passes this value on as the tag, where actions without data count as 0, so the
    // markers can be told from the ordinary separators.
    a->setData(-5);
  }
  pmDERK_->addSeparator();
  // Looks the runner up at each use, as the cursor row may have changed. The result is null when
  // there is no such row or the row has no runner, and the callers must check for it.
  auto runner = [this]() -> O_UD* {
    RankingRow* row = ranking_.RowAt(ranking_.currentRow);
    return row != nullptr ? row->runner : nullptr;
  };
  // The action does nothing itself, because it opens the submenu set on it below.
  QAction* typeItem = DerkMenuItem(pmDERK_, "pmSetCUType", u8"チェック馬に登録する", [] {});
  auto* types = new QMenu(pmDERK_);
  typeItem->setMenu(types);
  // Built at each opening for the runner then under the cursor; without one the submenu stays
  // empty.
  connect(types, &QMenu::aboutToShow, types, [this, types, runner] {
    types->clear();
    O_UD* r = runner();
    if (r == nullptr) return;
    // The code is copied into the handler, so the click does not depend on the runner's record
    // still being there.
    const std::string key = r->OUIndex.UXCode.str();
    QMenu* made = MakeCheckHorseTypeMenu(types, [this, key](int type) {
      CheckHorses().AddCheckHorse(key, type);
      RefreshGrids();
    });
    // The entries are moved up into this submenu, so the types appear directly under the item and
    // not one level deeper.
    for (QAction* a : made->actions()) types->addAction(a);
  });
  DerkMenuItem(pmDERK_, "pmDelCheckUma", u8"チェック馬から削除する", [this, runner] {
    if (O_UD* r = runner()) CheckHorses().DeleteCheckHorse(r->OUIndex.UXCode.view());
    RefreshGrids();
  });
  auto link = [this](CardLink l) {
    RankingRow* row = ranking_.RowAt(ranking_.currentRow);
    if (card_ == nullptr || row == nullptr) return;
    // OpenCardLink is given only the card and the kind of link, so the card's cursor has to be put
    // on the runner first. The card keeps that row afterwards.
    card_->currentRow = DerkCardRowOf(*card_, *row);
    OpenCardLink(*card_, l);
  };
  DerkMenuItem(pmDERK_, "pmDispUma", u8"馬データの表示", [this, runner] {
    RankingRow* row = ranking_.RowAt(ranking_.currentRow);
    if (card_ != nullptr && row != nullptr && runner() != nullptr)
      card_->OpenUmaData(DerkCardRowOf(*card_, *row));
  });
  DerkMenuItem(pmDERK_, "pmUmaOdds", u8"馬別オッズの表示", [link] { link(CardLink::kHorseOdds); });
  DerkMenuItem(pmDERK_, "pmKettoHyo", u8"血統表の表示", [link] { link(CardLink::kPedigree); });
  DerkMenuItem(pmDERK_, "pmDispKisi", u8"騎手データの表示",
               [link] { link(CardLink::kJockeyData); });
  DerkMenuItem(pmDERK_, "pmDlogKisi", u8"騎手戦歴の表示",
               [link] { link(CardLink::kJockeyHistory); });
  DerkMenuItem(pmDERK_, "pmDispChok", u8"調教師データの表示",
               [link] { link(CardLink::kTrainerData); });
  DerkMenuItem(pmDERK_, "pmDlogChok", u8"調教師戦歴の表示",
               [link] { link(CardLink::kTrainerHistory); });
  pmDERK_->addSeparator();
  DerkMenuItem(pmDERK_, "pmUnvisibleThis", u8"この項目を非表示にする", [this] {
    // The column is taken from dgDerk2_ with its tag 2, whichever grid has the focus. The layout
    // is made again only if an item was really hidden.
    if (HideDerkItem(ranking_.tab, ranking_.ItemAt(dgDerk2_->currentIndex().column(), 2)))
      LayoutChanged();
  });
  DerkMenuItem(pmDERK_, "pmSetDispItem", u8"この画面の項目レイアウトを設定する",
               [this] { EditTabLayout(); });
  DerkMenuItem(pmDERK_, "pmResetItemOrder", u8"この画面の項目表示順等を初期値に戻す", [this] {
    if (ResetDerkUserTab(ranking_.tab)) LayoutChanged();
  });
  // Like the check-horse item, this one only carries a submenu and has no action of its own.
  QAction* copy = DerkMenuItem(pmDERK_, "pmCopyItemOrder",
                               u8"この画面の項目レイアウトをユーザー設定にコピーする", [] {});
  auto* copyTo = new QMenu(pmDERK_);
  copyTo->setObjectName("pmCopyItemOrderTo");
  copy->setMenu(copyTo);
  // The user tabs come after the fixed ones, so user tab n has index kDerkFixedTabs + n - 1, and n
  // = 1 is the first tab behind the fixed ones.
  for (int n = 1; n <= kDerkUserTabs; ++n) {
    DerkNamedItem(
        copyTo, QString("pmCopyItemOrder%1").arg(n), tcDerk_->tabText(kDerkFixedTabs + n - 1),
        [this, n] {
          // Only the right side of the current layout is copied. The screen is laid out again just
          // when the target is the tab in view, as a copy to another tab changes nothing visible.
          if (CopyDerkLayout(n, ranking_.layout().right) && ranking_.tab == kDerkFixedTabs + n - 1)
            LayoutChanged();
        });
  }
  DerkMenuItem(pmDERK_, "pmSetFixedCol", u8"左端スクロール固定項目数を変更する",
               [this] { ChangeFixedColumns(); });
  DerkMenuItem(pmDERK_, "pmChangeTabTitle", u8"この★タブの名前を変更する", [this] { RenameTab(); });
  pmDERK_->addSeparator();
  DerkMenuItem(pmDERK_, "pmSelAllPopup", u8"全て選択", [this] { SelectAll(FocusedGrid()); });
}

// To be called before each showing of pmDERK, since visibility and captions depend on the cell,
// the runner, the tab and the selection of that moment. The menu returned is the shared one, so a
// second call overwrites the first.
QMenu* TfmDERK::PreparePopup(DerkGridView* grid) {
  popupGrid_ = grid;
  const bool multi = grid->MultiSelection();
  const int item = ranking_.ItemAt(ranking_.currentColumn, grid->tag());
  const std::string text = DerkCellText(ranking_, item, ranking_.currentRow, false);
  // A text beginning with four hyphens counts as no value, like an empty one, and gets no copy,
  // memo, file or link entries.
  const bool textShown = !text.empty() && !text.starts_with("----");
  RankingRow* row = ranking_.RowAt(ranking_.currentRow);
  const O_UD* r = row != nullptr ? row->runner : nullptr;
  // A negative index means that the horse is not on the list. Without a runner this is false, so
  // the delete item is hidden too.
  const bool check = r != nullptr && CheckHorses().FindCheckHorse(r->OUIndex.UXCode.view()) >= 0;
  const QString name = r != nullptr ? ToQString(runner_item::FullName(*r)) : QString();
  // A single ampersand in an action's text would be taken as an access key mark, so it is doubled
  // for the captions. The links and the file lookup go on using the plain text.
  const QString cell = ToQString(DoubleAmpersands(text));
  // Comes before the loop, so that the link entries it adds pass through the same visibility test.
  // With several cells selected it gets an empty text, as there is no single name to link.
  BuildUmaLinkMenu(pmDERK_, textShown && !multi ? std::string_view(text) : std::string_view());
  for (QAction* a : pmDERK_->actions()) {
    const std::string id = a->objectName().toStdString();
    const int tag = a->data().isValid() ? a->data().toInt() : 0;
    // Three tests follow one another: the kind of selection, the tab, then the cell and runner.
    // Each later test runs only if the item is still shown, so it can hide an item but not bring
    // one back. With a multiple selection the first alone decides.
    bool shown = DerkPopupShows(id, tag, a->isSeparator(), multi);
    if (shown && !multi) shown = DerkPopupOnTab(id, ranking_.tab);
    if (shown && !multi) {
      if (id == "pmCopyToClip" || id == "pmMemoFile") shown = textShown;
      if (id == "pmExtraText")
        shown = textShown && ShowExternalFile(text, "", "", DerkExternalFileKind(item), this, 2);
      if (id == "pmSetCUType" || id == "pmDispUma" || id == "pmUmaOdds" || id == "pmKettoHyo")
        shown = r != nullptr;
      if (id == "pmDelCheckUma") shown = check;
      // A jockey or trainer code of 0 means there is nobody to open, so the items for data and
      // history go together.
      if (id == "pmDispKisi" || id == "pmDlogKisi") shown = r != nullptr && r->OUKisi.KCCode > 0;
      if (id == "pmDispChok" || id == "pmDlogChok") shown = r != nullptr && r->OUChok.KCCode > 0;
    }
    a->setVisible(shown);
    if (id == "pmCopyToClip") a->setText(cell + Q(u8" をクリップボードにコピーする(&C)"));
    if (id == "pmMemoFile") a->setText(cell + Q(u8" のメモファイルを開く"));
    if (id == "pmExtraText") a->setText(cell + Q(u8" の外部ファイルを開く"));
    // The captions below name the runner, jockey or trainer. Without a runner they keep the text
    // of the last opening, and with a single selection those items are hidden above.
    if (r == nullptr) continue;
    if (id == "pmSetCUType")
      a->setText(name +
                 (check ? Q(u8" のチェック馬Typeを変更する") : Q(u8" をチェック馬に登録する")));
    if (id == "pmDelCheckUma") a->setText(name + Q(u8" をチェック馬から外す"));
    if (id == "pmDispUma") a->setText(name + Q(u8" の馬データの表示"));
    if (id == "pmUmaOdds") a->setText(name + Q(u8" の馬別オッズの表示"));
    if (id == "pmKettoHyo") a->setText(name + Q(u8" の血統表の表示"));
    const QString jockey = ToQString(StripSpacesIfOpt(r->OUKisi.KCName.view(), 8));
    const QString trainer = ToQString(StripSpacesIfOpt(r->OUChok.KCName.view(), 8));
    if (id == "pmDispKisi") a->setText(jockey + Q(u8" の騎手データの表示"));
    if (id == "pmDlogKisi") a->setText(jockey + Q(u8" の騎手戦歴の表示"));
    if (id == "pmDispChok") a->setText(trainer + Q(u8" の調教師データの表示"));
    if (id == "pmDlogChok") a->setText(trainer + Q(u8" の調教師戦歴の表示"));
  }
  return pmDERK_;
}

// Makes the file-local palette filler reachable through the class, so other palettes get the same
// columns and the same handling of negative tags.
void TfmDERK::FillDerkPalette(QMenu* menu, const std::vector<DerkMarkMenuItem>& items,
                              const std::function<void(int tag)>& chosen) {
  FillDerkPaletteMenu(menu, items, chosen);
}

}  // namespace zelq
