// The values of the race list's items in the screen-image outputs: the
// formatted text and the CSV fields of one row and item, and the CSV names.
#include <algorithm>
#include <array>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/code_chars.h"
#include "foundation/code_colors.h"
#include "foundation/csv_fields.h"
#include "foundation/date_texts.h"
#include "foundation/html_pieces.h"
#include "foundation/mark_colors.h"
#include "foundation/number_texts.h"
#include "foundation/output_ids.h"
#include "foundation/race_key_text.h"
#include "foundation/race_keys.h"
#include "foundation/run_texts.h"
#include "foundation/running_style.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/width_convert.h"
#include "screens/analysis/time/tana_commands.h"
#include "screens/analysis/time/tana_items.h"
#include "screens/analysis/time/tana_output.h"
#include "screens/analysis/time/tana_output_values.h"
#include "userdata/course_groups.h"
#include "userdata/external_index_format.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_race.h"

namespace zelq {

namespace {

// Chooses the padding side in TanaTextValue: listed items are pushed to the right edge of their
// column, the rest start at the left. A new numeric item has to be added here, or its digits will
// not line up.
bool RightItem(int item) {
  switch (item) {
    case kTanaRunners:
    case kTanaWinnerTime:
    case kTanaWinnerLast3f:
    case kTanaMargin12:
    case kTanaSecondTime:
    case kTanaMargin23:
    case kTanaThirdTime:
    case kTanaStdTime:
    case kTanaAve12:
    case kTanaAve13:
    case kTanaAve15:
    case kTanaAve25:
    case kTanaAve2Q:
    case kTanaAveAll:
    case kTanaFirst3f:
    case kTanaLast3f:
    case kTanaFirst5f:
    case kTanaLast5f:
    case kTanaFirst1f:
    case kTanaFirst2f:
    case kTanaLast2f:
    case kTanaLast1f:
    case kTanaBestLast3f:
    case kTanaPci3:
    case kTanaRaceAve3f:
    case kTanaAve3fTop3:
    case kTanaAve3fAll:
    case kTanaAve3fDiff:
    case kTanaLast3fRankTop3:
    case kTanaRpci:
    case kTanaFirst4f:
    case kTanaLast4f:
    case kTanaDiff3f:
    case kTanaDiff4f:
    case kTanaDiff5f:
    case kTanaHosei9:
    case kTanaSecondLast3f:
    case kTanaThirdLast3f:
    case kTanaWinnerLast3fPointDiff:
    case kTanaLast3fAveAll:
    case kTanaLast3fAveTop3:
    case kTanaWinnerAve3f:
    case kTanaSecondAve3f:
    case kTanaThirdAve3f:
    case kTanaWinnerExtIndex:
    case kTanaWinnerExtRank:
    case kTanaExtIndexDiff:
    case kTanaFurlongAverage:
    case kTanaSpeedMs:
    case kTanaSpeedKmh:
      return true;
    default:
      // The lap items are recognised by their number range, the same 84 to 95 that TanaCsvValue
      // tests.
      return item >= 84 && item <= 95;
  }
}

// Empty fields keep their place: "a", "" and "c" with a comma give a,,c. Nothing is quoted here,
// so a field that may contain the separator must be quoted before it is passed in.
std::string JoinFields(const std::vector<std::string>& fields, char sep) {
  std::string out;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) out += sep;
    out += fields[i];
  }
  return out;
}

}  // namespace

// The winner's name has its own width in the text output; other items use the list's width.
// TanaTextValue pads to this result and then adds one blank, so a column takes one byte more than
// the number returned.
int TanaTextWidth(int item, int lapWidth) {
  return item == kTanaWinnerName ? 19 : TanaItemWidth(item, lapWidth);
}

