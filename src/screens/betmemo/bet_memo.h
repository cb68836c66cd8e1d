#pragma once
// The bet memo of one race "買い目" (TfmPmem) without its window: the race it
// was opened for, the memo and its tickets, the race's odds, how the memo is
// read from and written back to the bet memo store, and the three ways of
// closing. The window (ui/tfm_pmem.h) shows what the panels and cells of this
// model give (bet_memo_panels.h, bet_memo_cells.h) and hands commands back.
//
// It sits among the screens, not in bets/, because it reads the odds
// window's popularity ranks (screens/odds/odds_ranks.h).

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bets/fo_data.h"
#include "intake/odds/odds_loader.h"
#include "intake/odds/odds_record.h"

namespace zelq {

// [PMEM] WindowFlag characters this screen reads.
namespace pmem_memo_flag {
inline constexpr int kStoredFlag1 = 1;
inline constexpr int kResultShown = 3;
inline constexpr int kRightColumn = 11;   // one digit
inline constexpr int kHorseMarkSet = 19;  // one digit
inline constexpr int kCreateSilently = 25;
}  // namespace pmem_memo_flag

// What the opener knows of the race.
struct PmemOpenParams {
  std::string raceKey;     // 8 characters
  std::string month, day;  // "mm", "dd"
  int runners = 0;
  RaceAttributes attrs;      // age limit, grade, race condition
  char raceDataKind = '\0';  // "0" or "9" make the race void
  int openerKind = 0;        // 0 race card (or a window of it), 2 results
};

// The grid's right-hand items (RightColumn); 9 shows all of them.
enum PmemRightItem : int {
  kPmemVirtualPayout = 0,
  kPmemVirtualProfit = 1,
  kPmemHitReturnRate = 2,
  kPmemWinPopularity = 3,
  kPmemHorseMarks = 4,
  kPmemComboPopularity = 5,
  kPmemIndexPopularity = 6,
  kPmemIndexSum = 7,
  kPmemRightItems = 8,
  kPmemAllRight = 9,
};

class BetMemo {
 public:
  BetMemo();
  ~BetMemo();
  BetMemo(const BetMemo&) = delete;
  BetMemo& operator=(const BetMemo&) = delete;

  // FormCreate: the settings the screen takes when it is made.
  void Create();

  // Opens the race: loads its stored memo, or makes a new one (silently by
  // [PMEM] WindowFlag character 25, else after the question). False when
  // the user declined to create one: NoSave is set and the screen closes.
  bool OpenRace(const PmemOpenParams& params);
  // The stored line (or the old ME block) into the memo; false when there
  // was none or it did not read.
  bool LoadMemo();
  void ClearMemo();
  void InitEmptyMemo();
  // Writes the memo's line; false (shown) when it could not be written or
  // the user kept a stored line that did not read whole.
  bool SaveMemo();

  // The closings. CloseButton is "閉じる" (the close button and the F12 key):
  // an empty memo of a race with a result is deleted only after the
  // question. DeleteDataAndClose asks and gives whether to close.
  // NoSaveClose is "データを保存しないで閉じる(&Q)" and Shift+Esc.
  void CloseButton();
  bool DeleteDataAndClose();
  void NoSaveClose() { NoSave = true; }
  // FormClose: an empty memo nobody kept is deleted.
  void FormClose();
  // FormDestroy: the settings written back, then the memo saved unless
  // NoSave.
  void FormDestroy();

  // "買い目・" + race text + "(" + date + ")"; other screens find the memo of
  // a race by its prefix (CaptionPrefix).
  std::string Caption() const;
  static std::string CaptionPrefix(std::string_view raceKey);
  std::string RaceId() const;
  bool IsEmpty() const;
  bool HasResult() const { return Memo.Order[0] != 0; }
  int AreaCount() const;

  // The refresh chain after any change of the tickets: odds filled,
  // duplicates marked, the tickets judged and the area rates computed.
  void RefreshTickets();
  void RefreshAll() { RefreshTickets(); }
  void FillTicketOdds();
  void MarkDuplicateTickets();
  void RankPopularity();
  // 1 a live ticket holds the combination, 2 only struck-out, amountless or
  // refunded ones do, 0 none.
  int HeldCombinationState(int betType, int h1, int h2, int h3) const;
  // The composite odds of the areas into the memo (ShowAreaRates' values).
  void ComputeAreaRates();

  // Tickets of the odds window's vote mode, appended to the memo.
  bool ImportOddsVotes(const std::vector<std::string>& lines);

  // F11: the next right-hand item (all of them go back to the first).
  void NextRightColumn();

  // The race's horse marks of HorseMarkSet (two bytes per horse, 1-based).
  std::string HorseMark(int horse) const;

  // Screen state (names of the form).
  int OpenerKind = 0;
  char RaceDataKind = '\0';
  std::string OpenRaceKey, OpenMonth, OpenDay;
  int OpenRunners = 0;
  RaceAttributes OpenRaceAttr;
  TPmemData Memo;
  TFoList Tickets;
  TOddsData& Odds() { return *odds_; }
  const TOddsData& Odds() const { return *odds_; }
  char StoredFlag1 = '1';
  int RightColumn = 0;
  int HorseMarkSet = 1;
  bool Ready = false;
  bool NoSave = false;
  bool Opening = true;
  bool OverwriteOdds = false;
  bool MoveMode = false;
  int InputMode = 0, EditRow = -1, EditCol = 0;
  std::array<int32_t, 19> ExtIndexValue{};
  std::array<uint8_t, 19> ExtIndexRank{};

  // A stored line that did not read whole (or an old block that did not
  // convert): what was read is shown, and the stored data is neither
  // replaced nor deleted without the user's word.
  bool DamagedStore() const { return !damagedText_.empty(); }
  const std::string& DamagedText() const { return damagedText_; }

 private:
  static bool InRange(int runners);
  void LoadOdds();
  void DeleteStored();
  // Whether the stored data that did not read may go (asked once).
  bool MayReplaceStored(bool deleting);

  std::unique_ptr<TOddsData> odds_;
  std::string horseMarks_;
  std::string damagedText_;
  int damagedAnswer_ = 0;  // 0 not asked, 1 yes, 2 no
  bool declinedDelete_ = false;
};

}  // namespace zelq
