#pragma once
// The settings dialog "環境設定" without its widgets: the page tree and the
// page shown with its help context, the working copies (setenv_work.h), the
// load, the apply on OK in its fixed order of 22 steps, the eight change
// flags the opener reads afterwards, and the dialog's own enlargement.
//
// Each page adds its part as a SetEnvPageCore (listed in
// setenv_page_cores.cpp): its load after the frame's copies, and the apply
// steps that store its values. A page without one passes the apply
// unchanged.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/tvlm.h"
#include "settings/setenv_pages.h"
#include "settings/setenv_work.h"

namespace zelq {

// The apply steps, in the order they run.
namespace setenv_step {
inline constexpr int kLargeRate = 1;        // the enlargement percent's range
inline constexpr int kDataFolder = 2;       // the data folder and its sub-folders
inline constexpr int kFolders = 3;          // entry, bet, text, outside-data and PatBet folders
inline constexpr int kPageFlags = 4;        // flags of pages 3, 4, 8, 9, 13, 15, 18; bet options
inline constexpr int kVotedCheck = 5;       // the already-voted check (0x207, -9999)
inline constexpr int kMarkLists = 6;        // horse-mark palettes, check-type and race marks
inline constexpr int kOddsFolders = 7;      // odds-source folders
inline constexpr int kIpatAccount = 8;      // the betting account (0x20C) and accounts
inline constexpr int kOddsFiles = 9;        // log files, output folders, odds flags, conditions
inline constexpr int kDisplayChange = 10;   // ChangedDisplay
inline constexpr int kUmaMarkUse = 11;      // ChangedUmaMarkUse
inline constexpr int kKCMaster = 12;        // the jockey and trainer master rebuild
inline constexpr int kIndexAndMarks = 13;   // index numbers, colouring, horse marks, check types
inline constexpr int kFontAndColours = 14;  // font size, cell size, profit and background colours
inline constexpr int kOptions = 15;         // the remaining options and the formats
inline constexpr int kKCColours = 16;       // jockey and trainer colours (0x202)
inline constexpr int kTemplates = 17;       // the comment templates
inline constexpr int kHanro = 18;           // the hill-training values
inline constexpr int kHtmlCsv = 19;         // HTML and CSV output options
inline constexpr int kHelpKind = 20;        // the help kind
inline constexpr int kLists = 21;           // link, external-index and course-group lists
inline constexpr int kFiles = 22;           // the standard-time and check-list files
inline constexpr int kCount = 22;
}  // namespace setenv_step

// Set by the apply, read by the opener after the dialog has closed.
struct SetEnvChanges {
  bool ChangedJikeiCond = false;
  bool ChangedStxFile = false;
  bool ChangedCheckUmaFile = false;
  bool ChangedCheckKettoFile = false;
  bool ChangedCheckOwnerFile = false;
  bool ChangedCheckBreederFile = false;
  bool ChangedDisplay = false;
  bool ChangedUmaMarkUse = false;
  bool operator==(const SetEnvChanges&) const = default;
};

class SetEnvModel;

// One page's part of the load and the apply.
class SetEnvPageCore {
 public:
  virtual ~SetEnvPageCore() = default;
  // After the frame has taken its copies, before the flags are cleared.
  virtual void Load(SetEnvModel&) {}
  // Runs for every apply step in order; a page acts on the steps that
  // store its values and leaves the others.
  virtual void Apply(int /*step*/, SetEnvModel&) {}
};

// The page parts of the built pages (setenv_page_cores.cpp).
std::vector<std::unique_ptr<SetEnvPageCore>> MakeSetEnvPageCores();

// The number the dialog's "拡大" switch goes by (app/enlarge_switches.h).
inline constexpr int kSetEnvScreenNo = 81;
// WindowFlag characters 115-117: the screens' enlargement percent.
inline constexpr int kLargeRateFlag = 115;

class SetEnvModel {
 public:
  // FormCreate without the widgets: the tree, the "拡大" state from the
  // settings and the page parts. LoadSettings comes next.
  explicit SetEnvModel(TVLM& v);
  ~SetEnvModel();

