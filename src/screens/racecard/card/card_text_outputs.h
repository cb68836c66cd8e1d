#pragma once
// The formatted texts of the race card, each as the bytes of its file part
// (code page 932, CR LF line ends):
//   0   basic card: runners, pedigrees, ZI and corrected times of 7 runs
//   1   VLX index text           5   horse marks
//   12  KOL comments and memos   16  finish counts by category
//   98  standard-time rating     99  plain VLX form
// Kinds 0, 1, 5, 16 and 98 begin with the race header lines. Kind 99 is empty
// for a jump race, kind 98 for a jump race or a class below 16.

#include <string>

namespace zelq {

class RaceCard;

// The text of a formatted kind; empty for any other kind.
std::string CardFormattedText(RaceCard& card, int kind);

// Appends a line and CR LF.
void AddLine(std::string& out, std::string_view line);

// Pieces shared by the texts.
std::string BasicCardText(RaceCard& card);
std::string MarkCardText(RaceCard& card);
std::string VlxCardText(RaceCard& card);
std::string PlainVlxCardText(RaceCard& card);
std::string RatingCardText(RaceCard& card);
std::string FinishCountCardText(RaceCard& card);

// The interval of the VLX and rating texts: 1 week "連", 100 or more "**",
// below 2 blanks, else "%2d".
std::string IntervalPiece(int weeks);

}  // namespace zelq
