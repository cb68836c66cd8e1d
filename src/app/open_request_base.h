#pragma once
// What every open request carries: the wrapper's result type and the screen's
// name for the "not built yet" message, and the context that travels beside
// a request.

#include "app/window_history.h"

namespace zelq {

#define ZELQ_SCREEN(result, name) \
  using Result = result;          \
  static constexpr const char8_t* kScreen = name

// The caller's history node (the new screen's parent) and its owner window
// (a QWidget* in the program; core code passes it through untouched).
struct OpenContext {
  WindowHistory::NodeId parent = 0;
  void* owner = nullptr;
};

}  // namespace zelq
