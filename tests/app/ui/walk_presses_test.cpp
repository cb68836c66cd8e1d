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
#include <QPointer>
#include <QPushButton>
#include <QTimer>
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
  // The failures `act` reports, one a line, and how many.
  static std::string Failures(const std::function<void()>& act, int* count) {
    ::testing::TestPartResultArray failures;
    {
      ::testing::ScopedFakeTestPartResultReporter reporter(
          ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
      act();
    }
    std::string said;
    for (int i = 0; i < failures.size(); ++i) said += std::string(failures.GetTestPartResult(i).message()) + "\n";
    *count = failures.size();
    return said;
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
  int failed = 0;
  const std::string said = Failures([&] { presser.PressAll(sub); }, &failed);
  EXPECT_EQ(failed, 2) << said;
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

// Qt's own menu of a child window is not the screen's: its minimize, stay
// on top and close are never pressed, and the window stays as it was.
TEST_F(WalkPressesTest, TheChildWindowsSystemMenuIsNotPressed) {
  test::EveryCommandPresser presser(session_->window(), messenger_);
  QMdiSubWindow* sub = Screen("fmD", "spbD", [] {});
  ASSERT_NE(sub->systemMenu(), nullptr);
  EXPECT_TRUE(test::IsSubWindowSystemMenu(sub->systemMenu()));
  presser.PressAll(sub);
  EXPECT_FALSE(sub->isMinimized());
  EXPECT_FALSE(sub->isMaximized());
  EXPECT_FALSE(sub->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(sub->isVisible());
}

// A window and a dialog of kinds not pressed yet that a press opens are
// pressed too, each in turn, then closed; the screen's own presses go on.
TEST_F(WalkPressesTest, WhatAPressOpensOfANewKindIsPressedToo) {
  test::EveryCommandPresser presser(session_->window(), messenger_);
  QMdiArea* area = session_->window().mdiArea();
  QPointer<QMdiSubWindow> opened;
  QMdiSubWindow* sub = Screen("fmE", "spbOpenWindow", [&] {
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("fmOpened"));
    auto* b = new QPushButton(QStringLiteral("later"), body);
    b->setObjectName(QStringLiteral("spbOpenedLater"));
    QObject::connect(b, &QPushButton::clicked, body, [this] { SayNotBuilt(); });
    (new QVBoxLayout(body))->addWidget(b);
    opened = area->addSubWindow(body);
    opened->setAttribute(Qt::WA_DeleteOnClose);
    opened->show();
  });
  bool answered = false;
  auto* dialogButton = new QPushButton(QStringLiteral("dialog"), sub->widget());
  dialogButton->setObjectName(QStringLiteral("spbOpenDialog"));
  QObject::connect(dialogButton, &QPushButton::clicked, sub->widget(), [&] {
    QDialog d;
    d.setObjectName(QStringLiteral("fmAsked"));
    auto* b = new QPushButton(QStringLiteral("later"), &d);
    b->setObjectName(QStringLiteral("spbAskedLater"));
    QObject::connect(b, &QPushButton::clicked, &d, [this] { SayNotBuilt(); });
    answered = d.exec() == QDialog::Rejected;
  });
  sub->widget()->layout()->addWidget(dialogButton);
  int failed = 0;
  const std::string said = Failures([&] { presser.PressAll(sub); }, &failed);
  EXPECT_EQ(failed, 2) << said;
  EXPECT_NE(said.find("spbOpenedLater"), std::string::npos) << said;
  EXPECT_NE(said.find("spbAskedLater"), std::string::npos) << said;
  EXPECT_TRUE(answered);
  test::Settle(session_->window());
  EXPECT_TRUE(opened.isNull() || opened->isHidden());
  EXPECT_TRUE(presser.kinds().count("QWidget/fmOpened") > 0);
  EXPECT_TRUE(presser.kinds().count("QDialog/fmAsked") > 0);
}

// The walk's scripted answers wait while it is held (the presser answers
// then), and one still waiting when its step's round ends is dropped: it
// never comes to a later dialog, nor writes to the locals of its step.
TEST_F(WalkPressesTest, AScriptedAnswerWaitsWhileHeldAndEndsWithItsRound) {
  const auto openAndCancel = [this] {
    QDialog d;
    QTimer::singleShot(50, &d, &QDialog::reject);
    d.exec();
    test::Settle(session_->window(), 5);
  };
  int answered = 0;
  test::PendingModalAnswers().held = true;
  test::AnswerModal<QDialog>([&answered](QDialog* d) {
    ++answered;
    d->reject();
  });
  openAndCancel();
  EXPECT_EQ(answered, 0);
  test::PendingModalAnswers().held = false;
  openAndCancel();
  EXPECT_EQ(answered, 1);
  test::AnswerModal<QDialog>([&answered](QDialog* d) {
    ++answered;
    d->reject();
  });
  ++test::PendingModalAnswers().round;
  openAndCancel();
  EXPECT_EQ(answered, 1);
}

}  // namespace
}  // namespace zelq
