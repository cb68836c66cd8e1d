#pragma once
// The combination list "オッズエリア" of the virtual WIN5 screen beyond its
// generation: in manual mode ("自動生成" off) the user deletes rows by
// several rules, expands tickets into rows and reads rows from CSV; in WIN5
// mode rows become tickets; in either mode the list is written as CSV, and
// two analyses over it are shown in developer mode. A row is ten digits,
// "%2.2d" of the horse of legs 1 to 5; rows of another length are skipped
// by everything that reads horse numbers. The list holds at most 100,000
// rows.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "screens/win5/virtual/dvw5_values.h"

namespace zelq {

class Dvw5Screen;
class Dvw5Tickets;

class Dvw5OddsEdit {
 public:
  Dvw5OddsEdit(Dvw5Screen& screen, Dvw5Tickets& tickets) : s_(screen), t_(tickets) {}

  // RefreshOddsList: the notice and the manual-mode count after a change.
  void RefreshOddsList();
  // The mode checks of the commands (manual: "自動生成" off; WIN5: not in
  // simulation mode).
  bool Manual() const;
  bool Win5Mode() const;

  // Deleting (manual mode; false when nothing changed). Rows are 0-based.
  bool DelThisLine(int row);
  // tag 0 first..row, 1 row..last.
  bool DelUpperLower(int tag, int row);
  bool DelAll();
  bool DelDup1();
  bool DelDupAll();
  bool DelNoHit();
  bool RangeDelete(const std::vector<int>& rows);
  // Without questions: the duplicate rules themselves.
  void RemoveLaterCopies();
  void RemoveAllCopies();

  // Rows to tickets (WIN5 mode): rows first..last (0-based, inclusive).
  bool RowsToTickets(int first, int last);
  bool RowsToTickets(const std::vector<int>& rows);
  // pmCopytoFocusA/U/L (tags 0..2) from the cursor row.
  bool CopyToFocus(int tag, int row);
  // Tickets to rows (manual WIN5 mode): tag 0 all tickets, 1 the marked.
  bool CopyFromFocus(int tag);
  // One ticket's combinations appended; its scratched horses leave it.
  void ExpandFocusToOdds(int ticket);

  // CSV import (manual WIN5 mode): a file (a missing one is reported, an
  // empty one does nothing) or the clipboard's lines.
  bool ImportCsvFile(std::string_view fileName);
  bool ImportCsvClip();
  bool ImportCsvLines(const std::vector<std::string>& lines);

  // WriteOddsCsv: tag 0 the rows only, 1 the grid's columns, 2 every item.
  std::vector<std::string> OddsCsvLines(int tag) const;
  // Asks for the file and writes it; false when nothing was written.
  bool WriteOddsCsv(int tag);
  // The CSV title and value of an item for a row (empty outside 0..34).
  std::string CsvTitle(int item) const;
  std::string CsvValue(int item, int row) const;

  // "基準オッズの入力" with the typed text; false when it is refused.
  bool SetBaseOddsText(std::string_view text);
  bool EnterBaseOdds();

  // IsDuplicateOddsRow: another row of the list equals this one. The rows'
  // counts are kept until the list changes: every change made here forgets
  // them, and so must the window after a change made elsewhere (a sort
  // keeps them, a different number of rows forgets them anyway).
  bool IsDuplicateOddsRow(int row);
  void ForgetRowCounts() { countedSize_ = SIZE_MAX; }
  // The combination grid's cell: its value, and in manual mode a row that
  // occurs twice or more in red.
  Dvw5Text OddsCell(int item, int row);

  // "各目集計" and "フォーメーション生成シミュレーション".
  std::string TallyText() const;
  std::string FormationSimulationText() const;
  // The simulation with its stop: `stopNow` (Ctrl held) is asked now and
  // then while found combinations are checked; false, without a report,
  // when it stopped the run.
  bool FormationSimulation(std::string* text, const std::function<bool()>& stopNow) const;

 private:
  bool Ask(std::string_view question) const;
  bool RowOk(int row) const;
  void Keep(const std::vector<bool>& gone);

  Dvw5Screen& s_;
  Dvw5Tickets& t_;
  // The rows' counts and the number of rows they were counted over.
  // Rows of ten digits are counted by their number (ten digits fit 64
  // bits, and such a key hashes and compares far faster), others by text.
  std::unordered_map<uint64_t, int> rowCodeCounts_;
  std::unordered_map<std::string, int> rowTextCounts_;
  size_t countedSize_ = SIZE_MAX;
};

}  // namespace zelq
