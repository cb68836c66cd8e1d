#pragma once
// The class lists "種牡馬検索" (TfmKetto): for one list kind, the registered
// horses of every sire, owner, breeder, trainer or fixed class item, counted
// by age, class and racing status from the store's horse index of every birth
// year of an age range. The counts are built here and live as long as the
// window; names are looked up only when a row needs one.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zelq {

struct UmaIndexEntry;

// ListKind.
inline constexpr int kListSires = 0;
inline constexpr int kListOwners = 1;
inline constexpr int kListBreeders = 2;
inline constexpr int kListTrainers = 3;
inline constexpr int kListClassItems = 5;
// The further key kinds of TallyEntry in kind 5.
inline constexpr int kKeyOrigin = 6;
inline constexpr int kKeyCoat = 7;
inline constexpr int kKeyBirthMonth = 8;

inline constexpr int kKettoAges = 30;    // AgeIndex 0..29: ages 2..31
inline constexpr int kKettoClasses = 6;  // ClassIndex 0..5: open .. unraced
inline constexpr int kKettoOldestAge = 31;

// Status groups (the status filter's items).
inline constexpr int kGroupAll = 0;
inline constexpr int kGroupActive = 1;
inline constexpr int kGroupRetired = 2;
inline constexpr int kGroupInStable = 3;
inline constexpr int kGroupOutOfStable = 4;

// Racing status of one horse.
inline constexpr int kStatusInStable = 0;
inline constexpr int kStatusOutOfStable = 1;
inline constexpr int kStatusRetired = 2;

// RowFlags.
inline constexpr uint8_t kRowNameFilled = 0x01;
inline constexpr uint8_t kRowMarked = 0x02;
inline constexpr uint8_t kRowMasterRead = 0x04;
inline constexpr uint8_t kRowResultsRead = 0x08;

// Name filter modes (rgGentei).
inline constexpr int kGenteiNone = 0;
inline constexpr int kGenteiPrefix = 1;
inline constexpr int kGenteiContains = 2;

// Horse lists are 8-character horse keys one after another.
inline constexpr size_t kHorseKeySize = 8;

// One row: one key's horses.
struct TKettoListTable {
  uint8_t RowFlags = 0;
  std::string RowName;  // at most 40 bytes
  int32_t RowKey = 0;
  std::array<std::string, kKettoAges> AgeInStable, AgeOutOfStable, AgeRetired;
  std::array<std::string, kKettoClasses> ClassInStable, ClassOutOfStable, ClassRetired;
  int32_t PrizeInStable = 0, PrizeOutOfStable = 0, PrizeRetired = 0;
  std::string InfoText;
  std::array<int32_t, 6> YearCounts{};
  int32_t YearPrize = 0;
  std::array<int32_t, 6> TotalCounts{};
  int32_t TotalPrize = 0;
  std::string MadeDate, DataKind, KanaName, EnglishName;

  bool Marked() const { return (RowFlags & kRowMarked) != 0; }
};

// Word 0..3 of a kind: entity, its horses, entity's horses, data screen.
std::string ListNoun(int kind, int word);
// The label of a class-item key; "  (不明)" for any other key.
std::string ClassItemLabel(int key);
// 5 minus ClassRankOfLimit of the earned prize, by the number of starts.
int ClassIndex(int earnedPrize, int starts);
// The class key of kind 5 (1 unraced .. 6 open).
int ClassItemKey(int classIndex);
// Age - 2 of a birth year in the current year.
int AgeIndex(int currentYear, int birthYear);
// kStatus* of the index flags: retired first, then in stable.
int HorseStatus(uint16_t flags);
// 11..14 by the first origin flag set of 0x0010, 0x0020, 0x0100, 0x0200; 0 none.
int OriginKey(uint16_t flags);
// True when a status group counts horses of the status.
bool GroupHasStatus(int group, int status);

class KettoList {
 public:
  // ---- set by the opener and the window's controls ----
  int ListKind = kListSires;
  int CurrentYear = 0;  // the main form's current year
  int AgeLow = 2, AgeHigh = 6;
  int StatusGroup = kGroupAll;
  int TypeFilter = -1;  // check type 0..98, -1 none ("指定なし")
  std::string NameFilter;
  int NameFilterMode = kGenteiNone;
  bool DispZeroData = true;  // "総頭数0のデータも表示する"
  int CurrentTab = 0;

  // ---- state ----
  std::array<bool, kKettoAges> LoadedAges{};
  int SortColumn = 2, SortTab = 0;
  bool SortForward = true;  // largest first

  // Reads every age of the range not yet loaded (never above 31), then
  // rebuilds the displayed rows.
  void spbReadDataClick();
  // Scans both horse index files of the birth year into the rows.
  bool ScanHorseIndex(int birthYear);
  // Tallies one decoded index entry under the key of the key kind.
  void TallyEntry(int ageIndex, const UmaIndexEntry& e, int keyKind);
  void FillName(TKettoListTable& row) const;
  void BuildDisplayList();
  // Frees every row and forgets the loaded ages.
  void ClearAllData();
  // Removes every marked row and rebuilds the displayed rows.
  void DeleteMarkedRows();

  // ---- rows ----
  int RowCount() const { return static_cast<int>(rows_.size()); }
  int DisplayCount() const { return static_cast<int>(displayed_.size()); }
  TKettoListTable& Row(int i) { return *rows_[static_cast<size_t>(i)]; }
  // The displayed row of an index, or nullptr.
  TKettoListTable* Displayed(int i) const;
  // Grid row r (1-based) to the displayed index, by the direction.
  int RowToIndex(int r) const;
  // The text "該当データ数 n 件/ m 件".
  std::string DataCountText() const;

  // ---- counts of displayed rows; out of range gives 0 or empty; group -1
  // is the status filter ----
  int AgeCount(int row, int age, int group) const;
  std::string AgeHorses(int row, int age, int group) const;
  int ClassCount(int row, int cls, int group) const;
  std::string ClassHorses(int row, int cls) const;
  int PrizeTotal(int row, int group) const;
  int TotalCount(int row, int group) const;  // AgeCount over the 30 ages

  // ---- sort (ketto_list_sort.cpp) ----
  void SortRows(int column);
  // Sorts again by the sort column and tab, keeping the direction.
  void Resort();
  // A new status filter: with zero rows hidden the rows are rebuilt; else
  // the sort column of tabs 0 and 1 is forgotten (the counts it sorted by
  // changed).
  void SetStatusGroup(int group);

 private:
  TKettoListTable& RowOfKey(int32_t key);
  bool KeepRow(TKettoListTable& row) const;
  std::string SortKey(TKettoListTable& row, int column, int tab) const;
  void SortDisplayed();
  void ForgetSortColumn();
  int Group(int group) const { return group < 0 ? StatusGroup : group; }

  std::vector<std::unique_ptr<TKettoListTable>> rows_;
  std::unordered_map<int32_t, size_t> byKey_;
  std::vector<TKettoListTable*> displayed_;
};

// Group counts of one row (the displayed accessors use these).
int RowAgeCount(const TKettoListTable& row, int age, int group);
int RowClassCount(const TKettoListTable& row, int cls, int group);
int RowPrizeTotal(const TKettoListTable& row, int group);
int RowTotalCount(const TKettoListTable& row, int group);

}  // namespace zelq
