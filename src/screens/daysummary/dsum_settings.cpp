/*
 * Tells the settings registry how to reach each DSUM value: every key carries a default and an
 * accessor returning a reference into the DsumState of the TVLM it is given.
 */
#include "screens/daysummary/dsum_settings.h"

#include "app/settings_registry.h"

namespace zelq {

void RegisterDsumSettings(SettingsRegistry& reg) {
  SettingKey flags{"DSUM", "WindowFlag", SettingKind::kFlags, kDsumFlagDefault, 0, {}, {}};
  flags.text = [](TVLM& v) -> std::string& { return v.Part<DsumState>().WindowFlag.text(); };
  reg.Add(std::move(flags));
  struct Number {
    const char* key;
    int DsumState::*member;
    int defaultValue;
  };
  for (const Number n : {Number{"OddsLow", &DsumState::OddsLow, 50}, Number{"OddsHigh", &DsumState::OddsHigh, 100},
                         Number{"SortType", &DsumState::SortType, 0}}) {
    SettingKey k{"DSUM", n.key, SettingKind::kInteger, {}, n.defaultValue, {}, {}};
    // The member pointer is captured by value, because `n` ends with its loop pass while the
    // accessor lives on in the registry.
    k.number = [member = n.member](TVLM& v) -> int& { return v.Part<DsumState>().*member; };
    reg.Add(std::move(k));
  }
  SettingKey hide{"DSUM", "HideFlag", SettingKind::kText, {}, 0, {}, {}};
  hide.text = [](TVLM& v) -> std::string& { return v.Part<DsumState>().HideFlag; };
  reg.Add(std::move(hide));
}

}  // namespace zelq
