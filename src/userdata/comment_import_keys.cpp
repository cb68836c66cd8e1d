// Which key and comment a line of an import file gives, per kind.
#include "app/tvlm.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/text_case.h"
#include "foundation/uma_keys.h"
#include "userdata/comment_import.h"

namespace zelq {
namespace {

// The code may be given as a number or as a name, with or without the output prefix. The comment
// is the third field only when there are exactly three, as in "123,name,text"; with two fields, or
// four and more, it is the second.
bool KisiChokLine(bool jockey, const std::vector<std::string>& f, CommentImportLine* line) {
  const size_t n = f.size();
  if (n < 2 || f[0].size() < 4 || (f[1].empty() && (n < 3 || f[2].empty()))) return false;
  // A jockey file may hold trainers' lines ("CX") and the other way round.
  if (StartsWithCI(f[0], jockey ? "CX" : "KX")) return false;
  const std::string_view field = WithoutIdPrefix(f[0], jockey ? "KX" : "CX");
  int code = StrToIntZ(field);
  // A field that does not give a number is looked up as a name, and the range test below then
  // applies to either result.
  if (code == 0) code = (jockey ? Vlm().GetKisiByName(field) : Vlm().GetChokByName(field)).KCCode;
  if (code < 1 || code > 99999) return false;
  line->code = code;
  line->comment = n == 3 ? f[2] : f[1];
  return true;
}

bool UmaLine(const std::vector<std::string>& f, CommentImportLine* line) {
  const size_t n = f.size();
  if (n < 2 || (f[0].size() < 8 && f[1].size() < 8)) return false;
  size_t at = 0;
  line->key = NormalizeUmaKey(f[0]);
  // Moving `at` together with the key keeps the comment in the field right after it: with the key
  // in f[1], the comment is f[2], which n >= 3 guarantees.
  if (line->key.empty() && n >= 3) line->key = NormalizeUmaKey(f[at = 1]);
  if (line->key.empty()) return false;
  line->comment = f[at + 1];
  return true;
}

// The first of the fields 0 to `last` that holds a key of `keyLength` or an
// id of `idLength` characters (or anything after "RX"); a field after the
// first counts only when a further field follows it. -1 when none.
int KeyField(const std::vector<std::string>& f, int last, size_t keyLength, size_t idLength,
             std::string* key) {
  const int n = static_cast<int>(f.size());
  // The bound i + 1 < n lets callers read the field after the returned index without a test of
  // their own.
  for (int i = 0; i <= last && i + 1 < n; ++i) {
    const std::string& t = f[static_cast<size_t>(i)];
    // Text after "RX" is taken unchecked and ends the search, so the callers must test its length
    // and form; a malformed one is not made good by a later field.
    if (StartsWithCI(t, "RX")) {
      *key = std::string(t.substr(2));
      return i;
    }
    if ((t.size() == keyLength && IsRaceKey(t)) || (t.size() == idLength && IsRaceId(t))) {
      *key = t;
      return i;
    }
  }
  return -1;
}

bool RaceLine(const std::vector<std::string>& f, CommentImportLine* line) {
  size_t value = 0;
  if (!FindRaceImportKey(f, &line->key, &value)) return false;
  line->comment = f[value];
  return true;
}

bool RunnerLine(bool kol, const std::vector<std::string>& f, CommentImportLine* line,
                bool* otherLength) {
  bool longEnough = false;
  for (size_t i = 0; i < f.size() && i < 4; ++i) longEnough = longEnough || f[i].size() >= 10;
  if (!longEnough) return false;
  std::string key;
  const int at = KeyField(f, 3, 10, 18, &key);
  if (at < 0) return false;
  key = UpperCaseSjis(key);
  if (kol) {
    // The KOL stores keep the race date: only a full race id carries it.
    if (key.size() != 18) {
      // The flag is set here and never cleared, so one variable can collect it over many lines.
      if (otherLength != nullptr) *otherLength = true;
      return false;
    }
    if (!IsRaceId(key)) return false;
    // The month and day have to be taken before the 18-character id is replaced by its
    // 10-character key below.
    line->mmdd = PartText(key, race_id::MonthDay);
  }
  if (key.size() == 18) key = RaceIdToRaceKey(key);
  // Catches what KeyField let through after "RX", such as an 8-character key in a runner file.
  if (key.size() != 10 || !IsRaceKey(key)) return false;
  line->key = key;
  line->comment = f[static_cast<size_t>(at) + 1];
  return true;
}

}  // namespace

std::string_view WithoutIdPrefix(std::string_view text, std::string_view prefix) {
  return StartsWithCI(text, prefix) ? text.substr(prefix.size()) : text;
}

bool FindRaceImportKey(const std::vector<std::string>& f, std::string* key, size_t* valueField) {
  const size_t n = f.size();
  // A line starting with ';' is passed over even if it holds a key.
  if (n < 2 || f[0].starts_with(';')) return false;
  if (f[0].size() < 8 && f[1].size() < 8 && (n < 3 || f[2].size() < 8)) return false;
  std::string k;
  const int at = KeyField(f, 2, 8, 16, &k);
  if (at < 0) return false;
  // A 16-character id is shortened first, so the length test below sees 8 characters for ids and
  // keys alike.
  if (k.size() == 16) k = RaceIdToRaceKey(k);
  k = UpperCaseSjis(k);
  if (k.size() != 8 || !IsRaceKey(k)) return false;
  *key = k;
  *valueField = static_cast<size_t>(at) + 1;
  return true;
}

bool FindCommentImportLine(CommentImportKind kind, const std::vector<std::string>& fields,
                           CommentImportLine* line, bool* otherLength) {
  *line = CommentImportLine();
  bool found = false;
  switch (kind) {
    case CommentImportKind::kJockey:
      found = KisiChokLine(true, fields, line);
      break;
    case CommentImportKind::kTrainer:
      found = KisiChokLine(false, fields, line);
      break;
    case CommentImportKind::kUma:
      found = UmaLine(fields, line);
      break;
    case CommentImportKind::kRace:
      found = RaceLine(fields, line);
      break;
    case CommentImportKind::kForecast:
    case CommentImportKind::kResult:
      found = RunnerLine(false, fields, line, otherLength);
      break;
    case CommentImportKind::kKolStakeholder:
    case CommentImportKind::kKolMemo:
      found = RunnerLine(true, fields, line, otherLength);
      break;
  }
  // An empty comment counts as no line at all, although *line may already hold a key; callers
  // should go by the return value.
  return found && !line->comment.empty();
}

}  // namespace zelq
