#pragma once
// The Qt application of a benchmark that draws widgets, on the offscreen
// platform. Kept to the end of the program: the platform must outlive the
// stores' statics, which go after main.

#include <QApplication>

namespace zelq::bench {

inline QApplication& OffscreenApp() {
  static int argc = 1;
  static char name[] = "zelq_bench";
  static char* argv[] = {name, nullptr};
  static QApplication* app = nullptr;
  if (app == nullptr) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app = new QApplication(argc, argv);
  }
  return *app;
}

}  // namespace zelq::bench
