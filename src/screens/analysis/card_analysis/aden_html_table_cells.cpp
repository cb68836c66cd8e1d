// The HTML cells of the card analysis's screen image whose tag, colours or
// text the page gives apart from the grid: the blinker, the previous run's
// popularity, order and margin, the place odds, the codes, counts, dates and
// ratios, the check lists' colours and the warnings against the previous
// run. aden_html_cells.cpp asks here before it falls back to the grid's cell.

#include <algorithm>
#include <array>
#include <functional>
#include <iterator>

#include "foundation/blank_text.h"
#include "foundation/class_code.h"
#include "foundation/code_colors.h"
#include "foundation/course_flags.h"
#include "foundation/course_table.h"
#include "foundation/date_texts.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/html_pieces.h"
#include "foundation/mark_colors.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/output_ids.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/running_style.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/analysis/card_analysis/aden_extract.h"
#include "screens/analysis/card_analysis/aden_item_text.h"
#include "screens/analysis/card_analysis/aden_screen_image.h"
#include "store/ck_colors.h"
#include "userdata/check_lists_names.h"

namespace zelq {
namespace {

std::string AhtBlank() { return SJ(u8"　"); }
std::string AhtEmpty() { return "<TD>" + AhtBlank() + "</TD>"; }
std::string AhtOrBlank(std::string_view text) {
  return TrimBlanks(text).empty() ? AhtBlank() : std::string(text);
}
std::string AhtTagged(const std::string& open, std::string_view text) {
  return open + HtmlEscape(text) + "</TD>";
}
// Ranks 1 to 3 on yellow, aqua and lime.
std::string_view AhtRank(int rank) {
  return Top3HtmlColor(static_cast<std::uint8_t>(std::clamp(rank, 0, 255)), "");
}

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
  return HtmlCell(AhtOrBlank(text), 2, font, 0, 0, back);
}

// A check list's colour as a cell background: 0 (none) for a name that is
// not listed, so the cell keeps the page's background.
int AhtListBack(Color (*colourOr)(std::string_view, int), std::string_view name) {
  return static_cast<int>(colourOr(name, 0));
}

// The class against the previous run's, when the previous runs are read.
int AhtClassBack(const CardAnalysis& a, const TADen& d) {
  if (!a.ZenLoaded || d.PrevDistance == 0) return 0;
  return static_cast<int>(ClassChangeColor(d.ClassCode, d.PrevClass, 2));
}

std::string AhtInterval(const TADen& d, const AdenCellOptions& o) {
  const int v = d.Interval;
  if (v < 0) return HtmlCell(SJ(u8"不明"), 13);
  const int low = std::min(o.layoffWeeks, o.longLayoffWeeks);
  const int high = std::max(o.layoffWeeks, o.longLayoffWeeks);
  if (v >= high) return HtmlCell(StrFormat("%1d", v), 13, {}, 0, 0, "red");
  if (v >= low) return HtmlCell(StrFormat("%1d", v), 13, {}, 0, 0, "lime");
  if (v == 1) return HtmlCell(SJ(u8"連闘"), 13, {}, 0, 0, "yellow");
  if (v == 0) return HtmlCell(SJ(u8"初走"), 13, {}, 0, 0, "aqua");
  return HtmlCell(StrFormat("%1d", v), 13);
}

// The jockey's or trainer's birth date and age on the race day; a birthday
// on the day is yellow, one in the week before it aqua.
std::string AhtBirth(const CardAnalysis& a, const TADen& d, const KCRecord& r,
                     std::string_view text) {
  const std::string birth(r.KCBirthDate.view());
  if (birth == "00000000") return HtmlCell(SJ(u8"不明"), 10);
  const int gap = BirthdayGap(a.YearYY, birth, d.MonthDay);
  return HtmlCell(AhtOrBlank(text), 10, {}, 0, 0,
                  gap == 0 ? "yellow" : (gap >= 1 && gap <= 7 ? "aqua" : ""));
}

std::string AhtEntries(const CardAnalysis& a, const TADen& d) {
  const int gate = FullGateCount(RaceKeyToRaceId(AdenRaceKey(a, d), d.MonthDay), d.Distance,
                                 d.TrackCode, d.Grade, a.TurfCourseDivOf(d.Place, d.Course));
  if (gate == 0) return HtmlCell(StrFormat(SJ(u8"%1d/不明").c_str(), d.Entries), 2);
  // On the entries list a full gate means a ballot; on a drawn card it is full.
  const bool warn = a.CardSource == 1 ? gate >= d.Entries : d.Entries >= gate;
  return HtmlCell(StrFormat("%1d/%1d", d.Entries, gate), 2, {}, 0, 0,
                  !warn ? "" : (a.CardSource == 1 ? "#00FF00" : "#FFFF80"));
}

std::string AhtDistanceChange(const TADen& d) {
  if (d.PrevDistance == 0) return AhtEmpty();
  const int diff = d.Distance - d.PrevDistance;
  std::string text = IntToSignedStr(diff);
  if ((d.PrevCourse & 3) != (d.Course & 3)) {
    static constexpr const char* kSurface[] = {"T", "D", "S", "S"};
    text += kSurface[d.PrevCourse & 3];
  }
  return HtmlCell(text, 13, {}, 0, 0, diff > 200 ? "#FFC0C0" : (diff < -200 ? "#80FFFF" : ""));
}

// The running style of the previous run from its corners.
int AhtStyle(const TADen& d) {
  return static_cast<int>(
      CalcKyakusitu(d.PrevCorner[1], d.PrevCorner[2], d.PrevCorner[3], d.PrevRunners));
}

std::string AhtStyleCell(const TADen& d) {
  if (d.PrevRunners == 0) return AhtEmpty();
  static const std::array<std::string, 6> kWords{SJ(u8"逃げ"), SJ(u8"先行"), SJ(u8"中団"),
                                                 SJ(u8"後方"), SJ(u8"ﾏｸﾘ"),  SJ(u8"不明")};
  const int s = std::clamp(AhtStyle(d), 0, 5);
  const std::string_view font =
      s == 0 ? "red" : (s == 1 || s == 4 ? "blue" : (s == 5 ? "silver" : ""));
  return HtmlCell(kWords[static_cast<size_t>(s)], 12, font);
}

std::string AhtRatio(const TADen& d) {
  if (d.WinProb <= 0 || d.PlaceProb <= 0) return AhtEmpty();
  Color font = 0;
  auto back = static_cast<Color>(Shared().MainWindow.BackColor);
  SetRatioCellColors(font, back, d.PlaceProb, d.WinProb);
  return HtmlCell(StrFormat("%3.1f%%", d.PlaceProb / d.WinProb * 100), 13, {},
                  static_cast<int>(back), static_cast<int>(font));
}

// The cells of the check lists and of the changes since the previous run.
bool AhtListOrChangeCell(const CardAnalysis& a, const TADen& d, int x, const AdenCellOptions& o,
                         const std::function<std::string()>& textOf, std::string* out) {
  switch (x) {
    case 22:
      *out = HtmlCell(AhtOrBlank(textOf()), 10, {}, AhtListBack(CheckOwnerColorOr, d.Owner));
      return true;
    case 23:
      *out = HtmlCell(AhtOrBlank(textOf()), 10, {}, AhtListBack(CheckBreederColorOr, d.Breeder));
      return true;
    case 24:
    case 26:
    case 215:
    case 216: {
      const std::string& n = x == 24    ? d.Father
                             : x == 26  ? d.MotherFather
                             : x == 215 ? d.FatherMotherFather
                                        : d.MotherMotherFather;
      *out = HtmlCell(AhtOrBlank(n), 10, {}, AhtListBack(CheckKettoColorOr, n));
      return true;
    }
    case 25:
      *out = HtmlCell(AhtOrBlank(d.Mother), 10, {}, AhtListBack(CheckKettoColorIfOnOr, d.Mother));
      return true;
    case 79:
    case 80:
    case 217:
    case 218: {
      const std::string& n = x == 79    ? d.Father
                             : x == 80  ? d.MotherFather
                             : x == 217 ? d.FatherMotherFather
                                        : d.MotherMotherFather;
      const std::string text = CheckKettoType(n) > 98 ? AhtBlank() : AhtOrBlank(textOf());
      *out = HtmlCell(text, 10, {}, AhtListBack(CheckKettoColorOr, n));
      return true;
    }
    case 174:
    case 214: {
      const bool owner = x == 174;
      const int type = owner ? CheckOwnerType(d.Owner) : CheckBreederType(d.Breeder);
      *out = HtmlCell(type > 98 ? AhtBlank() : AhtOrBlank(textOf()), 10, {},
                      owner ? AhtListBack(CheckOwnerColorOr, d.Owner)
                            : AhtListBack(CheckBreederColorOr, d.Breeder));
      return true;
    }
    case 28:
      *out = AhtInterval(d, o);
      return true;
    case 29:
    case 30:
      *out = AhtBirth(a, d, x == 29 ? d.Kisi : d.Chok, textOf());
      return true;
    case 49: {
      const int back = AhtClassBack(a, d);
      *out = back == 0 ? AhtTagged(HtmlTags().HtmlTdNowrap, textOf())
                       : HtmlCell(AhtOrBlank(textOf()), 12, {}, back);
      return true;
    }
    case 67:
      *out = d.PrevDistance == 0
                 ? AhtEmpty()
                 : HtmlCell(ClassShortText(d.PrevClass, d.PrevCourse), 12, {}, AhtClassBack(a, d));
      return true;
    case 54: {
      std::string text = textOf();
      if (a.ZenLoaded && a.IsFirstRunAfterTransfer(AdenRunnerIndex(a, d))) {
        if (TrimBlanks(text).empty()) text = SJ(u8"転厩初戦");
        *out = HtmlCell(text, 10, "black", 0, 0, "#00FFFF");
      } else {
        *out = HtmlCell(AhtOrBlank(text), 10);
      }
      return true;
    }
    case 157:
      *out = AhtEntries(a, d);
      return true;
    case 165:
      *out = AhtDistanceChange(d);
      return true;
    case 70:
      *out = AhtStyleCell(d);
      return true;
    case 213: {
      if (d.PrevRunners == 0) {
        *out = AhtEmpty();
        return true;
      }
      const int s = AhtStyle(d);
      *out =
          HtmlCell(AhtOrBlank(textOf()), 12, s == 1 || s == 4 ? "blue" : (s == 5 ? "silver" : ""),
                   0, 0, s == 0 ? "#00FFFF" : "");
      return true;
    }
    case 199: {
      const int votes = AdenVoteOrderCached(a, d);
      if (votes == -1) {
        *out = HtmlCell(SJ(u8"不明"), 13, "gray");
      } else {
        *out = HtmlCell(votes == 0 ? std::string() : StrFormat(SJ(u8"%1d回").c_str(), votes), 13,
                        {}, 0, 0, votes > 1 ? "#FFFF80" : "");
      }
      return true;
    }
    case 202:
      *out = AhtRatio(d);
      return true;
    case 220: {
      const int n = StrToIntZ(PartOf(d.PrevRaceId, race_id::Umaban));
      if (n < 1) {
        *out = AhtEmpty();
      } else if (o.umaColor && d.PrevWaku != 0) {
        // Bracket 2 is black: paint a zero background, as the bracket items do.
        *out = HtmlCell(StrFormat("%d", n), 102, {}, static_cast<int>(WakuColor(d.PrevWaku)),
                        static_cast<int>(WakuFontColor(d.PrevWaku)));
      } else {
        *out = HtmlCell(StrFormat("%d", n), 2);
      }
      return true;
    }
    case 103:
    case 104: {
      const KCRecord& r = x == 103 ? d.Kisi : d.Chok;
      *out = HtmlCell(BracketNumberText(r.KCCheck), 12, {},
                      static_cast<int>(GetCKColorDef(r.KCCode, x == 103 ? 0 : 1)));
      return true;
    }
    default:
      return false;
  }
}

}  // namespace

