// The HTML cells of the card analysis's screen image whose tag, colours or
// text the page gives apart from the grid: the blinker, the previous run's
// popularity, order and margin, the place odds, the codes, counts, dates and
// ratios. aden_html_list_cells.cpp builds those of the check lists and the
// changes since the previous run. aden_html_cells.cpp asks here before it
// falls back to the grid's cell.

#include <algorithm>
#include <functional>
#include <iterator>

#include "foundation/blank_text.h"
#include "foundation/code_colors.h"
#include "foundation/course_flags.h"
#include "foundation/horse_codes.h"
#include "foundation/html_pieces.h"
#include "foundation/number_parse.h"
#include "foundation/output_ids.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/analysis/card_analysis/aden_html_cell_parts.h"
#include "screens/analysis/card_analysis/aden_screen_image.h"

namespace zelq {
namespace {

std::string AhtBlinker(const CardAnalysis& a, const TADen& d) {
  std::string text(TrimBlanks(std::string_view(&d.Blinker, 1)));
  std::string_view font = "blue", back;
  const bool blinker = text == "B";
  if (!blinker && d.PrevBlinker == 2) {
    text = SJ(u8"前");
    font = {};
  }
  if (a.CardSource == kAdenDayList || a.CardSource == kAdenEntryList) {
    if (blinker && d.PrevBlinker == 1) {
      back = "#00FFFF";
      text = "B*";
    } else if (!blinker && d.PrevBlinker == 2) {
      back = "#00FF00";
    }
  }
  return HtmlCell(AdenHtmlOrBlank(text), 2, font, 0, 0, back);
}

}  // namespace

bool AdenHtmlTableCell(const CardAnalysis& a, const TADen& d, int x, const AdenCellOptions& o,
                       const std::function<std::string()>& textOf, std::string* out) {
  if (AdenHtmlListOrChangeCell(a, d, x, o, textOf, out)) return true;
  static constexpr int kItems[] = {7,   31,  32,  33,  35,  40,  52,  62,  64,  65,  68,  71,  82,
                                   89,  90,  91,  92,  99,  107, 109, 110, 119, 121, 122, 123, 127,
                                   159, 160, 163, 166, 167, 168, 169, 171, 172, 173, 177, 182, 198,
                                   200, 201, 210, 211, 212, 219, 93,  197, 164, 170};
  if (std::find(std::begin(kItems), std::end(kItems), x) == std::end(kItems)) return false;
  const std::string text = textOf();
  const HtmlCellTags& t = HtmlTags();
  switch (x) {
    case 7:
      *out = AhtBlinker(a, d);
      return true;
    case 31:
      *out =
          HtmlCell(d.PrevPop == 0 ? AdenHtmlBlank() : StrFormat(SJ(u8"%2d人").c_str(), d.PrevPop),
                   13, {}, 0, 0, AdenHtmlRank(d.PrevPop));
      return true;
    case 32:
      *out = HtmlCell(AdenHtmlOrBlank(text), 13, {}, 0, 0, AdenHtmlRank(d.PrevOrder));
      return true;
    case 33:
      *out = HtmlCell(AdenHtmlOrBlank(text), 13, {}, 0, 0, d.PrevArrival == 1 ? "yellow" : "");
      return true;
    case 177:
      *out = TrimBlanks(text).empty() ? AdenHtmlEmpty()
                                      : HtmlCell(text, 3, {}, 0, 0, AdenHtmlRank(d.PrevAgariRank));
      return true;
    case 182:
    case 198:
      *out = HtmlCell(AdenHtmlOrBlank(text), 13, {}, 0, 0,
                      AdenHtmlRank(x == 182 ? d.MiningRank : d.TaisenRank));
      return true;
    case 35:
      *out = AdenHtmlTagged(t.HtmlTdNowrap, TrimBlanks(text).empty() ? SJ(u8"初") : text);
      return true;
    case 40:
      *out = t.HtmlTdNowrap + HtmlEscape(AdenHtmlOrBlank(text)) + " </TD>";
      return true;
    case 68:
    case 89:
    case 90:
    case 91:
    case 92:
    case 123:
      *out = TrimBlanks(text).empty() ? AdenHtmlEmpty() : AdenHtmlTagged(t.HtmlTdRight, text);
      return true;
    case 160: {
      if (d.PrevFutan == 0) {
        *out = AdenHtmlEmpty();
        return true;
      }
      const int diff = d.Futan - d.PrevFutan;
      *out = HtmlCell(AdenHtmlOrBlank(text), 3, diff < -19 ? "blue" : (diff > 19 ? "red" : ""));
      return true;
    }
    case 163:
      *out = TrimBlanks(text).empty()
                 ? AdenHtmlEmpty()
                 : HtmlCell(text, 12, d.PrevGoing == 3 || d.PrevGoing == 4 ? "blue" : "");
      return true;
    case 166:
    case 167:
      *out = TrimBlanks(text).empty() ? AdenHtmlEmpty() : AdenHtmlTagged(t.HtmlTdNowrapRight, text);
      return true;
    case 210:
      *out = d.Kyumei == 0 ? AdenHtmlEmpty()
                           : AdenHtmlTagged(t.HtmlTdNowrapCenter,
                                            StrFormat(SJ(u8"%1d戦目").c_str(), d.Kyumei));
      return true;
    case 219: {
      if (TrimBlanks(text).empty()) {
        *out = AdenHtmlEmpty();
        return true;
      }
      const int diff = d.Entries - d.PrevRunners;
      *out = HtmlCell(text, 10, diff < 0 ? "blue" : (diff > 0 ? "red" : ""));
      return true;
    }
    case 93:
    case 197: {
      const bool mining = x == 93;
      const int rank = mining ? d.MiningRank : d.TaisenRank;
      if (!(mining ? a.MiningLoaded : a.TaisenLoaded)) {
        *out = HtmlCell(AdenHtmlBlank(), 13);
      } else if (rank == 0) {
        *out = HtmlCell(AdenHtmlBlank(), 13, {}, 0, 0, "silver");
      } else {
        *out = HtmlCell(mining ? StrFormat("%4.2f (%2d)", d.MiningTime / 100.0, rank)
                               : StrFormat("%4.1f (%2d)", d.TaisenScore / 10.0, rank),
                        13, {}, 0, 0, AdenHtmlRank(rank));
      }
      return true;
    }
    case 164: {
      if (d.PrevDistance == 0) {
        *out = AdenHtmlEmpty();
        return true;
      }
      const int place = StrToIntZ(PartOf(d.PrevRaceId, race_id::Place));
      const bool same = place == StrToIntZ(d.Place);
      *out = HtmlCell((same ? SJ(u8"＝") : SJ(u8"×")) + PlaceName(place), 12, {}, 0, 0,
                      same ? "#FFFF80" : "");
      return true;
    }
    case 170: {
      if (d.PrevDistance == 0) {
        *out = AdenHtmlEmpty();
        return true;
      }
      const int before = d.PrevCourse & 3, now = d.Course & 3;
      std::string_view back;
      if (before == 1 && now == 0) {
        back = "#80FFFF";
      } else if (before == 0 && now == 1) {
        back = "#FFC0C0";
      } else if ((before >= 2) != (now >= 2)) {
        back = "#FFFF80";
      }
      *out = HtmlCell(std::string(SurfaceLetterJ(d.PrevCourse)) + SJ(u8"→") +
                          std::string(SurfaceLetterJ(d.Course)),
                      12, {}, 0, 0, back);
      return true;
    }
    case 52:
      *out = AdenHtmlTagged(t.HtmlTdNowrapRight,
                            d.PlaceOddsLow == 0 ? AdenHtmlBlank()
                                                : StrFormat("%3.1f-%5.1f", d.PlaceOddsLow / 10.0,
                                                            d.PlaceOddsHigh / 10.0));
      return true;
    case 62:
      *out = AdenHtmlTagged(t.HtmlTdNowrapRight, text);
      return true;
    case 82:
      *out = AdenHtmlTagged(t.HtmlTdNowrap, text);
      return true;
    case 64:
    case 65: {
      const std::string code =
          x == 64 ? KisiCodeForText(d.Kisi.KCCode) : ChokCodeForText(d.Chok.KCCode);
      *out = "<TD>" + HtmlEscape(AdenHtmlOrBlank(code)) + " </TD>";
      return true;
    }
    case 168:
    case 169:
      *out = "<TD>" + HtmlEscape(text) + "</TD>";
      return true;
    case 71:
      *out = d.Chok.KCCode < 1 ? AdenHtmlEmpty()
                               : HtmlCell(ShozokuName(d.Chok.KCArea), 12, {}, 0,
                                          static_cast<int>(ShozokuColor(d.Chok.KCArea)));
      return true;
    case 99:
      *out = TrimBlanks(text).empty() ? AdenHtmlEmpty() : HtmlCell(text, 12, "green");
      return true;
    case 107:
    case 109: {
      const int n = x == 107 ? d.ChokTasu : d.OwnerTasu;
      *out = n == 0 ? AdenHtmlEmpty()
                    : AdenHtmlTagged(t.HtmlTdNowrapRight, StrFormat(SJ(u8"%1d頭").c_str(), n + 1));
      return true;
    }
    case 110:
      *out = TrimBlanks(text).empty() ? AdenHtmlEmpty() : AdenHtmlTagged(t.HtmlTdCenter, text);
      return true;
    case 119: {
      const int md = StrToIntZ(d.MonthDay);
      *out = AdenHtmlTagged(t.HtmlTdNowrapRight,
                            StrFormat(SJ(u8"%2d月%2d日").c_str(), md / 100, md % 100));
      return true;
    }
    case 121:
      *out = HtmlCell(SexName(d.Sex), 0, {}, 0, static_cast<int>(SexFontColor(d.Sex)));
      return true;
    case 122:
      *out = HtmlCell(AdenHtmlOrBlank(text), 2);
      return true;
    case 127:
      *out = text == SJ(u8"替") ? "<TD>" + text + "</TD>" : AdenHtmlEmpty();
      return true;
    case 159:
      *out =
          TrimBlanks(text).empty() ? AdenHtmlEmpty() : AdenHtmlTagged(t.HtmlTdNowrapCenter, text);
      return true;
    case 171:
    case 200:
    case 201:
      *out = TrimBlanks(text).empty()
                 ? AdenHtmlEmpty()
                 : AdenHtmlTagged(x == 171 ? t.HtmlTdNowrapRight : t.HtmlTdRight, text + "%");
      return true;
    case 172:
      *out = d.PlacePop == 0
                 ? AdenHtmlEmpty()
                 : HtmlCell(StrFormat("%d", d.PlacePop), 2, {}, 0, 0, AdenHtmlRank(d.PlacePop));
      return true;
    case 173:
      *out = TrimBlanks(text).empty() ? AdenHtmlEmpty() : AdenHtmlTagged(t.HtmlTdNowrap, text);
      return true;
    case 211: {
      const auto& c = d.Chaku[kChakuAll];
      *out = AdenHtmlTagged(t.HtmlTdRight, StrFormat("%d", c[0] + c[1] + c[2] + c[3]));
      return true;
    }
    case 212:
      *out = TrimBlanks(text).empty() ? AdenHtmlEmpty() : HtmlCell(text, 10, "blue");
      return true;
    default:
      return false;
  }
}

}  // namespace zelq
