#pragma once
// The program's own help for one window, which F1 shows: the window's
// function keys with their labels and its menu commands, gathered from the
// window's key bar and menus, as lines of text (UTF-8; the labels come in
// code page 932 and are converted by the caller).

#include <string>
#include <vector>

namespace zelq {

struct WindowHelpKey {
  std::string key;    // "F2", "Shift+F2"
  std::string label;  // what the key does, as the key bar shows it
};

struct WindowHelpCommand {
  std::string path;  // the menu's captions down to the item: "ファイル > 出馬表"
  std::string tip;   // the item's own hint; empty when it has none
};

struct WindowHelpContent {
  std::string title;  // the window's caption
  std::vector<WindowHelpKey> keys;
  std::vector<WindowHelpCommand> commands;
};

// A caption without its accelerator ("&F", "(&F)") and the key text after a tab.
std::string PlainCommandCaption(std::string_view caption);

// The help text: the title line, the keys, the commands and the note on F1.
std::string WindowHelpText(const WindowHelpContent& content);

}  // namespace zelq
