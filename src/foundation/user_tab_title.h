#pragma once
// The renaming of a user tab ("★１".."★８"), shared by every screen that has them.

#include <optional>
#include <string>
#include <string_view>

namespace zelq {

// A typed tab title trimmed and cut to 20 bytes.
std::string FitUserTabTitle(std::string_view answer);

// Asks "タブ名の変更" offering `offered`; the fitted answer, or nothing when
// the question is cancelled.
std::optional<std::string> AskUserTabTitle(std::string offered);

}  // namespace zelq
