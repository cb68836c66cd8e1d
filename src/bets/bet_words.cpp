/*
 * Reads race headings and bets from free text. NormalizeBetText brings a line to half width,
 * capitals, one spelling per bet type and plain digits. ParseRaceHeader then takes the race from
 * the front of a line and returns what follows it, and ParseBetWords turns such text into a bet
 * type and a fixed-width ticket. Both parsers look for the ASCII digits, the "R" and the short
 * names that normalizing produces, so it has to run first. RaceKeysMatch stands apart and compares
 * two keys that may be only partly filled.
 */
#include "bets/bet_words.h"

#include <algorithm>
#include <vector>

#include "bets/fo_data.h"
#include "foundation/code_chars.h"
#include "foundation/cp932.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_case.h"
#include "foundation/text_replace.h"
#include "foundation/text_trim.h"
#include "foundation/width_convert.h"

namespace zelq {
namespace {

bool WordDigit(char c) { return c >= '0' && c <= '9'; }

// The spellings replaced in order, converted once.
const std::vector<std::pair<std::string, std::string>>& WordReplacements() {
  // The order matters, as each pair works on the result of those before it. "三連単" must become "3単"
  // before the shorter "三連" turns into "3複", and both must come before "三" alone becomes "3". Old
  // forms such as "萬" become the multipliers that WordAmounts expects.
  static const std::vector<std::pair<std::string, std::string>> r = [] {
    const std::pair<const char*, const char*> u8pairs[] = {
        {"・", ","},       {"枠連複", "枠連"}, {"馬連複", "馬連"}, {"WIDE", "ワイド"}, {"ﾜｲﾄﾞ", "ワイド"},
        {"三連単", "3単"}, {"三連複", "3複"},  {"三単", "3単"},    {"三連", "3複"},    {"3連単", "3単"},
        {"3連複", "3複"},  {"3連", "3複"},     {"レース", "R"},    {"ﾚｰｽ", "R"},       {"壱", "1"},
        {"一", "1"},       {"弐", "2"},        {"二", "2"},        {"参", "3"},        {"三", "3"},
        {"四", "4"},       {"五", "5"},        {"六", "6"},        {"七", "7"},        {"八", "8"},
        {"九", "9"},       {"〇", "0"},        {"拾", "十"},       {"萬", "万"},       {"ひゃく", "百"},
        {"ヒャク", "百"},  {"セン", "千"},     {"せん", "千"},     {"ｾﾝ", "千"},       {"まん", "万"},
        {"マン", "万"},    {"マソ", "万"},     {"ﾏﾝ", "万"},       {"ﾏｿ", "万"},
    };
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& [from, to] : u8pairs) out.emplace_back(Utf8ToSjis(from), Utf8ToSjis(to));
    const char* circled[] = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨", "⑩",
                             "⑪", "⑫", "⑬", "⑭", "⑮", "⑯", "⑰", "⑱", "⑲", "⑳"};
    // The blanks around each number keep neighbours apart: "①②" becomes 1 and 2, not 12.
    for (int i = 0; i < 20; ++i) out.emplace_back(Utf8ToSjis(circled[i]), StrFormat(" %d ", i + 1));
    return out;
  }();
  return r;
}

// Full-width blanks and tabs as blanks, full-width ASCII as single bytes.
std::string WordHalfWidth(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // A two-byte character is taken as a pair, because its second byte can have the value of an
    // ASCII letter. A lead byte at the very end has no partner and is copied as it is.
    if (IsSjisLead(c) && i + 1 < text.size()) {
      const char a = ZenkakuCharToAscii(c, static_cast<unsigned char>(text[i + 1]));
      if (a != 0) {
        out.push_back(a);
      } else {
        out.append(text.substr(i, 2));
      }
      ++i;
      continue;
    }
    out.push_back(c == '\t' ? ' ' : static_cast<char>(c));
  }
  return out;
}

size_t WordDigitsBefore(const std::string& s, size_t at) {
  size_t j = at;
  while (j > 0 && WordDigit(s[j - 1])) --j;
  return at - j;
}

size_t WordDigitsAfter(const std::string& s, size_t at) {
  size_t j = at;
  while (j < s.size() && WordDigit(s[j])) ++j;
  return j - at;
}

