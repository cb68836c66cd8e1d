// The shell part's routines about the main window: child-window limits,
// grid sizes, the menu panel, the tool bar, the function-key rows and the
// settings dialog's opener.

#include <algorithm>

#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/form_broadcast.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_case.h"

namespace zelq {
namespace {

// Character positions in MainWindow.WindowFlag.
constexpr int kTableSizeFlag = 6;
constexpr int kTableSizes = 5;  // 小さい, 普通, やや大, 大きい, 極大
constexpr int kFlatButtonsFlag = 13;
constexpr int kCaptionsFlag = 16;
constexpr int kBesideIconsFlag = 17;

}  // namespace

// The zelq:: is needed in these wrappers: the bare name would find the member function, which
// hides the free one.
int ShellPart::ClientWidthLimit() { return zelq::ClientWidthLimit(shellWindow().Frame()); }

int ShellPart::ClientHeightLimit() { return zelq::ClientHeightLimit(shellWindow().Frame()); }

int ShellPart::ClampChildWidth(int width) {
  return zelq::ClampChildWidth(width, shellWindow().Frame());
}

int ShellPart::ClampChildHeight(int height) {
  return zelq::ClampChildHeight(height, shellWindow().Frame());
}

ChildPlace ShellPart::ChildActivationPlace(ChildPlace place, bool maximized) {
  return zelq::ChildActivationPlace(place, maximized, shellWindow().Frame());
}

int ShellPart::GridFontSize(int flag) {
  const int step = MainWindow.WindowFlag.Digit(kTableSizeFlag);
  // Flag 0 asks for the character width, which also depends on the screen's resolution; any other
  // value gets the point size.
  return flag == 0 ? GridCharWidth(step, ScreenPpi) : GridPointSize(step);
}

void ShellPart::SetTableSize(int size) {
  // Keeps the stored value a single digit from 0 to 4: a size of 7 becomes 4 and is written as
  // '4'.
  size = std::clamp(size, 0, kTableSizes - 1);
  MainWindow.WindowFlag.Set(kTableSizeFlag, static_cast<char>('0' + size));
  // Sent after the flag is set, so that screens laying themselves out again read the new size.
  BroadcastFormMessage(kRefreshLayout);
}

bool ShellPart::HasOpenChildren(bool tell) {
  ShellWindow& w = shellWindow();
  // With Ctrl held the answer is false even if children are open, which lets the caller go ahead
  // without the message.
  if (w.CtrlHeld() || w.OpenChildCount() == 0) return false;
  if (tell) {
    messenger().Show(SJ(u8"現在開いている子画面を全て閉じてから再度実行して下さい"),
                     MessageKind::kInformation);
  }
  return true;
}

bool ShellPart::IsChildWindowOpen(std::string_view name) const {
  for (WindowHistory::NodeId id : History.flatList()) {
    // A node may have no window and is then passed over; a form matches when its name begins with
    // the given one, in any letter case.
    const WindowHistory::Node* node = History.Find(id);
    if (node != nullptr && node->window != nullptr && StartsWithCI(node->window->FormName(), name))
      return true;
  }
  return false;
}

void ShellPart::ShowMenuPanelIfIdle() {
  if (shellWindow().OpenChildCount() == 0 && !MenuPanelVisible && !HistoryPanelVisible) {
    ShowMenuPanel(true);
  }
}

int ShellPart::FindFormByCaption(std::string_view prefix) {
  const std::vector<std::string> captions = shellWindow().FormCaptions();
  for (size_t i = 0; i < captions.size(); ++i) {
    // The first match in screen-list order wins. Letter case counts here, and an empty prefix
    // matches the first form, giving 0 if there is one.
    if (std::string_view(captions[i]).starts_with(prefix)) return static_cast<int>(i);
  }
  return -1;
}

void ShellPart::ApplyToolbarSettings() {
  const FlagString& f = MainWindow.WindowFlag;
  // The values follow the field order of ToolbarStyle (captions, beside the icons, flat), not the
  // order of the flag numbers.
  shellWindow().ApplyToolbar(
      ToolbarStyle{f.IsOn(kCaptionsFlag), f.IsOn(kBesideIconsFlag), f.IsOn(kFlatButtonsFlag)});
}

void ShellPart::UpdateFunctionKeyRow(bool shift, bool ctrl) {
  const FunctionKeyGuide::Row before = FunctionKeys.frontRow();
  FunctionKeys.UpdateFunctionKeyRow(shift, ctrl);
  // The shell is told only when the front row really changed, so repeated calls with the same keys
  // cause no extra updates.
  if (FunctionKeys.frontRow() != before) NotifyShell();
}

int ShellPart::ShowSetEnvDialog(int page, bool showTree) {
  // An empty slot shows that the dialog is not built yet; the page stays.
  const bool built = Screens().Has<SetEnvDialogReq>();
  const int last =
      Screens().Call(SetEnvDialogReq{page, showTree}, OpenContext{GeneralRoot, nullptr});
  // While the slot is empty, a call with page 3 gives 3 back, whatever Call returned.
  return built ? last : page;
}

}  // namespace zelq
