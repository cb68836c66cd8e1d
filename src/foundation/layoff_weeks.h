#pragma once
// The layoff thresholds of the settings ([MAIN_WINDOW] WindowFlag 111-112
// and 113-114): weeks since the previous run from which a run counts as
// after a layoff and after a long layoff. Values outside 5..99 read as the
// defaults 10 and 26.

namespace zelq {

int LayoffWeeks();
int LongLayoffWeeks();

}  // namespace zelq
