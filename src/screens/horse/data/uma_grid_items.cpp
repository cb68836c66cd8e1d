// The text and colours of each past-run grid item of a read run. The
// formatting routines are the shared ones the race card's past runs use.
#include <cmath>
#include <string>

#include "foundation/blank_text.h"
#include "foundation/class_code.h"
#include "foundation/code_chars.h"
#include "foundation/code_colors.h"
#include "foundation/course_flags.h"
#include "foundation/cp932.h"
#include "foundation/date_texts.h"
#include "foundation/finish_codes.h"
#include "foundation/mark_colors.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/race_keys.h"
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
#include "screens/racecard/card/card_past_run_item_parts.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/racecard/card/card_runner_history.h"
#include "store/ck_colors.h"
#include "userdata/added_times.h"
#include "userdata/marks_horse.h"

namespace zelq {
namespace {

std::string Trim(std::string_view s) { return std::string(TrimBlanks(s)); }

// Rank colours: yellow, aqua, lime for 1 to 3.
void RankColours(int rank, UmaCell& c) {
  // Any other rank leaves the background that the row or column gave the cell.
  if (rank >= 1 && rank <= 3) c.style.back = Top3Color(static_cast<uint8_t>(rank), c.style.back, 0);
}

// Order colours: rank colours for 1 to 3, black on silver for any other.
void OrderColours(int position, UmaCell& c) {
  // Position 0, a run without an order, also takes the black on silver.
  if (position >= 1 && position <= 3) {
    RankColours(position, c);
  } else {
    c.style.text = vga::kBlack;
    c.style.back = vga::kSilver;
  }
}

// The colour of a last-furlongs time where it has one (0: none, the colour stays).
void LastFurlongsColour(double seconds, UmaCell& c) {
  if (const Color colour = Agari3FColor(seconds); colour != 0) c.style.text = colour;
}

bool Jump(const OS_UD& r) { return (r.OSCourseFlags & kCourseJump) != 0; }

// The two word lists differ only at codes 2 and 3: a run that finished in front closed from
// behind, one that did not is merely placed in the middle or rear. A code outside 0 to 5 gives no
// word.
std::string StyleWordOf(int code, bool front) {
  static const char8_t* kFront[] = {u8"逃げ", u8"先行", u8"差し", u8"追込", u8"ﾏｸﾘ", u8"不明"};
  static const char8_t* kBack[] = {u8"逃げ", u8"先行", u8"中団", u8"後方", u8"ﾏｸﾘ", u8"不明"};
  if (code < 0 || code > 5) return {};
  return Utf8ToSjis(reinterpret_cast<const char*>(front ? kFront[code] : kBack[code]));
}

// Codes 2 and 3 keep the colours the cell already has.
void StyleColours(int code, UmaCell& c) {
  if (code == 0) c.style.back = vga::kAqua;
  if (code == 1 || code == 4) c.style.text = vga::kBlue;
  if (code == 5) c.style.text = vga::kSilver;
}

// Byte 1 of a mark is its colour code; the race-mark items show the text from byte 2 on. A mark
// shorter than two bytes counts as code 0.
void RaceMarkColours(std::string_view mark, UmaCell& c) {
  // The colour code is one code character (0-9, A-Z, a-z: codes up to 35).
  const int code = mark.size() >= 2 ? CodeCharToInt(mark[1]) : 0;
  c.style.back = CellColorOfCode(code);
  c.style.text = CellTextColorOfCode(code);
}

// The card race as the yellow same-course rules read it.
bool SameCard(const RaceCard* card, const OS_UD& r, bool course) {
  // Without a card there is nothing to compare with, so the yellow shows in card mode only. With
  // course set the whole course must match, otherwise the racecourse is enough.
  if (card == nullptr) return false;
  if (course) return SameCourse(*card, r);
  return StrToIntZ(r.OSJyoCD.view()) == card->header.place;
}

}  // namespace

// The race's own record is asked only when the run has neither name nor code. A name found there
// is kept in the run, so later calls take it from the run.
std::string UmaDataScreen::RunJockeyName(int run, OS_UD& r) {
  if (Trim(r.OSKisi.KCName.view()).empty() && r.OSKisi.KCCode == 0) {
    const std::string name = RaceItemText(run, kRaceItemJockey);
    if (!name.empty()) r.OSKisi.KCName = name;
  }
  return r.OSKisi.KCName.str();
}

// Works like RunJockeyName, but looks at the name alone. The first six bytes of the race item are
// the owner code and are cut off; a text with nothing after them leaves the name blank.
std::string UmaDataScreen::RunOwnerName(int run, OS_UD& r) {
  if (Trim(r.OSBanusiName).empty()) {
    const std::string t = RaceItemText(run, kRaceItemOwner);
    if (t.size() > 6) {
      r.OSBanusiName = ZenkakuNameText(std::string_view(t).substr(6), 64);
    }
  }
  return r.OSBanusiName;
}

// Expects the black text and the background that FillRunCell and its caller have set, and changes
// only what the item calls for. A return before t is set leaves the cell blank. Some items also
// store what they look up in the run, which is why r is not const.
void UmaDataScreen::ItemCell(int item, int run, OS_UD& r, UmaCell& c) {
  std::string& t = c.text;
  const bool jraRun = IsJraRun(r);
  // An empty forRaceKey_ must match no run, hence the test before the comparison.
  const bool forRace = !forRaceKey_.empty() && RunRaceKey(r) == forRaceKey_;
  const int umaban = StrToIntZ(r.OSUmaban.view());
  switch (item) {
    case kUmaDate:
      t = RunDate6(r);
      if (forRace) c.style.text = vga::kRed;
      return;
    case kUmaInterval: {
      if (sourceKind_ == kUmaSourceSanku || r.OSKankaku <= 0) return;
      // The column has room for two digits, so 100 weeks or more show as "**".
      t = r.OSKankaku > 99 ? std::string("**") : StrFormat("%2d", r.OSKankaku);
      // The long limit is tested first: an interval that reaches both limits must get the
      // long-rest colour and not lime.
      if (r.OSKankaku >= LongRestWeeks()) {
        c.style.back = vga::kLongRest;
      } else if (r.OSKankaku >= ShortRestWeeks()) {
        c.style.back = vga::kLime;
      }
      return;
    }
    case kUmaMeeting:
      // A JRA run shows meeting number, course letter and day, so '3' and '8' stand on either side
      // of the letter. Other runs show the course name in blue and do not take part in the yellow
      // match.
      if (jraRun) {
        t = std::string(1, r.OSKai) + PlaceLetter(StrToIntZ(r.OSJyoCD.view())) + std::string(1, r.OSNichi);
        if (SameCard(card_, r, false)) c.style.back = vga::kYellow;
      } else {
        t = PlaceCodeName(r.OSJyoCD.view());
        c.style.text = vga::kBlue;
      }
      return;
    case kUmaRaceName: {
      t = r.OSRaceName.str();
      if (r.OSStatus != kRunReloadFailed) c.style.text = vga::kBlue;
      const std::string_view mark = r.OSRaceMark[0].view();
      if (Flag(uma_flag::kRaceMarkColor) && RaceMarkPresent(mark)) {
        RaceMarkColours(mark, c);
        // Pure red is replaced by a lighter shade, so that the red text the next rule may set does
        // not vanish into it.
        if (c.style.back == vga::kRed) c.style.back = 0x8080FF;
      }
      // Comes last so that it wins over the text colour of the race mark. The low four bits of
      // OSJoken decide here and the high four in the kUmaKinryo case: 0x12 gives red here and blue
      // there.
      if (Flag(uma_flag::kFillyRed) && (r.OSJoken & 0x0F) == 2) c.style.text = vga::kRed;
      return;
    }
    case kUmaRunners: t = StrFormat("%2d", r.OSTorokuTosu); return;
    case kUmaUmaban:
      // A horse number below 1 means none has been given, so dashes stand in for it.
      t = umaban >= 1 ? StrFormat("%2d", umaban) : std::string("--");
      if (Flag(uma_flag::kWakuColor)) {
        c.style.back = WakuColor(r.OSWakuban);
        c.style.text = WakuFontColor(r.OSWakuban);
      }
      return;
    case kUmaNinki:
      // Codes 1 to 3 of OSIjyo suppress the rank even when one is stored.
      t = (r.OSIjyo >= 1 && r.OSIjyo <= 3) || r.OSNinki == 0 ? std::string("--") : StrFormat("%2d", r.OSNinki);
      if (Flag(uma_flag::kNinkiColor)) c.style.back = Top3Color(r.OSNinki, c.style.back, 0);
      return;
    case kUmaHorseMark1: case kUmaHorseMark2: case kUmaHorseMark3: case kUmaHorseMark4:
    case kUmaHorseMark5: case kUmaHorseMark6: case kUmaHorseMark7: case kUmaHorseMark8: {
      const int set = UMarkNoOfItem(item);
      // Sets count from 1 and the array from 0. The reference matters: a fetched mark is written
      // back into the run. Only blank marks of JRA runs are looked up, and one that stays blank is
      // looked up again at the next draw.
      FixedText<2>& m = r.OSUmaMark[static_cast<size_t>(set - 1)];
      if (TrimBlanks(m.view()).empty() && jraRun) {
        const std::string fetched = GetUmaMark(RunRunnerKey(r), set);
        m = fetched.empty() ? std::string("  ") : fetched;
      }
      t = m.str();
      c.style.text = TextColorOfKind(set);
      return;
    }
    case kUmaChakujun: {
      const int pos = Flag(uma_flag::kKakuteiJun) ? r.OSKakutei : r.OSNyusen;
      // A disqualified run keeps no confirmed order: its arrival is circled.
      const int placed = pos > 0 ? pos : r.OSNyusen;
      // Example in confirmed order: OSIjyo 5, OSKakutei 0 and OSNyusen 3 make pos 0 and placed 3,
      // so a circled 3 is shown.
      t = r.OSIjyo >= 5 && r.OSIjyo <= 7 && placed > 0 ? CircledNum(placed)
                                                       : ChakuMark(static_cast<uint8_t>(pos), r.OSIjyo);
      // The colours follow pos and not placed, so the circled 3 of that example stays black on
      // silver instead of taking the colour of a third place.
      OrderColours(pos, c);
      return;
    }
    case kUmaJockey: case kUmaJockeyS: {
      const std::string name = RunJockeyName(run, r);
      // The short item keeps four bytes, which is two full-width characters.
      t = item == 9 ? name : FitBytes(name, 4);
      c.style.text = ShozokuColor(r.OSKisi.KCArea);
      // The present background goes in as the last argument, so the row or fixed-column colour is
      // known to the routine.
      c.style.back = GetCKColor(r.OSKisi.KCCode, 0, static_cast<int>(c.style.back));
      return;
    }
    case kUmaKinryo:
      t = KinryoText(r.OSFutan, r.OSMinarai);
      if ((r.OSJoken >> 4) == 1) c.style.text = vga::kBlue;
      return;
    case kUmaSurface:
      t = std::string(SurfaceOrLoopLetter(r.OSCourseFlags, StrToIntZ(r.OSJyoCD.view()), Flag(uma_flag::kTurfInOut)));
      c.style.text = SurfaceColor(r.OSCourseFlags);
      // Surface and distance use the stricter course match; the meeting item above compares the
      // racecourse alone.
      if (SameCard(card_, r, true)) c.style.back = vga::kYellow;
      return;
    case kUmaDistance:
      t = StrFormat("%4d", r.OSKyori);
      c.style.text = SurfaceColor(r.OSCourseFlags);
      if (SameCard(card_, r, true)) c.style.back = vga::kYellow;
      return;
    case kUmaGoing:
      t = std::string(BabaLetter(r.OSBaba));
      // Blue starts at going 3 here, but already at going 2 for the time items below.
      if (r.OSBaba == 3 || r.OSBaba == 4) c.style.text = vga::kBlue;
      return;
    case kUmaTime: case kUmaTimeS:
      // The colours are laid in order: a record's bold red replaces the blue of the going, while
      // the lime of an added time touches only the background and can stand together with either.
      t = item == 14 ? TimeToCode4(r.OSTime)
                     : FormatTime10(r.OSTime, Shared().MainWindow.WindowFlag.Number(97, 2));
      if (r.OSBaba >= 2 && r.OSBaba <= 4) c.style.text = vga::kBlue;
      if (r.OSRecordKubun != 0) {
        c.style.text = vga::kRed;
        c.style.bold = true;
      }
      if (r.OSFukaTime != 0) c.style.back = vga::kLime;
      return;
    case kUmaMargin:
      t = TimeDiffText(r.OSKakutei, r.OSTimeSa);
      if (r.OSKakutei == 1) c.style.back = vga::kYellow;
      return;
    case kUmaHoseiTime:
      // A run with OSStx 0 shows no corrected time at all, not even a zero.
      if (r.OSStx == 0) return;
      t = Int3TextSp(r.OSHoseiTime);
      if (card_ != nullptr && r.OSHoseiTime != 0) {
        // The colour scale is centred on 100: a corrected time of 95 against a card base of 90 is
        // looked up as 105, and one equal to the base as 100. A time of 0 is left uncoloured.
        c.style.back = HoseiTimeColor(r.OSHoseiTime - card_->colourBase + 100, c.style.back);
      }
      return;
    case kUmaPassing: {
      const uint8_t k[4] = {r.OSCorner1, r.OSCorner2, r.OSCorner3, r.OSCorner4};
      // Each corner takes three bytes, with blanks for one not recorded, so the columns line up.
      // Corners 0, 0, 5, 3 build twelve bytes ending in " 5- 3-", and the cut to eleven removes
      // the last dash.
      for (const uint8_t v : k) t += v == 0 ? std::string("   ") : StrFormat("%2d-", v);
      if (t.size() > 11) t.resize(11);
      c.style.text = r.OSKyakusitu == 0 ? vga::kRed
                     : r.OSKyakusitu == 1 || r.OSKyakusitu == 4 ? vga::kBlue
                                                                : vga::kMaroon;
      return;
    }
    case kUmaDecisiveMove: {
      const int pos = r.OSKakutei;
      // Without a confirmed finish there is no word. The first four places use the front list:
      // code 2 reads 差し for a third place and 中団 for an eighth.
      if (pos == 0 || r.OSKyakusitu > 5) return;
      t = StyleWordOf(r.OSKyakusitu, pos <= 4);
      StyleColours(r.OSKyakusitu, c);
      return;
    }
    case kUmaBlinker:
      t = r.OSBlinker == 1 ? std::string("B") : std::string(" ");
      c.style.text = vga::kBlue;
      return;
    case kUmaAve3f:
      // The average covers the part before the last 600 m, so it needs both times and a distance
      // longer than that.
      if (Jump(r) || r.OSTime == 0 || r.OSAgari == 0 || r.OSKyori <= 600) return;
      t = StrFormat("%6.2f", Ave3F(r));
      LastFurlongsColour(Ave3F(r), c);
      return;
    case kUmaLast3f:
      t = Last3FText(r.OSAgari);
      if (!Jump(r)) {
        // The steps override one another: an unranked run is greyed first, then a time that has a
        // colour of its own replaces the grey. OSAgari is in tenths, so 345 is looked up as 34.5
        // seconds. Jump races keep plain colours.
        RankColours(r.OSAgariRank, c);
        if (r.OSAgariRank == 0) c.style.text = vga::kGray;
        LastFurlongsColour(r.OSAgari / 10.0, c);
      }
      return;
    case kUmaLast3fRank:
      if (Jump(r) || r.OSAgariRank == 0) return;
      t = StrFormat("%2d", r.OSAgariRank);
      RankColours(r.OSAgariRank, c);
      return;
    case kUmaBodyWeight:
      // Both 0 and 999 stand for a weight that is not known.
      t = r.OSBataiju == 0 || r.OSBataiju == 999 ? std::string(" ---") : StrFormat(" %3d", r.OSBataiju);
      return;
    case kUmaWinOdds:
      // Odds below 1.0 cannot be real, so the cell stays empty. The background follows the
      // popularity rank whether or not kNinkiColor is on, unlike the kUmaNinki case.
      if (r.OSTanOdds > 0.9) t = StrFormat("%5.1f", r.OSTanOdds);
      c.style.back = Top3Color(r.OSNinki, c.style.back, 0);
      return;
    case kUmaMainPrize:
      // A negative prize means no amount is known, whereas 0 is shown as a number.
      t = r.OSHonsho < 0 ? std::string("  ---") : StrFormat("%5d", r.OSHonsho);
      if (!jraRun) c.style.text = vga::kBlue;
      return;
    case kUmaRaceMark1: case kUmaRaceMark2: case kUmaRaceMark3: {
      const std::string_view mark = r.OSRaceMark[static_cast<size_t>(RMarkNoOfItem(item) - 1)].view();
      if (!RaceMarkPresent(mark)) return;
      RaceMarkColours(mark, c);
      // At most four bytes of text are shown; bytes 0 and 1 belong to the mark's codes.
      t = std::string(mark.substr(2, 4));
      return;
    }
    case kUmaPci:
      if (r.OSPci == 0) return;
      // Stored in tenths: 523 shows as 52.3, with a star and in red when GoodLast3F holds, in
      // silver otherwise.
      t = StrFormat("%4.1f", r.OSPci / 10.0);
      if (GoodLast3F(r)) t += "*";
      c.style.text = GoodLast3F(r) ? vga::kRed : vga::kSilver;
      return;
    case kUmaAddedTime: {
      // Read anew at each draw and kept in the run, where the time items test the same field for
      // their lime background. A value of -5 shows as -0.5 on yellow, a positive one on aqua.
      r.OSFukaTime = GetFukaTime(RunRunnerKey(r));
      if (r.OSFukaTime == 0) return;
      t = StrFormat("%5.1f", r.OSFukaTime / 10.0);
      c.style.back = r.OSFukaTime < 0 ? vga::kYellow : vga::kAqua;
      return;
    }
    case kUmaWeather:
      t = std::string(WeatherName(r.OSTenko));
      if (r.OSTenko > 2) c.style.back = vga::kAqua;
      return;
    default:
      // The remaining items are handled there with the same cell, so a new item needs a case in
      // one of the two routines.
      ItemCellMore(item, run, r, c);
      return;
  }
}

}  // namespace zelq
