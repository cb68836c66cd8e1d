#pragma once
// The registry of the settings keys of "ZELQ.INI": every subsystem adds its
// keys (section, key, kind, the TVLM member that holds the value) once, in
// its register function listed in settings_catalog.cpp. The default of a key
// is the initial value of its member, so a state that read no file holds
// every default; folder keys give their default as a macro text instead.
// Loading and saving walk the keys in registration order. Folder macros are
// expanded and collapsed with the folders of the running state (Vlm()).

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/tvlm.h"
#include "foundation/flag_string.h"

namespace zelq {

class IniFile;

enum class SettingKind {
  kText,        // as stored
  kFlags,       // switch text; a shorter stored text is completed from the default
  kHtml,        // line breaks stored as "%$cR$%"
  kInteger,     // decimal; a value that is not a number gives the default
  kColour,      // written "$%8.8X"; a value that reads as 0 gives the default
  kFolder,      // "%FD"/"%FP" expanded and a trailing "/" added on read, collapsed on write
  kFile,        // like a folder, without the trailing "/"
  kDataFolder,  // the data folder itself (VelmorDir); sets the data sub-folders
};

struct SettingKey {
  std::string section, key;
  SettingKind kind = SettingKind::kText;
  std::string defaultText;                  // text kinds; a macro text for folders and files
  int defaultNumber = 0;                    // kInteger, kColour
  std::function<std::string&(TVLM&)> text;  // text kinds
  std::function<int&(TVLM&)> number;        // kInteger, kColour
};

class SettingsRegistry {
 public:
  using LoadHook = std::function<void(TVLM&, const IniFile&)>;
  using SaveHook = std::function<void(TVLM&, IniFile&)>;

  void Add(SettingKey key) { keys_.push_back(std::move(key)); }

  // A member of a section struct of the shared state (`&SharedState::MainWindow`,
  // `&MainWindowSettings::BackColor`); the default is its initial value.
  // M is std::string, FlagString or int.
  template <class S, class M>
  void Add(std::string_view section, std::string_view key, SettingKind kind, S SharedState::*sec,
           M S::*member);
  // One element of an array member ("KCCheckColor%2.2d" and the like).
  template <class S, class M, size_t N>
  void AddAt(std::string_view section, std::string_view key, SettingKind kind, S SharedState::*sec,
             std::array<M, N> S::*member, size_t index);
  // A text member of ShellFolders; the default is its initial value.
  void AddText(std::string_view section, std::string_view key, std::string ShellFolders::*member);
  // A folder or file setting of ShellFolders with its default macro text.
  void AddFolder(std::string_view section, std::string_view key, SettingKind kind,
                 std::string ShellFolders::*member, std::string_view defaultMacro);

  // Runs after every key was read (normalisations across keys).
  void AddLoadHook(LoadHook h) { loadHooks_.push_back(std::move(h)); }
  // Runs before the keys are written.
  void AddSaveHook(SaveHook h) { saveHooks_.push_back(std::move(h)); }

  const std::vector<SettingKey>& keys() const { return keys_; }
  const SettingKey* Find(std::string_view section, std::string_view key) const;

  // Sets the folder and file keys to their defaults (after the program and
  // data folders are known).
  void ApplyFolderDefaults(TVLM& vlm) const;
  void Load(TVLM& vlm, const IniFile& ini) const;
  void Save(TVLM& vlm, IniFile& ini) const;

