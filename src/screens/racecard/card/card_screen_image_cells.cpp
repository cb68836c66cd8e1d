// The CSV and HTML cells of the screen-image output.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/blank_text.h"
#include "foundation/code_colors.h"
#include "foundation/class_code.h"
#include "foundation/time_colors.h"
#include "foundation/mark_colors.h"
#include "foundation/number_parse.h"
#include "foundation/code_chars.h"
#include "foundation/finish_codes.h"
#include "foundation/horse_ages.h"
#include "foundation/race_names.h"
#include "foundation/horse_codes.h"
#include "foundation/html_pieces.h"
#include "foundation/place_tallies.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_cell.h"
#include "foundation/text_trim.h"
#include "foundation/csv_fields.h"
#include "foundation/racecourse.h"
#include "foundation/course_flags.h"
#include "foundation/shared_state.h"
#include "screens/racecard/card/card_cell_style.h"
#include "screens/racecard/card/card_indexes.h"
#include "screens/racecard/card/card_items.h"
#include "screens/racecard/card/card_items_hooks.h"
#include "screens/racecard/card/card_screen_image_parts.h"
#include "screens/racecard/card/card_text_sources.h"
#include "screens/racecard/card/card_past_run_item_parts.h"
#include "screens/racecard/card/card_past_run_items.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/racecard/card/card_runner_history.h"
#include "screens/racecard/card/card_runner_item_cells.h"
#include "screens/racecard/card/card_runner_item_text.h"
#include "store/horse_row_checks.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_state.h"
#include "userdata/course_groups.h"

