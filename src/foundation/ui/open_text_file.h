#pragma once
// Opening a text file for the user to read or edit.

#include <functional>
#include <string_view>

namespace zelq {

// With the built-in-editor option (character 35 of WindowFlag, section
// MAIN_WINDOW) the file opens in the simple editor window; otherwise in the
// desktop's application for text files.
void OpenTextFile(std::string_view fileName);

// The simple editor window registers how it opens a file (it hides the menu
// panel and registers itself in the window history). Until one is
// registered, files open in the desktop's application.
void SetSimpleEditorOpener(std::function<void(std::string_view)> opener);

}  // namespace zelq
