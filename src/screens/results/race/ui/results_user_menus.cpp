/*
 * Builds the results window's menu items for marks, added times, comments and check lists, and
 * paints the race mark buttons. The items hold no results data themselves: their handlers capture
 * the window by reference, so it must outlive the menus, and they ask it for its screen only when
 * triggered. Items of the edit menu therefore act on the state at the click, while the popup for
 * one runner fixes the runner, the horse key and the names when it is built.
 */
#include "screens/results/race/ui/results_user_menus.h"

#include <QAction>
#include <QFont>
#include <QMenu>
#include <QPushButton>

#include "app/tvlm.h"
#include "app/ui/shared_menus.h"
#include "foundation/blank_text.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/results/race/results_bulk_comments.h"
#include "screens/results/race/results_items.h"
#include "screens/results/race/results_loader.h"
#include "screens/results/race/results_user_marks.h"
#include "screens/results/race/results_user_times.h"
#include "screens/results/race/ui/results_grid_view.h"
#include "screens/results/race/ui/results_window.h"
#include "userdata/check_lists_names.h"
#include "userdata/check_lists_state.h"
#include "userdata/marks_palette.h"
#include "userdata/ui/mark_palette_menu.h"

namespace zelq {
namespace {

// A caption made of data: "&" doubled so it shows as itself.
QString UserDataCaption(const std::string& text, const char8_t* tail) {
  // Only the data is escaped, so "A&B" becomes "A&&B"; an ampersand in the tail would still act as
  // a mnemonic.
  return ToQString(text).replace('&', QStringLiteral("&&")) + Q(tail);
}

// Palette cells of a set as items (a new column every 16), each calling
// `chosen` with its index.
void FillPaletteItems(QMenu* menu, int set, int limit, const std::function<void(int)>& chosen) {
  // The limit caps the index: with 100 the last one is 99, which keeps a caller's set * 100 +
  // index inside its own set.
  const int count = std::min(UmaMarkCount(set), limit);
  for (int i = 0; i < count; ++i) {
    if (i > 0 && i % 16 == 15) menu->addSeparator();
    QAction* a = menu->addAction(ToQString(UmaMarkText(set, i)));
    a->setData(i);
    QObject::connect(a, &QAction::triggered, menu, [chosen, i] { chosen(i); });
  }
}

void AddMarkItems(TfmDsei& w, QMenu& edit) {
  // "全馬に同一の馬印を打つ": a palette per set in use, then "[入力]".
  QMenu* setAll = edit.addMenu(Q(u8"全馬に同一の馬印を打つ(&U)"));
  setAll->setObjectName("mmSetAllUMarkS");
  QObject::connect(setAll, &QMenu::aboutToShow, setAll, [&w, setAll] {
    // Refilled at each opening, so captions and the sets in use are current. A set not in use
    // stays as a disabled entry without a palette.
    setAll->clear();
    for (int set = 1; set <= 8; ++set) {
      QMenu* sub = setAll->addMenu(ToQString(SetAllMarkCaption(set)));
      sub->setObjectName(QString("mmSetAllUMark%1").arg(set));
      sub->menuAction()->setEnabled(ResultMarkSetInUse(set));
      if (!ResultMarkSetInUse(set)) continue;
      // Set and palette index travel in one number: index 7 of set 3 is passed as 307.
      FillPaletteItems(sub, set, 100,
                       [&w, set](int i) { SetAllResultMarks(w.screen(), set * 100 + i); });
      sub->addSeparator();
      // A negative number asks for the input instead of a palette cell: set 3 gives -(300) - 1 =
      // -301.
      AddNamedItem(sub, "mmSetAllUMarkEnter", Q(u8"[入力]"),
                   [&w, set] { SetAllResultMarks(w.screen(), -(set * 100) - 1); });
    }
  });
  QMenu* clear = edit.addMenu(Q(u8"全馬の馬印をクリアする"));
  clear->setObjectName("mmClearAllUMarkS");
  // Unlike the palettes above, these eight items are made once, without text. Their pointers are
  // kept in set order, so set 1 is at index 0, and the aboutToShow handler fills in caption and
  // enabled state.
  std::vector<QAction*> sets;
  for (int set = 1; set <= 8; ++set) {
    sets.push_back(AddNamedItem(clear, "mmClearAllUMark", QString(),
                                [&w, set] { ClearAllResultMarks(w.screen(), set); }));
  }
  clear->addSeparator();
  // Set 0 stands for all sets at once.
  AddNamedItem(clear, "mmClearAllUMark0", Q(u8"全て"),
               [&w] { ClearAllResultMarks(w.screen(), 0); });
  QObject::connect(clear, &QMenu::aboutToShow, clear, [sets] {
    for (int set = 1; set <= 8; ++set) {
      sets[static_cast<size_t>(set - 1)]->setText(ToQString(SetAllMarkCaption(set)));
      sets[static_cast<size_t>(set - 1)]->setEnabled(ResultMarkSetInUse(set));
    }
  });
  // Build the captions once so the menu never shows empty items.
  emit clear->aboutToShow();
  for (int k = 1; k <= 3; ++k) {
    static const char* const kNames[] = {"N113", "N213", "N310"};
    AddNamedItem(&edit, kNames[k - 1], Q(u8"レース印&%1 を設定する").arg(k),
                 [&w, k] { ChooseResultRaceMark(w.screen(), k); });
  }
}

}  // namespace

void AddResultsUserEditItems(TfmDsei& w, QMenu& edit) {
  edit.addSeparator();
  // The runner under the cursor is looked up when the item is triggered, not when the menu is
  // built.
  AddNamedItem(&edit, "mmFukaTime", Q(u8"付加タイム\tF6"),
               [&w] { EnterResultAddedTime(w.screen(), w.CursorRunner()); });
  AddNamedItem(&edit, "mmClearAllFukaTime", Q(u8"設定されている付加タイムを全てクリアする"),
               [&w] { ClearAllResultAddedTimes(w.screen()); });
  AddNamedItem(&edit, "mmSetFukaTimeAll", Q(u8"入線した全馬に同一の付加タイムを設定する"),
               [&w] { SetAllResultAddedTimes(w.screen()); });
  edit.addSeparator();
  AddMarkItems(w, edit);
  edit.addSeparator();
  QMenu* comments = edit.addMenu(Q(u8"全馬に同一内容のコメントを設定する"));
  comments->setObjectName("mmSetAllCommS");
  static const char* const kNames[] = {"N115", "mmSetAllComm", "KOL1", "KOL2"};
  // The kind is also the index into kNames, so the four constants have to stay within 0 to 3 and
  // match the order of the names.
  for (const int kind : {kBulkForecast, kBulkResult, kBulkKolStakeholder, kBulkKolMemo}) {
    AddNamedItem(comments, kNames[kind], ToQString(BulkCommentKindName(kind)),
                 [&w, kind] { SetAllResultComments(w.screen(), kind); });
  }
  AddNamedItem(&edit, "N14", Q(u8"レースコメントの入力(&R)\tShift+F2"),
               [&w] { w.EditRaceComment(); });
}

void PopupResultsMarkMenu(TfmDsei& w, int set, int runner, const QPoint& at) {
  // Allocated on the heap because popup() returns at once while the menu is still open; closing it
  // deletes it. The handler holds set and runner by value for the same reason.
  auto* menu = new QMenu(&w);
  menu->setObjectName("pmUMark");
  menu->setAttribute(Qt::WA_DeleteOnClose);
  const auto chosen = [&w, set, runner](int tag) {
    ChooseResultMark(w.screen(), runner, set, tag);
  };
  AddUmaMarkPalette(menu, set, chosen);
  menu->popup(at);
}

void AddResultsCheckItems(TfmDsei& w, QMenu& menu, int runner, int item) {
  // Runners count from 1 and the array from 0, so runner 1 is Runners[0]. A number outside the
  // field, such as 0, adds no items at all.
  if (runner < 1 || runner > w.screen().sd().EntryCount) return;
  // Has to run before the record is read below, so that the data behind the clicked column is
  // prepared.
  w.screen().PrepareItem(runner, item);
  const SU_SD& r = w.screen().sd().Runners[static_cast<size_t>(runner - 1)];
  const std::string name = StripSpaces(r.Horse.UXName.view(), 18) + r.NameRest;
  // Copied into a string because the handlers run later and must not depend on the runner record
  // still being the same.
  const std::string horseKey = r.Horse.UXCode.str();
  menu.addSeparator();
  AddNamedItem(&menu, "mmFukaTime2", Q(u8"付加タイムの入力"),
               [&w, runner] { EnterResultAddedTime(w.screen(), runner); });
  // The check horse: registered (a type chosen), its type changed, removed.
  const bool listed = CheckHorses().FindCheckHorse(horseKey) >= 0;
  QMenu* types = MakeCheckHorseTypeMenu(&menu, [&w, horseKey](int type) {
    CheckHorses().AddCheckHorse(horseKey, type);
    w.RepaintGrid();
  });
  types->setTitle(UserDataCaption(
      name, listed ? u8" のチェック馬Typeを変更する" : u8" をチェック馬に登録する"));
  types->menuAction()->setObjectName("pmSetCheckUma");
  menu.addMenu(types);
  if (listed) {
    AddNamedItem(&menu, "pmDelCheckUma", UserDataCaption(name, u8" をチェック馬から削除する"),
                 [&w, horseKey] {
                   CheckHorses().DeleteCheckHorse(horseKey);
                   w.RepaintGrid();
                 });
  }
  // The owner, breeder or pedigree name of the column.
  std::string checkName;
  // Chooses both the caption row in kWhat and the check list functions. It stays 0 for other
  // columns, where the name stays empty and the block below is skipped.
  int list = 0;  // 1 sires, 2 owners, 3 breeders
  switch (item) {
    case kResultOwner:
      checkName = r.OwnerName, list = 2;
      break;
    case kResultBreeder:
      checkName = r.Master.BrdrName, list = 3;
      break;
    case kResultSire:
      checkName = r.Master.FName, list = 1;
      break;
    case kResultDamSire:
      checkName = r.Master.MFName, list = 1;
      break;
    case kResultDamDamSire:
      checkName = r.Master.MMFName, list = 1;
      break;
    case kResultSireDamSire:
      checkName = r.Master.FMFName, list = 1;
      break;
    default:
      break;
  }
  // A name of blanks only counts as no name, so it cannot be registered.
  checkName = std::string(TrimBlanks(checkName));
  if (!checkName.empty()) {
    static const char8_t* const kWhat[4][3] = {
        {},
        {u8" をチェック種牡馬に登録する", u8" をチェック種牡馬から外す",
         u8" のチェック種牡馬のタイプを変更する"},
        {u8" をチェック馬主に登録する", u8" をチェック馬主から外す",
         u8" のチェック馬主のタイプを変更する"},
        {u8" をチェック生産者に登録する", u8" をチェック生産者から外す",
         u8" のチェック生産者のタイプを変更する"}};
    // Serves both registering a new name and changing the type of a listed one; only the caption
    // differs.
    const auto choose = [list, checkName] {
      if (list == 1) ChooseCheckKettoType(checkName);
      if (list == 2) ChooseCheckOwnerType(checkName);
      if (list == 3) ChooseCheckBreederType(checkName);
    };
    // The last branch can take breeders without a test, since a name that is not empty implies
    // list 1, 2 or 3.
    const bool inList = list == 1   ? FindCheckKetto(checkName) >= 0
                        : list == 2 ? FindCheckOwner(checkName) >= 0
                                    : FindCheckBreeder(checkName) >= 0;
    if (inList) {
      AddNamedItem(&menu, "pmDelCheckName", UserDataCaption(checkName, kWhat[list][1]),
                   [list, checkName] {
                     if (list == 1) DeleteCheckKetto(checkName);
                     if (list == 2) DeleteCheckOwner(checkName);
                     if (list == 3) DeleteCheckBreeder(checkName);
                   });
      AddNamedItem(&menu, "pmTypeCheckName", UserDataCaption(checkName, kWhat[list][2]), choose);
    } else {
      AddNamedItem(&menu, "pmAddCheckName", UserDataCaption(checkName, kWhat[list][0]), choose);
    }
  }
  // The jockey's or trainer's check flag on their columns.
  const bool jockey = item == 8 && r.Kisi.KCCode > 0;
  const bool trainer = item == 20 && r.Chok.KCCode > 0;
  if (jockey || trainer) {
    const KCRecord& kc = jockey ? r.Kisi : r.Chok;
    QMenu* kcTypes = MakeKCCheckTypeMenu(&menu, jockey ? 0 : 1, kc.KCName.view(), kc.KCCode);
    kcTypes->setTitle(
        UserDataCaption(StripSpaces(kc.KCName.view(), 24), u8" のチェック状態を変更する"));
    kcTypes->menuAction()->setObjectName(jockey ? "pmCheckKisi" : "pmCheckChok");
    menu.addMenu(kcTypes);
  }
}

void ShowResultRaceMarkButton(QPushButton* button, const S_SD& sd, int k, bool loaded) {
  // Without a loaded race the default panel is used and the race data is not read.
  const RaceMarkPanel p = loaded ? ResultRaceMarkPanel(sd, k) : RaceMarkPanel{};
  button->setText(ToQString(p.visible ? p.caption : std::string()));
  QFont f = button->font();
  f.setBold(p.bold);
  f.setPointSize(p.marked ? 12 : 10);
  button->setFont(f);
  // An unmarked button gets an empty style sheet, which removes the colours left by a marked race
  // shown before.
  button->setStyleSheet(p.marked ? QString("background-color: %1; color: %2;")
                                       .arg(ToQColor(p.back).name(), ToQColor(p.text).name())
                                 : QString());
}

}  // namespace zelq
