/*
 * Takes apart the lines of a text list that names horses by key or by katakana name. A line is
 * first classed; a key line is then scanned into prefix and digits, a name line searched for
 * katakana runs. The end of what was found is the starting point for the line's further data and
 * its owner. The foundation scanners use 1-based positions, while starts and ends handed out here
 * are 0-based offsets, hence the steps of 1 between them.
 */
#include "screens/horse/search/suma_name_list.h"

#include "foundation/cp932.h"
#include "foundation/csv_fields.h"
#include "foundation/katakana_words.h"
#include "foundation/number_parse.h"
#include "foundation/output_ids.h"
#include "foundation/small_utils.h"
#include "foundation/str_format.h"
#include "foundation/text_case.h"
#include "foundation/text_scan.h"
#include "foundation/text_trim.h"

namespace zelq {

namespace {

// Lead byte of the full-width katakana in code page 932.
constexpr unsigned char kNameListKanaLead = 0x83;
constexpr size_t kNameListShortestName = 4;   // two characters
constexpr size_t kNameListNameBytes = 18;     // what a lookup compares
constexpr size_t kNameListLongestRun = 36;    // a longer run is no name
constexpr int kNameListKeyNumberFrom = 1000;  // first six characters reading this much name a key
constexpr size_t kNameListKeyNumberChars = 6;
constexpr size_t kNameListPedigreeDigits = 10;
constexpr int kNameListOwnerBytes = 18;
constexpr size_t kNameListWideNumbersFrom = 10000;

bool ListKatakanaAt(std::string_view s, size_t i) {
  return i + 1 < s.size() && IsKatakanaChar(ByteAt(s, i), ByteAt(s, i + 1));
}

// The line from its first character that is not a blank, as a 1-based
// scan position.
size_t ListLineStart(std::string_view line) {
  // For a blank line the result lies beyond its end, which callers must test before using it.
  size_t pos = 1;
  SkipBlanks(line, pos);
  return pos;
}

void EraseFirstText(std::string& text, std::string_view what) {
  if (what.empty()) return;
  const size_t at = text.find(what);
  if (at != std::string::npos) text.erase(at, what.size());
}

}  // namespace

NameListLineKind NameListLineKindOf(std::string_view line) {
  const size_t pos = ListLineStart(line);
  if (pos > line.size()) return NameListLineKind::kSkip;
  const std::string_view rest = line.substr(pos - 1);
  if (rest.front() == ';') return NameListLineKind::kSkip;
  // "0000" needs its own test: 00001234 reads as 12 in its first six characters, below 1000. A
  // small number such as 12 before a name leaves the line a name line.
  if (StartsWithCI(rest, "UX") || rest.starts_with("0000") ||
      StrToIntZ(rest.substr(0, kNameListKeyNumberChars)) >= kNameListKeyNumberFrom) {
    return NameListLineKind::kKey;
  }
  return NameListLineKind::kName;
}

NameListKey ScanNameListKey(std::string_view line) {
  NameListKey k;
  size_t pos = ListLineStart(line);
  const std::string field = ScanField(line, pos);
  k.end = pos - 1;
  const std::string_view bare = StripIdPrefix(field);
  // The prefix is kept as the line spells it, so that KeyHit can find it again.
  k.prefix = field.substr(0, field.size() - bare.size());
  k.digits = LeadingDigits(bare);
  // Ten digits are a full pedigree number, whose key drops the first two: 2015104567 becomes
  // 15104567. Other lengths stay as they are.
  k.key = k.digits.size() == kNameListPedigreeDigits ? k.digits.substr(2) : k.digits;
  return k;
}

// `pos` is a 0-based offset that moves past each run, so repeated calls walk through the line. It
// must start on a character boundary: whole characters are stepped over, lest a second byte 0x83
// be taken for a lead byte. When no run is left, `start` and `length` stay unset.
bool NextKatakanaRun(std::string_view line, size_t& pos, size_t* start, size_t* length) {
  size_t i = pos;
  // A run must open with the lead byte 0x83; other characters that IsKatakanaChar accepts can
  // continue it but not begin it.
  while (i < line.size() && !(ByteAt(line, i) == kNameListKanaLead && ListKatakanaAt(line, i))) {
    i += SjisCharLen(line, i);
  }
  if (i >= line.size()) {
    pos = line.size();
    return false;
  }
  size_t end = i;
  while (ListKatakanaAt(line, end)) end += 2;
  *start = i;
  *length = end - i;
  pos = end;
  return true;
}

// A run of 24 bytes gives its first 18, nine characters; one of 2 or 40 bytes gives an empty name.
std::string_view NameOfKatakanaRun(std::string_view run) {
  if (run.size() < kNameListShortestName || run.size() > kNameListLongestRun) return {};
  return run.size() > kNameListNameBytes ? run.substr(0, kNameListNameBytes) : run;
}

NameListHit KeyHit(const NameListKey& key) {
  NameListHit hit;
  hit.end = key.end;
  // The order matters to kWorkLineButName, which erases the forms in turn: the long number goes
  // before the short and the prefixed form before the bare, or "20" or the prefix would be left
  // behind.
  for (const std::string& id :
       {key.digits.size() == kNameListPedigreeDigits ? key.digits : std::string(), key.key}) {
    if (id.empty()) continue;
    // The line's own prefix goes with its id whatever the output switch says.
    if (!key.prefix.empty()) hit.forms.push_back(key.prefix + id);
    hit.forms.push_back(UmaIdForCsv(id));
    hit.forms.push_back(id);
  }
  return hit;
}

std::string NameListWorkData(std::string_view line, int tag, const NameListHit& hit) {
  // Clamped because substr throws for a start beyond the line.
  const size_t end = hit.end < line.size() ? hit.end : line.size();
  switch (tag) {
    case kWorkAfterName:
      return std::string(TrimView(line.substr(end)));
    case kWorkWholeLine:
      return std::string(TrimView(line));
    case kWorkLineButName: {
      std::string rest(line);
      for (const std::string& form : hit.forms) EraseFirstText(rest, form);
      return std::string(TrimView(rest));
    }
    case kWorkNextCsvField: {
      size_t pos = end + 1;
      // One comma after the name is the separator; unless it is passed, the scan would start on it
      // instead of on the next field.
      if (SkipBlanks(line, pos) == ',') ++pos;
      std::string field;
      ScanCsvField(line, pos, field);
      return field;
    }
    default:
      return {};
  }
}

std::string NameListLineNumber(int lineNo, size_t lineCount) {
  return lineCount >= kNameListWideNumbersFrom ? StrFormat("[%6.6d] ", lineNo)
                                               : StrFormat("[%4.4d] ", lineNo);
}

std::string NameListOwner(std::string_view line, size_t end) {
  size_t pos = end + 1;
  if (SkipBlanks(line, pos) == ',') {
    ++pos;
    SkipBlanks(line, pos);
  }
  // The owner is taken only right after the name, with blanks and one comma allowed between. The
  // length test keeps substr within the line.
  if (pos > line.size() || !StartsWithCI(line.substr(pos - 1), "PO=")) return {};
  pos += 3;
  const std::string owner = ScanListToken(line, pos);
  return owner.empty() ? std::string() : LeftBytes(owner, kNameListOwnerBytes);
}

}  // namespace zelq
