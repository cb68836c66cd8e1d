#pragma once
// The virtual WIN5 screen "仮想５重勝オッズ" (TfmDVW5) of a race-day menu's
// day: its state and the work behind the window. In WIN5 mode the five
// legs are the races of the day's WF record and the day's tickets live in
// the WIN5 bet store; in simulation mode the legs are guessed or chosen and
// nothing is stored. Legs are indexed 0..4, horse numbers 1..18; the per
// horse tables hold one row of 19 per leg (index 0 unused).

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "bets/w5_data.h"
#include "intake/odds/odds_record.h"
#include "screens/raceday/dden_race_selection.h"
#include "screens/win5/virtual/dvw5_columns.h"

namespace zelq {

class TDden;
struct RaceTable;

// The most combination rows the list holds, generated or edited.
inline constexpr size_t kDvw5MaxOddsRows = 100000;

// What the screen asks of its window.
class Dvw5View {
 public:
  virtual ~Dvw5View() = default;
  // The opening failed: the window closes (minimised first).
  virtual void CloseScreen() = 0;
  virtual void MinimizeScreen() {}
  // Caption, mode, panels and texts changed: the window lays itself out anew.
  virtual void ScreenChanged() {}
  // The grids' contents changed.
  virtual void RedrawGrids() {}
};

// What the screen reads of the outside; tests give their own.
struct Dvw5Sources {
  std::function<std::string(std::string_view date8)> win5Record;
  // The odds of a leg's race row on the day ("mmdd").
  std::function<bool(const RaceTable& row, std::string_view mmdd, TOddsData& odds)> raceOdds;
  std::function<int(int kind, std::string_view key)> download;
  // The race-choice dialog (operation 2700); false when cancelled.
  std::function<bool(TSelRaceCond& cond)> chooseRaces;
  // The program's: LoadWin5Record, LoadRaceOddsCompleting, the real-time
  // fetch and the race-day menu's dialog.
  static Dvw5Sources Program(TDden& menu);
};

template <class T>
using Dvw5LegTable = std::array<std::array<T, 19>, kW5Legs>;

// The lines of a text file the user named; "指定されたファイル…が見つかりません."
// when it cannot be read. False also for a file without lines.
bool ReadDvw5FileLines(std::string_view fileName, std::vector<std::string>* lines);

class Dvw5Screen {
 public:
  Dvw5Screen(TDden& menu, Dvw5View& view, Dvw5Sources sources);

  TDden& Menu;
  std::string DayDate;  // "yyyymmdd"

  bool SimulationMode = true;
  bool NoSaveOnClose = false;
  TWin5Data Win5;
  TW5FoList FocusList;
  std::vector<std::string> OddsList;
  TSelRaceCond SelCond;
  std::string Caption;
  std::array<int, kW5Legs> LegRaceIndex{};  // 1-based race-day indexes, 0 none
  std::array<int, kW5Legs> LegRunners{};
  std::array<int, kW5Legs> TanRate{};
  std::array<std::string, kW5Legs> OddsTiming;
  Dvw5LegTable<int32_t> TanOdds{}, FukuOdds{};
  Dvw5LegTable<uint8_t> TanNinki{}, FukuNinki{}, Chakujun{};
  std::array<std::array<uint8_t, 19>, kW5Legs> SelMarks{};
  std::array<double, kW5Legs> ShareDeviation{};
  Dvw5LegTable<uint8_t> MiningRank{}, TaisenRank{}, ExtIndexRank{};
  Dvw5LegTable<int32_t> MiningDiff{}, TaisenDiff{}, ExtIndexDiff{};
  int CurrentLeg = 99;
  std::string Win5Record;
  // A stored line that did not parse: it is kept, never written over.
  bool StoredLineBroken = false;

  // The switches that decide the columns and panels.
  bool ResultMode = false;  // "結果" down
  bool LastSim = false;     // "最終想定" down
  bool Linked = false;      // "⇔ 同期" down
  bool KeepMarks = false;   // "画面を閉じても各馬のマーク状態を保持する"

