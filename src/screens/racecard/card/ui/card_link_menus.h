#pragma once
// The race card's "検索(&S)" menu: the links to the other screens for the
// whole race, the cursor runner and all runners, the meeting analyses and
// the race searches by the card's conditions. Each item runs its link of
// the card's core (card/card_links.h); a screen that is not built yet says so in
// one message.

class QMenuBar;
class QWidget;

namespace zelq {

class RaceCard;

// Adds "検索(&S)" to the card window's menu bar.
void AddCardLinkMenus(QWidget* window, RaceCard& card, QMenuBar* bar);

// F3: the search menu "pmScan" (links of the cursor runner, all runners'
// histories, the race searches with the stored finishing range); F4
// (`trend`): the trend menu "pmDlog". Pops up over the card window.
void PopupCardSearchMenu(QWidget* window, RaceCard& card, bool trend);

}  // namespace zelq
