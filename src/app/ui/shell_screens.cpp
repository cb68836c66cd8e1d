/*
 * Registers the shell's own answers to two screen requests, registering records from a file and
 * editing a text modally. Each handler runs its work to the end before returning, and its bool
 * tells the requester whether it was carried out.
 */
#include "app/ui/shell_screens.h"

#include <QFileDialog>
#include <QWidget>

#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/simple_editor.h"
#include "foundation/ui/qt_text.h"
#include "store/file_registration.h"

namespace zelq {

void RegisterShellScreens(ScreenRegistry& registry) {
  registry.Set<RegisterFromFileReq>([](const RegisterFromFileReq& req, const OpenContext& ctx) {
    std::string path = req.path;
    if (path.empty()) {
      const QString chosen = QFileDialog::getOpenFileName(static_cast<QWidget*>(ctx.owner),
                                                          ToQString(RegisterFileDialogTitle()),
                                                          ToQString(Vlm().TextOutDir));
      // Cancelling the file dialog counts as not done, and nothing is registered.
      if (chosen.isEmpty()) return false;
      path = FromQString(chosen);
    }
    // Zero also counts as success; only a negative result is a failure.
    return RegisterTextFile(path) >= 0;
  });
  // The simple editor in its string mode.
  registry.Set<EditTextModalReq>([](const EditTextModalReq& req, const OpenContext&) {
    // The null test must come first, since the editor dereferences the pointer.
    return req.text != nullptr && EditTextInSimpleEditor(req.text);
  });
}

}  // namespace zelq
