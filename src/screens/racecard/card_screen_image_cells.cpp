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
#include "foundation/code_chars.h"
#include "foundation/finish_codes.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/html_pieces.h"
#include "foundation/place_tallies.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_cell.h"
#include "foundation/text_trim.h"
#include "foundation/csv_fields.h"
#include "foundation/shared_state.h"
#include "screens/racecard/card_cell_style.h"
#include "screens/racecard/card_indexes.h"
#include "screens/racecard/card_items.h"
#include "screens/racecard/card_items_hooks.h"
#include "screens/racecard/card_screen_image_parts.h"
#include "screens/racecard/card_text_sources.h"
#include "screens/racecard/past_run_item_parts.h"
#include "screens/racecard/past_run_items.h"
#include "screens/racecard/race_card.h"
#include "screens/racecard/runner_history.h"
#include "screens/racecard/runner_item_cells.h"
#include "screens/racecard/runner_item_text.h"
#include "store/horse_row_checks.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_state.h"
#include "userdata/course_groups.h"

namespace zelq {

namespace {

// A runner counts as a known horse only with a registration number that is not blank. Check-horse
// lookups and the sex and age cell depend on it.
bool ImageHasHorse(const O_UD& r) { return !TrimBlanks(r.OUIndex.UXCode.view()).empty(); }

// The runner's check type, -1 when it is no check horse.
int ImageCheckHorseType(const O_UD& r) {
  return ImageHasHorse(r) ? CheckHorses().CheckHorseType(r.OUIndex.UXCode.view()) : -1;
}

std::string ImageName8(const KCRecord& person) {
  return StripSpacesIfOpt(TrimBlanks(person.KCName.view()), 8);
}

// In tab mode a catalogue text's commas become tabs unless it is one quoted
// field.
std::string ImageTabbed(std::string text, std::string_view sep) {
  if (sep != "\t" || (!text.empty() && text[0] == '"')) return text;
  for (char& c : text) {
    if (c == ',') c = '\t';
  }
  return text;
}

std::string ImageFrameCsv(const RaceCard& card, const O_UD& r, std::string_view sep) {
  // Two fields are returned in every case: the frame, then "B" or nothing. Before frames are drawn
  // the blinker is shown only on an entry list.
  std::string out = r.OUWakuban == 0 ? SJ(u8"仮") : std::to_string(r.OUWakuban);
  out += sep;
  if (r.OUBlinker != 0 && (r.OUWakuban != 0 || card.kind == kCardEntryList)) out += "B";
  return out;
}

std::string ImageFutanCsv(const RaceCard& card, const O_UD& r, std::string_view sep) {
  // Every path returns exactly one separator, so the weight takes two columns whichever case
  // applies. A weight of 0 is shown as undecided only on a virtual card.
  if (r.OUFutan == 0 && IsVirtualCard(card.kind)) return SJ(u8"未") + std::string(sep);
  // Weights are in tenths of a kilogram. 545 gives "54.5" and an empty second field; 550 goes on
  // to give "55" and the apprentice mark.
  if (r.OUFutan % 10 != 0) return StrFormat("%3.1f", r.OUFutan / 10.0) + std::string(sep);
  // The mark table has entries 0 to 3. A higher apprentice code falls back to entry 0, the blanks,
  // and so does not read outside the table.
  const size_t mark = r.OUMinarai <= 3 ? r.OUMinarai : 0;
  return StrFormat("%1d", r.OUFutan / 10) + std::string(sep) +
         std::string(TableCell(SJ(u8"  ☆△▲"), 2, mark));
}

// The past-run items whose CSV value differs from their catalogue text.
void ImageCsvPastValue(const OS_UD& run, int item, std::string_view sep, std::string& cell) {
  switch (item) {
    case 25: cell = run.OSPci != 0 ? StrFormat("%3.1f", run.OSPci / 10.0) : std::string(); break;
    case 43: case 44: {
      cell = ChakuText(item == 43 ? run.OSKakutei : run.OSNyusen, run.OSIjyo);
      const std::string chaku = SJ(u8"着");
      // Cuts the closing character off a finish text, so that a first place leaves just its
      // number. Texts with another ending, which do not stand for a plain finish, are kept whole.
      if (cell.size() >= chaku.size() && cell.compare(cell.size() - chaku.size(), chaku.size(), chaku) == 0) {
        cell.resize(cell.size() - chaku.size());
      }
      break;
    }
    // Two fields: how many course groups the run belongs to, and the name of the first. Each group
    // takes four characters, so a 12-character string gives 3. With no group the lone separator
    // still keeps both columns.
    case 94: cell = QuoteCsvField(CourseGroupLabelsText(CurrentPastRunServices().CourseGroupsOfRun(run))); break;
    case 95: {
      PastRunServices& sv = CurrentPastRunServices();
      const std::string codes = sv.CourseGroupsOfRun(run);
      cell = codes.size() < 4 ? std::string(sep)
                              : std::to_string(codes.size() / 4) + std::string(sep) +
                                    QuoteCsvField(sv.CourseGroupName(std::string_view(codes).substr(0, 4)));
      break;
    }
    default: break;
  }
}

// The attributes of an HTML cell from a CellPaint: alignment, nowrap and the
// colours that differ from the plain row (white, black text).
std::string ImageCellOpen(const CellPaint& p, bool nowrap, const std::string& extra = {}) {
  const HtmlCellTags& t = HtmlTags();
  std::string out = "<TD";
  if (nowrap) out += t.HtmlNowrapAttr;
  if (p.style.draw == CellDraw::kRight) out += t.HtmlRightAttr;
  if (p.style.draw == CellDraw::kCentre) out += t.HtmlCenterAttr;
  // White is the plain background, so it writes no attribute. A caller must set the back to white
  // when it wants none; any other value, 0 included, is written out.
  if (p.style.back != vga::kWhite) out += " BGCOLOR=\"" + HtmlColorText(p.style.back) + "\"";
  out += extra + ">";
  return out;
}

std::string ImageCellBody(const CellPaint& p, std::string text) {
  // An empty cell gets a full-width space so that it is not left without content. The text goes in
  // as it stands, so escaping is the caller's task.
  if (text.empty()) text = SJ(u8"　");
  if (p.style.text != vga::kBlack) {
    return "<FONT COLOR=\"" + HtmlColorText(p.style.text) + "\">" + text + "</FONT>";
  }
  return text;
}

bool ImageNowrapRunnerItem(int item) {
  switch (item) {
    case 3: case 5: case 6: case 7: case 8: case 9: case 10: case 11: case 12: case 13: case 14:
    case 17: case 19: case 21: case 29: case 31: case 32: case 33: case 34: case 35: case 36:
    case 55: case 56: case 59: case 60: case 61: case 62: case 73: case 74: case 75: case 77:
    case 83: case 152: case 203: case 212: case 227: case 246:
      return true;
    default:
      return (item >= 93 && item <= 142) || (item >= 165 && item <= 184);
  }
}

// Characters [from, from + len) of a text, "" beyond its end.
std::string ImageSlice(const std::string& text, size_t from, size_t len) {
  // substr throws when its start lies beyond the end. The test turns a short text into empty cells
  // instead.
  return from < text.size() ? text.substr(from, len) : std::string();
}

bool ImageCountItem(int item) { return (item >= 187 && item <= 193) || (item >= 220 && item <= 222); }

// The counts of a count item and its rate by the card's rate button; false
// without counts.
bool ImageCounts(RaceCard& card, int item, int n, Dosu4& counts, double& rate) {
  // Maps both item ranges onto one run of kinds: 187 to 193 become 0 to 6, and 220 to 222 become 7
  // to 9.
  const int kind = item <= 193 ? item - 187 : item - 213;
  counts = {};
  if (!CurrentCardItemHooks().ResultCounts(card, n, kind, counts)) return false;
  // All four counts at 0 are treated like missing counts, so the caller shows its empty form
  // rather than a rate of nothing.
  if (counts[0] + counts[1] + counts[2] + counts[3] == 0) return false;
  const int mode = card.itemState.dosuRateMode;
  // The button state 0 or below asks for rate 1, state 1 for rate 2, and anything higher for rate
  // 3.
  rate = Dosu4Rate(counts, mode <= 0 ? 1 : (mode == 1 ? 2 : 3));
  return true;
}

// Items 229-236 as two cells, odds and popularity, from their CSV text
// ("odds,popularity" or "low,high,popularity"; " 取消し" scratched).
std::string ImageTimeOddsCells(RaceCard& card, int item, int n) {
  const O_UD& r = card.runners[static_cast<size_t>(n - 1)];
  const std::string csv = RunnerItemText(card, item, n, kOutCsv);
  std::vector<std::string> f;
  // Splits at every comma and keeps empty fields. A text without a comma gives one field, so the
  // vector is never empty and back() is valid below.
  for (size_t from = 0;;) {
    const size_t comma = csv.find(',', from);
    f.emplace_back(csv.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
    if (comma == std::string::npos) break;
    from = comma + 1;
  }
  // A single field means there are no odds. Both outcomes still return two cells, the width that
  // ImageHtmlSpan states for these items.
  if (f.size() < 2) {
    if (r.OUTorikeshi != 0) return HtmlCell(SJ(u8"取消"), 13, "red") + SJ(u8"<TD>　</TD>");
    return HtmlCell(SJ(u8"　"), 13, "silver") + SJ(u8"<TD>　</TD>");
  }
  const int popularity = std::atoi(f.back().c_str());
  // For a range the lower odds are the first field, and they alone choose the font colour.
  // "2.1,3.4,5" is shown as 2.1-3.4 with popularity 5, and in blue since 2.1 is not above 9.9.
  const double odds = std::atof(f[0].c_str());
  const std::string oddsText = f.size() == 3 ? f[0] + "-" + f[1] : f[0];
  const int back = popularity >= 1 && popularity <= 3
                       ? static_cast<int>(Top3Color(static_cast<uint8_t>(popularity), vga::kWhite, 0))
                       : 0;
  std::string font;
  // The first three favourites stand out by background and keep the default font. The rest have no
  // background and are coloured by odds: gray at 0 or less, maroon above 9.9, blue between.
  if (popularity == 0 || popularity > 3) font = odds <= 0 ? "gray" : odds > 9.9 ? "maroon" : "blue";
  return HtmlCell(oddsText, 13, font, back) + HtmlCell(std::to_string(popularity), 3, font, back);
}

// Items 61 and 62 of a past run as three HTML cells: the left (and middle)
// choice in the surface's colour, the right choice on the corrected-time or
// class colour, and the interval mark. The choices are those of the CSV
// fields, so both outputs agree.
std::string ImageCompactCells(RaceCard& card, const CardDrawState& s, int item, OS_UD& os) {
  const std::string csv = ImageCompactCsv(card, s, os, ",");
  std::vector<std::string> f;
  for (size_t from = 0;;) {
    const size_t comma = csv.find(',', from);
    std::string field = csv.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
    // Quotes are removed after the split, then the field is trimmed and escaped. The HTML needs
    // the bare text, and from here on the fields may go into markup directly.
    if (field.size() >= 2 && field.front() == '"' && field.back() == '"') field = field.substr(1, field.size() - 2);
    f.push_back(HtmlEscape(TrimBlanks(field)));
    if (comma == std::string::npos) break;
    from = comma + 1;
  }
  if (f.size() < 3) return SJ(u8"<TD>　</TD><TD>　</TD><TD>　</TD>");
  // Only the two lowest course flags count: 1 gives maroon, 2 or 3 green, and 0 teal.
  const int surface = os.OSCourseFlags & 3;
  const char* font = surface == 1 ? "maroon" : surface >= 2 ? "Green" : "teal";
  std::string first;
  // Left choices 3 to 5 are the race marks 1 to 3, at indexes 0 to 2. The mark must be known to be
  // present before its second character is read as the colour code.
  if (s.leftItem >= 3 && s.leftItem <= 5) {
    const std::string_view m = os.OSRaceMark[static_cast<size_t>(s.leftItem - 3)].view();
    if (RaceMarkPresent(m)) {
      const int code = CodeCharToInt(m[1]);
      first = HtmlCellMarkup(f[0], 10, {}, static_cast<int>(CellColorOfCode(code)),
                       static_cast<int>(CellTextColorOfCode(code)));
    }
  }
  // Used when the left choice is no race mark or the mark is missing. Only left choice 0 joins the
  // first two fields in this cell; otherwise the second field is not shown.
  if (first.empty()) first = HtmlCellMarkup(f[0] + (s.leftItem == 0 ? f[1] : std::string()), 10, font);
  // Item 61 shifts the corrected time so that the colour base lands on 100: with a base of 95, a
  // time of 98 is coloured as 103. Item 62 compares the run's class with today's. White means no
  // colour and is passed on as 0.
  const Color back = item == 61 ? (os.OSHoseiTime != 0 ? HoseiTimeColor(os.OSHoseiTime - s.colourBase + 100, vga::kWhite)
                                                       : vga::kWhite)
                                : ClassChangeColor(card.header.classCode, os.OSClass, 0);
  const std::string second = HtmlCellMarkup(f[2], 13, {}, back != vga::kWhite ? static_cast<int>(back) : 0);
  const int weeks = os.OSKankaku;
  std::string third;
  // The longer threshold is tested first, because a long rest would also pass the shorter one and
  // come out lime instead of red. A run after one week gets "=", and other intervals get a blank
  // cell.
  if (weeks >= LongRestWeeks()) third = HtmlCell("+", 2, {}, 0, 0, "red");
  else if (weeks >= ShortRestWeeks()) third = HtmlCell("+", 2, {}, 0, 0, "lime");
  else if (weeks == 1) third = HtmlCell("=", 2, {}, 0, 0, "yellow");
  else third = SJ(u8"<TD>　</TD>");
  return first + second + third;
}

}  // namespace

// Gives one runner's value for an item, `n` counting from 1; a number outside the list gives an
// empty text. Items that fill several columns must return all their separators even without data,
// or the columns after them would shift. Items not handled here take their catalogue text.
std::string ImageCsvRunnerCell(RaceCard& card, int item, int n, std::string_view sep) {
  if (n < 1 || n > static_cast<int>(card.runners.size())) return {};
  const O_UD& r = card.runners[static_cast<size_t>(n - 1)];
  const std::string s(sep);
  switch (item) {
    case 0: return ImageFrameCsv(card, r, sep);
    case 3: return StripSpaces(std::string(r.OUIndex.UXName.view()) + std::string(TrimBlanks(r.OUBamei2.view())), 36);
    case 5:
      // Without a horse the lone separator stands for two empty fields, sex and age.
      if (!ImageHasHorse(r)) return s;
      return std::string(SexName(r.OUSex)) + s +
             std::to_string(UmaAgeAtYear(r.OUIndex.UXCode.view(), card.header.year));
    case 6:
      if (r.OUKisi.KCCode <= 0) return s;
      // The change mark has a field of its own before the name: "*" for a changed jockey, empty
      // otherwise. Both are empty when there is no jockey code.
      return (IsJockeyChanged(r, card.header.Date6()) ? "*" : "") + s + ImageName8(r.OUKisi);
    case 7: return ImageFutanCsv(card, r, sep);
    case 11:
      if (r.OUChok.KCCode <= 0) return s;
      return std::string(ShozokuMark(r.OUChok.KCArea)) + s + ImageName8(r.OUChok);
    case 21: return std::string(1, r.OUEntryMark) + s + StrFormat("%3d", r.OUEntryValue);
    case 32: case 73:
      // A missing jockey is told apart here: undecided after a change notice, otherwise simply
      // blank.
      if (r.OUKisi.KCCode > 0) return ImageName8(r.OUKisi);
      return r.OUKisiChanged != 0 ? SJ(u8"(未)") : std::string();
    case 187: case 188: case 189: case 190: case 191: case 192: case 193: case 220: case 221: case 222: {
      Dosu4 counts{};
      double rate = 0;
      // Four separators make five empty fields, matching the four counts and the rate returned
      // below.
      if (!ImageCounts(card, item, n, counts, rate)) return s + s + s + s;
      return std::to_string(counts[0]) + s + std::to_string(counts[1]) + s + std::to_string(counts[2]) + s +
             std::to_string(counts[3]) + s + StrFormat("%3.1f", rate);
    }
    case 229: case 230: case 231: case 232: case 233: case 234: case 235: case 236: {
      // As many fields as the title, with or without odds.
      std::string text(TrimBlanks(RunnerItemText(card, item, n, kOutCsv)));
      // Items 229 to 232 have odds and popularity, items 233 to 236 low, high and popularity. A
      // scratched runner's single field thus gains one comma or two. Padding comes before
      // ImageTabbed so that the added commas are also turned into tabs.
      const size_t fields = item <= 232 ? 2 : 3;
      for (size_t have = static_cast<size_t>(std::count(text.begin(), text.end(), ',')) + 1; have < fields; ++have) {
        text += ",";
      }
      return ImageTabbed(text, sep);
    }
    case 4: {
      const int type = ImageCheckHorseType(r);
      return type >= 0 ? QuoteCsvField(CheckHorseList::CheckHorseTypeName(type)) : std::string();
    }
    case 228: return r.OUOwnrCode > 0 ? std::to_string(r.OUOwnrCode) : std::string();
    case 83:
      // Scratched is tested first, so it wins over any finishing position. A position of 0 means
      // none and gives an empty field.
      if (r.OUTorikeshi != 0) return SJ(u8"消");
      return r.OUChakujun != 0 ? std::to_string(r.OUChakujun) : std::string();
    case 158: case 159: case 160: case 161: case 162: case 163: {
      const std::array<std::string, 7> cells = CurrentCardTextSources().VlxCells(card, n);
      // Item 158 reads cell 1 and item 163 cell 6, the last of the seven. Only item 163 keeps its
      // surrounding blanks.
      const std::string& cell = cells[static_cast<size_t>(item - 157)];
      return item == 163 ? cell : std::string(TrimBlanks(cell));
    }
    default: return ImageTabbed(RunnerItemText(card, item, n, kOutCsv), sep);
  }
}

std::string ImageCsvPastCell(RaceCard& card, const CardDrawState& s, int item, int run, int n,
                             std::string_view sep) {
  // Marks a cell that nothing has filled. It differs from an empty text, which is a valid value
  // and is returned as it is; only an untouched marker reaches the blank forms at the end.
  const std::string marker = std::string(sep) + "NoData" + std::string(sep);
  std::string cell = marker;
  OS_UD* os = CardRun(card, n, run);
  if (os != nullptr && !IsEndEntry(*os) && os->OSStatus != kRunRaceMissing) {
    // Loading comes before the distance tests, since a run that is not loaded yet may still have
    // distance 0.
    EnsureRunLoaded(card, card.runners[static_cast<size_t>(n - 1)], *os);
    if ((item == 61 || item == 62) && os->OSKyori != 0) return ImageCompactCsv(card, s, *os, sep);
    // Items 48 to 52 take their catalogue text even when the run has no distance. Other items need
    // one, or they end in the blank forms below.
    if (os->OSKyori != 0 || (item >= 48 && item <= 52)) {
      cell = ImageTabbed(PastRunItemText(card, s, item, run, n, kOutCsv, sep), sep);
      // Runs after the catalogue text and replaces it for the few items whose CSV value differs.
      // For the rest it leaves the cell alone.
      if (os->OSKyori != 0) ImageCsvPastValue(*os, item, sep, cell);
    }
  }
  if (cell != marker) return cell;
  const std::string one(sep);
  // Blank forms with as many separators as the filled ones. Items 61 and 62 have four fields here,
  // though their HTML has three cells, because there the left and middle choices share one.
  switch (item) {
    case 61: case 62: return one + one + one;
    case 18: case 57: case 95: case 99: return one;
    case 53: return one + one;
    case 16: return one + one + one;
    default: return item >= 200 && item <= 230 ? SJ(u8"－") : std::string();
  }
}

// Number of table cells an item takes, which must agree with the cells the two HTML functions
// below return, blank forms included. Count items take 5, the four counts and the rate; corner
// positions of a past run take 4.
int ImageHtmlSpan(int item, bool pastRun) {
  if (pastRun) return item == 16 ? 4 : (item == 61 || item == 62) ? 3 : 1;
  if (item == 9 || (item >= 229 && item <= 236)) return 2;
  if (ImageCountItem(item)) return 5;
  if (item == 85 || item == 87 || item == 89 || item == 91) return 4;
  return 1;
}

// `n` counts from 1 and must be within the runners, since it is used as an index without a test
// here. Items with their own layout return from the switch; those that break out of it are drawn
// from their catalogue text and the screen's colour rules.
std::string ImageHtmlRunnerCell(RaceCard& card, const CardDrawState& s, int item, int n) {
  const HtmlCellTags& t = HtmlTags();
  std::string text(TrimBlanks(RunnerItemText(card, item, n, kOutHtml)));
  switch (item) {
    case 85: case 87: case 89: case 91: {
      // The screen text has fixed columns of 5, 6, 7 and 7 characters and is cut at 0, 5, 11 and
      // 18. The untrimmed text is needed, as trimming would move every cut.
      const std::string screen = RunnerItemText(card, item, n, 0);
      return t.HtmlTdNowrapRight + ImageSlice(screen, 0, 5) + "</TD>" + t.HtmlTdRight +
             ImageSlice(screen, 5, 6) + "</TD>" + t.HtmlTdRight + ImageSlice(screen, 11, 7) +
             "</TD>" + t.HtmlTdRight + ImageSlice(screen, 18, 7) + "</TD>";
    }
    case 0: {
      const O_UD& r = card.runners[static_cast<size_t>(n - 1)];
      // A runner without a frame gets a fixed background instead of a frame colour.
      const int back = r.OUWakuban == 0 ? 0xFFC0C0 : static_cast<int>(WakuColor(r.OUWakuban));
      return HtmlCell(TrimBlanks(RunnerItemText(card, item, n, kOutScreen)), 113, {}, back,
                      static_cast<int>(WakuFontColor(r.OUWakuban)));
    }
    case 1: case 25: case 27: case 28: case 148:
      return t.HtmlTdRight + (text.empty() ? SJ(u8"　") : text) + "</TD>";
    case 3: case 31: case 152: {
      const O_UD& r = card.runners[static_cast<size_t>(n - 1)];
      const std::string shown(TrimBlanks(RunnerItemText(card, item, n, kOutScreen)));
      const char* colour = "maroon";
      // Scratched comes first and turns any of the three items silver. Item 152 otherwise has no
      // colour, and the others turn red when the second character is a digit, maroon when it is
      // not.
      if (r.OUTorikeshi != 0) {
        colour = "silver";
      } else if (item == 152) {
        colour = "";
      } else if (shown.size() > 1 && shown[1] >= '0' && shown[1] <= '9') {
        colour = "red";
      }
      return HtmlCell(shown, 10, colour);
    }
    case 5: {
      const O_UD& r = card.runners[static_cast<size_t>(n - 1)];
      const int back = IsNewlyGelded(r, card.header.Date6()) ? static_cast<int>(vga::kYellow) : 0;
      return HtmlCell(TrimBlanks(RunnerItemText(card, item, n, kOutScreen)), 10, {}, back,
                      static_cast<int>(SexFontColor(r.OUSex)));
    }
    case 187: case 188: case 189: case 190: case 191: case 192: case 193: case 220: case 221: case 222: {
      Dosu4 counts{};
      double rate = 0;
      // Without counts there are still five cells: four blank ones and the mark in the place of
      // the rate.
      if (!ImageCounts(card, item, n, counts, rate)) {
        return SJ(u8"<TD>　</TD><TD>　</TD><TD>　</TD><TD>　</TD>") + t.HtmlTdCenter + SJ(u8"未") + "</TD>";
      }
      return t.HtmlTdRight + "[" + std::to_string(counts[0]) + "</TD>" + t.HtmlTdRight + std::to_string(counts[1]) +
             "</TD>" + t.HtmlTdRight + std::to_string(counts[2]) + "</TD>" + t.HtmlTdRight +
             std::to_string(counts[3]) + "]</TD>" + t.HtmlTdRight + StrFormat("%3.1f%%", rate) + "</TD>";
    }
    case 229: case 230: case 231: case 232: case 233: case 234: case 235: case 236:
      return ImageTimeOddsCells(card, item, n);
    case 4: {
      const int type = ImageCheckHorseType(card.runners[static_cast<size_t>(n - 1)]);
      if (type < 0) return SJ(u8"<TD>　</TD>");
      return HtmlCell(CheckHorseList::CheckHorseTypeName(type), 112, {},
                      static_cast<int>(CheckHorseList::CheckHorseTypeColor(type)),
                      static_cast<int>(CheckHorseList::CheckHorseTypeFontColor(type)));
    }
    case 194: {
      // Outside developer mode the item leaves the switch and is drawn like an ordinary one.
      if (!Shared().DeveloperMode) break;
      // The code is padded to four characters so that the rating after it starts at the same place
      // on every row.
      const std::string code = StrFormat("%-4s", VlxCell(card, n, kVlxCodeCell).c_str());
      return HtmlCell(code + VlxCell(card, n, kVlxRatingCell), 10, {}, 0xFFFFC0);
    }
    case 223: case 224: case 225:
      // Shown only with a text (223: both weights known).
      if (text.empty()) return SJ(u8"<TD>　</TD>");
      return (item == 223 ? t.HtmlTdNowrapRight : t.HtmlTdNowrap) + text + "</TD>";
    case 228: {
      const int owner = card.runners[static_cast<size_t>(n - 1)].OUOwnrCode;
      return owner > 0 ? "<TD>" + std::to_string(owner) + "</TD>" : SJ(u8"<TD>　</TD>");
    }
    case 239: {
      if (text.empty()) return SJ(u8"<TD>　</TD>");
      const bool scratched = card.runners[static_cast<size_t>(n - 1)].OUTorikeshi != 0;
      return "<TD><FONT COLOR=\"" + std::string(scratched ? "silver" : "maroon") + "\">" + text + "</FONT></TD>";
    }
    case 243: case 244: {
      // 244 only for a runner that runs.
      const bool shown = !text.empty() && (item == 243 || card.runners[static_cast<size_t>(n - 1)].OUTorikeshi == 0);
      return "<TD>" + (shown ? text : SJ(u8"　")) + "</TD>";
    }
    case 153: case 154: case 155: case 156: case 157: {
      static const char* const kBars[] = {"Black", "Red", "Blue", "Green", "Gray"};
      // Items 153 to 157 are coloured bars with no text, at indexes 0 to 4 of the table.
      return "<TD" + t.HtmlRightAttr + " BGCOLOR=\"" + kBars[item - 153] + "\">" + SJ(u8"　") + "</TD>";
    }
    default: break;
  }
  CellPaint p;
  p.text = text;
  // White here and in the look is the starting point. RunnerItemColors may then change the paint,
  // and only what differs from white and black reaches the markup.
  p.style.back = vga::kWhite;
  RowLook look;
  look.back = vga::kWhite;
  p.style.draw = RunnerItemDraw(item, !text.empty());
  RunnerItemColors(card, s, item, n, look, p);
  const bool comment = (item >= 37 && item <= 54) || (item >= 65 && item <= 72);
  if (comment) {
    // Comment items leave the colours out. Wrapping is switched off only for 3 to 24 bytes; longer
    // comments may wrap, so one remark does not stretch the whole column.
    const bool plain = text.size() > 24 || text.size() < 3;
    return (plain ? std::string("<TD>") : t.HtmlTdNowrap) + (text.empty() ? SJ(u8"　") : text) + "</TD>";
  }
  return ImageCellOpen(p, ImageNowrapRunnerItem(item)) + ImageCellBody(p, text) + "</TD>";
}

std::string ImageHtmlPastCell(RaceCard& card, const CardDrawState& s, int item, int run, int n) {
  const HtmlCellTags& t = HtmlTags();
  OS_UD* os = CardRun(card, n, run);
  // A run can be present and still have distance 0. The branches below test both, because only a
  // run with a distance has values to show.
  const bool present = os != nullptr && !IsEndEntry(*os) && os->OSStatus != kRunRaceMissing;
  if (present) EnsureRunLoaded(card, card.runners[static_cast<size_t>(n - 1)], *os);
  if (item == 16) {
    if (!present || os->OSKyori == 0) return SJ(u8"<TD>　</TD><TD>　</TD><TD>　</TD><TD>　</TD>");
    const uint8_t corners[4] = {os->OSCorner1, os->OSCorner2, os->OSCorner3, os->OSCorner4};
    // Running style 0 colours the corners red, 1 and 4 blue, the others maroon. A corner of 0
    // becomes a blank cell, so there are four cells in any case.
    const char* colour = os->OSKyakusitu == 0 ? "red" : (os->OSKyakusitu == 1 || os->OSKyakusitu == 4) ? "blue" : "maroon";
    std::string out;
    for (uint8_t c : corners) {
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
    // No run, no distance and no course group all end in the same blank cell. Item 95 is one cell
    // here, while its CSV form has two fields.
    if (codes.empty()) return SJ(u8"<TD>　</TD>");
    return t.HtmlTdNowrap + (item == 94 ? CourseGroupLabelsHtml(codes) : CourseGroupNamesHtml(codes)) + "</TD>";
  }
  if (item >= 48 && item <= 52) {
    // Green stands before blue here, the reverse of the runner bars above, so the two tables
    // cannot be shared. The bar is drawn whether or not there is a run.
    static const char* const kBars[] = {"black", "red", "green", "blue", "gray"};
    return "<TD" + t.HtmlCenterAttr + " BGCOLOR=\"" + kBars[item - 48] + "\">" + SJ(u8"　") + "</TD>";
  }
  std::string text;
  // The past-run texts are not escaped by their catalogue (race names and
  // jockey names come from the data).
  if (present && os->OSKyori != 0) {
    text = HtmlEscape(TrimBlanks(PastRunItemText(card, s, item, run, n, kOutHtml)));
  }
  // The dash marks a run that does not exist. One that exists without a distance goes on to the
  // blank cell below, whereas the CSV writes a dash for both.
  if (!present && item >= 200 && item <= 230) {
    return "<TD" + t.HtmlCenterAttr + SJ(u8"><FONT COLOR=\"gray\">－</FONT></TD>");
  }
  if (text.empty()) return SJ(u8"<TD>　</TD>");
  RowLook look;
  look.back = vga::kWhite;
  // The column number combines run and item: item 30 of run 2 is 2030.
  const CellPaint p = PastRunCell(card, s, run * 1000 + item, n, look, 8, 64);
  CellPaint shown = p;
  // Here a back of 0 means that no colour was chosen. Left as 0 it would differ from white, and
  // ImageCellOpen would write it out as a black background.
  if (shown.style.back == 0) shown.style.back = vga::kWhite;
  return ImageCellOpen(shown, false) + ImageCellBody(shown, text) + "</TD>";
}

}  // namespace zelq
