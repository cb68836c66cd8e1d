#pragma once
// One running program per configuration folder: a lock file named from the
// instance name (InstanceLockName) and a local server by which a second
// start brings the running main window to the front.

#include <QLockFile>
#include <QLocalServer>
#include <QObject>
#include <memory>
#include <string>

class QWidget;

namespace zelq {

class Messenger;

class SingleInstance : public QObject {
  Q_OBJECT

 public:
  explicit SingleInstance(const std::string& lockName, QObject* parent = nullptr);
  ~SingleInstance() override;

  // True when no other instance holds the name (this one holds it now).
  bool TryLock();
  // Brings `window` to the front, restored, whenever another start asks.
  void ServeRaise(QWidget* window);
  // Asks the running instance to show its window; false when none answered.
  bool RaiseRunning();

 private:
  QString serverName_;
  std::unique_ptr<QLockFile> lock_;
  QLocalServer server_;
};

// The start's decision: true to go on. With another instance running it
// asks; No asks that instance to come to the front and gives false.
bool MayStart(SingleInstance& instance, Messenger& messenger);

}  // namespace zelq
