#pragma once
// The values and cell texts of the virtual WIN5 screen's estimates: the
// odds and amount texts, the combination grid's items, the provisional
// payout from the WIN5 sales and the final-leg estimate. Colours are
// $BBGGRR; a background of -1 is the grid's own.

#include <cstdint>
#include <string>
#include <string_view>

namespace zelq {

class Dvw5Screen;

struct Dvw5Text {
  std::string text;
  uint32_t colour = 0;
  int64_t back = -1;
  bool bold = false;
  bool centred = false;
  bool uiGothic = false;  // "MS UI Gothic"
  bool smaller = false;   // the font one point smaller
  // A cell split in two halves (a dead heat): the right half's own.
  bool split = false;
  std::string text2 = {};
  uint32_t colour2 = 0;
  int64_t back2 = -1;
  bool lineBelow = false;  // a line under the cell
  bool lineLeft = false;   // black vertical lines at its edges
  bool lineRight = false;
};

// Odds x10: above 99 "%3d" of the whole odds, else "%3.1f", blue above 49,
// red below.
Dvw5Text Dvw5OddsText(int odds10);
// A payout per 100 yen: below 10万 "%6d円" red, then "%6d万" blue, "%6d億",
// "%6d兆".
Dvw5Text Dvw5AmountText(double yen);

// The popularity range whose legs combination items 16-22 count (1-1,
// 1-2, 1-3, 1-4, 5-18, 7-18, 10-18); false for every other item.
bool Dvw5PopCountRange(int item, int* from, int* to);

// The combination grid's item of list row `row` (0-based); empty beyond
// the list (item 0 the row number always).
Dvw5Text Dvw5OddsCell(const Dvw5Screen& s, int item, int row);

// The race grid's header of an item and its cell of a leg (0..4): the
// race, its winner and the estimates of the sales.
const std::string& Dvw5RaceHeader(int item);
Dvw5Text Dvw5RaceCell(const Dvw5Screen& s, int item, int leg);

// The provisional payout per 100 yen from the sales over the votes alive
// after a leg, 10 x (Int(X) + 1); 0 without votes alive.
int64_t Dvw5ProvisionalPayout(const Dvw5Screen& s, int64_t validVotes);
// Race grid item 19 "暫定配当" of a leg.
Dvw5Text Dvw5ProvisionalPayoutText(const Dvw5Screen& s, int leg);
// The grey estimate of a leg without valid votes (shown by the payout cell
// while the legs are decided in their natural order).
Dvw5Text Dvw5GreyEstimateText(const Dvw5Screen& s, int leg);
// The race grid's win roll-over (item 18), vote-based rate (13), remaining
// votes (14), remaining share (15) and odds-based rate (20).
Dvw5Text Dvw5RollOverText(const Dvw5Screen& s, int leg);
Dvw5Text Dvw5SupportText(const Dvw5Screen& s, int item, int leg);
// The day's payout cap: 6億 from 2014-06-07 on, 2億 before.
bool Dvw5LateCap(const Dvw5Screen& s);
// Runner grid item 19 "想定配当" of horse h of the fifth leg.
Dvw5Text Dvw5FinalLegEstimate(const Dvw5Screen& s, int horse);

}  // namespace zelq
