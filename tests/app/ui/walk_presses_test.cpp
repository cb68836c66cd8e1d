// The walk's press of everything a screen offers, on a child window of the
// started program made for it: a button, a menu item and a pop-up item that
// say "not built" each fail the press, a dialog a press opens is closed, the
// screen cannot be closed by its own "閉じる", and what is excluded or
// built elsewhere is not held against it.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

#include "app/screen_registry.h"
#include "app/ui/app_session.h"
#include "app/ui/main_window.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "register_screens.h"
#include "session_fixture.h"
#include "walk_presses.h"

namespace zelq {
namespace {

class WalkPressesTest : public test::SessionFixture {
 protected:
  void SetUp() override {
    qputenv("ZELQ_WALK_PRESS_ALL", "1");
    session_ = std::make_unique<AppSession>(clock_, RegisterScreens, &messenger_);
    ASSERT_TRUE(session_->Start({}));
    session_->window().show();
    test::Settle(session_->window());
  }
  void TearDown() override {
    session_.reset();
    qunsetenv("ZELQ_WALK_PRESS_ALL");
  }
  // A child window whose button `name` runs `act`.
  QMdiSubWindow* Screen(const char* kind, const char* name, const std::function<void()>& act) {
    auto* body = new QWidget;
    body->setObjectName(QString::fromLatin1(kind));
    auto* layout = new QVBoxLayout(body);
    auto* b = new QPushButton(QStringLiteral("press"), body);
    b->setObjectName(QString::fromLatin1(name));
    QObject::connect(b, &QPushButton::clicked, body, act);
    layout->addWidget(b);
    QMdiSubWindow* sub = session_->window().mdiArea()->addSubWindow(body);
    sub->show();
    test::Settle(session_->window());
    return sub;
  }
  void SayNotBuilt() { messenger_.Show(ScreenRegistry::NotBuiltText(u8"テスト画面"), MessageKind::kInformation); }

  std::unique_ptr<AppSession> session_;
};

TEST_F(WalkPressesTest, AButtonThatSaysNotBuiltFails) {
  test::EveryCommandPresser presser(session_->window(), messenger_);
  QMdiSubWindow* sub = Screen("fmA", "spbA", [this] { SayNotBuilt(); });
  EXPECT_NONFATAL_FAILURE(presser.PressAll(sub), "button spbA");
  // A second screen of the same kind is not pressed again.
  QMdiSubWindow* again = Screen("fmA", "spbA", [this] { SayNotBuilt(); });
  const int pressed = presser.pressed();
  presser.PressAll(again);
  EXPECT_EQ(presser.pressed(), pressed);
}

// In the part that presses every screen the walk's own checks are dropped,
// and a press that says "not built" still fails.
TEST_F(WalkPressesTest, OnlyThePressesFailWhereTheWalkOnlyOpensScreens) {
  test::EveryCommandPresser presser(session_->window(), messenger_);
  QMdiSubWindow* sub = Screen("fmF", "spbF", [this] { SayNotBuilt(); });
  EXPECT_NONFATAL_FAILURE(
      {
        test::PressFailuresOnly only;
        ADD_FAILURE() << "a check of the walk";
        presser.PressAll(sub);
      },
      "button spbF");
  testing::TestPartResultArray reported;
  {
    testing::ScopedFakeTestPartResultReporter seen(
        testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &reported);
    test::PressFailuresOnly only;
    ADD_FAILURE() << "a check of the walk";
  }
  EXPECT_EQ(reported.size(), 0);
}

TEST_F(WalkPressesTest, MenuAndPopupItemsThatSayNotBuiltFail) {
  test::EveryCommandPresser presser(session_->window(), messenger_);
  QMdiSubWindow* sub = Screen("fmB", "spbB", [] {});
  QWidget* body = sub->widget();
  auto* menu = new QMenu(body);
  menu->addAction(QStringLiteral("item"), body, [this] { SayNotBuilt(); })
      ->setObjectName(QStringLiteral("mmB"));
  // A pop-up built when it is asked for, as the grids build theirs.
  body->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(body, &QWidget::customContextMenuRequested, body, [this, body](const QPoint& at) {
    auto* popup = new QMenu(body);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->addAction(QStringLiteral("nothing"));
    popup->addAction(QStringLiteral("later"), body, [this] { SayNotBuilt(); })
        ->setObjectName(QStringLiteral("pmLater"));
    popup->popup(body->mapToGlobal(at));
  });
  ::testing::TestPartResultArray failures;
  {
    ::testing::ScopedFakeTestPartResultReporter reporter(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    presser.PressAll(sub);
  }
  std::string said;
  for (int i = 0; i < failures.size(); ++i) said += std::string(failures.GetTestPartResult(i).message()) + "\n";
  EXPECT_EQ(failures.size(), 2) << said;
  EXPECT_NE(said.find("menu item mmB"), std::string::npos) << said;
  EXPECT_NE(said.find("pmLater"), std::string::npos) << said;
}

TEST_F(WalkPressesTest, WhatAPressOpensIsClosedAndTheScreenStays) {
  test::EveryCommandPresser presser(session_->window(), messenger_);
  bool answered = false;
  QMdiSubWindow* sub = Screen("fmC", "spbC", [&answered] {
    QDialog d;
    d.setWindowTitle(QStringLiteral("opened"));
    answered = d.exec() == QDialog::Rejected;
  });
  auto* close = new QPushButton(Q(u8"閉じる"), sub->widget());
  close->setObjectName(QStringLiteral("spbClose"));
  QObject::connect(close, &QPushButton::clicked, sub, &QWidget::close);
  sub->widget()->layout()->addWidget(close);
  // An excluded command is never pressed.
  auto* exit = new QPushButton(QStringLiteral("exit"), sub->widget());
  exit->setObjectName(QStringLiteral("mmExit"));
  bool exited = false;
  QObject::connect(exit, &QPushButton::clicked, sub, [&exited] { exited = true; });
  sub->widget()->layout()->addWidget(exit);
  presser.PressAll(sub);
  EXPECT_TRUE(answered);
  EXPECT_FALSE(exited);
  EXPECT_TRUE(sub->isVisible());
  EXPECT_EQ(session_->window().mdiArea()->subWindowList().size(), 1);
}

}  // namespace
}  // namespace zelq
