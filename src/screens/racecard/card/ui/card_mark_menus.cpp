/*
 * Builds the marks and comments menu of the race card and paints the race mark buttons from the
 * card's panel data. Menu items call the card's mark and comment commands with a set number or a
 * comment kind. Whatever depends on the loaded card or on user settings, such as mark palettes,
 * captions and availability, is mostly worked out again when the menu opens. Several items are
 * looked up by object name at that point, so the names given at creation and those in the lookups
 * must agree.
 */
#include "screens/racecard/card/ui/card_mark_menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QWidget>

#include "app/tvlm.h"
#include "app/ui/shared_menus.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/racecard/card/card_comments.h"
#include "screens/racecard/card/card_mark_commands.h"
#include "screens/racecard/card/card_race_card.h"
#include "userdata/marks_palette.h"
#include "userdata/ui/csv_view_dialog.h"

namespace zelq {
namespace {

// One set's palette items, Tag = set × 100 + index, in columns of 16.
void FillMarkClipSetMenu(QMenu* menu, RaceCard& card, int set) {
  // Removes the previous palette together with its actions and their connections, so repeated
  // openings do not pile up items.
  menu->clear();
  // At most 100 marks keep the index below 100, so tags of neighbouring sets cannot meet: set 1
  // ends at 199 and set 2 starts at 200.
  const int count = std::min(UmaMarkCount(set), 100);
  for (int i = 0; i < count; ++i) {
    // Separators fall before index 15, 31, 47 and so on, so the first group has 15 marks and the
    // full groups after it have 16.
    if (i > 0 && i % 16 == 15) menu->addSeparator();
    QAction* a = menu->addAction(ToQString(UmaMarkText(set, i)));
    // Mark 7 of set 3 becomes 307, one number that carries both the set and the index.
    const int tag = set * 100 + i;
    a->setData(tag);
    QObject::connect(a, &QAction::triggered, menu,
                     [&card, tag] { SetMarksFromClipboard(card, tag); });
  }
}

}  // namespace

void ShowRaceMarkButton(QPushButton* button, const RaceCard& card, int k) {
  ShowRaceMarkPanelButton(button, RaceMarkPanelOf(card, k));
}

void ShowRaceMarkPanelButton(QPushButton* button, const RaceMarkPanel& p) {
  button->setVisible(p.visible);
  // A hidden button keeps its old text, font and colours; they are replaced when the panel becomes
  // visible again.
  if (!p.visible) return;
  button->setText(ToQString(p.caption));
  QFont f = button->font();
  f.setBold(p.bold);
  button->setFont(f);
  // An unmarked panel resets the style sheet, otherwise the colours of an earlier mark would
  // remain on the button.
  button->setStyleSheet(p.marked ? QString("background-color: %1; color: %2;")
                                       .arg(ToQColor(p.back).name(), ToQColor(p.text).name())
                                 : QString());
}

void AddCardMarkMenus(QWidget* window, RaceCard& card, QMenuBar* bar) {
  QMenu* menu = bar->addMenu(Q(u8"印・コメント(&M)"));
  menu->setObjectName("mmMarkComment");
  auto add = [&](QMenu* m, const char* name, const char8_t* caption, std::function<void()> run) {
    QAction* a = m->addAction(Q(caption));
    a->setObjectName(name);
    QObject::connect(a, &QAction::triggered, window, [run = std::move(run)] { run(); });
    return a;
  };

  // "全馬の馬印をクリアする": the sets in use, and all of them.
  QMenu* clear = menu->addMenu(Q(u8"全馬の馬印をクリアする"));
  clear->setObjectName("mmClearAllUMark");
  std::vector<QAction*> clearSets;
  for (int set = 1; set <= 8; ++set) {
    QAction* a = clear->addAction(ToQString(ClearAllMarkCaption(set)));
    a->setObjectName(QString("mmClearAllUMark%1").arg(set));
    QObject::connect(a, &QAction::triggered, window, [&card, set] { ClearAllMarks(card, set); });
    clearSets.push_back(a);
  }
  clear->addSeparator();
  // Set number 0 clears the marks of all sets.
  add(clear, "mmClearAllUMark0", u8"全て", [&card] { ClearAllMarks(card, 0); });
  // The vector is captured by value because the local one ends with this function; the actions it
  // points to belong to the menu. Captions and availability are refreshed here since the sets in
  // use can change.
  QObject::connect(clear, &QMenu::aboutToShow, window, [clearSets] {
    for (int set = 1; set <= 8; ++set) {
      QAction* a = clearSets[static_cast<size_t>(set - 1)];
      a->setText(ToQString(ClearAllMarkCaption(set)));
      a->setEnabled(UmaMarkSetInUse(set));
    }
  });

  // "クリップボード内の馬名の馬に同一馬印を打つ": a palette per set, filled
  // with the set's marks when the menu opens.
  QMenu* clip = menu->addMenu(Q(u8"クリップボード内の馬名の馬に同一馬印を打つ"));
  clip->setObjectName("mmSetUMarkByClip");
  for (int set = 1; set <= 8; ++set) {
    QMenu* sub = clip->addMenu(Q(u8"[馬印%1]").arg(set));
    sub->setObjectName(QString("mmSetUMarkByClip%1").arg(set));
    // Connected to the parent menu's opening and not the submenu's own, so the entry is already
    // enabled or greyed when the list of sets appears.
    QObject::connect(clip, &QMenu::aboutToShow, window, [sub, &card, set] {
      // Set 1 stays available even when it is not reported as in use.
      sub->setEnabled(set == 1 || UmaMarkSetInUse(set));
      FillMarkClipSetMenu(sub, card, set);
    });
  }
  add(menu, "mmMoveTDUMark", u8"特別登録の馬印を取り込む", [&card] { TakeOverTokuMarks(card); });
  menu->addSeparator();
  add(menu, "mmRMark1", u8"レース印&1 を設定する", [&card] { ChooseCardRaceMark(card, 1); });
  add(menu, "mmRMark2", u8"レース印&2 を設定する", [&card] { ChooseCardRaceMark(card, 2); });
  add(menu, "mmRMark3", u8"レース印&3 を設定する", [&card] { ChooseCardRaceMark(card, 3); });
  menu->addSeparator();
  // The number selects the comment kind: 0 forecast, 1 result, 2 horse.
  add(menu, "mmEntYosoComm", u8"予想コメントの入力", [&card] { StartCommentEntry(card, 0); });
  add(menu, "mmEntKekkaComm", u8"結果コメントの入力", [&card] { StartCommentEntry(card, 1); });
  add(menu, "mmEntUmaComm", u8"馬コメントの入力", [&card] { StartCommentEntry(card, 2); });
  add(menu, "mmEntRaceComm", u8"レースコメントの入力", [&card] { EditRaceComment(card); });
  add(menu, "mmDispKolComm", u8"KOLコメント・メモ一覧(&M)", [&card] { ShowKolCommentList(card); });
  // Every runner's comment of one kind in the CSV viewer, for developers.
  QMenu* all = menu->addMenu(Q(u8"全頭一括してコメントを入力または読み込む"));
  all->setObjectName("mmEntAllComm");
  for (const auto& [tag, caption] : {std::pair{kAllForecastComment, u8"予想コメント"},
                                     std::pair{kAllResultComment, u8"結果コメント"},
                                     std::pair{kAllKolComment, u8"KOL関係者コメント"},
                                     std::pair{kAllKolNextMemo, u8"KOL次走へのメモ"},
                                     std::pair{kAllHorseComment, u8"馬コメント"}}) {
    QAction* a = all->addAction(Q(caption));
    a->setObjectName(QString("mmEntAllComm%1").arg(tag));
    // `tag` is a structured binding, so it is copied into a named capture, which also gives each
    // action its own value.
    QObject::connect(a, &QAction::triggered, window, [window, &card, t = tag] {
      // The comments are collected at the click, and the rows are moved into the viewer because
      // they are not needed afterwards.
      AllRunnerComments rows = CollectAllRunnerComments(card, AllRunnerCommentItem(t));
      ShowCsvViewer(std::move(rows.labels), std::move(rows.comments), window);
    });
  }
  QAction* editPrev = menu->addAction(Q(u8"前走のコメントの編集を許可する"));
  editPrev->setObjectName("mmEditZenComm");
  editPrev->setCheckable(true);
  // Set before the toggled handler is connected, so loading the stored value does not write it
  // back.
  editPrev->setChecked(Shared().DenmaMain.WindowFlag.IsOn(kFlagEditPrevComments));
  QObject::connect(editPrev, &QAction::toggled, window,
                   [](bool on) { Shared().DenmaMain.WindowFlag.SetOn(kFlagEditPrevComments, on); });
  // The kind's items: nothing on the maker's card, the take-over on kinds 0
  // and 3, the race marks with a race-day row.
  QObject::connect(menu, &QMenu::aboutToShow, window, [menu, &card] {
    // Race marks need a loaded race day, a valid race index and one of the two listed kinds; if
    // one is missing, the three items are greyed.
    const bool day = card.day != nullptr && card.raceIndex >= 0 &&
                     (card.kind == kCardNormal || card.kind == kCardEntryList);
    for (const char* name : {"mmRMark1", "mmRMark2", "mmRMark3"}) {
      // The items are children of the menu, which is why the name search finds them. A name that
      // no longer matches skips the update without an error.
      if (QAction* a = menu->findChild<QAction*>(name)) a->setEnabled(day);
    }
    if (QAction* a = menu->findChild<QAction*>("mmMoveTDUMark")) {
      a->setVisible(card.kind == kCardNormal || card.kind == kCardEntryList);
    }
    if (QAction* a = menu->findChild<QAction*>("mmEntKekkaComm"))
      a->setEnabled(card.kind == kCardNormal);
    // A submenu's entry in its parent is its menuAction, so that is what gets hidden, not the
    // QMenu widget.
    if (auto* all = menu->findChild<QMenu*>("mmEntAllComm"))
      all->menuAction()->setVisible(Shared().DeveloperMode);
  });
}

}  // namespace zelq
