/*
 * Works out what the maker's grid shows, as plain values without touching a widget. VdenCellOf
 * turns a grid row into an entry through the maker's EntryOfRow, so the sort direction is applied
 * there and not here. It then fills text and colours according to the column. The trainer is
 * looked up in the store whenever such a cell is asked for, while the jockey comes from the entry
 * itself.
 */
#include "screens/racecard/virtual/vden_grid.h"

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/code_colors.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "store/ck_colors.h"

namespace zelq {
namespace {

// The red part is the low byte of these values and the blue part the high one.
constexpr Color kVdenMaroon = 0x000080;
constexpr Color kVdenRed = 0x0000FF;
constexpr Color kVdenYellow = 0x00FFFF;

// A jockey (kind 0) or trainer (kind 1): the affiliation's text colour on
// the colour of the person's mark.
void VdenPersonColours(VdenCell& c, const KCRecord& r, int kind) {
  c.font = ShozokuColor(r.KCArea);
  // A person without a positive code gets no mark colour; ownBack stays false and the grid's own
  // background shows.
  if (r.KCCode > 0) {
    c.back = GetCKColorDef(r.KCCode, kind);
    c.ownBack = true;
  }
}

}  // namespace

std::string VdenColumnTitle(int column) {
  static const char8_t* const kTitles[kVdenColumns] = {u8"No.",    u8"馬名",  u8"年齢",
                                                       u8"騎手名", u8" 斤量", u8"調教師"};
  return column >= 0 && column < kVdenColumns ? detail::SjisFromU8(kTitles[column]) : std::string();
}

int VdenColumnChars(int column) {
  static const int kChars[kVdenColumns] = {3, 19, 4, 8, 6, 12};
  return column >= 0 && column < kVdenColumns ? kChars[column] : 0;
}

VdenCell VdenCellOf(const VdenMaker& maker, int column, int row) {
  VdenCell c;
  const int index = maker.EntryOfRow(row);
  // The title row 0 and rows past the last horse give the default, empty cell.
  if (index < 0) return c;
  const VirtualCardEntry& e = maker.entries[static_cast<size_t>(index)];
  switch (column) {
    case kVdenNo:
      // The number is that of the row, not of the entry: with five horses in descending order, row
      // 1 shows entry 4 but still reads "  1".
      c.text = StrFormat("%3d", row);
      c.back = e.marked() ? kVdenRed : kVdenYellow;
      c.ownBack = true;
      break;
    case kVdenHorse:
      // A missing mark becomes a blank, so the names stay aligned one character in.
      c.text = std::string(1, e.horse.UXMark == '\0' ? ' ' : e.horse.UXMark) +
               std::string(TrimBlanks(e.horse.UXName.view()));
      c.font = kVdenMaroon;
      break;
    case kVdenAge:
      // VdenHorseOfName sets UXPtr to -1 when the lookup by name fails; the age is not worked out
      // for such a horse.
      if (e.horse.UXPtr < 0) {
        c.text = SJ(u8"不明");
        c.font = kVdenRed;
      } else {
        c.text = StrFormat("%2d", UmaAgeAtYear(e.horse.UXCode.view(), maker.RaceYear())) + SJ(u8"歳");
        if (e.horse.UXSex == kSexFemale) c.font = kVdenMaroon;
      }
      break;
    case kVdenJockey:
      c.text = std::string(TrimBlanks(e.jockey.KCName.view()));
      VdenPersonColours(c, e.jockey, 0);
      break;
    case kVdenWeight:
      c.text = StrFormat(" %4.1f", e.weight / 10.0);
      break;
    case kVdenTrainer:
      if (e.horse.UXChokCode != 0) {
        const KCRecord r = Vlm().GetChok(e.horse.UXChokCode);
        c.text = std::string(ShozokuMark(r.KCArea)) + std::string(TrimBlanks(r.KCName.view()));
        VdenPersonColours(c, r, 1);
      }
      break;
    default:
      break;
  }
  return c;
}

}  // namespace zelq