// Builds one column of a fixed-width text row. Most cases only set v and leave the padding to the
// last line; the cases that return early have to deliver the full width and the trailing blank
// themselves. Missing values must still fill the column, or the rest of the row moves left.
std::string TanaTextValue(const TanaRec& r, int item, const TanaCellContext& ctx, int lapWidth) {
  using namespace tana_values;
  const int w = TanaTextWidth(item, lapWidth);
  std::string v;
  switch (item) {
    case kTanaWinnerName:
      v = StripSpacesIfOpt(r.WinnerName, 18);
      break;
    case kTanaMargin12:
      // Margins are stored in tenths: 3 is printed as 0.3, padded to four characters.
      v = StrFormat("%4.1f", r.Diff12 / 10.0);
      break;
    case kTanaMargin23:
      v = StrFormat("%4.1f", r.Diff23 / 10.0);
      break;
    case kTanaRaceId:
      v = RaceIdForText(RaceIdOf(r));
      break;
    case kTanaNinkiTop3:
      return OutScreenText(r, item, ctx);  // already its width and a blank
    case kTanaCourseMark: {
      const std::string codes = CourseGroupsOfCourse(RaceIdOf(r), r.Kyori, r.TrackCode);
      // Each group takes four bytes in codes, and only the first group is shown in this output.
      // With fewer than four bytes there is no group and the mark stays empty.
      const std::string mark =
          codes.size() >= 4 ? CourseGroupInfo(codes.substr(0, 4), 2) : std::string();
      // The first two bytes of the mark are skipped and up to four are kept, so a six-byte mark
      // gives its bytes 3 to 6. The size test also protects substr, which throws when the start
      // lies beyond the end.
      return FitBytes(mark.size() > 2 ? mark.substr(2, 4) : std::string(), static_cast<size_t>(w)) +
             " ";
    }
    case kTanaCourseGroup:
      return FitBytes(OutScreenText(r, item, ctx), static_cast<size_t>(w)) + " ";
    case kTanaWinnerExtIndex:
    case kTanaWinnerExtRank:
    case kTanaExtIndexDiff:
      // When the index is not to be shown, v stays empty and the last line turns it into a blank
      // column.
      if (ExtShown(r, item, ctx)) v = OutScreenText(r, item, ctx);
      break;
    default:
      v = OutScreenText(r, item, ctx);
      break;
  }
  // The star takes the width from w. With w = 5, the text 34.5 gets one blank in front when
  // right-aligned and one behind when left-aligned, then the separating blank. This pads but never
  // cuts, so a longer value pushes the following columns to the right.
  return StrFormat(RightItem(item) ? "%*s " : "%-*s ", w, v.c_str());
}

