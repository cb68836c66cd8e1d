#pragma once
// The check-horse list ("チェック馬"): the horses the user watches, each with
// a check type 0-35, a registration date and a comment, in list order with a
// separate display order. Lookups go through an index by horse key.
//
// File ("CHECKUMA.LST" in the program folder by default, the [VELMOR_ENV]
// CheckUmaFile setting; code page 932, CR LF), one entry per line:
//   1-8    horse key
//   9-14   registration date "yymmdd"
//   15     check type, one base-36 digit ("0"-"9", "A"-"Z")
//   16-    comment (may be empty)
// Lines of 14 characters or fewer, blank ones too, are skipped. The writer
// writes the display order with control characters of comments made blanks.
// Backups ".BK1"-".BK4" are rotated before a save when the file is over 100
// bytes, the list holds 20 entries or more and its count moved by more than
// one since the load.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/color.h"
#include "store/uma_index_entry.h"
#include "userdata/check_lists_order.h"

namespace zelq {

class CheckListView;

struct TCheckUmaList {
  UmaIndexEntry uma;   // filled from the horse data on first need
  uint8_t type = 0;    // 0-35
  std::string date;    // "yymmdd"
  std::string comment;
};

class CheckHorseList {
 public:
  static constexpr int kLimit = 40000;
  static constexpr int kTypes = 36;

  // ---- lookups (keys compared as exact texts) ----
  int FindCheckHorse(std::string_view key) const;     // list index, -1 unlisted
  int CheckHorseType(std::string_view key) const;     // 0-35, -1 unlisted
  int CheckHorseTypeOr999(std::string_view key) const;
  // The type's 2-byte title ([MARK] CheckTypes); empty outside 0-35.
  static std::string CheckHorseTypeName(int type);
  // Background and text colour of the type's colour code ([MARK] CheckTypeColors).
  static Color CheckHorseTypeColor(int type);
  static Color CheckHorseTypeFontColor(int type);
  // REQUIRES: a valid index. The entry is filled first when it is not yet.
  UmaIndexEntry GetCheckHorseRecord(int index);
  std::string GetCheckHorseComment(int index) const;  // empty out of range
  std::string GetCheckHorseDate(int index) const;
  void SetCheckHorseDate(int index, std::string_view date);
  void SetCheckHorseComment(int index, std::string_view text);

  // ---- changes ----
  // Adds the horse (or sets the type of a listed one); a new entry is
  // redrawn, sorted in and selected. Always broadcasts kRefreshCheckUma with
  // the key as a number. True when a new entry was made.
  bool AddCheckHorse(std::string_view key, int type);
  void DeleteCheckHorse(std::string_view key);
  // Batch use between Begin/EndCheckHorseUpdate: no redraw, no notice.
  bool AddCheckHorseRecord(const UmaIndexEntry& summary, int type);
  void BeginCheckHorseUpdate() { drawSuppressed_ = true; }
  void EndCheckHorseUpdate();
  // The CSV import's entry (no limit): a new key is appended with its date,
  // type and comment; a listed one takes the date, the type and, with
  // `withComment`, the comment. No redraw, no notice.
  void TakeCheckHorseEntry(const TCheckUmaList& entry, bool withComment);
  // Removes every entry `drop` picks (each is filled first), then re-sorts;
  // the number removed. No redraw, no notice.
  int RemoveCheckHorsesIf(const std::function<bool(const TCheckUmaList&)>& drop);
  void SetCheckHorseType(int index, int type);
  void EditCheckHorseComment(int index);
  void EditCheckHorseDate(int index);
  // Reads the list file: a file read replaces the entries; a missing file,
  // or one that cannot be read (said, and then never written), leaves them.
  void LoadCheckHorseList();
  // False when the write failed (shown). An unreadable file is kept.
  bool SaveCheckHorseList();
  void ClearCheckHorseList();
  void ShowCheckHorseList();

  // ---- adding by name (drag and drop, imports) ----
  // With messages; the key found, or empty.
  std::string AddCheckHorseByName(std::string_view name, int type);
  bool TryAddCheckHorseByName(std::string_view name, int type);
  bool TryAddCheckHorseByKey(std::string_view key, int type);

  // ---- entries, display and order ----
  bool FillCheckHorseRecord(TCheckUmaList& entry);
  std::string CheckHorseDisplayName(int index, bool shortForm);
  int CheckHorseRowToIndex(int row) const;
  void SelectCheckHorseRow(int index);
  void SortCheckHorseList(int mode);
  void ResortCheckHorseList();
  // The postponed sort, run by the grid before it draws; true when it ran.
  bool ResortIfPending();
  // count + "頭  " + the sort column's title + "順".
  std::string SortModeText() const;

  int count() const { return static_cast<int>(entries_.size()); }
  const TCheckUmaList& entry(int index) const { return entries_[index]; }
  const std::vector<int>& displayOrder() const { return order_.rows(); }
  int sortMode() const { return order_.mode(); }
  bool drawSuppressed() const { return drawSuppressed_; }
  // The file could not be read at the load and is kept as it is.
  bool fileKept() const { return fileKept_; }
  void set_view(CheckListView* view) { view_ = view; }

 private:
  // Appends a filled summary or sets a listed horse's type; true when new.
  bool Place(const UmaIndexEntry& summary, int type);
  void Reindex();
  void Redraw();
  void Notify(std::string_view key);
  std::string SortText(int index, int mode);

  std::vector<TCheckUmaList> entries_;
  std::unordered_map<std::string, int> index_;  // horse key -> list index
  DisplayOrder order_{4};
  bool drawSuppressed_ = false;
  bool resortPending_ = false;
  int countAtLoad_ = 0;
  bool fileKept_ = false;
  CheckListView* view_ = nullptr;
};

}  // namespace zelq
