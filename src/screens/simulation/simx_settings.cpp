/*
 * Binds the [SIMX] keys to the live SimxState: each key gets an accessor that returns a reference
 * to its field, so the registry reads and writes the state itself. It also turns a WindowFlag text
 * into five horse-mark set numbers.
 */
#include "screens/simulation/simx_settings.h"

#include "app/settings_registry.h"

namespace zelq {

std::array<int, 5> SimxMarkSetsOf(const std::string& windowFlag) {
  static constexpr std::array<size_t, 5> kPositions{4, 5, 6, 7, 10};
  std::array<int, 5> sets{};
  for (size_t g = 0; g < kPositions.size(); ++g) {
    // Positions count from 1, so the default "1001111001000" gives set 1 for all five; a text too
    // short for a position gives 0.
    const size_t at = kPositions[g] - 1;
    // The run takes a set outside 1..8 as set 1.
    sets[g] = at < windowFlag.size() ? windowFlag[at] - '0' : 0;
  }
  return sets;
}

void RegisterSimxSettings(SettingsRegistry& reg) {
  SettingKey flags{"SIMX", "WindowFlag", SettingKind::kText, kSimxFlagDefault, 0, {}, {}};
  flags.text = [](TVLM& v) -> std::string& { return v.Part<SimxState>().WindowFlag; };
  reg.Add(std::move(flags));
  SettingKey hide{"SIMX", "HideFlag", SettingKind::kText, {}, 0, {}, {}};
  hide.text = [](TVLM& v) -> std::string& { return v.Part<SimxState>().HideFlag; };
  reg.Add(std::move(hide));
  SettingKey items{"SIMX", "CsvOutFieldFlag", SettingKind::kText, {}, 0, {}, {}};
  items.text = [](TVLM& v) -> std::string& { return v.Part<SimxState>().CsvOutFieldFlag; };
  reg.Add(std::move(items));
  const struct {
    const char* key;
    int SimxState::*member;
  } checks[] = {{"Large", &SimxState::Large},
                {"UseStripe", &SimxState::Stripes},
                {"UseUnderline", &SimxState::Underline}};
  for (const auto& c : checks) {
    SettingKey key{"SIMX", c.key, SettingKind::kInteger, {}, 0, {}, {}};
    // The member pointer is captured by value because the accessor outlives this loop and the
    // local table.
    key.number = [m = c.member](TVLM& v) -> int& { return v.Part<SimxState>().*m; };
    reg.Add(std::move(key));
  }
}

}  // namespace zelq
