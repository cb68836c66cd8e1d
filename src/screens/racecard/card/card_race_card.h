#pragma once
// RaceCard: the state and rules of one race card window (TMden) without its
// widgets. The opener sets the race record, the card kind, the owning
// race-day menu with the race index and the parent history node, then calls
// ShowRace; the window shows what the card holds and hands user actions back
// through the members below.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/window_history.h"
#include "foundation/refresh.h"
#include "intake/odds/odds_record.h"
#include "screens/racecard/card/card_columns.h"
#include "screens/racecard/card/card_going.h"
#include "screens/racecard/card/card_header_view.h"
#include "screens/racecard/card/card_ht_bar.h"
#include "screens/racecard/card/card_indexes.h"
#include "screens/racecard/card/card_items_state.h"
#include "screens/racecard/card/card_layout.h"
#include "screens/racecard/card/card_race_day.h"
#include "screens/racecard/card/card_denma.h"
#include "store/kc_record.h"
#include "store/o_ud.h"
#include "userdata/marks_palette.h"  // UmaMarkSetInUse

namespace zelq {

// The window as the card sees it; every member but those of HistoryWindow
// may stay as it is.
class CardView : public HistoryWindow {
 public:
  // A race was loaded: panels, caption and grids are to be shown again.
  virtual void CardLoaded() {}
  virtual void RefreshGrids() {}
  // Columns, widths, the split and, when asked, the window's height again.
  virtual void ArrangeGrids(bool /*adjustHeight*/) {}
  // The hourglass cursor while a race loads.
  virtual void SetBusy(bool) {}
  // Shift+F12: the race-day menu's races to jump to.
  virtual void PopupOtherRaces() {}
  // F8: the output pop-up.
  virtual void PopupOutputMenu() {}
  // F3 (the search menu) and F4 (`trend`: the trend menu).
  virtual void PopupSearchMenu(bool /*trend*/) {}
  // Shift+F4 and "外ﾌｧｲﾙ": the memo and external file pop-up.
  virtual void PopupOutLinkMenu() {}
  // The race comment changed: the race-comment panel is shown again.
  virtual void RaceCommentChanged() {}
  // The going and weather panels (RaceCard::going) are to be shown again.
  virtual void GoingWeatherChanged() {}
  // The race's real-time state changed (odds, results): the tool bar's
  // indicators are to be checked again.
  virtual void RaceStateChanged() {}
  // A manual entry starts (RaceCard::entryMode): the entry panel is shown
  // on the cursor runner (row 1 for a series).
  virtual void ShowEntryPanel() {}
  // Shows tab `index` of the card's tab layout (the columns built again).
  virtual void SelectTab(int /*index*/) {}
  // The window as the owner of screens opened from the card.
  virtual void* OwnerHandle() { return nullptr; }
  // The grid's cursor on runner n (a horse window stepping through the card).
  virtual void SelectRunner(int /*n*/) {}
};

// A screen opened from a card that stays open when the card moves to
// another race and takes the new race itself (the odds window).
class CardRaceFollower {
 public:
  virtual ~CardRaceFollower() = default;
  virtual void CardRaceChanged(class RaceCard& card) = 0;
  // Before the card lets go of the old race's runners.
  virtual void CardRaceLeaving(class RaceCard& /*card*/) {}
};

inline constexpr int kMaxCardEntries = 300;  // entries of a special registration

// A horse of the virtual race card maker's list as the card takes it.
struct CardMakerHorse {
  std::string umaKey, name;
  uint16_t futan = 0;  // tenths of a kilogram
  KCRecord kisi;
};

class RaceCard : public RefreshReceiver {
 public:
  using NodeId = WindowHistory::NodeId;

  // Joins the refresh broadcast of the running state; `view` may be nullptr
  // (no window: bulk outputs, tests).
  explicit RaceCard(CardView* view = nullptr);
  ~RaceCard() override;
  RaceCard(const RaceCard&) = delete;
  RaceCard& operator=(const RaceCard&) = delete;

  // ---- set by the opener ----
  std::string raceRecord;  // RA line (kinds 0, 3), TK line (kind 1)
  uint8_t kind = kCardNormal;
  CardRaceDay* day = nullptr;  // the owning race-day menu
  int raceIndex = -1;
  NodeId parentNode = 0;
  bool noReproduction = false;
  // Kinds 1 and 2: one flag per entry of the source list and their count.
  std::array<uint8_t, kMaxCardEntries> virtualSelection{};
  int virtualCount = 0;
  std::string virtualName;
  std::vector<CardMakerHorse> makerHorses;  // kind 2

  // Expires when the card goes: a window that keeps a reference to the
  // card (the pedigree table's card mode) tests it before each use.
  const std::shared_ptr<const char> lifeToken = std::make_shared<const char>('\0');

