#pragma once
// "更新情報確認" (TfmCKUD) without its widgets: the download list "zelq.dlm"
// that the download server offers (the newest official and test versions,
// older versions and up to six data items), the version numbers compared
// with the running build, the panel heights of the list and the choosing
// rules. The dialog only hands a choice back; the opener acts on it
// (settings/update_run.h), and nothing downloaded is ever run.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/enlarge_switches.h"

namespace zelq {

// The running build's version and revision texts.
inline constexpr const char* kProgramVersionText = "Ver5.80";
inline constexpr const char* kProgramRevisionText = "Rev008";
// The list file's name in the configuration folder.
inline constexpr const char* kDownloadListName = "zelq.dlm";

// [MAIN_WINDOW] WindowFlag2 characters of the dialog's switches.
inline constexpr int kCkudShowTestFlag = 13;  // "テスト版を表示する"
inline constexpr int kCkudShowOldFlag = 14;   // "旧版を表示する"
// "拡大": the dialog's switch in the screen list (87).
inline constexpr int kCkudLargeFlag = EnlargeSwitchCharacter(87);

inline constexpr int kUpdateDataPanels = 6;
inline constexpr int kUpdateOldButtons = 5;

// Panel heights at 100 %; the test and old panels when folded show their
// title row and check box only.
inline constexpr int kCkudRunningHeight = 40;
inline constexpr int kCkudExplainHeight = 28;
inline constexpr int kCkudOfficialHeight = 150;
inline constexpr int kCkudTestOpenHeight = 207;
inline constexpr int kCkudOldOpenHeight = 170;
inline constexpr int kCkudFoldedHeight = 40;
inline constexpr int kCkudDataHeight = 96;

// Version x 1,000,000 rounded, plus the revision.
int64_t VersionNumber(double version, int revision);
// The running build's number from its texts: the version upper-cased less
// its first "B" and then its first "VER", trimmed, read as a decimal (not a
// number reads 0); the revision upper-cased less its first "REV", trimmed,
// read as an integer.
int64_t VersionNumber(std::string_view versionText, std::string_view revisionText);
// A version text holding a lower-case "b" is a test build's.
bool IsTestBuild(std::string_view versionText);

// Developer mode's report of a list Load refuses: a wrong first line shows
// the whole text, a wrong date line "日付\r\n" + the whole text; empty for a
// list it takes or one of two lines or fewer.
std::string UpdateListFault(const std::vector<std::string>& lines);

// The path of "zelq.dlm" in the configuration folder.
std::string DownloadListPath();

// What one version panel (official or test) shows.
struct UpdateVersionPanel {
  bool visible = false;
  std::string label;    // the version label to show
  int64_t number = 0;   // 0 while no entry was read
  std::string command;  // the button's command
  std::string message;
  bool newer = false;  // the offered version is newer than the running one
};

struct UpdateOldButton {
  bool visible = false;
  std::string caption;  // "Ver" + label
  std::string command;
};

struct UpdateDataPanel {
  bool visible = false;
  std::string date;         // "%4d年%2d月%2d日 更新"
  std::string title;        // "◆" + title
  std::string description;  // also the hint
  std::string address;      // "詳細説明(サポートサイト内)"
  std::string command;      // "ダウンロードする"
};

enum class UpdateChoiceKind { kNone, kOfficial, kTest, kOld, kData };

// The chosen entry: its command and which button gave it.
struct UpdateChoice {
  UpdateChoiceKind kind = UpdateChoiceKind::kNone;
  std::string command;
  bool empty() const { return command.empty(); }
};

// The dialog's state and work.
class UpdateCheck {
 public:
  UpdateCheck();

  // FormShow steps 2-5 over the list's lines: false (nothing filled in)
  // unless there are more than two lines, the first is "ZELQ.DLM" and the
  // second a date.
  bool Load(std::vector<std::string> lines);
  // Load of the list file (DownloadListPath()).
  bool LoadFile();
  bool loaded() const { return loaded_; }

  // "上記内容の更新日：" + the list's date; empty until loaded.
  const std::string& dateText() const { return dateText_; }
  // The running version shown: the version text, a blank, the revision.
  const std::string& runningText() const { return runningText_; }
  int64_t runningNumber() const { return running_; }
  // The running build's texts (this build's unless a test sets others);
  // before Load.
  void SetRunning(std::string_view versionText, std::string_view revisionText);

  // TfmCKUD.ShowUpdateList: fills the panels from the entry lines and sums
  // the list's height (returned; also listHeight()), every panel's height
  // scaled by `percent`.
  int ShowUpdateList();
  int listHeight() const { return listHeight_; }
  int testHeight() const { return testHeight_; }
  int oldHeight() const { return oldHeight_; }

  const UpdateVersionPanel& official() const { return official_; }
  const UpdateVersionPanel& test() const { return test_; }
  bool oldVisible() const { return oldVisible_; }
  const std::array<UpdateOldButton, kUpdateOldButtons>& oldButtons() const { return old_; }
  const std::array<UpdateDataPanel, kUpdateDataPanels>& data() const { return data_; }

  // The switches.
  bool showTest = false;
  bool showOld = false;
  bool large = false;
  int percent = 100;
  bool ChildWindowsOpen = false;

  // The choosing rules: true when the choice was made (the dialog closes);
  // the questions go through the messenger.
  bool ChooseOfficial();
  bool ChooseTest();
  bool ChooseOld(int j);   // 0-4
  bool ChooseData(int n);  // 0-5
  // "閉じる", Esc and Enter.
  void CloseWithoutChoice() { choice_ = {}; }
  // FormClose: a choice made while child windows are open is dropped with
  // "子画面が開いています．…".
  void Closing();

  // UpdateChoice: the command chosen; empty: nothing is to be run.
  const UpdateChoice& choice() const { return choice_; }

 private:
  bool ChooseVersion(const UpdateVersionPanel& panel, UpdateChoiceKind kind);
  void FillVersion(UpdateVersionPanel& panel, const std::vector<std::string>& f, bool test);

  std::vector<std::string> lines_;
  bool loaded_ = false;
  std::string versionText_, revisionText_;
  std::string dateText_, runningText_;
  int64_t running_ = 0;
  UpdateVersionPanel official_, test_;
  bool oldVisible_ = false;
  std::array<UpdateOldButton, kUpdateOldButtons> old_{};
  std::array<UpdateDataPanel, kUpdateDataPanels> data_{};
  std::array<std::string, kUpdateDataPanels> titles_{};
  int listHeight_ = 0, testHeight_ = 0, oldHeight_ = 0;
  UpdateChoice choice_;
};

}  // namespace zelq
