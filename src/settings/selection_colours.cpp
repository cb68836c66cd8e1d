/*
 * Keeps an editable copy of sixteen background and text colour pairs beside the stored settings.
 * Items 0 to 15 are fixed and looked up by their code, while items 16 to 31 index the copy with
 * item - 16. The constructor fills the copy and ChangeColour edits it; the settings stay untouched
 * until StoreToSettings runs.
 */
#include "settings/selection_colours.h"

#include "app/tvlm.h"
#include "foundation/common_dialogs.h"
#include "foundation/form_broadcast.h"
#include "foundation/mark_colors.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"

namespace zelq {
namespace {

// Red is the lowest byte, then green, then blue: 0x0080FF gives 255, 128 and 0.
std::string ColourLines(Color c) {
  return StrFormat("%s%3d\r\n", SJ(u8"　赤 ： ").c_str(), static_cast<int>(c % 256)) +
         StrFormat("%s%3d\r\n", SJ(u8"　緑 ： ").c_str(), static_cast<int>(c / 256 % 256)) +
         StrFormat("%s%3d", SJ(u8"　青 ： ").c_str(), static_cast<int>(c / 65536 % 256));
}

}  // namespace

SelectionColours::SelectionColours(TVLM& v) : v_(v) { TakeFromSettings(); }

void SelectionColours::TakeFromSettings() {
  for (int i = 0; i < kSetCPUserCount; ++i) {
    back_[i] = static_cast<Color>(v_.MainWindow.UserMarkColorB[i]);
    fore_[i] = static_cast<Color>(v_.MainWindow.UserMarkColorF[i]);
  }
}

void SelectionColours::StoreToSettings() {
  for (int i = 0; i < kSetCPUserCount; ++i) {
    v_.MainWindow.UserMarkColorB[i] = static_cast<int>(back_[i]);
    v_.MainWindow.UserMarkColorF[i] = static_cast<int>(fore_[i]);
  }
}

Color SelectionColours::Background(int item) const {
  return item >= 16 && item < kSetCPItemCount ? back_[item - 16] : CellColorOfCode(item);
}

Color SelectionColours::Text(int item) const {
  return item >= 16 && item < kSetCPItemCount ? fore_[item - 16] : CellTextColorOfCode(item);
}

// Fixed colours cannot differ, so they give false. The copy is cast to int because the settings
// store ints.
bool SelectionColours::Changed(int item) const {
  if (item < 16 || item >= kSetCPItemCount) return false;
  const int i = item - 16;
  return static_cast<int>(back_[i]) != v_.MainWindow.UserMarkColorB[i] ||
         static_cast<int>(fore_[i]) != v_.MainWindow.UserMarkColorF[i];
}

std::string SelectionColours::Caption(int item) {
  // Item 0 gives "色01", item 16 "指01" and item 31 "指16".
  return StrFormat(item < 16 ? "色%2.2d" : "指%2.2d", item % 16 + 1);
}

bool SelectionColours::ChangeColour(int item, int tag) {
  if (item < 0 || item >= kSetCPItemCount) return false;
  if (item < 16) {
    v_.messenger().Show(SJ(u8"この箇所の色は変更できません．"));
    return false;
  }
  Color& colour = tag == 0 ? back_[item - 16] : fore_[item - 16];
  // The dialog edits a local value, so cancelling it leaves the copy as it was.
  Color chosen = colour;
  if (Dialogs().ChooseColor(&chosen)) colour = chosen;
  BroadcastFormMessage(kRefreshCheckUma, 0);
  return true;
}

SelectionColours::Preview SelectionColours::ShowColorPreview(int item) const {
  Preview p;
  if (item < 0 || item >= kSetCPItemCount) return p;
  p.shown = true;
  p.background = Background(item);
  p.text = Text(item);
  p.balance = SJ(u8"－ 背景色 －") + "\r\n" + ColourLines(p.background) + "\r\n\r\n" + SJ(u8"－ 文字色 －") +
              "\r\n" + ColourLines(p.text);
  p.hint = StrFormat("%x", static_cast<unsigned>(p.background));
  return p;
}

}  // namespace zelq
