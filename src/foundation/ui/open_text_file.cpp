#include "foundation/ui/open_text_file.h"

#include "foundation/process_launcher.h"
#include "foundation/shared_state.h"

namespace zelq {
namespace {

constexpr int kBuiltInEditorFlag = 35;

std::function<void(std::string_view)>& SimpleEditorOpener() {
  static std::function<void(std::string_view)> opener;
  return opener;
}

}  // namespace

void SetSimpleEditorOpener(std::function<void(std::string_view)> opener) {
  SimpleEditorOpener() = std::move(opener);
}

void OpenTextFile(std::string_view fileName) {
  if (Shared().MainWindow.WindowFlag.IsOn(kBuiltInEditorFlag) && SimpleEditorOpener()) {
    SimpleEditorOpener()(fileName);
    return;
  }
  // Only a local file ever reaches the desktop: the name is never read as a
  // command or an address.
  Launcher().OpenLocalFile(std::string(fileName));
}

}  // namespace zelq
