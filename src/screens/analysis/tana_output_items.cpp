// The values of the race list's items in the screen-image outputs: the
// formatted text, the CSV fields and the HTML cells of one row and item.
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
#include "userdata/course_groups.h"
#include "userdata/external_index_format.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_race.h"

namespace zelq {

namespace {

constexpr int kItemWinner = 8;
constexpr int kExtShown = -999996;  // values at or below this are none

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

std::string OutScreenText(const TanaRec& r, int item, const TanaCellContext& ctx) {
  const TanaCell c = TanaCellOf(r, item, ctx, TanaItemComments(r, item));
  if (c.kind != TanaCellKind::kPieces) return c.text;
  std::string text;
  for (const TanaPiece& p : c.pieces) text += p.text;
  return text;
}

std::string Date6(const TanaRec& r) { return r.RaceKey.substr(2, 2) + r.MonthDay; }
std::string RaceIdOf(const TanaRec& r) { return RaceKeyToRaceId(r.RaceKey, r.MonthDay); }

bool ExtShown(const TanaRec& r, int item, const TanaCellContext& ctx) {
  return ctx.extLoaded && r.ExtValue > kExtShown && (item != 83 || r.ExtValue2 > kExtShown);
}

// The race mark's text part (characters 3-6), empty when no mark is set.
std::string RaceMarkPart(const TanaRec& r, int item, int* code = nullptr) {
  const std::string mark = GetRaceMark(r.RaceKey, TanaRaceMarkKind(item));
  if (mark.size() < 2 || mark[0] == ' ') return {};
  if (code != nullptr) *code = CodeCharToInt(mark[1]);
  return mark.size() > 2 ? mark.substr(2, 4) : std::string();
}

// The positive values items 33-37, 74, 75, 78-80 and 96-98 write; 0 none.
double PositiveValue(const TanaRec& r, int item) {
  switch (item) {
    case 33:
      return r.Ave3F;
    case 34:
      return r.Ave3FTop3;
    case 35:
      return r.Ave3FAll;
    case 36:
      return r.Ave3FDiff;
    case 37:
      return r.Ave3FRatio;
    case 74:
      return r.AgariAveAll;
    case 75:
      return r.AgariAve3;
    case 78:
    case 79:
    case 80:
      return TanaSlotAve3F(r, item - 77).value_or(0);
    case 96:
      return r.Time1 > 0 && r.Kyori > 0 ? static_cast<double>(r.Time1) / r.Kyori * 20 : 0;
    case 97:
      return r.Time1 > 0 && r.Kyori > 0 ? static_cast<double>(r.Kyori) / r.Time1 * 10 : 0;
    case 98:
      return r.Time1 > 0 && r.Kyori > 0 ? static_cast<double>(r.Kyori) / r.Time1 * 36 : 0;
    default:
      return 0;
  }
}

int StyleOf(const TanaRec& r, int slot) {
  return CalcKyakusitu(r.Corner[slot][1], r.Corner[slot][2], r.Corner[slot][3], r.Tosu);
}

const char* StyleFont(int style) {
  if (style == kKyakusituNige) return "red";
  if (style == kKyakusituSenko || style == kKyakusituMakuri) return "blue";
  return "";
}

bool KnownTenths(int tenths) { return tenths >= 1 && tenths <= 998; }

std::string Tenths31(int tenths) { return StrFormat("%3.1f", tenths / 10.0); }

// The empty position of the corner and popularity cells.
std::string EmptyPosition() {
  return Vlm().TextOut.EnvFlag.IsOn(17) ? SJ(u8"　") : std::string("  ");
}

std::string JoinFields(const std::vector<std::string>& fields, char sep) {
  std::string out;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) out += sep;
    out += fields[i];
  }
  return out;
}

std::string TdOf(const std::string& opener, std::string_view value) {
  return opener + HtmlEscape(value) + "</TD>";
}

const std::string& OutEmptyCell() {
  static const std::string cell = "<TD>" + SJ(u8"　") + "</TD>";
  return cell;
}

