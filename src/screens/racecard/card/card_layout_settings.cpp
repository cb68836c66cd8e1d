/*
 * Reads and writes the card layout values that are kept in the shared state, and registers their
 * keys so that they are loaded from and saved to the settings file. Plain texts go through the
 * registry's text keys. Run counts need a load hook and a save hook, because "not set" has to
 * survive a round trip. The small accessors check ranges and supply fallbacks.
 */
#include "screens/racecard/card/card_layout_settings.h"

#include <limits>

#include "app/ini_file.h"
#include "app/settings_registry.h"
#include "foundation/str_format.h"
#include "screens/racecard/card/card_settings.h"

namespace zelq {

namespace {
constexpr int kTabPositionFlag = 28;
// A value no real run count takes, so that a missing key can be told from a stored 0 or a negative
// number.
constexpr int kRunCountNotRead = std::numeric_limits<int>::min();
constexpr int kDefaultRunCountFlag = 42;  // two digits
}  // namespace

// A stored count wins without a range check. Otherwise the two flag digits apply: "18" gives 18,
// while "00" or "75" falls through to 10.
int PastRunSetRunCount(int set) {
  if (set < 1 || set > kPastRunSetCount) return 10;
  const std::optional<int>& stored = CardLayoutSettings().DispNSouCount[set - 1];
  if (stored) return *stored;
  const int fromFlag = Shared().DenmaMain.WindowFlag.Number(kDefaultRunCountFlag, 2);
  return fromFlag >= 1 && fromFlag <= kMaxRunCount ? fromFlag : 10;
}

int CardTabPosition() {
  const int p = Shared().DenmaMain.WindowFlag.Digit(kTabPositionFlag);
  return p <= 4 ? p : 0;
}

// A position out of range leaves the old one in place, whereas StoreCardDefaultTab replaces a bad
// kind with 0.
void StoreCardTabPosition(int position) {
  if (position < 0 || position > 4) return;
  Shared().DenmaMain.WindowFlag.Set(kTabPositionFlag, static_cast<char>('0' + position));
}

void StoreCardDefaultTab(int kind) {
  if (kind < 0 || kind > 42) kind = 0;
  // Three digits fill the slot exactly: kind 7 is written as "007".
  CardSettings().WindowFlag2.SetSlice(card_flag2::kDefaultTab, StrFormat("%3.3d", kind));
}

void RegisterCardLayoutSettings(SettingsRegistry& reg) {
  // This helper takes a plain function pointer, which suits only lambdas without a capture. The
  // numbered keys below capture `i`, so they set the accessor themselves.
  auto text = [&reg](std::string key, std::string& (*member)(TVLM&)) {
    SettingKey k{"DENMA_MAIN", std::move(key), SettingKind::kText, {}, 0, {}, {}};
    k.text = member;
    reg.Add(std::move(k));
  };
  text("TabsOrder", [](TVLM& v) -> std::string& { return v.Part<CardLayoutState>().TabsOrder; });
  text("ToolBtnDispFlag",
       [](TVLM& v) -> std::string& { return v.Part<CardLayoutState>().ToolBtnDispFlag; });
  for (int i = 0; i < kUserTabCount; ++i) {
    // Keys count from 1 and arrays from 0: "TabTitle1" is entry 0, the name of kind 18.
    SettingKey title{"DENMA_MAIN", StrFormat("TabTitle%d", i + 1), SettingKind::kText, {}, 0, {}, {}};
    title.text = [i](TVLM& v) -> std::string& { return v.Part<CardLayoutState>().TabTitle[i]; };
    reg.Add(std::move(title));
    SettingKey list{"DENMA_MAIN", StrFormat("DispFieldFlag%d", i + 1), SettingKind::kText, {}, 0, {}, {}};
    list.text = [i](TVLM& v) -> std::string& { return v.Part<CardLayoutState>().DispFieldFlag[i]; };
    reg.Add(std::move(list));
  }
  for (int i = 0; i < kPastRunSetCount; ++i) {
    SettingKey set{"DENMA_MAIN", StrFormat("DispKFieldFlag%d", i + 1), SettingKind::kText, {}, 0, {}, {}};
    set.text = [i](TVLM& v) -> std::string& { return v.Part<CardLayoutState>().DispKFieldFlag[i]; };
    reg.Add(std::move(set));
  }
  // A run count is kept only when one was stored: a missing key (or one that
  // is not a number) is "not set" and is not written back, so that the
  // default keeps following the window switches; a stored 0 stays 0.
  reg.AddLoadHook([](TVLM& v, const IniFile& ini) {
    for (int i = 0; i < kPastRunSetCount; ++i) {
      const int n = ini.ReadInteger("DENMA_MAIN", StrFormat("DispNSouCount%d", i + 1), kRunCountNotRead);
      v.Part<CardLayoutState>().DispNSouCount[i] =
          n == kRunCountNotRead ? std::nullopt : std::optional<int>(n);
    }
  });
  reg.AddSaveHook([](TVLM& v, IniFile& ini) {
    for (int i = 0; i < kPastRunSetCount; ++i) {
      const std::string key = StrFormat("DispNSouCount%d", i + 1);
      const std::optional<int>& n = v.Part<CardLayoutState>().DispNSouCount[i];
      if (n) {
        ini.WriteInteger("DENMA_MAIN", key, *n);
      } else {
        // Without the delete, a count left in the file from earlier would come back at the next
        // load.
        ini.DeleteKey("DENMA_MAIN", key);
      }
    }
  });
}

}  // namespace zelq
