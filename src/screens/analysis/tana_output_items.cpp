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
#include "screens/analysis/tana_commands.h"
#include "screens/analysis/tana_output.h"
#include "screens/analysis/tana_output_values.h"
#include "userdata/course_groups.h"
#include "userdata/external_index_format.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_race.h"

namespace zelq {

namespace {

// TanaTextWidth, TanaTextValue and TanaCsvValue each treat this item apart from the general path,
// so a change of its number has to suit all three.
constexpr int kItemWinner = 8;

// Picks the side TanaTextValue pads on: true puts the blanks in front, so numbers line up on their
// last digit. Items 84 to 95, the single laps, are caught by the range test in the default branch;
// an item found in neither place is left-aligned.
bool RightItem(int item) {
  switch (item) {
    case 5:
    case 6:
    case 7:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
    case 22:
    case 23:
    case 24:
    case 25:
    case 26:
    case 27:
    case 30:
    case 31:
    case 33:
    case 34:
    case 35:
    case 36:
    case 37:
    case 57:
    case 59:
    case 60:
    case 61:
    case 62:
    case 63:
    case 64:
    case 69:
    case 70:
    case 71:
    case 74:
    case 75:
    case 78:
    case 79:
    case 80:
    case 81:
    case 82:
    case 83:
    case 96:
    case 97:
    case 98:
      return true;
    default:
      return item >= 84 && item <= 95;
  }
}

// Empty fields are kept: three fields give two separators even when all are empty, so the columns
// after a multi-field item do not shift.
std::string JoinFields(const std::vector<std::string>& fields, char sep) {
  std::string out;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) out += sep;
    out += fields[i];
  }
  return out;
}

}  // namespace

// The winner's name gets a fixed 19 bytes in text output whatever the list's column width is; with
// the closing blank it takes 20.
int TanaTextWidth(int item, int lapWidth) {
  return item == kItemWinner ? 19 : TanaItemWidth(item, lapWidth);
}

// Fills v with the item's text, then pads it to the item's width and adds one blank as the column
// gap. The padding never cuts: a text longer than w pushes the rest of the line to the right.
// Cases that return directly bypass this last step.
std::string TanaTextValue(const TanaRec& r, int item, const TanaCellContext& ctx, int lapWidth) {
  using namespace tana_values;
  const int w = TanaTextWidth(item, lapWidth);
  std::string v;
  switch (item) {
    case kItemWinner:
      v = StripSpacesIfOpt(r.WinnerName, 18);
      break;
    case 9:
      v = StrFormat("%4.1f", r.Diff12 / 10.0);
      break;
    case 11:
      v = StrFormat("%4.1f", r.Diff23 / 10.0);
      break;
    case 39:
      v = RaceIdForText(RaceIdOf(r));
      break;
    case 68:
      return OutScreenText(r, item, ctx);  // already its width and a blank
    case 72: {
      // The codes come as one string of four bytes per group and only the first group is used. Its
      // info text gives up to four bytes from the third one on; the size test is needed because
      // substr throws when it starts past the end.
      const std::string codes = CourseGroupsOfCourse(RaceIdOf(r), r.Kyori, r.TrackCode);
      const std::string mark =
          codes.size() >= 4 ? CourseGroupInfo(codes.substr(0, 4), 2) : std::string();
      return FitBytes(mark.size() > 2 ? mark.substr(2, 4) : std::string(), static_cast<size_t>(w)) +
             " ";
    }
    case 73:
      return FitBytes(OutScreenText(r, item, ctx), static_cast<size_t>(w)) + " ";
    case 81:
    case 82:
    case 83:
      // Without a shown index v stays empty and the line below still prints w blanks, which keeps
      // the following columns in place.
      if (ExtShown(r, item, ctx)) v = OutScreenText(r, item, ctx);
      break;
    default:
      v = OutScreenText(r, item, ctx);
      break;
  }
  return StrFormat(RightItem(item) ? "%*s " : "%-*s ", w, v.c_str());
}

