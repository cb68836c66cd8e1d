/*
 * Builds a TVLM on a fixed clock and makes it the running state.
 */
#include "support/test_vlm.h"

#include "foundation/cp932.h"

namespace zelq::test {

TestVlm::TestVlm() : clock_(DateTime{2024, 6, 1, 10, 0, 0, 0}) {
  vlm_ = std::make_unique<TVLM>(clock_, progress_, messenger_);
  SetVlm(vlm_.get());
  vlm_->UpdateToday();
  vlm_->SelSeiYear = vlm_->CurYear;
  vlm_->InitPlaces(PathToSjis(dir_ / "config"), PathToSjis(dir_ / "DATA"));
}

// The running pointer is dropped while vlm_ is still alive.
TestVlm::~TestVlm() { SetVlm(nullptr); }

}  // namespace zelq::test
