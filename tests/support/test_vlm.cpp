#include "support/test_vlm.h"

namespace zelq::test {

TestVlm::TestVlm() : clock_(DateTime{2024, 6, 1, 10, 0, 0, 0}) {
  vlm_ = std::make_unique<TVLM>(clock_, progress_, messenger_);
  SetVlm(vlm_.get());
}

TestVlm::~TestVlm() { SetVlm(nullptr); }

}  // namespace zelq::test
