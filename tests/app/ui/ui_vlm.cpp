/*
 * Builds the window before the state that reports to it, and destroys the window first, while that
 * state is still set.
 */
#include "ui_vlm.h"

#include "foundation/cp932.h"

namespace zelq::test {

UiVlm::UiVlm() : clock_(DateTime{2024, 6, 1, 10, 0, 0, 0}) {
  window_ = std::make_unique<MainWindow>();
  vlm_ = std::make_unique<TVLM>(clock_, window_->progressSink(), messenger_);
  SetVlm(vlm_.get());
  vlm_->UpdateToday();
  vlm_->InitPlaces(PathToSjis(dir_ / "config"), PathToSjis(dir_ / "DATA"));
}

UiVlm::~UiVlm() {
  window_.reset();
  SetVlm(nullptr);
}

}  // namespace zelq::test