  // The texts of the labels and the payout panel.
  std::string AllCountText;  // lbAllCount, also its hint
  uint32_t AllCountColour = 0xC0FFC0;
  std::string HaitouText;        // lbHaitou / memHaitou
  bool HaitouMemo = false;       // memHaitou shown instead of lbHaitou
  bool UpdateBold = false;       // "オッズ更新" in bold
  std::string ZenCarryOverText;  // empty: hidden
  std::string CarryOverText;

  // ---- opening and legs ----
  // OpenWin5Day: false when the screen closed again.
  bool OpenWin5Day();
  bool SetLegsFromWin5Record(bool allowKind1);
  bool GuessLegs(bool checkOnly);
  bool SetLegsFromKeys(std::string_view keys);
  bool AlignFocusToLegs();
  void LoadLegData(bool withIndexes);
  // The external index the legs read (its difference mode, -1 none) and a
  // leg's mining and index values (dvw5_indexes.cpp).
  int SelectLegExtIndex();
  void LoadLegIndexes(int leg, int extMode);
  void ClearLegData();
  void ClearFocusList() { ClearW5FoList(FocusList); }
  // The race row of a leg; null when it has none.
  const RaceTable* LegRow(int leg) const;
  // Legs whose race is set.
  int LegCount() const;

  // ---- commands ----
  // spbUpdateOddsClick (tag 1 reads the indexes too).
  void UpdateOdds(int tag);
  // spbChangeRaceClick.
  void ChangeRaces();
  void EnterSimulationMode();
  // SelectLeg; the race title of lbRaceTitle.
  void SelectLeg(int leg);
  std::string RaceTitle() const;

  // ---- result ----
  void LoadWin5Result();
  bool CheckWin5Races();
  int VoteOrderPosition(int leg) const;
  void BuildAllCountText();

  // ---- searches and marks ----
  // The legs' race keys, each followed by CR LF (the race searches' list).
  std::string LegRaceKeysText() const;
  // Every leg of every past WIN5, the same way.
  static std::string AllWin5RaceKeysText();
  // "全対象レースに対して、同一のレース印を設定する": false when cancelled.
  bool SetAllRaceMark(int kind);

  // ---- look-ups ----
  void ComputeShareDeviation();
  int HorseOfPopularity(int leg, int popularity) const;
  int ChangedJockeyCode(std::string_view raceKey, int horse) const;

  // ---- columns ----
  std::vector<int> RaceColumns, BameiColumns, MarkGColumns, OddsColumns;
  FlagString RaceHidden, BameiHidden, MarkGHidden, OddsHidden;
  void BuildColumns();
  // The runner grid's rows: the current leg's runners + 1.
  int BameiRows() const;

  // ---- combinations (dvw5_combinations.cpp) ----
  bool AutoMake = true;  // "自動生成"
  int BaseOdds = 100;    // x10
  int OddsSortItem = 0;  // 0 none
  bool OddsSortDesc = false;
  std::string SelCountText;    // lbSelCount
  std::string MarkGCountText;  // lbMarkGCount
  std::string MarkRCountText;  // plMarkRCount: A + " = " + B
  std::string FormationText;   // memW5Formation
  int FormationMarkSet = 0;    // cbxAddCont: the horse-mark set beside each number, 0 none
  bool Over100000 = false;     // the generation stopped at 100,000 rows
  // ComputeWin5Combinations: true when a horse is selected.
  bool ComputeWin5Combinations();
  // ShowManualCount.
  void ShowManualCount();
  // Selected horses of a leg among 1..RunnerCount.
  int SelCount(int leg) const;
  // The horse of a leg in a ten-digit row; -1 for a row of another length.
  static int RowHorse(std::string_view row, int leg);
  // Every combination of the legs' picks as a ten-digit row, the last leg
  // turning fastest, appended until `rows` holds kDvw5MaxOddsRows.
  // REQUIRES: no leg's picks are empty.
  static void AppendPickRows(const std::array<std::vector<int>, kW5Legs>& picks,
                             std::vector<std::string>& rows);
  bool ValidHorse(int leg, int horse) const;
  // The win share s(i, h) (a fraction) and the virtual odds V of a row (0
  // when a leg has no valid horse with odds).
  double WinShare(int leg, int horse) const;
  double VirtualOdds(std::string_view row) const;
  bool IsHitCombination(const std::array<int, kW5Legs>& horses) const;
  // SortOddsList: item 0 counts as 1; the same item again reverses.
  void SortOddsList(int item);
  std::string OddsSortKey(int item, std::string_view row) const;

