/*
 * Puts the race-day commands into the card's menus and makes the pop-up of real-time data kinds. A
 * chosen kind travels as a number through a callback, which the card's version turns into either a
 * meeting-information fetch or a download. The edit menu is created here, while the settings and
 * view menus are looked up by name and must exist beforehand, or their items are left out. What
 * depends on the card or on shared settings is read again whenever a menu opens.
 */
#include "screens/racecard/card/ui/card_realtime_menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "app/tvlm.h"
#include "foundation/ui/qt_text.h"
#include "screens/racecard/card/card_going.h"
#include "screens/racecard/card/card_manual_entry.h"
#include "screens/racecard/card/card_realtime_fetch.h"
#include "screens/racecard/card/card_settings.h"
#include "screens/racecard/card/card_videos.h"
#include "screens/racecard/card/card_race_card.h"

namespace zelq {
namespace {

constexpr int kManualEntrySwitch = 8;  // [DENMA_MAIN] WindowFlag2

QAction* AddRtItem(QMenu* menu, const char* name, const char8_t* caption) {
  QAction* a = menu->addAction(Q(caption));
  a->setObjectName(name);
  return a;
}

}  // namespace

QMenu* MakeCardRealtimeMenu(QWidget* parent, const std::function<void(int tag)>& chosen) {
  auto* rt = new QMenu(parent);
  rt->setObjectName("pmJvRtData");
  for (const CardRtMenuItem& item : CardRealtimeMenuItems()) {
    // A negative tag marks a separator in the list and is never passed to the callback.
    if (item.tag < 0) {
      rt->addSeparator();
      continue;
    }
    QAction* a = rt->addAction(ToQString(item.caption));
    a->setData(item.tag);
    // Each slot holds its own copy of the callback, so the caller's function object need not
    // outlive this call; whatever the callback points to must.
    QObject::connect(a, &QAction::triggered, rt, [chosen, tag = item.tag] { chosen(tag); });
  }
  rt->addSeparator();
  QAction* meeting = AddRtItem(rt, "pmKaisaiInfo", u8"開催情報");
  meeting->setData(99);
  // The tag 99 is fixed here and tested in AddCardRealtimeMenus, so the two must change together,
  // and no kind in the list may use it.
  QObject::connect(meeting, &QAction::triggered, rt, [chosen] { chosen(99); });
  return rt;
}

QMenu* CardRealtimeMenu(QWidget* window) { return window->findChild<QMenu*>("pmJvRtData"); }

void AddCardRealtimeMenus(QWidget* window, RaceCard& card, QMenuBar* bar) {
  RaceCard* c = &card;
  QMenu* rt = MakeCardRealtimeMenu(window, [c](int tag) {
    if (tag == 99) {
      FetchCardMeetingInfo(*c);
    } else {
      DownloadCardRealtime(*c, tag);
    }
  });
  // The real-time menu serves normal cards only.
  QObject::connect(rt, &QMenu::aboutToShow, rt, [rt, c] {
    // Set anew at each opening, so the items follow a card whose kind changes. Separators are
    // actions too, and setting them does no harm.
    for (QAction* a : rt->actions()) a->setEnabled(c->kind == kCardNormal);
  });

  QMenu* edit = bar->addMenu(Q(u8"編集(&E)"));
  edit->setObjectName("mmEdit");
  QAction* odds = AddRtItem(edit, "mmEntTOdds", u8"単勝オッズの連続入力");
  QObject::connect(odds, &QAction::triggered, window, [c] { BeginManualEntry(*c, 0); });
  QAction* weights = AddRtItem(edit, "mmEntBataiju", u8"馬体重の連続入力");
  QObject::connect(weights, &QAction::triggered, window, [c] { BeginManualEntry(*c, 1); });
  edit->addSeparator();
  // The text after the tab is merely shown in the shortcut column; it doesn't register a key for
  // this action.
  QAction* fetch = AddRtItem(edit, "mmLoadJvOdds", u8"&JV速報オッズ取得\tShift+F10");
  QObject::connect(fetch, &QAction::triggered, window,
                   [c] { DownloadCardRealtime(*c, card_rt::kAllOdds); });
  QAction* menu = AddRtItem(edit, "mmDownloadJvRD", u8"JV速報データのダウンロードメニュー(&D)");
  // The same menu object serves as this submenu and as the pop-up that CardRealtimeMenu returns,
  // so its enabling rule holds in both places.
  menu->setMenu(rt);
  QObject::connect(edit, &QMenu::aboutToShow, edit, [c, fetch, menu] {
    fetch->setEnabled(c->kind == kCardNormal);
    menu->setEnabled(c->kind == kCardNormal);
  });

  if (auto* settings = window->findChild<QMenu*>("mmCardSettings")) {
    QAction* allow =
        AddRtItem(settings, "mmCanEntTOdds", u8"単勝オッズの手入力を認める(未取得段階のみ)");
    allow->setCheckable(true);
    // Set before toggled is connected, so the initial load doesn't write to the settings.
    allow->setChecked(CardSettings().WindowFlag2.IsOn(kManualEntrySwitch));
    QObject::connect(settings, &QMenu::aboutToShow, allow, [allow] {
      // If the stored flag has changed meanwhile, this emits toggled, which just stores the value
      // that was read a moment ago.
      allow->setChecked(CardSettings().WindowFlag2.IsOn(kManualEntrySwitch));
    });
    QObject::connect(allow, &QAction::toggled, window,
                     [](bool on) { CardSettings().WindowFlag2.SetOn(kManualEntrySwitch, on); });
  }

  if (auto* view = window->findChild<QMenu*>("mmView")) {
    view->addSeparator();
    QAction* kinds = AddRtItem(view, "mmDispMiningKind", u8"取得済みマイニングのデータ区分");
    QObject::connect(kinds, &QAction::triggered, window,
                     [c] { Vlm().messenger().Show(MiningKindsText(*c)); });
    QAction* data = AddRtItem(view, "mmDispCsvRaceData", u8"CSVレースデータの表示");
    QObject::connect(data, &QAction::triggered, window, [c] { ShowRaceDataView(*c); });
    QAction* video =
        AddRtItem(view, "mmPlayRV", u8"このレースの映像をレーシングビュアーで表示する");
    QObject::connect(video, &QAction::triggered, window, [c] { PlayCardRaceVideo(*c); });
    QAction* paddock = AddRtItem(view, "mmPlayRVP", u8"パドック映像をレーシングビュアーで表示する");
    QObject::connect(paddock, &QAction::triggered, window, [c] { PlayCardPaddockVideo(*c); });
    auto visibility = [c, data, video, paddock] {
      data->setVisible(Vlm().DeveloperMode);
      const bool viewer = Shared().RaceVideoEnabled;
      // The race video needs both the viewer setting and a started race, while the paddock video
      // needs the viewer setting alone.
      video->setVisible(viewer && c->RaceHasStarted());
      paddock->setVisible(viewer);
    };
    // Run once now so the items are right before the first opening, then again each time the view
    // menu is about to show.
    visibility();
    QObject::connect(view, &QMenu::aboutToShow, view, visibility);
  }
}

}  // namespace zelq
