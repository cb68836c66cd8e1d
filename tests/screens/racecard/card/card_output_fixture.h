#pragma once
// The fixture race of the race card's output tests: three runners with
// hand-set rows (a foreign-bred horse with three past runs, a blinkered
// apprentice's mount with eight jump runs, a horse of frame 0 and number
// 112 without runs), index figures as the card's tables would give them,
// and the output switches the expected files were written for.

#include <array>
#include <string>

#include "screens/racecard/card/card_text_sources.h"
#include "screens/racecard/card/card_race_card.h"
#include "support/test_vlm.h"

namespace zelq::test {

// The text of a file of the card's expected outputs.
std::string OutputFixture(const char* name);

class FixtureSources : public CardTextSources {
 public:
  std::array<std::string, 7> VlxCells(RaceCard&, int row) override;
  bool VlxRatingCells(RaceCard&, int row, std::array<std::string, 6>* cells) override;
  FinishCounts RunnerFinishCounts(RaceCard&, int row, int category) override;
  std::string HoleTendencyText(RaceCard&, int row) override;
  std::string ExtIndexName(RaceCard&) override;
  int ExtIndexType(RaceCard&) override { return 0; }
  std::string KolCommentListText(RaceCard&) override;
};

OS_UD PastRun(uint8_t status, int hosei, uint8_t flags, int kyori);
OS_UD EndRun();

// Fills the card with the fixture race.
void BuildOutputRace(RaceCard& card);

// The state with the fixture's sources and switches and the card of the
// fixture race.
class CardOutputTest : public VlmTest {
 protected:
  void SetUp() override;
  void TearDown() override { SetCardTextSources(nullptr); }

  FixtureSources sources_;
  RaceCard card_;
};

}  // namespace zelq::test
