#pragma once
// The logs and the resume note of the data registration run, all in the data
// folder, code page 932 with CR LF:
//
// "Setup.log"      the log of the last run that ended normally;
// "SetupAbort.Log" instead, the log of a run that was stopped or failed.
//   Lines are the program's log lines: "yyyy/mm/dd hh:nn:ss.zzz", three
//   blanks, text. A run logs its start and end with its counts, every record
//   refused or not stored ("NG <spec>/<file> line <n>, <why>: " + the
//   record's first 80 bytes), every error message of the store ("Error
//   <where>: " + the message), every writer diagnostic (trimmed) and every
//   JV-Link error.
// "SetupResume.txt" the files a stopped or killed run had registered whole:
//   line 1 the mode, line 2 the from-time, then one "<data spec>/<file name>"
//   a line; the file the run was in the middle of, if any, as "<data
//   spec>/<file name>", a TAB and the number of its first records that were
//   stored. The next run of the same mode and from-time skips those files and
//   records; a run that ends normally removes the note. The run's committed
//   batches carry the note (store/registration_batch.h), so after a kill it
//   says exactly what the store holds.

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/file_system.h"

namespace zelq {

class IntakeState;

class RegistrationLog {
 public:
  explicit RegistrationLog(IntakeState& vlm) : vlm_(vlm) {}

  void Add(std::string_view text);
  // A refused record: where it is and why, and its first 80 bytes (never
  // half a character, without its line end).
  void AddRefused(std::string_view where, std::string_view record);
  const std::vector<std::string>& lines() const { return lines_; }
  // Writes "Setup.log" (or "SetupAbort.Log" when `aborted`), replacing the
  // last one; *name (when given) is the file's name (code page 932).
  IoStatus Write(bool aborted, std::string* name = nullptr) const;

 private:
  IntakeState& vlm_;
  std::vector<std::string> lines_;
};

struct RegistrationResume {
  int mode = 0;
  std::string fromTime;
  std::set<std::string> files;  // "<data spec>/<file name>"
  std::string partFile;         // the file the run was in the middle of
  int partRecords = 0;          // its first records that were stored
};

// The note of a stopped run; mode 0 when there is none.
RegistrationResume LoadRegistrationResume(IntakeState& vlm);
bool SaveRegistrationResume(IntakeState& vlm, const RegistrationResume& resume);
void ClearRegistrationResume(IntakeState& vlm);

}  // namespace zelq
