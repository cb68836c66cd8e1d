#pragma once
// The core steps of the program's start, in the order the main window runs
// them: the single-instance name, the command line, the data-folder check,
// the tables, and the data-volume status of the menu panel. The windows they
// need (the data-folder dialog) are behind DataFolderDialog, so the whole
// sequence runs headless in tests.

#include <string>
#include <string_view>
#include <vector>

namespace zelq {

// "ZELQ_Mutex_" + the program folder upper-cased with every "/" made "_".
std::string InstanceLockName(std::string_view programDir);

// The developer switch of the command line (compared in any letter case).
inline constexpr std::string_view kDeveloperSwitch = "-developer";

// Keeps the parameters in Vlm().CommandLine and sets the flags of the
// switches: "-nopat" no online betting, kDeveloperSwitch developer mode.
void ReadCommandLine(const std::vector<std::string>& args);

// The data-folder dialog as the start sees it.
class DataFolderDialog {
 public:
  virtual ~DataFolderDialog() = default;
  // Shows the dialog at `initialFolder` and waits; its OK runs
  // SetupDataFolder. False when it was cancelled or closed.
  virtual bool ChooseDataFolder(const std::string& initialFolder) = 0;
  // Shows or hides the short "creating the data folder" notice.
  virtual void ShowCreating(bool on) = 0;
};

// Whether the settings file names a data folder ([VELMOR_ENV] VelmorDir). A
// settings file that names none (one written by hand or by a script that
// only sets other keys) is a first start for the data folder.
bool SettingsNameDataFolder();

// Whether the data folder holds "SE_DATA/", setting it up first when not:
// with a settings file, a message and then the dialog; without one (a first
// start), silently in the configured folder. False (and "Data Folder Not
// Found." in the start-up log) when there is still none.
bool CheckDataFolder(bool settingsFileFound, DataFolderDialog& dialog);

// Jockey and trainer tables, the calendar, the young-sire list (saved again
// at the end of the run).
void LoadStartupTables();

// The store at the program's start, under the data folder's writer lock:
// a killed registration's commit settled, the tables loaded, the calendar
// corrected and horse year folders of the wrong century moved. While
// another process holds the folder (a registration running), it says so,
// loads the tables only and gives false: the folder is left as it is.
bool SetUpStore();

// Saves the young-sire list at the end of the run, only as the data
// folder's writer: a list built while another process held the folder
// (`builtAsWriter` false: SetUpStore gave false) comes from a store half
// registered and is not kept, and nothing is written while another process
// holds the folder now. False when the list was not saved for either reason
// or the write failed.
bool SaveYoungSireListAsWriter(bool builtAsWriter);

// The data-volume status: the data folder, the registered meeting days of
// the calendar (or that there is no data), jockeys and trainers held, and
// the free disk space; lines joined by CR LF.
std::string DataVolumeText();

}  // namespace zelq
