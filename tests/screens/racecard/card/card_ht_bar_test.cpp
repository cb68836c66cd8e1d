// The corrected-time bar's items: the pop-up's radio Tags, the choice kept
// per corrected-time and class tab, and what the drawing reads of the bar.
#include "screens/racecard/card/card_ht_bar.h"

#include <gtest/gtest.h>

#include "screens/racecard/card/card_race_card.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// Checks that a radio Tag given to SetHtBarDispItem changes one of the bar's three boxes, that the
// choice is kept in card.layout for the tab then shown, and that ReadCardDrawState passes the bar
// on to the drawing. layout.tabs.content picks the tab, so it has to be set before a Tag is sent
// or a choice restored.
class CardHtBarTest : public test::VlmTest {};

// The choice text has two digits per box: left Tags count from 0, middle ones from 20, right ones
// from 40. After 30 has set the middle to 10, 45 sets the right to 5, giving "001005". The rows
// share one card, so their order matters, and a refused Tag leaves the text as it was.
TEST_F(CardHtBarTest, RadioTagsSetOneBoxEach) {
  RaceCard card;
  card.layout.tabs.content = 1;
  const struct {
    int tag;
    bool taken;
    const char* choice;
  } cases[] = {
      {1, true, "010000"},  {0, true, "000000"},  {25, true, "000500"}, {30, true, "001000"},
      {45, true, "001005"}, {40, true, "001000"}, {6, false, "001000"}, {31, false, "001000"},
      {19, false, "001000"}, {46, false, "001000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SetHtBarDispItem(card, c.tag), c.taken) << c.tag;
    EXPECT_EQ(HtBarChoiceText(card.htBar), c.choice) << c.tag;
    EXPECT_EQ(card.layout.RestoreHtBarChoice(), c.choice) << c.tag;
  }
  SetHtBarDispItem(card, 1);
  EXPECT_FALSE(HtBarMiddleEnabled(card.htBar));  // "クラス" on the left
  SetHtBarDispItem(card, 0);
  EXPECT_TRUE(HtBarMiddleEnabled(card.htBar));
}

TEST_F(CardHtBarTest, EachTabKeepsItsOwnChoice) {
  RaceCard card;
  card.layout.tabs.content = 1;  // "補正"
  SetHtBarDispItem(card, 2);
  SetHtBarDispItem(card, 43);
  card.layout.tabs.content = 2;  // "クラス別": starts with "着順" on the right
  // Nothing is stored for this tab yet, so its starting choice replaces the whole bar: left 2
  // becomes 0, right 3 becomes 1.
  EXPECT_TRUE(RestoreHtBarChoice(card));
  EXPECT_EQ(HtBarChoiceText(card.htBar), "000001");
  SetHtBarDispItem(card, 4);
  card.layout.tabs.content = 1;
  EXPECT_TRUE(RestoreHtBarChoice(card));
  EXPECT_EQ(HtBarChoiceText(card.htBar), "020003");
  card.layout.tabs.content = 2;
  EXPECT_TRUE(RestoreHtBarChoice(card));
  EXPECT_EQ(HtBarChoiceText(card.htBar), "040001");
  // A tab without the bar keeps nothing and changes nothing.
  card.layout.tabs.content = 0;
  EXPECT_FALSE(SetHtBarDispItem(card, 7));
  EXPECT_FALSE(RestoreHtBarChoice(card));
  EXPECT_EQ(HtBarChoiceText(card.htBar), "040001");
}

TEST_F(CardHtBarTest, TheDrawingReadsTheBarWhileItsTabIsShown) {
  RaceCard card;
  card.htBar.surface = 1;
  card.htBar.left = 3;
  card.htBar.right = 2;
  card.htBar.filter.last3FTop = true;
  card.layout.tabs.content = 18;
  CardDrawState s = ReadCardDrawState(card);
  EXPECT_EQ(s.leftItem, 3);
  EXPECT_EQ(s.rightItem, 2);
  EXPECT_TRUE(s.sixtyFilterOn);
  // HtBarFilter joins two sources: the surface from htBar.surface, last3FTop from htBar.filter.
  EXPECT_EQ(s.sixtyFilter.surface, PastRunFilter::kTurf);
  EXPECT_TRUE(s.sixtyFilter.last3FTop);
  const struct {
    int tag;
    PastRunFilter::Surface surface;
  } surfaces[] = {{0, PastRunFilter::kBoth}, {1, PastRunFilter::kTurf}, {2, PastRunFilter::kDirt},
                  {3, PastRunFilter::kAuto}};
  for (const auto& c : surfaces) {
    card.htBar.surface = c.tag;
    EXPECT_EQ(HtBarFilter(card.htBar).surface, c.surface) << c.tag;
  }
  card.layout.tabs.content = 0;
  s = ReadCardDrawState(card);
  // The bar still holds its values; the tab alone decides.
  EXPECT_FALSE(s.sixtyFilterOn);
}

}  // namespace
}  // namespace zelq
