// The option items bound to flag positions: their ticks follow the flags
// each time the menu opens, and a click hands the new state back.
#include "foundation/ui/named_widgets.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include <string>
#include <utility>
#include <vector>

namespace zelq {
namespace {

TEST(FlagOptionItems, TicksFollowTheFlagsAndClicksSetThem) {
  static const FlagOptionItem kItems[] = {{"mmA", u8"縦罫線", 3}, {"mmB", u8"横罫線", 7}};
  std::string flags(10, '0');
  std::vector<std::pair<int, bool>> sets;
  QMenu menu;
  AddFlagOptionItems(
      &menu, kItems, [&](int pos) { return flags[static_cast<size_t>(pos)] == '1'; },
      [&](int pos, bool on) {
        sets.emplace_back(pos, on);
        flags[static_cast<size_t>(pos)] = on ? '1' : '0';
      });
  auto* a = menu.findChild<QAction*>(QStringLiteral("mmA"));
  auto* b = menu.findChild<QAction*>(QStringLiteral("mmB"));
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(a->text(), QString::fromUtf8("縦罫線"));
  EXPECT_TRUE(a->isCheckable());

  flags[7] = '1';
  emit menu.aboutToShow();
  EXPECT_FALSE(a->isChecked());
  EXPECT_TRUE(b->isChecked());

  a->trigger();  // ticks it and reports the new state
  b->trigger();
  EXPECT_EQ(sets, (std::vector<std::pair<int, bool>>{{3, true}, {7, false}}));
  flags[3] = '0';  // changed elsewhere while the menu was closed
  emit menu.aboutToShow();
  EXPECT_FALSE(a->isChecked());
  EXPECT_FALSE(b->isChecked());
}

}  // namespace
}  // namespace zelq
