/*
 * Turns a grid row and column of the check-horse list into text and colours, and a double click
 * into an edit or a horse screen. Row-based calls first map the row to an entry index with
 * CheckHorseRowToIndex and give a blank or empty result, or do nothing, when that index is
 * negative. The list is asked afresh on each call and no state is kept here. Whether a horse is in
 * the horse data is read from UXPtr: zero or more means known, negative means not, and this
 * decides texts, colours and which screen opens.
 */
#include "userdata/check_horse_grid.h"

#include "app/open_screens.h"
#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/code_colors.h"
#include "foundation/date_texts.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "userdata/check_lists_state.h"

namespace zelq {
namespace {

// Bits of UXFlag, tested with & so that the other bits do not matter.
constexpr uint16_t kGridDeregistered = 0x0001;
constexpr uint16_t kGridInStable = 0x4000;
// Colours hold red in the lowest byte and blue in the highest: 0x0000FF is red, 0xFF0000 blue.
constexpr Color kGridMaroon = 0x000080;
constexpr Color kGridRed = 0x0000FF;
constexpr Color kGridGreen = 0x008000;
constexpr Color kGridBlue = 0xFF0000;
constexpr Color kGridSilver = 0xC0C0C0;
constexpr Color kGridPink = 0xC0C0FF;
constexpr Color kGridLightGreen = 0x80FF80;
constexpr Color kGridLightYellow = 0x80FFFF;
constexpr Color kGridLightAqua = 0xFFFF80;

// True when the four UXDosu counts add up to zero, which the earnings column shows as a horse that
// has not started.
bool GridNoRuns(const UmaIndexEntry& u) {
  return u.UXDosu[0] + u.UXDosu[1] + u.UXDosu[2] + u.UXDosu[3] == 0;
}

}  // namespace

// A column outside 0-7 gives width 0, so the table is not read past its end.
int CheckHorseColumnChars(int column) {
  static constexpr int widths[kCheckHorseColumns] = {19, 6, 4, 4, 2, 6, 16, 8};
  return column >= 0 && column < kCheckHorseColumns ? widths[column] : 0;
}

std::string CheckHorseColumnTitle(int column) {
  static const char8_t* titles[kCheckHorseColumns] = {u8" 馬名", u8"収得賞", u8"状態", u8"年齢",
                                                      u8"Type",  u8"日付",   u8"コメント", u8"血統登録"};
  return column >= 0 && column < kCheckHorseColumns ? detail::SjisFromU8(titles[column]) : std::string();
}

// GetCheckHorseRecord comes first because it may fill the entry, and it returns a copy; `e` is a
// reference into the list and must not outlive a change of it. What a case does not set stays at
// the grid background and black text.
CheckHorseCell CheckHorseCellOf(int row, int column, Color gridColour) {
  CheckHorseCell c;
  c.back = gridColour;
  CheckHorseList& list = CheckHorses();
  const int index = list.CheckHorseRowToIndex(row);
  if (index < 0) return c;
  const UmaIndexEntry u = list.GetCheckHorseRecord(index);
  const TCheckUmaList& e = list.entry(index);
  const bool known = u.UXPtr >= 0;
  const bool dereg = (u.UXFlag & kGridDeregistered) != 0;
  switch (column) {
    case 0: {
      const std::string name = list.CheckHorseDisplayName(index, false);
      // A mark of '\0' is replaced by a blank; otherwise the cell text would begin with a NUL
      // character and end there for code that reads C strings.
      c.text = std::string(1, u.UXMark == '\0' ? ' ' : u.UXMark) + name;
      c.fore = known ? kGridMaroon : name.starts_with(SJ(u8"未登録")) ? kGridRed : kGridGreen;
      break;
    }
    case 1:
      // Leaves before the deregistered colours below, so an unknown horse stays silver on the grid
      // background in this column.
      if (!known) {
        c.text = SJ(u8"   未");
        c.fore = kGridSilver;
        break;
      }
      if (GridNoRuns(u)) {
        c.text = SJ(u8"未出走");
        c.back = kGridLightGreen;
      } else {
        // Above 1600 is red, 1 to 1600 blue and 0 black: 1600 itself is still blue.
        c.text = StrFormat("%5d", u.UXShutoku);
        c.fore = u.UXShutoku > 1600 ? kGridRed : u.UXShutoku > 0 ? kGridBlue : 0;
      }
      // Overrides only the colours set above; the earnings or the no-start text stays.
      if (dereg) {
        c.back = kGridPink;
        c.fore = 0;
      }
      break;
    case 2:
      // The order decides the status: a deregistered horse shows as such even when it is not
      // known, and the in-stable bit counts only for a known horse that is not deregistered.
      if (dereg) {
        c.text = SJ(u8"抹消");
        c.back = kGridPink;
      } else if (!known) {
        c.text = SJ(u8"未登");
        c.back = kGridLightYellow;
      } else if (u.UXFlag & kGridInStable) {
        c.text = SJ(u8"在厩");
        c.back = kGridLightAqua;
      } else {
        c.text = SJ(u8"不在");
        c.back = kGridLightGreen;
      }
      break;
    case 3:
      c.text = std::string(SexName(u.UXSex)) + std::to_string(UmaAgeNow(u.UXCode.view()));
      c.fore = SexFontColor(u.UXSex);
      break;
    case 4:
      c.type = e.type;
      c.text = CheckHorseList::CheckHorseTypeName(e.type);
      c.fore = CheckHorseList::CheckHorseTypeFontColor(e.type);
      break;
    case 5:
      c.text = e.date;
      c.fore = kGridBlue;
      break;
    case 6:
      c.text = e.comment;
      c.commentFont = Vlm().MainWindow.WindowFlag.IsOn(39);
      break;
    case 7: c.text = std::string(u.UXCode.view()); break;
    default: break;
  }
  return c;
}

std::string CheckHorseRowSummary(int row) {
  CheckHorseList& list = CheckHorses();
  const int index = list.CheckHorseRowToIndex(row);
  if (index < 0) return {};
  const TCheckUmaList& e = list.entry(index);
  return StripSpaces(list.CheckHorseDisplayName(index, false), 18) + SJ(u8" 【") +
         CheckHorseList::CheckHorseTypeName(e.type) + SJ(u8"】 ") + Date6ToJpText(e.date) + " : " +
         e.comment;
}

std::string CheckHorseDragText(int row, int column) {
  const int index = CheckHorses().CheckHorseRowToIndex(row);
  return column == 6 && index >= 0 ? CheckHorses().GetCheckHorseComment(index) : std::string();
}

// After a date edit the list is laid out again here; the comment edit sends its own refresh
// message, so it returns at once.
void CheckHorseDoubleClick(int row, int column) {
  CheckHorseList& list = CheckHorses();
  const int index = list.CheckHorseRowToIndex(row);
  if (index < 0) return;
  if (column == 5) {
    list.EditCheckHorseDate(index);
    list.ShowCheckHorseList();
    return;
  }
  if (column == 6) {
    list.EditCheckHorseComment(index);
    return;
  }
  const UmaIndexEntry u = list.GetCheckHorseRecord(index);
  const OpenContext ctx{Vlm().GeneralRoot, nullptr};
  // The record was just fetched through the list, which tries again to fill an entry whose UXPtr
  // is negative, so the choice of screen rests on the newest look-up.
  if (u.UXPtr >= 0) {
    DispUmaData(u.UXCode.view(), ctx);
  } else {
    DispSankuUma(u.UXCode.view(), list.CheckHorseDisplayName(index, false), ctx);
  }
}

// The number is padded to two places, so type 3 starts with " 3 :" and type 12 with "12 :", which
// keeps the brackets in line in a fixed-width font.
std::string CheckHorseTypeItem(int type) {
  return StrFormat("%2d :", type) + SJ(u8"［") + StrFormat("%2s", CheckHorseList::CheckHorseTypeName(type).c_str()) +
         SJ(u8"］");
}

}  // namespace zelq
