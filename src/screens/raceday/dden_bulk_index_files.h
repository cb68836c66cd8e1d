#pragma once
// "外部指数用ファイル出力" of the race-day menu: for every race of the shown
// day, one line of per-runner values that the race card computes (the line
// form of external index files: race key, then "," and a value per runner),
// all written at the end of the run into the day's file of the kind's
// folder of the data folder. The repeat items go back over several racing
// days.
//
// Kinds: 0 ZI value ("ZI_DATA/ZI"), 1 dummy value ("DUMMY_DATA/DMY"), 2
// seven-run corrected value ("H7_DATA/H7"), 3 VLX value ("VLX_DATA/TX"),
// each + yymmdd + ".CSV".

#include <string>
#include <string_view>

namespace zelq {

class TDden;
class WaitSession;

// The day's file of a kind; empty for another kind or date.
std::string ExternalIndexFileName(int kind, std::string_view date8);

// Writes the shown day's file of a kind: the number of races written (the
// file untouched when it is 0), or -1 when stopped or when the folder cannot
// be made. A race is left out while it has no frame order, when no runner
// has a value and, for kinds 2 and 3, when it is a jump race.
int WriteExternalIndexFiles(TDden& menu, int kind, WaitSession& wait);

// The single-day item of a kind, and its repeat over racing days going back
// (a number of days up to 4 digits, or an end date "yyyymmdd").
void OutputExternalIndexDay(TDden& menu, int kind);
void OutputExternalIndexDays(TDden& menu, int kind);

}  // namespace zelq
