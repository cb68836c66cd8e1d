/*
 * Works out everything about an ancestor from its slot number and groups repeated ancestors into
 * crosses. Adding 1 to a slot gives a binary number whose length is the generation and whose lower
 * bits are the path of sires and dams, and the helpers rest on that. MarkCrosses writes the groups
 * into crossNo of the slots; CrossListText and MarkCrossesBetweenSides read them there, so marking
 * has to come first.
 */
#include "screens/pedigree/table/khyo_slots.h"

#include <cmath>
#include <cstdlib>

#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/width_convert.h"

namespace zelq {

// Counts the halvings of slot + 1 down to 1: slot 4 gives 5, 2, 1 and so generation 2.
int GenerationOfSlot(int slot) {
  int g = 0;
  for (int n = slot + 1; n > 1; n >>= 1) ++g;
  return g;
}

bool IsSireSide(int slot) {
  if (slot <= 0) return false;
  while (slot > 2) slot = (slot - 1) / 2;
  return slot == 1;
}

// Walks from the ancestor down to the subject, putting each step in front. Slot 9 gives n = 10, 5,
// 2, that is sire, dam, sire, and the text "父の母の父". Nine steps cover the ninth generation.
std::string RelationText(int slot) {
  if (slot <= 0) return SJ(u8"本馬");
  std::string text;
  int n = slot + 1;
  for (int step = 0; step < 9; ++step) {
    text = (n % 2 == 1 ? SJ(u8"母") : SJ(u8"父")) + text;
    n /= 2;
    if (n < 2) break;
    text = SJ(u8"の") + text;
  }
  return text;
}

bool IsKnown(const KettoSlot& slot) { return StrToIntZ(slot.hanshokuNo) != 0; }

// The view points into the slot's kettoNo and is void once that string changes.
std::string_view SlotUmaKey(const KettoSlot& slot) {
  const std::string_view k = slot.kettoNo;
  return k.size() > 2 ? k.substr(2, 8) : std::string_view();
}

bool IsRegisteredHorse(const KettoSlot& slot) { return StrToIntZ(SlotUmaKey(slot)) > 0; }

std::string ShownName(const KettoSlot& slot) {
  return slot.importClass == 3 ? "*" + slot.name : slot.name;
}

// Each unmarked slot looks for its breeding number elsewhere and shares a group with what it
// finds. Without `all`, if slots 3 and 5 hold the same horse they form a group, while its sire in
// slots 7 and 11 is skipped because both have that same child.
void MarkCrosses(KettoSlots& ancestors, bool all, bool malesOnly) {
  const int count = static_cast<int>(ancestors.size());
  for (KettoSlot& s : ancestors) s.crossNo = 0;
  uint16_t next = 1;
  for (int i = 1; i < count; ++i) {
    KettoSlot& si = ancestors[i];
    if (!IsKnown(si) || si.crossNo != 0 || (malesOnly && i % 2 == 0)) continue;
    const std::string childI = i > 2 ? ancestors[(i - 1) / 2].hanshokuNo : std::string();
    const bool sideI = IsSireSide(i);
    bool matched = false;
    for (int j = 1; j < count; ++j) {
      if (j == i) continue;
      if (!all && IsSireSide(j) == sideI) continue;
      if (ancestors[j].hanshokuNo != si.hanshokuNo) continue;
      // The same parent of a horse that is itself crossed: only that horse counts.
      if (!all && j > 2 && !matched && ancestors[(j - 1) / 2].hanshokuNo == childI) continue;
      if (ancestors[j].crossNo != 0) {
        si.crossNo = ancestors[j].crossNo;
      } else {
        ancestors[j].crossNo = next;
        matched = true;
      }
    }
    // The number moves on only when a group was really formed, so groups stay consecutive;
    // CrossListText stops at the first gap.
    if (matched) si.crossNo = next++;
  }
}

void MarkCrossesBetweenSides(KettoSlots& ancestors, bool malesOnly) {
  const int count = static_cast<int>(ancestors.size());
  for (int j = 1; j < count; ++j) {
    KettoSlot& sj = ancestors[j];
    // Groups already raised are passed over, so the offset is added once: group 3 becomes 10003
    // and stays there.
    if (!IsKnown(sj) || sj.crossNo == 0 || sj.crossNo > kKettoThisCross) continue;
    if (malesOnly && j % 2 == 0) continue;
    const std::string child = j > 2 ? ancestors[(j - 1) / 2].hanshokuNo : std::string();
    const bool side = IsSireSide(j);
    bool crossed = false;
    for (int k = 1; k < count; ++k) {
      if (IsSireSide(k) == side || ancestors[k].hanshokuNo != sj.hanshokuNo) continue;
      // The same parent and child on the other side: the child is the cross.
      if (k > 2 && !crossed && ancestors[(k - 1) / 2].hanshokuNo == child) continue;
      ancestors[k].crossNo = static_cast<uint16_t>(sj.crossNo + kKettoThisCross);
      crossed = true;
    }
    if (crossed) sj.crossNo = static_cast<uint16_t>(sj.crossNo + kKettoThisCross);
  }
}

std::string CrossStatusText(std::string_view sire, std::string_view dam) {
  if (dam.empty()) return std::string(sire) + SJ(u8" (父方)");
  if (sire.empty()) return std::string(dam) + SJ(u8" (母方)");
  return std::string(sire) + " x " + std::string(dam);
}

std::string CrossLineName(std::string_view name) {
  std::string line = FitBytes(name, 24);
  line.resize(24, ' ');
  return line;
}

// A share of 0.15625 comes in as 156250, becomes 1563 hundredths of a percent and prints as 15.63.
std::string BloodShareText(int32_t blood) {
  const long long hundredths = (std::llabs(blood) + 50) / 100;
  return StrFormat("%6.2f", (blood < 0 ? -1.0 : 1.0) * static_cast<double>(hundredths) / 100.0);
}

std::string CrossListText(const KettoSlots& ancestors, int maxGroups) {
  std::string out;
  const int count = static_cast<int>(ancestors.size());
  for (int n = 1; n <= maxGroups; ++n) {
    std::string sire, dam, name;
    double blood = 0;
    bool any = false;
    for (int j = 1; j < count; ++j) {
      if (ancestors[j].crossNo != n) continue;
      any = true;
      const int g = GenerationOfSlot(j);
      (IsSireSide(j) ? sire : dam) += std::to_string(g) + "+";
      // An ancestor in generation g gives 1/2^g: a 3 x 4 cross sums 1/8 and 1/16 to 18.75%.
      blood += 1.0 / static_cast<double>(1 << g);
      name = ancestors[j].name;
    }
    if (!any) break;
    if (!sire.empty()) sire.pop_back();
    if (!dam.empty()) dam.pop_back();
    std::string line = CrossLineName(name);
    line += BloodShareText(static_cast<int32_t>(std::llround(blood * 1000000))) + "%" + SJ(u8"　");
    line += CrossStatusText(sire, dam);
    if (!out.empty()) out += "\r\n";
    out += line;
  }
  return out;
}

std::string BuildCrossList(KettoSlots& ancestors, bool all, bool malesOnly) {
  // This overwrites the marks in the slots, so the narrower marking must be run again below when
  // `all` is off.
  MarkCrosses(ancestors, true, malesOnly);
  std::string text = CrossListText(ancestors, kKettoCrossListGroups);
  if (!all) MarkCrosses(ancestors, false, malesOnly);
  return text;
}

}  // namespace zelq
