#pragma once
// The race profit-and-loss search "レース収支検索" without its window: the
// rows of the races the user bet on, read from the bet store (a race whose
// result arrived after its memo was saved gets the result and its line is
// stored again), the bet-type and area choices, the race-limit filter, the
// display order and the totals.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "bets/fo_data.h"
#include "bets/plsearch/plog_data.h"
#include "bets/plsearch/plog_limit.h"
#include "bets/plsearch/plog_sort.h"
#include "bets/plsearch/plog_totals.h"

namespace zelq {

// The wait window's poll: shows the text, true once the user stopped.
using PlogPoll = std::function<bool(std::string_view text)>;
// The period dialog "期間指定": both dates in and out ("yyyymmdd"); false
// when cancelled.
using PlogAskPeriod = std::function<bool(std::string* from, std::string* to)>;

inline constexpr int kPlogImage = 3;  // its picture in the window history
inline constexpr int kPlogHelpContext = 26701;

class PlogScreen {
 public:
  PlogScreen();

  // Rows newest first, as the load leaves them.
  std::vector<TPlogData> Rows;
  // The input lines of the last load, for reading again.
  std::vector<std::string> RaceList;
  int TypeChoice = kPlogAllTypes;  // 0 "全", k bet type k - 1
  int AreaChoice = 0;              // 0 "全", k area k - 1
  int BorderRate = 200;
  int MaxRows = kPlogMaxRows;
  PlogOrder Order;
  PlogLimit Limit;
  std::string FirstDate, LastDate;  // "yyyymmdd" of the oldest and newest row
  PlogTotals Totals;
  std::vector<PlogTotalLabel> Labels;
  std::vector<TPlogData*> Shown;  // display order, after ShowTotals

  // One race of the bet store: false (no row) for a blank key, no bet line,
  // no race record or no runner index, or a row without stake.
  bool LoadRace(std::string_view date8, std::string_view raceKey);
  // The row of a race from its race record, runner index and bet line; the
  // memo is judged against the stored result first when it holds none, and
  // *rebuilt (when given) takes its line to store again. False when the row
  // has no stake.
  bool BuildRow(TPlogData& row, std::string_view raceKey, std::string_view ra,
                std::string_view entries, std::string_view line, std::string* rebuilt = nullptr);
  // Reads the races of the input lines (newest first) until the poll says
  // stop or the rows are full; the rows read so far stay. The lines that took
  // their results are stored at the end, each month file rewritten once.
  void LoadRaceList(const std::vector<std::string>& input, const PlogPoll& poll);
  // OpenRaces: clears the rows, reads the list, remembers it, totals.
  void OpenRaces(const std::vector<std::string>& input, const PlogPoll& poll);
  // The races of a period; `ask` is the period dialog, shown when `askAlways`
  // or a date is absent. False, with its message shown, when cancelled, the
  // period is wrong or it holds no race with bets.
  bool LoadPeriod(std::string from, std::string to, bool askAlways, const PlogAskPeriod& ask,
                  const PlogPoll& poll);
  // The bet-area choice changed: the remembered races are read again.
  void ReloadAreas(const PlogPoll& poll);

  // The display order, the totals, the running sums and the labels.
  void ShowTotals();
  // A header click: the order changes and the totals follow. False for the
  // running-sum column.
  bool ClickHeader(int column);
  bool Passes(const TPlogData& row) const { return RowPasses(row, Limit); }

  // "レース収支検索 ( first～last )", or the plain caption before a period.
  std::string Caption() const;
  // The race keys of the rows with a stake for the bet-type choice that
  // pass the filter, in display order.
  std::vector<std::string> CountedKeys() const;

  // A race mark changed: the row's copy follows.
  void UpdateRaceMark(std::string_view raceKey, int kind, const std::string& mark);

  // The wait text of one race: "%6s  %21s 検索中%6d件登録".
  static std::string WaitText(std::string_view date8, std::string_view raceKey, int rows);

 private:
  void FindPeriod();
  // The month files read by a load, and whether a line of each changed.
  struct PlogMonthFile {
    std::vector<std::string> lines;
    bool readable = true;
    bool changed = false;
  };
  PlogMonthFile& MonthFile(const std::string& fileName);
  bool SaveMonthFiles();

  std::map<std::string, PlogMonthFile> months_;
  bool listLoading_ = false;
  TPmemData memo_;
  TFoList tickets_;
  bool periodLoaded_ = false;
};

// The border rate of a [PSUM] border index 0-6 (else 200).
int PlogBorderRateOf(int index);

}  // namespace zelq
