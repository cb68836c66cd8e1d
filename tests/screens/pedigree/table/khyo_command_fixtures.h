#pragma once
// What the tests of both pedigree tables' commands set up alike: an
// ancestor's name and numbers, and a command item looked up by name.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/sjis_literal.h"
#include "screens/pedigree/table/khyo_commands.h"

namespace zelq::test {

inline void SetSlot(KettoTable& t, int slot, const char8_t* name, std::string number = {},
                    std::string ketto = {}) {
  KettoSlot& s = t.ancestors[static_cast<size_t>(slot)];
  s.name = detail::SjisFromU8(name);
  s.hanshokuNo = std::move(number);
  s.kettoNo = std::move(ketto);
}

inline const KettoCommandItem* FindItem(const std::vector<KettoCommandItem>& items,
                                        std::string_view name) {
  auto it = std::find_if(items.begin(), items.end(),
                         [&](const KettoCommandItem& i) { return i.name == name; });
  return it == items.end() ? nullptr : &*it;
}

}  // namespace zelq::test
