/*
 * Connects requests for the settings dialog to the code that runs it.
 */
#include "settings/ui/register_setenv.h"

#include <QWidget>

#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "settings/ui/tfm_senv.h"
#include "userdata/comment_state.h"

namespace zelq {
namespace {

constexpr int kCommentTemplatePage = 24;

}  // namespace

void RegisterSetEnvScreens(ScreenRegistry& registry) {
  registry.Set<SetEnvDialogReq>([](const SetEnvDialogReq& req, const OpenContext& ctx) {
    // The owner is cast without a check, so it has to be a QWidget or null.
    return RunSetEnvDialog(static_cast<QWidget*>(ctx.owner), req.page, req.showTree);
  });
  // Runs later, at the call.
  Comments().editTemplates = [] { Vlm().ShowSetEnvDialog(kCommentTemplatePage, false); };
}

}  // namespace zelq
