#pragma once
// Fixtures that store a generated season hand the store hundreds of
// thousands of records. Dispatched one by one, each record's writes go to the
// files on their own: a few small writes, opens and closes per record. A
// BatchedRecords holds them in registration batches, as a registration run
// does, and commits the last one when it finishes (or goes): the store's files
// are then those a run would write, and the store has its own file system
// back.

#include <gtest/gtest.h>

#include <string_view>

#include "store/registration_batch.h"
#include "store/store_state.h"

namespace zelq::test {

class BatchedRecords {
 public:
  explicit BatchedRecords(StoreState& vlm) : vlm_(vlm), batch_(vlm) {
    EXPECT_FALSE(batch_.refused()) << "another process writes the data folder";
  }
  BatchedRecords(const BatchedRecords&) = delete;
  BatchedRecords& operator=(const BatchedRecords&) = delete;
  ~BatchedRecords() { Finish(); }

  // Stores one record as StoreState::DispatchRecord does, and answers as it.
  int Dispatch(std::string_view record) {
    const int stored = vlm_.DispatchRecord(record);
    if (stored > 0) ++registered_;
    EXPECT_TRUE(batch_.RecordDone(registered_, failed_)) << "a batch of records was not committed";
    return stored;
  }
  // Commits what is held; later records go to the files one by one again.
  void Finish() {
    if (finished_) return;
    finished_ = true;
    EXPECT_TRUE(batch_.Finish(registered_, failed_)) << "the last batch of records was not committed";
  }

 private:
  StoreState& vlm_;
  RegistrationBatch batch_;
  int registered_ = 0;
  int failed_ = 0;
  bool finished_ = false;
};

}  // namespace zelq::test
