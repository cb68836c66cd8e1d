/*
 * Answers which parent number the user has given for a horse, from two list files kept in memory.
 * Each public function goes to one of two static lists, and its Find or Horses first calls
 * Refresh, which compares the file's path, existence, size and time with those of the last read
 * and calls Reload only on a difference. The free Find returns 0 before touching a list when
 * corrections are off or the number is not positive.
 */
#include "store/ketto_corrections.h"

#include <unordered_map>
#include <vector>

#include "foundation/cp932.h"
#include "foundation/csv_fields.h"
#include "foundation/number_parse.h"
#include "foundation/str_format.h"
#include "foundation/text_files.h"
#include "foundation/text_trim.h"
#include "foundation/whole_file.h"
#include "store/store_state.h"

namespace zelq {
namespace {

// One list held in memory while its file stays as it was.
struct CorrectionList {
  explicit CorrectionList(const char* name) : fileName(name) {}
  const char* fileName;
  std::string path;
  FileStat stat;
  bool loaded = false;
  std::unordered_map<int, int> parents;
  std::vector<int> horses;  // in the order of their lines

  // Read again when the file changed.
  void Refresh() {
    const std::string p = Store().ProgramDir + fileName;
    const FileStat now = Store().files().Stat(SjisToPath(p));
    if (!loaded || p != path || now.exists != stat.exists || now.size != stat.size ||
        now.modifiedSeconds != stat.modifiedSeconds) {
      Reload(p, now);
    }
  }

  // The value 0 can stand for no correction because Reload stores only parents above 0.
  int Find(int number) {
    Refresh();
    const auto it = parents.find(number);
    return it == parents.end() ? 0 : it->second;
  }

  std::vector<std::string> Horses() {
    Refresh();
    std::vector<std::string> out;
    out.reserve(horses.size());
    for (int h : horses) out.push_back(StrFormat("%8.8d", h));
    return out;
  }

  void Reload(const std::string& p, const FileStat& now) {
    path = p;
    stat = now;
    // Set before the file is read, so a missing or unreadable list counts as loaded and empty, and
    // is not tried again until its path or file state changes.
    loaded = true;
    parents.clear();
    horses.clear();
    std::string text;
    if (!now.exists || !ReadWholeFile(Store().files(), SjisToPath(p), &text).ok()) return;
    std::vector<std::string> fields;
    for (const std::string& line : SplitTextLines(text)) {
      if (SplitCsvLine(line, fields) < 2) continue;
      const int horse = StrToIntZ(TrimView(fields[0])), parent = StrToIntZ(TrimView(fields[1]));
      // emplace leaves an existing horse alone and reports false, so the first line counts and
      // horses holds no number twice.
      if (horse > 0 && parent > 0 && parents.emplace(horse, parent).second) horses.push_back(horse);
    }
  }
};

int Find(CorrectionList& list, std::string_view number8) {
  if (Store().MainWindow.KettoCorrect != 1) return 0;
  const int number = StrToIntZ(TrimView(number8));
  return number > 0 ? list.Find(number) : 0;
}

CorrectionList& SireCorrections() {
  static CorrectionList sires{"VL_HCDF.LST"};
  return sires;
}

CorrectionList& DamCorrections() {
  static CorrectionList dams{"VL_HCDM.LST"};
  return dams;
}

}  // namespace

int FindKettoCorrectF(std::string_view number8) { return Find(SireCorrections(), number8); }
int FindKettoCorrectM(std::string_view number8) { return Find(DamCorrections(), number8); }
std::vector<std::string> KettoCorrectHorsesF() { return SireCorrections().Horses(); }
std::vector<std::string> KettoCorrectHorsesM() { return DamCorrections().Horses(); }

}  // namespace zelq
