#include <QApplication>

#include "app/places.h"
#include "app/plain_services.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/main_window.h"
#include "app/ui/qt_messenger.h"
#include "app/ui/register_screens.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("zelq"));
  zelq::MainWindow window;
  zelq::SystemClock clock;
  zelq::QtMessenger messenger(&window);
  zelq::TVLM vlm(clock, window.progressSink(), messenger);
  zelq::SetVlm(&vlm);
  vlm.UpdateToday();
  vlm.InitPlaces(zelq::DefaultProgramDir(), zelq::DefaultDataDir());
  vlm.LoadIniFile();
  zelq::RegisterScreens(vlm.Screens());
  window.show();
  const int rc = QApplication::exec();
  zelq::SetVlm(nullptr);
  return rc;
}
