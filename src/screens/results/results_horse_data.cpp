/*
 * Completes a runner's record with what a grid item needs. LoadItemData is the dispatcher: the
 * item number selects the loader for the horse master data or for the previous, next or latest
 * race, and afterwards a few texts are looked up and kept in the runner. The loaders come first
 * because the placed-horse texts use the run ids in the runner's Prev and Next data.
 * LoadHorseMasterData goes from the index entry to the raw record, decodes it and copies the
 * trimmed fields.
 */
#include "screens/results/results_horse_data.h"

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/cp932.h"
#include "foundation/day_numbers.h"
#include "foundation/race_keys.h"
#include "foundation/str_format.h"
#include "store/o_ud.h"
#include "screens/results/results_loader.h"

namespace zelq {

// Strips half-width blanks and the two-byte full-width blank in any mixture, one per pass. A
// single 0x20 can be cut without checking the byte before it, since it is never the second byte of
// a Shift-JIS character.
std::string WithoutTrailingBlanks(std::string_view s) {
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

// Returns a reference into the runner, so the runner must outlive its use, and the name is empty
// until the master data has been loaded. Any item not listed gets FMFName.
const std::string& PedigreeItemName(const SU_SD& r, int item) {
  const SuMasterData& m = r.Master;
  switch (item) {
    case 29: case 53: return m.FName;
    case 30: return m.MName;
    case 31: case 54: return m.MFName;
    case 213: return m.MMName;
    case 214: case 216: return m.MMFName;
    default: return m.FMFName;  // 215, 217
  }
}

// The added 2 lets a run up to two days short of full weeks count as full: 5 to 11 days give 1, 12
// days give 2, and 4 days give 0 and so -1.
int WeeksBetween(std::string_view earlier6, std::string_view later6) {
  const int weeks = (DateNumYymmdd(later6) - DateNumYymmdd(earlier6) + 2) / 7;
  return weeks < 1 ? -1 : weeks;
}

void LoadHorseMasterData(SU_SD& r) {
  if ((r.ExtraFlags & kExtraMaster) != 0) return;
  r.ExtraFlags |= kExtraMaster;
  TVLM& v = Vlm();
  // Works on a copy of the index entry; only a position found by the pedigree number is written
  // back, so later reads can skip that search.
  UmaIndexEntry entry = r.Horse;
  if (entry.UXPtr < 0) {
    v.FindHorseByPedigreeNo(entry);
    r.Horse.UXPtr = entry.UXPtr;
  }
  SuMasterData& m = r.Master;
  // Fetched by the horse's code before the record is read, so the sale texts are filled even when
  // the horse record cannot be found.
  m.SaleText = v.GetSaleText(r.Horse.UXCode.view(), 0, 0);
  if (!m.SaleText.empty()) m.SaleMarket = v.GetSaleText(r.Horse.UXCode.view(), 0, 4);
  std::string um;
  O_UD horse;
  // On failure the remaining fields keep the values they had, and the loaded bit stays set.
  if (entry.UXPtr < 0 || !v.ReadUmaRecord(entry, um) || !v.DecodeUmaRecord(um, horse)) return;
  m.BameiEng = horse.OUBameiEng;
  // Trimming follows the removal because the cut can expose a blank: "ABC (JPN)" becomes "ABC "
  // and then "ABC".
  const size_t jpn = m.BameiEng.find("(JPN)");
  if (jpn != std::string::npos) m.BameiEng.erase(jpn, 5);
  m.BameiEng = WithoutTrailingBlanks(m.BameiEng);
  m.FName = WithoutTrailingBlanks(horse.OUFName.view());
  m.MName = WithoutTrailingBlanks(horse.OUMName.view());
  m.MFName = WithoutTrailingBlanks(horse.OUMFName.view());
  m.MMName = WithoutTrailingBlanks(horse.OUMMName.view());
  m.FMFName = WithoutTrailingBlanks(horse.OUFMFName.view());
  m.MMFName = WithoutTrailingBlanks(horse.OUMMFName.view());
  m.MFCode = horse.OUMFCode;
  m.MMFCode = horse.OUMMFCode;
  m.FMFCode = horse.OUFMFCode;
  m.BrdrName = SjisCut(horse.OUBrdrName, 36);
  m.BrdrCode = horse.OUIndex.UXBrdrCode;
  m.Santi = WithoutTrailingBlanks(horse.OUSanti.view());
  // Keeps the fifth to eighth characters, so "20190314" gives "0314"; a shorter text gives an
  // empty birthday.
  m.Birthday = horse.OUBirthday.size() >= 8 ? horse.OUBirthday.str().substr(4, 4) : std::string();
  m.Keiro = horse.OUKeiro;
  // The order decides: OUMassyo of 1 gives 4 whatever the stable says, then stable 2 gives 2,
  // stable 1 gives 1 and the rest 3.
  m.Status = horse.OUMassyo == 1 ? 4 : horse.OUJraStable == 2 ? 2 : horse.OUJraStable == 1 ? 1 : 3;
  if (r.OwnerName.empty()) {
    r.OwnerName = horse.OUOwnrName;
    r.OwnerCode = horse.OUOwnrCode;
    // The owner file's name, at its published place.
    const std::string owner = v.GetOwnerRecord(horse.OUOwnrCode);
    // The name field ends at byte 145. A missing or shorter record leaves the name from the horse
    // record in place.
    if (owner.size() >= 81 + 64) r.OwnerName = ResultNoBlanks(std::string_view(owner).substr(81, 64));
  }
}

// An item in none of the groups loads nothing, so a new item that shows master or run data has to
// be added to the matching group.
void LoadItemData(const S_SD& sd, SU_SD& r, int item) {
  switch (item) {
    case 27: case 28: case 29: case 30: case 31: case 32: case 33: case 34: case 53: case 54: case 82:
    case 102: case 103: case 105: case 192: case 193: case 213: case 214: case 215: case 216: case 217:
      LoadHorseMasterData(r);
      break;
    case 61: case 62: case 63: case 78: case 100: case 109: case 137: case 146: case 147: case 158:
      LoadPrevRaceData(sd, r, false);
      break;
    case 64: case 65: case 66: case 67: case 68: case 70: case 77: case 135: case 144: case 152: case 153:
    case 157: case 163: case 164: case 167: case 168: case 169: case 170: case 171: case 194: case 195:
    case 196: case 197: case 198: case 199: case 200: case 201: case 211: case 218:
      LoadPrevRaceData(sd, r, true);
      break;
    case 84: case 85: case 86: case 94: case 101: case 138: case 148: case 149:
      LoadNextRaceData(sd, r, false);
      break;
    case 87: case 88: case 89: case 90: case 91: case 92: case 93: case 136: case 145: case 165: case 166:
    case 172: case 173: case 174: case 175: case 176: case 212: case 219:
      LoadNextRaceData(sd, r, true);
      break;
    case 116: case 117: case 118: case 125:
      LoadLatestRaceData(sd, r, false);
      break;
    case 119: case 120: case 121: case 122: case 123: case 124:
      LoadLatestRaceData(sd, r, true);
      break;
    default:
      break;
  }
  // Texts looked up once and kept with the runner.
  TVLM& v = Vlm();
  // An empty text means "not looked up yet". PlacedHorseText answers "-" when it finds nothing, so
  // a fruitless lookup is not repeated for each repaint.
  if (item == 144 && r.PrevPlaced.empty() && r.Prev.PrevId.size() == 18) {
    r.PrevPlaced = PlacedHorseText(r.Prev.PrevId, r.Horse.UXCode.view());
  } else if (item == 145 && r.NextPlaced.empty() && r.Next.NextId.size() == 18) {
    r.NextPlaced = PlacedHorseText(r.Next.NextId, r.Horse.UXCode.view());
  } else if (item == 104 && r.NameMeaning.empty()) {
    r.NameMeaning = v.GetUmaNameMeaning(r.Horse.UXCode.view(), 3, r.Horse.UXName.view());
    // The placeholder likewise marks the lookup as done.
    if (r.NameMeaning.empty()) r.NameMeaning = "--";
  }
}

// The name lies in up to 36 bytes from offset 10 of the block; a block of ten bytes or fewer gives
// "-".
std::string PlacedHorseText(std::string_view runnerId, std::string_view horseKey) {
  const std::string block = Vlm().GetRaceUmaItem(runnerId, horseKey, 0);
  const std::string name = block.size() > 10 ? StripSpaces(std::string_view(block).substr(10, 36), 36) : std::string();
  return name.empty() ? std::string("-") : name;
}

}  // namespace zelq
