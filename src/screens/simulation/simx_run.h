#pragma once
// The run of a bet simulation, headless: the betting rule, the period state,
// the rows, and the operations that find the races (the scans), test them,
// build one race's row with its tickets and judge them. The simulation
// window owns one run and shows its rows.
//
// Marks, course groups and external indexes come through the race search's
// lookups (SearchLookups); the check types of jockeys and trainers and the
// odds of a race through SimxSources; the stored races from the running
// program's store. Progress texts and the stop button go through the host.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "intake/odds/odds_loader.h"
#include "intake/odds/odds_record.h"
#include "screens/racelist/dlog_race_search.h"
#include "screens/racelist/dlog_search_tests.h"
#include "screens/simulation/simx_conditions.h"
#include "screens/simulation/simx_data.h"

namespace zelq {

class SimxSources {
 public:
  virtual ~SimxSources() = default;
  // The check type 1..12 of a jockey or trainer code, 0 none.
  virtual int KisiCheck(int code) = 0;
  virtual int ChokCheck(int code) = 0;
  // The odds of a race into `odds`; false when none could be loaded.
  virtual bool LoadOdds(std::string_view raceKey, std::string_view mmdd, const RaceAttributes& race,
                        int runners, TOddsData& odds) = 0;
};

// The running program's check types and odds files.
class StoreSimxSources : public SimxSources {
 public:
  int KisiCheck(int code) override;
  int ChokCheck(int code) override;
  bool LoadOdds(std::string_view raceKey, std::string_view mmdd, const RaceAttributes& race,
                int runners, TOddsData& odds) override;
};

// The period modes of the range dialog.
enum SimxPeriod : uint8_t {
  kSimxToBlank = 0,  // back until 91 days without a race (with a question)
  kSimxTo1980 = 1,
  kSimxToEndDate = 2,
  kSimxMonths = 3,
  kSimxMaxCount = 4,
  kSimxMeetings = 5,
  kSimxRaceIdList = 6,
};

struct SimxRaceWork;

class SimxRun {
 public:
  SimxRun(std::shared_ptr<SearchLookups> lookups, std::shared_ptr<SimxSources> sources);
  ~SimxRun();
  SearchLookups& lookups() { return *lookups_; }

  TSrSimxRace Race;
  TSrSimxBet Bet;
  // The horse-mark sets (1..8) of A, B, C, D and E.
  std::array<int, 5> MarkSets{1, 1, 1, 1, 1};

  std::vector<TSimxData> Rows;
  uint8_t SimxPeriodMode = kSimxToBlank;
  std::string FromDate;  // "yyyymmdd"
  std::string EndDate;   // "yyyymmdd"
  int MonthCount = 12;
  int MaxCount = 1000;
  std::vector<std::string> MeetingKeys;  // 5 characters: year, racecourse, meeting character
  std::vector<std::string> RaceIdLines;
  // Set at each run: true when smaller index values are the better ones.
  bool IndexOrder = false;
  // Cleared at each run, set when the run computed composite odds.
  bool GouseiComputed = false;

  // The from-date today and the end date the first day of this year.
  void InitDates();
  void ClearRows();
  // Both conditions back to their defaults, FoType `kind` (5, 6 or 7) with
  // its "全ての目" style, the race ids as the list of period mode 6, no rows.
  void PrepareAllRaces(int kind, const std::vector<std::string>& raceIds);

  // Bet lines handed over (the race id first, then the refund flag, the bet
  // type and the horses): sorted and judged as given, added to the rows.
  // False with "有効なデータがありません." for no line, "読み込み可能なデータがありません."
  // when no line names a race.
  bool SimulateRaces(std::vector<std::string> lines, SearchHost& host, std::string* message);
  bool ImportBetLines(std::vector<std::string> lines, SearchHost& host, std::string* message);

  // One search by the period mode; false with `message` when it did not
  // start ("これ以上データを登録できません", "外部指数ファイルを読み込めません").
  bool RunSearch(SearchHost& host, std::string* message);

