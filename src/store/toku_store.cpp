// Special registrations: one text line per race in the week file of the
// race's date.
#include "foundation/data_paths.h"
#include "foundation/race_keys.h"
#include "foundation/record_fields.h"
#include "store/keyed_lines.h"
#include "store/sanku_files.h"
#include "store/store_state.h"
#include "store/text_record_files.h"

namespace zelq {
namespace {

std::string TokuRaceId(std::string_view line) { return FieldToStr(line, kTkRaceIdAt, 16); }

}  // namespace

bool BreedingPart::EntJvTK(std::string_view given) {
  const std::string_view record = RecordBody(given);
  if (record.substr(0, 2) != "TK") return false;
  const std::string raceId = TokuRaceId(record);
  if (raceId.size() != 16) return false;
  const std::string date = PartText(raceId, race_id::Date6);
  std::string path = FindTokuFile(date);
  if (path.empty()) path = TokuFilePath(date);
  if (path.empty()) return false;
  const int n = FieldToInt(record, kTkCountAt, 3);
  if (n < 1 || n > kTkMostHorses) return false;
  // A record cut short would store horses that were never delivered.
  const size_t size = kTkHeadSize + static_cast<size_t>(kTkHorseSize) * static_cast<size_t>(n);
  if (record.size() < size) return false;
  return StoreKeyedLine(path, record.substr(0, size), &TokuRaceId);
}

}  // namespace zelq