bool AdenHtmlTableCell(const CardAnalysis& a, const TADen& d, int x, const AdenCellOptions& o,
                       const std::function<std::string()>& textOf, std::string* out) {
  if (AhtListOrChangeCell(a, d, x, o, textOf, out)) return true;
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
      *out = HtmlCell(d.PrevPop == 0 ? AhtBlank() : StrFormat(SJ(u8"%2d人").c_str(), d.PrevPop), 13,
                      {}, 0, 0, AhtRank(d.PrevPop));
      return true;
    case 32:
      *out = HtmlCell(AhtOrBlank(text), 13, {}, 0, 0, AhtRank(d.PrevOrder));
      return true;
    case 33:
      *out = HtmlCell(AhtOrBlank(text), 13, {}, 0, 0, d.PrevArrival == 1 ? "yellow" : "");
      return true;
    case 177:
      *out = TrimBlanks(text).empty() ? AhtEmpty()
                                      : HtmlCell(text, 3, {}, 0, 0, AhtRank(d.PrevAgariRank));
      return true;
    case 182:
    case 198:
      *out =
          HtmlCell(AhtOrBlank(text), 13, {}, 0, 0, AhtRank(x == 182 ? d.MiningRank : d.TaisenRank));
      return true;
    case 35:
      *out = AhtTagged(t.HtmlTdNowrap, TrimBlanks(text).empty() ? SJ(u8"初") : text);
      return true;
    case 40:
      *out = t.HtmlTdNowrap + HtmlEscape(AhtOrBlank(text)) + " </TD>";
      return true;
    case 68:
    case 89:
    case 90:
    case 91:
    case 92:
    case 123:
      *out = TrimBlanks(text).empty() ? AhtEmpty() : AhtTagged(t.HtmlTdRight, text);
      return true;
    case 160: {
      if (d.PrevFutan == 0) {
        *out = AhtEmpty();
        return true;
      }
      const int diff = d.Futan - d.PrevFutan;
      *out = HtmlCell(AhtOrBlank(text), 3, diff < -19 ? "blue" : (diff > 19 ? "red" : ""));
      return true;
    }
    case 163:
      *out = TrimBlanks(text).empty()
                 ? AhtEmpty()
                 : HtmlCell(text, 12, d.PrevGoing == 3 || d.PrevGoing == 4 ? "blue" : "");
      return true;
    case 166:
    case 167:
      *out = TrimBlanks(text).empty() ? AhtEmpty() : AhtTagged(t.HtmlTdNowrapRight, text);
      return true;
    case 210:
      *out = d.Kyumei == 0
                 ? AhtEmpty()
                 : AhtTagged(t.HtmlTdNowrapCenter, StrFormat(SJ(u8"%1d戦目").c_str(), d.Kyumei));
      return true;
    case 219: {
      if (TrimBlanks(text).empty()) {
        *out = AhtEmpty();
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
        *out = HtmlCell(AhtBlank(), 13);
      } else if (rank == 0) {
        *out = HtmlCell(AhtBlank(), 13, {}, 0, 0, "silver");
      } else {
        *out = HtmlCell(mining ? StrFormat("%4.2f (%2d)", d.MiningTime / 100.0, rank)
                               : StrFormat("%4.1f (%2d)", d.TaisenScore / 10.0, rank),
                        13, {}, 0, 0, AhtRank(rank));
      }
      return true;
    }
    case 164: {
      if (d.PrevDistance == 0) {
        *out = AhtEmpty();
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
        *out = AhtEmpty();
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
      *out = AhtTagged(t.HtmlTdNowrapRight, d.PlaceOddsLow == 0
                                                ? AhtBlank()
                                                : StrFormat("%3.1f-%5.1f", d.PlaceOddsLow / 10.0,
                                                            d.PlaceOddsHigh / 10.0));
      return true;
    case 62:
      *out = AhtTagged(t.HtmlTdNowrapRight, text);
      return true;
    case 82:
      *out = AhtTagged(t.HtmlTdNowrap, text);
      return true;
    case 64:
    case 65: {
      const std::string code =
          x == 64 ? KisiCodeForText(d.Kisi.KCCode) : ChokCodeForText(d.Chok.KCCode);
      *out = "<TD>" + HtmlEscape(AhtOrBlank(code)) + " </TD>";
      return true;
    }
    case 168:
    case 169:
      *out = "<TD>" + HtmlEscape(text) + "</TD>";
      return true;
    case 71:
      *out = d.Chok.KCCode < 1 ? AhtEmpty()
                               : HtmlCell(ShozokuName(d.Chok.KCArea), 12, {}, 0,
                                          static_cast<int>(ShozokuColor(d.Chok.KCArea)));
      return true;
    case 99:
      *out = TrimBlanks(text).empty() ? AhtEmpty() : HtmlCell(text, 12, "green");
      return true;
    case 107:
    case 109: {
      const int n = x == 107 ? d.ChokTasu : d.OwnerTasu;
      *out = n == 0 ? AhtEmpty()
                    : AhtTagged(t.HtmlTdNowrapRight, StrFormat(SJ(u8"%1d頭").c_str(), n + 1));
      return true;
    }
    case 110:
      *out = TrimBlanks(text).empty() ? AhtEmpty() : AhtTagged(t.HtmlTdCenter, text);
      return true;
    case 119: {
      const int md = StrToIntZ(d.MonthDay);
      *out =
          AhtTagged(t.HtmlTdNowrapRight, StrFormat(SJ(u8"%2d月%2d日").c_str(), md / 100, md % 100));
      return true;
    }
    case 121:
      *out = HtmlCell(SexName(d.Sex), 0, {}, 0, static_cast<int>(SexFontColor(d.Sex)));
      return true;
    case 122:
      *out = HtmlCell(AhtOrBlank(text), 2);
      return true;
    case 127:
      *out = text == SJ(u8"替") ? "<TD>" + text + "</TD>" : AhtEmpty();
      return true;
    case 159:
      *out = TrimBlanks(text).empty() ? AhtEmpty() : AhtTagged(t.HtmlTdNowrapCenter, text);
      return true;
    case 171:
    case 200:
    case 201:
      *out = TrimBlanks(text).empty()
                 ? AhtEmpty()
                 : AhtTagged(x == 171 ? t.HtmlTdNowrapRight : t.HtmlTdRight, text + "%");
      return true;
    case 172:
      *out = d.PlacePop == 0
                 ? AhtEmpty()
                 : HtmlCell(StrFormat("%d", d.PlacePop), 2, {}, 0, 0, AhtRank(d.PlacePop));
      return true;
    case 173:
      *out = TrimBlanks(text).empty() ? AhtEmpty() : AhtTagged(t.HtmlTdNowrap, text);
      return true;
    case 211: {
      const auto& c = d.Chaku[kChakuAll];
      *out = AhtTagged(t.HtmlTdRight, StrFormat("%d", c[0] + c[1] + c[2] + c[3]));
      return true;
    }
    case 212:
      *out = TrimBlanks(text).empty() ? AhtEmpty() : HtmlCell(text, 10, "blue");
      return true;
    default:
      return false;
  }
}

}  // namespace zelq
