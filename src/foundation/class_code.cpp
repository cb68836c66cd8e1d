/*
 * Packs race conditions into single bytes and turns such bytes into text, ranks and colours.
 * EncodeClassCode builds the class byte; most text functions strip its low two bits with ClassBase
 * and switch on the result, while ClassColText and ClassRank9 test ranges of the whole byte.
 * ClassRank5 condenses ClassRank9, and ClassChangeColor compares two of its ranks. A new class
 * value therefore has to be added to both the switches and the ranges. The only things kept
 * between calls are constant text tables, built on first use.
 */
#include "foundation/class_code.h"

#include "foundation/number_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_cell.h"
#include "foundation/text_replace.h"

namespace zelq {
namespace {

// Clears the low two bits: 163 becomes 160.
int ClassBase(ClassCode cls) { return cls & 0xFC; }

bool IsJGraded(ClassCode cls, CourseFlags flags) {
  const int b = ClassBase(cls);
  return (flags & kCourseJump) && (b == 160 || b == 176 || b == 192);
}

// "Ｇ３", "Ｇ２", "Ｇ１" for the three graded bases, else empty.
std::string_view GradeText(int base) {
  static const auto kGrades = SjisTable({u8"Ｇ３", u8"Ｇ２", u8"Ｇ１"});
  // The three bases lie 16 apart, so 160, 176 and 192 give the indexes 0, 1 and 2.
  if (base == 160 || base == 176 || base == 192) return kGrades[(base - 160) / 16];
  return {};
}

bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

// Maiden and newcomer classes read the same in every style.
const char* MaidenClassText(int base) {
  // The strings are static, so the pointers handed out stay valid. Null tells the caller that the
  // class is none of these three and that it must word it in its own style.
  static const std::string kMaiden = SJ(u8"未勝利");
  static const std::string kUnraced = SJ(u8"未出走");
  static const std::string kNewcomer = SJ(u8"新馬");
  switch (base) {
    case 4:
      return kMaiden.c_str();
    case 8:
      return kUnraced.c_str();
    case 12:
      return kNewcomer.c_str();
    default:
      return nullptr;
  }
}

}  // namespace

ClassCode EncodeClassCode(int conditionCode, char gradeChar) {
  switch (conditionCode) {
    // Codes 701 to 703 run down through the bases 12, 8 and 4, each with 3 added: 703 gives 7,
    // which reads as 未勝利.
    case 701:
      return 15;
    case 702:
      return 11;
    case 703:
      return 7;
    case 999:
      // F, G and H give the same bytes as A, B and C. The byte does not record that difference,
      // which is why the text functions need the course flags to tell a J-graded race.
      switch (gradeChar) {
        case 'A':
        case 'F':
          return 195;
        case 'B':
        case 'G':
          return 179;
        case 'C':
        case 'H':
          return 163;
        case 'D':
          return 147;
        default:
          return 131;
      }
    // Condition code 5 gives 5 * 4 + 3 = 23, whose base 20 reads as 500万下.
    default:
      // Unsigned so that any code wraps into the byte instead of overflowing.
      return static_cast<ClassCode>(static_cast<unsigned>(conditionCode) * 4u + 3u);
  }
}

std::uint8_t EncodeRaceSymbolWeight(std::uint8_t raceKind, std::string_view raceSymbol,
                                    std::uint8_t weightType) {
  if (raceKind >= 20) return 0;
  const char first = raceSymbol.empty() ? '\0' : raceSymbol[0];
  int restriction;
  // N, B and M must be tested before the range below: N and M would otherwise fall into the last
  // branch and come out as 3.
  if (first == 'N') {
    restriction = 0;
  } else if (first == 'B') {
    restriction = 1;
  } else if (first == 'M') {
    restriction = 4;
  } else if (first < 'B') {
    // Takes in 'A' and also an empty symbol, whose first character was set to '\0' above.
    restriction = 0;
  } else {
    restriction = 3;
  }
  // A second character of '2' replaces whatever the first one gave, since the low four bits hold a
  // single restriction. "B2" with weight type 1 thus gives 2 + 16 = 18, and the sire-bred mark is
  // lost.
  if (raceSymbol.size() > 1 && raceSymbol[1] == '2') restriction = 2;
  return static_cast<std::uint8_t>(restriction + weightType * 16);
}

std::string ClassText(ClassCode cls, CourseFlags flags) {
  const int b = ClassBase(cls);
  if (const char* m = MaidenClassText(b)) return m;
  switch (b) {
    case 128:
      return SJ(u8"オープン");
    case 144:
      return SJ(u8"オープン(重賞)");
    case 160:
    case 176:
    case 192: {
      std::string out = SJ(u8"オープン");
      // With the jump flag, base 160 reads オープン・Ｊ・Ｇ３.
      if (IsJGraded(cls, flags)) out += SJ(u8"・Ｊ");
      return out + SJ(u8"・") + std::string(GradeText(b));
    }
    default:
      // The base divided by 4 is the limit in millions of yen: 64 / 4 * 100 gives 1600万下.
      return std::to_string(b / 4 * 100) + SJ(u8"万下");
  }
}

std::string ClassSuffixText(ClassCode cls) {
  const int b = ClassBase(cls);
  if (const char* m = MaidenClassText(b)) return m;
  switch (b) {
    case 128:
      return SJ(u8"・オープン");
    case 144:
      return SJ(u8"・重賞");
    case 160:
    case 176:
    case 192:
      return SJ(u8"・") + std::string(GradeText(b));
    default:
      return SJ(u8"・") + std::to_string(b / 4 * 100) + SJ(u8"万");
  }
}

std::string ClassShortText(ClassCode cls, CourseFlags flags) {
  const int b = ClassBase(cls);
  if (const char* m = MaidenClassText(b)) return m;
  switch (b) {
    case 128:
      return SJ(u8"ｵｰﾌﾟﾝ");
    case 144:
      return SJ(u8"重賞");
    case 160:
    case 176:
    case 192: {
      std::string out = IsJGraded(cls, flags) ? SJ(u8"Ｊ") : std::string();
      out += GradeText(b);
      return out;
    }
    default:
      // Bytes 0 to 3 have base 0 and name no class, so they must be caught before the limit is
      // computed.
      if (b == 0) return SJ(u8"(不明)");
      return std::to_string(b / 4 * 100) + SJ(u8"万");
  }
}

std::string ClassColText(ClassCode cls, CourseFlags flags) {
  const int v = cls;
  if (InRange(v, 4, 7)) return SJ(u8"未勝");
  if (InRange(v, 8, 11)) return SJ(u8"未出");
  if (InRange(v, 12, 15)) return SJ(u8"新馬");
  // Neighbouring limits share one text: bases 16 and 20 both read 500, 36 and 40 read 1000, and 56
  // to 64 read 1600. The leading blank fills the column's four bytes. Limits between these groups
  // fall through to the dashes.
  if (InRange(v, 16, 23)) return " 500";
  if (InRange(v, 36, 43)) return "1000";
  if (InRange(v, 56, 67)) return "1600";
  if (InRange(v, 128, 131)) return "OPEN";
  if (InRange(v, 144, 147)) return SJ(u8"重賞");
  if (InRange(v, 160, 163) || InRange(v, 176, 179) || InRange(v, 192, 195)) {
    std::string out = IsJGraded(cls, flags) ? "J" : "";
    out += GradeText(ClassBase(cls));
    return out;
  }
  return "----";
}

std::string RaceKindText(std::uint8_t raceKind) {
  // Kinds 11 to 19; the Arab kinds above 20 have only their prefix.
  static const auto kKinds = SjisTable({u8"２歳", u8"３歳", u8"３歳以上", u8"４歳以上", u8"", u8"",
                                        u8"", u8"障害３歳以上", u8"障害４歳以上"});
  std::string out = raceKind > 20 ? SJ(u8"アラブ") : std::string();
  if (raceKind >= 11 && raceKind <= 19) out += kKinds[raceKind - 11];
  return out;
}

std::string RaceAgeText(std::uint8_t raceKind) {
  switch (raceKind) {
    case 11: return SJ(u8"２歳");
    case 12: return SJ(u8"３歳");
    case 13: case 18: return SJ(u8"３上");
    case 14: case 19: return SJ(u8"４上");
    default: return SJ(u8"不明");
  }
}

std::string RaceKindClassText(std::uint8_t raceKind, ClassCode cls, bool longForm) {
  // Kinds 11 to 24.
  static const auto kKinds =
      SjisTable({u8"サラ系２歳", u8"サラ系３歳", u8"サラ系３歳以上", u8"サラ系４歳上", u8"", u8"",
                 u8"", u8"サラ系障害３歳以上", u8"サラ系障害４歳以上", u8"", u8"アラ系２歳",
                 u8"アラ系３歳", u8"アラ系３歳以上", u8"アラ系４歳以上"});
  std::string kind = raceKind >= 11 && raceKind <= 24 ? kKinds[raceKind - 11] : std::string();
  // The short form of kind 13 turns サラ系３歳以上 into サラ系３歳上; a kind without 以上 stays as it is.
  if (!longForm) ReplaceFirst(kind, SJ(u8"以上"), SJ(u8"上"));

  std::string cp;
  const int b = ClassBase(cls);
  if (b == 4) {
    cp = SJ(u8"未勝利");
  } else if (b == 8) {
    cp = SJ(u8"未出走");
  } else if (b == 12) {
    cp = SJ(u8"新馬");
  } else if (cls >= 1 && cls <= 127) {
    cp = ZenkakuDigits(cls / 4 * 100) + SJ(u8"万下");
  } else if (cls >= 128) {
    cp = SJ(u8"オープン");
  }
  if (!longForm) return kind + cp;
  // Class byte 0 matches no branch above and leaves no class text; returning here avoids a pair of
  // empty brackets.
  if (cp.empty()) return kind;
  return kind + SJ(u8"（") + cp + SJ(u8"）");
}

std::string_view WeightTypeText(std::uint8_t code) {
  static const auto kTypes = SjisTable({u8"ハンデ", u8"別定", u8"馬齢", u8"定量"});
  if (code >= 1 && code <= 4) return kTypes[code - 1];
  return {};
}

std::string_view WeightTypeTextHalf(std::uint8_t code) {
  return code == 1 ? std::string_view(SJ(u8"ﾊﾝﾃﾞ")) : WeightTypeText(code);
}

std::string RaceSymbolText(std::string_view raceSymbol) {
  // Second character "1" to "4", first character "A" to "N", third "1" to "4".
  static const auto kSexes = SjisTable({u8"(牡)", u8"(牝)", u8"(牡・セン)", u8"(牡・牝)"});
  static const auto kKinds =
      SjisTable({u8"(混)", u8"(父)", u8"(市)", u8"(抽)", u8"[抽]", u8"(市)(抽)", u8"(抽)", u8"(抽)",
                 u8"[抽]", u8"[抽]", u8"(市)(抽)", u8"(市)(抽)", u8"(九)", u8"(国際)"});
  static const auto kJockeys = SjisTable({u8"(指定)", u8"(若手)", u8"[指定]", u8"(特指)"});
  if (raceSymbol.size() <= 1) return {};
  std::string out;
  // The second character is worded before the first, so "A23" reads (牝)(混)[指定]. Characters outside
  // a table's range add nothing.
  if (raceSymbol[1] >= '1' && raceSymbol[1] <= '4') out += kSexes[raceSymbol[1] - '1'];
  if (raceSymbol[0] >= 'A' && raceSymbol[0] <= 'N') out += kKinds[raceSymbol[0] - 'A'];
  if (raceSymbol.size() > 2 && raceSymbol[2] >= '1' && raceSymbol[2] <= '4') {
    out += kJockeys[raceSymbol[2] - '1'];
  }
  return out;
}

int ClassRank9(ClassCode cls) {
  const int v = cls;
  if (InRange(v, 4, 7)) return 1;
  // Unraced and newcomer classes share rank 2, above maiden. Bytes in the gaps between the ranges
  // rank 0.
  if (InRange(v, 8, 15)) return 2;
  if (InRange(v, 16, 23)) return 3;
  if (InRange(v, 36, 43)) return 4;
  if (InRange(v, 56, 67)) return 5;
  if (InRange(v, 128, 131) || InRange(v, 144, 147)) return 6;
  if (InRange(v, 160, 163)) return 7;
  if (InRange(v, 176, 179)) return 8;
  if (InRange(v, 192, 195)) return 9;
  return 0;
}

int ClassRank5(ClassCode cls) {
  // Indexed by the nine-step rank: maiden, unraced and newcomer merge into 1, and open and graded
  // races into 5. A move from an open race to a G1 therefore counts as no change.
  static constexpr int kFrom9[] = {0, 1, 1, 2, 3, 4, 5, 5, 5, 5};
  return kFrom9[ClassRank9(cls)];
}

int ClassRankOfLimit(int limit, int fallback) {
  // The bounds agree with ClassRank5: a limit of 500 gives 2, 1000 gives 3 and 1600 gives 4, and
  // only more than 1600 reaches 5.
  if (limit > 1600) return 5;
  if (limit > 1000) return 4;
  if (limit > 500) return 3;
  if (limit >= 1) return 2;
  return fallback > 0 ? 1 : 0;
}

Color ClassChangeColor(ClassCode first, ClassCode second, std::uint8_t palette) {
  const int c = ClassRank5(first);
  const int d = ClassRank5(second);
  // From byte 23 (rank 2) to byte 43 (rank 3) gives 2, a rise. The value is also the index into
  // the palettes, so their entries must stay in the order down, same, up.
  const int e = d > c ? 2 : (d == c ? 1 : 0);
  if (palette == 3) return static_cast<Color>(e);
  static constexpr Color kPalette0[] = {0xFFFF00, 0x00FFFF, 0xFF00FF};
  static constexpr Color kPalette2[] = {0xFFFF80, 0x80FFFF, 0xFF60FF};
  static constexpr Color kOther[] = {0xFF0000, 0x000000, 0x0000FF};
  if (palette == 0) return kPalette0[e];
  if (palette == 2) return kPalette2[e];
  return kOther[e];
}

}  // namespace zelq
