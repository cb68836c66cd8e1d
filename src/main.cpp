#include <QApplication>
#include <QTimer>

#include "app/places.h"
#include "app/plain_services.h"
#include "app/startup_steps.h"
#include "app/ui/app_session.h"
#include "app/ui/guarded_application.h"
#include "app/ui/main_window.h"
#include "app/ui/qt_messenger.h"
#include "app/ui/single_instance.h"
#include "foundation/clock.h"
#include "program_warmup.h"
#include "register_screens.h"
#include "settings/ui/tfm_brows.h"

int main(int argc, char** argv) {
  zelq::SetUpProgramEnvironment();
  zelq::PrepareBrowserEngine();
  zelq::GuardedApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("zelq"));
  // The desktop entry zelq.desktop, whose icon the desktop shows for the program.
  QGuiApplication::setDesktopFileName(QStringLiteral("zelq"));
  zelq::SetUpProgramProcess();
  // Held on the command line or while starting: write the start-up log.
  const bool shiftHeld = QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier;

  zelq::SingleInstance instance(zelq::InstanceLockName(zelq::DefaultProgramDir()));
  zelq::QtMessenger question;
  if (!zelq::MayStart(instance, question)) return 0;

  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  zelq::SystemClock clock;
  zelq::AppSession session(clock, zelq::RegisterScreens);
  if (!session.Start(args, shiftHeld)) return 1;
  instance.ServeRaise(&session.window());
  session.window().show();
  // The start-up offers once the window is on the screen.
  QTimer::singleShot(0, &session.window(), [&session] { session.Shown(); });
  zelq::StartWarmingUp(&session.window());
  return QApplication::exec();
}
