#pragma once
// DhanList: the hill-training list "調教一覧" without widgets (form TfmDhan).
// It loads the runs of the hill-training day files of 美浦 and 栗東 for one
// day, for all or listed horses over a period, for a race card's runners or
// for one trainer's horses; filters them, sorts the shown rows and titles
// the list. Horses are looked up only when a column, filter or command
// needs them, and the result stays in the row.
//
// Rows only grow in the period modes (added days); a day of mode 0 replaces
// them. Long loops drive the progress bar and the message loop; the sort
// can be stopped.

#include <string>
#include <string_view>
#include <vector>

#include "screens/lists/training/dhan_hanro_rows.h"

namespace zelq {

class RaceCard;
struct O_UD;

// HanroListMode.
inline constexpr int kHanroOneDay = 0;
inline constexpr int kHanroAllHorses = 1;
inline constexpr int kHanroListed = 10;
inline constexpr int kHanroTrainer = 30;

// The class choice `cbxSelType`.
enum HanroClassChoice {
  kHanroClassAll = 0,
  kHanroClassOpen,         // オープン馬
  kHanroClass1000,         // 1000万下所属以上
  kHanroClassWinner,       // １勝以上
  kHanroClassMaiden,       // 未勝利
  kHanroClassNoStart,      // 未出走・未登録
  kHanroClassUnregistered  // 未登録馬
};

// The days "日数を指定して追加" may add at most.
inline constexpr int kHanroAddDaysMax = 4000;

class DhanList {
 public:
  // ---- the opening protocol: the opener calls one of them ----
  // Mode 0: the day "yymmdd"; without a date today and, while no run was
  // read, the days before it, seven days in all.
  void OpenDay(std::string_view date6);
  // Mode 1 (no horse listed) or 10: `days` days back from the date ("yymmdd"
  // or "yyyymmdd"). `lines`: one horse a line, an 8-character key followed
  // by its related data. Mode 1 starts with good times only.
  void OpenHorses(std::string_view lines, std::string_view date, int days);
  // Race-card mode over the card's runners (listed in `lines`): from the
  // day before the race back over `days` days, showing runner `row`
  // (1-based; 0 or less: every runner). The card outlives the list or
  // ForgetCard is called.
  void OpenRaceCard(int days, int row, std::string_view lines, RaceCard& card);
  // Mode 30: the horses of trainer `code`.
  void OpenTrainer(int code, std::string_view date6, int days);

  // "前日" / "翌日" in mode 0.
  void LoadPrevDay();
  void LoadNextDay();
  // Adds `days` days before the last loaded one; nothing for 0 or less and
  // above kHanroAddDaysMax. False when nothing was done.
  bool AddDays(int days);
  // The race card went away: the list keeps its rows without the guide.
  void ForgetCard();

  // ---- rows ----
  void LoadDay(std::string_view date8);
  bool ParseHanroLine(std::string_view line);
  void ApplyFilters();
  // A title click: the same column reverses the order, another one sorts.
  void SortBy(int column);
  // Grid row (1-based) to an index into the shown rows.
  int RowToIndex(int row) const;
  // The shown row of grid row `row` (1-based); nullptr outside.
  THanroData* RowAt(int row);
  int ShownCount() const { return static_cast<int>(shown_.size()); }
  int TotalCount() const { return static_cast<int>(rows_.size()); }
  THanroData& Shown(int i) { return rows_[shown_[static_cast<size_t>(i)]]; }
  // Looks the horse up when not yet done.
  void LookUp(THanroData& row);
  // A horse not registered as a racehorse gets its offspring data, its
  // dam's name + "の" + the key's first two characters, or the name of the
  // horse-name data.
  void LoadUnregisteredHorse(THanroData& row);
  void LoadUnregisteredHorse(int shownIndex) { LoadUnregisteredHorse(Shown(shownIndex)); }
  // The title line of `lbTitle`.
  std::string UpdateTitle() const;

  // ---- the horse list ----
  std::string RelatedData(std::string_view key) const;
  bool IsListedHorse(std::string_view key) const;

  // ---- race-card mode ----
  bool RaceCardMode() const { return card_ != nullptr || raceCardMode_; }
  RaceCard* Card() const { return card_; }
  // The card's runners (empty without a card) and the selected one (0-based; -1 none).
  const std::vector<O_UD>* Runners() const;
  int SelectedRunner = -1;
  // The runner selector's entries; 1-based index of the first containing the name (0 none).
  std::vector<std::string> RunnerEntries() const;
  int RunnerNumberOfName(std::string_view name) const;
  // "全馬": SingleHorse off while it is down.
  void SetAllRunners(bool down);

  // ---- state ----
  int HanroListMode = kHanroOneDay;
  std::string StartDate, LastDate;  // "yyyymmdd"
  int TrainerCode = 0;
  bool SingleHorse = false;
  bool RelatedDataColumn = false;
  int SortColumn = -1;
  bool Direction = true;  // shown rows in key order; false: reversed
  // Filters.
  int CenterButton = 0;  // 0 all, 1 美浦, 2 栗東
  int AgeButton = 0;     // 0 all, 1 two-year-olds, 2 three-year-olds
  int ClassChoice = kHanroClassAll;
  bool SelHard = false, SelOikiri = false, LapLimitOn = false, SelCheckUma = false;
  std::string LapLimitText;  // "%3.3d" of the border
  std::vector<std::string> HorseList;

 private:
  void LoadPeriod(int days, bool applyEarly);
  void Resort();
  bool Passes(THanroData& row, std::string_view runnerKey);
  std::string SortKey(THanroData& row, int column);

  std::vector<THanroData> rows_;
  std::vector<size_t> shown_;
  RaceCard* card_ = nullptr;
  bool raceCardMode_ = false;
};

// The horse list of a text of lines (CR LF or LF): each line whose first
// eight characters are a horse key.
std::vector<std::string> HanroHorseListOfLines(std::string_view lines);
// The horse list of 8-character keys joined; keys that are not valid are left out.
std::vector<std::string> HanroHorseListOfKeys(std::string_view keys);

}  // namespace zelq
