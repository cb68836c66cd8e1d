#pragma once
// Marking the race list's rows by an outside list ("ﾏｰｸ(&M)"): race ids,
// horse names or pedigree numbers, and names of jockeys, trainers, owners,
// breeders, sires or dams, read from a file or the clipboard. The lists are
// parsed here and kept sorted, so each row is looked up by binary search
// rather than compared with every entry.

#include <string>
#include <string_view>
#include <vector>

#include "screens/racelist/dlog_mark_course.h"
#include "screens/racelist/dlog_row_marker.h"
#include "store/os_ud.h"

namespace zelq {

// The key a race-id list line names: the 8-character race key, followed by
// the 2-digit horse number when the line gives one; empty when the line is
// skipped (no race id, no central race key, not a valid race key).
std::string RaceIdMarkKey(std::string_view line);
// The keys of the lines; with sameRace only race keys, a key equal to the
// previous line's left out.
std::vector<std::string> RaceIdMarkKeys(const std::vector<std::string>& lines, bool sameRace);
// Marks every row a key names (a race key alone names every runner). Every
// marking counts, rows marked before included.
int MarkRowsByRaceKeys(std::vector<OS_UD>& rows, std::vector<std::string> keys);

// A horse-name list line normalised: the horse name padded with full-width
// blanks to 18 bytes, the 8-digit horse key of a pedigree number, or the
// line as it stands when it names neither.
std::string UmaListEntry(std::string_view line);
// The normalised entries sorted, without blank, comment or repeated lines.
std::vector<std::string> UmaListEntries(const std::vector<std::string>& lines);
// Marks the rows whose horse name or horse key is in the entries; every
// marking counts, rows marked before included.
int MarkRowsByUmaEntries(std::vector<OS_UD>& rows, const std::vector<std::string>& entries);

// The kinds of the name lists: 0 jockey, 1 trainer, 2 race-time owner,
// 3 current owner, 4 breeder, 5 sire, 6 dam.
enum NameListKind : int {
  kNameListJockey = 0,
  kNameListTrainer = 1,
  kNameListRaceOwner = 2,
  kNameListOwner = 3,
  kNameListBreeder = 4,
  kNameListSire = 5,
  kNameListDam = 6,
};
inline constexpr int kNameListKinds = 7;
const char8_t* NameListKindName(int kind);
// A name as the lists compare it.
std::string NameListKey(std::string_view name);
// The cleaned names of a list of `kind`, sorted, without repeats.
std::vector<std::string> NameListEntries(const std::vector<std::string>& lines, int kind);

// The handlers of the list items of "ﾏｰｸ(&M)". The Tag ends in 1 for the
// clipboard and 0 for a file; the name lists' Tag is kind × 10 + source.
// Each returns the count its message shows.
class ListMarker {
 public:
  ListMarker(MarkRowsHost& host, MarkWindow& data) : host_(host), data_(data) {}

  int mmMarkRaceIDClick(int tag);
  int mmMarkRaceIDXClick(int tag);
  int mmMarkByUmaListClick(int tag);
  int mmMarkByKishuListClick(int tag);

 private:
  int MarkByRaceIds(int tag, bool sameRace);
  // The list's lines from the clipboard or a chosen file; false when
  // nothing was chosen.
  bool ReadList(int tag, const char8_t* title, std::vector<std::string>* lines);
  std::string RowName(const OS_UD& row, int kind);

  MarkRowsHost& host_;
  MarkWindow& data_;
};

}  // namespace zelq
