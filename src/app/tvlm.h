#pragma once
// TVLM: the application-wide state of the program, owned by the main window
// and reached by every subsystem: settings, folders, today's date, tables,
// side lists, work buffers, progress and stop. Core code reaches the outside
// world (clock, progress, messages, refresh broadcast) only through it.
//
// Each subsystem adds its members in its own section below.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/clock.h"
#include "app/messages.h"
#include "app/progress.h"
#include "app/refresh.h"
#include "app/settings_sections.h"
#include "app/shell_state.h"
#include "app/side_lists.h"
#include "app/startup_log.h"
#include "foundation/file_system.h"

namespace zelq {

struct UmaIndexEntry;
class UmaFileCache;

class TVLM : public ShellFolders,
             public ShellToday,
             public ShellFlags,
             public ChangeNotices,
             public ShellLists {
 public:
  // The today fields stay empty until UpdateToday, which the start calls
  // once this state is Vlm().
  TVLM(Clock& clock, ProgressSink& progress, Messenger& messenger);
  TVLM(const TVLM&) = delete;
  TVLM& operator=(const TVLM&) = delete;
  ~TVLM();

  Clock& clock() const { return clock_; }
  ProgressSink& progress() const { return progress_; }
  Messenger& messenger() const { return messenger_; }
  RefreshReceivers& receivers() { return receivers_; }

  // ---- application state: today, folders, settings, flags ----

  // Takes today from the clock into the today fields and shows it in the
  // status bar as "%4d年%2d月%2d日". REQUIRES: this state is Vlm() (the
  // day number widens the year through the running state's current year).
  void UpdateToday();

  // Sets the program folder and the data folder (both made to end in "/"),
  // the folders derived from them and the defaults of the folder settings.
  // REQUIRES: called before the settings file is read. This state is Vlm()
  // (folder macros are expanded with the running state's folders), as for
  // LoadIniFile and SaveIniFile.
  void InitPlaces(const std::string& programDir, const std::string& dataDir);
  // Makes `dir` the data folder and sets the data sub-folders from it.
  void SetDataFolder(const std::string& dir);

  // "ZELQ.INI" in the program folder.
  std::string IniFilePath() const;
  // Reads every registered key (a missing file leaves the defaults) and
  // applies the rules between keys. Returns whether the file was there.
  bool LoadIniFile();
  // Writes every registered key into the file, keeping what else it holds;
  // a failure is shown and leaves the old file whole.
  bool SaveIniFile();

  // The side lists and list files of the program folder (side_lists.h).
  void LoadSideLists();
  // False when a list could not be written (each failure is shown).
  bool SaveSideLists();

  // The start-up log: lines are kept until DecideStartupLog, which writes
  // them when WindowFlag character 34 is on or the start `asked` for it.
  void LogStartup(std::string_view text);
  bool DecideStartupLog(bool asked);

  // Settings of "ZELQ.INI", one struct per section.
  MainWindowSettings MainWindow;  // [MAIN_WINDOW]
  TextOutSettings TextOut;        // [TEXT_OUT]
  MarkSettings Mark;              // [MARK]
  OddsFileSettings OddsFile;      // [ODDS_FILE]
  JvLinkSettings JvLink;          // [JV_LINK]
  DenmaMainSettings DenmaMain;    // [DENMA_MAIN]
  DenmaMenuSettings DenmaMenu;    // [DENMA_MENU]
  DerkSettings Derk;              // [DERK]
  EntdSettings Entd;              // [ENTD]
  SeisekiSettings Seiseki;        // [SEISEKI]
  UmaDataSettings UmaData;        // [UMA_DATA]

  // 16384-byte scratch area shared by long file scans; one user at a time.
  static constexpr size_t kWorkBufferSize = 16384;
  std::array<char, kWorkBufferSize> WorkBuffer{};

  // Progress of a long job. Returns the divisor n (1 for totals up to 10000,
  // else ceil(total / 10000)); callers set positions divided by n.
  int BeginProgress(int total, int start = 0);
  void SetProgressPosition(int position);
  void EndProgress();
  // Shows the stop button and clears the stop flag; closing is refused until
  // EndStoppable, which clears the flag again.
  void BeginStoppable();
  void EndStoppable();
  // Lets the user interface serve its queue (and the stop button) between records.
  void ProcessMessages() { progress_.KeepAlive(); }

  // ---- foundation ----

  // The file system that the file routines use: the real one unless a test
  // set another. set_files(nullptr) goes back to the real one.
  FileSystem& files() const { return files_ ? *files_ : RealFileSystem(); }
  void set_files(FileSystem* fs) { files_ = fs; }

  // The sire-line list: lines of the sire-line index, filled on first use by
  // LoadKeitoIndex (foundation/keito_index.h).
  std::vector<std::string> KeitoList;

  // ---- store ----

  // Horse master store (store/uma_files.h describes its files). A UM record
  // is a horse record as delivered; a part is 1 (males and geldings), 2
  // (females), 0 either, 3 a gelding; "entry" is a horse index entry.
  // True when stored, or when the stored record is as new or newer.
  bool StoreUmaRecord(std::string_view record);
  // All fields zero, UXCode and UXName the text (cut), UXSex the part,
  // UXPtr -1, UXMark "x".
  static void InitUmaIndexEntry(UmaIndexEntry& entry, std::string_view text, int part);
  // Entry number of the horse of UXCode (searching by UXSex), or -1; fills
  // the entry (also for a deleted horse, which gives -1).
  int FindHorseByPedigreeNo(UmaIndexEntry& entry);
  int FindHorseByPedigreeNoStr(std::string_view key, int part, UmaIndexEntry& entry);
  // The youngest horse of the name UXName within the ages; fills the entry.
  bool FindHorseByName(UmaIndexEntry& entry, int lowestAge, int highestAge);
  bool FindHorseByNameDefault(UmaIndexEntry& entry);
  // Fills every field but UXCode from a 64-byte index entry.
  static bool DecodeUmaIndexEntry(UmaIndexEntry& entry, std::string_view udEntry);
  // Decodes and sets UXCode; false for a deleted or hidden horse.
  static bool SetUmaEntryFromIndex(UmaIndexEntry& entry, std::string_view udEntry, int part,
                                   int birthYear);
  // The first 1575 bytes of the horse's record; false (empty) otherwise.
  bool ReadUmaRecord(const UmaIndexEntry& entry, std::string& text);
  bool GetUmaRecordByCode(std::string_view key, int part, std::string& text);
  // The index entry of a UM record; false for no UM record or a record
  // number beyond 16 bits.
  static bool BuildUmaIndexEntry(std::string_view record, std::array<char, 64>& udEntry,
                                 int recordNo);
  bool AppendUmaIndexEntry(std::string_view record, int recordNo);
  bool RewriteUmaIndexEntry(std::string_view record, int recordNo, int entryNo);
  void LogUmaNameChange(std::string_view record, std::string_view oldName);

  // Race histories of horses, as 18-byte runner ids (race id + horse number).
  // Adds or removes the run of a runner (SE) record; true when unchanged or stored.
  bool UpdateJvURIX(std::string_view record);
  int FindUmaRaceBlock(std::string_view key);  // first-block number or -1
  int LoadUmaRaceIndex(std::string_view key, std::vector<std::string>& runnerIds);
  bool RewriteUmaRaceIndex(std::string_view key, int block, std::vector<std::string>& runnerIds);
  bool CreateUmaRaceIndex(std::string_view key, std::string_view runnerId);
  // The runner ids joined: all newest first; before the date newest first;
  // on and after the date oldest first. Dates are "yymmdd".
  void GetUmaRaceKeys(std::string_view key, std::string& ids);
  void GetUmaRaceKeysBefore(std::string_view date6, std::string_view key, std::string& ids);
  void GetUmaRaceKeysAfter(std::string_view date6, std::string_view key, std::string& ids);

  // The horse store's index files, held in memory across calls.
  UmaFileCache& UmaFiles();

  // ---- intake ----

 private:
  Clock& clock_;
  ProgressSink& progress_;
  Messenger& messenger_;
  RefreshReceivers receivers_;
  FileSystem* files_ = nullptr;
  std::shared_ptr<UmaFileCache> umaFiles_;
  StartupLog startupLog_;
};

// The running program's application state. REQUIRES: set by SetVlm before use.
TVLM& Vlm();
// Makes `vlm` the running application state (nullptr clears it); tests set
// their own instance for each case.
void SetVlm(TVLM* vlm);

}  // namespace zelq
