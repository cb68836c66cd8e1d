#include "userdata/comment_state.h"

#include "app/settings_registry.h"
#include "foundation/folder_path.h"
#include "foundation/text_files.h"

namespace zelq {

std::vector<std::string>& CommentTemplates() {
  CommentState& state = Comments();
  if (!state.templatesRead) {
    AppendFileToStrings(&state.templates, CommentTemplateFileName(), false);
    state.templatesRead = true;
  }
  return state.templates;
}

std::string CommentTemplateFileName() {
  return AddBackslash(Vlm().PersonalDataFolder) + "ComTemp.LST";
}

bool CommentEditorKeepPlace() { return Vlm().MainWindow.WindowFlag2.IsOn(15); }
bool CommentEditorEnlarged() { return Vlm().MainWindow.WindowFlag2.IsOn(19); }

void SetCommentEditorFlags(bool keepPlace, bool enlarged) {
  Vlm().MainWindow.WindowFlag2.SetOn(15, keepPlace);
  Vlm().MainWindow.WindowFlag2.SetOn(19, enlarged);
}

void RegisterCommentSettings(SettingsRegistry& reg) {
  struct Bound {
    const char* key;
    int WindowBounds::*member;
  };
  for (const Bound b : {Bound{"EdComLeft", &WindowBounds::left}, Bound{"EdComTop", &WindowBounds::top},
                        Bound{"EdComWidth", &WindowBounds::width},
                        Bound{"EdComHeight", &WindowBounds::height}}) {
    SettingKey k{"MAIN_WINDOW", b.key, SettingKind::kInteger, {}, 0, {}, {}};
    k.number = [member = b.member](TVLM& v) -> int& {
      return v.Part<CommentState>().editorBounds.*member;
    };
    reg.Add(std::move(k));
  }
}

}  // namespace zelq
