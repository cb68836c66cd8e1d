// The HTML cell and CSV field of each past-run item in the screen-image
// output. The grid's own cell (RunItemCell) gives the texts and colours
// where the output shows the same; the output's own formats (plain "%1d",
// other widths and decimals) are written here.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "foundation/blank_text.h"
#include "foundation/code_chars.h"
#include "foundation/code_colors.h"
#include "foundation/course_flags.h"
#include "foundation/csv_fields.h"
#include "foundation/date_texts.h"
#include "foundation/finish_codes.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/html_pieces.h"
#include "foundation/mark_colors.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/output_ids.h"
#include "foundation/race_keys.h"
#include "foundation/race_names.h"
#include "foundation/racecourse.h"
#include "foundation/run_texts.h"
#include "foundation/run_times.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/time_colors.h"
#include "foundation/width_convert.h"
#include "screens/horse/data/uma_data_flags.h"
#include "screens/horse/data/uma_data_screen.h"
#include "screens/horse/data/uma_grid_cells.h"
#include "screens/horse/data/uma_image.h"
#include "screens/horse/data/uma_image_cell_parts.h"
#include "screens/horse/data/uma_layout.h"
#include "screens/racecard/card/card_past_run_item_parts.h"
#include "screens/racecard/card/card_race_card.h"
#include "store/ck_colors.h"
#include "foundation/day_numbers.h"
#include "intake/votes/place_by_votes.h"
#include "userdata/course_groups.h"

