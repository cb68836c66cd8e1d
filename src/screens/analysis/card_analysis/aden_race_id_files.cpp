/*
 * Writes the race ids of the past runs of the runners on show as text files, either one line per
 * runner or one line per pair of past and current race. The click handler checks the request, asks
 * for a file name and passes the text of one builder to the file. The builders share the same walk
 * over the grid rows and the same source of ids, and write each id in the new 18-character style
 * or as the older 10-character key.
 */
#include "screens/analysis/card_analysis/aden_race_id_files.h"

#include "app/tvlm.h"
#include "foundation/code_chars.h"
#include "foundation/data_paths.h"
#include "foundation/file_chooser.h"
#include "foundation/messages.h"
#include "foundation/output_files.h"
#include "foundation/output_ids.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/uma_keys.h"
#include "foundation/year_window.h"
#include "screens/analysis/card_analysis/aden_item_text.h"
#include "screens/analysis/card_analysis/aden_settings.h"
#include "store/store_state.h"

namespace zelq {
namespace {

constexpr size_t kAriIdSize = 18;

// Lines end in CR LF whichever builder writes them.
void AriLine(std::string& out, std::string_view line) {
  out += line;
  out += "\r\n";
}

std::string AriRuns(const CardAnalysis& a, const TADen& d, const AdenRunIdsOf& runs) {
  return AdenRunIds(a, d, runs);
}

// The race key of 8 characters plus a two-digit horse number, the same 10-character shape that
// RaceIdToRaceKey gives for past runs.
std::string AriRunnerKey(const CardAnalysis& a, const TADen& d) {
  return AdenRaceKey(a, d) + StrFormat("%2.2d", d.Umaban);
}

// The current id: the new-style race id built from the runner, or its key.
std::string AriCurrentId(const CardAnalysis& a, const TADen& d, bool newId) {
  if (!newId) return RaceIdForCsv(AriRunnerKey(a, d));
  // The parts follow the order of the stored ids: 8-digit date, place, meeting, day, race and
  // horse number, 18 characters together.
  return RaceIdForCsv(Date6To8(a.YearYY + d.MonthDay) + d.Place + CodeCharToNumStr(d.Kai) +
                      CodeCharToNumStr(d.Nichi) + d.RaceNo + StrFormat("%2.2d", d.Umaban));
}

// Past run i (from 0) as written: the id, or its 10-character key; empty
// when missing or, without the new style, when it gives no key.
std::string AriPastId(const std::string& ids, size_t i, bool newId) {
  // Covers a missing run as well as a cut-off id at the end, and keeps substr from starting past
  // the end of the string.
  if ((i + 1) * kAriIdSize > ids.size()) return {};
  const std::string id = ids.substr(i * kAriIdSize, kAriIdSize);
  if (newId) return RaceIdForCsv(id);
  const std::string key = RaceIdToRaceKey(id);
  return key.size() == 10 ? RaceIdForCsv(key) : std::string();
}

std::string AriHorseId(const TADen& d) {
  return UmaIdForCsv(UmaKeyToKettoNum(d.Uma.UXCode.view()));
}

// Follows the rows of the grid, numbered from 1, so the file has the order the user sees. Rows
// that lead to no runner are skipped.
template <class Each>
void AriRows(const CardAnalysis& a, Each each) {
  for (int r = 1; r <= a.RowCount(); ++r) {
    const int at = a.RowToRunner(r);
    if (at >= 0) each(a.Runners[static_cast<size_t>(at)]);
  }
}

}  // namespace

// A function handed in replaces the store as the source of ids; an empty one means the store is
// asked for the runs before the runner's race day.
std::string AdenRunIds(const CardAnalysis& a, const TADen& d, const AdenRunIdsOf& runs) {
  if (runs) return runs(a, d);
  std::string ids;
  Store().GetUmaRaceKeysBefore(a.YearYY + d.MonthDay, d.Uma.UXCode.view(), ids);
  return ids;
}

std::string AdenPast5RaceIds(const CardAnalysis& a, bool newId, const AdenRunIdsOf& runs) {
  std::string out;
  AriRows(a, [&](const TADen& d) {
    const std::string ids = AriRuns(a, d, runs);
    std::string horse = AriHorseId(d);
    // Ten blanks keep the width of the horse id column when the horse has none.
    if (horse.empty()) horse = std::string(10, ' ');
    std::string line = AriCurrentId(a, d, newId) + "," + horse;
    // Five columns are written whatever the career: a horse with two runs gets three empty ones.
    for (size_t i = 0; i < 5; ++i) line += "," + AriPastId(ids, i, newId);
    AriLine(out, line);
  });
  return out;
}

std::string AdenAllPastRaceIds(const CardAnalysis& a, bool newId, const AdenRunIdsOf& runs) {
  std::string out;
  AriRows(a, [&](const TADen& d) {
    const std::string ids = AriRuns(a, d, runs);
    std::string line = AriCurrentId(a, d, newId) + "," + AriHorseId(d);
    // No filling up here, so the number of columns differs from line to line with the career.
    for (size_t i = 0; i < ids.size() / kAriIdSize; ++i) line += "," + AriPastId(ids, i, newId);
    AriLine(out, line);
  });
  return out;
}

std::string AdenPastRacePairs(const CardAnalysis& a, bool all, bool newId,
                              const AdenRunIdsOf& runs) {
  std::string out;
  AriRows(a, [&](const TADen& d) {
    const std::string ids = AriRuns(a, d, runs);
    const std::string current = AriCurrentId(a, d, newId);
    size_t n = ids.size() / kAriIdSize;
    // A horse with 8 runs gives 5 lines, or 8 when all are wanted. One without runs gives no line.
    if (!all && n > 5) n = 5;
    for (size_t i = 0; i < n; ++i) {
      // The past run stands first and the current race second; the older style closes the line
      // with one more comma.
      AriLine(out, AriPastId(ids, i, newId) + "," + current + (newId ? "" : ","));
    }
  });
  return out;
}

bool AdenOutRaceIdClick(const CardAnalysis& a, int tag) {
  // Also protects the table of file kinds below, which is indexed by the tag.
  if (tag < kIdsPast5 || tag > kPairsAllPast) return false;
  if (a.RowCount() == 0) {
    Vlm().messenger().Show(SJ(u8"データがありません"));
    return false;
  }
  const bool newId = AdenWindowFlag().IsOn(13);
  static constexpr const char* kKinds[] = {"DX", "DZ", "LX", "LZ"};
  // Even tags are the outputs limited to five runs, odd tags those with all runs.
  const std::string title = (tag % 2 == 0 ? SJ(u8"過去５") : SJ(u8"過去全")) + SJ(u8"走レースID") +
                            (newId ? std::string() : SJ(u8"(旧仕様)")) +
                            SJ(u8"出力ファイル名の指定");
  const std::string name = SelectCsvOutputFile(title, PastRaceIdFilePath(a.LoadDate, kKinds[tag]));
  // No name means that no file was chosen; nothing is opened or written.
  if (name.empty()) return false;
  OutputTextFile file;
  if (!OpenOutputTextFile(name, &file, 1)) return false;
  switch (tag) {
    case kIdsPast5:
      file.Write(AdenPast5RaceIds(a, newId));
      break;
    case kIdsAllPast:
      file.Write(AdenAllPastRaceIds(a, newId));
      break;
    default:
      file.Write(AdenPastRacePairs(a, tag == kPairsAllPast, newId));
      break;
  }
  // The result of closing is the result of the whole output, so a failure there is reported to the
  // caller.
  return file.Close();
}

}  // namespace zelq
