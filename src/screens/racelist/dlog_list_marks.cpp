/*
 * Copies stored marks back into rows already loaded in the list. RefreshListMarks first rejects a
 * slot it does not handle, then passes the matching rows, and the matching previous-run entries
 * when a race key is given, to one MarkReader. The reader holds the record of the last race seen,
 * so neighbouring rows of one race share a single store read.
 */
#include "screens/racelist/dlog_list_marks.h"

#include <string>

#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "screens/racelist/dlog_list_columns.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_race.h"

namespace zelq {
namespace {

constexpr int kMarkRecordHorses = 18;

// Reads each race's record once while its rows follow one another.
class MarkReader {
 public:
  explicit MarkReader(int slot) : slot_(slot) {}
  void Write(OS_UD& run) {
    const std::string key = RunRaceKey(run);
    if (key != key_) {
      key_ = key;
      // Slots from 51 up are race marks, numbered from 1 in the store: slot 51 reads number 1 and
      // fills element 0.
      record_ = slot_ >= 51 ? GetRaceMark(key, slot_ - 50) : ReadUmaMarkRecord(key, slot_);
    }
    if (slot_ >= 51) {
      run.OSRaceMark[static_cast<size_t>(slot_ - 51)] = std::string_view(record_).substr(0, 6);
      return;
    }
    const int horse = StrToIntZ(run.OSUmaban.view());
    const size_t at = static_cast<size_t>(horse) * 2 + 4;
    std::string mark = "  ";
    // Horse 1 sits at byte 6 and horse 18 at byte 40. A number out of range or a record too short
    // yields two blanks, which replace the row's old mark.
    if (horse >= 1 && horse <= kMarkRecordHorses && at + 2 <= record_.size()) mark = record_.substr(at, 2);
    run.OSUmaMark[static_cast<size_t>(slot_ - 1)] = mark;
  }

 private:
  int slot_;
  std::string key_, record_;
};

bool MarkRowMatches(const OS_UD& run, std::string_view raceKey) {
  if (raceKey.empty()) return true;
  return RunRaceKey(run) == PartOf(raceKey, race_key::Race);
}

}  // namespace

bool RefreshListMarks(std::vector<OS_UD>& rows, std::vector<OS_UD>* zenRows, int zenLoaded,
                      std::string_view raceKey, int slot) {
  const bool raceMark = slot >= 51 && slot <= 53;
  const bool horseMark = slot >= 1 && slot <= 8 && ListMarkSetInUse(slot);
  if (!raceMark && !horseMark) return false;
  bool wrote = false;
  MarkReader reader(slot);
  for (OS_UD& r : rows) {
    if (!MarkRowMatches(r, raceKey)) continue;
    reader.Write(r);
    // Set for each row written, even when the stored mark equals the one it had.
    wrote = true;
  }
  if (zenLoaded != 0 && zenRows != nullptr && !raceKey.empty()) {
    for (OS_UD& z : *zenRows) {
      if (z.OSStatus != kRunLoaded || !MarkRowMatches(z, raceKey)) continue;
      reader.Write(z);
      wrote = true;
    }
  }
  return wrote;
}

}  // namespace zelq
