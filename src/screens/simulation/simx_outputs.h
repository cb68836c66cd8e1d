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

// The CSV items by the codes that the stored item set uses (0..109), named
// after their field names; the digit of a payout or popularity is its entry.
// clang-format off
enum SimxCsvItem : int {
  kSimxCsvRaceIdNew = 0, kSimxCsvRaceIdOld = 1, kSimxCsvRaceName = 2, kSimxCsvRunners = 3,
  kSimxCsvSurface = 4, kSimxCsvDistance = 5, kSimxCsvGoing = 6, kSimxCsvClassCode = 7,
  kSimxCsvWinPay1 = 8, kSimxCsvWinPay2 = 9, kSimxCsvPlacePay1 = 10, kSimxCsvPlacePay2 = 11,
  kSimxCsvPlacePay3 = 12, kSimxCsvPlacePay4 = 13, kSimxCsvWakurenPay1 = 14,
  kSimxCsvWakurenPay2 = 15, kSimxCsvUmarenPay1 = 16, kSimxCsvUmarenPay2 = 17, kSimxCsvWidePay1 = 18,
  kSimxCsvWidePay2 = 19, kSimxCsvWidePay3 = 20, kSimxCsvWidePay4 = 21, kSimxCsvWidePay5 = 22,
  kSimxCsvUmatanPay1 = 23, kSimxCsvUmatanPay2 = 24, kSimxCsvSanrenpukuPay1 = 25,
  kSimxCsvSanrenpukuPay2 = 26, kSimxCsvSanrentanPay1 = 27, kSimxCsvSanrentanPay2 = 28,
  kSimxCsvNinki1st = 29, kSimxCsvNinki2nd = 30, kSimxCsvNinki3rd = 31, kSimxCsvNinki4th = 32,
  kSimxCsvNinki5th = 33, kSimxCsvHorseAChakujun = 34, kSimxCsvHorseBChakujun = 35,
  kSimxCsvWeather = 36, kSimxCsvTickets = 37, kSimxCsvReturnRate = 38, kSimxCsvOdds1st = 39,
  kSimxCsvOdds2nd = 40, kSimxCsvOdds3rd = 41, kSimxCsvOdds4th = 42, kSimxCsvOdds5th = 43,
  kSimxCsvUmaban1st = 44, kSimxCsvUmaban2nd = 45, kSimxCsvUmaban3rd = 46, kSimxCsvUmaban4th = 47,
  kSimxCsvUmaban5th = 48, kSimxCsvFavourite1Chakujun = 49, kSimxCsvFavourite2Chakujun = 50,
  kSimxCsvFavourite3Chakujun = 51, kSimxCsvYear = 52, kSimxCsvMonth = 53, kSimxCsvDay = 54,
  kSimxCsvPlace = 55, kSimxCsvRaceNo = 56, kSimxCsvClassName = 57, kSimxCsvTrackCode = 58,
  kSimxCsvWakurenNinki1 = 59, kSimxCsvWakurenNinki2 = 60, kSimxCsvUmarenNinki1 = 61,
  kSimxCsvUmarenNinki2 = 62, kSimxCsvUmatanNinki1 = 63, kSimxCsvUmatanNinki2 = 64,
  kSimxCsvSanrenpukuNinki1 = 65, kSimxCsvSanrenpukuNinki2 = 66, kSimxCsvSanrentanNinki1 = 67,
  kSimxCsvSanrentanNinki2 = 68, kSimxCsvHorseANinki = 69, kSimxCsvHorseBNinki = 70,
  kSimxCsvHorseAUmaban = 71, kSimxCsvHorseBUmaban = 72, kSimxCsvHorseAOdds = 73,
  kSimxCsvHorseBOdds = 74, kSimxCsvHitPayoutSum = 75, kSimxCsvTicketList = 76,
  kSimxCsvTanShareDeviation = 77, kSimxCsvStartTime = 78, kSimxCsvRaceMark1 = 79,
  kSimxCsvRaceMark2 = 80, kSimxCsvRaceMark3 = 81, kSimxCsvDateS = 82, kSimxCsvCombinedOdds = 83,
  kSimxCsvWinPay3 = 84, kSimxCsvPlacePay5 = 85, kSimxCsvWakurenPay3 = 86, kSimxCsvUmarenPay3 = 87,
  kSimxCsvWidePay6 = 88, kSimxCsvWidePay7 = 89, kSimxCsvUmatanPay3 = 90, kSimxCsvUmatanPay4 = 91,
  kSimxCsvUmatanPay5 = 92, kSimxCsvUmatanPay6 = 93, kSimxCsvSanrenpukuPay3 = 94,
  kSimxCsvSanrentanPay3 = 95, kSimxCsvSanrentanPay4 = 96, kSimxCsvSanrentanPay5 = 97,
  kSimxCsvSanrentanPay6 = 98, kSimxCsvWakurenNinki3 = 99, kSimxCsvUmarenNinki3 = 100,
  kSimxCsvUmatanNinki3 = 101, kSimxCsvUmatanNinki4 = 102, kSimxCsvUmatanNinki5 = 103,
  kSimxCsvUmatanNinki6 = 104, kSimxCsvSanrenpukuNinki3 = 105, kSimxCsvSanrentanNinki3 = 106,
  kSimxCsvSanrentanNinki4 = 107, kSimxCsvSanrentanNinki5 = 108, kSimxCsvSanrentanNinki6 = 109,
};
// clang-format on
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
