#pragma once
// The race card's bulk horse-data outputs: every runner of a card written
// by one hidden horse data screen (no widgets) into one file, the screen
// stepping through the card's runners with its next-horse action.

#include <string>

namespace zelq {

class OutputTextFile;
class RaceCard;
class WaitSession;

// Writes every runner of `card` with WriteUmaImage of `umaKind` (400-449 or
// 800-849). The item-name line is written for the first runner only, and
// only when `firstOfSeries` (the setting is restored at the end). A runner
// whose screen could not be opened is skipped; the next gets a new screen.
// Stops between runners when `wait` says so. `cardMenu`: the card's own
// menu, which keeps the item names of every runner whose area lines come
// first. The number of runners written.
int WriteAllUmaImages(RaceCard& card, OutputTextFile& file, int umaKind, bool firstOfSeries,
                      WaitSession* wait = nullptr, bool cardMenu = false);

// The horse-data kind of a race-day bulk kind: 150-199 give 800-849,
// 200-249 give 400-449; 0 for any other.
int UmaImageKindOfBulk(int bulkKind);

// The race card's menu items "馬データ・★画面イメージ全馬一括(HTML)" and
// "(CSV形式)" (tags 401-430, 801-830): the file asked for ("馬データ一括出力
// ファイル名の指定"), the page head and foot around the runners for HTML.
// True when written.
bool pmOutAllUmaClick(RaceCard& card, int tag);

}  // namespace zelq
