/*
 * Turns a column and row of the results grid into a paintable cell with text, alignment and
 * colours, without any drawing of its own. Row 0 takes its captions from the column table; the
 * other rows find their runner through the load's arrival order and format one field of it.
 */
#include "screens/results/results_rows.h"

#include "foundation/run_texts.h"
#include "foundation/run_times.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"

namespace zelq {
namespace {

struct ResultColumn {
  const char8_t* caption;
  int chars;
  CellDraw draw;
};

// The position in this table is the column number that the switch in ResultCell uses, so both must
// be reordered together.
constexpr ResultColumn kResultColumnList[kResultColumns] = {
    {u8"着", 3, CellDraw::kRight},    {u8"枠", 2, CellDraw::kCentre},
    {u8"馬番", 4, CellDraw::kRight},  {u8"馬名", 18, CellDraw::kPlain},
    {u8"斤量", 5, CellDraw::kRight},  {u8"騎手", 8, CellDraw::kPlain},
    {u8"タイム", 7, CellDraw::kRight}, {u8"上り", 5, CellDraw::kRight},
    {u8"人気", 4, CellDraw::kRight},  {u8"単勝", 6, CellDraw::kRight},
};

// Without trailing blanks, half- or full-width.
std::string RowsTrimmed(std::string_view s) {
  for (;;) {
    if (!s.empty() && s.back() == ' ') {
      s.remove_suffix(1);
    } else if (s.size() >= 2 && s.substr(s.size() - 2) == "\x81\x40") {
      s.remove_suffix(2);
    } else {
      return std::string(s);
    }
  }
}

}  // namespace

int ResultColumnChars(int col) {
  return col >= 0 && col < kResultColumns ? kResultColumnList[col].chars : 0;
}

CellPaint ResultCell(const S_SD& sd, const ResultLoad& load, int col, int row, bool selected) {
  CellPaint p;
  // The last row equals EntryCount because row 0 holds the captions: 16 runners make rows 0 to 16.
  if (col < 0 || col >= kResultColumns || row < 0 || row > sd.EntryCount) {
    p.skip = true;
    return p;
  }
  const ResultColumn& c = kResultColumnList[col];
  p.style.draw = c.draw;
  if (row == 0) {
    p.text = detail::SjisFromU8(c.caption);
    p.style.back = vga::kBtnFace;
    p.style.draw = CellDraw::kCentre;
    return p;
  }
  p.style.back = vga::kWhite;
  // The entry is a runner number counted from 1. One outside the field leaves a blank white cell,
  // which is still painted, unlike a skipped one.
  const int horse = load.arrivalRows[static_cast<size_t>(row)];
  if (horse >= 1 && horse <= sd.EntryCount) {
    const SU_SD& r = sd.Runners[static_cast<size_t>(horse - 1)];
    switch (col) {
      case 0: p.text = FinishPosText(r.Chakujun, r.IjoCode); break;
      case 1: p.text = std::to_string(r.Wakuban); break;
      case 2: p.text = std::to_string(r.Umaban); break;
      case 3: p.text = RowsTrimmed(r.Horse.UXName.view()) + r.NameRest; break;
      case 4: p.text = KinryoText(r.Kinryo, r.MinaraiCode); break;
      case 5: p.text = RowsTrimmed(r.Kisi.KCName.view()); break;
      case 6: p.text = r.RaceTime > 0 ? TimeToText(r.RaceTime) : std::string(); break;
      case 7: p.text = Last3FText(r.Last3F); break;
      case 8: p.text = r.Ninki > 0 ? std::to_string(r.Ninki) : std::string(); break;
      // Odds are held in tenths: 34 shows as "3.4", padded to five characters. Zero shows nothing.
      case 9: p.text = r.TanOdds > 0 ? StrFormat("%5.1f", r.TanOdds / 10.0) : std::string(); break;
      default: break;
    }
  }
  // Comes last to override the white ground; the caption row has returned before this.
  if (selected) {
    p.style.back = vga::kNavy;
    p.style.text = vga::kWhite;
  }
  return p;
}

}  // namespace zelq
