// Race-card day files: the entry stages of the central races of a day, one
// "R" file of race lines and one "U" file of runner lines (race_text_files.h).
#include "foundation/data_paths.h"
#include "foundation/race_keys.h"
#include "store/race_text_files.h"
#include "store/race_text_lines.h"
#include "store/store_state.h"

namespace zelq {
namespace {

using namespace race_text;

enum class CardLine { kNone, kRemoved, kKept };

// Finds the stored line of the record's race or runner and removes it when
// the record supersedes it: a greater make date and data kind, or, for a
// stored entry stage (kind 1 or 2), a make date at least as new.
template <typename Same>
CardLine RemoveSupersededLine(std::vector<std::string>& lines, std::string_view record,
                              Same same) {
  for (auto it = lines.begin(); it != lines.end(); ++it) {
    if (!same(*it)) continue;
    const char storedKind = DataKind(*it);
    if (Precedence(record) > Precedence(*it) ||
        ((storedKind == '1' || storedKind == '2') && MakeDate(record) >= MakeDate(*it))) {
      lines.erase(it);
      return CardLine::kRemoved;
    }
    return CardLine::kKept;
  }
  return CardLine::kNone;
}

bool IsNotice(char kind) { return kind == '0' || kind == '9'; }

// The file of the race id's day ("yymmdd" at id positions 3-8).
std::string DayFile(std::string_view record, char kind) {
  return DenFilePath(PartOf(RaceIdOf(record), race_id::Date6), kind);
}

}  // namespace

int RaceTextPart::EntDenRA(std::string_view record) {
  if (!record.starts_with("RA")) return -1;
  if (record.size() < kDenRaceLineLength) return -1;
  const std::string path = DayFile(record, 'R');
  std::vector<std::string> lines;
  if (path.empty() || !LoadLinesForUpdate(path, &lines)) return -1;
  const std::string_view id = RaceIdOf(record);
  const CardLine found = RemoveSupersededLine(lines, record, [&](const std::string& line) {
    return line.size() >= kRaceIdOffset + kRaceIdLength &&
           line[kRaceIdOffset + kRaceIdLength - 1] == id.back() && RaceIdOf(line) == id;
  });
  if (found == CardLine::kKept) return 0;
  if (found == CardLine::kNone && IsNotice(DataKind(record))) return 0;
  lines.emplace_back(record.substr(0, kDenRaceLineLength));
  return SaveLines(path, lines) ? 1 : -1;
}

bool RaceTextPart::EntDenSE(std::string_view record) {
  if (!record.starts_with("SE")) return false;
  const size_t needed = kDenUmaPieces[2][0] + kDenUmaPieces[2][1];
  if (record.size() < needed) return false;
  const std::string path = DayFile(record, 'U');
  std::vector<std::string> lines;
  if (path.empty() || !LoadLinesForUpdate(path, &lines)) return false;
  const std::string_view id = RaceIdOf(record);
  const std::string_view uma = UmaKeyOf(record);
  const CardLine found = RemoveSupersededLine(lines, record, [&](const std::string& line) {
    return line.size() >= kUmaKeyOffset + kUmaKeyLength &&
           line[kUmaKeyOffset + kUmaKeyLength - 1] == uma.back() && UmaKeyOf(line) == uma &&
           RaceIdOf(line) == id;
  });
  if (found == CardLine::kKept) return true;
  if (found == CardLine::kNone && IsNotice(DataKind(record))) return true;
  std::string line;
  line.reserve(kDenUmaLineLength);
  for (const auto& piece : kDenUmaPieces) line += record.substr(piece[0], piece[1]);
  lines.push_back(std::move(line));
  return SaveLines(path, lines);
}

std::string RaceTextPart::ReadDenRaceRecord(std::string_view raceId) {
  const std::string_view id = raceId.substr(0, kRaceIdLength);
  if (id.size() < kRaceIdLength) return {};
  for (std::string& line : LoadLines(DenFilePath(PartOf(id, race_id::Date6), 'R'))) {
    if (RaceIdOf(line) == id) return std::move(line);
  }
  return {};
}

}  // namespace zelq
