#pragma once
// The pedigree search "血統検索" (the core of TfmDHin): lists breeding horses
// read straight from the store's breeding-horse record files (KT1d.DAT
// sires, KT2d.DAT broodmares, store/hanshoku_master.h) and the broodmare
// name index, by name, by the sire search words, by a parent, by one
// breeding number or by a batch of numbers. The rows can be sorted by any
// of the twelve grid columns, expanded into their breeding offspring
// generation by generation and drawn as the sire-line tree
// (hin_expand.cpp). Messages and progress go through the running state
// (Vlm()); the window (search/ui/hin_window.h) only shows.
//
// A record file is read whole into one buffer and scanned in place; a file
// that is missing, unreadable or shorter than one record is skipped without
// a word.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zelq {

// Work marks of a row.
inline constexpr uint8_t kHinSiresSearched = 1;  // its offspring sires were added
inline constexpr uint8_t kHinMaresSearched = 2;  // its offspring broodmares were added
inline constexpr uint8_t kHinMarkDelete = 99;    // marked by a bulk deletion

// Correction marks: the parent's number came from the user's corrections.
inline constexpr uint8_t kHinSireCorrected = 1;
inline constexpr uint8_t kHinDamCorrected = 2;

inline constexpr int kHinColumns = 12;

// The grid's columns by their numbers, named after their titles (column 0 is
// the relation when the search follows a pedigree).
// clang-format off
enum HinColumn : int {
  kHinColBreed = 0, kHinColName = 1, kHinColSex = 2, kHinColBirthYear = 3, kHinColColour = 4,
  kHinColOrigin = 5, kHinColSire = 6, kHinColDam = 7, kHinColImportYear = 8, kHinColKettoNum = 9,
  kHinColBreedingNo = 10, kHinColCreatedDate = 11,
};
// clang-format on

// One listed breeding horse.
struct THinData {
  int32_t number = 0;          // breeding number, the row's key
  uint8_t kind = 0;            // sex code: 1 stallion, 2 mare, 3 gelding
  std::string kettoNo;         // 10-character pedigree registration number
  std::string name;            // half-width where possible, trimmed
  uint8_t coat = 0;            // coat colour code 0..11
  uint16_t birthYear = 0;      // 0 unknown
  uint16_t importYear = 0;     // 0 not imported
  bool struckOff = false;      // 抹消
  uint8_t importKind = 0;      // 3 imported horse
  char breed = ' ';            // '1' thoroughbred
  std::string origin;          // 20 bytes as stored
  std::string sireName = "?";  // "?" until ResolveParentNames
  std::string damName;
  int32_t sire = 0, dam = 0;  // 0 unknown
  uint8_t corrected = 0;      // kHinSireCorrected, kHinDamCorrected
  int32_t recordNo = -1;      // from 1 when taken from the name index
  std::string makeDate;       // yyyymmdd
  char dataKind = ' ';
  uint8_t work = 0;      // kHinSiresSearched, kHinMaresSearched, kHinMarkDelete
  std::string relation;  // 父 and 母 characters up to the root; empty for a root
  // The breeding numbers of the rows above this one on its expansion path,
  // from the root: a horse met again on it (damaged parents that loop) is
  // not added, so an expansion ends.
  std::vector<int32_t> path;

  // The 8-digit horse key is above 0.
  bool HasKettoNo() const;
  // The number of characters of the relation label.
  int Depth() const { return static_cast<int>(relation.size() / 2); }
  // Whether the horse `n` is this row's or one above it on its path.
  bool OnPath(int32_t n) const;
  // The path of a row expanded from this one.
  std::vector<int32_t> ChildPath() const;
};

// A date limit of the sire search words: the day `steps` days before the
// date (*NEW 61, *WEEK 7n + 1), or the same month and day a year earlier.
std::string HinDaysBefore(int year, int month, int day, int steps);
std::string HinYearBefore(int year, int month, int day);

// What a typed sire search text becomes: the word w (a match key) and the
// creation-date limit (empty for none).
struct HinSireWord {
  std::string word;
  std::string dateLimit;
};
HinSireWord ParseHinSireWord(std::string_view typed, int year, int month, int day);

// The match key of a name field (blanks removed, kana and letters folded).
std::string HinMatchKey(std::string_view text, size_t limit = 36);

