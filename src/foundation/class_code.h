#pragma once
// Class codes and race conditions.
//
// ClassCode is one byte: the upper six bits carry the class, the lower two
// bits are 3 in every value EncodeClassCode builds, so readers mask with 0xFC:
//   4 未勝利, 8 未出走, 12 新馬, n*4 (n 1..31 otherwise) earnings up to
//   n*100万円 ("500万下" for n = 5), 128 open, 144 graded without G grade
//   (重賞), 160 G3, 176 G2, 192 G1.
// A graded race (160, 176, 192) is J-graded when the course flags passed
// beside it have the jump bit.
//
// The race-symbol restriction byte (EncodeRaceSymbolWeight): low four bits the
// restriction (0 none/mixed/international, 1 sire-bred 父, 2 fillies and mares,
// 3 market or lottery 市/抽, 4 Kyushu-bred 九), high four bits the weight type
// (1 handicap, 2 allowance, 3 age weight, 4 set weight).
//
// Texts are code page 932; a string_view result points to static storage.

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/color.h"
#include "foundation/course_flags.h"

namespace zelq {

using ClassCode = std::uint8_t;

// The race kinds of the Arab races.
enum ArabRaceKindCode : std::uint8_t {
  kRaceKindArab2yo = 21,
  kRaceKindArab3yo = 22,
  kRaceKindArab3up = 23,
  kRaceKindArab4up = 24,
};

// From the data service's race condition code and grade code character.
ClassCode EncodeClassCode(int conditionCode, char gradeChar);
// Restriction and weight type of a race as one byte; 0 for Arab kinds (20 up).
std::uint8_t EncodeRaceSymbolWeight(std::uint8_t raceKind, std::string_view raceSymbol,
                                    std::uint8_t weightType);

std::string ClassText(ClassCode cls, CourseFlags flags);       // オープン・Ｇ１, 500万下
std::string ClassSuffixText(ClassCode cls);                    // ・Ｇ１, ・500万
std::string ClassShortText(ClassCode cls, CourseFlags flags);  // Ｇ１, 500万
std::string ClassColText(ClassCode cls, CourseFlags flags);    // 4-byte column text

// The race kinds (競走種別) of the thoroughbred races.
enum RaceKindCode : std::uint8_t {
  kRaceKind2yo = 11, kRaceKind3yo = 12, kRaceKind3up = 13, kRaceKind4up = 14, kRaceKindJump3up = 18,
  kRaceKindJump4up = 19,
};
// The race kind (two-year-olds, jumps, Arab...) in words.
std::string RaceKindText(std::uint8_t raceKind);
// The age limit of a race kind in two characters ("２歳", "３歳", "３上",
// "４上"; jumps as flat); "不明" for the others.
std::string RaceAgeText(std::uint8_t raceKind);
// "サラ系３歳上500万下" style; the long form spells "以上" and puts the class in
// brackets.
std::string RaceKindClassText(std::uint8_t raceKind, ClassCode cls, bool longForm);

std::string_view WeightTypeText(std::uint8_t code);      // ハンデ 別定 馬齢 定量
std::string_view WeightTypeTextHalf(std::uint8_t code);  // ﾊﾝﾃﾞ for 1
// The data service's three-character race symbol code in words ("(牝)(混)").
std::string RaceSymbolText(std::string_view raceSymbol);

// Class ranks by value ranges of the whole byte: 0..9 and 0..5.
int ClassRank9(ClassCode cls);
int ClassRank5(ClassCode cls);
// Rank 0..5 of an earnings limit in 10,000 yen; `fallback` > 0 makes a limit
// of 0 or less rank 1.
int ClassRankOfLimit(int limit, int fallback);
// Up (2), same (1) or down (0) from `first` to `second` by ClassRank5; palette
// 3 returns that number, other palettes its colour.
Color ClassChangeColor(ClassCode first, ClassCode second, std::uint8_t palette);

}  // namespace zelq
