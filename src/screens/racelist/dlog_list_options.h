#pragma once
// How the race list orders and separates its rows: the order of the runners
// of one race ("同一レース内のデータ表示順"), the border line the window
// presets after a search from the list's density, and the item the summary
// grid's "この項目を非表示にする" hides on a user tab.

#include <string>
#include <string_view>
#include <vector>

#include "store/os_ud.h"

namespace zelq {

// The in-race orders, as the radio items' tags.
enum InRaceOrder { kOrderUmaban = 0, kOrderKakutei = 1, kOrderNyusen = 2, kOrderNinki = 3 };

// The text a row sorts by within its race: with order 0 the horse number;
// 1 "0%3.3d" of the confirmed position + horse number, "99%2.2d" of the
// abnormality code + horse number without a position; 2 the same with the
// arrival order; 3 "%3.3d" of the popularity + horse number, "999" +
// horse number without one.
std::string InRaceSortKey(const OS_UD& row, int order);

// SortWithinRaces: every run of 2 to 28 consecutive rows of one 8-character
// race key is ordered by InRaceSortKey, put back ascending, or descending
// while the list is shown oldest first (`dateAscending`), so that a race
// always reads ascending on screen. Longer runs keep their order. A loaded
// previous-run list (`zen`, may be null) moves with the rows where it holds
// the whole run.
void SortWithinRaces(std::vector<OS_UD>& rows, std::vector<OS_UD>* zen, int order, bool dateAscending);

// The cbxBorderLine items, as the stored option numbers them.
enum BorderLine : int {
  kBorderNone = 0,
  kBorderRace = 1,
  kBorderPlaceDay = 2,
  kBorderDay = 3,
  kBorderMonth = 4,
  kBorderYear = 5,
  kBorderMeeting = 6,
};

// ChooseBorderLine: the cbxBorderLine item (0 "区切らない" .. 5 "年で区切る")
// for rows kept newest first, from the list's density and the average run
// of equal keys; never 6 ("開催で区切る(注)").
int ChooseBorderLine(const std::vector<OS_UD>& rows);
// The key of border choice `c` (1 race, 2 racecourse and day, 3 day,
// 4 month, 5 year) of a row.
std::string BorderChoiceKey(const OS_UD& row, int c);

// pmUnvisibleThisClick on a summary layout text: the first entry of `item`
// gets the flag "0". Items 0 and 1 and no item (below 0) are never hidden.
// False when nothing changed.
bool HideSumLayoutItem(std::string& layout, int item);

}  // namespace zelq
