// The race card's HTML outputs (kinds 3, 14, 15, 17, 18 and 100).
#include "screens/racecard/card/card_html_outputs.h"

#include <array>
#include <string>
#include <utility>

#include "foundation/blank_text.h"
#include "foundation/class_code.h"
#include "foundation/code_colors.h"
#include "foundation/course_flags.h"
#include "foundation/date_texts.h"
#include "foundation/finish_codes.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/html_pieces.h"
#include "foundation/mark_colors.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/race_key_text.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_cell.h"
#include "foundation/weekdays.h"
#include "foundation/year_window.h"
#include "screens/racecard/card/card_cell_style.h"
#include "screens/racecard/card/card_items.h"
#include "screens/racecard/card/card_output.h"
#include "screens/racecard/card/card_text_outputs.h"
#include "screens/racecard/card/card_text_row.h"
#include "screens/racecard/card/card_text_sources.h"
#include "screens/racecard/card/card_past_run_items.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/racecard/card/card_runner_history.h"
#include "store/ck_colors.h"
#include "store/horse_row_checks.h"
#include "userdata/check_lists_names.h"
#include "userdata/external_index_format.h"

namespace zelq {

namespace {

// Sets both the column groups in the head of HoseiHtml and the limit on runs in a row, which keeps
// the two aligned.
constexpr int kHtmlPastRuns = 7;
constexpr int kRunningStyleFlag = 33;  // DENMA_MAIN WindowFlag: "脚質も出力する"
constexpr int kCheckJockeyFlag = 35;   // "チェック騎手の色分けをする"
constexpr int kHtmlExtIndexFlag = 20;  // the card shows its external index

bool HtmlFlag(int n) { return Shared().DenmaMain.WindowFlag.IsOn(n); }

// Every write of the HTML outputs is one line.
void HtmlLine(std::string& out, std::string_view line) { AddLine(out, line); }

// "仮" for frame 0, else the frame number; "B" behind it with blinkers.
std::string FrameCell(const O_UD& r, int code) {
  std::string text = r.OUWakuban == 0 ? SJ(u8"仮") : std::to_string(r.OUWakuban);
  if (r.OUBlinker != 0) text += "B";
  return HtmlCell(text, code, {}, static_cast<int>(WakuColor(r.OUWakuban)),
                  static_cast<int>(WakuFontColor(r.OUWakuban)));
}

std::string JockeyCell(const O_UD& r) {
  // The background stays 0 unless the check-jockey flag is on; the font colour follows the
  // jockey's area code either way.
  const int back = HtmlFlag(kCheckJockeyFlag) ? static_cast<int>(GetCKColorDef(r.OUKisi.KCCode, 0)) : 0;
  return HtmlCell(StripSpacesIfOpt(TrimBlanks(r.OUKisi.KCName.view()), 8), 10, {}, back,
                  static_cast<int>(ShozokuColor(r.OUKisi.KCArea)));
}

// Weight carried: "%4.1f" for a fraction, else the kilograms and the
// apprentice mark of `marks` (four marks of two bytes).
std::string WeightText(const O_UD& r, std::string_view marks) {
  // The weight is held in tenths of a kilogram: 555 prints "55.5" and drops the apprentice mark,
  // while 550 prints "55" followed by the mark.
  if (r.OUFutan % 10 != 0) return StrFormat("%4.1f", r.OUFutan / 10.0);
  // Values above 3 fall back to slot 0, the blank one, so the lookup stays within the four marks.
  const size_t mark = r.OUMinarai <= 3 ? r.OUMinarai : 0;
  return StrFormat("%2d", r.OUFutan / 10) + std::string(TableCell(marks, 2, mark));
}

std::string SexAge(const RaceCard& card, const O_UD& r) {
  // The age is taken for the year of the race, so the card of an old race shows the age the horse
  // had then.
  return std::string(SexName(r.OUSex)) + std::to_string(UmaAgeAtYear(r.OUIndex.UXCode.view(), card.header.year));
}

// The interval cell of the corrected-time table, without its closing tag.
std::string IntervalCellOpen(int weeks) {
  // The long limit is tested first, so an interval that passes both limits turns red. The caller
  // has to append the closing tag.
  if (weeks >= LongRestWeeks()) return "<TD BGCOLOR=\"Red\">+";
  if (weeks >= ShortRestWeeks()) return "<TD BGCOLOR=\"Lime\">+";
  if (weeks == 1) return "<TD>=";
  return "<TD>";
}

// Returns just the quoted value for a BGCOLOR that the caller has already written: 95 gives
// yellow, 94 aqua and 89 silver.
std::string HoseiColor(int value) {
  if (value >= 100) return "\"Fuchsia\"";
  if (value >= 95) return "\"Yellow\"";
  if (value >= 90) return "\"Aqua\"";
  return "\"Silver\"";
}

// The run's running style (past-run item 78), "逃" in bold.
std::string RunStyleText(RaceCard& card, int row, int runNo) {
  const std::string s = PastRunItemText(card, 78, runNo, row, kOutHtml);
  return s == SJ(u8"逃") ? "<B>" + s + "</B>" : s;
}

// The surface and distance cell of past run `runNo` of runner `row`.
std::string RunCourseCell(RaceCard& card, int row, int runNo, const OS_UD& run) {
  // Leaves before the course flags and distance are read, since the race behind this run is
  // missing.
  if (run.OSStatus == kRunRaceMissing) return "<TD>---</FONT></TD>";
  const bool style = HtmlFlag(kRunningStyleFlag);
  std::string out = style ? HtmlTags().HtmlTdNowrap : std::string("<TD>");
  // Jump is tested before dirt, so a run with both flags set is shown as S.
  if (run.OSCourseFlags & kCourseJump) {
    out += "<FONT COLOR=\"green\">S";
  } else if (run.OSCourseFlags & kCourseDirt) {
    out += "<FONT COLOR=\"black\">D";
  } else {
    out += "<FONT COLOR=\"blue\">T";
  }
  // The distance is cut to whole hundreds of metres: 1800 prints 18, and 1150 prints 11.
  out += StrFormat("%2d</FONT>", run.OSKyori / 100);
  if (style) out += RunStyleText(card, row, runNo);
  return out + "</TD>";
}

// The corrected time of kinds 3 and 17, or the class-wise finish of kind 18.
std::string RunFigureCell(const RaceCard& card, const OS_UD& run, int kind, bool confirmedOrder) {
  const HtmlCellTags& t = HtmlTags();
  if (kind == 18) {
    // RgbSwap puts the colour into the byte order of HTML's #rrggbb, and "%6.6x" keeps leading
    // zeros, so 0xff80 is written as 00ff80.
    const Color c = RgbSwap(ClassChangeColor(card.header.classCode, run.OSClass, 0));
    // The setting chooses which of the two stored positions is shown; OSIjyo goes along so that
    // ChakuMark can take it into account.
    const int position = confirmedOrder ? run.OSKakutei : run.OSNyusen;
    return "<TD" + t.HtmlCenterAttr + StrFormat(" BGCOLOR=\"#%6.6x\">", c) +
           HtmlEscape(ChakuMark(static_cast<uint8_t>(position), run.OSIjyo)) + "</TD>";
  }
  // Values below 1 mean that there is no corrected time. Without this test they would be printed
  // as silver figures.
  if (run.OSHoseiTime < 1) return t.HtmlTdRight + "--</TD>";
  return "<TD" + t.HtmlRightAttr + " BGCOLOR=" + HoseiColor(run.OSHoseiTime) + ">" +
         std::to_string(run.OSHoseiTime) + "</TD>";
}

std::string MarkOrBlank(std::string_view mark) {
  // A full-width blank replaces an empty mark, so the table cell has some content.
  return TrimBlanks(mark).empty() ? SJ(u8"　") : HtmlEscape(mark);
}

// Characters 2-4 of a VLX cell as a number (its value without the mark).
int VlxCellValue(std::string_view cell) {
  // The first byte is the mark, so "*105" gives 105. The size test also keeps substr from throwing
  // on an empty cell.
  return cell.size() > 1 ? StrToIntZ(cell.substr(1, 3)) : 0;
}

// Returns the whole attribute without the tag's closing bracket, or nothing below 90; the caller
// adds the bracket.
std::string VlxCellColor(int value) {
  if (value >= 100) return "BGCOLOR=\"Fuchsia\"";
  if (value >= 95) return "BGCOLOR=\"Yellow\"";
  if (value >= 90) return "BGCOLOR=\"Aqua\"";
  return {};
}

// Unlike VlxCellColor, this includes the closing bracket of the tag, so the caller must not add
// one. 128 gives aqua, and 124 gives the bare bracket.
std::string ZiColor(int value) {
  if (value >= 140) return "BGCOLOR=\"Fuchsia\">";
  if (value >= 130) return "BGCOLOR=\"Yellow\">";
  if (value >= 125) return "BGCOLOR=\"Aqua\">";
  return ">";
}

std::string RankCell(int value, std::string_view color1, std::string_view color2,
                     std::string_view color3) {
  // Each result first closes the cell before it and leaves its own open, so calls can be chained
  // and the end of the row closes the last one. Zero gives an empty cell, which keeps the columns
  // in place.
  if (value == 0) return "</TD><TD>";
  const std::string_view colors[] = {color1, color2, color3};
  std::string attr;
  // The range test guards the index into the three colours; ranks from 4 on are printed without a
  // background.
  if (value >= 1 && value <= 3) attr = "BGCOLOR=\"" + std::string(colors[value - 1]) + "\"";
  return "</TD><TD" + HtmlTags().HtmlRightAttr + " " + attr + ">" + std::to_string(value);
}

// The table's end, the rule and, unless `bulk`, the page foot.
std::string HtmlTableEnd(std::string out, bool bulk) {
  HtmlLine(out, "</TABLE><BR>");
  HtmlLine(out, "<HR></TT>");
  // The page head in HtmlRaceHeader depends on the same flag, so a bulk result is a fragment with
  // neither head nor foot.
  if (!bulk) HtmlLine(out, HtmlFooter());
  return out;
}

}  // namespace

// Writes the part that HoseiHtml, PedigreeHtml and VlxHtml share: the page head unless `bulk`,
// then one small table each for date, meeting and start time, for race number and name, and for
// conditions, course and field size.
std::string HtmlRaceHeader(const RaceCard& card, bool bulk) {
  const Denma& h = card.header;
  std::string out;
  if (!bulk) HtmlLine(out, HtmlHeader(card.caption));
  HtmlLine(out, "<TABLE><TR><TD>");
  std::string line = Date6ToJpText(h.Date6()) + "(" + WeekdayOfDate6(h.Date6()) + ") " + "</TD><TD>" +
                     HtmlEscape(RaceKeyText(h.raceKey, 2)) + "</TD><TD>";
  // Both additions belong to the second branch, so a race without a start time gets just the
  // virtual-card label.
  line += h.startTime.empty() ? SJ(u8"<FONT SIZE=+1 COLOR=\"white\">　　仮想出馬表</FONT>")
                              : SJ(u8"　　") + HtmlEscape(h.startTime) + SJ(u8"発走 ");
  HtmlLine(out, line + "</TD></TR></TABLE>");

  std::string name = StripSpaces(h.raceName, 60);
  // Here the edition needs a name to stand before, unlike in BuildTitle. A race without a name
  // gets no name cell at all.
  if (!name.empty() && h.edition > 0) name = SJ(u8"第") + std::to_string(h.edition) + SJ(u8"回") + name;
  const std::string nameCell =
      name.empty() ? std::string()
                   : "<TD BGCOLOR=\"yellow\"><FONT SIZE=+1>" + HtmlEscape(name) + "</FONT></TD>";
  HtmlLine(out, "<TABLE><TR><TD BGCOLOR=\"blue\"><FONT SIZE=+1 COLOR=\"white\">" +
                    ZenkakuNum2(StrToIntZ(h.raceNo)) + SJ(u8"Ｒ</FONT></TD>") + nameCell +
                    "</TR></TABLE>");

  std::string course(SurfaceName(h.courseFlags));
  // Follows the same rule as BuildDistance, and a change to one has to be made in the other too:
  // outer flag first, then the straight course at place 4, otherwise inner.
  if ((h.courseFlags & 3) == 0 && (h.place == 4 || h.place == 8 || h.place == 9)) {
    if (h.courseFlags & kCourseOuter) {
      course += SJ(u8"・外");
    } else if (h.place == 4 && CourseDirection(FullYear(h.year), 4, h.distance, h.courseFlags) == 2) {
      course += SJ(u8"・直線");
    } else {
      course += SJ(u8"・内");
    }
  }
  // The field size comes from card.runnerCount, whereas the header panel prints the runnerCount of
  // the race header.
  HtmlLine(out, "<TABLE><TR><TD>" + RaceKindText(h.raceKind) + SJ(u8"・") +
                    ClassText(h.classCode, h.courseFlags) + "(" + std::string(WeightTypeText(h.weightType)) +
                    ")" + "</TD><TD>" + RaceSymbolText(h.raceSymbol) + SJ(u8"　") + "</TD><TD>" + course +
                    StrFormat("%4dm", h.distance) + SJ(u8"　") + "</TD><TD>" +
                    std::to_string(card.runnerCount) + SJ(u8"頭立</TD></TR></TABLE><BR>"));
  return out;
}

// Builds the table of corrected times. Kinds 17 and 18 add the mark columns, and kind 18 also has
// RunFigureCell show finishes in place of times. Each runner is one table row written as two text
// lines: first who runs, then the ZI value and the past runs.
std::string HoseiHtml(RaceCard& card, int kind, bool bulk) {
  const HtmlCellTags& t = HtmlTags();
  const bool withMarks = kind == 17 || kind == 18;
  const bool confirmedOrder = ReadCardDrawState().confirmedOrder;
  std::string out = HtmlRaceHeader(card, bulk);

  std::string marks;
  if (withMarks) {
    marks = SJ(u8"</TH><TH>印");
    // Set 1 has a column in any case, sets 2 to 8 only when in use. The rows repeat this test
    // below, and the two must agree or the cells slip out of their columns.
    for (int set = 2; set <= 8; ++set) {
      if (UmaMarkSetInUse(set)) marks += "</TH><TH>" + HtmlEscape(MarkSymbolText(set));
    }
  }
  std::string head = HtmlTableTag() + SJ(u8"<TR BGCOLOR=\"silver\"><TH>枠</TH><TH>馬") + marks +
                     SJ(u8"</TH><TH>　</TH><TH>馬名</TH><TH>性齢</TH><TH>替</TH><TH>騎手</TH><TH>斤量</TH><TH>"
                        u8"ZI<TH>　</TH>");
  for (int n = 1; n <= kHtmlPastRuns; ++n) {
    // A past run takes three cells: the double-width heading covers course and figure, the blank
    // one the interval.
    head += "<TH COLSPAN=2 >" + std::to_string(n) + SJ(u8"走前</TH><TH>　</TH>");
  }
  HtmlLine(out, head + "</TH></TR>");

  const std::string date6 = card.header.Date6();
  for (int row = 1; row <= static_cast<int>(card.runners.size()); ++row) {
    // `row` counts from 1 and is printed as the horse number, so card.runners has to be in
    // horse-number order.
    O_UD& r = card.runners[row - 1];
    std::string one = "<TR>" + FrameCell(r, 100) + t.HtmlNextTdRight + std::to_string(row);
    if (withMarks) {
      one += t.HtmlNextTdCenter + MarkOrBlank(r.OUUmaMark[0].view());
      for (int set = 2; set <= 8; ++set) {
        if (UmaMarkSetInUse(set)) one += t.HtmlNextTdCenter + MarkOrBlank(r.OUUmaMark[set - 1].view());
      }
    }
    const char prefix = NameMark(r);
    one += "<TD>" + (prefix == ' ' ? SJ(u8"　") : std::string(1, prefix)) + "</TD>";
    one += t.HtmlTdNowrap + HtmlEscape(RunnerNameText(r)) + "</TD>";
    one += t.HtmlTdNowrap + SexAge(card, r) + t.HtmlNextTdCenter +
           (IsJockeyChanged(r, date6) ? std::string("*") : SJ(u8"　")) + "</TD>";
    one += JockeyCell(r);
    one += t.HtmlTdNowrapCenter + WeightText(r, SJ(u8"　☆△▲")) + "</TD>";
    HtmlLine(out, one);

    // A NUL mark would put a zero byte into the text, so it becomes a blank.
    const std::string ziMark(1, r.OUEntryMark == '\0' ? ' ' : r.OUEntryMark);
    std::string two = t.HtmlTdNowrapRight + HtmlEscape(ziMark) + StrFormat("%3d</TD>", r.OUEntryValue) +
                      IntervalCellOpen(r.OUKankaku) + "</TD>";
    for (size_t i = 0; i < r.OURuns.size() && i < kHtmlPastRuns; ++i) {
      OS_UD& run = r.OURuns[i];
      // The end entry closes the list of used runs, so a runner with three runs gets three groups
      // of cells. Stopping here also avoids loading an entry that holds no run.
      if (IsEndEntry(run)) break;
      // The run must be loaded before the cells below read its course, times and finish.
      EnsureRunLoaded(card, r, run);
      two += RunCourseCell(card, row, static_cast<int>(i) + 1, run) + RunFigureCell(card, run, kind, confirmedOrder) +
             IntervalCellOpen(run.OSKankaku) + "</TD>";
    }
    HtmlLine(out, two + "</TD></TR>");
  }
  return HtmlTableEnd(std::move(out), bulk);
}

// Kind 15 writes four pedigree cells, a type name and a name for both the sire and the dam's sire;
// the other kind writes three, sire, dam and dam's sire. The head and the rows test the same kind,
// so their columns match.
std::string PedigreeHtml(RaceCard& card, int kind, bool bulk) {
  const HtmlCellTags& t = HtmlTags();
  std::string out = HtmlRaceHeader(card, bulk);
  HtmlLine(out, HtmlTableTag() +
                    SJ(u8"<TR bgcolor=\"#66CCCC\"><TH>枠</TH><TH>馬</TH><TH>馬名</TH><TH>性齢</TH><TH>騎手</TH>"
                       u8"<TH>斤量</TH><TH>") +
                    (kind == 15 ? SJ(u8"父タイプ名</TH><TH>父名</TH><TH>母父タイプ名</TH><TH>母父名</TH></TR>")
                                : SJ(u8"父</TH><TH>母</TH><TH>母父</TH></TR>")));
  for (int row = 1; row <= static_cast<int>(card.runners.size()); ++row) {
    const O_UD& r = card.runners[row - 1];
    const std::string name = std::string(TrimBlanks(r.OUIndex.UXName.view())) +
                             std::string(TrimBlanks(r.OUBamei2.view()));
    HtmlLine(out, "<TR>" + FrameCell(r, 100) + t.HtmlTdRight + std::to_string(row) + "</TD>" +
                      t.HtmlTdNowrap + HtmlEscape(name) + "</TD>" + t.HtmlTdNowrap + SexAge(card, r) +
                      "</TD>" + JockeyCell(r) + t.HtmlTdNowrapCenter + WeightText(r, SJ(u8"　☆△▲")) +
                      "</TD>");
    const std::string sire(TrimBlanks(r.OUFName.view()));
    const std::string dam(TrimBlanks(r.OUMName.view()));
    const std::string damSire(TrimBlanks(r.OUMFName.view()));
    std::string two;
    if (kind == 15) {
      // The sire comes first, as in the head. The check colour goes on the type cell here and the
      // name stays plain; in the other kind the name cell itself is coloured.
      for (const std::string& n : {sire, damSire}) {
        two += HtmlCell(CheckTypeName(CheckKettoType(n), "Type "), 10, {},
                        static_cast<int>(CheckKettoColor(n)));
        two += t.HtmlTdNowrap + HtmlEscape(n) + "</TD>";
      }
    } else {
      two = HtmlCell(sire, 10, {}, static_cast<int>(CheckKettoColor(sire))) + t.HtmlTdNowrap +
            HtmlEscape(dam) + "</TD>" + HtmlCell(damSire, 10, {}, static_cast<int>(CheckKettoColor(damSire)));
    }
    HtmlLine(out, two + "</TD></TR>");
  }
  return HtmlTableEnd(std::move(out), bulk);
}

std::string VlxHtml(RaceCard& card, bool bulk) {
  // A jump race yields an empty text without even the race header, the same answer CardHtmlText
  // gives for a kind it does not know.
  if (card.header.courseFlags & kCourseJump) return {};
  const HtmlCellTags& t = HtmlTags();
  CardTextSources& src = CurrentCardTextSources();
  // This and withIndex are read once, before the head is written, so that head and rows agree on
  // the optional columns.
  const bool started = card.RaceHasStarted();
  const bool withIndex = HtmlFlag(kHtmlExtIndexFlag);
  // The setting is stored as a negative, hence the "!". It governs the external index cells below
  // and is not passed to RankCell.
  const bool rankColours = !ReadCardDrawState().noRankColours;
  std::string out = HtmlRaceHeader(card, bulk);

  std::string head = HtmlTableTag() +
                     SJ(u8"<TR BGCOLOR=\"silver\"><TH>枠</TH><TH>馬</TH><TH>馬名</TH><TH>性齢</TH><TH>替"
                        u8"</TH><TH>騎手</TH><TH>斤量</TH><TH>間</TH><TH>ZI</TH><TH>直前</TH><TH>芝短"
                        u8"</TH><TH>芝中</TH><TH>ダ短</TH><TH>ダ中</TH><TH>脚質");
  if (started) head += SJ(u8"</TH><TH>人気</TH><TH>結果");
  if (withIndex) head += "</TH><TH>" + HtmlEscape(src.ExtIndexName(card)) + SJ(u8"</TH><TH>ランク");
  HtmlLine(out, head + "</TH></TR>");

  const std::string date6 = card.header.Date6();
  for (int row = 1; row <= static_cast<int>(card.runners.size()); ++row) {
    const O_UD& r = card.runners[row - 1];
    // The marks passed to WeightText begin with two plain blanks instead of one full-width blank.
    // Both take two bytes, so the other marks stay in their slots.
    std::string one = "<TR>" + FrameCell(r, 103) + t.HtmlTdRight + std::to_string(row) + "</TD>" +
                      t.HtmlTdNowrap + HtmlEscape(RunnerNameText(r)) + "</TD>" + t.HtmlTdNowrap +
                      SexAge(card, r) + "</TD><TD>" + (IsJockeyChanged(r, date6) ? SJ(u8"＊") : SJ(u8"　")) +
                      JockeyCell(r) + t.HtmlTdNowrapCenter + WeightText(r, "  " + SJ(u8"☆△▲")) +
                      t.HtmlNextTdRight;
    const int weeks = r.OUKankaku;
    // The test for 1 has to stand before the one for less than 2, or a run in consecutive weeks
    // would come out blank. 100 weeks or more do not fit two digits and become "**"; 2 to 99 are
    // printed as they are.
    one += weeks == 1 ? SJ(u8"連") : weeks >= 100 ? std::string("**") : weeks < 2 ? SJ(u8"　") : StrFormat("%2d", weeks);
    HtmlLine(out, one + "</TD>");

    const std::array<std::string, 7> cells = src.VlxCells(card, row);
    // The colour comes from the runner's numeric entry value, while the text shown is the prepared
    // first cell.
    std::string two = "<TD" + t.HtmlRightAttr + " " + ZiColor(r.OUEntryValue) + HtmlEscape(cells[0]);
    for (size_t c = 1; c <= 6; ++c) {
      const std::string_view trimmed = TrimBlanks(cells[c]);
      // The value is read from the untrimmed cell because VlxCellValue expects the mark in the
      // first position; trimming beforehand could shift the digits. The trimmed form is used for
      // display alone.
      two += "</TD><TD" + t.HtmlRightAttr + " " + VlxCellColor(VlxCellValue(cells[c])) + ">" +
             (trimmed.empty() ? SJ(u8"　") : HtmlEscape(trimmed));
    }
    if (started) {
      two += RankCell(r.OUNinki, Top3HtmlColor(1, {}), Top3HtmlColor(2, {}), Top3HtmlColor(3, {}));
      two += RankCell(r.OUChakujun, "yellow", "aqua", "lime");
    }
    if (withIndex) {
      // A runner with rank 0 and a value below -999996 has no index; the other branch then writes
      // two empty cells, so the row keeps its width.
      if (r.OUIndexRank != 0 || r.OUIndexValue >= -999996) {
        // `attr` always carries the closing bracket of the tag, with or without a colour, and
        // serves both the value and the rank cell.
        std::string attr = ">";
        if (rankColours && r.OUIndexRank >= 1 && r.OUIndexRank <= 3) {
          static const char* kRankColours[] = {"BGCOLOR=\"Yellow\">", "BGCOLOR=\"Aqua\">",
                                               "BGCOLOR=\"lime\">"};
          attr = kRankColours[r.OUIndexRank - 1];
        }
        two += "</TD><TD" + t.HtmlRightAttr + " " + attr +
               HtmlEscape(FormatExtIndexValue(r.OUIndexValue, src.ExtIndexType(card), 0));
        two += "</TD><TD" + t.HtmlRightAttr + " " + attr + std::to_string(r.OUIndexRank);
      } else {
        two += "</TD><TD></TD><TD>";
      }
    }
    HtmlLine(out, two + "</TD></TR>");
  }
  return HtmlTableEnd(std::move(out), bulk);
}

// The kind is passed on to HoseiHtml and PedigreeHtml because each serves several outputs and
// branches on it. Kinds not listed here give an empty text.
std::string CardHtmlText(RaceCard& card, int kind, bool bulk) {
  switch (kind) {
    case kCardOutHoseiHtml: case kCardOutHoseiMarksHtml: case kCardOutClassChakuMarksHtml:
      return HoseiHtml(card, kind, bulk);
    case kCardOutPedigreeHtml: case kCardOutPedigreeTypeHtml: return PedigreeHtml(card, kind, bulk);
    case kCardOutVlxHtml: return VlxHtml(card, bulk);
    default: return {};
  }
}

}  // namespace zelq
