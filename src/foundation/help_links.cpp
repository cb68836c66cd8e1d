#include "foundation/help_links.h"

#include <algorithm>
#include <array>
#include <utility>

#include "foundation/folder_path.h"
#include "foundation/shared_state.h"

namespace zelq {
namespace {

constexpr int kHelpModeFlag = 122;

// Help context -> page number. The rows known here; every other context opens
// the general page 10.
constexpr std::array<std::pair<int, int>, 6> kFaqIds = {{
    {10000, 10010},
    {20003, 161},
    {32001, 146},
    {79000, 10018},
    {80000, 10019},
    {90006, 2136},
}};

}  // namespace

void InitHelp(int mode) {
  SharedState& v = Shared();
  if (mode == 0) mode = DefaultHelpMode(mode);
  if (mode == 2) {
    v.HelpFile = AddBackslash(v.ProgramDir) + "ZELQ.HLP";
    v.MainWindow.WindowFlag.Set(kHelpModeFlag, '2');
    v.HelpMode = 2;
  } else {
    v.HelpFile.clear();
    // A choice of the online help is kept like the built-in one; a stored 0
    // (nothing chosen yet) stays as it is.
    if (mode == 1) v.MainWindow.WindowFlag.Set(kHelpModeFlag, '1');
    v.HelpMode = 1;
  }
}

int DefaultHelpMode(int mode) { return mode; }

int HelpContextToFaqId(int context) {
  if (context < 0) return -1;
  const auto it = std::lower_bound(kFaqIds.begin(), kFaqIds.end(), std::pair<int, int>(context, 0));
  return (it != kFaqIds.end() && it->first == context) ? it->second : 10;
}

std::string FaqUrl(int number) {
  const std::string& host = Shared().HelpHost;
  if (host.empty()) return {};
  const std::string base = RemoveBackslashAlways(host) + "/faq2/";
  if (number > 10000) {
    return base + "usernavi.do?user=jravan&faq=faq01_velmor&id=" + std::to_string(number - 10000);
  }
  if (number < 1) return base + "usernavi.do?user=jravan&faq=faq01_velmor";
  return base + "userqa.do?user=jravan&faq=faq01_velmor&id=" + std::to_string(number);
}

}  // namespace zelq
