// Horse marks on the race card: the race's mark record for numbered
// horses, the marks given before the draw for entry-list cards, their
// take-over once the horses have numbers, and the reload after a change
// notice of the card's own race only.
#include <gtest/gtest.h>

#include "app/tvlm.h"
#include "card_fixture.h"
#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "screens/racecard/card/card_race_card.h"
#include "support/test_vlm.h"
#include "userdata/comment_stores.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_lines.h"
#include "userdata/marks_paths.h"

namespace zelq {
namespace {

using devtools::JvRecordBuilder;
using test::CardRa;
using test::CardSe;
using test::RunnerLineOf;

constexpr std::string_view kRace11 = "2024060105030111";
constexpr std::string_view kRace12 = "2024060105030112";
constexpr const char* kKey11 = "05243111";

class CardMarksTest : public test::VlmTest {
 protected:
  int AddRace(std::string_view raceId, char kind, int n) {
    std::vector<std::string> lines;
    for (int i = 1; i <= n; ++i) lines.push_back(RunnerLineOf(CardSe(raceId, kind, i).record()));
    return day_.Add(CardRa(raceId, kind, n).record(), lines);
  }
  void Open(RaceCard& card, int index) { test::OpenCard(card, day_, index); }
  static std::string UmaKey(int n) { return std::to_string(20100000 + n); }
  static bool Exists(const std::string& name) {
    return Shared().files().Stat(SjisToPath(name)).exists;
  }
  const std::string& Mark1() { return SJ(u8"◎"); }
  const std::string& Mark2() { return SJ(u8"▲"); }

  test::FakeRaceDay day_;
};

TEST_F(CardMarksTest, NumberedHorsesReadTheRacesRecordAndHorsesBeyondEighteenStayBlank) {
  ASSERT_TRUE(SetUmaMark(std::string(kKey11) + "02", Mark1(), true, 1));
  ASSERT_TRUE(SetUmaMark(std::string(kKey11) + "18", Mark2(), true, 1));
  // The next race's record follows in the same file.
  ASSERT_TRUE(SetUmaMark("0524311201", Mark1(), true, 1));
  RaceCard card;
  Open(card, AddRace(kRace11, '2', 20));
  ASSERT_EQ(card.runners.size(), 20u);
  EXPECT_EQ(card.runners[1].OUUmaMark[0], Mark1());
  EXPECT_EQ(card.runners[17].OUUmaMark[0], Mark2());
  EXPECT_EQ(card.runners[0].OUUmaMark[0], "  ");
  EXPECT_EQ(card.runners[18].OUUmaMark[0], "  ");
  EXPECT_EQ(card.runners[19].OUUmaMark[0], "  ");
  EXPECT_TRUE(card.moreThan18);
}

TEST_F(CardMarksTest, AnEntryListCardShowsTheMarksGivenBeforeTheDraw) {
  ASSERT_TRUE(SetVdumUmaMark(kKey11, UmaKey(3), Mark1(), 1));
  RaceCard card;
  Open(card, AddRace(kRace11, '1', 3));
  ASSERT_EQ(card.kind, kCardEntryList);
  EXPECT_EQ(card.runners[2].OUUmaMark[0], Mark1());
  EXPECT_EQ(card.runners[0].OUUmaMark[0], "  ");
  EXPECT_TRUE(Exists(VdumMarkFileName(kKey11, 1)));  // taken over only once drawn
}

TEST_F(CardMarksTest, MarksAndCommentsGivenBeforeTheDrawAreTakenOverAndTheirFilesDeleted) {
  ASSERT_TRUE(SetVdumUmaMark(kKey11, UmaKey(1), Mark1(), 1));
  ASSERT_TRUE(SetVdumUmaMark(kKey11, UmaKey(2), Mark2(), 1));
  ASSERT_TRUE(SetVdumComment(kKey11, UmaKey(3), SJ(u8"前走は不利")));
  // Horse 2 was marked on the card already: that mark stays.
  ASSERT_TRUE(SetUmaMark(std::string(kKey11) + "02", SJ(u8"△"), true, 1));
  RaceCard card;
  Open(card, AddRace(kRace11, '2', 3));
  EXPECT_EQ(card.runners[0].OUUmaMark[0], Mark1());
  EXPECT_EQ(card.runners[1].OUUmaMark[0], SJ(u8"△"));
  EXPECT_EQ(GetUmaMark(std::string(kKey11) + "01", 1), Mark1());
  EXPECT_EQ(GetUmaMark(std::string(kKey11) + "02", 1), SJ(u8"△"));
  std::string comment;
  ASSERT_TRUE(GetYosKekComment(std::string(kKey11) + "03", 0, &comment));
  EXPECT_EQ(comment, SJ(u8"前走は不利"));
  EXPECT_FALSE(Exists(VdumMarkFileName(kKey11, 1)));
  EXPECT_FALSE(Exists(VdumCommentFileName(kKey11)));
}

TEST_F(CardMarksTest, APreDrawMarkWithoutAPlaceInTheRecordKeepsItsFile) {
  ASSERT_TRUE(SetVdumUmaMark(kKey11, UmaKey(19), Mark1(), 1));
  RaceCard card;
  Open(card, AddRace(kRace11, '2', 19));
  EXPECT_EQ(card.runners[18].OUUmaMark[0], "  ");
  EXPECT_TRUE(Exists(VdumMarkFileName(kKey11, 1)));
}

TEST_F(CardMarksTest, AMarkChangeNoticeReloadsOnlyTheCardOfItsRace) {
  RaceCard card11, card12;
  Open(card11, AddRace(kRace11, '2', 3));
  Open(card12, AddRace(kRace12, '2', 3));
  ASSERT_TRUE(SetUmaMark(std::string(kKey11) + "01", Mark1(), false, 1));
  EXPECT_EQ(card11.runners[0].OUUmaMark[0], Mark1());
  // Race 12's horse 1 got a mark behind the notices' back: its card keeps
  // what it showed until a notice names its race (or none).
  ASSERT_TRUE(SetUmaMark("0524311201", Mark2(), true, 1));
  ASSERT_TRUE(SetUmaMark(std::string(kKey11) + "02", Mark2(), false, 1));
  EXPECT_EQ(card12.runners[0].OUUmaMark[0], "  ");
  EXPECT_EQ(card11.runners[1].OUUmaMark[0], Mark2());
  AnnounceMarkChange("", 1);
  EXPECT_EQ(card12.runners[0].OUUmaMark[0], Mark2());
  // The race marks of the card's row in the menu are read again too.
  EXPECT_EQ(day_.races[1].marks[0].size(), 6u);
}

}  // namespace
}  // namespace zelq
