#pragma once
// One run of the program: the main window, the application state around it,
// and the start-up and exit around both. main() makes one; the Qt tests make
// one with scripted messages and a scripted data-folder dialog, so the whole
// start runs without a box waiting for an answer.

#include <memory>
#include <string>
#include <vector>

namespace zelq {

class Clock;
class CommonDialogsInstall;
class DataFolderDialog;
class MainWindow;
class Messenger;
class ScreenRegistry;
class TVLM;

// The routine that registers the program's screen families (the program's
// RegisterScreens, register_screens.h); the app does not know the families
// above it.
using ScreenFamilies = void (*)(ScreenRegistry& registry);

class AppSession {
 public:
  // `messenger` and `folderDialog` default to message boxes and the
  // data-folder dialog over the main window. `families` registers the
  // screens during the start.
  AppSession(Clock& clock, ScreenFamilies families, Messenger* messenger = nullptr,
             DataFolderDialog* folderDialog = nullptr);
  ~AppSession();
  AppSession(const AppSession&) = delete;
  AppSession& operator=(const AppSession&) = delete;

  // The start: log, settings, command line, data folder, tables, screens,
  // the menu panel's status, the JV-Link check. False when there is no data
  // folder and the program must end.
  bool Start(const std::vector<std::string>& args, bool logAsked = false);

  // Once the main window shows: the start-up steps the screens added
  // (ShownSteps, app/command_registry.h), such as the offers to take old
  // data over.
  void Shown();

  MainWindow& window() { return *window_; }
  TVLM& vlm() { return *vlm_; }

 private:
  // Asks the exit confirmation and closes the screens; false keeps the program.
  bool ConfirmExit();
  // The settings and side lists written at the end.
  void SaveOnExit();
  void CheckJvLink();

  std::unique_ptr<MainWindow> window_;
  std::unique_ptr<Messenger> ownMessenger_;
  std::unique_ptr<DataFolderDialog> ownFolderDialog_;
  Messenger* messenger_;
  DataFolderDialog* folderDialog_;
  ScreenFamilies families_;
  std::unique_ptr<TVLM> vlm_;
  // The common dialogs, clipboard and launcher of the program.
  std::unique_ptr<CommonDialogsInstall> commonDialogs_;
  bool saved_ = false;
  // The start had the data folder's writer lock (no other process held it).
  bool storeWritable_ = false;
};

}  // namespace zelq
