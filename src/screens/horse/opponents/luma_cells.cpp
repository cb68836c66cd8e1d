// The grid cells and the CSV and HTML outputs of the opponent list.

#include <algorithm>

#include "foundation/blank_text.h"
#include "foundation/code_chars.h"
#include "foundation/course_flags.h"
#include "foundation/csv_fields.h"
#include "foundation/date_texts.h"
#include "foundation/finish_codes.h"
#include "foundation/html_pieces.h"
#include "foundation/mark_colors.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/output_files.h"
#include "foundation/output_ids.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/vga_colors.h"
#include "screens/horse/opponents/luma_list.h"
#include "userdata/check_lists_state.h"

namespace zelq {

namespace {

bool Missing(const OS_UD& run) { return run.OSStatus == kRunRaceMissing; }

// A meeting number of 0 leaves one blank in front of the place name, and a day number of 0 adds
// nothing after it. Meeting 3, day 8 gives "3", the place name and "8".
std::string MeetingText(const OS_UD& run) {
  const int kai = CodeCharToInt(run.OSKai);
  const int nichi = CodeCharToInt(run.OSNichi);
  return (kai == 0 ? std::string(" ") : std::to_string(kai)) + PlaceCodeName(run.OSJyoCD.view()) +
         (nichi == 0 ? std::string() : std::to_string(nichi));
}

// The distance takes four columns, so 800 becomes " 800" and lines up with 1200. The unit is left
// to the caller, as the HTML column goes without it.
std::string CourseText(const OS_UD& run) {
  // No screen-wide switch names the inner or outer turf loop here.
  return std::string(SurfaceOrLoopLetter(run.OSCourseFlags, StrToIntZ(run.OSJyoCD.view()), false)) +
         StrFormat("%4d", run.OSKyori);
}

// The first character says whether there is a mark, the second holds its colour code and the next
// four are its text. A field shorter than six characters counts as no mark. The result is a view
// into the run's own record, so it must not outlive that record.
std::string_view MarkChars(const OS_UD& run) {
  const std::string_view m = run.OSRaceMark[0].view();
  // A mark is present when its first character is set.
  return m.size() >= 6 && m[0] != ' ' && m[0] != '\0' && m[0] != '0' ? m.substr(2, 4)
                                                                     : std::string_view();
}
// Reads the second character without a length check of its own. Callers first make sure that
// MarkChars is not empty, which guarantees six characters.
Color MarkBack(const OS_UD& run) {
  return CellColorOfCode(CodeCharToInt(run.OSRaceMark[0].view()[1]));
}
Color MarkFore(const OS_UD& run) {
  return CellTextColorOfCode(CodeCharToInt(run.OSRaceMark[0].view()[1]));
}

// Both outcomes are three characters wide, so the text after it keeps its column: "05" gives "
// 5R", and a number that isn't all digits gives three blanks.
std::string RaceNumText(const OS_UD& run) {
  const std::string_view n = run.OSRaceNum.view();
  return LumaDigits(n) ? StrFormat("%2dR", StrToIntZ(n)) : std::string("   ");
}

}  // namespace

// The column must be within 1 to RunCount, which CellAt checks beforehand. Run may read the race
// row from the store here, so painting a header can be what loads it.
LumaCell LumaList::HeaderCell(int col, int row) {
  const OS_UD& run = Run(col);
  LumaCell c;
  c.back = kLumaHeaderBack;
  c.fore = vga::kBlack;
  if (row == 0) {
    c.text = RunDate6(run) + "  " + MeetingText(run);
    // The box in this row appears whenever there is a mark. The setting for race mark colours
    // governs just the race name in the row below.
    if (!MarkChars(run).empty()) {
      c.box = "[" + std::string(MarkChars(run)) + "]";
      c.boxBack = MarkBack(run);
      c.boxFore = MarkFore(run);
    }
  } else if (row == 1) {
    c.fore = vga::kBlue;
    c.text = RaceNumText(run) + "  ";
    if (Missing(run)) {
      c.text += SJ(u8"成績データ無し");
    } else {
      // Short names are padded to 12 bytes, which is six full-width characters in Shift-JIS.
      c.text += StrFormat("%-12s", StripSpaces(run.OSRaceName.view(), 12).c_str());
      if (TaisenbaSettings().WindowFlag.IsOn(kLumaRaceMarkColorFlag) && !MarkChars(run).empty()) {
        c.back = MarkBack(run);
        c.fore = MarkFore(run);
      }
    }
  } else {
    c.fore = vga::kMaroon;
    // Nine blanks take the place of surface, distance and going when the race is missing, so that
    // the run number still comes after them.
    c.text = Missing(run) ? std::string(9, ' ')
                          : CourseText(run) + "m" + std::string(BabaLetter(run.OSBaba));
    c.text += StrFormat("    %2d", col) + SJ(u8"走前");
  }
  return c;
}

// A place without a horse returns early with the main window's background and no text. That covers
// a run that can't be used, a field smaller than the place and a slot nobody took.
LumaCell LumaList::PlaceCell(int col, int place) {
  LumaCell c;
  c.back = static_cast<Color>(Shared().MainWindow.BackColor);
  c.fore = vga::kMaroon;
  const LumaSlot* s = SlotAt(col, place);
  if (s == nullptr) return c;
  // Marks other than these two become a blank, so the names in a column start at the same
  // position.
  const char mark = s->uma.UXMark == '*' || s->uma.UXMark == '$' ? s->uma.UXMark : ' ';
  c.text = std::string(1, mark) + std::string(TrimBlanks(s->uma.UXName.view()));
  const LumaHorseColours colours = LumaColoursOf(*this, *s);
  c.back = colours.back;
  c.fore = colours.fore;
  // A negative type means the horse is not in the check list. The badge is set apart from the cell
  // colours, so a highlighted horse keeps its badge.
  const int type = CheckHorses().CheckHorseType(s->uma.UXCode.view());
  if (type >= 0) {
    c.box = CheckHorseList::CheckHorseTypeName(type);
    c.boxBack = CheckHorseList::CheckHorseTypeColor(type);
    c.boxFore = CheckHorseList::CheckHorseTypeFontColor(type);
  }
  return c;
}

LumaCell LumaList::CellAt(int col, int row) {
  if (col == 0) {
    LumaCell c;
    if (row >= kLumaHeaderRows) {
      // The three header rows are taken off: grid row 3 is place 1 and grid row 20 is place 18.
      c.text = ZenkakuNum2(row - kLumaHeaderRows + 1) + SJ(u8"着");
      c.back = vga::kBlue;
      c.fore = vga::kWhite;
    } else {
      c.buttonFace = true;
    }
    return c;
  }
  if (col > RunCount()) return {};
  if (row < kLumaHeaderRows) return HeaderCell(col, row);
  return PlaceCell(col, row - kLumaHeaderRows + 1);
}

// A kind other than kLumaCsv produces HTML. SlotAt loads a finishing order that hasn't been read
// yet, so an export can read races the grid never showed, and it then leaves them in the cache.
std::vector<std::string> LumaList::OutputLines(int kind) {
  std::vector<std::string> out;
  if (kind == kLumaCsv) {
    std::string head = SJ(u8"走前,レースID,場所,レース名,トラック,距離,馬場状態,レース印1,頭数");
    for (int n = 1; n <= kLumaPlaces; ++n) head += "," + std::to_string(n) + SJ(u8"着");
    out.push_back(head);
    for (int col = 1; col <= RunCount(); ++col) {
      const OS_UD& run = Run(col);
      std::string s = std::to_string(col) + ",";
      s += RaceIdForCsv(RaceKeyToRaceId(RunRunnerKey(run), run.OSMonth.str() + run.OSDay.str())) +
           ",";
      s += PlaceCodeName(run.OSJyoCD.view()) + ",";
      s += StripSpaces(run.OSRaceName.view(), 20) + ",";
      s += std::string(
               SurfaceOrLoopLetter(run.OSCourseFlags, StrToIntZ(run.OSJyoCD.view()), false)) +
           ",";
      s += StrFormat("%4d", run.OSKyori) + ",";
      s += std::string(BabaLetter(run.OSBaba)) + ",";
      s += QuoteCsvField(MarkChars(run)) + ",";
      // The number of starters is used when known, otherwise the number entered: 0 starters with
      // 16 entered writes 16. The cache is sized by the same rule.
      s += std::to_string(run.OSSyussoTosu > 0 ? run.OSSyussoTosu : run.OSTorokuTosu);
      for (int place = 1; place <= kLumaPlaces; ++place) {
        const LumaSlot* slot = SlotAt(col, place);
        // The comma is written before the horse is looked at, so an empty place still takes its
        // column. A line has nine leading fields and 18 places, 27 in all, matching the heading.
        s += ",";
        if (slot != nullptr) s += StripSpaces(slot->uma.UXName.view(), 18);
      }
      out.push_back(s);
    }
    return out;
  }
  const std::string blank = "<TD>" + SJ(u8"　") + "</TD>";
  // The page head names the code page: without it a browser guesses.
  out.push_back(HtmlHeader(Caption()));
  out.push_back(HtmlTableTag());
  std::string title = "<TR BGCOLOR=\"silver\"><TH>" + SJ(u8"走前") + "</TH><TH>" + SJ(u8"日付") +
                      "</TH><TH>" + SJ(u8"開催") + "</TH><TH>R</TH><TH>" + SJ(u8"レース名") +
                      "</TH><TH>" + SJ(u8"コース") + "</TH><TH>" + SJ(u8"馬場状態") + "</TH><TH>" +
                      SJ(u8"レース印1") + "</TH>";
  for (int n = 1; n <= kLumaPlaces; ++n) title += "<TH>" + std::to_string(n) + SJ(u8"着") + "</TH>";
  out.push_back(title + "</TR>");
  for (int col = 1; col <= RunCount(); ++col) {
    const OS_UD& run = Run(col);
    std::string s = "<TR>";
    s += HtmlCell(StrFormat("%2d", col) + SJ(u8"走前"), 0);
    s += HtmlCell(DateToStyleText(RunDate6(run)), 0);
    const std::string_view code = run.OSJyoCD.view();
    // A place code that isn't numeric gets the place name alone, without meeting and day numbers.
    s += HtmlCell(LumaDigits(code) ? MeetingText(run) : PlaceCodeName(code), 0);
    s += HtmlCell(RaceNumText(run), 0);
    s += HtmlCell(StripSpaces(run.OSRaceName.view(), 12), 0);
    s += HtmlCell(CourseText(run), 0, {}, 0, static_cast<int>(SurfaceColor(run.OSCourseFlags)));
    s += HtmlCell(BabaLetter(run.OSBaba), 0, run.OSBaba == 3 || run.OSBaba == 4 ? "blue" : "");
    if (MarkChars(run).empty()) {
      s += blank;
    } else {
      s += HtmlCell(MarkChars(run), 0, {}, static_cast<int>(MarkBack(run)),
                    static_cast<int>(MarkFore(run)));
    }
    for (int place = 1; place <= kLumaPlaces; ++place) {
      const LumaSlot* slot = SlotAt(col, place);
      if (slot == nullptr) {
        s += blank;
        continue;
      }
      const std::string name = StripSpaces(slot->uma.UXName.view(), 18);
      const LumaHorseColours c = LumaColoursOf(*this, *slot);
      std::string fontName, bgName;
      int bgValue = 0;
      // The colours from LumaColoursOf are turned into HTML names where one is used here, and
      // passed as a number otherwise. A highlighted horse becomes white on red, the listed horse
      // yellow, a card runner lime, and a check horse carries the light aqua value.
      if (c.fore == vga::kRed) fontName = "red";
      if (c.back == vga::kRed) {
        bgName = "red";
        fontName = "white";
      } else if (c.back == vga::kYellow && c.backSet) {
        bgName = "yellow";
      } else if (c.back == vga::kLime && c.backSet) {
        bgName = "lime";
      } else if (c.backSet) {
        bgValue = static_cast<int>(c.back);
      }
      s += HtmlCell(name, 0, fontName, bgValue, 0, bgName);
    }
    out.push_back(s + "</TR>");
  }
  out.push_back(HtmlFooter());
  return out;
}

bool LumaList::WriteOutput(int kind, OutputTextFile& file) {
  // The file is asked for failure once, after the last line, so a failed write does not stop the
  // loop.
  for (const std::string& line : OutputLines(kind)) file.WriteLine(line);
  return !file.failed();
}

}  // namespace zelq
