#pragma once
// The user's marks on the results window: a runner's horse mark chosen from
// a set's palette or typed, cleared by Delete, one mark given to every
// runner, the marks of every runner cleared, the three race marks of the
// race, and what a mark notice (kRefreshMarks) changes. Only horse numbers
// 1 to 18 carry marks. A mark the store refuses or cannot write leaves the
// window as it was (the store has said why).

#include <string>
#include <string_view>

#include "screens/racecard/card/card_mark_commands.h"
#include "screens/results/race/results_screen.h"

namespace zelq {

// "pmUMarkSClick": palette item `tag` of set `set` (-2 "クリア", -1 "入力")
// for horse number `runner`. Horse numbers of 19 and more are refused with
// their message. True when the mark was stored.
bool ChooseResultMark(ResultsScreen& s, int runner, int set, int tag);

// Delete on a cell of horse-mark `item` (3, 96, 97, 139-143): a set mark of
// a horse number below 19 is cleared; anything else does nothing.
bool DeleteResultMark(ResultsScreen& s, int runner, int item);

// The caption of set `set` in "全馬に同一の馬印を打つ": "[馬印n : symbol]" with
// the set number in full-width digits.
std::string SetAllMarkCaption(int set);
// "全馬に同一の馬印を打つ": tag = set x 100 + palette index, or -(set x 100) - 1
// for a typed mark. After the question every runner 1..18 gets the mark
// quietly, then the window reads its marks again. False when cancelled or
// nothing was stored.
bool SetAllResultMarks(ResultsScreen& s, int tag);

// "全馬の馬印をクリアする": set `tag` (1..8) or, with 0, every set in use
// (the sets the question names). After the question the set marks of
// runners 1..18 are cleared quietly, then the window reads its marks again.
bool ClearAllResultMarks(ResultsScreen& s, int tag);

// Race mark k (1..3) of the shown race on its panel ("Ｒ印k" without one,
// nothing without race data).
RaceMarkPanel ResultRaceMarkPanel(const S_SD& sd, int k);
// "レース印k": the race-mark chooser for mark k; a chosen mark is stored by
// the chooser and copied into the window. True when one was chosen.
bool ChooseResultRaceMark(ResultsScreen& s, int k);

// A mark notice: the changed race (empty: any) and mark code (1..8 horse
// marks, 50 + k race mark k). This race or a horse-mark set: every mark read
// again; another race's race mark: only the runners' previous-run and
// next-run race marks of that race.
void ResultMarksChanged(ResultsScreen& s, std::string_view raceKey, int code);

}  // namespace zelq