// Gives one item of a row as one or more fields joined by sep. Items 49 to 52, 58, 68, 73 and 99
// to 106 give several, and each must yield as many as TanaCsvItemName lists names, also when
// values are missing. Split and positive-value items are settled before the switch, so a case for
// one of them would not be reached.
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
    case 0:
      return QuoteCsvField(Date6ToDotText(Date6(r)));
    case 1:
      return RaceKeyText(r.RaceKey, 10);
    case kItemWinner:
      return StripSpacesIfOpt(r.WinnerName, 18);
    case 5:
      return StrFormat("%1d", r.Tosu);
    case 9:
      return Tenths31(r.Diff12);
    case 11:
      return Tenths31(r.Diff23);
    case 28:
      return QuoteCsvField(OutScreenText(r, item, ctx));
    case 58: {
      std::vector<std::string> f;
      // Runs over all 20 laps whatever the distance, matching the names Lap1 to Lap20. A race with
      // eight laps filled gives eight values and twelve empty fields.
      for (int k = 0; k < 20; ++k)
        f.push_back(r.Lap[static_cast<size_t>(k)] > 0 ? Tenths31(r.Lap[static_cast<size_t>(k)])
                                                      : "");
      return JoinFields(f, sep);
    }
    case 31:
    case 57: {
      const int v = item == 31 ? r.Pci3 : r.RPci;
      return KnownTenths(v) ? Tenths31(v) : std::string();
    }
    case 32:
    case 66:
    case 67:
      return RaceMarkPart(r, item);
    case 38:
    case 53:
    case 54:
    case 55:
    case 56:
      return QuoteCsvField(TanaCommentText(r, item));
    case 39:
      return RaceIdForCsv(RaceIdOf(r));
    case 41:
      return StrFormat("%1d", ctx.gridRow);
    case 45:
      return StrFormat("%1d", static_cast<int>(r.Flags));
    case 46:
      return StrFormat("%1d", static_cast<int>(r.Class));
    case 47:
      return StrFormat("%1d", r.RaceType);
    case 48:
      return StrFormat("%1d", r.JuryoType);
    case 49: {
      std::vector<std::string> f;
      // TanaStylePieces puts a "-" piece between the arrival slots for the screen; dropping those
      // leaves exactly three letters, one per slot.
      for (const TanaPiece& p : TanaStylePieces(r)) {
        if (p.text != "-") f.push_back(p.text);
      }
      return JoinFields(f, sep);
    }
    case 50:
    case 51:
    case 52: {
      std::vector<std::string> f;
      // Items 50, 51 and 52 read Corner[1], [2] and [3], the arrival slots. A corner without a
      // position stays as an empty field, so there is a place for each of the four.
      for (const int c : r.Corner[static_cast<size_t>(item - 49)])
        f.push_back(c > 0 ? StrFormat("%1d", c) : "");
      return JoinFields(f, sep);
    }
    case 61:
    case 62:
    case 63: {
      const int first = item == 61 ? r.First3F : item == 62 ? r.First4F : r.First5F;
      const int last = item == 61 ? r.Last3F : item == 62 ? r.Last4F : r.Last5F;
      // Last part minus first part, in seconds: 345 and 352 tenths give 0.7, a positive value
      // meaning the slower finish. A 0 on either side means the part is unknown, and the field
      // stays empty.
      return first != 0 && last != 0 ? FloatToSigned1((last - first) / 10.0) : std::string();
    }
    case 64: {
      const int v = TanaHosei9(r);
      return v > 0 ? std::to_string(v) : std::string();
    }
    case 65:
      return QuoteCsvField(OutScreenText(r, item, ctx));
    case 68: {
      std::vector<std::string> f;
      for (int s = 1; s <= 3; ++s) f.push_back(r.Ninki[s] > 0 ? StrFormat("%1d", r.Ninki[s]) : "");
      return JoinFields(f, sep);
    }
    case 71:
      // A gap of 0 is a real value here; only a negative one means there is none.
      return r.AgariGap >= 0 ? Tenths31(r.AgariGap) : std::string();
    case 72:
      return QuoteCsvField(
          CourseGroupLabelsText(CourseGroupsOfCourse(RaceIdOf(r), r.Kyori, r.TrackCode)));
    case 73: {
      const std::string codes = CourseGroupsOfCourse(RaceIdOf(r), r.Kyori, r.TrackCode);
      // A lone separator stands for two empty fields, the number of groups and the name.
      if (codes.size() < 4) return std::string(1, sep);
      // Four bytes make one group, so 12 bytes of codes give a count of 3, followed by the first
      // group's name only.
      return std::to_string(codes.size() / 4) + sep +
             QuoteCsvField(CourseGroupInfo(codes.substr(0, 4), 0));
    }
    case 81:
    case 82:
    case 83:
      return ExtShown(r, item, ctx) ? ExtText(r, item, ctx, 1) : std::string();
    default:
      break;
  }
  if (item >= 84 && item <= 95) {
    // The index is below 0 when a short race has no such lap: item 90 at 1000 m gives -1. Both
    // bounds are therefore checked before Lap is read.
    const int k = TanaLapIndexOf(r, item);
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
  return OutScreenText(r, item, ctx);
}

// Names the columns that TanaCsvValue fills. A multi-field item returns all its names in one
// comma-joined string; an item without a name of its own takes its list header.
std::string TanaCsvItemName(int item) {
  switch (item) {
    case 4:
      return SJ(u8"馬場状態");
    case 5:
      return SJ(u8"頭数");
    case 8:
      return SJ(u8"1着入線馬名");
    case 9:
      return SJ(u8"1-2着差");
    case 10:
      return SJ(u8"2着タイム");
    case 11:
      return SJ(u8"2-3着差");
    case 12:
      return SJ(u8"3着タイム");
    case 13:
      return SJ(u8"基準タイム");
    case 14:
      return SJ(u8"連対平均");
    case 15:
      return SJ(u8"1～3着平均");
    case 16:
      return SJ(u8"1～5着平均");
    case 17:
      return SJ(u8"2～5着平均");
    case 18:
      return SJ(u8"2着～25%平均");
    case 19:
      return SJ(u8"全馬平均");
    case 30:
      return SJ(u8"最速3F");
    case 39:
      return SJ(u8"レースID(新)");
    case 49:
      return SJ(u8"1着決手,2着決手,3着決手");
    case 50:
      return SJ(u8"1着1角,1着2角,1着3角,1着4角");
    case 51:
      return SJ(u8"2着1角,2着2角,2着3角,2着4角");
    case 52:
      return SJ(u8"3着1角,3着2角,3着3角,3着4角");
    case 58:
      return "Lap1,Lap2,Lap3,Lap4,Lap5,Lap6,Lap7,Lap8,Lap9,Lap10,Lap11,Lap12,Lap13,Lap14,Lap15,"
             "Lap16,Lap17,Lap18,Lap19,Lap20";
    case 68:
      return SJ(u8"1着人,2着人,3着人");
    case 73:
      return SJ(u8"コースグループ数,コースグループ名");
    default:
      break;
  }
  if (item >= 99 && item <= 106) {
    const int n = item - 98;
    // Item 100 gives n = 2 and thus 1着馬印2,2着馬印2,3着馬印2.
    return StrFormat("1%s%d,2%s%d,3%s%d", SJ(u8"着馬印").c_str(), n, SJ(u8"着馬印").c_str(), n,
                     SJ(u8"着馬印").c_str(), n);
  }
  return TanaItemTitle(item);
}

}  // namespace zelq
