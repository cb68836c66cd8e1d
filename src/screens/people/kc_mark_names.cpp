// Marking persons by the names of a name list: a file or the clipboard's
// text, one name a line, CSV lines allowed.
#include <string>
#include <vector>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/clipboard.h"
#include "foundation/cp932.h"
#include "foundation/csv_fields.h"
#include "foundation/file_chooser.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "foundation/text_trim.h"
#include "screens/people/kc_list.h"

namespace zelq {

namespace {

// The line's name: its first field of 4 to 8 bytes, trimmed, that starts
// with a double-byte character; empty when there is none.
std::string_view KCNameOfLine(const std::vector<std::string>& fields) {
  for (const std::string& f : fields) {
    const std::string_view t = TrimView(f);
    if (t.size() >= 4 && t.size() <= 8 && IsSjisLead(static_cast<unsigned char>(t[0]))) return t;
  }
  return {};
}

}  // namespace

int KCList::MarkByNames(const std::vector<std::string>& lines) {
  if (chooser_) return 0;
  int marked = 0;
  std::vector<std::string> fields;
  for (const std::string& line : lines) {
    SplitCsvLine(line, fields);
    const std::string_view name = KCNameOfLine(fields);
    if (name.empty()) continue;
    const std::string wanted = StripSpaces(name, 36);
    for (const int i : visible_) {
      KCRecord& r = table()[static_cast<size_t>(i)];
      if (StripSpaces(r.KCName.view(), 36) != wanted) continue;
      r.KCFlags |= kKCFlagListMark;
      ++marked;
      break;
    }
  }
  return marked;
}

int KCList::MarkByNameFile() {
  if (chooser_) return 0;
  const std::string name = SelectFile(0, (kind_ == 0 ? SJ(u8"騎手") : SJ(u8"調教師")) + SJ(u8"名リストファイル選択"), true);
  if (name.empty()) return 0;
  std::vector<std::string> lines;
  if (!AppendFileToStrings(&lines, name, false)) {
    Shared().messenger().Show(SJ(u8"ファイル[ ") + name + SJ(u8" ]が開けません"));
    return 0;
  }
  return MarkByNames(lines);
}

int KCList::MarkByClipboard() {
  if (chooser_) return 0;
  std::string text;
  if (!Clipboard().GetText(&text)) return 0;
  std::vector<std::string> lines;
  for (std::string& line : SplitTextLines(NormalizeLineBreaks(text))) {
    if (!line.empty()) lines.push_back(std::move(line));
  }
  return MarkByNames(lines);
}

}  // namespace zelq
