// The tolerant reader of virtual-card texts (vden_file.h).
#include <cmath>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/cp932.h"
#include "foundation/date_checks.h"
#include "foundation/katakana_words.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "screens/racecard/virtual/vden_file.h"

namespace zelq {
namespace {

// The parse loop counts horse lines against this bound. It is a count of lines read, apart from
// the limit AddHorseByName sets on the list itself.
constexpr int kVdenMaxBlockHorses = 300;

// The index must stand at the start of a character: 0x81 can also be the second byte of a code
// page 932 character, and with 0x40 after it would be taken for a full-width blank. Past the end
// the answer is false, which is what ends the loop in VdenSkipBlanks.
bool VdenIsBlank(std::string_view s, size_t i) {
  if (i >= s.size()) return false;
  const unsigned char c = ByteAt(s, i);
  return c == ' ' || c == '\t' || (c == 0x81 && i + 1 < s.size() && ByteAt(s, i + 1) == 0x40);
}

size_t VdenSkipBlanks(std::string_view s, size_t i) {
  while (VdenIsBlank(s, i)) i += ByteAt(s, i) == 0x81 ? 2 : 1;
  return i;
}

// A token ends at a blank, a tab, a full-width blank, a CR or the end.
std::string_view VdenToken(std::string_view s, size_t* i) {
  const size_t from = *i;
  // The walk goes by whole characters, so a trail byte is never tested as if it began a full-width
  // blank. The index is left on the delimiter, not after it, so the caller skips the blanks
  // itself.
  size_t at = from;
  while (at < s.size() && !VdenIsBlank(s, at) && s[at] != '\r') at += SjisCharLen(s, at);
  *i = at;
  return s.substr(from, at - from);
}

// Plain decimal digits, 1 to 9 of them.
bool VdenNumber(std::string_view v, int* out) {
  // Nine digits give at most 999999999, which fits an int, so the sum below cannot overflow.
  // Signs, points and full-width digits fail, and the output is then untouched.
  if (v.empty() || v.size() > 9) return false;
  int n = 0;
  for (char c : v) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + (c - '0');
  }
  *out = n;
  return true;
}

// Turns a number as written into a 0-based choice: "5" in the range 1-9 gives 4, the way
// VdenInputs keeps a meeting. A value outside the range leaves the choice as it was.
bool VdenRanged(std::string_view v, int low, int high, int* choice) {
  int n = 0;
  if (!VdenNumber(v, &n) || n < low || n > high) return false;
  *choice = n - low;
  return true;
}

// The match is byte for byte, so half-width and full-width spellings differ. The result -1 is also
// the "none chosen" value of the inputs, and some callers store it as such.
int VdenIndexIn(const std::vector<std::string>& list, std::string_view v) {
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i] == v) return static_cast<int>(i);
  }
  return -1;
}

// The position of a two-byte character in a text of such characters; -1
// when not there.
int VdenKanjiIndex(const std::string& kanji, std::string_view c) {
  if (c.size() != 2) return -1;
  // Steps of two bytes keep the comparison on character starts; a plain find could match the
  // second half of one character with the first half of the next.
  for (size_t i = 0; i + 1 < kanji.size(); i += 2) {
    if (kanji.compare(i, 2, c) == 0) return static_cast<int>(i / 2);
  }
  return -1;
}

// Takes a digit, a single kanji or the full name, in this order. A digit reaches only the first
// nine racecourses ("1" gives 0, "9" gives 8), so the tenth needs its kanji or name. When all
// three fail the place has become -1.
bool VdenPlace(std::string_view v, int* place) {
  if (v.size() == 1 && v[0] >= '1' && v[0] <= '9') {
    *place = v[0] - '1';
    return true;
  }
  // The order of the characters must follow VdenPlaceNames, as the position itself is the choice:
  // "中" is the sixth and gives 5, "中山".
  const int k = VdenKanjiIndex(SJ(u8"札函福新東中名京阪小"), v);
  if (k >= 0) {
    *place = k;
    return true;
  }
  *place = VdenIndexIn(VdenPlaceNames(), v);
  return *place >= 0;
}

// The age is a half-width or full-width digit from 2 to 4 and then exactly "歳" or "歳以上". With the
// second ending 3 gives 2 and 4 gives 3, while "2歳以上" is refused, having no place in the list.
bool VdenAge(std::string_view v, int* age) {
  int digit = 0;
  if (!v.empty() && v[0] >= '2' && v[0] <= '4') {
    digit = v[0] - '0';
    v.remove_prefix(1);
  } else if (v.size() >= 2) {
    const int k = VdenKanjiIndex(SJ(u8"２３４"), v.substr(0, 2));
    if (k < 0) return false;
    digit = k + 2;
    v.remove_prefix(2);
  } else {
    return false;
  }
  if (v == SJ(u8"歳")) {
    *age = digit - 2;  // a 4 alone takes "３歳以上", two below the digit as 2 and 3 do
    return true;
  }
  if (v == SJ(u8"歳以上") && digit >= 3) {
    *age = digit - 1;
    return true;
  }
  return false;
}

