// The event loop's last guard: a handler's exception becomes one message and
// a log line, and the next event is delivered as usual.
#include "app/escaped_errors.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>
#include <string>

#include "app/plain_services.h"

namespace zelq {
namespace {

std::string LogOf(std::FILE* f) {
  std::rewind(f);
  std::string text;
  for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
  return text;
}

TEST(EscapedErrorsTest, AnExceptionIsLoggedAndShownOnce) {
  RecordingMessenger messenger;
  std::FILE* log = std::tmpfile();
  ASSERT_NE(log, nullptr);
  // A fixed-position cut of a short line throws std::out_of_range.
  const bool delivered = DeliverGuarded(
      []() -> bool { return std::string("HS").substr(3, 2).empty(); }, messenger, log);
  EXPECT_FALSE(delivered);
  ASSERT_EQ(messenger.texts().size(), 1u);
  EXPECT_EQ(messenger.kinds()[0], MessageKind::kError);
  EXPECT_TRUE(messenger.texts()[0].starts_with(EscapedErrorText("")));
  EXPECT_NE(LogOf(log).find("reached the event loop"), std::string::npos);
  // The next event goes through untouched.
  EXPECT_TRUE(DeliverGuarded([] { return true; }, messenger, log));
  EXPECT_FALSE(DeliverGuarded([]() -> bool { throw 42; }, messenger, log));
  EXPECT_EQ(messenger.texts().size(), 2u);
  std::fclose(log);
}

// A message whose own event loop meets the fault again shows no second one.
class RethrowingMessenger final : public Messenger {
 public:
  void Show(std::string_view, MessageKind) override {
    ++shown;
    DeliverGuarded([]() -> bool { throw std::runtime_error("again"); }, *this, nullptr);
  }
  Answer Ask(std::string_view, Buttons, Answer focus) override { return focus; }
  int shown = 0;
};

TEST(EscapedErrorsTest, AFaultWhileItsMessageIsOpenIsOnlyLogged) {
  RethrowingMessenger messenger;
  EXPECT_FALSE(
      DeliverGuarded([]() -> bool { throw std::runtime_error("first"); }, messenger, nullptr));
  EXPECT_EQ(messenger.shown, 1);
}

}  // namespace
}  // namespace zelq
