#pragma once
// The opponent list "対戦馬リスト" (TfmLuma): for one horse, the finishing
// order of every race it ran, one column per past run (newest first) and one
// row per place 1 to 18. Each run's finishing order is read once into a
// cache sized by the run's field; the cells, the colours and the CSV and
// HTML outputs are made from the caches here, the window only shows them.

#include <string>
#include <string_view>
#include <vector>

#include "app/tvlm.h"
#include "foundation/color.h"
#include "foundation/flag_string.h"
#include "store/o_ud.h"
#include "store/uma_index_entry.h"

namespace zelq {

class OutputTextFile;

inline constexpr int kLumaPlaces = 18;
inline constexpr int kLumaHeaderRows = 3;
inline constexpr int kLumaMaxCardRunners = 99;
inline constexpr Color kLumaHeaderBack = 0xC0FFC0;  // light green
inline constexpr Color kLumaLightAqua = 0xFFFF80;

// Cache states.
inline constexpr int kLumaNotLoaded = 0;
inline constexpr int kLumaLoaded = 1;
inline constexpr int kLumaNoData = 2;

// Output kinds of WriteOutput.
inline constexpr int kLumaCsv = 0;
inline constexpr int kLumaHtml = 2;

// [TAISENBA] "WindowFlag": character 1 "レース印の指定色をレース名に反映させる".
inline constexpr const char* kTaisenbaFlagDefault = "0";
inline constexpr int kLumaRaceMarkColorFlag = 1;
struct TaisenbaState : StatePart {
  FlagString WindowFlag{kTaisenbaFlagDefault};
};
inline TaisenbaState& TaisenbaSettings() { return Vlm().Part<TaisenbaState>(); }

// One runner as the race data gives it: its place (0 none) in arrival order.
struct LumaRunner {
  int place = 0;
  std::string key, name;
  int umaban = 0;
};

// The slot (1..field) of each runner, 0 for one left out: a runner without a
// place takes the lowest free slot from the bottom (field - k for the k-th),
// a place already taken moves on to the next free slot, and a slot beyond
// the field leaves the runner out.
std::vector<int> LumaSlotsOf(const std::vector<LumaRunner>& runners, int field);

struct LumaSlot {
  bool filled = false;
  UmaIndexEntry uma;
  int umaban = 0;
};
struct LumaCache {
  int state = kLumaNotLoaded;
  // Slot 1 at index 0; as many as the field. (Not "slots": Qt defines that
  // word away, and the windows would see another struct.)
  std::vector<LumaSlot> places;
};

// One grid cell.
struct LumaCell {
  std::string text;
  Color back = 0, fore = 0;
  bool buttonFace = false;  // the fixed cells of the header rows
  // The race-mark box of header row 0 and the check-type badge of a place.
  std::string box;
  Color boxBack = 0, boxFore = 0;
};

class LumaList {
 public:
  // The horse (its runs newest first up to the end entry) and the keys of
  // the card runners (8 characters each, at most 99) when the horse window
  // came from a race card.
  void OpenForHorse(const O_UD& horse, std::string_view cardKeys);

  const O_UD& horse() const { return horse_; }
  std::string HorseKey() const { return horse_.OUIndex.UXCode.str(); }
  std::string HorseName() const;
  // "対戦馬一覧・" + the name, at most 30 bytes.
  std::string Caption() const;
  int RunCount() const;
  OS_UD& Run(int col);  // col 1..RunCount(); read from the store when not yet

  void LoadFinishingOrder(int col);
  const LumaCache& Cache(int col);  // loaded first when still in state 0
  // The horse in place `place` (1..18) of run `col`; nullptr when none.
  const LumaSlot* SlotAt(int col, int place);

  bool CheckMark(std::string_view key) const;
  const std::vector<std::string>& cardKeys() const { return cardKeys_; }
  const std::string& highlight() const { return highlight_; }
  // F6: highlight the horse, or clear the highlight when it is already it;
  // a horse without a numeric key is refused with a message (false).
  bool ToggleHighlight(std::string_view key);

  // The light aqua of the name label: a check horse with the highlight on.
  bool NameLabelAqua() const;

  // Grid cells: row 0..20, col 0 the place column.
  LumaCell CellAt(int col, int row);

  // True when the run's race can be opened (not missing).
  bool RunUsable(int col);

  // The output lines (kind kLumaCsv or kLumaHtml) and their writing.
  std::vector<std::string> OutputLines(int kind);
  bool WriteOutput(int kind, OutputTextFile& file);

 private:
  LumaCell PlaceCell(int col, int place);
  LumaCell HeaderCell(int col, int row);
  std::vector<LumaRunner> ReadRunners(const OS_UD& run, bool* found);

  O_UD horse_;
  std::vector<std::string> cardKeys_;
  std::string highlight_;
  std::vector<LumaCache> caches_;
};

// The colours a horse takes in a place cell (screen and HTML alike).
struct LumaHorseColours {
  Color back = 0, fore = 0;
  bool backSet = false;
};
LumaHorseColours LumaColoursOf(LumaList& list, const LumaSlot& slot);

// True for a non-empty text of digits only.
bool LumaDigits(std::string_view text);

// F6 "1頭ﾊｲﾗｲﾄ", F9 "成績表示", F12 "閉じる".
std::vector<std::string> LumaFunctionKeyLabels();

}  // namespace zelq
