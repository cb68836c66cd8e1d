/*
 * Runs the setters of marks, comments and added times through one table and checks what each
 * announces. A case performs one change and names the notice it must cause, or none for a quiet
 * change. The loop clears the Changed fields and the log before each case, because they are shared
 * and would otherwise carry over from the case before.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "foundation/sjis_literal.h"
#include "userdata/added_times.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_lines.h"
#include "userdata/marks_race.h"
#include "userdata_fixture.h"

namespace zelq {
namespace {

using NoticesTest = test::UserDataTest;

// Every change of the marks and additional times reaches each open screen
// once, after the change was recorded; a quiet change reaches none.
TEST_F(NoticesTest, EachChangeIsBroadcastOnceUnlessQuiet) {
  const std::string tk = BuildUmaMarkEntry("05243103", "21000123", 0x4C, 2, 0x05, 1600);
  struct Case {
    const char* what;
    std::function<bool()> change;
    std::optional<test::Notice> notice;
  };
  // The flags point in opposite directions: true silences SetUmaMark and SetFukaTime, but asks
  // SetRaceMark for the notice. Horse marks report their set as the kind, race marks 50 plus the
  // set, so set 2 gives 52. The cases use different races or horses, so none depends on a mark
  // stored earlier.
  const Case cases[] = {
      {"horse mark", [] { return SetUmaMark("0524310301", "A ", false, 4); },
       test::Notice{0x201, 0, "05243103", 4, "", ""}},
      {"quiet horse mark", [] { return SetUmaMark("0524310302", "A ", true, 4); }, std::nullopt},
      {"race mark", [] { return SetRaceMark("05243104", "00    ", 2, true); },
       test::Notice{0x201, 0, "05243104", 52, "", ""}},
      {"race mark without notice", [] { return SetRaceMark("05243105", "00    ", 3, false); },
       std::nullopt},
      {"chosen race mark", [this] {
         // The answer must be queued before the call, which takes its mark from the dialog.
         dialogs_.raceMarks.push_back("01" + SJ(u8"勝負"));
         return !ChooseRaceMark("05243106", 1, false, false).empty();
       },
       test::Notice{0x201, 0, "05243106", 51, "", ""}},
      {"pre-draw mark", [] { return SetVdumUmaMark("05243107", "21000123", "B", 3); },
       test::Notice{0x201, 0, "05243107", 3, "", ""}},
      {"pre-draw comment", [] { return SetVdumComment("05243108", "21000123", "x"); },
       test::Notice{0x206, 0, "", 0, "05243108", ""}},
      {"special registration", [&tk] { return SetTkUmaMark(tk, "C", 5); },
       test::Notice{0x201, 0, "05243103", 5, "", ""}},
      {"added time", [] { return SetFukaTime("0524310901", -3); },
       test::Notice{0x20A, 0, "", 0, "", "05243109"}},
      {"quiet added time", [] { return SetFukaTime("0524310902", 4, true); }, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The fields start cleared, so a notice shows only what this change recorded.
    vlm().ChangedMarkKey.clear();
    vlm().ChangedMarkKind = 0;
    vlm().ChangedCommentKey.clear();
    vlm().ChangedTimeRaceKey.clear();
    log_.notices.clear();
    ASSERT_TRUE(c.change());
    if (c.notice) {
      // This has to be an ASSERT, as the next line reads the first element.
      ASSERT_EQ(log_.notices.size(), 1u);
      EXPECT_EQ(log_.notices[0], *c.notice);
    } else {
      // Silence alone is not enough: a quiet change must not record its key either, or the fields
      // would name a change that was never announced.
      EXPECT_TRUE(log_.notices.empty());
      EXPECT_EQ(vlm().ChangedMarkKey, "");
      EXPECT_EQ(vlm().ChangedTimeRaceKey, "");
    }
  }
}

}  // namespace
}  // namespace zelq
