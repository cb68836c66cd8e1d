/*
 * Ties the hill-training settings to their INI sections and keys. Each entry carries a default and
 * a function that returns a reference to the member inside the TVLM it is given, so one accessor
 * serves for both reading and writing. HanroInitDays works on the current state instead and
 * replaces an unusable day count at the moment of use.
 */
#include "screens/lists/training/dhan_hanro_settings.h"

#include <string>

#include "app/settings_registry.h"

namespace zelq {

// An outlier is not clamped to the nearest bound and the stored setting stays unchanged: 60 gives
// 60, but 61 and 2 both give 24.
int HanroInitDays() {
  const int days = Hanro().InitDays;
  return days >= kHanroInitDaysMin && days <= kHanroInitDaysMax ? days : kHanroInitDaysDefault;
}

void RegisterHanroSettings(SettingsRegistry& reg) {
  const auto number = [&](const std::string& key, int defaultValue,
                          std::function<int&(HanroSettings&)> f) {
    SettingKey k{"HANRO_CHOKYO", key, SettingKind::kInteger, {}, defaultValue, {}, {}};
    // The key owns its accessor, because it is handed to the registry and a reference to the local
    // f would dangle.
    k.number = [f = std::move(f)](TVLM& v) -> int& { return f(v.Part<HanroSettings>()); };
    reg.Add(std::move(k));
  };
  // Position in these tables is the index into HanroLimits. The 美浦 laps count from L0 and the 栗東
  // laps from L1, yet both start at index 4.
  static constexpr const char* kMihoKeys[kHanroLimitCount] = {
      "Miho4F", "Miho3F", "Miho2F", "Miho1F", "MihoL0", "MihoL1", "MihoL2"};
  static constexpr const char* kRittoKeys[kHanroLimitCount] = {
      "Ritto4F", "Ritto3F", "Ritto2F", "Ritto1F", "RittoL1", "RittoL2", "RittoL3"};
  for (size_t i = 0; i < kHanroLimitCount; ++i) {
    // Name, default and member share i: "MihoL1" is index 5, default 138, and IsGoodTime compares
    // it with Lap3.
    number(kMihoKeys[i], kMihoLimitsDefault[i],
           [i](HanroSettings& h) -> int& { return h.Miho[i]; });
  }
  for (size_t i = 0; i < kHanroLimitCount; ++i) {
    number(kRittoKeys[i], kRittoLimitsDefault[i],
           [i](HanroSettings& h) -> int& { return h.Ritto[i]; });
  }
  number("LimitLap", kHanroLimitLapDefault, [](HanroSettings& h) -> int& { return h.LimitLap; });
  number("InitDays", kHanroInitDaysDefault, [](HanroSettings& h) -> int& { return h.InitDays; });
  SettingKey flags{"HANRO", "WindowFlag", SettingKind::kFlags, kHanroWindowFlagDefault, 0, {}, {}};
  flags.text = [](TVLM& v) -> std::string& { return v.Part<HanroSettings>().WindowFlag.text(); };
  reg.Add(std::move(flags));
  SettingKey items{"HANRO", "CsvOutFieldFlag", SettingKind::kText, {}, 0, {}, {}};
  items.text = [](TVLM& v) -> std::string& { return v.Part<HanroSettings>().CsvOutFieldFlag; };
  reg.Add(std::move(items));
}

}  // namespace zelq
