// Two race cards open on different races: what one changes in the layout
// and what the other changes both survive closing both, in either order.
#include <gtest/gtest.h>

#include <memory>

#include "app/tvlm.h"
#include "card_fixture.h"
#include "foundation/column_widths.h"
#include "screens/racecard/card/card_layout_widths.h"
#include "screens/racecard/card/card_race_card.h"
#include "support/fake_item_dialogs.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using test::CardRa;
using test::CardSe;
using test::RunnerLineOf;

class CardLayoutCloseTest : public test::VlmTest {
 protected:
  void SetUp() override {
    for (int r = 1; r <= 2; ++r) {
      const std::string id = "202406010503010" + std::to_string(r);
      std::vector<std::string> lines;
      for (int i = 1; i <= 3; ++i) lines.push_back(RunnerLineOf(CardSe(id, '2', i).record()));
      day_.Add(CardRa(id, '2', 3).record(), lines);
    }
    items_.onSelect = [](ItemSelectionDialogRequest& r) {
      r.chosen.resize(2);
      return true;
    };
  }
  test::FakeRaceDay day_;
  test::FakeItemDialogs items_;
};

TEST_F(CardLayoutCloseTest, AWidthChangeAndASetChangeInTwoCardsBothSurvive) {
  for (bool widthCardClosesFirst : {true, false}) {
    Shared().ColWidthList.items.clear();
    CardLayoutSettings() = CardLayoutState{};
    auto widthCard = std::make_unique<RaceCard>();
    auto setCard = std::make_unique<RaceCard>();
    test::OpenCard(*widthCard, day_, 0);
    test::OpenCard(*setCard, day_, 1);
    ASSERT_NE(widthCard->raceKey, setCard->raceKey);

    // A kept width (the owner column of ★１) in the first card, set B of the
    // past runs in the second.
    SaveCardColumnWidths(23, {{13, 150, 112}}, {}, false, false);
    ASSERT_TRUE(setCard->layout.EditPastRunSet(2, false));
    ASSERT_EQ(setCard->layout.pastRunSets[1], "157131");

    if (widthCardClosesFirst) {
      widthCard.reset();
      setCard.reset();
    } else {
      setCard.reset();
      widthCard.reset();
    }
    EXPECT_EQ(CardLayoutSettings().DispKFieldFlag[1], "157131") << widthCardClosesFirst;
    EXPECT_EQ(GetColWidth("001023000013", 1000), 150) << widthCardClosesFirst;
    // Nothing the two cards left alone was written.
    EXPECT_EQ(CardLayoutSettings().DispKFieldFlag[0], "");
    EXPECT_EQ(CardLayoutSettings().TabsOrder, "");
  }
}

TEST_F(CardLayoutCloseTest, ACardMadeAfterAnotherClosedSeesItsChanges) {
  {
    RaceCard first;
    test::OpenCard(first, day_, 0);
    items_.onSelect = [](ItemSelectionDialogRequest& r) {
      r.chosen.push_back({36, "", true, false});
      return true;
    };
    ASSERT_TRUE(first.layout.EditPastRunSet(5, false));
  }
  RaceCard second;
  EXPECT_EQ(second.layout.pastRunSets[4], "135136");  // set E held one item, 35
  EXPECT_FALSE(second.layout.pastRunSetChanged[4]);
}

}  // namespace
}  // namespace zelq

namespace zelq {
namespace {

TEST_F(CardLayoutCloseTest, ToolButtonFlagsGoBackOnlyFromTheCardThatChangedThem) {
  CardLayoutSettings().ToolBtnDispFlag = "0101";  // an older, shorter value
  auto changer = std::make_unique<RaceCard>();
  auto other = std::make_unique<RaceCard>();
  EXPECT_EQ(changer->layout.toolButtons, "01011111111111101111111" "0");
  changer->layout.toolButtons[5] = '0';
  changer->layout.toolButtonsChanged = true;
  changer.reset();
  other.reset();  // closes last, changed nothing
  EXPECT_EQ(CardLayoutSettings().ToolBtnDispFlag, "010110111111111011111110");
}

}  // namespace
}  // namespace zelq
