// The bet subsystem's settings: [PMEM] (the bet screens' options, bounds and
// the HTML ticket table's columns) and [IPAT] (the selected account, the
// agreement, the accounts' switches and names). The account values once
// stored scrambled in the settings file ([DLOG] DispFlag, DispFlag2,
// DispFlag3: the voting PINs; [ENTD] WindowFlag2, WindowFlag3: the
// race-video account) are neither read nor written: they live in the
// desktop's secret store, and a settings file that still holds them loses
// them at its next save. The access values once kept in the clear ([IPAT]
// IpatInetID, IpatKanyuNo, IpatParsNo, IpatAccessID and "2", "3") are read once to move
// them into the secret store; the save drops each one the store took and
// writes back as found each one it did not.

#include "app/ini_file.h"
#include "app/settings_registry.h"
#include "bets/bets_state.h"
#include "bets/secret_store.h"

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

void AddIpatNumber(SettingsRegistry& reg, std::string key, int defaultNumber, std::function<int&(BetsState&)> member) {
  SettingKey k{"IPAT", std::move(key), SettingKind::kInteger, {}, defaultNumber, {}, {}};
  k.number = [member = std::move(member)](TVLM& v) -> int& { return member(v.Part<BetsState>()); };
  reg.Add(std::move(k));
}

// The keys of the access values once kept in the clear, [account][kIpatClearValues].
constexpr const char* kClearIpatKeys[kIpatAccountCount][kIpatClearValueCount] = {
    {"IpatInetID", "IpatKanyuNo", "IpatParsNo", "IpatAccessID"},
    {"IpatInetID2", "IpatKanyuNo2", "IpatParsNo2", "IpatAccessID2"},
    {"IpatInetID3", "IpatKanyuNo3", "IpatParsNo3", "IpatAccessID3"},
};

void RegisterIpatAccounts(SettingsRegistry& reg) {
  AddIpatNumber(reg, "UseIpat", 0, [](BetsState& b) -> int& { return b.UseIpat; });
  AddIpatNumber(reg, "UseIpatFirst", 0, [](BetsState& b) -> int& { return b.UseIpatFirst; });
  AddBetText(reg, "IPAT", "IpatServiceUrl", SettingKind::kText, {},
             [](BetsState& b) -> std::string& { return b.IpatServiceUrl; });
  AddBetText(reg, "IPAT", "IpatServiceUrl2", SettingKind::kText, {},
             [](BetsState& b) -> std::string& { return b.IpatServiceUrl2; });
  AddBetText(reg, "IPAT", "IpatSupportUrl", SettingKind::kText, {},
             [](BetsState& b) -> std::string& { return b.IpatSupportUrl; });
  for (size_t i = 0; i < kIpatAccountCount; ++i) {
    const std::string n = i == 0 ? std::string() : std::to_string(i + 1);
    const IpatAccountSettings d = DefaultIpatAccount(static_cast<int>(i));
    AddIpatNumber(reg, "IpatIsSokuPat" + n, d.IsSokuPat,
                  [i](BetsState& b) -> int& { return b.IpatAccounts[i].IsSokuPat; });
    AddIpatNumber(reg, "IpatUsePayz" + n, d.UsePayz,
                  [i](BetsState& b) -> int& { return b.IpatAccounts[i].UsePayz; });
    AddIpatNumber(reg, "IpatUseDoujyo" + n, d.UseDoujyo,
                  [i](BetsState& b) -> int& { return b.IpatAccounts[i].UseDoujyo; });
    const std::string nameKey = std::string("IpatAccountName") + static_cast<char>('A' + i);
    AddBetText(reg, "IPAT", nameKey.c_str(), SettingKind::kText, {},
               [i](BetsState& b) -> std::string& { return b.IpatAccounts[i].Name; });
  }
  reg.AddLoadHook([](TVLM& v, const IniFile& ini) {
    BetsState& b = v.Part<BetsState>();
    // A missing `IpatUsePayz` of A or B follows the account's instant-PAT switch.
    for (size_t i = 0; i < 2; ++i) {
      const std::string key = i == 0 ? "IpatUsePayz" : "IpatUsePayz2";
      IpatAccountSettings& a = b.IpatAccounts[i];
      if (!ini.Get("IPAT", key)) a.UsePayz = a.IsSokuPat == 1 ? 0 : 1;
    }
    for (int i = 0; i < kIpatAccountCount; ++i) {
      for (int f = 0; f < kIpatClearValueCount; ++f) {
        const std::string found = ini.ReadString("IPAT", kClearIpatKeys[i][f], "");
        KeepClearIpatValue(i, kIpatClearValues[f], found);
      }
    }
    MoveClearIpatValues();
  });
  reg.AddSaveHook([](TVLM& v, IniFile& ini) {
    const BetsState& b = v.Part<BetsState>();
    for (size_t i = 0; i < kIpatAccountCount; ++i) {
      for (size_t f = 0; f < kIpatClearValueCount; ++f) {
        const std::string& unmoved = b.unmovedClearValues[i][f];
        if (unmoved.empty()) {
          ini.DeleteKey("IPAT", kClearIpatKeys[i][f]);
        } else {
          ini.WriteString("IPAT", kClearIpatKeys[i][f], unmoved);
        }
      }
    }
  });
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
  AddBetNumber(reg, "IpatMinimize", 0, [](BetsState& b) -> int& { return b.IpatMinimize; });
  AddBetNumber(reg, "IpatLarge", 0, [](BetsState& b) -> int& { return b.IpatLarge; });
  AddBetText(reg, "PMEM", "OutFieldFlag", SettingKind::kText, {},
             [](BetsState& b) -> std::string& { return b.OutFieldFlag; });

  SettingKey account{"IPAT", "IpatNo", SettingKind::kInteger, {}, 0, {}, {}};
  account.number = [](TVLM& v) -> int& { return v.Part<BetsState>().IpatAccount; };
  reg.Add(std::move(account));
  RegisterIpatAccounts(reg);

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
