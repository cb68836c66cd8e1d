#pragma once
// The per-race work of the time-series odds batch outputs, shared by the
// race-day menu (its chosen races) and the race list (the rows of its
// aggregation range). The kinds are the menu items' tags:
//   0-6    the full series of each race as a CSV file in the time-series
//          output folder (0 win, 1 place, 6 win and place, 2 quinella or
//          bracket, 3 bracket fixed 8x8, 5 quinella fixed 18 horses)
//   10-16  the snapshot each PART condition picks, as CSV lines
//          (OddsSeriesCsvLine, kind - 10 as above)
//   50, 55 the same snapshots as the stored odds records (win, place and
//          bracket / quinella)
//   70, 75, 77 the snapshot of the first PART saved as the race's
//          real-time odds file, kind 1 (win, place, bracket), kind 2
//          (quinella) or both
// The PARTs applied are the digits of [ODDS_FILE] OutCondCont, in order; a
// condition of minutes before post counts from the race's post time.

#include <string>
#include <string_view>
#include <vector>

namespace zelq {

class OutputTextFile;

inline bool IsSeriesFullKind(int kind) { return kind >= 0 && kind <= 6; }
inline bool IsSeriesSnapshotKind(int kind) { return (kind >= 10 && kind <= 16) || kind == 50 || kind == 55; }
inline bool IsSeriesRealtimeKind(int kind) { return kind == 70 || kind == 75 || kind == 77; }

// The PARTs to apply: the digits 1-4 of OutCondCont, in order.
std::vector<int> SeriesConditionDigits();

// The race the work reads.
struct SeriesRace {
  std::string raceKey;  // 8 characters
  std::string mmdd;
  int runners = 0;
  std::string postTime;  // "hhmm" or "hh:mm"
};

struct SeriesRaceOutput {
  bool output = false;              // the race counts as output
  std::vector<std::string> lines;   // snapshot kinds: the lines, in PART order
  std::string failedFile;           // real-time kinds: the file that could not be saved
};

// One batch run of `kind`. The condition in use and its start time (shared
// with the odds screens) are put back when the batch ends.
class SeriesBatch {
 public:
  explicit SeriesBatch(int kind);
  ~SeriesBatch();
  SeriesBatch(const SeriesBatch&) = delete;
  SeriesBatch& operator=(const SeriesBatch&) = delete;

  // The work of one race: writes the full series file (kinds 0-6) or the
  // real-time files (70-77; a file that cannot be saved ends with
  // failedFile set and nothing counted), or gives the snapshot lines.
  SeriesRaceOutput Race(const SeriesRace& race);

 private:
  // The snapshot of PART `part` for the race; empty when the condition does
  // not decode or finds none.
  std::string Snapshot(const SeriesRace& race, int part, int betType) const;

  int kind_;
  std::vector<int> parts_;
  int condNo_;
  int startMinutes_;
};

// ---- the steps before the walk ----

// The time-series output folder of kinds 0-6, created on the user's Yes;
// empty after a message or No. `subject` starts the message given when no
// folder is set ("…出力用のフォルダが指定されていません.環境設定で指定して下さい").
std::string SeriesOutputFolder(std::string_view subject);

// Kinds 10-16, 50, 55: the output file chosen in the kind's dialog and
// opened (an existing file defaults to "追加"). False when cancelled or not
// opened (after OpenOutputTextFile's message).
bool OpenSeriesSnapshotFile(int kind, OutputTextFile* out, std::string* fileName);
// The heading line that kinds 10-16 write first when the settings ask
// ("　[設定] CSV形式出力時に項目名を付加する"); empty otherwise.
std::string SeriesSnapshotHeading(int kind);

// Kinds 70-77: whether to make the real-time files from the first PART
// (Yes); false also when OutCondCont names no PART.
bool ConfirmSeriesRealtime(int kind);

}  // namespace zelq
