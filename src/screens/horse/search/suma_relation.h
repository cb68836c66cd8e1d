#pragma once
// Fills a horse list by relation: the foals of a dam (or of a dam's dam),
// the horses of a trainer, sire, owner or breeder. The scans read the yearly
// horse index files (64-byte entries) and offspring files (178-byte SK
// records) in large blocks and compare the packed codes in place before a
// horse record is read. Ages count back from the running state's current
// year, youngest birth year first, part 1 before part 2.

#include <string>
#include <string_view>

#include "foundation/record_fields.h"
#include "screens/horse/search/suma_list.h"

namespace zelq {

// The dam-line code text: the dam's breeding number, then her dam's.
inline constexpr TextPart kSumaDamCode{0, 8}, kSumaDamDamCode{8, 8};

// The dam whose index files are scanned to the end for every foal.
inline constexpr int kSumaEveryFoalDam = 12215872;

// The dam scan: `code` gives an 8-digit breeding number in its first eight
// characters; kind 0 compares the entries' dam, 1 the dam's dam (then with a
// dam's birth year above 0 the entry's dam must have been born that year), 2
// the third dam. With kind 0 a year's file ends at its first foal (except for
// kSumaEveryFoalDam) and part 2 is left when part 1 gave one; a year without
// a registered foal takes the dam's first offspring record (with
// IncludeUnregistered 1). `poll` gets the added count before each year and
// stops the scan after it. False when stopped.
bool ScanIndexByDam(SumaList& list, int ageLow, int ageHigh, std::string_view code, int damBirthYear,
                    int kind, const SumaWaitPoll& poll);

// The person scan: kind 1 trainer, 2 sire, 3 owner, 4 breeder; 8 breeder and
// 9 sire also add the offspring records of the code (IncludeUnregistered is
// set to 1 for them), each key once.
enum SumaPersonKind : int {
  kPersonTrainer = 1,
  kPersonSire = 2,
  kPersonOwner = 3,
  kPersonBreeder = 4,
  kPersonBreederAll = 8,
  kPersonSireAll = 9,
};
void ScanIndexByPerson(SumaList& list, int kind, int code, int ageHigh, int ageLow);

// The siblings of a dam: `code` holds the dam's breeding number in
// characters 1..8 and her dam's in 9..16. For each birth year the first foal
// of the dam ends the year's search (index files first, then the offspring
// files); with `extended` and a dam's birth year above 0, a foal of the same
// dam's dam whose dam was born in that year counts too. A match ends its
// year even when the list refuses its horse. `poll` gets the wait text
// (ReadProgressText) after each block and part; a stop keeps what was added.
// Always false.
bool LoadDamOffspring(SumaList& list, std::string_view code, int ageLow, int damBirthYear, int ageHigh,
                      bool extended, const SumaWaitPoll& poll);

// The horses with a horse comment, birth years of ageLow..ageHigh (youngest
// first): every one with an empty word, else those whose comment contains
// it (MatchText with the case and regular-expression options). A pattern
// that cannot run stops the load with its message in *error. Gives the
// number added.
int LoadCommentHorses(SumaList& list, int ageLow, int ageHigh, std::string_view word, bool ignoreCase,
                      bool regex, std::string* error);

// The age window of a dam's siblings: from her third year to her 36th.
struct SumaAgeRange {
  int low = 0, high = 0;
};
SumaAgeRange SiblingAgeRange(int curYear, int damBirthYear);

// The window texts of a person's horses: "調教師"/"管理馬", "種牡馬"/"産駒",
// "馬主"/"所有馬", "生産者"/"生産馬" (empty for another kind).
std::string SumaPersonWord(int kind);
std::string SumaPersonHorseWord(int kind);
// person + " [name] の" + horses + " ( low歳～high歳 )"
std::string SumaPersonTitle(int kind, std::string_view name, int ageLow, int ageHigh);

}  // namespace zelq
