// Texts of the past-run items and of the rotation codes.
#include "screens/racecard/card/card_ht_bar.h"
#include <string>

#include "foundation/blank_text.h"
#include "foundation/class_code.h"
#include "foundation/corner_count.h"
#include "foundation/course_flags.h"
#include "foundation/csv_fields.h"
#include "foundation/date_texts.h"
#include "foundation/day_numbers.h"
#include "foundation/finish_codes.h"
#include "foundation/horse_ages.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/output_ids.h"
#include "foundation/pace_index.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/run_texts.h"
#include "foundation/run_times.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/width_convert.h"
#include "foundation/year_window.h"
#include "intake/votes/place_by_votes.h"
#include "userdata/external_index_defs.h"
#include "screens/racecard/card/card_ext_indexes.h"
#include "screens/racecard/card/card_indexes.h"
#include "screens/racecard/card/card_past_run_item_parts.h"
#include "screens/racecard/card/card_past_run_items.h"
#include "screens/racecard/card/card_race_card.h"
#include "store/run_hosei_time.h"
#include "store/store_horse_rows.h"
#include "store/store_state.h"
#include "userdata/course_groups.h"
#include "userdata/external_index_format.h"
#include "userdata/marks_horse.h"

namespace zelq {
namespace {

// Null means the neutral set is in use. Code here goes through CurrentPastRunServices, which tests
// for that, rather than reading the pointer directly.
PastRunServices* g_services = nullptr;

// Returns an owned string, not a view: callers pass temporaries such as StrFormat results, and a
// view into those would dangle.
std::string PastTrimmed(std::string_view s) { return std::string(TrimBlanks(s)); }

// Slots count from 1, so the 0 that PastRaceMarkSlotOfItem gives for a non-mark item yields an
// empty text. The shown text starts at byte 2 of the field, and `chars` counts bytes: 4 holds two
// double-byte characters.
std::string RaceMarkText(const OS_UD& run, int slot, size_t chars) {
  if (slot < 1 || slot > 3) return {};
  const std::string_view m = run.OSRaceMark[static_cast<size_t>(slot - 1)].view();
  if (!RaceMarkPresent(m)) return {};
  return std::string(m.substr(2, chars));
}

// Turns the running-style code into a word that depends on where the horse finished. The two
// tables differ at codes 2 and 3: code 2 reads 差し in position 3 but 中団 in position 9.
std::string StyleWord(const OS_UD& run, int position) {
  static const char8_t* kFront[] = {u8"逃げ", u8"先行", u8"差し", u8"追込", u8"ﾏｸﾘ", u8"不明"};
  static const char8_t* kBack[] = {u8"逃げ", u8"先行", u8"中団", u8"後方", u8"ﾏｸﾘ", u8"不明"};
  // Both tables have six entries, so a code above 5 must stop here. Position 0 means there is no
  // finish to choose a table by.
  if (run.OSKyakusitu > 5 || position == 0) return {};
  const char8_t* w = position <= 4 ? kFront[run.OSKyakusitu] : kBack[run.OSKyakusitu];
  return Utf8ToSjis(reinterpret_cast<const char*>(w));
}

// CSV keeps four fields, with a zero corner left empty: 0, 0, 3, 5 gives ",,3,5". Screen and HTML
// use fixed columns instead, and kinds from kOutText up get nothing.
std::string Corners(const OS_UD& run, int kind, std::string_view sep) {
  const uint8_t c[4] = {run.OSCorner1, run.OSCorner2, run.OSCorner3, run.OSCorner4};
  std::string out;
  if (kind == kOutCsv) {
    for (int i = 0; i < 4; ++i) {
      if (i > 0) out += sep;
      if (c[i] != 0) out += StrFormat("%d", c[i]);
    }
    return out;
  }
  if (kind >= kOutText) return {};
  for (int i = 0; i < 4; ++i) {
    if (c[i] == 0) {
      // Three blanks match the width of a two-digit corner and its hyphen, so the later corners
      // stay in their columns.
      out += "   ";
    } else {
      out += StrFormat("%2d", c[i]);
      if (i < 3) out += "-";
    }
  }
  return out;
}

// Keeps two cases apart: a missing index shows 欠落, while a run that has no index value shows
// blank. Rank and value share the lookup; `rank` picks which of them is printed.
std::string IndexText(const O_UD& runner, const OS_UD& run, int slot, bool rank) {
  int32_t value = 0;
  int r = 0, type = 0;
  if (!CurrentPastRunServices().RunIndex(runner, run, slot, &value, &r, &type)) {
    return rank ? SJ(u8"欠落") : SJ(u8"(欠落)");
  }
  // Tested before the rank is printed, so a run without a value shows no rank either.
  if (value == kExtIndexNone) return {};
  if (rank) return StrFormat(" %2d ", r);
  return PastTrimmed(FormatExtIndexValue(value, type, 0));
}

std::string Comment(const O_UD& runner, const OS_UD& run, int kind) {
  return CurrentPastRunServices().RunComment(runner, run, kind);
}

// Identifies the race, not the horse: it starts from RunRaceKey, where PlacedHorse starts from
// RunRunnerKey. Lookups by race add the horse number separately.
std::string RunRaceId(const OS_UD& run) {
  return RaceKeyToRaceId(RunRaceKey(run), run.OSMonth.str() + run.OSDay.str());
}

// Odds are held in tenths: 15 and 23 print as "1.5" and "2.3" around the separator in CSV, or
// joined by ～ elsewhere. The high end is looked up once a low end is known to exist.
std::string PlaceOdds(const OS_UD& run, int kind, std::string_view sep) {
  const int low = RunPlaceOddsLow(run);
  // CSV still needs the separator when there are no odds, because this item fills two columns and
  // later fields would otherwise shift left.
  if (low <= 0) return kind == kOutCsv ? std::string(sep) : std::string();
  const int high = GetFukuOddsHighByHyosu(RunRaceId(run), StrToIntZ(run.OSUmaban.view()),
                                          run.OSSyussoTosu, run.OSIjyo);
  if (kind == kOutCsv) return StrFormat("%3.1f", low / 10.0) + std::string(sep) + StrFormat("%3.1f", high / 10.0);
  return StrFormat("%5.1f", low / 10.0) + SJ(u8"～") + StrFormat("%5.1f", high / 10.0);
}

// The store entry holds two leading bytes, eight digits and then the name. If the digits give a
// number above zero, the name is cut out, in parentheses when OSNyusen is 1; otherwise the entry
// is returned unchanged.
std::string PlacedHorse(RaceCard& card, const O_UD& runner, const OS_UD& run) {
  (void)card;
  const std::string id =
      RaceKeyToRaceId(RunRunnerKey(run), run.OSMonth.str() + run.OSDay.str());
  const std::string e = Store().GetRaceUmaItem(id, runner.OUIndex.UXCode.view(), 0);
  // The length test must come first: substr throws when its start lies beyond the end of the text.
  if (e.size() >= 10 && StrToIntZ(std::string_view(e).substr(2, 8)) > 0) {
    const std::string name = StripSpaces(std::string_view(e).substr(10), 36);
    return run.OSNyusen == 1 ? "(" + name + ")" : name;
  }
  return e;
}

// Group codes come as one string of 4 characters per group. Twelve characters mean three groups,
// shown as "[3]", the first group's name and ",他2件"; a single group shows just its name.
std::string CourseGroupNames(const OS_UD& run) {
  PastRunServices& sv = CurrentPastRunServices();
  const std::string groups = sv.CourseGroupsOfRun(run);
  const size_t n = groups.size() / 4;
  if (n == 0) return {};
  const std::string first = sv.CourseGroupName(std::string_view(groups).substr(0, 4));
  if (n == 1) return first;
  return StrFormat("[%zu]", n) + first + SJ(u8",他") + StrFormat("%zu", n - 1) + SJ(u8"件");
}

}  // namespace

// The result is in tenths (15 means 1.5). Zero or less means no place odds, which PlaceOdds relies
// on.
int RunPlaceOddsLow(const OS_UD& run) {
  return GetFukuOddsLowByHyosu(RunRaceId(run), StrToIntZ(run.OSUmaban.view()), run.OSSyussoTosu,
                               run.OSIjyo);
}

// Finds the runner's row number from its address, so `runner` must be an element of this card's
// `runners`, not a copy.
int PastRunServices::RunIndexAtWeek(const RaceCard& card, const O_UD& runner, int week) {
  // The card's rows are never const objects; runs the mapping reaches are
  // loaded as any other reader of the card would load them.
  RaceCard& cardRows = const_cast<RaceCard&>(card);
  const std::ptrdiff_t n = &runner - cardRows.runners.data();
  if (n < 0 || n >= static_cast<std::ptrdiff_t>(cardRows.runners.size())) return -1;
  // The zelq:: prefix is needed: without it the name would resolve to this member function instead
  // of the card's mapping.
  return zelq::RunIndexAtWeek(cardRows, static_cast<int>(n), week);
}

// False stands for a missing index only. A run that has no value returns true with kExtIndexNone
// in `*value`, so callers must test for that as well.
bool PastRunServices::RunIndex(const O_UD& runner, const OS_UD& run, int slot, int32_t* value, int* rank,
                               int* type) {
  // Runs live in their card's rows; reading a mining value fills the run.
  *value = RunExtIndexValue(runner, const_cast<OS_UD&>(run), slot, rank, type);
  return *value != kExtIndexMissing;
}

// The course is determined by the race id together with distance and track code, so runs at one
// racecourse can belong to different groups.
std::string PastRunServices::CourseGroupsOfRun(const OS_UD& run) {
  return CourseGroupsOfCourse(RunRaceId(run), run.OSKyori, run.OSTrackCD);
}

std::string PastRunServices::CourseGroupName(std::string_view code) { return CourseGroupInfo(code, 0); }

// Empty for a slot out of range or with the run-index switch off, which leaves the table caption
// in place. A slot number of zero or less stands for the mining value and gets a fixed name.
std::string PastRunServices::IndexName(int slot) {
  if (slot < 0 || slot >= kCardExtSlots || !Shared().UmaData.WindowFlag.IsOn(kRunIndexSwitch)) return {};
  const int number = Shared().UmaData.IndexNo[static_cast<size_t>(slot)];
  if (number <= 0) return SJ(u8"マイニング");
  return RunExtIndexName(number);
}

// The neutral set is a function-local static, built on first use and kept until the program ends,
// so a returned reference to it stays valid.
PastRunServices& CurrentPastRunServices() {
  static PastRunServices neutral;
  return g_services != nullptr ? *g_services : neutral;
}

void SetPastRunServices(PastRunServices* services) { g_services = services; }

// The upper limit is RunCount, and run 1 is OURuns[0]. The pointer leads into the card's own row,
// so what EnsureRunLoaded writes through it stays with the card.
OS_UD* CardRun(RaceCard& card, int runnerNo, int runNo) {
  if (runnerNo < 1 || runnerNo > static_cast<int>(card.runners.size()) || runNo < 1) return nullptr;
  O_UD& runner = card.runners[static_cast<size_t>(runnerNo - 1)];
  if (runNo > static_cast<int>(RunCount(runner))) return nullptr;
  return &runner.OURuns[static_cast<size_t>(runNo - 1)];
}

// Returns at once unless the status asks for a load or reload, so it can be called before each
// text. Otherwise it changes `run` in place.
void EnsureRunLoaded(RaceCard& card, O_UD& runner, OS_UD& run) {
  if (run.OSStatus != kRunNotLoaded && run.OSStatus != kRunReload) return;
  StoreHorseRows rows;
  rows.LoadRaceRow(run, runner.OUIndex.UXCode.view());
  const HoseiRace race = HoseiRaceOf(card.header);
  // Must follow LoadRaceRow, because the corrected time is worked out on the row just filled.
  CalcHoseiTime(run, &race);
}

// Gives the short forms used in the narrow rotation columns. The run must already be loaded and
// cleared by RunShown; PastRunItemText does both before calling.
std::string RotationText(RaceCard& card, const CardDrawState& s, int code, O_UD& runner,
                         OS_UD& run) {
  switch (code) {
    case kRotaChakujun: return ChakuMark(ShownPosition(s, run), run.OSIjyo);
    case kRotaHoseiTime: {
      if (IsLocalRun(run)) return SJ(u8"地");
      const std::string t = Int3TextSp(run.OSHoseiTime);
      // Keeps the second and third bytes to fit two columns, so a text of "105" shows as "05".
      return t.size() >= 3 ? t.substr(1, 2) : t;
    }
    // Distance in hundreds of metres, rounded down: 1800 gives 18 and 1150 gives 11.
    case kRotaCourse: return StrFormat("%d", run.OSKyori / 100);
    case kRotaPlace: return PlaceCodeLetter(run.OSJyoCD.view());
    case kRotaNinki: return run.OSNinki == 0 ? std::string("--") : StrFormat("%2d", run.OSNinki);
    case kRotaExtIndexA: {
      int32_t v = 0;
      int r = 0, type = 0;
      CurrentPastRunServices().RunIndex(runner, run, 0, &v, &r, &type);
      // Missing and no value both show blank here, whereas IndexText marks a missing one with 欠落.
      // The sentinels in `v` are tested, so the returned flag is not needed.
      return v == kExtIndexNone || v == kExtIndexMissing ? std::string() : FormatExtIndexValue(v, type, 6);
    }
    case kRotaExtIndexRankA: {
      int32_t v = 0;
      int r = 0, type = 0;
      CurrentPastRunServices().RunIndex(runner, run, 0, &v, &r, &type);
      return r != 0 ? StrFormat("%2d", r) : std::string();
    }
    case kRotaJockey: return FitBytes(run.OSKisi.KCName.view(), 4);
    case kRotaClassName: {
      std::string t = ClassColText(run.OSClass, run.OSCourseFlags);
      // The first match wins: a local run that also has a special-race number gets 地, not 特.
      if (IsOverseasRun(run)) {
        t += SJ(u8"外");
      } else if (IsLocalRun(run)) {
        t += SJ(u8"地");
      } else if (run.OSTokuNum > 0 && run.OSClass <= 143) {
        t += SJ(u8"特");
      }
      return t;
    }
    case kRotaDate: return run.OSMonth.str() + run.OSDay.str();
    case kRotaMargin: return TimeDiffText(run.OSNyusen, run.OSTimeSa);
    default: break;
  }
  // Codes 205 to 212 become horse-mark slots 1 to 8.
  if (code >= 205 && code <= 212) return RunUmaMark(card, run, code - 204);
  if (code >= 213 && code <= 218) {
    // The codes come in pairs for one slot: 213 shows race mark 1 in 2 bytes, 214 the same mark in
    // 4.
    return PastTrimmed(RaceMarkText(run, PastRaceMarkSlotOfItem(code), code % 2 == 1 ? 2 : 4));
  }
  if (code >= 222 && code <= 226) {
    // The width choice counts double-byte characters, hence the factor 2. With no choice set, 6
    // bytes hold three of them.
    const int n = s.rotaWidth > 0 ? 2 * s.rotaWidth : 6;
    // Codes 222 to 226 become comment kinds 0 to 4, in the order of RunCommentKind.
    return FitBytes(PastTrimmed(Comment(runner, run, code - 222)), static_cast<size_t>(n));
  }
  return {};
}

// Reads the draw state anew on each call. A caller that already holds one can pass it to the
// overload below.
std::string PastRunItemText(RaceCard& card, int item, int runNo, int runnerNo, int kind,
                            std::string_view sep) {
  return PastRunItemText(card, ReadCardDrawState(card), item, runNo, runnerNo, kind, sep);
}

// The order of steps matters: check the runner, turn a week into a run number, find the run, load
// it, answer the fixed separators, test RunShown, and only then format. `run` can be modified on
// the way, since loading and mining values are filled on demand.
std::string PastRunItemText(RaceCard& card, const CardDrawState& s, int item, int runNo,
                            int runnerNo, int kind, std::string_view sep) {
  if (runnerNo < 1 || runnerNo > static_cast<int>(card.runners.size())) return {};
  O_UD& runner = card.runners[static_cast<size_t>(runnerNo - 1)];
  const bool rotation = item >= 58 && item <= 60;
  // With pressRota off, `runNo` counts weeks before the card's race instead of past runs, so it
  // has to be mapped to a run first.
  if (rotation && !s.pressRota) {
    const int index = CurrentPastRunServices().RunIndexAtWeek(card, runner, runNo);
    // A week without a race shows a dash on the screen and nothing in other outputs.
    if (index < 0) return runNo >= 1 && kind == kOutScreen ? SJ(u8"－") : std::string();
    // The mapping is 0-based and CardRun 1-based: index 2 becomes run 3.
    runNo = index + 1;
  }
  OS_UD* found = CardRun(card, runnerNo, runNo);
  // The line items are drawn even where the runner has no such run, so the vertical line continues
  // through the row.
  if (found == nullptr) return item >= 48 && item <= 52 ? std::string("|") : std::string();
  OS_UD& run = *found;
  // Must come before RunShown and the formatting below, which read the run's fields.
  EnsureRunLoaded(card, runner, run);
  if (item >= 48 && item <= 52) return "|";
  // Line, hyphen and blank are answered before the RunShown test, so they also appear for a run
  // whose data is held back.
  if (item == 55) return "-";
  if (item == 56) return " ";
  if (!RunShown(run)) return {};
  // The rotation choice is an offset from 200: choice 4 gives code 204, the popularity.
  if (rotation) return RotationText(card, s, kRotaCodeFirst + s.rotaChoice, runner, run);
  if (item >= kRotaCodeFirst && item <= kRotaCodeLast) return RotationText(card, s, item, runner, run);

  const bool csv = kind == kOutCsv, html = kind == kOutHtml, screen = kind == kOutScreen;
  const int pos = ShownPosition(s, run);
  const bool jump = (run.OSCourseFlags & 2) != 0;
  std::string t;
  switch (item) {
    case kPastInterval:
      // The three forms have the same width, 3 bytes: a blank plus one double-byte character, or a
      // number padded to three.
      t = run.OSKankaku == 1 ? " " + SJ(u8"連")
          : run.OSKankaku < 1 ? " " + SJ(u8"初")
                              : StrFormat("%3d", run.OSKankaku);
      break;
    case kPastDate: t = csv || html ? Date6To8(RunDate6(run)) : RunDate6(run); break;
    case kPastPlace: t = PlaceCodeName(run.OSJyoCD.view()); break;
    case kPastRaceName: t = run.OSRaceName.str(); break;
    case kPastClassName: t = ClassShortText(run.OSClass, run.OSCourseFlags); break;
    case kPastRunners: t = StrFormat("%2d", run.OSSyussoTosu); break;
    case kPastSurface:
      t = std::string(screen ? SurfaceLetter(run.OSCourseFlags) : SurfaceName2J(run.OSCourseFlags));
      break;
    case kPastDistance: t = StrFormat("%4d", run.OSKyori); break;
    case kPastJockey: t = StripSpacesIfOpt(run.OSKisi.KCName.view(), 8); break;
    case kPastNinkiPlain:
    case kPastNinki:
      // Codes 1 to 3 in OSIjyo suppress the popularity even when one is stored.
      t = (run.OSIjyo >= 1 && run.OSIjyo <= 3) || run.OSNinki == 0 ? std::string("--")
                                                                     : StrFormat("%2d", run.OSNinki);
      break;
    case kPastChakujun:
    case kPastChakujunPlain:
      // For codes 5 to 7 with a known position the number is circled, which sets it apart from an
      // ordinary finish.
      if (run.OSIjyo >= 5 && run.OSIjyo <= 7 && pos > 0) {
        t = CircledNum(pos);
      } else {
        t = ChakuMark(static_cast<uint8_t>(pos), run.OSIjyo);
        if (csv || html) t = ZenkakuToHankaku(t);
      }
      break;
    case kPastRaceMark1: case kPastRaceMark2: case kPastRaceMark3:
      t = RaceMarkText(run, PastRaceMarkSlotOfItem(item), 4); break;
    case kPastHorseMark1: case kPastHorseMark2: case kPastHorseMark3: case kPastHorseMark4:
    case kPastHorseMark5: case kPastHorseMark6: case kPastHorseMark7: case kPastHorseMark8:
      t = RunUmaMark(card, run, PastUmaMarkSlotOfItem(item));
      break;
    case kPastDecisiveMove: t = StyleWord(run, pos); break;
    case kPastPassing: t = Corners(run, kind, sep); break;
    case kPastHoseiTime: t = Int3TextSp(run.OSHoseiTime); break;
    case kPastKinryo:
      if (csv) {
        static const char8_t* kMarks[] = {u8"  ", u8"☆", u8"△", u8"▲"};
        // The weight is in tenths, so 550 prints "55.0". The mask keeps the index within the four
        // marks.
        t = StrFormat("%3.1f", run.OSFutan / 10.0) + std::string(sep) +
            Utf8ToSjis(reinterpret_cast<const char*>(kMarks[run.OSMinarai & 3]));
      } else {
        t = KinryoText(run.OSFutan, run.OSMinarai);
      }
      break;
    case kPastBodyWeight:
      // 0 and 999 both mean no body weight; the dashes fill the same four columns as a number.
      t = run.OSBataiju == 0 || run.OSBataiju == 999 ? std::string(" ---") : StrFormat(" %3d", run.OSBataiju);
      break;
    case kPastWeightChange:
      if (run.OSZogen != 999) t = StrFormat("%3s", IntToSignedStr(run.OSZogen).c_str()); break;
    case kPastAve3f:
      // 600 m is three furlongs, so the distance test makes sure that the run has a stretch before
      // its last 3F.
      if (run.OSTime > 0 && run.OSAgari > 0 && run.OSKyori > 600 && !jump) t = StrFormat("%6.2f", Ave3F(run));
      break;
    case kPastLast3f: t = Last3FText(run.OSAgari); break;
    case kPastLast3fRank:
      if (!jump && run.OSAgariRank != 0) t = StrFormat("%2d", run.OSAgariRank); break;
    case kPastMargin: t = TimeDiffText(run.OSNyusen, run.OSTimeSa); break;
    case kPastPci:
      if (run.OSPci != 0) t = StrFormat("%4.1f", run.OSPci / 10.0) + (GoodLast3F(run) ? "*" : "");
      break;
    case kPastRpci: if (run.OSRpci != 0) t = StrFormat("%5.1f", run.OSRpci / 10.0); break;
    case kPastPci3: if (run.OSPci3 >= 1) t = StrFormat("%6.2f", run.OSPci3 / 100.0); break;
    case kPastUmaban: {
      const int h = StrToIntZ(run.OSUmaban.view());
      t = h >= 1 ? StrFormat("%2d", h) : screen ? std::string("--") : std::string();
      break;
    }
    case kPastRaceIdNew: {
      const std::string id = RaceKeyToRaceId(RunRunnerKey(run), run.OSMonth.str() + run.OSDay.str());
      t = csv ? RaceIdForCsv(id) : html ? RaceIdForText(id) : id;
      break;
    }
    case kPastRaceIdOld: {
      const std::string key = RunRunnerKey(run);
      t = csv ? RaceIdForCsv(key) : html ? RaceIdForText(key) : key;
      break;
    }
    case kPastMeeting:
      // For JRA runs the meeting is OSKai, the place letter and OSNichi run together; other runs
      // have just the place name.
      t = IsJraRun(run) ? std::string(1, run.OSKai) + PlaceLetter(StrToIntZ(run.OSJyoCD.view())) +
                              std::string(1, run.OSNichi)
                        : PlaceCodeName(run.OSJyoCD.view());
      break;
    case kPastExtIndexA: case kPastExtIndexB: case kPastExtIndexC: case kPastExtIndexD:
      t = IndexText(runner, run, IndexSlotOfItem(item), false); break;
    case kPastExtIndexRankA: case kPastExtIndexRankB: case kPastExtIndexRankC:
    case kPastExtIndexRankD: t = IndexText(runner, run, IndexSlotOfItem(item), true); break;
    case kPastMining:
      // Must come before the test: mining values are negative until loaded, and would show as
      // blank.
      LoadMining(runner, run);
      if (run.OSMiningTime >= 1) t = PastTrimmed(StrFormat("%7.2f", run.OSMiningTime / 100.0));
      break;
    case kPastMiningRank:
      LoadMining(runner, run);
      if (run.OSMiningRank > 0) t = StrFormat(" %2d", run.OSMiningRank);
      break;
    // Comparing with 0.9 lets odds of 1.0 through without an exact floating-point comparison.
    case kPastWinOdds: if (run.OSTanOdds > 0.9) t = StrFormat("%5.1f", run.OSTanOdds); break;
    case kPastGoing: t = std::string(BabaLetter(run.OSBaba)); break;
    case kPastTime: t = TimeToCode4(run.OSTime); break;
    case kPastTrackCode: t = StrFormat("%3d", run.OSCourseFlags); break;
    case kPastTrackCodeJv: t = StrFormat("%3d", run.OSTrackCD); break;
    case kPastBlinker: if (run.OSBlinker == 1) t = "B"; break;
    case kPastWeather: t = std::string(WeatherName(run.OSTenko)); break;
    case kPastKakutei: t = ChakuText(run.OSKakutei, run.OSIjyo); break;
    case kPastNyusen: t = ChakuText(run.OSNyusen, run.OSIjyo); break;
    case kPastIjyoCode: t = StrFormat("%2d", run.OSIjyo); break;
    // The weight rule sits above the low four bits of OSJoken: 0x32 gives 3.
    case kPastWeightRuleCode: t = StrFormat("%2d", run.OSJoken >> 4); break;
    case kPastJockeyShort: t = FitBytes(run.OSKisi.KCName.view(), 4); break;
    case kPastPlaceCourse: {
      const char letter = SurfaceLetterTDSS(run.OSCourseFlags);
      // CSV spreads this over three fields with the full distance; other outputs join them and
      // shorten 1800 to 18.
      t = csv ? PlaceCodeName(run.OSJyoCD.view()) + std::string(sep) + letter + std::string(sep) +
                    StrFormat("%4d", run.OSKyori)
              : PlaceCodeLetter(run.OSJyoCD.view()) + SJ(u8"･") + letter +
                    StrFormat("%2.2d", run.OSKyori / 100);
      break;
    }
    case kPastOpponent: t = PlacedHorse(card, runner, run); break;
    case kPastMonthDay:
      t = csv ? StrFormat("%d", StrToIntZ(run.OSMonth.view())) + std::string(sep) +
                    StrFormat("%d", StrToIntZ(run.OSDay.view()))
              : StrFormat("%2d.%2d", StrToIntZ(run.OSMonth.view()), StrToIntZ(run.OSDay.view()));
      break;
    // Both items return the run's race key, not a text made for display.
    case kPastHosei55: case kPastClassChaku55: t = RunRaceKey(run); break;
    case kPastForecastCommentS: case kPastResultCommentS: case kPastKolCommentS:
    // Items 65 to 69 become comment kinds 0 to 4, so these item codes must stay consecutive and in
    // RunCommentKind order.
    case kPastKolNextMemoS: case kPastRaceCommentS: t = Comment(runner, run, item - 65); break;
    // Setting the two low bits merges neighbouring codes into one class: 140 to 143 all print 143.
    case kPastClassCode: t = StrFormat("%3d", run.OSClass | 3); break;
    case kPastCourseS:
      t = SurfaceLetterTDSS(run.OSCourseFlags) + StrFormat("%d", run.OSKyori / 100); break;
    case kPastRunningStyle: {
      static const char8_t* kStyles[] = {u8"逃", u8"先", u8"中", u8"後", u8"マ", u8"－"};
      if (run.OSTime > 0 && run.OSKyakusitu <= 5) {
        t = Utf8ToSjis(reinterpret_cast<const char*>(kStyles[run.OSKyakusitu]));
      }
      break;
    }
    case kPastIntervalMark:
      // The long-rest test comes first, then an interval of exactly 1 gives "="; intervals in
      // between get no mark.
      t = run.OSKankaku >= ShortRestWeeks() ? "+" : run.OSKankaku == 1 ? "=" : "";
      break;
    case kPastCorners: {
      const int n = CornerCount(run.OSJyoCD.view(), run.OSCourseFlags, run.OSKyori,
                                FullYear(run.OSYear.view()));
      // A negative count means the course is unknown, shown as " ?" except for jump races, which
      // stay blank.
      t = n >= 0 ? StrFormat("%2d", n) : jump ? std::string() : std::string(" ?");
      break;
    }
    case kPastWeightRule:
      t = std::string(screen ? WeightTypeTextHalf(run.OSJoken >> 4) : WeightTypeText(run.OSJoken >> 4)); break;
    case kPastAgeLimit: t = RaceAgeText(run.OSSyubetu); break;
    case kPastRaceKindCode: t = StrFormat("%3d", run.OSSyubetu); break;
    case kPastAge: {
      // The age is taken in the year of the run, not of the card, so older runs show a younger
      // horse.
      const int age = UmaAgeAtYear(runner.OUIndex.UXCode.view(), run.OSYear.view());
      t = csv ? StrFormat("%d", age) : StrFormat("%2d", age) + SJ(u8"歳");
      break;
    }
    case kPastDateS: {
      t = DateToStyleText(RunDate6(run));
      // Quoted here for whatever separator is used; the quoting at the end covers other items and
      // applies to commas alone.
      if (csv) t = QuoteCsvField(t);
      break;
    }
    case kPastWaku:
      t = screen ? ZenkakuDigits(run.OSWakuban) : StrFormat("%2d", run.OSWakuban); break;
    case kPastCourseMark: t = CurrentPastRunServices().CourseGroupsOfRun(run); break;
    case kPastCourseGroup: t = CourseGroupNames(run); break;
    case kPastKinryoWeightRatio:
      // Skips the two no-weight values, which also avoids a division by zero. OSFutan is in
      // tenths, so 550 on a 500 body weight is 550 * 10 / 500 = 11.0 percent.
      if (run.OSBataiju != 0 && run.OSBataiju != 999 && run.OSFutan != 0) {
        t = StrFormat("%5.1f", run.OSFutan * 10.0 / run.OSBataiju);
        if (!csv) t += "%";
        if (!screen) t = PastTrimmed(t);
      }
      break;
    case kPastTaisenMining:
      LoadMining(runner, run);
      if (run.OSTmScore >= 1) t = PastTrimmed(StrFormat("%7.1f", run.OSTmScore / 10.0));
      break;
    case kPastTaisenMiningRank:
      LoadMining(runner, run);
      if (run.OSTmRank > 0) t = StrFormat(" %2d", run.OSTmRank);
      break;
    case kPastPlaceOdds: t = PlaceOdds(run, kind, sep); break;
    case kPastPlaceNinki: {
      const int n = GetFukuNinkiByHyosu(RunRaceId(run), StrToIntZ(run.OSUmaban.view()), run.OSSyussoTosu, run.OSIjyo);
      if (n != 0) t = StrFormat("%1d", n);
      break;
    }
    case kPastUmabanWakuColour: {
      const int h = StrToIntZ(run.OSUmaban.view());
      if (h >= 1) t = StrFormat("%2d", h);
      break;
    }
    case kPastLast3fPointDiff:
      // Negative means no value, while 0 is a real difference and prints " 0.0".
      if (run.OSZenhanSa >= 0) t = StrFormat("%4.1f", run.OSZenhanSa / 10.0); break;
    default: break;
  }
  // Screen padding has no use in comma-separated output, so it is trimmed; with another separator
  // the padding stays.
  if (csv && sep == ",") {
    t = PastTrimmed(t);
    // Quoting follows trimming, so outer blanks do not end up inside the quotes. The ranges are
    // marks (11 to 14) and comments (65 to 69), whose text could contain a comma.
    if ((item >= 11 && item <= 14) || (item >= 65 && item <= 69)) t = QuoteCsvField(t);
  }
  return t;
}

}  // namespace zelq
