/*
 * Starts outside programs and hands addresses and files to the desktop. Program, folder and file
 * names arrive in code page 932 and become paths before Qt gets them, while an address is read as
 * UTF-8. The starting and opening calls report only that the start or the hand-over worked, not
 * how the program ended.
 */
#include "foundation/ui/qt_launcher.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QNetworkInformation>
#include <QProcess>
#include <QUrl>

#include "foundation/cp932.h"
#include "foundation/ui/qt_text.h"

namespace zelq {

bool QtLauncher::StartProgram(const std::string& program, const std::vector<std::string>& args,
                              std::function<void(int)> finished) {
  QStringList list;
  for (const std::string& a : args) list << ToQString(a);
  const QString exe = QString::fromStdString(SjisToPath(program).string());
  // Detached, the program is tied to no QProcess object here and may outlive the application.
  if (!finished) return QProcess::startDetached(exe, list);
  // Owned by the application, so that it outlives this call; the handler below deletes it after
  // reporting the exit code.
  auto* process = new QProcess(QCoreApplication::instance());
  QObject::connect(process, &QProcess::finished, process,
                   [process, finished](int code, QProcess::ExitStatus) {
                     finished(code);
                     process->deleteLater();
                   });
  process->start(exe, list);
  // Only the start is awaited (the fork and exec), never the program.
  if (!process->waitForStarted(3000)) {
    // A program that cannot be started never signals its end, so `finished` is not called and the
    // object is dropped here.
    process->deleteLater();
    return false;
  }
  return true;
}

bool QtLauncher::StartProgramIn(const std::string& program, const std::string& folder) {
  return QProcess::startDetached(QString::fromStdString(SjisToPath(program).string()), {},
                                 QString::fromStdString(SjisToPath(folder).string()));
}

bool QtLauncher::OpenUrl(const std::string& url) {
  const QUrl u(QString::fromStdString(url), QUrl::StrictMode);
  if (!u.isValid() ||
      (u.scheme() != QLatin1String("http") && u.scheme() != QLatin1String("https"))) {
    return false;
  }
  return QDesktopServices::openUrl(u);
}

bool QtLauncher::OpenLocalFile(const std::string& path) {
  return QDesktopServices::openUrl(
      QUrl::fromLocalFile(QString::fromStdString(SjisToPath(path).string())));
}

bool QtLauncher::IsOnline() {
  if (QNetworkInformation::instance() == nullptr && !QNetworkInformation::loadDefaultBackend()) {
    return true;
  }
  // An unknown reachability counts as online too.
  return QNetworkInformation::instance()->reachability() !=
         QNetworkInformation::Reachability::Disconnected;
}

}  // namespace zelq
