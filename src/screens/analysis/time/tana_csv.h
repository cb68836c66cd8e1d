#pragma once
// The time analysis CSV ("タイム分析CSV形式"): a fixed layout of its own,
// whatever the screen's items, one line of 60 fields per shown race that is
// not excluded (race layout) or of 53 fields per class record with races
// (class layout). Fields are never quoted; numbers keep their fixed widths
// (leading blanks). Lines end with CR LF. Texts are code page 932.

#include <functional>
#include <string>

#include "screens/analysis/time/tana_class.h"
#include "screens/analysis/time/tana_list.h"
#include "screens/analysis/time/tana_rows.h"

namespace zelq {

// The header lines of the two layouts (without line end).
const std::string& TanaCsvRaceHeader();
const std::string& TanaCsvClassHeader();
// The 60 fields of a race, joined by ",".
std::string TanaCsvRaceLine(const TanaRec& row);
// The 53 fields of a class record, joined by ",".
std::string TanaCsvClassLine(const TanaClassRec& rec);

// WriteTanaCsvRaces / WriteTanaCsvClasses: the header line when `names` is
// on and this is not a continuation, then the lines.
void WriteTanaCsvRaces(std::string& out, const TanaRows& rows, const TanaList& list, bool names,
                       bool continuation);
void WriteTanaCsvClasses(std::string& out, const TanaClassTable& classes, bool names,
                         bool continuation);

// Every entry of the distance chooser in turn: chosen, its shown rows
// gathered and sorted anew and, in class mode, its class averages built;
// then `write` (true for the first entry). The chosen entry is chosen
// again at the end. Nothing without entries.
void ForEachTanaDistance(TanaRows& rows, TanaList& list, TanaClassTable& classes, bool classMode,
                         const std::function<void(bool first)>& write);
// WriteTanaCsvAllDistances: the layout of the display mode for every
// distance, a single header line leading.
void WriteTanaCsvAllDistances(std::string& out, TanaRows& rows, TanaList& list,
                              TanaClassTable& classes, bool classMode, bool names);

}  // namespace zelq
