// The newspaper-style card of a race as drawing steps.
#include "screens/racecard/card_pdf_layout.h"

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/blank_text.h"
#include "foundation/class_code.h"
#include "foundation/code_colors.h"
#include "foundation/course_flags.h"
#include "foundation/date_texts.h"
#include "foundation/finish_codes.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/number_parse.h"
#include "foundation/width_convert.h"
#include "foundation/number_texts.h"
#include "foundation/race_key_text.h"
#include "foundation/racecourse.h"
#include "foundation/run_texts.h"
#include "foundation/run_times.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_cell.h"
#include "screens/racecard/past_run_items.h"
#include "screens/racecard/race_card.h"

namespace zelq {

namespace {

// The five past-run columns fill the page exactly to its right edge: 523 + 5 * 190 = 1473.
constexpr int kLeft = 35, kRight = 1473;
constexpr int kPastLeft = 523, kPastWidth = 190, kPastRuns = 5;
// Colours hold blue in the high byte and red in the low one (0xBBGGRR), which is why blue is
// 0xFF0000.
constexpr Color kPdfBlue = 0xFF0000, kPdfGreen = 0x008000, kPdfRed = 0x0000FF, kPdfGray = 0x808080;

class PdfPageBuilder {
 public:
  // The page is held by reference and must stay in place while the builder lives.
  // NewspaperPdfPages therefore makes a new builder for each page, after the vector has grown.
  explicit PdfPageBuilder(PdfCardPage& page) : page_(page) {}

  // Steps are only appended, so the order of calls is the order of the steps on the page. The
  // default colour 0 is black.
  void Text(int u, int v, std::string text, int size, bool gothic = true, Color color = 0) {
    PdfCardStep s;
    s.u0 = u;
    s.v0 = v;
    s.text = std::move(text);
    s.size = size;
    s.gothic = gothic;
    s.color = color;
    page_.steps.push_back(std::move(s));
  }
  // Right-aligned in u0..u1.
  void TextRight(int u0, int u1, int v, std::string text, int size, bool gothic = true, Color color = 0) {
    Text(u0, v, std::move(text), size, gothic, color);
    // Text has just appended the step, so back() is the one to complete. Nothing may be appended
    // between the call and these two lines.
    page_.steps.back().u1 = u1;
    page_.steps.back().right = true;
  }
  void Line(int u0, int v0, int u1, int v1, int width = 1, Color color = 0) {
    PdfCardStep s;
    s.kind = PdfCardStep::Kind::kLine;
    s.u0 = u0;
    s.v0 = v0;
    s.u1 = u1;
    s.v1 = v1;
    s.width = width;
    s.color = color;
    page_.steps.push_back(s);
  }
  void Fill(int u0, int v0, int u1, int v1, Color fill) {
    PdfCardStep s;
    s.kind = PdfCardStep::Kind::kRect;
    s.u0 = u0;
    s.v0 = v0;
    s.u1 = u1;
    s.v1 = v1;
    s.fill = fill;
    s.filled = true;
    page_.steps.push_back(s);
  }

