// The race comment bar and the check-horse hint of the results window.
#include "screens/results/race/results_side_texts.h"

#include <gtest/gtest.h>

#include <memory>

#include "foundation/sjis_literal.h"
#include "results_fixture.h"
#include "screens/results/race/results_screen.h"
#include "support/test_vlm.h"
#include "userdata/check_lists_state.h"
#include "userdata/comment_stores.h"

namespace zelq {
namespace {

// Each test reads its text before and after a write to the user data: empty at first, then the
// finished string once a race comment is saved or a horse is put on the check list. The
// check-horse test also needs a stored race, because the hint is asked for a loaded runner.
class ResultsSideTextsTest : public test::VlmTest {};

TEST_F(ResultsSideTextsTest, RaceCommentBarTrimsAndKeepsBarsOutOfTheHint) {
  EXPECT_EQ(RaceCommentBarOf("05242311").text, "");
  ASSERT_TRUE(SetRaceComment("05242311", SJ(u8"　逃げ|先行有利  "), false));
  // The leading full-width blank and the two trailing spaces go; the ASCII bar stays in the text
  // and turns full-width in the hint.
  const RaceCommentBar bar = RaceCommentBarOf("05242311");
  EXPECT_EQ(bar.text, SJ(u8"逃げ|先行有利"));
  EXPECT_EQ(bar.hint, SJ(u8"逃げ｜先行有利"));
  EXPECT_EQ(RaceCommentBarOf("0524").text, "");
}

TEST_F(ResultsSideTextsTest, CheckHorseHintOfAListedRunner) {
  test::StoreResultRace("2024060805020311", '7', 3);
  auto screen = std::make_unique<ResultsScreen>(nullptr);
  ASSERT_TRUE(screen->OpenRace("05242311"));
  const SU_SD& first = screen->sd().Runners[0];
  EXPECT_EQ(CheckHorseHint(first), "");
  CheckHorseList& list = CheckHorses();
  // As the list's import takes a horse.
  TCheckUmaList entry;
  entry.uma = first.Horse;
  entry.type = 1;
  entry.date = "240601";
  entry.comment = SJ(u8"次走注目");
  list.TakeCheckHorseEntry(entry, true);
  ASSERT_GE(list.FindCheckHorse(first.Horse.UXCode.view()), 0);
  EXPECT_EQ(CheckHorseHint(first), SJ(u8"|2024年 6月 1日 / 次走注目"));
  EXPECT_EQ(CheckHorseHint(screen->sd().Runners[1]), "");
}

}  // namespace
}  // namespace zelq
