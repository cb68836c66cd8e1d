/*
 * Condenses a horse list into two views: a head-count table with fixed rows and columns, and one
 * row per trainer, owner, sire or other key with sums and rates. OpenSummary has to come first,
 * since it attaches the list that both builds read. Each build runs the horses through Passes; the
 * category build then groups them by CategoryKey and hands the rows to SortCategoryRows. Rows are
 * stored in ascending order, and CategoryRowAt turns a grid row into a position for either
 * direction. Actions on a row find its horses again by recomputing their keys.
 */
#include "screens/horse/search/suma_summary.h"

#include <algorithm>
#include <utility>

#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/clipboard.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_case.h"
#include "foundation/text_trim.h"
#include "userdata/check_lists_state.h"

namespace zelq {
namespace {

// Statuses 1, 2 and 4 count as registered. BuildHeadCountTable puts 5 and 6 in its unregistered
// columns; another status raises only counted_.
bool Registered(const TXuma& h) { return h.Status == 1 || h.Status == 2 || h.Status == 4; }

// The four finish counts of one range add up to its runs. The sum is an int, so 200 + 100 gives
// 300 although the counts are bytes.
int Sum4(const std::array<uint8_t, 4>& d) { return d[0] + d[1] + d[2] + d[3]; }

bool In(int code, std::initializer_list<int> codes) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// The age the filter and the age rows use: this year minus the birth year
// of the key; -1 for a key without a digit year.
int SummaryAge(const TXuma& h) { return UmaAgeNowOld(h.UXCode.view()) - 1; }

// Progress over the list with the store's bar; ended however the build leaves.
struct SummaryProgress {
  explicit SummaryProgress(int total) : divisor(Vlm().BeginProgress(total, 0)) {}
  ~SummaryProgress() { Vlm().EndProgress(); }
  // The divisor scales list positions down to bar steps: with a divisor of 10, position 250 sets
  // the bar to 25.
  void At(int position) const { Vlm().SetProgressPosition(position / divisor); }
  int divisor;
};

// Zero padding makes text order equal number order ("0007" before "0012"); CategoryLabel reads the
// number back from the key.
std::string TypeKey(int type) { return StrFormat("%4.4d", type); }

}  // namespace

bool SumaSummary::Passes(const TXuma& h, int category) const {
  const SumaSummaryFilters& f = filters;
  if (f.jraOnly && !Registered(h)) return false;
  if (f.activeOnly && h.Status != 1 && h.Status != 2) return false;
  if (f.noUnraced && Sum4(h.Dosu[0]) == 0) return false;
  if (f.markedOnly && h.Mark != 1) return false;
  // The trainer, owner and check-trainer tabs take registered horses only, even with jraOnly off.
  // The head-count build passes -1 and so skips this rule.
  if ((category == 1 || category == 2 || category == 9) && !Registered(h)) return false;
  // 0 to 99 means no limit, so a horse with age -1 still passes then; with a range such as 0 to 10
  // it fails the lower bound.
  if (f.ageLimit && !(ageLow == 0 && ageHigh == 99)) {
    const int age = SummaryAge(h);
    if (age < ageLow || age > ageHigh) return false;
  }
  return true;
}

std::string SumaSummary::CategoryKey(const TXuma& h, int category) const {
  switch (category) {
    case kAumaTabTrainer: return std::string(h.Chok.KCName.view());
    case kAumaTabOwner: return h.OwnerName;
    case kAumaTabBreeder: return h.BreederName;
    case kAumaTabSire: return h.FatherName;
    case kAumaTabDamSire: return h.MFatherName;
    case kAumaTabCoat: return std::string(CoatColorName(h.UXKeiro));
    case kAumaTabBirthPlace: return h.BirthPlace;
    case kAumaTabCheckHorse: return TypeKey(CheckHorses().CheckHorseTypeOr999(h.UXCode.view()));
    case kAumaTabCheckTrainer: {
      // A flag is asked once per trainer code and then kept, as many horses can share a trainer.
      // Both loops that call this method clear the map first, so they pick up flags changed since
      // the last pass.
      auto found = chokFlags_.find(h.Chok.KCCode);
      if (found == chokFlags_.end()) found = chokFlags_.emplace(h.Chok.KCCode, Vlm().GetChokCheckFlag(h.Chok.KCCode)).first;
      return TypeKey(static_cast<uint8_t>(found->second));
    }
    case kAumaTabCheckSire: return TypeKey(CheckSires().Type(h.FatherName));
    case kAumaTabCheckDamSire: return TypeKey(CheckSires().Type(h.MFatherName));
    case kAumaTabCheckOwner: return TypeKey(CheckOwners().Type(h.OwnerName));
    case kAumaTabCheckBreeder: return TypeKey(CheckBreeders().Type(h.BreederName));
    case kAumaTabAge: {
      const std::string yearText = h.BirthDate.substr(0, std::min<size_t>(4, h.BirthDate.size()));
      // The age is padded to two places so that " 9" sorts before "10". With CurYear 2024 and a
      // BirthDate starting "2020", the key starts with " 4" and carries 2020 as the birth year.
      return StrFormat("%2d", Shared().CurYear - StrToIntZ(yearText)) + SJ(u8"歳(") + yearText + SJ(u8"年産)");
    }
    case kAumaTabWorkData: return h.WorkData;
    default: return {};
  }
}

TXuma* SumaSummary::SourceHorse(int position) const {
  // The list can shrink after OpenSummary, for instance through a deletion, while sourceCount_
  // keeps the old length; the smaller count keeps the index inside the list.
  if (list_ == nullptr || position < 0 || position >= std::min(sourceCount_, list_->count())) return nullptr;
  return &list_->Horses[static_cast<size_t>(position)];
}

void SumaSummary::OpenSummary(SumaList& list) {
  list_ = &list;
  headColumns_ = list.IncludeUnregistered != 0 ? kAumaColumns : kAumaColumnsJra;
  rows_.clear();
  // Has to be set before the builds, which stop at this length. Entries appended later stay out
  // until the next OpenSummary.
  sourceCount_ = list.count();
  BuildCategoryRows(category_);
  BuildHeadCountTable();
}

void SumaSummary::BuildHeadCountTable() {
  for (auto& row : table_) row.fill(0);
  counted_ = 0;
  if (list_ == nullptr) return;
  const int n = std::min(sourceCount_, list_->count());
  for (int i = 0; i < n; ++i) {
    const TXuma& h = list_->Horses[static_cast<size_t>(i)];
    if (!Passes(h, -1)) continue;
    // Raised before the status is looked at, so it can include horses that end up in no cell. It
    // is the base of the shares in both grids.
    ++counted_;
    // A sex above 3 or an area outside 1 to 3 becomes 0, which has no column of its own; such a
    // horse still enters the totals.
    const int s = h.UXSex <= 3 ? h.UXSex : 0;
    const int a = h.Chok.KCArea >= 1 && h.Chok.KCArea <= 3 ? h.Chok.KCArea : 0;
    int rows[8];
    int count = 0;
    rows[count++] = 0;
    if ((h.UXFlag & 0x10) != 0) rows[count++] = 5;
    if ((h.UXFlag & 0x40) != 0) rows[count++] = 6;
    // g is the age plus one, capped at 21. Age 2 gives g = 3 and row 15, the first age row; age 20
    // and above give row 33, the last. Younger horses and unknown ages get no age row.
    const int g = std::min(SummaryAge(h) + 1, 21);
    if (g > 2) rows[count++] = g + 12;
    if (Registered(h)) {
      rows[count++] = h.Status == 4 ? 2 : 1;
      if (h.Status == 1) rows[count++] = 3;
      if (h.Status == 2) rows[count++] = 4;
      const int k = h.Kigou;
      if (In(k, {3, 7, 8, 9, 12, 17, 19, 20, 23, 25, 27})) rows[count++] = 7;
      if (In(k, {5, 9, 10, 11, 12, 22})) rows[count++] = 8;
      const int p = h.Shutoku;
      const bool ran = Sum4(h.Dosu[0]) > 0;
      // Picks exactly one of rows 9 to 14. A Shutoku of 0 splits by runs: row 9 without, row 10
      // with. 500 still goes to row 11, 501 to row 12 and 1601 to row 14.
      rows[count++] = p == 0 ? (ran ? 10 : 9) : p <= 500 ? 11 : p <= 1000 ? 12 : p <= 1600 ? 13 : 14;
      for (int r = 0; r < count; ++r) {
        auto& cells = table_[static_cast<size_t>(rows[r])];
        // Column 7 is the registered total and 13 the overall one. Columns 1 to 3 take the sex, 4
        // to 6 the area. Anything but sex 2 goes to column 11, so 11 and 12 add up to 13.
        ++cells[7];
        ++cells[13];
        if (s >= 1) ++cells[static_cast<size_t>(s)];
        if (a >= 1) ++cells[static_cast<size_t>(a + 3)];
        ++cells[s == 2 ? 12 : 11];
      }
    } else if ((h.Status == 5 || h.Status == 6) && !filters.jraOnly) {
      // Only the overall, flag and age rows are filled here, because the status, Kigou and Shutoku
      // rows are chosen for registered horses alone.
      for (int r = 0; r < count; ++r) {
        auto& cells = table_[static_cast<size_t>(rows[r])];
        ++cells[10];
        ++cells[13];
        ++cells[s == 2 ? 9 : 8];
        ++cells[s == 2 ? 12 : 11];
      }
    }
  }
}

void SumaSummary::BuildCategoryRows(int category) {
  category_ = std::clamp(category, 0, kAumaTabs - 1);
  rows_.clear();
  chokFlags_.clear();
  categoryCount_ = 0;
  if (list_ == nullptr) return;
  const int n = std::min(sourceCount_, list_->count());
  const SummaryProgress progress(n);
  // The row of each key, so that a long list does not search its rows.
  std::unordered_map<std::string, int> rowOfKey;
  const size_t set = static_cast<size_t>(std::clamp(dosuSet, 0, kSumaDosuGroups - 1));
  for (int i = 0; i < n; ++i) {
    progress.At(i + 1);
    const TXuma& h = list_->Horses[static_cast<size_t>(i)];
    if (!Passes(h, category_)) continue;
    ++categoryCount_;
    if (category_ == 0) continue;
    std::string key = CategoryKey(h, category_);
    // categoryCount_ already includes this horse, so it can exceed the sum of the row counts.
    if (key.empty()) continue;
    int at = -1;
    const bool blank = TrimView(key).empty();  // blank keys never merge
    if (!blank) {
      const auto found = rowOfKey.find(key);
      if (found != rowOfKey.end()) at = found->second;
    }
    if (at < 0) {
      at = static_cast<int>(rows_.size());
      TAumaRec& row = rows_.emplace_back();
      row.firstHorse = i;
      if (category_ == 1) {
        const int area = h.Chok.KCArea <= 4 ? h.Chok.KCArea : 0;
        // Packs code and area into one number that CategoryLabel takes apart again: code 1234 with
        // area 2 is stored as 12342. The area must stay a single digit.
        row.chokCodeArea = h.Chok.KCCode * 10 + area;
        row.reading = std::string(h.Chok.KCKana.view()) + std::string(h.Chok.KCKana2.view());
      }
      // Has to come before the move below, after which key no longer holds its text.
      if (!blank) rowOfKey.emplace(key, at);
      row.key = std::move(key);
    }
    TAumaRec& row = rows_[static_cast<size_t>(at)];
    ++row.count;
    // Honsho 500 with Fukasho 35 adds 5035, or 5000 with addFukasho off. CategoryCell divides by
    // 10 for display.
    row.prize += 10 * h.Honsho + (filters.addFukasho ? h.Fukasho : 0);
    for (size_t g = 0; g < row.dosu.size(); ++g) {
      for (size_t k = 0; k < 4; ++k) row.dosu[g][k] = static_cast<uint16_t>(row.dosu[g][k] + h.Dosu[g][k]);
    }
    // started and winners count horses, not runs: three first places of one horse raise winners by
    // one.
    if (Sum4(h.Dosu[set]) > 0) ++row.started;
    if (h.Dosu[set][0] != 0) ++row.winners;
    if (h.Mark == 1) ++row.marked;
  }
  // The remembered column in its default direction; none after a category
  // without rows, and then the name. The head-count tab is no category and
  // leaves the column as it was, so that the view opens by head count.
  if (category_ == 0) return;
  // Setting the column to 0 makes SortCategoryRows see a new column and choose its default
  // direction. With the old value left in place, each rebuild would flip the order.
  const int column = sortColumn_;
  sortColumn_ = 0;
  SortCategoryRows(column);
}

int SumaSummary::Runs(const TAumaRec& row) const {
  const auto& d = row.dosu[static_cast<size_t>(std::clamp(dosuSet, 0, kSumaDosuGroups - 1))];
  return d[0] + d[1] + d[2] + d[3];
}

// Builds a text whose byte order is the wanted order, so one string sort serves all columns.
// Numbers are padded to a fixed width, a space sorts below a digit, and what follows the main
// value breaks ties.
std::string SumaSummary::SortText(const TAumaRec& row, int column) const {
  const std::string& key = row.key;
  const int h = row.count;
  const int r = Runs(row);
  const auto& d = row.dosu[static_cast<size_t>(std::clamp(dosuSet, 0, kSumaDosuGroups - 1))];
  switch (column) {
    case kAuma2Name: {
      std::string text;
      if (category_ == 1) {
        text = row.reading + '\xFF' + key;
      } else if (category_ == 2 && CheckOwners().sortOption()) {
        text = StrFormat("%3.3d", CheckOwners().Type(key)) + key;
      } else if (category_ == 3 && CheckBreeders().sortOption()) {
        text = StrFormat("%3.3d", CheckBreeders().Type(key)) + key;
      } else if ((category_ == 4 || category_ == 5) && CheckSires().sortOption()) {
        text = StrFormat("%3.3d", CheckSires().Type(key)) + key;
      } else {
        text = key;
      }
      // Among equal names the larger row comes first in ascending order: 12 horses give 99999987,
      // 3 horses give 99999996.
      return text + StrFormat("%8.8d", 99999999 - h);
    }
    case kAuma2Count: return StrFormat("%8.8d", h) + key;
    case kAuma2Prize: return StrFormat("%14.14d", row.prize) + key;
    case kAuma2PrizePerHorse: {
      // The factor 100 keeps two more decimals in the comparison, and long long keeps the product
      // from overflowing 32 bits. A prize of 5035 over 2 horses gives 251750.
      const long long perHead = h > 0 ? static_cast<long long>(row.prize) * 100 / h : 0;
      return StrFormat("%12.12lld", perHead) + key;
    }
    case kAuma2Dosu: return StrFormat("%4.4d%4.4d%4.4d%6.6d", d[0], d[1], d[2], d[3]) + key;
    // The column is first shown descending, so among equal runs the row with fewer horses, and
    // thus the larger 99999 - h, stands on top.
    case kAuma2Runs: return StrFormat("%8.8d%5.5d", r, 99999 - h) + key;
    case kAuma2RunsPerHorse: return (h == 0 ? std::string(4, ' ') : StrFormat("%9.4f", static_cast<double>(r) / h)) + key;
    // No key follows, so equal rates keep their previous order. 3 wins in 20 runs give "015000"; a
    // row without runs gives spaces and sorts below a rate of zero.
    case kAuma2WinRate: return r == 0 ? std::string(6, ' ') : StrFormat("%6.6d", d[0] * 100000 / r);
    case kAuma2Top2Rate: return r == 0 ? std::string(6, ' ') : StrFormat("%6.6d", (d[0] + d[1]) * 100000 / r);
    case kAuma2Started: return StrFormat("%7.7d", row.started) + key;
    case kAuma2StartRate:
      // The head count behind the rate orders equal rates: 1 of 2 and 10 of 20 both give " 50.00",
      // then 1 sorts below 10.
      return (h == 0 ? std::string("   .00") : StrFormat("%6.2f", row.started * 100.0 / h)) +
             StrFormat("%7.7d", row.started) + key;
    case kAuma2Winners: return StrFormat("%7.7d", row.winners) + key;
    case kAuma2WinnerRate:
      return (row.started <= 0 ? std::string("   .00") : StrFormat("%6.2f", row.winners * 100.0 / row.started)) +
             StrFormat("%7.7d", row.winners) + key;
    case kAuma2Marked: return StrFormat("%7.7d", row.marked) + key;
    default:
      return (h == 0 ? std::string("   .00") : StrFormat("%6.2f", row.marked * 100.0 / h)) +
             StrFormat("%7.7d", row.marked) + key;
  }
}

void SumaSummary::SortCategoryRows(int column) {
  // Leaves column and direction alone when there are no rows, which is how sortColumn_ stays 0
  // after an empty category build.
  if (rows_.empty()) return;
  column = std::clamp(column, 1, kAuma2Columns - 1);
  if (column == sortColumn_) {
    ascending_ = !ascending_;
  } else {
    sortColumn_ = column;
    ascending_ = column == 1;
  }
  std::vector<std::pair<std::string, size_t>> keys;
  keys.reserve(rows_.size());
  for (size_t i = 0; i < rows_.size(); ++i) keys.emplace_back(UpperCaseSjis(SortText(rows_[i], column)), i);
  // The sort is ascending whatever ascending_ says; the direction takes effect only in
  // CategoryRowAt.
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<TAumaRec> sorted;
  sorted.reserve(rows_.size());
  for (const auto& k : keys) sorted.push_back(std::move(rows_[k.second]));
  rows_ = std::move(sorted);
}

int SumaSummary::CategoryRowAt(int gridRow) const {
  const int n = rowCount();
  if (gridRow < 1 || gridRow > n) return -1;
  // Grid row 0 is the title row, so data starts at 1. With 5 rows in descending order, grid row 1
  // shows position 4 and grid row 5 position 0.
  return ascending_ ? gridRow - 1 : n - gridRow;
}

const TAumaRec* SumaSummary::RowAtGrid(int gridRow) const {
  const int at = CategoryRowAt(gridRow);
  return at < 0 ? nullptr : &rows_[static_cast<size_t>(at)];
}

int SumaSummary::ActOnCategoryRow(AumaAction action, int gridRow, void* owner, bool* deleted) {
  if (deleted != nullptr) *deleted = false;
  const TAumaRec* row = RowAtGrid(gridRow);
  if (row == nullptr || category_ == 0 || list_ == nullptr) return 0;
  // A row does not store its horses, so they are found by comparing recomputed keys with this
  // copy. The row pointer itself becomes invalid once BuildCategoryRows clears rows_.
  const std::string wanted = row->key;
  TVLM& v = Vlm();
  std::string keys, names;
  int matches = 0;
  chokFlags_.clear();
  {
    // The inner block ends the progress display before a message or the list window below can
    // open.
    const SummaryProgress progress(list_->count());
    for (int i = 0; i < list_->count(); ++i) {
      progress.At(i + 1);
      TXuma& h = list_->Horses[static_cast<size_t>(i)];
      if (!Passes(h, category_)) continue;
      const std::string key = CategoryKey(h, category_);
      if (key.empty() || key != wanted) continue;
      ++matches;
      switch (action) {
        case AumaAction::kList: keys += h.UXCode.view(); break;
        case AumaAction::kMark: h.Mark = 1; break;
        case AumaAction::kUnmark: h.Mark = 0; break;
        case AumaAction::kCopyNames: {
          const std::string name = StripSpacesIfOpt(h.UXName.view(), 18) + h.NameRest;
          names += std::string(TrimView(name)) + "\r\n";
          break;
        }
        // Bit 2 only tags the horse until the question below is answered; bit 1, the user's mark,
        // is kept.
        case AumaAction::kDelete: h.Mark |= 2; break;
      }
    }
  }
  if (matches == 0) return 0;
  switch (action) {
    case AumaAction::kMark:
    case AumaAction::kUnmark:
      list_->CountMarks();
      // The rebuild refreshes the marked counts, and under markedOnly it drops horses just
      // unmarked. It also returns the sort to its default direction.
      BuildCategoryRows(category_);
      break;
    case AumaAction::kList:
      if (keys.empty()) {
        v.messenger().Show(SJ(u8"該当する馬がいません"));
      } else {
        v.Screens().Call(SendToSumaReq{keys, list_->IncludeUnregistered != 0}, OpenContext{v.GeneralRoot, owner});
      }
      break;
    case AumaAction::kCopyNames:
      if (TrimView(names).empty()) {
        v.messenger().Show(SJ(u8"有効な馬名がありません"));
      } else {
        CopyToClipboard(names);
      }
      break;
    case AumaAction::kDelete: {
      const std::string question = std::to_string(matches) + SJ(u8"頭の該当馬のデータを削除しますか？");
      if (v.messenger().Ask(question) == Answer::kYes) {
        // The delete bit, from the last entry to the first.
        for (int i = list_->count() - 1; i >= 0; --i) {
          if ((list_->Horses[static_cast<size_t>(i)].Mark & 2) != 0) list_->DeleteEntry(i);
        }
        list_->CountMarks();
        // The rows and the table still describe the list before the deletion; they match again
        // only after OpenSummary.
        if (deleted != nullptr) *deleted = true;
      } else {
        // Takes the tag off again, so a Mark of 3 returns to 1 and a 2 to 0.
        for (TXuma& h : list_->Horses) h.Mark = static_cast<uint8_t>(h.Mark & ~2);
      }
      break;
    }
  }
  // This is also non-zero when the user declined a deletion; only *deleted tells the two apart.
  return matches;
}

std::string SumaAgeRangeText(int low, int high, int year) {
  if (low == 0 && high == 99) return SJ(u8"全範囲");
  if (low == high) return StrFormat("%d", low) + SJ(u8"歳 ( ") + StrFormat("%d", year - low) + SJ(u8"年産 )");
  // The higher age has the earlier birth year, so the years are written from high to low age: ages
  // 3 to 5 in 2024 read 2019 to 2021.
  return StrFormat("%d", low) + SJ(u8"歳～") + StrFormat("%d", high) + SJ(u8"歳 ( ") + StrFormat("%d", year - high) +
         SJ(u8"～") + StrFormat("%d", year - low) + SJ(u8"年産 )");
}

std::string SumaSummary::ShowAgeRange() const { return SumaAgeRangeText(ageLow, ageHigh, Shared().CurYear); }

std::string SumaSummary::TousuText() const {
  return SJ(u8"絞り込み頭数") + "\r\n\r\n" + std::to_string(categoryCount_) + SJ(u8" 頭/ ") +
         std::to_string(list_ != nullptr ? list_->count() : 0) + SJ(u8" 頭");
}

}  // namespace zelq
