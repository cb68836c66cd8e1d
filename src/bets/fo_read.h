#pragma once
// The batch bet list "買い目一括処理(読込/投票/出力)" (TfmFoRead) as its window
// sees it: the tickets of many races of one day, read from import lines
// (bets/bet_imports.h), with their totals, the grid's texts and the two ends
// of the list: adding the tickets to the stored bet memos (mode 0) and
// voting them online (modes 1 and 2). The window (bets/ui/) only shows.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "bets/fo_data.h"

namespace zelq {

// The race of a line, as the opener's list of the day's races gives it.
struct FoReadRace {
  std::string RaceKey;  // 8 characters
  std::string Month, Day;
  uint8_t RunnerCount = 0;
  uint8_t RaceCond = 0;
  char Grade = ' ';
  uint8_t AgeLimit = 0;
};

// One line of the list.
struct TFoRead {
  int LineIndex = 0;      // position in the input, from 0
  std::string RaceKey;    // characters 1-8
  std::string MonthDay;   // characters 9-12
  int RaceSeq = 0;        // increased at every change of race key in the input
  TFoData Ticket;
  int32_t Payout = -1;    // yen per 100 yen; -1 not known, 0 no hit
  FoReadRace Race;
};

// What an opener hands over: the mode (0 import, 1 and 2 vote, 3 and 4 back
// to the day summary), the import lines with the race of each, the day
// "yyyymmdd".
struct FoReadRequest {
  int mode = 0;
  std::vector<std::string> lines;
  std::vector<FoReadRace> races;  // parallel to `lines`
  std::string raceDate;
};

class FoReadList {
 public:
  explicit FoReadList(const FoReadRequest& request);

  int mode() const { return mode_; }
  const std::vector<TFoRead>& Lines() const { return lines_; }
  std::vector<TFoRead>& Lines() { return lines_; }

  // A line that can be voted and counts in the totals.
  static bool Voteable(const TFoRead& line);
  // "総買い目件数 ..." and the two lines of stakes and returns.
  std::string Sum1Text() const;
  std::string Sum2Text() const;
  // The guide above the buttons and the OK button's caption.
  std::string MessageText() const;
  std::string OkCaption() const;
  // The texts of the grid's 9 columns of a line's row (row from 0).
  std::string CellText(int row, int column) const;
  static const std::vector<std::string>& ColumnTitles();

  // "券種別集計": lines and stakes per bet type, a multi ticket counted as
  // one line of trio or trifecta with all its points.
  std::string SumTypeText() const;
  // "全ての買い目に同一の金額をセットする" (F4): asks the amount in yen and
  // sets it on every line; true when the amounts changed.
  bool EnterSameAmount();

  // F2 (and Enter or a double click on the amount): the row's amount asked
  // in yen; true when it changed. An answer that is not a whole number
  // keeps the amount.
  bool EditAmount(int row);

  // The user's mark of a line (flag bit 1 on this screen, never stored).
  static bool Marked(const TFoRead& line);
  void InvertMark(int row);
  // The mark commands, tag = scope * 10 + operation: scope 0 all lines, 1
  // the cursor row to the last, 2 the first to the cursor row; operation 0
  // mark, 1 unmark, 2 invert, 3 mark lines with an amount, 4 mark lines
  // without one.
  void MarkLines(int tag, int cursorRow);
  // The delete commands, tag = scope * 10 + operation: scope as above and 3
  // the cursor row only; operation 0 every line in scope, 1 marked, 2
  // without an amount, 3 unmarked, 4 win tickets. The number deleted.
  int DeleteLines(int tag, int cursorRow);

  // OK: by mode; true when the window is to close.
  bool Ok();
  // Adds every line to its race's stored bet memo; false after the message
  // of a failed write.
  bool StoreLines();
  // Votes the voteable lines; true when the vote succeeded.
  bool Vote();
  // The lines as bet data lines, one per race in the order of the list,
  // judged without the stored tickets (what modes 3 and 4 hand back).
  std::string PmemLinesText() const;

 private:
  int mode_;
  std::string raceDate_;
  std::vector<TFoRead> lines_;
};

// The window of the list, installed by the program (bets/ui/); none: the
// message that it is not built yet.
using FoReadOpener = std::function<void(const FoReadRequest&)>;
void SetFoReadOpener(FoReadOpener opener);
void ShowFoRead(const FoReadRequest& request);

}  // namespace zelq
