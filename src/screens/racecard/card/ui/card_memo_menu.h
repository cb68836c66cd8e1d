#pragma once
// The race card's memo and external file commands: the pop-up "pmOutLink"
// of "外ﾌｧｲﾙ" (Shift+F4) and the memo items of the "表示(&V)" menu
// (card/card_memo_files.h).

class QMenu;
class QWidget;

namespace zelq {

class RaceCard;

// Pops up pmOutLink below the "外ﾌｧｲﾙ" button (or at the window's top left).
void PopupCardOutLinkMenu(QWidget* window, RaceCard& card);
// Adds the race file, diary, course and racecourse memo items to `menu`.
void AddCardMemoItems(QWidget* window, RaceCard& card, QMenu* menu);

}  // namespace zelq
