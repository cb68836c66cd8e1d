#include "app/escaped_errors.h"

#include <exception>

#include "foundation/messages.h"
#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

// Set while the message of an exception is open: its own event loop may
// meet the same fault again, and one message is enough.
bool reporting = false;

void Report(std::string_view what, Messenger& messenger, std::FILE* log) {
  if (log != nullptr) {
    std::fprintf(log, "zelq: an exception reached the event loop: %.*s\n",
                 static_cast<int>(what.size()), what.data());
    std::fflush(log);
  }
  if (reporting) return;
  reporting = true;
  try {
    messenger.Show(EscapedErrorText(what), MessageKind::kError);
  } catch (...) {
  }
  reporting = false;
}

}  // namespace

std::string EscapedErrorText(std::string_view what) {
  return SJ(u8"処理中にエラーが発生したため、その処理を中止しました。\r\n") + std::string(what);
}

bool DeliverGuarded(const std::function<bool()>& deliver, Messenger& messenger, std::FILE* log) {
  try {
    return deliver();
  } catch (const std::exception& e) {
    Report(e.what(), messenger, log);
  } catch (...) {
    Report("unknown exception", messenger, log);
  }
  return false;
}

}  // namespace zelq
