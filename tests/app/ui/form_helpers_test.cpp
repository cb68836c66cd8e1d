// The help context F1 hands on.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "app/ui/help_key.h"

namespace zelq {
namespace {

TEST(HelpContext, TheNearestWindowThatHasOne) {
  QWidget form;
  auto* panel = new QWidget(&form);
  auto* edit = new QLineEdit(panel);
  EXPECT_EQ(HelpContextOf(edit), 0);
  SetHelpContext(&form, 20003);
  EXPECT_EQ(HelpContextOf(edit), 20003);
  SetHelpContext(edit, 20010);
  EXPECT_EQ(HelpContextOf(edit), 20010);
  EXPECT_EQ(HelpContextOf(panel), 20003);
  EXPECT_EQ(HelpContextOf(nullptr), 0);
}

}  // namespace
}  // namespace zelq
