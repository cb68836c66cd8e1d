#pragma once
// SharedState: the part of the application state that every layer reads, the
// bottom of the state's layers (store_state.h, intake_state.h and app/tvlm.h
// build on it). It holds the folders, today's fields, the main-form flags and
// change notices (shell_state.h), the settings sections of "ZELQ.INI"
// (settings_sections.h), the side lists (side_lists.h), the sire-line list,
// the command line, the help host, the work buffer, progress and stop, and
// the outside world: clock, progress sink, messenger, file system, refresh
// broadcast and the racing calendar that the store installs.
//
// Foundation code reaches the running instance with Shared(); higher layers
// reach the same object through their own accessors (Store(), Intake(),
// Vlm()). Nothing here knows the layers above.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/clock.h"
#include "foundation/file_system.h"
#include "foundation/help_links.h"
#include "foundation/meeting_calendar.h"
#include "foundation/messages.h"
#include "foundation/progress.h"
#include "foundation/refresh.h"
#include "foundation/settings_sections.h"
#include "foundation/shell_state.h"
#include "foundation/side_lists.h"

namespace zelq {

class SharedState : public ShellFolders,
                    public ShellToday,
                    public ShellFlags,
                    public ChangeNotices,
                    public ShellLists {
 public:
  SharedState(Clock& clock, ProgressSink& progress, Messenger& messenger)
      : clock_(&clock), progress_(&progress), messenger_(&messenger) {}
  SharedState(const SharedState&) = delete;
  SharedState& operator=(const SharedState&) = delete;
  virtual ~SharedState();

  // ---- the outside world ----
  Clock& clock() const { return *clock_; }
  ProgressSink& progress() const { return *progress_; }
  // Another progress sink (the stop button of a test); the state keeps no
  // ownership.
  void set_progress(ProgressSink& progress) { progress_ = &progress; }
  Messenger& messenger() const { return *messenger_; }
  // Makes `m` the messenger and gives the one it replaces: a registration
  // run puts one in front that gathers the store's error messages.
  Messenger* SwapMessenger(Messenger* m) {
    Messenger* before = messenger_;
    messenger_ = m;
    return before;
  }
  // The refresh broadcast: open screens register here (refresh.h).
  RefreshReceivers& receivers() { return receivers_; }
  // The file system that the file routines use: the real one unless a test
  // set another. set_files(nullptr) goes back to the real one.
  FileSystem& files() const { return files_ ? *files_ : RealFileSystem(); }
  void set_files(FileSystem* fs) { files_ = fs; }
  // The racing calendar of the meeting routines: the store's once it is
  // installed, else one that holds no day. set_calendar(nullptr) goes back.
  MeetingCalendar& calendar() const { return calendar_ ? *calendar_ : NoMeetingCalendar(); }
  void set_calendar(MeetingCalendar* calendar) { calendar_ = calendar; }

  // ---- what the application shell does (ShellPart, app/shell_part.h) ----
  // Writes every key into "ZELQ.INI". A state without the shell has no
  // settings file, and nothing to write is true.
  virtual bool SaveIniFile() { return true; }
  // A line of the start-up log "StartUp.log"; without the shell there is none.
  virtual void LogStartup(std::string_view) {}
  // A screen's "拡大" switch by its number in the screen list, kept where the
  // shell's table of switches says; without the shell each is off and
  // nothing is written.
  virtual bool ScreenEnlarged(int) { return false; }
  virtual void SetScreenEnlarged(int, bool) {}

  // ---- settings of "ZELQ.INI", one struct per section ----
  MainWindowSettings MainWindow;  // [MAIN_WINDOW]
  TextOutSettings TextOut;        // [TEXT_OUT]
  MarkSettings Mark;              // [MARK]
  OddsFileSettings OddsFile;      // [ODDS_FILE]
  JvLinkSettings JvLink;          // [JV_LINK]
  DenmaMainSettings DenmaMain;    // [DENMA_MAIN]
  DenmaMenuSettings DenmaMenu;    // [DENMA_MENU]
  DerkSettings Derk;              // [DERK]
  EditorSettings Editor;          // [EDITOR]
  AdenSettings Aden;              // [ADEN]
  EntdSettings Entd;              // [ENTD]
  SeisekiSettings Seiseki;        // [SEISEKI]
  UmaDataSettings UmaData;        // [UMA_DATA]
  DrnkSettings Drnk;              // [DRNK]
  KettoHyoSettings KettoHyo;      // [KETTO_HYO]
  KettoDataSettings KettoData;    // [KETTO_DATA]

  // 16384-byte scratch area shared by long file scans; one user at a time.
  static constexpr size_t kWorkBufferSize = 16384;
  std::array<char, kWorkBufferSize> WorkBuffer{};

  // The sire-line list: lines of the sire-line index, filled on first use by
  // LoadKeitoIndex (keito_index.h).
  std::vector<std::string> KeitoList;
  // The program's command-line parameters without the program name.
  std::vector<std::string> CommandLine;
  // The built-in help file while the help mode is 2, else empty (InitHelp).
  std::string HelpFile;
  // Scheme and host of the online help pages (FaqUrl, [MAIN_WINDOW]
  // HelpHost); empty when there are none, and help then says that none is
  // available.
  std::string HelpHost = kDefaultHelpHost;

  // ---- progress and stop of a long job ----
  // Returns the divisor n (1 for totals up to 10000, else
  // ceil(total / 10000)); callers set positions divided by n.
  int BeginProgress(int total, int start = 0);
  void SetProgressPosition(int position);
  void EndProgress();
  // Shows the stop button and clears the stop flag; closing is refused until
  // EndStoppable, which clears the flag again.
  void BeginStoppable();
  void EndStoppable();
  // Lets the user interface serve its queue (and the stop button) between records.
  void ProcessMessages() { progress_->KeepAlive(); }

 private:
  Clock* clock_;
  ProgressSink* progress_;
  Messenger* messenger_;
  RefreshReceivers receivers_;
  FileSystem* files_ = nullptr;
  MeetingCalendar* calendar_ = nullptr;
};

// The running program's shared state. REQUIRES: set (SetVlm sets it).
SharedState& Shared();
// Makes `state` the running shared state (nullptr clears it).
void SetShared(SharedState* state);

}  // namespace zelq
