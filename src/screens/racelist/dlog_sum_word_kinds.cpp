// The comment-word kinds of the aggregation.
#include "screens/racelist/dlog_sum_word_kinds.h"

#include <bit>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <string>

#include "app/tvlm.h"
#include "foundation/csv_fields.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "foundation/text_regex.h"
#include "foundation/text_trim.h"
#include "screens/racelist/dlog_sum_loaded.h"
#include "store/os_ud.h"
#include "store/store_file.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_state.h"
#include "userdata/comment_stores.h"

namespace zelq {

namespace {

const SumLoadedData& WordLoadedOf(const SumBuildInput& in) {
  static const SumLoadedData none;
  return in.loaded != nullptr ? *in.loaded : none;
}

void SetWordMessage(const SumBuildInput& in, const std::string& text) {
  if (in.message != nullptr) *in.message = text;
}

bool IsPatternLine(std::string_view line) {
  if (line.size() < 4) return false;
  std::string head(line.substr(0, 4));
  for (char& c : head) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return head == ";@SD";
}

// The pattern of a ";@SD" line: the second comma item, or the only one;
// empty when the list is empty.
std::string PatternOf(std::string_view line) {
  std::vector<std::string> items;
  SplitCommaText(TrimView(line.substr(4)), items);
  if (items.empty()) return {};
  return items.size() >= 2 ? items[1] : items[0];
}

std::string NoWordPanel() {
  return SJ(u8"有効な集計用の文字列が指定されていません.指定内容を確認して、再度実行して下さい.");
}

std::string ListPath(const SumLoadedData& d) { return d.wordListPath.empty() ? SumWordListPath() : d.wordListPath; }

bool ReadList(const std::string& path, std::vector<SumWordEntry>& entries, bool* overflow) {
  if (!StatStoreFile(path).exists) return false;
  std::vector<std::string> lines;
  if (!AppendFileToStrings(&lines, path, false)) return false;
  entries = ParseSumWordList(lines, overflow);
  return true;
}

// The list as the build reads it, asking for it through the host while it is
// missing or empty. False with no entries when the build ends.
bool WordEntries(const SumBuildInput& in, std::vector<SumWordEntry>& entries) {
  const SumLoadedData& d = WordLoadedOf(in);
  SumWordHost* host = d.host;
  const std::string path = ListPath(d);
  if (!StatStoreFile(path).exists) {
    SetWordMessage(in, NoWordPanel());
    if (host == nullptr) return false;
    host->Say(SJ(u8"集計用の文字列が指定されていませんので、事前に指定の上、再度実行して下さい."));
    if (!host->EditSumWordList()) return false;
  }
  for (;;) {
    bool overflow = false;
    entries.clear();
    if (!ReadList(path, entries, &overflow)) {
      SetWordMessage(in, NoWordPanel());
      return false;
    }
    if (overflow && host != nullptr) {
      host->Say(SJ(u8"[文字列数オーバー] 集計用文字列は最大で20個まで指定可能で、それ以降は無視されます."));
    }
    if (!entries.empty()) {
      SetWordMessage(in, std::string());
      return true;
    }
    SetWordMessage(in, NoWordPanel());
    if (host == nullptr) return false;
    host->Say(SJ(u8"有効な集計用の文字列が指定されていません．内容を確認の上、再度実行して下さい．"));
    if (!host->EditSumWordList()) return false;
  }
}

// The plain words of a list by their first bytes, so that one pass over a
// text finds every word it holds instead of a search of the text per word:
// words of two or three bytes by those bytes, longer ones by a hash of
// their first four (words that share their first two, as "memo01" and
// "memo02" do, are then not all compared wherever a text holds "me").
class WordFinder {
 public:
  explicit WordFinder(const std::vector<SumWordEntry>& entries) : entries_(entries) {
    usable_ = entries.size() <= 64;
    if (!usable_) return;
    heads_.assign(1u << 16, 0);
    heads4_.assign(1u << 16, 0);
    for (size_t g = 0; g < entries.size(); ++g) {
      const std::string& k = entries[g].key;
      if (entries[g].regex) continue;
      if (k.size() < 2) {
        usable_ = false;
        return;
      }
      if (k.size() < 4) {
        heads_[Head(k.data())] |= uint64_t{1} << g;
      } else {
        heads4_[Head4(k.data())] |= uint64_t{1} << g;
      }
    }
  }
  // The plain words the text holds, as bits of their entries; every
  // entry's bit when the list is too long for the bits (then each word is
  // searched).
  uint64_t Found(const std::string& text) const {
    if (!usable_) return ~uint64_t{0};
    uint64_t found = 0;
    for (size_t p = 0; p + 1 < text.size(); ++p) {
      uint64_t m = heads_[Head(text.data() + p)];
      if (p + 3 < text.size()) m |= heads4_[Head4(text.data() + p)];
      m &= ~found;
      while (m != 0) {
        const int g = std::countr_zero(m);
        m &= m - 1;
        const std::string& k = entries_[static_cast<size_t>(g)].key;
        if (text.compare(p, k.size(), k) == 0) found |= uint64_t{1} << g;
      }
    }
    return found;
  }
  bool Holds(uint64_t found, size_t g, const std::string& text) const {
    if (usable_) return (found >> g & 1) != 0;
    return text.find(entries_[g].key) != std::string::npos;
  }

