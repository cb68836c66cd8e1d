#include "screens/results/results_horse_data.h"

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/day_numbers.h"
#include "foundation/race_keys.h"
#include "foundation/str_format.h"
#include "store/o_ud.h"
#include "screens/results/results_loader.h"
#include "userdata/marks_race.h"

namespace zelq {
namespace {

std::string HorseDataCut(std::string_view s, size_t n) {
  size_t end = 0;
  while (end < s.size()) {
    const size_t len = IsSjisLead(static_cast<unsigned char>(s[end])) ? 2 : 1;
    if (end + len > n) break;
    end += len;
  }
  return std::string(s.substr(0, end));
}

std::string HorseDataTrimmed(std::string_view s) {
  for (;;) {
    if (!s.empty() && s.back() == ' ') {
      s.remove_suffix(1);
    } else if (s.size() >= 2 && s.substr(s.size() - 2) == "\x81\x40") {
      s.remove_suffix(2);
    } else {
      return std::string(s);
    }
  }
}

}  // namespace

int WeeksBetween(std::string_view earlier6, std::string_view later6) {
  const int weeks = (DateNumYymmdd(later6) - DateNumYymmdd(earlier6) + 2) / 7;
  return weeks < 1 ? -1 : weeks;
}

void LoadHorseMasterData(SU_SD& r) {
  if ((r.ExtraFlags & kExtraMaster) != 0) return;
  r.ExtraFlags |= kExtraMaster;
  TVLM& v = Vlm();
  UmaIndexEntry entry = r.Horse;
  if (entry.UXPtr < 0) {
    v.FindHorseByPedigreeNo(entry);
    r.Horse.UXPtr = entry.UXPtr;
  }
  std::string um;
  O_UD horse;
  if (entry.UXPtr < 0 || !v.ReadUmaRecord(entry, um) || !v.DecodeUmaRecord(um, horse)) return;
  SuMasterData& m = r.Master;
  m.BameiEng = horse.OUBameiEng;
  const size_t jpn = m.BameiEng.find("(JPN)");
  if (jpn != std::string::npos) m.BameiEng.erase(jpn, 5);
  m.BameiEng = HorseDataTrimmed(m.BameiEng);
  m.FName = HorseDataTrimmed(horse.OUFName.view());
  m.MName = HorseDataTrimmed(horse.OUMName.view());
  m.MFName = HorseDataTrimmed(horse.OUMFName.view());
  m.MMName = HorseDataTrimmed(horse.OUMMName.view());
  m.FMFName = HorseDataTrimmed(horse.OUFMFName.view());
  m.MMFName = HorseDataTrimmed(horse.OUMMFName.view());
  m.MFCode = horse.OUMFCode;
  m.MMFCode = horse.OUMMFCode;
  m.FMFCode = horse.OUFMFCode;
  m.BrdrName = HorseDataCut(horse.OUBrdrName, 36);
  m.BrdrCode = horse.OUIndex.UXBrdrCode;
  m.Santi = HorseDataTrimmed(horse.OUSanti.view());
  m.Birthday = horse.OUBirthday.size() >= 8 ? horse.OUBirthday.str().substr(4, 4) : std::string();
  m.Keiro = horse.OUKeiro;
  m.Status = horse.OUMassyo == 1 ? 4 : horse.OUJraStable == 2 ? 2 : horse.OUJraStable == 1 ? 1 : 3;
  if (r.OwnerName.empty()) {
    r.OwnerName = horse.OUOwnrName;
    r.OwnerCode = horse.OUOwnrCode;
    // The owner file's name, at its published place.
    const std::string owner = v.GetOwnerRecord(horse.OUOwnrCode);
    if (owner.size() >= 81 + 64) r.OwnerName = ResultNoBlanks(std::string_view(owner).substr(81, 64));
  }
}

void LoadPrevRaceSummary(const S_SD& sd, SU_SD& r) {
  if ((r.ExtraFlags & kExtraPrevSummary) != 0) return;
  r.ExtraFlags |= kExtraPrevSummary;
  SuPrevSummary& p = r.Prev;
  std::string ids;
  Vlm().GetUmaRaceKeysBefore(sd.Date6(), r.Horse.UXCode.view(), ids);
  p.Career = static_cast<int>(ids.size() / 18);
  if (ids.size() >= 18) p.PrevId = ids.substr(0, 18);
  if (ids.size() >= 36) p.PrevId2 = ids.substr(18, 18);
  if (p.PrevId.size() == 18) {
    p.Interval = WeeksBetween(std::string_view(p.PrevId).substr(2, 6), sd.Date6());
    const std::string key = RaceIdToRaceKey(std::string_view(p.PrevId).substr(0, 16));
    for (int k = 1; k <= 3; ++k) p.RaceMarks[static_cast<size_t>(k - 1)] = GetRaceMark(key, k);
  } else {
    p.Interval = 0;
  }
}

void LoadItemData(const S_SD& sd, SU_SD& r, int item) {
  switch (item) {
    case 28: case 29: case 30: case 31: case 32: case 33: case 34: case 53: case 54: case 82: case 102:
    case 103: case 105: case 192: case 193: case 213: case 214: case 215: case 216: case 217: case 27:
      LoadHorseMasterData(r);
      break;
    case 61: case 62: case 63: case 78: case 100: case 109: case 137: case 146: case 147: case 158:
      LoadPrevRaceSummary(sd, r);
      break;
    default:
      break;
  }
}

}  // namespace zelq
