#include "foundation/text_regex.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_replace.h"

namespace zelq {
namespace {

// Steps a single match may take before it gives up, and its backtracking
// depth: enough for any sensible search over a list row, far below what a
// runaway pattern needs.
constexpr uint32_t kMatchLimit = 1'000'000;
constexpr uint32_t kDepthLimit = 50'000;

struct CodeFree {
  void operator()(pcre2_code* c) const { pcre2_code_free(c); }
};
struct MatchDataFree {
  void operator()(pcre2_match_data* d) const { pcre2_match_data_free(d); }
};
struct CompileContextFree {
  void operator()(pcre2_compile_context* c) const { pcre2_compile_context_free(c); }
};
struct MatchContextFree {
  void operator()(pcre2_match_context* c) const { pcre2_match_context_free(c); }
};

// The contexts, made once; and the last compiled pattern, since a search
// screen tests one pattern against many rows in a row.
struct Engine {
  std::unique_ptr<pcre2_compile_context, CompileContextFree> compileContext;
  std::unique_ptr<pcre2_match_context, MatchContextFree> matchContext;
  std::string pattern;  // UTF-8 of the cached pattern
  uint32_t options = 0;
  std::unique_ptr<pcre2_code, CodeFree> code;
  std::unique_ptr<pcre2_match_data, MatchDataFree> matchData;

  Engine()
      : compileContext(pcre2_compile_context_create(nullptr)),
        matchContext(pcre2_match_context_create(nullptr)) {
    if (compileContext) pcre2_set_newline(compileContext.get(), PCRE2_NEWLINE_ANYCRLF);
    if (matchContext) {
      pcre2_set_match_limit(matchContext.get(), kMatchLimit);
      pcre2_set_depth_limit(matchContext.get(), kDepthLimit);
    }
  }
  bool ok() const { return compileContext && matchContext; }

  // Compiles (or reuses) the pattern; false when it does not compile.
  bool Prepare(const std::string& utf8Pattern, int flags) {
    const uint32_t options = PCRE2_UTF | PCRE2_MULTILINE | PCRE2_ALT_BSUX |
                             ((flags & kRegexIgnoreCase) ? PCRE2_CASELESS : 0);
    if (code && options == this->options && utf8Pattern == pattern) return true;
    code.reset();
    matchData.reset();
    int error = 0;
    PCRE2_SIZE offset = 0;
    code.reset(pcre2_compile(reinterpret_cast<PCRE2_SPTR>(utf8Pattern.data()), utf8Pattern.size(),
                             options, &error, &offset, compileContext.get()));
    if (!code) return false;
    matchData.reset(pcre2_match_data_create_from_pattern(code.get(), nullptr));
    if (!matchData) {
      code.reset();
      return false;
    }
    pattern = utf8Pattern;
    this->options = options;
    return true;
  }

  // Runs a match from `start`; >0 on a match, 0 for none, <0 on an error.
  int Match(const std::string& subject, size_t start) {
    const int rc = pcre2_match(code.get(), reinterpret_cast<PCRE2_SPTR>(subject.data()),
                               subject.size(), start, 0, matchData.get(), matchContext.get());
    if (rc == PCRE2_ERROR_NOMATCH) return 0;
    return rc;
  }
  const PCRE2_SIZE* Ovector() const { return pcre2_get_ovector_pointer(matchData.get()); }
  uint32_t Pairs() const { return pcre2_get_ovector_count(matchData.get()); }
};

Engine& TheEngine() {
  thread_local Engine engine;
  return engine;
}

std::string PatternError(std::string_view pattern) {
  return SJ(u8"エラー[") + std::string(pattern) + "]";
}

const std::string& UnavailableMessage() {
  return SJ(u8"このコンピュータでは正規表現は利用できません");
}

// A capture of the current match as code page 932 bytes of the text.
struct Captures {
  std::string_view sjis;
  const std::vector<uint32_t>& offsets;
  const PCRE2_SIZE* ov;
  uint32_t count;  // captures set by the match, group 0 included