// Gives the CSV text of one item without a trailing separator; a missing value is an empty string.
// Some items spread over several fields joined with sep, and these must always give the same
// number of fields, matching the names in TanaCsvItemName, or later values land under the wrong
// heading. As in TanaHtmlValue, the split and positive tests come before the switch and take
// precedence over it.
std::string TanaCsvValue(const TanaRec& r, int item, const TanaCellContext& ctx, char sep) {
  using namespace tana_values;
  if (SplitItem(item)) {
    const int split = TanaSplitOf(r, item);
    return KnownTenths(split) ? Tenths31(split) : std::string();
  }
  if (PositiveItem(item)) {
    const double v = PositiveValue(r, item);
    return v > 0 ? StrFormat("%4.2f", v) : std::string();
  }
  switch (item) {
    case kTanaDate:
      return QuoteCsvField(Date6ToDotText(Date6(r)));
    case kTanaMeeting:
      return RaceKeyText(r.RaceKey, 10);
    case kTanaWinnerName:
      return StripSpacesIfOpt(r.WinnerName, 18);
    case kTanaRunners:
      return StrFormat("%1d", r.Tosu);
    case kTanaMargin12:
      return Tenths31(r.Diff12);
    case kTanaMargin23:
      return Tenths31(r.Diff23);
    case kTanaLapTimes:
      return QuoteCsvField(OutScreenText(r, item, ctx));
    case kTanaLapTimesS: {
      std::vector<std::string> f;
      // All twenty fields are written, empty for laps that were not run, to match the names Lap1
      // to Lap20.
      for (int k = 0; k < 20; ++k)
        f.push_back(r.Lap[static_cast<size_t>(k)] > 0 ? Tenths31(r.Lap[static_cast<size_t>(k)])
                                                      : "");
      return JoinFields(f, sep);
    }
    case kTanaPci3:
    case kTanaRpci: {
      const int v = item == 31 ? r.Pci3 : r.RPci;
      return KnownTenths(v) ? Tenths31(v) : std::string();
    }
    case kTanaRaceMark1:
    case kTanaRaceMark2:
    case kTanaRaceMark3:
      return RaceMarkPart(r, item);
    case kTanaRaceCommentS:
    case kTanaWinnerForecastCommentS:
    case kTanaWinnerResultCommentS:
    case kTanaWinnerKolCommentS:
    case kTanaWinnerKolNextMemoS:
      return QuoteCsvField(TanaCommentText(r, item));
    case kTanaRaceId:
      return RaceIdForCsv(RaceIdOf(r));
    case kTanaRank:
      return StrFormat("%1d", ctx.gridRow);
    case kTanaTrackCode:
      return StrFormat("%1d", static_cast<int>(r.Flags));
    case kTanaClassCode:
      return StrFormat("%1d", static_cast<int>(r.Class));
    case kTanaAgeLimitCode:
      return StrFormat("%1d", r.RaceType);
    case kTanaWeightRuleCode:
      return StrFormat("%1d", r.JuryoType);
    case kTanaDecisiveMoves: {
      std::vector<std::string> f;
      for (const TanaPiece& p : TanaStylePieces(r)) {
        // Dropping the dashes leaves the letters, one field each: A, -, B, -, C becomes A,B,C with
        // a comma as separator. An empty letter is kept as an empty field.
        if (p.text != "-") f.push_back(p.text);
      }
      return JoinFields(f, sep);
    }
    case kTanaPassing1:
    case kTanaPassing2:
    case kTanaPassing3: {
      std::vector<std::string> f;
      // Unlike the HTML cell, positions are not zero-padded, and a missing one is an empty field
      // instead of the placeholder.
      for (const int c : r.Corner[static_cast<size_t>(item - 49)])
        f.push_back(c > 0 ? StrFormat("%1d", c) : "");
      return JoinFields(f, sep);
    }
    case kTanaDiff3f:
    case kTanaDiff4f:
    case kTanaDiff5f: {
      // Item 61 compares the 3F times, 62 the 4F times, and the remaining one the 5F times.
      const int first = item == 61 ? r.First3F : item == 62 ? r.First4F : r.First5F;
      const int last = item == 61 ? r.Last3F : item == 62 ? r.Last4F : r.Last5F;
      // Both times must be present, since zero stands for a missing one. The result is last minus
      // first, so a negative number means the closing part was faster: 352 and 347 tenths give
      // -0.5.
      return first != 0 && last != 0 ? FloatToSigned1((last - first) / 10.0) : std::string();
    }
    case kTanaHosei9: {
      const int v = TanaHosei9(r);
      return v > 0 ? std::to_string(v) : std::string();
    }
    case kTanaDateS:
      return QuoteCsvField(OutScreenText(r, item, ctx));
    case kTanaNinkiTop3: {
      std::vector<std::string> f;
      for (int s = 1; s <= 3; ++s) f.push_back(r.Ninki[s] > 0 ? StrFormat("%1d", r.Ninki[s]) : "");
      return JoinFields(f, sep);
    }
    case kTanaWinnerLast3fPointDiff:
      // Zero is a valid gap and is written; only a negative one leaves the field empty.
      return r.AgariGap >= 0 ? Tenths31(r.AgariGap) : std::string();
    case kTanaCourseMark:
      return QuoteCsvField(
          CourseGroupLabelsText(CourseGroupsOfCourse(RaceIdOf(r), r.Kyori, r.TrackCode)));
    case kTanaCourseGroup: {
      const std::string codes = CourseGroupsOfCourse(RaceIdOf(r), r.Kyori, r.TrackCode);
      // This item fills two fields, so a race without a group returns the bare separator, which
      // makes two empty fields.
      if (codes.size() < 4) return std::string(1, sep);
      // The count covers all groups but the name is that of the first: eight bytes of codes give 2
      // and the name for the first four bytes.
      return std::to_string(codes.size() / 4) + sep +
             QuoteCsvField(CourseGroupInfo(codes.substr(0, 4), 0));
    }
    case kTanaWinnerExtIndex:
    case kTanaWinnerExtRank:
    case kTanaExtIndexDiff:
      return ExtShown(r, item, ctx) ? ExtText(r, item, ctx, 1) : std::string();
    default:
      break;
  }
  if (item >= 84 && item <= 95) {
    const int k = TanaLapIndexOf(r, item);
    // The bounds are checked before the lap is read, and a lap without a known time leaves the
    // field empty.
    return k >= 0 && k < kTanaLaps && KnownTenths(r.Lap[static_cast<size_t>(k)])
               ? Tenths31(r.Lap[static_cast<size_t>(k)])
               : std::string();
  }
  if (item >= 99 && item <= 106) {
    std::vector<std::string> f;
    for (int s = 1; s <= 3; ++s)
      f.push_back(QuoteCsvField(TrimView(GetUmaMarkOfHorse(r.RaceKey, r.TopUmaban[s], item - 98))));
    return JoinFields(f, sep);
  }
  // The screen's text goes out unquoted. An item whose text can contain the separator needs its
  // own case with QuoteCsvField.
  return OutScreenText(r, item, ctx);
}

