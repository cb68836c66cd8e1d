#pragma once
// The race-mark store: a 6-byte coloured tag per central race in three
// kinds. Kind 1 lives in the horse-mark file of set 1 (bytes 0-5 of the race
// record), kinds 2 and 3 in race-mark files of their own (marks_layout.h).

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "store/store_file.h"

namespace zelq {

// The race's mark; six blanks for an invalid key, a racecourse other than
// 01-10, a race above 12, a kind other than 1-3, a missing file or fewer
// than 6 bytes read.
std::string GetRaceMark(std::string_view raceKey, int kind);
// The 12 marks of the key's day joined (72 bytes, race r at 6(r-1)); blanks
// for an invalid key, a kind other than 1-3 or a missing file.
std::string GetDayRaceMarks(std::string_view raceKey, int kind);

// Creates a kind 2 or 3 file of 12 blank day blocks (written whole through a
// temporary file); false when it exists, its folder cannot be made (shown)
// or the write fails (shown).
bool CreateRaceMarkFile(std::string_view raceKey, int kind);
// Appends blank day blocks to the open kind 2 or 3 file until it covers the
// key's day; false when a write failed.
bool ExtendRaceMarkFile(StoreFile& file, std::string_view raceKey);

// Writes the 6-byte mark (a blank one too; the file is made for it). False
// for an invalid key, a racecourse other than 01-10, a race above 12, a kind
// other than 1-3, a mark that is not 6 bytes (shown) or a failed write
// (shown). With `notify`, a stored mark records the race key and 50 + kind
// as the changed mark and broadcasts kRefreshMarks.
bool SetRaceMark(std::string_view raceKey, std::string_view mark, int kind, bool notify);

// The mark files a run of SetRaceMark calls writes, held open while the
// run lasts: an import of many marks opens each file once, not once per
// mark (the opening and closing were most of a mark's cost). The marks are
// written in place at once, so reads see them as always. One run at a time;
// a run opened while another is open holds nothing.
class RaceMarkFiles {
 public:
  RaceMarkFiles();
  // Closes; a failure is shown.
  ~RaceMarkFiles();
  RaceMarkFiles(const RaceMarkFiles&) = delete;
  RaceMarkFiles& operator=(const RaceMarkFiles&) = delete;
  // Closes every file held; false when a close failed (shown).
  bool Close();

  // For SetRaceMark: the open run's file of `name`, or nullptr when it holds
  // none (or no run is open).
  static StoreFile* Find(std::string_view name);
  // Takes the file opened for writing when a run is open (`file` is then
  // empty); without a run the caller keeps and closes it.
  static void Keep(std::string_view name, std::unique_ptr<StoreFile>& file);
  // Closes and forgets a file whose write failed.
  static void Drop(std::string_view name);

 private:
  std::unordered_map<std::string, std::unique_ptr<StoreFile>> files_;
};

// The race-mark chooser. Its answer is filled with blanks to 6 bytes; a
// blank text part makes it six blanks (a clear). With a race key the mark is
// stored (notify on) and given back only when that worked; without one it is
// given back for the caller to store. Empty when cancelled or not stored.
std::string ChooseRaceMark(std::string_view raceKey, int kind, bool placeX, bool placeY);

}  // namespace zelq
