// Runner items of the pedigree and the check lists: ancestor names, their
// check types, siblings, and the owner and breeder check types.
#include <string>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/year_window.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/racecard/card/card_items.h"
#include "screens/racecard/card/card_items_hooks.h"
#include "screens/racecard/card/card_runner_item_parts.h"
#include "screens/racecard/card/card_runner_item_text.h"
#include "store/uma_index_entry.h"
#include "userdata/check_lists_names.h"

namespace zelq::runner_item {
namespace {

// Positions in the card window's flag string. The first two switch on the short prefixes, and the
// third shows the names of siblings without a win.
constexpr int kSireShortPrefix = 29, kBmShortPrefix = 30, kShowUnwonSiblings = 36;

std::string Name(const FixedText<36>& t) { return Trimmed(t.view()); }

// An unknown ancestor gives an empty cell. The lookup is skipped, so no type name is made up for a
// blank name.
std::string KettoType(const std::string& name, std::string_view prefix) {
  return name.empty() ? std::string() : CheckTypeName(CheckKettoType(name), prefix);
}

// The pedigree mode counts only while tab content 3 is shown. On other tabs the columns keep the
// plain names, whatever mode was last chosen.
bool TypeMode(const RaceCard& card) {
  const KettoMode m = card.itemState.kettoMode;
  return card.layout.tabs.content == 3 && (m == KettoMode::kType1 || m == KettoMode::kType2);
}

// In this mode the sire column shows a type, so the dam column takes over the sire's name, and the
// dam's dam column that of the dam's sire. The dam and her dam are then not shown in these
// columns.
bool Type2Mode(const RaceCard& card) {
  return card.layout.tabs.content == 3 && card.itemState.kettoMode == KettoMode::kType2;
}

// The sibling keys of the runner, asked once and kept on the row.
const std::string& Siblings(const Cell& c) {
  O_UD& r = c.row;
  if (r.OUSiblings.empty()) {
    std::string keys;
    if (HasHorse(r)) {
      const int birthYear = FullYear(r.OUIndex.UXCode.view().substr(0, 2));
      keys = CurrentCardItemHooks().SiblingKeys(r.OUIndex.UXCode.view(), birthYear);
    }
    // Keys are eight characters each, so 40 characters hold the five siblings that can be shown.
    // "--" records that none were found and stops the hook from being asked again.
    r.OUSiblings = keys.empty() ? "--" : keys.substr(0, 40);
  }
  return r.OUSiblings;
}

// The win count in brackets comes first, as in "[2]" and the name. A sibling without a win shows
// only "[0]" unless the flag asks for its name, and one that cannot be found leaves the cell
// empty.
std::string SiblingText(const Cell& c, int n) {
  UmaIndexEntry e;
  if (!SiblingEntry(c.card, c.n, n, e)) return {};
  const int wins = e.UXDosu[0];
  std::string t = StrFormat("[%d]", wins);
  if (wins > 0 || ShowUnwonSiblings()) {
    t += StripSpaces(e.UXName.view(), 18);
  }
  return t;
}

}  // namespace

std::optional<std::string> PedigreeItemText(const Cell& c, int item) {
  const O_UD& r = c.row;
  const FlagString& flags = Shared().DenmaMain.WindowFlag;
  // This must come before the switch: in sibling mode the four ancestor columns turn into sibling
  // items here and then land in the sibling cases.
  item = SiblingModeItem(c.card, item);
  switch (item) {
    case kRunnerSire:
      return TypeMode(c.card) ? KettoType(Name(r.OUFName), "Type ") : Name(r.OUFName);
    case kRunnerDam: return Type2Mode(c.card) ? Name(r.OUFName) : Name(r.OUMName);
    case kRunnerDamSire:
      return TypeMode(c.card) ? KettoType(Name(r.OUMFName), "Type ") : Name(r.OUMFName);
    case kRunnerDamDam: return Type2Mode(c.card) ? Name(r.OUMFName) : Name(r.OUMMName);
    case kRunnerSireTypeS: return KettoType(Name(r.OUFName), "");
    case kRunnerDamSireTypeS: return KettoType(Name(r.OUMFName), "");
    case kRunnerSireType: return KettoType(Name(r.OUFName), "Type ");
    case kRunnerDamSireType: return KettoType(Name(r.OUMFName), "Type ");
    case kRunnerSireS: {
      const std::string t = TypeMode(c.card) ? KettoType(Name(r.OUFName), "Type ") : Name(r.OUFName);
      // The prefix stands in front of whatever the column shows, a type as well as a name.
      return (flags.IsOn(kSireShortPrefix) ? SJ(u8"父 ") : std::string()) + t;
    }
    case kRunnerDamSireS: {
      const std::string t =
          TypeMode(c.card) ? KettoType(Name(r.OUMFName), "Type ") : Name(r.OUMFName);
      return (flags.IsOn(kBmShortPrefix) ? SJ(u8"Ｂ  ") : std::string()) + t;
    }
    case kRunnerSibling1: case kRunnerSibling2: case kRunnerSibling3: case kRunnerSibling4:
    // Sibling items start at 78, so subtracting 77 gives the sibling number from 1.
    case kRunnerSibling5: return SiblingText(c, item - 77);
    case kRunnerDamDamSire: return Name(r.OUMMFName);
    case kRunnerDamDamSireType: return KettoType(Name(r.OUMMFName), "Type ");
    case kRunnerOwnerCheckType: {
      // Trimming first makes a name of blanks count as no owner, and the check list is searched
      // with the bare name. The breeder item works the same way.
      const std::string owner = Trimmed(r.OUOwnrName);
      return owner.empty() ? std::string() : CheckTypeName2(CheckOwnerType(owner), "Type ");
    }
    case kRunnerBreederCheckType: {
      const std::string breeder = Trimmed(r.OUBrdrName);
      return breeder.empty() ? std::string() : CheckTypeName3(CheckBreederType(breeder), "Type ");
    }
    case kRunnerSireDamSire: return Name(r.OUFMFName);
    case kRunnerSireDamSireType: return KettoType(Name(r.OUFMFName), "Type ");
    default: return std::nullopt;
  }
}

}  // namespace zelq::runner_item

