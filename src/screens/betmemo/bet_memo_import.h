#pragma once
// Tickets that reach the bet memo from outside, without the window. Two
// routes: import lines (bets/bet_imports.h) of the memo's race appended as
// tickets at the cursor, and import candidates (from WARS text, the ZOSA
// screen's race line or the odds window's marked combinations) that the
// choice "買い目取り込み選択" shows before the chosen ones become tickets.
//
// Every horse of a line or candidate must lie in the field (brackets 1-8),
// or it is skipped like the other bad lines; only an area letter "A"-"X"
// sets a ticket's area (a blank leaves the area the new row took from the
// row above).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/color.h"

namespace zelq {

class BetMemo;

// One candidate of the choice.
struct ImportCandidate {
  uint8_t Taken = 0;  // 1: taken on OK
  uint8_t BetType = 0;
  uint8_t Area = 0;
  uint8_t Horse1 = 0, Horse2 = 0, Horse3 = 0;  // brackets for bracket quinella
  int32_t Odds10 = 0;                          // 0: no odds
};

// The import list of a memo and the route's operations.
class PmemImport {
 public:
  std::vector<ImportCandidate> ImportList;
  // 100 / the sum of 1 / odds over the candidates counted, times 100; 0
  // when none had odds.
  double ImportCompositeOdds = 0;

  void ClearImportList() {
    ImportList.clear();
    ImportCompositeOdds = 0;
  }

  // Loose race parts (place, year, meeting, day, race, month, day; 0 any)
  // of the memo's race become its race key and date; other lines stay.
  static void NormalizeImportKeys(const BetMemo& memo, std::vector<std::string>& lines);
  // The lines of the memo's race as tickets from ticket index `index` on:
  // empty rows are filled, an occupied row gets a new ticket inserted
  // before it. The number of tickets taken.
  static int AppendImportLines(BetMemo& memo, int index, const std::vector<std::string>& lines);

  // The import-line route of a file or the clipboard's text: `kind` 0 bet
  // text, 1 bet CSV, 2 telephone votes; the lines converted, their race
  // parts normalised and appended at `index`. Nothing found says
  // "有効な買い目データが見つかりませんでした". The number taken.
  enum SourceKind : int { kBetText = 0, kBetCsv = 1, kPhoneVotes = 2 };
  static int ImportBetLines(BetMemo& memo, int kind, const std::vector<std::string>& source,
                            int index);
  // A chosen file's lines (a byte order mark passed over, UTF-8 read as
  // such); false after "指定されたファイル ... が見つかりません." when it is missing.
  static bool LoadImportFile(const std::string& name, std::vector<std::string>* lines);

  // WARS text: the memo's race line found under the meeting's heading,
  // then its candidates (ParseWarsRaceLine). False when none was found.
  bool ImportWarsText(BetMemo& memo, const std::vector<std::string>& lines);
  // The ZOSA screen's race line (the first twelve lines, up to an empty
  // one, looked at).
  bool ImportWarsLines(BetMemo& memo, const std::vector<std::string>& lines);
  // A race line: the race's odds read again, then a win candidate and at
  // most 100 quinella and bracket-quinella candidates with their odds.
  bool ParseWarsRaceLine(BetMemo& memo, std::string_view line);
  // The odds window's marked combinations (line 1 the race key).
  bool ImportOddsMarks(const BetMemo& memo, const std::vector<std::string>& lines);
  // OK of the choice: the taken candidates as tickets from ticket index
  // `index` on (horses, bet type and area only). The number taken.
  int TakeImportList(BetMemo& memo, int index) const;

  // The choice's commands: candidate `number` (1-based) taken or not (one
  // without a first horse stays untaken); every quinella made a wide one
  // without odds ("馬連→ワイド(F5)"); every candidate given area `area`
  // (0 when it lies outside the area count).
  void ToggleCandidate(int number);
  void QuinellaToWide();
  void SetArea(int area, int areaCount);

 private:
  bool FindWarsRaceLine(BetMemo& memo, const std::vector<std::string>& lines, size_t from,
                        size_t to, bool headings);
  void SumCompositeOdds(bool pairsOnly);
};

// A cell of the choice's grid: the title row, then one row per candidate
// (number, ticket, odds; blue from 50.0, red from 100.0).
struct ImportChoiceCell {
  std::string text;
  Color background = 0xFFFFFF;
  Color font = 0;
};
ImportChoiceCell ImportChoiceCellAt(const PmemImport& import, int col, int row);

}  // namespace zelq
