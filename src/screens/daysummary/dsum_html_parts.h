#pragma once
// Pieces shared by the day summary's HTML pages (not a public header).

#include <cstdint>
#include <string>

#include "foundation/color.h"

namespace zelq {

class DaySummary;
struct TDsumData;

// The column codes of the HTML pages and the screen-image CSV lists, by the
// numbers the pages' column lists keep, named after their headers.
// clang-format off
enum DsumOutCode : int {
  kDsumOutPlace = 0, kDsumOutRaceNo = 1, kDsumOutRaceName = 2, kDsumOutStartTime = 3,
  kDsumOutDistance = 4, kDsumOutGoing = 5, kDsumOutRunners = 6, kDsumOutRaceMarks = 7,
  kDsumOutTop5Umaban = 8, kDsumOutWinPay = 9, kDsumOutPlacePay = 10, kDsumOutWakurenPay = 11,
  kDsumOutUmarenPay = 12, kDsumOutUmatanPay = 13, kDsumOutSanpukuPay = 14, kDsumOutSantanPay = 15,
  kDsumOutWidePay = 16, kDsumOutWinnerTime = 17, kDsumOutWinner = 18, kDsumOutWinnerSexAge = 19,
  kDsumOutWinnerJockey = 20, kDsumOutWinnerTrainer = 21, kDsumOutWinnerPay = 22,
  kDsumOutWinnerNinki = 23, kDsumOutNinki1 = 24, kDsumOutNinki2 = 25, kDsumOutNinki3 = 26,
  kDsumOutOdds1 = 27, kDsumOutOdds2 = 28, kDsumOutOdds3 = 29, kDsumOutJockey1 = 30,
  kDsumOutJockey2 = 31, kDsumOutJockey3 = 32, kDsumOutTrainer1 = 33, kDsumOutTrainer2 = 34,
  kDsumOutTrainer3 = 35, kDsumOutSire1 = 36, kDsumOutSire2 = 37, kDsumOutSire3 = 38,
  kDsumOutDamSire1 = 39, kDsumOutDamSire2 = 40, kDsumOutDamSire3 = 41, kDsumOutSireType1 = 42,
  kDsumOutSireType2 = 43, kDsumOutSireType3 = 44, kDsumOutDamSireType1 = 45,
  kDsumOutDamSireType2 = 46, kDsumOutDamSireType3 = 47, kDsumOutRaceComment = 48,
  kDsumOutCheckType = 49, kDsumOutSpacer = 50, kDsumOutOddsTime = 51, kDsumOutWinSales = 52,
  kDsumOutPlaceSales = 53, kDsumOutSalesGap = 54, kDsumOutSalesRatio = 55,
  kDsumOutWinFavourite = 56, kDsumOutPlaceFavourite = 57, kDsumOutByNinki = 58,
  kDsumOutByChakujun = 59, kDsumOutByUmaban = 60, kDsumOutTopHorse1 = 61, kDsumOutTopHorse2 = 62,
  kDsumOutTopHorse3 = 63, kDsumOutRaceId = 64, kDsumOutTrackCode = 65,
};
// clang-format on

namespace dsum_html {

// "<TD>　</TD>": a code with nothing to show.
std::string EmptyCell();
// The font colour name of a rank: "red", "blue", "green" for 1-3, "gray"
// for 6-28, else none.
std::string RankFont(int rank);
// The horse of runner cell n of code 58 (popularity), 59 (finishing slot)
// or 60 (number); 0 when the race has no such runner.
int CellHorse(const TDsumData& e, int code, int n);
// The largest runner count of the displayed races, at least 1.
int MaxRunners(const DaySummary& d);
// The number of horse mark sets 2 to `last` in use.
int FurtherMarkSets(int last);
// The check-horse type of the horse key, -1 when it is no check horse.
int CheckType(const std::string& key);
// The cell of code 49 for the horse key ("<TD>　</TD>" for no check horse
// when `blank`, else the empty cell as well).
std::string CheckTypeCell(const std::string& key);
// The horse name cell of the k-th horse (code 18).
std::string HorseNameCell(const TDsumData& e, std::size_t k);

// The cells of codes 52 to 63 of entry `entryIndex`.
std::string RunnerCodeCells(DaySummary& d, int entryIndex, int code);

}  // namespace dsum_html
}  // namespace zelq
