/*
 * Builds the race card's search menu, whose items open other screens for the whole race, the
 * runner under the cursor or all runners. Three small local helpers create the items and bind each
 * one to a call that receives the card when the item is chosen, so the links work on the card's
 * state at that moment. The card is held by reference and must live as long as the window's menu.
 * One more item goes into the view menu if that menu is already on the bar.
 */
#include "screens/racecard/card/ui/card_link_menus.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include <functional>
#include <initializer_list>

#include "app/open_screens.h"
#include "app/tvlm.h"
#include "foundation/ui/qt_text.h"
#include "screens/racecard/card/card_bulk_outputs.h"
#include "screens/racecard/card/card_links.h"
#include "screens/racecard/card/card_race_card.h"

namespace zelq {
namespace {


// An item of a group of links that differ only in the number handed on.
struct TaggedLinkItem {
  const char* name;
  const char8_t* caption;
  // Handed unchanged to the group's open function as its second argument.
  int tag;
};

}  // namespace

void AddCardLinkMenus(QWidget* window, RaceCard& card, QMenuBar* bar) {
  QMenu* find = bar->addMenu(Q(u8"検索(&S)"));
  // AddCardIndexMenus finds this menu by its object name to add the course map, so the name must
  // stay and this function must run first.
  find->setObjectName("mmFind");
  auto add = [&](QMenu* menu, const char* name, const char8_t* caption, std::function<void()> run) {
    QAction* a = menu->addAction(Q(caption));
    a->setObjectName(name);
    // The window is the context object, so the connection ends when the window is destroyed. The
    // callable is moved into the connection because the parameter is gone once the helper returns.
    QObject::connect(a, &QAction::triggered, window, [run = std::move(run)] { run(); });
    return a;
  };
  auto link = [&](QMenu* menu, const char* name, const char8_t* caption, CardLink l) {
    // The link is captured by value, as it is a parameter of this helper; the card reference leads
    // to the caller's object and stays valid after the menu is built.
    return add(menu, name, caption, [&card, l] { OpenCardLink(card, l); });
  };
  auto addTagged = [&](QMenu* menu, std::initializer_list<TaggedLinkItem> items,
                       bool (*open)(RaceCard&, int)) {
    for (const TaggedLinkItem& item : items) {
      // Copied out of the item because the initializer list lives only for the duration of the
      // call, while the action runs much later.
      const int tag = item.tag;
      add(menu, item.name, item.caption, [&card, open, tag] { open(card, tag); });
    }
  };

  // The whole race.
  link(find, "mmTimeRank", u8"タイムランク(&T)", CardLink::kTimeRank);
  link(find, "mmTaisen", u8"対戦成績(&V)", CardLink::kHeadToHead);
  link(find, "mmOtherRank", u8"その他ランク", CardLink::kOtherRank);
  add(find, "mnRaceRes", u8"レース結果", [&card] {
    // The Ctrl key is read when the item is chosen, so holding it changes how the results are
    // opened.
    card.PressResults(QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier));
  });
  link(find, "mmShokin", u8"入着賞金(&P)", CardLink::kPrize);
  link(find, "mmOdds", u8"オッズ(&O)", CardLink::kOddsMenu);
  link(find, "mmUmaOdds", u8"馬別オッズ", CardLink::kHorseOdds);
  link(find, "mmPmem", u8"買い目記入", CardLink::kBetMemo);
  link(find, "mmZosa", u8"ZOSA(&W)", CardLink::kZosa);
  link(find, "mmAden", u8"出馬表分析", CardLink::kCardAnalysis);
  // The current meeting is a direct item; the other ranges share the same function through the
  // submenu below and differ in the number passed.
  add(find, "mmDRNK", u8"開催分析(今開催)", [&card] { OpenMeetingAnalysis(card, kMeetingThis); });
  QMenu* other = find->addMenu(Q(u8"開催分析(他開催)"));
  other->setObjectName("mmDRNKOther");
  addTagged(other,
            {{"mmDRNK1", u8"本年同場", kMeetingSamePlaceYear},
             {"mmDRNK2", u8"本年+前年同場", kMeetingSamePlaceTwoYears},
             {"mmDRNK3", u8"前年同開催", kMeetingLastYear},
             {"mmDRNK4", u8"過去３年同開催", kMeetingThreeYears},
             {"mmDRNK10", u8"先週(全場)", kMeetingLastWeek},
             {"mmDRNK11", u8"過去30日(全場)", kMeetingLast30Days}},
            OpenMeetingAnalysis);
  link(find, "mmTANA", u8"開催タイム分析(&T)", CardLink::kMeetingTimeAnalysis);
  // The date is taken from the header at the click, so it follows whichever race the card then
  // holds.
  add(find, "mmDispToku", u8"この週の特別登録レース選択画面",
      [&card] { OpenTokuDenSelect(card.header.Date6(), 2); });
  find->addSeparator();

