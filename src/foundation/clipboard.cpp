/*
 * Routes the shared routines' text copying and pasting through one replaceable clipboard object.
 * The copy, append, read and paste functions call Clipboard(), which picks the installed object or
 * falls back to a process-wide one. Reads pass through ClipboardText, so the append and paste code
 * sees CR LF breaks alone.
 */
#include "foundation/clipboard.h"

#include "foundation/shared_state.h"

namespace zelq {
namespace {

class ProcessClipboard final : public ClipboardAccess {
 public:
  bool GetText(std::string* text) override {
    *text = text_;
    return has_;
  }
  void SetText(std::string_view text) override {
    text_ = text;
    has_ = true;
  }

 private:
  std::string text_;
  bool has_ = false;
};

ClipboardAccess* g_installed_clipboard = nullptr;

}  // namespace

ClipboardAccess& Clipboard() {
  // The fallback is built on first use and keeps its text while another clipboard is installed, so
  // that text is back after SetClipboard(nullptr).
  static ProcessClipboard own;
  return g_installed_clipboard ? *g_installed_clipboard : own;
}

ClipboardAccess* SetClipboard(ClipboardAccess* clipboard) {
  ClipboardAccess* before = g_installed_clipboard;
  // The pointer is stored without ownership: the object must outlive its installation, and the
  // caller can restore the returned one.
  g_installed_clipboard = clipboard;
  return before;
}

std::string NormalizeLineBreaks(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 32);
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r') {
      out += "\r\n";
      // Skips the LF of a CR LF pair, which would otherwise give a second break; "a\r\nb" stays as
      // it is.
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else if (c == '\n') {
      out += "\r\n";
    } else {
      out += c;
    }
  }
  return out;
}

void CopyToClipboard(std::string_view text) { Clipboard().SetText(text); }

void ClipboardText(std::string* text) {
  std::string raw;
  if (!Clipboard().GetText(&raw)) {
    text->clear();
    return;
  }
  *text = NormalizeLineBreaks(raw);
}

void AppendToClipboard(std::string_view text) {
  std::string now;
  ClipboardText(&now);
  Clipboard().SetText(now + std::string(text));
}

int PasteClipboardLines(std::vector<std::string>& lines, bool keepEmptyLines, bool showProgress) {
  std::string text;
  ClipboardText(&text);
  // Returning before BeginProgress keeps it paired with the EndProgress below.
  if (text.empty()) return 0;
  SharedState* shared = showProgress ? &Shared() : nullptr;
  const int divisor = shared ? shared->BeginProgress(static_cast<int>(text.size())) : 1;
  int added = 0;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));  // a last line is never empty here
      ++added;
      break;
    }
    if (end > start || keepEmptyLines) {
      lines.push_back(text.substr(start, end - start));
      ++added;
    }
    start = end + 2;
    // The position is divided by what BeginProgress returned, so it stays on the bar's scale.
    if (shared) shared->SetProgressPosition(static_cast<int>(start) / divisor);
  }
  if (shared) shared->EndProgress();
  return added;
}

}  // namespace zelq
