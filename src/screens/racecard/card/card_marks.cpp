// Horse marks on the race card: read once per race and mark set, set per
// runner, and the marks and forecast comments given before the draw taken
// over once the horses have numbers.
#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/file_ops.h"
#include "foundation/str_format.h"
#include "screens/racecard/card/card_race_card.h"
#include "userdata/comment_stores.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_lines.h"
#include "userdata/marks_paths.h"
#include "userdata/marks_race.h"

namespace zelq {
namespace {

// A horse-mark record holds the race mark in bytes 1-6 and two bytes per
// horse number 1 to 18 in bytes 7-42; a horse beyond 18 has no place in it.
constexpr int kMarkRecordHorses = 18;
constexpr size_t kMarkRecordSize = 6 + 2 * kMarkRecordHorses;

bool HasMark(const FixedText<2>& mark) { return !mark.empty() && mark != "  "; }

// A stored mark as the row keeps it: empty reads as two blanks.
FixedText<2> RowMark(const std::string& mark) { return mark.empty() ? "  " : mark; }

bool FileExists(const std::string& name) {
  return !name.empty() && Shared().files().Stat(SjisToPath(name)).exists;
}

std::string UmaNoKey(const std::string& raceKey, int n) { return raceKey + StrFormat("%2.2d", n); }

}  // namespace

std::array<std::string, 9> RaceCard::ReadMarkRecords() const {
  std::array<std::string, 9> records;
  for (int set = 1; set <= 8; ++set) {
    if (set > 1 && (kind != kCardNormal || !UmaMarkSetInUse(set))) continue;
    records[static_cast<size_t>(set)] = ReadUmaMarkRecord(raceKey, set);
  }
  return records;
}

void RaceCard::SetRowMarks(O_UD& row, int n, const std::array<std::string, 9>& records) const {
  for (int set = 1; set <= 8; ++set) {
    if (!UmaMarkSetInUse(set)) continue;
    FixedText<2>& mark = row.OUUmaMark[static_cast<size_t>(set - 1)];
    if (kind == kCardEntryList) {
      mark = RowMark(GetVdumUmaMark(raceKey, row.OUIndex.UXCode, set));
      continue;
    }
    const std::string& r = records[static_cast<size_t>(set)];
    const size_t at = 6 + 2 * static_cast<size_t>(n - 1);
    mark = n >= 1 && n <= kMarkRecordHorses && r.size() >= kMarkRecordSize ? r.substr(at, 2) : "  ";
  }
}

void RaceCard::SetTokuRowMarks(O_UD& row) const {
  for (int set = 1; set <= 8; ++set) {
    if (!UmaMarkSetInUse(set)) continue;
    row.OUUmaMark[static_cast<size_t>(set - 1)] =
        RowMark(GetTkUmaMark(raceKey, row.OUIndex.UXCode, set));
  }
}

void RaceCard::ReloadHorseMarks() {
  if (kind == kCardVirtual || (kind == kCardTokubetsu && runners.empty())) return;
  const std::array<std::string, 9> records = ReadMarkRecords();
  for (size_t i = 0; i < runners.size(); ++i) {
    if (kind == kCardTokubetsu) {
      SetTokuRowMarks(runners[i]);
    } else {
      SetRowMarks(runners[i], static_cast<int>(i) + 1, records);
    }
  }
  if (view_ != nullptr) view_->RefreshGrids();
  if (day != nullptr && raceIndex >= 0 && kind != kCardTokubetsu) {
    day->SetRaceMarks(raceIndex,
                      {GetRaceMark(raceKey, 1), GetRaceMark(raceKey, 2), GetRaceMark(raceKey, 3)});
  }
}

void RaceCard::TakeOverVdumMarks() {
  if (kind != kCardNormal || runners.empty()) return;
  for (int set = 1; set <= 8; ++set) {
    if (!UmaMarkSetInUse(set)) continue;
    const std::string file = VdumMarkFileName(raceKey, set);
    if (!FileExists(file)) continue;
    // The file goes only when every mark it gave was stored, so a failed
    // write loses no mark given before the draw.
    bool stored = true;
    for (size_t i = 0; i < runners.size(); ++i) {
      O_UD& row = runners[i];
      FixedText<2>& mark = row.OUUmaMark[static_cast<size_t>(set - 1)];
      if (HasMark(mark) || row.OUIndex.UXCode.empty()) continue;
      const std::string given = GetVdumUmaMark(raceKey, row.OUIndex.UXCode, set);
      if (given.empty() || given == "  ") continue;
      if (i >= kMarkRecordHorses) {
        stored = false;  // no place for it in the race's record: the file stays
      } else if (SetUmaMark(UmaNoKey(raceKey, static_cast<int>(i) + 1), given, false, set)) {
        // The change notice may have reloaded the marks already.
        runners[i].OUUmaMark[static_cast<size_t>(set - 1)] = given;
      } else {
        stored = false;
      }
    }
    if (stored) DeleteFileForce(file);
  }
}

void RaceCard::TakeOverVdumComments() {
  if (kind != kCardNormal || runners.empty()) return;
  const std::string file = VdumCommentFileName(raceKey);
  if (!FileExists(file)) return;
  bool stored = true;
  for (size_t i = 0; i < runners.size(); ++i) {
    const O_UD& row = runners[i];
    if (row.OUIndex.UXCode.empty()) continue;
    const std::string comment = GetVdumComment(raceKey, row.OUIndex.UXCode);
    if (comment.empty()) continue;
    stored = SetYosKekComment(UmaNoKey(raceKey, static_cast<int>(i) + 1), comment, 0, false) &&
             stored;
  }
  if (stored) DeleteFileForce(file);
  if (view_ != nullptr) view_->RefreshGrids();
}

}  // namespace zelq