// The status bar's progress of a scan (shown only with `show`), ended however
// the scan leaves.
class HinProgress {
 public:
  HinProgress(int total, bool show);
  ~HinProgress();
  HinProgress(const HinProgress&) = delete;
  HinProgress& operator=(const HinProgress&) = delete;
  void Step(int position) const;

 private:
  int divisor_ = 1;
  bool on_ = false;
};

class HinSearch {
 public:
  // ---- result ----
  std::vector<THinData> Rows;
  int SortColumn = 0;             // -1: rows in the order they were added
  bool Ascending = true;          // grid row r shows Rows[r - 1], else Rows[n - r]
  int Depth = 0;                  // expansion depth; 0 not expanded
  std::string Caption;            // of the window, its history node and the title
  std::string CountText() const;  // "該当馬頭数 n 頭"
  // Whether the guide bar (the word box) is shown: the empty-word message
  // is given only then.
  bool GuideVisible = true;
  // The largest sire and broodmare record files in bytes, the size of the
  // one read buffer of an offspring search.
  long long MaxSireFileSize = 0, MaxMareFileSize = 0;
  void MeasureSireFiles();
  void MeasureMareFiles();

  int count() const { return static_cast<int>(Rows.size()); }
  int RowToIndex(int row) const;      // grid row (from 1); -1 outside
  THinData* RowAt(int row);           // nullptr outside
  int IndexOfCode(int number) const;  // first row of the number; -1 none

  // ---- the word searches of the word box ----
  // Both return the number of rows; the caption and the shared history of
  // the kind are updated and a found list is sorted by name.
  int SearchSiresByName(std::string_view typed);
  int SearchMaresByName(std::string_view typed);

  // ---- adders ----
  bool AddSiresByExactName(std::string_view name);
  bool AddMaresByExactName(std::string_view name);
  // Side 2 compares the dam's number, any other side the sire's. True when
  // the list holds a row afterwards.
  bool AddSiresByParent(int number, std::string_view name, bool showProgress,
                        std::string_view label, bool clearFirst, int side);
  bool AddMaresByParent(int number, std::string_view name, bool showProgress,
                        std::string_view label, bool clearFirst, int side);
  void AddFromRecord(std::string_view record, std::string_view label);
  void AddFromNameIndex(std::string_view entry, std::string_view label);
  void LoadRecordDetails(THinData& row);
  void ResolveParentNames(THinData& row);
  void ClearResults();

  // ---- the openers' searches; each false when the window is to close
  // (the reason said) ----
  bool OpenByHanshoku(int number, std::string_view name, int kind);
  // which: 0 sires, 1 broodmares, 2 both.
  bool OpenOffspring(int which, int number, std::string_view name, int side);
  bool OpenCodeList(std::string_view numbers, int kind);

  // ---- sorting ----
  void SortByColumn(int column);
  void ResortResults();

  // ---- expansion (hin_expand.cpp) ----
  // t: 0 both, 1 sires, 2 broodmares. One generation; false when nothing
  // was added (the depth is kept).
  bool ExpandOneGeneration(int t);
  // Passes of ExpandOneGeneration until one adds nothing or 3000 rows;
  // `poll` (may be empty) shows the state and returns true to stop.
  void ExpandAllGenerations(int t, const std::function<bool(const std::string&)>& poll = {});
  // The generation sweep: one read of every file per generation.
  void SweepGenerations(int t, const std::function<bool(const std::string&)>& poll = {});
  void OpenMothersOffspring();
  void ResetExpansion();
  void RecomputeDepth();

 private:
  // The common start of the word searches: false (the empty word said while
  // the guide bar shows) when there is no word; else the list cleared, the
  // text pushed onto the history and the caption named.
  bool BeginWordSearch(std::string_view typed, bool noWord, std::vector<std::string>& history,
                       const std::string& captionHead);
  // One row's offspring of the kinds of t not searched yet; true when added.
  bool ExpandRow(int i, int t);
  bool AddByParent(int kind, int number, std::string_view name, bool showProgress,
                   std::string_view label, bool clearFirst, int side);
  std::string buffer_;  // the read buffer of the parent adders and the sweep
};

// The relation label of a row added from `from`: 母 or 父 before its label.
std::string HinChildLabel(const THinData& from);

}  // namespace zelq
