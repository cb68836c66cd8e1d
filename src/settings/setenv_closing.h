#pragma once
// What the opener of the settings dialog does after it has closed, OK or
// Cancel (after Cancel every flag is clear): reload the standard times, tell
// the open screens what changed, switch the check-list files, and give the
// tool bar its options.

#include <string>

#include "app/tvlm.h"
#include "settings/setenv_model.h"

namespace zelq {

// The main window's side of the closing: painting its side lists again in
// background colour 1 and the busy cursor. Null in headless runs.
class SetEnvClosingView {
 public:
  virtual ~SetEnvClosingView() = default;
  virtual void RepaintSideLists() = 0;
  virtual void SetBusy(bool busy) = 0;
};

// The check-list files chosen in the dialog; they replace the stored names
// only after each list was saved under its old name.
struct SetEnvCheckFiles {
  std::string uma, ketto, owner, breeder;
};

void RunSetEnvClosing(TVLM& v, const SetEnvChanges& changes, const SetEnvCheckFiles& files,
                      SetEnvClosingView* view);

}  // namespace zelq