  // The cursor runner.
  link(find, "mmKisiData", u8"この騎手の騎手データ(&K)", CardLink::kJockeyData);
  link(find, "mmChokData", u8"この調教師の調教師データ(&C)", CardLink::kTrainerData);
  link(find, "mmOwnerData", u8"この馬の馬主データ", CardLink::kOwnerData);
  link(find, "mmBreederData", u8"この馬の生産者データ", CardLink::kBreederData);
  link(find, "mmChokUma", u8"調教師管理馬", CardLink::kTrainerHorses);
  link(find, "mmKisiDlog", u8"この騎手の騎手戦歴", CardLink::kJockeyHistory);
  link(find, "mmChokDlog", u8"この調教師の調教師戦歴", CardLink::kTrainerHistory);
  link(find, "mmKisiChokDlog", u8"この騎手と調教師の同じ組み合わせでの戦歴", CardLink::kJockeyTrainerHistory);
  link(find, "mmSireDlog", u8"種牡馬産駒戦歴", CardLink::kSireHistory);
  link(find, "mmKettoHyo", u8"血統表の表示", CardLink::kPedigree);
  link(find, "mmKeitoExplain", u8"種牡馬の系統解説の表示", CardLink::kKeitoExplain);
  link(find, "mmBrothers", u8"兄弟馬検索", CardLink::kSiblings);
  QAction* sanku = link(find, "mmSankuList", u8"兄弟馬(未登録馬も含む)", CardLink::kSankuList);
  // Offered in developer mode only.
  QObject::connect(find, &QMenu::aboutToShow, sanku, [sanku] { sanku->setVisible(Vlm().DeveloperMode); });
  // The handler above runs only when the menu opens, so the initial state is set here as well.
  sanku->setVisible(Vlm().DeveloperMode);
  link(find, "mmHanro", u8"この馬の坂路調教", CardLink::kHillTraining);
  find->addSeparator();

  // Today's runners with the same person or line.
  addTagged(find,
            {{"mmKisiUma", u8"この騎手の騎乗馬一覧(&J)", kRunnersOfJockey},
             {"mmChokUmaToday", u8"この調教師の同厩馬一覧(&T)", kRunnersOfTrainer},
             {"mmOwnerUma", u8"この馬の馬主の出走馬一覧(&O)", kRunnersOfOwner},
             {"mmBreederUma", u8"この馬の生産者の出走馬一覧", kRunnersOfBreeder},
             {"mmSireUma", u8"この馬と同一種牡馬の出走馬一覧(&S)", kRunnersOfSire},
             {"mmBmsUma", u8"この馬と同一母父馬の出走馬一覧", kRunnersOfDamSire}},
            OpenRunnerList);
  find->addSeparator();

  // All runners.
  link(find, "mmAllKisiDlog", u8"全騎手一括戦歴", CardLink::kAllJockeys);
  add(find, "mmAllKisiCourse", u8"全騎手一括戦歴(同コース)", [&card] { OpenSameCourseHistory(card, 0, true); });
  link(find, "mmAllChokDlog", u8"全調教師一括戦歴", CardLink::kAllTrainers);
  // The last argument picks the people listed: 0 for jockeys here, 1 for trainers in the next
  // item.
  add(find, "mmListUpKisi", u8"全騎手現成績一覧", [&card] { OpenCardPeopleList(card, 0); });
  add(find, "mmListUpChok", u8"全調教師現成績一覧", [&card] { OpenCardPeopleList(card, 1); });
  link(find, "mmAllSireDlog", u8"全種牡馬(父)産駒一括戦歴", CardLink::kAllSires);
  link(find, "mmAllSireCourse", u8"全種牡馬(父)産駒一括戦歴(同コース)", CardLink::kAllSiresSameCourse);
  link(find, "mmAllPairs", u8"全馬と同じ騎手と調教師の組み合わせでの戦歴", CardLink::kAllPairs);
  link(find, "mmAllHanro", u8"坂路調教一覧(全馬一括)", CardLink::kHillTrainingAll);
  find->addSeparator();

  // Races like this one.
  addTagged(find,
            {{"mmRRSameCond", u8"同条件レース検索(１着馬/条件変更可)", 100},
             {"mmRRSameCourse", u8"同コースレース検索(１着馬/条件変更可)", 101},
             {"mmRRSameTitle", u8"同名レース検索(１着馬/条件変更可)", 103}},
            SearchSameRace);

  // Developer mode only: the race record of the card.
  for (QAction* m : bar->actions()) {
    // Entries without a submenu are tested first because objectName() is read through the menu
    // pointer. If the bar has no view menu yet, the item is left out.
    if (m->menu() == nullptr || m->menu()->objectName() != "mmView") continue;
    QMenu* view = m->menu();
    QAction* dump = add(view, "mmDispJvData", u8"JRA-VANﾃﾞｰﾀの表示", [&card] { ShowCardRaceRecord(card); });
    // The action is its own context object, so the handler disappears with it. The mode is checked
    // at each opening, which lets a change take effect without rebuilding the menu.
    QObject::connect(view, &QMenu::aboutToShow, dump, [dump] { dump->setVisible(Vlm().DeveloperMode); });
    dump->setVisible(Vlm().DeveloperMode);
  }
}

}  // namespace zelq
