/*
 * Builds the pop-up of the bulk card outputs and adds the bulk items of the bet, file and
 * developer menus. In the card pop-up the data of an action tells what it is: output items carry
 * their kind, a number from 0 up, and check items carry a negative switch code. Walks over the
 * whole menu tree use this to store the switches, to show them again and to rename items.
 * RegisterBulkOutputs ties the pop-up, some direct outputs and the wait window to the race-day
 * screens.
 */
#include "screens/raceday/ui/dden_bulk_output_menus.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <QWidget>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/open_screens.h"
#include "app/tvlm.h"
#include "app/ui/main_window.h"
#include "app/ui/wait_window.h"
#include "foundation/output_item_sets.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "screens/analysis/card_rankings/other/derk_settings.h"
#include "screens/racecard/card/card_bulk_outputs.h"
#include "screens/racecard/card/card_layout_settings.h"
#include "screens/racecard/card/card_output.h"
#include "screens/raceday/dden_bulk_bet_outputs.h"
#include "screens/raceday/dden_bulk_card_outputs.h"
#include "screens/raceday/dden_bulk_index_files.h"
#include "screens/raceday/dden_bulk_my_export.h"
#include "screens/raceday/dden_bulk_run.h"
#include "screens/raceday/dden_race_day_commands.h"
#include "screens/raceday/dden_race_day_menu.h"

