/*
 * Answers the questions of the user's-data routines with real Qt windows. Each call looks up its
 * parent window at that moment, runs the dialog and turns the outcome into the interface's return
 * value. InstallUserDataDialogs puts one such object in place and also hands the race-mark chooser
 * to the common dialogs.
 */
#include "userdata/ui/userdata_dialogs_install.h"

#include <QApplication>
#include <QWidget>

#include "app/tvlm.h"
#include "foundation/confirm_by_number.h"
#include "foundation/file_chooser.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/choice_dialogs.h"
#include "foundation/ui/file_chooser_dialog.h"
#include "foundation/ui/simple_input_dialogs.h"
#include "userdata/race_mark_chooser.h"
#include "userdata/ui/check_type_picker.h"
#include "userdata/ui/course_group_picker.h"
#include "userdata/ui/race_mark_dialog.h"
#include "userdata/userdata_dialogs.h"

namespace zelq {
namespace {

// An open modal dialog comes first, so that a question asked from it belongs to it; then the
// active window, then the main window by its object name. Null leaves the dialog without a parent.
QWidget* UserDialogParent() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  if (QWidget* active = QApplication::activeWindow()) return active;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() == QLatin1String("TVLM")) return w;
  }
  return nullptr;
}

class QtUserDataDialogs final : public UserDataDialogs {
 public:
  bool InputText(std::string_view title, std::string_view prompt, std::string& text) override {
    return RunInputBox(UserDialogParent(), title, prompt, &text);
  }

  std::string SelectRaceMark(bool placeX, bool placeY) override {
    // Beside the control or grid cell that has the focus.
    return RaceMarkOfChoice(
        RunRaceMarkChooser(UserDialogParent(), placeX, placeY, QApplication::focusWidget()));
  }

  int SelectCheckType(int family, int mode, std::string_view name, int current) override {
    return RunCheckTypePicker(UserDialogParent(), family, mode, name, current);
  }

  std::string ChooseFile(std::string_view title, bool output) override {
    FileChooserRequest r;
    r.mode = output ? 2 : 0;
    r.title = std::string(title);
    r.folder = output ? Vlm().TextOutDir : Vlm().TextInDir;
    FileChooserDialog d(r, UserDialogParent());
    // An empty string is the interface's sign for a cancelled choice.
    return d.exec() == QDialog::Accepted ? d.result() : std::string();
  }

  // The zelq:: is needed: unqualified, the name would find this member and call itself without
  // end.
  bool ConfirmByNumber(std::string_view title) override { return zelq::ConfirmByNumber(title); }

  int SelectCourseGroup(std::string_view raceId, int distance, int trackCode) override {
    return RunCourseGroupPicker(UserDialogParent(), raceId, distance, trackCode);
  }
};

}  // namespace

void InstallUserDataDialogs() {
  // Static because SetUserDataDialogs stores only the pointer, which must stay valid after this
  // function returns.
  static QtUserDataDialogs dialogs;
  SetUserDataDialogs(&dialogs);
  SetRaceMarkDialogRunner(&RunRaceMarkChooser);
}

}  // namespace zelq
