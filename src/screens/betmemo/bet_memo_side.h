#pragma once
// The pieces around the bet memo's grid, without the window: the comment,
// the budget, the three race-mark panels, the multi-ticket detail strip,
// the horse-mark set in use, the index values of the race and the vote
// account shown before the result.

#include <string>
#include <string_view>

#include "foundation/color.h"
#include "screens/betmemo/bet_memo_panels.h"

namespace zelq {

class BetMemo;

// The change notices of marks and bets (0x601, 0x607) name the race
// changed (its key first) or, empty, every race: whether the memo of race
// `openRaceKey` takes it.
bool PmemTakesChangedKey(std::string_view changedKey, std::string_view openRaceKey);

// Enter in the comment edit: the text, cut to 40 bytes (20 full-width
// characters), becomes the memo's comment.
void SetPmemComment(BetMemo& memo, std::string_view text);
// "予算の入力": a whole number above 0 becomes the budget (100-yen units);
// anything else leaves it. True when it changed.
bool SetPmemBudgetText(BetMemo& memo, std::string_view text);

// A race-mark panel (race mark 1-3 of the memo's race): set, its colours
// and text; unset, silver with "ﾚｰｽ印" + number.
struct PmemRaceMarkPanel {
  bool set = false;
  Color background = 0xC0C0C0;
  Color font = 0;
  std::string caption;
};
PmemRaceMarkPanel RaceMarkPanelOf(std::string_view raceKey, int number);

// ShowMultiDetail: "【" + area + ":" + row + "】" and the long multi-ticket
// text of the ticket at `index`; empty when it is not a multi ticket.
std::string MultiDetailText(const BetMemo& memo, int index);

// "使用する馬印": whether the settings use horse-mark set 1-8, and the set
// the memo falls back to (set 1) when its set is no longer used.
bool PmemMarkSetUsed(int set);
int UsablePmemMarkSet(int set);
// The menu caption of a set: "[馬印" + full-width digit + " : " + symbol + "]".
std::string PmemMarkSetCaption(int set);

// LoadExtIndex: the index values of the race's horses (the card's index
// switch off: none); `use` off clears them.
void LoadPmemExtIndex(BetMemo& memo, bool use);

// ShowVoteAccount: before the result, the balance line names the account
// the votes go to (blue, red or green by account) and its caption reads
// "現投票先".
void ShowVoteAccount(const BetMemo& memo, PmemLabel& shushi, PmemLabel& shushiN);

// The window's width after the result panel is switched on or off: wider
// or narrower by the panel's width, unless the window is maximised or
// "画面のサイズを保持する" keeps its size.
int PmemWidthAfterResultSwitch(int width, int panelWidth, bool shown, bool keepSize,
                               bool maximized);
// AlignRight: the left edge of a window `width` wide at the right of the
// client area (`clientLimit` its right edge, `clientWidth` its width), 0
// when it is nearly as wide; never below 0.
int PmemAlignedLeft(int width, int clientLimit, int clientWidth);

// At activation: a window lost off the client area's left or right edge
// (less than 30 pixels of it left in view) comes back to the default left
// edge; otherwise `left` stays.
int PmemActivationLeft(int left, int width, int clientWidthLimit, int defaultLeft);
// At activation: the rate panel keeps a height between `lowest` (the
// balance strip's) and `highest` (its last row's bottom + 4); one outside
// them becomes `fallback`.
int PmemRatePanelHeight(int height, int lowest, int highest, int fallback);

}  // namespace zelq
