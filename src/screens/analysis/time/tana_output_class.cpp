// The class-average writers of the screen image: one line or table row per
// class record with races, one column per column of the class grid.
//
// Each sum is divided by the rows it was summed over, as the screen divides
// it (a slot's known last 3F, the laps for the splits, the PCI and the
// Ave-3F sums, the rows with a gap), a count of 0 taken as 1.
#include <algorithm>
#include <cmath>

#include "foundation/course_flags.h"
#include "foundation/csv_fields.h"
#include "foundation/html_pieces.h"
#include "foundation/number_texts.h"
#include "foundation/run_times.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_texts.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "screens/analysis/time/tana_class.h"
#include "screens/analysis/time/tana_output.h"
#include "userdata/external_index_format.h"

namespace zelq {

namespace {

// The class item whose laps take twenty fields in CSV and twenty cells in HTML, but a single
// column in the text.
constexpr int kLapItems = 43;

// One value of a record in the three forms; `none` when the item has none.
struct ClassValue {
  // `csv` and `html` go out as they are: quotes, inner separators and the TD tags are already in
  // them. One value may therefore hold several fields or cells.
  std::string text, csv, html;
  // Each writer shows a missing value in its own way: blanks of the full width in the text,
  // nothing between the separators in CSV, a blank cell in HTML.
  bool none = false;
};

std::string EmptyCellOf() { return "<TD>" + SJ(u8"　") + "</TD>"; }

// Taking a count of 0 as 1 avoids dividing by zero; a sum to which nothing was added then comes
// out as 0.
double ClassDiv(double sum, int count) { return sum / std::max(count, 1); }

std::string ClassF42(double v) { return StrFormat("%4.2f", v); }

std::string ClassText(uint8_t c) {
  // Within 4 to 23 the codes go in groups of four, and masking the low two bits finds the group:
  // 18 & 0xFC is 16, so 18 is " 500万". What remains, 8 to 15, is " 新馬 ". The outer blanks even out
  // the text column.
  if (c >= 4 && c <= 23) {
    if ((c & 0xFC) == 4) return SJ(u8"未勝利");
    if ((c & 0xFC) == 16 || (c & 0xFC) == 20) return SJ(u8" 500万");
    return SJ(u8" 新馬 ");
  }
  if (c >= 36 && c <= 43) return SJ(u8"1000万");
  if (c >= 56 && c <= 67) return SJ(u8"1600万");
  // Must come before the test for 128, which would otherwise take 252 and above as OPEN. Codes
  // between the ranges, such as 30, give an empty text.
  if (c >= 252) return SJ(u8"平均等");
  if (c >= 128) return SJ(u8" OPEN ");
  return {};
}

// A value in "%5.2f" (or `textFormat`) for the text and "%4.2f" elsewhere,
// in a right cell.
ClassValue PlainClassValue(double v, const char* textFormat = "%5.2f") {
  // Expects the value in the unit to be shown; callers divide tenths by 10 first. The text form
  // differs from the other two just by its padding.
  const std::string csv = ClassF42(v);
  return {StrFormat(textFormat, v), csv, HtmlTags().HtmlTdRight + csv + "</TD>"};
}
ClassValue SameClassValue(const std::string& v) {
  // Only the HTML form is escaped; the text and CSV forms take the string unchanged.
  return {v, v, HtmlTags().HtmlTdRight + HtmlEscape(v) + "</TD>"};
}
ClassValue NoClassValue() { return {{}, {}, {}, true}; }

// The lap average text of items 25 and 43.
std::string LapText(const TanaClassRec& c) {
  std::string text;
  // Stops at the first lap without a sum, so the text ends there even if later laps had one. Sums
  // are in tenths: 250 and 230 over 2 races give "12.50-11.50". LapRaces must be above 0 once a
  // lap has a sum, which is why callers look at it first.
  for (int k = 0; k < kTanaLaps && c.SumLap[static_cast<size_t>(k)] >= 1; ++k) {
    if (k > 0) text += "-";
    text += StrFormat("%5.2f", c.SumLap[static_cast<size_t>(k)] / 10.0 / c.LapRaces);
  }
  return text;
}

// Needs a record with at least one race, as several items divide by n unguarded; the writers skip
// records without races before they call this. `sep` matters just for the items that write several
// CSV fields.
ClassValue ValueOf(const TanaClassRec& c, int item, const TanaOutput& o, char sep) {
  const int n = c.Races, l = c.LapRaces, s = c.StdRaces, x = c.ExtRaces;
  const HtmlCellTags& t = HtmlTags();
  const int style = o.list.TimeStyle;
  const TanaExtState& ext = o.list.Ext;
  // For sums in tenths added up over the races with laps: 1060 over 3 races gives 35.33. Using
  // Races as the divisor would pull the average down whenever a race has no laps.
  const auto perLap = [&](int sum, const char* format = "%5.2f") {
    return PlainClassValue(ClassDiv(sum, l) / 10, format);
  };
  // The sum arrives as a double, so the division keeps its fraction for the hundredths.
  const auto time = [&](double sum) { return SameClassValue(FormatTime100(style, sum / n)); };
  switch (item) {
    case kTanaClassAge: {
      // Keys other than 11, 12 and 99 all read "古馬". Only the text form pads "全" with blanks.
      const std::string csv = c.AgeKey == 11   ? SJ(u8"２歳")
                              : c.AgeKey == 12 ? SJ(u8"３歳")
                              : c.AgeKey == 99 ? SJ(u8"全")
                                               : SJ(u8"古馬");
      return {c.AgeKey == 99 ? SJ(u8" 全 ") : csv, csv,
              HtmlCell(csv, 12,
                       c.AgeKey == 11   ? "red"
                       : c.AgeKey == 12 ? "blue"
                                        : "")};
    }
    case kTanaClassClass: {
      const std::string text = ClassText(c.ClassKey);
      // The blanks that align the text column are trimmed for CSV and HTML.
      const std::string csv(TrimView(text));
      return {text, csv, HtmlCell(csv, 12)};
    }
    case kTanaClassRaces:
      return {StrFormat("%6d", n), StrFormat("%1d", n),
              t.HtmlTdRight + StrFormat("%1d", n) + "</TD>"};
    case kTanaClassRunners:
      return PlainClassValue(static_cast<double>(c.SumTosu) / n, "%4.1f");
    case kTanaClassWinnerTime:
      return time(c.SumTime1);
    case kTanaClassSecondTime:
      return time(c.SumTime2);
    case kTanaClassThirdTime:
      return time(c.SumTime3);
    case kTanaClassAve12:
      return time(c.SumAve12);
    case kTanaClassAve13:
      return time(c.SumAve13);
    case kTanaClassAve15:
      return time(c.SumAve15);
    case kTanaClassAve25:
      return time(c.SumAve25);
    case kTanaClassAve2Q:
      return time(c.SumAve2Q);
    case kTanaClassAveAll:
      return time(c.SumAveAll);
    case kTanaClassStdTime:
      // Divided by the races that have a standard time, and left without a value when there are
      // none.
      return s >= 1 ? SameClassValue(FormatTime100(style, static_cast<double>(c.SumStd) / s))
                    : NoClassValue();
    case kTanaClassWinnerLast3f:
    case kTanaClassSecondLast3f:
    case kTanaClassThirdLast3f: {
      // The slot comes from the item's number: 5 is slot 1, the others are their number less 48,
      // so 50 reads slot 2. Renumbering these items would read another slot.
      const size_t slot = item == 5 ? 1 : static_cast<size_t>(item - 48);
      return PlainClassValue(ClassDiv(c.SumAgari[slot], c.AgariCount[slot]) / 10);
    }
    case kTanaClassMargin12:
      return PlainClassValue(static_cast<double>(c.SumDiff12) / n / 10);
    case kTanaClassMargin23:
      return PlainClassValue(static_cast<double>(c.SumDiff23) / n / 10);
    case kTanaClassFirst3f:
      return perLap(c.SumFirst3F);
    case kTanaClassLast3f:
      return perLap(c.SumLast3F);
    case kTanaClassFirst1f:
      return perLap(c.SumFirst1F);
    case kTanaClassFirst2f:
      return perLap(c.SumFirst2F);
    case kTanaClassLast2f:
      return perLap(c.SumLast2F);
    case kTanaClassLast1f:
      return perLap(c.SumLast1F);
    case kTanaClassFirst4f:
      return perLap(c.SumFirst4F);
    case kTanaClassLast4f:
      return perLap(c.SumLast4F);
    case kTanaClassFirst5f:
      // An average over five furlongs goes with the wider format, which adds one more leading
      // blank to the text.
      return perLap(c.SumFirst5F, "%6.2f");
    case kTanaClassLast5f:
      return perLap(c.SumLast5F, "%6.2f");
    case kTanaClassLapAverage: {
      // Unlike NoClassValue this still gives a CSV field made by QuoteCsvField, in the same form
      // as a filled one.
      if (l < 1) return {{}, QuoteCsvField(""), EmptyCellOf()};
      const std::string text = LapText(c);
      return {text, QuoteCsvField(text), t.HtmlTdNowrap + text + "</TD>"};
    }
    case kLapItems: {
      std::string csv, html;
      // Runs over twenty laps whatever the distance, because the names line and the HTML header
      // have Lap1 to Lap20. A lap without a sum leaves its field or cell empty, so the items after
      // it keep their columns.
      for (size_t k = 0; k < 20; ++k) {
        const bool v = l >= 1 && c.SumLap[k] > 0;
        if (k > 0) csv += sep;
        if (v) csv += ClassF42(c.SumLap[k] / 10.0 / l);
        html += v ? "<TD>" + ClassF42(c.SumLap[k] / 10.0 / l) + "</TD>" : std::string("<TD></TD>");
      }
      return {l >= 1 ? LapText(c) : std::string(), csv, html};
    }
    case kTanaClassBestLast3f: {
      // A single best value in tenths and not a sum, so there is no count to divide by: 335
      // becomes 33.50.
      const std::string v = ClassF42(c.BestAgari / 10.0);
      return {Last3FText(c.BestAgari), v, t.HtmlTdRight + v + "</TD>"};
    }
    case kTanaClassPci3:
      return perLap(c.SumPci3);
    case kTanaClassRpci:
      return perLap(c.SumRPci);
    case kTanaClassRaceAve3f:
      // The Ave-3F sums are not in tenths. They are divided by the races with laps alone, without
      // the further 10 of perLap.
      return PlainClassValue(ClassDiv(c.SumAve3F, l));
    case kTanaClassAve3fTop3:
      return PlainClassValue(ClassDiv(c.SumAve3FTop3, l));
    case kTanaClassAve3fAll:
      return PlainClassValue(ClassDiv(c.SumAve3FAll, l));
    case kTanaClassAve3fDiff:
      return PlainClassValue(ClassDiv(c.SumAve3FDiff, l));
    case kTanaClassLast3fRankTop3:
      return PlainClassValue(ClassDiv(c.SumAve3FRatio, l));
    case kTanaClassSurface: {
      // Surface, distance and track code are not averages; they come from the one set of flags and
      // the one distance the record keeps.
      const std::string v(SurfaceLetter(c.LastFlags));
      return {v, v, t.HtmlTdCenter + v + "</TD>"};
    }
    case kTanaClassDistance: {
      // The precision pads with zeros to four digits, so 800 is written as "0800".
      const std::string v = StrFormat("%4.4d", c.LastKyori);
      return {v, v, "<TD>" + v + "</TD>"};
    }
    case kTanaClassTrackCode:
    case kTanaClassClassCode:
    case kTanaClassAgeLimitCode: {
      // Three plain codes share this branch and are told apart by the item number; 37 is the one
      // with the narrower text.
      const int v = item == 35 ? static_cast<int>(c.LastFlags) : item == 36 ? c.ClassKey : c.AgeKey;
      const std::string csv = StrFormat("%1d", v);
      return {StrFormat(item == 37 ? "%2d" : "%3d", v), csv, t.HtmlTdRight + csv + "</TD>"};
    }
    case kTanaClassStylesTop3:
    case kTanaClassStylesWinner:
    case kTanaClassStylesSecond:
    case kTanaClassStylesThird: {
      // The item number less 38 selects the group of four counts.
      const auto& k = c.StyleCount[static_cast<size_t>(item - 38)];
      std::string csv;
      // Four separate CSV fields, matching the four names ClassCsvName gives for these items. Text
      // and HTML keep the counts together in one column, joined by "-", with zeros in front in
      // HTML: 7 is "007".
      for (size_t i = 0; i < 4; ++i)
        csv += (i > 0 ? std::string(1, sep) : std::string()) + StrFormat("%1d", k[i]);
      return {StrFormat("%3d-%3d-%3d-%3d", k[0], k[1], k[2], k[3]), csv,
              t.HtmlTdNowrapRight + StrFormat("%3.3d-%3.3d-%3.3d-%3.3d", k[0], k[1], k[2], k[3]) +
                  "</TD>"};
    }
    case kTanaClassDiff3f:
    case kTanaClassDiff4f:
    case kTanaClassDiff5f: {
      // The last part minus the first, so a positive value means the finish was slower. With sums
      // of 1050 and 1080 over 3 races the value is 30 / 3 / 10 = 1.0.
      const int first = item == 46 ? c.SumFirst3F : item == 47 ? c.SumFirst4F : c.SumFirst5F;
      const int last = item == 46 ? c.SumLast3F : item == 47 ? c.SumLast4F : c.SumLast5F;
      // Both parts need a sum: with one of them at 0 the difference would be the other part's
      // whole time.
      if (l < 1 || first < 1 || last < 1) return NoClassValue();
      const std::string v = FloatToSigned2(static_cast<double>(last - first) / l / 10);
      return {StrFormat("%6s", v.c_str()), v, t.HtmlTdRight + v + "</TD>"};
    }
    case kTanaClassHosei9: {
      // The corrected times are averaged over the races with a standard time, the same count as
      // the standard time itself.
      if (s < 1) return NoClassValue();
      const double v = static_cast<double>(c.SumHosei) / s;
      const std::string csv = StrFormat("%3.1f", v);
      return {StrFormat("%5.1f", v), csv, t.HtmlTdRight + csv + "</TD>"};
    }
    case kTanaClassWinnerLast3fPointDiff: {
      // The average gap stays in tenths here, because the colour bands below are set in tenths;
      // only the printed value is divided by 10.
      const double gap = ClassDiv(c.SumAgariGap, c.GapRaces);
      const std::string csv = ClassF42(gap / 10);
      // The bands work on the rounded gap: 0 to 2, 3 to 6 and 7 to 10, with no background outside
      // them. A gap of 6.4 rounds to 6 and gets "#80ffff". HTML writes red first, so "#ffff80" is
      // the same colour as kTanaLightYellow, 0x80FFFF.
      const int rounded = static_cast<int>(std::nearbyint(gap));
      const char* bg = rounded < 0 || rounded > 10 ? ""
                       : rounded <= 2              ? "#ffff80"
                       : rounded <= 6              ? "#80ffff"
                                                   : "#80ff80";
      return {StrFormat("%5.2f", gap / 10), csv, HtmlCell(csv, 2, {}, 0, 0, bg)};
    }
    case kTanaClassLast3fAveAll:
      // Averaged over AgariRaces and not over the races with laps; the sums are not in tenths.
      return PlainClassValue(ClassDiv(c.SumAgariAveAll, c.AgariRaces), "%6.2f");
    case kTanaClassLast3fAveTop3:
      return PlainClassValue(ClassDiv(c.SumAgariAve3, c.AgariRaces), "%6.2f");
    case kTanaClassWinnerAve3f:
    case kTanaClassSecondAve3f:
    case kTanaClassThirdAve3f: {
      // This index starts at 0 for item 54, unlike the last 3F slots above, which start at 1.
      const size_t slot = static_cast<size_t>(item - 54);
      // A slot without a known pace has no value, where ClassDiv would have shown 0.00.
      if (c.PaceCount[slot] < 1) return NoClassValue();
      return PlainClassValue(c.SumPace[slot] / c.PaceCount[slot], "%6.2f");
    }
    case kTanaClassWinnerExtIndex:
    case kTanaClassExtIndexDiff: {
      // Needs a loaded index and at least one race counted for it; the second test also guards the
      // division by x.
      if (!ext.Loaded() || x < 1) return NoClassValue();
      // 58 is a class item here and has nothing to do with item 58 of the race list, the laps.
      const double v = (item == 58 ? c.SumExtValue : c.SumExtDiff) / x;
      const std::string csv = FormatExtIndexFloat(ext.ExtFormat, 1, v);
      return {
          FormatExtIndexFloat(ext.ExtFormat, item == 58 ? 8 : 7, v), csv,
          t.HtmlTdRight + (item == 58 ? csv : FormatExtIndexFloat(ext.ExtFormat, 7, v)) + "</TD>"};
    }
    case kTanaClassWinnerExtRank: {
      if (!ext.Loaded() || x < 1) return NoClassValue();
      const double v = c.SumExtRank / x;
      return {StrFormat("%4.1f", v) + SJ(u8"位"), StrFormat("%3.1f", v),
              t.HtmlTdNowrapCenter + StrFormat("%3.1f", v) + SJ(u8"位") + "</TD>"};
    }
    case kTanaClassFurlongAverage:
    case kTanaClassSpeedMs:
    case kTanaClassSpeedKmh: {
      // The times and the distance are both divisors below, so both must be positive. The product
      // is formed as a double, which keeps it from overflowing an int.
      if (static_cast<double>(c.SumTime1) * n < 1 || c.LastKyori < 1) return NoClassValue();
      // SumTime1 is in tenths of a second. For 3 races of 1200 m with a sum of 2160, item 73 gives
      // 2160 / 1200 / 3 x 20 = 12.00 seconds per 200 m, item 74 gives 1200 x 3 / 2160 x 10 = 16.67
      // m/s, and the last one, with 36, gives 60.00 km/h.
      const double v =
          item == 73 ? static_cast<double>(c.SumTime1) / c.LastKyori / n * 20
                     : static_cast<double>(c.LastKyori) * n / c.SumTime1 * (item == 74 ? 10 : 36);
      return PlainClassValue(v, "%6.2f");
    }
    default:
      break;
  }
  if (item >= 61 && item <= 72) {
    // Items 61 to 66 count laps from the start, 67 to 72 from the end. (LastKyori - 1) / 200 is
    // the index of the last lap, a partial first lap included: 5 for both 1200 m and 1150 m, so 67
    // is lap 0 and 72 is lap 5. At 1000 m item 67 gives -1 and has no value.
    const int k = item <= 66 ? item - 61 : (c.LastKyori - 1) / 200 - 5 + (item - 67);
    // The range of k is tested first, since short distances lead below 0 and SumLap must not be
    // read there.
    if (k < 0 || k >= kTanaLaps || c.SumLap[static_cast<size_t>(k)] < 1 || l < 1)
      return NoClassValue();
    return PlainClassValue(c.SumLap[static_cast<size_t>(k)] / static_cast<double>(l) / 10);
  }
  return NoClassValue();
}

std::string ClassCsvName(int item) {
  // Names for the CSV alone; other items use the grid's title. An item must bring as many names,
  // joined by commas, as ValueOf writes fields for it: four for the running styles, twenty for the
  // laps.
  switch (item) {
    case kTanaClassRaces:
      return SJ(u8"レース数");
    case kTanaClassWinnerTime:
      return SJ(u8"1着タイム");
    case kTanaClassMargin12:
      return SJ(u8"1-2着差");
    case kTanaClassSecondTime:
      return SJ(u8"2着タイム");
    case kTanaClassMargin23:
      return SJ(u8"2-3着差");
    case kTanaClassThirdTime:
      return SJ(u8"3着タイム");
    case kTanaClassStdTime:
      return SJ(u8"基準タイム");
    case kTanaClassAve12:
      return SJ(u8"連対平均");
    case kTanaClassAve13:
      return SJ(u8"1～3着平均");
    case kTanaClassAve15:
      return SJ(u8"1～5着平均");
    case kTanaClassAve25:
      return SJ(u8"2～5着平均");
    case kTanaClassAve2Q:
      return SJ(u8"2着～25%平均");
    case kTanaClassAveAll:
      return SJ(u8"全馬平均");
    case kTanaClassBestLast3f:
      return SJ(u8"最速3F");
    case kTanaClassStylesTop3:
      return SJ(u8"1-3着逃,1-3着先,1-3着差,1-3着追");
    case kTanaClassStylesWinner:
      return SJ(u8"1着逃,1着先,1着差,1着追");
    case kTanaClassStylesSecond:
      return SJ(u8"2着逃,2着先,2着差,2着追");
    case kTanaClassStylesThird:
      return SJ(u8"3着逃,3着先,3着差,3着追");
    case kLapItems:
      return "Lap1,Lap2,Lap3,Lap4,Lap5,Lap6,Lap7,Lap8,Lap9,Lap10,Lap11,Lap12,Lap13,Lap14,Lap15,"
             "Lap16,Lap17,Lap18,"
             "Lap19,Lap20";
    default:
      return TanaClassItemTitle(item);
  }
}

void ClassOutLine(std::string& out, std::string_view text) {
  out.append(text);
  out += "\r\n";
}

// The class columns follow from the race list's current columns, so the chosen tab decides both
// tables.
std::vector<int> ClassColumnsOf(const TanaOutput& o) { return BuildClassColumns(o.list.Columns); }

}  // namespace

void WriteClassText(std::string& out, const TanaOutput& o, int mode) {
  const std::vector<int> columns = ClassColumnsOf(o);
  // The lap column is wider than in the race list, as an average has two decimals: 6 characters a
  // lap instead of 5.
  const int lapWidth = TanaClassLapWidth(o.rows.ShownLapCount());
  ClassOutLine(
      out, (mode == kTanaOutTable ? SJ(u8"タイム分析・クラス別平均          ") : std::string()) +
               SJ(u8"【") + o.DistanceText() + SJ(u8"】"));
  ClassOutLine(out, "");
  std::string header;
  for (const int item : columns)
    header +=
        StrFormat("%-*s|", TanaClassItemWidth(item, lapWidth), TanaClassItemTitle(item).c_str());
  const std::string dashes(header.size(), '-');
  ClassOutLine(out, header);
  ClassOutLine(out, dashes);
  for (const TanaClassRec& c : o.classes) {
    // Besides leaving out empty classes, this keeps ValueOf from dividing by a race count of 0.
    if (c.Races <= 0) continue;
    std::string line;
    for (const int item : columns) {
      const ClassValue v = ValueOf(c, item, o, ',');
      // A missing value is still padded to the full width, or the later columns of the line would
      // shift left.
      line += StrFormat("%-*s ", TanaClassItemWidth(item, lapWidth), v.none ? "" : v.text.c_str());
    }
    ClassOutLine(out, line);
  }
  ClassOutLine(out, dashes);
  // For one distance of many, the meeting list is written once by WriteTextAllDistances instead.
  if (mode == kTanaOutTable) {
    ClassOutLine(out, MeetingListText(o.rows.MeetingList));
    ClassOutLine(out, dashes);
  }
  ClassOutLine(out, "");
}

void WriteClassHtml(std::string& out, const TanaOutput& o, int mode) {
  const std::vector<int> columns = ClassColumnsOf(o);
  std::string title = SJ(u8"【") + o.DistanceText() + SJ(u8"】");
  // Other modes write just a heading and a table, to be placed in a document that is already open.
  if (mode == kTanaOutTable) {
    title = SJ(u8"タイム分析・クラス別平均  ") + title;
    ClassOutLine(out, HtmlHeader(title));
  }
  ClassOutLine(out, "<TT><H3>" + HtmlEscape(title) + "</H3>");
  ClassOutLine(out, HtmlTableTag());
  std::string header = "<TR BGCOLOR=\"silver\">";
  for (const int item : columns) {
    // Twenty header cells, one for each of the cells ValueOf puts into this item's html.
    if (item == kLapItems) {
      for (int k = 1; k <= 20; ++k) header += StrFormat("<TH>Lap%1d</TH>", k);
    } else {
      header += "<TH>" + HtmlEscape(TanaClassItemTitle(item)) + "</TH>";
    }
  }
  ClassOutLine(out, header + "</TR>");
  for (const TanaClassRec& c : o.classes) {
    if (c.Races <= 0) continue;
    // Marks the summary rows: light green for all classes of all ages, light aqua for all classes
    // of one age group. The other rows have no colour.
    std::string line = c.ClassKey != kTanaAllClasses ? "<TR>"
                       : c.AgeKey == kTanaAllAges    ? "<TR BGCOLOR=\"#80ff80\">"
                                                     : "<TR BGCOLOR=\"#80ffff\">";
    for (const int item : columns) {
      const ClassValue v = ValueOf(c, item, o, ',');
      line += v.none ? EmptyCellOf() : v.html;
    }
    ClassOutLine(out, line + "</TR>");
  }
  ClassOutLine(out, "</TABLE>");
  if (mode == kTanaOutTable) {
    ClassOutLine(out, MeetingListText(o.rows.MeetingList));
    ClassOutLine(out, "</TT>" + HtmlFooter());
  }
}

void WriteClassCsv(std::string& out, const TanaOutput& o, int mode) {
  const std::vector<int> columns = ClassColumnsOf(o);
  // Later distances of an all-distances CSV come with the other mode and so do not repeat the
  // names.
  if (o.csvNames && mode == kTanaOutTable) {
    std::string names;
    for (size_t i = 0; i < columns.size(); ++i)
      names += (i > 0 ? "," : "") + ClassCsvName(columns[i]);
    ClassOutLine(out, names);
  }
  for (const TanaClassRec& c : o.classes) {
    if (c.Races <= 0) continue;
    std::string line;
    for (size_t i = 0; i < columns.size(); ++i) {
      // The comma is written before the value is looked at, so a missing value leaves an empty
      // field and the rest stay under their names.
      if (i > 0) line += ',';
      const ClassValue v = ValueOf(c, columns[i], o, ',');
      if (!v.none) line += v.csv;
    }
    ClassOutLine(out, line);
  }
}

}  // namespace zelq
