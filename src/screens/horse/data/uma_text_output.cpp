// The formatted text and HTML page of one horse.
#include "screens/horse/data/uma_text_output.h"

#include <span>

#include "foundation/blank_text.h"
#include "foundation/code_colors.h"
#include "foundation/course_flags.h"
#include "foundation/date_texts.h"
#include "foundation/finish_codes.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/html_pieces.h"
#include "foundation/layoff_weeks.h"
#include "foundation/number_parse.h"
#include "foundation/output_files.h"
#include "foundation/place_tallies.h"
#include "foundation/race_names.h"
#include "foundation/racecourse.h"
#include "foundation/run_texts.h"
#include "foundation/run_times.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_utils.h"
#include "foundation/str_format.h"
#include "foundation/text_cell.h"
#include "foundation/text_trim.h"
#include "store/ck_colors.h"
#include "store/race_rows_part.h"
#include "store/store_state.h"

namespace zelq {
namespace {

const std::string kCrLf = "\r\n";

// The text goes out as it stands, so the HTML layout has to escape data before it calls this.
void Line(std::string& out, std::string_view text) {
  out += text;
  out += kCrLf;
}

// Pads on the right with spaces, counting bytes, and does not cut: a longer text pushes the rest
// of the line to the right. Callers that need a firm column cut with LeftBytes first. The copy
// gives "%s" the terminating zero that a string_view does not promise.
std::string PadTo(std::string_view text, int width) {
  return StrFormat("%-*s", width, std::string(text).c_str());
}

// The count must not be negative, since the cast to size_t would turn it into a huge length.
std::string Dashes(int n) { return std::string(static_cast<size_t>(n), '-'); }

// The four counts of a group as "%2d-%2d-%2d-%2d".
std::string Counts(const O_UD& h, DosuGroup group) {
  // The counts lie in one byte array, four bytes to a group, so the group's number times 4 is its
  // first byte: group 2 covers bytes 8 to 11.
  return JoinBytesDash(std::span<const uint8_t>(h.OUDosu).subspan(static_cast<size_t>(group) * 4, 4), 4, 2);
}

// A prize in thousands of yen in units of 10,000 yen.
std::string TextPrize(int p) { return p / 10 > 0 ? StrFormat("%6d", p / 10) + SJ(u8"万円") : SJ(u8"       0円"); }
// The division drops the remainder, so 12345 gives 1234 with the unit, and an amount below 10
// reads as zero yen. Unlike TextPrize, the zero form has no leading blanks, as a table cell needs
// no padding.
std::string HtmlPrize(int p) { return p / 10 >= 1 ? StrFormat("%6d", p / 10) + SJ(u8"万円") : SJ(u8"0円"); }

int PlaceCodeOf(const OS_UD& r) { return StrToIntZ(r.OSJyoCD.view()); }
// The range test is not enough by itself: the first character must also be a digit, so a code that
// starts with a letter is not central whatever number it parses to.
bool CentralPlace(const OS_UD& r) {
  const int code = PlaceCodeOf(r);
  return code >= 1 && code <= 10 && r.OSJyoCD[0] >= '0' && r.OSJyoCD[0] <= '9';
}
// Both layouts end a run outside this status range early, after its date and place, with the
// no-data text.
bool FilledRun(const OS_UD& r) { return r.OSStatus >= 1 && r.OSStatus <= 3; }

// A meeting-number or day character read as a hexadecimal digit.
int HexDigit(char c) {
  // 'A' or 'a' gives 10, so one stored character can count past 9. A character that is no
  // hexadecimal digit, a blank included, gives 0.
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return 0;
}

// The sentinel is tested first, as it would otherwise be printed as a time. The value is in tenths
// of a second: 12 gives " 1.2" and -3 gives "-0.3", as wide as the four dashes.
std::string TimeDiff(int tenths) {
  return tenths == kNoTimeDifference ? std::string("----") : StrFormat("%4.1f", tenths / 10.0);
}

std::string HorseName(const O_UD& h) { return StripSpacesIfOpt(h.OUIndex.UXName.view(), 18); }

// Appends the columns in the order of the heading that UmaTextLines writes, so a change of order
// or width here needs the same change there.
std::string TextRunLine(const OS_UD& r, const UmaTextOptions& o) {
  std::string s = RunDate6(r) + " ";
  if (CentralPlace(r)) {
    // The meeting and day characters stay as stored, which keeps them one column wide: a day 'A'
    // is printed as "A" here, while the HTML row shows it as 10.
    s += std::string(1, r.OSKai) + PlaceLetter(PlaceCodeOf(r)) + std::string(1, r.OSNichi);
  } else {
    s += PlaceCodeName(r.OSJyoCD.view());
  }
  s += " ";
  if (!FilledRun(r)) return s + SJ(u8"データ無し");
  s += StrFormat("%s %2d %2d %2d ", PadTo(r.OSRaceName.view(), 12).c_str(), r.OSTorokuTosu,
                 StrToIntZ(r.OSUmaban.view()), r.OSNinki);
  s += ChakuText(r.OSKakutei, r.OSIjyo);
  s += " " + PadTo(StripSpacesIfOpt(r.OSKisi.KCName.view(), 8), 8);
  s += KinryoText(r.OSFutan, r.OSMinarai);
  s += SurfaceOrLoopLetter(r.OSCourseFlags, PlaceCodeOf(r), o.turfInOut);
  s += StrFormat("%4d", r.OSKyori) + std::string(BabaLetter(r.OSBaba)) + " " + TimeToCode4(r.OSTime);
  // No separator is added before the difference; for a value such as 1.2 the leading blank of its
  // four-wide form does that work.
  s += TimeDiff(r.OSTimeSa);
  s += " " + Last3FText(r.OSAgari) + " " + Int3Text(r.OSBataiju);
  return s;
}

// Cells with a fixed opener: the text escaped, then "</TD>".
std::string RightCell(std::string_view text) { return HtmlTags().HtmlTdRight + HtmlEscape(text) + "</TD>"; }

// Corners holding 0 are left out: 3, 0, 5, 2 gives "3-5-2", and four zeros give an empty text.
std::string CornerText(const OS_UD& r) {
  std::string s;
  for (const uint8_t c : {r.OSCorner1, r.OSCorner2, r.OSCorner3, r.OSCorner4}) {
    if (c != 0) s += std::to_string(c) + "-";
  }
  // Drops the dash left after the last corner. The test matters because pop_back on an empty
  // string is undefined.
  if (!s.empty()) s.pop_back();
  return s;
}

// Builds one table row whose cells must keep the order of kTitles in UmaHtmlLines. The colours are
// worked out here from the run's values, while HtmlCell and RightCell put the markup around the
// texts.
std::string HtmlRunRow(const OS_UD& r, const UmaTextOptions& o) {
  const HtmlCellTags& t = HtmlTags();
  std::string s = "<TR><TD>" + RunDate6(r) + "</TD>";
  const int weeks = r.OSKankaku;
  // The longer limit is tested first, so a rest that reaches both limits is red. Between the two
  // limits it is lime, and below the shorter one the cell gets no colour.
  const char* rest = weeks >= LongLayoffWeeks() ? "red" : weeks < LayoffWeeks() ? "" : "lime";
  s += HtmlCell(std::to_string(weeks), 3, {}, 0, 0, rest);
  if (CentralPlace(r)) {
    s += t.HtmlTdCenter + std::to_string(HexDigit(r.OSKai)) + PlaceLetter(PlaceCodeOf(r)) +
         std::to_string(HexDigit(r.OSNichi)) + "</TD>";
  } else {
    s += t.HtmlTdNowrapCenter + HtmlEscape(PlaceCodeName(r.OSJyoCD.view())) + "</TD>";
  }
  // The row has to be closed here, because the normal end of the row is not reached.
  if (!FilledRun(r)) return s + "<TD>" + SJ(u8"データ無し") + "</TD></TR>";
  s += HtmlCell(r.OSRaceName.view(), 0, "maroon");
  s += RightCell(std::to_string(r.OSTorokuTosu)) + RightCell(std::to_string(StrToIntZ(r.OSUmaban.view()))) +
       RightCell(std::to_string(r.OSNinki));
  // The option picks which finishing position is shown, and the cell colour follows the same
  // choice. The text layout does not look at this option and uses OSKakutei.
  const uint8_t pos = o.kakutei ? r.OSKakutei : r.OSNyusen;
  s += HtmlCell(ChakuText(pos, r.OSIjyo), 3, {}, 0, 0, Top3HtmlColor(pos, ""));
  s += HtmlCell(StripSpacesIfOpt(r.OSKisi.KCName.view(), 8), 10, {},
                static_cast<int>(GetCKColorDef(r.OSKisi.KCCode, 0)), static_cast<int>(ShozokuColor(r.OSKisi.KCArea)));
  // The upper four bits of the byte decide: 0x10 to 0x1F turn the carried weight blue, other
  // values leave it black.
  const bool handicap = (r.OSJoken >> 4) == 1;
  s += HtmlCell(KinryoText(r.OSFutan, r.OSMinarai), 2, handicap ? "blue" : "black");
  // The two lowest bits hold the surface; the other flag bits must be masked off before the
  // comparison. 0 is shown blue, 1 black, and 2 or 3 green.
  const int surface = r.OSCourseFlags & 0x03;
  s += HtmlCell(std::string(SurfaceOrLoopLetter(r.OSCourseFlags, PlaceCodeOf(r), o.turfInOut)) +
                    StrFormat("%4d", r.OSKyori),
                0, surface == 0 ? "blue" : surface == 1 ? "black" : "green");
  s += HtmlCell(BabaLetter(r.OSBaba), 0, r.OSBaba == 3 || r.OSBaba == 4 ? "blue" : "black");
  s += t.HtmlTdCenter + TimeToText(r.OSTime) + "</TD>";
  if (r.OSTimeSa == kNoTimeDifference) {
    s += RightCell("----");
  } else {
    // The yellow mark goes by OSNyusen even when the finishing cell shows OSKakutei, because
    // TimeDiffText is given OSNyusen too.
    s += HtmlCell(TimeDiffText(r.OSNyusen, r.OSTimeSa), 3, {}, 0, 0, r.OSNyusen == 1 ? "yellow" : "");
  }
  s += RightCell(CornerText(r));
  s += HtmlCell(Last3FText(r.OSAgari), 3, "maroon", 0, 0, Top3HtmlColor(r.OSAgariRank, ""));
  s += RightCell(Int3Text(r.OSBataiju));
  // Written as stored, without the division by 10 and the unit that HtmlPrize gives the totals in
  // the page's head.
  s += RightCell(std::to_string(r.OSHonsho));
  return s + "</TR>";
}

}  // namespace

std::string UmaTextLines(O_UD& horse, const UmaTextOptions& options) {
  // The load may fill in runs, which is why the horse is taken by non-const reference. It must
  // come before the loop over OURuns; from here on the horse is read through a const reference.
  Store().LoadUmaRuns(horse);
  const O_UD& h = horse;
  const std::string dash = Dashes(77);
  std::string out;
  Line(out, dash);
  Line(out, UmaSymbolMarks(h.OUUmaKigo) + " " + PadTo(HorseName(h), 18) + "   " + std::string(SexName(h.OUSex)) +
                std::to_string(UmaAgeNow(h.OUIndex.UXCode.view())) + "  " + options.trainerText);
  Line(out, dash);
  // The owner's name is cut to 26 bytes and then padded to 26, so the sire's column starts at the
  // same place for short and long names.
  Line(out, SJ(u8"馬  主:") + PadTo(LeftBytes(h.OUOwnrName, 26), 26) + "   " + SJ(u8"父  :") +
                PadTo(h.OUFName.view(), 36));
  Line(out, SJ(u8"生産者:") + PadTo(LeftBytes(h.OUBrdrName, 26), 26) + "   " + SJ(u8"母  :") +
                PadTo(h.OUMName.view(), 36));
  Line(out, SJ(u8"生産地:") + PadTo(h.OUSanti.view(), 18) + "           " + SJ(u8"母父:") +
                PadTo(h.OUMFName.view(), 36));
  Line(out, SJ(u8"誕生日:") + StrFormat("%14s", Date8ToJpText(h.OUBirthday.view()).c_str()) + "  " +
                SJ(u8"毛色:") + StrFormat("%4s", std::string(CoatColorName(h.OUKeiro)).c_str()) + "    " +
                SJ(u8"母母:") + PadTo(h.OUMMName.view(), 36));
  Line(out, SJ(u8"全成績 ") + Counts(h, kDosuFlat) + SJ(u8"  芝 ") + Counts(h, kDosuTurf) + SJ(u8"    収得賞金:") +
                TextPrize(h.OUShutoku) + SJ(u8" (障害:") + std::to_string(h.OUShutokuJ / 10) + SJ(u8"万円)"));
  std::string nine = SJ(u8"  芝重 ") + Counts(h, kDosuTurfHeavy) + SJ(u8"  ダ ") + Counts(h, kDosuDirt) +
                     SJ(u8"      本賞金:") + TextPrize(h.OUHonsho);
  // The end of this line has two uses: a horse with jump runs gets its jump record, another horse
  // gets the average prize per flat run.
  if (DosuSum(h, kDosuJump) > 0) {
    nine += SJ(u8" 障害 ") + Counts(h, kDosuJump);
  } else {
    const int n = DosuSum(h, kDosuFlat);
    // The prize is in thousands of yen, so dividing by ten times the runs gives units of 10,000
    // yen per run: 52000 over 8 runs is 52000 / 80 = 650. The test of n avoids a division by zero
    // for an unraced horse.
    nine += SJ(u8" / 1走当:") + (n > 0 ? StrFormat("%6d", h.OUHonsho / (n * 10)) + SJ(u8"万円") : SJ(u8"     0円"));
  }
  Line(out, nine);
  Line(out, dash);
  Line(out, SJ(u8"日付   開催 レース名     頭 番 人 着順 騎手    斤量  距離  タイム 差  3F 体重"));
  Line(out, dash);
  for (const OS_UD& r : h.OURuns) {
    if (IsEndEntry(r)) break;
    Line(out, TextRunLine(r, options));
  }
  // The 49 dashes, the 13 bytes of the label and the closing dash leave 14 of the 77 columns for
  // the date.
  Line(out, Dashes(49) + SJ(u8"データ作成日:") + Date6ToJpText(h.OUMakeDate.view()) + "-");
  Line(out, "");
  return out;
}

// Takes the same steps as UmaTextLines, load first and then head and runs, but cell tags replace
// the padding and the jump record and average are not written.
std::string UmaHtmlLines(O_UD& horse, const UmaTextOptions& options) {
  Store().LoadUmaRuns(horse);
  const O_UD& h = horse;
  const HtmlCellTags& t = HtmlTags();
  std::string out;
  Line(out, HtmlHeader(TrimBlanks(h.OUIndex.UXName.view())));
  Line(out, "<TT><TABLE BORDER=\"0\"><TR><TD>");
  const KCRecord& chok = h.OUChok;
  Line(out, "<TD>" + UmaSymbolMarks(h.OUUmaKigo) + "</TD><TD>" + "<FONT SIZE=\"6\">" + HtmlEscape(HorseName(h)) +
                "</FONT>" + "</TD><TD>" + std::string(SexName(h.OUSex)) +
                std::to_string(UmaAgeNow(h.OUIndex.UXCode.view())) + SJ(u8"　　</TD>") +
                HtmlCell(options.trainerText, 10, {},
                         static_cast<int>(GetCKColorDef(chok.KCCode, 1)), static_cast<int>(ShozokuColor(chok.KCArea))) +
                "</TABLE>");
  Line(out, "<TABLE BORDER=\"0\" CELLPADDING=\"4\"><TR><TH>");
  const auto data = [](std::string_view text) { return HtmlEscape(text); };
  Line(out, SJ(u8"<TR><TH>馬主</TH><TD>") + data(FitUmaName18(h.OUOwnrName)) + SJ(u8"</TD><TH>父</TH><TD>") +
                data(h.OUFName.view()) + SJ(u8"</TD><TH>母父</TH><TD>") + data(h.OUMFName.view()) + "</TD></TR>");
  Line(out, SJ(u8"<TR><TH>生産者</TH><TD>") + data(FitUmaName18(h.OUBrdrName)) + SJ(u8"</TD><TH>母</TH><TD>") +
                data(h.OUMName.view()) + SJ(u8"</TD><TH>母母</TH><TD>") + data(h.OUMMName.view()) + "</TD></TR>");
  Line(out, SJ(u8"<TR><TH>生産地</TH><TD>") + data(LeftBytes(h.OUSanti.view(), 12)) +
                SJ(u8"</TD><TH>生年月日</TH><TD>") + Date8ToJpText(h.OUBirthday.view()) +
                SJ(u8"</TD><TH>毛色</TH><TD>") + std::string(CoatColorName(h.OUKeiro)) + "</TD></TR>");
  Line(out, SJ(u8"<TR><TH>中央成績</TH><TD>") + Counts(h, kDosuFlat) + SJ(u8"</TD><TH>芝</TH><TD>") +
                Counts(h, kDosuTurf) + SJ(u8"</TD><TH>収得賞金</TH>") + t.HtmlTdRight + HtmlPrize(h.OUShutoku) +
                "</TD></TR>");
  Line(out, SJ(u8"<TR><TH>芝重</TH><TD>") + Counts(h, kDosuTurfHeavy) + SJ(u8"</TD><TH>ダ</TH><TD>") +
                Counts(h, kDosuDirt) + SJ(u8"</TD><TH>本賞金</TH>") + t.HtmlTdRight + HtmlPrize(h.OUHonsho) +
                "</TD></TR></TABLE>");
  Line(out, "<BR>");
  // Being static, the table is converted on the first call and reused after that. Its 18 titles
  // match the 18 cells of a filled row.
  static const auto kTitles = SjisTable({u8"日付", u8"間", u8"開催", u8"レース名", u8"頭", u8"番", u8"人", u8"着順",
                                         u8"騎手", u8"斤量", u8"距離", u8"状", u8"タイム", u8"着差", u8"コーナー順",
                                         u8"3F", u8"体重", u8"賞金"});
  std::string titles;
  // The separator goes in front of each title but the first, which is recognised by the still
  // empty string.
  for (const std::string& title : kTitles) titles += (titles.empty() ? "" : "</TH><TH>") + title;
  Line(out, HtmlTableTag() + "<TR BGCOLOR=\"silver\"><TH>" + titles + "</TH></TR>");
  for (const OS_UD& r : h.OURuns) {
    if (IsEndEntry(r)) break;
    Line(out, HtmlRunRow(r, options));
  }
  Line(out, "</TABLE>");
  Line(out, SJ(u8"<P>データ作成日:") + Date6ToJpText(h.OUMakeDate.view()) + "</P>");
  Line(out, "<HR></TT>" + HtmlFooter());
  return out;
}

// The whole text is built in memory before the single write, so the runs are loaded before
// anything of this horse reaches the file.
void WriteUmaText(OutputTextFile& file, O_UD& horse, const UmaTextOptions& options) {
  file.Write(UmaTextLines(horse, options));
}

void WriteUmaHtml(OutputTextFile& file, O_UD& horse, const UmaTextOptions& options) {
  file.Write(UmaHtmlLines(horse, options));
}

}  // namespace zelq