namespace zelq {
namespace {

// Where a check item of the pop-up keeps its switch.
enum class BulkFlags { kCard, kAnalysis, kHorseData };

// One check item: its caption, the flag string that holds it and the position in that string. The
// position must stay below 1000, or it would spill into the part of the code that names the flag
// string.
struct BulkSwitch {
  const char8_t* caption;
  BulkFlags flags;
  int position;
};

// Returns a reference into the shared settings, so SetOn on the result changes them directly.
// kCard is served by the default branch.
FlagString& BulkFlagString(BulkFlags f) {
  switch (f) {
    case BulkFlags::kAnalysis: return Shared().Aden.WindowFlag;
    case BulkFlags::kHorseData: return Shared().UmaData.WindowFlag;
    default: return Shared().DenmaMain.WindowFlag;
  }
}

// A check item carries its switch as data: flags * 1000 + position, negated.
int BulkSwitchData(const BulkSwitch& s) { return -(static_cast<int>(s.flags) * 1000 + s.position); }

// Goes down into submenus at any depth. The action that opens a submenu is visited too, after its
// contents; it carries no data, so the callers that test for data pass over it.
void ForEachBulkAction(QMenu* menu, const std::function<void(QAction*)>& each) {
  for (QAction* a : menu->actions()) {
    if (a->menu() != nullptr) ForEachBulkAction(a->menu(), each);
    each(a);
  }
}

// Writes the state of each switch in the tree, not just the one clicked. The check marks must
// therefore match the settings by then, which the refresh on opening sees to.
void StoreBulkSwitches(QMenu* menu) {
  ForEachBulkAction(menu, [](QAction* a) {
    if (!a->isCheckable() || !a->data().isValid()) return;
    // Undoes the switch code: position 10 of kAnalysis is stored as -1010, so d is 1010, which
    // gives flags 1 and position 10. For kCard the code is just the negated position, as -37.
    const int d = -a->data().toInt();
    BulkFlagString(static_cast<BulkFlags>(d / 1000)).SetOn(d % 1000, a->isChecked());
  });
}

// Captions and kinds of the card image items (HTML; the CSV kinds are 200
// more) and of the horse data image items (HTML; CSV 50 less).
struct BulkKindItem {
  const char8_t* caption;
  int kind;
};
// The kinds need not follow the display order: 468 stands between 457 and 458. Kinds 469 to 473
// are the ★ items, whose captions here are replaced when the pop-up opens.
constexpr BulkKindItem kCardImageItems[] = {
    {u8"基本データ", 451}, {u8"補正タイム", 452}, {u8"クラス別着順", 453}, {u8"血統", 454},
    {u8"着度数", 455}, {u8"VLX", 456}, {u8"ローテーション", 457}, {u8"過去５走(A)", 468},
    {u8"予想コメント", 458}, {u8"前走結果コメント", 459}, {u8"結果コメント", 460}, {u8"馬コメント", 461},
    {u8"チェック馬コメント", 462}, {u8"前走KOLコメント", 463}, {u8"前走KOL次走へのメモ", 464},
    {u8"騎手コメント", 465}, {u8"調教師コメント", 466}, {u8"全コメント", 467}, {u8"★補正タイム", 469},
    {u8"★クラス別着順", 470}, {u8"★着度数", 471}, {u8"★VLX", 472}, {u8"★ローテーション", 473},
};
constexpr BulkKindItem kHorseDataItems[] = {
    {u8"戦歴１", 210}, {u8"戦歴２", 211}, {u8"タイム", 212}, {u8"ラップ", 213}, {u8"配当", 214},
    {u8"全コメント", 218}, {u8"結果コメント", 219}, {u8"予想コメント", 220}, {u8"レースコメント", 221},
    {u8"KOL関係者コメント", 222}, {u8"KOL次走へのメモ", 223}, {u8"全て", 224},
};
// These kinds have a single form, with no shift between HTML and CSV. Kinds 308 to 319 continue
// them as the user tabs and are added by a loop without captions.
constexpr BulkKindItem kRankingItems[] = {
    {u8"基本", 300}, {u8"成績", 301}, {u8"指数", 302}, {u8"着度数", 303},
    {u8"コメント", 304}, {u8"騎手", 305}, {u8"調教師", 306}, {u8"VLX", 307},
};

// The kind is stored as data as well as in the handler, since RenameBulkStarItems finds its items
// by that data. An empty caption is allowed for items that get their text on opening.
QAction* AddBulkKindItem(QMenu* menu, TDden& day, const QString& caption, int kind) {
  QAction* a = menu->addAction(caption);
  a->setData(kind);
  QObject::connect(a, &QAction::triggered, menu, [&day, kind] { OutputBulkCards(day, kind); });
  return a;
}

// The ★ items' captions, renamed whenever the pop-up opens.
void RenameBulkStarItems(QMenu* menu) {
  const auto& titles = CardLayoutSettings().TabTitle;
  ForEachBulkAction(menu, [&titles](QAction* a) {
    // Skips the switches, whose data is a negative code, and actions without data such as headings
    // and separators.
    if (a->isCheckable() || !a->data().isValid()) return;
    const int kind = a->data().toInt();
    // Brings the HTML and CSV kinds to one number: 469 becomes 669, while 669 stays, so both forms
    // of an item get the same title.
    const int csv = kind >= 651 && kind <= 693 ? kind : kind + 200;
    if (csv >= 669 && csv <= 693) {
      const std::string design = FromQString(a->property("design").toString());
      // 669 takes title 0 and 693 title 24, so TabTitle must hold at least 25 entries. From 674 on
      // the items also have a number, counted from 1; the five before them pass 0 and have a
      // design name instead.
      a->setText(ToQString(BulkStarCaption(titles[static_cast<size_t>(csv - 669)], csv >= 674 ? csv - 673 : 0, design)));
    } else if (kind >= 308 && kind <= 319) {
      // The rankings' user tabs under the titles the user gave them.
      a->setText(ToQString(BulkStarCaption(
          DerkScreenSettings().TabTitle[static_cast<size_t>(kind - 308)], kind - 307, {})));
    } else if (kind >= 175 && kind <= 180) {
      // Kinds 175 to 180 are the CSV forms of 225 to 230. Both ranges count from 1 to 6, so the
      // two forms of an item read alike.
      a->setText(ToQString(BulkStarCaption({}, kind - 174, {})));
    } else if (kind >= 225 && kind <= 230) {
      a->setText(ToQString(BulkStarCaption({}, kind - 224, {})));
    }
  });
}

// Takes the first main window among the top-level windows, or null when there is none.
MainWindow* BulkMainWindow() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* main = qobject_cast<MainWindow*>(w)) return main;
  }
  return nullptr;
}

}  // namespace

