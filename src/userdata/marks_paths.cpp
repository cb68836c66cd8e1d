/*
 * Builds file names from a checked key and the folders of the application state, without touching
 * the disk. A refused key or set comes back as an empty name, which callers have to rule out
 * before they open or save anything.
 */
#include "userdata/marks_paths.h"

#include "app/tvlm.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/year_window.h"
#include "userdata/marks_layout.h"

namespace zelq {
namespace {

// Racecourse letter of the first two characters ("？" for codes not 01-10).
std::string MeetingFilePart(std::string_view raceKey) {
  std::string part(PartOf(raceKey, race_key::YearKaiji));
  part += PlaceLetter(StrToIntZ(PartOf(raceKey, race_key::Place)));
  return part;
}

// Exactly 8 characters are asked for because the whole key becomes part of the pre-draw file
// names.
bool IsMarksRaceKey8(std::string_view raceKey) {
  return raceKey.size() == 8 && IsRaceKey(raceKey);
}

}  // namespace

std::string UmaMarkFolder(int set) {
  if (set < 0 || set > marks::kMarkSets) return {};
  std::string folder = Vlm().PersonalDataFolder;
  if (set >= 2) folder += "UmaMark" + std::to_string(set) + "/";
  return folder;
}

std::string UmaMarkFileName(std::string_view raceKey, int set) {
  const std::string folder = UmaMarkFolder(set);
  if (folder.empty() || raceKey.size() < 6 || !IsRaceKey(raceKey)) return {};
  return folder + "UM" + MeetingFilePart(raceKey) + ".DAT";
}

std::string RaceMarkFolder(int kind) {
  if (kind == 0 || kind == 1) return Vlm().PersonalDataFolder;
  if (kind == 2 || kind == 3) return Vlm().PersonalDataFolder + "RMark" + std::to_string(kind) + "/";
  return {};
}

std::string RaceMarkFileName(std::string_view raceKey, int kind) {
  // Race marks of kind 1 sit in the first 6 bytes of each horse-mark record, so kind 1 shares the
  // file of horse-mark set 1.
  if (kind != 2 && kind != 3) return UmaMarkFileName(raceKey, kind);
  if (raceKey.size() < 6 || !IsRaceKey(raceKey)) return {};
  return RaceMarkFolder(kind) + "RM" + MeetingFilePart(raceKey) + ".DAT";
}

std::string VdumMarkFileName(std::string_view raceKey, int set) {
  if (!IsMarksRaceKey8(raceKey)) return {};
  std::string name = Vlm().RtDataDir + "TEMP_VDUM/" + std::string(raceKey);
  if (set >= 2) name += std::to_string(set);
  return name + ".DAT";
}

std::string VdumCommentFileName(std::string_view raceKey) {
  if (!IsMarksRaceKey8(raceKey)) return {};
  return Vlm().RtDataDir + "TEMP_VDUM/DC" + std::string(raceKey) + ".DAT";
}

std::string TkMarkFileName(std::string_view raceKey, int set) {
  // SetTkUmaMark passes the full 31-character registration key, so only the first 8 characters are
  // judged; the size test comes before PartOf cuts them.
  if (raceKey.size() < 8 || !IsMarksRaceKey8(PartOf(raceKey, race_key::Race))) return {};
  std::string name = Vlm().PersonalDataFolder + "TK_MARK";
  if (set >= 2 && set <= marks::kMarkSets) name += std::to_string(set);
  // The races of one day share a file, which lets GetTkUmaMarkByKey find a registration under a
  // changed race number.
  return name + "/" + FullYearStr(PartOf(raceKey, race_key::Year2)) + "/TM" +
         std::string(PartOf(raceKey, race_key::Meeting)) + ".DAT";
}

}  // namespace zelq
