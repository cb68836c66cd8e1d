// The meeting results list: slots read from the meeting's race file and
// runner index, the cells of a race block, and the days and races it has no
// place for.
#include "screens/lists/meeting_results/ksei_list.h"

#include <gtest/gtest.h>

#include "../../analysis/meeting/meeting_analysis_fixture.h"
#include "app/tvlm.h"
#include "foundation/sjis_literal.h"
#include "userdata/check_lists_state.h"

namespace zelq::test {
namespace {

using devtools::JvRecordBuilder;

class KSeiListTest : public MeetingAnalysisTest {
 protected:
  KSeiList list;
};

TEST_F(KSeiListTest, BeforeAMeetingTheLabelIsKaisaiAndTheTableEmpty) {
  EXPECT_EQ(list.Label(), SJ(u8"開催"));
  EXPECT_FALSE(list.LoadMeeting());
  EXPECT_EQ(list.Cell(1, 1).text, "");
  EXPECT_EQ(list.Cell(3, 0).text, SJ(u8"３日目"));
  EXPECT_EQ(list.Cell(0, 2).text, SJ(u8"１"));
  EXPECT_EQ(list.Cell(0, 3).text, SJ(u8"Ｒ"));
  EXPECT_EQ(list.Cell(0, 4 * 11 + 2).text, "12");  // ZenkakuNum2 keeps two digits half-width
  // Black on lime above, white on blue down the race labels.
  EXPECT_EQ(list.Cell(3, 0).back, vga::kLime);
  EXPECT_EQ(list.Cell(3, 0).font, vga::kBlack);
  EXPECT_EQ(list.Cell(0, 3).back, vga::kBlue);
  EXPECT_EQ(list.Cell(0, 3).font, vga::kWhite);
  EXPECT_TRUE(list.Cell(0, 4).rule);
}

TEST_F(KSeiListTest, ACellShowsNameFieldCourseAndWinner) {
  // Horse 2 wins: the first entry with final order 1.
  StoreRace(
      DrnkRaceId(1, 2, 3), 5, [](JvRecordBuilder& ra) { ra.Set("Ryakusyo10", SJ(u8"ゼルク特別")); },
      {}, [](int h, JvRecordBuilder& se) { se.Set("KakuteiJyuni", h == 2   ? 1
                                                                  : h == 1 ? 2
                                                                           : h); });
  list.SetMeeting("24051");
  EXPECT_EQ(list.MeetingKey, "052411");
  ASSERT_TRUE(list.LoadMeeting());
  EXPECT_EQ(list.Label(), SJ(u8"2024年 １回東京"));
  const int block = (3 - 1) * 4 + 1;
  const OS_UD* slot = list.Slot(2, 3);
  ASSERT_NE(slot, nullptr);
  const std::string name = slot->OSRaceName.str();
  std::string padded = name;
  padded.resize(13, ' ');
  const KSeiCell top = list.Cell(2, block);
  EXPECT_EQ(top.text, padded + SJ(u8" 5ﾄ"));
  EXPECT_EQ(top.font, vga::kGreen);
  EXPECT_TRUE(top.filled);
  EXPECT_TRUE(top.plainBack);  // the grid colour
  const KSeiCell course = list.Cell(2, block + 1);
  EXPECT_EQ(course.text, SJ(u8"芝1600"));
  EXPECT_EQ(course.font, vga::kBlue);
  const KSeiCell winner = list.Cell(2, block + 2);
  EXPECT_TRUE(winner.text.substr(1).starts_with(SJ(u8"ゼルク２"))) << winner.text;
  EXPECT_TRUE(winner.smaller);
  EXPECT_EQ(winner.font, vga::kMaroon);
  EXPECT_EQ(list.Cell(2, block + 3).text, "");  // the rule between races
  EXPECT_TRUE(list.Cell(2, block + 3).rule);
  EXPECT_FALSE(list.Cell(2, block + 2).rule);
  EXPECT_EQ(list.Cell(1, block).text, "");  // day 1 has no race
  // A winner on the check-horse list is on aqua while the highlight is on.
  EXPECT_TRUE(winner.plainBack);
  TCheckUmaList entry;
  entry.uma = slot->OSUma;
  entry.type = 1;
  CheckHorses().TakeCheckHorseEntry(entry, true);
  Shared().MainWindow.WindowFlag.SetOn(25, true);
  EXPECT_FALSE(list.Cell(2, block + 2).plainBack);
  EXPECT_EQ(list.Cell(2, block + 2).back, vga::kAqua);
  EXPECT_TRUE(list.Cell(2, block + 1).plainBack);
  Shared().MainWindow.WindowFlag.SetOn(25, false);
  EXPECT_TRUE(list.Cell(2, block + 2).plainBack);
  CheckHorses().ClearCheckHorseList();
}

TEST_F(KSeiListTest, DaysAboveEightAndRacesAboveTwelveHaveNoSlot) {
  StoreRace(DrnkRaceId(3, 6, 1), 4);
  list.SetMeeting("24053");
  ASSERT_TRUE(list.LoadMeeting());
  EXPECT_NE(list.Cell(6, 1).text, "");
  for (int c : {7, 8}) {
    for (int r = 1; r < kKSeiRows; ++r) EXPECT_EQ(list.Cell(c, r).text, "") << c << " " << r;
  }
  EXPECT_EQ(list.Slot(9, 1), nullptr);
  EXPECT_EQ(list.Slot(1, 13), nullptr);
  EXPECT_EQ(list.Slot(0, 1), nullptr);
}

}  // namespace
}  // namespace zelq::test
