#include "settings/setenv_closing.h"

#include "foundation/form_broadcast.h"
#include "userdata/check_lists_state.h"

namespace zelq {
namespace {

// The mark kind that means "horse marks in use" to the screens.
constexpr int kUmaMarkUseKind = 51;
// 0x203's parameter after the check-horse list was switched to another file.
constexpr intptr_t kCheckFileSwitched = 9999;

// The list is saved under its old name first, then the name changes and the
// list reads the new file: one that is there replaces the entries; without
// one the entries stay and go into it at the next save; one that cannot be
// read is said, kept as it is, and the entries stay (the old file has them).
template <class Save, class Load>
void SwitchListFile(std::string& stored, const std::string& chosen, Save save, Load load) {
  save();
  stored = chosen;
  load();
}

}  // namespace

void RunSetEnvClosing(TVLM& v, const SetEnvChanges& changes, const SetEnvCheckFiles& files,
                      SetEnvClosingView* view) {
  if (changes.ChangedStxFile) v.LoadStxTables();
  if (view) view->RepaintSideLists();
  if (changes.ChangedUmaMarkUse) {
    BroadcastFormMessage(kRefreshMarksInUse);
    v.ChangedMarkKey.clear();
    v.ChangedMarkKind = kUmaMarkUseKind;
    BroadcastFormMessage(kRefreshMarks);
  }
  if (changes.ChangedDisplay) {
    if (view) view->SetBusy(true);
    if (changes.ChangedCheckUmaFile) {
      CheckHorseList& list = CheckHorses();
      SwitchListFile(v.CheckUmaFile, files.uma, [&] { list.SaveCheckHorseList(); },
                     [&] { list.LoadCheckHorseList(); });
      BroadcastFormMessage(kRefreshCheckUma, kCheckFileSwitched);
    }
    const struct {
      bool changed;
      std::string& stored;
      const std::string& chosen;
      CheckNameList& list;
    } names[] = {{changes.ChangedCheckKettoFile, v.CheckKettoFile, files.ketto, CheckSires()},
                 {changes.ChangedCheckOwnerFile, v.CheckOwnerFile, files.owner, CheckOwners()},
                 {changes.ChangedCheckBreederFile, v.CheckBreederFile, files.breeder, CheckBreeders()}};
    for (const auto& n : names) {
      if (n.changed) SwitchListFile(n.stored, n.chosen, [&] { n.list.Save(); }, [&] { n.list.Load(); });
    }
    BroadcastFormMessage(kRefreshLayout, 0);
    BroadcastFormMessage(kRefreshCheckUma, 0);
    CheckHorses().ShowCheckHorseList();
    if (view) {
      view->RepaintSideLists();
      view->SetBusy(false);
    }
  }
  // The HTML cell tags follow the options at every use: nothing to rebuild.
  v.ApplyToolbarSettings();
}

}  // namespace zelq
