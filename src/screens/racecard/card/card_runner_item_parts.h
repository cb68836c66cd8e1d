#pragma once
// Internal to the runner item texts: the context of one cell and the
// builders of the item groups (runner_item_text*.cpp).

#include <optional>
#include <string>
#include <string_view>

#include "screens/racecard/card/card_race_card.h"

namespace zelq::runner_item {

struct Cell {
  RaceCard& card;
  O_UD& row;
  int n;     // 1-based runner number
  int kind;  // output kind
  bool screen() const { return kind == 0; }
  bool csv() const { return kind == 1; }
  bool html() const { return kind == 2; }
  bool text() const { return kind >= 3; }
};

// Texts of the groups; nullopt when the code is not theirs. The common
// post-processing (trim, quote, escape) happens in RunnerItemText.
std::optional<std::string> HorseItemText(const Cell& c, int item);
std::optional<std::string> PeopleItemText(const Cell& c, int item);
std::optional<std::string> OddsItemText(const Cell& c, int item);
std::optional<std::string> PedigreeItemText(const Cell& c, int item);
std::optional<std::string> OtherItemText(const Cell& c, int item);

// Helpers shared by the groups.
bool HasHorse(const O_UD& row);
std::string RaceDate8(const RaceCard& card);
std::string Trimmed(std::string_view text);
// Name and suffix through StripSpaces (36 bytes).
std::string FullName(const O_UD& row);
// The race is a jump race (course flags 2 or 3).
bool IsJumpRace(const RaceCard& card);

}  // namespace zelq::runner_item
