#pragma once
// CardAnalysis: the card analysis "出馬表分析" (TfmAden) without its widgets.
// It holds every loaded runner (`Runners`, in load order, each keeping its
// index for the life of the screen), the rows on show (`Rows`, indexes into
// `Runners`), what the opener asked for, and the loaders of the three card
// sources: the race-day menu's day (its race and card runner lines), the
// special-registration week's TK lines and a virtual race card.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "screens/analysis/card_analysis/aden_runner.h"
#include "screens/racecard/card/card_denma.h"
#include "screens/racecard/virtual/vden_maker.h"

namespace zelq {

class CardRaceDay;

// `CardSource`: where the runners come from.
inline constexpr int kAdenDayList = 0;      // the race-day menu's day
inline constexpr int kAdenSpecialRegs = 1;  // the week's special registrations
inline constexpr int kAdenVirtualCard = 2;  // a virtual race card
inline constexpr int kAdenEntryList = 3;    // a day handed over by a card still at the entries

// A virtual race card: the header the maker formed and its horses in list order.
struct AdenVirtualCard {
  Denma header;
  std::vector<VirtualCardEntry> entries;
};

class CardAnalysis {
 public:
  // Called once per race while a load runs (done 1..total).
  using Progress = std::function<void(int done, int total)>;

  std::vector<TADen> Runners;
  std::vector<int> Rows;
  int CardSource = kAdenDayList;
  // The start actions of the race-day menu's opening (4 only filters the places).
  enum OpenActionKind : int {
    kOpenNone = 0,
    kOpenExtract = 1,
    kOpenList = 2,
    kOpenSearch = 3,
    kOpenPlaces = 4
  };
  int OpenAction = kOpenNone, OpenCode = 0;
  std::string OpenText;
  int PlaceFilter = 0;
  std::string ListSource = "?";
  std::string YearYY, LoadDate, LoadedDays;
  int LoadDay = 0;
  int RaceCount = 0;
  int SortItem = -1;
  bool SortAscending = true;
  int SelCode = 0;
  std::string SelTitle;
  bool SelTitleDirty = false;
  // The extraction in force: its text, the title label's colour, the
  // options of the text conditions, the grouping of the sort and the WIN5
  // races of the day the opener showed.
  std::string SelText;
  std::uint32_t SelTitleColor = 0xE1FFFF;
  bool SearchMatchCase = false, SearchRegex = false, SortByRace = false;
  std::vector<std::string> Win5Races;
  std::array<int, 5> ResultCounts{};
  int SelCount = 0;
  std::int64_t SelPayWin = 0, SelPayPlace = 0;
  bool AskOnClose = false, OddsLoaded = false, ZenLoaded = false;
  // The rail position of the turf races of each central racecourse (1 to 10).
  std::array<std::string, 11> TurfCourseDiv;
  // The titles of the loaded external-index slots (empty: not loaded).
  std::array<std::string, 4> ExtIndexTitle;
  // Per slot the runners an external-index read found and the value's form.
  std::array<int, 4> ExtIndexCount{}, ExtIndexType{};
  // Per slot the definition's rank order (0 larger first, 1 smaller, 2
  // smaller with 0 as no value).
  std::array<int, 4> ExtIndexOrder{};
  bool MiningLoaded = false, TaisenLoaded = false;
  // Set while a bulk mark operation runs (aden_umarks.h).
  bool BulkMarking = false;
  // "出馬表分析 <date>" or "特別登録出馬表分析 <date>～", and the date label.
  std::string Caption, DateLabel;

  int RunnerCount() const { return static_cast<int>(Runners.size()); }
  int RowCount() const { return static_cast<int>(Rows.size()); }
  // The runner index of grid row r (1-based; row 0 is the title row) in
  // the display direction; -1 outside.
  int RowToRunner(int row) const;
  // 1-based position of "yymmdd" among the loaded days, 0 when absent.
  int DayIndex(std::string_view date6) const;
  int DayCount() const { return static_cast<int>(LoadedDays.size()) / 7 + 1; }

  // The loaders: every runner of the day's races (of `PlaceFilter`'s
  // racecourse when set), of the week's races that `option` keeps (0 all,
  // 1 two-year-olds, 2 three-year-olds), or of the virtual card. Each ends
  // with FinishLoad.
  void LoadDayCards(const CardRaceDay& day, std::string_view date6, const Progress& progress = {});
  void LoadSpecialCards(const std::vector<std::string>& lines, std::string_view date6, int option,
                        const Progress& progress = {});
  void LoadVirtualCard(const AdenVirtualCard& card);

  // The card-line readers.
  void ReadCardRunner(TADen& den, std::string_view raceLine, bool first,
                      std::string_view runnerLine);
  bool ReadTkRace(TADen& den, std::string_view tkLine, int option, int n);
  void ReadUmaData(TADen& den, std::string_view um);
  void ClearUmaData(TADen& den);
  // The horse part of every source: the horse record when the store has it.
  void ReadHorsePart(TADen& den);
  // The race marks of every runner's race read again (a mark changed).
  void ReloadRaceMarks();
  // Every runner on show; the same-race trainer and owner counts.
  void FinishLoad();
  void CountSameRace();
  // The racecourse codes (1..10) among the runners in code order, at most three.
  std::vector<int> PlaceCodes() const;
  // The number of runners whose row mark is set.
  int MarkCount() const;
  // The number of distinct races among the rows on show.
  int RaceShownCount() const;

  // What the analysis knows beyond the card (aden_prev_runs.cpp,
  // aden_change_notices.cpp, aden_comments.cpp, aden_derived.cpp).
  // The previous run of every loaded runner; sets ZenLoaded.
  void ReadPrevRuns(const Progress& progress = {});
  // The change notices of the day `date6` ("yymmdd") applied to the
  // runners of a race-day card: jockey changes and scratchings, course
  // and start-time changes.
  void ApplyJockeyChanges(std::string_view date6);
  void ApplyCourseChanges(std::string_view date6);
  // The comment of a kind (1..19) or a comment item's code for runner
  // `runner` (an index into Runners), trailing blanks removed; empty
  // when there is none.
  std::string GetCommentText(int kindOrItem, int runner) const;
  // The derived tests of runner `runner`: a demotion race, the entry-vote
  // order (-1 none), the first run after a trainer change.
  bool IsDemotionRace(int runner) const;
  int EntryVoteOrder(int runner) const;
  bool IsFirstRunAfterTransfer(int runner) const;
  // The course division of a racecourse's flat turf races; empty else.
  std::string TurfCourseDivOf(std::string_view place, int courseFlags) const;

 private:
  void BeginLoad(std::string_view date6, std::string_view captionHead, bool tilde);
  void CopyRacePart(TADen& den) const;
};

// The status line's texts (the count, the sort and the results), without
// the full-width spaces around them. `sortName` is the long name of the
// sort item, empty when the rows are not sorted.
std::string AdenCountText(const CardAnalysis& a);
std::string AdenSortText(const CardAnalysis& a, std::string_view sortName);
std::string AdenResultText(const CardAnalysis& a);

}  // namespace zelq