  TVLM& vlm() { return v_; }
  SettingsWork& work() { return work_; }
  SetEnvChanges& changes() { return changes_; }
  const SetEnvChanges& changes() const { return changes_; }

  // ---- the tree and the page shown
  const std::vector<SetEnvTreeNode>& tree() const { return tree_; }
  int selectedNode() const { return selected_; }
  int activePage() const { return page_; }
  int helpContext() const { return helpContext_; }
  bool treeShown() const { return treeShown_; }
  // Work of the widgets around a page switch: `prepare` before the page
  // becomes active, `shown` after.
  void SetPageHooks(std::function<void(int)> prepare, std::function<void(int)> shown);
  // Selects the node and shows its page (tvSetEnvClick); a group node or
  // none leaves the page and the help context. The page shown, or -1.
  int ClickNode(int node);
  // The page last used (the remembered page, 0 when negative).
  void SelectLastUsedPage();
  // The tree is shown or not; a negative page is 0; the page's node is
  // selected and shown.
  void OpenAtPage(int page, bool showTree);

  // ---- load and apply
  // Copies every value, runs the pages' loads and `controls` (the widgets
  // taking their values), then clears the change flags.
  void LoadSettings(const std::function<void()>& controls = {});
  // The 22 steps in order; no step ends the apply.
  void ApplySettings();
  // The tables read from the data folder, read again after it changed: the
  // jockeys, the trainers, the calendar and, with `standardTimes`, the
  // standard times (when they were read at all; otherwise their first use
  // reads them). Tests may put their own reader in.
  using TableReloader = std::function<void(bool standardTimes)>;
  void ReloadDataFolderTables(bool standardTimes);
  void set_table_reloader(TableReloader reload) { reloader_ = std::move(reload); }
  // Step 12's work on the jockey and trainer masters (page 22), and the
  // panel "plRestruct" that says what runs (an empty text hides it). Tests
  // may put their own runner in.
  enum class KCMasterWork { kRebuildJockeys, kRebuildTrainers, kReloadJockeys };
  void RunKCMasterWork(KCMasterWork work);
  void set_kc_master_runner(std::function<void(KCMasterWork)> run) { kcRunner_ = std::move(run); }
  void ShowBusy(const std::string& text);
  void set_busy_panel(std::function<void(const std::string&)> show) { busy_ = std::move(show); }

  // ---- the dialog's enlargement ("拡大")
  bool large() const { return large_; }
  int scalePercent() const { return scalePercent_; }
  struct Rescale {
    int from = 100, to = 100;
  };
  // Ticks or unticks "拡大" for a dialog `height` pixels high on a screen
  // `screenHeight` high: the scale to go from and to (equal: nothing to do).
  // Too tall when enlarged: the message, the box unticked, 100.
  Rescale SetLarge(bool ticked, int height, int screenHeight);
  // The "拡大" state goes back into the settings (FormDestroy).
  void StoreLarge();

 private:
  void CheckLargeRate();
  void DetectDisplayChange();
  void DetectUmaMarkUse();

  TVLM& v_;
  SettingsWork work_;
  SetEnvChanges changes_;
  std::vector<SetEnvTreeNode> tree_;
  std::vector<std::unique_ptr<SetEnvPageCore>> pages_;
  std::function<void(int)> prepare_, shown_;
  TableReloader reloader_;
  std::function<void(KCMasterWork)> kcRunner_;
  std::function<void(const std::string&)> busy_;
  int selected_ = -1;
  int page_ = 0;
  int helpContext_ = kSetEnvFirstHelpContext;
  bool treeShown_ = true;
  bool large_ = false;
  int scalePercent_ = 100;
};

}  // namespace zelq
