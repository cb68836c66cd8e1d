/*
 * Builds the plain-text help of one window; WindowHelpText joins its strings exactly as given, so
 * menu captions need PlainCommandCaption before they go into a path.
 */
#include "app/window_help.h"

namespace zelq {

// "Open(&O)...\tCtrl+O" loses the tab part first, then the bracketed accelerator, then the
// trailing dots, leaving "Open". Cutting at the tab first matters, since the dots would otherwise
// not be at the end.
std::string PlainCommandCaption(std::string_view caption) {
  if (const size_t tab = caption.find('\t'); tab != std::string_view::npos) caption = caption.substr(0, tab);
  std::string out;
  for (size_t i = 0; i < caption.size(); ++i) {
    // "(&F)" goes whole; a lone "&" before a letter goes; "&&" is one "&".
    if (caption[i] == '(' && i + 3 < caption.size() && caption[i + 1] == '&' && caption[i + 3] == ')') {
      i += 3;
      continue;
    }
    if (caption[i] == '&') {
      if (i + 1 < caption.size() && caption[i + 1] == '&') {
        out += '&';
        ++i;
      }
      continue;
    }
    out += caption[i];
  }
  while (!out.empty() && (out.back() == ' ' || out.back() == '.')) out.pop_back();
  return out;
}

std::string WindowHelpText(const WindowHelpContent& c) {
  std::string t = "【" + c.title + "】\n\n";
  t += "■ファンクションキー\n";
  t += "  F1\tこのヘルプを表示します\n";
  for (const WindowHelpKey& k : c.keys) t += "  " + k.key + "\t" + k.label + "\n";
  if (!c.commands.empty()) {
    t += "\n■メニューのコマンド\n";
    // The tab before the tip is written only when there is one.
    for (const WindowHelpCommand& m : c.commands) {
      t += "  " + m.path;
      if (!m.tip.empty()) t += "\t… " + m.tip;
      t += "\n";
    }
  }
  return t;
}

}  // namespace zelq
