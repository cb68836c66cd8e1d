/*
 * Loads the data a grid item needs for one runner, on first demand, and keeps it in the runner's
 * SU_SD. LoadItemData is the way in: it maps the item to the master, previous, next or latest run
 * loader, then fills a few looked-up texts that may depend on what was just loaded.
 * LoadHorseMasterData marks the runner in ExtraFlags so that its work is done once. Cell code
 * reads the stored fields directly, so LoadItemData has to run for an item before its cell is
 * filled.
 */
#include "screens/results/race/results_horse_data.h"

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/cp932.h"
#include "foundation/day_numbers.h"
#include "foundation/race_keys.h"
#include "foundation/str_format.h"
#include "screens/results/race/results_items.h"
#include "store/o_ud.h"
#include "screens/results/race/results_loader.h"

namespace zelq {

// Strips ASCII blanks and the two-byte CP932 full-width blank (81 40) in any mixture, looping
// because removing one kind can bare the other. A text of blanks alone comes back empty.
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

// Returns a reference into r.Master, valid only as long as the runner. A type item shares the name
// of its ancestor's item. Any item not listed gets FMFName, so callers must pass pedigree items
// only.
const std::string& PedigreeItemName(const SU_SD& r, int item) {
  const SuMasterData& m = r.Master;
  switch (item) {
    case kResultSire: case kResultSireType: return m.FName;
    case kResultDam: return m.MName;
    case kResultDamSire: case kResultDamSireType: return m.MFName;
    case kResultDamDam: return m.MMName;
    case kResultDamDamSire: case kResultDamDamSireType: return m.MMFName;
    default: return m.FMFName;  // 215, 217
  }
}

int WeeksBetween(std::string_view earlier6, std::string_view later6) {
  // Adding 2 lets a gap up to two days short of full weeks count as complete: 5 days give 7 / 7 =
  // 1 and 19 days give 21 / 7 = 3. With 4 days the result is 0, returned as -1, as are dates in
  // reverse order.
  const int weeks = (DateNumYymmdd(later6) - DateNumYymmdd(earlier6) + 2) / 7;
  return weeks < 1 ? -1 : weeks;
}

void LoadHorseMasterData(SU_SD& r) {
  if ((r.ExtraFlags & kExtraMaster) != 0) return;
  // Set before any reading, so a horse whose record can't be read is not looked up again for every
  // cell.
  r.ExtraFlags |= kExtraMaster;
  TVLM& v = Vlm();
  // The search works on a copy; only the record pointer is taken back into the runner.
  UmaIndexEntry entry = r.Horse;
  if (entry.UXPtr < 0) {
    v.FindHorseByPedigreeNo(entry);
    r.Horse.UXPtr = entry.UXPtr;
  }
  SuMasterData& m = r.Master;
  // Read ahead of the record check below, so a horse without a master record still gets its sale
  // data.
  m.SaleText = v.GetSaleText(r.Horse.UXCode.view(), 0, 0);
  if (!m.SaleText.empty()) m.SaleMarket = v.GetSaleText(r.Horse.UXCode.view(), 0, 4);
  std::string um;
  O_UD horse;
  // The order of the tests matters: reading needs a found pointer, and decoding needs the text
  // just read. On failure the remaining fields keep their defaults.
  if (entry.UXPtr < 0 || !v.ReadUmaRecord(entry, um) || !v.DecodeUmaRecord(um, horse)) return;
  m.BameiEng = horse.OUBameiEng;
  // Cut before the blanks are stripped, because a blank in front of "(JPN)" becomes trailing only
  // then.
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
  // Keeps month and day only: "20210315" becomes "0315", and a shorter date gives an empty text.
  m.Birthday = horse.OUBirthday.size() >= 8 ? horse.OUBirthday.str().substr(4, 4) : std::string();
  m.Keiro = horse.OUKeiro;
  // Retirement is tested first and so overrides whatever the stable code says.
  m.Status = horse.OUMassyo == 1            ? kSuRetired
             : horse.OUJraStable == 2 ? kSuNotInTraining
             : horse.OUJraStable == 1 ? kSuInTraining
                                      : kSuStatusOther;
  // An owner already present is kept together with its code; the horse record only fills a gap.
  if (r.OwnerName.empty()) {
    r.OwnerName = horse.OUOwnrName;
    r.OwnerCode = horse.OUOwnrCode;
    // The owner file's name, at its published place.
    const std::string owner = v.GetOwnerRecord(horse.OUOwnrCode);
    // The name field ends at 81 + 64 = 145 bytes; with a shorter record the name from the horse
    // record stays.
    if (owner.size() >= 81 + 64) r.OwnerName = ResultNoBlanks(std::string_view(owner).substr(81, 64));
  }
}

void LoadItemData(const S_SD& sd, SU_SD& r, int item) {
  switch (item) {
    case kResultOwner: case kResultBreeder: case kResultSire: case kResultDam: case kResultDamSire:
    case kResultColour: case kResultBirthPlace: case kResultBirthday: case kResultSireType:
    case kResultDamSireType: case kResultState:
    case kResultMarketPrice: case kResultMarket: case kResultRomanName: case kResultAgeKinryo:
    case kResultAgeKinryoDiff: case kResultDamDam: case kResultDamDamSire: case kResultSireDamSire:
    case kResultDamDamSireType: case kResultSireDamSireType:
      LoadHorseMasterData(r);
      break;
    case kResultInterval: case kResultPrevDate: case kResultPrevPlace: case kResultPrevRaceIdNew:
    case kResultPrevRaceMark1: case kResultCareer: case kResultPrevRaceComment:
    case kResultPrevRaceMark2: case kResultPrevRaceMark3: case kResultPrevInterval:
      LoadPrevRaceData(sd, r, false);
      break;
    case kResultPrevRaceName: case kResultPrevDistance: case kResultPrevChakujun:
    case kResultPrevNinki: case kResultPrevDecisiveMove: case kResultPrevClass:
    case kResultPrevJockey: case kResultPrevWinOdds: case kResultPrevOpponent:
    case kResultFirstAfterTransfer: case kResultFirstAfterGelding:
    case kResultPrevLast3fRank: case kResultPrevCourseMark: case kResultPrevCourseGroup:
    case kResultPrevWaku: case kResultPrevUmaban: case kResultPrevRunners: case kResultPrevPassing:
    case kResultPrevHosei9: case kResultPrevHorseMark1: case kResultPrevHorseMark2:
    case kResultPrevHorseMark3: case kResultPrevHorseMark4: case kResultPrevHorseMark5:
    case kResultPrevHorseMark6: case kResultPrevHorseMark7: case kResultPrevHorseMark8:
    case kResultPrevJockeyCheckType: case kResultPrevHoseiTime:
      // The last argument is true for items that need more than the run's basic data, such as its
      // jockey or odds; the next and latest runs work the same way.
      LoadPrevRaceData(sd, r, true);
      break;
    case kResultNextInterval: case kResultNextDate: case kResultNextPlace:
    case kResultNextRaceIdNew: case kResultNextRaceMark1: case kResultNextRaceComment:
    case kResultNextRaceMark2: case kResultNextRaceMark3:
      LoadNextRaceData(sd, r, false);
      break;
    case kResultNextRaceName: case kResultNextDistance: case kResultNextChakujun:
    case kResultNextNinki: case kResultNextDecisiveMove: case kResultNextClass:
    case kResultNextJockey: case kResultNextWinOdds: case kResultNextOpponent:
    case kResultNextCourseMark: case kResultNextCourseGroup:
    case kResultNextWaku: case kResultNextUmaban: case kResultNextRunners: case kResultNextPassing:
    case kResultNextHosei9: case kResultNextJockeyCheckType: case kResultNextHoseiTime:
      LoadNextRaceData(sd, r, true);
      break;
    case kResultLatestInterval: case kResultLatestDate: case kResultLatestPlace:
    case kResultLatestRaceIdNew:
      LoadLatestRaceData(sd, r, false);
      break;
    case kResultLatestRaceName: case kResultLatestDistance: case kResultLatestChakujun:
    case kResultLatestNinki: case kResultLatestClass: case kResultLatestJockey:
      LoadLatestRaceData(sd, r, true);
      break;
    default:
      break;
  }
  // Texts looked up once and kept with the runner.
  TVLM& v = Vlm();
  // Must follow the switch, since the loaders there supply the run ids. The empty test avoids a
  // second lookup, and an id that isn't 18 characters long leaves the text empty.
  if (item == 144 && r.PrevPlaced.empty() && r.Prev.PrevId.size() == 18) {
    r.PrevPlaced = PlacedHorseText(r.Prev.PrevId, r.Horse.UXCode.view());
  } else if (item == 145 && r.NextPlaced.empty() && r.Next.NextId.size() == 18) {
    r.NextPlaced = PlacedHorseText(r.Next.NextId, r.Horse.UXCode.view());
  } else if (item == 104 && r.NameMeaning.empty()) {
    r.NameMeaning = v.GetUmaNameMeaning(r.Horse.UXCode.view(), 3, r.Horse.UXName.view());
    // The placeholder makes the empty test fail next time, so a horse without a meaning is looked
    // up only once.
    if (r.NameMeaning.empty()) r.NameMeaning = "--";
  }
}

// Returns "-" rather than an empty text when no name is found, which also stops LoadItemData from
// repeating the lookup.
std::string PlacedHorseText(std::string_view runnerId, std::string_view horseKey) {
  const std::string block = Vlm().GetRaceUmaItem(runnerId, horseKey, 0);
  // The size test comes first because substr throws when the start lies beyond the end of the
  // block.
  const std::string name = block.size() > 10 ? StripSpaces(std::string_view(block).substr(10, 36), 36) : std::string();
  return name.empty() ? std::string("-") : name;
}

}  // namespace zelq