  // ---- what a load builds ----
  NodeId ownNode = 0;
  Denma header;
  std::vector<O_UD> runners;  // horse-number order
  int runnerCount = 0;
  bool moreThan18 = false;
  std::string raceKey;
  bool jumpRace = false;
  // The odds of the race as the card's odds window loaded them; a source
  // switched in that window reloads this record.
  TOddsData odds;
  bool oddsLoaded = false;  // LoadCardOdds found odds for this race
  std::string oddsHint;     // the odds part of the card's status line
  CardHeaderView panels;    // texts of the header panel
  CardGoingPanels going;    // plBaba and plTenko (UpdateGoingWeather)
  // The data kinds of the loaded time-type and match-type mining data (the
  // first character is the kind digit); empty while none is loaded.
  std::string miningKind, tmMiningKind;
  std::string caption;
  int umaKigoWidth = 2;  // characters of the horse-symbol column

  // The tabs, item lists and past-run sets: copied from the main form when
  // the card is made, what changed written back when it goes.
  CardLayout layout;
  // ---- what the items read of the display, and the grid's columns ----
  CardItemState itemState;
  CardColumns columns;
  // Figures derived from the runners' past runs, computed on first use.
  CardIndexTables indexes;
  // The race's horse-exclusion lines of the day (JG lines), read at every load.
  std::vector<std::string> jogaiLines;

  // The colour base of the corrected-time colouring (1 to 999): the saved one
  // when the card keeps it, else 100 at creation and at every race switch.
  int colourBase = 100;
  // The corrected-time bar's controls (card_ht_bar.h).
  CardHtBar htBar;
  // The manual entry's mode: the Tag of the command that started it (units
  // digit 0 win odds, 1 body weight; tens digit 0 row after row, 1 one horse).
  int entryMode = 0;

  // ---- cursor and busy state ----
  int currentRow = 1;  // 1-based, within 1 .. runnerCount
  int clickedCol = 0, clickedRow = 0;
  bool busy = false;
  // The past race (8-character race key) marked in the 55-run cells; a
  // click on one of its cells sets or clears it. Empty at creation.
  std::string highlightedPastRace;

  // Loads the race of the race record (the header, every runner row, marks,
  // real-time changes, the marks given before the draw).
  void ShowRace();
  void FreeRunners();
  // Next (1) or previous (-1) race of the owning race-day menu; false (the
  // card unchanged) when there is none or the card is a virtual one.
  bool SwitchRace(int step, bool placeOrder);
  // Shows the race of the menu's index (the other-course races); false when
  // the card has no menu or the index is outside.
  bool ShowRaceAt(int index);
  // The screens under the card that follow it to the new race.
  void TellFollowers(bool leaving = false);

  // Marks of every runner and the race marks again.
  void ReloadHorseMarks();
  // Marks and forecast comments given before the draw, moved to the race.
  void TakeOverVdumMarks();
  void TakeOverVdumComments();
  // The day's scratches and jockey changes; true when any was applied.
  bool ApplyRealtimeChanges();

  // "結果": the results of the race; only a normal card offers them. Marks
  // the race as one whose results were opened from the card.
  // With Ctrl held the flash results open directly.
  void PressResults(bool ctrl = false);
  // The race whose results were opened from this card ("結果" stops being
  // bold for it).
  std::string resultsOpenedKey;
  // Opens the horse data screen of runner n (1 to the runner count).
  bool OpenUmaData(int n);

  // The race day is past, or today with the start more than 4 minutes ago.
  bool RaceHasStarted() const;

  void OnRefresh(int code, intptr_t param) override;

  // Gives the function-key guide the card's labels and handler (on every
  // activation and after every race switch).
  void InstallFunctionKeys();
  // Key numbers 2-12 (F2-F12) and 22-32 (Shift+F2-F12).
  void FunctionKeyPressed(int code);

  CardView* view() const { return view_; }

 private:
  void FillNormalRunners();
  void FillTokuRunners();
  void FillVirtualRunners();
  void FillRunnerFromLine(O_UD& row, int n, const std::string& line,
                          const std::array<std::string, 9>& markRecords, bool indexOn,
                          int extIndex);
  void FinishRows();
  // The mark records of set 1 and the other sets in use (index = set).
  std::array<std::string, 9> ReadMarkRecords() const;
  void SetRowMarks(O_UD& row, int n, const std::array<std::string, 9>& records) const;
  void SetTokuRowMarks(O_UD& row) const;

  CardView* view_;
};

// The special-registration list's choice: the entries ticked there (0-based
// entry numbers), or every registered entry when none is ticked.
void SetTokuSelection(RaceCard& card, const std::vector<int>& ticked);

}  // namespace zelq
