#pragma once
// The race header lines of the race card's formatted texts:
//   1  date, weekday, meeting, then the start time + "発走 " (or
//      "仮想出馬表" on a card without start time)
//   2  the race number + "Ｒ  " + the race name ("第n回" before it when the
//      race has an ordinal number)
//   3  race kind・class(weight type)race symbol  course and distance
//      runner count + "頭立"
// For the plain VLX text (kind 99) a race without name has no line 2; its
// text goes to the front of line 3.

#include <string>
#include <vector>

namespace zelq {

class RaceCard;

std::vector<std::string> TextRaceHeaderLines(const RaceCard& card, int kind);

}  // namespace zelq
