#pragma once
// An odds window over a generated season registered in the running state:
// a race card of the day's main race (whose vote counts give its odds)
// opened from the stored race-day menu, and windows that record what the
// screen asks of them.

#include <memory>
#include <string>
#include <vector>

#include "../racecard/card/card_fixture.h"
#include "odds_season.h"
#include "screens/odds/odds_screen.h"
#include "screens/racecard/card/card_race_card.h"
#include "support/test_vlm.h"

namespace zelq::test {

class RecordingCardView : public CardView {
 public:
  std::string FormName() const override { return "fmMden"; }
  void ShowWindow() override {}
  void CloseWindow() override {}
};

// An odds window without widgets; the windows it opens beside itself are
// kept in `others`.
class RecordingOddsView : public OddsView {
 public:
  RecordingOddsView() : screen(this) {}
  std::string FormName() const override { return "fmDods"; }
  void ShowWindow() override {}
  void CloseWindow() override { closed = true; }
  void ViewLaidOut() override { ++layouts; }
  OddsScreen* NewOddsWindow() override {
    others.push_back(std::make_unique<RecordingOddsView>());
    return &others.back()->screen;
  }
  OddsScreen screen;
  bool closed = false;
  int layouts = 0;
  std::vector<std::unique_ptr<RecordingOddsView>> others;
};

class OddsSeasonTest : public VlmTest {
 protected:
  void SetUp() override;
  // Opens the card of the race with this race number on the first day.
  void OpenCardOfRace(int raceNo);

  std::string day_;
  StoredRaceDay menu_;
  RecordingCardView cardView_;
  RaceCard card_{&cardView_};
};

}  // namespace zelq::test
