/*
 * Tests the lookups that turn stored horse codes into Shift_JIS display names, and the
 * one-character mark derived from a raw horse record. The name lookups take any code and answer an
 * unknown one with a fallback text. The record functions read fixed byte offsets, so they are also
 * tried on records that end too early.
 */
#include "foundation/horse_codes.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

TEST(HorseCodes, SexNames) {
  struct Case {
    int code;
    std::string text;
  } cases[] = {{0, SJ(u8"？")}, {1, SJ(u8"牡")}, {2, SJ(u8"牝")},
               {3, SJ(u8"セ")}, {4, SJ(u8"？")}, {255, SJ(u8"？")}};
  for (const auto& c : cases)
    EXPECT_EQ(SexName(static_cast<std::uint8_t>(c.code)), c.text) << c.code;
}

// The short name is empty for '1' as well as for the unset and unknown codes, so an empty result
// does not mean that the code is invalid. Of the codes without a breed, '9' is the one whose full
// name shows the code itself; a blank or a letter reads as unset.
TEST(HorseCodes, BreedNames) {
  struct Case {
    char code;
    std::string shortName, name;
  } cases[] = {
      {'0', "", SJ(u8"(未設定)")},
      {'1', "", SJ(u8"サラブレッド")},
      {'2', SJ(u8"サラ系"), SJ(u8"サラブレッド系種")},
      {'3', SJ(u8"準サラ"), SJ(u8"準サラブレッド")},
      {'4', SJ(u8"軽半"), SJ(u8"軽半血種")},
      {'5', SJ(u8"アア"), SJ(u8"アングロアラブ")},
      {'6', SJ(u8"アラ系"), SJ(u8"アラブ系種")},
      {'7', SJ(u8"アラブ"), SJ(u8"アラブ")},
      {'8', SJ(u8"中半"), SJ(u8"中半血種")},
      {'9', "", SJ(u8"不明コード(9)")},
      {' ', "", SJ(u8"(未設定)")},
      {'X', "", SJ(u8"(未設定)")},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BreedShortName(c.code), c.shortName) << c.code;
    EXPECT_EQ(BreedName(c.code), c.name) << c.code;
  }
}

// Codes 1 to 11 have a colour; 0 and anything from 12 up read as unknown.
TEST(HorseCodes, CoatColorNames) {
  struct Case {
    int code;
    std::string text;
  } cases[] = {
      {0, SJ(u8"不明")},  {1, SJ(u8"栗毛")},   {2, SJ(u8"栃栗")},  {3, SJ(u8"鹿毛")},
      {4, SJ(u8"黒鹿")},  {5, SJ(u8"青鹿")},   {6, SJ(u8"青毛")},  {7, SJ(u8"芦毛")},
      {8, SJ(u8"栗粕")},  {9, SJ(u8"鹿粕")},   {10, SJ(u8"青粕")}, {11, SJ(u8"白毛")},
      {12, SJ(u8"不明")}, {200, SJ(u8"不明")},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CoatColorName(static_cast<std::uint8_t>(c.code)), c.text) << c.code;
  }
}

