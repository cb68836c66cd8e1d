#pragma once
// The lines of a horse-name list (a file, the clipboard or a dropped file) as
// the horse search list reads them: free text naming one horse a line, by a
// katakana name anywhere in the line or by a key at its start, with an
// optional virtual owner ("PO=") and the work data the load setting picks.
// Code page 932 throughout; positions are 0-based byte positions.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zelq {

// How a line names its horse.
enum class NameListLineKind { kSkip, kKey, kName };

// A key line: its key and what tag 3 of the work data removes.
struct NameListKey {
  std::string key;     // the leading digits, a 10-digit number cut to its last 8
  std::string digits;  // the digits as written
  std::string prefix;  // the id prefix ("UX", ...) written before them, or empty
  size_t end = 0;      // where the key's field ends
};

// Blank (empty, blanks only) and comment (";" first after blanks) lines are
// skipped; a line beginning with "UX" (any case) or "0000", or whose first
// six characters read as a number of 1000 or more, names a key; any other
// line names by katakana.
NameListLineKind NameListLineKindOf(std::string_view line);
// The key of a key line: the first field (up to a control character or the
// comma, trailing blanks dropped) without its id prefix.
NameListKey ScanNameListKey(std::string_view line);

// The next run of full-width katakana from `pos` (a run starts at a
// character whose lead byte is 0x83 and goes on while katakana or "ー"
// follow): its start and byte length; `pos` ends behind it. False when none
// is left.
bool NextKatakanaRun(std::string_view line, size_t& pos, size_t* start, size_t* length);
// The name a run is looked up by: a run of 4 to 18 bytes as it is, one of 20
// to 36 bytes by its first 18; empty (not looked up) otherwise.
std::string_view NameOfKatakanaRun(std::string_view run);

// Where the horse was found in its line, for the work data and the owner.
struct NameListHit {
  size_t end = 0;                  // behind the name's run or the key's field
  std::vector<std::string> forms;  // texts whose first occurrences tag 3 removes, in order
};
// The key forms tag 3 removes: the 10-digit number with the prefix the line
// wrote, as CSV ids write it and bare; the same for the 8-digit key.
NameListHit KeyHit(const NameListKey& key);

// The load settings of the work data, by the items of their menu.
enum NameListWorkKind : int {
  kWorkNone = 0,
  kWorkAfterName = 1,
  kWorkWholeLine = 2,
  kWorkLineButName = 3,
  kWorkNextCsvField = 4,
};
// The work data of the load setting (tag 1 to 4) for the horse of the hit;
// 0 or an unknown tag gives an empty text.
std::string NameListWorkData(std::string_view line, int tag, const NameListHit& hit);
// "[%4.4d] " of the 1-based line number, "[%6.6d] " in a list of 10000 lines
// or more.
std::string NameListLineNumber(int lineNo, size_t lineCount);
// The virtual owner behind the hit: blanks and one comma, then "PO=" (any
// case) and a text up to ",", ";" or a control character, trailing blanks
// dropped, cut to 18 bytes; empty when there is none.
std::string NameListOwner(std::string_view line, size_t end);

}  // namespace zelq
