#pragma once
// The writer of every record kind that is stored one record at a time, shared
// by the record dispatch and the data intake. Results:
//   1 or more  stored (the race writer's -1/0/1 raised by 1),
//   0          not stored,
//   -1         no writer takes the kind.
// The payout writer rewrites an equal record only for real-time data.

#include <string_view>

namespace zelq {

class StoreState;
class StoreErrorGathering;

int StoreRecordOfKind(StoreState& vlm, std::string_view record, bool realtime);
// Whether StoreRecordOfKind has a writer for the record's kind.
bool HasRecordWriter(std::string_view record);

// What became of one record handed to registration.
enum class RecordOutcome {
  kStored,    // stored, or the stored copy is as new
  kRefused,   // malformed (record_checks.h), or not taken by its writer
  kFailed,    // a write of the store failed while it was stored
  kNoWriter,  // no writer takes the kind
};

struct RecordResult {
  RecordOutcome outcome = RecordOutcome::kNoWriter;
  int writer = -1;          // StoreRecordOfKind's result (0 when refused unseen)
  std::string_view reason;  // why it was refused
};

// Checks the record's shape (record_checks.h) and hands its body (the
// record without its line end) to StoreRecordOfKind. The record failed when
// an error message reached `errors` while it was stored, whatever the
// writer's result.
RecordResult StoreCheckedRecord(StoreState& vlm, std::string_view record, bool realtime,
                                const StoreErrorGathering& errors);
// StoreCheckedRecord of a line that holds no CR or LF (a line of a file or a
// text as TakeTextLine splits them), which is its own body: the same result
// without looking for a line end.
RecordResult StoreCheckedLine(StoreState& vlm, std::string_view line, bool realtime,
                              const StoreErrorGathering& errors);

}  // namespace zelq
