// The card's search menu (F3) and trend menu (F4): pop-ups over the card's
// links, the race searches with the stored finishing range and the
// same-course histories with the trend menu's "ask first" switch.
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QPoint>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

#include "foundation/ui/qt_text.h"
#include "screens/racecard/card/card_links.h"
#include "screens/racecard/card/card_settings.h"
#include "screens/racecard/card/card_small_commands.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/racecard/card/ui/card_link_menus.h"

namespace zelq {
namespace {

// Builds two pop-up menus over the race card and shows the one PopupCardSearchMenu is asked for.
// Each opening makes a new menu from the card's header and the switches in the shared WindowFlag,
// and the menu deletes itself when it closes. Its items hold the card by reference and hand the
// work to link, search and history functions. The setting items write WindowFlag and then go
// through ReopenLater, so a change shows in a freshly built menu and not in the open one.
constexpr int kScanRangeFlag = 61;   // WindowFlag 61-62: finishing range 0 to 3
constexpr int kTrendAskFirstFlag = 59;

// Reads two characters as a number: "02" gives 2, while a value outside 0 to 3, such as 45, falls
// back to 0. The search code and the tick of the range items rely on one of these four values.
int ScanFinishRange() {
  const int m = Shared().DenmaMain.WindowFlag.Number(kScanRangeFlag, 2);
  return m >= 0 && m <= 3 ? m : 0;
}

QAction* AddPopupItem(QMenu* menu, const char* name, const char8_t* caption, std::function<void()> run) {
  QAction* a = menu->addAction(Q(caption));
  a->setObjectName(name);
  QObject::connect(a, &QAction::triggered, menu, [run = std::move(run)] { run(); });
  return a;
}

// popup() returns at once, so the menu has to live on the heap and free itself on closing. `at` is
// in the window's own coordinates.
void ShowPopup(QWidget* window, QMenu* menu, QPoint at) {
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(window->mapToGlobal(at));
}

// Declared ahead because ReopenLater calls both and both call ReopenLater.
void PopupScanMenu(QWidget* window, RaceCard& card);
void PopupTrendMenu(QWidget* window, RaceCard& card);

// Opens a pop-up again once the current one has closed.
void ReopenLater(QWidget* window, RaceCard& card, bool trend) {
  QPointer<QWidget> w(window);
  // The zero timer fires from the event loop, after the handler of the clicked item has returned.
  // With the window as context it is dropped if the window is destroyed first; the card is held by
  // plain reference and must still exist.
  QTimer::singleShot(0, window, [w, &card, trend] {
    if (w) trend ? PopupTrendMenu(w, card) : PopupScanMenu(w, card);
  });
}

void PopupScanMenu(QWidget* window, RaceCard& card) {
  auto* menu = new QMenu(window);
  menu->setObjectName("pmScan");
  auto link = [&](const char* name, const char8_t* caption, CardLink l) {
    AddPopupItem(menu, name, caption, [&card, l] { OpenCardLink(card, l); });
  };
  auto list = [&](const char* name, const char8_t* caption, int tag) {
    AddPopupItem(menu, name, caption, [&card, tag] { OpenRunnerList(card, tag); });
  };
  // Taken once per opening, so the search items and the tick below work with the same value.
  const int range = ScanFinishRange();
  auto search = [&](const char* name, const char8_t* caption, int kind) {
    // The hundreds carry the finishing range and the units the kind of search: kind 1 with range 2
    // gives 201, and range 0 leaves the plain kind.
    return AddPopupItem(menu, name, caption, [&card, kind, range] { SearchSameRace(card, kind + 100 * range); });
  };
  link("pmScanKisiData", u8"&1 : この騎手の [ 騎手データ ]", CardLink::kJockeyData);
  link("pmScanChokData", u8"&2 : この調教師の [ 調教師データ ]", CardLink::kTrainerData);
  menu->addSeparator();
  list("pmScanKisiUma", u8"&3 : この騎手の騎乗馬一覧", kRunnersOfJockey);
  list("pmScanChokUma", u8"&4 : この調教師の同厩馬一覧", kRunnersOfTrainer);
  list("pmScanOwnerUma", u8"&5 : この馬の馬主の出走馬一覧", kRunnersOfOwner);
  list("pmScanBreederUma", u8"&6 : この馬の生産者の出走馬一覧", kRunnersOfBreeder);
  list("pmScanSireUma", u8"&7 : この馬と同一種牡馬の出走馬一覧", kRunnersOfSire);
  list("pmScanBmsUma", u8"&8 : この馬と同一母父馬の出走馬一覧", kRunnersOfDamSire);
  menu->addSeparator();
  link("pmScanKisiDlog", u8"&A : この騎手の [ 騎手戦歴 ]", CardLink::kJockeyHistory);
  link("pmScanChokDlog", u8"&B : この調教師の [ 調教師戦歴 ]", CardLink::kTrainerHistory);
  link("pmScanPairDlog", u8"&C : この馬と同一の [ 騎手＆調教師 戦歴]", CardLink::kJockeyTrainerHistory);
  link("pmScanAllKisi", u8"&D : 全馬の [ 騎手一括戦歴 ]", CardLink::kAllJockeys);
  // Passes true for asking first, whatever the trend menu's switch says.
  AddPopupItem(menu, "pmScanAllKisiCourse", u8"&E : 全馬の [ 騎手一括戦歴(同コース) ]",
               [&card] { OpenSameCourseHistory(card, 0, true); });
  link("pmScanAllChok", u8"&F : 全馬の [ 調教師一括戦歴 ]", CardLink::kAllTrainers);
  menu->addSeparator();
  search("pmScanSameCond", u8"&G : [ 同条件 ] レース検索", 0);
  search("pmScanSameCourse", u8"&H : [ 同コース ] レース検索", 1);
  search("pmScanSameTitle", u8" &I : [ 同　 名  ] レース検索", 3);
  search("pmScanGradeNo", u8"&J : [ 同重賞  ] レース検索(過去10年)", 2)
      ->setVisible(card.header.specialRaceNo > 0);
  QMenu* ranges = menu->addMenu(Q(u8"　[設定]　検索する着順の範囲"));
  ranges->setObjectName("pmScanChakuRange");
  auto* group = new QActionGroup(ranges);
  static constexpr const char8_t* kRangeNames[4] = {u8"全馬", u8"１着馬", u8"１～２着馬", u8"１～３着馬"};
  for (int m = 0; m < 4; ++m) {
    QAction* a = AddPopupItem(ranges, ("pmScanChakuRange" + std::to_string(m)).c_str(), kRangeNames[m],
                              [window, &card, m] {
                                // Stored as two characters, "02" for range 2, to match the two
                                // that ScanFinishRange reads.
                                Shared().DenmaMain.WindowFlag.SetSlice(kScanRangeFlag, "0" + std::to_string(m));
                                ReopenLater(window, card, false);
                              });
    a->setCheckable(true);
    a->setChecked(m == range);
    group->addAction(a);
  }
  ShowPopup(window, menu, QPoint(20, 40));
}

void PopupTrendMenu(QWidget* window, RaceCard& card) {
  auto* menu = new QMenu(window);
  menu->setObjectName("pmDlog");
  // Copied into the items below, so the course histories and the switch act on the state at
  // opening.
  const bool askFirst = Shared().DenmaMain.WindowFlag.IsOn(kTrendAskFirstFlag);
  auto search = [&](const char* name, const char8_t* caption, int a) {
    // No hundreds are added here, so the search menu's stored finishing range has no effect on
    // these searches.
    return AddPopupItem(menu, name, caption, [&card, a] { SearchSameRace(card, a); });
  };
  auto course = [&](const char* name, const char8_t* caption, int tag) {
    AddPopupItem(menu, name, caption, [&card, tag, askFirst] { OpenSameCourseHistory(card, tag, askFirst); });
  };
  search("pmDlogSameCond", u8"同条件 　：　レース検索(全着順/条件変更可)", 0);
  search("pmDlogSameCourse", u8"同コース　：　レース検索(全着順/条件変更可)", 1);
  search("pmDlogSameTitle", u8"同　　名　：　レース検索(全着順/条件変更可)", 3);
  search("pmGradeNoSearch", u8"同 重 賞 ：　レース検索(過去10年/全着順)", 2)
      ->setVisible(card.header.specialRaceNo > 0);
  if (card.header.specialRaceNo > 0) {
    // The same graded race over ten years from the schedule files.
    auto graded = [&](const char* name, const char8_t* caption, int tag) {
      AddPopupItem(menu, name, caption, [&card, tag] { SearchSameGradedRace(card, tag); });
    };
    graded("pmGradeNoDlog0", u8"同重賞・過去10年", 0);
    graded("pmGradeNoDlog1", u8"同重賞・過去10年(同コースのみ)", 1);
    graded("pmGradeNoDlog2", u8"同重賞・過去10年(同コース・タイム)", 2);
    graded("pmGradeNoDlog3", u8"同重賞・過去10年(全着順)", 3);
  }
  menu->addSeparator();
  AddPopupItem(menu, "pmDlogDRNK", u8"同場 (開催分析) ：　騎手・調教師・種牡馬・配当分布他",
               [&card] { OpenMeetingAnalysis(card, kMeetingSamePlaceFourYears); });
  AddPopupItem(menu, "pmDlogTimeAnalysis", u8"同コース (タイム分析・本年)",
               [&card] { OpenCardLink(card, CardLink::kSameCourseTimeAnalysis); });
  menu->addSeparator();
  course("pmDlogCourseKisi", u8"同コース成績　：　騎手", 100);
  course("pmDlogCourseChok", u8"：　調教師", 101);
  course("pmDlogCourseSire", u8"：　種牡馬", 102);
  course("pmDlogCoursePair", u8"各馬の騎手・調教師と同じ組み合わせ", 103);
  menu->addSeparator();
  QAction* ask = AddPopupItem(menu, "pmTrendSetCond", u8"　　[設定]　実行前に条件や期間を指定する",
                              [window, &card, askFirst] {
                                // Writes the opposite of the state at opening; the tick of the
                                // next menu is then read from the flag.
                                Shared().DenmaMain.WindowFlag.SetOn(kTrendAskFirstFlag, !askFirst);
                                ReopenLater(window, card, true);
                              });
  ask->setCheckable(true);
  ask->setChecked(askFirst);
  // Just below the "傾向検索" button when the tool bar shows it.
  QPoint at(20, 40);
  // Looks through all descendants of the window for a visible widget with this text; with no match
  // (20, 40) stays. The button's lower left corner, (0, 30) for a height of 30, is mapped to the
  // window because ShowPopup turns window coordinates into global ones.
  for (QWidget* b : window->findChildren<QWidget*>()) {
    if (b->isVisible() && b->property("text").toString() == Q(u8"傾向検索")) {
      at = b->mapTo(window, QPoint(0, b->height()));
      break;
    }
  }
  ShowPopup(window, menu, at);
}

}  // namespace

void PopupCardSearchMenu(QWidget* window, RaceCard& card, bool trend) {
  if (window == nullptr) return;
  trend ? PopupTrendMenu(window, card) : PopupScanMenu(window, card);
}

}  // namespace zelq
