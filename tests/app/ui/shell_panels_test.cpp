/*
 * Checks in a started program that two parts of the main window follow what is set through TVLM.
 * History nodes fill the tree and decide whether the back and forward actions are enabled, and
 * triggering those shows the neighbouring screen. Key labels set together with a handler appear on
 * the key bar, whose clicks go to that handler until a reset restores the plain names.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QToolButton>
#include <QTreeWidget>

#include "app/ui/function_key_bar.h"
#include "app/ui/history_panel.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "started_program.h"

namespace zelq {
namespace {

// Counts how often it is shown, which tells the test which screen an action reached.
class DummyScreen final : public HistoryWindow {
 public:
  std::string FormName() const override { return "fmDummy"; }
  void ShowWindow() override { ++shown; }
  void CloseWindow() override {}
  int shown = 0;
};

TEST(ShellPanels, HistoryTreeAndBackForwardFollowTheScreens) {
  test::StartedProgram env;
  MainWindow& w = env.window();
  QAction* back = w.findAction(QStringLiteral("tbBack"));
  QAction* forward = w.findAction(QStringLiteral("tbForward"));
  EXPECT_EQ(back->text(), QString::fromUtf8("戻る"));
  EXPECT_EQ(forward->text(), QString::fromUtf8("進む"));
  EXPECT_EQ(w.historyPanel()->topLevelItemCount(), 2);  // the two roots
  EXPECT_FALSE(back->isEnabled());

  DummyScreen a, b;
  TVLM& v = env.vlm();
  v.AddHistoryNode(v.GeneralRoot, &a, 0, SJ(u8"画面A"));
  // The node added last becomes the current one, so back now leads to A and forward leads nowhere.
  const int nb = v.AddHistoryNode(v.GeneralRoot, &b, 0, SJ(u8"画面B"));
  EXPECT_EQ(w.historyPanel()->topLevelItem(0)->childCount(), 2);
  EXPECT_EQ(w.historyPanel()->currentItem()->text(0), QString::fromUtf8("画面B"));
  EXPECT_TRUE(back->isEnabled());
  EXPECT_FALSE(forward->isEnabled());
  EXPECT_EQ(back->toolTip(), QString::fromUtf8("画面Aのウインドウを表示する"));

  back->trigger();
  EXPECT_EQ(a.shown, 1);
  EXPECT_TRUE(forward->isEnabled());
  forward->trigger();
  EXPECT_EQ(b.shown, 1);

  v.RemoveHistoryNode(nb);
  EXPECT_EQ(w.historyPanel()->topLevelItem(0)->childCount(), 1);
  // Only A is left, so there is no earlier screen to return to.
  EXPECT_FALSE(back->isEnabled());
}

TEST(ShellPanels, FunctionKeyGuideShowsTheScreensLabelsAndRoutesClicks) {
  test::StartedProgram env;
  MainWindow& w = env.window();
  FunctionKeyBar* keys = w.functionKeyBar();
  EXPECT_EQ(keys->button(2)->text(), QStringLiteral("F2"));
  std::vector<int> codes;
  std::vector<std::string> labels(24);
  // Labels count from 0 and keys from 1: labels[4] belongs to F5, which reports code 5.
  labels[4] = SJ(u8"検索");
  env.vlm().SetFunctionKeys(&w, [&](void*, int code) { codes.push_back(code); }, 12, labels);
  EXPECT_EQ(keys->button(5)->text(), QString::fromUtf8("検索"));
  keys->button(5)->click();
  EXPECT_EQ(codes, std::vector<int>{5});
  env.vlm().ResetFunctionKeys();
  EXPECT_EQ(keys->button(5)->text(), QStringLiteral("F5"));
}

}  // namespace
}  // namespace zelq
