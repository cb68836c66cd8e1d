// The shared dialogs without an enlarge control open at the size their
// stored switch (set through "画面文字等サイズ一覧") asks for.
#include <gtest/gtest.h>

#include <QDialog>
#include <functional>
#include <string>

#include "../../screens/raceday/dden_race_day_fixture.h"
#include "app/enlarge_switches.h"
#include "app/tvlm.h"
#include "app/ui/app_session.h"
#include "app/ui/main_window.h"
#include "foundation/common_dialogs.h"
#include "foundation/dialog_enlarge.h"
#include "foundation/screen_scale.h"
#include "intake/ui/ent_jvsd_dialog.h"
#include "register_screens.h"
#include "session_fixture.h"

namespace zelq {
namespace {

// Adds nothing to the session fixture; it gives these tests a suite name of their own.
class DialogEnlargeTest : public test::SessionFixture {};

// Opens each dialog twice, with its switch off and then on, and compares the font sizes. The ratio
// must be the large scale percentage: at 150 percent, for example, 9 points would have to become
// 13.5.
TEST_F(DialogEnlargeTest, TheSharedDialogsOpenAtTheirStoredSwitch) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  // Gives the race card chooser a stored day to offer, the one its key 240601 names.
  test::StoreCardDay("20240601");
  // The font of the dialog `open` shows, with the switch of `screen` set.
  const auto fontOf = [&s](int screen, bool on, const std::function<void()>& open) {
    EXPECT_TRUE(SetEnlargeSwitch(s.vlm(), screen, on)) << screen;
    double size = 0;
    // The answer is set up before open(), which does not return until the modal dialog is closed.
    // Should no dialog appear, size stays 0 and the check for a positive size fails.
    test::AnswerModal<QDialog>([&size](QDialog* d) {
      size = d->font().pointSizeF();
      d->reject();
    });
    open();
    return size;
  };
  struct Case {
    int screen;
    std::function<void()> open;
  };
  const Case cases[] = {
      {kSelDenScreen,
       [] {
         std::string key = "240601", result;
         Dialogs().ChooseDenFile(&key, &result);
       }},
      {kFindScreen,
       [] {
         FindTextRequest r;
         Dialogs().InputFindText(r);
       }},
      {kSelFileScreen,
       [] {
         FileChooserRequest r;
         Dialogs().ChooseFile(r);
       }},
      {kEntJvsdScreen,
       [&s] {
         EntJvsdDialog d(&s.window());
         d.exec();
       }},
  };
  for (const Case& c : cases) {
    const double off = fontOf(c.screen, false, c.open);
    const double on = fontOf(c.screen, true, c.open);
    ASSERT_GT(off, 0) << c.screen;
    EXPECT_NEAR(on, off * GetLargeScalePercent() / 100.0, 0.01) << c.screen;
    // Puts the switch back, so one case does not leave its dialog enlarged for the next.
    SetEnlargeSwitch(s.vlm(), c.screen, false);
  }
}

}  // namespace
}  // namespace zelq
