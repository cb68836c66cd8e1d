// The file of a check list of names: loading, saving with the backups, and
// the lines that the file and the CSV export and import share.
#include <cstdlib>

#include "app/tvlm.h"
#include "foundation/csv_fields.h"
#include "foundation/number_parse.h"
#include "foundation/str_format.h"
#include "foundation/text_case.h"
#include "foundation/text_files.h"
#include "foundation/text_trim.h"
#include "foundation/cp932.h"
#include "userdata/check_lists_files.h"
#include "userdata/check_names.h"

namespace zelq {
namespace {

// The type of a type field, -1 when the line is to be dropped.
int ParseType(std::string_view field) {
  const std::string t = UpperCaseSjis(TrimView(field));
  if (t.empty()) return -1;
  int type = -1;
  // For a letter only the first character counts: "C" and "Cx" both give 2.
  if (t[0] >= 'A' && t[0] <= 'Z') type = t[0] - 'A';
  // Numbers are 1-based in the text: "07" gives 6, while "0" gives -1 and is dropped by the range
  // test below.
  if (t[0] >= '0' && t[0] <= '9') type = StrToIntZ(t) - 1;
  return type >= 0 && type < CheckNameList::kTypes ? type : -1;
}

// The inverse of ParseType for numbers: type 0 is written as "01,".
std::string TypeField(int type) { return StrFormat("%2.2d,", type + 1); }

}  // namespace

std::vector<std::string> CheckNameList::FileLines(int tag) const {
  std::vector<std::string> lines;
  if (tag == 0 || tag == 2) {
    for (int t = 0; t < kTypes; ++t) {
      if (!TrimView(titles[t]).empty()) lines.push_back(TypeField(t) + QuoteCsvFieldBlank("@T" + titles[t]));
      // A colour of 0 means none was set, so no line is written for it; 255 becomes "@C0000ff".
      if (colours[t] > 0) lines.push_back(TypeField(t) + StrFormat("@C%6.6x", colours[t]));
    }
  }
  if (tag == 0 || tag == 1) {
    for (int row = 1; row <= count(); ++row) {
      // Going through RowToIndex writes the names in the order the grid shows them, not the order
      // of storage.
      const CheckNameEntry& e = entries_[RowToIndex(row)];
      lines.push_back(TypeField(e.type) + QuoteCsvFieldBlank(e.name));
    }
  }
  return lines;
}

// True means "go on with the next line", so short lines, bad types and lines the tag excludes also
// return it; false can come only from Add. The "@" test comes before the name is used, so content
// starting with "@" is never stored as a name.
bool CheckNameList::TakeLine(std::string_view line, int tag, bool loading) {
  std::vector<std::string> f;
  if (SplitCsvLine(line, f) < 2) return true;
  const int type = ParseType(f[0]);
  if (type < 0) return true;
  const std::string& content = f[1];
  if (content.starts_with("@")) {
    if (tag == 1) return true;
    if (content.starts_with("@T")) titles[type] = content.substr(2);
    if (content.starts_with("@C")) {
      // The "$" prefix makes StrToIntZ read the digits as hexadecimal: "@C0000ff" becomes
      // "$0000ff", which is 255.
      std::string hex(1, '$');
      hex += std::string_view(content).substr(2);
      colours[type] = StrToIntZ(hex);
    }
    return true;
  }
  if (tag == 2) return true;
  if (!loading) return Add(content, type);
  const std::string name(TrimView(content));
  // The file's entries are taken as they are, one listed twice included.
  entries_.push_back({static_cast<uint8_t>(type), name});
  // The entry must already be pushed, because count() - 1 is then its index for both the name
  // lookup and the sort order.
  index_.emplace(name, count() - 1);
  order_.Added(count() - 1);
  return true;
}

void CheckNameList::Load() {
  const std::string name = FileName();
  std::string text;
  if (LoadListFile(name, &text, &fileKept_) == ListFileState::kRead) {
    Clear();
    // The file holds lines only for titles and colours that are set, so without this reset a type
    // missing from it would keep its earlier values.
    ResetTitles();
    drawSuppressed_ = true;
    for (const std::string& line : SplitTextLines(text)) TakeLine(line, 0, true);
    Resort();
    drawSuppressed_ = false;
  }
  LayOut();
  // Save compares against this number to decide whether the backups are rotated.
  countAtLoad_ = count();
}

bool CheckNameList::Save() {
  if (fileKept_) return true;
  const std::string name = FileName();
  const FileStat st = Vlm().files().Stat(SjisToPath(name));
  if (entries_.empty() && !st.exists) return true;
  const std::vector<std::string> lines = FileLines(0);
  // Backups move on before the file is overwritten, and only for a sizeable file and a real change
  // in length: with 50 names at load, 51 does not rotate them but 52 does.
  if (st.exists && st.size > 2000 && count() >= 10 && std::abs(count() - countAtLoad_) > 1) {
    RotateListBackups(name);
  }
  return SaveStringsToFile(lines, name);
}

}  // namespace zelq