// The start of every occurrence of `m` in s (by characters), last first.
std::vector<size_t> WordOccurrencesFromEnd(const std::string& s, std::string_view m) {
  std::vector<size_t> at;
  for (size_t p = FindText(s, m); p != std::string::npos; p = FindText(s, m, p + m.size())) at.push_back(p);
  std::reverse(at.begin(), at.end());
  return at;
}

// Rewrites one multiplier (十 1 zero, 百 2, 千 3, 万 4) as digits.
void WordMultiplier(std::string& s, const std::string& m, size_t zeros) {
  // Going from the last occurrence to the first keeps the remaining positions valid while the text
  // behind them changes length.
  for (size_t p : WordOccurrencesFromEnd(s, m)) {
    const size_t before = WordDigitsBefore(s, p);
    // A number with decimals before 千 or 万: "1.5千", "1.5万", "1.25万".
    if (zeros >= 3 && before >= 1 && before <= 2 && p > before + 1 && s[p - before - 1] == '.' &&
        WordDigitsBefore(s, p - before - 1) > 0) {
      // The decimals use up some of the multiplier's zeros: "1.25万" joins 1 and 25 and adds two
      // zeros, giving 12500. The limit of two decimals keeps zeros - before from going below 0.
      const size_t dot = p - before - 1;
      const size_t start = dot - WordDigitsBefore(s, dot);
      const std::string digits = s.substr(start, dot - start) + s.substr(dot + 1, before);
      s.replace(start, p + m.size() - start, digits + std::string(zeros - before, '0'));
      continue;
    }
    if (before == 0 && zeros == 4) continue;  // 万 needs a number before it
    const size_t after = WordDigitsAfter(s, p + m.size());
    // Digits after the multiplier fill its places: "2千50" needs one zero and becomes 2050. More
    // digits than places cannot belong to the number, so the text is left alone.
    if (after > zeros) continue;
    // A multiplier without a number before it counts as one, so "千" becomes 1000.
    std::string digits(before == 0 ? 1 : 0, '1');
    digits.append(zeros - after, '0');
    s.replace(p, m.size(), digits);
  }
}

void WordAmounts(std::string& s) {
  // "1,000" -> "1000"
  for (size_t i = s.size(); i-- > 1;) {
    // Working from the right lets "1,000,000" lose both commas, since the last group has already
    // grown to six digits when the first comma is tested. A comma before three or more digits
    // always counts as a thousands separator, so "3,500" reads as 3500.
    if (s[i] == ',' && WordDigit(s[i - 1]) && WordDigitsAfter(s, i + 1) >= 3) s.erase(i, 1);
  }
  // "1.5K" -> "1500", "3K" -> "3000"
  for (size_t i = s.size(); i-- > 1;) {
    if (s[i] != 'K' || !WordDigit(s[i - 1])) continue;
    const size_t before = WordDigitsBefore(s, i);
    // The decimal digit takes the place of one zero, so only two are added: "1.5K" joins 1 and 5
    // and becomes 1500.
    if (before == 1 && i >= 3 && s[i - 2] == '.' && WordDigit(s[i - 3])) {
      const size_t start = i - 2 - WordDigitsBefore(s, i - 2);
      const std::string digits = s.substr(start, i - 2 - start) + s[i - 1];
      s.replace(start, i + 1 - start, digits + "00");
    } else {
      s.replace(i, 1, "000");
    }
  }
  // Smaller units go first so that the digits behind a larger one are complete. "1万2千" becomes
  // "1万2000" and then 12000; with 万 first, the lone 2 would be taken for its last digit and give
  // "10002千".
  WordMultiplier(s, SJ(u8"十"), 1);
  WordMultiplier(s, SJ(u8"百"), 2);
  WordMultiplier(s, SJ(u8"千"), 3);
  WordMultiplier(s, SJ(u8"万"), 4);
}

// Removes odds written with one decimal ("12.3") from the front.
void WordDropOdds(std::string& s) {
  for (;;) {
    const size_t dot = s.find('.');
    if (dot == std::string::npos) return;
    const size_t before = WordDigitsBefore(s, dot), after = WordDigitsAfter(s, dot + 1);
    // The first point that is not part of a number with exactly one decimal ends the search, so
    // odds after it stay in the text.
    if (after != 1 || before < 1 || before > 6) return;
    s.erase(dot - before, before + 2);
  }
}

