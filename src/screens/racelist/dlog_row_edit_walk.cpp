// The walk of the race list's bulk edits.
#include "screens/racelist/dlog_row_edit_walk.h"

#include <algorithm>

#include "app/tvlm.h"

namespace zelq {
namespace {

// Undoes the walk's state however the walk is left.
class WalkGuard {
 public:
  explicit WalkGuard(RowEditHost& host) : host_(host) {}
  ~WalkGuard() {
    TVLM& v = Vlm();
    host_.SetBusy(false);
    v.EndStoppable();
    v.EndProgress();
  }
  WalkGuard(const WalkGuard&) = delete;
  WalkGuard& operator=(const WalkGuard&) = delete;

 private:
  RowEditHost& host_;
};

}  // namespace

void WalkRowsBackward(RowEditHost& host, size_t n, const std::function<bool(size_t)>& each) {
  if (n == 0) return;
  TVLM& v = Vlm();
  host.SetBusy(true);
  // BeginProgress gives the divisor for the positions; holding it to at least 1 keeps the loop's
  // division from being by zero.
  const int divisor = std::max(1, v.BeginProgress(static_cast<int>(n) - 1, 0));
  v.BeginStoppable();
  WalkGuard guard(host);
  // The test runs before the decrement, so the body sees n - 1 down to 0 without an unsigned wrap:
  // n = 3 gives 2, 1, 0.
  for (size_t i = n; i-- > 0;) {
    v.ProcessMessages();
    const bool goOn = each(i);
    v.SetProgressPosition(static_cast<int>((n - i + 1) / static_cast<size_t>(divisor)));
    if (!goOn || v.StopRequested) break;
  }
}

bool AskRowEdit(std::string_view question) {
  return Vlm().messenger().Ask(question, Buttons::kYesNo, Answer::kYes) == Answer::kYes;
}

// Kind 79 shows horse marks and race marks alike, so it stands in both lists. A `changed` outside
// the two ranges, such as 0 for comments, gives false.
bool SumKindShowsMarks(int kind, int changed) {
  if (changed >= 1 && changed <= 8) {
    return kind == 28 || (kind >= 72 && kind <= 75) || kind == 79 || (kind >= 101 && kind <= 110);
  }
  if (changed >= 51 && changed <= 53) {
    return kind == 61 || kind == 111 || kind == 112 || kind == 79 || kind == 113 || kind == 114;
  }
  return false;
}

}  // namespace zelq
