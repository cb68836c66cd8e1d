/*
 * Makes the short race names that fit narrow columns, and pads or fits names to a byte width.
 * RaceShortName takes one of two paths: a race with a name has it abbreviated and then marked with
 * handicap, class and grade, while a race without one is described from its course flags, class
 * and symbol. Both add their marks through Append12, so whatever comes last is lost when the room
 * runs out. All lengths are bytes of code page 932, where a full-width character takes two.
 */
#include "foundation/race_names.h"

#include "foundation/blank_text.h"
#include "foundation/cp932.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_cell.h"
#include "foundation/text_replace.h"
#include "foundation/text_trim.h"
#include "foundation/width_convert.h"

namespace zelq {
namespace {


constexpr size_t kShortNameBytes = 12;
constexpr size_t npos = std::string_view::npos;

// Appends to a short name, keeping it within 12 bytes.
void Append12(std::string& s, std::string_view add) {
  s += add;
  if (s.size() > kShortNameBytes) s = SjisCut(s, kShortNameBytes);
}

// True when the last character of `s` is `ch` (not the trail byte of another
// character followed by a byte that happens to match).
bool EndsWithChar(std::string_view s, std::string_view ch) {
  if (s.size() < ch.size() || s.substr(s.size() - ch.size()) != ch) return false;
  const size_t at = s.size() - ch.size();
  return SjisBoundary(s, at) == at;
}

bool Contains(std::string_view s, std::string_view what) { return FindText(s, what) != npos; }

// Signed, because callers subtract positions from it and the result may fall below zero.
int BlankFreeLength(std::string_view s) { return static_cast<int>(StripSpaces(s, 60).size()); }

// Three leading blanks, full-width or ASCII, mark a race without a name; what follows them is not
// looked at.
bool IsUnnamed(std::string_view name) {
  return name.substr(0, 6) == SJ(u8"　　　") || name.substr(0, 3) == "   ";
}

std::string NamedShortName(std::string_view name, CourseFlags flags, bool longForm,
                           std::uint8_t raceKind, std::uint8_t restrictWeight, ClassCode cls) {
  std::string text(name);
  if (Contains(text, SJ(u8"南部杯"))) text = SJ(u8"南部杯");
  // The long form spends all 12 bytes on the name and carries no handicap, class or grade marks.
  if (longForm) return StripSpaces(SjisCut(AbbrevRaceName(text, 1), 12), 12);
  std::string s = StripSpaces(SjisCut(AbbrevRaceName(text, 1), 8), 8);

  // Drops the two low bits, so four neighbouring codes count as one class; cls / 4 below does the
  // same.
  const int b = cls & 0xFC;
  const std::string& wideH = SJ(u8"Ｈ");
  if ((restrictWeight >> 4) == 1 && !EndsWithChar(s, wideH)) {
    if (flags & kCourseJump) {
      // A one-byte H leaves room in a jump race: 8 bytes of name, "H", "J" and "G3" make exactly
      // 12.
      Append12(s, "H");
    } else if (b >= 128) {
      Append12(s, wideH);
    } else {
      // Below 128 a class mark of up to four bytes can still follow, so the name gives way: 6
      // bytes, a wide H of 2 and "・未" of 4 make 12.
      s = SjisCut(s, 6);
      if (!EndsWithChar(TrimView(s), wideH)) Append12(s, wideH);
    }
  }
  if (cls < 128) {
    if (b == 4) Append12(s, SJ(u8"・未"));
    if (b == 8) Append12(s, SJ(u8"・出"));
    if (b == 12) Append12(s, SJ(u8"・新"));
    if (cls >= 16) {
      // The class number is the amount in steps of 100: 20 gives 5 and so "500".
      Append12(s, std::to_string(cls / 4 * 100));
      const int n = cls / 4;
      if ((raceKind == 11 || raceKind == 12) && n >= 3 && n <= 6) Append12(s, "*");
    }
  }
  if ((flags & kCourseJump) && (b == 160 || b == 176 || b == 192)) Append12(s, "J");
  if (b == 160) Append12(s, "G3");
  if (b == 176) Append12(s, "G2");
  if (b == 192) Append12(s, "G1");
  return s;
}

std::string UnnamedShortName(std::string_view raceSymbol, CourseFlags flags, std::uint8_t raceKind,
                             ClassCode cls) {
  std::string s;
  const bool arab = flags & kCourseArab;
  if (flags & kCourseJump) {
    s = SJ(u8"障害");
  } else if (arab) {
    s = SJ(u8"アラ");
  }
  const int b = cls & 0xFC;
  if (b == 12) {
    // Class 12 would be 300 by the amount rule (12 / 4 * 100), and Arab races show it that way;
    // other races show it as a newcomer race.
    Append12(s, arab ? SJ(u8"300万下") : SJ(u8"新馬"));
  } else if (b == 4) {
    Append12(s, SJ(u8"未勝利"));
  } else if (b == 8) {
    Append12(s, SJ(u8"未出走"));
  } else if (b == 128 || b == 144) {
    // The dot only separates, so it is left out when neither the jump nor the Arab prefix was set.
    if (!s.empty()) Append12(s, SJ(u8"・"));
    Append12(s, SJ(u8"オープン"));
  } else if (cls != 0 && cls < 128) {
    Append12(s, std::to_string(cls / 4 * 100) + SJ(u8"万下"));
  }
  // Three characters are needed because positions 0, 1 and 2 are each read below.
  if (raceSymbol.size() > 2) {
    const char first = raceSymbol[0];
    if (first == 'B') Append12(s, SJ(u8"・父"));
    if (first >= 'C' && first <= 'L') Append12(s, SJ(u8"・市"));
    if (first == 'M') Append12(s, SJ(u8"・九"));
    if (raceSymbol[1] == '2') Append12(s, SJ(u8"・牝"));
    if (raceSymbol[2] == '2') Append12(s, SJ(u8"・若"));
  }
  const int n = cls / 4;
  if ((raceKind == 11 || raceKind == 12) && n >= 4 && n <= 6) Append12(s, "*");
  if (raceKind == 11 && b == 4 && s.size() < kShortNameBytes) Append12(s, "*");
  return s;
}

// The text after the first `word` of `s` (which must contain it).
std::string After(std::string_view s, size_t at, std::string_view word) {
  // Returns its own string, since callers assign it back to the text that `s` views.
  return std::string(s.substr(at + word.size()));
}

void AbbrevSpecialRaces(std::string& s) {
  // The longer name must go first; otherwise its front part would match the next line and leave
  // "ＪＣダート".
  ReplaceFirst(s, SJ(u8"ジャパンカップダート"), SJ(u8"ＪＣＤ"));
  ReplaceFirst(s, SJ(u8"ジャパンカップ"), SJ(u8"ＪＣ"));
  ReplaceFirst(s, SJ(u8"ゴールデン　"), SJ(u8"Ｇ"));
  ReplaceFirst(s, SJ(u8"ゴールデン"), SJ(u8"Ｇ"));

  const std::string& memories = SJ(u8"ダービーメモリーズ");
  if (const size_t at = FindText(s, memories); at != npos) s = After(s, at, memories);

  static const auto kWholeNames =
      SjisTable({u8"青葉賞", u8"弥生賞", u8"東海Ｓ", u8"金鯱賞", u8"大原Ｓ"});
  // A name that contains one of these is reduced to it. The entries ending in "Ｓ" match only
  // because AbbrevRaceName has already shortened "ステークス".
  for (const std::string& w : kWholeNames) {
    if (Contains(s, w)) s = w;
  }
  if (Contains(s, SJ(u8"カップ富士Ｓ"))) s = SJ(u8"富士Ｓ");
  if (Contains(s, SJ(u8"京王杯スプリング"))) s = SJ(u8"京王杯ス");
  if (Contains(s, SJ(u8"マイラーズカップ"))) s = SJ(u8"マイラーズＣ");

  // A long name keeps what follows its prize word ("...賞", "...杯").
  static const auto kPrizeWords = SjisTable({u8"賞典　", u8"賞", u8"杯"});
  for (const std::string& w : kPrizeWords) {
    const int n = BlankFreeLength(s);
    const size_t at = FindText(s, w);
    // at + 1 is the 1-based position of the prize word. With "賞" at offset 4 and 8 bytes after it,
    // 14 - 5 = 9 is above 8 and the front is dropped; with 6 bytes after it, 12 - 5 = 7 keeps the
    // name whole.
    if (at != npos && n - static_cast<int>(at + 1) > 8) s = After(s, at, w);
  }

  // "...周年記念" and the like: the name after the anniversary words.
  const size_t kinen = FindText(s, SJ(u8"記念"));
  if (kinen != npos && static_cast<int>(kinen + 1) > 6 &&
      BlankFreeLength(s) - static_cast<int>(kinen + 1) > 4) {
    static const auto kAnniversary = SjisTable(
        {u8"周年記念", u8"開設記念", u8"増築記念", u8"改築記念", u8"アル記念", u8"提携記念"});
    for (const std::string& w : kAnniversary) {
      const int n = BlankFreeLength(s);
      const size_t at = FindText(s, w);
      // These words are 8 bytes long, so at least 6 bytes must follow (8 + 6 - 1 = 13) before the
      // front is dropped; a shorter rest would say too little alone.
      if (at != npos && n - static_cast<int>(at + 1) > 12) s = StripSpaces(After(s, at, w), 60);
    }
  }

  // "第NN回..." loses its counter.
  const std::string& dai = SJ(u8"第");
  if (s.compare(0, dai.size(), dai) == 0) {
    const size_t kai = FindText(s, SJ(u8"回"));
    // The limit of 7 admits two full-width digits: in "第１０回" the last character is at offset 6. A
    // counter with three such digits stays.
    if (kai != npos && kai + 1 <= 7 && BlankFreeLength(s) - static_cast<int>(kai + 1) > 5) {
      s = After(s, kai, SJ(u8"回"));
    }
  }

  ReplaceFirst(s, SJ(u8"（"), "");
  ReplaceFirst(s, SJ(u8"）"), "");

  // A leading year ("’９８", "２００１") goes.
  if (s.compare(0, 2, SJ(u8"’")) == 0) s.erase(0, SjisBoundary(s, 6));
  // Eight bytes hold four full-width digits, as six hold the mark and two digits above;
  // SjisBoundary keeps the cut from splitting a character.
  if (s.compare(0, 4, SJ(u8"２０")) == 0) s.erase(0, SjisBoundary(s, 8));
}

}  // namespace

std::string RaceShortName(std::string_view name, std::string_view raceSymbol, CourseFlags flags,
                          bool longForm, std::uint8_t raceKind, std::uint8_t restrictWeight,
                          ClassCode cls) {
  if (IsUnnamed(name)) return UnnamedShortName(raceSymbol, flags, raceKind, cls);
  return NamedShortName(name, flags, longForm, raceKind, restrictWeight, cls);
}

std::string AbbrevRaceName(std::string_view name, std::uint8_t mode) {
  std::string s(name);
  // Names of up to 7 bytes come back unchanged, in mode 1 too.
  if (s.size() <= 7) return s;
  ReplaceFirst(s, SJ(u8"ＮＩＫＫＥＩ"), "NIKKEI");
  ReplaceFirst(s, SJ(u8"ステークス"), SJ(u8"Ｓ"));
  ReplaceFirst(s, SJ(u8"ステーク　"), SJ(u8"Ｓ"));
  ReplaceFirst(s, SJ(u8"ステー　"), SJ(u8"Ｓ"));
  ReplaceFirst(s, SJ(u8"ハンデキャップ"), SJ(u8"Ｈ"));
  // Replaced before the plain word, which would otherwise match first and leave the dot behind.
  ReplaceFirst(s, SJ(u8"・トロフィー"), SJ(u8"Ｔ"));
  ReplaceFirst(s, SJ(u8"トロフィー"), SJ(u8"Ｔ"));
  ReplaceFirst(s, SJ(u8"クラブカップ"), SJ(u8"ＣＣ"));
  ReplaceFirst(s, SJ(u8"サラ系"), "");
  ReplaceFirst(s, SJ(u8"一般"), "");
  ReplaceFirst(s, SJ(u8"（中央交流）"), "");
  // Runs last because its patterns expect the shortened forms made above.
  if (mode == 1) AbbrevSpecialRaces(s);
  return s;
}

std::string PadNameWidth(std::string_view name, int width) {
  std::string s(TrimView(name));
  if (static_cast<int>(s.size()) >= width) return s;
  // `width` is above zero here, since the test before returns for zero or less, so the cast is
  // sound.
  if (s.empty()) return std::string(static_cast<size_t>(width), ' ');
  int doubleBytes = 0;
  for (size_t i = 0; i < s.size(); i += SjisCharLen(s, i)) {
    if (SjisCharLen(s, i) == 2) ++doubleBytes;
  }
  const std::string& wideBlank = SJ(u8"　");
  // Fills the name up to five full-width characters, then the rest with ASCII blanks. For width
  // 12, three such characters (6 bytes) get two wide blanks (10) and two ASCII ones. The size test
  // keeps a two-byte blank from passing the width.
  for (int k = 5 - doubleBytes; k > 0 && static_cast<int>(s.size()) <= width - 2; --k) {
    s += wideBlank;
  }
  s.resize(static_cast<size_t>(width), ' ');
  return s;
}

std::string FitUmaName18(std::string_view name) {
  // The shared window flag decides at each call whether the name is fitted to 18 bytes or returned
  // at its own length.
  if (Shared().DenmaMain.WindowFlag.IsOn(17)) return FitBytes(name, 18);
  return std::string(name);
}

}  // namespace zelq
