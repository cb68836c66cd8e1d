#pragma once
// The bet memo of the odds window's race: found by its caption wherever it
// was opened, or opened as the window's opener opens it.

namespace zelq {

class OddsScreen;
class TfmPmem;

// The open memo of the race, else (when `open`) a new one: under the race
// card the window came from, or from the race's own facts for a window of
// the results. Null when none is open afterwards.
TfmPmem* OddsBetMemo(OddsScreen& s, bool open);

// "買い目テンプレートへ" and "マークを買い目テンプレートへ転送": the box
// builder's marks handed to the race's memo (found, or opened after the
// question), which enters a ticket with them on the entry dialog's grid.
void SendBoxTemplate(OddsScreen& s);

}  // namespace zelq
