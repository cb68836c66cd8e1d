#pragma once
// The summary view of the horse search list ("集計"): the head-count table
// ("頭数分布", 34 rows by 14 columns) and the category rows of tabs 1..15
// (trainer, owner, breeder, sire, ...) with prize sums, finish counts and
// rates. It reads the window's list in place (entries are never copied) and
// changes only their marks, or deletes them on request.

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "screens/horse/search/suma_list.h"
#include "screens/horse/search/suma_txuma.h"

namespace zelq {

inline constexpr int kAumaRows = 34;        // head-count rows
inline constexpr int kAumaColumns = 14;     // head-count columns, all
inline constexpr int kAumaColumnsJra = 8;   // without unregistered horses
inline constexpr int kAumaTabs = 16;        // tab 0 head counts, 1..15 categories
inline constexpr int kAuma2Columns = 16;    // category grid columns

// The tabs by their numbers, named after their captions.
// clang-format off
enum AumaTab : int {
  kAumaTabDosu = 0, kAumaTabTrainer = 1, kAumaTabOwner = 2, kAumaTabBreeder = 3,
  kAumaTabSire = 4, kAumaTabDamSire = 5, kAumaTabCoat = 6, kAumaTabBirthPlace = 7,
  kAumaTabCheckHorse = 8, kAumaTabCheckTrainer = 9, kAumaTabCheckSire = 10,
  kAumaTabCheckDamSire = 11, kAumaTabCheckOwner = 12, kAumaTabCheckBreeder = 13,
  kAumaTabAge = 14, kAumaTabWorkData = 15,
};
// The category grid's columns, named after their titles.
enum Auma2Column : int {
  kAuma2Rank = 0, kAuma2Name = 1, kAuma2Count = 2, kAuma2Prize = 3, kAuma2PrizePerHorse = 4,
  kAuma2Dosu = 5, kAuma2Runs = 6, kAuma2RunsPerHorse = 7, kAuma2WinRate = 8,
  kAuma2Top2Rate = 9, kAuma2Started = 10, kAuma2StartRate = 11, kAuma2Winners = 12,
  kAuma2WinnerRate = 13, kAuma2Marked = 14, kAuma2MarkRate = 15,
};
// clang-format on

// One category row (TAumaRec).
struct TAumaRec {
  std::string key;      // the category value of its horses
  std::string reading;  // trainer tab: the trainer's reading (6 + 2 bytes)
  int32_t chokCodeArea = 0;  // trainer tab: code x 10 + affiliation (0..4)
  int32_t firstHorse = 0;    // list position of the first horse counted
  int32_t count = 0;         // h
  int32_t prize = 0;         // 1,000 yen: 10 x Honsho (+ Fukasho)
  std::array<std::array<uint16_t, 4>, kSumaDosuGroups> dosu{};
  int32_t started = 0;  // horses with runs in the chosen finish range
  int32_t winners = 0;  // horses with a first place there
  int32_t marked = 0;   // horses whose Mark is exactly 1
};

// The six check boxes of the filter bar, read once at the start of a build.
struct SumaSummaryFilters {
  bool addFukasho = false;  // "本賞金に付加賞金も加える"
  bool ageLimit = false;    // "年齢(世代)範囲限定"
  bool jraOnly = true;      // "中央登録馬のみ"
  bool markedOnly = false;  // "マーク馬のみ"
  bool noUnraced = false;   // "未出走馬を除く"
  bool activeOnly = false;  // "現役馬のみ"
};

// What a row action did, for the window to show.
enum class AumaAction { kMark = 0, kUnmark = 1, kList = 2, kCopyNames = 3, kDelete = 4 };

class SumaSummary {
 public:
  SumaSummaryFilters filters;
  int dosuSet = 0;         // cbxDosuType: the finish range of the rates
  bool shareMode = false;  // head-count table in shares ("シェア")
  int ageLow = 0, ageHigh = 99;

  // Fills the source from the list (in order), builds the current category
  // and then the head-count table.
  void OpenSummary(SumaList& list);
  void BuildHeadCountTable();
  // Category 0..15 becomes the current one; its rows rebuilt and sorted by
  // the remembered sort column in that column's default direction.
  void BuildCategoryRows(int category);
  // Sorts by a column (below 1 counts as 1); the same column again flips.
  void SortCategoryRows(int column);
  // The row position a grid row shows (-1 when there is none).
  int CategoryRowAt(int gridRow) const;
  const TAumaRec* RowAtGrid(int gridRow) const;

  // Mark, unmark, list, copy or delete the horses of a grid row. The list
  // opens through SendToSuma under the general root (`owner` its window);
  // names go to the clipboard; a deletion asks first. Gives the number of
  // matching horses (0: nothing happened); *deleted tells whether the list
  // lost horses, so that the window reopens the summary.
  int ActOnCategoryRow(AumaAction action, int gridRow, void* owner, bool* deleted);

  // The label of lbSumAgeRange: "全範囲", "%1d歳 ( %1d年産 )" or the range.
  std::string ShowAgeRange() const;
  // lbSumTousu: "絞り込み頭数" CR LF CR LF + n + " 頭/ " + total + " 頭".
  std::string TousuText() const;
  // Status panel 0 on a category tab: "ソート状態：" + long title + "順(昇順)"
  // or "降順)"; empty without a sort column or on tab 0.
  std::string SortStateText(int tab) const;

  // The key of a horse on a category tab (empty: not counted in a row).
  std::string CategoryKey(const TXuma& horse, int category) const;
  // The filters of a build (category -1: the head-count build).
  bool Passes(const TXuma& horse, int category) const;

  // ---- state the grids and writers read ----
  SumaList* list() const { return list_; }
  int headColumns() const { return headColumns_; }
  int32_t headCount(int row, int column) const { return table_[static_cast<size_t>(row)][static_cast<size_t>(column)]; }
  int counted() const { return counted_; }
  int categoryCount() const { return categoryCount_; }
  int category() const { return category_; }
  int sortColumn() const { return sortColumn_; }  // 0 none
  bool ascending() const { return ascending_; }
  const std::vector<TAumaRec>& rows() const { return rows_; }
  int rowCount() const { return static_cast<int>(rows_.size()); }
  // The runs of a row in the chosen range.
  int Runs(const TAumaRec& row) const;
  // The source horse of a position (null outside the source).
  TXuma* SourceHorse(int position) const;

 private:
  std::string SortText(const TAumaRec& row, int column) const;

  // Trainers' check flags of the build (a flag may need a file read).
  mutable std::unordered_map<int, int> chokFlags_;
  SumaList* list_ = nullptr;
  int sourceCount_ = 0;
  int headColumns_ = kAumaColumns;
  std::array<std::array<int32_t, kAumaColumns>, kAumaRows> table_{};
  int counted_ = 0;
  int categoryCount_ = 0;  // n of the last category build
  std::vector<TAumaRec> rows_;
  int category_ = 0;
  int sortColumn_ = 2;
  bool ascending_ = false;
};

// "全範囲" and the age texts of a range in a year.
std::string SumaAgeRangeText(int low, int high, int year);

}  // namespace zelq