namespace zelq {

namespace {

// Turns a runner or a past run of the race card into output text: CSV fields joined by the
// caller's separator, or finished HTML cells. The CSV functions write the values that differ from
// the catalogue text themselves and take the others from RunnerItemText or PastRunItemText, with
// commas turned into tabs in tab mode. The HTML path takes its text from the same catalogue,
// escapes it, takes colours from PastRunCell and builds the tag with ImageCellOpen and
// ImageCellBody. Runners and runs are counted from 1. An item without data still writes its
// separators or blank cells, so that the columns after it stay in place.
std::string ImageName8(const KCRecord& person) {
  return StripSpacesIfOpt(TrimBlanks(person.KCName.view()), 8);
}

// In tab mode a catalogue text's commas become tabs unless it is one quoted
// field.
std::string ImageTabbed(std::string text, std::string_view sep) {
  // An opening quote is the only sign looked at, so a text that begins with one keeps its commas.
  // With a tab as separator, a,b becomes two tabbed fields; with a comma the text passes through
  // unchanged.
  if (sep != "\t" || (!text.empty() && text[0] == '"')) return text;
  for (char& c : text) {
    if (c == ',') c = '\t';
  }
  return text;
}

// Two fields, the frame number and the blinker mark. The separator is written even when no "B"
// follows, so frame 3 without blinkers gives "3," and with them "3,B".
std::string ImageFrameCsv(const RaceCard& card, const O_UD& r, std::string_view sep) {
  std::string out = r.OUWakuban == 0 ? SJ(u8"仮") : std::to_string(r.OUWakuban);
  out += sep;
  // A runner whose frame is still 0 shows its blinkers only on a card of kind kCardEntryList; on
  // the other kinds the second field stays empty.
  if (r.OUBlinker != 0 && (r.OUWakuban != 0 || card.kind == kCardEntryList)) out += "B";
  return out;
}

// Two fields, the weight and the apprentice mark. OUFutan counts tenths: 555 gives "55.5" and an
// empty mark field, 550 gives "55" followed by a mark cell. The zero test comes first because 0
// also divides by ten and would otherwise print as a weight of 0 on a virtual card.
std::string ImageFutanCsv(const RaceCard& card, const O_UD& r, std::string_view sep) {
  if (r.OUFutan == 0 && IsVirtualCard(card.kind)) return SJ(u8"未") + std::string(sep);
  if (r.OUFutan % 10 != 0) return StrFormat("%3.1f", r.OUFutan / 10.0) + std::string(sep);
  // Values above 3 have no mark in the table, so they fall back to cell 0, the two blanks. The
  // table is cut in cells of two bytes, the size of one full-width Shift-JIS character.
  const size_t mark = r.OUMinarai <= 3 ? r.OUMinarai : 0;
  return StrFormat("%1d", r.OUFutan / 10) + std::string(sep) +
         std::string(TableCell(SJ(u8"  ☆△▲"), 2, mark));
}

// The past-run items whose CSV value differs from their catalogue text.
void ImageCsvPastValue(const OS_UD& run, int item, std::string_view sep, std::string& cell) {
  // Overwrites the catalogue text in cell for the items listed and leaves it as it is for the
  // others. ImageCsvPastCell passes the rotation choice's own number here for a rotation column,
  // which is how the kRota cases are reached. ImageTabbed has already run by then, so a case with
  // two fields must write sep itself.
  switch (item) {
    case kPastPci:
      // OSPci counts tenths, so 523 prints as "52.3"; 0 stands for no value and empties the field.
      cell = run.OSPci != 0 ? StrFormat("%3.1f", run.OSPci / 10.0) : std::string(); break;
    case kPastKakutei: case kPastNyusen: {
      // Item 43 takes OSKakutei, the other item of this case OSNyusen; both go through ChakuText
      // with the irregularity code.
      cell = ChakuText(item == 43 ? run.OSKakutei : run.OSNyusen, run.OSIjyo);
      const std::string chaku = SJ(u8"着");
      // Only a closing "着" is cut, so "3着" becomes "3" while a text that ends otherwise stays
      // whole. The length is tested first because compare would throw on a start position that
      // wrapped below zero.
      if (cell.size() >= chaku.size() && cell.compare(cell.size() - chaku.size(), chaku.size(), chaku) == 0) {
        cell.resize(cell.size() - chaku.size());
      }
      break;
    }
    case kRotaCourse:
      // The distance is written in full here, 1600 as "1600", unlike the compact left field, which
      // writes it in hundreds.
      cell = std::string(SurfaceLetter(run.OSCourseFlags)) + std::to_string(run.OSKyori); break;
    case kRotaPlace: cell = PlaceCodeName(run.OSJyoCD.view()); break;
    case kPastCourseMark:
      cell = QuoteCsvField(CourseGroupLabelsText(CurrentPastRunServices().CourseGroupsOfRun(run))); break;
    case kPastCourseGroup: {
      PastRunServices& sv = CurrentPastRunServices();
      const std::string codes = sv.CourseGroupsOfRun(run);
      // The codes stand one after another, four bytes each. Eight bytes therefore give the count 2
      // and the name of the first group only; fewer than four bytes give a lone separator, which
      // is two empty fields.
      cell = codes.size() < 4 ? std::string(sep)
                              : std::to_string(codes.size() / 4) + std::string(sep) +
                                    QuoteCsvField(sv.CourseGroupName(std::string_view(codes).substr(0, 4)));
      break;
    }
    default: break;
  }
}

// Items 61 and 62 of a past run as three HTML cells: the left (and middle)
// choice in the surface's colour, the right choice on the corrected-time or
// class colour, and the interval mark. The choices are those of the CSV
// fields, so both outputs agree.
std::string ImageCompactCells(RaceCard& card, const CardDrawState& s, int item, OS_UD& os) {
  // The line is built with a comma whatever the output's own separator is, because
  // ImageCommaFields cuts at commas. The fields come back in the order left, middle, right,
  // interval mark.
  const std::string csv = ImageCompactCsv(card, s, os, ",");
  std::vector<std::string> f = ImageCommaFields(csv);
  for (std::string& field : f) {
    // The quotes come off before the trim, so that blanks just inside them go as well, and the
    // escaping comes last, on the text that is really shown.
    if (field.size() >= 2 && field.front() == '"' && field.back() == '"') field = field.substr(1, field.size() - 2);
    field = HtmlEscape(TrimBlanks(field));
  }
  if (f.size() < 3) return SJ(u8"<TD>　</TD><TD>　</TD><TD>　</TD>");
  // The low two bits of the course flags hold the surface: 1 is maroon, 2 and 3 are green, 0 is
  // teal.
  const int surface = os.OSCourseFlags & 3;
  const char* font = surface == 1 ? "maroon" : surface >= 2 ? "Green" : "teal";
  std::string first;
  // Left choices 3 to 5 are race marks 1 to 3, so subtracting 3 gives the array index. Byte 1 of a
  // mark holds its colour code, while CompactLeft shows the text from byte 2 on; RaceMarkPresent
  // must pass before byte 1 is read.
  if (s.leftItem >= 3 && s.leftItem <= 5) {
    const std::string_view m = os.OSRaceMark[static_cast<size_t>(s.leftItem - 3)].view();
    if (RaceMarkPresent(m)) {
      const int code = CodeCharToInt(m[1]);
      first = HtmlCellMarkup(f[0], 10, {}, static_cast<int>(CellColorOfCode(code)),
                       static_cast<int>(CellTextColorOfCode(code)));
    }
  }
  // Reached for the other left choices and for a race mark that is not present. The middle choice
  // gets no cell of its own: it is joined to the left text when the left choice is 0 and is
  // otherwise not shown.
  if (first.empty()) first = HtmlCellMarkup(f[0] + (s.leftItem == 0 ? f[1] : std::string()), 10, font);
  // Item 61 colours by corrected time, shifted so that a time equal to colourBase counts as 100:
  // with a base of 80, a time of 85 is looked up as 105. A time of 0 means none and stays white.
  // Item 62 colours by the change between the run's class and the card's class.
  const Color back = item == 61 ? (os.OSHoseiTime != 0 ? HoseiTimeColor(os.OSHoseiTime - s.colourBase + 100, vga::kWhite)
                                                       : vga::kWhite)
                                : ClassChangeColor(card.header.classCode, os.OSClass, 0);
  // White is passed on as 0, the value used here for a cell without a background.
  const std::string second = HtmlCellMarkup(f[2], 13, {}, back != vga::kWhite ? static_cast<int>(back) : 0);
  const int weeks = os.OSKankaku;
  std::string third;
  // The longer rest is tested first, since those weeks also pass the shorter limit. The CSV writes
  // "+" for both and "|" for an ordinary interval; here colour tells the two rests apart and the
  // ordinary interval is a blank cell.
  if (weeks >= LongRestWeeks()) third = HtmlCell("+", 2, {}, 0, 0, "red");
  else if (weeks >= ShortRestWeeks()) third = HtmlCell("+", 2, {}, 0, 0, "lime");
  else if (weeks == 1) third = HtmlCell("=", 2, {}, 0, 0, "yellow");
  else third = SJ(u8"<TD>　</TD>");
  return first + second + third;
}

// A rotation column (items 58-60): the run of the rotation position (unless
// "空欄を詰める" is ticked) in the form of its rotation choice; a week
// without a race "－" in gray, a week beyond the horse's runs a blank cell.
// With "着順を常に表示" and a choice other than the finish, a second cell
// holds the finish on the class-change colour.
std::string ImageHtmlRotationCell(RaceCard& card, const CardDrawState& s, int item, int run, int n) {
  const HtmlCellTags& t = HtmlTags();
  const bool twoCells = ImageRotationTwoCells(s);
  // The early returns write one blank or dash cell, so they must span both columns when the filled
  // rows have two cells; otherwise the rest of the row would shift left.
  const std::string span = twoCells ? " COLSPAN=2" : "";
  O_UD& runner = card.runners[static_cast<size_t>(n - 1)];
  if (!s.pressRota) {
    // The lookup gives a 0-based index or a negative value. Exactly -1 is a week without a race,
    // and it must be tested before the general negative case, which means the week lies beyond the
    // horse's runs.
    const int index = CurrentPastRunServices().RunIndexAtWeek(card, runner, run);
    if (index == -1) return "<TD" + t.HtmlCenterAttr + span + SJ(u8"><FONT COLOR=\"gray\">－</FONT></TD>");
    if (index < 0) return "<TD" + span + SJ(u8">　</TD>");
    // From here on run is a 1-based run number, no longer a week position: index 0 becomes run 1.
    run = index + 1;
  }
  OS_UD* os = CardRun(card, n, run);
  if (os == nullptr || IsEndEntry(*os) || os->OSStatus == kRunRaceMissing) return "<TD" + span + SJ(u8">　</TD>");
  // Works on a copy, so the caller's state is untouched. pressRota is set because run has already
  // been turned from a week into a run number and must not be looked up as a week again.
  CardDrawState pressed = s;
  pressed.pressRota = true;
  RowLook look;
  look.back = vga::kWhite;
  // Run and item travel in one number, the run in the thousands: run 2 of item 58 is 2058.
  CellPaint p = PastRunCell(card, pressed, run * 1000 + item, n, look, 8, 64);
  // A back colour of 0 means that none was set. ImageCellOpen writes a BGCOLOR for everything
  // except white, so an unset colour has to become white first.
  if (p.style.back == 0) p.style.back = vga::kWhite;
  const std::string text = HtmlEscape(TrimBlanks(p.text));
  const int code = 200 + s.rotaChoice;
  // The rotation choice counts from 0 and its item numbers from 200, so choice 2 is code 202:
  // centred, and free to wrap. Code 229 is in both lists, kept on one line and set to the right.
  const bool nowrap = code == 200 || code == 203 || (code >= 205 && code <= 218) || (code >= 221 && code <= 227) ||
                      code == 229;
  // Codes in neither alignment test keep the draw mode that PastRunCell gave them.
  if (code == 201 || code == 219 || code == 220 || code == 229) p.style.draw = CellDraw::kRight;
  if (code == 202 || code == 203) p.style.draw = CellDraw::kCentre;
  std::string out = text.empty() ? SJ(u8"<TD>　</TD>") : ImageCellOpen(p, nowrap) + ImageCellBody(p, text) + "</TD>";
  // The finish cell is written even when the chosen form has no text, so that the row keeps its
  // two columns. A missing place shows as a full-width blank through ImageCellBody.
  if (twoCells) {
    CellPaint finish;
    finish.style.back = ClassChangeColor(card.header.classCode, os->OSClass, 0);
    if (finish.style.back == 0) finish.style.back = vga::kWhite;
    const std::string place = HtmlEscape(TrimBlanks(ChakuMark(ShownPosition(s, *os), os->OSIjyo)));
    out += ImageCellOpen(finish, false) + ImageCellBody(finish, place) + "</TD>";
  }
  return out;
}

}  // namespace

// Choice 0 is the finish itself, so a second cell would only repeat it.
bool ImageRotationTwoCells(const CardDrawState& s) { return s.rotaChaku && s.rotaChoice != 0; }

// Each pass takes the text up to the next comma, and the pass that finds none returns. There is
// thus one field more than there are commas: "5.1,2," gives "5.1", "2" and an empty field.
std::vector<std::string> ImageCommaFields(const std::string& csv) {
  std::vector<std::string> f;
  for (size_t from = 0;;) {
    const size_t comma = csv.find(',', from);
    f.emplace_back(csv.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
    if (comma == std::string::npos) return f;
    from = comma + 1;
  }
}

// A row counts as holding a horse by its code, not by its name; a code of blanks alone is an empty
// row.
bool ImageHasHorse(const O_UD& r) { return !TrimBlanks(r.OUIndex.UXCode.view()).empty(); }

// The runner's check type, -1 when it is no check horse.
int ImageCheckHorseType(const O_UD& r) {
  // A blank code is not looked up among the check horses but gives -1 straight away.
  return ImageHasHorse(r) ? CheckHorses().CheckHorseType(r.OUIndex.UXCode.view()) : -1;
}

// The attributes of an HTML cell from a CellPaint: alignment, nowrap and the
// colours that differ from the plain row (white, black text).
std::string ImageCellOpen(const CellPaint& p, bool nowrap, const std::string& extra) {
  const HtmlCellTags& t = HtmlTags();
  std::string out = "<TD";
  if (nowrap) out += t.HtmlNowrapAttr;
  if (p.style.draw == CellDraw::kRight) out += t.HtmlRightAttr;
  if (p.style.draw == CellDraw::kCentre) out += t.HtmlCenterAttr;
  // Only white is left out, so a caller must replace an unset colour of 0 by white beforehand.
  if (p.style.back != vga::kWhite) out += " BGCOLOR=\"" + HtmlColorText(p.style.back) + "\"";
  // The extra attributes are appended as they stand and must bring their own leading blank.
  out += extra + ">";
  return out;
}

// The text goes into the page as it is, so the caller has to escape it first. An empty text
// becomes a full-width blank, so that the cell is not left empty.
std::string ImageCellBody(const CellPaint& p, std::string text) {
  if (text.empty()) text = SJ(u8"　");
  if (p.style.text != vga::kBlack) {
    return "<FONT COLOR=\"" + HtmlColorText(p.style.text) + "\">" + text + "</FONT>";
  }
  return text;
}

bool ImageCountItem(int item) { return (item >= 187 && item <= 193) || (item >= 220 && item <= 222); }

// The counts of a count item and its rate by the card's rate button; false
// without counts.
bool ImageCounts(RaceCard& card, int item, int n, Dosu4& counts, double& rate) {
  // Closes the gap between the two item ranges: 187 to 193 become kinds 0 to 6, and 220 to 222
  // become 7 to 9.
  const int kind = item <= 193 ? item - 187 : item - 213;
  counts = {};
  if (!CurrentCardItemHooks().ResultCounts(card, n, kind, counts)) return false;
  // Four zero counts are treated like missing ones, so no rate is worked out over zero runs. On
  // false, rate keeps the caller's value and must not be read.
  if (counts[0] + counts[1] + counts[2] + counts[3] == 0) return false;
  const int mode = card.itemState.dosuRateMode;
  // The button state is mapped to rate kinds 1 to 3: 0 or below gives 1, 1 gives 2, and everything
  // above gives 3.
  rate = Dosu4Rate(counts, mode <= 0 ? 1 : (mode == 1 ? 2 : 3));
  return true;
}

// The fields written for an item must not change in number from runner to runner, or the later
// columns would slip. That is why most missing values come back as bare separators: one for two
// fields, four for five. A runner number outside the card gives an empty text.
std::string ImageCsvRunnerCell(RaceCard& card, int item, int n, std::string_view sep) {
  if (n < 1 || n > static_cast<int>(card.runners.size())) return {};
  const O_UD& r = card.runners[static_cast<size_t>(n - 1)];
  const std::string s(sep);
  // The item may change here, so the cases and the item arithmetic below work on the mapped
  // number.
  item = SiblingModeItem(card, item);
  switch (item) {
    case kRunnerOwner: case kRunnerBreeder: case kRunnerOwnerS: case kRunnerBreederS: {
      const std::string name = FitUmaName18(TrimBlanks(RunnerItemText(card, item, n, kOutScreen)));
      return ImageTabbed(IsCsvQuotedRunnerItem(item) ? QuoteCsvField(name) : name, sep);
    }
    case kRunnerPlaceOdds:
      // The product is 0 as soon as one of the two odds is missing, and both fields then stay
      // empty.
      if (r.OUFukuOddsLow * r.OUFukuOddsHigh <= 0) return s;
      return StrFormat("%3.1f", r.OUFukuOddsLow) + s + StrFormat("%3.1f", r.OUFukuOddsHigh);
    case kRunnerSibling1: case kRunnerSibling2: case kRunnerSibling3: case kRunnerSibling4:
    case kRunnerSibling5: {
      UmaIndexEntry e;
      // The sibling's number is counted from item 77. Without an entry both fields, name and wins,
      // stay empty.
      if (!SiblingEntry(card, n, item - 77, e)) return s;
      const int wins = e.UXDosu[0];
      // A sibling without a win keeps its "0" but loses its name, unless unwon siblings are to be
      // shown.
      if (wins > 0 || ShowUnwonSiblings()) return StripSpaces(e.UXName.view(), 18) + s + std::to_string(wins);
      return s + "0";
    }
    case kRunnerJockeyThisYear: case kRunnerJockeyLastYear: case kRunnerTrainerThisYear:
    case kRunnerTrainerLastYear: {
      // Items up to 87 are the jockey's and the later ones the trainer's; 85 and 89 read this
      // year's counts, 87 and 91 last year's.
      const KCRecord& k = item <= 87 ? r.OUKisi : r.OUChok;
      const PlacingCounts& p = item == 85 || item == 89 ? k.KCThisYear : k.KCLastYear;
      const int sum = p[0] + p[1] + p[2] + p[3];
      std::string out = std::to_string(p[0]);
      // Without runs there is nothing to divide by, so the three rates stay empty behind the win
      // count.
      if (sum < 1) return out + s + s + s;
      // The rates add up place by place. Counts of 2, 1, 1 and 6 make 10 runs and give 20.0, 30.0
      // and 40.0 after the win count of 2.
      for (int upTo : {0, 1, 2}) {
        int wins = 0;
        for (int i = 0; i <= upTo; ++i) wins += p[static_cast<size_t>(i)];
        out += s + StrFormat("%3.1f", 100.0 * wins / sum);
      }
      return out;
    }
    case kRunnerJockeyThisYearRank: case kRunnerJockeyLastYearRank: case kRunnerTrainerThisYearRank:
    case kRunnerTrainerLastYearRank: {
      const KCRecord& k = item <= 88 ? r.OUKisi : r.OUChok;
      const int rank = item == 86 || item == 90 ? k.KCRankThisYear : k.KCRankLastYear;
      return rank > 0 ? std::to_string(rank) : std::string();
    }
    case kRunnerWaku: return ImageFrameCsv(card, r, sep);
    case kRunnerHorseName:
      return StripSpaces(std::string(r.OUIndex.UXName.view()) + std::string(TrimBlanks(r.OUBamei2.view())), 36);
    case kRunnerSexAge:
      // The age is worked out from the horse code and the card's year, so a row without a code
      // gets two empty fields.
      if (!ImageHasHorse(r)) return s;
      return std::string(SexName(r.OUSex)) + s +
             std::to_string(UmaAgeAtYear(r.OUIndex.UXCode.view(), card.header.year));
    case kRunnerJockey:
      if (r.OUKisi.KCCode <= 0) return s;
      return (IsJockeyChanged(r, card.header.Date6()) ? "*" : "") + s + ImageName8(r.OUKisi);
    case kRunnerKinryo: return ImageFutanCsv(card, r, sep);
    case kRunnerTrainer:
      if (r.OUChok.KCCode <= 0) return s;
      return std::string(ShozokuMark(r.OUChok.KCArea)) + s + ImageName8(r.OUChok);
    case kRunnerZi: return std::string(1, r.OUEntryMark) + s + StrFormat("%3d", r.OUEntryValue);
    case kRunnerJockeyS: case kRunnerJockeyMemo:
      // With no jockey code on file, the change flag decides between "(未)" and an empty field.
      if (r.OUKisi.KCCode > 0) return ImageName8(r.OUKisi);
      return r.OUKisiChanged != 0 ? SJ(u8"(未)") : std::string();
    case kRunnerRecordCentralFlat: case kRunnerRecordSameJockey: case kRunnerRecordSameSurface:
    case kRunnerRecordSameDistance: case kRunnerRecordSamePlaceSurface:
    case kRunnerRecordSameCourse: case kRunnerRecordSameClass: case kRunnerRecordAll:
    case kRunnerRecordTurfHeavy: case kRunnerRecordDirtHeavy: {
      Dosu4 counts{};
      double rate = 0;
      if (!ImageCounts(card, item, n, counts, rate)) return s + s + s + s;
      return std::to_string(counts[0]) + s + std::to_string(counts[1]) + s + std::to_string(counts[2]) + s +
             std::to_string(counts[3]) + s + StrFormat("%3.1f", rate);
    }
    case kRunnerJikeiWin1: case kRunnerJikeiWin2: case kRunnerJikeiWin3: case kRunnerJikeiWin4:
    case kRunnerJikeiPlace1: case kRunnerJikeiPlace2: case kRunnerJikeiPlace3:
    case kRunnerJikeiPlace4: {
      // As many fields as the title, with or without odds.
      std::string text(TrimBlanks(RunnerItemText(card, item, n, kOutCsv)));
      // Items up to 232 have two fields, the later ones three. A text without a comma counts as
      // one field and is filled up by one or two commas; this comes before ImageTabbed, so the
      // added commas turn into tabs too.
      const size_t fields = item <= 232 ? 2 : 3;
      for (size_t have = static_cast<size_t>(std::count(text.begin(), text.end(), ',')) + 1; have < fields; ++have) {
        text += ",";
      }
      return ImageTabbed(text, sep);
    }
    case kRunnerCheckHorseMark: {
      const int type = ImageCheckHorseType(r);
      return type >= 0 ? QuoteCsvField(CheckHorseList::CheckHorseTypeName(type)) : std::string();
    }
    case kRunnerSilks: return r.OUOwnrCode > 0 ? std::to_string(r.OUOwnrCode) : std::string();
    case kRunnerChakujun:
      // A scratched runner is marked as such before its finish is looked at.
      if (r.OUTorikeshi != 0) return SJ(u8"消");
      return r.OUChakujun != 0 ? std::to_string(r.OUChakujun) : std::string();
    case kRunnerVlxLast: case kRunnerVlxTurfShort: case kRunnerVlxTurfMiddle:
    case kRunnerVlxDirtShort: case kRunnerVlxDirtMiddle: case kRunnerVlxRunningStyle: {
      const std::array<std::string, 7> cells = CurrentCardTextSources().VlxCells(card, n);
      // The item's distance from 157 is its place among the seven cells. Item 163 takes the last
      // cell and is returned with its blanks; the others are trimmed.
      const std::string& cell = cells[static_cast<size_t>(item - 157)];
      return item == 163 ? cell : std::string(TrimBlanks(cell));
    }
    default: return ImageTabbed(RunnerItemText(card, item, n, kOutCsv), sep);
  }
}

std::string ImageCsvPastCell(RaceCard& card, const CardDrawState& s, int item, int run, int n,
                             std::string_view sep) {
  // The marker stands for a cell that was not filled in. An empty text cannot serve for that,
  // since a loaded run may rightly have one.
  const std::string marker = std::string(sep) + "NoData" + std::string(sep);
  std::string cell = marker;
  // A rotation column stands for the run of its rotation position (unless
  // "空欄を詰める" is ticked) in the form of the rotation choice.
  CardDrawState state = s;
  // value is the number whose form is written, item the number of the column itself. They differ
  // only for the rotation columns, where choice 5 gives 205.
  int value = item;
  if (item >= 58 && item <= 60) {
    value = 200 + s.rotaChoice;
    if (!s.pressRota) {
      const int index = CurrentPastRunServices().RunIndexAtWeek(card, card.runners[static_cast<size_t>(n - 1)], run);
      // Both kinds of negative index become run 0, which the check below treats as no run.
      run = index < 0 ? 0 : index + 1;
    }
    state.pressRota = true;
  }
  OS_UD* os = run >= 1 ? CardRun(card, n, run) : nullptr;
  if (os != nullptr && !IsEndEntry(*os) && os->OSStatus != kRunRaceMissing) {
    // The distance is read only after this call; a distance that is still 0 then counts as a run
    // without data.
    EnsureRunLoaded(card, card.runners[static_cast<size_t>(n - 1)], *os);
    if ((item == 61 || item == 62) && os->OSKyori != 0) return ImageCompactCsv(card, s, *os, sep);
    // Items 48 to 52 take their catalogue text even without a distance, but the special values are
    // filled in only for a run that has one.
    if (os->OSKyori != 0 || (item >= 48 && item <= 52)) {
      cell = ImageTabbed(PastRunItemText(card, state, item, run, n, kOutCsv, sep), sep);
      if (os->OSKyori != 0) ImageCsvPastValue(*os, value, sep, cell);
    }
  }
  // A rotation form with an empty text shows "－" instead of nothing; other items may stay empty.
  if (cell != marker) return cell.empty() && value >= 200 ? SJ(u8"－") : cell;
  item = value;
  const std::string one(sep);
  switch (item) {
    // Without data the number of fields has to be kept: three separators make four empty fields,
    // and one makes two.
    case kPastHosei55: case kPastClassChaku55: return one + one + one;
    case kPastKinryo: case kPastMonthDay: case kPastCourseGroup: case kPastPlaceOdds: return one;
    case kPastPlaceCourse: return one + one;
    case kPastPassing: return one + one + one;
    default: return item >= 200 && item <= 230 ? SJ(u8"－") : std::string();
  }
}

// The caption has to span as many cells as the cell writers emit, blank rows included, so a change
// there needs the same change here. The second cell of the rotation columns is not counted here;
// ImageRotationTwoCells tells of it.
int ImageHtmlSpan(int item, bool pastRun) {
  if (pastRun) return item == 16 ? 4 : (item == 61 || item == 62) ? 3 : 1;
  if (item == 9 || (item >= 229 && item <= 236)) return 2;
  if (ImageCountItem(item)) return 5;
  if (item == 85 || item == 87 || item == 89 || item == 91) return 4;
  return 1;
}

std::string ImageHtmlPastCell(RaceCard& card, const CardDrawState& s, int item, int run, int n) {
  const HtmlCellTags& t = HtmlTags();
  OS_UD* os = CardRun(card, n, run);
  const bool present = os != nullptr && !IsEndEntry(*os) && os->OSStatus != kRunRaceMissing;
  if (present) EnsureRunLoaded(card, card.runners[static_cast<size_t>(n - 1)], *os);
  if (item == 16) {
    if (!present || os->OSKyori == 0) return SJ(u8"<TD>　</TD><TD>　</TD><TD>　</TD><TD>　</TD>");
    const uint8_t corners[4] = {os->OSCorner1, os->OSCorner2, os->OSCorner3, os->OSCorner4};
    // The colour follows the running style of the whole run: 0 is red, 1 and 4 are blue, the
    // others maroon.
    const char* colour = os->OSKyakusitu == 0 ? "red" : (os->OSKyakusitu == 1 || os->OSKyakusitu == 4) ? "blue" : "maroon";
    std::string out;
    for (uint8_t c : corners) {
      // A corner position of 0 means none and gives a blank cell, so the four corners stay in
      // their columns.
      if (c == 0) {
        out += SJ(u8"<TD>　</TD>");
      } else {
        out += t.HtmlTdRight + "<FONT COLOR=\"" + colour + "\">" + std::to_string(c) + "</FONT></TD>";
      }
    }
    return out;
  }
  if (item == 61 || item == 62) {
    if (!present || os->OSKyori == 0) return SJ(u8"<TD>　</TD><TD>　</TD><TD>　</TD>");
    return ImageCompactCells(card, s, item, *os);
  }
  if (item == 94 || item == 95) {
    const std::string codes = present && os->OSKyori != 0 ? CurrentPastRunServices().CourseGroupsOfRun(*os) : "";
    if (codes.empty()) return SJ(u8"<TD>　</TD>");
    return t.HtmlTdNowrap + (item == 94 ? CourseGroupLabelsHtml(codes) : CourseGroupNamesHtml(codes)) + "</TD>";
  }
  if (item >= 48 && item <= 52) {
    static const char* const kBars[] = {"black", "red", "green", "blue", "gray"};
    // The colour comes from the item number alone, 48 black to 52 gray, and the bar is drawn
    // whether or not the row has a run.
    return "<TD" + t.HtmlCenterAttr + " BGCOLOR=\"" + kBars[item - 48] + "\">" + SJ(u8"　") + "</TD>";
  }
  if (item >= 58 && item <= 60) return ImageHtmlRotationCell(card, s, item, run, n);
  if (item == 56) return SJ(u8"<TD>　</TD>");
  std::string text;
  // The past-run texts are not escaped by their catalogue (race names and
  // jockey names come from the data).
  if (present && os->OSKyori != 0) {
    text = HtmlEscape(TrimBlanks(PastRunItemText(card, s, item, run, n, kOutHtml)));
  }
  // A text can be there only for a present run with a distance, so the code below may read os
  // without another check.
  if (text.empty()) return SJ(u8"<TD>　</TD>");
  switch (item) {
    case kPastClassName: case kPastOpponent: case kPastWeightRule:
      return t.HtmlTdNowrap + text + "</TD>";
    case kPastRunners: case kPastUmaban: case kPastTrackCode: case kPastTrackCodeJv:
    case kPastIjyoCode: case kPastWeightRuleCode: case kPastClassCode: case kPastCorners:
    case kPastRaceKindCode:
      return t.HtmlTdRight + text + "</TD>";
    case kPastBodyWeight: case kPastWeightChange: case kPastAge: case kPastKinryoWeightRatio:
      return t.HtmlTdNowrapRight + text + "</TD>";
    case kPastMonthDay: case kPastDateS: case kPastPlaceNinki:
      return t.HtmlTdNowrapCenter + text + "</TD>";
    case kPastForecastCommentS: case kPastResultCommentS: case kPastKolCommentS:
    case kPastKolNextMemoS: case kPastRaceCommentS:
      // Beyond 24 bytes, twelve full-width characters, the comment may wrap; shorter ones stay on
      // one line. The length is that of the escaped text.
      return (text.size() > 24 ? std::string("<TD>") : t.HtmlTdNowrap) + text + "</TD>";
    default: break;
  }
  RowLook look;
  look.back = vga::kWhite;
  // Only colours and draw mode are used from this cell; the body is the escaped text made above.
  CellPaint p = PastRunCell(card, s, run * 1000 + item, n, look, 8, 64);
  if (p.style.back == 0) p.style.back = vga::kWhite;
  bool nowrap = false;
  switch (item) {
    case kPastInterval: case kPastIntervalMark:
      // A negative interval on blue, its text in white so that it stays
      // readable.
      p.style.draw = CellDraw::kRight;
      if (os->OSKankaku < 0) {
        p.style.back = vga::kBlue;
        p.style.text = vga::kWhite;
      }
      break;
    case kPastPlace: {
      nowrap = true;
      const int place = StrToIntZ(os->OSJyoCD.view());
      // Place codes 1 to 10 keep the colour from PastRunCell, and the others get blue text.
      if (place < 1 || place > 10) p.style.text = vga::kBlue;
      break;
    }
    case kPastRaceName:
      nowrap = true;
      // The race name is blue, but black for a run whose reload failed.
      p.style.text = os->OSStatus == kRunReloadFailed ? vga::kBlack : vga::kBlue;
      break;
    case kPastPci:
      p.style.draw = CellDraw::kRight;
      // A value of 0 keeps the text colour it has; otherwise red marks a run that passes
      // GoodLast3F and gray the rest.
      if (os->OSPci != 0) p.style.text = GoodLast3F(*os) ? vga::kRed : vga::kGray;
      break;
    default: break;
  }
  return ImageCellOpen(p, nowrap) + ImageCellBody(p, text) + "</TD>";
}

}  // namespace zelq