namespace zelq {

bool ShowUnwonSiblings() { return Shared().DenmaMain.WindowFlag.IsOn(runner_item::kShowUnwonSiblings); }

int SiblingModeItem(const RaceCard& card, int item) {
  const bool siblingsMode = card.layout.tabs.content == 3 && card.itemState.kettoMode == KettoMode::kSiblings;
  // Items 17 to 20 become 78 to 81, which are siblings 1 to 4. The fifth sibling has no column
  // here and is reached only through its own item.
  return siblingsMode && item >= 17 && item <= 20 ? item + 61 : item;
}

// Runner and sibling numbers both count from 1. On a failed range or key test, entry is left
// untouched; it is cleared only just before the search, so callers must look at the result before
// using it.
bool SiblingEntry(RaceCard& card, int runner, int n, UmaIndexEntry& entry) {
  if (runner < 1 || runner > static_cast<int>(card.runners.size()) || n < 1 || n > 5) return false;
  // The cell is made only to reach the cached keys. Its output kind of 0 has no effect on them.
  const runner_item::Cell c{card, card.runners[static_cast<size_t>(runner - 1)], runner, 0};
  const std::string& keys = runner_item::Siblings(c);
  // Sibling 3 starts at offset 16 and needs at least 24 characters of keys. A shorter list means
  // there is no such sibling.
  const size_t at = static_cast<size_t>(n - 1) * 8;
  if (keys == "--" || keys.size() < at + 8) return false;
  entry = UmaIndexEntry{};
  return Vlm().FindHorseByPedigreeNoStr(keys.substr(at, 8), 0, entry) >= 0;
}

}  // namespace zelq