  // ---- the mark file (dvw5_marks.cpp) ----
  // MarksToText: 90 characters, '1' for a chosen horse (leg 1 horse 1
  // first); scratched horses are cleared first.
  std::string MarksToText();
  // The day's kept selection: written whole through a temporary file;
  // read only when exactly 90 characters remain after trimming.
  bool SaveMarkFile();
  bool LoadMarkFile();
  void DeleteMarkFile();

  // ---- the selection area (dvw5_selection.cpp) ----
  // A click in the selection grid: column c >= 1 is leg (c - 1) / 2, row r
  // horse r. ToggleHorse clears a scratched horse instead; both are false
  // for a cell outside the legs' runners.
  bool ClickMarkR(int column, int row);
  // The runners of a leg (0..4), at most 18.
  int Runners(int leg) const;
  // True for a horse the odds mark scratched; REQUIRES: horse 1..18.
  bool Scratched(int leg, int horse) const;
  bool ToggleHorse(int leg, int horse);
  // The commands behind a question: false when answered No.
  bool ClearAllMarks();
  bool SetAllMarksOfLeg(int leg);
  bool ClearMarksOfLeg(int leg);
  // The range commands: tag k*100 + lo*10 + hi, k 0 popularity, 1 finish.
  void MarkRange(int tag);
  // "オッズ上位・頭数指定選択" with the typed count; false (after the
  // message) unless 5 to 90.
  bool MarkUpperShare(std::string_view input);
  // The horse-mark set a combo-box index shows.
  static int ShownMarkSet(int comboIndex);
  // Horses with any mark but "消" of set `tag` (0: the shown set), or with
  // the palette mark of tag = set + 100 * index.
  void MarkAllUmaMark(int tag, int comboIndex);
  void MarkThisUmaMark(int tag, int comboIndex);
  // The all-races list: entries leg * 100 + horse.
  std::vector<int> MarkGList;
  int MarkGSortItem = -1;
  bool MarkGSortDesc = false;
  bool SortByRace = false;  // "レースごとにソートする"
  void BuildMarkGRows();
  // The range commands of the list from its cursor row (1-based).
  void MarkGRange(int tag, int cursorRow);
  // SortMarkG: the same item again reverses; ResortMarkG keeps item and
  // direction. An item whose key cannot be made leaves the order.
  void SortMarkG(int item);
  void ResortMarkG();
  bool MarkGSortKey(int item, int entry, std::string& key) const;
  // The formation found in text lines applied to the selection; false
  // (after the message) when none was found.
  bool ApplyFormationText(const std::vector<std::string>& lines);
  // The clipboard's lines (nothing when it has none) or a text file's (a
  // missing file is reported; an empty one does nothing).
  bool ReadFormationFromClip();
  bool ReadFormationFromFile(std::string_view fileName);

  // ---- closing ----
  // True when the window may close (in simulation mode with tickets after
  // the question " この画面を閉じますか？  ").
  bool CanClose() const;
  // SaveFocusList: the day's line in WIN5 mode.
  void SaveFocusList();

 private:
  void CountPayouts();
  uint8_t& Mark(int leg, int horse);
  void MarkUmaMarks(int set, std::string_view onlyMark);
  void SetLeg(int leg, int index, const RaceTable& row, bool raceRate);
  void SetDayRates();
  std::string OpeningFailureText();

  Dvw5View& view_;
  Dvw5Sources sources_;
};

}  // namespace zelq
