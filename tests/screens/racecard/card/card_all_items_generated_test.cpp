// Every runner item of every runner of a generated meeting day renders for
// the screen, CSV, HTML and formatted text without a message, and HTML
// cells that hold names are escaped.
#include <gtest/gtest.h>

#include "app/tvlm.h"
#include "card_fixture.h"
#include "foundation/blank_text.h"
#include "foundation/cp932.h"
#include "screens/racecard/card/card_columns.h"
#include "screens/racecard/card/card_items.h"
#include "screens/racecard/card/card_items_caption.h"
#include "screens/racecard/card/card_dden_race_day.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/racecard/card/card_race_data_items.h"
#include "screens/racecard/card/card_runner_item_text.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// Loads the first day of a generated season into a race-day menu and opens each of its races as a
// card. One runner's names get markup characters, then the items are rendered in four output forms
// and the columns are rebuilt for each content tab. Failures surface as unconvertible text, raw
// markup, or messages that the environment collects and the last check reads.
TEST(AllItemsGeneratedTest, EveryItemOfEveryRunnerRendersInEveryForm) {
  test::TestVlm env;
  const std::string firstDay = test::RegisterGeneratedSeason(2023);
  ASSERT_EQ(firstDay.size(), 6u);
  HeadlessDdenView view;
  TDden menu(view);
  ASSERT_TRUE(menu.LoadRaceDay(firstDay));
  DdenRaceDay day(menu);
  Shared().DenmaMain.WindowFlag.SetOn(20, true);  // the index columns too
  int cells = 0;
  for (int i = 0; i < menu.Day.RaceCount; ++i) {
    SCOPED_TRACE(i);
    RaceCard card;
    card.day = &day;
    card.raceIndex = i;
    card.raceRecord = menu.GetRaceLine(i);
    card.ShowRace();
    ASSERT_GT(card.runnerCount, 0);
    // The generated rows fill the main items of every runner.
    for (int n = 1; n <= card.runnerCount; ++n) {
      for (int item : {0, 1, 3, 5, 6, 7, 11, 17, 19, 25, 147}) {
        EXPECT_FALSE(TrimBlanks(RunnerItemText(card, item, n, kOutScreen)).empty()) << item << " " << n;
      }
    }
    // A name with characters that HTML must escape.
    card.runners[0].OUIndex.UXName = "A&B<C>";
    // runners counts from 0 but RunnerItemText takes n from 1, so the names put into runners[0]
    // are the ones read back below with n = 1.
    card.runners[0].OUOwnrName = "O<wner>";
    card.runners[0].OUBrdrName = "B&reeder";
    card.runners[0].OUFName = "S<ire>";
    for (int item = 0; item < kRunnerItemCount; ++item) {
      for (int n = 1; n <= card.runnerCount; ++n) {
        for (int kind : {kOutScreen, kOutCsv, kOutHtml, kOutText}) {
          const std::string t = RunnerItemText(card, item, n, kind);
          bool replaced = false;
          SjisToUtf8(t, &replaced);
          EXPECT_FALSE(replaced) << item << " " << n << " " << kind;
          // Item 9 is exempt and may hold a literal '<'; for the others one unescaped name such as
          // O<wner> fails here.
          if (kind == kOutHtml && item != 9) {
            EXPECT_EQ(t.find('<'), std::string::npos) << item << " " << t;
          }
          ++cells;
        }
      }
      EXPECT_FALSE(ItemCaption(card, item, 0, item, 0, 0).caption.empty() && item != 164) << item;
    }
    for (int tab = 0; tab <= kLastContentKind; ++tab) {
      card.layout.tabs.content = tab;
      BuildColumns(card);
      EXPECT_LE(card.columns.count, kMaxCardColumns);
    }
    EXPECT_FALSE(RaceDataItemsText(card, 1, 0).empty());
    // The texts are dropped; a message raised by one of these calls shows up in the check after
    // the loop.
    for (int k = 0; k < kRaceDataItemCount; ++k) RaceDataItemsText(card, 1000 + k, 0);
    const char* names[] = {"A&amp;B&lt;C&gt;"};
    EXPECT_EQ(RunnerItemText(card, 31, 1, kOutHtml), names[0]);
    EXPECT_EQ(RunnerItemText(card, 13, 1, kOutHtml), "O&lt;wner&gt;");
    EXPECT_EQ(RunnerItemText(card, 246, 1, kOutHtml), "B&amp;reeder");
    EXPECT_EQ(RunnerItemText(card, 17, 1, kOutHtml), "S&lt;ire&gt;");
  }
  // Each pair of runner and item adds 4 to cells, so this total keeps the test from passing on
  // loops that barely ran.
  EXPECT_GT(cells, 100000);
  // front() is evaluated only when the expectation fails, that is, when there is a first text to
  // show.
  EXPECT_TRUE(env.messenger().texts().empty()) << env.messenger().texts().front();
}

}  // namespace
}  // namespace zelq
