// Group captions of the summary output in HTML: one or more cells per
// group, coloured by kind.
#include <string>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/code_chars.h"
#include "foundation/code_colors.h"
#include "foundation/html_pieces.h"
#include "foundation/mark_colors.h"
#include "foundation/number_parse.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/weekdays.h"
#include "foundation/width_convert.h"
#include "screens/racelist/output/dlog_sum_caption_parts.h"
#include "screens/racelist/output/dlog_sum_group_captions.h"
#include "screens/racelist/dlog_sum_kinds.h"
#include "store/ck_colors.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_names.h"
#include "userdata/check_lists_state.h"
#include "userdata/course_groups.h"

namespace zelq {

namespace sum_caption {

// HtmlCell codes: tens digit NOWRAP, units the alignment, hundreds digit a
// colour of 0 painted (and a negative one not).
constexpr int kNw = 10, kCentre = 2, kNwCentre = 12, kPaint = 100;

using M = HtmlMarkup;

M Arrow() { return M::Tag(SJ(u8"<TD>→</TD>")); }
M Cross() { return M::Tag(SJ(u8"<TD>×</TD>")); }
M EmptyCell() { return M::Tag(SJ(u8"<TD>　</TD>")); }

// The kind's opener of a plain caption cell.
const std::string& KindOpener(int kind) {
  const HtmlCellTags& t = HtmlTags();
  // Kinds with cell builders of their own come here only when they fall back to Plain, as
  // kSumKindGoing does on rows outside 3, 4, 7 and 8. Kinds not named here get the opener with no
  // alignment of its own.
  switch (kind) {
    case kSumKindMonth: case kSumKindClass: case kSumKindPlace: case kSumKindAge:
    case kSumKindNinki: case kSumKindRunningStyle: case kSumKindGoing: case kSumKindUmaban:
    case kSumKindRaceNo: case kSumKindRunners: case kSumKindNichiji:
    case kSumKindColour: case kSumKindBirthMonth: case kSumKindHorseMark1: case kSumKindInterval:
    case kSumKindPrevNyusen: case kSumKindPrevNinki: case kSumKindPrevClass: case kSumKindPrevPlace:
    case kSumKindPrevGoing: case kSumKindPrevHorseMark1: case kSumKindPrevRunningStyle:
    case kSumKindPrevRunners: case kSumKindJockeyClass: case kSumKindTrainerClass:
    case kSumKindCourseKubun:
      return t.HtmlTdNowrapCenter;
    case kSumKindNinkiTrend: case kSumKindPlaceNinkiTrend: return t.HtmlTdNowrapRight;
    default: return t.HtmlTdNowrap;
  }
}

M Plain(int kind, std::string_view text) {
  // An empty text gives no markup at all, not even an empty cell.
  if (text.empty()) return {};
  return M::Tag(KindOpener(kind)) + M::Text(text) + M::Tag("</TD>");
}

// The code picks the background and the record's KCArea the text colour. The name comes from the
// caller because the callers differ: the single kinds pass the full caption, the combined kind a
// short name.
M JockeyCell(std::string_view code, std::string_view name) {
  const KCRecord r = Jockey(code);
  return M::Cell(name, kNw, {}, static_cast<int>(GetCKColorDef(StrToIntZ(code), 0)),
                 static_cast<int>(ShozokuColor(r.KCArea)));
}

// Works like JockeyCell, but looks the code up among the trainers and asks GetCKColorDef with 1
// instead of 0, so equal codes of a jockey and a trainer are looked up separately.
M TrainerCell(std::string_view code, std::string_view name) {
  const KCRecord r = Trainer(code);
  return M::Cell(name, kNw, {}, static_cast<int>(GetCKColorDef(StrToIntZ(code), 1)),
                 static_cast<int>(ShozokuColor(r.KCArea)));
}

bool Holds(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// Race names: G1 red, G2 and G3 blue, unknown maroon.
M RaceNameCell(std::string_view text) {
  std::string_view font;
  // The order decides when a text holds several marks: one with both G1 and G3 turns red. Without
  // a match the font stays empty and the cell keeps the default text colour.
  if (Holds(text, "G1")) font = "red";
  else if (Holds(text, "G3") || Holds(text, "G2")) font = "blue";
  else if (Holds(text, SJ(u8"不明"))) font = "maroon";
  return M::Cell(text, kNw, font);
}

// A race mark ("%" marker, colour code character, mark) on its colours.
M MarkCell(std::string_view key) {
  // Byte 0 is skipped, byte 1 gives the colour and up to four bytes from byte 2 are the mark. The
  // size checks let short keys through: a key of one byte gets colour 0 and no mark, where
  // substr(2) would throw.
  const int colour = key.size() > 1 ? CodeCharToInt(key[1]) : 0;
  const std::string part = key.size() > 2 ? std::string(key.substr(2, 4)) : std::string();
  return M::Cell("  " + part, kNwCentre, {}, static_cast<int>(CellColorOfCode(colour)),
                 static_cast<int>(CellTextColorOfCode(colour)));
}

M HorseCells(const TDLDosu& g, const SumCaptionContext& c) {
  // Each path fills two columns, so the rows stay aligned whatever is known of the horse: name and
  // display item, name and check type, or the name alone across both.
  const std::string name = HorseName(g.key);
  bool found = false;
  if (c.ShowsHorseItem()) {
    // The display item goes before the check type. When it is not found, the horse still gets its
    // check type below.
    const std::string item = HorseItemText(g, c, &found);
    if (found) return M::Cell(name, kNw) + M::Cell(item, kNw);
  }
  // The check list is searched by an eight-digit key with leading zeros: keyNum 123 becomes
  // "00000123".
  const std::string key8 = StrFormat("%8.8d", g.keyNum);
  const int type = CheckHorses().CheckHorseType(key8);
  // Type 0 is a valid type; only a negative result means the horse has none.
  if (type >= 0) {
    const std::string_view bg = Shared().MainWindow.WindowFlag.IsOn(25) ? "aqua" : "";
    return M::Cell(name, kNw, {}, 0, 0, bg) +
           M::Cell(CheckHorseList::CheckHorseTypeName(type), kCentre, {},
                   static_cast<int>(CheckHorseList::CheckHorseTypeColor(type)),
                   static_cast<int>(CheckHorseList::CheckHorseTypeFontColor(type)));
  }
  // No blanks are added around HtmlNowrapAttr, so that string has to bring its own on both sides
  // to keep it apart from TD and COLSPAN.
  return M::Tag("<TD" + HtmlTags().HtmlNowrapAttr + "COLSPAN=\"2\">") + M::Text(name) + M::Tag("</TD>");
}

M NickCell(std::string_view type3, std::string_view prefix) {
  const int type = StrToIntZ(type3);
  // The -1 is the colour for a type without one. With kPaint, 0 is painted as a real colour, so
  // "no colour" needs the negative value.
  return M::Cell(CheckNickPart(type3, prefix), kNw + kPaint, {}, static_cast<int>(CheckTypeColor(type, -1)));
}

M ColourCodeCell(std::string_view code) {
  if (NoCheckColour(code)) return M::Cell(SJ(u8"チェック無し"), kNw);
  // The code is read as hexadecimal, so "0000FF" gives 255. The copy into a string is needed
  // because strtol wants a terminating zero, which a string_view does not promise.
  const int value = static_cast<int>(std::strtol(std::string(code).c_str(), nullptr, 16));
  return M::Cell("[" + std::string(code) + "]", kNw + kPaint, {}, value);
}

M TypeCell(int n) { return M::Cell(TypePart(n), kNw + kPaint, {}, static_cast<int>(GetCKColor(n, -1, 0))); }

M NamedCell(std::string_view text, int kind) {
  std::string_view font;
  if (Holds(text, SJ(u8"不明"))) font = "red";
  // Kinds without a case below keep -1 and stay unpainted, as do names for which the colour lookup
  // returns its default.
  int bg = -1;
  switch (kind) {
    case kSumKindOwner: bg = static_cast<int>(CheckOwnerColorOr(text, -1)); break;
    case kSumKindBreeder: bg = static_cast<int>(CheckBreederColorOr(text, -1)); break;
    case kSumKindSire: case kSumKindDamSire:
      bg = static_cast<int>(CheckKettoColorOr(text, -1)); break;
    default: break;
  }
  return M::Cell(text, kNw + kPaint, font, bg);
}


// Picks the cells by kind. Combined kinds cut their key at fixed byte positions, so a change to
// how those keys are built must be made here too. Where the caption needs no special form, the
// wording comes from SumCaptionText, the same as in formatted text.
HtmlMarkup SumCaptionHtmlImpl(const TDLDosu& g, int row, const SumCaptionContext& c) {
  const std::string& k = g.key;
  const int kind = c.kind;
  switch (kind) {
    case kSumKindJockey: return JockeyCell(k, SumCaptionText(g, c));
    case kSumKindTrainer: return TrainerCell(k, SumCaptionText(g, c));
    case kSumKindHorse: return HorseCells(g, c);
    case kSumKindPrevRaceName: case kSumKindRaceName: return RaceNameCell(SumCaptionText(g, c));
    case kSumKindPrevJockey:
      // This key stands for a whole group of riders, not for one code, so it is caught before the
      // lookup and gets a fixed caption.
      if (k == "00000") return M::Cell(SJ(u8"地方・他"), kNw, "green");
      // The marker is two bytes in Shift-JIS, hence the two-byte compare. A key that starts with
      // it, or that gives no positive number, is no jockey code and is written as it stands.
      if ((k.size() < 2 || k.substr(0, 2) != SJ(u8"◆")) && StrToIntZ(k) > 0) {
        return JockeyCell(k, SumCaptionText(g, c));
      }
      return Plain(kind, k);
    case kSumKindJockeyTrainer:
      // The key is two five-byte codes in a row: "0066601234" gives jockey "00666" and trainer
      // "01234".
      return JockeyCell(Part(k, 0, 5), ShortName(Jockey(Part(k, 0, 5)))) +
             TrainerCell(Part(k, 5, 5), ShortName(Trainer(Part(k, 5, 5))));
    case kSumKindJockeyChange1: {
      const auto cell = [&](std::string_view code8) {
        const KCRecord r = Vlm().GetKisi(StrToIntZ(code8));
        // A negative KCRecNo means that no record was found; the code itself then serves as the
        // name. The key holds two such codes of eight bytes each, written with an arrow between
        // them.
        const std::string name = r.KCRecNo < 0 ? std::string(code8) : ShortName(r);
        return M::Cell(name, kNw, {}, static_cast<int>(GetCKColorDef(StrToIntZ(code8), 0)),
                       static_cast<int>(ShozokuColor(r.KCArea)));
      };
      return cell(Part(k, 0, 8)) + Arrow() + cell(Part(k, 8, 8));
    }
    case kSumKindJockeyChange2: {
      const auto cell = [](std::string_view two) {
        const int n = StrToIntZ(two);
        return M::Cell(BracketNumberText(n), kNwCentre + kPaint, {}, static_cast<int>(GetCKColor(n, -1, -1)));
      };
      // The key is two two-digit numbers: "0503" is written as 5, an arrow and 3, each on the
      // colour of its number.
      return cell(Part(k, 0, 2)) + Arrow() + cell(Part(k, 2, 2));
    }
    case kSumKindCheckSire: case kSumKindCheckDamSire:
      return M::Cell(k, kNwCentre + kPaint, {}, static_cast<int>(CheckTypeColor(g.keyNum, -1)));
    case kSumKindCheckNicks:
      // Three digits for each side: "001012" gives type 1 for the sire and type 12 for the dam's
      // sire.
      return NickCell(Part(k, 0, 3), SJ(u8"父 Type")) + Cross() + NickCell(Part(k, 3, 3), SJ(u8"母父 Type"));
    case kSumKindCheckHorse:
      return M::Cell(CheckHorseList::CheckHorseTypeName(g.keyNum), kCentre, {},
                     static_cast<int>(CheckHorseList::CheckHorseTypeColor(g.keyNum)),
                     static_cast<int>(CheckHorseList::CheckHorseTypeFontColor(g.keyNum)));
    case kSumKindJockeyClass: case kSumKindTrainerClass:
      // Rows 6 to 17 take the colours 1 to 12: row 6 gives 1, row 17 gives 12. The colour hangs on
      // the grid row, not on the key, so it relies on the fixed row order of these kinds.
      if (row >= 6 && row <= 17) {
        return M::Cell(k, kCentre + kPaint, {}, static_cast<int>(GetCKColor(row - 5, -1, -1)));
      }
      return Plain(kind, k);
    case kSumKindRaceMark1: case kSumKindPrevRaceMark1: case kSumKindRaceMark2:
    case kSumKindRaceMark3: case kSumKindPrevRaceMark2: case kSumKindPrevRaceMark3: {
      // Blanks are trimmed first because MarkCell counts its positions from the "%" marker. Keys
      // that are no mark get the ordinary caption.
      if (RaceMarkPart(k)) return MarkCell(TrimBlanks(k));
      return Plain(kind, SumCaptionText(g, c));
    }
    case kSumKindPrevEachRace: case kSumKindEachRace: {
      // The group's keyNum is a position in a list, and kind 68 counts in the previous-run list
      // instead of the list itself. The wrong list would show another race's mark.
      const std::vector<OS_UD>* list = kind == 68 ? c.prevRuns : c.rows;
      M cells = RaceNameCell(TrimBlanks(k));
      // This test must stay ahead of the line below, which reads the list through its pointer and
      // indexes it with keyNum unchecked. The empty cell keeps the row at two caption cells.
      if (RunRaceMark(g, c).empty()) return cells + EmptyCell();
      return cells + MarkCell((*list)[static_cast<size_t>(g.keyNum)].OSRaceMark[0].view());
    }
    case kSumKindCheckNicksColour:
      // Two codes of six hexadecimal digits each, the first for the left cell and the second for
      // the right.
      return ColourCodeCell(Part(k, 0, 6)) + Cross() + ColourCodeCell(Part(k, 6, 6));
    case kSumKindJockeyTrainerType:
      // Two digits per type: "0312" gives the cells of types 3 and 12.
      return TypeCell(StrToIntZ(Part(k, 0, 2))) + TypeCell(StrToIntZ(Part(k, 2, 2)));
    case kSumKindRaceOwner:
      return M::Cell(k, kNw + kPaint, {}, static_cast<int>(CheckOwnerColorOr(k, -1)));
    case kSumKindOwner: case kSumKindBreeder: case kSumKindSire: case kSumKindDamSire:
    case kSumKindColour: case kSumKindBirthMonth: return NamedCell(k, kind);
    case kSumKindGoing: case kSumKindPrevGoing:
      if (row == 3 || row == 4 || row == 7 || row == 8) return M::Cell(k, kCentre, {}, 0, 0, "aqua");
      return Plain(kind, k);
    case kSumKindCourse: case kSumKindPrevCourse: {
      std::string_view font;
      // Bytes 6 and 7 hold one double-byte character, the surface. Other surfaces keep the default
      // text colour.
      const std::string_view surface = Part(k, 6, 2);
      if (surface == SJ(u8"芝")) font = "blue";
      else if (surface == SJ(u8"障")) font = "green";
      return M::Cell(k, kNw, font);
    }
    case kSumKindWaku: {
      // Both colours follow the grid row. This cell is not marked kPaint, so a background of 0
      // would be left unpainted; black is therefore passed by name.
      const Color bg = WakuColor(static_cast<uint8_t>(row));
      return M::Cell(k, kCentre, {}, static_cast<int>(bg), static_cast<int>(WakuFontColor(static_cast<uint8_t>(row))),
                     bg == 0 ? "black" : "");
    }
    case kSumKindWeekHistory: case kSumKindWeekCumulative: {
      // Characters 4 and 5 are the month: "20240305" gives 3 and blue, April gives red. Weeks of
      // one month share a colour, and it changes with the month.
      const int month = StrToIntZ(Part(k, 4, 2));
      return M::Cell(WeekText(k, true), kNw, month % 2 == 0 ? "red" : "blue");
    }
    case kSumKindDayHistory: case kSumKindDayCumulative: {
      // The first two digits are dropped for the six-digit date: "20240309" becomes "240309". A
      // key under eight characters gets day 0 and so no colour.
      const int day = k.size() >= 8 ? WeekdayNumOfDate6(Part(k, 2, 6)) : 0;
      return M::Cell(DayText(k), kNw, day == 6 ? "blue" : (day == 7 ? "red" : ""));
    }
    case kSumKindCheckOwner: case kSumKindCheckRaceOwner:
      return M::Cell(k, kNwCentre + kPaint, {}, static_cast<int>(CheckTypeColor2(g.keyNum, -1)));
    case kSumKindCheckBreeder:
      return M::Cell(k, kNwCentre + kPaint, {}, static_cast<int>(CheckTypeColor3(g.keyNum, -1)));
    case kSumKindCourseGroup: case kSumKindPrevCourseGroup: {
      // A four-byte key names a course group and gives two cells, mark and name. Other keys are
      // written as they are in one cell across both columns, so the row keeps its width.
      if (k.size() == 4) {
        const std::string mark = CourseGroupInfo(k, 2);
        return M::Cell(Part(mark, 2, 4), kNwCentre, {}, static_cast<int>(CellColorOfCode(g.keyNum)),
                       static_cast<int>(CellTextColorOfCode(g.keyNum))) +
               M::Cell(CourseGroupInfo(k, 0), kNw);
      }
      return M::Tag("<TD COLSPAN=\"2\" NOWRAP  BGCOLOR=\"" + HtmlColorText(0x80ffff) + "\">") + M::Text(k) +
             M::Tag("</TD>");
    }
    case kSumKindResultCommentWords: case kSumKindForecastCommentWords:
    case kSumKindRaceCommentWords: case kSumKindKolCommentWords: case kSumKindKolMemoWords:
    case kSumKindCheckHorseCommentWords: case kSumKindWork1Words: case kSumKindWork2Words: {
      bool listForm = false;
      // CommentCaption also reports through listForm whether the key has the list form, which is
      // shown in blue.
      const std::string text = CommentCaption(k, &listForm);
      return M::Cell(text, kNw, listForm ? "blue" : "");
    }
    default: return Plain(kind, SumCaptionText(g, c));
  }
}

}  // namespace sum_caption

HtmlMarkup SumCaptionHtml(const TDLDosu& g, int row, const SumCaptionContext& c) { return sum_caption::SumCaptionHtmlImpl(g, row, c); }

}  // namespace zelq
