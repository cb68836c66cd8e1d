// Lookups on one stored race: pace texts, name forms, runner items, the
// main race of a day.
#include <cmath>
#include <cstdio>

#include "foundation/blank_text.h"
#include "foundation/class_code.h"
#include "foundation/course_flags.h"
#include "foundation/number_texts.h"
#include "foundation/race_keys.h"
#include "foundation/race_names.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_replace.h"
#include "store/race_lookups_part.h"
#include "store/race_row_parts.h"
#include "store/store_state.h"

namespace zelq {
namespace {

using namespace race_row;

// The stored race record of a race key cut to 8 characters; empty when the
// key is not valid or the record does not begin "RA".
std::string RaceRecordOf(std::string_view raceKey) {
  const std::string_view key = PartOf(raceKey, race_key::Race);
  if (!IsRaceKey(key)) return {};
  std::string ra = Store().GetJraRaceData(key, 0);
  if (!ra.starts_with("RA")) ra.clear();
  return ra;
}

bool IsJumpsRace(std::string_view ra) {
  const std::string_view kind = FieldView(ra, kRaSyubetu, 1);
  return (MakeCourseFlags(static_cast<uint8_t>(IntAt(ra, kRaTrack, 2)),
                          kind.empty() ? ' ' : kind[0]) &
          kCourseJump) != 0;
}

// Lap k (1-25) in tenths; 0 outside.
int Lap(std::string_view ra, int k) {
  // Lap 4 lies at kRaLap + 9. The 0 outside the range doubles as the end mark that stops the
  // callers' loops.
  return k >= 1 && k <= kRaLaps ? IntAt(ra, kRaLap + 3 * (k - 1), 3) : 0;
}

std::string Seconds(const char* format, int tenths) {
  char text[32];
  std::snprintf(text, sizeof text, format, tenths / 10.0);
  return text;
}

// Takes a list whose entries each end in a separator and drops the last one, "12.3-11.0-" giving
// "12.3-11.0"; an empty list becomes the no-data text.
std::string OrNoData(std::string text) {
  if (!text.empty()) text.pop_back();
  return text.empty() ? SJ(u8"(データ無し)") : text;
}

// Share of a lap up to the next whole furlong when the first lap is e metres long: a lap of 120
// with e = 100 gives 60.
int Part(int lap, int e) { return static_cast<int>(std::nearbyint(lap * (200 - e) / 200.0)); }

std::string TimesFromStart(std::string_view ra, bool interpolate) {
  const int e = IntAt(ra, kRaKyori, 4) % 200;
  std::string text;
  if (e != 0 && interpolate) {
    // At 1700 m e is 100, laps 1 to 3 end at 100, 300 and 500 m, and this sum stands at 400 m.
    // Each turn completes lap i and adds the share of lap i + 1: laps 70, 110, 120, 124 give 240,
    // then 240 + 120 + 62 - 60 = 362, "36.2-" at 600 m. That needs the next lap, so the loop tests
    // i + 1.
    int f = Lap(ra, 1) + Lap(ra, 2) + Part(Lap(ra, 3), e);
    for (int i = 3; i <= 6 && Lap(ra, i + 1) != 0; ++i) {
      f += Lap(ra, i) + Part(Lap(ra, i + 1), e) - Part(Lap(ra, i), e);
      text += Seconds("%4.1f-", f);
    }
    if (!text.empty()) {
      std::string marked = "*";
      marked += text;
      text = std::move(marked);
    }
  } else {
    // Without interpolation the sums fall on lap ends, which for 1700 m are 500, 700, 900 and 1100
    // m.
    int f = Lap(ra, 1) + Lap(ra, 2);
    for (int i = 3; i <= 6 && Lap(ra, i) != 0; ++i) {
      f += Lap(ra, i);
      text += Seconds("%4.1f-", f);
    }
  }
  return OrNoData(text);
}

std::string TimesToFinish(std::string_view ra) {
  // Number of laps, a short first one included: 1600 m gives 8, 1700 m gives 9. The loop adds laps
  // n - 2 down to n - 5 to the last two and puts each sum in front, so the longest stretch comes
  // first.
  const int n = (IntAt(ra, kRaKyori, 4) + 150) / 200;
  int f = Lap(ra, n - 1) + Lap(ra, n);
  std::string text;
  for (int k = n - 2; k >= n - 5 && k >= 1 && Lap(ra, k) != 0; --k) {
    f += Lap(ra, k);
    text.insert(0, Seconds("%4.1f-", f));
  }
  return OrNoData(text);
}

std::string Trimmed(std::string_view ra, int offset, int length) {
  return std::string(TrimBlanks(FieldView(ra, offset, length)));
}

std::string Edition(std::string_view ra) {
  const int n = IntAt(ra, kRaNkai, 3);
  return n > 0 ? SJ(u8"第") + std::to_string(n) + SJ(u8"回") : std::string();
}

// Finds the entry by the corner number stored in it, not by its place among the four; the first
// match decides, even when its order is blank.
std::string CornerText(std::string_view ra, int corner) {
  for (int c = 0; c < 4; ++c) {
    const int at = kRaCorner + kRaCornerStep * c;
    if (IntAt(ra, at, 1) != corner) continue;
    std::string text(TrimBlanks(FieldView(ra, at + kRaCornerOrder, kRaCornerOrderLength)));
    const size_t gap = text.find("   ");
    if (gap != std::string::npos) text = std::string(TrimBlanks(text.substr(0, gap)));
    if (text.empty()) return {};
    // Turns "3,12,7" into "3,C,7"; only the first occurrence of each number is replaced.
    for (int h = 10; h <= 18; ++h) {
      ReplaceFirst(text, std::to_string(h), std::string(1, static_cast<char>('A' + h - 10)));
    }
    return ZenkakuDigits(corner) + SJ(u8"角 : ") + text;
  }
  return {};
}

// Looks at the first two characters alone, so a whole race key works as well as a bare place code.
bool IsCentralCode(std::string_view place) {
  if (place.size() < 2 || place[0] < '0' || place[0] > '9' || place[1] < '0' || place[1] > '9') {
    return false;
  }
  const int code = StrToIntZ(place.substr(0, 2));
  return code >= 1 && code <= 10;
}

}  // namespace

RacePaceTexts RaceLookupsPart::GetRacePaceText(std::string_view raceKey, bool interpolate) {
  const std::string ra = RaceRecordOf(raceKey);
  // Three empty texts here, unlike the no-data text that a stored race without laps gets.
  if (ra.empty()) return {};
  if (IsJumpsRace(ra)) {
    // One minute digit and three digits of seconds and tenths: 1 and 452 make 1052, shown as
    // "105.2".
    const int mile = IntAt(ra, kRaMileMinutes, 1) * 600 + IntAt(ra, kRaMileSeconds, 3);
    return {SJ(u8"(データ無し)"), SJ(u8"マイル:") + Seconds("%5.1f", mile),
            Seconds("%4.1f-", IntAt(ra, kRaLast4F, 3)) + Seconds("%4.1f", IntAt(ra, kRaLast3F, 3))};
  }
  std::string laps;
  for (int k = 1; k <= kRaLaps && Lap(ra, k) != 0; ++k) laps += Seconds("%4.1f-", Lap(ra, k));
  return {OrNoData(laps), TimesFromStart(ra, interpolate), TimesToFinish(ra)};
}

std::string RaceLookupsPart::GetRaceNameText(std::string_view raceKey, int kind) {
  const std::string ra = RaceRecordOf(raceKey);
  if (ra.empty()) return {};
  switch (kind) {
    case 0:
      return std::string(TrimBlanks(AbbrevRaceName(FieldView(ra, kRaHondai, 60), 0)));
    case 1:
      return Trimmed(ra, kRaHondaiEng, 120);
    case 2:
      return Trimmed(ra, kRaHondai, 60);
    case 3:
      return Edition(ra) + Trimmed(ra, kRaHondai, 60);
    case 4:
      return Trimmed(ra, kRaFukudai, 60);
    case 5:
      return Trimmed(ra, kRaKakko, 60);
    case 6: {
      std::string text =
          Edition(ra) + std::string(TrimBlanks(StripSpaces(FieldView(ra, kRaHondai, 60), 60))) +
          " " + std::string(TrimBlanks(StripSpaces(FieldView(ra, kRaFukudai, 60), 60)));
      const std::string bracket(TrimBlanks(StripSpaces(FieldView(ra, kRaKakko, 60), 60)));
      if (!bracket.empty()) text += " (" + bracket + ")";
      return text;
    }
    case 11:
    case 12:
    case 13:
    case 14:
      return CornerText(ra, kind - 10);
    default:
      return {};
  }
}

std::string RaceLookupsPart::GetRaceUmaItem(std::string_view runnerId, std::string_view horseKey,
                                            int kind) {
  if (runnerId.size() < 18) return {};
  const int horse = StrToIntZ(PartOf(runnerId, race_id::Umaban));
  const std::string key = PartText(RaceIdToRaceKey(runnerId), race_key::Race);
  if (!IsRaceKey(key)) return {};
  StoreState& vlm = Store();
  std::string se;
  if (IsCentralCode(key)) {
    se = vlm.GetJraRaceData(key, horse);
  } else if (key[0] < 'A' || key[0] > 'Z') {
    se = vlm.ReadLocalRaceUma(PartOf(runnerId, race_id::Race), horseKey);
  } else {
    se = vlm.ReadKaigaiRaceUma(runnerId, horseKey);
  }
  // Also rejects a number that is no runner's: 0 would have selected the RA record and 99 the HR
  // record.
  if (!se.starts_with("SE")) return {};
  switch (kind) {
    case 0:
      return std::string(FieldView(se, kSeChakuUma, 46));
    case 1:
      return std::string(FieldView(se, kSeOwnerCodeName, 70));
    case 2:
      return std::string(FieldView(se, kSeRunner.kisiName, 8));
    case 3:
      return std::string(FieldView(se, kSeChokCodeName, 13));
    case 4:
      return StripSpaces(FieldView(se, kSeFukusyoku, 60), 60);
    case 5:
      return StripSpaces(FieldView(se, kSeKisiNameBefore, 8), 8);
    default:
      return {};
  }
}

uint8_t RaceLookupsPart::GetAgariRank(std::string_view runnerId) {
  if (runnerId.size() < 18) return 0;
  const int n = StrToIntZ(PartOf(runnerId, race_id::Umaban));
  if (n == 0 || !IsCentralCode(PartOf(runnerId, race_id::Place))) return 0;
  std::string ra, entries;
  if (!Store().ReadRaceIndexEntries(RaceIdToRaceKey(PartOf(runnerId, race_id::Race)), ra, entries))
    return 0;
  const bool jumps = IsJumpsRace(ra);
  // Times are decoded before they are compared; raw, a flat time stored as 012 (61.2 s) would beat
  // 345.
  auto last3f = [&](int i) {
    return DecodeLast3F(IntAt(RunnerAt(entries, kIdxRunner.unit, i), kIdxRunner.agari, 3), jumps);
  };
  const int own = last3f(n);
  if (own == 0) return 0;
  const int count = static_cast<int>((entries.size() + kIdxRunner.unit - 1) / kIdxRunner.unit);
  int rank = 1;
  for (int i = 1; i <= count; ++i) {
    const int v = last3f(i);
    // Only strictly faster runners lower the rank, so equal times share it; runners without a time
    // are passed over.
    if (i != n && v != 0 && v < own) ++rank;
  }
  return static_cast<uint8_t>(rank);
}

std::string RaceLookupsPart::GetMainRaceText(std::string_view dayKey, std::string& winner,
                                             bool preferOpen) {
  if (dayKey.size() < 6) return {};
  // The order settles ties: the first stored race is taken as it comes and a later one needs a
  // strictly larger prize, so on equal money race 11 stays ahead of 10, apart from the open-race
  // rule below.
  static constexpr const char* kRaces[] = {"11", "10", "12", "09", "08", "07", "06"};
  StoreState& vlm = Store();
  std::string text, chosenKey;
  int chosenClass = 0, chosenPrize = 0, chosenRunners = 0;
  for (const char* race : kRaces) {
    const std::string key = std::string(PartOf(dayKey, race_key::Meeting)) + race;
    const std::string ra = RaceRecordOf(key);
    if (ra.empty()) continue;
    const std::string_view grade = FieldView(ra, kRaGrade, 1);
    const char gradeChar = grade.empty() ? ' ' : grade[0];
    const int c = EncodeClassCode(IntAt(ra, kRaJyoken, 3), gradeChar);
    // Six of the eight stored digits are read, so 01100000 counts as 11000; the limits 1600 and
    // 7999 below are on that scale. The + 8 steps to the first place's added money.
    const int d =
        IntAt(ra, kRaHonsyokin1, 6) + IntAt(ra, kRaHonsyokin2, 6) + IntAt(ra, kRaFukasyokin + 8, 6);
    const bool jumps = IntAt(ra, kRaTrack, 2) >= 50;
    bool take = chosenKey.empty();
    if (!take && !preferOpen) {
      take = d > chosenPrize;
    } else if (!take && !(jumps && c > 0x40)) {
      // A flat race of class 0x80 with 1700 displaces a chosen race of class 0x40 with 2500,
      // though its prize is smaller. Jumps races above class 0x40 never reach this test and are
      // chosen only as the first race found.
      take = d > chosenPrize || (!jumps && c >= 0x80 && d > 1600 && chosenClass <= 0x40);
    }
    if (!take) continue;
    chosenKey = key;
    chosenClass = c;
    chosenPrize = d;
    chosenRunners = IntAt(ra, kRaTorokuTosu, 2);
    text = std::string(1, gradeChar) + StripSpaces(FieldView(ra, kRaHondai, 60), 60) +
           ClassSuffixText(static_cast<ClassCode>(c));
    // A prize this large ends the search; the remaining races are not read.
    if (d > 7999) break;
  }
  if (text.size() >= 3 && text.compare(1, 2, SJ(u8"・")) == 0) text.erase(1, 2);
  // The request stays "S" when no race or no winner is found.
  if (winner == "S") {
    if (!chosenKey.empty() && chosenRunners > 0) {
      // Selector 300 + n gives the first n index entries in horse-number order, so in a dead heat
      // the lowest number's name is taken.
      const std::string entries = vlm.GetJraRaceData(chosenKey, 300 + chosenRunners);
      for (int i = 1; i <= chosenRunners; ++i) {
        const std::string_view e = RunnerAt(entries, kIdxRunner.unit, i);
        if (IntAt(e, kIdxRunner.kakutei, 2) == 1) {
          winner = std::string(FieldView(e, kIdxRunner.name18, 18));
          break;
        }
      }
    }
  }
  return text;
}

}  // namespace zelq