// Drops a leading "オープン・", so a graded race written with it matches its bare class name. "900万下"
// with half-width digits is tested apart from the list.
int VdenClass(std::string_view v) {
  const std::string& open = SJ(u8"オープン・");
  if (v.substr(0, open.size()) == open) v.remove_prefix(open.size());
  if (v == "900" + SJ(u8"万下")) return 5;
  return VdenIndexIn(VdenClassNames(), v);
}

int VdenTrack(std::string_view v) {
  if (v == SJ(u8"芝")) return 0;
  if (v == SJ(u8"ダ") || v == SJ(u8"ダート")) return 1;
  if (v == SJ(u8"障芝") || v == SJ(u8"障害芝")) return 2;
  if (v == SJ(u8"障ダ") || v == SJ(u8"障害ダート") || v == SJ(u8"障害") || v == SJ(u8"障")) return 3;
  return -1;
}

// "限定": a restriction kanji with or without parentheses, and "牝" for
// fillies' races; false for a four-byte value of no such form.
bool VdenRestriction(std::string v, VdenInputs& in) {
  // "国際" is shortened to one character first, because a four-byte value without "牝" is refused
  // further down.
  const std::string& intl = SJ(u8"国際");
  if (const size_t at = v.find(intl); at != std::string::npos) v.replace(at, intl.size(), SJ(u8"国"));
  if (v.size() >= 2 && v.front() == '(') {
    const size_t close = v.find(')');
    if (close != std::string::npos && close + 1 < v.size() && v[close + 1] == '(' && v.back() == ')') {
      // Joins two parenthesised parts into one value: in "(混)(牝)" the first ")" is at byte 3, so
      // bytes 1-2 and 5-6 are taken and "混牝" remains. Searching by byte works because code page
      // 932 trail bytes start at 0x40, above both parentheses.
      v = v.substr(1, close - 1) + v.substr(close + 2, v.size() - close - 3);
    } else if (close == v.size() - 1) {
      v = v.substr(1, v.size() - 2);
    }
  }
  // Like "国際", this four-byte name has to become one character before the length test.
  if (v == SJ(u8"無し")) v = SJ(u8"無");
  const std::string& filly = SJ(u8"牝");
  // "牝" alone sets the flag and leaves the restriction as it was.
  if (v == filly) {
    in.fillies = true;
    return true;
  }
  // "牝" may come first or second; the other character is kept and looked up as the restriction.
  if (v.size() == 4 && (v.compare(0, 2, filly) == 0 || v.compare(2, 2, filly) == 0)) {
    in.fillies = true;
    v = v.compare(0, 2, filly) == 0 ? v.substr(2) : v.substr(0, 2);
  } else if (v.size() == 4) {
    return false;
  }
  // Only the first character decides, and its position is the choice: "混" gives 1. An unknown
  // character or an empty value, as from "()", becomes 0, no restriction, without failing the
  // line.
  const int k = v.empty() ? -1
                          : VdenKanjiIndex(SJ(u8"無混父市抽九国"),
                                           std::string_view(v).substr(0, SjisCharLen(v, 0)));
  in.restriction = k < 0 ? 0 : k;
  return true;
}

// One value of a key before the horse block; false when it fails the line.
bool VdenApplyValue(std::string_view key, std::string_view v, VdenInputs& in) {
  if (key == SJ(u8"日付")) {
    // Eight digits lose their century: "20240512" is kept as "240512", the form of the date field.
    if (IsDate8(v)) {
      in.date = std::string(v.substr(2, 6));
    } else if (IsDate6(v)) {
      in.date = std::string(v);
    } else {
      return false;
    }
    return true;
  }
  if (key == SJ(u8"回次")) return VdenRanged(v, 1, 9, &in.meeting);
  if (key == SJ(u8"日次")) return VdenRanged(v, 1, 12, &in.day);
  if (key == SJ(u8"場所")) return VdenPlace(v, &in.place);
  if (key == SJ(u8"Ｒ")) return VdenRanged(v, 1, 12, &in.raceNo);
  if (key == SJ(u8"第回")) return VdenNumber(v, &in.edition);
  if (key == SJ(u8"題")) {
    in.title = std::string(v.substr(0, SjisBoundary(v, kVdenRaceNameBytes)));
    return true;
  }
  if (key == SJ(u8"年齢")) return VdenAge(v, &in.age);
  if (key == SJ(u8"クラス")) {
    // An unknown class is stored as -1 and the line still passes; weight type and track below
    // behave the same. Date, place, age and the numbers fail the line instead.
    in.cls = VdenClass(v);
    return true;
  }
  if (key == SJ(u8"限定")) return VdenRestriction(std::string(v), in);
  if (key == SJ(u8"重量")) {
    in.weightType = VdenIndexIn(VdenWeightTypeNames(), v);
    return true;
  }
  if (key == SJ(u8"距離")) {
    int d = 0;
    if (!VdenNumber(v, &d) || d < 1000 || d > 5000) return false;
    in.distance = d;
    return true;
  }
  if (key == SJ(u8"芝ダ")) {
    in.track = VdenTrack(v);
    return true;
  }
  // The number of horses is accepted and ignored, since the horse lines themselves make the list.
  // Any other key not handled above fails the line.
  return key == SJ(u8"頭数");
}

