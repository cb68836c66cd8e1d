#include "app/ui/shell_screens.h"

#include <QFileDialog>
#include <QWidget>

#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/ui/qt_text.h"
#include "foundation/ui/text_edit_dialog.h"
#include "store/file_registration.h"

namespace zelq {

void RegisterShellScreens(ScreenRegistry& registry) {
  registry.Set<RegisterFromFileReq>([](const RegisterFromFileReq& req, const OpenContext& ctx) {
    std::string path = req.path;
    if (path.empty()) {
      const QString chosen = QFileDialog::getOpenFileName(
          static_cast<QWidget*>(ctx.owner), ToQString(RegisterFileDialogTitle()),
          ToQString(Vlm().TextOutDir));
      if (chosen.isEmpty()) return false;
      path = FromQString(chosen);
    }
    return RegisterTextFile(path) >= 0;
  });
  // The data editor in its modal form.
  registry.Set<EditTextModalReq>([](const EditTextModalReq& req, const OpenContext&) {
    return req.text != nullptr && EditDataText(req.text);
  });
}

}  // namespace zelq
