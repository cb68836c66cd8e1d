#pragma once
// The race selection of the race-day menu's bulk operations. Every bulk
// operation prepares the window's record (TDden::InitRaceSelection, then the
// states of its races), runs the dialog "対象レース選択" through
// TDden::SelectRaces with its operation code and processes the races of
// state 1 in the record's order (ChosenRaces).
//
// Operation codes: 1000 + menu tag card outputs, 2000 + menu tag bet
// outputs, 2500 WARS bet output, 2501 bet deletion, 2502 batch vote, 2600 +
// menu tag odds files, 2700 the WIN5 screen's race change, 3000 + menu tag
// real-time bulk download, 4000 + (menu tag mod 500) time-series odds.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zelq {

class TDden;

inline constexpr std::uint8_t kRaceNotChosen = 0;
inline constexpr std::uint8_t kRaceChosen = 1;
inline constexpr std::uint8_t kRaceNotChoosable = 2;
// Added by the dialog while its own filters hide the race.
inline constexpr std::uint8_t kRaceFiltered = 4;

struct TSelRaceCond {
  std::array<std::uint8_t, 40> State{};  // per day index (the dialog uses 39)
  std::array<std::int32_t, 39> Order{};  // Order[i]: day index of the i-th race
  bool ShowOrderChoice = false;          // the dialog offers "表示・出力順"
  std::int32_t ChosenCount = 0;          // races checked at "OK"
  std::string Note;                      // the dialog's message panel; hidden when empty
  std::string Title;                     // the dialog's caption
};

// The dialog "対象レース選択". It is given a working copy of the window's
// record, the window and the operation code, shows the races (state 0 and 1,
// or all with "全レース表示"; state 1 checked), lets the user check and
// uncheck them and rewrite the order, and answers true when "OK" was
// pressed: the copy then holds its states and order. "ｷｬﾝｾﾙ", "/" and closing
// answer false. The window keeps the rest of the contract (SelectRaces).
using RaceSelectionDialog = std::function<bool(TSelRaceCond& copy, TDden& window, int operation)>;
// Installed once at start-up by the dialog's screen; until then a selection
// says that the dialog is not built yet.
void SetRaceSelectionDialog(RaceSelectionDialog dialog);
bool HasRaceSelectionDialog();
// Runs the installed dialog; false after the not-built message without one.
bool RunRaceSelectionDialog(TSelRaceCond& copy, TDden& window, int operation);

// The chosen races (state exactly 1) of a day of `raceCount` races, in the
// record's order; order entries outside the day or repeated are skipped.
std::vector<int> ChosenRaces(const TSelRaceCond& record, int raceCount);

}  // namespace zelq
