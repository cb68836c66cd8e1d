/*
 * Offers the memo and external files of a card, both as a lasting block of items in an existing
 * menu and as a pop-up made afresh on each call. Both paths go through one helper that joins a
 * caption, an object name and a function to run. The slots keep a plain pointer to the card, so
 * the card must outlive the window they are tied to.
 */
#include "screens/racecard/card/ui/card_memo_menu.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

#include <functional>
#include <string>

#include "foundation/sjis_literal.h"
#include "foundation/small_utils.h"
#include "foundation/ui/open_text_file.h"
#include "foundation/ui/qt_text.h"
#include "screens/racecard/card/card_memo_files.h"
#include "screens/racecard/card/card_race_card.h"

namespace zelq {
namespace {

// The owner is the context object of the connection: once it is destroyed, the function is no
// longer called.
QAction* AddMemoItem(QMenu* menu, const char* name, const QString& caption, QWidget* owner,
                     std::function<void()> run) {
  QAction* a = menu->addAction(caption);
  a->setObjectName(name);
  QObject::connect(a, &QAction::triggered, owner, [run = std::move(run)] { run(); });
  return a;
}

void OpenCardCourseMemoText(RaceCard& card) {
  const std::string file = OpenCourseMemo(card);
  if (!file.empty()) OpenTextFile(file);
}

}  // namespace

void AddCardMemoItems(QWidget* window, RaceCard& card, QMenu* menu) {
  RaceCard* c = &card;
  menu->addSeparator();
  QAction* race = AddMemoItem(menu, "mnNewText", Q(u8"この出馬表(成績)のメモファイルを開く(&S)"), window,
                              [c] { OpenRaceFile(*c, 1); });
  AddMemoItem(menu, "mmOpenDiary", Q(u8"本日メモ(日記)を開く(&D)"), window, [c] { OpenCardDiary(*c); });
  AddMemoItem(menu, "mmCourseMemo", Q(u8"コースメモを開く(&C)"), window, [c] { OpenCardCourseMemoText(*c); });
  AddMemoItem(menu, "mmPlaceMemo", Q(u8"場所メモを開く(&P)"), window, [c] { OpenCardPlaceMemo(*c); });
  // The kind is read at each opening, so the item follows the card's present state and not the one
  // it had when the menu was made.
  QObject::connect(menu, &QMenu::aboutToShow, window, [c, race] { race->setVisible(c->kind == kCardNormal); });
}

void PopupCardOutLinkMenu(QWidget* window, RaceCard& card) {
  if (window == nullptr) return;
  auto* menu = new QMenu(window);
  menu->setObjectName("pmOutLink");
  // A new menu is made per call, so it must delete itself on closing or the menus would pile up
  // under the window.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  RaceCard* c = &card;
  if (card.kind == kCardNormal) {
    AddMemoItem(menu, "pmExtraText2", Q(u8"この出馬表(成績)のメモファイルを開く"), window, [c] { OpenRaceFile(*c, 1); });
    AddMemoItem(menu, "pmExtraData2", Q(u8"この出馬表(成績)の外部ファイルを開く"), window, [c] { OpenRaceFile(*c, 0); })
        ->setEnabled(RaceExternalFileExists(card));
  }
  AddMemoItem(menu, "pmOpenDiary", Q(u8"日記を開く"), window, [c] { OpenCardDiary(*c); });
  AddMemoItem(menu, "pmCourseMemo", Q(u8"コースメモを開く"), window, [c] { OpenCardCourseMemoText(*c); });
  AddMemoItem(menu, "pmPlaceMemo", Q(u8"場所メモを開く"), window, [c] { OpenCardPlaceMemo(*c); });
  const std::vector<OutLinkItem> items = OutLinkRunnerItems(card, card.currentRow);
  if (!items.empty()) menu->addSeparator();
  static const char* const kNames[8] = {"pmExtBamei", "pmExtKisi", "pmExtChok", "pmExtKettoF",
                                        "pmExtKettoM", "pmExtKettoMF", "pmExtUmanushi", "pmExtSeisan"};
  for (size_t i = 0; i < items.size() && i < 8; ++i) {
    // Copied, because the slot runs after this list is gone. The split below needs a caption of at
    // least four bytes, as substr(4) throws on a shorter one.
    const OutLinkItem item = items[i];
    // The mnemonic stays; an "&" of a name shows as itself.
    const std::string caption = item.caption.substr(0, 4) + DoubleAmpersands(item.caption.substr(4));
    AddMemoItem(menu, kNames[i], ToQString(caption + SJ(u8" のメモファイルを開く")), window,
                [c, item] { OpenRunnerMemo(*c, item); });
  }
  // Used when no button of that name is visible; otherwise the point just below the button
  // replaces it.
  QPoint at(20, 40);
  for (QWidget* b : window->findChildren<QWidget*>(QStringLiteral("spbExtraData"))) {
    if (b->isVisible()) at = b->mapTo(window, QPoint(0, b->height()));
  }
  menu->popup(window->mapToGlobal(at));
}

}  // namespace zelq
