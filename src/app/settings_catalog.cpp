// The list of every subsystem's settings keys. A subsystem that keeps
// settings in "ZELQ.INI" adds its register call here, once.

#include "app/settings_registry.h"

namespace zelq {

// The registry is built on the first call and is constant afterwards, so references to it and its
// keys stay valid. The order of the calls is the order in which Load and Save walk the keys and
// run the hooks; a register whose folders use "%FD" must come after the one that adds the data
// folder key. Add does not look for duplicates, so a register listed twice would have its keys and
// hooks handled twice. A register must not call SettingKeys() itself, since the static is still
// being built.
const SettingsRegistry& SettingKeys() {
  static const SettingsRegistry registry = [] {
    SettingsRegistry r;
    RegisterShellSettings(r);
    RegisterIntakeSettings(r);
    RegisterCommentSettings(r);
    RegisterRaceCardSettings(r);
    RegisterBetSettings(r);
    RegisterResultsSettings(r);
    RegisterOddsWindowSettings(r);
    RegisterDsumSettings(r);
    RegisterPeopleSettings(r);
    RegisterSumaSettings(r);
    RegisterDlogSettings(r);
    RegisterStxSettings(r);
    RegisterAurxSettings(r);
    RegisterUpdateCheckSettings(r);
    RegisterJraLinkCheckSettings(r);
    RegisterRaceListSettings(r);
    RegisterHanroSettings(r);
    RegisterTanaSettings(r);
    RegisterAdenSettings(r);
    RegisterWin5Settings(r);
    RegisterDvw5Settings(r);
    RegisterSimxSettings(r);
    RegisterTaisenSettings(r);
    RegisterZosaSettings(r);
    RegisterDerkSettings(r);
    RegisterDsnkSettings(r);
    RegisterKtowbrSettings(r);
    RegisterPedigreeLargeSettings(r);
    RegisterDialogEnlargeSettings(r);
    RegisterTaisenbaSettings(r);
    RegisterCourseDataSettings(r);
    RegisterTimeRankSettings(r);
    RegisterPsumSettings(r);
    RegisterSeriSettings(r);
    RegisterRvgdSettings(r);
    RegisterTokuSettings(r);
    return r;
  }();
  return registry;
}

}  // namespace zelq
