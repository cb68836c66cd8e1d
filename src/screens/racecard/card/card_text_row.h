#pragma once
// The fixed-width runner rows of the race card's formatted texts. A row is
// built from a list of text item codes; each code gives one piece of a fixed
// width in bytes of code page 932:
//   0 frame (3)     1 horse number (2)   3 name (20)    5 sex and age (4)
//   6 jockey (9)    206 jockey (7)       7 weight (5)   11 trainer (13)
//   13 owner (9)    14 breeder (9)       15 coat colour (4)
//   202, 257, 258, 413-417 horse marks 1, 2, 3, 4-8 (2)   999 one blank
// Any other code gives nothing. Trainer, owner and breeder end with "<" when
// another runner of the card has the same name.

#include <span>
#include <string>
#include <string_view>

namespace zelq {

class RaceCard;
struct O_UD;

// The text item codes, as the stored text layouts hold them.
// clang-format off
enum RunnerTextCode : int {
  kTextFrame = 0, kTextHorseNumber = 1, kTextName = 3, kTextSexAge = 5, kTextJockey = 6,
  kTextWeight = 7, kTextTrainer = 11, kTextOwner = 13, kTextBreeder = 14, kTextCoatColour = 15,
  kTextHorseMark1 = 202, kTextJockeyShort = 206, kTextHorseMark2 = 257, kTextHorseMark3 = 258,
  kTextHorseMark4 = 413, kTextHorseMark5 = 414, kTextHorseMark6 = 415, kTextHorseMark7 = 416,
  kTextHorseMark8 = 417, kTextBlank = 999,
};
// clang-format on

// The text cut to n bytes (FitBytes) and padded with blanks to n bytes.
std::string PadCut(std::string_view text, size_t n);

// The piece of one code for runner `row` (1-based).
std::string RunnerTextPiece(const RaceCard& card, int row, int code);
// The row of runner `row` (1-based) for the codes; empty outside the card.
std::string FormatRunnerTextRow(const RaceCard& card, int row, std::span<const int> codes);

// A horse number in 2 bytes: 100 and above as a letter and a digit ("A0").
std::string HorseNumberPiece(int n);

// The runner's name prefix mark as a character ("$", "*" or blank).
char NameMark(const O_UD& runner);
// The horse name (blanks removed when the option is on) and its trimmed
// suffix.
std::string RunnerNameText(const O_UD& runner);

}  // namespace zelq
