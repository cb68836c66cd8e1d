#pragma once
// The columns of the day summary's grid: the common left items and the
// columns of each of the 15 tabs, with their titles and widths in
// characters. Widths with a second value take it while money amounts are
// grouped by three digits.

#include <string>
#include <vector>

namespace zelq {

class DaySummary;

// Title and width (characters) of left item `code` 0-13.
std::string DsumLeftTitle(int code);
int DsumLeftWidth(int code);

// Caption and help context of tab 0-14.
std::string DsumTabCaption(int tab);
int DsumTabHelp(int tab);

// Widths in characters of the tab's columns (one per column); tab 9's one
// column is given 60 and sized by the window.
std::vector<int> DsumTabWidths(const DaySummary& d, int tab);
// The title of column `col` (1-based) of a tab.
std::string DsumTabTitle(const DaySummary& d, int tab, int col);

// The balance grid under the main grid shows on tabs 7 (number tallies) and
// 8 (the balance) only.
inline bool DsumShowsBalanceGrid(int tab) { return tab == 7 || tab == 8; }

// The columns of the tabs (1-based, after the left items), named after
// their titles.
// clang-format off
enum DsumPayouts1Column : int {
  kDsumPay1Order = 1, kDsumPay1Win = 2, kDsumPay1Place = 3, kDsumPay1Bracket = 4, kDsumPay1Quinella = 5,
};
enum DsumPayouts2Column : int {
  kDsumPay2FirstNinki = 2, kDsumPay2SecondNinki = 3, kDsumPay2ThirdNinki = 4, kDsumPay2Exacta = 5,
  kDsumPay2Trio = 6, kDsumPay2Trifecta = 7, kDsumPay2Wide = 8,
};
// Tab 2 repeats four columns for each of the first three.
enum DsumTop3Column : int { kDsumTop3Marks = 0, kDsumTop3Horse = 1, kDsumTop3Ninki = 2, kDsumTop3Odds = 3 };
enum DsumPassingColumn : int {
  kDsumPassFirstCorners = 1, kDsumPassFirstStyle = 2, kDsumPassSecondCorners = 3,
  kDsumPassSecondStyle = 4, kDsumPassThirdCorners = 5, kDsumPassThirdStyle = 6,
  kDsumPassFrontTimes = 7, kDsumPassLastTimes = 8, kDsumPassLast3FLaps = 9, kDsumPassWinnerTime = 10,
  kDsumPassWinner3F = 11, kDsumPassRpci = 12,
};
enum DsumWinnerColumn : int {
  kDsumWinName = 1, kDsumWinSexAge = 2, kDsumWinTime = 3, kDsumWinLast3F = 4, kDsumWinJockey = 5,
  kDsumWinTrainer = 6, kDsumWinPay = 7, kDsumWinNinki = 8, kDsumWinMark1 = 9, kDsumWinMark8 = 16,
  kDsumWinHosei = 17, kDsumWinHoseiPlain = 18,
};
enum DsumBalanceColumn : int {
  kDsumBalTickets = 1, kDsumBalStake = 2, kDsumBalReturn = 3, kDsumBalBalance = 4, kDsumBalRate = 5,
  kDsumBalCumulative = 6, kDsumBalMaxPayout = 7, kDsumBalHits = 8,
};
enum DsumSalesColumn : int {
  kDsumSalesTiming = 1, kDsumSalesWin = 2, kDsumSalesPlace = 3, kDsumSalesDifference = 4,
  kDsumSalesRatio = 5, kDsumSalesWinFavourite = 6, kDsumSalesWinOdds = 7, kDsumSalesPlaceFavourite = 8,
  kDsumSalesPlaceOdds = 9,
};
// clang-format on

// Horse mark sets 2 to 4 that are in use (the marks columns of tab 2).
int DsumMarkSets2To4();

}  // namespace zelq