 private:
  PdfCardPage& page_;
};

// Inner or outer course is named only off dirt and only at places 4, 6 and 8, where flag 0x08
// chooses outer. The distance is padded to four places, so 800 gives "  800m" with two blanks in
// front.
std::string PdfCourseText(const Denma& h) {
  std::string out(SurfaceNameJ(h.courseFlags));
  const bool dirt = (h.courseFlags & kCourseDirt) != 0;
  if (!dirt && (h.place == 4 || h.place == 6 || h.place == 8)) {
    out += SJ(u8"・");
    out += (h.courseFlags & 0x08) != 0 ? SJ(u8"外") : SJ(u8"内");
  }
  return out + StrFormat(" %4dm", h.distance);
}

void PdfHeader(PdfPageBuilder& b, const RaceCard& card) {
  const Denma& h = card.header;
  b.TextRight(kLeft, 1437, 27, "by ZELQ", 8);
  b.Text(kLeft, 27, Date6ToJpText(h.Date6()) + "    " + RaceKeyText(h.raceKey, 2), 8);
  const std::string place = PlaceName(h.place);
  // Two bytes are one double-byte character, so the place name is written downwards, one character
  // at 69 and the next at 105. A one-character name draws only the first; further characters are
  // dropped.
  if (place.size() >= 2) b.Text(39, 69, place.substr(0, 2), 16);
  if (place.size() >= 4) b.Text(39, 105, place.substr(2, 2), 16);
  b.Text(84, 106, ZenkakuNum2(StrToIntZ(h.raceNo)), 32);
  std::string name = StripSpaces(h.raceName, 60);
  // The edition number goes only before an existing name. Without the name test a nameless race
  // would show a bare edition and miss the branch below that puts the conditions in the name's
  // place.
  if (!name.empty() && h.edition != 0) name = SJ(u8"第") + std::to_string(h.edition) + SJ(u8"回") + name;
  const std::string conditions = RaceKindText(h.raceKind) + SJ(u8"・") +
                                 ClassText(h.classCode, h.courseFlags) + "(" +
                                 std::string(WeightTypeText(h.weightType)) + ")" + RaceSymbolText(h.raceSymbol);
  // A named race has its conditions in small type under the name. A nameless one shows them in the
  // name's position and size, so the headline is not left blank.
  if (!name.empty()) {
    b.Text(197, 73, name, 16);
    b.Text(197, 103, conditions, 9);
  } else {
    b.Text(197, 73, conditions, 16);
  }
  const bool jump = (h.courseFlags & kCourseJump) != 0;
  // Jump is tested first, so a jump course that also has the dirt flag is still green.
  // PdfRunColumn uses the same order for past runs.
  const Color course = jump ? kPdfGreen : (h.courseFlags & kCourseDirt) != 0 ? Color{0} : kPdfBlue;
  b.Text(1005, 86, PdfCourseText(h), 16, true, course);
  if (!h.startTime.empty()) {
    b.Text(1365, 72, h.startTime, 13);
    b.Text(1365, 106, SJ(u8"発 走"), 13);
  }
}

// The lines, frame and horse numbers and column titles of a page of
// `bands` runners from runner `first` (0-based).
void PdfFrame(PdfPageBuilder& b, const RaceCard& card, int first, int bands) {
  const int n = static_cast<int>(card.runners.size());
  // The first runner stands for the whole card: if it has no frame number, no row gets a fill or a
  // horse number, and each row is marked as provisional instead.
  const bool frames = n > 0 && card.runners[0].OUWakuban != 0;
  // The verticals end 3 units below the last horizontal, which is at 196 + 100 * bands. With 3
  // bands that is 499 against 496.
  const int bottom = 199 + 100 * bands;
  if (n > kPdfBandsPerPage) {
    // The page count is rounded up by (n - 1) / k + 1 for k bands a page: n = k gives 1 and n = k
    // + 1 gives 2. The current page is first / k + 1, since `first` is a multiple of k.
    b.Text(713, 27, StrFormat("Page %1d/%1d (", first / kPdfBandsPerPage + 1, (n - 1) / kPdfBandsPerPage + 1) +
                        SJ(u8"全 ") + std::to_string(n) + SJ(u8" 頭)"), 8);
  }
  for (int i = 0; i < bands; ++i) {
    const int t = 196 + 100 * i;
    const O_UD& r = card.runners[static_cast<size_t>(first + i)];
    // The fill reaches one unit above the band and two below it, over the places of the
    // horizontals. It is therefore appended before them; a later fill would cover the lines in the
    // frame column.
    if (frames) b.Fill(kLeft, t - 1, 58, t + 102, WakuColorLight(r.OUWakuban));
    // The previous runner is looked at only within this page. The first band of a page gets its
    // full line and frame number even when its frame began on the page before.
    const bool sameFrame = frames && i > 0 && card.runners[static_cast<size_t>(first + i - 1)].OUWakuban == r.OUWakuban;
    if (sameFrame) {
      // Starting at 58 leaves the frame column undivided, so neighbours of one frame share a
      // single coloured block whose number was written by the first of them.
      b.Line(58, t, kRight, t);
    } else {
      b.Line(kLeft, t, kRight, t, frames ? 2 : 1);
      b.Text(37, t + 55, frames ? CircledNum(r.OUWakuban) : SJ(u8"仮"), 8);
    }
    // The horse number is the position in the list, not a field of the runner, so the runners must
    // be in horse-number order.
    if (frames) b.Text(61, t + 54, ZenkakuNum2(first + i + 1), 8);
  }
  for (int v : {32, 116, 196 + 100 * bands}) b.Line(kLeft, v, kRight, v, 2);
  b.Line(kPastLeft, 172, kRight, 172);
  for (int u : {59, 83, 149, 195, 415, 523}) b.Line(u, 116, u, bottom);
  // These separators start at 174, below the horizontal at 172, because the two lines of
  // explanation above it run across all the past-run columns.
  for (int u : {713, 903, 1093, 1283}) b.Line(u, 174, u, bottom);
  b.Line(34, 28, 34, bottom, 2);
  b.Line(kRight, 28, kRight, bottom, 2);
  for (int j = 1; j <= kPastRuns; ++j) {
    // Each title stands 50 units inside its column: run 1 at 573, run 5 at 1333.
    b.Text(573 + kPastWidth * (j - 1), 192, ZenkakuNum2(j) + SJ(u8"走前"), 8, false);
  }
  b.Text(38, 143, SJ(u8"枠"), 8, false);
  b.Text(38, 179, SJ(u8"番"), 8, false);
  b.Text(61, 143, SJ(u8"馬"), 8, false);
  b.Text(61, 179, SJ(u8"番"), 8, false);
  b.Text(85, 143, SJ(u8"印123"), 8, false);
  b.Text(85, 188, SJ(u8"ZI(順)"), 6, false);
  b.Text(152, 143, SJ(u8"騎 斤"), 6, false);
  b.Text(152, 179, SJ(u8"手 量"), 6, false);
  b.Text(199, 136, SJ(u8"父名(父=ﾏﾙ父)       毛色 性齢"), 6, false);
  b.Text(199, 154, SJ(u8"馬名"), 6, false);
  b.Text(199, 172, SJ(u8"母名                     馬主"), 6, false);
  b.Text(199, 190, SJ(u8"母父名                 生産者"), 6, false);
  b.Text(417, 136, SJ(u8"調教師★遠征"), 6, false);
  b.Text(417, 154, SJ(u8"全成績/芝ダ"), 6, false);
  b.Text(417, 172, SJ(u8"人気ｵｯｽﾞ収得賞"), 6, false);
  b.Text(417, 190, SJ(u8"6週ﾛｰﾃｰｼｮﾝ"), 6, false);
  b.Text(525, 138, SJ(u8"(1行目)開催 日付 馬場状態 頭数 着順 (2行目)レース名 距離 (3行目)タイム 騎手 斤量 人気"), 8, false);
  b.Text(525, 161, SJ(u8"(4行目)上3F順 通過順 補正タイム(5行目)着差 1(2) 着馬 馬番 馬体重"), 8, false);
}

// One past run in its column (u0 .. u0 + 190) of the band with reference line f.
void PdfRunColumn(PdfPageBuilder& b, RaceCard& card, int n, int run, int u0, int f) {
  OS_UD* os = CardRun(card, n, run);
  if (os == nullptr || IsEndEntry(*os) || os->OSStatus == kRunRaceMissing) return;
  // A run's details may not be loaded yet, so this comes before any other field is read. A
  // distance still 0 afterwards means there is nothing to print, and the column stays blank.
  EnsureRunLoaded(card, card.runners[static_cast<size_t>(n - 1)], *os);
  if (os->OSKyori == 0) return;
  b.TextRight(u0 + 136, u0 + 184, f + 1, ChakuMark(os->OSKakutei, os->OSIjyo), 8);
  // The card's own race decides whether corrected times appear, not the past run's surface. 100
  // and above is red, 95 to 99 blue, lower values green; zero or negative values are left out.
  if (!card.jumpRace && os->OSHoseiTime > 0) {
    const Color c = os->OSHoseiTime >= 100 ? kPdfRed : os->OSHoseiTime >= 95 ? kPdfBlue : kPdfGreen;
    b.TextRight(u0 + 140, u0 + 180, f + 58, Int3TextSp(os->OSHoseiTime), 8, true, c);
  }
  const std::string time = TimeToCode4(os->OSTime);
  b.Text(u0 + 2, f + 39, time, 8);
  std::string jockey = FitBytes(TrimBlanks(os->OSKisi.KCName.view()), 6);
  b.Text(u0 + 4 + 25, f + 39, " " + jockey + " " + std::string(TrimBlanks(KinryoText(os->OSFutan, os->OSMinarai))), 8, false);
  // Neither 0 nor 999 is printed as a body weight.
  if (os->OSBataiju != 0 && os->OSBataiju != 999) b.TextRight(u0 + 157, u0 + 184, f + 77, std::to_string(os->OSBataiju), 7, false);
  const int place = StrToIntZ(os->OSJyoCD.view());
  const std::string meeting = PlaceName(place);
  b.Text(u0 + 2, f + 1,
         meeting + StrFormat(" %1d.%1d", StrToIntZ(os->OSMonth.view()), StrToIntZ(os->OSDay.view())) +
             std::string(BabaLetter(os->OSBaba)) + std::to_string(os->OSSyussoTosu) + SJ(u8"ﾄ"),
         8, false);
  const int umaban = StrToIntZ(os->OSUmaban.view());
  b.Text(u0 + 134, f + 77, umaban >= 1 ? CircledNum(umaban) : std::string("--"), 8, false);
  b.TextRight(u0 + 146, u0 + 184, f + 39, os->OSNinki != 0 ? std::to_string(os->OSNinki) + SJ(u8"人") : "--", 8, false);
  const Color surface = (os->OSCourseFlags & kCourseJump) != 0 ? kPdfGreen
                        : (os->OSCourseFlags & kCourseDirt) != 0 ? Color{0} : kPdfBlue;
  b.TextRight(u0 + 100, u0 + 183, f + 20, std::string(SurfaceLetter(os->OSCourseFlags)) + StrFormat("%4.4d", os->OSKyori), 8, false, surface);
  b.Text(u0 + 2, f + 20, std::string(TrimBlanks(os->OSRaceName.view())), 8, false);
  // Stored in tenths: 345 prints as 34.5, and 0 prints nothing.
  if (os->OSAgari != 0) b.Text(u0 + 2, f + 58, StrFormat("%3.1f", os->OSAgari / 10.0), 8, false);
  std::string corners;
  // Corners holding 0 are skipped. Each other one adds a number two places wide and a dash, so 3
  // and 4 give " 3- 4-", and the last dash is then removed.
  for (uint8_t c : {os->OSCorner1, os->OSCorner2, os->OSCorner3, os->OSCorner4}) {
    if (c != 0) corners += StrFormat("%2d-", c);
  }
  // Guarded because pop_back on an empty string is undefined, and a run may have no corner
  // positions at all.
  if (!corners.empty()) corners.pop_back();
  b.Text(u0 + 60, f + 58, FitBytes(corners, 8), 8, false);
}

void PdfBand(PdfPageBuilder& b, RaceCard& card, int n, int band) {
  const O_UD& r = card.runners[static_cast<size_t>(n - 1)];
  // `n` is the runner's 1-based number on the whole card, while `band` is its 0-based place on
  // this page. Only the band decides the height.
  const int f = 214 + 100 * band;
  // Horse marks 1-3 and the ZI.
  std::string marks;
  for (int k = 0; k < 3; ++k) marks += std::string(r.OUUmaMark[static_cast<size_t>(k)]);
  b.Text(86, f + 4, marks, 8);
  // An unset mark is replaced by a blank, since %c with 0 would put a NUL into the text. Without a
  // mark, 85 becomes two blanks and "85".
  if (r.OUEntryValue != 0) b.Text(85, f + 70, StrFormat("%c%3d", r.OUEntryMark == 0 ? ' ' : r.OUEntryMark, r.OUEntryValue), 7);
  // The jockey written downwards, then the weight.
  const std::string jockey = r.OUKisi.KCCode > 0 ? StripSpaces(r.OUKisi.KCName.view(), 8) : std::string();
  // Takes one double-byte character at a time, four at most, each 16 units below the last: the
  // third starts at byte 4 and is drawn at f + 36. The bound i + 1 < size keeps a lone last byte
  // from being drawn.
  for (size_t i = 0; i + 1 < jockey.size() && i < 8; i += 2) {
    b.Text(160, f + 4 + 16 * static_cast<int>(i / 2), jockey.substr(i, 2), 8, false);
  }
  b.Text(153, f + 78, std::string(TrimBlanks(KinryoText(r.OUFutan, r.OUMinarai))), 7, false);
  // The horse and its pedigree.
  const int age = UmaAgeAtYear(r.OUIndex.UXCode.view(), card.header.year);
  b.Text(199, f + 2, StripSpaces(r.OUFName.view(), 36), 8, false);
  // The age is worked out from the registration number and the race's year. When that gives
  // nothing above 0, the sex stands alone.
  b.Text(355, f + 2, std::string(SexName(r.OUSex)) + (age > 0 ? std::to_string(age) : std::string()), 8, false);
  b.Text(199, f + 34, StripSpaces(std::string(r.OUIndex.UXName.view()) + std::string(TrimBlanks(r.OUBamei2.view())), 36), 12);
  b.Text(199, f + 56, StripSpaces(r.OUMName.view(), 36), 8, false);
  b.Text(199, f + 76, "(" + StripSpaces(r.OUMFName.view(), 36) + ")", 8, false);
  b.Text(330, f + 56, FitBytes(StripSpaces(r.OUOwnrName, 20), 10), 7, false);
  b.Text(330, f + 76, FitBytes(StripSpaces(r.OUBrdrName, 20), 10), 7, false);
  // The trainer, the odds.
  if (r.OUChok.KCCode > 0) {
    b.Text(417, f + 2, std::string(ShozokuMark(r.OUChok.KCArea)) + StripSpaces(r.OUChok.KCName.view(), 8), 8, false);
  }
  if (r.OUTanOdds > 0) b.Text(417, f + 56, StrFormat("%5.1f", r.OUTanOdds), 8, false);
  // Run j starts at 523 + 190 * (j - 1), so the fifth begins at 1283 and ends at the page edge.
  for (int j = 1; j <= kPastRuns; ++j) PdfRunColumn(b, card, n, j, kPastLeft + kPastWidth * (j - 1), f);
}

}  // namespace

// Draws each group of runners on a page of its own. The card is not const because printing may
// load past runs into it. With no runners the loop does not start, and the result is an empty list
// without even a header page.
std::vector<PdfCardPage> NewspaperPdfPages(RaceCard& card) {
  std::vector<PdfCardPage> pages;
  // The smaller of the stated count and the stored runners, so a count ahead of the list cannot
  // index past its end.
  const int n = std::min(card.runnerCount, static_cast<int>(card.runners.size()));
  // More than 99 runners give a single page with the header and a message, and no bands at all.
  // Either the header's count or the card's own is enough to cause this.
  if (card.header.runnerCount > 99 || n > 99) {
    pages.emplace_back();
    PdfPageBuilder b(pages.back());
    PdfHeader(b, card);
    b.Text(197, 237, SJ(u8"100頭以上の出馬表は作成できません"), 24);
    return pages;
  }
  for (int first = 0; first < n; first += kPdfBandsPerPage) {
    // The page must be in the vector before the builder takes its reference; another emplace_back
    // could move it.
    pages.emplace_back();
    PdfPageBuilder b(pages.back());
    PdfHeader(b, card);
    const int bands = std::min(kPdfBandsPerPage, n - first);
    // first + i + 1 numbers the runner on the whole card, and i is the band on this page. The last
    // page draws only the bands that are left.
    for (int i = 0; i < bands; ++i) PdfBand(b, card, first + i + 1, i);
    PdfFrame(b, card, first, bands);
  }
  return pages;
}

// The card's caption stands in for an empty short name, so the brackets are filled from whichever
// of the two is there.
std::string NewspaperPdfTitle(const RaceCard& card) {
  return SJ(u8"競馬新聞形式・出馬表 [") + std::string(TrimBlanks(card.header.shortName.empty() ? card.caption : card.header.shortName)) + "]";
}

}  // namespace zelq