int WordNumberBefore(std::string_view s, size_t at, size_t maxDigits, size_t* start) {
  size_t j = at;
  while (j > 0 && at - j < maxDigits && WordDigit(s[j - 1])) --j;
  *start = j;
  // Reads leftward from `at` and stops after maxDigits, so with a limit of 2 "112R" gives 12. -1
  // means that no digit stands there.
  return j == at ? -1 : StrToIntZ(s.substr(j, at - j));
}

// Zero or less means that the part is not known, and an unknown part contradicts nothing.
bool WordPartConflicts(int found, int memo) { return found > 0 && memo > 0 && found != memo; }

}  // namespace

// Compares place, year, meeting, day and race one by one, and a 0 on either side fits anything.
// "05000011" matches "05240811": place and race agree, and the rest of the first key is unknown.
bool RaceKeysMatch(std::string_view key1, std::string_view key2, std::string_view mmdd1,
                   std::string_view mmdd2) {
  std::string a(PartOf(key1, race_key::Race)), b(PartOf(key2, race_key::Race));
  // Padding with zeros makes the missing tail of a short key count as unknown.
  a.resize(8, '0');
  b.resize(8, '0');
  auto num = [](const std::string& k, size_t at) { return StrToIntZ(std::string_view(k).substr(at, 2)); };
  auto conflicts = [](int x, int y) { return x != 0 && y != 0 && x != y; };
  if (conflicts(num(a, 0), num(b, 0)) || conflicts(num(a, 2), num(b, 2)) || conflicts(num(a, 6), num(b, 6)) ||
      conflicts(Base36Digit(a[4]), Base36Digit(b[4])) || conflicts(Base36Digit(a[5]), Base36Digit(b[5]))) {
    return false;
  }
  auto part = [](std::string_view mmdd, size_t at) {
    return mmdd.size() >= at + 2 ? StrToIntZ(mmdd.substr(at, 2)) : 0;
  };
  return !conflicts(part(mmdd1, 0), part(mmdd2, 0)) && !conflicts(part(mmdd1, 2), part(mmdd2, 2));
}

std::string NormalizeBetText(std::string_view line) {
  // Full-width letters are upper-cased too: they are half-width by then.
  std::string s(TrimView(UpperCaseSjis(WordHalfWidth(ReplacedAll(line, SJ(u8"　"), " ")))));
  // A semicolon starts a remark: at the front it empties the line, further on it cuts the rest.
  // Its byte lies below the range of Shift_JIS second bytes, so the plain find cannot land inside
  // a character.
  if (s.empty() || s[0] == ';') return {};
  const size_t semi = s.find(';');
  if (semi != std::string::npos) s.resize(semi);
  for (const auto& [from, to] : WordReplacements()) ReplaceAll(s, from, to);
  // The longer word is tried first, because cutting at "計" inside "合計" would leave "合" behind.
  // Everything from the total onward is dropped.
  for (const std::string* total : {&SJ(u8"合計"), &SJ(u8"計")}) {
    const size_t at = FindText(s, *total);
    if (at == std::string::npos) continue;
    s.resize(at);
    break;
  }
  if (s.size() > 3) {
    s += std::string(8, ' ');
    WordAmounts(s);
  }
  // Has to follow WordAmounts: in "1.5万" the "1.5" would otherwise be removed as odds.
  WordDropOdds(s);
  return std::string(TrimView(s));
}

