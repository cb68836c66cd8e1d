/*
 * Builds and runs the race card's output pop-up, whose items pass a number to the output
 * functions, and adds the file and settings entries to the menu bar. Opening the pop-up fires
 * aboutToShow, which makes the items the first time and then refreshes captions, check marks and
 * enabled states from the shared settings. An action's data tells the refresh what it is: zero or
 * more is an output kind, a negative number is a switch, and an action without data is left alone.
 * Clicking a switch writes the check marks back and opens the pop-up again.
 */
#include "screens/racecard/card/ui/card_output_menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPoint>
#include <QTimer>
#include <QWidget>

#include <span>

#include "app/tvlm.h"
#include "foundation/output_item_sets.h"
#include "foundation/ui/menu_columns.h"
#include "foundation/ui/qt_text.h"
#include "app/screen_registry.h"
#include "screens/horse/data/uma_image_bulk.h"
#include "screens/racecard/card/card_bulk_outputs.h"
#include "screens/racecard/card/card_output.h"
#include "screens/racecard/card/card_pdf.h"
#include "app/open_screens.h"
#include "screens/racecard/card/card_screen_image.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/racecard/card/ui/card_layout_menus.h"

namespace zelq {

namespace {


// The [設定] switches of the menu: DENMA_MAIN WindowFlag positions.
struct Switch {
  const char8_t* caption;
  int position;
};
constexpr Switch kExtIndex{u8"　[設定]　外部指数も出力する", 34};
constexpr Switch kOnlyMark1{u8"　[設定]　馬印1のみ出力する", 37};
constexpr Switch kRunningStyle{u8"　[設定]　脚質も出力する", 33};
constexpr Switch kCheckJockey{u8"　[設定]　チェック騎手の色分けをする", 35};
// The screen images' switches.
constexpr Switch kImageRaceComment{u8"　[設定] レースコメントを出力する", 51};
constexpr Switch kImageHtmlLimit{u8"　[設定] 過去走のレース数を制限する", 48};
constexpr Switch kImageTitles{u8"　[設定] 項目名を付加する", 45};
constexpr Switch kImageCsvLimit{u8"　[設定] 過去走のレース数を制限する", 47};
constexpr Switch kImageOneRecord{u8"　[設定] 各馬のデータを同一レコード内に並べる", 46};
constexpr Switch kImageRaceDataFirst{u8"　[設定] レースデータ項目を先頭行に付加する", 39};
constexpr Switch kImageRaceDataStart{u8"　[設定] レースデータ項目を行頭に付加する", 40};
constexpr Switch kImageRaceDataEnd{u8"　[設定] レースデータ項目を行末に付加する", 41};

// The horse-data outputs' switches: UMA_DATA WindowFlag positions, kept in
// the actions' data as -(kUmaSwitch + position).
constexpr int kUmaSwitch = 1000;
constexpr Switch kUmaHtmlSwitches[] = {
    {u8"　[設定] コメントがある場合、別行にする", 15},
    {u8"　[設定] 上部馬データエリアも表形式にする", 20},
    {u8"　[設定] コメントがある戦歴のみ出力する", 25},
    {u8"　[設定] 出力レース数を制限する", 26},
};
constexpr Switch kUmaCsvSwitches[] = {
    {u8"　[設定] 項目名を付加する", 16},
    {u8"　[設定] 馬データエリアを先頭行に付加する", 17},
    {u8"　[設定] 馬データエリアを行頭に付加する", 18},
    {u8"　[設定] 馬データエリアを行末に付加する", 19},
    {u8"　[設定] 過去走を同一レコード内に並べる", 36},
    {u8"　[設定] 出力レース数を制限する", 27},
};

// The flag string and position of a switch's action data.
FlagString& SwitchFlags(int data, int* position) {
  *position = -data;
  // Data -34 gives 34, a position in the card's own flags. Data -1015 gives 1015, which is above
  // 1000 and becomes position 15 of the horse-data flags. The card's positions must therefore stay
  // below 1000.
  if (*position > kUmaSwitch) {
    *position -= kUmaSwitch;
    return Shared().UmaData.WindowFlag;
  }
  return Shared().DenmaMain.WindowFlag;
}

// The horse-data outputs of every runner: the menu's titles and tags.
struct HorseDataItem {
  const char8_t* caption;
  // In each row the CSV tag is the HTML tag plus 400. The user tabs continue both series after 424
  // and 824, so new rows must not use the numbers directly above these.
  int htmlTag, csvTag;
};
constexpr HorseDataItem kCardHorseDataItems[] = {
    {u8"戦歴１", 410, 810}, {u8"戦歴２", 411, 811}, {u8"タイム", 412, 812}, {u8"ラップ", 413, 813},
    {u8"配当", 414, 814}, {u8"全コメント", 418, 818}, {u8"結果コメント", 419, 819},
    {u8"予想コメント", 420, 820}, {u8"レースコメント", 421, 821},
    {u8"KOL関係者コメント", 422, 822}, {u8"KOL次走へのメモ", 423, 823}, {u8"全て", 424, 824},
};

}  // namespace

CardOutputMenu::CardOutputMenu(QWidget* window, RaceCard& card)
    : QObject(window), window_(window), card_(card) {
  // The name is the key by which the free functions below find this object among the window's
  // children.
  setObjectName("CardOutputMenu");
  pmTextOut_ = new QMenu(window);
  pmTextOut_->setObjectName("pmTextOut");
  // Its items are made when it first opens: a card window opens far more
  // often than its output pop-up, and the items were a twentieth of making
  // the window. The pop-up has no shortcuts of its own.
  connect(pmTextOut_, &QMenu::aboutToShow, this, [this] {
    // Build has to come first, since Prepare uses the two limit actions and the columns that Build
    // creates.
    Build();
    Prepare();
  });
  // Made here and not in Build, so the menu bar can take this action without forcing the pop-up's
  // items into being.
  mmOutVden_ = new QAction(Q(u8"仮想出馬表形式出力(&V)"), window);
  mmOutVden_->setObjectName("mmOutVden");
  connect(mmOutVden_, &QAction::triggered, this, [this] { WriteVirtualCardFile(card_); });
}

QMenu* CardOutputMenu::menu() {
  Build();
  return pmTextOut_;
}

void CardOutputMenu::Build() {
  // Both menu() and the opening of the pop-up come through here, so a second call must not add the
  // items again.
  if (built_) return;
  built_ = true;
  // Three columns, each headed by its title.
  columns_ = AddActionColumns(pmTextOut_, QStringLiteral("pmTextOutColumn"), 3);
  // The current column. The helpers below hold it by reference, so a call to title() redirects
  // whatever is added after it.
  QMenu* col = columns_[0];
  auto title = [this, &col](const char8_t* text, int column) {
    col = columns_[static_cast<size_t>(column)];
    col->addAction(Q(text))->setEnabled(false);
    col->addSeparator();
  };
  // The kind is kept twice: in the slot for the click, and as the action's data for Prepare and
  // KindAction.
  auto item = [this, &col](const char8_t* text, int kind) {
    QAction* a = col->addAction(Q(text));
    a->setData(kind);
    connect(a, &QAction::triggered, this, [this, kind] { CardOutputClick(card_, kind); });
    return a;
  };
  auto setting = [this, &col](const Switch& s, int base = 0) {
    QAction* a = col->addAction(Q(s.caption));
    a->setCheckable(true);
    // Negated so that a switch can't be mistaken for an output kind. Position 15 with base 1000 is
    // stored as -1015, which SwitchFlags takes apart again.
    a->setData(-(base + s.position));
    // Qt has already flipped the check mark when triggered arrives, so StoreSwitches reads the new
    // state. The reopening waits for the event loop, because the menu is still handling the click
    // that closes it.
    connect(a, &QAction::triggered, this, [this] {
      StoreSwitches();
      QTimer::singleShot(0, this, [this] { Popup(); });
    });
  };
  title(u8"<< テキスト形式出力選択メニュー >>", 0);
  item(u8"&D : 基本(整形テキスト)", 0);
  item(u8"&T : VLX(整形テキスト)", 1);
  setting(kExtIndex);
  item(u8"&M : 馬印付(整形テキスト)", 5);
  setting(kOnlyMark1);
  item(u8"&E : 着度数(整形テキスト)", 16);
  item(u8"&K : KOLコメント・メモデータ(整形テキスト)", 12);
  col->addSeparator();
  item(u8"&Y : 競馬新聞形式(PDF)", 70);
  // This action carries no data, so Prepare doesn't touch its enabled state, unlike the item of
  // kind 70 above it.
  connect(col->addAction(Q(u8"　　競馬新聞形式(PDF)→表示")), &QAction::triggered, this,
          [this] { ShowNewspaperPdf(card_); });
  connect(col->addAction(Q(u8"　[設定]　競馬新聞形式の設定")), &QAction::triggered, this,
          [] { ShowPdfCardSettings(); });
  col->addSeparator();
  item(u8"&H : 補正タイム画面(HTML)", 3);
  item(u8"&I  : 補正タイム画面+馬印(HTML)", 17);
  item(u8"&J  : クラス別着順画面+馬印(HTML)", 18);
  setting(kRunningStyle);
  item(u8"&N : 血統画面(HTML)", 14);
  item(u8"&F : 血統画面:タイプ名(HTML)", 15);
  item(u8"&Z : VLX(HTML)", 100);
  setting(kCheckJockey);
  col->addSeparator();
  item(u8"&C : 出馬表CSV形式", 2);
  QMenu* all = col->addMenu(Q(u8"&S : 全馬全成績CSV形式"));
  for (auto [text, kind] : {std::pair{u8"&1 : 成績基本データ", 6}, std::pair{u8"&2 : 成績フルセットデータ", 7},
                            std::pair{u8"&3 : 基本  +  単オッズ", 8},
                            std::pair{u8"&4 : フルセット  +  単オッズ", 9},
                            std::pair{u8"&5 : 成績データ(ユーザー設定)", 40}}) {
    QAction* a = all->addAction(Q(text));
    a->setData(kind);
    // The kind is copied into a plain variable of the lambda, as C++17 doesn't let a lambda
    // capture a structured binding directly.
    connect(a, &QAction::triggered, this, [this, k = kind] { CardOutputClick(card_, k); });
  }
  QAction* items = all->addAction(Q(u8"　[設定] 成績データ・項目設定"));
  items->setObjectName("mmSetSeCsvItems");
  connect(items, &QAction::triggered, this, [] { SetupKaisaiSeiCsvItems(); });
  item(u8"&A : 出馬表分析CSV形式", 10);
  item(u8"&B : 出馬表分析CSV形式+VLX他", 11);
  item(u8"&G : 着度数CSV形式", 13);
  col->addSeparator();
  // Hidden from the user, but it still has its data, so KindAction(99) finds it. Prepare changes
  // its enabled state and not its visibility.
  item(u8"&X : 整形VLX形式", 99)->setVisible(false);
  title(u8"<< 出馬表・画面イメージ出力選択メニュー >>", 1);
  // No data is set here, because these numbers are a separate series from the output kinds: 100 is
  // the race-data image here and the VLX HTML text above. With data, Prepare and KindAction would
  // confuse the two.
  auto image = [this, &col](const char8_t* text, int kind) {
    QAction* a = col->addAction(Q(text));
    connect(a, &QAction::triggered, this, [this, kind] { ScreenImageClick(card_, kind); });
  };
  // For items that ask for something. The pop-up comes back only when the function returns true;
  // otherwise it stays closed.
  auto again = [this, &col](const char8_t* text, const char* name, auto run) {
    QAction* a = col->addAction(Q(text));
    a->setObjectName(name);
    connect(a, &QAction::triggered, this, [this, run] {
      if (run()) QTimer::singleShot(0, this, [this] { Popup(); });
    });
    return a;
  };
  image(u8"出馬表・★画面イメージ出力(HTML)", 350);
  setting(kImageRaceComment);
  setting(kImageHtmlLimit);
  image(u8"出馬表・★画面イメージ出力(CSV形式)", 150);
  setting(kImageTitles);
  setting(kImageCsvLimit);
  setting(kImageOneRecord);
  setting(kImageRaceDataFirst);
  setting(kImageRaceDataStart);
  setting(kImageRaceDataEnd);
  again(u8"　[設定] レースデータ項目を設定する", "pmSetRaceDataItems", [] { return SetupDenOutItems(false); });
  image(u8"レースデータのみ出力する(CSV形式)", 100);
  pastLimit_ = again(u8"過去走レース数制限数", "pmKakoRaceLimit", [] { return AskScreenImagePastLimit(); });
  title(u8"<< 馬データ画面・一括出力選択メニュー >>", 2);
  // Every runner through the horse data screen's screen-image writer.
  for (bool html : {true, false}) {
    QMenu* sub = col->addMenu(Q(html ? u8"馬データ・★画面イメージ全馬一括(HTML)"
                                             : u8"馬データ・★画面イメージ全馬一括(CSV形式)"));
    sub->setObjectName(html ? "pmOutAllUmaHtml" : "pmOutAllUmaCsv");
    auto add = [this, sub](const QString& text, int tag) {
      QAction* a = sub->addAction(text);
      // Kept in a property of its own and not as data, so that Prepare doesn't judge the tag as an
      // output kind and KindAction doesn't return it.
      a->setProperty("umaTag", tag);
      connect(a, &QAction::triggered, this, [this, tag] { pmOutAllUmaClick(card_, tag); });
      return a;
    };
    for (const HorseDataItem& h : kCardHorseDataItems) add(Q(h.caption), html ? h.htmlTag : h.csvTag);
    // Titled by the horse data window's user tabs when the menu opens.
    for (int tab = 1; tab <= 6; ++tab) {
      // Tabs 1 to 6 get the tags 425 to 430 for HTML and 825 to 830 for CSV. The list ends with
      // twelve actions, the HTML six first, and Prepare relies on that order.
      starItems_.push_back(add(ToQString(HorseDataStarCaption(tab)), (html ? 424 : 824) + tab));
    }
    sub->addSeparator();
    add(Q(html ? u8"上部馬データエリアのみ出力する(HTML)" : u8"馬データエリアのみ出力する(CSV形式)"), html ? 401 : 801);
    // Their switches, kept for the horse data screen that reads them.
    for (const Switch& w : html ? std::span<const Switch>(kUmaHtmlSwitches) : std::span<const Switch>(kUmaCsvSwitches)) {
      // These go into the column and not into the submenu. StoreSwitches looks just at the
      // columns' direct actions, so a switch placed in a submenu would not be saved.
      setting(w, kUmaSwitch);
    }
  }
  again(u8"　[設定] 馬データエリアの項目を設定する", "pmSetUmaCsvItem", [] { return SetupUmaCsvItems(); });
  raceLimit_ = again(u8"レース数制限", "pmUdOutRaceLimit", [] { return AskHorseDataRaceLimit(); });
}

void CardOutputMenu::Prepare() {
  pastLimit_->setText(ToQString(PastLimitCaption()));
  raceLimit_->setText(ToQString(RaceLimitCaption()));
  for (size_t i = 0; i < starItems_.size(); ++i) {
    // The index wraps after six: entry 0 is tab 1 of the HTML submenu, and entry 7 is tab 2 of the
    // CSV one.
    starItems_[i]->setText(ToQString(HorseDataStarCaption(static_cast<int>(i % 6) + 1)));
  }
  // A lambda can't name itself, so it receives itself as an argument. The written return type is
  // needed because the recursive call comes before a type could be deduced.
  auto walk = [&](QMenu* m, auto& self) -> void {
    for (QAction* a : m->actions()) {
      if (a->menu() != nullptr) {
        self(a->menu(), self);
        continue;
      }
      // Column titles have no data and so stay disabled; the screen images, the setup commands and
      // the tagged horse-data items are skipped in the same way.
      if (!a->data().isValid()) continue;
      const int d = a->data().toInt();
      if (a->isCheckable()) {
        int position = 0;
        // setChecked doesn't emit triggered, so loading the stored state doesn't save it again or
        // reopen the pop-up.
        a->setChecked(SwitchFlags(d, &position).IsOn(position));
      } else {
        a->setEnabled(CardOutputWritten(d));
      }
    }
  };
  for (QMenu* column : columns_) walk(column, walk);
}

// Writes the check marks of all the switches, not just the clicked one. This is harmless because
// Prepare loaded them from the same flags when the pop-up opened; calling it before that would
// overwrite settings with unchecked boxes.
void CardOutputMenu::StoreSwitches() {
  for (QMenu* column : columns_) {
    for (QAction* a : column->actions()) {
      if (!a->isCheckable() || !a->data().isValid()) continue;
      int position = 0;
      SwitchFlags(a->data().toInt(), &position).SetOn(position, a->isChecked());
    }
  }
}

void CardOutputMenu::Popup() {
  // The check matters for the delayed calls, which may run after the window has been hidden.
  // Showing the menu fires aboutToShow, so captions and switches are fresh at each opening.
  if (window_->isVisible()) pmTextOut_->popup(window_->mapToGlobal(QPoint(20, 40)));
}

// Searches the columns and their submenus with a stack, starting from the last column. It builds
// the items if need be but doesn't run Prepare, so the enabled state of the result may date from
// the last opening.
QAction* CardOutputMenu::KindAction(int kind) {
  menu();
  // A copy, since the loop empties the list while columns_ must stay whole.
  std::vector<QMenu*> menus = columns_;
  while (!menus.empty()) {
    QMenu* m = menus.back();
    menus.pop_back();
    for (QAction* a : m->actions()) {
      if (a->menu() != nullptr) menus.push_back(a->menu());
      if (!a->isCheckable() && a->data().isValid() && a->data().toInt() == kind) return a;
    }
  }
  return nullptr;
}

// The window is the parent and deletes the object, so callers must not.
CardOutputMenu* InstallCardOutputMenu(QWidget* window, RaceCard& card) {
  return new CardOutputMenu(window, card);
}

void AddCardLayoutAndOutputMenus(QWidget* window, QMenuBar* bar) {
  auto* out = window->findChild<CardOutputMenu*>("CardOutputMenu");
  auto* layout = window->findChild<CardLayoutMenus*>("CardLayoutMenus");
  // Nothing is added to the bar unless both objects are already installed, so this call has to
  // follow their creation.
  if (out == nullptr || layout == nullptr) return;
  QMenu* file = bar->addMenu(Q(u8"ﾌｧｲﾙ(&F)"));
  QAction* text = file->addAction(Q(u8"テキストファイル出力(&O)"));
  text->setObjectName("mmTextOut");
  QObject::connect(text, &QAction::triggered, out, [out] { out->Popup(); });
  file->addAction(out->virtualCardAction());
  // The slots below capture this reference by reference. That binds them to the card itself, not
  // to this local name, so they stay valid after the function returns.
  RaceCard& card = out->card();
  auto add = [&](const char* name, const char8_t* caption, auto run) {
    QAction* a = file->addAction(Q(caption));
    a->setObjectName(name);
    QObject::connect(a, &QAction::triggered, out, run);
    return a;
  };
  add("mmRFOut", u8"競馬新聞形式出力(PD&F)→表示", [&card] { ShowNewspaperPdf(card); });
  add("mmRFOutFile", u8"競馬新聞形式出力(PDF)", [&card] { CardOutputClick(card, 70); });
  add("mmSetEnvPdfDen", u8"　[設定]　競馬新聞形式の設定(&E)", [] { ShowPdfCardSettings(); });
  add("mmCopyAllName", u8"全馬名をクリップボードにコピー(&C)", [&card] { CopyAllHorseNames(card); });
  // Kept hidden: a developer's sample of the layouts.
  add("mmMakeSampleRF", u8"競馬新聞サンプル作成", [&card] { MakeNewspaperSamplePdf(card); })->setVisible(false);
  QMenu* settings = bar->addMenu(Q(u8"この画面の設定(&C)"));
  // AddCardRealtimeMenus looks this menu up by name to add its manual-entry switch, so this
  // function must run before it.
  settings->setObjectName("mmCardSettings");
  QAction* edit = settings->addAction(Q(u8"タブ・表示項目のレイアウトの変更"));
  edit->setMenu(layout->editLayoutMenu());
  settings->addAction(layout->defaultTabAction());
}

void PopupCardOutputMenu(QWidget* window) {
  if (auto* m = window->findChild<CardOutputMenu*>("CardOutputMenu")) m->Popup();
}

}  // namespace zelq
