#pragma once
// Joins the program's windows to the dialogs the user's-data routines ask
// for (userdata/userdata_dialogs.h): input boxes, the race-mark chooser, file
// choice, the re-confirmation by number and the course-group picker. The
// race-mark chooser also answers the common dialogs' SelectRaceMark, so every
// race-mark command opens the same window.

namespace zelq {

void InstallUserDataDialogs();

}  // namespace zelq
