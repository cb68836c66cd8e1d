#pragma once
// The race card's menu of marks and comments ("印・コメント(&M)"): clearing
// every runner's marks, marks from the clipboard, the special-registration
// marks, the race marks, the comment entries and the KOL list. The commands
// are the core's (card/card_mark_commands.h, card/card_comments.h).

class QMenuBar;
class QPushButton;
class QWidget;

namespace zelq {

class RaceCard;
struct RaceMarkPanel;

void AddCardMarkMenus(QWidget* window, RaceCard& card, QMenuBar* bar);

// Shows race mark k (1 to 3) of the card on its panel button.
void ShowRaceMarkButton(QPushButton* button, const RaceCard& card, int k);
// A race-mark button drawn as the panel says (hidden when it is not visible).
void ShowRaceMarkPanelButton(QPushButton* button, const RaceMarkPanel& p);

}  // namespace zelq
