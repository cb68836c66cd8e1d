// The HTML cells of the runner items in the screen-image output: the cell
// forms of the items with a rule of their own, and for the others the
// screen's colours with the alignment and nowrap of the output.
#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/blank_text.h"
#include "foundation/code_colors.h"
#include "foundation/html_pieces.h"
#include "foundation/place_tallies.h"
#include "foundation/race_names.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "screens/racecard/card/card_cell_style.h"
#include "screens/racecard/card/card_indexes.h"
#include "screens/racecard/card/card_items.h"
#include "screens/racecard/card/card_screen_image_parts.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/racecard/card/card_runner_check_colors.h"
#include "screens/racecard/card/card_runner_item_cells.h"
#include "screens/racecard/card/card_runner_item_text.h"
#include "store/horse_row_checks.h"
#include "userdata/check_horses.h"

namespace zelq {

namespace {

// The alignment and nowrap of a runner item's cell; an item without a form
// of its own opens with a plain "<TD".
struct ImageRunnerCellForm {
  // ImageCellOpen writes an alignment only for right and centre, so the plain default adds no
  // attribute.
  CellDraw align = CellDraw::kPlain;
  bool nowrap = false;
};

// Asked at the end of ImageHtmlRunnerCell, for the items that have not returned with a cell of
// their own by then. The alignment found here replaces whatever draw mode the colouring step set.
ImageRunnerCellForm ImageRunnerForm(int item) {
  switch (item) {
    case kRunnerWinOdds: case kRunnerBodyWeight: case kRunnerNinki: case kRunnerZi:
    case kRunnerPlaceOdds: case kRunnerPlaceOddsLow: case kRunnerWeightChange:
    case kRunnerMarketPrice: case kRunnerPlaceNinki: case kRunnerSibling1: case kRunnerSibling2:
    case kRunnerSibling3: case kRunnerSibling4: case kRunnerSibling5: case kRunnerChakujun:
    case kRunnerJockeyThisYearRank: case kRunnerJockeyLastYearRank: case kRunnerTrainerThisYearRank:
    case kRunnerTrainerLastYearRank: case kRunnerZiNumber: case kRunnerNinkiHidden:
      return {CellDraw::kRight, true};
    case kRunnerIndex1: case kRunnerIndexRank1: case kRunnerInterval: case kRunnerEarnedPrize:
    case kRunnerZiRank: case kRunnerMining: case kRunnerMiningRank: case kRunnerVlxLast:
    case kRunnerVlxTurfShort: case kRunnerVlxTurfMiddle:
    case kRunnerVlxDirtShort: case kRunnerVlxDirtMiddle: case kRunnerIntervalMark:
    case kRunnerIndex2: case kRunnerIndexRank2: case kRunnerIndex3: case kRunnerIndexRank3:
    case kRunnerIndex4: case kRunnerIndexRank4: case kRunnerTaisenMining:
    case kRunnerTaisenMiningRank:
      return {CellDraw::kRight, false};
    case kRunnerHorseMark1: case kRunnerHorseMark2: case kRunnerHorseMark3: case kRunnerHorseMark4:
    case kRunnerHorseMark5: case kRunnerHorseMark6: case kRunnerHorseMark7: case kRunnerHorseMark8:
      return {CellDraw::kCentre, false};
    case kRunnerKinryo: case kRunnerDemoted:
      return {CellDraw::kCentre, true};
    case kRunnerSexAge: case kRunnerJockey: case kRunnerTrainer: case kRunnerHorseSymbol:
    case kRunnerOwner: case kRunnerBreeder: case kRunnerSire: case kRunnerDamSire:
    case kRunnerJockeyS: case kRunnerTrainerS: case kRunnerSireTypeS:
    case kRunnerDamSireTypeS: case kRunnerCheckDate: case kRunnerSireType: case kRunnerDamSireType:
    case kRunnerSireS: case kRunnerDamSireS: case kRunnerJockeyMemo: case kRunnerTrainerMemo:
    case kRunnerDamDamSire: case kRunnerDamDamSireType:
    case kRunnerOwnerCheckType: case kRunnerOwnerS: case kRunnerBreederCheckType:
    case kRunnerBreederS: case kRunnerSireDamSire: case kRunnerSireDamSireType:
      return {CellDraw::kPlain, true};
    default:
      // An item not listed stays plain and is kept on one line only if it is a past-run
      // placeholder.
      return {CellDraw::kPlain, IsPastRunPlaceholder(item)};
  }
}

// The items written after a bare prefix, without colours: TDn, or "<TD>".
bool ImageNowrapPrefixItem(int item) {
  return item == 16 || item == 76 || (item >= 144 && item <= 147) || item == 186 || item == 199 ||
         item == 219;
}

// Characters [from, from + len) of a text, "" beyond its end.
std::string ImageSlice(const std::string& text, size_t from, size_t len) {
  // substr throws when the start lies beyond the end, so a short text gives empty slices instead.
  return from < text.size() ? text.substr(from, len) : std::string();
}

// Items 229-236 as two cells, odds and popularity, from their CSV text
// ("odds,popularity" or "low,high,popularity"; " 取消し" scratched).
std::string ImageTimeOddsCells(RaceCard& card, int item, int n) {
  const O_UD& r = card.runners[static_cast<size_t>(n - 1)];
  const std::string csv = RunnerItemText(card, item, n, kOutCsv);
  const std::vector<std::string> f = ImageCommaFields(csv);
  // Fewer than two fields means there are no odds. Both forms still write two cells, "取消" in red
  // for a scratched runner and blanks for the others.
  if (f.size() < 2) {
    if (r.OUTorikeshi != 0) return HtmlCell(SJ(u8"取消"), 13, "red") + SJ(u8"<TD>　</TD>");
    return HtmlCell(SJ(u8"　"), 13, "silver") + SJ(u8"<TD>　</TD>");
  }
  // Popularity is the last field in both forms, and the first is the odds or the low end of a
  // range. "1.5,2.1,3" thus gives the cells "1.5-2.1" and "3".
  const int popularity = std::atoi(f.back().c_str());
  const double odds = std::atof(f[0].c_str());
  const std::string oddsText = f.size() == 3 ? f[0] + "-" + f[1] : f[0];
  // Popularity 1 to 3 gets a background of its own; 0 stands for none.
  const int back = popularity >= 1 && popularity <= 3
                       ? static_cast<int>(Top3Color(static_cast<uint8_t>(popularity), vga::kWhite, 0))
                       : 0;
  std::string font;
  // The font colour is set only outside the top three: gray without odds, blue up to 9.9, maroon
  // above. The top three keep an empty font and stand out by their background.
  if (popularity == 0 || popularity > 3) font = odds <= 0 ? "gray" : odds > 9.9 ? "maroon" : "blue";
  return HtmlCell(oddsText, 13, font, back) + HtmlCell(std::to_string(popularity), 3, font, back);
}

}  // namespace

std::string ImageHtmlRunnerCell(RaceCard& card, const CardDrawState& s, int item, int n) {
  const HtmlCellTags& t = HtmlTags();
  // The same mapping as in the CSV cell, done before the text is fetched, so both outputs show the
  // same item.
  item = SiblingModeItem(card, item);
  // Item 9's text holds its second cell: only the weight's leading blanks go.
  std::string text = RunnerItemText(card, item, n, kOutHtml);
  // Trimming both ends could cut into the second cell that the text of item 9 carries.
  if (item != 9) text = std::string(TrimBlanks(text));
  while (item == 9 && !text.empty() && text[0] == ' ') text.erase(0, 1);
  switch (item) {
    case kRunnerJockeyThisYear: case kRunnerJockeyLastYear: case kRunnerTrainerThisYear:
    case kRunnerTrainerLastYear: {
      const std::string screen = RunnerItemText(card, item, n, 0);
      // The screen text has fixed columns of 5, 6, 7 and 7 bytes starting at 0, 5, 11 and 18, and
      // each becomes one cell. A change to the widths of that text must be repeated here.
      return t.HtmlTdNowrapRight + ImageSlice(screen, 0, 5) + "</TD>" + t.HtmlTdRight +
             ImageSlice(screen, 5, 6) + "</TD>" + t.HtmlTdRight + ImageSlice(screen, 11, 7) +
             "</TD>" + t.HtmlTdRight + ImageSlice(screen, 18, 7) + "</TD>";
    }
    case kRunnerWaku: {
      const O_UD& r = card.runners[static_cast<size_t>(n - 1)];
      // Frame 0, not drawn yet, has its own background instead of one from the frame colours.
      const int back = r.OUWakuban == 0 ? 0xFFC0C0 : static_cast<int>(WakuColor(r.OUWakuban));
      return HtmlCell(TrimBlanks(RunnerItemText(card, item, n, kOutScreen)), 113, {}, back,
                      static_cast<int>(WakuFontColor(r.OUWakuban)));
    }
    case kRunnerUmaban: case kRunnerCareer: case kRunnerMainPrize: case kRunnerPrizePerRun:
    case kRunnerHorseSymbolCode:
      return t.HtmlTdRight + (text.empty() ? SJ(u8"　") : text) + "</TD>";
    case kRunnerHorseName: case kRunnerHorseNameS: case kRunnerRomanName: {
      const O_UD& r = card.runners[static_cast<size_t>(n - 1)];
      const std::string shown(TrimBlanks(RunnerItemText(card, item, n, kOutScreen)));
      const char* colour = "maroon";
      // The order matters: a scratched runner is silver whatever the item or name, then item 152
      // goes without a colour, and only then is the name looked at.
      if (r.OUTorikeshi != 0) {
        colour = "silver";
      } else if (item == 152) {
        // The second byte of a full-width Shift-JIS character is never an ASCII digit, so a digit
        // here is a character of its own.
        colour = "";
      } else if (shown.size() > 1 && shown[1] >= '0' && shown[1] <= '9') {
        colour = "red";
      }
      // The check horse's background; white counts as none and is passed as 0.
      const Color back = CheckHorseNameBack(r, vga::kWhite);
      return HtmlCell(shown, 10, colour, back != vga::kWhite ? static_cast<int>(back) : 0);
    }
    case kRunnerSexAge: {
      const O_UD& r = card.runners[static_cast<size_t>(n - 1)];
      // The card's date decides whether the gelding still counts as new; if so, the cell is
      // yellow.
      const int back = IsNewlyGelded(r, card.header.Date6()) ? static_cast<int>(vga::kYellow) : 0;
      return HtmlCell(TrimBlanks(RunnerItemText(card, item, n, kOutScreen)), 10, {}, back,
                      static_cast<int>(SexFontColor(r.OUSex)));
    }
    case kRunnerRecordCentralFlat: case kRunnerRecordSameJockey: case kRunnerRecordSameSurface:
    case kRunnerRecordSameDistance: case kRunnerRecordSamePlaceSurface:
    case kRunnerRecordSameCourse: case kRunnerRecordSameClass: case kRunnerRecordAll:
    case kRunnerRecordTurfHeavy: case kRunnerRecordDirtHeavy: {
      Dosu4 counts{};
      double rate = 0;
      // Without counts there are still five cells, with "未" in the place of the rate.
      if (!ImageCounts(card, item, n, counts, rate)) {
        return SJ(u8"<TD>　</TD><TD>　</TD><TD>　</TD><TD>　</TD>") + t.HtmlTdCenter + SJ(u8"未") + "</TD>";
      }
      // The brackets are split over the first and the fourth cell: counts 2, 1, 0 and 7 give "[2",
      // "1", "0", "7]" and then the rate with its percent sign.
      return t.HtmlTdRight + "[" + std::to_string(counts[0]) + "</TD>" + t.HtmlTdRight + std::to_string(counts[1]) +
             "</TD>" + t.HtmlTdRight + std::to_string(counts[2]) + "</TD>" + t.HtmlTdRight +
             std::to_string(counts[3]) + "]</TD>" + t.HtmlTdRight + StrFormat("%3.1f%%", rate) + "</TD>";
    }
    case kRunnerJikeiWin1: case kRunnerJikeiWin2: case kRunnerJikeiWin3: case kRunnerJikeiWin4:
    case kRunnerJikeiPlace1: case kRunnerJikeiPlace2: case kRunnerJikeiPlace3:
    case kRunnerJikeiPlace4:
      return ImageTimeOddsCells(card, item, n);
    case kRunnerCheckHorseMark: {
      const int type = ImageCheckHorseType(card.runners[static_cast<size_t>(n - 1)]);
      if (type < 0) return SJ(u8"<TD>　</TD>");
      return HtmlCell(CheckHorseList::CheckHorseTypeName(type), 112, {},
                      static_cast<int>(CheckHorseList::CheckHorseTypeColor(type)),
                      static_cast<int>(CheckHorseList::CheckHorseTypeFontColor(type)));
    }
    case kRunnerDevVlxMark: {
      // Outside developer mode the item leaves the switch and is written by the general code at
      // the end.
      if (!Shared().DeveloperMode) break;
      // The code is padded to four characters, so that the rating after it starts at the same
      // column.
      const std::string code = StrFormat("%-4s", VlxCell(card, n, kVlxCodeCell).c_str());
      return HtmlCell(code + VlxCell(card, n, kVlxRatingCell), 10, {}, 0xFFFFC0);
    }
    case kRunnerKinryoWeightRatio: case kRunnerFirstAfterTransfer: case kRunnerFirstAfterGelding:
      // Shown only with a text (223: both weights known).
      if (text.empty()) return SJ(u8"<TD>　</TD>");
      // Item 223 is set to the right, and the other two keep the default alignment.
      return (item == 223 ? t.HtmlTdNowrapRight : t.HtmlTdNowrap) + text + "</TD>";
    case kRunnerSilks: {
      const int owner = card.runners[static_cast<size_t>(n - 1)].OUOwnrCode;
      return owner > 0 ? "<TD>" + std::to_string(owner) + "</TD>" : SJ(u8"<TD>　</TD>");
    }
    case kRunnerHorseNamePrefix: {
      if (text.empty()) return SJ(u8"<TD>　</TD>");
      // The prefix follows the name's colours for scratched and normal runners, silver and maroon.
      const bool scratched = card.runners[static_cast<size_t>(n - 1)].OUTorikeshi != 0;
      return "<TD><FONT COLOR=\"" + std::string(scratched ? "silver" : "maroon") + "\">" + text + "</FONT></TD>";
    }
    case kRunnerRunsAfterRest: case kRunnerKinryoWeightRatio2: {
      // 244 only for a runner that runs.
      const bool shown = !text.empty() && (item == 243 || card.runners[static_cast<size_t>(n - 1)].OUTorikeshi == 0);
      return "<TD>" + (shown ? text : SJ(u8"　")) + "</TD>";
    }
    case kRunnerLineBlack: case kRunnerLineRed: case kRunnerLineBlue: case kRunnerLineGreen:
    case kRunnerLineGrey: {
      // The order is black, red, blue, green, gray from item 153 on. The bars of the past-run
      // items have green before blue, so the two tables cannot be shared.
      static const char* const kBars[] = {"Black", "Red", "Blue", "Green", "Gray"};
      return "<TD" + t.HtmlRightAttr + " BGCOLOR=\"" + kBars[item - 153] + "\">" + SJ(u8"　") + "</TD>";
    }
    default: break;
  }
  if (IsCommentItem(item)) {
    // Only texts of 3 to 24 bytes are kept on one line. Longer comments may wrap, and an empty one
    // gets a full-width blank.
    const bool plain = text.size() > 24 || text.size() < 3;
    return (plain ? std::string("<TD>") : t.HtmlTdNowrap) + (text.empty() ? SJ(u8"　") : text) + "</TD>";
  }
  if (ImageNowrapPrefixItem(item)) return t.HtmlTdNowrap + (text.empty() ? SJ(u8"　") : text) + "</TD>";
  if (item == 150 || item == 151) return "<TD>" + (text.empty() ? SJ(u8"　") : text) + "</TD>";
  const O_UD& r = card.runners[static_cast<size_t>(n - 1)];
  // These names are taken from the screen text again, fitted by FitUmaName18 and escaped after the
  // cut, so that the cut cannot split an entity.
  if (item == 13 || item == 14 || item == 227 || item == 246) {
    text = HtmlEscape(FitUmaName18(TrimBlanks(RunnerItemText(card, item, n, kOutScreen))));
  }
  // The screen's colours, from the screen's text.
  CellPaint p;
  // The colouring step gets the screen's text in p, but the cell's body is written from text,
  // which holds the HTML form.
  p.text = RunnerItemText(card, item, n, kOutScreen);
  p.style.back = vga::kWhite;
  RowLook look;
  // The row's own background is set to white, so that only colours belonging to the item are left
  // for ImageCellOpen to write.
  look.back = vga::kWhite;
  RunnerItemColors(card, s, item, n, look, p);
  // For item 7 the change flag alone is enough; items 6, 32 and 73 also need the jockey code to be
  // missing.
  const bool changedJockey = r.OUKisiChanged != 0 && (item == 7 || r.OUKisi.KCCode <= 0);
  if (changedJockey && (item == 6 || item == 7 || item == 32 || item == 73)) {
    // White on white hides the text but leaves it in the page. This has to follow
    // RunnerItemColors, which would otherwise overwrite it.
    p.style.back = vga::kWhite;
    p.style.text = vga::kWhite;
  }
  // Marks a runner whose high place odds are above 0 and below 1.2, such as 1.1; odds of 0 mean
  // none and are left alone.
  if ((item == 29 || item == 61 || item == 77) && Shared().DeveloperMode && r.OUFukuOddsHigh > 0 &&
      r.OUFukuOddsHigh < 1.2) {
    p.style.back = 0x8080FF;
    p.style.text = vga::kBlack;
  }
  // The rank texts lose their brackets and then the blanks around them, so "[12]" is written as
  // "12".
  if (item == 86 || item == 88 || item == 90 || item == 92) {
    std::string plain;
    for (char c : text) {
      if (c != '[' && c != ']') plain += c;
    }
    text = std::string(TrimBlanks(plain));
  }
  // Set after the colouring, so that the output's alignment wins over the screen's.
  const ImageRunnerCellForm form = ImageRunnerForm(item);
  p.style.draw = form.align;
  return ImageCellOpen(p, form.nowrap) + ImageCellBody(p, text) + "</TD>";
}


}  // namespace zelq
