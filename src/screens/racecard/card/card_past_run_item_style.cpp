// Screen colours and special renderings of the past-run items.
#include <string>

#include "foundation/blank_text.h"
#include "foundation/class_code.h"
#include "foundation/code_chars.h"
#include "foundation/code_colors.h"
#include "foundation/course_flags.h"
#include "foundation/finish_codes.h"
#include "foundation/mark_colors.h"
#include "foundation/number_parse.h"
#include "foundation/pace_index.h"
#include "foundation/racecourse.h"
#include "foundation/run_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/time_colors.h"
#include "screens/racecard/card/card_past_run_item_parts.h"
#include "screens/racecard/card/card_past_run_items.h"
#include "screens/racecard/card/card_race_card.h"
#include "store/ck_colors.h"
#include "userdata/marks_horse.h"

namespace zelq {

bool IsJraRun(const OS_UD& run) {
  const int a = StrToIntZ(run.OSJyoCD.view());
  // The letter test keeps an overseas code out however the number parser reads it.
  return a >= 1 && a <= 10 && !IsOverseasRun(run);
}

bool IsOverseasRun(const OS_UD& run) {
  // An empty code counts as a blank, so it is not overseas and the first character is never read
  // from an empty text.
  const char c = run.OSJyoCD.empty() ? ' ' : run.OSJyoCD.view()[0];
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Defined as the remainder, so a run belongs to exactly one of the three groups.
bool IsLocalRun(const OS_UD& run) { return !IsJraRun(run) && !IsOverseasRun(run); }

int ShownPosition(const CardDrawState& s, const OS_UD& run) {
  // The position text in the compact and split cells and the colours of the position item both
  // take their number from here, so they can't disagree.
  return s.confirmedOrder ? run.OSKakutei : run.OSNyusen;
}

bool RaceMarkPresent(std::string_view mark) {
  // The minimum of six characters also covers the callers, which read the colour code at 1 and the
  // four characters from 2 without a check of their own.
  return mark.size() >= 6 && mark[0] != ' ' && mark[0] != '\0' && mark[0] != '0';
}

std::string RunUmaMark(RaceCard&, OS_UD& run, int slot) {
  if (slot < 1 || slot > 8) return {};
  // A reference into the run, so a mark fetched below is stored there and the next drawing finds
  // it. This is why the run is not const.
  FixedText<2>& m = run.OSUmaMark[static_cast<size_t>(slot - 1)];
  if (TrimBlanks(m.view()).empty() && IsJraRun(run)) {
    const std::string fetched = GetUmaMark(RunRunnerKey(run), slot);
    m = fetched.empty() ? std::string("  ") : fetched;
  }
  return m.str();
}

// The four characters match the values 0 to 3 of the two bits. Both jump values give "S".
char SurfaceLetterTDSS(uint8_t courseFlags) { return "TDSS"[courseFlags & 3]; }

double Ave3F(const OS_UD& run) {
  // Times are in tenths of a second, so the factor is 600 / 10 = 60. For 1600 m in 950 with a last
  // 3F of 340 this is 610 x 60 / 1000 = 36.6 seconds. The distance must not be 600, where the
  // divisor is zero.
  return (run.OSTime - run.OSAgari) * 60.0 / (run.OSKyori - 600);
}

bool GoodLast3F(const OS_UD& run) {
  return IsGoodLast3F(run.OSSyussoTosu, run.OSNyusen, run.OSAgariRank, run.OSTimeSa, run.OSPci);
}

int IndexSlotOfItem(int item) {
  switch (item) {
    case kPastExtIndexA: case kPastExtIndexRankA: return 0;
    case kPastExtIndexB: case kPastExtIndexRankB: return 1;
    case kPastExtIndexC: case kPastExtIndexRankC: return 2;
    // Slot 3 is also the answer for an item that is no index item at all, so callers must check
    // the item first.
    default: return 3;
  }
}

void LoadMining(const O_UD& runner, OS_UD& run) {
  // A negative value means not loaded yet. One negative value of the two is enough to load the
  // run's mining data.
  if (run.OSMiningTime < 0 || run.OSTmScore < 0) CurrentPastRunServices().LoadRunMining(runner, run);
}

bool SameRaceDay(const RaceCard& card, const OS_UD& run) {
  // Only the date is compared, so other races of that day match as well. The distance test keeps
  // out a run record without race data.
  return run.OSKyori > 0 && run.OSYear.view() == card.header.year &&
         run.OSMonth.view() == card.header.month && run.OSDay.view() == card.header.dayOfMonth;
}

bool SameCourse(const RaceCard& card, const OS_UD& run) {
  // Both jump values of the flags are kept apart here, unlike in the colour rules, so a run with 2
  // does not match a card race with 3.
  return (run.OSCourseFlags & 3) == (card.header.courseFlags & 3) &&
         run.OSKyori == card.header.distance && StrToIntZ(run.OSJyoCD.view()) == card.header.place;
}

namespace {

// The fallback also covers rank 0, so callers can pass a missing rank without testing it.
Color RankColour(int rank, Color fallback) {
  switch (rank) {
    case kPlaceFirst:
      return vga::kYellow;
    case kPlaceSecond:
      return vga::kAqua;
    case kPlaceThird:
      return vga::kLime;
    default: return fallback;
  }
}

Color SurfaceBack(uint8_t flags) {
  const int b = flags & 3;
  return b == 0 ? vga::kAqua : b == 1 ? vga::kSilver : vga::kLime;
}

// Maroon for dirt, green for jumps, `turf` for turf.
Color SurfaceText(uint8_t flags, Color turf) {
  // The jump bit is tested first, so a value with both bits set is green and not maroon.
  if ((flags & 2) != 0) return vga::kGreen;
  return (flags & 1) != 0 ? vga::kMaroon : turf;
}

// Leaves the background alone for gaps that match no rule. The long limit must come before the
// short one, which a long gap normally passes as well.
void IntervalBack(int weeks, CellStyle& st) {
  if (weeks == 1) {
    st.back = vga::kYellow;
  } else if (weeks >= LongRestWeeks()) {
    st.back = vga::kLongRest;
  } else if (weeks >= ShortRestWeeks()) {
    st.back = vga::kLime;
  }
}

// Position 0 is treated like fourth and below: black on silver. This also replaces a text colour
// set earlier, while the first three keep it.
void FinishColours(int position, CellStyle& st) {
  if (position >= 1 && position <= 3) {
    st.back = RankColour(position, st.back);
  } else {
    st.text = vga::kBlack;
    st.back = vga::kSilver;
  }
}

// The codes are those of StyleLetter: 0 is 逃, 1 is 先, 4 is マ and 5 is the dash. Codes 2 and 3 keep
// the colours they came with.
void StyleColours(const OS_UD& run, CellStyle& st) {
  if (run.OSKyakusitu == 0) st.back = vga::kAqua;
  if (run.OSKyakusitu == 1 || run.OSKyakusitu == 4) st.text = vga::kBlue;
  if (run.OSKyakusitu == 5) st.text = vga::kSilver;
}

void RaceMarkColours(const OS_UD& run, int slot, CellStyle& st) {
  // Slots count from 1, and 0 is the answer of PastRaceMarkSlotOfItem for an item without a race
  // mark. Without this test the index below would be -1.
  if (slot < 1) return;
  const std::string_view m = run.OSRaceMark[static_cast<size_t>(slot - 1)].view();
  if (!RaceMarkPresent(m)) return;
  const int code = CodeCharToInt(m[1]);
  st.back = CellColorOfCode(code);
  st.text = CellTextColorOfCode(code);
}

// Callers here need only the rank and whether an index exists, so the value and its type are
// dropped. They set the rank to 0 beforehand, which RankColour treats as no rank.
bool IndexRank(const O_UD& runner, const OS_UD& run, int slot, int* rank) {
  int32_t v = 0;
  int type = 0;
  return CurrentPastRunServices().RunIndex(runner, run, slot, &v, rank, &type);
}

// "■" in silver for an empty rotation cell.
void EmptyBox(CellPaint& p) {
  p.text = SJ(u8"■");
  p.style.text = vga::kSilver;
}

// Colours the text that PastRunCell has already put into the cell, and replaces it with the box
// when there is nothing to show. It must run before RotationCell, which copies text and colours
// into its pieces.
void RotationColours(RaceCard& card, const CardDrawState& s, int code, const O_UD& runner,
                     OS_UD& run, CellPaint& p) {
  CellStyle& st = p.style;
  const Color change = ClassChangeColor(card.header.classCode, run.OSClass, 0);
  switch (code) {
    case kRotaChakujun: case kRotaNinki: st.back = change; return;
    case kRotaHoseiTime:
      if (run.OSHoseiTime != 0) st.back = HoseiTimeColor(run.OSHoseiTime - s.colourBase + 100, st.back); return;
    case kRotaCourse: case kRotaPlace: st.back = SurfaceBack(run.OSCourseFlags); return;
    case kRotaExtIndexA: {
      int rank = 0;
      if (!IndexRank(runner, run, 0, &rank)) return EmptyBox(p);
      // The index item falls back to silver and not to the row's colour, so a run that has an
      // index stands out even without a top rank.
      st.back = s.noRankColours ? vga::kSilver : RankColour(rank, vga::kSilver);
      return;
    }
    case kRotaExtIndexRankA: {
      int rank = 0;
      IndexRank(runner, run, 0, &rank);
      // The rank item goes by the rank alone: a run with an index but no rank still gets the empty
      // box.
      if (rank == 0) return EmptyBox(p);
      st.back = RankColour(rank, vga::kSilver);
      return;
    }
    case kRotaJockey:
      st.text = ShozokuColor(run.OSKisi.KCArea);
      st.back = GetCKColor(run.OSKisi.KCCode, 0, static_cast<int>(st.back));
      return;
    case kRotaClassName: st.text = SurfaceText(run.OSCourseFlags, vga::kBlue); return;
    case kRotaMargin: if (run.OSNyusen == 1) st.back = vga::kYellow; return;
    default: break;
  }
  if (code >= 205 && code <= 212) {
    if (TrimBlanks(p.text).empty()) return EmptyBox(p);
    // Codes 205 to 212 are horse marks 1 to 8, so 205 - 204 = 1.
    st.text = TextColorOfKind(code - 204);
  } else if (code >= 213 && code <= 218) {
    if (TrimBlanks(p.text).empty()) return EmptyBox(p);
    RaceMarkColours(run, PastRaceMarkSlotOfItem(code), st);
  } else if (code >= 222 && code <= 226 && TrimBlanks(p.text).empty()) {
    EmptyBox(p);
  }
}

// Starts from the row's colours and changes only what the value calls for. PastRunCell calls it
// for shown runs in rows that are not faded, after the same-day background is set, so a background
// chosen here replaces that one.
void ItemColours(RaceCard& card, const CardDrawState& s, int item, const O_UD& runner,
                 OS_UD& run, CellPaint& p) {
  CellStyle& st = p.style;
  const bool jump = (run.OSCourseFlags & 2) != 0;
  switch (item) {
    case kPastInterval:
      IntervalBack(run.OSKankaku, st);
      if (run.OSKankaku < 0) st.text = vga::kBlue;
      if (run.OSKankaku == 0) st.text = vga::kGray;
      break;
    case kPastPlace:
      if (IsJraRun(run) && StrToIntZ(run.OSJyoCD.view()) == card.header.place) st.back = vga::kYellow; break;
    case kPastRaceName: if (run.OSStatus != kRunReloadFailed) st.text = vga::kMaroon; break;
    case kPastSurface: case kPastDistance:
      st.text = SurfaceColor(run.OSCourseFlags);
      if (SameCourse(card, run)) st.back = vga::kYellow;
      break;
    case kPastJockey: case kPastJockeyShort:
      st.text = ShozokuColor(run.OSKisi.KCArea);
      st.back = GetCKColor(run.OSKisi.KCCode, 0, static_cast<int>(st.back));
      break;
    case kPastNinki: st.back = Top3Color(run.OSNinki, st.back, 0); break;
    case kPastChakujun: FinishColours(ShownPosition(s, run), st); break;
    case kPastKakutei: FinishColours(run.OSKakutei, st); break;
    case kPastNyusen: FinishColours(run.OSNyusen, st); break;
    case kPastRaceMark1: case kPastRaceMark2: case kPastRaceMark3:
      RaceMarkColours(run, PastRaceMarkSlotOfItem(item), st); break;
    case kPastHorseMark1: case kPastHorseMark2: case kPastHorseMark3: case kPastHorseMark4:
    case kPastHorseMark5: case kPastHorseMark6: case kPastHorseMark7: case kPastHorseMark8:
      st.text = TextColorOfKind(PastUmaMarkSlotOfItem(item));
      break;
    case kPastDecisiveMove: StyleColours(run, st); break;
    case kPastPassing:
      st.text = run.OSKyakusitu == 0 ? vga::kRed
                : (run.OSKyakusitu == 1 || run.OSKyakusitu == 4) ? vga::kBlue
                                                                 : vga::kMaroon;
      break;
    case kPastHoseiTime:
      if (RunShown(run) && run.OSHoseiTime != 0) {
        st.back = HoseiTimeColor(run.OSHoseiTime - s.colourBase + 100, st.back);
      }
      break;
    case kPastKinryo: if ((run.OSJoken >> 4) == 1) st.text = vga::kBlue; break;
    case kPastAve3f:
      if (!p.text.empty()) {
        const Color c = Agari3FColor(Ave3F(run));
        // Zero from Agari3FColor is taken as no special colour, and the row's text colour stays.
        if (c != 0) st.text = c;
      }
      break;
    case kPastLast3f:
      // Jumps get no colours here, just as the compact cell shows no last 3F for them.
      if (!jump) {
        if (run.OSAgariRank == 0) {
          st.text = vga::kGray;
        } else {
          st.back = RankColour(run.OSAgariRank, st.back);
        }
        const Color c = Agari3FColor(run.OSAgari / 10.0);
        if (c != 0) st.text = c;
      }
      break;
    case kPastLast3fRank: st.back = RankColour(run.OSAgariRank, st.back); break;
    case kPastMargin: if (run.OSNyusen == 1) st.back = vga::kYellow; break;
    case kPastPci: if (run.OSPci != 0) st.text = GoodLast3F(run) ? vga::kRed : vga::kSilver; break;
    // RPCI is stored in tenths and PCI3 in hundredths, so 505 here and 5050 in the next case both
    // mean 50.5 to PciColor.
    case kPastRpci: st.back = PciColor(st.back, static_cast<float>(run.OSRpci / 10.0)); break;
    case kPastPci3: st.back = PciColor(st.back, static_cast<float>(run.OSPci3 / 100.0)); break;
    case kPastMeeting:
      if (!IsJraRun(run)) st.text = vga::kBlue;
      if (StrToIntZ(run.OSJyoCD.view()) == card.header.place) st.back = vga::kYellow;
      // Last on purpose: a run of the card's own day usually has the same racecourse too, and its
      // colour must win over the yellow.
      if (SameRaceDay(card, run)) st.back = vga::kOwnRace;
      break;
    case kPastExtIndexA: case kPastExtIndexB: case kPastExtIndexC: case kPastExtIndexD:
    case kPastExtIndexRankA: case kPastExtIndexRankB: case kPastExtIndexRankC:
    case kPastExtIndexRankD: {
      int rank = 0;
      if (!IndexRank(runner, run, IndexSlotOfItem(item), &rank)) {
        st.text = vga::kRed;
      } else if (!s.noRankColours || item == 33 || item == 72 || item == 74 || item == 76) {
        st.back = RankColour(rank, st.back);
      }
      break;
    }
    case kPastMining:
      if (!s.noRankColours) st.back = RankColour(run.OSMiningRank, st.back);
      break;
    case kPastMiningRank: st.back = RankColour(run.OSMiningRank, st.back); break;
    case kPastTaisenMining:
      if (!s.noRankColours) st.back = RankColour(run.OSTmRank, st.back);
      break;
    case kPastTaisenMiningRank: st.back = RankColour(run.OSTmRank, st.back); break;
    case kPastWinOdds: st.back = Top3Color(run.OSNinki, st.back, 0); break;
    case kPastGoing: if (run.OSBaba == 3 || run.OSBaba == 4) st.text = vga::kBlue; break;
    case kPastTime:
      if (run.OSBaba >= 2 && run.OSBaba <= 4) st.text = vga::kBlue;
      // Comes after the going test, so a record on a wet track is red and bold and not blue.
      if (run.OSRecordKubun != 0) {
        st.text = vga::kRed;
        st.bold = true;
      }
      if (run.OSFukaTime != 0) st.back = vga::kLime;
      break;
    case kPastBlinker: st.text = vga::kBlue; break;
    case kPastWeather: if (run.OSTenko > 2) st.back = vga::kAqua; break;
    case kPastPlaceCourse:
      st.text = SurfaceColor(run.OSCourseFlags);
      if (SameCourse(card, run)) st.back = vga::kYellow;
      if (SameRaceDay(card, run)) st.back = vga::kOwnRace;
      break;
    case kPastOpponent: case kPastCourseGroup: st.font = CellFont::kUiGothic; break;
    case kPastForecastCommentS: case kPastResultCommentS: case kPastKolCommentS:
    case kPastKolNextMemoS: case kPastRaceCommentS:
      if (s.commentFont) st.font = CellFont::kUiGothic; break;
    case kPastCourseS:
      st.text = SurfaceText(run.OSCourseFlags, vga::kBlue);
      if (SameRaceDay(card, run)) st.back = vga::kOwnRace;
      break;
    case kPastRunningStyle: if (run.OSTime > 0) StyleColours(run, st); break;
    case kPastIntervalMark: IntervalBack(run.OSKankaku, st); break;
    case kPastAgeLimit: {
      const int k = run.OSSyubetu;
      if (!(k >= 11 && k <= 14) && k != 18 && k != 19) st.text = vga::kSilver;
      break;
    }
    case kPastWaku:
      st.back = WakuColor(run.OSWakuban); st.text = WakuFontColor(run.OSWakuban); break;
    case kPastUmabanWakuColour: {
      const uint8_t f = run.OSWakuban;
      st.back = WakuColor(f);
      st.text = WakuFontColor(f);
      break;
    }
    case kPastPlaceOdds: {
      // The odds are multiplied by 10, so 10 is a place payout of 1.0 and 11 is 1.1. Without
      // stored votes the value is 0 and matches neither.
      const int low = RunPlaceOddsLow(run);
      if (low == 10) st.back = vga::kOwnRace;
      if (low == 11) st.back = vga::kYellow;
      break;
    }
    case kPastLast3fPointDiff:
      // Three bands with no gaps between them: 0 to 2, 3 to 6 and 7 to 10. Negative differences
      // and those above 10 keep the row's background.
      if (run.OSZenhanSa >= 0 && run.OSZenhanSa <= 2) st.back = 0x80FFFF;
      else if (run.OSZenhanSa >= 3 && run.OSZenhanSa <= 6) st.back = 0xFFFF80;
      else if (run.OSZenhanSa >= 7 && run.OSZenhanSa <= 10) st.back = 0x80FF80;
      break;
    default: break;
  }
}

// Lists the items that take the same-day background from PastRunCell. The meeting,
// place-and-course and short course items are left out because ItemColours sets it for them
// itself, after their other colours.
bool SameDayHighlighted(int item) {
  switch (item) {
    case kPastDate: case kPastRaceName: case kPastClassName: case kPastHorseMark1:
    case kPastHorseMark2: case kPastHorseMark3: case kPastPassing: case kPastRaceIdNew:
    case kPastRaceIdOld: case kPastExtIndexA:
    case kPastExtIndexRankA: case kPastMining: case kPastMiningRank: case kPastGoing:
    case kPastWeather: case kPastOpponent: case kPastMonthDay:
      return true;
    default:
      return false;
  }
}

}  // namespace

// The bodies of these two are in card_past_run_compact_cells.cpp, and no shared header declares
// them here. If the parameters change in one place only, this becomes a different overload and the
// program does not link.
void RotationCell(RaceCard& card, const CardDrawState& s, O_UD& runner, OS_UD& run,
                  const RowLook& look, int charWidth, int cellWidth, CellPaint& p);
void CompactCell(RaceCard& card, const CardDrawState& s, int item, O_UD& runner, OS_UD& run,
                 const RowLook& look, int charWidth, int cellWidth, CellPaint& p);

// Draws one past-run cell: it finds the run, loads it, and then handles bars, compact cells and
// rotation cells on their own paths before the ordinary items. Each path returns by itself, so a
// rule added near the end does not reach the special cells.
CellPaint PastRunCell(RaceCard& card, const CardDrawState& s, int column, int runnerNo,
                      const RowLook& look, int charWidth, int cellWidth) {
  CellPaint p;
  p.style.back = look.back;
  p.style.text = look.text;
  // A column number packs both parts: 3016 is run 3, item 16. For rotation items the first part
  // may be a number of weeks.
  const int n = column / 1000, item = column % 1000;
  if (runnerNo < 1 || runnerNo > static_cast<int>(card.runners.size())) return p;
  O_UD& runner = card.runners[static_cast<size_t>(runnerNo - 1)];
  int runNo = n;
  const bool rotation = item >= 58 && item <= 60;
  if (rotation && !s.pressRota) {
    // Looks up the run that lies n weeks back. The answer counts from 0 while CardRun counts from
    // 1, hence the + 1 below. A negative answer means no run in that week and gives the silver
    // dash.
    const int index = CurrentPastRunServices().RunIndexAtWeek(card, runner, n);
    if (index < 0) {
      p.text = SJ(u8"－");
      p.style.text = vga::kSilver;
      return p;
    }
    runNo = index + 1;
  }
  OS_UD* run = CardRun(card, runnerNo, runNo);
  if (run == nullptr) {
    // Without the run the separators keep the order of the original card
    // (green before blue), which users of its layouts know.
    if (item >= 48 && item <= 52) {
      static constexpr Color kNoRun[] = {vga::kBlack, vga::kRed, vga::kGreen, vga::kBlue, vga::kGray};
      p.style.back = kNoRun[item - 48];
    }
    p.style.draw = CellDraw::kNone;
    return p;
  }
  // Has to come before the status is read or a text is built, as both work on the loaded run.
  EnsureRunLoaded(card, runner, *run);
  if (item >= 48 && item <= 52) {
    p.style.back = kBarColors[item - 48];
    p.style.draw = CellDraw::kNone;
    return p;
  }
  if (item == 61 || item == 62) {
    CompactCell(card, s, item, runner, *run, look, charWidth, cellWidth, p);
    return p;
  }
  if (rotation) {
    // runNo is a real run number by now, even if the column counted weeks. The copy tells the text
    // step so, and the card's own setting stays as it is.
    CardDrawState pressed = s;
    pressed.pressRota = true;
    p.text = PastRunItemText(card, pressed, item, runNo, runnerNo, kOutScreen);
    // Faded rows skip the value colours and keep the row's look.
    if (RunShown(*run) && !look.faded) {
      RotationColours(card, s, kRotaCodeFirst + s.rotaChoice, runner, *run, p);
    }
    // The same condition as in PastRunItemWidth, which reserves the two extra columns. The two
    // must change together.
    if (s.rotaChaku && s.rotaChoice != 0) {
      RotationCell(card, s, runner, *run, look, charWidth, cellWidth, p);
    }
    return p;
  }
  p.text = PastRunItemText(card, s, item, runNo, runnerNo, kOutScreen);
  // A run that is not shown still gets its text in the row's colours, but no font, alignment or
  // value colour.
  if (!RunShown(*run)) return p;
  if (item == 54 || item == 95) p.style.font = CellFont::kUiGothic;
  if (item >= 65 && item <= 69 && s.commentFont) p.style.font = CellFont::kUiGothic;
  if (item == 16) {
    p.text = std::string(10, ' ') + p.text;
    p.text = p.text.substr(p.text.size() - 11);
  }
  if (item == 16 || item == 32 || item == 34 || item == 71 || item == 73 || item == 75 || item == 97) {
    p.style.draw = CellDraw::kRight;
  }
  if (item == 100) p.style.draw = CellDraw::kCentre;
  if (item == 94) {
    p.style.draw = CellDraw::kNone;
    p.courseGroupLabels = true;
    p.courseGroupGrey = look.faded;
  }
  // Faded rows leave before the colours that depend on values. Only the two frame number items
  // change, to white on silver, in place of the frame colours they would otherwise have.
  if (look.faded) {
    if (item == 93 || item == 101) {
      p.style.text = vga::kWhite;
      p.style.back = vga::kSilver;
    }
    return p;
  }
  // Set before ItemColours, so a rule for the item itself, such as a rank colour, can still
  // replace it.
  if (SameDayHighlighted(item) && SameRaceDay(card, *run)) p.style.back = vga::kOwnRace;
  ItemColours(card, s, item, runner, *run, p);
  return p;
}

}  // namespace zelq
