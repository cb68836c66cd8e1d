// The data intake's keys of "ZELQ.INI" (the settings file belongs to the
// application; the intake reads the values from the shared state).

#include "app/settings_registry.h"

namespace zelq {

void RegisterIntakeSettings(SettingsRegistry& r) {
  r.AddFolder("ENTD", "JvDataDir", SettingKind::kFolder, &ShellFolders::JvDataDir, "%FD/JV_DATA/");
  r.Add("ENTD", "JvLinkVersion", SettingKind::kText, &SharedState::Entd,
        &EntdSettings::JvLinkVersion);
}

}  // namespace zelq
