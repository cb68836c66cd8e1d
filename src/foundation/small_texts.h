#pragma once
// Small text routines that many screens share: money texts, most-recently-
// used lists, names taken from grid cells, meeting labels and hex dumps.
// Texts are code page 932.

#include <string>
#include <string_view>
#include <vector>

namespace zelq {

class OutputTextFile;

// Yen of a money text: the number before "万円" times 10000 (a decimal point
// allowed, rounded to the nearest yen, halves to even), else the whole
// number before "円"; 0 when neither unit follows a number (a text that
// begins with the unit, or holds digit-group commas, gives 0).
int ParseYenText(std::string_view text);

// Puts the text first in a history list: the first item equal to it without
// ASCII case moves to the top unchanged, otherwise the text is inserted
// there. An empty text changes nothing. The list is not shortened.
void StringsMruPush(std::vector<std::string>& list, std::string_view text);

// Writes every line followed by CR LF; nothing for an empty list.
void WriteStringsToText(const std::vector<std::string>& lines, OutputTextFile& file);

// The name in a grid cell: horse marks ("$", "*", "x") and affiliation marks
// ("(美)", "(栗)", "(招)", "(無)", "[地]", "[外]") taken off, an 8-byte name
// followed by a bracketed value cut to the name, full-width blanks expanded
// and the result trimmed. A cell of "----" and a result that begins with a
// digit give an empty text.
std::string NameFromCellText(std::string_view cell);

// Short meeting labels: for each line (two-digit year, racecourse code,
// meeting character) the year, "年", the meeting character, the racecourse
// letter and a blank, all joined.
std::string MeetingListText(const std::vector<std::string>& lines);

// Every byte as two lower-case hexadecimal digits and a blank, with CR LF
// after every 16 bytes.
std::string HexDumpText(std::string_view data);

// The bracket (1 to 8) of a horse number among `runners` by the racing
// authority's rule; 0 for horse number 0 or one above the runners.
int UmabanToWaku(int horseNumber, int runners);

}  // namespace zelq
