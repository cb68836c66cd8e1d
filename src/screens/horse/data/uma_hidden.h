#pragma once
// What the batch outputs of horse data share: one horse data screen that is
// never shown, and the item-name setting kept over a run.

#include <string>

#include "screens/horse/data/uma_data_screen.h"
#include "screens/horse/data/uma_image.h"

namespace zelq {

// The hidden screen's window: nothing is shown, and closing it is the
// batch's own business.
class HiddenUmaView : public UmaDataView {
 public:
  std::string FormName() const override { return "fmDUMA"; }
  void ShowWindow() override {}
  void CloseWindow() override {}
};

// The hidden screen with its window.
struct HiddenUma {
  HiddenUmaView view;
  UmaDataScreen screen{view};
};

// Keeps the item-name setting and puts it back however the batch ends.
class KeepImageTitles {
 public:
  KeepImageTitles() : on_(UmaImageFlag(uma_image_flag::kCsvTitle)) {}
  ~KeepImageTitles() { SetUmaImageFlag(uma_image_flag::kCsvTitle, on_); }
  KeepImageTitles(const KeepImageTitles&) = delete;
  KeepImageTitles& operator=(const KeepImageTitles&) = delete;
  bool on() const { return on_; }

 private:
  bool on_;
};

}  // namespace zelq