std::string ExtText(const TanaRec& r, int item, const TanaCellContext& ctx, int width) {
  if (item == 81) return FormatExtIndexValue(r.ExtValue, ctx.extType, width);
  if (item == 82) return StrFormat("%1d", r.ExtRank);
  return FormatExtIndexValue(r.ExtValue2 - r.ExtValue, ctx.extType, width);
}

}  // namespace

int TanaTextWidth(int item, int lapWidth) {
  return item == kItemWinner ? 19 : TanaItemWidth(item, lapWidth);
}

std::string TanaTextValue(const TanaRec& r, int item, const TanaCellContext& ctx, int lapWidth) {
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
      if (ExtShown(r, item, ctx)) v = OutScreenText(r, item, ctx);
      break;
    default:
      v = OutScreenText(r, item, ctx);
      break;
  }
  return StrFormat(RightItem(item) ? "%*s " : "%-*s ", w, v.c_str());
}

std::string TanaCsvValue(const TanaRec& r, int item, const TanaCellContext& ctx, char sep) {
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
    case 20:
    case 21:
    case 22:
    case 23:
    case 24:
    case 25:
    case 26:
    case 27:
    case 30:
    case 59:
    case 60: {
      const int split = TanaSplitOf(r, item);
      return KnownTenths(split) ? Tenths31(split) : std::string();
    }
    case 28:
      return QuoteCsvField(OutScreenText(r, item, ctx));
    case 58: {
      std::vector<std::string> f;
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
    case 33:
    case 34:
    case 35:
    case 36:
    case 37:
    case 74:
    case 75:
    case 78:
    case 79:
    case 80:
    case 96:
    case 97:
    case 98: {
      const double v = PositiveValue(r, item);
      return v > 0 ? StrFormat("%4.2f", v) : std::string();
    }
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
      for (const TanaPiece& p : TanaStylePieces(r)) {
        if (p.text != "-") f.push_back(p.text);
      }
      return JoinFields(f, sep);
    }
    case 50:
    case 51:
    case 52: {
      std::vector<std::string> f;
      for (const int c : r.Corner[static_cast<size_t>(item - 49)])
        f.push_back(c > 0 ? StrFormat("%1d", c) : "");
      return JoinFields(f, sep);
    }
    case 61:
    case 62:
    case 63: {
      const int first = item == 61 ? r.First3F : item == 62 ? r.First4F : r.First5F;
      const int last = item == 61 ? r.Last3F : item == 62 ? r.Last4F : r.Last5F;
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
      return r.AgariGap >= 0 ? Tenths31(r.AgariGap) : std::string();
    case 72:
      return QuoteCsvField(
          CourseGroupLabelsText(CourseGroupsOfCourse(RaceIdOf(r), r.Kyori, r.TrackCode)));
    case 73: {
      const std::string codes = CourseGroupsOfCourse(RaceIdOf(r), r.Kyori, r.TrackCode);
      if (codes.size() < 4) return std::string(1, sep);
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

std::string TanaHtmlValue(const TanaRec& r, int item, const TanaCellContext& ctx) {
  const HtmlCellTags& t = HtmlTags();
  switch (item) {
    case 0:
      return TdOf(t.HtmlTdNowrap, Date6ToDotText(Date6(r)));
    case 1:
      return TdOf(t.HtmlTdNowrap, RaceKeyText(r.RaceKey, 10));
    case 2:
      return HtmlCell(OutScreenText(r, item, ctx), 12,
                      r.RaceType == 11   ? "red"
                      : r.RaceType == 12 ? "blue"
                                         : "");
    case 3:
    case 40:
    case 65:
      return TdOf(t.HtmlTdNowrap, OutScreenText(r, item, ctx));
    case kItemWinner:
      return TdOf(t.HtmlTdNowrap, StripSpacesIfOpt(r.WinnerName, 18));
    case 4:
      return HtmlCell(OutScreenText(r, item, ctx), 2, r.Baba >= 3 ? "blue" : "");
    case 5:
      return TdOf(t.HtmlTdRight, StrFormat("%1d", r.Tosu));
    case 9:
      return TdOf(t.HtmlTdRight, Tenths31(r.Diff12));
    case 11:
      return TdOf(t.HtmlTdRight, Tenths31(r.Diff23));
    case 20:
    case 21:
    case 22:
    case 23:
    case 24:
    case 25:
    case 26:
    case 27:
    case 30:
    case 59:
    case 60: {
      const int split = TanaSplitOf(r, item);
      return KnownTenths(split) ? HtmlCell(Tenths31(split), 3) : OutEmptyCell();
    }
    case 28:
      return TdOf(t.HtmlTdNowrap, OutScreenText(r, item, ctx));
    case 58: {
      std::string cells;
      for (int k = 0; k < 20; ++k) {
        const int lap = r.Lap[static_cast<size_t>(k)];
        cells += lap > 0 ? "<TD>" + Tenths31(lap) + "</TD>" : std::string("<TD></TD>");
      }
      return cells;
    }
    case 29:
      return HtmlCell(OutScreenText(r, item, ctx), 12, {}, 0, 0,
                      r.Tenko >= 3 && r.Tenko <= 6 ? "aqua" : "");
    case 31:
    case 57: {
      const int v = item == 31 ? r.Pci3 : r.RPci;
      if (!KnownTenths(v)) return OutEmptyCell();
      return HtmlCell(Tenths31(v), 3, {}, static_cast<int>(PciColor(0, v / 10.0f)));
    }
    case 32:
    case 66:
    case 67: {
      int code = 0;
      const std::string mark = RaceMarkPart(r, item, &code);
      if (mark.empty()) return OutEmptyCell();
      return HtmlCell(mark, 112, {}, static_cast<int>(CellColorOfCode(code)),
                      static_cast<int>(CellTextColorOfCode(code)));
    }
    case 33:
    case 34:
    case 35:
    case 36:
    case 37:
    case 74:
    case 75:
    case 78:
    case 79:
    case 80:
    case 96:
    case 97:
    case 98: {
      const double v = PositiveValue(r, item);
      if (v <= 0) return OutEmptyCell();
      const int font =
          item == 34 || item == 37 ? static_cast<int>(TanaCellOf(r, item, ctx).font) : 0;
      return HtmlCell(StrFormat("%4.2f", v), 3, {}, 0, font);
    }
    case 38:
    case 53:
    case 54:
    case 55:
    case 56: {
      const std::string text = TanaCommentText(r, item);
      return "<TD>" + (text.empty() ? SJ(u8"　") : HtmlEscapeLines(text)) + "</TD>";
    }
    case 39:
      return TdOf(t.HtmlTdNowrap, RaceIdForText(RaceIdOf(r)));
    case 41:
      return HtmlCell(StrFormat("%1d", ctx.gridRow), 2, "white", 0, 0, "blue");
    case 42:
    case 43:
      return HtmlCell(OutScreenText(r, item, ctx), 2, (r.Flags & 3) == 0 ? "blue" : "");
    case 44:
      return TdOf(t.HtmlTdCenter, r.CourseKubun.empty() ? SJ(u8"　") : r.CourseKubun);
    case 45:
      return TdOf(t.HtmlTdRight, StrFormat("%1d", static_cast<int>(r.Flags)));
    case 46:
      return TdOf(t.HtmlTdRight, StrFormat("%1d", static_cast<int>(r.Class)));
    case 47:
      return TdOf(t.HtmlTdRight, StrFormat("%1d", r.RaceType));
    case 48:
      return TdOf(t.HtmlTdRight, StrFormat("%1d", r.JuryoType));
    case 49: {
      std::string markup;
      for (int s = 1; s <= 3; ++s) {
        if (s > 1) markup += "-";
        const std::vector<TanaPiece> pieces = TanaStylePieces(r);
        const std::string letter = pieces[static_cast<size_t>((s - 1) * 2)].text;
        const std::string font = StyleFont(StyleOf(r, s));
        markup += font.empty() ? HtmlEscape(letter)
                               : "<FONT COLOR=\"" + font + "\">" + HtmlEscape(letter) + "</FONT>";
      }
      return HtmlCellMarkup(markup, 10);
    }
    case 50:
    case 51:
    case 52: {
      std::string text;
      for (size_t k = 0; k < 4; ++k) {
        if (k > 0) text += "-";
        const int c = r.Corner[static_cast<size_t>(item - 49)][k];
        text += c > 0 ? StrFormat("%2.2d", c) : EmptyPosition();
      }
      return HtmlCell(text, 13, StyleFont(StyleOf(r, item - 49)));
    }
    case 61:
    case 62:
    case 63:
    case 64: {
      const std::string v = TanaCellOf(r, item, ctx).text;
      return v.empty() ? OutEmptyCell() : TdOf(t.HtmlTdRight, v);
    }
    case 68: {
      std::string text;
      for (int s = 1; s <= 3; ++s) {
        if (s > 1) text += "-";
        text += r.Ninki[s] > 0 ? StrFormat("%2.2d", r.Ninki[s]) : EmptyPosition();
      }
      return HtmlCell(text, 13);
    }
    case 71: {
      if (r.AgariGap < 0) return OutEmptyCell();
      const char* bg = r.AgariGap <= 2    ? "#ffff80"
                       : r.AgariGap <= 6  ? "#80ffff"
                       : r.AgariGap <= 10 ? "#80ff80"
                                          : "";
      return HtmlCell(StrFormat("%5.1f", r.AgariGap / 10.0), 2, {}, 0, 0, bg);
    }
    case 72:
    case 73: {
      const std::string codes = CourseGroupsOfCourse(RaceIdOf(r), r.Kyori, r.TrackCode);
      if (codes.empty()) return OutEmptyCell();
      return t.HtmlTdNowrap +
             (item == 72 ? CourseGroupLabelsHtml(codes) : CourseGroupNamesHtml(codes)) + "</TD>";
    }
    case 81:
    case 82:
    case 83: {
      if (!ExtShown(r, item, ctx)) return OutEmptyCell();
      const char* bg = r.ExtRank == 1   ? "yellow"
                       : r.ExtRank == 2 ? "aqua"
                       : r.ExtRank == 3 ? "lime"
                                        : "";
      const std::string v = item == 82 ? StrFormat("%1d", r.ExtRank) + SJ(u8"位")
                                       : ExtText(r, item, ctx, item == 81 ? 6 : 1);
      return HtmlCell(v, 13, {}, 0, 0, bg);
    }
    default:
      break;
  }
  if (item >= 84 && item <= 95) {
    const int k = TanaLapIndexOf(r, item);
    if (k < 0 || k >= kTanaLaps || !KnownTenths(r.Lap[static_cast<size_t>(k)]))
      return OutEmptyCell();
    return HtmlCell(Tenths31(r.Lap[static_cast<size_t>(k)]), 3);
  }
  if (item >= 99 && item <= 106) {
    std::string text;
    for (int s = 1; s <= 3; ++s) {
      std::string mark(TrimView(GetUmaMarkOfHorse(r.RaceKey, r.TopUmaban[s], item - 98)));
      if (mark.empty()) mark = SJ(u8"　");
      if (mark.size() == 1) mark += " ";
      text += mark;
    }
    return HtmlCell(text, 10);
  }
  // 6, 7, 10, 12-19, 69, 70: right, the screen's text.
  return TdOf(t.HtmlTdRight, OutScreenText(r, item, ctx));
}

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
    return StrFormat("1%s%d,2%s%d,3%s%d", SJ(u8"着馬印").c_str(), n, SJ(u8"着馬印").c_str(), n,
                     SJ(u8"着馬印").c_str(), n);
  }
  return TanaItemTitle(item);
}

}  // namespace zelq
