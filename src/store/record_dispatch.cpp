// Record dispatch: one JV-Data record line to the writer of its kind, and
// the registration of a list of record lines.
#include "foundation/cp932.h"
#include "store/record_checks.h"
#include "store/record_writers.h"
#include "store/registration_batch.h"
#include "store/store_errors.h"
#include "store/store_state.h"
#include "store/text_record_files.h"

namespace zelq {
namespace {

// WF, TM and JG records are stored only by the data intake.
bool IntakeOnlyKind(std::string_view record) {
  return record.starts_with("WF") || record.starts_with("TM") || record.starts_with("JG");
}

std::string LinePlace(std::string_view source, int line) {
  if (source.empty()) return "line " + std::to_string(line) + ": ";
  return std::string(source) + ":" + std::to_string(line) + ": ";
}

// The first bytes of a record for a log line, never half a character.
std::string_view LogHead(std::string_view record) {
  return record.substr(0, SjisBoundary(record, 80));
}

}  // namespace

int DispatchPart::DispatchRecord(std::string_view record) {
  if (IntakeOnlyKind(record) || !HasRecordWriter(record)) return -1;
  // A malformed record never reaches a writer.
  if (!RecordRefusal(RecordBody(record)).empty()) return 0;
  // Registration from files never rewrites an equal payout.
  return StoreRecordOfKind(store(), record, false);
}

DispatchPart::LineRegistration DispatchPart::RegisterRecordLines(
    std::span<const std::string_view> lines, std::string_view source) {
  LineRegistration r;
  r.lines = static_cast<int>(lines.size());
  if (lines.empty()) return r;
  StoreState& vlm = store();
  vlm.KisiStored = false;
  vlm.ChokStored = false;
  StoreErrorGathering errors(vlm);
  // The records' writes reach the files in committed batches; the records
  // of a batch that could not be committed count as failed.
  RegistrationBatch commits(vlm);
  int committed = 0;
  auto commitFailed = [&] {
    r.failed += r.registered - committed;
    r.registered = committed;
  };
  auto logErrors = [&](int line) {
    for (const std::string& text : errors.TakeTexts()) r.log.push_back(LinePlace(source, line) + text);
  };
  if (lines.front().starts_with("HC")) {
    std::vector<std::string> batch(lines.begin(), lines.end());
    // The batch counts no line as registered, whatever it stored.
    const int before = errors.count();
    vlm.EntJvHC(batch);
    if (errors.count() != before) r.failed = r.lines;
    logErrors(1);
  } else {
    const int divisor = BeginProgress(r.lines);
    for (int i = 0; i < r.lines; ++i) {
      SetProgressPosition(i / divisor);
      const std::string_view line = lines[static_cast<size_t>(i)];
      if (IntakeOnlyKind(line)) continue;
      const RecordResult one = StoreCheckedRecord(vlm, line, false, errors);
      switch (one.outcome) {
        case RecordOutcome::kStored:
          ++r.registered;
          break;
        case RecordOutcome::kRefused:
          ++r.refused;
          r.log.push_back(LinePlace(source, i + 1) + "refused, " + std::string(one.reason) + ": " +
                          std::string(LogHead(line)));
          break;
        case RecordOutcome::kFailed:
          ++r.failed;
          break;
        case RecordOutcome::kNoWriter:
          break;
      }
      const int batches = commits.committedBatches();
      if (!commits.RecordDone()) {
        commitFailed();
      } else if (commits.committedBatches() != batches) {
        committed = r.registered;
      }
      logErrors(i + 1);
    }
    EndProgress();
  }
  // The run's files are closed and the tables reloaded before the summary.
  const int before = errors.count();
  vlm.CloseStoreFiles();
  vlm.ReloadStoredKCTables();
  if (!commits.Finish()) {
    commitFailed();
    r.failed = std::max(r.failed, 1);
  }
  if (errors.count() != before) r.failed = std::max(r.failed, 1);
  logErrors(r.lines);
  r.errors = errors.count();
  if (r.errors > 0) errors.shown().Show(StoreErrorSummary(r.errors, ""), MessageKind::kError);
  return r;
}

int DispatchPart::RegisterFromFile(const std::vector<std::string>& lines) {
  const std::vector<std::string_view> views(lines.begin(), lines.end());
  return RegisterRecordLines(views, "").registered;
}

}  // namespace zelq
