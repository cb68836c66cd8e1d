/*
 * Runs one real-time request: opens the data service for a kind and key, reads records until the
 * end, a stop or an error, and routes each to its place. Route stores database records and
 * single-record files at once, but gathers notices and time-series odds in members, which Run
 * merges into their files only after the loop ends without failure. Run closes the link and the
 * store before that merge. The result is a positive count or one of the codes for no data, nothing
 * stored, stopped or failed.
 */
#include "intake/realtime_fetch.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "foundation/data_paths.h"
#include "foundation/jv_error_text.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "foundation/text_trim.h"
#include "intake/intake_kinds.h"
#include "intake/intake_state.h"
#include "intake/jv_link.h"
#include "intake/votes/place_by_votes.h"
#include "store/record_writers.h"
#include "store/store_errors.h"
#include "store/store_file.h"

namespace zelq {

namespace {

// One request kind: the data spec to open, and whether its key is a date, in which case Run cuts
// the key to 8 characters.
struct RealtimeKind {
  int kind;
  const char* spec;
  bool byDate;
};

// Several kinds share a spec and differ in key or handling: 1 and 4 both open "0B12", by date and
// by full key. Route also tells 20 and 21 apart by number.
constexpr RealtimeKind kRealtimeKinds[] = {
    {0, "0B14", true},   {1, "0B12", true},   {2, "0B11", true},   {3, "0B12", true},
    {4, "0B12", false},  {5, "0B51", true},   {8, "0B13", true},   {9, "0B17", true},
    {10, "0B30", false}, {11, "0B31", false}, {12, "0B32", false}, {13, "0B33", false},
    {14, "0B34", false}, {15, "0B35", false}, {16, "0B36", false}, {20, "0B41", false},
    {21, "0B42", false}, {30, "0B20", false}, {40, "0B30", false},
};

const RealtimeKind* FindRealtimeKind(int kind) {
  for (const RealtimeKind& k : kRealtimeKinds) {
    if (k.kind == kind) return &k;
  }
  return nullptr;
}

bool IsNotice(std::string_view two) {
  return two == "WE" || two == "AV" || two == "JC" || two == "TC" || two == "CC";
}

std::string_view WithoutLineEnd(std::string_view record) {
  while (!record.empty() && (record.back() == '\n' || record.back() == '\r')) {
    record.remove_suffix(1);
  }
  return record;
}

// The race id of a race record: every race kind keeps it where RA does.
std::string_view RaceIdOf(std::string_view record) {
  // A record too short to hold the whole id gives an empty id.
  const std::string_view id = jv::RaView(record).Span(jv::Ra::Year, jv::Ra::RaceNum);
  return id.size() == kRaceIdLength ? id : std::string_view();
}

// One record as the whole file (CR LF after it); false when it was not saved.
bool SaveRecordFile(const std::string& path, std::string_view record) {
  return !path.empty() && SaveTextFile(path, WithoutLineEnd(record));
}

// Adds the lines the file lacks, in the given order; the number added, or -1
// when the file exists but cannot be read or the file cannot be written.
int MergeLines(const std::string& path, const std::vector<std::string>& lines) {
  if (path.empty()) return -1;
  std::vector<std::string> kept;
  // A file that exists but cannot be read stops the merge, because saving then would replace its
  // lines with only the new ones.
  if (StatStoreFile(path).exists && !AppendFileToStrings(&kept, path, false)) return -1;
  int added = 0;
  for (const std::string& l : lines) {
    // kept grows as lines are added, so a repeat within the new lines is dropped as well.
    if (l.empty() || std::find(kept.begin(), kept.end(), l) != kept.end()) continue;
    kept.push_back(l);
    ++added;
  }
  // When nothing is new the file is not rewritten and the result is 0, which callers treat as
  // success.
  if (added > 0 && !SaveStringsToFile(kept, path)) return -1;
  return added;
}

}  // namespace

// Returns 1 when the record was stored or saved and 0 otherwise; gathered lines give 0 because Run
// counts them after the merge. It needs errors_ set, so it may run only inside Run's loop.
int RealtimeFetch::Route(int kind, std::string_view record) {
  const std::string_view two = record.substr(0, 2);
  if (IsNotice(two)) {
    notices_.emplace_back(TrimView(WithoutLineEnd(record)));
    return 0;
  }
  if (two == "WH") return SaveRecordFile(BataijuTempPath(RaceIdOf(record)), record) ? 1 : 0;
  if (two == "DM") return SaveRecordFile(DmTempPath(RaceIdOf(record)), record) ? 1 : 0;
  if (two.size() == 2 && two[0] == 'O' && two[1] >= '1' && two[1] <= '6') {
    if (kind == 20 || kind == 21) {
      // Kind 20 keeps only O1 and kind 21 only O2, since each series file holds one record kind;
      // other odds records are dropped here.
      if (two == (kind == 20 ? "O1" : "O2")) series_.emplace_back(WithoutLineEnd(record));
      return 0;
    }
    // The digit of the record kind selects the file: O1 is saved as kind 1 and O6 as kind 6.
    return SaveRecordFile(RtOddsFilePath(RaceIdOf(record), two[1] - '0'), record) ? 1 : 0;
  }
  if (!HasIntakeWriter(FindIntakeKind(two))) return 0;
  const RecordResult r = StoreCheckedRecord(vlm_, record, true, *errors_);
  if (r.outcome == RecordOutcome::kFailed) ++failed_;
  // Only newly stored records reach the counts below.
  if (r.outcome != RecordOutcome::kStored) return 0;
  if (two == "HR") ++counts_.payouts;
  const char dataKind = jv::DataKubunOf(record);
  if (two == "RA" && (dataKind == '6' || dataKind == '7' || dataKind == '9')) {
    ++counts_.raceResults;
  }
  return 1;
}

std::string RealtimeResultText(int result) {
  if (result > 0)
    return SJ(u8"速報データを登録しました ( ") + std::to_string(result) + SJ(u8" 件 )");
  if (result == 0 || result == kRealtimeNoData || result == kRealtimeNothingStored) {
    return SJ(u8"新しい速報データはありません");
  }
  return {};
}

int RealtimeFetch::Run(int kind, std::string_view key) {
  counts_ = {};
  notices_.clear();
  series_.clear();
  const RealtimeKind* k = FindRealtimeKind(kind);
  if (!k) {
    vlm_.messenger().Show(SJ(u8"不正なデータの要求 : ") + std::to_string(kind),
                          MessageKind::kError);
    return kRealtimeFailed;
  }
  const std::string requestKey(k->byDate ? key.substr(0, 8) : key);
  auto fail = [this](int code) {
    vlm_.messenger().Show(JvErrorText(code), MessageKind::kError);
    return kRealtimeFailed;
  };
  int code = link_.Init(vlm_.JvLinkSid);
  if (code != jv::kOk) return fail(code);
  code = link_.RtOpen(k->spec, requestKey);
  if (code == jv::kNoData) return kRealtimeNoData;
  if (code != jv::kOk) return fail(code);

  int read = 0, stored = 0, result = 0;
  // The store's error messages are shown once, at the end.
  StoreErrorGathering errors(vlm_);
  // errors_ points to a local object, so it is cleared before Run returns.
  errors_ = &errors;
  failed_ = 0;
  vlm_.BeginStoppable();
  std::string record, fileName;
  for (;;) {
    vlm_.ProcessMessages();
    if (vlm_.StopRequested) {
      link_.Cancel();
      result = kRealtimeStopped;
      break;
    }
    const int r = link_.Gets(record, fileName);
    // This marks the end of one file within the stream, and reading goes on until the end of all
    // data.
    if (r == jv::kEndOfFile) continue;
    if (r == jv::kEndOfData) break;
    if (r == jv::kDownloading) {
      // The short wait avoids a busy loop, while the next turn still handles messages and a stop
      // request.
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      continue;
    }
    if (r < 0) {
      result = fail(r);
      break;
    }
    ++read;
    stored += Route(kind, record);
  }
  // Each way out of the loop passes through here, so stops and read errors get the same closing
  // steps.
  vlm_.EndStoppable();
  link_.Close();
  vlm_.CloseStoreFiles();
  ClearPlaceVoteCache();  // vote counts may have changed
  errors_ = nullptr;
  if (errors.count() > 0) {
    errors.shown().Show(StoreErrorSummary(errors.count(), ""), MessageKind::kError);
    // A record that could not be stored fails the request.
    if (result >= 0) result = kRealtimeFailed;
  }
  // A stopped or failed run drops the gathered notices and series lines; records that Route
  // already stored are not undone here.
  if (result < 0) return result;

  if (!notices_.empty()) {
    // The event file goes by "yymmdd", so a request for 20240601 uses 240601.
    const int added = MergeLines(EventFilePath(requestKey.substr(2, 6)), notices_);
    if (added > 0) stored += added;
  }
  if (!series_.empty()) {
    // The series reports the lines it received once the file holds them.
    if (MergeLines(JiOddsFilePath(requestKey, kind == 20 ? 0 : 1), series_) >= 0) {
      // This replaces the count with all lines received, known ones included: 40 received with 3
      // new reports 40.
      stored = static_cast<int>(series_.size());
    }
  }
  // Nothing read and nothing stored have separate codes, though RealtimeResultText gives both the
  // same message.
  if (read == 0) return kRealtimeNoData;
  return stored > 0 ? stored : kRealtimeNothingStored;
}

}  // namespace zelq
