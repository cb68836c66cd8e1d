#include "app/ui/app_session.h"

#include <QApplication>
#include <QMdiArea>

#include "app/command_registry.h"
#include "app/enlarge_switches.h"
#include "app/places.h"
#include "app/program_lists.h"
#include "app/screen_registry.h"
#include "app/startup_steps.h"
#include "app/tvlm.h"
#include "app/ui/help_key.h"
#include "app/ui/main_window.h"
#include "app/ui/qt_messenger.h"
#include "app/ui/qt_translations.h"
#include "app/ui/setup_dialog.h"
#include "app/ui/simple_editor.h"
#include "foundation/dialog_enlarge.h"
#include "foundation/folder_ops.h"
#include "foundation/process_launcher.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/plain_text.h"
#include "foundation/ui/qt_common_dialogs.h"

namespace zelq {
namespace {

// The free-standing windows (the browser windows) end with the program:
// closed, they keep their places in the settings before the file is written.
void CloseFreeStandingWindows(bool destroy) {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->property("freeStandingWindow").toBool()) continue;
    w->close();
    if (destroy) delete w;
  }
}

// Qt's own texts are Japanese, and texts from data show as plain text, from
// the main window on.
std::unique_ptr<MainWindow> MakeMainWindow() {
  InstallQtTranslations();
  InstallPlainTextGuard();
  return std::make_unique<MainWindow>();
}

}  // namespace

AppSession::AppSession(Clock& clock, ScreenFamilies families, Messenger* messenger,
                       DataFolderDialog* folderDialog)
    : window_(MakeMainWindow()), families_(families) {
  if (messenger == nullptr) {
    ownMessenger_ = std::make_unique<QtMessenger>(window_.get());
    messenger = ownMessenger_.get();
  }
  // The program's dialogs, clipboard and launcher, also when a test scripts
  // the messages: a window test works with the dialogs the user sees.
  commonDialogs_ = std::make_unique<CommonDialogsInstall>(window_.get());
  if (folderDialog == nullptr) {
    ownFolderDialog_ = std::make_unique<SetupDialogChooser>(window_.get());
    folderDialog = ownFolderDialog_.get();
  }
  messenger_ = messenger;
  folderDialog_ = folderDialog;
  vlm_ = std::make_unique<TVLM>(clock, window_->progressSink(), *messenger_);
  SetVlm(vlm_.get());
  // The shared dialogs read their stored enlarge switches through the list's table.
  SetDialogEnlargeReader([](int screen) { return EnlargeSwitchOn(Vlm(), screen); });
  // Through the launcher, which hands only http and https to the browser.
  vlm_->OpenUrlHandler = [](const std::string& url) { Launcher().OpenUrl(url); };
  InstallHelpKey(window_.get());
  window_->CanClose = [this] { return ConfirmExit(); };
  window_->Closed = [this] { SaveOnExit(); };
}

AppSession::~AppSession() {
  CloseFreeStandingWindows(true);
  RemoveSimpleEditor();
  window_->CanClose = nullptr;
  window_->Closed = nullptr;
  commonDialogs_.reset();
  window_.reset();
  if (&Vlm() == vlm_.get()) SetVlm(nullptr);
}

bool AppSession::Start(const std::vector<std::string>& args, bool logAsked) {
  TVLM& v = *vlm_;
  v.LogStartup("==== START UP LOG ====");
  v.InitPlaces(DefaultProgramDir(), DefaultDataDir());
  CreateFolderQuietly(v.ProgramDir);
  v.CheckKiFile = v.ProgramDir + "CHECK_KI.LST";
  v.CheckChFile = v.ProgramDir + "CHECK_CH.LST";
  v.UpdateToday();
  v.SelSeiYear = v.CurYear;
  const bool settingsFound = v.LoadIniFile();
  // The data folder the environment gives (taken over the settings file's
  // by LoadIniFile) is set up as on a first start when it is missing.
  const bool givenData = !DataDirFromEnvironment().empty();
  v.LoadSideLists();
  v.DecideStartupLog(logAsked);
  ReadCommandLine(args);
  if (!CheckDataFolder(settingsFound && !givenData && SettingsNameDataFolder(),
                       *folderDialog_)) {
    return false;
  }
  storeWritable_ = SetUpStore();
  if (families_) families_(v.Screens());
  window_->Attach();
  InstallSimpleEditor(*window_);
  CheckJvLink();
  return true;
}

void AppSession::Shown() {
  const OpenContext ctx{vlm_->GeneralRoot, window_.get()};
  for (const ShownStep& step : ShownSteps()) step.run(ctx);
}

void AppSession::CheckJvLink() {
  TVLM& v = *vlm_;
  v.LogStartup("Check JV-Link");
  if (!v.CheckJvLink()) v.ShowJvLinkMissing();
}

bool AppSession::ConfirmExit() {
  TVLM& v = *vlm_;
  if (v.MainWindow.WindowFlag.IsOn(15) &&
      messenger_->Ask(SJ(u8"ZELQ を終了しますか？"), Buttons::kYesNo, Answer::kYes) !=
          Answer::kYes) {
    return false;
  }
  // The screens close without their own questions once this is set.
  v.Closing = true;
  window_->mdiArea()->closeAllSubWindows();
  if (!window_->mdiArea()->subWindowList().isEmpty()) {
    v.Closing = false;
    return false;
  }
  CloseFreeStandingWindows(false);
  return true;
}

void AppSession::SaveOnExit() {
  if (saved_) return;
  saved_ = true;
  SaveProgramLists();
  vlm_->SaveIniFile();
  vlm_->SaveSideLists();
  SaveYoungSireListAsWriter(storeWritable_);
}

}  // namespace zelq
