#pragma once
// The walk of the batch outputs over the aggregation range: for each grid
// row in range the progress position and the wait text, then the row's
// handler; after a handled row a pressed "中断" ends the walk, otherwise
// the message queue is served.

#include <functional>
#include <string>

#include "screens/racelist/output/dlog_batch_out.h"

namespace zelq {

enum class BatchStep { kSkipped, kHandled, kEnd };

// The wait text of (grid row, grid data rows, count so far).
using BatchText = std::function<std::string(int gridRow, int rows, int count)>;
// Handles one row; `count` is the walk's count, which the handler raises.
using BatchHandler = std::function<BatchStep(const OS_UD& row, int& count)>;

// Gives the count when the walk ends.
int WalkBatchRows(const JikeiListRows& list, const BatchPoll& poll, const BatchText& text,
                  const BatchHandler& handle);

// The status-bar progress over the grid rows, hidden however the walk ends.
class BatchProgress {
 public:
  explicit BatchProgress(int rows);
  ~BatchProgress();
  BatchProgress(const BatchProgress&) = delete;
  BatchProgress& operator=(const BatchProgress&) = delete;
  void At(int gridRow) const;

 private:
  int divisor_;
};

}  // namespace zelq
