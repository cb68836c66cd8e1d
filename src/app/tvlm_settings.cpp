#include <filesystem>

#include "app/ini_file.h"
#include "app/settings_registry.h"
#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/folder_path.h"
#include "foundation/sjis_literal.h"

namespace zelq {

std::string TVLM::IniFilePath() const { return ProgramDir + "ZELQ.INI"; }

bool TVLM::LoadIniFile() {
  LogStartup("---Start LoadIniFile---");
  IniFile ini;
  const bool found = ini.Load(files(), SjisToPath(IniFilePath()));
  SettingKeys().Load(*this, ini);
  LogStartup("---End LoadIniFile---");
  return found;
}

bool TVLM::SaveIniFile() {
  const std::filesystem::path path = SjisToPath(IniFilePath());
  // Start from the file as it is now, so keys of other programs and of
  // subsystems not built yet are kept.
  IniFile ini;
  ini.Load(files(), path);
  SettingKeys().Save(*this, ini);
  IoStatus status = files().CreateFolders(path.parent_path());
  if (status.ok()) status = ini.Save(files(), path);
  if (!status.ok()) {
    messenger().Show(SJ(u8"ファイル[") + IniFilePath() + SJ(u8"]の保存ができませんでした"),
                    MessageKind::kError);
    return false;
  }
  return true;
}

void TVLM::InitPlaces(const std::string& programDir, const std::string& dataDir) {
  ProgramDir = AddBackslash(programDir);
  SetDataFolder(dataDir);
  DefaultDataDir = VelmorDir;
  SettingKeys().ApplyFolderDefaults(*this);
  CheckKiFile = ProgramDir + "CHECK_KI.LST";
  CheckChFile = ProgramDir + "CHECK_CH.LST";
  PersonalDataFolder = MyDataDir;
  KolDataFolder = KcomDataDir;
}

void TVLM::LoadSideLists() {
  for (SideList* list : Files()) list->Load(ProgramDir);
}

bool TVLM::SaveSideLists() {
  bool all = true;
  for (SideList* list : Files()) all = list->Save(ProgramDir) && all;
  return all;
}

void TVLM::LogStartup(std::string_view text) { startupLog_.Log(text); }

bool TVLM::DecideStartupLog(bool asked) {
  return startupLog_.Decide(asked || MainWindow.WindowFlag.IsOn(34), files(),
                            SjisToPath(ProgramDir + "StartUp.log"));
}

}  // namespace zelq
