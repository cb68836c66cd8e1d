#pragma once
// Base of the tests that start the whole program: a temporary folder whose
// "config/" and "DATA/" are the program's configuration and data folders
// (through ZELQ_CONFIG_DIR and ZELQ_DATA_DIR), a fixed clock on 2024-06-01
// and scripted messages (No unless scripted).

#include <gtest/gtest.h>

#include <QByteArray>
#include <QLabel>
#include <QString>

#include "app/plain_services.h"
#include "app/ui/app_session.h"
#include "app/ui/main_window.h"
#include "app/ui/menu_panel.h"
#include "foundation/clock.h"
#include "support/temp_dir.h"

namespace zelq::test {

class SessionFixture : public ::testing::Test {
 protected:
  SessionFixture() {
    qputenv("ZELQ_CONFIG_DIR", QByteArray::fromStdString((dir_ / "config").string()));
    qputenv("ZELQ_DATA_DIR", QByteArray::fromStdString((dir_ / "DATA").string()));
    // An unscripted question is answered No: a test never opens the browser.
    messenger_.set_fallback(Answer::kNo);
  }
  ~SessionFixture() override {
    qunsetenv("ZELQ_CONFIG_DIR");
    qunsetenv("ZELQ_DATA_DIR");
  }
  // The data-volume status on the menu panel.
  static QString Status(AppSession& s) { return s.window().menuPanel()->statusLabel()->text(); }

  TempDir dir_;
  FixedClock clock_{DateTime{2024, 6, 1, 10, 0, 0, 0}};
  RecordingMessenger messenger_;
};

}  // namespace zelq::test
