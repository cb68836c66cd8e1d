/*
 * Builds the pop-up for the day's bulk bet and odds outputs. Output items pass a number to a
 * handler of `day`, and the number selects the form. The two check settings live in the shared
 * odds file settings: a click writes them there, and opening the menu reads them back. After a
 * setting the menu is popped up again through `reopen`.
 */
#include "screens/raceday/ui/dden_bet_odds_output_menu.h"

#include <QAction>
#include <QMenu>
#include <QTimer>
#include <initializer_list>

#include "app/screen_registry.h"
#include "bets/pmem_html_items.h"
#include "foundation/messages.h"
#include "foundation/shared_state.h"
#include "foundation/ui/qt_text.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/raceday/ui/dden_bulk_output_menus.h"
#include "screens/raceday/ui/dden_series_condition_menu.h"

namespace zelq {
namespace {


// A heading is a disabled action, so it shows its text but can't be chosen.
void AddBetOddsHeading(QMenu* menu, const char8_t* caption) {
  QAction* a = menu->addAction(Q(caption));
  a->setEnabled(false);
}

}  // namespace

// The handlers keep a reference to `day`, so `day` must outlive the menu. The handlers here test
// `reopen` before using it, so for them it may be empty.
QMenu* BuildBetOddsOutputMenu(QWidget* owner, TDden& day, std::function<void()> reopen) {
  auto* menu = new QMenu(owner);
  menu->setObjectName(QStringLiteral("pmTextOutP"));

  AddBetOddsHeading(menu, u8"<<買い目・その他一括出力>>");
  AddBulkBetOutputItems(menu, day);
  QAction* htmlItems = menu->addAction(Q(u8"　[設定]　買い目HTML形式項目設定"));
  htmlItems->setObjectName(QStringLiteral("pmSetPmemHtmlOutItem"));
  // The pop-up comes back once the chooser is closed, as after every setting.
  QObject::connect(htmlItems, &QAction::triggered, menu, [menu, reopen] {
    SelectPmemHtmlItems();
    // The zero timer lets this handler return before the menu pops up again. With `menu` as
    // context the call is dropped if the menu is destroyed first.
    if (reopen) QTimer::singleShot(0, menu, reopen);
  });

  menu->addSeparator();
  AddBetOddsHeading(menu, u8"<<オッズ一括出力>>");
  struct OddsFileItem {
    const char8_t* caption;
    const char* name;
    int tag;  // of "mmOutOddsCsvClick"; -1 the pseudo PAT V50 files
  };
  for (const OddsFileItem& item : {OddsFileItem{u8"ZELQ仕様(CSV形式)(&O)", "mmOutOddsCsv", 0},
                                   OddsFileItem{u8"拡張MJH形式(CSV形式)", "mmOutOddsMjh", 1},
                                   OddsFileItem{u8"擬似PAT V50 形式", "pmOutPatOdds", -1}}) {
    QAction* a = menu->addAction(Q(item.caption));
    a->setObjectName(QString::fromLatin1(item.name));
    // The tag is copied into the handler because `item` is gone once the loop ends.
    QObject::connect(a, &QAction::triggered, menu, [&day, tag = item.tag] {
      // Tags 0 and 1 go on to the CSV handler as they are; -1 takes the other handler, which needs
      // no number.
      if (tag < 0) {
        day.pmOutPatOddsClick();
      } else {
        day.mmOutOddsCsvClick(tag);
      }
    });
  }
  struct SeriesItem {
    const char8_t* caption;
    int kind;
  };
  struct Sub {
    const char8_t* caption;
    std::initializer_list<SeriesItem> items;
  };
  // The kind is both the argument of the handler and the end of the object name, as in
  // "pmJikeiOutCsv6". The table items further down use the same handler and name prefix, so a new
  // kind must differ from their tags too.
  for (const Sub& s : {Sub{u8"時系列オッズ(フルCSV形式)(&J)",
                           {{u8"単勝(CSV形式)", 0}, {u8"複勝(CSV形式)", 1}, {u8"単複(CSV形式)", 6},
                            {u8"連勝(CSV形式)", 2}, {u8"枠連(8枠固定/CSV形式)", 3}, {u8"馬連(18頭固定/CSV形式)", 5}}},
                       Sub{u8"指定時系列オッズ(CSV形式)",
                           {{u8"単勝", 10}, {u8"複勝", 11}, {u8"単勝+複勝", 16}, {u8"連勝", 12},
                            {u8"枠連(８枠固定)", 13}, {u8"馬連(18頭固定)", 15}}},
                       Sub{u8"指定時系列オッズ(JV-Dataオッズ仕様)", {{u8"単複枠連", 50}, {u8"馬連", 55}}},
                       Sub{u8"指定時系列オッズ(JV-Data速報オッズ生成)",
                           {{u8"単複枠連", 70}, {u8"馬連", 75}, {u8"単複枠連+馬連", 77}}}}) {
    QMenu* sub = menu->addMenu(Q(s.caption));
    for (const SeriesItem& item : s.items) {
      QAction* a = sub->addAction(Q(item.caption));
      a->setObjectName(QStringLiteral("pmJikeiOutCsv%1").arg(item.kind));
      QObject::connect(a, &QAction::triggered, menu, [&day, kind = item.kind] { day.pmJikeiOutCsvClick(kind); });
    }
  }
  AddSeriesConditionMenu(menu, reopen);
  menu->addSeparator();
  struct TableItem {
    const char8_t* caption;
    int tag;
  };
  AddBetOddsHeading(menu, u8"<<オッズ人気順一括出力>>");
  // The spreadsheet forms have the tag of the plain form plus 500: 116 becomes 616 and 100 becomes
  // 600. The entry with a null caption marks where the second heading goes.
  for (const TableItem& item : {TableItem{u8"３連複人気順(CSV形式)", 116}, TableItem{u8"３連単人気順(CSV形式)", 117},
                                TableItem{u8"人気マトリクス(CSV形式)", 100}, TableItem{u8"馬単マトリクス(CSV形式)", 101},
                                TableItem{nullptr, 0},
                                TableItem{u8"３連複人気順(CSV形式/エクセル用)", 616},
                                TableItem{u8"３連単人気順(CSV形式エクセル用)", 617},
                                TableItem{u8"人気マトリクス(CSV形式/エクセル用)", 600},
                                TableItem{u8"馬単マトリクス(CSV形式/エクセル用)", 601}}) {
    // The marker entry becomes a heading and gets no handler, so its tag 0 is never sent.
    if (item.caption == nullptr) {
      AddBetOddsHeading(menu, u8"<<クリップボードにコピー/エクセル内貼り付け用>>");
      continue;
    }
    QAction* a = menu->addAction(Q(item.caption));
    a->setObjectName(QStringLiteral("pmJikeiOutCsv%1").arg(item.tag));
    QObject::connect(a, &QAction::triggered, menu, [&day, tag = item.tag] { day.pmJikeiOutCsvClick(tag); });
  }
  // The two check items store their state and pop the menu up again; the
  // menu shows the stored states whenever it opens.
  menu->addSeparator();
  QAction* title = menu->addAction(Q(u8"　[設定] 項目名を付加する(CSV形式)"));
  title->setObjectName(QStringLiteral("pmJikeiCsvAddTitle"));
  QAction* raceData = menu->addAction(Q(u8"　[設定] 先頭にレースデータを付加する"));
  raceData->setObjectName(QStringLiteral("pmJikeiCsvAddRaceData"));
  for (QAction* a : {title, raceData}) {
    a->setCheckable(true);
    // Qt flips the check mark before it emits triggered, so isChecked gives the new state. Both
    // items share this handler, and each click stores both states.
    QObject::connect(a, &QAction::triggered, menu, [menu, title, raceData, reopen] {
      Shared().OddsFile.OddsFileFlag.SetOn(17, title->isChecked());
      Shared().OddsFile.OutRaceData = raceData->isChecked() ? 1 : 0;
      if (reopen) QTimer::singleShot(0, menu, reopen);
    });
  }
  // setChecked does not emit triggered, so loading the states here neither stores them again nor
  // reopens the menu. A stored OutRaceData other than 1 shows as unchecked.
  QObject::connect(menu, &QMenu::aboutToShow, menu, [title, raceData] {
    title->setChecked(Shared().OddsFile.OddsFileFlag.IsOn(17));
    raceData->setChecked(Shared().OddsFile.OutRaceData == 1);
  });
  return menu;
}

}  // namespace zelq
