// The bet subsystem's settings. The account values once stored scrambled in
// the settings file ([DLOG] DispFlag, DispFlag2, DispFlag3: the voting PINs;
// [ENTD] WindowFlag2, WindowFlag3: the race-video account) are neither read
// nor written: they live in the desktop's secret store, and a settings file
// that still holds them loses them at its next save.

#include "app/ini_file.h"
#include "app/settings_registry.h"

namespace zelq {

void RegisterBetSettings(SettingsRegistry& reg) {
  reg.AddSaveHook([](TVLM&, IniFile& ini) {
    for (const char* key : {"DispFlag", "DispFlag2", "DispFlag3"}) ini.DeleteKey("DLOG", key);
    for (const char* key : {"WindowFlag2", "WindowFlag3"}) ini.DeleteKey("ENTD", key);
  });
}

}  // namespace zelq
