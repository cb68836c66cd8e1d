#pragma once
// The inputs behind the condition dialog's buttons: "入力" and "全" of every
// range (and double clicks on the range labels), the odds limit, the
// jockey and trainer choosers with the check of typed names, the
// race-comment words, the track-code menu "▼", "番号で選択" of the
// external index, and race-id list files dropped on the dialog
// (screens/racelist/dlog_sr_inputs.h, dlog_sr_ranges.h hold the rules).

namespace zelq {

class TfmDlog;
class TfmSrDlog;

// Connects the inputs to the dialog's controls; called once while the
// dialog is built, before its record is shown.
void AttachSrDlogInputs(TfmSrDlog* dialog);

// Files dropped on the dialog go to `list` as race-id lists; when races were
// added the dialog closes without a search.
void AcceptSrDlogDrops(TfmSrDlog& dialog, TfmDlog& list);

}  // namespace zelq
