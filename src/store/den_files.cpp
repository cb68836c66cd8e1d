// Race-card day files: the entry stages of the central races of a day, one
// "R" file of race lines and one "U" file of runner lines (race_text_files.h).
#include "foundation/data_paths.h"
#include "foundation/race_keys.h"
#include "store/race_text_files.h"
#include "store/race_text_lines.h"
#include "store/store_state.h"

namespace zelq {
namespace {

enum class CardLine { kNone, kRemoved, kKept };

// Finds the stored line of the record's race or runner and removes it when
// the record supersedes it: a greater make date and data kind, or, for a
// stored entry stage (kind 1 or 2), a make date at least as new.
template <typename Same>
CardLine RemoveSupersededLine(std::vector<std::string>& lines, std::string_view record,
                              Same same) {
  for (auto it = lines.begin(); it != lines.end(); ++it) {
    if (!same(*it)) continue;
    const char storedKind = race_text::DataKind(*it);
    if (race_text::Precedence(record) > race_text::Precedence(*it) ||
        ((storedKind == '1' || storedKind == '2') &&
         race_text::MakeDate(record) >= race_text::MakeDate(*it))) {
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
  return DenFilePath(PartOf(race_text::RaceIdOf(record), race_id::Date6), kind);
}

}  // namespace

int RaceTextPart::EntDenRA(std::string_view record) {
  if (!record.starts_with("RA")) return -1;
  if (record.size() < race_text::kDenRaceLineLength) return -1;
  const std::string path = DayFile(record, 'R');
  std::vector<std::string> lines;
  if (path.empty() || !race_text::LoadLinesForUpdate(path, &lines)) return -1;
  const std::string_view id = race_text::RaceIdOf(record);
  const CardLine found = RemoveSupersededLine(lines, record, [&](const std::string& line) {
    return line.size() >= race_text::kRaceIdOffset + kRaceIdLength &&
           line[race_text::kRaceIdOffset + kRaceIdLength - 1] == id.back() &&
           race_text::RaceIdOf(line) == id;
  });
  if (found == CardLine::kKept) return 0;
  if (found == CardLine::kNone && IsNotice(race_text::DataKind(record))) return 0;
  lines.emplace_back(record.substr(0, race_text::kDenRaceLineLength));
  return race_text::SaveLines(path, lines) ? 1 : -1;
}

bool RaceTextPart::EntDenSE(std::string_view record) {
  if (!record.starts_with("SE")) return false;
  const size_t needed = race_text::kDenUmaPieces[2][0] + race_text::kDenUmaPieces[2][1];
  if (record.size() < needed) return false;
  const std::string path = DayFile(record, 'U');
  std::vector<std::string> lines;
  if (path.empty() || !race_text::LoadLinesForUpdate(path, &lines)) return false;
  const std::string_view id = race_text::RaceIdOf(record);
  const std::string_view uma = race_text::UmaKeyOf(record);
  const CardLine found = RemoveSupersededLine(lines, record, [&](const std::string& line) {
    return line.size() >= race_text::kUmaKeyOffset + race_text::kUmaKeyLength &&
           line[race_text::kUmaKeyOffset + race_text::kUmaKeyLength - 1] == uma.back() &&
           race_text::UmaKeyOf(line) == uma && race_text::RaceIdOf(line) == id;
  });
  if (found == CardLine::kKept) return true;
  if (found == CardLine::kNone && IsNotice(race_text::DataKind(record))) return true;
  std::string line;
  line.reserve(race_text::kDenUmaLineLength);
  for (const auto& piece : race_text::kDenUmaPieces) line += record.substr(piece[0], piece[1]);
  lines.push_back(std::move(line));
  return race_text::SaveLines(path, lines);
}

std::string RaceTextPart::ReadDenRaceRecord(std::string_view raceId) {
  const std::string_view id = raceId.substr(0, kRaceIdLength);
  if (id.size() < kRaceIdLength) return {};
  for (std::string& line : race_text::LoadLines(DenFilePath(PartOf(id, race_id::Date6), 'R'))) {
    if (race_text::RaceIdOf(line) == id) return std::move(line);
  }
  return {};
}

}  // namespace zelq
