/*
 * Interprets a timing condition, a text of fixed-position number fields that says which odds of a
 * race are wanted. OddsTimingText words it for display, and DecodeOddsTiming turns it into a
 * range-checked method, choice and value; both read the fields through OddsConditionNumber and
 * switch on the method, so a new method needs a case in each. GetOddsTimingSetting decodes the
 * condition currently selected in the shared state. GetRaceTimeState is independent of conditions
 * and compares a race's date and start with the shared clock.
 */
#include "foundation/odds_timing.h"

#include "foundation/date_checks.h"
#include "foundation/day_numbers.h"
#include "foundation/number_parse.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"

namespace zelq {

using namespace odds_condition;

namespace {

// The other odds sources a condition of method 8 can name.
std::string SourceName(std::string_view condition) {
  switch (OddsConditionNumber(condition, Source)) {
    case 0:
      return SJ(u8"(未指定)");
    case 4:
      return "PAT Win95/98";
    case 5:
      return "PAT for WIN";
    case 7:
      return SJ(u8"MJHodds形式");
    case 8:
      return SJ(u8"FHWARSログ");
    case 9:
      return SJ(u8"FHRACEログ");
    case 10:
      return "ZELQ CSV";
    case 11:
      return SJ(u8"KOL確定");
    case 12:
      return SJ(u8"KOL予想");
    case 13:
      return SJ(u8"FKEIBADOログ");
    case 14:
      return "IPAT";
    case 15:
      return "PAT V50";
    case 16:
      return "PAT V60";
    default: {
      // The characters as they stand, without the "0" of a missing one.
      const auto at = static_cast<size_t>(Source.first - 1);
      // Source.first counts from 1, hence the offset. The size test must come first, because
      // substr throws when its start lies past the end.
      const std::string digits(at < condition.size() ? condition.substr(at, Source.len) : "");
      return SJ(u8"(不正:") + digits + ")";
    }
  }
}

const std::string& ChoiceWord(int choice) {
  static const std::string words[3] = {SJ(u8"直近"), SJ(u8"直前"), SJ(u8"直後")};
  // The index is not checked here, so the caller must pass 0 to 2; OddsTimingText tests that
  // before calling.
  return words[choice];
}

bool InRange(int v, int low, int high) { return v >= low && v <= high; }

}  // namespace

std::string OddsConditionText(std::string_view condition, OddsConditionField f) {
  std::string digits;
  // Positions count from 1 and those past the end read as "0": a field with first 3 and len 4 on
  // "1205" gives "0500".
  for (int i = f.first; i < f.first + f.len; ++i) {
    digits +=
        static_cast<size_t>(i) <= condition.size() ? condition[static_cast<size_t>(i - 1)] : '0';
  }
  return digits;
}

int OddsConditionNumber(std::string_view condition, OddsConditionField f) {
  // A field that is not a number reads as 0, so a broken method field is taken as method 0. A
  // leading blank is accepted (" 5" is 5), a trailing one is not ("5 " is 0).
  return StrToIntZ(OddsConditionText(condition, f));
}

std::string OddsTimingText(std::string_view condition, int form) {
  const int method = OddsConditionNumber(condition, Method);
  // Form 2 selects the short wording, form 0 the long wording with the choice added where it
  // applies, and other forms the long wording alone.
  const bool brief = form == 2;
  std::string text;
  switch (method) {
    case 0:
      text = brief ? SJ(u8"最終・確定") : SJ(u8"最終・確定オッズ");
      break;
    case 1: {
      const int n = OddsConditionNumber(condition, FromFirst);
      text = brief ? StrFormat(SJ(u8"前%1d番目").c_str(), n)
                   : StrFormat(SJ(u8"前から %1d 番目").c_str(), n);
      break;
    }
    case 2: {
      const int n = OddsConditionNumber(condition, FromLast);
      text = brief ? StrFormat(SJ(u8"後%1d番目").c_str(), n)
                   : StrFormat(SJ(u8"後から %1d 番目").c_str(), n);
      break;
    }
    case 3: {
      const int n = OddsConditionNumber(condition, MinutesBefore);
      text = brief ? StrFormat(SJ(u8"発走%1d分前").c_str(), n)
                   : StrFormat(SJ(u8"発走 %1d 分前").c_str(), n);
      break;
    }
    case 4: {
      const int h = OddsConditionNumber(condition, ClockTime.Part(0, 2)),
                m = OddsConditionNumber(condition, ClockTime.Part(2, 2));
      // Only the short form pads the minutes: 0905 becomes "9:05" there and "9 時 5 分" in the long
      // one.
      text = brief ? StrFormat("%1d:%2.2d", h, m) : StrFormat(SJ(u8"%1d 時 %1d 分").c_str(), h, m);
      break;
    }
    case 5: {
      const int n = OddsConditionNumber(condition, VoteShare);
      text = brief ? StrFormat(SJ(u8"売上%1d%%").c_str(), n)
                   : StrFormat(SJ(u8"売上げ %1d %% 時").c_str(), n);
      break;
    }
    case 6: {
      const int n = OddsConditionNumber(condition, BeforeFinal);
      text = brief ? StrFormat(SJ(u8"確%1d件前").c_str(), n)
                   : StrFormat(SJ(u8"最終・確定から %1d 件前").c_str(), n);
      break;
    }
    case 7: {
      const int h = OddsConditionNumber(condition, DayBeforeTime.Part(0, 2)),
                m = OddsConditionNumber(condition, DayBeforeTime.Part(2, 2));
      text = brief ? StrFormat(SJ(u8"前%1d:%2.2d").c_str(), h, m)
                   : StrFormat(SJ(u8"前日%1d 時 %1d 分").c_str(), h, m);
      break;
    }
    case 8:
      text = brief ? SourceName(condition) : SJ(u8"他情報源：") + SourceName(condition);
      break;
    default:
      return {};
  }
  const int choice = OddsConditionNumber(condition, Choice);
  // Choice 3 is accepted by DecodeOddsTiming but has no word, so it adds nothing to the text. The
  // range test also guards the array in ChoiceWord.
  if (form == 0 && (method == 3 || method == 4 || method == 5 || method == 7) &&
      InRange(choice, 0, 2)) {
    text += SJ(u8" (または") + ChoiceWord(choice) + ")";
  }
  return text;
}

bool DecodeOddsTiming(std::string_view condition, int startMinutes, OddsTimingSetting& out) {
  // Clearing first keeps values of an earlier call from surviving. On a false return the method,
  // choice or value may already be filled in, so the caller must go by the result.
  out = {};
  out.method = OddsConditionNumber(condition, Method);
  out.choice = OddsConditionNumber(condition, Choice);
  if (!InRange(out.method, 0, 8) || !InRange(out.choice, 0, 3)) return false;
  // An "hhmm" field cut short by the end of the condition reads each missing
  // character as "0", as every other number of the condition does.
  auto hhmm = [&](OddsConditionField f) { return ParseHhmm(OddsConditionText(condition, f)); };
  switch (out.method) {
    case 1:
      out.value = OddsConditionNumber(condition, FromFirst);
      return InRange(out.value, 0, 9999);
    case 2:
      out.value = OddsConditionNumber(condition, FromLast);
      return InRange(out.value, 0, 9999);
    case 6:
      out.value = OddsConditionNumber(condition, BeforeFinal);
      return InRange(out.value, 0, 9999);
    case 3: {
      const int minutes = OddsConditionNumber(condition, MinutesBefore);
      // A start of 0 counts as not known, as there is nothing to count back from.
      if (!InRange(minutes, 0, 9999) || startMinutes == 0) return false;
      // A start of 930 (15:30) with 10 minutes gives 920. Counting back past minute 0 gives a
      // negative value, which the range test refuses.
      out.value = startMinutes - minutes;
      return InRange(out.value, 0, 9999);
    }
    case 4:
      out.value = hhmm(ClockTime);
      return InRange(out.value, 0, 9999);
    case 7:
      out.value = hhmm(DayBeforeTime);
      return InRange(out.value, 0, 9999);
    case 5:
      out.value = OddsConditionNumber(condition, VoteShare);
      return InRange(out.value, 0, 100);
    case 8:
      out.value = OddsConditionNumber(condition, Source);
      return InRange(out.value, 0, 99);
    default:
      // Only method 0 gets here, since 1 to 8 have their own cases and the test above has refused
      // the rest. It needs no value.
      return true;
  }
}

bool GetOddsTimingSetting(OddsTimingSetting& out) {
  const SharedState& s = Shared();
  out = {};
  // This must come before the number is used as an index into JikeiCond.
  if (!InRange(s.JikeiCondNo, 0, 4)) return false;
  return DecodeOddsTiming(s.OddsFile.JikeiCond[static_cast<size_t>(s.JikeiCondNo)],
                          s.JikeiStartMinutes, out);
}

// Returns 0 while the race is ahead or its date or start is unusable, 1 once more than
// minutesAfterStart minutes have passed since the start, and 2 when it is over, which an earlier
// day always is.
int GetRaceTimeState(std::string_view date6, std::string_view startTime, int minutesAfterStart,
                     int minutesOver) {
  if (!IsDate6(date6)) return 0;
  const DateTime now = Shared().clock().Now();
  // Today takes the same route through a "yymmdd" text as the race date, so the two day numbers
  // can be compared directly.
  const int today = DateNumYymmdd(StrFormat("%2.2d%2.2d%2.2d", now.year % 100, now.month, now.day));
  const int day = DateNumYymmdd(date6);
  if (day > today) return 0;
  if (day < today) return 2;
  std::string start(startTime);
  // "1530" becomes "15:30", so both spellings reach ParseHhmm in one form; other lengths count as
  // unknown.
  if (start.size() == 4) start = start.substr(0, 2) + ":" + start.substr(2);
  if (start.size() != 5) return 0;
  const int s = ParseHhmm(start);
  const int n = now.hour * 60 + now.minute;
  // This is tested before the started state so that 2 wins when both limits have passed; a
  // minutesOver of 0 switches it off. The comparison is strict: with a start of 15:30 and 20
  // minutes, 15:50 is not yet over and 15:51 is.
  if (minutesOver != 0 && s + minutesOver < n) return 2;
  if (s + minutesAfterStart < n) return 1;
  return 0;
}

}  // namespace zelq
