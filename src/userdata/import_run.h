#pragma once
// The frame of a run over the lines of an import file: the busy cursor and
// the progress bar over the lines, both taken back when the run ends in
// whatever way.

#include <cstddef>
#include <functional>

namespace zelq {

class ImportRun {
 public:
  ImportRun(size_t lines, const std::function<void(bool)>& busy);
  ~ImportRun();
  ImportRun(const ImportRun&) = delete;
  ImportRun& operator=(const ImportRun&) = delete;
  // The bar at line n (1-based).
  void Step(size_t n);

 private:
  std::function<void(bool)> busy_;
  int divisor_ = 1;
};

}  // namespace zelq
