// The offspring tally's counts, groups, order and shares (dsnk_ssnk_tally.h);
// its cells and text outputs are in dsnk_ssnk_texts.cpp.
#include "screens/pedigree/offspring/dsnk_ssnk_tally.h"

#include <algorithm>
#include <unordered_map>

#include "app/tvlm.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_case.h"
#include "foundation/year_window.h"
#include "screens/pedigree/offspring/dsnk_list.h"
#include "userdata/check_lists_names.h"
#include "userdata/check_lists_state.h"

namespace zelq {

namespace {

// Rows between two progress updates and message pumps.
constexpr int kSsnkKeepAlive = 256;

struct SsnkEndProgress {
  ~SsnkEndProgress() { Shared().EndProgress(); }
};

}  // namespace

std::string SsnkCaption() { return SJ(u8"産駒数集計"); }

std::string SsnkTabCaption(int field) {
  static const char8_t* const kCaptions[kSsnkFields] = {
      u8"種牡馬",         u8"チェック種牡馬", u8"母父馬", u8"チェック母父馬", u8"生産者",
      u8"チェック生産者", u8"毛色",           u8"産地",   u8"チェック馬",     u8"年齢"};
  return field >= 0 && field < kSsnkFields ? detail::SjisFromU8(kCaptions[field]) : std::string();
}

std::string SsnkLowerTitle(int column) {
  static const char8_t* const kTitles[kSsnkColumns] = {
      u8"集計項目名", u8"  頭数/シェア", u8"未登録", u8"未出走",
      u8"  地方",     u8"既出走",        u8"  抹消"};
  return column >= 0 && column < kSsnkColumns ? detail::SjisFromU8(kTitles[column]) : std::string();
}

// Folds named unregistered rows and statuses above kRowDeregistered into slot 0; the rest use
// their status number as the slot. Both tables count through this, so their status columns agree.
int SsnkSlotOfStatus(uint8_t status) {
  return status == kRowNamedUnregistered || status > kRowDeregistered ? 0 : status;
}

// The groups may come before Counts because BuildGroups sorts by text and total alone. A later
// sort by a status column can read Counts, so both must follow a change of Rows.
void SsnkTally::SetRows(std::vector<TSankuData> rows) {
  Rows = std::move(rows);
  BuildGroups(Field);
  CountStatusSex();
}

void SsnkTally::CountStatusSex() {
  for (auto& group : Counts) group.fill(0);
  for (const TSankuData& row : Rows) {
    // A sex outside 1 to 3 is counted in the total cell but in no sex column.
    const int s = row.UXSex >= 1 && row.UXSex <= 3 ? row.UXSex : 0;
    const int g = SsnkSlotOfStatus(row.RowStatus) + 1;
    // Group 0 gathers all rows. A row of slot 2 and sex 1 raises Counts[0][0], [0][1], [3][0] and
    // [3][1].
    for (int group : {0, g}) {
      ++Counts[static_cast<size_t>(group)][0];
      if (s > 0) ++Counts[static_cast<size_t>(group)][static_cast<size_t>(s)];
    }
  }
}

// The text that decides a row's group. Type numbers are zero-filled to four digits, so text order
// is number order: 12 as "0012" stands before "0100".
std::string SsnkTally::GroupText(const TSankuData& row, int field) const {
  switch (field) {
    case kSsnkSire:
      return row.SireName;
    case kSsnkCheckSire:
      return StrFormat("%4.4d", CheckKettoType(row.SireName));
    case kSsnkDamSire:
      return row.DamSireName;
    case kSsnkCheckDamSire:
      return StrFormat("%4.4d", CheckKettoType(row.DamSireName));
    case kSsnkBreeder:
      return row.BreederName;
    case kSsnkCheckBreeder:
      return StrFormat("%4.4d", CheckBreederType(row.BreederName));
    case kSsnkCoat:
      return std::string(CoatColorName(row.UXKeiro));
    case kSsnkPlace:
      return row.ProductionPlace;
    case kSsnkCheckHorse:
      return StrFormat("%4.4d", CheckHorses().CheckHorseTypeOr999(row.UXCode.view()));
    case kSsnkAge:
      return StrFormat(SJ(u8" %2d歳(%4.4d年産)").c_str(), UmaAgeNow(row.UXCode.view()),
                       FullYear(row.UXCode.view().substr(0, 2)));
    default:
      return {};
  }
}

void SsnkTally::BuildGroups(int field) {
  Field = field;
  Groups.clear();
  SharedState& s = Shared();
  const int divisor = std::max(s.BeginProgress(RowsCount(), 0), 1);
  SsnkEndProgress end;
  // Rows of one text go to one group at once: the same as a group per row
  // sorted by text and merged, without sorting every row.
  std::unordered_map<std::string, size_t> byText;
  for (int i = 0; i < RowsCount(); ++i) {
    if (i % kSsnkKeepAlive == 0) s.SetProgressPosition(i / divisor);
    const TSankuData& row = Rows[static_cast<size_t>(i)];
    std::string text = GroupText(row, field);
    // The offered index is the place the next group will take, so it is right only because the
    // push follows at once. An index stays valid while Groups grows, where a pointer might not.
    auto [at, added] = byText.try_emplace(std::move(text), Groups.size());
    if (added) Groups.push_back({at->first, 0, {}});
    TSsnkRec& g = Groups[at->second];
    ++g.total;
    ++g.counts[static_cast<size_t>(SsnkSlotOfStatus(row.RowStatus))];
  }
  // -1 matches no column, so SortGroups(0) sorts the new groups instead of flipping the direction.
  // The second call leaves them by total, to be read from the largest.
  SortColumn = -1;
  SortGroups(0);
  SortGroups(1);
}

// The key is the column's value and then the group text. Asking for the same column again flips
// the direction alone and leaves Groups as they stand.
void SsnkTally::SortGroups(int column) {
  if (Groups.empty()) return;
  column = std::clamp(column, 0, kSsnkColumns - 1);
  if (column == SortColumn) {
    SortAscending = !SortAscending;
    return;
  }
  SortColumn = column;
  SortAscending = column == 0;
  std::vector<std::pair<std::string, size_t>> keys;
  keys.reserve(Groups.size());
  // Groups named by sire, dam sire or breeder go by check type first when the matching sort option
  // is on.
  const bool sireTypes = (Field == kSsnkSire || Field == kSsnkDamSire) && CheckSires().sortOption();
  const bool breederTypes = Field == kSsnkBreeder && CheckBreeders().sortOption();
  for (size_t i = 0; i < Groups.size(); ++i) {
    const TSsnkRec& g = Groups[i];
    std::string key;
    if (column == 0) {
      if (sireTypes) key = StrFormat("%3.3d", CheckKettoType(g.text));
      if (breederTypes) key = StrFormat("%3.3d", CheckBreederType(g.text));
    } else if (column == 1) {
      key = StrFormat("%8.8d", g.total);
    } else {
      const int n = LowerCount(g, column);
      // Share first, count second. One of 4 gives " 25.0000" and "00000001"; 5 of 20 has the same
      // share and sorts after it by its count. Width 8 holds 100.0000, so shares line up as text.
      key = StrFormat("%8.4f%8.8d", Share(n, LowerDenominator(g, column)), n);
    }
    keys.emplace_back(key + g.text, i);
  }
  // Equal keys in byte order, so equal texts stand together whatever their case.
  std::sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) {
    const int c = CompareTextCI(a.first, b.first);
    return c != 0 ? c < 0 : a.first < b.first;
  });
  std::vector<TSsnkRec> sorted;
  sorted.reserve(Groups.size());
  for (const auto& k : keys) sorted.push_back(std::move(Groups[k.second]));
  Groups = std::move(sorted);
}