void ParseRaceHeader(std::string_view memoKey, std::string_view memoMmdd, std::string* lineKey,
                     std::string* rest, std::string_view line, std::string* lineMmdd) {
  // Digits the caller passes in stay wherever this line names nothing; only missing places are
  // filled with zeros. The parts found are stored even when one contradicts the memo, in which
  // case `rest` comes back empty.
  lineKey->resize(8, '0');
  lineMmdd->resize(4, '0');
  std::string mk(PartOf(memoKey, race_key::Race));
  mk.resize(8, '0');
  std::string mmdd(memoMmdd.substr(0, 4));
  mmdd.resize(4, '0');
  const std::string text(line);
  // The furthest end of the recognized parts, in whatever order they stand; `rest` begins there.
  size_t end = 0;
  bool bad = false;
  auto note = [&](size_t e) { end = std::max(end, e); };

  // The racecourse: the earliest name, else the earliest letter.
  int place = 0;
  size_t placeAt = std::string::npos, placeEnd = 0;
  // Letters are tried only when no full name was found. Within a pass the earliest position in the
  // text wins, not the lowest course number.
  for (bool letters : {false, true}) {
    for (int p = 1; p <= 10; ++p) {
      const std::string name = letters ? PlaceLetter(p) : PlaceName(p);
      const size_t at = FindText(text, name);
      if (at != std::string::npos && (placeAt == std::string::npos || at < placeAt)) {
        placeAt = at;
        placeEnd = at + name.size();
        place = p;
      }
    }
    if (place != 0) break;
  }
  if (place != 0) {
    bad = bad || WordPartConflicts(place, StrToIntZ(mk.substr(0, 2)));
    lineKey->replace(0, 2, StrFormat("%2.2d", place));
    note(placeEnd);
  }
  // The race number: before "R", else just after the racecourse.
  int race = -1;
  size_t raceEnd = 0;
  // An "R" without a number from 1 to 12 before it is passed over and the search goes on to the
  // next one.
  for (size_t r = text.find('R'); r != std::string::npos; r = text.find('R', r + 1)) {
    size_t start = 0;
    const int n = WordNumberBefore(text, r, 2, &start);
    if (n >= 1 && n <= 12) {
      race = n;
      raceEnd = r + 1;
      break;
    }
  }
  // Without an "R", a number directly after the racecourse is taken if it has one or two digits:
  // "東京11" is race 11, while "東京1105" names no race.
  if (race < 0 && place != 0) {
    const size_t digits = WordDigitsAfter(text, placeEnd);
    const int n = digits > 0 ? StrToIntZ(std::string_view(text).substr(placeEnd, std::min<size_t>(digits, 2))) : 0;
    if (digits > 0 && digits <= 2 && n >= 1 && n <= 12) {
      race = n;
      raceEnd = placeEnd + digits;
    }
  }
  if (race > 0) {
    bad = bad || WordPartConflicts(race, StrToIntZ(mk.substr(6, 2)));
    lineKey->replace(6, 2, StrFormat("%2.2d", race));
    note(raceEnd);
  }
  // The meeting: 1-9 before "回".
  const size_t kaiAt = FindText(text, SJ(u8"回"));
  if (kaiAt != std::string::npos) {
    size_t start = 0;
    // Only one digit is read, as the meeting has a single character in the key. "回" takes two
    // bytes, hence the + 2 below.
    const int n = WordNumberBefore(text, kaiAt, 1, &start);
    if (n >= 1 && n <= 9) {
      bad = bad || WordPartConflicts(n, Base36Digit(mk[4]));
      (*lineKey)[4] = static_cast<char>('0' + n);
      note(kaiAt + 2);
    }
  }
  // Month and day; the meeting day before "日目" or a "日" that is not the day.
  size_t dayAt = std::string::npos;
  const size_t monthAt = FindText(text, SJ(u8"月"));
  if (monthAt != std::string::npos) {
    size_t start = 0;
    const int m = WordNumberBefore(text, monthAt, 2, &start);
    const size_t d = FindText(text, SJ(u8"日"), monthAt + 2);
    size_t dstart = 0;
    const int day = d != std::string::npos ? WordNumberBefore(text, d, 2, &dstart) : -1;
    // Month and day are accepted only together, and the day's digits must start after "月". "5月12日"
    // gives "0512", and its position is remembered so that the loop below does not take the same
    // "日" for a meeting day.
    if (m >= 1 && m <= 12 && day >= 1 && day <= 31 && dstart > monthAt) {
      bad = bad || WordPartConflicts(m, StrToIntZ(mmdd.substr(0, 2))) ||
            WordPartConflicts(day, StrToIntZ(mmdd.substr(2, 2)));
      *lineMmdd = StrFormat("%2.2d%2.2d", m, day);
      dayAt = d;
      note(d + 2);
    }
  }
  for (size_t d = FindText(text, SJ(u8"日")); d != std::string::npos; d = FindText(text, SJ(u8"日"), d + 2)) {
    if (d == dayAt) continue;
    size_t start = 0;
    const int n = WordNumberBefore(text, d, 2, &start);
    if (n < 1 || n > 12) continue;
    // The day goes into the key as one hexadecimal character, so day 10 is stored as "A", which
    // Base36Digit reads back as 10.
    bad = bad || WordPartConflicts(n, Base36Digit(mk[5]));
    (*lineKey)[5] = StrFormat("%1X", n)[0];
    const bool meetingDay = FindText(text, SJ(u8"日目"), d) == d;
    note(d + (meetingDay ? 4 : 2));
    break;
  }
  *rest = bad ? std::string() : text.substr(std::min(end, text.size()));
}

