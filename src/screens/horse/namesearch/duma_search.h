#pragma once
// The horse-name search "馬名検索" (the core of TDuma): finds registered
// horses in the yearly horse index files (store/uma_files.h) by name, by
// trainer, by every horse of an age range, by a list of names or keys, and by
// a relation (a sire's or a mare's offspring, the dam line, an owner's or a
// breeder's horses, siblings), and keeps the found horses as rows that can be
// completed, sorted and thinned. The window (ui/) shows the rows and hands the
// user's input in through the public fields; messages, questions, progress
// and stop go through the running state (Vlm()).
//
// The index files are read in blocks of 5000 entries (320000 bytes), the
// youngest birth year first, part 1 before part 2. A search stops reading at
// the end of the block in which its count of matches reaches 20000, so more
// rows than that can result.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "store/kc_record.h"
#include "store/uma_index_entry.h"

namespace zelq {

// Fill states of a row.
inline constexpr uint8_t kDumaFillNone = 0;    // names not read yet
inline constexpr uint8_t kDumaFillBusy = 99;   // being read
inline constexpr uint8_t kDumaFillDone = 1;
inline constexpr uint8_t kDumaFillDelete = 'c';  // marked for deletion

// One listed horse.
struct DumaRow {
  UmaIndexEntry entry;
  std::string nameRest;  // the name beyond the index's 18 bytes, no blanks
  KCRecord trainer;
  // Filled by CompleteRow, at most 36 bytes each.
  std::string sireName, damName, ownerName, breederName;
  uint8_t fill = kDumaFillNone;

  // The name of the index entry (18 bytes, padding kept) and its continuation.
  std::string FullName() const;
};

// What the search button does (the tab, or the group window).
enum class DumaSearchKind { kName = 0, kTrainer = 1, kListFile = 2, kGroup = 3, kGroups = 4 };

// Match modes of the name search, the items of "先頭一致" ... "後方一致".
enum DumaMatchMode {
  kDumaMatchHead = 0,
  kDumaMatchExactOne = 1,
  kDumaMatchExact = 2,
  kDumaMatchPart = 3,
  kDumaMatchTail = 4,
  kDumaMatchLength = 99,  // "L" + a number of characters
};

// Group kinds of the relation searches (the digit of start kinds 4 and 5).
enum DumaGroupKind {
  kDumaGroupSire = 0,
  kDumaGroupDam = 1,
  kDumaGroupDamLine = 2,
  kDumaGroupOwner = 3,
  kDumaGroupBreeder = 4,
  kDumaGroupSiblings = 5,
};

// Conditional deletions of the "編集(&E)" menu, by the items' tags.
enum DumaDeleteKind {
  kDumaDeleteDeregistered = 0,  // "現役馬のみ残す(抹消馬の削除)"
  kDumaDeleteUnraced = 1,       // "未出走馬の削除"
  kDumaDeleteRaced = 2,         // "既出走馬の削除"
  kDumaDeleteBelowPrize = 3,    // "指定した収得賞金未満の馬を削除"
  kDumaDeleteNotStabled = 4,    // "在厩馬のみ残す(不在厩・抹消馬の削除)"
};

// How the trainer search ended: the window puts the focus in the trainer box
// after kNoName.
enum class DumaTrainerEnd { kSearched, kNoName, kUnknown };

// What clipboard lines did: a name search, a list read, or nothing.
enum class DumaClipboardEnd { kNothing, kNameSearch, kListRead };

inline constexpr int kDumaScanLimit = 20000;
inline constexpr int kDumaColumns = 15;
// The columns by their titles.
enum DumaColumn : int {
  kDumaName = 0,
  kDumaCheck = 1,
  kDumaSexAge = 2,
  kDumaStatus = 3,
  kDumaTrainer = 4,
  kDumaDosu = 5,
  kDumaShutoku = 6,
  kDumaHonsho = 7,
  kDumaColour = 8,
  kDumaSire = 9,
  kDumaDam = 10,
  kDumaOwner = 11,
  kDumaBreeder = 12,
  kDumaBirthday = 13,
  kDumaKettoNum = 14,
};

class DumaSearch {
 public:
  // ---- input, set by the window ----
  std::string NameText;     // the name box
  int MatchMode = kDumaMatchHead;
  int AgeLow = 2, AgeHigh = 11;  // search age range; the window takes the settings' defaults
  bool AddData = false;     // "追加読込": list input adds to the rows
  int GroupKind = kDumaGroupSire;
  std::string GroupCode;    // 8 digits, or a run of 8-digit codes in SearchGroups
  std::string GroupName;
  DumaSearchKind SearchKind = DumaSearchKind::kName;

