// The race-day menu's bulk race-card outputs over a generated meeting day:
// the bulk text file is the single-card texts of the day's races one after
// another, and the jump races start unchosen for the kinds without them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/tvlm.h"
#include "app/wait_session.h"
#include "card_fixture.h"
#include "foundation/course_flags.h"
#include "foundation/cp932.h"
#include "foundation/output_files.h"
#include "screens/racecard/card/card_output.h"
#include "screens/raceday/dden_bulk_card_outputs.h"
#include "screens/raceday/dden_race_selection.h"
#include "support/fake_common_dialogs.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// Checks the bulk outputs of the race-day menu against results worked out race by race on a
// generated day, with text output sent to a temporary folder. One test answers the selection and
// file dialogs itself, so the bulk run needs no user, and compares the file written. The other
// prepares the selection for several kinds and checks it row by row.
std::string ReadBulkDayFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class BulkCardDayTest : public test::VlmTest {
 protected:
  BulkCardDayTest() {
    const std::string firstDay = test::RegisterGeneratedSeason(2023);
    EXPECT_TRUE(stored_.Load(firstDay));
    std::filesystem::create_directories(env_.dir() / "txt");
    Vlm().TextOutDir = PathToSjis(env_.dir() / "txt") + "/";
  }
  // The dialog hook is set through a free function rather than held by the fixture, so it is
  // cleared for the tests that follow.
  ~BulkCardDayTest() override { SetRaceSelectionDialog(nullptr); }

  test::StoredRaceDay stored_;
};

TEST_F(BulkCardDayTest, TheBulkTextIsTheSingleCardsOneAfterAnother) {
  TDden& menu = stored_.menu;
  ASSERT_GT(menu.Day.RaceCount, 12);
  // Returning true accepts the selection as prepared for kind 0, which keeps the jump races, so
  // the file should cover the whole day.
  SetRaceSelectionDialog([](TSelRaceCond&, TDden&, int) { return true; });
  test::FakeCommonDialogs dialogs;
  // The offered name is taken unchanged: for DayDate 20230105 the file read below is DN230105.TXT.
  dialogs.onFile = [](const FileChooserRequest& r) { return r.initialName; };
  OutputBulkCards(menu, 0);
  const std::string bulk = ReadBulkDayFile(env_.dir() / "txt" / ("DN" + menu.Day.DayDate.substr(2) + ".TXT"));

  std::string singles;
  for (int i = 0; i < menu.Day.RaceCount; ++i) {
    RaceCard card;
    stored_.Open(card, i);
    const std::filesystem::path path = env_.dir() / "single.txt";
    std::filesystem::remove(path);
    OutputTextFile out;
    ASSERT_TRUE(OpenOutputTextFile(PathToSjis(path), &out, kOutputReplaceSilently));
    WriteCardOutput(card, out, 0, false, false);  // as the card's own menu writes it
    ASSERT_TRUE(out.Close());
    singles += ReadBulkDayFile(path);
  }
  EXPECT_GT(singles.size(), 1000u);
  EXPECT_EQ(bulk, singles);
}

TEST_F(BulkCardDayTest, JumpRacesStartUnchosenForTheKindsWithoutThem) {
  TDden& menu = stored_.menu;
  int jumps = 0;
  for (int i = 0; i < menu.Day.RaceCount; ++i) jumps += (menu.Day.RaceRows[i].CourseFlags & kCourseJump) != 0;
  ASSERT_GT(jumps, 0);
  for (int kind : {0, 1, 2, 3, 10, 51, 52, 100, 451}) {
    SCOPED_TRACE(kind);
    const bool noJump = kind == 1 || kind == 2 || kind == 51 || kind == 52 || kind == 100;
    // The same menu serves all kinds, so choices must not carry over: kind 3 has to choose again
    // the jump races that kind 2 left out.
    PrepareBulkCardSelection(menu, kind);
    for (int i = 0; i < menu.Day.RaceCount; ++i) {
      const RaceTable& row = menu.Day.RaceRows[static_cast<size_t>(i)];
      const bool jump = (row.CourseFlags & kCourseJump) != 0;
      const bool newcomer = row.ClassCode >= 12 && row.ClassCode <= 15;
      // A flat race with ClassCode 13 is not chosen for kind 51 but is for kind 52; a jump race is
      // left out for both.
      const bool chosen = !(noJump && jump) && !(kind == 51 && newcomer);
      EXPECT_EQ(menu.Selection.State[static_cast<size_t>(i)], chosen ? kRaceChosen : kRaceNotChosen) << i;
    }
  }
}

}  // namespace
}  // namespace zelq
