/*
 * Reads, replaces and deletes the stored line of one race inside its month file. Each operation
 * first checks the race id, then works on the lines of the file loaded whole, and a change is
 * saved before anyone is notified of it. The line itself is treated as opaque text apart from the
 * id at its start.
 */
#include "bets/pmem_store.h"

#include <vector>

#include "app/tvlm.h"
#include "bets/bet_files.h"
#include "bets/me_file.h"
#include "foundation/date_checks.h"
#include "foundation/file_messages.h"
#include "foundation/race_keys.h"

namespace zelq {
namespace {

// The race key of a 16-character race id whose date can name a month file;
// empty otherwise. `show` reports an invalid race key.
std::string PdRaceKeyOf(std::string_view raceId, bool show) {
  // The length is tested first so that a short id is rejected before it is taken apart.
  if (raceId.size() < 16) {
    if (show) IsRaceKeyMsg(raceId);
    return {};
  }
  const std::string key = RaceIdToRaceKey(PartOf(raceId, race_id::Race));
  if (show ? !IsRaceKeyMsg(key) : !IsRaceKey(key)) return {};
  // The date picks the month file, so it must be valid too; a failure here shows no message even
  // with `show` set.
  if (!IsDate8(PartOf(raceId, race_id::Date))) return {};
  return key;
}

}  // namespace

std::string PdCsvFileName(std::string_view raceId) {
  return Vlm().PmemDir + "PD" + std::string(PartOf(raceId, race_id::YearMonth)) + ".CSV";
}

std::string ReadPdCsvLine(std::string_view raceId) {
  if (PdRaceKeyOf(raceId, true).empty()) return {};
  std::vector<std::string> lines;
  if (LoadBetFileLines(PdCsvFileName(raceId), &lines) != BetFileState::kRead) return {};
  const int at = FindBetLine(lines, PartOf(raceId, race_id::Race));
  return at < 0 ? std::string() : lines[at];
}

bool HasBetTickets(std::string_view raceId) {
  if (PdRaceKeyOf(raceId, false).empty()) return false;
  std::vector<std::string> lines;
  if (LoadBetFileLines(PdCsvFileName(raceId), &lines) != BetFileState::kRead) return false;
  return FindBetLine(lines, PartOf(raceId, race_id::Race)) >= 0;
}

bool WritePdCsvLine(std::string_view line) {
  // 17 bytes are the 16 of the id and at least one more. A line break would turn one record into
  // two lines of the file.
  if (line.size() < 17 || line.find_first_of("\r\n") != std::string_view::npos) return false;
  const std::string_view id = PartOf(line, race_id::Race);
  const std::string key = PdRaceKeyOf(id, true);
  if (key.empty()) return false;
  bool added = false;
  if (!PutBetFileLine(Vlm().PmemDir, PdCsvFileName(id), id, line, &added)) return false;
  if (added) NotifyBetsChanged(key);
  return true;
}

bool DeletePdCsvLine(std::string_view raceId) {
  const std::string key = PdRaceKeyOf(raceId, true);
  if (key.empty()) return false;
  const std::string file = PdCsvFileName(raceId);
  std::vector<std::string> lines;
  const BetFileState state = LoadBetFileLines(file, &lines);
  if (state == BetFileState::kMissing) return false;
  // Reported and left alone: saving the lines of a file that could not be read could replace its
  // contents.
  if (state == BetFileState::kUnreadable) {
    ShowSaveFailure(file);
    return false;
  }
  const int at = FindBetLine(lines, PartOf(raceId, race_id::Race));
  if (at < 0) return false;
  lines.erase(lines.begin() + at);
  if (!SaveBetFileLines(Vlm().PmemDir, file, lines)) return false;
  NotifyBetsChanged(key);
  return true;
}

bool DeleteRacePmem(std::string_view raceId) {
  const std::string key = PdRaceKeyOf(raceId, true);
  if (key.empty()) return false;
  bool ok = true;
  const std::string file = PdCsvFileName(raceId);
  std::vector<std::string> lines;
  const BetFileState state = LoadBetFileLines(file, &lines);
  if (state == BetFileState::kUnreadable) {
    ShowSaveFailure(file);
    // The line is looked for first because DeletePdCsvLine returns false when there is none, which
    // does not count as a failure here.
    ok = false;
  } else if (state == BetFileState::kRead &&
             FindBetLine(lines, PartOf(raceId, race_id::Race)) >= 0) {
    ok = DeletePdCsvLine(raceId);
  }
  // Runs even when the month file failed, so that trouble with one file does not keep the race in
  // the other.
  if (ClearMeRace(key, PartOf(raceId, race_id::Month), PartOf(raceId, race_id::Day)) < 0)
    ok = false;
  NotifyBetsChanged(key);
  return ok;
}

}  // namespace zelq
