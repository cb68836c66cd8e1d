// The race list window's place in [DLOG] of the settings file: with
// "画面の位置とサイズを保持する" on, a closed window leaves its place and the
// next one opens there, also after the program started again; with it off
// a window takes the whole client area.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRect>

#include "../../../app/ui/session_fixture.h"
#include "../../../app/ui/started_program.h"
#include "app/tvlm.h"
#include "dlog_window_steps.h"
#include "screens/racelist/dlog_settings.h"
#include "screens/racelist/ui/tfm_dlog.h"

namespace zelq {
namespace {

TEST(DlogPlaceWindowTest, AKeptPlaceComesBackThroughTheSettingsFile) {
  test::StartedProgram p;
  p.window().resize(1600, 1000);
  p.window().show();
  TfmDlog* w = test::OpenEmptySearch(p.session());
  ASSERT_NE(w, nullptr);
  QAction* keep = w->findChild<QAction*>(QStringLiteral("mmKeepWindow"));
  ASSERT_NE(keep, nullptr);
  EXPECT_FALSE(keep->isChecked());
  keep->setChecked(true);
  w->setGeometry(40, 30, 820, 500);
  w->close();
  test::Settle(p.window());
  EXPECT_EQ(DlogSettings().WindowWidth, 820);
  EXPECT_EQ(DlogSettings().WindowHeight, 500);

  p.Restart();
  p.window().resize(1600, 1000);
  p.window().show();
  EXPECT_TRUE(DlogSettings().WindowFlag.IsOn(dlog_flag::kKeepWindow));
  TfmDlog* again = test::OpenEmptySearch(p.session());
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->geometry(), QRect(40, 30, 820, 500));
  // Off: the next window takes the client area again, and the place stays.
  again->findChild<QAction*>(QStringLiteral("mmKeepWindow"))->setChecked(false);
  again->close();
  test::Settle(p.window());
  TfmDlog* off = test::OpenEmptySearch(p.session());
  ASSERT_NE(off, nullptr);
  EXPECT_NE(off->width(), 820);
  EXPECT_EQ(DlogSettings().WindowWidth, 820);
  test::CloseWindowsUnasked(p.session());
}

}  // namespace
}  // namespace zelq
