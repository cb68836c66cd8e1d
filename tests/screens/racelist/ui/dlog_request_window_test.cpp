// A race list opened by a request that hands texts beside its races: the
// runs listed, the descriptions in "ワーク１" and the pairs in "ワーク２" of
// the window, from the set-up the program runs.
#include <gtest/gtest.h>

#include <QApplication>
#include <string>

#include "../../../app/ui/started_program.h"
#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "dlog_window_steps.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/race_keys.h"
#include "screens/racelist/ui/dlog_work_menu.h"
#include "screens/racelist/ui/dlog_window.h"
#include "store/os_ud.h"

namespace zelq {
namespace {

TEST(DlogRequestWindowTest, PairsAndDescriptionsBecomeTheListsWorkData) {
  test::StartedProgram p;
  p.window().show();
  std::string raceId;
  test::StoreRaceSeason(p.vlm(), [&raceId](const devtools::JvDataFile& f, std::string_view r) {
    const jv::RaView ra(r);
    if (raceId.empty() && f.kind == "RA" && ra.Char(jv::Ra::DataKubun) == '7') {
      raceId = std::string(ra.Span(jv::Ra::Year, jv::Ra::RaceNum));
    }
  });
  ASSERT_EQ(raceId.size(), 16u);
  const std::string run = RaceIdToRaceKey(raceId) + "01";
  DispRaceListDlogReq req{run + "\r\n", run + "2024123106991201\r\n", run + "past run of horse 1\r\n"};
  ASSERT_TRUE(p.vlm().Screens().Call(req, OpenContext{p.vlm().GeneralRoot, nullptr}));
  test::Settle(p.window());
  TfmDlog* w = test::NewestDlog(p.session());
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->search().Rows.size(), 1u);
  EXPECT_EQ(RunRunnerKey(w->search().Rows[0]), run);
  EXPECT_EQ(w->workMenu()->lists().Lookup(0, run), "past run of horse 1");
  EXPECT_EQ(w->workMenu()->lists().Lookup(1, run), "2024123106991201");
  test::CloseWindowsUnasked(p.session());
}

}  // namespace
}  // namespace zelq
