// The race card's course-map key and the finish counts' options.
#include "screens/racecard/card_index_commands.h"

#include <gtest/gtest.h>

#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "screens/racecard/card_indexes.h"
#include "screens/racecard/race_card.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// Checks the key a card sends when its course map is opened, read back through a handler
// registered for the request, and how a change of finish-count options reaches the card and its
// index rows.
class CardIndexCommandsTest : public test::VlmTest {};

TEST_F(CardIndexCommandsTest, TheCourseMapOfTheRacesCourse) {
  RaceCard card;
  // The "05" in the expected key can only come from the first two characters here; no other value
  // set on this card holds it.
  card.raceKey = "05243103";
  card.header.year = "24";
  card.header.month = "06";
  card.header.dayOfMonth = "01";
  card.header.distance = 1600;
  card.header.trackCode = 11;
  EXPECT_EQ(CardCourseMapKey(card), "20240601" "05" "1600" "11");
  std::string asked;
  env_.vlm().Screens().Set<DispCourseDataReq>([&](const DispCourseDataReq& r, const OpenContext&) {
    asked = r.courseKey;
    return true;
  });
  EXPECT_TRUE(OpenCardCourseMap(card));
  EXPECT_EQ(asked, "2024060105160011");
}

TEST_F(CardIndexCommandsTest, ChangedOptionsMakeEveryRowStale) {
  RaceCard card;
  card.indexes.rows.resize(3);
  for (CardIndexRow& r : card.indexes.rows) r.dosuDone = true;
  const struct {
    int mode;
    bool notLocal;
    int modeAfter;
  } cases[] = {{0, true, 0}, {2, false, 2}, {7, true, 2}};  // an unknown mode keeps the last
  // The cases share one card, so their order matters: mode 7 finds the 2 stored by the case before
  // it and keeps it, while its notLocal is still taken over.
  for (const auto& c : cases) {
    DosuOptionsChanged(card, c.mode, c.notLocal);
    EXPECT_EQ(card.itemState.dosuRateMode, c.modeAfter) << c.mode;
    EXPECT_EQ(card.indexes.notLocal, c.notLocal) << c.mode;
    for (const CardIndexRow& r : card.indexes.rows) EXPECT_FALSE(r.dosuDone);
  }
}

}  // namespace
}  // namespace zelq
