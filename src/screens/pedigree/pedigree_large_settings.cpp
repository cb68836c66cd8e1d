#include "app/settings_registry.h"
#include "screens/pedigree/siblings/bro_window.h"
#include "screens/pedigree/sire_picker/sel_kt.h"

namespace zelq {

// The "拡大" switches of the sibling list and the sire chooser, [MAIN_WINDOW]
// 1 on, 0 off: kept across runs, so that the screen text-size list can show
// and set them.
void RegisterPedigreeLargeSettings(SettingsRegistry& reg) {
  SettingKey bro{"MAIN_WINDOW", "DBroLarge", SettingKind::kInteger, {}, 0, {}, {}};
  bro.number = [](TVLM& v) -> int& { return v.Part<BroWindowState>().DBroLarge; };
  reg.Add(std::move(bro));
  SettingKey selKt{"MAIN_WINDOW", "SelKtLarge", SettingKind::kInteger, {}, 0, {}, {}};
  selKt.number = [](TVLM& v) -> int& { return v.Part<SelKtState>().SelKtLarge; };
  reg.Add(std::move(selKt));
}

}  // namespace zelq
