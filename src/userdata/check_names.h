#pragma once
// The check lists of names: sires ("チェック種牡馬"), owners ("チェック馬主")
// and breeders ("チェック生産者"), one class with a parameter set each. An
// entry is a check type 0-98 (shown 01-99) and a trimmed name; each list
// keeps 99 type titles and 99 type colours ($BBGGRR, 0 = not set). Lookups
// go through an index by name.
//
// File (CSV, code page 932, CR LF; the CSV export and import use it too):
// field 1 the type "%2.2d" of the shown number, field 2 the content, quoted
// by the shared CSV rule (a field with a comma, a double quote or a blank
// is enclosed in double quotes, quotes doubled).
//   "@T" + text   the type's title
//   "@C" + hex    the type's colour ("%6.6x"; unreadable reads 0)
//   "@" + other   ignored
//   other         an entry of that type with the trimmed content as name
// A type field read upper-cased and trimmed: "A"-"Z" are types 0-25, digits
// the number - 1; anything else, a type outside 0-98 and lines of fewer than
// two fields are dropped. The writer: per type 0-98 its title line (when
// titled) and its colour line (when above 0), then the entries in display
// order. Backups ".BK1"-".BK4" are rotated before a save when the file is
// over 2000 bytes, the list holds 10 entries or more and its count moved by
// more than one since the load.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/color.h"
#include "userdata/check_lists_order.h"

namespace zelq {

class CheckListView;
struct CheckNameParams;

struct CheckNameEntry {
  uint8_t type = 0;  // 0-98
  std::string name;
};
using TCheckKettoList = CheckNameEntry;
using TCheckOwnerList = CheckNameEntry;
using TCheckBreederList = CheckNameEntry;

class CheckNameList {
 public:
  static constexpr int kTypes = 99;

  explicit CheckNameList(const CheckNameParams& params);
  const CheckNameParams& params() const { return p_; }

  // ---- lookups (names trimmed, then compared exactly) ----
  int Find(std::string_view name) const;  // list index, -1 unlisted
  int Type(std::string_view name) const;  // 0-98, 999 unlisted
  // The type's colour, or the grid background when the colour option is off
  // or the name unlisted; ...Or takes another default (-1 the background).
  Color ColorOf(std::string_view name) const;
  Color ColorOr(std::string_view name, int fallback) const;
  // The same while broodmares are coloured by the list (sires only), else
  // the background / the default.
  Color ColorIfOn(std::string_view name) const;
  Color ColorIfOnOr(std::string_view name, int fallback) const;
  // Whether broodmares are coloured by this list now.
  bool BroodmaresColoured() const;
  // A type 0-98: its colour, else its default; 100-119: the fixed colour of
  // type - 100; other types `fallback` (-1 the grid background).
  Color TypeColor(int type, int fallback) const;
  // The title of a type 0-98, or prefix + "[%2.2d]" of the shown number.
  std::string TypeName(int type, std::string_view prefix) const;

  // ---- changes ----
  // The type picker for the name: a type, -1 cancelled, -2 remove.
  int SelectColor(std::string_view name, int mode) const;
  bool ChooseType(std::string_view name);
  // Adds a name (type 0 when negative) or sets a listed name's type (when
  // not negative); types of 99 and above become 0. Refused with the list's
  // limit message at the limit, also for a listed name. Register redraws and
  // broadcasts the list's notice; Add (batches, imports) does neither.
  bool Register(std::string_view name, int type);
  bool Add(std::string_view name, int type);
  void Delete(std::string_view name);
  // Takes a listed name off without redraw or notice (batches: Resort and
  // the notice follow once). True when it was listed.
  bool Remove(std::string_view name);
  // Sets the type of the entry (a type change from its grid row).
  void SetTypeAt(int index, int type);
  // Around a batch of Add and Remove calls (the bulk commands of other
  // screens): the grid does not draw from BeginBatch on; EndBatch lays it
  // out again (re-sorted when names were removed), makes the entry that was
  // current before current again while it is listed, and tells the screens
  // once.
  void BeginBatch();
  void EndBatch(bool removed);
  // Reads the list file: a file read replaces the entries; a missing file,
  // or one that cannot be read (said, and then never written), leaves them.
  void Load();
  bool Save();
  void Clear();
  void ResetTitles();
  void RefreshGrid();
  void Resort();

  // ---- order ----
  void Sort(int mode);  // 0 type, 1 name, 2 type title
  int RowToIndex(int row) const;
  void SelectRow(std::string_view name);
  // count + "頭  " / "件  " + the sort column's title + "順".
  std::string SortModeText() const;

  // ---- the file's lines and the CSV forms (tag 0 all, 1 entries, 2 titles
  // and colours) ----
  std::vector<std::string> FileLines(int tag) const;
  // Takes one line: a title, a colour or an entry (added as Add does, or
  // with `loading` appended as it stands). False only when an entry was
  // refused at the limit.
  bool TakeLine(std::string_view line, int tag, bool loading = false);

  // "各画面で色分け表示をする" and "ソート時にTypeを反映させる": settings for
  // the sires (WindowFlag characters 32 and 33), on at every start for the others.
  bool colourOption() const;
  void set_colour_option(bool on);
  bool sortOption() const;
  void set_sort_option(bool on);
  // Paints the grid again (a title changed).
  void Redraw();
  void set_view(CheckListView* view) { view_ = view; }
  int count() const { return static_cast<int>(entries_.size()); }
  const CheckNameEntry& entry(int index) const { return entries_[index]; }
  int sortMode() const { return order_.mode(); }
  bool drawSuppressed() const { return drawSuppressed_; }
  bool fileKept() const { return fileKept_; }
  std::array<std::string, kTypes> titles;
  std::array<int32_t, kTypes> colours{};

 private:
  friend class CheckNameCommands;
  std::string FileName() const;
  bool AtLimit() const;
  bool Put(std::string_view name, int type, bool* changed);
  void Reindex();
  void LayOut();
  void Notify() const;

  const CheckNameParams& p_;
  std::vector<CheckNameEntry> entries_;
  std::unordered_map<std::string, int> index_;  // name -> list index
  DisplayOrder order_{0};
  bool drawSuppressed_ = false;
  std::string batchCurrent_;  // the name current when the batch began
  int countAtLoad_ = 0;
  bool fileKept_ = false;
  bool colourOption_ = true;  // lists whose options are not stored
  bool sortOption_ = true;
  CheckListView* view_ = nullptr;
};

}  // namespace zelq
