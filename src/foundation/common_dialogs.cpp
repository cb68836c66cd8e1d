/*
 * Gives callers one access point for dialogs, whether or not a user interface is present.
 * Dialogs() hands out the implementation last installed through SetCommonDialogs, or a built-in
 * fallback that answers at once without asking anyone. Both functions share one pointer, so an
 * installation affects later Dialogs() calls, not references already obtained.
 */
#include "foundation/common_dialogs.h"

#include "foundation/shared_state.h"

namespace zelq {
namespace {

// Without windows: questions are cancelled, texts go to the messenger.
class CancellingDialogs final : public CommonDialogs {
 public:
  std::string ChooseFile(const FileChooserRequest&) override { return {}; }
  // The output arguments stay untouched on false, here and in the other questions below.
  bool ChooseFolder(std::string_view, std::string*) override { return false; }
  std::string OpenFileName(std::string_view, std::string_view) override { return {}; }
  bool ChooseDenFile(std::string*, std::string*) override { return false; }
  void ShowMessageText(std::string_view text, int) override { Shared().messenger().Show(text); }
  int ShowDataDump(std::string_view text, std::string_view, bool) override {
    Shared().messenger().Show(text);
    return 0;
  }
  void ShowExternalFiles(const ExternalFilesRequest&) override {}
  bool ChooseAgeRange(int*, int*) override { return false; }
  bool InputRange(RangeInputRequest&) override { return false; }
  bool InputValue(ValueInputRequest&) override { return false; }
  int InputNames(int, std::string*, std::string*) override { return -1; }
  int ChooseItem(std::string_view, std::string_view, const std::vector<std::string>&,
                 int) override {
    return -1;
  }
  bool InputFindText(FindTextRequest&) override { return false; }
  bool InputText(std::string_view, std::string_view, std::string*) override { return false; }
  int ChooseRaceMark(bool, bool, void*) override { return -1; }
  int ChooseProcessing(ProcessingChoiceRequest&) override { return 0; }
  bool ChoosePciRange(PciRange&, bool) override { return false; }
  bool ChooseColor(Color*) override { return false; }
};

// Not owned: nothing here deletes it, so an installed object must outlive its use. Null selects
// the fallback.
CommonDialogs* g_installed_dialogs = nullptr;

}  // namespace

CommonDialogs& Dialogs() {
  static CancellingDialogs cancelling;
  return g_installed_dialogs ? *g_installed_dialogs : cancelling;
}

// Returns the previous pointer, null if the fallback was active, so passing it back later restores
// the earlier state.
CommonDialogs* SetCommonDialogs(CommonDialogs* dialogs) {
  CommonDialogs* before = g_installed_dialogs;
  g_installed_dialogs = dialogs;
  return before;
}

}  // namespace zelq
