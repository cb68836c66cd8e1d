#pragma once
// The box and formation builder of the odds window (views 24 pairs, 25
// trios, 26 trifectas): horses marked A, B or C (OddsScreen::BoxMarks)
// turn by a make type into the made combinations (OddsScreen::MadeBets),
// which are ordered, filtered by odds and summed into synthetic odds; the
// marks also go to the bet memo as a bet template.

#include <string>
#include <vector>

#include "intake/odds/odds_record.h"

namespace zelq {

class OddsScreen;

// The order of the made combinations ("目順", "オッズ", "指数和").
enum BoxBetOrder : int { kBoxOrderNumber = 0, kBoxOrderOdds = 1, kBoxOrderIndexSum = 2 };

struct BoxBuildOptions {
  int order = kBoxOrderNumber;
  bool oddsFilter = false;  // "オッズフィルタ有効"
  bool noSale = false;      // "無投票を含める"
  bool valueRate = false;   // "★" (developer mode): drops trifectas priced below their trio
};

struct BoxBuildResult {
  int selected = 0;          // horses taking part
  std::string countText;     // lbBoxCount
  std::string summaryText;   // lbBoxKitai
};

// The names of the make types (rgMakeType) and how many a builder view
// offers (2 pairs, 4 trios, 9 trifectas; 0 outside the builder views).
const std::vector<std::string>& MakeTypeNames();
int MakeTypeCount(int view);
// The stored make type of the current view, 0 when it is not offered.
int CurrentMakeType(const OddsScreen& screen);
// Stores a make type for the current view (ignored outside views 24-26 or
// beyond the offered ones).
void SetCurrentMakeType(OddsScreen& screen, int makeType);

// MadeBets anew from the marks, the make type, the order and the filter.
BoxBuildResult MakeBoxBets(OddsScreen& screen, const BoxBuildOptions& options);

// The odds x10 a made combination is ordered and filtered by: the quinella
// (where not sold, the bracket quinella of the two numbers) in view 24, the
// trio in view 25, the trifecta in view 26; 0 elsewhere or without odds.
int MadeBetOdds10(const OddsScreen& screen, const std::string& bet);

// How the trio odds imply the trifecta's against its real odds; 0 when
// something is unpriced.
double TrifectaValueRatio(const TOddsData& odds, int a, int b, int c);

// The bet template handed to the bet memo: view digit, make-type digit and
// three columns of 18 "1"/"0" (56 characters).
std::string BoxTemplateString(const OddsScreen& screen);

// ---- the mark commands (which: 0 A, 1 B, 2 C) ----
// Clears the A (bit 1), B (bit 2) and C (bit 4) marks.
void ClearBoxMarks(OddsScreen& screen, int bits);
// "AB": A for the horses with the palette's first mark or "◎", B for the
// other horses with a mark other than "消"; excluded horses get neither.
void MarkBoxAB(OddsScreen& screen);
// "馬印": the mark for every horse with a horse mark other than "消".
void MarkBoxFromHorseMarks(OddsScreen& screen, int which);
// "全A" / "全B" / "全C": every horse not marked "消" and not excluded.
void MarkBoxAll(OddsScreen& screen, int which);
// Toggles a mark of a horse 1..n that is not excluded; false otherwise.
bool ToggleBoxMark(OddsScreen& screen, int horse, int which);
// The range commands of pmMarkCopy by their tag (rows of the box grid above
// or below `row`, set or clear, mark A/B/C or 3 = all).
void MarkBoxRows(OddsScreen& screen, int tag, int row);
// Swaps (12, 13, 23) or copies (12, 21, 13, 31, 23, 32) marks of every horse.
void SwapBoxMarks(OddsScreen& screen, int tag);
void CopyBoxMarks(OddsScreen& screen, int tag);

}  // namespace zelq