// The helpers below capture by reference because they run just while the menu is built. The
// handlers they connect run later and so hold copies of `menu` and `reopen`, but a reference to
// `day`, which must outlive the menu.
QMenu* BuildBulkCardOutputMenu(QWidget* owner, TDden& day, std::function<void()> reopen) {
  auto* menu = new QMenu(owner);
  menu->setObjectName(QStringLiteral("pmTextOut"));
  menu->addAction(Q(u8"<<出馬表一括出力>>"))->setEnabled(false);
  auto item = [&](QMenu* m, const char8_t* caption, int kind) { return AddBulkKindItem(m, day, Q(caption), kind); };
  // Adds a check item. A click stores the switches of the whole menu and then pops it up again, so
  // several can be set in a row.
  auto setting = [&](QMenu* m, const BulkSwitch& s) {
    QAction* a = m->addAction(Q(s.caption));
    a->setCheckable(true);
    a->setData(BulkSwitchData(s));
    QObject::connect(a, &QAction::triggered, menu, [menu, reopen] {
      StoreBulkSwitches(menu);
      if (reopen) QTimer::singleShot(0, menu, reopen);
    });
  };
  // Adds an item that opens a dialog or chooser. `run` tells whether the menu should come back: on
  // false it stays closed.
  auto again = [&](QMenu* m, const char8_t* caption, const char* name, std::function<bool()> run) {
    QAction* a = m->addAction(Q(caption));
    a->setObjectName(QString::fromLatin1(name));
    QObject::connect(a, &QAction::triggered, menu, [menu, reopen, run] {
      if (run() && reopen) QTimer::singleShot(0, menu, reopen);
    });
    return a;
  };
  using F = BulkFlags;
  item(menu, u8"&D : 出馬表 基本型式", 0);
  item(menu, u8"&M : 出馬表 馬印付形式", 5);
  setting(menu, {u8"　[設定]　馬印1のみ出力する", F::kCard, 37});
  item(menu, u8"&T : 出馬表 VLX形式", 1);
  item(menu, u8"&K : KOLコメント・メモデータ", 12);
  menu->addSeparator();
  item(menu, u8"&Y : 出馬表 競馬新聞形式(PDF)", 70);
  again(menu, u8"　[設定]　競馬新聞形式の設定", "pmSetEnvPdfDen", [] {
    ShowPdfCardSettings();
    // The menu stays closed after these settings, whatever was done in them.
    return false;
  });
  menu->addSeparator();
  item(menu, u8"&H : 出馬表 補正タイム(HTML)", 3);
  item(menu, u8"&U : 出馬表 補正タイム+馬印(HTML)", 17);
  item(menu, u8"&R : 出馬表 クラス別着順+馬印(HTML)", 18);
  setting(menu, {u8"　[設定]　脚質も出力する", F::kCard, 33});
  item(menu, u8"&B : 出馬表 血統(HTML)", 14);
  item(menu, u8"&F : 出馬表 血統・タイプ名(HTML)", 15);
  item(menu, u8"&X : 出馬表 VLX(HTML)", 100);
  setting(menu, {u8"　[設定]　チェック騎手の色分けをする", F::kCard, 35});
  menu->addSeparator();
  item(menu, u8"&C : 出馬表(CSV形式)", 2);
  item(menu, u8"&D : 出馬表 着度数(CSV形式)", 13);
  item(menu, u8"&A : 出馬表分析(CSV形式)", 10);
  item(menu, u8"&G : 出馬表分析(CSV形式)+VLX他", 11);
  setting(menu, {u8"　[設定] タイトル行を付加する", F::kAnalysis, 10});
  item(menu, u8"&E : その他ランク(CSV形式)", 4);
  QMenu* ranks = menu->addMenu(Q(u8"&J : その他ランク・画面イメージ(CSV形式)"));
  for (const BulkKindItem& r : kRankingItems) item(ranks, r.caption, r.kind);
  // The captions are empty until RenameBulkStarItems fills them from the user's tab titles on
  // opening.
  for (int kind = 308; kind <= 319; ++kind) AddBulkKindItem(ranks, day, {}, kind);
  QMenu* all = menu->addMenu(Q(u8"全馬成績CSV形式(&S)"));
  for (const BulkKindItem& r : {BulkKindItem{u8"成績基本データ", 6}, BulkKindItem{u8"成績フルセット", 7},
                                BulkKindItem{u8"基本  +  単オッズ", 8}, BulkKindItem{u8"フルセット + 単オッズ", 9},
                                BulkKindItem{u8"成績データ(ユーザー設定)", 40}}) {
    item(all, r.caption, r.kind);
  }
  again(all, u8"　[設定] 成績データ・項目設定", "mmSetSeCsvItems", [] {
    SetupKaisaiSeiCsvItems();
    return false;
  });
  menu->addSeparator();
  // The same items are made twice, as HTML and as CSV 200 higher: 451 gives 651 and 493 gives 693.
  for (const int shift : {0, 200}) {
    QMenu* images = menu->addMenu(Q(shift == 0 ? u8"出馬表・★画面イメージ一括出力(HTML)"
                                               : u8"出馬表・★画面イメージ一括出力(CSV形式)"));
    for (const BulkKindItem& r : kCardImageItems) {
      QAction* a = item(images, r.caption, r.kind + shift);
      // The text of the ★ items is overwritten on opening, so the design name is kept apart from
      // it for RenameBulkStarItems to read.
      a->setProperty("design", Q(r.caption));
    }
    // Twenty more ★ items, numbered 1 to 20 when renamed: 474 is the first and 493 the last.
    for (int kind = 474; kind <= 493; ++kind) AddBulkKindItem(images, day, {}, kind + shift);
  }
  setting(menu, {u8"　[設定] レースコメントを出力する", F::kCard, 51});
  setting(menu, {u8"　[設定] 過去走のレース数を制限する(HTML)", F::kCard, 48});
  setting(menu, {u8"　[設定] 項目名を付加する(レース毎)", F::kCard, 45});
  setting(menu, {u8"　[設定] 各馬のデータを同一レコード内に並べる", F::kCard, 46});
  setting(menu, {u8"　[設定] レースデータ項目を先頭行に付加する", F::kCard, 39});
  setting(menu, {u8"　[設定] レースデータ項目を行頭に付加する", F::kCard, 40});
  setting(menu, {u8"　[設定] レースデータ項目を行末に付加する", F::kCard, 41});
  setting(menu, {u8"　[設定] 過去走のレース数を制限する(CSV)", F::kCard, 47});
  item(menu, u8"レースデータのみ出力する(CSV形式)", 600);
  // The pointer is kept because the caption is set again on each opening.
  QAction* pastLimit = again(menu, u8"過去走レース数制限数", "pmKakoRaceLimit", [] { return AskScreenImagePastLimit(); });
  menu->addSeparator();
  // The CSV kinds lie 50 below the HTML ones: 210 gives 160 and 225 gives 175.
  for (const int shift : {0, -50}) {
    QMenu* horses = menu->addMenu(Q(shift == 0 ? u8"馬データ・★画面イメージ一括出力(HTML)"
                                               : u8"馬データ・★画面イメージ一括出力(CSV形式)"));
    for (const BulkKindItem& r : kHorseDataItems) item(horses, r.caption, r.kind + shift);
    for (int kind = 225; kind <= 230; ++kind) AddBulkKindItem(horses, day, {}, kind + shift);
  }
  item(menu, u8"上部馬データエリアのみ出力する(HTML)", 201);
  item(menu, u8"馬データエリアのみ出力する(CSV形式)", 151);
  setting(menu, {u8"　[設定] 出力レース数を制限する(HTML)", F::kHorseData, 26});
  setting(menu, {u8"　[設定] 出力レース数を制限する(CSV形式)", F::kHorseData, 27});
  setting(menu, {u8"　[設定] コメントがある場合、別行にする", F::kHorseData, 15});
  setting(menu, {u8"　[設定] コメントがある戦歴のみ出力する", F::kHorseData, 25});
  setting(menu, {u8"　[設定] 上部馬データエリアも表形式にする", F::kHorseData, 20});
  setting(menu, {u8"　[設定] 項目名を付加する", F::kHorseData, 16});
  setting(menu, {u8"　[設定] 過去走を同一レコード内に並べる", F::kHorseData, 36});
  setting(menu, {u8"　[設定] 馬データエリアを先頭行に付加する", F::kHorseData, 17});
  setting(menu, {u8"　[設定] 馬データエリアを行頭に付加する", F::kHorseData, 18});
  setting(menu, {u8"　[設定] 馬データエリアを行末に付加する", F::kHorseData, 19});
  QAction* raceLimit = again(menu, u8"レース数制限", "pmUdOutRaceLimit", [] { return AskHorseDataRaceLimit(); });
  again(menu, u8"　[設定] 馬データエリアの項目を設定する", "pmSetUmaCsvItem", [] { return SetupUmaCsvItems(); });

  // Brings the menu up to date on each opening, since the switches, limits and titles may have
  // changed meanwhile. setChecked emits no triggered signal, so showing a switch does not store
  // it.
  QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, pastLimit, raceLimit] {
    ForEachBulkAction(menu, [](QAction* a) {
      if (!a->isCheckable() || !a->data().isValid()) return;
      // Same decoding as in StoreBulkSwitches; the two must change together with BulkSwitchData.
      const int d = -a->data().toInt();
      a->setChecked(BulkFlagString(static_cast<BulkFlags>(d / 1000)).IsOn(d % 1000));
    });
    pastLimit->setText(ToQString(PastLimitCaption()));
    // The menu's own words for the race limit.
    std::string race = RaceLimitCaption();
    const std::string& cardWords = SJ(u8"　[設定] レース数の変更");
    // Swaps just the opening words and keeps the rest of the caption. If the caption does not
    // begin with the card's words it is shown unchanged.
    if (race.starts_with(cardWords)) race = SJ(u8"　[設定] 出力レース数の変更") + race.substr(cardWords.size());
    raceLimit->setText(ToQString(race));
    RenameBulkStarItems(menu);
  });
  return menu;
}

