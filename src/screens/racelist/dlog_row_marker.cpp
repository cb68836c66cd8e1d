// The row tests of the race results, times and the horse's runs; the
// stores', comments' and work texts' tests are in dlog_row_marker_data.cpp.
#include "screens/racelist/dlog_row_marker.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "app/tvlm.h"
#include "foundation/common_dialogs.h"
#include "foundation/course_table.h"
#include "foundation/input_dialogs.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/race_keys.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_trim.h"
#include "foundation/win5_texts.h"
#include "intake/odds/odds_cache.h"
#include "intake/votes/place_by_votes.h"

namespace zelq {
namespace {

std::string MarkRaceId(const OS_UD& r) {
  return RaceKeyToRaceId(RunRaceKey(r), r.OSMonth.str() + r.OSDay.str());
}

// The horse symbol codes of "(外)", "(地)", "(父)" and "(市)".
bool SymbolIn(int code, int tag) {
  // Indexed by the tag, 0 to 3, in the order named above; there is no range check here. A code may
  // stand in several sets: 40 is in the first three, so such a horse passes for each of those
  // tags.
  static const std::unordered_set<int> kSets[] = {
      {6, 11, 16, 20, 22, 40, 41},
      {5, 9, 10, 11, 12, 40},
      {3, 7, 8, 9, 12, 17, 19, 20, 23, 25, 27, 40, 41},
      {4, 8, 10, 12, 18, 19, 24, 25},
  };
  return kSets[tag].count(code) > 0;
}

MarkTest Pass(bool b) { return b ? MarkTest::kPass : MarkTest::kFail; }

}  // namespace

bool AskMarkTenths(int& low, int& high, int minimum, int maximum, const std::string& prompt) {
  return InputRangeEx(low, high, minimum, maximum, 10, "%3.1f", prompt, SJ(u8"秒"), 0, 0, 0);
}

bool AskMarkNumber(const char8_t* title, const std::string& prompt, std::string preset,
                   int* value) {
  // `preset` is taken by value because the dialog writes the answer into it. On cancel `value`
  // stays untouched; the callers check the number's range themselves.
  if (!Dialogs().InputText(detail::SjisFromU8(title), prompt, &preset)) return false;
  *value = StrToIntZ(TrimView(preset));
  return true;
}

MarkOutcome RowMarker::Run(const MarkCourse& course) {
  return RunMarkCourse(rows(), host_, course);
}

// Gives nullptr for a list not loaded, for a row beyond its end and for an entry whose status lies
// outside kRunLoaded..kRunReloadFailed. Callers must test for it and let such a row fail.
const OS_UD* RowMarker::Zen(size_t i) const {
  if (data.zenLoaded == 0 || data.zenRows == nullptr || i >= data.zenRows->size()) return nullptr;
  const OS_UD& z = (*data.zenRows)[i];
  return z.OSStatus >= kRunLoaded && z.OSStatus <= kRunReloadFailed ? &z : nullptr;
}

// Tests the same loading condition as Zen, so the user gets a message instead of a walk in which
// every row fails.
std::string RowMarker::NeedZen(const char8_t* message) const {
  return data.zenLoaded == 0 || data.zenRows == nullptr ? detail::SjisFromU8(message)
                                                        : std::string();
}

int RowMarker::mmMarkChakuClick(int tag) {
  // The test below compares mostly with upper bounds and relies on this list: `tag <= 55`, for
  // example, is reached only by 52, 53 and 55.
  const bool known = (tag >= 1 && tag <= 18) || tag == 52 || tag == 53 || tag == 55 ||
                     (tag >= 101 && tag <= 107) || (tag >= 200 && tag <= 203) ||
                     (tag >= 250 && tag <= 253);
  if (!known) return 0;
  MarkCourse c;
  c.test = [&](size_t i) {
    const OS_UD& r = rows()[i];
    const int shown = data.dispKakutei ? r.OSKakutei : r.OSNyusen;
    if (tag <= 18) return Pass(shown == tag);
    // Tag 53 passes places 1 to 3; a place of 0 is kept out by the lower bound.
    if (tag <= 55) return Pass(shown >= 1 && shown <= tag - 50);
    if (tag <= 107) return Pass(r.OSIjyo == tag - 100);
    if (tag == 200) return Pass(r.OSDochaku != 0);
    if (tag <= 203) return Pass(r.OSDochaku != 0 && shown == tag - 200);
    // True for a horse placed better than it arrived: arrival 2 and final 1 pass tags 250 and 251.
    // A final place of 0 does not count as moved up.
    const bool moved = r.OSKakutei != 0 && r.OSKakutei < r.OSNyusen;
    return Pass(moved && (tag == 250 || r.OSKakutei == tag - 250));
  };
  return Run(c).marked;
}

int RowMarker::mmMarkTanFukuNinkiClick(int tag) {
  // Tag 12 is condition 1 with comparison 2, win popularity below place popularity. Condition 0
  // takes the row's own win popularity and a place popularity by votes; the others look up both in
  // the odds at that condition.
  const int condition = tag / 10, compare = tag % 10;
  if (condition > 4 || compare > 2) return 0;
  MarkCourse c;
  c.progress = true;
  c.test = [&](size_t i) {
    const OS_UD& r = rows()[i];
    const int horse = StrToIntZ(r.OSUmaban.view());
    int win = 0, place = 0;
    if (condition == 0) {
      win = r.OSNinki;
      place = GetFukuNinkiByHyosu(MarkRaceId(r), horse, r.OSTorokuTosu, r.OSIjyo);
    } else {
      const std::string key = RunRaceKey(r), mmdd = r.OSMonth.str() + r.OSDay.str();
      win = GetTanFukuOddsAtCondition(key, mmdd, condition, horse, 0, r.OSTorokuTosu, r.OSHassoTime.view()).ninki;
      place = GetTanFukuOddsAtCondition(key, mmdd, condition, horse, 1, r.OSTorokuTosu, r.OSHassoTime.view()).ninki;
    }
    return Pass(compare == 0 ? win == place : compare == 1 ? win > place : win < place);
  };
  // The pass writes no votes: a race's vote file is looked at once for all its rows.
  const std::optional<SteadyPlaceVotes> votes =
      condition == 0 ? std::optional<SteadyPlaceVotes>(std::in_place) : std::nullopt;
  return Run(c).marked;
}

int RowMarker::mmMarkChakusaTClick(int tag) {
  // The tens choose this run (0) or the previous one (1), the units the winner (0) or the second
  // horse (1) as the one measured against: tag 11 is the previous run's margin over the second.
  const bool prev = tag / 10 == 1;
  const int second = tag % 10;
  if (tag / 10 > 1 || second > 1) return 0;
  int low = 0, high = 999;
  MarkCourse c;
  if (prev) c.check = [&] { return NeedZen(u8"事前に前走成績を読み込んで下さい (Shift+F11)"); };
  c.input = [&] {
    const std::string prompt = (prev ? SJ(u8"前走での") : std::string()) +
                               ZenkakuDigits(second + 1) +
                               SJ(u8"着入線馬との着差タイムの範囲を指定して下さい");
    return AskMarkTenths(low, high, 0, 999, prompt);
  };
  c.test = [&](size_t i) {
    const OS_UD* r = prev ? Zen(i) : &rows()[i];
    if (r == nullptr) return MarkTest::kFail;
    if (second == 0) return Pass(r->OSNyusen >= 2 && r->OSTimeSa >= low && r->OSTimeSa <= high);
    // The winner's margin is stored as a negative number, so its sign is turned before the
    // comparison: -3 is tested as 3, that is 0.3 seconds.
    return Pass(r->OSNyusen == 1 && -r->OSTimeSa >= low && -r->OSTimeSa <= high);
  };
  return Run(c).marked;
}

int RowMarker::mmMarkRecRace1Click(int tag) {
  if (tag != 0 && tag != 1) return 0;
  MarkCourse c;
  if (tag == 1) c.check = [&] { return NeedZen(u8"事前に前走成績を読み込んで下さい (Shift+F11)"); };
  c.test = [&](size_t i) {
    const OS_UD* r = tag == 1 ? Zen(i) : &rows()[i];
    return Pass(r != nullptr && r->OSRecordKubun != 0);
  };
  return Run(c).marked;
}

int RowMarker::mmMarkFukaTimeClick(int tag) {
  if (tag != 0 && tag != 1) return 0;
  int low = -99, high = 99;
  MarkCourse c;
  if (tag == 1) c.check = [&] { return NeedZen(u8"事前に前走成績を読み込んで下さい (Shift+F11)"); };
  c.input = [&] {
    return AskMarkTenths(
        low, high, -99, 99,
        (tag == 1 ? SJ(u8"前走の") : std::string()) + SJ(u8"付加タイムの範囲を指定して下さい"));
  };
  c.test = [&](size_t i) {
    const OS_UD* r = tag == 1 ? Zen(i) : &rows()[i];
    // A value of 0 fails even when the range includes it, so the preset range of -9.9 to 9.9
    // seconds marks only rows whose additional time is not 0.
    return Pass(r != nullptr && r->OSFukaTime != 0 && r->OSFukaTime >= low &&
                r->OSFukaTime <= high);
  };
  return Run(c).marked;
}

int RowMarker::mmMarkLastRaceCntClick(int tag) {
  if (tag != 0 && tag != 1) return 0;
  int n = 0;
  MarkCourse c;
  c.check = [&] {
    return data.horsesLoaded ? std::string()
                             : SJ(u8"馬データまたは前走データを読み込んで下さい (F11)");
  };
  c.input = [&] {
    // A count of 0 or less ends the input like a cancel.
    return AskMarkNumber(u8"近走数の指定", tag == 0 ? SJ(u8"近～走以内") : SJ(u8"近～走以前"), "3",
                         &n) &&
           n > 0;
  };
  c.test = [&](size_t i) {
    const OS_UD& r = rows()[i];
    const int runs = r.OSRunCount, k = r.OSCareerRunNo;
    // With 10 runs and this one the 8th, it is the third from the latest: for n = 3 it passes
    // "within" (2 < 3) and also "before" (3 >= 3). The n-th run thus belongs to both.
    return Pass(tag == 0 ? runs - k < n : runs - k + 1 >= n);
  };
  return Run(c).marked;
}

int RowMarker::mmMarkRacesByUmaClick(int tag) {
  if (tag != 0 && tag != 1) return 0;
  int n = 0;
  MarkCourse c;
  c.progress = true;
  c.input = [&] {
    const std::string prompt =
        SJ(u8"馬別データ件数：") + (tag == 0 ? SJ(u8"最新") : SJ(u8"最古")) + SJ(u8"から～件以内");
    return AskMarkNumber(u8"馬別データ件数の指定", prompt, "", &n) && n > 0;
  };
  // One count per horse from the chosen end: the same rows as a rescan of
  // the list for each new horse, in one walk.
  c.pass = [&](MarkPass& p) {
    std::unordered_map<std::string, int> seen;
    const size_t count = p.rows().size();
    for (size_t step = 0; step < count; ++step) {
      const size_t i = tag == 0 ? step : count - 1 - step;
      // A new horse starts at 0. Rows already marked count as well: with n = 2 and a horse in rows
      // 1, 4 and 9, tag 0 takes 1 and 4, tag 1 takes 9 and 4.
      int& taken = seen[std::string(p.rows()[i].OSUma.UXCode.view())];
      if (taken < n) {
        ++taken;
        p.Mark(i);
      }
      // Progress follows the steps walked, not the row index, so it also rises when the walk goes
      // from the end.
      p.Step(step);
    }
    return true;
  };
  return Run(c).marked;
}

int RowMarker::mmMarkSexClick(int tag) {
  MarkCourse c;
  c.test = [&](size_t i) { return Pass(rows()[i].OSSexCD == tag); };
  return Run(c).marked;
}

int RowMarker::mmMarkMarugaiClick(int tag) {
  MarkCourse c;
  if (tag >= 0 && tag <= 3) {
    c.test = [&](size_t i) { return Pass(SymbolIn(rows()[i].OSUmaKigo, tag)); };
  } else if (tag == 10) {
    int day = 0;
    c.input = [&] {
      const std::string today = std::to_string(Shared().clock().Now().day);
      // A day outside 1..31 is treated like a cancelled input.
      return AskMarkNumber(u8"日の指定", SJ(u8"マークする日を指定して下さい"), today, &day) &&
             day >= 1 && day <= 31;
    };
    c.test = [&](size_t i) { return Pass(StrToIntZ(rows()[i].OSDay.view()) == day); };
    // Run is called inside this branch because the lambdas hold `day` by reference; at the common
    // Run below it would already be gone.
    return Run(c).marked;
  } else if (tag == 15) {
    // The rows of one race follow each other: one look-up per race.
    std::string lastKey;
    bool leg = false;
    c.test = [&](size_t i) {
      const OS_UD& r = rows()[i];
      const std::string key = RunRaceKey(r) + r.OSMonth.str() + r.OSDay.str();
      // Rows of one race that do not follow each other only cost another look-up; the result stays
      // right. The first row differs from the empty key and is looked up.
      if (key != lastKey) {
        lastKey = key;
        leg = Win5LegOfRace(MarkRaceId(r)) != 0;
      }
      return Pass(leg);
    };
    // Run again inside the branch, since `lastKey` and `leg` are held by reference.
    return Run(c).marked;
  } else if (tag == 20 || tag == 21) {
    c.test = [&](size_t i) {
      const OS_UD& r = rows()[i];
      const int s = CourseStatus(MarkRaceId(r), r.OSKyori, r.OSTrackCD);
      // Each tag takes a pair of states; a status outside 0..3 passes neither.
      return Pass(tag == 20 ? (s == 0 || s == 1) : (s == 2 || s == 3));
    };
  } else {
    return 0;
  }
  return Run(c).marked;
}

int RowMarker::mmMarkKCCondClick(int tag) {
  // Tag 21 is kind 2 for the trainer. Kind 0 and kind 1 split the rows in two by the lowest flag
  // bit.
  const int person = tag % 10, kind = tag / 10;
  if (person > 1 || kind > 2) return 0;
  MarkCourse c;
  c.test = [&](size_t i) {
    const KCRecord& k = person == 0 ? rows()[i].OSKisi : rows()[i].OSChok;
    const bool deregistered = (k.KCFlags & 0x01) != 0;
    if (kind == 0) return Pass(!deregistered);
    if (kind == 1) return Pass(deregistered);
    // Narrows kind 1 to the areas 1 and 2, so a row passing here passes kind 1 too.
    return Pass(deregistered && (k.KCArea == 1 || k.KCArea == 2));
  };
  return Run(c).marked;
}

int RowMarker::mmMarkTozaiClick(int tag) {
  MarkCourse c;
  // The tag is the area value itself, compared without a list of known tags.
  c.test = [&](size_t i) { return Pass(rows()[i].OSChok.KCArea == tag); };
  return Run(c).marked;
}

// The tag has no name because the test does not depend on it; the parameter keeps the handlers'
// common form.
int RowMarker::mmMark2TouDashiClick(int) {
  MarkCourse c;
  c.test = [&](size_t i) { return Pass(rows()[i].OSDoukyu != 0); };
  return Run(c).marked;
}

}  // namespace zelq