// A weight token in kilograms: digits with at most one point.
bool VdenWeight(std::string_view t, int32_t* weight) {
  int points = 0;
  for (char c : t) {
    if (c == '.') {
      ++points;
    } else if (c < '0' || c > '9') {
      return false;
    }
  }
  // The weight becomes tenths by adding 0.09 and truncating: "55" gives 550 and "55.5" gives 555.
  // The addition keeps a decimal stored slightly low in binary from losing a tenth. Eight
  // characters at most keep the result within int32_t.
  if (points > 1 || t.size() > 8) return false;
  *weight = static_cast<int32_t>(std::trunc((StrToFloatZ(t) + 0.09) * 10.0));
  return true;
}

// The value of a "馬" line: name, optional weight, optional jockey.
bool VdenHorseLine(VdenMaker& maker, std::string_view value) {
  size_t i = 0;
  const std::string_view name = VdenToken(value, &i);
  if (!IsUmaNameWord(name)) return false;
  const int index = maker.AddHorseByName(name);
  if (index < 0) return false;
  // The reference holds for the rest of the method because nothing more is added to the vector
  // after AddHorseByName.
  VirtualCardEntry& e = maker.entries[static_cast<size_t>(index)];
  i = VdenSkipBlanks(value, i);
  // A half-width digit after the name marks a weight; anything else is read as the jockey, so both
  // parts are optional. A refused weight fails the line with the horse already in the list.
  if (i < value.size() && value[i] >= '0' && value[i] <= '9') {
    if (!VdenWeight(VdenToken(value, &i), &e.weight)) return false;
    i = VdenSkipBlanks(value, i);
  }
  if (i < value.size()) {
    const std::string_view jockey = VdenToken(value, &i);
    if (!jockey.empty()) e.jockey = Vlm().GetKisiByName(jockey);
  }
  return true;
}

}  // namespace

// Returns 0 when the text was read, else the 1-based number of the first line refused. The maker
// is reset before the first line, so after a refusal the earlier inputs and horses are gone and
// those read up to that line remain.
int ParseVirtualCard(VdenMaker& maker, const std::vector<std::string>& lines) {
  maker.ResetForParse();
  bool inBlock = false;
  int blockHorses = 0;
  for (size_t n = 0; n < lines.size(); ++n) {
    const std::string_view line = lines[n];
    const std::string_view trimmed = TrimBlanks(line);
    if (trimmed.empty() || trimmed[0] == ';') continue;
    const int lineNo = static_cast<int>(n) + 1;
    if (line.size() < 6) return lineNo;
    // The key: one full-width character when its third byte is a blank or
    // "=", "クラス", else two full-width characters.
    size_t i = 0;
    while (i < line.size() && ByteAt(line, i) <= 0x20) ++i;
    const std::string_view rest = line.substr(i);
    size_t keyLen = 4;
    if (rest.size() >= 3 && (rest[2] == ' ' || rest[2] == '=')) {
      keyLen = 2;
    } else if (rest.substr(0, 4) == SJ(u8"クラ")) {
      keyLen = 6;
    }
    const std::string_view key = rest.substr(0, keyLen);
    size_t at = VdenSkipBlanks(rest, std::min(keyLen, rest.size()));
    if (at >= rest.size() || rest[at] != '=') return lineNo;
    const std::string_view value = TrimBlanks(rest.substr(at + 1));
    const bool horse = key == SJ(u8"馬");
    // Conditions must precede the horses: after the first horse line with a value, any other key
    // is refused, even one with an empty value. Blank and ";" lines are still passed over.
    if (inBlock && !horse) return lineNo;
    // An empty value leaves the field as ResetForParse set it, and an empty horse line does not
    // open the block.
    if (value.empty()) continue;
    if (!horse) {
      if (!VdenApplyValue(key, value, maker.inputs)) return lineNo;
      continue;
    }
    inBlock = true;
    if (!VdenHorseLine(maker, value)) return lineNo;
    if (++blockHorses >= kVdenMaxBlockHorses) break;
  }
  return 0;
}

}  // namespace zelq
