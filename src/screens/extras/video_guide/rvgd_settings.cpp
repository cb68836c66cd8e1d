/*
 * Ties the keys of two INI sections to fields of RvgdState, each with a default and an accessor
 * lambda. Nothing is loaded or saved here: the accessors return references, so code holding the
 * registry can read and write the live state through them. The defaults repeat the initialisers of
 * RvgdState, so change both together.
 */
#include "screens/extras/video_guide/rvgd_settings.h"

#include "app/settings_registry.h"

namespace zelq {
namespace {

void AddRvgdNumber(SettingsRegistry& reg, const char* section, const char* key, int byDefault,
                   int RvgdState::*member) {
  SettingKey k{section, key, SettingKind::kInteger, {}, byDefault, {}, {}};
  // The member pointer is captured by value, so the lambda stays valid after this call returns and
  // resolves the field in whichever TVLM it is handed.
  k.number = [member](TVLM& v) -> int& { return v.Part<RvgdState>().*member; };
  reg.Add(std::move(k));
}

}  // namespace

void RegisterRvgdSettings(SettingsRegistry& reg) {
  SettingKey flags{"RV_GUIDE", "WindowFlag", SettingKind::kFlags, kRvgdFlagDefault, 0, {}, {}};
  flags.text = [](TVLM& v) -> std::string& { return v.Part<RvgdState>().WindowFlag.text(); };
  reg.Add(std::move(flags));
  AddRvgdNumber(reg, "RV_GUIDE", "WindowLeft", 0, &RvgdState::WindowLeft);
  AddRvgdNumber(reg, "RV_GUIDE", "WindowTop", 0, &RvgdState::WindowTop);
  AddRvgdNumber(reg, "RV_GUIDE", "WindowHeight", 600, &RvgdState::WindowHeight);
  AddRvgdNumber(reg, "RV_GUIDE", "WindowWidth", 300, &RvgdState::WindowWidth);
  for (int n = 1; n <= 2; ++n) {
    SettingKey layout{
        "RV_GUIDE", n == 1 ? "DispFieldFlag1" : "DispFieldFlag2", SettingKind::kText, {}, 0, {},
        {}};
    // n is captured by copy because the stored lambda outlives the loop variable; a reference
    // would dangle.
    layout.text = [n](TVLM& v) -> std::string& {
      RvgdState& s = v.Part<RvgdState>();
      return n == 1 ? s.DispFieldFlag1 : s.DispFieldFlag2;
    };
    reg.Add(std::move(layout));
  }
  SettingKey fuku{"SHOUBUFUKU", "WindowFlag", SettingKind::kFlags, kFukuFlagDefault, 0, {}, {}};
  fuku.text = [](TVLM& v) -> std::string& { return v.Part<RvgdState>().FukuFlag.text(); };
  reg.Add(std::move(fuku));
  AddRvgdNumber(reg, "SHOUBUFUKU", "WindowLeft", 8, &RvgdState::FukuLeft);
  AddRvgdNumber(reg, "SHOUBUFUKU", "WindowTop", -1, &RvgdState::FukuTop);
  AddRvgdNumber(reg, "SHOUBUFUKU", "WindowHeight", -1, &RvgdState::FukuHeight);
  AddRvgdNumber(reg, "SHOUBUFUKU", "WindowWidth", 300, &RvgdState::FukuWidth);
}

}  // namespace zelq
