#pragma once
// Text search and replace for the list screens, plain or by regular
// expression. Regular expressions run on PCRE2 over the UTF-8 form of the
// code page 932 text, with the pattern syntax of the scripting runtime's
// expressions (groups, classes, \d \w \s, \xnn, \uxxxx) and its meanings:
// MultiLine always on (^ and $ at every line, CR LF included), IgnoreCase
// and Global from the flags. Replacements take $1-$99, $&, $`, $' and $$.
// Every match runs under a step limit, so no pattern can hang a screen.
//
// Errors are values: a pattern that does not compile, or a match that runs
// out of its limit, gives the system's message "エラー[" + pattern + "]".
// Texts, patterns and messages are code page 932; text outside the matches
// comes back byte for byte.

#include <string>
#include <string_view>

namespace zelq {

// Flags of RegexHelper and RegexReplace.
inline constexpr int kRegexGlobal = 1;  // replace every match (replacing only)
inline constexpr int kRegexIgnoreCase = 2;

struct MatchResult {
  bool matched = false;
  std::string error;  // the message to show; empty when the search ran
};

struct ReplaceResult {
  std::string text;   // the result; the given text when there is an error
  std::string error;  // the message to show; empty when the replace ran
};

// True when regular-expression search can be offered.
bool IsRegexAvailable();

// Whether `pattern` matches somewhere in `text`.
MatchResult RegexHelper(std::string_view text, std::string_view pattern, int flags);
// `text` with the first match, or every match with kRegexGlobal, replaced.
ReplaceResult RegexReplace(std::string_view text, std::string_view pattern,
                           std::string_view replacement, int flags);

// True when the text contains the pattern. Without `regex` an empty text or
// an empty pattern never matches, and `ignoreCase` folds ASCII letters.
MatchResult MatchText(std::string_view pattern, std::string_view text, bool ignoreCase, bool regex);
// The text with every match (every occurrence, without `regex`) replaced.
ReplaceResult ReplaceText(std::string_view pattern, std::string_view text,
                          std::string_view replacement, bool regex, bool ignoreCase);

}  // namespace zelq
