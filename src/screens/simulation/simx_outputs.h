#pragma once
// The simulation's race list written out: the fixed CSV, the CSV of the
// user's items, the race-id text and the ticket CSV, each into an open
// output text file (code page 932, CR LF), and the output settings they
// read ([SIMX] "WindowFlag" characters 1, 2, 3 and 13, "CsvOutFieldFlag").
// Rows go in display order.

#include <span>
#include <string>
#include <vector>

#include "foundation/output_files.h"
#include "screens/simulation/simx_screen.h"

namespace zelq {

// The "WindowFlag" characters of the outputs.
namespace simx_out {
inline constexpr int kCsvTitle = 1;    // the two CSVs start with their names
inline constexpr int kCsvHitOnly = 2;  // the fixed and the user CSV: hit rows only
inline constexpr int kIdHitOnly = 3;   // the race-id text and the ticket CSV: hit rows only
inline constexpr int kCsvTabs = 13;    // the two CSVs separated by tabs
}  // namespace simx_out

bool SimxOutputFlag(int position);
void SetSimxOutputFlag(int position, bool on);

inline constexpr int kSimxCsvItems = 110;  // item codes 0..109
// Items 0, 57, 4, 5, 3, 29, 30, 31 and 8: what an empty setting means.
inline constexpr const char* kSimxCsvItemsDefault = "100157104105103129130131108";

// The item's name ("レースID(新)" ...); empty beyond 109.
std::string SimxCsvItemName(int item);
// The codes in the order the item dialog lists them.
std::span<const int> SimxCsvItemOrder();
// The chosen codes of the stored setting (or of the default when empty), at
// most 255 entries, in string order.
std::vector<int> ReadCsvItems();
// One item's value of a row; item 83 computes a missing composite odds.
std::string SimxCsvItemValue(SimxRun& run, TSimxData& row, int item);

void WriteFixedCsv(const SimxScreen& s, OutputTextFile& file);
// Writes nothing without chosen items; recomputes the summary after the rows.
void WriteUserCsv(SimxScreen& s, OutputTextFile& file);
void WriteRaceIdText(const SimxScreen& s, OutputTextFile& file);
// Loads each row's odds; recomputes the summary with the composite odds shown.
void WriteTicketCsv(SimxScreen& s, OutputTextFile& file);

}  // namespace zelq