  // The trainer box. A trainer chosen with "参照" or given at the start is
  // remembered with its code until the box's text changes.
  void SetTrainerText(std::string_view text);
  void ChooseTrainer(int code, std::string_view shortName);
  const std::string& TrainerText() const { return trainerText_; }
  int ChosenTrainerCode() const { return chosenTrainer_; }

  // ---- result ----
  std::vector<DumaRow> Rows;
  int SortColumn = -1;      // -1: reading order
  bool Ascending = true;    // row r shows Rows[r - 1], else Rows[count - r]
  // The caption of the last search, for the history node and the window.
  std::string Caption;

  int count() const { return static_cast<int>(Rows.size()); }
  // True while the load-all search or a sort runs: the window refuses to close.
  bool Busy() const { return busy_; }

  // ---- searches ----
  // Name search of NameText in MatchMode (an empty text asks whether to load
  // every horse of the age range, and does so on Yes).
  void SearchByName();
  // Every horse of the age range, up to the block that reaches 20000;
  // stoppable.
  void LoadAllInAgeRange();
  DumaTrainerEnd SearchByTrainer();
  // The horses of GroupKind whose field equals GroupCode.
  void SearchGroup();
  // SearchGroup for each 8-character code of GroupCode, once each.
  void SearchGroups();
  // List input: lines of keys, horse records or names. Stoppable; a stop
  // keeps the horses found so far.
  void ReadListLines(const std::vector<std::string>& lines);
  // Reads the file's lines and lists them; false when no name was given or
  // the file cannot be read (both said).
  bool ReadListFile(std::string_view fileName);
  // The clipboard's non-empty lines: one horse name searches it by name
  // (NameText becomes it), two or more lines are read as a list.
  DumaClipboardEnd ClipboardInput(const std::vector<std::string>& lines);

  // ---- rows ----
  // Adds the 64-byte index entry of a birth year and part unless the horse is
  // deleted or listed already; true when added.
  bool AddIndexEntry(std::string_view udEntry, int part, int birthYear);
  bool AddUmaEntry(const UmaIndexEntry& entry);
  bool HasUma(std::string_view key) const;
  // Reads the names of a row in fill state 0 (once).
  void CompleteRow(DumaRow& row);
  void ClearResult();
  // The row of the list that grid row r (from 1) shows; -1 outside.
  int RowToIndex(int row) const;
  DumaRow* RowAt(int row);

  // Sorts by a column (0-14); the sort column again flips the direction.
  // Stoppable; a stop keeps the order and leaves the list unsorted.
  void SortByColumn(int column);

  // ---- status and deletions ----
  // "　該当馬 n頭" and " ソート状態:..." of the status bar.
  std::string StatusCountText() const;
  std::string StatusSortText() const;
  // Deletes by condition; the prize deletion takes the asked amount as typed
  // ("0" or a text that is not a number deletes nothing). Gives the number
  // deleted.
  int DeleteByCondition(int kind, std::string_view amountText = {});
  // Deletes grid row r, grid rows 1..r, or grid rows r..last.
  int DeleteRow(int row);
  int DeleteUpTo(int row);
  int DeleteFrom(int row);

  // ---- hand-offs ----
  // The keys of every row in list order, 8 characters each.
  std::string AllKeys() const;
  // The title and group kind under which the race history ("一括戦歴") opens
  // the rows.
  struct HistoryGroup {
    std::string title;
    int kind = 30;
  };
  HistoryGroup RaceHistoryGroup() const;

  // The header text of a column, as the grid shows it.
  static std::string_view ColumnTitle(int column);

 private:
  int DeleteMarked();
  bool AppendRow(const UmaIndexEntry& entry);
  void ListKeyLine(std::string_view key, int part);
  bool ListNameLine(std::string_view line, size_t from);

  std::string trainerText_;
  int chosenTrainer_ = 0;
  bool severalGroups_ = false;
  bool busy_ = false;
  std::unordered_set<uint64_t> keys_;  // the listed horse keys, for HasUma
};

// The sort key of a row for a column, ending with the full name (0xFF bytes
// kept). Completes the row first where the key needs its names.
std::string DumaSortKey(DumaSearch& search, DumaRow& row, int column);

}  // namespace zelq
