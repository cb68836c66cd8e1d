/*
 * Picks one snapshot from a race's stored odds series, or writes the whole series as CSV. The bet
 * type is settled first, because it decides which of the two files is read and which record digit
 * its lines must carry. ReadSeriesFile then loads all lines, oldest first, and PickSeriesLine
 * applies the timing method and returns an index, with -1 for no match. The pickers rely on that
 * order of the lines, and nearly every path skips deleted and cancelled records through Usable.
 */
#include "intake/odds/series_odds.h"

#include <cmath>

#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/date_steps.h"
#include "foundation/day_numbers.h"
#include "foundation/folder_ops.h"
#include "foundation/folder_path.h"
#include "foundation/jv_layouts_odds.h"
#include "foundation/number_parse.h"
#include "foundation/odds_series_csv.h"
#include "foundation/output_files.h"
#include "foundation/race_keys.h"
#include "foundation/record_fields.h"
#include "foundation/shared_state.h"
#include "foundation/text_files.h"
#include "intake/odds/sale_rules.h"

namespace zelq {

namespace {

// Type 2 becomes 4 when the race sold quinella, which moves the read from the JT to the JU file;
// otherwise it stays 2 and means bracket quinella.
int SeriesType(std::string_view raceKey, int runners, int betType) {
  return betType == 2 && IsUmarenSold(raceKey, runners) ? 4 : betType;
}

// 0 the JT file, 1 the JU file.
int SeriesPart(int betType) { return betType == 4 || betType == 5 ? 1 : 0; }

char DataKind(std::string_view line) { return jv::DataKubunOf(line); }

bool Usable(std::string_view line, char digit) {
  const char k = DataKind(line);
  return line.size() > 2 && line[0] == 'O' && line[1] == digit && k != '0' && k != '9';
}

bool IsFinal(std::string_view line) {
  const char k = DataKind(line);
  return k == '3' || k == '4' || k == '5';
}

template <class Kind>
int64_t Total(std::string_view line, const jv::Field<Kind>& f) {
  return StrToInt64Z(jv::RecordView<Kind>(line).Text(f));
}

// The vote total that method 5 measures a line by.
int64_t VotesOf(std::string_view line, int betType) {
  // The line must be of the record kind the type belongs to: O2 for types 4 and 5, O1 for the
  // others.
  switch (betType) {
    case 0: return Total(line, jv::O1::TotalHyoTansyo);
    case 1: return Total(line, jv::O1::TotalHyoFukusyo);
    case 2:
    case 3: return Total(line, jv::O1::TotalHyoWakuren);
    case 4:
    case 5: return Total(line, jv::O2::TotalHyoUmaren);
    // Type 6 measures win and place votes together, since it covers both bets.
    case 6: return Total(line, jv::O1::TotalHyoTansyo) + Total(line, jv::O1::TotalHyoFukusyo);
    default: return 0;
  }
}

// The usable line before line i, -1 when none.
int UsableBefore(const std::vector<std::string>& lines, char digit, int i) {
  for (int j = i - 1; j >= 0; --j) {
    if (Usable(lines[static_cast<size_t>(j)], digit)) return j;
  }
  return -1;
}

// Methods 3, 4, 5 and 7: the line whose number reaches the sought value.
int PickByMeasure(const std::vector<std::string>& lines, char digit, std::string_view date6,
                  const SeriesPick& pick, int betType) {
  const int n = static_cast<int>(lines.size());
  double sought = pick.value;
  std::string day;
  if (pick.method == 5) {
    // A share of the final votes can be worked out only when the last line holds final odds; an
    // interim last line or a zero total gives no pick.
    const std::string& last = lines.back();
    if (!Usable(last, digit) || !IsFinal(last)) return -1;
    const int64_t total = VotesOf(last, betType);
    if (total == 0) return -1;
    // With 250 final votes and 5 per cent the product is 12.5: choice 1 seeks 12, choice 2 seeks
    // 13, and the rest seek 12, the even neighbour. Adding 0.99 rather than 1 keeps a whole
    // product as it is.
    const double product = static_cast<double>(total) / 100.0 * pick.value;
    sought = pick.choice == 1   ? std::floor(product)
             : pick.choice == 2 ? std::floor(product + 0.99)
                                : std::nearbyint(product);  // halves to even
  } else if (pick.method == 7) {
    day = PrevDayYymmdd(date6);
    // Lines carry the day as "mmdd", so the year is cut off; 240601 is compared as 0601.
    day = day.size() == 6 ? day.substr(2, 4) : std::string();
  } else {
    day = std::string(date6.substr(2, 4));
  }
  double lastBelow = -1;
  bool below = false;
  for (int i = 0; i < n; ++i) {
    const std::string& line = lines[static_cast<size_t>(i)];
    if (!Usable(line, digit)) continue;
    double h;
    if (pick.method == 5) {
      h = static_cast<double>(VotesOf(line, betType));
    } else {
      const jv::O1View head(line);
      if (head.Text(kAnnouncedDay) != day) continue;
      h = ParseHhmm(head.Text(kAnnouncedTime));
    }
    // An exact match wins under every choice, and the earliest such line is taken.
    if (h == sought) return i;
    if (h < sought) {
      lastBelow = h;
      below = true;
      continue;
    }
    // This is the first line past the sought value, and the choice settles the pick here without
    // reading further.
    switch (pick.choice) {
      case 2: return i;
      // UsableBefore does not compare days, so the line may be from an earlier day; with no usable
      // line before, the result is -1.
      case 1: return UsableBefore(lines, digit, i);
      case 0: {
        // Seeking 600 (10:00) between 595 and 610, the distances 5 and 10 pick the earlier line;
        // between 590 and 610 the tie picks the later.
        if (!below || sought - lastBelow >= h - sought) return i;
        const int before = UsableBefore(lines, digit, i);
        return before >= 0 ? before : i;
      }
      default: return -1;
    }
  }
  // A series that ends before reaching the sought value gives no pick, whatever the choice.
  return -1;
}

// Method 6: value snapshots before the final odds.
int PickBeforeFinal(const std::vector<std::string>& lines, char digit, int value) {
  bool finalSeen = false;
  // The walk goes back through the final lines to the newest interim line and counts from there.
  // With ten lines, only index 9 final and value 3, it stops at index 8 and returns 6. With value
  // 9 the loop ends right after index 9 and the result is 0, the same line the count would give.
  for (int i = static_cast<int>(lines.size()) - 1; i >= value && i >= 0; --i) {
    const std::string& line = lines[static_cast<size_t>(i)];
    if (!Usable(line, digit)) continue;
    if (IsFinal(line)) {
      finalSeen = true;
    } else if (finalSeen) {
      const int j = i - (value - 1);
      return j >= 0 && j < static_cast<int>(lines.size()) ? j : -1;
    }
  }
  return finalSeen ? 0 : -1;
}

// Types 2, 4 and 5 all fall to 'R', so a type 2 file has the same name whether it holds quinella
// or bracket quinella.
char FileLetter(int betType) {
  switch (betType) {
    case 0: return 'T';
    case 1: return 'F';
    case 3: return 'W';
    case 6: return 'D';
    default: return 'R';
  }
}

}  // namespace

bool ReadSeriesFile(std::string_view raceId, int part, std::vector<std::string>& lines) {
  const std::string path = JiOddsFilePath(raceId, part);
  lines.clear();
  // The caller's lines are already cleared, so a missing file never leaves an earlier race's lines
  // behind.
  if (path.empty() || !Shared().files().Stat(SjisToPath(path)).exists) return false;
  return AppendFileToStrings(&lines, path, false) && !lines.empty();
}

int PickSeriesLine(const std::vector<std::string>& lines, char digit, std::string_view date6,
                   const SeriesPick& pick, int betType) {
  const int n = static_cast<int>(lines.size());
  if (n == 0) return -1;
  switch (pick.method) {
    case 0: return Usable(lines.back(), digit) && IsFinal(lines.back()) ? n - 1 : -1;
    case 1:
    case 2: {
      if (pick.value < 1 || pick.value > n) return -1;
      // Value 1 is the first line for method 1 and the last for method 2. Unusable lines count as
      // positions, and landing on one gives -1 rather than a neighbour.
      const int i = pick.method == 1 ? pick.value - 1 : n - pick.value;
      return Usable(lines[static_cast<size_t>(i)], digit) ? i : -1;
    }
    case 3:
    case 4:
    case 5:
    case 7: return PickByMeasure(lines, digit, date6, pick, betType);
    case 6: return PickBeforeFinal(lines, digit, pick.value);
    default: return -1;
  }
}

std::string ReadJikeiOdds(std::string_view raceKey, std::string_view mmdd, const SeriesPick& pick,
                          int runners, int betType) {
  if (pick.method == 8) return {};
  // This must come before SeriesPart, as the change from 2 to 4 changes the file.
  betType = SeriesType(raceKey, runners, betType);
  const int part = SeriesPart(betType);
  const std::string raceId = RaceKeyToRaceId(raceKey, mmdd);
  std::vector<std::string> lines;
  if (raceId.size() < 8 || !ReadSeriesFile(raceId, part, lines)) return {};
  const int i =
      PickSeriesLine(lines, part == 0 ? '1' : '2', PartOf(raceId, race_id::Date6), pick, betType);
  if (i < 0) return {};
  // A pick from the JU file, or no pick, leaves the earlier number standing.
  if (part == 0) Shared().JikeiPickedIndex = i + 1;
  return lines[static_cast<size_t>(i)];
}

bool WriteJikeiOddsCsv(std::string_view raceKey, std::string_view mmdd, int betType, int runners,
                       std::string_view fileName) {
  if (!IsRaceKey(raceKey)) return false;
  betType = SeriesType(raceKey, runners, betType);
  const int part = SeriesPart(betType);
  const std::string folder = Shared().JikeiretsuOutputDir;
  const std::string raceId = RaceKeyToRaceId(raceKey, mmdd);
  std::vector<std::string> lines;
  // All inputs are checked before any output, so a missing series does not touch an existing CSV.
  if (raceId.empty() || folder.empty() || !FolderExists(folder) || !ReadSeriesFile(raceId, part, lines)) {
    return false;
  }
  const char digit = part == 0 ? '1' : '2';
  std::vector<std::string> out;
  if (Shared().OddsFile.OddsFileFlag.IsOn(17)) {
    std::string header = OddsSeriesCsvLine("", betType + 100, runners);
    if (!header.empty()) out.push_back(std::move(header));
  }
  for (const std::string& line : lines) {
    // The bet type passed on is the settled one, matching the file the lines came from.
    if (Usable(line, digit)) out.push_back(OddsSeriesCsvLine(line, betType, runners));
  }
  std::string target(fileName);
  if (target.empty()) {
    target = AddBackslash(folder) + "J" + FileLetter(betType) + std::string(raceKey) + ".CSV";
  }
  if (!SaveStringsToFile(out, target)) return false;
  // Only a name given by the caller enters the history; the built name does not.
  if (!fileName.empty()) AddOutputFileHistory(fileName);
  return true;
}

std::string LastSeriesLine(std::string_view raceId, int part) {
  std::vector<std::string> lines;
  if (!ReadSeriesFile(raceId, part, lines)) return {};
  for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
    if (Usable(*it, part == 0 ? '1' : '2')) return *it;
  }
  return {};
}

SeriesWinOdds GetLastJikeiTanOdds(std::string_view runnerKey, std::string_view mmdd) {
  const int n = runnerKey.size() >= 10 ? StrToIntZ(PartOf(runnerKey, race_key::Umaban)) : 0;
  // The number is checked first because n - 1 is the index into the record's win odds.
  if (n < 1 || n > 18) return {-1, 0};
  std::vector<std::string> lines;
  if (!ReadSeriesFile(RaceKeyToRaceId(PartOf(runnerKey, race_key::Race), mmdd), 0, lines))
    return {-1, 0};
  for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
    if (!Usable(*it, '1')) continue;
    const jv::O1View o1(*it);
    const int odds = o1.Int(jv::O1::OddsTansyoOdds, n - 1);
    // A line without odds for this horse is passed over for an older one, so the result may
    // predate the newest snapshot. Odds and popularity come from the same line.
    if (odds > 0) return {odds, o1.Int(jv::O1::OddsTansyoNinki, n - 1)};
  }
  return {0, 0};
}

}  // namespace zelq
