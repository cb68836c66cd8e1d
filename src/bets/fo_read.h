#pragma once
// The batch bet list "買い目一括処理(読込/投票/出力)" (TfmFoRead) as its window
// sees it: the tickets of many races of one day, read from import lines
// (bets/bet_imports.h), with their totals, the grid's texts and the two ends
// of the list: adding the tickets to the stored bet memos (mode 0) and
// voting them online (modes 1 and 2). The window (bets/ui/) only shows.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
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
  std::string PostTime;  // as the day's race list gives it
};

// One line of the list.
struct TFoRead {
  int LineIndex = 0;     // position in the input, from 0
  std::string RaceKey;   // characters 1-8
  std::string MonthDay;  // characters 9-12
  int RaceSeq = 0;       // increased at every change of race key in the input
  TFoData Ticket;
  int32_t Payout = -1;  // yen per 100 yen; -1 not known, 0 no hit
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
  const std::string& raceDate() const { return raceDate_; }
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

  // F5 "オッズ・結果の読み込み": every line's odds, refund and payout from its
  // race's odds data; the lines of a race without odds stay as they were.
  void ReadOdds();

  // Marks the lines of bet type 0-7 (a multi ticket counts as trio or
  // trifecta); other marks stay.
  void MarkByType(int type);
  // Asks the odds; tag 0 marks the lines at or above them, tag 1 the lines
  // with odds at or below them, and unmarks the others. False when
  // cancelled.
  bool MarkByOdds(int tag);
  // Asks n and marks the first n lines of every race in the current order.
  bool MarkFirstOfRaces();
  // Asks, then deletes the lines of bet type 0-7; the number deleted.
  int DeleteByType(int type);
  // Asks the odds and the question; deletes the lines with odds at or above
  // (tag 0) or at or below (tag 1) them. The number deleted.
  int DeleteByOdds(int tag);
  // "この日の当該レースの買い目データを全て削除する": the stored bet data of the
  // races of the lines, after the question; the lines stay. The number of
  // races deleted.
  int DeleteStoredBets();

  // The range commands, tag below 100: the rows [firstRow, lastRow] of the
  // grid's selection; from 100: the marked lines. Operation tag % 100: 0
  // mark, 1 unmark, 2 delete, 3 amount (asked), 20 + area the area. True
  // when lines changed.
  bool RangeCommand(int tag, int firstRow, int lastRow);
  // The ticket mark of the same lines as a range command with operation 4,
  // from the mark picker's answer ("!|": none), fitted to two bytes.
  void SetTicketMarks(int tag, int firstRow, int lastRow, std::string_view mark);
  // "全買い目のエリアの変更": every line's area.
  void SetAreaOfAll(int area);

  // "重複した買い目をひとつにまとめる(金額は加算)": a line equal to an earlier
  // one (race, bet type, horses, multi spec) adds its amount to it and goes.
  // The number merged.
  int MergeDuplicates();

  // The sort commands and header clicks: code 0-8 by the column's key,
  // 30-59 the same grouped by race, 60-89 descending. The same code twice
  // reverses the order. `keepRaceOrder`: "場所R単位でソート".
  void Sort(int code, bool keepRaceOrder);
  int SortColumn() const { return sortColumn_; }
  bool SortDescending() const { return sortDescending_; }

  // OK: by mode; true when the window is to close. Modes 3 and 4 leave the
  // lines as bet data lines in ResultText (3 after its question).
  bool Ok();
  const std::string& ResultText() const { return resultText_; }
  // Adds every line to its race's stored bet memo; false after the message
  // of a failed write.
  bool StoreLines();
  // Closes the open bet memos of the races of the lines with an amount (they
  // would write their lines back over the stored ones) and says so.
  void CloseAffectedMemos() const;
  // Votes the voteable lines; true when the vote succeeded.
  bool Vote();
  // The lines as bet data lines, one per race in the order of the list,
  // judged without the stored tickets (what modes 3 and 4 hand back).
  std::string PmemLinesText() const;

 private:
  int mode_;
  std::string raceDate_;
  std::vector<TFoRead> lines_;
  std::string resultText_;
  int sortColumn_ = -1;
  bool sortDescending_ = false;

  // The lines a range command works on.
  std::vector<size_t> RangeLines(int tag, int firstRow, int lastRow) const;
  // Deletes the lines for which `drop` holds; the number deleted.
  int DeleteIf(const std::function<bool(const TFoRead&)>& drop);
};

// The screen's own mark of a line (a ticket flag bit, never stored).
inline constexpr uint8_t kFoReadMarked = 1;
// A line's stake in 100-yen units (a multi ticket's points x amount).
int64_t FoReadStake(const TFoRead& line);
// The bet type 0-7 a line counts as in the commands by type (a multi ticket
// as trio or trifecta); -1 for none.
int FoReadTypeOf(const TFoData& fo);
// The amount asked in yen under `title` and `prompt` (default "100"), in
// 100-yen units; false when cancelled or empty or refused with the message
// for 1-99 yen.
bool AskFoReadAmount(std::string_view title, std::string_view prompt, int32_t* amount);

// The window of the list, installed by the program as it starts
// (bets/ui/); without one nothing is shown or taken. The result is the
// list's ResultText (modes 3 and 4; empty otherwise or when cancelled).
using FoReadOpener = std::function<std::string(const FoReadRequest&)>;
void SetFoReadOpener(FoReadOpener opener);
std::string ShowFoRead(const FoReadRequest& request);

}  // namespace zelq