 private:
  static size_t Head(const char* at) {
    return static_cast<size_t>(static_cast<unsigned char>(at[0])) << 8 | static_cast<unsigned char>(at[1]);
  }
  static size_t Head4(const char* at) {
    uint32_t v = 0;
    std::memcpy(&v, at, sizeof v);
    return static_cast<size_t>((v * 0x9E3779B1u) >> 16);
  }
  const std::vector<SumWordEntry>& entries_;
  bool usable_ = false;
  std::vector<uint64_t> heads_, heads4_;
};

// Adds the entries the text matches; false with *error set when a pattern
// does not compile or runs out of its limit.
bool MatchEntries(const std::vector<SumWordEntry>& entries, const std::string& text, HorseHits& hits,
                  std::string* error, const WordFinder* finder = nullptr) {
  if (text.empty()) return true;
  const uint64_t found = finder != nullptr ? finder->Found(text) : 0;
  for (size_t g = 0; g < entries.size(); ++g) {
    const SumWordEntry& e = entries[g];
    if (e.regex) {
      if (e.pattern.empty()) continue;
      const MatchResult m = RegexHelper(text, e.pattern, 0);
      if (!m.error.empty()) {
        *error = m.error;
        return false;
      }
      if (m.matched) hits.Number(static_cast<int>(g));
    } else if (finder != nullptr ? finder->Holds(found, g, text) : text.find(e.key) != std::string::npos) {
      hits.Number(static_cast<int>(g));
    }
  }
  return true;
}

HorseScale WordScaleOf(const std::vector<SumWordEntry>& entries) {
  HorseScale s;
  s.fixed = true;
  for (size_t g = 0; g < entries.size(); ++g) s.Add(entries[g].key, static_cast<int32_t>(g));
  return s;
}

std::string WorkMessage(int list) {
  return SJ(u8"「ワーク") + std::to_string(list + 1) + SJ(u8"」にデータを読み込んで下さい(編集メニュー内等)");
}

// The texts whose words are remembered in one build (some 100 bytes each).
constexpr size_t kWordMemoTexts = 1u << 16;

}  // namespace

std::string SumWordListPath() { return Vlm().ProgramDir + "VLSumWrd.LST"; }

std::vector<SumWordEntry> ParseSumWordList(const std::vector<std::string>& lines, bool* overflow,
                                           int limit) {
  std::vector<SumWordEntry> entries;
  if (overflow != nullptr) *overflow = false;
  for (const std::string& raw : lines) {
    const std::string_view line = TrimView(raw);
    SumWordEntry e;
    if (IsPatternLine(line)) {
      e.pattern = PatternOf(line);
      if (e.pattern.empty()) continue;
      e.regex = true;
    } else if (!line.empty() && line.front() == ';') {
      continue;
    } else if (line.size() < 2) {
      continue;
    }
    if (static_cast<int>(entries.size()) >= limit) {
      if (overflow != nullptr) *overflow = true;
      break;
    }
    e.key = std::string(line);
    entries.push_back(std::move(e));
  }
  return entries;
}

bool IsWordSumKind(int kind) {
  return kind >= kSumKindResultCommentWords && kind <= kSumKindWork2Words;
}

std::string SumWordRowText(int textKind, const SumBuildInput& in, int index) {
  if (in.rows == nullptr || index < 0 || index >= static_cast<int>(in.rows->size())) return {};
  const SumLoadedData& d = WordLoadedOf(in);
  if (textKind >= kWordWork1)
    return d.workText ? d.workText(textKind - kWordWork1, index) : std::string();
  const OS_UD& row = (*in.rows)[static_cast<size_t>(index)];
  if (d.commentText) return d.commentText(textKind, row);
  std::string text;
  const std::string mmdd = row.OSMonth.str() + row.OSDay.str();
  switch (textKind) {
    case kWordResultComment:
      GetYosKekComment(RunRunnerKey(row), 1, &text);
      break;
    case kWordForecastComment:
      GetYosKekComment(RunRunnerKey(row), 0, &text);
      break;
    case kWordRaceComment:
      GetRaceComment(RunRaceKey(row), &text);
      break;
    case kWordKolComment:
      GetKolComment(RunRunnerKey(row), mmdd, 0, true, &text);
      break;
    case kWordKolNextMemo:
      GetKolComment(RunRunnerKey(row), mmdd, 1, true, &text);
      break;
    case kWordCheckHorseComment: {
      const int at = CheckHorses().FindCheckHorse(row.OSUma.UXCode.view());
      if (at >= 0) text = CheckHorses().GetCheckHorseComment(at);
      break;
    }
    default: break;
  }
  return text;
}

SumRowGroups WordGroupsOfRow(int kind, const SumBuildInput& in, int index) {
  if (!IsWordSumKind(kind)) return {};
  const SumLoadedData& d = WordLoadedOf(in);
  const int textKind = kind - kSumKindResultCommentWords;
  if (textKind >= kWordWork1 && !d.workLoaded[static_cast<size_t>(textKind - kWordWork1)])
    return {};
  std::vector<SumWordEntry> entries;
  if (!ReadList(ListPath(d), entries, nullptr) || entries.empty()) return {};
  HorseHits hits;
  std::string error;
  if (!MatchEntries(entries, SumWordRowText(textKind, in, index), hits, &error)) return {};
  return RowGroupsOfHits(WordScaleOf(entries), hits);
}

void SumWordKind(int textKind, const SumBuildInput& in, SumGroups& groups) {
  const int kind = kSumKindResultCommentWords + textKind;
  const SumLoadedData& d = WordLoadedOf(in);
  if (textKind >= kWordWork1 && !d.workLoaded[static_cast<size_t>(textKind - kWordWork1)]) {
    SetWordMessage(in, WorkMessage(textKind - kWordWork1));
    return;
  }
  std::vector<SumWordEntry> entries;
  if (!WordEntries(in, entries)) return;
  // A pattern that fails ends the build: its message, no groups.
  std::string error;
  const WordFinder finder(entries);
  // The words a text holds are found once per text: work texts and comments
  // repeat from row to row.
  WalkHorseScaleByKey<std::string, std::hash<std::string>>(
      kind, in, WordScaleOf(entries), true, groups,
      [&](int i, std::string& text) { text = SumWordRowText(textKind, in, i); },
      [&](int, const std::string& text, HorseHits& hits) {
        if (error.empty()) MatchEntries(entries, text, hits, &error, &finder);
      },
      kWordMemoTexts);
  if (!error.empty()) {
    groups.clear();
    SetWordMessage(in, error);
  }
}

bool BuildWordSumKind(int kind, const SumBuildInput& in, SumGroups& groups) {
  if (!IsWordSumKind(kind)) return false;
  SumWordKind(kind - kSumKindResultCommentWords, in, groups);
  return true;
}

}  // namespace zelq
