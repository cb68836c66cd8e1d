#pragma once
// What the bet memo shows beside its grid, as texts and colours: the status
// line of the areas, the result header, the winning combinations with their
// payouts (or the ticket counts before the result), the composite odds and
// stakes of the areas and the balance strip. Each is computed from the model
// as it stands after RefreshTickets.

#include <array>
#include <string>
#include <vector>

#include "foundation/color.h"
#include "screens/betmemo/bet_memo.h"

namespace zelq {

// The face colour of buttons and plain panels (the window uses its palette's).
inline constexpr Color kPmemFace = 0xF0F0F0;

struct PmemLabel {
  std::string text;
  bool visible = true;
  Color background = kPmemFace;
  Color font = 0;
  bool bold = false;
  std::string hint;
};

// " 計12点(3/4/5/0/0/0/0/0)": combinations of each area below the area count.
std::string AreaCountsText(const BetMemo& m);

struct PmemResultHeader {
  PmemLabel chakuType, chaku, ninki, time, last3f, last4f;
  bool warningStrip = false;  // plDef
};
// Also swaps a 4F value smaller than the 3F value in the memo.
PmemResultHeader ShowResultOrder(BetMemo& m);

// The bet types of the result panel and their label counts.
enum PmemPayRow : int {
  kPayRowWin,
  kPayRowPlace,
  kPayRowBracket,
  kPayRowQuinella,
  kPayRowWide,
  kPayRowExacta,
  kPayRowTrio,
  kPayRowTrifecta,
  kPayRows
};
inline constexpr std::array<int, kPayRows> kPayRowLabels = {2, 5, 2, 2, 7, 2, 3, 3};

struct PmemPayLabel {
  PmemLabel combination, payout;
};
using PmemResultPanel = std::array<std::vector<PmemPayLabel>, kPayRows>;

// The payout labels of the sold bet types visible, every text empty.
PmemResultPanel ShowSoldBetTypes(const BetMemo& m);
PmemResultPanel ShowResultPanel(const BetMemo& m);

// lbKitaiA-L, M, Z, X, W, T and lbKingakuA-L, M.
struct PmemRatePanel {
  std::array<PmemLabel, 12> areaOdds;
  PmemLabel marked, all, aNetB, aPlusB, aPlusBPlusC;
  std::array<PmemLabel, 13> stakes;  // A-L, then M
};
PmemRatePanel ShowAreaRates(const BetMemo& m);

struct PmemBalance {
  Color strip = vga_silver();
  PmemLabel paySum, harai, payBack, shushi, shushiN, kaishuRate;
  std::array<PmemLabel, 12> areas;
  static constexpr Color vga_silver() { return 0xC0C0C0; }
};
// After TallyFoList (RefreshTickets): the stake, return and area balances.
PmemBalance ShowBalance(BetMemo& m);

// The memo text panel plStbPmem1: yellow when the text is not blank.
PmemLabel MemoTextPanel(const BetMemo& m);

}  // namespace zelq
