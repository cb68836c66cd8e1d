/*
 * Cleans single lines of a name list and then judges whether the resulting entry can be a horse's
 * name.
 */
#include "screens/pedigree/name_list_lines.h"

#include "foundation/blank_text.h"
#include "foundation/csv_fields.h"
#include "foundation/katakana_words.h"
#include "foundation/text_case.h"
#include "foundation/width_convert.h"

namespace zelq {

std::string NameListLine(std::string_view line) {
  std::string entry(TrimBlanks(line));
  if (entry.starts_with('"')) {
    size_t pos = 1;
    std::string field;
    ScanCsvField(entry, pos, field);
    entry = std::string(TrimBlanks(field));
  }
  // Tested after unquoting, so a ";" at the start of a quoted field drops the line as well.
  if (entry.starts_with(';')) entry.clear();
  return entry;
}

bool NameListNamesAHorse(std::string_view entry) {
  if (IsKatakanaWord(ExtractKatakanaRun(entry))) return true;
  return StartsWithAsciiLetter(TrimBlanks(ZenkakuToHankaku(entry)));
}

}  // namespace zelq
