#pragma once
// Win odds and body weights typed in by hand on a race card (the panel
// plEntData), for a race around the program's date before the data service
// offers them. Each value is stored at once in the data folder's work cells
// (foundation/race_work_cells.h: cell 0 the win odds, cell 1 the weight, by
// horse number) and read back with the card's odds (ApplyManualEntries).

#include <string>
#include <string_view>

namespace zelq {

class RaceCard;
struct O_UD;

// Entry modes (the Tags of the commands): units digit 0 win odds, 1 body
// weight; tens digit 1 a single horse, else row after row.
inline constexpr int kEntryWinOdds = 0, kEntryBodyWeight = 1;
inline bool EntryIsWeight(int mode) { return mode % 10 == kEntryBodyWeight; }
inline bool EntryIsSingle(int mode) { return mode / 10 == 1; }

// TMden.ManualEntryAllowed: the race day lies within three days of the
// program's date.
bool ManualEntryAllowed(const RaceCard& card);

// mmEntTOddsClick: the tests before an entry starts, each refusal with its
// message. True when the panel is to be shown; the card's entry mode is then
// `tag`.
bool StartManualEntry(RaceCard& card, int tag);

// mmEntTOddsClick from a menu or a double click: StartManualEntry, then the
// window's panel.
void BeginManualEntry(RaceCard& card, int tag);

// The stored text of typed win odds: the odds x 10 (+0.1, truncated, limited
// to 0-9999) as "%4d"; four blanks stay four blanks.
std::string WinOddsEntryText(std::string_view typed);

// What the panel does after "&OK" or "ｸﾘｱ".
enum class EntryNext { kClose, kNextRow };

// btnOKClick on runner row `row` with the edit's text (`clear`: "ｸﾘｱ", which
// stores blanks): stores the value for the horse and, when stored, puts it on
// the row; a failed store says "データの保存ができませんでした". Then the panel
// closes in single-horse mode or after the last runner, else it moves on.
EntryNext ConfirmManualEntry(RaceCard& card, int row, std::string_view edited, bool clear);

// A typed body weight on a runner: up to 200 it is the change against the
// last run's weight (the weight follows when that one is known), above it is
// the weight (the change follows when the last one is known, else 999).
void ApplyTypedBodyWeight(O_UD& runner, int value);

// The stored typed values of the card's race onto its rows, unless the odds
// (the weights) came from a data source; nothing unless manual entry is
// allowed and one of the two is still without a source. True when applied.
bool ApplyManualEntries(RaceCard& card);

}  // namespace zelq
