// The fixed item lists of the built-in tabs, the default items of the
// user tabs and the reading of layout strings.
#include <array>

#include "foundation/code_chars.h"
#include "screens/racecard/card/card_columns.h"
#include "screens/racecard/card/card_items.h"
#include "screens/racecard/card/card_tabs.h"

namespace zelq {
namespace {

// The common head of most tabs: frame, number, the eight marks.
constexpr std::array<uint8_t, 10> kHead = {0, 1, 2, 57, 58, 213, 214, 215, 216, 217};

// List order is column order, so the shared head always stands leftmost.
std::vector<uint8_t> Join(std::initializer_list<uint8_t> tail) {
  std::vector<uint8_t> v;
  v.reserve(kHead.size() + tail.size());
  for (uint8_t code : kHead) v.push_back(code);
  for (uint8_t code : tail) v.push_back(code);
  return v;
}

}  // namespace

// These lists hold candidates: BuildColumns still drops entries by settings, card kind and data.
// 185 divides the two grids, and a list without it leaves splitCount at 0. Codes 133, 164 and 200
// to 202 are not plain runner items here: 133 and 200 to 202 repeat a set over several past runs.
std::vector<uint8_t> BuiltInTabItems(int tabKind) {
  switch (tabKind) {
    case kContentBasic: return Join({3, 4, 5, 6, 7, 8, 212, 9, 11, 12, 13, 14, 15, 16, 84});
    case kContentHoseiTime: return Join({3, 4, 5, 6, 7, 8, 212, 9, 21, 30, 185, 164, 201});
    case kContentClassChaku: return Join({3, 4, 5, 6, 7, 8, 212, 9, 21, 30, 185, 164, 202});
    case kContentPedigree: return Join({3, 4, 5, 6, 7, 8, 212, 9, 17, 18, 19, 20});
    case kContentDosu:
      return Join({31, 4, 5, 6, 7, 8, 212, 9, 185, 187, 188, 189, 190, 191, 192, 193, 186, 219});
    case kContentVlx:
      // Items 194 to 199 become columns only in developer mode.
      return Join({3, 4, 5, 6, 7, 8, 212, 9, 21, 30, 185, 164, 158, 159, 160, 161, 162, 163, 10, 83,
                   194, 195, 196, 197, 198, 199, 22, 23});
    case kContentRotation: return Join({3, 4, 5, 6, 7, 8, 212, 9, 21, 30, 185, 200});
    case kContentForecastComment: return Join({31, 4, 5, 73, 7, 8, 212, 9, 37});
    case kContentPrevResultComment: return Join({31, 4, 5, 73, 7, 8, 212, 9, 38});
    case kContentResultComment: return Join({31, 4, 5, 73, 7, 8, 212, 9, 39});
    case kContentHorseComment: return Join({31, 4, 5, 73, 7, 8, 212, 9, 40});
    case kContentCheckHorseComment: return Join({31, 4, 5, 73, 7, 8, 212, 9, 36, 41});
    case kContentPrevKolComment: return Join({31, 4, 5, 73, 7, 8, 212, 9, 42});
    case kContentPrevKolNextMemo: return Join({31, 4, 5, 73, 7, 8, 212, 9, 43});
    case kContentJockeyComment: return Join({31, 4, 5, 73, 7, 8, 212, 86, 88, 65});
    case kContentTrainerComment: return Join({31, 4, 5, 73, 8, 212, 11, 90, 92, 66});
    case kContentAllComments:
      return Join({31, 4, 5, 73, 7, 8, 212, 9, 46, 47, 48, 49, 50, 51, 52, 53, 54, 67, 68, 70, 72});
    case kContentPast5A: return Join({31, 4, 5, 24, 185, 133});
    default: return {};
  }
}

// Reads whole three-character entries; one or two characters left over at the end are ignored.
std::vector<uint8_t> LayoutItems(std::string_view layout, bool hiddenAs255) {
  std::vector<uint8_t> items;
  for (size_t at = 0; at + 3 <= layout.size() && items.size() < kMaxTabItems; at += 3) {
    const bool hidden = layout[at] == '0';
    const int code = Code2ToInt(layout.substr(at + 1, 2));
    // 255 is reserved as the marker for a hidden entry, so a code outside 0 to 254 is handled
    // exactly like a hidden one.
    if (hidden || code < 0 || code > 254) {
      if (hiddenAs255) items.push_back(kItemNone);
      continue;
    }
    items.push_back(static_cast<uint8_t>(code));
  }
  return items;
}

// The visibility character is not looked at, so an item the user has hidden still counts as
// present and AddDefaultTabItems does not bring it back.
bool ItemListHas(int code, std::string_view layout) {
  for (size_t at = 0; at + 3 <= layout.size(); at += 3) {
    if (Code2ToInt(layout.substr(at + 1, 2)) == code) return true;
  }
  return false;
}

// Only user tabs 3, 4 and 5 have defaults. One item of the group, even hidden, is enough to leave
// the string alone, which also keeps a second call from appending again.
bool AddDefaultTabItems(std::string& layout, int userTab) {
  auto hasAny = [&](int low, int high) {
    for (int c = low; c <= high; ++c) {
      if (ItemListHas(c, layout)) return true;
    }
    return false;
  };
  const char* add = nullptr;
  if (userTab == 3 && !hasAny(187, 193) && !ItemListHas(186, layout)) {
    add = "1I52I72I82I92J02J12J22J32I62L9";
  } else if (userTab == 4 && !hasAny(158, 162) && !ItemListHas(163, layout)) {
    add = "1I51G41F81F91G01G11G21G3110183122123";
  } else if (userTab == 5 && !ItemListHas(200, layout)) {
    add = "1I52K0";
  }
  if (add == nullptr) return false;
  // Changes the caller's string. Its length must be a multiple of three, or LayoutItems would read
  // the appended entries out of step.
  layout += add;
  return true;
}

}  // namespace zelq