  bool Has(uint32_t n) const { return n < count && ov[2 * n] != PCRE2_UNSET; }
  std::string_view Group(uint32_t n) const {
    if (!Has(n)) return {};
    const size_t b = offsets[ov[2 * n]];
    const size_t e = offsets[ov[2 * n + 1]];
    return e > b ? sjis.substr(b, e - b) : std::string_view();
  }
};

// Appends the replacement with its $ forms expanded.
void Expand(std::string& out, std::string_view replacement, const Captures& c, uint32_t groups) {
  for (size_t i = 0; i < replacement.size(); ++i) {
    const char ch = replacement[i];  // a trail byte is never "$" or a digit
    if (ch != '$' || i + 1 == replacement.size()) {
      out.push_back(ch);
      continue;
    }
    const char next = replacement[i + 1];
    if (next == '$') {
      out.push_back('$');
      ++i;
    } else if (next == '&') {
      out += c.Group(0);
      ++i;
    } else if (next == '`') {
      out += c.sjis.substr(0, c.offsets[c.ov[0]]);
      ++i;
    } else if (next == '\'') {
      out += c.sjis.substr(c.offsets[c.ov[1]]);
      ++i;
    } else if (next >= '0' && next <= '9') {
      // Two digits when they name a group, else one; "$0" and a number past
      // the groups stay as they are.
      uint32_t n = static_cast<uint32_t>(next - '0');
      size_t used = 1;
      if (i + 2 < replacement.size() && replacement[i + 2] >= '0' && replacement[i + 2] <= '9') {
        const uint32_t two = n * 10 + static_cast<uint32_t>(replacement[i + 2] - '0');
        if (two >= 1 && two <= groups) {
          n = two;
          used = 2;
        }
      }
      if (n >= 1 && n <= groups) {
        out += c.Group(n);
        i += used;
      } else {
        out.push_back(ch);
      }
    } else {
      out.push_back(ch);
    }
  }
}

size_t Utf8Len(unsigned char lead) {
  return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

}  // namespace

bool IsRegexAvailable() { return TheEngine().ok(); }

MatchResult RegexHelper(std::string_view text, std::string_view pattern, int flags) {
  Engine& engine = TheEngine();
  if (!engine.ok()) return {false, UnavailableMessage()};
  if (!engine.Prepare(SjisToUtf8(pattern), flags)) return {false, PatternError(pattern)};
  const int rc = engine.Match(SjisToUtf8(text), 0);
  if (rc < 0) return {false, PatternError(pattern)};
  return {rc > 0, {}};
}

ReplaceResult RegexReplace(std::string_view text, std::string_view pattern,
                           std::string_view replacement, int flags) {
  Engine& engine = TheEngine();
  if (!engine.ok()) return {std::string(text), UnavailableMessage()};
  if (!engine.Prepare(SjisToUtf8(pattern), flags))
    return {std::string(text), PatternError(pattern)};
  uint32_t groups = 0;
  pcre2_pattern_info(engine.code.get(), PCRE2_INFO_CAPTURECOUNT, &groups);

  std::vector<uint32_t> offsets;
  const std::string subject = SjisToUtf8Mapped(text, offsets);
  std::string out;
  out.reserve(text.size());
  size_t copied = 0;  // bytes of `text` already in `out`
  size_t start = 0;   // where the next match is sought, in `subject`
  while (start <= subject.size()) {
    const int rc = engine.Match(subject, start);
    if (rc < 0) return {std::string(text), PatternError(pattern)};
    if (rc == 0) break;
    const PCRE2_SIZE* ov = engine.Ovector();
    const size_t matchStart = std::max<size_t>(offsets[std::min(ov[0], ov[1])], copied);
    out.append(text.substr(copied, matchStart - copied));
    Expand(out, replacement, Captures{text, offsets, ov, static_cast<uint32_t>(rc)}, groups);
    copied = std::max<size_t>(offsets[ov[1]], matchStart);
    if (!(flags & kRegexGlobal)) break;
    if (ov[1] > ov[0]) {
      start = ov[1];
    } else if (ov[0] < subject.size()) {
      start = ov[0] + Utf8Len(static_cast<unsigned char>(subject[ov[0]]));  // past an empty match
    } else {
      break;
    }
  }
  out.append(text.substr(copied));
  return {std::move(out), {}};
}

MatchResult MatchText(std::string_view pattern, std::string_view text, bool ignoreCase,
                      bool regex) {
  if (regex) {
    return RegexHelper(text, pattern, ignoreCase ? kRegexGlobal | kRegexIgnoreCase : kRegexGlobal);
  }
  if (text.empty() || pattern.empty()) return {false, {}};
  const size_t at = ignoreCase ? FindTextCI(text, pattern) : FindText(text, pattern);
  return {at != std::string_view::npos, {}};
}

ReplaceResult ReplaceText(std::string_view pattern, std::string_view text,
                          std::string_view replacement, bool regex, bool ignoreCase) {
  if (regex) {
    return RegexReplace(text, pattern, replacement,
                        ignoreCase ? kRegexGlobal | kRegexIgnoreCase : kRegexGlobal);
  }
  std::string result(text);
  if (!result.empty()) {
    if (ignoreCase) {
      ReplaceAllCI(result, pattern, replacement);
    } else {
      ReplaceAll(result, pattern, replacement);
    }
  }
  return {std::move(result), {}};
}

}  // namespace zelq
