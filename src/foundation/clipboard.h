#pragma once
// The clipboard as the shared routines use it. Core code reaches the
// desktop's clipboard through the small interface ClipboardAccess, which the
// program installs (foundation/ui/qt_clipboard.h); without one a clipboard
// inside the process stands in (tools, tests). Texts are code page 932.

#include <string>
#include <string_view>
#include <vector>

namespace zelq {

class ClipboardAccess {
 public:
  virtual ~ClipboardAccess() = default;
  // False when the clipboard holds no text.
  virtual bool GetText(std::string* text) = 0;
  virtual void SetText(std::string_view text) = 0;
};

// The installed clipboard, else the one inside the process.
ClipboardAccess& Clipboard();
// Installs `clipboard` (nullptr: back to the one inside the process) and
// returns the one installed before.
ClipboardAccess* SetClipboard(ClipboardAccess* clipboard);

// Every line break (LF, CR or CR LF) made CR LF.
std::string NormalizeLineBreaks(std::string_view text);

void CopyToClipboard(std::string_view text);
// The clipboard's text with CR LF line breaks; empty when it holds no text.
void ClipboardText(std::string* text);
// The clipboard becomes its text (line breaks normalised) and `text`.
void AppendToClipboard(std::string_view text);
// Adds the clipboard's lines to `lines`: empty lines only with
// keepEmptyLines, a last line without a line break when it is not empty.
// With showProgress the progress bar follows the position in the text.
// Returns the number of lines added.
int PasteClipboardLines(std::vector<std::string>& lines, bool keepEmptyLines, bool showProgress);

}  // namespace zelq
