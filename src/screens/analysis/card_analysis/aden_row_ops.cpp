/*
 * Changes by hand which runners are shown and which are marked. `Rows` holds indexes into
 * `Runners`, so taking a row out never unloads a runner, and ReverseRows can bring it back.
 * Functions that replace `Rows` must tally again and set SelCode to 0. Marks live in bit 0 of each
 * runner's `Mark`, independent of whether the runner is shown.
 */
#include "screens/analysis/card_analysis/aden_row_ops.h"

#include <algorithm>

#include "foundation/str_format.h"
#include "screens/analysis/card_analysis/aden_items.h"

namespace zelq {
namespace {

// The `Rows` position of display row r (may lie outside the rows).
int AroPosition(const CardAnalysis& a, int row) {
  // With 10 rows, display row 3 is position 2 ascending and 7 descending. The title row 0 becomes
  // -1 or 10, which matches no row.
  return a.SortAscending ? row - 1 : a.RowCount() - row;
}

}  // namespace

void RemoveRows(CardAnalysis& a, int rowA, int rowB) {
  int p = AroPosition(a, rowA), q = AroPosition(a, rowB);
  // Swapped after the conversion, because a descending display turns the order round: of 10 rows,
  // display rows 2 to 4 are positions 8 to 6. Positions outside the rows need no clamping, as the
  // loop never meets them.
  if (p > q) std::swap(p, q);
  std::vector<int> kept;
  kept.reserve(a.Rows.size());
  for (int i = 0; i < a.RowCount(); ++i) {
    if (i < p || i > q) kept.push_back(a.Rows[static_cast<size_t>(i)]);
  }
  a.Rows = std::move(kept);
  AdenTallyRows(a);
  a.SelCode = 0;
}

void KeepRows(CardAnalysis& a, int top, int bottom) {
  if (top > bottom) std::swap(top, bottom);
  // The rows below first, so the rows above keep their numbers; both sides
  // go, so exactly the chosen rows stay.
  if (bottom < a.RowCount()) RemoveRows(a, bottom + 1, a.RowCount());
  // Of 10 rows with 4 to 6 chosen, 7 to 10 have gone by now and 1 to 3 go here.
  if (top > 1) RemoveRows(a, 1, top - 1);
}

void MarkRows(CardAnalysis& a, int rowA, int rowB, AdenMarkOp op) {
  for (int row = std::min(rowA, rowB); row <= std::max(rowA, rowB); ++row) {
    const int r = a.RowToRunner(row);
    // The title row and rows past the end have no runner and are passed over.
    if (r < 0) continue;
    std::uint8_t& m = a.Runners[static_cast<size_t>(r)].Mark;
    switch (op) {
      case AdenMarkOp::kSet:
        m |= 1;
        break;
      case AdenMarkOp::kClear:
        // Clears bit 0 alone, so the name-list bit survives: 3 becomes 2.
        m &= static_cast<std::uint8_t>(~1);
        break;
      case AdenMarkOp::kToggle:
        m ^= 1;
        break;
    }
  }
}

bool MarkShownRows(CardAnalysis& a, AdenMarkOp op) {
  // Equal counts mean that every runner is shown; MarkAllRunners serves that case.
  if (a.RowCount() == a.RunnerCount()) return false;
  for (const int r : a.Rows) {
    std::uint8_t& m = a.Runners[static_cast<size_t>(r)].Mark;
    if (op == AdenMarkOp::kToggle) {
      m ^= 1;
    } else {
      m = op == AdenMarkOp::kSet ? 1 : 0;  // the list's owner-text bit goes too
    }
  }
  a.ListSource = "?";
  return true;
}

void MarkAllRunners(CardAnalysis& a, AdenMarkOp op) {
  for (TADen& d : a.Runners) {
    if (op == AdenMarkOp::kToggle) {
      d.Mark ^= 1;
    } else if (op == AdenMarkOp::kClear) {
      d.Mark &= static_cast<std::uint8_t>(~1);
    } else {
      d.Mark |= 1;
    }
  }
  a.ListSource = "?";
}

bool ReverseRows(CardAnalysis& a, const AdenEngineEnv& env) {
  if (a.RowCount() == 0 || a.RowCount() == a.RunnerCount()) return false;
  // One slot per loaded runner, whatever their number.
  std::vector<bool> shown(a.Runners.size(), false);
  // Shown runners are flagged by index, so that the rest is found in one pass: of 5 runners with
  // rows 3 and 0 shown, the new rows are 1, 2 and 4, in load order until sorted.
  for (const int r : a.Rows) shown[static_cast<size_t>(r)] = true;
  std::vector<int> rows;
  for (int i = 0; i < a.RunnerCount(); ++i) {
    if (!shown[static_cast<size_t>(i)]) rows.push_back(i);
  }
  a.SelCode = 0;
  a.Rows = std::move(rows);
  // The direction is kept aside and put back after SortRows, whatever the sort leaves in the flag.
  // SortItem goes to -1 first, so that SortRows does not find its item already in force.
  const bool ascending = a.SortAscending;
  const int item = a.SortItem;
  a.SortItem = -1;
  SortRows(a, item, env.sort);
  a.SortAscending = ascending;
  // The tally must follow the new rows, not the ones replaced above.
  AdenTallyRows(a);
  a.SelTitleDirty = true;
  return true;
}

AdenSameItem SameItemCondition(const TADen& d, int item) {
  static constexpr int kMarkItems[8] = {8, 83, 84, 130, 131, 132, 133, 134};
  static constexpr int kMarkCodes[8] = {113, 158, 159, 177, 178, 179, 180, 181};
  // The two tables and UmaMark share one index: item 83 is at 1, so it gives code 158 and
  // UmaMark[1].
  for (int s = 0; s < 8; ++s) {
    if (item != kMarkItems[s]) continue;
    std::string m = d.UmaMark[static_cast<size_t>(s)];
    // Marks are two bytes wide, so a shorter one is filled with spaces; a longer one is not cut.
    m.resize(std::max<size_t>(2, m.size()), ' ');
    return {kMarkCodes[s], m};
  }
  auto person = [](const KCRecord& r, int code) -> AdenSameItem {
    if (r.KCCode <= 0) return {};
    // The five-digit code after the name keeps people with the same name apart.
    return {code, r.KCName.str() + StrFormat("%5.5d", r.KCCode)};
  };
  switch (item) {
    case kAdenJockey:
      return person(d.Kisi, 1);
    case kAdenTrainer:
      return person(d.Chok, 3);
    case kAdenOwner:
      return {6, d.Owner};
    case kAdenBreeder:
      return {7, d.Breeder};
    case kAdenSire:
      return {8, d.Father};
    case kAdenDamSire:
      return {10, d.MotherFather};
    case kAdenSireDamSire:
      return {11, d.FatherMotherFather};
    case kAdenDamDamSire:
      return {12, d.MotherMotherFather};
    case kAdenPrevJockey:
      if (d.PrevKisiCode <= 0) return {};
      return {132, d.PrevKisiName};
    case kAdenPrevMeeting:
      // The stored id is 18 characters with the horse number last; the first 16 name the race
      // alone, so runners of the same previous race share the text.
      return {114, d.PrevRaceId.substr(0, std::min<size_t>(16, d.PrevRaceId.size()))};
    default:
      return {};
  }
}

}  // namespace zelq
