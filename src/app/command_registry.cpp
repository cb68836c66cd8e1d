/*
 * Keeps the menu commands in a vector searched by name and tag, and fills it with the shell's own.
 * Running a command finds its entry and calls the stored action with the caller's context. The
 * actions that register data open a window through the screen registry and load the calendar again
 * only when its result reports success. The command registry and the list of start-up steps are
 * each made on first use and shared by the whole process.
 */
#include "app/command_registry.h"

#include "app/race_day_openers.h"
#include "app/screen_registry.h"
#include "app/stx_download.h"
#include "app/tvlm.h"
#include "foundation/sjis_literal.h"
#include "intake/realtime_fetch.h"

namespace zelq {

bool CommandRegistry::Add(MenuCommand command) {
  // The first command added under a name and tag keeps them; a later one is dropped, and only the
  // result tells the caller.
  if (!command.run || Find(command.name, command.tag) != nullptr) return false;
  commands_.push_back(std::move(command));
  return true;
}

bool CommandRegistry::Remove(const std::string& name, int tag) {
  for (auto it = commands_.begin(); it != commands_.end(); ++it) {
    if (it->name == name && it->tag == tag) {
      commands_.erase(it);
      return true;
    }
  }
  return false;
}

// The pointer leads into the vector, so a later Add or Remove may leave it dangling. Use it at
// once and do not store it.
const MenuCommand* CommandRegistry::Find(const std::string& name, int tag) const {
  for (const MenuCommand& c : commands_) {
    if (c.name == name && c.tag == tag) return &c;
  }
  return nullptr;
}

bool CommandRegistry::Run(const std::string& name, int tag, const OpenContext& ctx) const {
  const MenuCommand* c = Find(name, tag);
  if (c == nullptr) return false;
  // The action runs from its place in the vector, so it must not add or remove commands. The true
  // below says that the command was found, not that its action succeeded.
  c->run(ctx);
  return true;
}

namespace {

void AddRegistration(CommandRegistry& r, const char* name, const char8_t* caption, int mode,
                     bool separator = false) {
  r.Add({name, 0, SJ(u8"データ登録(&D)"), detail::SjisFromU8(caption), false, separator,
         [mode](const OpenContext& ctx) {
           // The mode is captured by value because the action runs long after this function has
           // returned.
           TVLM& v = Vlm();
           if (!v.JvLinkRecognised) {
             v.ShowJvLinkMissing();
             return;
           }
           if (v.Screens().Call(JvRegistrationReq{mode}, ctx)) v.LoadCalendar();
         }});
}

}  // namespace

void RegisterShellCommands(CommandRegistry& r) {
  r.Add({"mmDenma", 0, SJ(u8"ファイル(&F)"), SJ(u8"出馬表(&R)"), false, false,
         [](const OpenContext&) {
           // The menu panel gives way to the window once one opened.
           if (OpenDdenForChosenDay()) Vlm().ShowMenuPanel(false);
         }});
  AddRegistration(r, "mmEntJvDiff", u8"差分データ登録(&D)", 1);
  AddRegistration(r, "mmEntJvWeek", u8"今週のデータ登録(&W)", 2);
  AddRegistration(r, "mmEntJvSetup", u8"セットアップデータ登録(&S)", 3);
  AddRegistration(r, "mmEntJvSetup15", u8"セットアップデータ登録(過去15年)(&Y)", 4);
  r.Add({"mmEntJvRealtime", 0, SJ(u8"データ登録(&D)"), SJ(u8"リアルタイムデータのダウンロード(&R)"),
         false, true, [](const OpenContext& ctx) {
           // Today's results, the fetch a user starts by hand: its window
           // closes by itself, so a message says what came.
           TVLM& v = Vlm();
           const int result = v.Screens().Call(RealtimeFetchReq{1, v.Today}, ctx);
           // Only a positive result loads the calendar again. Zero and negative results still go
           // to the text below, where an empty text shows no message.
           if (result > 0) v.LoadCalendar();
           if (const std::string said = RealtimeResultText(result); !said.empty())
             v.messenger().Show(said);
         }});
  r.Add({"mmDownloadStime", 0, SJ(u8"データ登録(&D)"), SJ(u8"基準タイムファイルのダウンロード(&T)"), false, true,
         [](const OpenContext&) { DownloadStxFileAsked(); }});
  // The first flag makes this the one developer command of the shell; the second is the separator.
  r.Add({"mmEntFromFile", 0, SJ(u8"開発(&T)"), SJ(u8"ファイルからのデータ登録"), true, false,
         [](const OpenContext& ctx) {
           TVLM& v = Vlm();
           if (v.Screens().Call(RegisterFromFileReq{}, ctx)) v.LoadCalendar();
         }});
}

CommandRegistry& Commands() {
  // Never deleted, so the commands stay usable while static objects are destroyed at exit. The
  // shell's commands are added to the local pointer, since calling Commands() in here would enter
  // the unfinished initialisation again.
  static CommandRegistry* commands = [] {
    auto* r = new CommandRegistry;
    RegisterShellCommands(*r);
    return r;
  }();
  return *commands;
}

namespace {
std::vector<ShownStep>& ShownStepList() {
  static auto* steps = new std::vector<ShownStep>;
  return *steps;
}
}  // namespace

bool AddShownStep(ShownStep step) {
  std::vector<ShownStep>& steps = ShownStepList();
  for (const ShownStep& s : steps) {
    if (s.name == step.name) return false;
  }
  steps.push_back(std::move(step));
  return true;
}

// This is the live list, so adding a step while looping over it may invalidate the loop.
const std::vector<ShownStep>& ShownSteps() { return ShownStepList(); }

}  // namespace zelq
