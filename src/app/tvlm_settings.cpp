/*
 * Sets up the program's folders and moves settings, side lists and the start-up log between memory
 * and disk. InitPlaces must run first, because the paths of the files used here are built from
 * ProgramDir. Loading and saving the settings go through the same key registry, so a key
 * registered there is handled in both directions.
 */
#include <filesystem>

#include "app/bet_log.h"
#include "app/enlarge_switches.h"
#include "app/ini_file.h"
#include "app/settings_registry.h"
#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/folder_path.h"
#include "foundation/sjis_literal.h"

namespace zelq {

std::string ShellPart::IniFilePath() const { return ProgramDir + "ZELQ.INI"; }

bool ShellPart::LoadIniFile() {
  LogStartup("---Start LoadIniFile---");
  IniFile ini;
  const bool found = ini.Load(files(), SjisToPath(IniFilePath()));
  // Runs even when no file was found, then on an empty IniFile; the return value alone tells the
  // two cases apart.
  SettingKeys().Load(vlm(), ini);
  LogStartup("---End LoadIniFile---");
  return found;
}

bool ShellPart::ScreenEnlarged(int screen) { return EnlargeSwitchOn(vlm(), screen); }

void ShellPart::SetScreenEnlarged(int screen, bool on) { SetEnlargeSwitch(vlm(), screen, on); }

bool ShellPart::SaveIniFile() {
  const std::filesystem::path path = SjisToPath(IniFilePath());
  // Start from the file as it is now, so keys of other programs and of
  // subsystems not built yet are kept.
  IniFile ini;
  // The result is ignored on purpose: without a file the save starts from an empty one.
  ini.Load(files(), path);
  SettingKeys().Save(vlm(), ini);
  IoStatus status = files().CreateFolders(path.parent_path());
  if (status.ok()) status = ini.Save(files(), path);
  if (!status.ok()) {
    messenger().Show(SJ(u8"ファイル[") + IniFilePath() + SJ(u8"]の保存ができませんでした") +
                         "\r\n" + SystemErrorText(status.sysErrno),
                     MessageKind::kError);
    return false;
  }
  return true;
}

void ShellPart::InitPlaces(const std::string& programDir, const std::string& dataDir) {
  ProgramDir = AddBackslash(programDir);
  SetDataFolder(dataDir);
  DefaultDataDir = VelmorDir;
  SettingKeys().ApplyFolderDefaults(vlm());
  CheckKiFile = ProgramDir + "CHECK_KI.LST";
  CheckChFile = ProgramDir + "CHECK_CH.LST";
  PersonalDataFolder = MyDataDir;
  KolDataFolder = KcomDataDir;
}

void ShellPart::LoadSideLists() {
  for (SideList* list : Files()) list->Load(ProgramDir);
  // An empty name-link table starts with a web search, an encyclopedia and
  // a microblog search ("@u": the name goes in as UTF-8, at "%DT" or last).
  if (UmaLinkList.items.empty()) {
    // Since the test is only for an empty list, a table saved with no entries gets these three
    // again at the next load.
    UmaLinkList.items = {SJ(u8"Web,@uhttps://duckduckgo.com/?q=%DT"),
                         SJ(u8"百科事典,@uhttps://ja.wikipedia.org/wiki/"),
                         SJ(u8"ミニブログ,@uhttps://x.com/search?q=%DT")};
  }
  LoadBetLog();
}

bool ShellPart::SaveSideLists() {
  bool all = true;
  // Save stands before "&& all", so one list that fails does not keep the later ones from being
  // saved.
  for (SideList* list : Files()) all = list->Save(ProgramDir) && all;
  return RotateBetLog() && all;
}

void ShellPart::LogStartup(std::string_view text) { startupLog_.Log(text); }

bool ShellPart::DecideStartupLog(bool asked) {
  return startupLog_.Decide(asked || MainWindow.WindowFlag.IsOn(34), files(),
                            SjisToPath(ProgramDir + "StartUp.log"));
}

}  // namespace zelq
