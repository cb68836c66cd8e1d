// The screen-image cells of items 59 and above (uma_image_cells.cpp has
// the others and the titles).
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
#include "userdata/check_lists_names.h"
#include "userdata/course_groups.h"

namespace zelq {

// Writes the cell and CSV field of the items ImageCell does not handle itself, using the values it
// has packed into RunCellIn. The outputs arrive empty, so the usual pattern is to test for missing
// data, write a blank cell and return with the CSV field still empty; items with two CSV columns
// write a lone comma instead. Some values come from the grid's text and others are formatted
// afresh from the run record. Where several items share a case they are told apart by bare item
// numbers, which must stay in step with the case labels.
void UmaDataScreen::ImageCellMore(const image_cell::RunCellIn& in, std::string& h, std::string& v) {
  using namespace image_cell;
  const int item = in.item;
  const int run = in.run;
  OS_UD& r = in.r;
  const UmaCell& g = in.g;
  const std::string& t = in.t;
  const int back = in.back;
  const bool central = in.central;
  const bool flat = in.flat;
  const int umaban = in.umaban;
  switch (item) {
    case kUmaTrackCode: v = StrFormat("%1d", r.OSCourseFlags); h = ImgR(v); return;
    // The two lowest bits are forced on, so classes that differ only there print as one code: 8, 9
    // and 11 all give 11.
    case kUmaClassCode: v = StrFormat("%1d", r.OSClass | 3); h = ImgR(v); return;
    case kUmaRaceSymbolCode: v = r.OSKigo.str(); h = ImgN(v); return;
    case kUmaRaceKindCode: v = StrFormat("%1d", r.OSSyubetu); h = ImgR(v); return;
    // The shift drops the lowest four bits of the field: 35 gives 2.
    case kUmaWeightRuleCode: v = StrFormat("%1d", r.OSJoken >> 4); h = ImgR(v); return;
    case kUmaIjyoCode: v = StrFormat("%1d", r.OSIjyo); h = ImgR(v); return;
    case kUmaCourseKubun:
      if (t.empty()) {
        h = ImgBlank();
        return;
      }
      v = g.text;
      h = ImgC(v);
      return;
    case kUmaAge: {
      const int age = UmaAgeAtYear(Horse().OUIndex.UXCode.view(), r.OSYear.view());
      h = ImgNR(StrFormat("%1d", age) + SJ(u8"歳"));
      v = StrFormat("%1d", age);
      return;
    }
    case kUmaDaysOld: {
      const std::string birth = Horse().OUBirthday.str();
      // Only a birthday of exactly eight characters can be used, because the century is cut off
      // below by position.
      if (birth.size() != 8) {
        h = ImgBlank();
        return;
      }
      // Both dates are turned into day numbers and subtracted. DateNumYymmdd takes six digits, so
      // a birthday of 20200315 is passed as 200315.
      const int days = DateNumYymmdd(RunDate6(r)) - DateNumYymmdd(birth.substr(2));
      h = ImgNR(StrFormat("%1d", days) + SJ(u8"日"));
      v = StrFormat("%1d", days);
      return;
    }
    case kUmaOwner:
      // The background marks the horse's current owner, whoever owned it then.
      h = HtmlCell(FitUmaName18(g.text), 10, g.style.text == vga::kRed ? "red" : "",
                   static_cast<int>(CheckOwnerColor(Horse().OUOwnrName)));
      v = QuoteCsvField(FitUmaName18(g.text));
      return;
    case kUmaExtIndexA: case kUmaExtIndexRankA: case kUmaExtIndexB: case kUmaExtIndexRankB:
    case kUmaExtIndexC: case kUmaExtIndexRankC: case kUmaExtIndexD: case kUmaExtIndexRankD: {
      const int slot = ExtIndexSlotOfItem(item);
      int rank = 0;
      const int32_t value = ExtIndexValue(run, slot, &rank);
      // The same four item numbers as in ImageCsvTitle; the other items of this case are the rank
      // columns.
      const bool isValue = item == 70 || item == 105 || item == 107 || item == 109;
      // Anything below -999995 marks a missing value: -999996 gives a blank, -999995 is shown. A
      // rank column is blank when the rank is 0.
      if ((isValue && value < -999995) || (!isValue && rank == 0)) {
        h = ImgBlank();
        return;
      }
      v = isValue ? t : StrFormat("%1d", rank);
      // The value column is coloured by its rank too, so a value without a rank keeps the plain
      // background.
      h = ImgNamedCell(v, 13, {}, ImgRankName(rank));
      return;
    }
    case kUmaRunsBack: case kUmaRunNumber: {
      // With 10 runs, run 0 is 1 in the runs-back column and 10 in the run-number column, and run
      // 9 is 10 and 1.
      v = StrFormat("%1d", item == 72 ? run + 1 : RunCount() - run);
      // The silver background is given only when this item is the leftmost column. The empty test
      // must stay in front of the access to columns_[0].
      const bool first = !columns_.empty() && columns_[0] == item;
      h = ImgNamedCell(v, 3, {}, first ? "silver" : "");
      return;
    }
    case kUmaSex: v = g.text; h = ImgC(v); return;
    case kUmaJockeyS:
      h = ImgValueCell(g.text, 10, g.style.text, back);
      // The CSV takes the name from RunJockeyName and not from the grid text shown in the cell, so
      // the two can differ.
      v = StripSpacesIfOpt(RunJockeyName(run, r), 8);
      return;
    case kUmaWaku:
      if (r.OSWakuban == 0) {
        h = ImgBlank();
        return;
      }
      v = StrFormat("%1d", r.OSWakuban);
      // The bracket colours are used here without asking the kWakuColor flag, unlike in the horse
      // number item.
      h = ImgValueCell(v, 101, WakuFontColor(r.OSWakuban), static_cast<int>(WakuColor(r.OSWakuban)));
      return;
    case kUmaRaceIdOld: h = ImgN(RaceIdForText(g.text)); v = RaceIdForCsv(g.text); return;
    case kUmaKakutei: case kUmaNyusen: {
      const int pos = item == 78 ? r.OSKakutei : r.OSNyusen;
      // The cell shows the grid's text while the CSV gets the bare position number, so a position
      // of 0 is a silver cell and "0" in the CSV.
      h = ImgNamedCell(g.text, 12, {}, pos >= 1 && pos <= 3 ? ImgRankName(pos) : "silver");
      v = StrFormat("%1d", pos);
      return;
    }
    case kUmaAgeLimit:
      h = ImgNamedCell(g.text, 12, g.style.text == vga::kSilver ? "silver" : "");
      v = g.text;
      return;
    case kUmaRestriction:
      if (t.empty()) {
        h = ImgBlank();
        return;
      }
      // ImgNameOf gives an empty name for a colour it does not list, and the text then keeps the
      // default font colour.
      h = ImgNamedCell(g.text, 0, ImgNameOf(g.style.text));
      v = g.text;
      return;
    case kUmaSexLimit: h = ImgN(t.empty() ? SJ(u8"　") : g.text); v = g.text; return;
    case kUmaDesignation: case kUmaWeightRule: h = ImgN(g.text); v = g.text; return;
    case kUmaSilks: h = ImgN(g.text); v = QuoteCsvField(g.text); return;
    case kUmaRaceFirst3f: case kUmaRaceFirst5f: case kUmaRaceFirst4f: case kUmaRaceLast5f:
    case kUmaRaceLast3f: case kUmaRaceLast4f:
      // Jump runs are blank here even when the grid has a text for them.
      if (!flat || t.empty()) {
        h = ImgBlank();
        return;
      }
      h = ImgNamedCell(g.text, 13, item == 89 || item == 90 || item == 93 ? "blue" : "maroon");
      v = g.text;
      return;
    case kUmaMining: case kUmaMiningRank: case kUmaTaisenMining: case kUmaTaisenMiningRank: {
      if (t.empty()) {
        h = ImgBlank();
        return;
      }
      // Two predictions share this case, each with its own rank field: items up to 96 use
      // OSMiningRank, the later ones OSTmRank. Items 96 and 129 print the rank itself, and the
      // others print the value coloured by that rank.
      const int rank = item <= 96 ? r.OSMiningRank : r.OSTmRank;
      v = item == 96 || item == 129 ? StrFormat("%1d", rank) : t;
      h = ImgNamedCell(v, 13, {}, ImgRankName(rank));
      return;
    }
    case kUmaPci3:
      if (r.OSPci3 < 1) {
        h = ImgBlank();
        return;
      }
      // Held in hundredths, and the cell pads to six characters where the CSV does not: 5234 gives
      // " 52.34" and "52.34". The RPCI item below does the same with tenths and a width of five.
      h = ImgValueCell(ImgFmt("%6.2f", r.OSPci3 / 100.0), 3, 0, back);
      v = ImgFmt("%4.2f", r.OSPci3 / 100.0);
      return;
    case kUmaRaceLast5fLaps: h = ImgN(g.text); v = g.text; return;
    case kUmaRpci:
      if (r.OSRpci == 0) {
        h = ImgBlank();
        return;
      }
      h = ImgValueCell(ImgFmt("%5.1f", r.OSRpci / 10.0), 3, 0, back);
      v = ImgFmt("%3.1f", r.OSRpci / 10.0);
      return;
    case kUmaLast3fPointDiff:
      // Only a negative number means missing here; a difference of 0 is real and shows as "0.0".
      if (r.OSZenhanSa < 0) {
        h = ImgBlank();
        return;
      }
      v = ImgFmt("%3.1f", r.OSZenhanSa / 10.0);
      h = ImgR(v);
      return;
    case kUmaRaceNo: {
      const int n = StrToIntZ(r.OSRaceNum.view());
      if (n < 1) {
        h = ImgBlank();
        return;
      }
      v = StrFormat("%1d", n);
      h = ImgR(v);
      return;
    }
    case kUmaRaceBestLast3f:
      // The field packs two numbers: the low ten bits are the time in tenths, the bits above them
      // the finishing position. Below 1024 the upper part is 0, so there is nothing to show. The
      // lone comma keeps both CSV columns in place.
      if (r.OSAgariTop < 1024) {
        h = ImgBlank();
        v = ",";
        return;
      }
      h = ImgNC(Last3FText(r.OSAgariTop & 1023) + StrFormat(" (%2d)", r.OSAgariTop >> 10));
      // For 3417 the low ten bits are 345 and the upper part is 3, so the CSV gets "34.5,3".
      v = ImgFmt("%3.1f", (r.OSAgariTop & 1023) / 10.0) + StrFormat(",%1d", r.OSAgariTop >> 10);
      return;
    case kUmaTrackCodeJv: v = StrFormat("%1d", r.OSTrackCD); h = ImgR(v); return;
    case kUmaAddedPrize:
      if (t.empty()) {
        h = ImgBlank();
        return;
      }
      v = ImgFmt("%3.1f", r.OSFuka / 100.0);
      h = ImgR(v);
      return;
    case kUmaCorners:
      if (t.empty()) {
        h = ImgBlank();
        return;
      }
      v = t;
      h = ImgR(v);
      return;
    case kUmaFullGate: {
      const std::string text = t == "-" ? std::string("-") : t;
      h = ImgNamedCell(text, 3, {}, ImgNameOf(g.style.back));
      v = text;
      return;
    }
    case kUmaStdTime: case kUmaStartTime:
      if (t.empty()) {
        h = ImgBlank();
        return;
      }
      v = g.text;
      h = item == 113 ? ImgNC(v) : ImgN(v);
      return;
    case kUmaDateS: h = ImgNC(g.text); v = QuoteCsvField(g.text); return;
    case kUmaKinryoWeightRatio:
      if (t.empty()) {
        h = ImgBlank();
        return;
      }
      h = ImgNR(t);
      // Multiplying by 10.0 first keeps the division in floating point. An OSFutan of 550 and a
      // body weight of 480 give 11.458, written as "11.5".
      v = ImgFmt("%3.1f", r.OSFutan * 10.0 / r.OSBataiju);
      return;
    case kUmaDemoted:
      if (t.empty()) {
        h = ImgBlank();
        return;
      }
      // A fixed text is written here; the grid's text only decides whether the run counts as
      // demoted.
      v = SJ(u8"降級戦");
      h = ImgN(v);
      return;
    case kUmaCourseMark: case kUmaCourseGroup: {
      const std::string groups =
          CourseGroupsOfCourse(RaceKeyToRaceId(RunRaceKey(r), r.OSMonth.str() + r.OSDay.str()), r.OSKyori, r.OSTrackCD);
      // Each group takes four bytes in the string, so 12 bytes are three groups.
      const size_t n = groups.size() / 4;
      if (item == 125) {
        h = HtmlTags().HtmlTdNowrap + CourseGroupLabelsHtml(groups) + "</TD>";
        v = QuoteCsvField(CourseGroupLabelsText(groups));
      } else {
        h = HtmlTags().HtmlTdNowrap + CourseGroupNamesHtml(groups) + "</TD>";
        // The CSV holds the number of groups and the details of the first one only. The comma
        // belongs to the two-column layout, so it stays outside the quoting and is written even
        // with no groups. Testing n first means substr never sees an empty string.
        v = n == 0 ? std::string(",") : StrFormat("%zu,", n) + QuoteCsvField(CourseGroupInfo(groups.substr(0, 4), 0));
      }
      return;
    }
    case kUmaPlaceOdds: {
      const int low = RunPlaceOddsLow(r);
      // Odds are in tenths, so anything under 1 means none are known. Both CSV columns still need
      // their separator, hence the comma.
      if (low < 1) {
        h = ImgBlank();
        v = ",";
        return;
      }
      const int high = GetFukuOddsHighByHyosu(RaceKeyToRaceId(RunRaceKey(r), r.OSMonth.str() + r.OSDay.str()), umaban,
                                              r.OSSyussoTosu, r.OSIjyo);
      // The cell joins the low and high odds in one text, while the CSV keeps them as two fields.
      // A low of 1.0 (10) gets a light red background and 1.1 (11) a yellow one.
      h = HtmlCell(ImgFmt("%5.1f", low / 10.0) + SJ(u8"～") + ImgFmt("%5.1f", high / 10.0), 12, {},
                   low == 10 ? 0x8080FF : low == 11 ? 0x00FFFF : 0);
      v = ImgFmt("%3.1f", low / 10.0) + "," + ImgFmt("%3.1f", high / 10.0);
      return;
    }
    case kUmaPlaceNinki:
      if (t.empty()) {
        h = ImgBlank();
        return;
      }
      v = t;
      h = ImgC(v);
      return;
    case kUmaJockeyAge: {
      if (t.empty()) {
        h = ImgBlank();
        return;
      }
      // The age is read back from the grid's text so that the CSV gets a bare number and the cell
      // can add its own suffix.
      const int age = StrToIntZ(t);
      v = StrFormat("%1d", age);
      h = ImgNamedCell(v + SJ(u8"歳"), 13, {}, ImgNameOf(g.style.back));
      return;
    }
    case kUmaRaceIdNoUmaban: h = ImgN(RaceIdForText(g.text)); v = RaceIdForCsv(g.text); return;
    case kUmaPlace:
      // The unclosed font tag is the output's own markup.
      h = HtmlTags().HtmlTdNowrapCenter + (central ? std::string() : std::string("<FONT COLOR=\"blue\">")) +
          HtmlEscape(g.text) + "</TD>";
      v = g.text;
      return;
    case kUmaHorseName: h = ImgN(g.text); v = g.text; return;
    case kUmaKettoNum: h = ImgP(g.text); v = UmaIdForCsv(g.text); return;
    case kUmaStarters: {
      v = StrFormat("%1d", r.OSSyussoTosu);
      // The colour follows how many registered horses did not start. With 18 registered and 16
      // starters the result is 2, which is aqua. 0, a negative number or more than 28 gives no
      // colour.
      const int gone = r.OSTorokuTosu - r.OSSyussoTosu;
      const int bg = gone == 1 ? 0x00FFFF : gone == 2 ? 0xFFFF00 : gone == 3 ? 0x00FF00
                     : gone >= 4 && gone <= 28 ? 0xC0C0FF : 0;
      h = HtmlCell(v, 3, {}, bg);
      return;
    }
    case kUmaAgeKinryoDiff:
      if (t.empty()) {
        h = ImgBlank();
        return;
      }
      v = t;
      // Above the standard #ffff00, below #00ffff, equal none (as the grid).
      h = HtmlCell(t, 3, {}, g.style.back == vga::kYellow ? 0x00FFFF : g.style.back == vga::kAqua ? 0xFFFF00 : 0);
      return;
    case kUmaHosei9:
      h = HtmlCell(r.OSStx != 0 ? g.text : SJ(u8"　"), 3);
      if (r.OSStx != 0) v = t;
      return;
    default:
      // An item without a case still gets a cell, which keeps the later columns of the table row
      // in line.
      h = ImgBlank();
      return;
  }
}

}  // namespace zelq
