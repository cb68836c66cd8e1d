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

int StoreRecordOfKind(StoreState& vlm, std::string_view record, bool realtime);

}  // namespace zelq
