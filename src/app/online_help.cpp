#include "app/online_help.h"

#include "foundation/help_links.h"
#include "foundation/process_launcher.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"

namespace zelq {
bool ShowOnlineHelp(int context) {
  SharedState& v = Shared();
  if (v.HelpMode != 1) return false;
  const std::string url = FaqUrl(HelpContextToFaqId(context));
  // No address named, or no browser took it: the program's own help answers.
  return !url.empty() && Launcher().OpenUrl(url);
}

}  // namespace zelq
