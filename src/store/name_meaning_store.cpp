// Horse-name meanings: the HY writer and the look-up of a horse's meaning
// text for horse screens, lists and searches.

#include <algorithm>

#include "foundation/blank_text.h"
#include "foundation/data_paths.h"
#include "foundation/jv_layout.h"
#include "foundation/text_files.h"
#include "foundation/year_window.h"
#include "store/store_state.h"
#include "store/text_record_files.h"

namespace zelq {
namespace {

constexpr size_t kUnitsPerBlock = 128;
// Only the first half of the 36-byte name field is compared.
constexpr size_t kNameCompareBytes = 18;
constexpr int kShowMeaningAfterRename = 51;  // MAIN_WINDOW WindowFlag character

std::string_view HorseKeyOf(std::string_view line) {
  return line.size() >= kHyHorseKey + 8 ? line.substr(kHyHorseKey, 8) : std::string_view();
}

}  // namespace

bool TextRecordPart::EntJvHY(std::string_view record) {
  if (!record.starts_with("HY")) return false;
  const std::string_view body = RecordBody(record);
  // Stored lines have a fixed length and are read back by position.
  if (body.size() < kHyLineBytes) return false;
  const std::string_view line = body.substr(0, kHyLineBytes);
  const std::string_view key = HorseKeyOf(line);
  const std::string path = UmaNameOriginPath(key);
  if (path.empty()) return false;
  std::vector<std::string> lines;
  if (!ReadStoredLines(path, &lines)) return false;
  bool changed = false;
  const auto stored = std::find_if(lines.begin(), lines.end(),
                                   [&](const std::string& s) { return HorseKeyOf(s) == key; });
  if (stored != lines.end()) {
    // This holds for deletions too: one that is not newer leaves the stored line in place.
    if (!IsNewerRecord(line, *stored)) return true;
    lines.erase(stored);
    changed = true;
  }
  // Data kind '0' is a deletion: the old line is gone and none is added; with no old line the file
  // is not written.
  if (jv::DataKubunOf(line) != '0') {
    lines.emplace_back(line);
    changed = true;
  }
  if (changed && !SaveStringsToFile(lines, path)) return false;
  return true;
}

// Returns the first line of the horse that is not a deletion and passes the name filter, in the
// form `mode` asks for: 0 and 3 the meaning, 2 the name in brackets and the meaning, 4 the name, 5
// the make date and then as 3, anything else the whole line. Empty when nothing fits.
std::string TextRecordPart::GetUmaNameMeaning(std::string_view umaKey, int mode,
                                              std::string_view nameFilter) {
  if (umaKey.size() != 8 || FullYear(umaKey.substr(0, 2)) <= 1994) return {};
  const std::string path = UmaNameOriginPath(umaKey);
  std::string bytes;
  if (!ReadStoredFile(path, &bytes)) return {};
  const bool withDate = mode == 5;
  if (withDate) mode = 3;
  const std::string_view serial = umaKey.substr(2, 6);
  const std::string filter = StripSpaces(nameFilter, kNameCompareBytes);
  const std::string_view all(bytes);
  // A cut last line falls out of the division and is never looked at.
  const size_t units = all.size() / kHyUnitBytes;
  for (size_t u = 0; u < units; ++u) {
    const std::string_view unit = all.substr(u * kHyUnitBytes, kHyUnitBytes);
    if (!unit.starts_with("HY") || jv::DataKubunOf(unit) == '0' ||
        unit.substr(kHySerial, 6) != serial) {
      continue;
    }
    if (!nameFilter.empty() &&
        StripSpaces(unit.substr(kHyName, kNameCompareBytes), kNameCompareBytes) != filter) {
      // With the flag on, a meaning stored under another name is still given, and mode 2 puts that
      // name before it.
      if (mode == 3 && MainWindow.WindowFlag.IsOn(kShowMeaningAfterRename)) {
        mode = 2;
      } else {
        // The rest of this block of lines is passed over.
        u = (u / kUnitsPerBlock + 1) * kUnitsPerBlock - 1;
        continue;
      }
    }
    std::string result;
    switch (mode) {
      case 0: case 3: result = std::string(unit.substr(kHyMeaning, 64)); break;
      case 2:
        result = '[';
        result += StripSpaces(unit.substr(kHyName, 36), 36);
        result += "] ";
        result += StripSpaces(unit.substr(kHyMeaning, 64), 64);
        break;
      case 4: result = StripSpaces(unit.substr(kHyName, 36), 36); break;
      default: result = std::string(unit.substr(0, kHyLineBytes)); break;
    }
    if (withDate) result = std::string(jv::HeadView(unit).Text(jv::Head::MakeDate)) + result;
    // 72 is the 8 bytes of the date and the 64 of the meaning; mode 2 was stripped part by part
    // above.
    if (mode == 0 || mode == 3) result = StripSpaces(result, withDate ? 72 : 64);
    return result;
  }
  return {};
}

}  // namespace zelq
