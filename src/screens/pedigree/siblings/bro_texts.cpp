// Texts of the sibling search's slots (bro_list.h): the record texts of the
// grids and the lists, a slot's display name and the age columns' titles.
#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/width_convert.h"
#include "screens/pedigree/siblings/bro_list.h"

namespace zelq {

// Turns slots into the texts shown for them: results and prize money by mode, a name with
// fallbacks, and year and age titles. Slots and ages are tied by a fixed offset of two, slot 0
// being the two-year-olds of the current year, so the titles move with CurYear.
std::string BroList::RecordText(const UmaIndexEntry& slot, int mode) {
  if (TrimBlanks(slot.UXName.view()).empty()) return {};
  const auto& d = slot.UXDosu;
  const int total = d[0] + d[1] + d[2] + d[3];
  std::string t;
  if (mode == 0 || mode == 1) {
    t = total > 0 ? StrFormat("%2d-%2d-%2d-%2d", d[0], d[1], d[2], d[3]) : SJ(u8" (未出走)  ");
    if (mode == 0) t += " ";
    // Counts of 3, 2, 1 and 6 read " 3- 2- 1- 6", and mode 1 adds "/ 12".
    if (mode == 1) t += total > 0 ? StrFormat("/%3d", total) : std::string("    ");
  }
  if (mode == 0 || (mode == 2 && total > 0))
    t += StrFormat("%7d/%6d", slot.UXHonsho, slot.UXShutoku);
  if (mode == 2 && total == 0) t = SJ(u8" (未出走)     ");
  return t;
}

std::string BroList::SlotDisplayName(int r, int k) const {
  if (r < 0 || r >= Count() || k < 0 || k >= kBroSlots) return {};
  const TBrotherListTable& row = Row(r);
  const UmaIndexEntry& slot = row.slots[static_cast<size_t>(k)];
  std::string name(TrimBlanks(slot.UXName.view()));
  if (!name.empty()) return name;
  const std::string key = slot.UXCode.str();
  // A nameless foal is called after its dam and birth year: code 21104567 ends in 21. Without a
  // dam's name the whole code stands in brackets.
  if (!TrimBlanks(row.damName).empty()) {
    return std::string(TrimBlanks(ZenkakuToHankaku(row.damName))) + SJ(u8"の") + key.substr(0, 2);
  }
  return "(" + key + ")";
}

int BroSlotBirthYear(int k) { return Vlm().CurYear - k - 2; }

std::string BroAgeHeader(int age) {
  return StrFormat(SJ(u8"%4.4d年産 (%1d歳)").c_str(), Vlm().CurYear - age, age);
}

std::string BroSlotYearAge(int k) {
  return StrFormat(SJ(u8"%4.4d年/%2d歳").c_str(), BroSlotBirthYear(k), k + 2);
}

}  // namespace zelq
