#pragma once
// The fixed-layout HTML outputs of the race card, each as the bytes of its
// file part (code page 932, CR LF line ends, one write a line):
//   3   corrected times of the last seven runs   17  the same with marks
//   18  class-wise finishes with marks
//   14  pedigree                                  15  pedigree type names
//   100 VLX table (nothing for a jump race)
// Each begins with the page head (unless `bulk`) and three race header
// tables, and ends with "<HR></TT>" and the page foot (unless `bulk`), so
// that the race-day menu's bulk outputs write one head and foot around all
// races. The markup is written as the tables have always been written,
// unbalanced closing tags included; every text from the data or the user
// (names, marks, captions, index titles) is escaped where it is inserted.

#include <string>

namespace zelq {

class RaceCard;

// The text of an HTML kind; empty for any other kind.
std::string CardHtmlText(RaceCard& card, int kind, bool bulk);

// The pieces.
std::string HtmlRaceHeader(const RaceCard& card, bool bulk);
std::string HoseiHtml(RaceCard& card, int kind, bool bulk);
std::string PedigreeHtml(RaceCard& card, int kind, bool bulk);
std::string VlxHtml(RaceCard& card, bool bulk);

}  // namespace zelq
