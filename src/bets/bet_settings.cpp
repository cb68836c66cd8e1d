// The bet subsystem's settings: [PMEM] (the bet screens' options, bounds and
// the HTML ticket table's columns) and [IPAT] (the selected account and the
// subscriber numbers). The account values once stored scrambled in the
// settings file ([DLOG] DispFlag, DispFlag2, DispFlag3: the voting PINs;
// [ENTD] WindowFlag2, WindowFlag3: the race-video account) are neither read
// nor written: they live in the desktop's secret store, and a settings file
// that still holds them loses them at its next save.

#include "app/ini_file.h"
#include "app/settings_registry.h"
#include "bets/bets_state.h"

namespace zelq {
namespace {

void AddBetText(SettingsRegistry& reg, const char* section, const char* key, SettingKind kind,
                std::string defaultText, std::function<std::string&(BetsState&)> member) {
  SettingKey k{section, key, kind, std::move(defaultText), 0, {}, {}};
  k.text = [member = std::move(member)](TVLM& v) -> std::string& { return member(v.Part<BetsState>()); };
  reg.Add(std::move(k));
}

void AddBetNumber(SettingsRegistry& reg, const char* key, int defaultNumber,
                  std::function<int&(BetsState&)> member) {
  SettingKey k{"PMEM", key, SettingKind::kInteger, {}, defaultNumber, {}, {}};
  k.number = [member = std::move(member)](TVLM& v) -> int& { return member(v.Part<BetsState>()); };
  reg.Add(std::move(k));
}

}  // namespace

void RegisterBetSettings(SettingsRegistry& reg) {
  AddBetText(reg, "PMEM", "WindowFlag", SettingKind::kFlags, kPmemWindowFlagDefault,
             [](BetsState& b) -> std::string& { return b.WindowFlag.text(); });
  struct Number {
    const char* key;
    int BetsState::*member;
  };
  for (const Number n : {Number{"WindowLeft", &BetsState::WindowLeft}, Number{"WindowTop", &BetsState::WindowTop},
                         Number{"WindowWidth", &BetsState::WindowWidth},
                         Number{"WindowHeight", &BetsState::WindowHeight}, Number{"Split1", &BetsState::Split1},
                         Number{"Split2", &BetsState::Split2}, Number{"Split3", &BetsState::Split3}}) {
    AddBetNumber(reg, n.key, 0, [member = n.member](BetsState& b) -> int& { return b.*member; });
  }
  // The entry dialog's positions: FinLeft/FinTop for mode 0, FinLeft1-3 and
  // FinTop1-3 for modes 1-3.
  for (size_t mode = 0; mode < 4; ++mode) {
    const std::string suffix = mode == 0 ? std::string() : std::to_string(mode);
    AddBetNumber(reg, ("FinLeft" + suffix).c_str(), -1, [mode](BetsState& b) -> int& { return b.FinLeft[mode]; });
    AddBetNumber(reg, ("FinTop" + suffix).c_str(), -1, [mode](BetsState& b) -> int& { return b.FinTop[mode]; });
  }
  AddBetText(reg, "PMEM", "OutFieldFlag", SettingKind::kText, {},
             [](BetsState& b) -> std::string& { return b.OutFieldFlag; });

  SettingKey account{"IPAT", "IpatNo", SettingKind::kInteger, {}, 0, {}, {}};
  account.number = [](TVLM& v) -> int& { return v.Part<BetsState>().IpatAccount; };
  reg.Add(std::move(account));
  const char* kanyuKeys[3] = {"IpatKanyuNo", "IpatKanyuNo2", "IpatKanyuNo3"};
  for (size_t i = 0; i < 3; ++i) {
    AddBetText(reg, "IPAT", kanyuKeys[i], SettingKind::kText, {},
               [i](BetsState& b) -> std::string& { return b.IpatKanyuNo[i]; });
  }

  reg.AddLoadHook([](TVLM& v, const IniFile&) {
    int& account = v.Part<BetsState>().IpatAccount;
    if (account < 0 || account > 2) account = 0;
  });
  reg.AddSaveHook([](TVLM&, IniFile& ini) {
    for (const char* key : {"DispFlag", "DispFlag2", "DispFlag3"}) ini.DeleteKey("DLOG", key);
    for (const char* key : {"WindowFlag2", "WindowFlag3"}) ini.DeleteKey("ENTD", key);
  });
}

}  // namespace zelq
