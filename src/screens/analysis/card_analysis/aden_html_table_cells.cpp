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
#include "screens/analysis/card_analysis/aden_items.h"
#include "screens/analysis/card_analysis/aden_screen_image.h"

namespace zelq {
namespace {

// Shows this run's blinker against the previous run's. "B" is blue; without it, a PrevBlinker of 2
// gives "前" in the default colour. On the day list and the entry list a change is marked too: "B"
// after a 1 becomes "B*" on aqua, and "前" gets a green background.
std::string AhtBlinker(const CardAnalysis& a, const TADen& d) {
  // The field is a single character without a terminator, so the view is given its length of 1.
  std::string text(TrimBlanks(std::string_view(&d.Blinker, 1)));
  std::string_view font = "blue", back;
  const bool blinker = text == "B";
  if (!blinker && d.PrevBlinker == 2) {
    text = SJ(u8"前");
    font = {};
  }
  // Cards from other sources keep the plain text without these marks.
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

// Asks the check list and change cells first, then builds its own. A false means that neither
// knows the item, and the caller falls back to the grid's cell.
bool AdenHtmlTableCell(const CardAnalysis& a, const TADen& d, int x, const AdenCellOptions& o,
                       const std::function<std::string()>& textOf, std::string* out) {
  if (AdenHtmlListOrChangeCell(a, d, x, o, textOf, out)) return true;
  // The items the switch below handles. A new case needs its number here as well, or the function
  // returns before reaching it; the list spares other items the cost of building their text.
  static constexpr int kItems[] = {7,   31,  32,  33,  35,  40,  52,  62,  64,  65,  68,  71,  82,
                                   89,  90,  91,  92,  99,  107, 109, 110, 119, 121, 122, 123, 127,
                                   159, 160, 163, 166, 167, 168, 169, 171, 172, 173, 177, 182, 198,
                                   200, 201, 210, 211, 212, 219, 93,  197, 164, 170};
  if (std::find(std::begin(kItems), std::end(kItems), x) == std::end(kItems)) return false;
  // Built once for all the cases below, including those that end up writing their own text.
  const std::string text = textOf();
  const HtmlCellTags& t = HtmlTags();
  switch (x) {
    case kAdenBlinker:
      *out = AhtBlinker(a, d);
      return true;
    case kAdenPrevNinki:
      *out =
          HtmlCell(d.PrevPop == 0 ? AdenHtmlBlank() : StrFormat(SJ(u8"%2d人").c_str(), d.PrevPop),
                   13, {}, 0, 0, AdenHtmlRank(d.PrevPop));
      return true;
    case kAdenPrevChakujun:
      *out = HtmlCell(AdenHtmlOrBlank(text), 13, {}, 0, 0, AdenHtmlRank(d.PrevOrder));
      return true;
    // The margin turns yellow when the horse came in first in the previous run, judged by
    // PrevArrival and not by the text.
    case kAdenPrevMargin:
      *out = HtmlCell(AdenHtmlOrBlank(text), 13, {}, 0, 0, d.PrevArrival == 1 ? "yellow" : "");
      return true;
    case kAdenPrevLast3fRank:
      *out = TrimBlanks(text).empty() ? AdenHtmlEmpty()
                                      : HtmlCell(text, 3, {}, 0, 0, AdenHtmlRank(d.PrevAgariRank));
      return true;
    // Item 182 takes its colour from the mining rank and the other from the taisen rank.
    case kAdenMiningDiff:
    case kAdenTaisenMiningDiff:
      *out = HtmlCell(AdenHtmlOrBlank(text), 13, {}, 0, 0,
                      AdenHtmlRank(x == 182 ? d.MiningRank : d.TaisenRank));
      return true;
    // A blank text is replaced by "初", so the column has no empty cells.
    case kAdenPrevMeeting:
      *out = AdenHtmlTagged(t.HtmlTdNowrap, TrimBlanks(text).empty() ? SJ(u8"初") : text);
      return true;
    case kAdenCheckDate:
      *out = t.HtmlTdNowrap + HtmlEscape(AdenHtmlOrBlank(text)) + " </TD>";
      return true;
    case kAdenPrevRunners:
    case kAdenCareer:
    case kAdenPrevKakutei:
    case kAdenPrevNyusen:
    case kAdenPrevIjyoCode:
    case kAdenBodyWeight:
      *out = TrimBlanks(text).empty() ? AdenHtmlEmpty() : AdenHtmlTagged(t.HtmlTdRight, text);
      return true;
    case kAdenKinryoChange: {
      // A previous weight of 0 means there is none; the difference would otherwise be the whole
      // weight carried and always turn red.
      if (d.PrevFutan == 0) {
        *out = AdenHtmlEmpty();
        return true;
      }
      // The limits take effect from 20 in the field's own units: 570 after 550 is red, 565 after
      // 550 is plain, and 530 after 550 is blue.
      const int diff = d.Futan - d.PrevFutan;
      *out = HtmlCell(AdenHtmlOrBlank(text), 3, diff < -19 ? "blue" : (diff > 19 ? "red" : ""));
      return true;
    }
    case kAdenPrevGoing:
      *out = TrimBlanks(text).empty()
                 ? AdenHtmlEmpty()
                 : HtmlCell(text, 12, d.PrevGoing == 3 || d.PrevGoing == 4 ? "blue" : "");
      return true;
    case kAdenPrevBodyWeight:
    case kAdenPrevWeightChange:
      *out = TrimBlanks(text).empty() ? AdenHtmlEmpty() : AdenHtmlTagged(t.HtmlTdNowrapRight, text);
      return true;
    // The count is written from the field and not from the catalogue's text; 0 means that there is
    // nothing to count.
    case kAdenRunsAfterRest:
      *out = d.Kyumei == 0 ? AdenHtmlEmpty()
                           : AdenHtmlTagged(t.HtmlTdNowrapCenter,
                                            StrFormat(SJ(u8"%1d戦目").c_str(), d.Kyumei));
      return true;
    case kAdenRunnersChange: {
      if (TrimBlanks(text).empty()) {
        *out = AdenHtmlEmpty();
        return true;
      }
      // Blue for a smaller field than last time and red for a larger one. Without a previous field
      // the text is blank and has been dealt with above.
      const int diff = d.Entries - d.PrevRunners;
      *out = HtmlCell(text, 10, diff < 0 ? "blue" : (diff > 0 ? "red" : ""));
      return true;
    }
    case kAdenMiningRank:
    case kAdenTaisenMining: {
      // Item 93 is the mining rank, and the flag picks rank, loaded state and format together.
      const bool mining = x == 93;
      const int rank = mining ? d.MiningRank : d.TaisenRank;
      // Data not loaded gives a plain blank cell, and loaded data without a rank for this runner a
      // silver one. Otherwise the stored whole numbers are scaled: a mining time of 10850 at rank
      // 3 reads "108.50 ( 3)", a taisen score of 523 reads "52.3 ( 3)".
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
    case kAdenPrevPlace: {
      if (d.PrevDistance == 0) {
        *out = AdenHtmlEmpty();
        return true;
      }
      const int place = StrToIntZ(PartOf(d.PrevRaceId, race_id::Place));
      // Compared as numbers and not as text, so a leading zero on one side makes no difference.
      const bool same = place == StrToIntZ(d.Place);
      *out = HtmlCell((same ? SJ(u8"＝") : SJ(u8"×")) + PlaceName(place), 12, {}, 0, 0,
                      same ? "#FFFF80" : "");
      return true;
    }
    case kAdenSurfaceChange: {
      if (d.PrevDistance == 0) {
        *out = AdenHtmlEmpty();
        return true;
      }
      // The low two bits give 0 for turf, 1 for dirt and 2 or 3 for the rest. Dirt to turf is
      // aqua, turf to dirt pink, and a move into or out of the rest yellow; from 2 to 3 counts as
      // no change.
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
    // The odds are stored in tenths: 15 and 32 give "1.5-  3.2", the upper one padded to five
    // places. A lower value of 0 means there are no odds yet.
    case kAdenPlaceOdds:
      *out = AdenHtmlTagged(t.HtmlTdNowrapRight,
                            d.PlaceOddsLow == 0 ? AdenHtmlBlank()
                                                : StrFormat("%3.1f-%5.1f", d.PlaceOddsLow / 10.0,
                                                            d.PlaceOddsHigh / 10.0));
      return true;
    case kAdenRaceKindCode:
      *out = AdenHtmlTagged(t.HtmlTdNowrapRight, text);
      return true;
    case kAdenOwnerCode:
      *out = AdenHtmlTagged(t.HtmlTdNowrap, text);
      return true;
    case kAdenJockeyCode:
    case kAdenTrainerCode: {
      // The code is formatted from the number again and not taken from the catalogue's text; item
      // 64 is the jockey's.
      const std::string code =
          x == 64 ? KisiCodeForText(d.Kisi.KCCode) : ChokCodeForText(d.Chok.KCCode);
      *out = "<TD>" + HtmlEscape(AdenHtmlOrBlank(code)) + " </TD>";
      return true;
    }
    case kAdenPrevRaceIdNew:
    case kAdenPrevRaceIdOld:
      *out = "<TD>" + HtmlEscape(text) + "</TD>";
      return true;
    case kAdenAffiliation:
      *out = d.Chok.KCCode < 1 ? AdenHtmlEmpty()
                               : HtmlCell(ShozokuName(d.Chok.KCArea), 12, {}, 0,
                                          static_cast<int>(ShozokuColor(d.Chok.KCArea)));
      return true;
    case kAdenStartTime:
      *out = TrimBlanks(text).empty() ? AdenHtmlEmpty() : HtmlCell(text, 12, "green");
      return true;
    case kAdenTrainerRunners:
    case kAdenOwnerRunners: {
      // The field counts the other runners of the same trainer or owner, so this one is added: 2
      // gives "3頭". A runner on its own, 0, gets an empty cell and never "1頭".
      const int n = x == 107 ? d.ChokTasu : d.OwnerTasu;
      *out = n == 0 ? AdenHtmlEmpty()
                    : AdenHtmlTagged(t.HtmlTdNowrapRight, StrFormat(SJ(u8"%1d頭").c_str(), n + 1));
      return true;
    }
    case kAdenCourseKubun:
      *out = TrimBlanks(text).empty() ? AdenHtmlEmpty() : AdenHtmlTagged(t.HtmlTdCenter, text);
      return true;
    case kAdenDate: {
      // Month and day are packed as one number: "0105" becomes 105, which splits into month 1 and
      // day 5.
      const int md = StrToIntZ(d.MonthDay);
      *out = AdenHtmlTagged(t.HtmlTdNowrapRight,
                            StrFormat(SJ(u8"%2d月%2d日").c_str(), md / 100, md % 100));
      return true;
    }
    case kAdenSex:
      *out = HtmlCell(SexName(d.Sex), 0, {}, 0, static_cast<int>(SexFontColor(d.Sex)));
      return true;
    case kAdenAge:
      *out = HtmlCell(AdenHtmlOrBlank(text), 2);
      return true;
    // Just the exact text "替" is written; anything else the catalogue gives leaves the cell empty.
    case kAdenJockeyChange:
      *out = text == SJ(u8"替") ? "<TD>" + text + "</TD>" : AdenHtmlEmpty();
      return true;
    case kAdenPrevKinryo:
      *out =
          TrimBlanks(text).empty() ? AdenHtmlEmpty() : AdenHtmlTagged(t.HtmlTdNowrapCenter, text);
      return true;
    // The percent sign is added after the blank test, so a missing value does not leave a sign
    // standing alone.
    case kAdenKinryoWeightRatio:
    case kAdenWinShare:
    case kAdenPlaceShare:
      *out = TrimBlanks(text).empty()
                 ? AdenHtmlEmpty()
                 : AdenHtmlTagged(x == 171 ? t.HtmlTdNowrapRight : t.HtmlTdRight, text + "%");
      return true;
    case kAdenPlaceNinki:
      *out = d.PlacePop == 0
                 ? AdenHtmlEmpty()
                 : HtmlCell(StrFormat("%d", d.PlacePop), 2, {}, 0, 0, AdenHtmlRank(d.PlacePop));
      return true;
    case kAdenDemoted:
      *out = TrimBlanks(text).empty() ? AdenHtmlEmpty() : AdenHtmlTagged(t.HtmlTdNowrap, text);
      return true;
    case kAdenCareerNow: {
      // The career is the sum of the four finish counts: 2, 1, 0 and 5 give 8. A horse that has
      // not run shows 0, not a blank.
      const auto& c = d.Chaku[kChakuAll];
      *out = AdenHtmlTagged(t.HtmlTdRight, StrFormat("%d", c[0] + c[1] + c[2] + c[3]));
      return true;
    }
    case kAdenOuterCourse:
      *out = TrimBlanks(text).empty() ? AdenHtmlEmpty() : HtmlCell(text, 10, "blue");
      return true;
    // Reached just by a number listed in kItems without a case of its own, which then gets the
    // grid's cell.
    default:
      return false;
  }
}

}  // namespace zelq