  // The scans.
  std::string ScanStartDate() const;  // "yymmdd"
  void ScanPeriod(SearchHost& host);
  void ScanRaceIdList(const std::vector<std::string>& lines, SearchHost& host);
  void ScanBetList(const std::vector<std::string>& lines, SearchHost& host);
  bool CollectDayRaces(std::string_view key6, std::string_view mmdd);
  bool CollectRace(std::string_view raceKey);
  // The lines of one race ending at `pos` (moved before them).
  void CollectBetListRace(const std::vector<std::string>& work, int& pos);
  bool AddRaceRow(std::string_view raceId, std::string_view ra, std::string_view entries,
                  std::string_view hr);
  bool AddBetListRow(std::string_view raceId, std::string_view ra, std::string_view entries,
                     std::string_view hr, const std::vector<std::string>& work, int pos);
  bool LoadBetListTickets(TSimxData& row, std::string_view hr, const std::vector<std::string>& work,
                          int pos);

  // One race.
  bool BuildRaceRow(TSimxData& row, std::string_view raceId, std::string_view ra,
                    std::string_view entries, std::string_view hr, bool generate);
  bool SimulateBets(TSimxData& row, std::string_view entries, std::string_view hr,
                    std::string_view raceId);
  bool FilterTicketsByOdds(TSimxData& row, const TOddsData& odds);
  bool FilterTicketsByIndex(TSimxData& row, const std::array<int32_t, 19>& values,
                            const std::array<uint8_t, 19>& ranks);

  // The tickets of a row as text: mode 0 the list text, 1 one ticket a line,
  // 2 CSV lines between `prefix` and `suffix`, 3 and 4 none. It stores the
  // row's composite odds from the odds it loads (`loadOdds`).
  std::string RaceTicketText(TSimxData& row, int mode, std::string_view suffix,
                             std::string_view prefix, bool loadOdds);

  // The race tests.
  bool MatchRaceConditions(std::string_view ra);
  bool MatchRaceMarks(std::string_view raceKey);
  bool MatchFavouriteOdds(std::string_view entries) const;

 private:
  bool ScanStopped(SearchHost& host, std::string_view text);
  // The internal bet type of FoType for the race; -1 drops it.
  int InternalBetType(const TSimxData& row) const;
  void GenerateTickets(SimxRaceWork& w);
  bool JudgeRow(TSimxData& row, std::string_view hr);

  std::shared_ptr<SearchLookups> lookups_;
  std::shared_ptr<SimxSources> sources_;
  TOddsData odds_;  // the odds work record of the race under evaluation
};

// The payout per 100 yen of a ticket in the payout record; 0 when missed.
int32_t TicketPayout(const TSimxTicket& ticket, std::string_view hr);
// Sex-and-age item 1..18 of a runner (sex digit 1..3, age), 0 for none.
int SimxSexAgeItem(int sex, int age);
// The return rate in percent that the "全ての目" styles show as their composite
// odds, from the bet kind's return rate in tenths (74 when it gives none).
int SimxAllCombinationRate(int takeoutRate);
// The composite odds x100 of the row's tickets over `odds` (0: none).
int32_t SimxGouseiOdds(const TSimxData& row, const TOddsData& odds);
// The forms of ticket texts (FormatSimxTicket's form, RaceTicketText's mode).
enum SimxTicketForm : int { kSimxTicketList = 0, kSimxTicketFixed = 1, kSimxTicketCsv = 2 };
// One ticket's text: form 0 the list, 1 fixed width (with `popularity`, by
// horse number, the popularities of its horses), 2 CSV; its odds x10 from
// `odds` when loaded go to `oddsOut` and into the text.
std::string FormatSimxTicket(const TSimxTicket& ticket, int form, const TOddsData& odds,
                             const std::array<int, 19>* popularity, int32_t* oddsOut);
// "(馬単・全点)", "(３連複・全点)" or "(３連単・全点)": the tickets of a row of a
// "全ての目" style that stores none.
std::string SimxAllTicketsText(int foStyle);
// The developer form of a row of every trifecta: the trifecta payout's ratio
// to the trio payout, and the trifecta payout estimated from the trio payout
// and the win odds of the first three with its ratio to the real one.
std::string SimxTrifectaDeveloperText(const TSimxData& row);
// The odds x10 of a ticket's combination, 0 none.
int32_t SimxTicketOdds(const TSimxTicket& ticket, const TOddsData& odds);

}  // namespace zelq
