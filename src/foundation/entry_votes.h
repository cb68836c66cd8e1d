#pragma once
// Horse exclusions and entry votes from the day files of JG records
// (JogaiFilePath of the race date): one line per record, its first 78
// characters. Positions (1-based): 1-3 "JG1" for a line in force; 12-27 the
// race id; 28-37 the pedigree registration number (30-37 the horse key);
// 38-73 the horse name; 74-76 the entry's order number; 77 the entry kind
// ("1" vote, "2" vote and exclusion, "4" re-vote, "5" re-vote exclusion,
// "6" withdrawn before the frames were fixed, "9" vote withdrawn); 78 the
// exclusion state ("0" none, "1" excluded without a draw, "2" by the draw).

#include <string>
#include <string_view>
#include <vector>

namespace zelq {

// Adds the race's lines; true when any.
bool LoadJogaiLines(std::string_view raceId, std::vector<std::string>& lines);
// The number of the race's lines that are excluded; -1 when it has none.
int CountJogaiHorses(std::string_view raceId);
// Adds the horse's lines of the race; true when any.
bool LoadJogaiLinesOfHorse(std::string_view raceId, std::string_view horseKey,
                           std::vector<std::string>& lines);
// Of the horse's line with the highest order number: 0 the order number, 1
// the entry kind digit, 2 the exclusion state digit; -1 when it has none.
int JogaiHorseValue(std::string_view raceId, std::string_view horseKey, int which);

// Adds the horse's lines in force of the week around the date: the day,
// then one, two and three days before and after in turn, until as many
// lines as the order number of the last vote (or 99) were found.
bool LoadEntryVoteHistory(std::string_view date, std::string_view horseKey,
                          std::vector<std::string>& lines);
// One line as text: the order number ("%1d回 ") with `withNumber`, the race
// by style mod 10 (1 name and race, 2 year and race, 3 date and race, 4
// month-day and race), the entry kind, the exclusion state, and the horse
// key in front when style div 10 is 1. Empty for a line not in force.
std::string EntryVoteLineText(std::string_view line, int style, bool withNumber);
// The horse's history of the week as lines behind `prefix`, ordered by
// order number; *count the number of lines, -1 (and an empty text) when none.
std::string EntryVoteHistoryText(std::string_view date, std::string_view horseKey,
                                 std::string_view prefix, int* count);
// The display text of one line: EntryVoteLineText, with the name ("%-18s ")
// and `afterName` when asked, and, with `withNumber`, the horse's history of
// the week when the line is not its first vote and there is more than one.
std::string JogaiLineText(std::string_view line, std::string_view afterName, int style,
                          bool withName, bool withNumber);
// The history in the data dump window, or a message that there is none.
void ShowEntryVoteHistory(std::string_view date, std::string_view horseKey,
                          std::string_view horseName);

}  // namespace zelq
