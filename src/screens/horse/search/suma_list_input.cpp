// The horse search list filled from horse-name lists (files, the clipboard,
// dropped files) and from the name-and-work lines other screens hand over.
#include <string>
#include <vector>

#include "app/tvlm.h"
#include "foundation/csv_fields.h"
#include "foundation/katakana_words.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_case.h"
#include "foundation/text_files.h"
#include "foundation/text_trim.h"
#include "screens/horse/search/suma_list.h"
#include "screens/horse/search/suma_name_list.h"

namespace zelq {

namespace {

// An id is looked up by a key of 8 characters. The longer form of 10 carries two more in front,
// and LoadFromStrings drops them.
constexpr size_t kSumaListKeySize = 8;
constexpr size_t kSumaListPedigreeSize = 10;

std::string SumaLookupText(int added, std::string_view what) {
  return std::to_string(added) + SJ(u8" 頭 読み込み済み   検索中 [ ") + std::string(what) + " ]";
}

std::string SumaKeyLookupText(int added, std::string_view key) {
  return SumaLookupText(added, "UC:" + std::string(key));
}

}  // namespace

// Each line yields one horse at most. A key line is looked up by its key, and any other line by
// its katakana runs, from left to right, until one names a horse. A line without a hit is passed
// over and not counted. The result is false only when the poll asked to stop; horses added by then
// stay in the list, and the marks and `said` are still brought up to date.
bool SumaList::LoadNameList(const std::vector<std::string>& lines, const SumaWaitPoll& poll,
                            std::string* said) {
  int added = 0;
  bool stop = false;
  const auto ask = [&](const std::string& text) {
    // A stop does not cut the lookup short: the horse just announced is still tried, and the line
    // loop ends before the next line.
    if (poll && poll(text)) stop = true;
  };
  for (size_t n = 0; n < lines.size() && !stop; ++n) {
    const std::string_view line = lines[n];
    const NameListLineKind kind = NameListLineKindOf(line);
    if (kind == NameListLineKind::kSkip) continue;
    NameListHit hit;
    bool found = false;
    if (kind == NameListLineKind::kKey) {
      const NameListKey key = ScanNameListKey(line);
      ask(SumaKeyLookupText(added, key.key));
      IncludeUnregistered = 1;
      found = AddHorseByKey(key.key);
      hit = KeyHit(key);
    } else {
      // The first run that names a horse; the rest of the line is not scanned.
      size_t pos = 0, start = 0, length = 0;
      while (!found && NextKatakanaRun(line, pos, &start, &length)) {
        const std::string_view name = NameOfKatakanaRun(line.substr(start, length));
        if (name.empty()) continue;
        ask(SumaLookupText(added, name));
        found = AddHorseByName(name);
        // The end offset counts from the start of the line, not of the run, because NameListOwner
        // goes on reading the same line from there.
        if (found) hit = NameListHit{start + length, {std::string(name)}};
      }
    }
    if (!found) continue;
    ++added;
    TXuma& horse = Horses.back();
    if (WorkDataKind != 0) {
      // The number is the place in the input counted from 1, skipped lines included, so the third
      // line gets 3 even when it gives the first horse.
      horse.WorkData =
          (WorkLineNo ? NameListLineNumber(static_cast<int>(n + 1), lines.size()) : std::string()) +
          NameListWorkData(line, WorkDataKind, hit);
    }
    std::string owner = NameListOwner(line, hit.end);
    if (!owner.empty()) horse.OwnerName = std::move(owner);
  }
  CountMarks();
  if (said != nullptr) *said = LoadedText(added);
  return !stop;
}

// Reads "id,work" lines, where the id is a katakana name or a horse key. The first line with fewer
// than two fields, such as an empty one, ends the load, while a line with an unusable id is only
// skipped.
bool SumaList::LoadFromStrings(const std::vector<std::string>& lines, const SumaWaitPoll& poll,
                               std::string* said) {
  int added = 0;
  bool stop = false;
  std::vector<std::string> fields;
  for (size_t n = 0; n < lines.size() && !stop; ++n) {
    if (SplitCsvLine(lines[n], fields) < 2) break;
    std::string id = UpperCaseSjis(fields[0]);
    bool found = false;
    if (IsKatakanaWord(id)) {
      stop = poll && poll(SumaLookupText(added, id));
      found = AddHorseByName(id);
    } else {
      // The order matters, as each step tests what the one before left: "UX2019104567" becomes
      // "2019104567" and then "19104567". This also takes the ids that the kSumaOutNames3 list
      // writes.
      if (id.starts_with("UX")) id.erase(0, 2);
      if (id.size() == kSumaListPedigreeSize) id.erase(0, 2);
      id = std::string(TrimView(id));
      if (id.size() != kSumaListKeySize || StrToIntZ(id) == 0) continue;
      stop = poll && poll(SumaKeyLookupText(added, id));
      IncludeUnregistered = 1;
      found = AddHorseByKey(id);
    }
    if (found) {
      ++added;
      Horses.back().WorkData = fields[1];
    }
  }
  CountMarks();
  if (said != nullptr) *said = LoadedText(added);
  return !stop;
}

// On failure the user has already been told and `lines` is left as it was.
bool ReadNameListFile(std::string_view fileName, std::vector<std::string>* lines) {
  std::string text;
  if (!LoadTextFile(fileName, &text)) {
    Vlm().messenger().Show(SJ(u8"ファイル[") + std::string(fileName) + SJ(u8"]が開けません"),
                           MessageKind::kError);
    return false;
  }
  *lines = SplitTextLines(SkipByteOrderMark(text));
  return true;
}

bool SumaList::LoadListFile(std::string_view fileName, const SumaWaitPoll& poll,
                            std::string* said) {
  std::vector<std::string> lines;
  // False means either an unreadable file or a stopped load. In the first case `said` is not
  // written.
  return ReadNameListFile(fileName, &lines) && LoadNameList(lines, poll, said);
}

}  // namespace zelq