namespace zelq {

// Turns one item of one past run into an HTML table cell and a CSV field, and gives the titles and
// CSV column counts that go with them. ImageCell asks RunItemCell for the grid's cell, works out
// shared values from it and the run, then writes both strings in its own switch or hands the
// values to ImageCellMore in a RunCellIn. Both strings are cleared first, so a case that sets only
// the cell leaves an empty CSV field. A title containing commas covers several CSV columns, so
// title, UmaImageCsvFieldCount and the commas the cells write must agree.
bool IsUmaImageKind(int kind) { return (kind >= 300 && kind <= 499) || (kind >= 700 && kind <= 899); }

// An empty result means the item has no title of its own here, and ImageCsvTitle then falls back
// to the name table. Commas inside a title separate column headings, so such a title must go out
// unquoted.
std::string UmaImageCsvOwnTitle(int item) {
  switch (item) {
    case kUmaMeeting: return SJ(u8"開催");
    case kUmaPassing: return SJ(u8"通過1,通過2,通過3,通過4");
    case kUmaOpponent: return SJ(u8"1(2)着馬");
    case kUmaResultCommentS: return SJ(u8"結果コメント");
    case kUmaForecastCommentS: return SJ(u8"予想コメント");
    case kUmaRaceCommentS: return SJ(u8"レースコメント");
    case kUmaKolCommentS: return SJ(u8"KOLコメント");
    case kUmaKolNextMemoS: return SJ(u8"KOL次メモ");
    case kUmaRaceIdNew: return SJ(u8"レースID(新)");
    case kUmaExtIndexA: return SJ(u8"外部指数");
    case kUmaJockeyS: return SJ(u8"騎手名");
    case kUmaRaceNo: return "R";
    case kUmaRaceBestLast3f: return SJ(u8"R最速上3F,同着順");
    case kUmaCourseGroup: return SJ(u8"コースグループ数,コースグループ名1");
    case kUmaPlaceOdds: return SJ(u8"複勝下限オッズ,複勝上限オッズ");
    default: return {};
  }
}

// These counts mirror the comma-separated titles above: the passing title names four columns, the
// other multi-column titles two. A new title with commas needs its count here as well, or the
// columns after it shift.
int UmaImageCsvFieldCount(int item) {
  if (item == 17) return 4;
  if (item == 102 || item == 126 || item == 130) return 2;
  return 1;
}

std::string UmaDataScreen::ImageHtmlTitle(int item) {
  if (item < 0 || item >= kUmaItemCount) return {};
  // The grid's own title, blanks and all (" Ave-3F"); only the card's
  // corrected-time column is the bare "補".
  if (item == 16 && CardMode()) return SJ(u8"補");
  return GridTitle(item);
}

// The first source that applies wins: the grid title for the user mark items, the slot's title for
// the external index values, then the output's own title, then the name table. The range test at
// the top also guards the index into UmaItemNames.
std::string UmaDataScreen::ImageCsvTitle(int item) {
  if (item < 0 || item >= kUmaItemCount) return {};
  if (UMarkNoOfItem(item) > 0) return GridTitle(item);
  // Only the four index value items take the slot's title; the matching rank items have a slot too
  // but go on to the own title or the name table.
  if (ExtIndexSlotOfItem(item) >= 0 && (item == 70 || item == 105 || item == 107 || item == 109)) {
    int rank = 0;
    const int slot = ExtIndexSlotOfItem(item);
    // Neither the value nor the rank is used, so only what the call does on the way can matter to
    // the title read after it. Keep it ahead of ExtSlotTitle.
    ExtIndexValue(-1, slot, &rank);
    if (!ExtSlotTitle(slot).empty()) return ExtSlotTitle(slot);
    return UmaItemNames()[static_cast<size_t>(item)];
  }
  std::string own = UmaImageCsvOwnTitle(item);
  return own.empty() ? UmaItemNames()[static_cast<size_t>(item)] : own;
}

// Both pointers are dereferenced without a test, so the caller must pass two real strings.
// Whatever they held before is discarded, even when the run or item turns out not to exist.
void UmaDataScreen::ImageCell(int item, int run, std::string* html, std::string* csv) {
  using namespace image_cell;
  std::string& h = *html;
  std::string& v = *csv;
  h.clear();
  v.clear();
  OS_UD* rp = RunAt(run);
  // A run or item that does not exist gives two empty strings, not a blank cell; the caller gets
  // no TD at all.
  if (rp == nullptr || item < 0 || item >= kUmaItemCount) return;
  // The grid's cell: its text and colours, and the reads it makes (payouts,
  // mining values, comments) on the way.
  const UmaCell g = RunItemCell(item, run);
  OS_UD& r = *rp;
  const Color plain = GridBgColor(false);
  // The plain row colour becomes 0, which the cell helpers take as no background for codes below
  // 100. Codes from 100 up use -1 for that, so those cases have to convert it.
  const int back = g.style.back == plain ? 0 : static_cast<int>(g.style.back);
  const std::string t = ImgTrim(g.text);
  const bool central = IsJraRun(r);
  const bool flat = !ImgJump(r);
  const int umaban = StrToIntZ(r.OSUmaban.view());
  switch (item) {
    case kUmaDate:
      h = ImgN(Date6ToDotText(RunDate6(r)));
      v = QuoteCsvField(Date6ToDotText(RunDate6(r)));
      return;
    case kUmaInterval: {
      if (sourceKind_ == kUmaSourceSanku) {
        h = ImgBlank();
        return;
      }
      const int w = r.OSKankaku;
      // The long limit is tested first, so a gap that reaches both limits turns red and not lime.
      // A gap of 0 shows as a full-width blank in the cell but is still written as 0 in the CSV.
      const std::string_view bg = w >= LongRestWeeks() ? "red" : w >= ShortRestWeeks() ? "lime" : "";
      h = ImgNamedCell(w == 0 ? SJ(u8"　") : StrFormat("%1d", w), 2, {}, bg);
      v = StrFormat("%1d", w);
      return;
    }
    case kUmaMeeting:
      if (central) {
        const std::string letter = PlaceLetter(StrToIntZ(r.OSJyoCD.view()));
        // The meeting number and day are single hex digits in the record, which lets a day above 9
        // fit in one character. OSKai '2' and OSNichi 'A' give 2, the course letter and 10.
        h = HtmlTags().HtmlTdNowrapCenter + std::to_string(ImgHexDigit(r.OSKai)) + letter +
            std::to_string(ImgHexDigit(r.OSNichi)) + "</TD>";
        v = std::string(1, r.OSKai) + letter + std::to_string(ImgHexDigit(r.OSNichi));
      } else {
        // The unclosed font tag is the output's own markup.
        h = HtmlTags().HtmlTdNowrapCenter + "<FONT COLOR=\"blue\">" + HtmlEscape(PlaceCodeName(r.OSJyoCD.view())) +
            "</TD>";
        v = PlaceCodeName(r.OSJyoCD.view());
      }
      return;
    case kUmaRaceName:
      // Code 110 is in the range where -1 stands for no background, so the plain row's 0 is
      // changed to -1 here, as ImgNamedCell does for such codes.
      h = ImgValueCell(r.OSRaceName.view(), 110, g.style.text, back == 0 ? -1 : back);
      v = QuoteCsvField(r.OSRaceName.view());
      return;
    case kUmaRunners:
      h = ImgR(StrFormat("%1d", r.OSTorokuTosu));
      v = StrFormat("%1d", r.OSTorokuTosu);
      return;
    case kUmaUmaban:
      if (umaban <= 0) {
        h = ImgBlank();
        return;
      }
      // The flag decides only whether the cell is painted in the bracket colours; the CSV number
      // is the same either way.
      h = Flag(uma_flag::kWakuColor) ? ImgValueCell(StrFormat("%1d", umaban), 103, WakuFontColor(r.OSWakuban),
                                                 static_cast<int>(WakuColor(r.OSWakuban)))
                                     : ImgR(StrFormat("%1d", umaban));
      v = StrFormat("%1d", umaban);
      return;
    case kUmaNinki:
      if ((r.OSIjyo >= 1 && r.OSIjyo <= 3) || r.OSNinki == 0) {
        h = ImgBlank();
        return;
      }
      h = ImgNR(StrFormat("%1d", r.OSNinki));
      v = h.empty() ? std::string() : StrFormat("%1d", r.OSNinki);
      return;
    case kUmaHorseMark1: case kUmaHorseMark2: case kUmaHorseMark3: case kUmaHorseMark4:
    case kUmaHorseMark5: case kUmaHorseMark6: case kUmaHorseMark7: case kUmaHorseMark8:
      // A run outside the central courses gets a blank cell, yet its mark text still goes to the
      // CSV.
      h = central ? ImgValueCell(t.empty() ? SJ(u8"　") : t, 2, TextColorOfKind(UMarkNoOfItem(item)), 0) : ImgBlank();
      v = QuoteCsvField(t);
      return;
    case kUmaChakujun: {
      // The flag picks which of the two finishing positions sets the colour. Positions 1 to 3
      // become yellow, aqua and lime; everything else, 0 included, is silver.
      const int pos = Flag(uma_flag::kKakuteiJun) ? r.OSKakutei : r.OSNyusen;
      const std::string_view bg = pos >= 1 && pos <= 3 ? ImgRankName(pos) : "silver";
      h = ImgNamedCell(g.text, 2, {}, bg);
      v = g.text;
      return;
    }
    case kUmaJockey: case kUmaTrainer:
      h = ImgValueCell(StripSpacesIfOpt(g.text, 8), 10, g.style.text, back);
      v = StripSpacesIfOpt(g.text, 8);
      return;
    case kUmaKinryo:
      // The bits above the lowest four are the same number the weight rule code item prints; a
      // value of 1 turns the carried weight blue.
      h = ImgNamedCell(g.text, 12, (r.OSJoken >> 4) == 1 ? "blue" : "");
      v = g.text;
      return;
    case kUmaSurface:
      h = ImgValueCell(g.text, 2, SurfaceColor(r.OSCourseFlags), 0);
      v = g.text;
      return;
    case kUmaDistance:
      h = ImgValueCell(StrFormat("%4d", r.OSKyori), 10, SurfaceColor(r.OSCourseFlags), 0);
      v = StrFormat("%4d", r.OSKyori);
      return;
    case kUmaGoing:
      h = ImgNamedCell(g.text, 2, r.OSBaba == 3 || r.OSBaba == 4 ? "blue" : "");
      v = g.text;
      return;
    case kUmaTime: case kUmaTimeS: {
      const std::string text = g.text;
      // The font is blue from going 2 up, one step earlier than in the going item, which starts at
      // 3. A record replaces the blue with red.
      std::string_view font = r.OSBaba >= 2 && r.OSBaba <= 4 ? "blue" : "";
      // The text is escaped before the bold tags go round it, because HtmlCellMarkup is given
      // finished markup. Escaping afterwards would show the tags as text.
      std::string markup = HtmlEscape(text);
      if (r.OSRecordKubun != 0) {
        font = "red";
        markup = "<B>" + markup + "</B>";
      }
      h = HtmlCellMarkup(markup, 2, font, r.OSFukaTime != 0 ? 0x00FF00 : 0);
      v = text;
      return;
    }
    case kUmaMargin:
      h = ImgNamedCell(g.text, 13, {}, r.OSKakutei == 1 ? "yellow" : "");
      v = g.text;
      return;
    case kUmaHoseiTime:
      // An OSStx of 0 means there is no corrected time, so the cell is blank and the CSV empty.
      // The grid's background is carried over only when a card is loaded.
      h = ImgValueCell(r.OSStx != 0 ? g.text : SJ(u8"　"), 3, 0, card_ != nullptr ? back : 0);
      if (r.OSStx != 0) v = g.text;
      return;
    case kUmaPassing: {
      const uint8_t k[4] = {r.OSCorner1, r.OSCorner2, r.OSCorner3, r.OSCorner4};
      // Either gap is two bytes wide, so with the space in front an empty corner takes three
      // bytes, the same as two digits and a dash.
      const std::string gap = Shared().TextOut.EnvFlag.IsOn(17) ? SJ(u8"　") : std::string("  ");
      std::string s;
      for (const uint8_t c : k) s += c == 0 ? " " + gap : StrFormat("%2.2d-", c);
      // Four corners make 12 bytes, and cutting to 11 drops the last dash. Corners 3, 4, 5 and 12
      // build "03-04-05-12-" and leave "03-04-05-12".
      s = FitBytes(s, 11);
      if (TrimBlanks(s).empty() || TrimBlanks(s) == SJ(u8"　")) s = SJ(u8"　");
      const std::string_view font = r.OSKyakusitu == 0 ? "red" : r.OSKyakusitu == 1 || r.OSKyakusitu == 4 ? "blue" : "";
      h = ImgNamedCell(s, 13, font);
      // All three commas are written even when corners are missing, because the item owns four CSV
      // columns. Corners 3, 0, 5 and 12 give "3,,5,12", without the zero padding of the cell.
      for (int i = 0; i < 4; ++i) {
        if (i > 0) v += ",";
        if (k[i] != 0) v += StrFormat("%1d", k[i]);
      }
      return;
    }
    case kUmaDecisiveMove: case kUmaRunningStyle: {
      // Codes above 5 have no text to show. Code 0 is valid and is the one that gets a background,
      // 0xFFFF00, which is aqua because the low byte is red.
      if (r.OSKyakusitu > 5) {
        h = ImgBlank();
        return;
      }
      const std::string text = g.text.empty() ? SJ(u8"　") : g.text;
      const std::string_view font = r.OSKyakusitu == 1 || r.OSKyakusitu == 4 ? "blue" : r.OSKyakusitu == 5 ? "silver" : "";
      h = HtmlCell(text, 12, font, r.OSKyakusitu == 0 ? 0xFFFF00 : 0);
      v = g.text;
      return;
    }
    case kUmaBlinker:
      h = ImgNamedCell(r.OSBlinker == 1 ? std::string("B") : SJ(u8"　"), 2, "blue");
      if (r.OSBlinker == 1) v = "B";
      return;
    case kUmaAve3f:
      // These tests come before Ave3F so that it is never called for a jump run, a missing time or
      // last 3F, or a distance of 600 or less.
      if (!flat || r.OSTime == 0 || r.OSAgari == 0 || r.OSKyori <= 600) {
        h = ImgBlank();
        return;
      }
      v = ImgFmt("%4.2f", Ave3F(r));
      h = ImgR(v);
      return;
    case kUmaLast3f: {
      // The time is held in tenths, so 345 becomes "34.5". 0 and anything from 999 up count as
      // unknown. Jump runs still show the time but without the rank colours or the gray font for
      // an unranked run.
      const bool known = r.OSAgari >= 1 && r.OSAgari <= 998;
      const std::string text = known ? ImgFmt("%3.1f", r.OSAgari / 10.0) : SJ(u8"　");
      h = flat ? HtmlCell(text, 3, r.OSAgariRank == 0 ? "gray" : "", ImgRankValue(r.OSAgariRank)) : HtmlCell(text, 3);
      if (known) v = text;
      return;
    }
    case kUmaLast3fRank:
      if (!flat || r.OSAgariRank == 0) {
        h = ImgBlank();
        return;
      }
      v = StrFormat("%1d", r.OSAgariRank);
      h = HtmlCell(v, 3, {}, ImgRankValue(r.OSAgariRank));
      return;
    case kUmaBodyWeight:
      // Both 0 and 999 stand for no weight. The CSV form has a leading space in front of the
      // three-wide number, so 480 goes out as " 480" while the cell shows "480".
      if (r.OSBataiju == 0 || r.OSBataiju == 999) {
        h = ImgBlank();
        return;
      }
      h = ImgR(StrFormat("%1d", r.OSBataiju));
      v = StrFormat(" %3d", r.OSBataiju);
      return;
    case kUmaWinOdds:
      // Odds below 1.0 count as no odds. The limit is 0.9 because the field is compared as a
      // floating-point number.
      if (r.OSTanOdds <= 0.9) {
        h = ImgBlank();
        return;
      }
      v = ImgFmt("%3.1f", r.OSTanOdds);
      h = ImgNamedCell(v, 3, {}, Top3HtmlColor(r.OSNinki, ""));
      return;
    case kUmaMainPrize:
      // A negative prize shows as "--" and leaves the CSV empty, while a prize of 0 is a real
      // value and is written in both.
      h = ImgNamedCell(r.OSHonsho < 0 ? std::string("--") : StrFormat("%1d", r.OSHonsho), 13, central ? "" : "blue");
      if (r.OSHonsho >= 0) v = StrFormat("%1d", r.OSHonsho);
      return;
    case kUmaRaceMark1: case kUmaRaceMark2: case kUmaRaceMark3:
      if (t.empty()) {
        h = ImgBlank();
        return;
      }
      h = ImgValueCell(g.text, 112, g.style.text, static_cast<int>(g.style.back));
      v = QuoteCsvField(g.text);
      return;
    case kUmaPci:
      if (r.OSPci == 0) {
        h = ImgBlank();
        return;
      }
      // The asterisk and red font for a good last 3F belong to the cell only, since v is set
      // without them. 523 gives "52.3" in the CSV and "52.3*" in the cell.
      v = ImgFmt("%3.1f", r.OSPci / 10.0);
      h = ImgNamedCell(GoodLast3F(r) ? v + "*" : v, 0, GoodLast3F(r) ? "red" : "silver");
      return;
    case kUmaAddedTime:
      if (r.OSFukaTime == 0) {
        h = ImgBlank();
        return;
      }
      v = ImgFmt("%3.1f", r.OSFukaTime / 10.0);
      // The added time is signed and only 0 means none: a negative value is yellow, a positive one
      // aqua.
      h = ImgNamedCell(v, 13, {}, r.OSFukaTime < 0 ? "yellow" : "aqua");
      return;
    case kUmaWeather:
      h = ImgNamedCell(g.text, 12, {}, r.OSTenko > 2 ? "aqua" : "");
      v = g.text;
      return;
    case kUmaOpponent:
      h = ImgNamedCell(g.text, 10, r.OSKakutei == 1 ? "gray" : "maroon");
      v = g.text;
      return;
    case kUmaRacePassTimes:
      h = ImgNamedCell(g.text, 10, "blue");
      // The cell shows the grid's text, but the CSV takes its own from RaceItemText, so a change
      // to the grid's wording reaches the cell alone. The lap item below uses RaceItemText for
      // both.
      v = RaceItemText(run, kRaceItemPassing);
      return;
    case kUmaRaceAgariTimes:
      h = ImgNamedCell(g.text, 13, "maroon");
      v = RaceItemText(run, kRaceItemLast);
      return;
    case kUmaRaceLaps:
      v = RaceItemText(run, kRaceItemLaps);
      h = Flag(uma_flag::kLapRight) ? ImgNR(v) : ImgN(v);
      return;
    case kUmaWinPay: case kUmaPlacePay: case kUmaWakurenPay: case kUmaUmarenPay: case kUmaUmatanPay:
    case kUmaSanrenpukuPay: case kUmaSanrentanPay:
      if (t.empty()) {
        h = ImgBlank();
        return;
      }
      v = t;
      h = ImgR(t);
      return;
    case kUmaResultComment: case kUmaForecastComment: case kUmaRaceComment: case kUmaKolComment:
    case kUmaKolNextMemo: case kUmaResultCommentS: case kUmaForecastCommentS: case kUmaRaceCommentS:
    case kUmaKolCommentS: case kUmaKolNextMemoS:
      // Comments can run over several lines, so the cell goes through the line-aware escape and
      // the CSV field is quoted.
      h = ImgP(g.text);
      v = QuoteCsvField(g.text);
      return;
    case kUmaAverageSpeed: case kUmaLast3fSpeed: case kUmaAve3fSpeed:
      if (t.empty()) {
        h = ImgBlank();
        return;
      }
      // The grid's text is read back as a number to give it two decimals. The empty test has to
      // come first, because atof turns an empty text into 0 and the cell would show "0.00".
      v = ImgFmt("%4.2f", std::atof(t.c_str()));
      h = ImgValueCell(v, 13, 0, back);
      return;
    case kUmaAverageFurlong: case kUmaLast3fFurlong:
      if (t.empty()) {
        h = ImgBlank();
        return;
      }
      v = ImgFmt("%4.2f", std::atof(t.c_str()));
      h = ImgR(v);
      return;
    case kUmaWeightChange:
      // 999 marks an unknown change. A change of 0 is real and is shown.
      if (r.OSZogen == 999) {
        h = ImgBlank();
        return;
      }
      h = ImgNR(StrFormat("%3s", IntToSignedStr(r.OSZogen).c_str()));
      v = IntToSignedStr(r.OSZogen);
      return;
    case kUmaClassName: h = ImgNC(g.text); v = g.text; return;
    case kUmaRaceIdNew:
      h = ImgN(RaceIdForText(g.text));
      v = RaceIdForCsv(g.text);
      return;
    case kUmaJockeyCode:
      if (r.OSKisi.KCCode < 1) {
        h = ImgBlank();
        return;
      }
      h = ImgN(KisiCodeForText(r.OSKisi.KCCode));
      v = KisiCodeForCsv(r.OSKisi.KCCode);
      return;
    default:
      // RunCellIn holds references to r, g and t, which are locals of this method, so it is valid
      // only during this call and must not be kept. h and v are still empty when they are handed
      // on.
      ImageCellMore(image_cell::RunCellIn{item, run, r, g, t, back, central, flat, umaban}, h, v);
      return;
  }
}


}  // namespace zelq