// The numbers come in as 64 bits so that an oversized one fails here, before the caller narrows it
// to int. The -1 that stands for an overlong number fails as well.
bool ImportTicketHorsesAllowed(int type, int64_t a, int64_t b, int64_t c) {
  const auto horse = [](int64_t h) { return h >= 1 && h <= 18; };
  switch (type) {
    case 0:
    case 1:
      return horse(a) && b == 0 && c == 0;
    case 2:  // brackets, the same one twice allowed
      return a >= 1 && a <= 8 && b >= 1 && b <= 8 && c == 0;
    case 3:
    case 4:
    case 5:
      return horse(a) && horse(b) && a != b && c == 0;
    case 6:
    case 7:
      return horse(a) && horse(b) && horse(c) && a != b && b != c && a != c;
    default:
      return false;
  }
}

// On entry betType holds the type to assume when the line names none. "馬連 3-7 500" gives type 3
// and "0307000000000500": three horses of two digits, then ten digits of yen. A line that gives no
// ticket returns its tokens joined by commas instead.
void ParseBetWords(int* betType, std::string* ticketText, std::string_view line, bool* refused) {
  if (refused != nullptr) *refused = false;
  std::string s = std::string(line) + "     ";
  // The order of this list decides, not the position in the line. Longer words come first, since
  // "単" would otherwise match inside "馬単" and "複" inside "3複".
  const std::pair<const std::string*, int> words[] = {
      {&SJ(u8"ワイド"), 4}, {&SJ(u8"単勝"), 0}, {&SJ(u8"複勝"), 1}, {&SJ(u8"枠連"), 2}, {&SJ(u8"馬連"), 3},
      {&SJ(u8"馬単"), 5},   {&SJ(u8"3複"), 6},  {&SJ(u8"3単"), 7},  {&SJ(u8"単"), 0},   {&SJ(u8"複"), 1},
      {&SJ(u8"枠"), 2},     {&SJ(u8"馬"), 3},   {&SJ(u8"ワイ"), 4}, {&SJ(u8"ワ"), 4},
  };
  for (const auto& [word, type] : words) {
    const size_t at = FindText(s, *word);
    if (at == std::string::npos) continue;
    *betType = type;
    // Whatever stands before the type word goes too, so numbers ahead of it are not read as
    // horses.
    s.erase(0, at + word->size());
    break;
  }
  // Number and word tokens; a word's text is what stands before the next number.
  std::vector<std::string> tokens;
  std::vector<int64_t> numbers;
  std::vector<std::string> separators;  // the word just before each number
  std::string lastWord;
  for (size_t i = 0; i < s.size();) {
    const size_t n = WordDigitsAfter(s, i);
    if (n > 0) {
      const std::string digits = s.substr(i, n);
      tokens.push_back(digits);
      bool ok = true;
      // More than 12 digits are not converted but marked -1, which is refused both as a horse and
      // as an amount.
      numbers.push_back(n <= 12 ? StrToInt64Z(digits, &ok) : -1);
      separators.push_back(lastWord);
      lastWord.clear();
      i += n;
      continue;
    }
    size_t j = i;
    while (j < s.size() && !WordDigit(s[j])) j += IsSjisLead(static_cast<unsigned char>(s[j])) ? 2 : 1;
    // The two-byte step above can move j past the end when the text stops on a lead byte, hence
    // the min.
    const std::string word(TrimView(std::string_view(s).substr(i, std::min(j, s.size()) - i)));
    if (!word.empty()) tokens.push_back(word);
    lastWord = word;
    i = j;
  }
  const size_t c = numbers.size();
  // An index past the last number reads as 0 or as no separator. The rules below rely on this:
  // they use c for a horse that is not there, and amountAt may equal c when no amount was given.
  auto num = [&](size_t k) { return k < c ? numbers[k] : 0; };
  auto sep = [&](size_t k) { return k < c ? separators[k] : std::string(); };
  // An amount that is not a whole multiple of 100 yen counts as none: 550 gives 0, and the ticket
  // is still taken.
  auto amount = [](int64_t v) { return v >= 100 && v % 100 == 0 ? v : 0; };
  const std::string arrow = SJ(u8"→");
  auto ordered = [&](const std::string& w) { return w == arrow || w == ">"; };
  // The rule the line fits: its bet type, the numbers of its horses and of
  // its amount.
  int type = *betType;
  size_t h[3] = {0, c, c}, amountAt = c;
  bool fits = true;
  const int t = *betType;
  // The assumed type is tried first, by how many numbers there are; if they do not fit it, the
  // separators choose the type. With win assumed, "3-7 500" has three numbers, too many for a win,
  // and becomes a quinella.
  if ((t == 0 || t == 1) && c >= 1 && c <= 2) {
    h[0] = 0, amountAt = 1;
  } else if (t >= 2 && t <= 5 && c >= 2 && c <= 3 && sep(2) != "-") {
    h[0] = 0, h[1] = 1, amountAt = 2;
  } else if ((t == 6 || t == 7) && c >= 3 && c <= 4) {
    h[0] = 0, h[1] = 1, h[2] = 2, amountAt = 3;
  } else if (c >= 2 && c <= 3 && sep(1) == "-" && sep(2) != "-") {
    h[0] = 0, h[1] = 1, amountAt = 2, type = 3;
  } else if (c >= 3 && c <= 4 && sep(1) == "-" && sep(2) == "-" && sep(3) != "-") {
    h[0] = 0, h[1] = 1, h[2] = 2, amountAt = 3, type = 6;
  } else if (c >= 2 && c <= 3 && ordered(sep(1)) && !ordered(sep(2))) {
    h[0] = 0, h[1] = 1, amountAt = 2, type = 5;
  } else if (c >= 3 && c <= 4 && ordered(sep(1)) && ordered(sep(2))) {
    h[0] = 0, h[1] = 1, h[2] = 2, amountAt = 3, type = 7;
  } else if (c >= 3 && c <= 6 && sep(1) != "-" && sep(2) == "-" && sep(3) != "-") {
    // The first number stands outside the pair and is skipped: with no type assumed, "1 3-7 500"
    // is quinella 3-7 for 500 yen.
    h[0] = 1, h[1] = 2, amountAt = 3, type = 3;
  } else {
    fits = false;
  }
  bool done = false;
  if (fits) {
    const int64_t a = num(h[0]), b = num(h[1]), cc = num(h[2]), amt = num(amountAt);
    // Refused as the bet CSV refuses them: a negative amount ("-" just
    // before it), more than one ticket holds, and horses or brackets the
    // ticket cannot have.
    const bool badAmount = (amountAt < c && (sep(amountAt) == "-" || amt < 0)) ||
                           amt > int64_t{kFoMaxAmount} * 100;
    if (badAmount || !ImportTicketHorsesAllowed(type, a, b, cc)) {
      // Tells a line that read as a ticket but cannot be one from a line that fitted no rule. In
      // both cases the type chosen by separators is not stored.
      if (refused != nullptr) *refused = true;
    } else {
      *betType = type;
      *ticketText = StrFormat("%2.2d%2.2d%2.2d%10.10lld", static_cast<int>(a), static_cast<int>(b),
                              static_cast<int>(cc), static_cast<long long>(amount(amt)));
      done = true;
    }
  }
  if (!done) {
    ticketText->clear();
    for (size_t k = 0; k < tokens.size(); ++k) *ticketText += (k > 0 ? "," : "") + tokens[k];
  }
}

}  // namespace zelq
