/*
 * Fetches listed web pages one after another and offers text clean-ups that turn them into plain
 * lists. Downloads pass through one shared temporary file, and the text of a page goes to the
 * caller's callback. The clean-ups are independent of each other and keep no state; apart from tag
 * removal and normalizing, which return new text, they change the lines they are given.
 */
#include "settings/htdl_text.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "foundation/blank_text.h"
#include "foundation/downloads.h"
#include "foundation/folder_path.h"
#include "foundation/html_text.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_case.h"
#include "foundation/text_files.h"
#include "foundation/text_replace.h"
#include "foundation/text_trim.h"
#include "foundation/width_convert.h"

namespace zelq {

void HtdlDownload(const std::vector<std::string>& addresses,
                  const std::function<void(const std::string& text)>& append) {
  SharedState& v = Shared();
  const std::string temp = AddBackslash(v.VelmorDir) + kHtdlTempFile;
  for (const std::string& line : addresses) {
    if (line.empty() || UpperCaseSjis(std::string_view(line).substr(0, 4)) != "HTTP") continue;
    v.ProcessMessages();
    std::string text;
    // The file is read only after a successful download, so a page left there by an earlier
    // address is not appended again.
    if (DownloadToFile(line, temp, false) && LoadTextFile(temp, &text) && !text.empty()) {
      append(text);
    }
  }
}

std::string HtdlRemoveTags(std::string_view text) { return HtmlToText(text); }

std::vector<std::string> HtdlNormalize(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (const std::string& l : lines) {
    if (TrimView(l).empty()) continue;
    out.push_back(CollapseSpaces(ZenkakuToHankakuMixedN(l, l.size())));
  }
  return out;
}

bool HtdlCut(std::vector<std::string>& lines, std::string_view answer) {
  const std::string a(TrimView(answer));
  char* end = nullptr;
  const long n = a.empty() ? 0 : std::strtol(a.c_str(), &end, 10);
  // The empty test must come first, since end is still null then. "12a" stops at the letter and is
  // refused, as are "0" and "-3".
  if (a.empty() || *end != '\0' || n <= 0) return false;
  for (std::string& l : lines) l.erase(0, std::min(l.size(), static_cast<size_t>(n)));
  return true;
}

void HtdlSort(std::vector<std::string>& lines) {
  // The stable sort keeps lines that compare equal, such as those differing only in case, in their
  // previous order.
  std::stable_sort(lines.begin(), lines.end(), [](const std::string& a, const std::string& b) {
    return CompareTextCI(a, b) < 0;
  });
}

void HtdlRemoveDuplicates(std::vector<std::string>& lines) {
  std::set<std::string> seen;
  std::vector<std::string> kept;
  for (std::string& l : lines) {
    // The set holds its own copy of the text, so the line can be moved out after the insert.
    if (seen.insert(l).second) kept.push_back(std::move(l));
  }
  lines = std::move(kept);
}

void HtdlRemoveBrackets(std::vector<std::string>& lines) {
  for (std::string& l : lines) {
    const std::string_view t = TrimView(l);
    if (t.empty() || t.back() != ')') continue;
    // Searches backwards from before the closing bracket, so only the last pair goes: "A (B) (C)"
    // becomes "A (B) ".
    const size_t open = t.substr(0, t.size() - 1).rfind('(');
    if (open == std::string_view::npos) continue;
    // The text before the bracket, trimmed only at its start, so the blank
    // before the bracket stays.
    l = std::string(t.substr(0, open));
  }
}

void HtdlSplitNames(std::vector<std::string>& lines) {
  for (std::string& l : lines) {
    l = std::string(TrimView(l));
    ReplaceAll(l, SJ(u8"、"), ",");
    ReplaceFirst(l, SJ(u8"出演:"), "\t\t");
  }
}

}  // namespace zelq