double SsnkTally::Share(int n, int d) const {
  // A zero denominator counts as 1, so an empty column shows 0 percent instead of dividing by
  // zero.
  return static_cast<double>(n) * 100.0 / static_cast<double>(d == 0 ? 1 : d);
}

// Both numbers start from 1: column 1 is all statuses and column 2 is slot 0, while row 1 is all
// sexes. Outside the table the count is 0.
int SsnkTally::UpperCount(int column, int row) const {
  if (column < 1 || column > kSsnkStatusGroups || row < 1 || row > kSsnkSexColumns) return 0;
  return Counts[static_cast<size_t>(column - 1)][static_cast<size_t>(row - 1)];
}

// A row share divides by the all-status count of the same sex, a column share by the all-sex count
// of the same status.
int SsnkTally::UpperDenominator(int column, int row) const {
  switch (ShareMode) {
    case kShareOfRow:
      return UpperCount(1, row);
    case kShareOfColumn:
      return UpperCount(column, 1);
    default:
      return RowsCount();
  }
}

std::string SsnkTally::UpperCountText(int column, int row) const {
  const int n = UpperCount(column, row);
  return StrFormat("%6d (%5.1f%%)", n, Share(n, UpperDenominator(column, row)));
}

int SsnkTally::LowerCount(const TSsnkRec& g, int column) const {
  if (column == 1) return g.total;
  if (column < 2 || column >= kSsnkColumns) return 0;
  return g.counts[static_cast<size_t>(column - 2)];
}

int SsnkTally::LowerDenominator(const TSsnkRec& g, int column) const {
  if (column == 1) return ShareMode == kShareOfRow ? g.total : RowsCount();
  switch (ShareMode) {
    case kShareOfRow:
      return g.total;
    case kShareOfColumn:
      // Lower column 2 counts slot 0, as does upper column 2, so the same column number fetches
      // the matching total.
      return UpperCount(column, 1);
    default:
      return RowsCount();
  }
}

std::string SsnkTally::LowerCountText(const TSsnkRec& g, int column) const {
  const int n = LowerCount(g, column);
  return StrFormat("%6d (%5.1f%%)", n, Share(n, LowerDenominator(g, column)));
}

// False, with `rows` empty, means an empty list or a stop. True can still come with no rows, when
// tag 1 asks for marked rows and none is marked.
bool CollectTallyRows(DsnkList& list, int tag, std::vector<TSankuData>* rows) {
  rows->clear();
  if (list.Count() == 0) return false;
  SharedState& s = Shared();
  const int divisor = std::max(s.BeginProgress(list.Count(), 0), 1);
  s.BeginStoppable();
  struct End {
    SharedState& s;
    ~End() {
      s.EndStoppable();
      s.EndProgress();
    }
  } end{s};
  for (int i = 0; i < list.Count(); ++i) {
    if (i % kSsnkKeepAlive == 0) {
      s.SetProgressPosition(i / divisor);
      s.ProcessMessages();
    }
    if (s.StopRequested) {
      rows->clear();
      return false;
    }
    if (tag == 1 && !list.Rows[static_cast<size_t>(i)].Marked()) continue;
    // Completed in the list before copying, so that the tally groups on the filled fields.
    list.CompleteRow(i);
    rows->push_back(list.Rows[static_cast<size_t>(i)]);
  }
  return true;
}

}  // namespace zelq
