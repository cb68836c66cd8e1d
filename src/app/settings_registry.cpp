/*
 * Moves settings between the INI file and the program state by walking a table of keys. Each key
 * carries its kind, its default and an accessor that finds the value in whatever state it is
 * given, so the registry itself holds no current values. The kind decides how text is converted in
 * each direction, and Load and Save must stay mirror images of each other. Hooks run after the
 * walk on loading and before it on saving.
 */
#include "app/settings_registry.h"

#include <cstdio>

#include "app/ini_file.h"
#include "app/places.h"
#include "foundation/folder_macros.h"
#include "foundation/folder_path.h"
#include "foundation/small_utils.h"
#include "foundation/text_replace.h"

namespace zelq {
namespace {

constexpr std::string_view kLineBreakMarker = "%$cR$%";

// The cast keeps the bit pattern of negative colours: 255 gives "$000000FF" and -1 gives
// "$FFFFFFFF", nine characters in either case.
std::string ColourText(int colour) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "$%8.8X", static_cast<unsigned>(colour));
  return buf;
}

// The value of a folder or file key from its stored (or default) text.
std::string FolderValue(SettingKind kind, std::string_view text) {
  std::string v = ExpandFolderMacros(text);
  return kind == SettingKind::kFile ? v : AddBackslash(v);
}

bool IsFolderKind(SettingKind kind) {
  return kind == SettingKind::kFolder || kind == SettingKind::kFile;
}

}  // namespace

// The default stays an unexpanded macro, because the folders it refers to may not be known yet at
// registration; it is expanded when applied or loaded.
void SettingsRegistry::AddFolder(std::string_view section, std::string_view key, SettingKind kind,
                                 std::string ShellFolders::*member, std::string_view defaultMacro) {
  SettingKey k{std::string(section), std::string(key), kind, std::string(defaultMacro), 0, {}, {}};
  k.text = [member](TVLM& v) -> std::string& { return v.*member; };
  keys_.push_back(std::move(k));
}

void SettingsRegistry::AddText(std::string_view section, std::string_view key,
                               std::string ShellFolders::*member) {
  // The default is read from a fresh ShellFolders, so the running state cannot influence it.
  SettingKey k{std::string(section), std::string(key), SettingKind::kText, ShellFolders{}.*member,
               0, {}, {}};
  k.text = [member](TVLM& v) -> std::string& { return v.*member; };
  keys_.push_back(std::move(k));
}

// Compares section and key exactly, case included, and gives the first match. The pointer leads
// into keys_, so adding a key later can invalidate it.
const SettingKey* SettingsRegistry::Find(std::string_view section, std::string_view key) const {
  for (const SettingKey& k : keys_) {
    if (k.section == section && k.key == key) return &k;
  }
  return nullptr;
}

// Leaves the data folder key and the non-folder kinds alone.
void SettingsRegistry::ApplyFolderDefaults(TVLM& vlm) const {
  for (const SettingKey& k : keys_) {
    if (IsFolderKind(k.kind)) k.text(vlm) = FolderValue(k.kind, k.defaultText);
  }
}

void SettingsRegistry::Load(TVLM& vlm, const IniFile& ini) const {
  for (const SettingKey& k : keys_) {
    const std::optional<std::string> stored = ini.Get(k.section, k.key);
    switch (k.kind) {
      case SettingKind::kText:
        // A stored empty text is kept; only a missing key gives the default.
        k.text(vlm) = stored ? *stored : k.defaultText;
        break;
      case SettingKind::kFlags:
        k.text(vlm) = FillFromTemplate(stored ? *stored : k.defaultText, k.defaultText);
        break;
      case SettingKind::kHtml:
        k.text(vlm) = stored ? ReplacedAll(*stored, kLineBreakMarker, "\r\n") : k.defaultText;
        break;
      case SettingKind::kInteger:
        k.number(vlm) = ini.ReadInteger(k.section, k.key, k.defaultNumber);
        break;
      case SettingKind::kColour: {
        const int c = ini.ReadInteger(k.section, k.key, k.defaultNumber);
        k.number(vlm) = c != 0 ? c : k.defaultNumber;
        break;
      }
      case SettingKind::kFolder:
      case SettingKind::kFile:
        k.text(vlm) = FolderValue(k.kind, stored ? *stored : k.defaultText);
        break;
      case SettingKind::kDataFolder: {
        // ZELQ_DATA_DIR wins: the folders after it expand "%FD" with it.
        const std::string given = DataDirFromEnvironment();
        // The first that applies wins: the environment, a stored text that is not empty, the
        // default folder. Unlike a plain text, an empty entry here counts as missing.
        vlm.SetDataFolder(!given.empty()                   ? given
                          : stored && !stored->empty() ? AddBackslash(ExpandFolderMacros(*stored))
                                                       : vlm.DefaultDataDir);
        break;
      }
    }
  }
  for (const LoadHook& h : loadHooks_) h(vlm, ini);
}

void SettingsRegistry::Save(TVLM& vlm, IniFile& ini) const {
  // Hooks come first so that what they change in the state is still written by the walk below.
  for (const SaveHook& h : saveHooks_) h(vlm, ini);
  for (const SettingKey& k : keys_) {
    switch (k.kind) {
      case SettingKind::kText:
      case SettingKind::kFlags:
        ini.WriteString(k.section, k.key, k.text(vlm));
        break;
      case SettingKind::kHtml:
        // An INI value has to stay on one line: "a", CR LF, "b" is written as "a%$cR$%b", and Load
        // turns the marker back.
        ini.WriteString(k.section, k.key, ReplacedAll(k.text(vlm), "\r\n", kLineBreakMarker));
        break;
      case SettingKind::kInteger:
        ini.WriteInteger(k.section, k.key, k.number(vlm));
        break;
      case SettingKind::kColour:
        ini.WriteString(k.section, k.key, ColourText(k.number(vlm)));
        break;
      case SettingKind::kFolder:
      case SettingKind::kFile:
        // Putting the macros back lets the entry follow the program or data folder when that
        // moves.
        ini.WriteString(k.section, k.key, CollapseFolderMacros(k.text(vlm), false));
        break;
      case SettingKind::kDataFolder:
        ini.WriteString(k.section, k.key, CollapseFolderMacros(vlm.VelmorDir, true));
        break;
    }
  }
}

}  // namespace zelq