 private:
  std::vector<SettingKey> keys_;
  std::vector<LoadHook> loadHooks_;
  std::vector<SaveHook> saveHooks_;
};

// Every key of every subsystem, registered on first use.
const SettingsRegistry& SettingKeys();

// The registers of each subsystem (listed in settings_catalog.cpp).
void RegisterShellSettings(SettingsRegistry& reg);
void RegisterIntakeSettings(SettingsRegistry& reg);
void RegisterCommentSettings(SettingsRegistry& reg);       // userdata/comment_state.cpp
void RegisterRaceCardSettings(SettingsRegistry& reg);      // screens/racecard/card/card_settings.cpp
void RegisterBetSettings(SettingsRegistry& reg);           // bets/bet_settings.cpp
void RegisterResultsSettings(SettingsRegistry& reg);       // screens/results/race/results_settings.cpp
void RegisterOddsWindowSettings(SettingsRegistry& reg);    // screens/odds/odds_settings.cpp
void RegisterDsumSettings(SettingsRegistry& reg);          // screens/daysummary/dsum_settings.cpp
void RegisterPeopleSettings(SettingsRegistry& reg);        // screens/people/kc_people_settings.cpp
void RegisterSumaSettings(SettingsRegistry& reg);          // screens/horse/search/suma_settings.cpp
void RegisterDlogSettings(SettingsRegistry& reg);          // screens/racelist/dlog_settings.cpp
void RegisterStxSettings(SettingsRegistry& reg);           // settings/stx_settings.cpp
void RegisterAurxSettings(SettingsRegistry& reg);          // settings/aurx_settings.cpp
void RegisterUpdateCheckSettings(SettingsRegistry& reg);   // settings/update_run.cpp
void RegisterJraLinkCheckSettings(SettingsRegistry& reg);  // settings/jra_link_check.cpp
void RegisterRaceListSettings(SettingsRegistry& reg);  // screens/racelist/dlog_race_dialog_settings.cpp
void RegisterHanroSettings(SettingsRegistry& reg);     // screens/lists/training/dhan_hanro_settings.cpp
void RegisterTanaSettings(SettingsRegistry& reg);      // screens/analysis/time/tana_settings.cpp
void RegisterAdenSettings(SettingsRegistry& reg);      // screens/analysis/card_analysis/aden_settings.cpp
void RegisterWin5Settings(SettingsRegistry& reg);      // screens/win5/list/win5_settings.cpp
void RegisterDvw5Settings(SettingsRegistry& reg);      // screens/win5/virtual/dvw5_settings.cpp
void RegisterSimxSettings(SettingsRegistry& reg);      // screens/simulation/simx_settings.cpp
void RegisterTaisenSettings(SettingsRegistry& reg);    // screens/matchups/taisen_settings.cpp
void RegisterZosaSettings(SettingsRegistry& reg);      // screens/consensus/zosa_settings.cpp
void RegisterDerkSettings(SettingsRegistry& reg);      // screens/analysis/card_rankings/other/derk_settings.cpp
void RegisterDsnkSettings(SettingsRegistry& reg);      // screens/pedigree/offspring/dsnk_settings.cpp
void RegisterKtowbrSettings(SettingsRegistry& reg);    // screens/pedigree/class_lists/ketto_list_settings.cpp
void RegisterPedigreeLargeSettings(SettingsRegistry& reg);  // screens/pedigree/pedigree_large_settings.cpp
void RegisterDialogEnlargeSettings(SettingsRegistry& reg);  // app/enlarge_switches.cpp
void RegisterTaisenbaSettings(SettingsRegistry& reg);  // screens/horse/opponents/luma_settings.cpp
void RegisterCourseDataSettings(SettingsRegistry& reg);  // screens/courses/map/course_data_settings.cpp
void RegisterTimeRankSettings(SettingsRegistry& reg);  // screens/analysis/card_rankings/time/time_rank_settings.cpp
void RegisterPsumSettings(SettingsRegistry& reg);        // bets/summary/psum_settings.cpp
void RegisterSeriSettings(SettingsRegistry& reg);        // screens/extras/trade_prices/seri_settings.cpp
void RegisterRvgdSettings(SettingsRegistry& reg);        // screens/extras/video_guide/rvgd_settings.cpp
void RegisterTokuSettings(SettingsRegistry& reg);        // screens/specialreg/toku_settings.cpp

// ---- templates ----

namespace settings_detail {
inline void SetDefault(SettingKey& k, const std::string& v) { k.defaultText = v; }
inline void SetDefault(SettingKey& k, const FlagString& v) { k.defaultText = v.str(); }
inline void SetDefault(SettingKey& k, int v) { k.defaultNumber = v; }
inline void Bind(SettingKey& k, std::function<std::string&(TVLM&)> f) { k.text = std::move(f); }
inline void Bind(SettingKey& k, std::function<int&(TVLM&)> f) { k.number = std::move(f); }
inline std::string& Ref(std::string& s) { return s; }
inline std::string& Ref(FlagString& s) { return s.text(); }
inline int& Ref(int& n) { return n; }
}  // namespace settings_detail

template <class S, class M>
void SettingsRegistry::Add(std::string_view section, std::string_view key, SettingKind kind,
                           S SharedState::*sec, M S::*member) {
  SettingKey k{std::string(section), std::string(key), kind, {}, 0, {}, {}};
  settings_detail::SetDefault(k, S{}.*member);
  settings_detail::Bind(
      k, [ sec, member ](TVLM & v) -> auto& { return settings_detail::Ref((v.*sec).*member); });
  keys_.push_back(std::move(k));
}

template <class S, class M, size_t N>
void SettingsRegistry::AddAt(std::string_view section, std::string_view key, SettingKind kind,
                             S SharedState::*sec, std::array<M, N> S::*member, size_t index) {
  SettingKey k{std::string(section), std::string(key), kind, {}, 0, {}, {}};
  settings_detail::SetDefault(k, (S{}.*member)[index]);
  settings_detail::Bind(
      k, [ sec, member,
           index ](TVLM & v) -> auto& { return settings_detail::Ref(((v.*sec).*member)[index]); });
  keys_.push_back(std::move(k));
}

}  // namespace zelq
