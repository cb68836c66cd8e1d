/*
 * Keeps the pointer to the installed dialogs in the application state and falls back to a set that
 * cancels every question, so callers of UserDialogs need no null check.
 */
#include "userdata/userdata_dialogs.h"

#include "app/tvlm.h"

namespace zelq {
namespace {

class CancellingDialogs final : public UserDataDialogs {
 public:
  bool InputText(std::string_view, std::string_view, std::string&) override { return false; }
  std::string SelectRaceMark(bool, bool) override { return {}; }
  int SelectCheckType(int, int, std::string_view, int) override { return -1; }
  std::string ChooseFile(std::string_view, bool) override { return {}; }
  bool ConfirmByNumber(std::string_view) override { return false; }
};

struct DialogsPart : StatePart {
  UserDataDialogs* dialogs = nullptr;
};

}  // namespace

UserDataDialogs& UserDialogs() {
  static CancellingDialogs cancelling;
  UserDataDialogs* d = Vlm().Part<DialogsPart>().dialogs;
  return d ? *d : cancelling;
}

// The flag is tested first, so nothing is asked while the setting is off. With it on and no
// dialogs installed the answer is false and the deletion is refused.
bool ConfirmBulkDeletion(std::string_view title) {
  return !Vlm().MainWindow.WindowFlag.IsOn(95) || UserDialogs().ConfirmByNumber(title);
}

void SetUserDataDialogs(UserDataDialogs* dialogs) { Vlm().Part<DialogsPart>().dialogs = dialogs; }

}  // namespace zelq
