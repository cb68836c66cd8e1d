// Special registrations: one text line per race in the week file of the
// race's date.
#include <vector>

#include "app/tvlm.h"
#include "foundation/data_paths.h"
#include "foundation/folder_ops.h"
#include "foundation/record_fields.h"
#include "foundation/text_files.h"
#include "store/sanku_files.h"
#include "store/store_file.h"

namespace zelq {

bool TVLM::EntJvTK(std::string_view record) {
  if (record.substr(0, 2) != "TK") return false;
  const std::string_view raceId = FieldView(record, kTkRaceIdAt, 16);
  if (raceId.size() != 16) return false;
  const std::string date(raceId.substr(2, 6));
  std::string path = FindTokuFile(date);
  if (path.empty()) path = TokuFilePath(date);
  if (path.empty()) return false;

  std::vector<std::string> lines;
  if (StatStoreFile(path).exists && !AppendFileToStrings(&lines, path, false)) return false;
  for (auto it = lines.begin(); it != lines.end(); ++it) {
    if (FieldView(*it, kTkRaceIdAt, 16) != raceId) continue;
    if (FieldView(record, 3, 8) <= FieldView(*it, 3, 8)) return true;
    lines.erase(it);
    break;
  }
  const int n = FieldToInt(record, kTkCountAt, 3);
  if (n < 1 || n > kTkMostHorses) return false;
  // A record cut short would store horses that were never delivered.
  const size_t size = kTkHeadSize + static_cast<size_t>(kTkHorseSize) * static_cast<size_t>(n);
  if (record.size() < size) return false;
  lines.emplace_back(record.substr(0, size));
  if (!ForceFolder(path.substr(0, path.rfind('/') + 1))) return false;
  return SaveStringsToFile(lines, path);
}

}  // namespace zelq
