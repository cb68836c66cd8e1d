#pragma once
// Small rules shared by the texts and the colours of the past-run items.

#include <string>
#include <string_view>

#include "screens/racecard/card/card_cell_style.h"
#include "screens/racecard/card/card_items.h"
#include "store/o_ud.h"
#include "store/os_ud.h"

namespace zelq {

class RaceCard;

// Runs with load status 1 to 3 are shown.
inline bool RunShown(const OS_UD& run) { return run.OSStatus >= 1 && run.OSStatus <= 3; }
// Racecourse code 1 to 10.
bool IsJraRun(const OS_UD& run);
// A letter first.
bool IsOverseasRun(const OS_UD& run);
// Neither central nor overseas.
bool IsLocalRun(const OS_UD& run);
// The confirmed or the arrival position, as the card shows it.
int ShownPosition(const CardDrawState& s, const OS_UD& run);
// A race mark (presence, colour code, four characters) is present.
bool RaceMarkPresent(std::string_view mark);
// The run's horse mark of slot 1 to 8; an empty mark of a central run is
// fetched once and kept in the run.
std::string RunUmaMark(RaceCard& card, OS_UD& run, int slot);
// "T", "D", "S", "S" by the low two course-flag bits.
char SurfaceLetterTDSS(uint8_t courseFlags);
// (time - last 3F) x 60 / (distance - 600), seconds per 600 m before the last 3F.
double Ave3F(const OS_UD& run);
bool GoodLast3F(const OS_UD& run);
// Index slot 0 to 3 (A to D) of the index items 32/33, 71/72, 73/74, 75/76.
int IndexSlotOfItem(int item);
// Mining values of the run, loaded on first use.
void LoadMining(const O_UD& runner, OS_UD& run);
// The same-race-day test: the run has a distance and the card race's date.
bool SameRaceDay(const RaceCard& card, const OS_UD& run);
// The run has the card race's surface, distance and racecourse.
bool SameCourse(const RaceCard& card, const OS_UD& run);

// Lower place odds x 10 of the run from the stored place votes; 0 none.
int RunPlaceOddsLow(const OS_UD& run);

// The text of rotation code 200..229.
std::string RotationText(RaceCard& card, const CardDrawState& s, int code, O_UD& runner, OS_UD& run);

}  // namespace zelq
