#pragma once
// The race-day menu (TDden) as the race cards opened from it see it.

#include <memory>

#include "screens/racecard/card/card_race_day.h"
#include "screens/raceday/dden_race_day_menu.h"

namespace zelq {

// A race-day menu without a window (cards loaded for bulk work, tests and
// benchmarks): it shows nothing.
class HeadlessDdenView final : public DdenView {
 public:
  std::string FormName() const override { return "Dden"; }
  void ShowWindow() override {}
  void CloseWindow() override {}
  void DayLoaded() override {}
  void BringToFront() override {}
  void* OwnerHandle() override { return nullptr; }
};

// Answers nothing (no races, no lines) once its menu has gone.
class DdenRaceDay : public CardRaceDay {
 public:
  explicit DdenRaceDay(TDden& menu) : menu_(&menu), presence_(menu.Presence()) {}

  int RaceCount() const override;
  std::string RaceLine(int index) const override;
  std::string RunnerLine(int index, int horse) const override;
  bool RaceRow(int index, CardDayRow& row) const override;
  void SetRaceMarks(int index, const std::array<std::string, 3>& marks) override;
  int StepRace(int index, int step, bool placeOrder) const override;
  void SelectRace(int index) override;
  bool PlainMeetingColours() const override;
  void ReloadDay() override;
  void CompleteGoingWeather(int index) override;
  std::string MeetingInfoTime() const override;
  bool FetchMeetingInfo() override;
  bool IsWin5Race(std::string_view raceKey) const override;

  // The menu; null once it has gone.
  TDden* menu() { return presence_.expired() ? nullptr : menu_; }
  const TDden* menu() const { return presence_.expired() ? nullptr : menu_; }

 private:
  TDden* menu_;
  std::weak_ptr<const void> presence_;
};

}  // namespace zelq
