#include "store/ck_colors.h"

#include <gtest/gtest.h>

#include "app/tvlm.h"
#include "kc_fixtures.h"

namespace zelq {
namespace {

class CKColorsTest : public test::KCTest {
 protected:
  CKColorsTest() { vlm().MainWindow.BackColor = 0x123456; }
};

TEST_F(CKColorsTest, MarksOfJockeysAndTrainersGiveTheirColours) {
  SetCKColor(12, 0, 3);   // jockey 12: mark 3
  SetCKColor(12, 1, 11);  // trainer 12: mark 11
  SetCKColor(13, 0, 40);  // out of range: no mark
  SetCKColor(0, 0, 5);    // no code: nothing
  EXPECT_EQ(vlm().GetKisiCheckFlag(12), 3);
  EXPECT_EQ(vlm().GetChokCheckFlag(12), 11);
  EXPECT_EQ(vlm().GetKisiCheckFlag(13), 0);
  EXPECT_EQ(vlm().GetKisiCheckFlag(0), 0);

  EXPECT_EQ(GetCKColor(12, 0, 7), 0x00FFFFu);
  EXPECT_EQ(GetCKColor(12, 1, 7), 0x88C828u);
  EXPECT_EQ(GetCKColor(13, 0, 7), 7u);
  EXPECT_EQ(GetCKColorDef(13, 0), 0x123456u);
  EXPECT_EQ(GetCKColor(2, -1, 7), 0x00FF00u);  // the code is the mark
  EXPECT_EQ(GetCKColor(12, 2, 7), 7u);         // no such kind
  vlm().MainWindow.WindowFlag.SetOn(8, true);  // no colours for check jockeys
  EXPECT_EQ(GetCKColor(12, 0, 7), 7u);
  EXPECT_EQ(GetCKColor(12, 1, 7), 0x88C828u);
  vlm().MainWindow.WindowFlag.SetOn(9, true);
  EXPECT_EQ(GetCKColorDef(12, 1), 0x123456u);
}

}  // namespace
}  // namespace zelq