// Does nothing when the view of `day` is not a widget. The menu is looked up by its object name
// among the window's direct children, so each window makes it once and uses it again.
void PopupBulkCardOutputMenu(TDden& day) {
  auto* window = dynamic_cast<QWidget*>(&day.view());
  if (window == nullptr) return;
  auto* menu = window->findChild<QMenu*>(QStringLiteral("pmTextOut"), Qt::FindDirectChildrenOnly);
  if (menu == nullptr) {
    // Reopening comes back through this function, which then finds the menu already made.
    menu = BuildBulkCardOutputMenu(window, day, [&day] { PopupBulkCardOutputMenu(day); });
  }
  // A hidden window gets no pop-up, which matters when a reopening runs after the window was
  // hidden. The menu appears 20 pixels right of and 10 below the window's top left corner.
  if (window->isVisible()) menu->popup(window->mapToGlobal(QPoint(20, 10)));
}

void AddBulkBetOutputItems(QMenu* menu, TDden& day) {
  struct Item {
    const char8_t* caption;
    const char* name;
    std::function<void()> run;
  };
  // The handlers copy this pointer, so `day` must outlive the menu they are added to.
  TDden* d = &day;
  for (const Item& item : {Item{u8"買い目 &PatBet形式", "mmOutPatBet", [d] { OutputDayBets(*d, kBetFormPatBet); }},
                           Item{u8"買い目 リスト形式(&L)", "mmOutFoList", [d] { OutputDayBets(*d, kBetFormList); }},
                           Item{u8"買い目 CSV形式(&F)", "mmOutFoCsv", [d] { OutputDayBets(*d, kBetFormCsv); }},
                           Item{u8"買い目 HTML形式(&V)", "mmOutFoHtml", [d] { OutputDayBets(*d, kBetFormHtml); }},
                           Item{u8"買い目 &WARS形式", "mmOutWars", [d] { OutputDayWarsBets(*d); }}}) {
    QAction* a = menu->addAction(Q(item.caption));
    a->setObjectName(QString::fromLatin1(item.name));
    QObject::connect(a, &QAction::triggered, menu, item.run);
  }
}

