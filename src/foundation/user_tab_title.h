#pragma once
// The renaming of a user tab ("★１".."★８"), shared by every screen that has them.

#include <optional>
#include <string>
#include <string_view>

namespace zelq {

// A typed tab title trimmed and cut to 20 bytes.
std::string FitUserTabTitle(std::string_view answer);

// The title of user tab n (0-based) from its stored title: trimmed and cut
// to 20 bytes, the full-width digit of n + 1 when empty, with "★" in front
// unless it begins with it.
std::string UserTabStarTitle(int n, std::string_view stored);

// Asks "タブ名の変更" offering `offered`; the fitted answer, or nothing when
// the question is cancelled.
std::optional<std::string> AskUserTabTitle(std::string offered);

}  // namespace zelq
