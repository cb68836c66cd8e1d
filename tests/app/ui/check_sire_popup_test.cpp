/*
 * Checks that PmCheckKettoPopup shows or hides the two broodmare items of a popup menu by
 * character 41 of WindowFlag and leaves the other item alone.
 */
#include "app/ui/check_sire_popup_menu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include "started_program.h"

namespace zelq {
namespace {

TEST(CheckSirePopup, TheMareItemsFollowWindowFlagCharacter41) {
  test::StartedProgram env;
  QMenu menu;
  QAction* pedigree = menu.addAction(QStringLiteral("繁殖牝馬として血統表を検索する(&B)"));
  QAction* offspring = menu.addAction(QStringLiteral("繁殖牝馬として馬データ検索で産駒を検索"));
  QAction* other = menu.addAction(QStringLiteral("血統表を検索する(&P)"));
  // The second '1' proves that hidden items are shown again.
  for (char flag : {'1', '0', '1'}) {
    env.vlm().MainWindow.WindowFlag.Set(41, flag);
    PmCheckKettoPopup(&menu);
    EXPECT_EQ(pedigree->isVisible(), flag == '1');
    EXPECT_EQ(offspring->isVisible(), flag == '1');
    EXPECT_TRUE(other->isVisible());
  }
}

}  // namespace
}  // namespace zelq
