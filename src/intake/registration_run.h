#pragma once
// The data registration run: opens the stored data of a mode through JV-Link,
// reads every record and hands it by its kind to the store's writer, then
// does the end-of-run work. It runs inline; progress and the stop button go
// through the application state (BeginProgress, BeginStoppable), and a stop
// is taken only between records, so every stored record stays whole.
//
// A per-kind rebuild (modes 5-7) first deletes the stored files of its kinds
// (not when it resumes a stopped rebuild), then registers them from the
// given from-time.
//
// Per file (decided on its first record): skip a file a stopped run of the
// same mode already registered, skip a kind the run does not take (the
// [ENTD] skip switches, the rebuild's kinds, kinds without a writer), collect
// a batch kind (hill training, schedule) and store it at the end of the file,
// or store record by record under the writer convention (intake_kinds.h).
//
// The run's writes reach the store in committed batches
// (store/registration_batch.h), each carrying the resume note of what it
// holds (registration_log.h): a run killed at any moment leaves the store as
// its last committed batch, and the next run of the same mode and from-time
// goes on after it. The rebuild's deletions are part of the first batch.
//
// Every record is checked first (store/record_checks.h): a malformed one is
// refused and logged with its file and line. The store's error messages are
// gathered for the whole run (store/store_errors.h) and written to the log;
// a record whose storing hit one counts as failed, and the window shows one
// summary at the end instead of a message per error.
//
// End of every run: close JV-Link and the store's files; reload the calendar when it changed and
// the jockey (trainer) table with its short-name table when a KS (CH) record
// was stored; the name-change message unless [ENTD] WindowFlag character 3
// is "1"; for a completed differential or setup run without failed records
// the newest time stamp becomes the kept from-time ([JV_LINK] FromDate), so
// a run with failures is read again by the next one; write the log and the
// settings file. A kept from-time that is not 14 digits is reported and
// replaced by the setup start before the run. The forced race-history
// update of the request lasts for the run only.

#include <functional>
#include <map>
#include <set>
#include <string>

#include "intake/registration_log.h"
#include "intake/registration_plan.h"

namespace zelq {

class JvLink;
class IntakeState;
class RegistrationBatch;
class RegistrationLog;
class StoreErrorGathering;
struct IntakeKind;

struct RegistrationResult {
  bool completed = false;  // every spec was read to its end
  bool stopped = false;    // the stop button, or the service's dialog cancelled
  bool declined = false;   // the delete question of mode 7 was answered "no"
  int jvError = 0;         // the JV-Link code that ended the run, else 0
  int registered = 0;      // records stored (writer result 1 or more)
  int refused = 0;         // records refused: malformed, or not taken by the writer (result 0)
  int failed = 0;          // records whose storing hit a failed write of the store
  int errors = 0;          // error messages of the store during the run (gathered)
  int files = 0;           // files read to their end or skipped
  std::map<std::string, int> byKind;  // registered records by kind
  // Lines not read, by their first two bytes ("??" when those are not a
  // kind's letters or digits): the lines of files whose kind the intake does
  // not know.
  std::map<std::string, int> unreadByKind;
  int emptyFiles = 0;  // files without a single record
  // The lines of unreadByKind together.
  int UnreadLines() const;
  std::string fromTime;  // the kept from-time after the run
};

// Where the run is, for a window's own progress bar.
struct RegistrationProgress {
  std::string spec;
  int filesDone = 0, filesTotal = 0;
  int registered = 0;
};

class RegistrationRun {
 public:
  RegistrationRun(IntakeState& vlm, JvLink& link) : vlm_(vlm), link_(link) {}

  std::function<void(const RegistrationProgress&)> onProgress;

  RegistrationResult Run(const RegistrationRequest& request);

 private:
  enum class ReadEnd { kDone, kStopped, kFailed };
  ReadEnd OpenAndRead(const SpecPlan& plan, int option, RegistrationLog& log);
  ReadEnd WaitForDownload(int downloadCount);
  ReadEnd ReadFiles(const SpecPlan& plan, int fileCount, RegistrationLog& log);
  bool TakesKind(const SpecPlan& plan, std::string_view kind) const;
  // Deletes the stored files of every kind a rebuild plan takes.
  void DeleteRebuildKinds(const SpecPlan& plan, RegistrationLog& log);
  // The writer's result under the convention of intake_kinds.h; `line` is
  // the record's line in its file (`file`).
  int StoreRecord(std::string_view record, const std::string& file, int line, RegistrationLog& log);
  // A file of a batch kind, its malformed records left out.
  void StoreBatch(const IntakeKind& kind, std::vector<std::string>& batch, const std::string& file,
                  RegistrationLog& log);
  // Writes the error messages gathered since the last call to the log.
  void LogErrors(const std::string& place, RegistrationLog& log);
  // Repairs a kept from-time that cannot be read.
  void CheckKeptFromTime(int mode, RegistrationLog& log);
  void EndOfRun(RegistrationLog& log);
  void Report(const std::string& spec, int done, int total);
  // After each record or batch file: commits the batch when it is full. A
  // failed commit counts the records since the last one as failed.
  void RecordDone();

  IntakeState& vlm_;
  JvLink& link_;
  StoreErrorGathering* errors_ = nullptr;  // while a run lasts
  RegistrationResult result_;
  std::set<std::string> doneFiles_;  // "<spec>/<file>" registered whole
  std::string newest_;               // newest time stamp opened
  std::string spec_;
  RegistrationBatch* commits_ = nullptr;  // while a run lasts
  std::string current_;                   // "<spec>/<file>" being read, empty between files
  bool deletePending_ = false;            // a fresh rebuild: each spec's kinds go as it opens
  int storedRecords_ = 0;                 // its first records handed to their writer
  RegistrationResume resume_;             // what the run goes on after
  bool fileFailed_ = false;               // a record of the file being read was not stored
  std::set<std::string> committedFiles_;  // doneFiles_ as the last commit noted them
};

}  // namespace zelq
