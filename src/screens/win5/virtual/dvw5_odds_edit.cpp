// The combination list's editing: deletions, rows to tickets and back, the
// CSV import and the base odds. The duplicate rules go through a hash of
// the rows: one pass over 100,000 rows instead of a comparison of every
// pair, with the same rows kept.
#include "screens/win5/virtual/dvw5_odds_edit.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "app/tvlm.h"
#include "bets/w5_csv_rows.h"
#include "foundation/clipboard.h"
#include "foundation/common_dialogs.h"
#include "foundation/cp932.h"
#include "foundation/file_system.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_files.h"
#include "foundation/text_trim.h"
#include "screens/win5/virtual/dvw5_grid_cells.h"
#include "screens/win5/virtual/dvw5_screen.h"
#include "screens/win5/virtual/dvw5_tickets.h"

namespace zelq {

// Edits the screen's row list in place and converts between rows and tickets. The rule-based
// deletions mark rows in a flag vector and hand it to Keep, which compacts the list; the cursor
// deletions and DelAll erase directly. RowsToTickets appends to the ticket list, and CopyFromFocus
// goes the other way through ExpandFocusToOdds. Whatever changes the rows has to end in
// RefreshOddsList, because the duplicate counts behind the red cells are kept until it forgets
// them.
void Dvw5OddsEdit::RefreshOddsList() {
  ForgetRowCounts();
  // True as soon as the list holds kDvw5MaxOddsRows rows, not only beyond that; CopyFromFocus and
  // ImportCsvLines stop adding on the same test.
  s_.Over100000 = s_.OddsList.size() > kDvw5MaxOddsRows - 1;
  if (!s_.AutoMake) s_.ShowManualCount();
}

bool Dvw5OddsEdit::Manual() const { return !s_.AutoMake; }
bool Dvw5OddsEdit::Win5Mode() const { return !s_.SimulationMode; }

bool Dvw5OddsEdit::Ask(std::string_view question) const {
  return Vlm().messenger().Ask(question) == Answer::kYes;
}

bool Dvw5OddsEdit::RowOk(int row) const {
  return row >= 0 && row < static_cast<int>(s_.OddsList.size());
}

// Drops the rows whose flag is set and keeps the order of the rest; rows past the end of `gone`
// stay. The strings are moved to a new vector, so views into the old rows must not be read after
// this call.
void Dvw5OddsEdit::Keep(const std::vector<bool>& gone) {
  std::vector<std::string> kept;
  kept.reserve(s_.OddsList.size());
  for (size_t r = 0; r < s_.OddsList.size(); ++r) {
    if (r >= gone.size() || !gone[r]) kept.push_back(std::move(s_.OddsList[r]));
  }
  s_.OddsList = std::move(kept);
  RefreshOddsList();
}

bool Dvw5OddsEdit::DelThisLine(int row) {
  if (!Manual() || !RowOk(row)) return false;
  s_.OddsList.erase(s_.OddsList.begin() + row);
  RefreshOddsList();
  return true;
}

// The cursor row goes with either half: with five rows and row 2, tag 0 leaves rows 3 and 4, any
// other tag leaves rows 0 and 1.
bool Dvw5OddsEdit::DelUpperLower(int tag, int row) {
  if (!Manual() || !RowOk(row)) return false;
  if (!Ask(SJ(u8"カーソル以") + (tag == 0 ? SJ(u8"上") : SJ(u8"下")) +
           SJ(u8"の目をクリアしますか？")))
    return false;
  if (tag == 0) {
    s_.OddsList.erase(s_.OddsList.begin(), s_.OddsList.begin() + row + 1);
  } else {
    s_.OddsList.erase(s_.OddsList.begin() + row, s_.OddsList.end());
  }
  RefreshOddsList();
  return true;
}

bool Dvw5OddsEdit::DelAll() {
  if (!Manual() || !Ask(SJ(u8"全ての目をクリアしますか？"))) return false;
  s_.OddsList.clear();
  RefreshOddsList();
  return true;
}

// insert() reports false for a text already seen, so the first copy stays: A B A C B becomes A B
// C. The set holds views into the list, which is why rows are only flagged here and removed
// afterwards by Keep.
void Dvw5OddsEdit::RemoveLaterCopies() {
  std::unordered_set<std::string_view> seen;
  seen.reserve(s_.OddsList.size());
  std::vector<bool> gone(s_.OddsList.size());
  for (size_t r = 0; r < s_.OddsList.size(); ++r) gone[r] = !seen.insert(s_.OddsList[r]).second;
  Keep(gone);
}

// Leaves no copy of a repeated row: A B A C becomes B C.
void Dvw5OddsEdit::RemoveAllCopies() {
  // Rows from the first one shorter than ten characters on are compared
  // only with the rows before it.
  const std::vector<std::string>& list = s_.OddsList;
  size_t stop = 0;
  while (stop < list.size() && list[stop].size() >= 10) ++stop;
  std::unordered_map<std::string_view, int> count;
  count.reserve(list.size());
  for (const std::string& row : list) ++count[row];
  std::unordered_set<std::string_view> before(list.begin(),
                                              list.begin() + static_cast<ptrdiff_t>(stop));
  std::vector<bool> gone(list.size());
  // With rows A, x, A, B, B and x shorter than ten characters, `before` holds only A: both A rows
  // go, while both B rows stay although their count is 2.
  for (size_t r = 0; r < list.size(); ++r) gone[r] = count[list[r]] > 1 && before.contains(list[r]);
  Keep(gone);
}

bool Dvw5OddsEdit::DelDup1() {
  if (!Manual() || !Ask(SJ(u8"重複した目をひとつにしますか？"))) return false;
  RemoveLaterCopies();
  return true;
}

bool Dvw5OddsEdit::DelDupAll() {
  // The size is tested before the question, so a list that cannot hold a duplicate raises no
  // dialog.
  if (!Manual() || s_.OddsList.size() < 2 || !Ask(SJ(u8"重複した目を全て削除しますか？")))
    return false;
  RemoveAllCopies();
  return true;
}

// A row goes once one of its horses has a known finishing place other than first. Place 0 means no
// result yet and keeps the row; a horse sharing first place is stored as 1 by LoadLegData, so its
// rows stay too.
bool Dvw5OddsEdit::DelNoHit() {
  if (!Manual() || !Ask(SJ(u8"現時点で不的中が確定した目を全て削除しますか？"))) return false;
  std::vector<bool> gone(s_.OddsList.size());
  for (size_t r = 0; r < gone.size(); ++r) {
    const std::string& row = s_.OddsList[r];
    if (row.size() < 10) continue;
    const std::string_view ten(row.data(), 10);
    for (int leg = 0; leg < kW5Legs && !gone[r]; ++leg) {
      // ValidHorse must come before the lookup, since the horse number read from the row is used
      // as an array index.
      const int h = Dvw5Screen::RowHorse(ten, leg);
      gone[r] = s_.ValidHorse(leg, h) &&
                s_.Chakujun[static_cast<size_t>(leg)][static_cast<size_t>(h)] > 1;
    }
  }
  Keep(gone);
  return true;
}

// Flagging first keeps the indices valid during the deletion, so `rows` may come in any order,
// repeat a row or name one outside the list.
bool Dvw5OddsEdit::RangeDelete(const std::vector<int>& rows) {
  if (!Manual() || rows.empty()) return false;
  std::vector<bool> gone(s_.OddsList.size());
  for (const int r : rows) {
    if (RowOk(r)) gone[static_cast<size_t>(r)] = true;
  }
  Keep(gone);
  return true;
}

bool Dvw5OddsEdit::RowsToTickets(const std::vector<int>& rows) {
  if (!Win5Mode()) return false;
  bool added = false;
  for (const int r : rows) {
    if (!RowOk(r) || s_.OddsList[static_cast<size_t>(r)].size() != 10) continue;
    // A full ticket list ends the run, but the tickets already made stay and are still totalled
    // below.
    if (!t_.CanAdd()) break;
    auto fo = t_.NewTicket();
    const std::string& row = s_.OddsList[static_cast<size_t>(r)];
    for (int leg = 0; leg < kW5Legs; ++leg) {
      const int h = Dvw5Screen::RowHorse(row, leg);
      // Picks is one flat array of 18 places per leg: horse 5 of leg index 2 sits at 18 * 2 + 5 -
      // 1 = 40.
      if (s_.ValidHorse(leg, h) && !s_.Scratched(leg, h))
        fo->Picks[static_cast<size_t>(18 * leg + h - 1)] = 1;
    }
    s_.FocusList.push_back(std::move(fo));
    added = true;
  }
  t_.UpdateFocusTotals();
  return added;
}

bool Dvw5OddsEdit::RowsToTickets(int first, int last) {
  std::vector<int> rows;
  // Both ends are clamped to the list; a range with first after last gives no rows and so no
  // tickets.
  for (int r = std::max(0, first); r <= last && r < static_cast<int>(s_.OddsList.size()); ++r)
    rows.push_back(r);
  return RowsToTickets(rows);
}

// Tag 1 takes the rows up to the cursor, tag 2 those from it on, and other tags the whole list.
// The cursor must be on a row in each case.
bool Dvw5OddsEdit::CopyToFocus(int tag, int row) {
  if (!RowOk(row)) return false;
  const int last = static_cast<int>(s_.OddsList.size()) - 1;
  if (tag == 1) return RowsToTickets(0, row);
  if (tag == 2) return RowsToTickets(row, last);
  return RowsToTickets(0, last);
}

// Appends without refreshing the list, which the caller has to do. The ticket itself changes:
// picks of scratched horses are cleared, while picks above the leg's runner count are only
// ignored.
void Dvw5OddsEdit::ExpandFocusToOdds(int ticket) {
  if (ticket < 0 || ticket >= static_cast<int>(s_.FocusList.size())) return;
  TW5FoData& fo = *s_.FocusList[static_cast<size_t>(ticket)];
  std::array<std::vector<int>, kW5Legs> picks;
  for (int leg = 0; leg < kW5Legs; ++leg) {
    const size_t i = static_cast<size_t>(leg);
    for (int h = 1; h <= 18; ++h) {
      uint8_t& p = fo.Picks[static_cast<size_t>(18 * leg + h - 1)];
      if (p == 0) continue;
      if (s_.Scratched(leg, h)) {
        p = 0;
      } else if (h <= s_.Win5.RunnerCounts[i]) {
        picks[i].push_back(h);
      }
    }
  }
  // Rows appended at the end do not follow the current sort, so the list counts as unsorted from
  // here.
  s_.OddsSortItem = 0;
  for (const auto& p : picks) {
    // One leg without a horse leaves no combination at all.
    if (p.empty()) return;
  }
  Dvw5Screen::AppendPickRows(picks, s_.OddsList);
}

bool Dvw5OddsEdit::CopyFromFocus(int tag) {
  if (!Manual() || !Win5Mode() || s_.FocusList.empty()) return false;
  SharedState& shared = Shared();
  const int divisor = shared.BeginProgress(static_cast<int>(s_.FocusList.size()));
  for (int n = 0; n < static_cast<int>(s_.FocusList.size()); ++n) {
    shared.SetProgressPosition(n / divisor);
    if (s_.OddsList.size() > kDvw5MaxOddsRows - 1) break;
    if (tag == 1 && (s_.FocusList[static_cast<size_t>(n)]->Flags & kW5FoMarked) == 0) continue;
    ExpandFocusToOdds(n);
  }
  shared.EndProgress();
  RefreshOddsList();
  // Needed because the expansion may have taken scratched horses out of the tickets.
  t_.UpdateFocusTotals();
  return true;
}

// Does no mode check itself; ImportCsvFile and ImportCsvClip do that before calling.
bool Dvw5OddsEdit::ImportCsvLines(const std::vector<std::string>& lines) {
  std::vector<std::string> rows;
  if (!ParseW5CsvCombinations(lines, rows)) {
    Vlm().messenger().Show(SJ(u8"有効な買い目データ(CSV形式)が見つかりませんでした．"));
    return false;
  }
  int added = 0;
  for (const std::string& row : rows) {
    if (s_.OddsList.size() > kDvw5MaxOddsRows - 1) break;
    bool ok = true;
    for (int leg = 0; leg < kW5Legs && ok; ++leg) {
      const int h = Dvw5Screen::RowHorse(row, leg);
      // One invalid or scratched horse rejects the whole row. The report shows the difference: 12
      // lines with 10 rows read, 2 of them rejected, gives 12, 10 and 8.
      ok = s_.ValidHorse(leg, h) && !s_.Scratched(leg, h);
    }
    if (!ok) continue;
    s_.OddsList.push_back(row);
    ++added;
  }
  RefreshOddsList();
  Vlm().messenger().Show(
      StrFormat(SJ(u8"読み込み行数　　　 　 　 [ %4d 行 ]").c_str(),
                static_cast<int>(lines.size())) +
      "\r\n" +
      StrFormat(SJ(u8"読み込みデータ件数 　　 [ %4d 件 ]").c_str(), static_cast<int>(rows.size())) +
      "\r\n\r\n" + StrFormat(SJ(u8"追加した有効データ件数 [ %4d 件 ]").c_str(), added) +
      "\r\n\r\n" + SJ(u8"読み込んだ目が正しいかどうか必ず確認してください."));
  return added > 0;
}

bool Dvw5OddsEdit::ImportCsvFile(std::string_view fileName) {
  if (!Manual() || !Win5Mode()) return false;
  std::vector<std::string> lines;
  return ReadDvw5FileLines(fileName, &lines) && ImportCsvLines(lines);
}

bool Dvw5OddsEdit::ImportCsvClip() {
  if (!Manual() || !Win5Mode()) return false;
  std::vector<std::string> lines;
  if (PasteClipboardLines(lines, false, true) <= 0 || lines.empty()) return false;
  return ImportCsvLines(lines);
}

// Counts the whole list once, on the first call after a change, so that drawing a cell costs one
// lookup. A count above 1 includes the row itself.
bool Dvw5OddsEdit::IsDuplicateOddsRow(int row) {
  if (!RowOk(row)) return false;
  // The number of a row of ten digits; false for any other row.
  const auto code = [](std::string_view r, uint64_t* v) {
    // The fixed length keeps numbers unique despite leading zeros: "0102030405" becomes 102030405,
    // which no other ten-digit row gives.
    if (r.size() != 10) return false;
    *v = 0;
    for (const char c : r) {
      if (c < '0' || c > '9') return false;
      *v = *v * 10 + static_cast<uint64_t>(c - '0');
    }
    return true;
  };
  uint64_t v = 0;
  // ForgetRowCounts sets the counted size to SIZE_MAX, which no list size equals, so the next call
  // recounts.
  if (s_.OddsList.size() != countedSize_) {
    rowCodeCounts_.clear();
    rowTextCounts_.clear();
    rowCodeCounts_.reserve(s_.OddsList.size());
    for (const std::string& r : s_.OddsList) {
      if (code(r, &v)) {
        ++rowCodeCounts_[v];
      } else {
        ++rowTextCounts_[r];
      }
    }
    countedSize_ = s_.OddsList.size();
  }
  const std::string& r = s_.OddsList[static_cast<size_t>(row)];
  if (code(r, &v)) {
    const auto it = rowCodeCounts_.find(v);
    return it != rowCodeCounts_.end() && it->second > 1;
  }
  const auto it = rowTextCounts_.find(r);
  return it != rowTextCounts_.end() && it->second > 1;
}

Dvw5Text Dvw5OddsEdit::OddsCell(int item, int row) {
  Dvw5Text t = Dvw5OddsGridCell(s_, item, row);
  if (item == 1 && Manual() && IsDuplicateOddsRow(row)) t.colour = 0x0000FF;
  return t;
}

bool Dvw5OddsEdit::SetBaseOddsText(std::string_view text) {
  const std::string t(TrimView(text));
  if (t.empty()) return false;
  char* end = nullptr;
  const double x = std::strtod(t.c_str(), &end);
  // Refuses text without a number, text with anything after it such as "12x", and NaN, which fails
  // both comparisons inside the negation.
  if (end == t.c_str() || *end != '\0' || !(x >= 1.0 && x <= 9999.9 + 1e-9)) return false;
  // The odds are kept in tenths: "12.5" is stored as 125, and "1.04" is rounded to 10.
  s_.BaseOdds = static_cast<int>(std::lround(x * 10));
  if (s_.OddsSortItem == 33 || s_.OddsSortItem == 34) s_.OddsSortItem = 0;
  return true;
}

bool Dvw5OddsEdit::EnterBaseOdds() {
  // The dialog starts from the current value, 125 shown as "12.5"; cancelling leaves it as it was.
  std::string text = StrFormat("%3.1f", s_.BaseOdds / 10.0);
  if (!Dialogs().InputText(SJ(u8"基準オッズの入力"),
                           SJ(u8"基準オッズを入力して下さい(1.0～9999.9)"), &text))
    return false;
  return SetBaseOddsText(text);
}

}  // namespace zelq
