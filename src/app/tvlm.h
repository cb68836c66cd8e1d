#pragma once
// TVLM: the application-wide state of the program, owned by the main window
// and reached by every subsystem: settings, folders, today's date, tables,
// side lists, work buffers, progress and stop. Core code reaches the outside
// world (clock, progress, messages, refresh broadcast) only through it.
//
// Each subsystem adds its members in its own section below.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "app/clock.h"
#include "app/function_keys.h"
#include "app/messages.h"
#include "app/progress.h"
#include "app/refresh.h"
#include "app/settings_sections.h"
#include "app/shell_state.h"
#include "app/side_lists.h"
#include "app/startup_log.h"
#include "app/window_history.h"
#include "foundation/file_system.h"

namespace zelq {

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

  // Window history and function-key guide (window_history.h, function_keys.h).
  using NodeId = WindowHistory::NodeId;
  WindowHistory History;
  FunctionKeyGuide FunctionKeys;
  NodeId GeneralRoot = 0;   // screens opened from the menus
  NodeId RaceCardRoot = 0;  // race-day menus, race cards and what they open
  NodeId AddHistoryNode(NodeId parent, HistoryWindow* window, int image, std::string caption) {
    return History.AddHistoryNode(parent, window, image, std::move(caption));
  }
  void RenameHistoryNode(NodeId node, std::string caption) {
    History.RenameHistoryNode(node, std::move(caption));
  }
  void SelectHistoryNode(NodeId node) { History.SelectHistoryNode(node); }
  bool IsHistoryNode(NodeId node) const { return History.IsHistoryNode(node); }
  // Removes the node; with no screen left the function keys are reset, and
  // with fewer than two left and neither the menu panel nor the history
  // panel shown, the menu panel is shown.
  void RemoveHistoryNode(NodeId node);
  void SetFunctionKeys(void* window, FunctionKeyGuide::Handler handler, int count,
                       const std::vector<std::string>& labels) {
    FunctionKeys.SetFunctionKeys(window, std::move(handler), count, labels);
  }
  void ResetFunctionKeys() { FunctionKeys.ResetFunctionKeys(); }
  // The default left and top of a child window.
  static int ChildLeftDefault() { return 0; }
  static int ChildTopDefault() { return 0; }
  // The main menu panel; the main window sets the handler that shows it.
  void ShowMenuPanel(bool show);
  std::function<void(bool)> MenuPanelHandler;

  // ---- foundation ----

  // The file system that the file routines use: the real one unless a test
  // set another. set_files(nullptr) goes back to the real one.
  FileSystem& files() const { return files_ ? *files_ : RealFileSystem(); }
  void set_files(FileSystem* fs) { files_ = fs; }

  // The sire-line list: lines of the sire-line index, filled on first use by
  // LoadKeitoIndex (foundation/keito_index.h).
  std::vector<std::string> KeitoList;

  // ---- store ----

  // Race-card day files and local and overseas race files
  // (store/race_text_files.h). Writers take one record line; EntDenRA gives
  // -1 (not an RA record), 0 (not stored) or 1, EntDenSE false only for
  // another kind or a failed save; the local and overseas writers give -1
  // (not theirs), 0 (the stored line is as new or newer, or nothing could be
  // stored) or 1 (stored or removed). Readers give an empty text when the
  // race or runner is not stored.
  int EntDenRA(std::string_view record);
  bool EntDenSE(std::string_view record);
  int EntLocalRA(std::string_view record);
  int EntKaigaiRA(std::string_view record);
  int EntLocalSE(std::string_view record);
  int EntKaigaiSE(std::string_view record);
  // The race-card "R" line of a race.
  std::string ReadDenRaceRecord(std::string_view raceId);
  // The RA line (1270 bytes) of a race, one SE line (553 bytes) of a runner,
  // or all SE lines of the race each followed by CR LF. For an overseas
  // runner, an 18-character race id also requires its horse number.
  std::string ReadLocalRaceRecord(std::string_view raceId);
  std::string ReadLocalRaceUma(std::string_view raceId, std::string_view umaKey);
  std::string ReadLocalRaceUmas(std::string_view raceId);
  std::string ReadKaigaiRaceRecord(std::string_view raceId);
  std::string ReadKaigaiRaceUma(std::string_view raceId, std::string_view umaKey);
  std::string ReadKaigaiRaceUmas(std::string_view raceId);

  // ---- intake ----

 private:
  Clock& clock_;
  ProgressSink& progress_;
  Messenger& messenger_;
  RefreshReceivers receivers_;
  FileSystem* files_ = nullptr;
  StartupLog startupLog_;
};

// The running program's application state. REQUIRES: set by SetVlm before use.
TVLM& Vlm();
// Makes `vlm` the running application state (nullptr clears it); tests set
// their own instance for each case.
void SetVlm(TVLM* vlm);

}  // namespace zelq
