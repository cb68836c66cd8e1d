/*
 * Ties the busy state and progress bar to the object's lifetime; Step divides the line number by
 * the divisor BeginProgress returned.
 */
#include "userdata/import_run.h"

#include "app/tvlm.h"

namespace zelq {

ImportRun::ImportRun(size_t lines, const std::function<void(bool)>& busy) : busy_(busy) {
  if (busy_) busy_(true);
  divisor_ = Vlm().BeginProgress(static_cast<int>(lines));
}

ImportRun::~ImportRun() {
  Vlm().EndProgress();
  if (busy_) busy_(false);
}

void ImportRun::Step(size_t n) { Vlm().SetProgressPosition(static_cast<int>(n) / divisor_); }

}  // namespace zelq
