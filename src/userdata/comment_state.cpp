/*
 * Holds the comment editor's templates, switches and window place in the shared application state.
 * The templates are read from two files on the first request and stay in memory, where callers can
 * change them through the returned references until SaveCommentTemplates writes them back. The
 * window place is registered as settings that lead straight to the state's own fields.
 */
#include "userdata/comment_state.h"

#include <utility>

#include "app/enlarge_switches.h"
#include "app/settings_registry.h"
#include "foundation/cp932.h"
#include "foundation/folder_path.h"
#include "foundation/text_files.h"

namespace zelq {

void LoadCommentTemplates() {
  CommentState& state = Comments();
  // The reads below append, so a second pass would double the entries.
  if (state.templatesRead) return;
  AppendFileToStrings(&state.templates, CommentTemplateFileName(), false);
  AppendFileToStrings(&state.searchTemplates, CommentSearchTemplateFileName(), false);
  state.templatesRead = true;
}

bool SaveCommentTemplates() {
  CommentState& state = Comments();
  if (!state.templatesRead) return true;  // never read: the files stay as they are
  bool all = true;
  for (const auto& [list, name] :
       {std::pair{&state.templates, CommentTemplateFileName()},
        std::pair{&state.searchTemplates, CommentSearchTemplateFileName()}}) {
    // An emptied list is still written when its file exists, or the old entries would return on
    // the next load.
    if (list->empty() && !Vlm().files().Stat(SjisToPath(name)).exists) continue;
    // The save stands left of && so that the second list is written even after the first one
    // failed.
    all = SaveStringsToFile(*list, name) && all;
  }
  return all;
}

std::vector<std::string>& CommentTemplates() {
  LoadCommentTemplates();
  return Comments().templates;
}

std::vector<std::string>& CommentSearchTemplates() {
  LoadCommentTemplates();
  return Comments().searchTemplates;
}

std::string CommentTemplateFileName() {
  return AddBackslash(Vlm().PersonalDataFolder) + "ComTemp.LST";
}

std::string CommentSearchTemplateFileName() {
  return AddBackslash(Vlm().PersonalDataFolder) + "ComTempS.LST";
}

// The editor's number in the screen list, by which its "拡大" goes.
constexpr int kCommentEditorScreenNo = 83;

bool CommentEditorKeepPlace() { return Vlm().MainWindow.WindowFlag2.IsOn(15); }
bool CommentEditorEnlarged() { return EnlargeSwitchOn(Vlm(), kCommentEditorScreenNo); }

void SetCommentEditorFlags(bool keepPlace, bool enlarged) {
  Vlm().MainWindow.WindowFlag2.SetOn(15, keepPlace);
  SetEnlargeSwitch(Vlm(), kCommentEditorScreenNo, enlarged);
}

void RegisterCommentSettings(SettingsRegistry& reg) {
  struct Bound {
    const char* key;
    int WindowBounds::*member;
  };
  for (const Bound b :
       {Bound{"EdComLeft", &WindowBounds::left}, Bound{"EdComTop", &WindowBounds::top},
        Bound{"EdComWidth", &WindowBounds::width}, Bound{"EdComHeight", &WindowBounds::height}}) {
    SettingKey k{"MAIN_WINDOW", b.key, SettingKind::kInteger, {}, 0, {}, {}};
    // The member pointer is captured by value because b lasts for one turn of the loop only, while
    // the registered function is used later. Returning a reference gives the registry the field
    // itself, not a copy.
    k.number = [member = b.member](TVLM& v) -> int& {
      return v.Part<CommentState>().editorBounds.*member;
    };
    reg.Add(std::move(k));
  }
}

}  // namespace zelq
