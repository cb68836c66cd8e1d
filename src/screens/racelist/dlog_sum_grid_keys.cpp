// The group-key column of the summary grid by aggregation kind.
#include <cstdlib>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/code_chars.h"
#include "foundation/code_colors.h"
#include "foundation/date_texts.h"
#include "foundation/mark_colors.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/weekdays.h"
#include "foundation/width_convert.h"
#include "screens/racelist/output/dlog_sum_caption_parts.h"
#include "screens/racelist/dlog_sum_grid_cells.h"
#include "screens/racelist/dlog_sum_kinds.h"
#include "store/ck_colors.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_names.h"
#include "userdata/course_groups.h"

namespace zelq {
namespace sum_grid {

using sum_caption::Part;
using sum_caption::ShortName;

// Draws the group-key column. A key is a plain string: a name, a code, or several fixed-width
// codes run together, and the aggregation kind decides how it is cut, looked up and coloured.
// KeyCell starts with the raw key on the row's background and switches on the kind. Simple kinds
// overwrite text and colours in place; kinds that show several pieces fill the parts and call
// Pass, so that the parts are drawn instead of the text. The colour lookups are handed the current
// background, which is why it has to be set before them.
constexpr Color kRed = ColorFromRgb(0xFF0000);
constexpr Color kBlue = ColorFromRgb(0x0000FF);
constexpr Color kGreen = ColorFromRgb(0x008000);
constexpr Color kMaroon = ColorFromRgb(0x800000);
constexpr Color kAqua = ColorFromRgb(0x00FFFF);
constexpr Color kWhite = ColorFromRgb(0xFFFFFF);
constexpr Color kDarkRed = ColorFromRgb(0xC00000);
constexpr Color kLightAqua = ColorFromRgb(0x80FFFF);

bool Holds(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

SumKeyPart Text(int unit, std::string text, Color font, Color back) {
  SumKeyPart p;
  p.unit = unit;
  p.text = std::move(text);
  p.font = font;
  p.back = back;
  // Each piece paints its own background, so neighbouring pieces of one cell can carry different
  // colours.
  p.opaque = true;
  return p;
}

// A jockey (kind 0) or trainer (kind 1): text in the affiliation colour on
// the person's colour mark; developer mode marks flag 0x10 white on dark red.
void PersonColours(const KCRecord& r, int code, int kind, bool developer, Color& font, Color& back) {
  font = ShozokuColor(r.KCArea);
  // back is input and output: the caller puts the row's background in and gets the colour to
  // paint.
  back = GetCKColor(code, kind, static_cast<int>(back));
  // Comes last, so in developer mode the flag wins over both the affiliation colour and the colour
  // mark.
  if (developer && (r.KCFlags & 0x10) != 0) {
    font = kWhite;
    back = kDarkRed;
  }
}

// Race names: G1 red, G2 or G3 blue, unknown maroon.
Color RaceNameColour(std::string_view text, Color font) {
  // The grade may stand anywhere in the text, and the first hit decides: a text holding both G1
  // and G3 turns red.
  if (Holds(text, "G1")) return kRed;
  if (Holds(text, "G3") || Holds(text, "G2")) return kBlue;
  if (Holds(text, SJ(u8"不明"))) return kMaroon;
  return font;
}

// A race mark key ("%", colour code character, mark): characters 3 to 6 on
// the code's colours.
SumKeyPart MarkPart(int unit, std::string_view mark) {
  // A mark shorter than two characters has no colour character and takes code 0.
  const int code = mark.size() > 1 ? CodeCharToInt(mark[1]) : 0;
  return Text(unit, std::string(Part(mark, 2, 4)), CellTextColorOfCode(code), CellColorOfCode(code));
}

std::string DateText(std::string_view key, bool week) {
  // An empty key stands for the unknown date and gets no week suffix.
  if (key.empty()) return SJ(u8"(不明)");
  return Date8ToDotText(key) + (week ? SJ(u8" 週") : std::string());
}

void Pass(SumGridCell& c) { c.text = std::string(kSumPass); }

void HorseKey(const SumGridData& d, const TDLDosu& g, SumGridCell& c) {
  // With a display item chosen the cell stays plain text, name and item, and the check badge below
  // is not reached. If the horse data is not read or the item is not found, the bare name remains.
  if (d.dispUdItem > 0) {
    if (d.horses == nullptr) return;
    SumCaptionContext ctx;
    ctx.kind = 3;
    ctx.dispUdItem = d.dispUdItem;
    ctx.horseGroup = d.horses;
    bool found = false;
    const std::string item = sum_caption::HorseItemText(g, ctx, &found);
    if (found) c.text = g.key + "  " + item;
    return;
  }
  // The check list is asked with eight digits, zero-filled: 123 becomes "00000123". A negative
  // type leaves the plain name.
  const int type = CheckHorses().CheckHorseType(StrFormat("%8.8d", g.keyNum));
  if (type < 0) return;
  // The name is cut to 19 bytes because the badge starts at unit 19; a double-byte character takes
  // two bytes and two units.
  SumKeyPart name = Text(0, FitBytes(g.key, 19), c.font, d.checkHorseNameBg ? kLightAqua : c.back);
  name.top = 1;
  SumKeyPart badge;
  badge.what = SumKeyPart::kCheckBadge;
  badge.unit = 19;
  badge.pixel = 2;
  badge.type = type;
  c.parts = {name, badge};
  Pass(c);
}

// Kind 56's check type of three characters.
std::string NickText(std::string_view type3, std::string_view prefix) {
  const int type = StrToIntZ(type3);
  if (type == 999) return SJ(u8"   チェック無し");
  return CheckTypeName(type, prefix);
}

// Kind 76's colour text: "z-----" none, else blue in the high byte, as the
// settings keep colours.
SumKeyPart ColourCodePart(int unit, std::string_view code, Color rowBack) {
  if (code == "z-----") return Text(unit, SJ(u8" ﾁｪｯｸ無 "), 0, rowBack);
  // The six hex digits are the background itself: "FF8000" reads as blue 255, green 128, red 0.
  // The mask keeps the value within 24 bits.
  const Color colour = static_cast<Color>(std::strtoul(std::string(code).c_str(), nullptr, 16)) & 0xFFFFFFu;
  return Text(unit, "[" + std::string(code) + "]", 0, colour);
}

SumKeyPart JockeyPart(const SumGridData& d, int unit, std::string_view code, Color rowBack, bool byCode8) {
  const int number = StrToIntZ(code);
  const KCRecord r = byCode8 ? Vlm().GetKisi(number) : Vlm().GetKisiByCodeStr(code);
  // In the eight-character form a negative record number means no jockey was found, and the code
  // itself is shown instead of a name.
  const std::string name = byCode8 && r.KCRecNo < 0 ? std::string(code) : ShortName(r);
  Color font = 0, back = rowBack;
  PersonColours(r, number, 0, d.developerMode, font, back);
  return Text(unit, name, font, back);
}

SumKeyPart TrainerPart(const SumGridData& d, int unit, std::string_view code, Color rowBack, bool withMark) {
  const KCRecord r = Vlm().GetChokByCodeStr(code);
  Color font = 0, back = rowBack;
  PersonColours(r, StrToIntZ(code), 1, d.developerMode, font, back);
  // The affiliation mark is wanted where the trainer has the column alone; the jockey and trainer
  // pair passes false.
  const std::string mark = withMark ? std::string(ShozokuMark(r.KCArea)) : std::string();
  return Text(unit, mark + ShortName(r), font, back);
}

// Kinds 68 and 144: the race name and the race mark of the run the group
// points at.
void SingleRaceKey(const SumGridData& d, const TDLDosu& g, int kind, SumGridCell& c) {
  std::string name = FitBytes(g.key, 28);
  // Padding to 28 bytes makes the name's background reach the same width on every row, just short
  // of the mark at unit 29: a 20-byte name gets 8 blanks. The subtraction relies on FitBytes
  // giving no more than 28 bytes.
  name.append(28 - name.size(), ' ');
  // The colour is taken from the whole key, so a grade behind the cut still counts.
  c.parts.push_back(Text(0, name, RaceNameColour(g.key, c.font), c.back));
  // keyNum is an index here, into the previous runs for kind 68 and into the rows otherwise; with
  // the wrong list the mark of another race would appear. An index outside the list leaves the
  // name alone.
  const std::vector<OS_UD>* list = kind == 68 ? d.engine->prevRuns : d.engine->rows;
  if (list != nullptr && g.keyNum >= 0 && static_cast<size_t>(g.keyNum) < list->size()) {
    const std::string_view mark = (*list)[static_cast<size_t>(g.keyNum)].OSRaceMark[0].view();
    if (!mark.empty() && mark.front() != ' ') c.parts.push_back(MarkPart(29, mark));
  }
  Pass(c);
}

void CourseGroupKey(const TDLDosu& g, SumGridCell& c) {
  // Only a four-character key is a course group code; any other key is shown as it stands, on
  // light aqua.
  if (g.key.size() != 4) {
    c.back = kLightAqua;
    return;
  }
  SumKeyPart labels;
  labels.what = SumKeyPart::kCourseLabels;
  labels.text = g.key;
  SumKeyPart name = Text(0, CourseGroupInfo(g.key, 0), c.font, c.back);
  name.opaque = false;
  // Where the labels end is known only when they are drawn, so the name is placed relative to
  // their right edge, 2 pixels on.
  name.afterLabels = true;
  name.pixel = 2;
  c.parts = {labels, name};
  Pass(c);
}

SumGridCell KeyCell(const SumGridData& d, const TDLDosu& g, int gridRow, Color back) {
  SumGridCell c;
  c.paint = true;
  c.back = back;
  c.text = g.key;
  const int kind = d.engine != nullptr ? d.engine->kind : 0;
  if (SumKindKeyGothic(kind)) c.fontName = SumFont::kUiGothic;
  const std::string& k = g.key;
  switch (kind) {
    case kSumKindJockey: {
      const KCRecord r = Vlm().GetKisiByCodeStr(k);
      c.text = ShortName(r);
      PersonColours(r, StrToIntZ(k), 0, d.developerMode, c.font, c.back);
      break;
    }
    case kSumKindTrainer: {
      const SumKeyPart t = TrainerPart(d, 0, k, c.back, true);
      // The part serves only as a carrier: its text and colours move into the cell, which is drawn
      // as a plain one without parts.
      c.text = t.text;
      c.font = t.font;
      c.back = t.back;
      break;
    }
    case kSumKindHorse: HorseKey(d, g, c); break;
    case kSumKindGoing: case kSumKindPrevGoing:
      // The shading goes by grid row and not by key, so it fits only while the groups stand in
      // their fixed order.
      if (gridRow == 3 || gridRow == 4 || gridRow == 7 || gridRow == 8) c.back = kAqua;
      break;
    case kSumKindCourse: case kSumKindPrevCourse: {
      // Bytes 7 and 8 of the key hold the surface, one double-byte character in code page 932.
      const std::string_view surface = Part(k, 6, 2);
      if (surface == SJ(u8"芝")) c.font = kBlue;
      else if (surface == SJ(u8"障")) c.font = kGreen;
      break;
    }
    case kSumKindWaku: case kSumKindPrevWaku:
      // The grid row doubles as the bracket number, so row 3 takes the colours of bracket 3 and
      // the stripe is dropped.
      c.back = WakuColor(static_cast<uint8_t>(gridRow));
      c.font = WakuFontColor(static_cast<uint8_t>(gridRow));
      break;
    case kSumKindOwner: case kSumKindBreeder: case kSumKindSire: case kSumKindDamSire:
    case kSumKindColour: case kSumKindBirthMonth:
      if (Holds(k, SJ(u8"不明"))) c.font = kRed;
      // Each check list is asked by the name in the key; kinds outside 22 to 25 keep the
      // background they came with.
      if (kind == 22) c.back = CheckOwnerColorOr(k, static_cast<int>(c.back));
      if (kind == 23) c.back = CheckBreederColorOr(k, static_cast<int>(c.back));
      if (kind == 24 || kind == 25) c.back = CheckKettoColorOr(k, static_cast<int>(c.back));
      break;
    case kSumKindPrevRaceName: case kSumKindRaceName:
      // Cut before the colour is chosen, unlike SingleRaceKey: a grade beyond byte 12 has no
      // effect on the font.
      c.text = std::string(TrimBlanks(FitBytes(k, 12)));
      c.font = RaceNameColour(c.text, c.font);
      break;
    case kSumKindPrevJockey:
      // The key has three forms: "00000" gathers one group under a fixed caption, a key that
      // starts with the two-byte ◆ or holds no positive number is shown as it is, and the rest are
      // jockey codes to look up.
      if (k == "00000") {
        c.text = SJ(u8"地方・他");
        c.font = kGreen;
      } else if ((k.size() < 2 || k.substr(0, 2) != SJ(u8"◆")) && StrToIntZ(k) > 0) {
        const KCRecord r = Vlm().GetKisiByCodeStr(k);
        c.text = ShortName(r);
        PersonColours(r, StrToIntZ(k), 0, d.developerMode, c.font, c.back);
      }
      break;
    case kSumKindJockeyTrainer:
      // Five characters of jockey code, then five of trainer code: "0012300456" is jockey "00123"
      // with trainer "00456".
      c.parts = {JockeyPart(d, 0, Part(k, 0, 5), c.back, false), Text(8, SJ(u8"・"), 0, c.back),
                 TrainerPart(d, 10, Part(k, 5, 5), c.back, false)};
      Pass(c);
      break;
    case kSumKindJockeyChange1:
      // Two eight-character codes, the jockey before and after the change; true makes JockeyPart
      // look them up by number.
      c.parts = {JockeyPart(d, 0, Part(k, 0, 8), c.back, true), Text(8, SJ(u8"→"), 0, c.back),
                 JockeyPart(d, 10, Part(k, 8, 8), c.back, true)};
      Pass(c);
      break;
    case kSumKindJockeyChange2: {
      const auto number = [&](int unit, std::string_view two) {
        const int n = StrToIntZ(two);
        return Text(unit, BracketNumberText(n), 0, GetCKColor(n, -1, static_cast<int>(c.back)));
      };
      // Two digits each: "0312" is drawn as number 3, the arrow, number 12, each on its own
      // colour.
      c.parts = {number(0, Part(k, 0, 2)), Text(4, SJ(u8"→"), 0, c.back), number(6, Part(k, 2, 2))};
      Pass(c);
      break;
    }
    case kSumKindCheckSire: case kSumKindCheckDamSire: case kSumKindCheckSireColour:
    case kSumKindCheckDamSireColour:
      // In the check kinds keyNum holds the check type, not an index or a horse number.
      c.back = CheckTypeColor(g.keyNum, static_cast<int>(c.back)); break;
    case kSumKindCheckNicks: {
      const auto nick = [&](int unit, std::string_view type3, std::string_view prefix) {
        const int type = StrToIntZ(type3);
        return Text(unit, NickText(type3, prefix), 0, CheckTypeColor(type, static_cast<int>(c.back)));
      };
      // Three characters for the sire's type and three for the dam sire's: "003999" is type 3
      // crossed with no check.
      c.parts = {nick(0, Part(k, 0, 3), SJ(u8"父 Type")), Text(18, SJ(u8"×"), 0, c.back),
                 nick(20, Part(k, 3, 3), SJ(u8"母父 Type"))};
      Pass(c);
      break;
    }
    case kSumKindCheckHorse: {
      SumKeyPart badge;
      badge.what = SumKeyPart::kCheckBadge;
      badge.unit = 10;
      badge.type = g.keyNum;
      c.parts = {Text(0, SJ(u8"チェック馬"), 0, c.back), badge};
      Pass(c);
      break;
    }
    case kSumKindJockeyClass: case kSumKindTrainerClass:
      // Rows 6 to 17 map to colour codes 1 to 12; rows outside that span keep their background.
      if (gridRow >= 6 && gridRow <= 17) c.back = GetCKColor(gridRow - 5, -1, static_cast<int>(c.back));
      break;
    case kSumKindRaceMark1: case kSumKindPrevRaceMark1: case kSumKindRaceMark2:
    case kSumKindRaceMark3: case kSumKindPrevRaceMark2: case kSumKindPrevRaceMark3:
      // The trimmed text is tested before front(), which must not be called on an empty key.
      if (k != SJ(u8"(無し)") && !TrimBlanks(k).empty() && k.front() != ' ') {
        const SumKeyPart m = MarkPart(0, k);
        c.text = "  " + m.text;
        c.font = m.font;
        c.back = m.back;
      }
      break;
    case kSumKindPrevEachRace: case kSumKindEachRace: SingleRaceKey(d, g, kind, c); break;
    case kSumKindCheckNicksColour:
      // Two six-character colour codes: "z-----FF8000" is an unchecked sire side crossed with the
      // colour FF8000.
      c.parts = {ColourCodePart(0, Part(k, 0, 6), c.back), Text(8, SJ(u8"×"), 0, c.back),
                 ColourCodePart(10, Part(k, 6, 6), c.back)};
      Pass(c);
      break;
    case kSumKindJockeyTrainerType: {
      const auto type = [&](int unit, std::string_view two) {
        const int n = StrToIntZ(two);
        return Text(unit, sum_caption::TypePart(n), 0, GetCKColor(n, -1, static_cast<int>(c.back)));
      };
      // The "x" is one unit wide, so the second type starts at unit 9; the pairs with a
      // double-width sign at unit 8 go on at 10.
      c.parts = {type(0, Part(k, 0, 2)), Text(8, "x", 0, c.back), type(9, Part(k, 2, 2))};
      Pass(c);
      break;
    }
    case kSumKindRaceOwner: c.back = CheckOwnerColorOr(k, static_cast<int>(c.back)); break;
    case kSumKindWeekHistory: case kSumKindWeekCumulative:
      c.text = DateText(k, true);
      // Characters 5 and 6 are the month: "03" gives blue and "04" red, so the colour flips where
      // a new month begins.
      if (!k.empty()) c.font = StrToIntZ(Part(k, 4, 2)) % 2 == 0 ? kRed : kBlue;
      break;
    case kSumKindDayHistory: case kSumKindDayCumulative: {
      c.text = DateText(k, false);
      // Part drops the century to get the six digits the weekday function takes; a key under eight
      // characters gives 0 and keeps the default font.
      const int day = k.size() >= 8 ? WeekdayNumOfDate6(Part(k, 2, 6)) : 0;
      if (day == 6) c.font = kBlue;
      if (day == 7) c.font = kRed;
      break;
    }
    case kSumKindCheckOwner: case kSumKindCheckRaceOwner:
      c.back = CheckTypeColor2(g.keyNum, static_cast<int>(c.back)); break;
    case kSumKindCheckBreeder: c.back = CheckTypeColor3(g.keyNum, static_cast<int>(c.back)); break;
    case kSumKindCourseGroup: case kSumKindPrevCourseGroup: CourseGroupKey(g, c); break;
    case kSumKindResultCommentWords: case kSumKindForecastCommentWords:
    case kSumKindRaceCommentWords: case kSumKindKolCommentWords: case kSumKindKolMemoWords:
    case kSumKindCheckHorseCommentWords: case kSumKindWork1Words: case kSumKindWork2Words: {
      bool listForm = false;
      c.text = sum_caption::CommentCaption(k, &listForm);
      // Red tells a key that CommentCaption reports as being in list form from the other captions.
      if (listForm) c.font = kRed;
      break;
    }
    default: break;
  }
  return c;
}

}  // namespace sum_grid

SumGridCell SumKeyCell(const SumGridData& d, const TDLDosu& g, int gridRow, Color back) {
  return sum_grid::KeyCell(d, g, gridRow, back);
}

}  // namespace zelq