// Lists the items whose CSV heading differs from the list's title; the others fall through to
// TanaItemTitle. Items with several fields return all their names in one string, in the order in
// which TanaCsvValue writes the values, so both functions have to be changed together.
std::string TanaCsvItemName(int item) {
  switch (item) {
    case kTanaGoing:
      return SJ(u8"馬場状態");
    case kTanaRunners:
      return SJ(u8"頭数");
    case kTanaWinnerName:
      return SJ(u8"1着入線馬名");
    case kTanaMargin12:
      return SJ(u8"1-2着差");
    case kTanaSecondTime:
      return SJ(u8"2着タイム");
    case kTanaMargin23:
      return SJ(u8"2-3着差");
    case kTanaThirdTime:
      return SJ(u8"3着タイム");
    case kTanaStdTime:
      return SJ(u8"基準タイム");
    case kTanaAve12:
      return SJ(u8"連対平均");
    case kTanaAve13:
      return SJ(u8"1～3着平均");
    case kTanaAve15:
      return SJ(u8"1～5着平均");
    case kTanaAve25:
      return SJ(u8"2～5着平均");
    case kTanaAve2Q:
      return SJ(u8"2着～25%平均");
    case kTanaAveAll:
      return SJ(u8"全馬平均");
    case kTanaBestLast3f:
      return SJ(u8"最速3F");
    case kTanaRaceId:
      return SJ(u8"レースID(新)");
    case kTanaDecisiveMoves:
      return SJ(u8"1着決手,2着決手,3着決手");
    case kTanaPassing1:
      // The names run through the four corners of one horse, as the Corner loop does in
      // TanaCsvValue.
      return SJ(u8"1着1角,1着2角,1着3角,1着4角");
    case kTanaPassing2:
      return SJ(u8"2着1角,2着2角,2着3角,2着4角");
    case kTanaPassing3:
      return SJ(u8"3着1角,3着2角,3着3角,3着4角");
    case kTanaLapTimesS:
      return "Lap1,Lap2,Lap3,Lap4,Lap5,Lap6,Lap7,Lap8,Lap9,Lap10,Lap11,Lap12,Lap13,Lap14,Lap15,"
             "Lap16,Lap17,Lap18,Lap19,Lap20";
    case kTanaNinkiTop3:
      return SJ(u8"1着人,2着人,3着人");
    case kTanaCourseGroup:
      // Two names, for the number of groups and the name of the first one.
      return SJ(u8"コースグループ数,コースグループ名");
    default:
      break;
  }
  if (item >= 99 && item <= 106) {
    // The mark number ends each of the three names, while the leading 1 to 3 is the finishing
    // place: item 101 gives n = 3 for all three horses.
    const int n = item - 98;
    return StrFormat("1%s%d,2%s%d,3%s%d", SJ(u8"着馬印").c_str(), n, SJ(u8"着馬印").c_str(), n,
                     SJ(u8"着馬印").c_str(), n);
  }
  return TanaItemTitle(item);
}

}  // namespace zelq
