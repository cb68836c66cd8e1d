// The newspaper-style card of a race as drawing steps.
#include "screens/racecard/card/card_pdf_layout.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "foundation/blank_text.h"
#include "foundation/class_code.h"
#include "foundation/code_chars.h"
#include "foundation/code_colors.h"
#include "foundation/course_flags.h"
#include "foundation/date_texts.h"
#include "foundation/finish_codes.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/mark_colors.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/race_key_text.h"
#include "foundation/racecourse.h"
#include "foundation/run_texts.h"
#include "foundation/run_times.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_cell.h"
#include "foundation/width_convert.h"
#include "foundation/year_window.h"
#include "intake/odds/odds_texts.h"
#include "screens/analysis/pdf/pm_fonts.h"
#include "screens/racecard/card/card_pdf_parts.h"
#include "screens/racecard/card/card_race_card.h"
#include "userdata/marks_race.h"

namespace zelq {

namespace {

// Left and right edges of the card's frame; the column positions below are fixed numbers that must
// stay between them.
constexpr int kLeft = 35, kRight = 1473;

std::string PdfCourseText(const Denma& h) {
  std::string out(SurfaceNameJ(h.courseFlags));
  const bool dirt = (h.courseFlags & kCourseDirt) != 0;
  // Inner, outer or straight is only named off the dirt and at places 4, 6 and 8; elsewhere the
  // distance follows the surface directly.
  if (!dirt && (h.place == 4 || h.place == 6 || h.place == 8)) {
    out += SJ(u8"・");
    if ((h.courseFlags & 0x08) != 0) {
      out += SJ(u8"外");
    } else if (h.place == 4 &&
               CourseDirection(FullYear(h.year), h.place, h.distance, h.courseFlags) == 2) {
      out += SJ(u8"直線");
    } else {
      out += SJ(u8"内");
    }
  }
  out += StrFormat(" %4dm", h.distance);
  // The course division is added only when both low bits of the course flags are clear and there
  // is one to show.
  if ((h.courseFlags & 0x03) == 0 && !h.courseDivision.empty())
    out += " (" + h.courseDivision + ")";
  return out;
}

void DrawPdfDenHeader(PdfPageBuilder& b) {
  const RaceCard& card = b.card();
  const Denma& h = card.header;
  b.TextRight(kLeft, 1437, 27, "by ZELQ  Ver5.80", 8);
  b.Text(kLeft, 27, Date6ToJpText(h.Date6()) + "    " + RaceKeyText(h.raceKey, 2), 8);
  const std::string place = PlaceName(h.place);
  // The place name is written downwards, two bytes to a character. Only the first two characters
  // are drawn, and a shorter name leaves its second spot empty.
  if (place.size() >= 2) b.Text(39, 69, place.substr(0, 2), 16);
  if (place.size() >= 4) b.Text(39, 105, place.substr(2, 2), 16);
  b.Text(84, 106, ZenkakuNum2(StrToIntZ(h.raceNo)), 32);
  std::string name = StripSpaces(h.raceName, 60);
  // The edition goes only before a real name; otherwise the name would no longer be empty and the
  // conditions would lose the headline place below.
  if (!name.empty() && h.edition != 0)
    name = SJ(u8"第") + std::to_string(h.edition) + SJ(u8"回") + name;
  const std::string conditions =
      RaceKindText(h.raceKind) + SJ(u8"・") + ClassText(h.classCode, h.courseFlags) + "(" +
      std::string(WeightTypeText(h.weightType)) + ")" + RaceSymbolText(h.raceSymbol);
  int conditionsAt = 197;
  if (b.settings().raceMarks) {
    for (int k = 1; k <= 3; ++k) {
      const std::string mark = GetRaceMark(card.raceKey, k);
      // PdfMarkBox makes the same test, but it is needed here too, so that a missing mark doesn't
      // push the conditions aside.
      if (mark.size() < 6 || mark[0] == ' ') continue;
      // Boxes 46 wide every 54 units, at 197, 251 and 305. A missing mark keeps its place empty.
      const int u = 197 + 54 * (k - 1);
      PdfMarkBox(b, mark, u, 84, u + 46, 106, u + 4, 101);
      // One mark is enough to move the conditions behind all three places: 197 + 3 * 54 = 359.
      conditionsAt = 359;
    }
  }
  if (!name.empty()) {
    b.Text(197, 73, name, 16);
    b.Text(conditionsAt, 103, conditions, 9);
  } else {
    // A race without a name shows its conditions in the name's place and size.
    b.Text(197, 73, conditions, 16);
  }
  const bool jump = (h.courseFlags & kCourseJump) != 0;
  // Jump is tested before dirt, so a jump race is green even with the dirt flag set; dirt is black
  // and the rest blue.
  const Color course = b.Ink(jump                                 ? kPdfGreen
                             : (h.courseFlags & kCourseDirt) != 0 ? Color{0}
                                                                  : kPdfBlue);
  b.Text(1005, 86, PdfCourseText(h), 16, true, course);
  if (!h.startTime.empty()) {
    b.Text(1365, 72, h.startTime, 13);
    b.Text(1365, 106, SJ(u8"発 走"), 13);
  }
}

// Where the card's win odds came from, just below the page's last band.
void DrawPdfDenOddsNote(PdfPageBuilder& b, int bands) {
  const RaceCard& card = b.card();
  // The note needs both loaded odds and the flag for this group of odds, so the page never names a
  // source for odds it doesn't have.
  if (!card.oddsLoaded || (card.odds.OddsFlags & kOddsTanFukuWaku) == 0) return;
  std::string note = SJ(u8"単勝オッズ [ ") + OddsSourceName(card.odds.Sources[0]);
  const std::string& timing = card.odds.Timings[0];
  if (!TrimBlanks(timing).empty()) note += "(" + OddsTimingName(timing) + ")";
  // 20 units below the closing line at 196 + 100 * bands, so it moves up on a page with fewer
  // runners.
  b.Text(65, 216 + 100 * bands, note + "]", 8, false);
}

// The lines, frame and horse numbers and column titles of a page of
// `bands` runners from runner `first` (0-based).
void DrawPdfDenFrame(PdfPageBuilder& b, int first, int bands) {
  const RaceCard& card = b.card();
  const PdfCardSettings& s = b.settings();
  const int n = static_cast<int>(card.runners.size());
  // The first runner stands for the whole card: frame number 0 there means no frames are drawn
  // yet, and the page shows 仮 instead.
  const bool frames = n > 0 && card.runners[0].OUWakuban != 0;
  // Without frames the numbers are only the list order, so they appear only when the setting asks
  // for them.
  const bool numbers = frames || s.virtualNumbers;
  const int bottom = 199 + 100 * bands;
  // A single page needs no page number. Counting pages from n - 1 keeps an exactly full last page
  // from adding an empty one.
  if (n > kPdfBandsPerPage) {
    b.Text(
        713, 27,
        StrFormat("Page %1d/%1d (", first / kPdfBandsPerPage + 1, (n - 1) / kPdfBandsPerPage + 1) +
            SJ(u8"全 ") + std::to_string(n) + SJ(u8" 頭)"),
        8);
  }
  // Bands count from the top of this page, so the page's first runner has to be added.
  auto frameOf = [&](int band) {
    return card.runners[static_cast<size_t>(first + band)].OUWakuban;
  };
  for (int i = 0; i < bands; ++i) {
    const int t = 196 + 100 * i;
    if (frames) b.Fill(kLeft, t - 1, 58, t + 102, WakuColorLight(frameOf(i)));  // colour only
    // The frame is compared only with the band above on this page. Within one frame the line
    // starts at 58, which leaves the frame cell open across its bands; a new frame gets a thicker
    // line from the left edge.
    const bool sameFrame = frames && i > 0 && frameOf(i - 1) == frameOf(i);
    if (sameFrame) {
      b.Line(58, t, kRight, t);
    } else {
      b.Line(kLeft, t, kRight, t, frames ? 2 : 1);
    }
    if (!frames) b.Text(37, t + 55, SJ(u8"仮"), 8);
    if (numbers) b.Text(61, t + 54, ZenkakuNum2(first + i + 1), 8);
  }
  // One frame label per group of bands of one frame (a group broken by the
  // page starts again here): in the middle band of an odd group, on the
  // line between the middle bands of an even one.
  for (int start = 0; frames && start < bands;) {
    int end = start + 1;
    while (end < bands && frameOf(end) == frameOf(start)) ++end;
    const int count = end - start;
    // Three bands from band 0 give 196 + 100 + 45 = 341, inside the second band; two bands give
    // 296, the line between them, which is not drawn across this cell.
    const int t = 196 + 100 * (start + count / 2) + (count % 2 == 1 ? 45 : 0);
    b.Text(37, t, CircledNum(frameOf(start)), 8);
    b.Text(37, t + 20, SJ(u8"枠"), 8);
    start = end;
  }
  for (int v : {32, 116, 196 + 100 * bands}) b.Line(kLeft, v, kRight, v, 2);
  if (s.WithVlx()) {
    // The VLX line's grid in every band and its title band.
    for (int i = 0; i < bands; ++i) {
      const int t = 196 + 100 * i;
      b.Line(kPdfPastLeft, t + 30, kRight, t + 30, 1, kPdfGray);
      // These lines must match the title band below, which steps by 72 from 611 and ends with 1187
      // and 1331.
      for (int u : {611, 683, 755, 827, 899, 971, 1043, 1187, 1331})
        b.Line(u, t, u, t + 30, 1, kPdfGray);
    }
    b.Fill(kPdfPastLeft, 144, kRight, 172, 0xF0FBFF);
    b.Line(kPdfPastLeft, 144, kRight, 144);
    // Cut into seven pieces of exactly six bytes, blanks included: the first is ＺＩ with two
    // blanks, the second 直前 with a blank on each side. A title of another width would shift all
    // those after it and could split a character.
    const std::string titles = SJ(u8"ＺＩ   直前  芝短  芝中  ダ短  ダ中  脚質 ");
    for (int k = 0; k < 7 && static_cast<size_t>(6 * k) < titles.size(); ++k) {
      b.Text(547 + 72 * k, 164, titles.substr(static_cast<size_t>(6 * k), 6), 6, false);
      b.Line(611 + 72 * k, 144, 611 + 72 * k, 172);
    }
    b.Text(1051, 164, SJ(u8"ﾏｲﾆﾝｸﾞ(順位)"), 6, false);
    b.Line(1187, 144, 1187, 172);
    b.Text(1195, 164, SJ(u8"外部指数1(順)"), 6, false);
    b.Line(1331, 144, 1331, 172);
    b.Text(1339, 164, SJ(u8"単ｵｯｽﾞ(人気)"), 6, false);
  }
  b.Line(kPdfPastLeft, 172, kRight, 172);
  for (int u : {59, 83, 149, 195, 415, 523}) b.Line(u, 116, u, bottom);
  // The column separators belong to the layouts with one column per run; one-line layouts use the
  // whole width.
  if (!s.OneLine()) {
    for (int u : {713, 903, 1093, 1283}) b.Line(u, 174, u, bottom);
  }
  b.Line(34, 28, 34, bottom, 2);
  b.Line(kRight, 28, kRight, bottom, 2);
  if (!s.OneLine()) {
    for (int j = 1; j <= kPdfPastRuns; ++j) {
      // Must agree with the column choice in DrawPdfDenRow, or the titles would stand over the
      // wrong runs.
      const int column = s.NewestFirst() ? j - 1 : kPdfPastRuns - j;
      b.Text(573 + kPdfPastWidth * column, 192, ZenkakuNum2(j) + SJ(u8"走前"), 8, false);
    }
  }
  b.Text(38, 143, SJ(u8"枠"), 8, false);
  b.Text(38, 179, SJ(u8"番"), 8, false);
  b.Text(61, 143, SJ(u8"馬"), 8, false);
  b.Text(61, 179, SJ(u8"番"), 8, false);
  if (s.horseMarks) b.Text(85, 143, s.horseMarks6 ? SJ(u8"印1-6") : SJ(u8"印123"), 8, false);
  // The titles of the index values shown, from the bottom up.
  int v = 188;
  auto indexTitle = [&](bool on, const std::string& title) {
    if (!on) return;
    b.Text(85, v, title, 6, false);
    v -= 18;
  };
  indexTitle(s.zi, SJ(u8"ZI(順)"));
  indexTitle(s.matchMining, SJ(u8"対戦ﾏｲ"));
  indexTitle(s.mining, SJ(u8"ﾏｲﾆﾝｸﾞ"));
  for (int slot = 3; slot >= 0; --slot) {
    indexTitle(s.extIndex[static_cast<size_t>(slot)], SJ(u8"外指数") + std::to_string(slot + 1));
  }
  b.Text(152, 143, SJ(u8"騎 斤"), 6, false);
  b.Text(152, 179, SJ(u8"手 量"), 6, false);
  // The two title sets follow the line order of DrawPdfDenPedigreeTyped and DrawPdfDenPedigree; a
  // line moved there has to move here.
  if (s.checkSires) {
    b.Text(199, 136, SJ(u8"馬名"), 6, false);
    b.Text(199, 154, SJ(u8"父名(父=ﾏﾙ父)/ﾀｲﾌﾟ  母父/ﾀｲﾌﾟ"), 6, false);
    b.Text(199, 172, SJ(u8"母名                     馬主"), 6, false);
    b.Text(199, 190, SJ(u8"毛色 性齢              生産者"), 6, false);
  } else {
    b.Text(199, 136, SJ(u8"父名(父=ﾏﾙ父)       毛色 性齢"), 6, false);
    b.Text(199, 154, SJ(u8"馬名"), 6, false);
    b.Text(199, 172, SJ(u8"母名                     馬主"), 6, false);
    b.Text(199, 190, SJ(u8"母父名                 生産者"), 6, false);
  }
  b.Text(417, 136, SJ(u8"調教師★遠征"), 6, false);
  b.Text(417, 154, SJ(u8"全成績/芝ダ"), 6, false);
  b.Text(417, 172, SJ(u8"人気ｵｯｽﾞ収得賞"), 6, false);
  b.Text(417, 190, SJ(u8"6週ﾛｰﾃｰｼｮﾝ"), 6, false);
  // The past-run titles: last 3F (average furlong for a jump race) and the
  // extra items.
  const bool line = s.OneLine();
  const std::string a = card.jumpRace ? (line ? SJ(u8"平1F  ") : SJ(u8"平均1F"))
                                      : (line ? SJ(u8"上3F順") : SJ(u8"上り3F 3F順位"));
  // runItem picks the same entry from this table and from columnItems. Both have eight, so it must
  // lie between 0 and 7, and a new item needs a text in each.
  const std::string* const lineItems[] = {
      &SJ(u8" 1(2)着馬"), &SJ(u8" R印 PCI"), &SJ(u8" R印[印1]"),    &SJ(u8" 馬印1･2･3"),
      &SJ(u8" R印1～3"),  &SJ(u8" R印1～2"), &SJ(u8" 外指A･馬印1"), &SJ(u8" R印 外指A")};
  const std::string* const columnItems[] = {
      &SJ(u8"着差 1(2) 着馬"),         &SJ(u8"レース印 PCI 着差"),
      &SJ(u8"レース印 [馬印1] 着差"),  &SJ(u8"馬印1 馬印2 馬印3 着差"),
      &SJ(u8"レース印1～3"),           &SJ(u8"レース印1・2 着差"),
      &SJ(u8"[外部指数A(順)]・馬印1"), &SJ(u8"レース印1・[外部指数A]")};
  if (line) {
    b.Text(525, 192,
           SJ(u8"日付") + (s.runMode == 2 ? SJ(u8"↑") : SJ(u8"↓")) +
               SJ(u8"開催 レース名　　 距離 状頭番 人 着 補正 ﾀｲﾑ 着差 騎手 斤量 ") + a +
               SJ(u8" 通過順 体重") + *lineItems[s.runItem],
           8, false);
  } else {
    b.Text(525, 138,
           SJ(u8"(1行目)開催 日付 馬場状態 頭数 着順 (2行目)レース名 距離 (3行目)タイム 騎手 斤量 "
              u8"人気"),
           8, false);
    b.Text(525, 161,
           SJ(u8"(4行目)") + a + SJ(u8" 通過順 補正タイム(5行目)") + *columnItems[s.runItem] +
               SJ(u8" 馬番 馬体重"),
           8, false);
  }
}

}  // namespace

// Steps are kept in the order of the calls, so a filled shape has to be added before the text it
// carries.
void PdfPageBuilder::Text(int u, int v, std::string text, int size, bool gothic, Color color) {
  PdfCardStep s;
  s.u0 = u;
  s.v0 = v;
  s.text = std::move(text);
  s.size = size;
  s.gothic = gothic;
  s.color = color;
  page_.steps.push_back(std::move(s));
}

void PdfPageBuilder::TextRight(int u0, int u1, int v, std::string text, int size, bool gothic,
                               Color color, int margin) {
  // Text adds the step and the next lines complete it through back(), so nothing may be added in
  // between. u0 is the left limit of the space and u1 the edge the text is set against.
  Text(u0, v, std::move(text), size, gothic, color);
  page_.steps.back().u1 = u1;
  page_.steps.back().right = true;
  page_.steps.back().margin = margin;
}

double PdfPageBuilder::Width(const std::string& text, int size, bool gothic) {
  // Both fonts are created at the first measurement and kept for the program's life, because
  // widths are asked for many times on each card.
  static const std::unique_ptr<TPDFFontDef> kGothic = std::move(CreateFontDef(kPdfGothic).value);
  static const std::unique_ptr<TPDFFontDef> kMincho = std::move(CreateFontDef(kPdfMincho).value);
  return PdfTextWidth(gothic ? *kGothic : *kMincho, text, size);
}

int PdfPageBuilder::WidthUnits(const std::string& text, int size, bool gothic) {
  // One layout unit is 0.4 of the font measure, so a width of 20.0 gives 50 units, rounded to the
  // nearest. Callers add the result to u positions.
  return static_cast<int>(std::lround(Width(text, size, gothic) / 0.4));
}

// Sets only the kind and the corners; the callers add ink, fill or outline, and what they leave
// out keeps the step's defaults.
PdfCardStep PdfPageBuilder::Step(PdfCardStep::Kind kind, int u0, int v0, int u1, int v1) {
  PdfCardStep s;
  s.kind = kind;
  s.u0 = u0;
  s.v0 = v0;
  s.u1 = u1;
  s.v1 = v1;
  return s;
}

void PdfPageBuilder::Line(int u0, int v0, int u1, int v1, int width, Color color) {
  PdfCardStep s = Step(PdfCardStep::Kind::kLine, u0, v0, u1, v1);
  s.width = width;
  s.color = color;
  page_.steps.push_back(s);
}

void PdfPageBuilder::Fill(int u0, int v0, int u1, int v1, Color fill) {
  // The one place that drops background colours in monochrome, so callers need not test. Box has
  // no such test, since its outline must show either way.
  if (!settings_.color) return;
  PdfCardStep s = Step(PdfCardStep::Kind::kRect, u0, v0, u1, v1);
  s.fill = fill;
  s.filled = true;
  page_.steps.push_back(s);
}

void PdfPageBuilder::Box(int u0, int v0, int u1, int v1, Color fill) {
  PdfCardStep s = Step(PdfCardStep::Kind::kRect, u0, v0, u1, v1);
  s.fill = fill;
  s.filled = true;
  s.outlined = true;
  page_.steps.push_back(s);
}

// Outline without a fill, so it can be added after the text it surrounds.
void PdfPageBuilder::Frame(int u0, int v0, int u1, int v1) {
  PdfCardStep s = Step(PdfCardStep::Kind::kRect, u0, v0, u1, v1);
  s.outlined = true;
  page_.steps.push_back(s);
}

void PdfMarkBox(PdfPageBuilder& b, const std::string& mark, int u0, int v0, int u1, int v1,
                int textU, int textV) {
  if (mark.size() < 6 || mark[0] == ' ') return;
  // Byte 0 tells whether there is a mark, byte 1 holds its colour code and bytes 2 to 5 the text
  // shown, hence the minimum of six bytes.
  const int code = CodeCharToInt(mark[1]);
  const bool colour = b.settings().color;
  b.Box(u0, v0, u1, v1, colour ? CellColorOfCode(code) : kPdfWhite);
  b.Text(textU, textV, mark.substr(2, 4), 7, true, colour ? CellTextColorOfCode(code) : Color{0});
}

std::vector<PdfCardPage> NewspaperPdfPages(RaceCard& card) {
  // The settings are read afresh at each call, so a flag changed between two races takes effect
  // with the next one.
  return NewspaperPdfPages(card, CurrentPdfCardSettings());
}

std::vector<PdfCardPage> NewspaperPdfPages(RaceCard& card, const PdfCardSettings& settings) {
  std::vector<PdfCardPage> pages;
  // The smaller count wins, so a row never reads past the runner list.
  const int n = std::min(card.runnerCount, static_cast<int>(card.runners.size()));
  // Either count may refuse the card. The result is still one page, with header and message, so a
  // caller checking only for an empty list would not notice.
  if (card.header.runnerCount > 99 || n > 99) {
    pages.emplace_back();
    PdfPageBuilder b(pages.back(), card, settings);
    DrawPdfDenHeader(b);
    b.Text(197, 237, SJ(u8"100頭以上の出馬表は作成できません"), 24);
    return pages;
  }
  // A card without runners gives no pages at all, not even a header.
  for (int first = 0; first < n; first += kPdfBandsPerPage) {
    pages.emplace_back();
    // The builder writes into the page just added and is gone before the next emplace_back, which
    // may move the pages to new memory.
    PdfPageBuilder b(pages.back(), card, settings);
    DrawPdfDenHeader(b);
    const int bands = std::min(kPdfBandsPerPage, n - first);
    // Rows take the band from 0 and the runner from 1: the first row of a page gets band 0 and
    // runner first + 1.
    for (int i = 0; i < bands; ++i) DrawPdfDenRow(b, i, first + i + 1);
    DrawPdfDenOddsNote(b, bands);
    // Lines and titles come after the rows, so the rows' colour fills can't cover the grid.
    DrawPdfDenFrame(b, first, bands);
  }
  return pages;
}

std::string NewspaperPdfTitleText(const RaceCard& card) {
  // The card's caption stands in when the race has no short name. A short name of blanks only is
  // not empty and gives an empty title after trimming.
  return std::string(
      TrimBlanks(card.header.shortName.empty() ? card.caption : card.header.shortName));
}

}  // namespace zelq
