// Horse marks on the race card: read per race and mark set, set per runner,
// and the marks and forecast comments given before the draw taken over once
// the horses have numbers.
#include "app/tvlm.h"
#include "screens/racecard/race_card.h"

namespace zelq {

// The horse-mark record of a race holds the race mark in bytes 1-6 and two
// bytes per horse number 1 to 18 in bytes 7-42.
inline constexpr int kMarkRecordHorses = 18;

std::array<std::string, 9> RaceCard::ReadMarkRecords() const { return {}; }

void RaceCard::SetRowMarks(O_UD&, int, const std::array<std::string, 9>&) const {}

void RaceCard::SetTokuRowMarks(O_UD&) const {}

void RaceCard::ReloadHorseMarks() {}

void RaceCard::TakeOverVdumMarks() {}

void RaceCard::TakeOverVdumComments() {}

}  // namespace zelq
