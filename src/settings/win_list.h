#pragma once
// "画面文字等サイズ一覧" (TfmWList): every screen and dialog of the program
// with its enlargement kind, its "拡大" switch and how its tables take their
// font size; the switches of any number of screens are edited in memory and
// written on OK after a confirmation. The switches are those of
// enlarge_switches.h, so a screen reads the new value the next time it lays
// itself out.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/tvlm.h"

namespace zelq {

// Enlargement kinds and table font kinds of the table.
enum : uint8_t { kLargeNone = 0, kLargeChild = 1, kLargeDialog = 2, kLargeAuto = 3 };
enum : uint8_t {
  kTableNone = 0,
  kTableCommon = 1,
  kTableOwn = 2,
  kTableFixed = 3,
  kTableUnknown = 4
};

struct ScreenTableEntry {
  uint16_t screen;
  const char* windowName;  // the form's object name, found by prefix
  const char8_t* screenName;
  uint8_t largeKind;
  uint8_t tableKind;
};
inline constexpr int kScreenTableSize = 96;
// In display order; screen 26 is listed twice, both rows bound to switch 26.
const std::array<ScreenTableEntry, kScreenTableSize>& ScreenTable();

inline constexpr int kWinListScreenNo = 90;

struct TWinListData {
  uint16_t screen = 0;
  std::string windowName;
  uint8_t largeKind = 0;
  uint8_t tableKind = 0;
  std::string screenName;  // code page 932
  uint8_t shown = 0;       // bit 0: open, or the caller
  bool oldLarge = false;   // the switch when the list opened
  bool newLarge = false;   // as edited
  bool isShown() const { return (shown & 1) != 0; }
};

// How a cell is painted; the window picks the colours.
enum class WinListTone { kPlain, kChanged, kOn, kOff, kGrey, kSilver };
struct WinListCell {
  std::string text;  // code page 932
  WinListTone tone = WinListTone::kPlain;
};

class WinListModel {
 public:
  // `callerScreen`: the opener's own row, shown as open.
  WinListModel(TVLM& v, int callerScreen) : v_(v), caller_(callerScreen) {}

  // A row per table entry with its current switch.
  void LoadRows();
  const std::vector<TWinListData>& rows() const { return rows_; }

  // The click on a row's " 拡大": the reason when it cannot change, or
  // flips the switch. True when it flipped.
  bool ToggleRow(int row);
  // "全てON" / "全てOFF": every settable row that is not shown.
  void SetAll(bool on);
  int ChangedCount() const;
  // "OK": true when the list closes (nothing changed, or Yes wrote them).
  bool ApplyChanges();

  WinListCell StatusCell(int row) const;  // " 状態"
  WinListCell LargeCell(int row) const;   // " 拡大"
  WinListCell TableCell(int row) const;   // " 表等"

 private:
  void StoreEnlargeSetting(const TWinListData& row);

  TVLM& v_;
  int caller_;
  std::vector<TWinListData> rows_;
};

}  // namespace zelq
