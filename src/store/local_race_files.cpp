// Local and overseas race files: race and runner lines of local racecourses
// by month and racecourse, and of overseas races by year (race_text_files.h).
#include "foundation/data_paths.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "store/race_text_files.h"
#include "store/race_text_lines.h"
#include "store/store_state.h"

namespace zelq {
namespace {

// The racecourse code of a race id (positions 9-10) as a number.
int RacecourseOf(std::string_view raceId) { return StrToIntZ(PartOf(raceId, race_id::Place)); }

// An overseas race id: its racecourse code begins with a letter A-Z.
bool IsOverseasId(std::string_view raceId) {
  return raceId.size() >= 9 && raceId[8] >= 'A' && raceId[8] <= 'Z';
}

// One race text file: its path for a race id and kind, and how a runner line
// is identified.
struct FileFamily {
  std::string (*path)(std::string_view raceId, char kind);
  bool overseas;
};

const FileFamily kLocal{&LocalRaceFilePath, false};
const FileFamily kOverseas{&OverseasFilePath, true};

bool SameRunner(const FileFamily& family, std::string_view line, std::string_view record) {
  if (line.size() < race_text::kUmaKeyOffset + race_text::kUmaKeyLength || !line.starts_with("SE"))
    return false;
  if (line[race_text::kUmaKeyOffset + race_text::kUmaKeyLength - 1] !=
      record[race_text::kUmaKeyOffset + race_text::kUmaKeyLength - 1]) {
    return false;
  }
  if (race_text::RaceIdOf(line) != race_text::RaceIdOf(record)) return false;
  if (family.overseas) {
    return line.substr(race_text::kUmabanOffset, race_text::kUmabanKettoLength) ==
           record.substr(race_text::kUmabanOffset, race_text::kUmabanKettoLength);
  }
  return race_text::UmaKeyOf(line) == race_text::UmaKeyOf(record);
}

// Stores a race record: 1 stored or removed, 0 the stored line is as new,
// -1 not stored (too short, or its file could not be read or saved). REQUIRES: the record is an RA
// record of the family.
int EnterRace(const FileFamily& family, std::string_view record) {
  if (record.size() < race_text::kRaceLineLength) return -1;
  const std::string_view id = race_text::RaceIdOf(record);
  const std::string path = family.path(id, 'R');
  std::vector<std::string> lines;
  if (path.empty() || !race_text::LoadLinesForUpdate(path, &lines)) return -1;
  bool changed = false;
  for (auto it = lines.begin(); it != lines.end(); ++it) {
    const bool comparable = family.overseas || (it->size() > 20 && (*it)[18] == id[7]);
    if (!comparable || race_text::RaceIdOf(*it) != id) continue;
    if (race_text::MakeDate(record) <= race_text::MakeDate(*it)) return 0;
    lines.erase(it);
    changed = true;
    break;
  }
  if (race_text::DataKind(record) != '0') {
    lines.emplace_back(record.substr(0, race_text::kRaceLineLength));
    changed = true;
  }
  if (changed && !race_text::SaveLines(path, lines)) return -1;
  return 1;
}

// Stores a runner record, with the results of EnterRace. REQUIRES: the record is an SE record of
// the family.
int EnterRunner(const FileFamily& family, std::string_view record) {
  if (record.size() < race_text::kUmaLineLength) return -1;
  const std::string path = family.path(race_text::RaceIdOf(record), 'U');
  std::vector<std::string> lines;
  if (path.empty() || !race_text::LoadLinesForUpdate(path, &lines)) return -1;
  const bool deletion = race_text::DataKind(record) == '0';
  bool changed = false;
  for (auto it = lines.begin(); it != lines.end(); ++it) {
    if (!SameRunner(family, *it, record)) continue;
    if (!deletion && race_text::MakeDate(record) <= race_text::MakeDate(*it)) return 0;
    lines.erase(it);
    changed = true;
    break;
  }
  if (!deletion) {
    lines.emplace_back(record.substr(0, race_text::kUmaLineLength));
    changed = true;
  }
  if (changed && !race_text::SaveLines(path, lines)) return -1;
  return 1;
}

std::string ReadRaceLine(const FileFamily& family, std::string_view raceId) {
  const std::string_view id = raceId.substr(0, kRaceIdLength);
  for (std::string& line : race_text::LoadLines(family.path(raceId, 'R'))) {
    if (race_text::RaceIdOf(line) == id) return std::move(line);
  }
  return {};
}

// The runner lines of a race that are not deletions, each followed by CR LF
// when `all`, else only the first whose horse key (and, given an 18-character
// id of an overseas race, horse number) matches.
std::string ReadRunnerLines(const FileFamily& family, std::string_view raceId,
                            std::string_view umaKey, bool all) {
  const std::string_view id = raceId.substr(0, kRaceIdLength);
  const bool byUmaban = family.overseas && raceId.size() == 18;
  std::string out;
  for (const std::string& line : race_text::LoadLines(family.path(raceId, 'U'))) {
    if (race_text::DataKind(line) == '0' || race_text::RaceIdOf(line) != id) continue;
    if (all) {
      out += line;
      out += "\r\n";
      continue;
    }
    if (race_text::UmaKeyOf(line) != umaKey) continue;
    if (byUmaban && line.substr(race_text::kUmabanOffset, 2) != PartOf(raceId, race_id::Umaban))
      continue;
    return line;
  }
  return out;
}

}  // namespace

int RaceTextPart::EntLocalRA(std::string_view record) {
  if (!record.starts_with("RA") || RacecourseOf(race_text::RaceIdOf(record)) <= 10) return -1;
  return EnterRace(kLocal, record);
}

int RaceTextPart::EntKaigaiRA(std::string_view record) {
  if (!record.starts_with("RA") || !IsOverseasId(race_text::RaceIdOf(record))) return -1;
  return EnterRace(kOverseas, record);
}

int RaceTextPart::EntLocalSE(std::string_view record) {
  if (!record.starts_with("SE") || RacecourseOf(race_text::RaceIdOf(record)) < 11) return -1;
  return EnterRunner(kLocal, record);
}

int RaceTextPart::EntKaigaiSE(std::string_view record) {
  if (!record.starts_with("SE") || !IsOverseasId(race_text::RaceIdOf(record))) return -1;
  return EnterRunner(kOverseas, record);
}

std::string RaceTextPart::ReadLocalRaceRecord(std::string_view raceId) {
  return ReadRaceLine(kLocal, raceId);
}

std::string RaceTextPart::ReadLocalRaceUma(std::string_view raceId, std::string_view umaKey) {
  return ReadRunnerLines(kLocal, raceId, umaKey, false);
}

std::string RaceTextPart::ReadLocalRaceUmas(std::string_view raceId) {
  return ReadRunnerLines(kLocal, raceId, {}, true);
}

std::string RaceTextPart::ReadKaigaiRaceRecord(std::string_view raceId) {
  return ReadRaceLine(kOverseas, raceId);
}

std::string RaceTextPart::ReadKaigaiRaceUma(std::string_view raceId, std::string_view umaKey) {
  return ReadRunnerLines(kOverseas, raceId, umaKey, false);
}

std::string RaceTextPart::ReadKaigaiRaceUmas(std::string_view raceId) {
  return ReadRunnerLines(kOverseas, raceId, {}, true);
}

}  // namespace zelq
