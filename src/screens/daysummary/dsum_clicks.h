#pragma once
// What a double click (or Enter) on the day summary's grid asks for: the
// window opens the screen, or the highlight of a jockey, trainer or sire
// changes here and the grid is repainted.

#include <string>

namespace zelq {

class DaySummary;
struct DsumGridState;

struct DsumRequest {
  enum Kind {
    kNone,
    kRaceMark,     // choose race mark `number` (1-3)
    kCourseMap,    // the course map of the race
    kRaceCard,
    kResults,      // the results of the race (after the third finisher check)
    kHorseData,    // of finisher `number` (1-3)
    kJockeyData,   // of the jockey of finisher `number`
    kTrainerData,  // of the trainer of finisher `number`
    kRaceComment,
    kRepaint,      // a highlight changed
  };
  Kind kind = kNone;
  int entryIndex = -1;
  int number = 0;
};

// The request of a double click with the grid's current cell (`col`, `row`;
// row 0 the titles) after a press on row `clickRow` column `clickCol`.
// Nothing before the first press (`clickRow` 0) or outside the displayed
// rows. Highlights change `st`.
DsumRequest DsumDoubleClick(const DaySummary& d, DsumGridState& st, int clickCol, int clickRow, int col, int row);

// The message a results request gives instead of the results: the race
// has no third finisher. Empty when the results can open.
std::string DsumResultsRefusal(const DaySummary& d, int entryIndex);

// The race id of the first displayed race on the day (the day's real-time
// results are fetched by it); empty while no race is displayed.
std::string DsumFirstRaceId(const DaySummary& d);

}  // namespace zelq
