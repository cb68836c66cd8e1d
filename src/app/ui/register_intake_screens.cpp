/*
 * Binds two request types to the code that serves them, so that opening a request through the
 * registry reaches the registration dialogs or the real-time download.
 */
#include "app/ui/register_intake_screens.h"

#include <QWidget>

#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "intake/ui/ent_jvrd_window.h"
#include "intake/ui/ent_jvsd_dialog.h"

namespace zelq {

void RegisterIntakeScreens(ScreenRegistry& registry) {
  registry.Set<JvRegistrationReq>([](const JvRegistrationReq& req, const OpenContext& ctx) {
    // One flag is enough to choose the rebuild: with only sale set, the kinds passed are {false,
    // false, true}.
    if (req.win5 || req.kettoText || req.sale) {
      return RunJvRebuildOfKinds(static_cast<QWidget*>(ctx.owner), req.mode,
                                 {req.win5, req.kettoText, req.sale});
    }
    return RunJvRegistrationDialog(static_cast<QWidget*>(ctx.owner), req.mode);
  });
  // Real-time fetches, from the menu or from a screen, run in their window.
  InstallRealtimeWindow(nullptr);
  registry.Set<RealtimeFetchReq>([](const RealtimeFetchReq& req, const OpenContext&) {
    return Vlm().DownloadRealtimeData(req.kind, req.key);
  });
}

}  // namespace zelq
