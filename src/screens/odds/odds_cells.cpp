#include "screens/odds/odds_cells.h"

#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "intake/odds/odds_texts.h"
#include "screens/odds/odds_screen.h"

namespace zelq {
namespace {

std::string View0Header(int col) {
  static const char8_t* const kTitles[12] = {u8"枠", u8"番",  u8"印", u8" 馬名", u8"Ｃ", u8"性齢",
                                             u8"　騎手", u8"", u8"人", u8" 単勝", u8"複", u8"  複勝"};
  return col >= 0 && col < 12 ? detail::SjisFromU8(kTitles[col]) : std::string();
}

std::string View0Cell(const OddsScreen& s, int col, int row) {
  const TOddsData& o = *s.Odds;
  const int h = row;
  if (h < 1 || h > o.RunnerCount || h >= kHorseSlots) return {};
  const TOddsUma* u = h <= static_cast<int>(s.UmaList.size()) ? &s.UmaList[static_cast<size_t>(h - 1)] : nullptr;
  switch (col) {
    case 0:
      if (u == nullptr) return {};
      return u->Wakuban == 0 ? SJ(u8"仮") : StrFormat(" %d", u->Wakuban);
    case 1: return StrFormat("%2d", h);
    case 2: return u != nullptr ? u->Marks[static_cast<size_t>(s.UMarkNo)] : std::string();
    case 3: return u != nullptr ? u->Bamei : std::string();
    case 6: return u != nullptr ? u->Kisyu : std::string();
    case 8: return o.TanNinki[static_cast<size_t>(h)] > 0 ? StrFormat("%2d", o.TanNinki[static_cast<size_t>(h)]) : "";
    case 9: return FormatOdds6(o.TanOdds[static_cast<size_t>(h)] / 10.0);
    case 10:
      return o.FukuNinki[static_cast<size_t>(h)] > 0 ? StrFormat("%2d", o.FukuNinki[static_cast<size_t>(h)]) : "";
    case 11: {
      const int32_t low = o.FukuOddsLow[static_cast<size_t>(h)], high = o.FukuOddsHigh[static_cast<size_t>(h)];
      if (low <= 0) return {};
      return StrFormat("%5.1f-%5.1f", low / 10.0, high / 10.0);
    }
    default: return {};
  }
}

}  // namespace

std::string OddsCellText(const OddsScreen& screen, int col, int row) {
  if (screen.Odds == nullptr || screen.LayingOut) return {};
  if (screen.CurrentView == 0) return row == 0 ? View0Header(col) : View0Cell(screen, col, row);
  return {};
}

}  // namespace zelq
