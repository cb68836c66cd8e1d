#pragma once
// The ancestors of a pedigree table and their crosses. Slot 0 is the
// subject; the sire of slot k is slot 2k+1, its dam 2k+2, so generation g
// holds slots 2^g-1 to 2^(g+1)-2. The routines take the number of
// generations from the size of the slot array, so the five- and the
// nine-generation tables share them. Texts are code page 932.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zelq {

struct KettoSlot {
  std::string hanshokuNo;  // breeding number, at most 8 characters
  std::string kettoNo;     // pedigree registration number, 10 characters
  std::string name;        // at most 36 bytes
  std::string latinName;   // at most 36 bytes
  std::string birthplace;  // at most 12 bytes
  uint16_t birthYear = 0;  // 0 unknown
  char breedCode = '\0';
  uint8_t coatCode = 0;
  uint8_t importClass = 0;  // 3 puts "*" before the name
  uint16_t crossNo = 0;     // 0 no cross, else the cross group
};

using KettoSlots = std::vector<KettoSlot>;

// Slots of a table of that many generations (5: 63, 9: 1023).
constexpr int KettoSlotCount(int generations) { return (2 << generations) - 1; }
inline constexpr int kKettoGenerations = 5;
inline constexpr int kKettoSlotCount = KettoSlotCount(kKettoGenerations);

// 0 for slot 0, else the generation of the slot.
int GenerationOfSlot(int slot);
// The slot lies in the sire's half (walking towards the subject reaches
// slot 1); false for slot 0 and for the dam's half.
bool IsSireSide(int slot);
// The names the nine-generation table uses for the same two rules.
inline int SlotGeneration(int slot) { return GenerationOfSlot(slot); }
inline bool IsSireSideX(int slot) { return IsSireSide(slot); }
// The sex of a slot: the subject's for slot 0, else 1 for an odd (sire)
// slot and 2 for an even (dam) slot.
inline int SlotSex(int slot, int subjectSex) {
  return slot == 0 ? subjectSex : (slot % 2 == 1 ? 1 : 2);
}
// How the ancestor is related to the subject: "本馬", "父の父", "母の父の母".
std::string RelationText(int slot);

// The slot's breeding number parses to a number other than 0.
bool IsKnown(const KettoSlot& slot);
// Characters 3-10 of the pedigree number parse to a number above 0.
bool IsRegisteredHorse(const KettoSlot& slot);
// The horse key of a registered ancestor (characters 3-10 of kettoNo).
std::string_view SlotUmaKey(const KettoSlot& slot);
// The name as shown: "*" in front for import class 3.
std::string ShownName(const KettoSlot& slot);

// Gives every slot its cross group. With `all` every repeated ancestor is a
// cross (also within one side and the ancestors of a crossed horse); without
// it only the topmost repeats between the sire's and the dam's side. With
// `malesOnly` no even slot (a mare) is ever marked.
void MarkCrosses(KettoSlots& ancestors, bool all, bool malesOnly);

// The nine-generation table's second pass after MarkCrosses with `all`: an
// ancestor found on both sides has kKettoThisCross added to its group on
// every slot where it is the topmost common ancestor (not where it only
// repeats as the parent of a horse that is itself crossed the same way).
inline constexpr uint16_t kKettoThisCross = 10000;
void MarkCrossesBetweenSides(KettoSlots& ancestors, bool malesOnly);

// A cross's status from the generations of each side ("4+5", "4"):
// "4+5 x 4", "4+5 (父方)", "4 (母方)".
std::string CrossStatusText(std::string_view sire, std::string_view dam);
// A cross list line's name: padded with blanks or cut to 24 bytes.
std::string CrossLineName(std::string_view name);

// "%6.2f" of a blood share in millionths, halves rounded away from zero
// (the plain format would round 15.625 down by its binary value).
std::string BloodShareText(int32_t blood);

// The cross list of the groups MarkCrosses gave, up to `maxGroups`: per
// line the name padded to 24 bytes, the blood share "%6.2f%%　" and the
// generations ("3 x 3+4", "4+4 (父方)", "2 (母方)"), joined by CR LF.
std::string CrossListText(const KettoSlots& ancestors, int maxGroups);

// The five-generation table's list: all crosses marked for the text, then
// the marks of the current mode (`all`) again.
inline constexpr int kKettoCrossListGroups = 30;
std::string BuildCrossList(KettoSlots& ancestors, bool all, bool malesOnly);

}  // namespace zelq
