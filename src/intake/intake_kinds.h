#pragma once
// The record kinds the intake stores and the writer of each: registration
// runs and real-time fetches call the store's writer table (not the store's
// dispatch, which leaves out the kinds only the intake stores), with one
// result convention:
//   1 or more  registered (the race writer's -1/0/1 is raised by 1),
//   0          a registration error (the record is logged),
//   -1         skip the rest of the file (or: the kind has no writer).
// The payout writer rewrites an equal record only for real-time data.

#include <string>
#include <string_view>
#include <vector>

namespace zelq {

class StoreState;

struct IntakeKind {
  std::string_view kind;  // two letters
  // One record; nullptr for a batch kind or a kind without a writer.
  int (*store)(StoreState& vlm, std::string_view record, bool realtime);
  // A whole file of records at once (hill training, yearly schedule).
  bool (*storeBatch)(StoreState& vlm, const std::vector<std::string>& records);
  // [ENTD] WindowFlag character that leaves the kind out ("1"); 0 for none.
  int skipFlag;
};

// The kind's entry; nullptr for a kind the intake does not know.
const IntakeKind* FindIntakeKind(std::string_view kind);

// True when the kind is known and has a writer (single or batch).
bool HasIntakeWriter(const IntakeKind* kind);

// Stores one record by its first two characters; -1 when no writer takes it.
int StoreIntakeRecord(StoreState& vlm, std::string_view record, bool realtime);

}  // namespace zelq