void AddBulkFileItems(QMenu* file, TDden& day) {
  // The tab puts F8 in the shortcut column of the menu; no key is bound here.
  QAction* cards = file->addAction(Q(u8"出馬表一括出力(&O)\tF8"));
  cards->setObjectName(QStringLiteral("mmTextOut"));
  QObject::connect(cards, &QAction::triggered, file, [&day] { PopupBulkCardOutputMenu(day); });
  QMenu* index = file->addMenu(Q(u8"外部指数用ファイル出力"));
  index->menuAction()->setObjectName(QStringLiteral("mmTextOutZIMenu"));
  struct IndexItem {
    const char8_t* caption;
    int kind;
  };
  // Each kind gives two items, one for this meeting and one that repeats it over past days, named
  // as "mmTextOutZI0" and "mmTextOutZIn0". Kind 1 is not offered here; RegisterBulkOutputs gives
  // it to a command of its own.
  for (const IndexItem& item : {IndexItem{u8"この開催の全レースの [ZI値] 外部指数ファイルを出力する", 0},
                                IndexItem{u8"この開催の全レースの [７走補正値] 外部指数ファイルを出力する", 2},
                                IndexItem{u8"この開催の全レースの [VLX] 外部指数ファイルを出力する(テスト中)", 3}}) {
    QAction* one = index->addAction(Q(item.caption));
    one->setObjectName(QStringLiteral("mmTextOutZI%1").arg(item.kind));
    QObject::connect(one, &QAction::triggered, file, [&day, kind = item.kind] { OutputExternalIndexDay(day, kind); });
    QAction* days = index->addAction(Q(u8"この開催から過去に指定した開催日数分、上の出力を繰り返す"));
    days->setObjectName(QStringLiteral("mmTextOutZIn%1").arg(item.kind));
    QObject::connect(days, &QAction::triggered, file, [&day, kind = item.kind] { OutputExternalIndexDays(day, kind); });
  }
  // The personal-data export is in the menu but not shown.
  QAction* myData = file->addAction(Q(u8"個人データをエクスポートするる"));
  myData->setObjectName(QStringLiteral("mmExportMyData"));
  // The action keeps its name and handler while hidden, so showing it would be enough to make it
  // work.
  myData->setVisible(false);
  QObject::connect(myData, &QAction::triggered, file, [&day] { ExportPersonalData(day); });
}

