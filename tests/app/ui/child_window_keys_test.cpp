// The keys of a screen window: the ones it has a handler for are taken,
// the others go on to the control (a window without tabs or races keeps
// Space and the page keys for its grid).
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <string>
#include <vector>

#include "app/ui/child_windows.h"

namespace zelq {
namespace {

TEST(ChildWindowKeys, KeysWithoutAHandlerGoOnToTheControl) {
  struct Case {
    int key;
    Qt::KeyboardModifiers mods;
    const char* handled;  // what the full set of handlers records
  };
  const Case cases[] = {
      {Qt::Key_Space, Qt::NoModifier, "tab+1"},   {Qt::Key_Space, Qt::ShiftModifier, "tab-1"},
      {Qt::Key_PageUp, Qt::NoModifier, "race-1"}, {Qt::Key_PageDown, Qt::NoModifier, "race+1"},
      {Qt::Key_Return, Qt::NoModifier, "enter"},  {Qt::Key_Enter, Qt::KeypadModifier, "enter"},
      {Qt::Key_End, Qt::NoModifier, "end"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.handled);
    const QKeyEvent e(QEvent::KeyPress, c.key, c.mods);
    std::vector<std::string> seen;
    ChildWindowKeys all;
    all.functionKey = [&](int n) { seen.push_back("F" + std::to_string(n)); };
    all.close = [&] { seen.push_back("close"); };
    all.stepTab = [&](int step) { seen.push_back(step > 0 ? "tab+1" : "tab-1"); };
    all.stepRace = [&](int step) { seen.push_back(step > 0 ? "race+1" : "race-1"); };
    all.end = [&] { seen.push_back("end"); };
    all.enter = [&] { seen.push_back("enter"); };
    EXPECT_TRUE(HandleChildWindowKey(e, all));
    EXPECT_EQ(seen, std::vector<std::string>{c.handled});
    // Only function keys and closing: nothing taken, nothing called.
    ChildWindowKeys few;
    few.functionKey = all.functionKey;
    few.close = all.close;
    seen.clear();
    EXPECT_FALSE(HandleChildWindowKey(e, few));
    EXPECT_TRUE(seen.empty());
  }
}

}  // namespace
}  // namespace zelq
