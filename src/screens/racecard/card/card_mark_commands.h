#pragma once
// The race card's horse-mark and race-mark commands: the mark pop-up's
// choice, clearing every runner's marks, marking the runners the clipboard
// names, taking over the special-registration card's marks, and the race
// marks of the card's race. Each store write that fails keeps the runner
// row as it was (the store has said why).

#include <string>
#include <string_view>
#include <vector>

#include "foundation/color.h"
#include "screens/racecard/card/card_race_card.h"

namespace zelq {

// A horse-mark record holds the marks of horse numbers 1 to 18.
inline constexpr int kMarkableHorses = 18;

// "pmUMarkSClick": palette item `tag` (-2 "クリア", -1 "入力": typed) of set
// `set` for runner `row`. Nothing on the maker's card; a normal card's row
// of 19 or more is refused with its message. True when the mark was stored.
bool ChooseRunnerMark(RaceCard& card, int row, int set, int tag);

// The caption of set i's item of "全馬の馬印をクリアする": "[馬印i : symbol]".
std::string ClearAllMarkCaption(int set);
// The question of clearing set `tag` (0 every set in use).
std::string ClearAllMarkQuestion(int tag);
// "全馬の馬印をクリアする" > set `tag` (0 all): asks, clears every set mark of
// every runner in the store of the card's kind, and sends one mark notice
// per set (eight). False when refused (the maker's card), not confirmed or
// nothing could be cleared.
bool ClearAllMarks(RaceCard& card, int tag);

// Keeps the lines that name a runner of the card, each rewritten as
// "[%3d番]　" + name, in card order; the count kept.
int MatchClipHorseNames(const RaceCard& card, std::vector<std::string>& lines);
// "クリップボード内の馬名の馬に同一馬印を打つ", item Tag = set × 100 + palette
// index: the runners the clipboard names get the mark after a question.
bool SetMarksFromClipboard(RaceCard& card, int tag);

// "特別登録の馬印を取り込む" (kinds 0 and 3): the marks the runners got on the
// special-registration card of this race (or, after a second question, of
// another race of its file), taken over after the report's question.
bool TakeOverTokuMarks(RaceCard& card);

// How one race-mark panel looks.
struct RaceMarkPanel {
  bool visible = false;
  std::string caption;  // "Ｒ印k" without a mark
  bool bold = false;
  bool marked = false;  // false: the button face and black text
  Color back = 0, text = 0;
};
// Race mark k (1 to 3) of the card's race-day row.
RaceMarkPanel RaceMarkPanelOf(const RaceCard& card, int k);
// The panel of a 6-byte race mark k: "Ｒ印k" when it is not set, else its
// text in the colours of its colour code.
RaceMarkPanel RaceMarkPanelOfMark(std::string_view mark, int k);
// "plRMarkClick": the race-mark chooser for mark k of the race (kinds 0 and
// 3 with a race-day row); the chosen mark goes into the row. True when one
// was chosen.
bool ChooseCardRaceMark(RaceCard& card, int k);

}  // namespace zelq
