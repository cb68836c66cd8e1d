#pragma once
// The user's marks, additional times and mining forecasts as the store's race
// rows read them (store/race_row_services.h). The program installs them once
// at the start; a state without them reads no marks.

namespace zelq {

// Makes the running state's race rows read the marks, additional times and
// mining forecasts of this folder.
void InstallUserDataRowServices();

}  // namespace zelq
