#pragma once
// The rebuild of the race-history index check dialog (TfmAURX): the race
// histories of the birth years of a range of ages made again from the
// runner records the store holds for their race years, record by record
// through the store's own update (UpdateJvURIX), with a memo line per file.
//
// Unless "既存ファイルを削除しない" is ticked the old files are not deleted
// first: the histories are built from nothing beside them, in the store's
// batch of file images, and replace them only when the whole walk went
// through; a stop or a failure leaves the old files as they were. A horse
// keeps its old block number (aurx_block_order.h). With the box ticked the
// records are added to the existing files, committed as they go.

#include <map>
#include <string>
#include <string_view>

#include "settings/aurx_memo.h"

namespace zelq {

class RegistrationBatch;
class WaitSession;

class AurxRebuild {
 public:
  AurxRebuild(AurxMemo& memo, WaitSession& wait, AurxAges ages, bool notDelete);

  // TfmAURX.spbAutoRepareClick: asks first (No: nothing), then rebuilds.
  // True when the walk went to its end and its files were committed.
  bool Run();

  // TfmAURX.IndexRunnerRecord: nothing unless the record is a runner (SE)
  // record; counted as seen, and passed to UpdateJvURIX (counted as
  // processed) when its horse's age lies in the range. False only when the
  // update failed.
  bool IndexRunnerRecord(std::string_view record);

  int seen() const { return seen_; }
  int processed() const { return processed_; }
  bool stopped() const { return stopped_; }

 private:
  // The old files of the range put aside (the delete step's lines).
  void SetAsideOldFiles();
  // One race year; false when stopped.
  bool WalkCentral(int year);
  bool WalkLocal(int year);
  bool WalkOverseas(int year);
  // Every 555-byte record of a text file of runners; `line` gets the errors.
  void WalkRecords(std::string_view bytes, std::string& line);
  void CountsLine();
  void Step(int steps);
  // Puts the rebuilt files of the range in their old block order.
  bool ReorderBuiltFiles();
  std::string Now() const;

  AurxMemo& memo_;
  WaitSession& wait_;
  int low_, top_;
  bool notDelete_;
  RegistrationBatch* batch_ = nullptr;
  int seen_ = 0, processed_ = 0;
  int committed_ = 0, failed_ = 0;  // the batch's counts
  int step_ = 0, divisor_ = 1;      // the main progress bar
  bool stopped_ = false;
  // The old index and continuation file of each birth year set aside.
  std::map<int, std::pair<std::string, std::string>> old_;
};

}  // namespace zelq
