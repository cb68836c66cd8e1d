/*
 * Connects the shared item settings with the selection dialog and with the outputs that need the
 * chosen item numbers. The Setup routines pass a setting, or what stands in for an empty one,
 * through one common dialog helper, and the Get routines turn the string into item numbers through
 * Fill. Settings are reached by reference into the shared state, so an assignment here changes
 * them at once. The race card getter for other ranks and the results getter also fill in an empty
 * setting, while the horse CSV getter leaves it empty.
 */
#include "foundation/output_item_sets.h"

#include "foundation/shared_state.h"
#include "foundation/item_settings.h"
#include "foundation/item_strings.h"
#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

// How many entries of each string the getters look at.
constexpr int kDenEntries = 40;
constexpr int kSeiEntries = 101;
constexpr int kUmaCsvEntries = 255;

// The race-card setting in use: [DERK] for the other-rank outputs, which
// takes the [DENMA_MAIN] string while it is empty.
std::string& DenSetting(bool otherRank) {
  SharedState& v = Shared();
  return otherRank ? v.Derk.RaceFieldFlag : v.DenmaMain.RaceFieldFlag;
}

// Falls back in steps, from the other-rank setting to the race card's and then to the default, and
// returns a copy without storing anything.
std::string DenString(bool otherRank) {
  std::string s = DenSetting(otherRank);
  if (s.empty() && otherRank) s = DenSetting(false);
  if (s.empty()) s = kDenOutItemsDefault;
  return s;
}

std::string& SeiSetting(int set) {
  SeisekiSettings& s = Shared().Seiseki;
  // Any number but 2 means set 1.
  return set == 2 ? s.RaceFieldFlag2 : s.RaceFieldFlag;
}

std::string OrDefault(const std::string& value, std::string_view fallback) {
  return value.empty() ? std::string(fallback) : value;
}

int Fill(std::vector<int>& items, std::string_view itemString, int maxEntries) {
  items = ItemsOn(itemString, maxEntries);
  return static_cast<int>(items.size());
}

// The selection dialog over one set; the setting changes only when confirmed.
bool Setup(std::string& setting, std::string current, std::span<const std::string> names,
           std::span<const int> master, std::string_view title, std::string_view fallback) {
  const int last = static_cast<int>(names.size()) - 1;
  // The dialog works on the copy `current`, so cancelling leaves the setting as it was. `last` is
  // the highest index of the names, 39 for 40 names.
  if (!SelectItemSet(current, master, last, 0, title, fallback, last, names)) return false;
  setting = current;
  return true;
}

}  // namespace

bool SetupDenOutItems(bool otherRank) {
  const std::string title = SJ(u8"出馬表") + (otherRank ? SJ(u8"その他ランク") : std::string()) +
                            SJ(u8"・レースデータ出力項目の設定");
  return Setup(DenSetting(otherRank), DenString(otherRank), DenItemNames(),
               DenItemMasterOrder(), title, kDenOutItemsDefault);
}

int GetDenOutItems(bool otherRank, std::vector<int>& items) {
  const std::string s = DenString(otherRank);
  // An empty other-rank string takes the one it stands for, and keeps it.
  if (otherRank && DenSetting(true).empty()) DenSetting(true) = s;
  return Fill(items, s, kDenEntries);
}

bool SetupSeiOutItems(int set) {
  std::string& setting = SeiSetting(set);
  return Setup(setting, OrDefault(setting, kSeiOutItemsDefault), SeiItemNames(),
               SeiItemMasterOrder(), SJ(u8"成績レースデータ出力項目の設定"), kSeiOutItemsDefault);
}

int GetSeiOutItems(int set, std::vector<int>& items) {
  std::string& setting = SeiSetting(set);
  if (setting.empty()) setting = kSeiOutItemsDefault;
  return Fill(items, setting, kSeiEntries);
}

bool SetupUmaCsvItems() {
  std::string& setting = Shared().UmaData.UmaFieldFlag;
  return Setup(setting, OrDefault(setting, kUmaCsvItemsDefault), UmaCsvItemNames(),
               UmaCsvItemMasterOrder(), {}, kUmaCsvItemsDefault);
}

int GetUmaCsvItems(std::vector<int>& items) {
  return Fill(items, OrDefault(Shared().UmaData.UmaFieldFlag, kUmaCsvItemsDefault), kUmaCsvEntries);
}

bool SetupKaisaiSeiCsvItems() {
  std::string& setting = Shared().Seiseki.SeiOutSeFieldFlag;
  return Setup(setting, OrDefault(setting, kKaisaiSeiCsvItemsDefault), KaisaiSeiCsvItemNames(),
               KaisaiSeiCsvItemMasterOrder(), SJ(u8"開催成績CSV出力項目の設定"),
               kKaisaiSeiCsvItemsDefault);
}

int UmaCsvItemMarkNo(int item) {
  // The mark items are not numbered in one run, so each is listed: 69 gives mark 3, but mark 4 is
  // item 87.
  switch (item) {
    case 48: return 1;
    case 68: return 2;
    case 69: return 3;
    case 87: return 4;
    case 88: return 5;
    case 89: return 6;
    case 90: return 7;
    case 91: return 8;
    default: return 0;
  }
}

}  // namespace zelq
