#pragma once
// "旧形式データを全て新形式に変換する": every race still held only in the old
// binary bet files (ME<yymm>.DAT) is written to its month file; races the
// month files hold already are left alone, so the run may be repeated.

#include <functional>
#include <string>

namespace zelq {

class PsumScreen;
class WaitSession;

struct PsumConversion {
  int converted = 0;
  int present = 0;      // already in the month files
  int readErrors = 0;   // old blocks that did not parse
  int writeErrors = 0;  // new lines that did not write
  std::string errors;  // "読み込みエラー : ..." / "書き込みエラー : ..." lines, each with CR LF
  bool stopped = false;
};

// The conversion loops from 1985 to `lastYear`, polling `wait` with the
// progress text after every slot; a stop ends them after the current slot.
PsumConversion ConvertOldBetData(WaitSession& wait, int lastYear);

// mmCnvKaimeDataClick: asks, runs the conversion through `run` (the wait
// window), reports, offers the error list, and gathers the screen again
// when anything was converted; true then.
bool PsumConvertOldData(PsumScreen& s,
                        const std::function<void(const std::function<void(WaitSession&)>&)>& run);

}  // namespace zelq