TEST(HorseCodes, SymbolMarksOverEveryCode) {
  // Every code from 0 to 50: its marks in their fixed order and whether it is
  // a foreign-bred code.
  const std::string none;
  // Where marks are combined, they follow the order of these declarations up to the round ones,
  // and a square mark comes last.
  const std::string sho = SJ(u8"(招)"), chichi = SJ(u8"(父)"), ichi = SJ(u8"(市)");
  const std::string gai = SJ(u8"(外)"), chi = SJ(u8"(地)"), chu = SJ(u8"(抽)");
  const std::string chuB = SJ(u8"[抽]"), gaiB = SJ(u8"[外]"), chiB = SJ(u8"[地]");
  // clang-format off
  const std::string expected[51] = {
      none,                 chu,                  chuB,           chichi,
      ichi,                 chi,                  gai,            chichi + chu,
      chichi + ichi,        chichi + chi,         ichi + chi,     gai + chi,
      chichi + ichi + chi,  none,                 none,           sho,
      sho + gai,            sho + chichi,         sho + ichi,     sho + chichi + ichi,
      chichi + gai,         chiB,                 gai + chiB,     chichi + chiB,
      ichi + chiB,          chichi + ichi + chiB, gaiB,           chichi + gaiB,
      none, none, none, none, none, none, none, none, none, none, none, none,
      chichi + gai + chi,   chichi + gai + chiB,
      none, none, none, none, none, none, none, none, none,
  };
  // True exactly where the expected text contains gai or gaiB: codes 6, 11, 16, 20, 22, 26, 27, 40
  // and 41. The two tables must be changed together.
  const bool foreign[51] = {false, false, false, false, false, false, true,  false, false, false,
                            false, true,  false, false, false, false, true,  false, false, false,
                            true,  false, true,  false, false, false, true,  true,  false, false,
                            false, false, false, false, false, false, false, false, false, false,
                            true,  true,  false, false, false, false, false, false, false, false,
                            false};
  // clang-format on
  for (int code = 0; code <= 50; ++code) {
    EXPECT_EQ(UmaSymbolMarks(static_cast<std::uint8_t>(code)), expected[code]) << code;
    EXPECT_EQ(IsForeignBredSymbol(static_cast<std::uint8_t>(code)), foreign[code]) << code;
  }
  // Codes beyond the table, up to the largest a byte can hold, give no marks instead of failing.
  EXPECT_EQ(UmaSymbolMarks(99), "");
  EXPECT_EQ(UmaSymbolMarks(255), "");
  EXPECT_FALSE(IsForeignBredSymbol(255));
}

// A horse record long enough for the symbol code (offsets 198-199), the
// sire's name (212) and the dam's name (256).
std::string UmaRecord(const char* symbol, char sireFirst, char damFirst) {
  // Filled with blanks, so a field that a test does not set reads as spaces.
  std::string rec(1577, ' ');
  // The symbol must be exactly two characters: another length would change the size of the record
  // and move the names away from their offsets.
  rec.replace(198, 2, symbol);
  rec[212] = sireFirst;
  rec[256] = damFirst;
  return rec;
}

// A foreign-bred symbol gives '$' and rules out the star. Otherwise '*' needs a sire's name that
// starts with an ASCII letter and a dam's name that does not. '@' and '{' are the neighbours of
// 'A' and 'z' in ASCII and test the ends of the letter ranges.
TEST(HorseCodes, NameMarkOfAHorseRecord) {
  const char kana = static_cast<char>(0x83);  // a full-width katakana lead byte
  struct Case {
    // The symbol is read as a number that may have a leading blank: " 6" counts as 6, but "6 "
    // does not. Its second digit is at offset 199, so a record of 199 bytes has no complete code.
    // Cut to 250 bytes, a record keeps the sire's 'S' at 212 and loses the dam's 'A' at 256, which
    // is what earns it the star.
    std::string record;
    bool foreign, star;
    char mark;
  } cases[] = {
      {UmaRecord("06", 'S', 'A'), true, false, '$'},
      {UmaRecord("41", kana, kana), true, false, '$'},
      {UmaRecord("00", 'S', kana), false, true, '*'},
      {UmaRecord("00", 'z', kana), false, true, '*'},
      {UmaRecord("00", 'A', 'B'), false, false, ' '},
      {UmaRecord("00", kana, 'B'), false, false, ' '},
      {UmaRecord("00", '@', kana), false, false, ' '},
      {UmaRecord("00", '{', kana), false, false, ' '},
      {UmaRecord(" 6", 'S', kana), true, false, '$'},
      {UmaRecord("6 ", 'S', kana), false, true, '*'},
      // Too short for a symbol code: never foreign-bred.
      {std::string(199, '6'), false, false, ' '},
      // Short of the dam's name: a missing byte is no letter.
      {UmaRecord("00", 'S', 'A').substr(0, 250), false, true, '*'},
      {std::string(), false, false, ' '},
  };
  // Counts by index so that a failure can name its row, since the records themselves are too long
  // to print usefully.
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    EXPECT_EQ(IsForeignBredUmaRecord(c.record), c.foreign) << i;
    EXPECT_EQ(NeedsStarMark(c.record), c.star) << i;
    EXPECT_EQ(UmaRecordNameMark(c.record), c.mark) << i;
  }
}

}  // namespace
}  // namespace zelq
