// The list of every screen's "拡大" switch against the screens' own readers
// of their switches. It reaches the screens' settings code, which the
// sanitizer build's core leaves out, so it runs in the release build only.
#include <gtest/gtest.h>

#include <functional>

#include "app/enlarge_switches.h"
#include "bets/bets_state.h"
#include "bets/entry/entry_dialog.h"
#include "bets/summary/psum_settings.h"
#include "foundation/shared_state.h"
#include "screens/analysis/card_rankings/other/derk_settings.h"
#include "screens/analysis/card_rankings/time/time_rank_settings.h"
#include "screens/analysis/meeting/meeting_analysis.h"
#include "screens/analysis/meeting_pick/sel_sei_form.h"
#include "screens/analysis/time/tana_settings.h"
#include "screens/daysummary/dsum_settings.h"
#include "screens/extras/video_guide/rvgd_settings.h"
#include "screens/horse/search/suma_settings.h"
#include "screens/horse/data/uma_data_flags.h"
#include "screens/lists/training/dhan_hanro_settings.h"
#include "screens/lists/results_menu/meeting_results.h"
#include "screens/matchups/taisen_settings.h"
#include "screens/odds/odds_settings.h"
#include "screens/pedigree/offspring/dsnk_settings.h"
#include "screens/pedigree/table/khyo_cells.h"
#include "screens/pedigree/class_lists/ketto_list_settings.h"
#include "screens/pedigree/table/khyo_x_cells.h"
#include "screens/people/kc_data.h"
#include "screens/people/kc_people_settings.h"
#include "screens/racecard/card/card_settings.h"
#include "screens/racelist/dlog_settings.h"
#include "screens/results/race/results_dialog_settings.h"
#include "screens/results/race/results_settings.h"
#include "screens/simulation/simx_settings.h"
#include "screens/specialreg/toku_settings.h"
#include "screens/win5/virtual/dvw5_settings.h"
#include "settings/update_check.h"
#include "support/test_vlm.h"
#include "userdata/comment_state.h"

namespace zelq {
namespace {

class WinListScreensTest : public test::VlmTest {
 protected:
  TVLM& v() { return env_.vlm(); }
};

// What the list writes is what each screen reads as its own "拡大", and
// what the screen writes the list reads: switched on and off through the
// table, read through the screen's own flags.
TEST_F(WinListScreensTest, EachScreenReadsTheSwitchTheListWrites) {
  struct Case {
    int screen;
    std::function<bool()> own;
  };
  const Case cases[] = {
      {3, [] { return CardSettings().WindowFlag2.IsOn(card_flag2::kLargeMode); }},
      {9, [] { return OddsWindowSettings().WindowMode.IsOn(odds_mode::kLarge); }},
      {15, [] { return Hanro().WindowFlag.IsOn(kHanroLargeFlag); }},
      {16, [] { return DsumSettings().WindowFlag.IsOn(dsum_flag::kLarge); }},
      {31, [] { return Shared().UmaData.WindowFlag.IsOn(uma_flag::kLarge); }},
      {40, [] { return SumaSettings().WindowFlag.IsOn(suma_flag::kLarge); }},
      {43, [] { return PeopleSettings().On(kc_flag::kLarge); }},
      {51, [] { return ResultsSettings().IsOn(results_flag::kLarge); }},
      {52, [] { return ResultsDialogSettings().SeiMenuOn(sei_menu_flag::kLarge); }},
      {53, [] { return ResultsSettings().WindowFlag.IsOn(msei_flag::kLarge); }},
      {60, [] { return DlogWindowFlag().IsOn(dlog_flag::kLarge); }},
      {70, [] { return Shared().Drnk.WindowFlag.IsOn(drnk_flag::kLarge); }},
      {72, [] { return SelSeiLargeSetting(); }},
      {83, [] { return CommentEditorEnlarged(); }},
      {86, [] { return Shared().ScreenEnlarged(86); }},
      // Built dialogs and windows with a switch of their own, listed too.
      {37, [] { return LoadKettoOptions().large; }},
      {39, [] { return DsnkSettings().WindowFlag.IsOn(dsnk_flag::kLarge); }},
      {49, [] { return LoadKettoXOptions().large; }},
      // The pedigree search reads its switch in its window: character 2 of [KETTO_DATA].
      {50, [] { return Shared().KettoData.WindowFlag.IsOn(2); }},
      {44, [] { return KCData::LargeSetting(); }},
      {71, [] { return TanaSettings().Large(); }},
      {87, [] { return Shared().MainWindow.WindowFlag2.IsOn(kCkudLargeFlag); }},
      // The screens whose switches the list lacked before.
      {4, [] { return DerkScreenSettings().WindowFlag.IsOn(21); }},
      {5, [] { return TimeRankSettings().WindowFlag.IsOn(time_rank_flag::kLarge); }},
      {6, [] { return ParseTaisenFlags(TaisenSettings().WindowFlag).large; }},
      {11, [] { return LoadEntrySettings().Large1; }},
      {12, [] { return LoadEntrySettings().Large2; }},
      {14, [] { return Shared().Aden.WindowFlag.IsOn(32); }},
      {18, [] { return TokuWindowSettings().TTDSLarge != 0; }},
      {20, [] { return Dvw5Settings().WindowFlag.IsOn(dvw5_flag::kLarge); }},
      {27, [] { return PsumSettings().WindowFlag.IsOn(psum_flag::kLarge); }},
      {28, [] { return PsumSettings().WindowFlag.IsOn(psum_flag::kPlogLarge); }},
      {34, [] { return SumaSettings().WindowFlag.IsOn(suma_flag::kLoadDialogLarge); }},
      {35, [] { return SumaSettings().WindowFlag.IsOn(suma_flag::kSearchDialogLarge); }},
      {41, [] { return KtowbrSettings().WindowFlag.IsOn(ktowbr_flag::kLarge); }},
      {55, [] { return RvgdSettings().WindowFlag.IsOn(rvgd_flag::kLarge); }},
      {59, [] { return Bets().WindowFlag.IsOn(pmem_flag::kLargeResultEntry); }},
      {65, [] { return SimxSettings().Large != 0; }},
      {79, [] { return Bets().IpatLarge != 0; }},
  };
  for (const Case& c : cases) {
    for (bool on : {true, false}) {
      ASSERT_TRUE(SetEnlargeSwitch(v(), c.screen, on)) << c.screen;
      EXPECT_EQ(c.own(), on) << c.screen;
    }
  }
  // The other way: the comment editor's and the meeting selection's own writers.
  SetCommentEditorFlags(false, true);
  EXPECT_TRUE(EnlargeSwitchOn(v(), 83));
  StoreSelSeiSettings(true, false);
  EXPECT_TRUE(EnlargeSwitchOn(v(), 72));
  Shared().SetScreenEnlarged(86, true);
  EXPECT_TRUE(EnlargeSwitchOn(v(), 86));
}

}  // namespace
}  // namespace zelq
