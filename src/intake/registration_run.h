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
// End of every run: close JV-Link and the store's files; reload the calendar when it changed and
// the jockey (trainer) table with its short-name table when a KS (CH) record
// was stored; the name-change message unless [ENTD] WindowFlag character 3
// is "1"; for a completed differential or setup run the newest time stamp
// becomes the kept from-time ([JV_LINK] FromDate); write the log and the
// settings file.

#include <functional>
#include <map>
#include <set>
#include <string>

#include "intake/registration_plan.h"

namespace zelq {

class JvLink;
class IntakeState;
class RegistrationLog;

struct RegistrationResult {
  bool completed = false;  // every spec was read to its end
  bool stopped = false;    // the stop button, or the service's dialog cancelled
  bool declined = false;   // the delete question of mode 7 was answered "no"
  int jvError = 0;         // the JV-Link code that ended the run, else 0
  int registered = 0;      // records stored (writer result 1 or more)
  int refused = 0;         // records a writer refused (result 0)
  int files = 0;           // files read to their end or skipped
  std::map<std::string, int> byKind;  // registered records by kind
  std::string fromTime;    // the kept from-time after the run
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
  // The writer's result under the convention of intake_kinds.h.
  int StoreRecord(std::string_view record, RegistrationLog& log);
  // Deletes the stored files of every kind a rebuild plan takes.
  void DeleteRebuildKinds(const std::vector<SpecPlan>& plan, RegistrationLog& log);
  void EndOfRun(RegistrationLog& log);
  void Report(const std::string& spec, int done, int total);

  IntakeState& vlm_;
  JvLink& link_;
  RegistrationResult result_;
  std::set<std::string> doneFiles_;  // "<spec>/<file>" registered whole
  std::string newest_;               // newest time stamp opened
  std::string spec_;
};

}  // namespace zelq
