/*
 * Runs the steps of the start on the state behind Vlm(), so SetVlm must have been called before
 * most of them. The command line sets flags, the folder check makes sure there is a data folder,
 * and the store set-up loads the tables, with repairs only under the folder's writer lock. Whether
 * that lock was obtained comes back as a bool, which the save of the young-sire list needs at the
 * end of the run.
 */
#include "app/startup_steps.h"

#include <set>

#include "app/data_folder_setup.h"
#include "app/ini_file.h"
#include "app/tvlm.h"
#include "foundation/command_line.h"
#include "foundation/cp932.h"
#include "foundation/folder_ops.h"
#include "foundation/sjis_literal.h"
#include "foundation/status_texts.h"
#include "foundation/str_format.h"
#include "foundation/text_case.h"
#include "foundation/folder_lock.h"
#include "store/data_folder_writer.h"
#include "store/registration_batch.h"
#include "store/store_file.h"

namespace zelq {

std::string InstanceLockName(std::string_view programDir) {
  std::string name = "ZELQ_Mutex_";
  name += UpperCaseSjis(programDir);
  // The folder "C:/zelq/" ends up as "ZELQ_Mutex_C:_ZELQ_".
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  return name;
}

void ReadCommandLine(const std::vector<std::string>& args) {
  TVLM& v = Vlm();
  v.CommandLine = args;
  if (HasCommandLineSwitch("-nopat")) {
    v.NoOnlineBetting = true;
    // The racing viewer goes with the online links.
    v.RaceVideoEnabled = false;
  }
  if (HasCommandLineSwitch(kDeveloperSwitch)) v.DeveloperMode = true;
}

bool SettingsNameDataFolder() {
  IniFile ini;
  // A settings file that cannot be loaded counts as one that names no folder.
  if (!ini.Load(Vlm().files(), SjisToPath(Vlm().IniFilePath()))) return false;
  return ini.Get("VELMOR_ENV", "VelmorDir").has_value();
}

bool CheckDataFolder(bool settingsFileFound, DataFolderDialog& dialog) {
  TVLM& v = Vlm();
  if (FolderExists(v.SeDataDir)) return true;
  if (settingsFileFound) {
    v.messenger().Show(SJ(u8"データフォルダが見つかりません.\r\n\r\n") + v.VelmorDir +
                           SJ(u8"\r\n\r\nデータフォルダを指定して下さい."),
                       MessageKind::kWarning);
    // The dialog's answer is not used: the folder test below decides, so even a cancelled dialog
    // passes if SE_DATA is there by then.
    dialog.ChooseDataFolder(v.VelmorDir);
  } else {
    dialog.ShowCreating(true);
    SetupDataFolder(v.VelmorDir);
    dialog.ShowCreating(false);
  }
  if (FolderExists(v.SeDataDir)) return true;
  v.LogStartup("Data Folder Not Found.");
  return false;
}

void LoadStartupTables() {
  TVLM& v = Vlm();
  // A registration killed during a commit is finished before anything reads.
  SettleUnfinishedCommit(v);
  v.LoadKisiTable();
  v.LoadChokTable();
  v.LoadCalendar();
  v.LoadYoungSireList();
}

bool SetUpStore() {
  TVLM& v = Vlm();
  // The repairs write the folder: only as its writer, and never under
  // another program's registration (whose commit would be taken back).
  FolderWriterLock lock;
  std::string holder;
  IoStatus status;
  // With no data folder named there is nothing to lock, and the start goes on as the writer.
  const FolderWriterLock::Outcome outcome =
      v.VelmorDir.empty() ? FolderWriterLock::Outcome::kTaken
                          : lock.Take(SjisToPath(v.VelmorDir), &holder, &status);
  if (outcome == FolderWriterLock::Outcome::kTaken) {
    LoadStartupTables();
    v.CorrectCalendarData();
    v.RepairUmaYearFolders();
    return true;
  }
  if (outcome == FolderWriterLock::Outcome::kHeldElsewhere) {
    v.LogStartup("Data folder held by another process (" + holder + "): no start-up repairs");
    v.messenger().Show(FolderRegisteringText(v.VelmorDir, holder), MessageKind::kWarning);
  } else {
    ShowStoreIoError(v.VelmorDir, status);
  }
  // Only read: the store's files are as the writer leaves them.
  LoadStartupTables();
  return false;
}

bool SaveYoungSireListAsWriter(bool builtAsWriter) {
  TVLM& v = Vlm();
  if (!builtAsWriter) return false;
  FolderWriterLock lock;
  // The lock in SetUpStore was local to that function, so it has to be taken anew for this write.
  if (!v.VelmorDir.empty() &&
      lock.Take(SjisToPath(v.VelmorDir)) != FolderWriterLock::Outcome::kTaken) {
    return false;
  }
  return v.SaveYoungSireList();
}

std::string DataVolumeText() {
  TVLM& v = Vlm();
  // Meeting days, not meetings: a day of two racecourses is one day.
  std::set<int> dates;
  // With CurYear 2024 this looks at 2024, 2023, 2022 and 2021; a year without a calendar is
  // skipped.
  for (int year = v.CurYear; year > v.CurYear - 4; --year) {
    // The fourth slot holds whichever year was looked at last.
    CalendarBlock block{};
    if (!v.GetCalendarYear(year, block)) continue;
    for (int i = 0; i < kCalendarEntries; ++i) {
      const CalendarEntry e = GetCalendarEntry(block, i);
      // The first empty entry ends the year, so entries after a gap would not be counted.
      if (e.empty()) break;
      // Packed as year, month and day, the numbers sort by date, which makes the set's last
      // element the newest day; 26 May 2024 becomes 20240526.
      dates.insert(year * 10000 + e.month() * 100 + e.day());
    }
  }
  const int days = static_cast<int>(dates.size());
  const int newest = dates.empty() ? 0 : *dates.rbegin();
  std::string text = SJ(u8"データフォルダ : ") + v.VelmorDir + "\r\n";
  if (days == 0) {
    text += SJ(u8"登録されているデータはありません");
  } else {
    // Unpacks the newest day: 20240526 gives 2024, then 202405 % 100 = 5, then 26, shown as
    // 2024/05/26.
    text += SJ(u8"登録済みの開催日 : ") + StrFormat("%d", days) + SJ(u8"日 (最新 ") +
            StrFormat("%d/%02d/%02d", newest / 10000, newest / 100 % 100, newest % 100) + ")";
  }
  text += "\r\n" + SJ(u8"騎手 : ") + StrFormat("%d", static_cast<int>(v.KisiTable.size())) +
          SJ(u8"人  調教師 : ") + StrFormat("%d", static_cast<int>(v.ChokTable.size())) +
          SJ(u8"人");
  const std::string disk = DiskFreeText();
  if (!disk.empty()) text += "\r\n" + disk;
  return text;
}

}  // namespace zelq
