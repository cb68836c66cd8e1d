#pragma once
// The main window's update commands around "更新情報確認": the download
// list fetched into the configuration folder and deleted again, the choice
// acted on, and "半自動バージョンアップ". Nothing downloaded is ever run:
// the program is updated through the system's packages, so a version choice
// opens its release page in the browser, and a downloaded file goes into
// the entry folder, where "データ解凍･登録" lists it; a file that was meant
// to be run (an installer or a command file) is kept there and named.
//
// Settings, section [CKUD] of "ZELQ.INI": the download server's base
// address ("DownloadServer", ending in "/"), the support site's
// ("SupportSite", no "/" at the end) and the developer copy of the list
// ("DeveloperList", a file read instead when Ctrl is held in developer
// mode).

#include <functional>
#include <string>
#include <string_view>

#include "app/tvlm.h"
#include "foundation/system_links.h"
#include "settings/update_check.h"

namespace zelq {

inline constexpr const char* kSupportSiteDefault = "https://support.zelq.example.net";
// No developer copy until one is named: Ctrl then reads the fetched list.
inline constexpr const char* kDeveloperListDefault = "";

struct UpdateCheckState : StatePart {
  std::string DownloadServer = kMakerDownloadServer2;
  std::string SupportSite = kSupportSiteDefault;
  std::string DeveloperList = kDeveloperListDefault;
};

inline UpdateCheckState& UpdateSettings() { return Vlm().Part<UpdateCheckState>(); }

// The release pages of the official and of the other versions.
std::string OfficialReleasePage();
std::string AllReleasePage();

// Where a command fetches from: the address and the file name.
struct UpdateSource {
  std::string address;
  std::string fileName;
};
// A command beginning "https://" or "http://" is a full address, fetched
// into its last path element; one longer than four characters, or a number below 100, is
// a file name on the download server (a leading "@" dropped); any other is
// a code naming "zelq" + code + "s.exe" there.
UpdateSource ResolveUpdateCommand(std::string_view command, std::string_view server);
// A file the original would run: a name beginning "9999" or "ZI" (either
// case), or an installer ".exe".
bool IsRunnableUpdateFile(std::string_view fileName);

// TVLM.ExecuteUpdateChoice: a version choice opens its release page; any
// other command is downloaded into the entry folder and the user told
// where it is. A file to be registered comes only over https (or from this
// machine); its name goes through SafePathComponent. Empty does nothing.
void ExecuteUpdateChoice(const UpdateChoice& choice);

// TVLM.mmCheckUpdateClick with the dialog as `show` (given the child-window
// flag, it gives the choice).
void CheckForUpdates(const std::function<UpdateChoice(bool childWindowsOpen)>& show);

// TVLM.mmAutoVersionUpClick: refused while child windows are open; the
// typed code or file name, trimmed, is fetched as a data command.
void AutoVersionUp();

}  // namespace zelq
