#include "app/plain_services.h"

#include <ctime>

#include "app/clock.h"

namespace zelq {

DateTime SystemClock::Now() const {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  tm local{};
  localtime_r(&ts.tv_sec, &local);
  return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                  local.tm_min,         local.tm_sec,     static_cast<int>(ts.tv_nsec / 1000000)};
}

void RecordingProgress::ShowBar(int start, int total) {
  shown_ = true;
  start_ = start;
  total_ = total;
  position_ = start;
}

void RecordingMessenger::Show(std::string_view sjisText, MessageKind kind) {
  texts_.emplace_back(sjisText);
  kinds_.push_back(kind);
}

Answer RecordingMessenger::Ask(std::string_view sjisText, Buttons buttons, Answer focus) {
  texts_.emplace_back(sjisText);
  lastButtons_ = buttons;
  lastFocus_ = focus;
  kinds_.push_back(MessageKind::kInformation);
  if (answers_.empty()) return fallback_;
  const Answer a = answers_.front();
  answers_.pop_front();
  return a;
}

}  // namespace zelq
