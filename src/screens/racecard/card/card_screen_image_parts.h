#pragma once
// The pieces of the screen-image output (card_screen_image.h): the CSV field
// titles and the CSV and HTML cells of runner and past-run columns.

#include <string>
#include <string_view>
#include <vector>

#include "foundation/place_tallies.h"

namespace zelq {

class RaceCard;
struct CardDrawState;
struct CellPaint;
struct O_UD;
struct OS_UD;

// The CSV title of an item with a title of its own; empty for the others
// (they take their caption).
std::string ImageCsvTitle(int item, bool pastRun);

// The CSV value of runner item `item` of runner n (1-based), fields joined
// by `sep` (a tab in tab mode).
std::string ImageCsvRunnerCell(RaceCard& card, int item, int n, std::string_view sep);
// The CSV value of past-run item `item` of run `run` of runner n.
std::string ImageCsvPastCell(RaceCard& card, const CardDrawState& s, int item, int run, int n,
                             std::string_view sep);

// The HTML cells (from "<TD" to the last "</TD>") of a runner item and of a
// past-run item; texts from the data come escaped.
std::string ImageHtmlRunnerCell(RaceCard& card, const CardDrawState& s, int item, int n);
std::string ImageHtmlPastCell(RaceCard& card, const CardDrawState& s, int item, int run, int n);

// Compact past-run items 61 and 62: the four fields of a loaded run, and
// their titles for run `run`.
std::string ImageCompactCsv(RaceCard& card, const CardDrawState& s, OS_UD& run, std::string_view sep);
std::string ImageCompactTitle(const CardDrawState& s, int run, std::string_view sep);

// The number of HTML cells (COLSPAN) of a column's caption; 1 for most.
int ImageHtmlSpan(int item, bool pastRun);

// Shared by the cell writers: whether the row holds a horse; the runner's
// check type (-1 for no check horse); the count items (187-193, 220-222)
// and their counts and rate by the card's rate button (false without
// counts); the opening tag of an HTML cell from a CellPaint (alignment by
// its draw mode, nowrap, a background other than white; `extra` attributes
// last) and its body (a blank cell "　", a text colour other than black as
// FONT).
bool ImageHasHorse(const O_UD& r);
// "着順を常に表示" with a rotation choice other than the finish: the rotation
// columns take a second HTML cell (and their caption two columns).
bool ImageRotationTwoCells(const CardDrawState& s);
int ImageCheckHorseType(const O_UD& r);
bool ImageCountItem(int item);
bool ImageCounts(RaceCard& card, int item, int n, Dosu4& counts, double& rate);
std::string ImageCellOpen(const CellPaint& p, bool nowrap, const std::string& extra = {});
std::string ImageCellBody(const CellPaint& p, std::string text);
// The fields of an output line cut at every comma, as they stand (no quotes
// read, no blanks dropped); an empty line is one empty field.
std::vector<std::string> ImageCommaFields(const std::string& csv);

}  // namespace zelq