// The three formatted outputs end their object names with the kind, as "mmTextOutEx99", and pass
// the same number to OutputFormattedCards.
void AddBulkDeveloperItems(QMenu* out2, TDden& day) {
  QAction* both = out2->addAction(Q(u8"VLX+VLA"));
  both->setObjectName(QStringLiteral("mmVlxVla"));
  QObject::connect(both, &QAction::triggered, out2, [&day] { OutputVlxVlaFiles(day); });
  for (const BulkKindItem& item : {BulkKindItem{u8"出馬表 整形VLX形式出力", 99}, BulkKindItem{u8"出馬表 整形VLI形式出力", 98},
                                   BulkKindItem{u8"出馬表 整形VLX(HTML)形式出力", 100}}) {
    QAction* a = out2->addAction(Q(item.caption));
    a->setObjectName(QStringLiteral("mmTextOutEx%1").arg(item.kind));
    QObject::connect(a, &QAction::triggered, out2, [&day, kind = item.kind] { OutputFormattedCards(day, kind); });
  }
}

// Kinds 51 and 52 are reached through these commands and have no item in the pop-up.
void RegisterBulkOutputs() {
  SetDdenCommand(kDdenBulkOutput, [](TDden& day) { PopupBulkCardOutputMenu(day); });
  SetDdenCommand(kDdenDummyIndex, [](TDden& day) { OutputExternalIndexDay(day, 1); });
  SetDdenCommand(kDdenVlxCsv, [](TDden& day) { OutputBulkCards(day, 51); });
  SetDdenCommand(kDdenVlaCsv, [](TDden& day) { OutputBulkCards(day, 52); });
  SetBulkWaitRunner([](const BulkWaitJob& job) {
    // The main window is looked up at each run, so it need not exist yet at registration. `job` is
    // held by reference and must be done before this call returns.
    RunWithWait(BulkMainWindow(), false, [&job](WaitSession& wait) { job(wait); });
  });
}

}  // namespace zelq
