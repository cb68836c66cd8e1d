/*
 * Finds the store's developer commands by name in the main window and triggers them as a menu pick
 * would. Each test starts its own program, so the messages it counts are its own.
 */
#include "store/ui/store_commands.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include "foundation/sjis_literal.h"
#include "started_program.h"

namespace zelq {
namespace {

TEST(StoreCommands, TheySitOnTheDeveloperMenu) {
  test::StartedProgram env;
  for (const char* name : {"mmUpdateUmaIndex", "mmRestructSankuIndex", "mmRestructUmaRaceIndex",
                           "mmDumpCalendar", "mmDumpItemSizeList", "mmDispPosSize"}) {
    QAction* a = env.window().findAction(QString::fromLatin1(name));
    // A missing action ends the test; one on another menu fails and the loop goes on.
    ASSERT_NE(a, nullptr) << name;
    EXPECT_TRUE(env.window().developerMenu()->actions().contains(a)) << name;
  }
}

TEST(StoreCommands, PositionAndSizeOfTheMainWindow) {
  test::StartedProgram env;
  env.window().setGeometry(40, 30, 800, 600);
  QAction* a = env.window().findAction(QStringLiteral("mmDispPosSize"));
  ASSERT_NE(a, nullptr);
  a->trigger();
  // The frame counts, not the geometry set above: with no frame at all the text would be "[ X:40
  // Y:30 ] 800 x 600".
  const QRect g = env.window().frameGeometry();
  ASSERT_EQ(env.messenger().texts().size(), 1u);
  EXPECT_EQ(env.messenger().texts()[0], "[ X:" + std::to_string(g.left()) + " Y:" +
                                            std::to_string(g.top()) + " ] " +
                                            std::to_string(g.width()) + " x " +
                                            std::to_string(g.height()));
}

TEST(StoreCommands, TheIndexUpdateIsRefusedWhileChildWindowsAreOpen) {
  test::StartedProgram env;
  QAction* a = env.window().findAction(QStringLiteral("mmUpdateUmaIndex"));
  ASSERT_NE(a, nullptr);
  a->trigger();  // no horse file of four years back: nothing is offered
  EXPECT_TRUE(env.messenger().texts().empty());
  env.window().mdiArea()->addSubWindow(new QWidget)->show();
  // Only the open child window differs from the first trigger, which left no message, so the one
  // counted here is the refusal.
  a->trigger();
  ASSERT_EQ(env.messenger().texts().size(), 1u);
  EXPECT_EQ(env.messenger().texts()[0], SJ(u8"現在開いている子画面を全て閉じてから再度実行して下さい"));
}

}  // namespace
}  // namespace zelq
