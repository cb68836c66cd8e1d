// List input of the horse-name search: lines of horse keys or pedigree
// numbers, horse records (UM) or texts that name a horse in katakana, from a
// file or the clipboard.
#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/katakana_words.h"
#include "foundation/number_parse.h"
#include "foundation/output_ids.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_case.h"
#include "foundation/text_files.h"
#include "foundation/text_scan.h"
#include "foundation/text_trim.h"
#include "screens/horse/namesearch/duma_search.h"
#include "store/uma_files.h"

namespace zelq {
namespace {

constexpr size_t kDumaMinLine = 4;
constexpr size_t kDumaRecordLine = 1570;  // a longer line beginning "UM" is a horse record
constexpr int kDumaKeyNumberFloor = 1000;
constexpr int kDumaNameRunMin = 2, kDumaNameRunMax = 9;  // katakana characters

// The first character after blanks, tabs and full-width blanks.
size_t DumaTextStart(std::string_view line) {
  size_t p = 0;
  while (p < line.size()) {
    if (line[p] == ' ' || line[p] == '\t') {
      ++p;
    } else if (p + 1 < line.size() && line[p] == '\x81' && line[p + 1] == '\x40') {
      p += 2;
    } else {
      break;
    }
  }
  return p;
}

// The part of a horse record's sex code: geldings are filed with the colts.
int DumaPartOfSexCode(char sex) {
  if (sex == '2') return 2;
  return sex == '1' || sex == '3' ? 1 : 0;
}

bool DumaIsKeyLine(std::string_view text) {
  return StartsWithCI(text, "UX") || StrToIntZ(text.substr(0, 6)) >= kDumaKeyNumberFloor ||
         text.substr(0, 4) == "0000";
}

}  // namespace

void DumaSearch::ListKeyLine(std::string_view key, int part) {
  UmaIndexEntry entry;
  InitUmaIndexEntry(entry, key, static_cast<uint8_t>(part));
  if (Vlm().FindHorseByPedigreeNo(entry) >= 0) AddUmaEntry(entry);
}

// Looks up each run of 2 to 9 katakana characters until one names a horse.
bool DumaSearch::ListNameLine(std::string_view line, size_t from) {
  size_t i = from;
  while (i < line.size()) {
    const size_t len = SjisCharLen(line, i);
    if (len != 2 || ByteAt(line, i) != 0x83 || !IsKatakanaChar(ByteAt(line, i), ByteAt(line, i + 1))) {
      i += len;
      continue;
    }
    const size_t start = i;
    int chars = 0;
    while (i + 1 < line.size() && SjisCharLen(line, i) == 2 && IsKatakanaChar(ByteAt(line, i), ByteAt(line, i + 1))) {
      i += 2;
      ++chars;
    }
    if (chars < kDumaNameRunMin || chars > kDumaNameRunMax) continue;
    UmaIndexEntry entry;
    InitUmaIndexEntry(entry, "", 0);
    entry.UXName = line.substr(start, i - start);
    if (Vlm().FindHorseByName(entry, AgeLow, AgeHigh)) {
      AddUmaEntry(entry);
      return true;
    }
  }
  return false;
}

void DumaSearch::ReadListLines(const std::vector<std::string>& lines) {
  if (!AddData) ClearResult();
  TVLM& v = Vlm();
  const int divisor = v.BeginProgress(static_cast<int>(lines.size()), 0);
  // A long list (a large text pasted) can take a while: the stop button
  // ends it, keeping the horses found so far. The messages are served every
  // 64 lines, far less often than a line costs to read.
  busy_ = true;
  v.BeginStoppable();
  for (size_t n = 0; n < lines.size(); ++n) {
    if (n > 0 && n % 64 == 0) v.ProcessMessages();
    if (v.StopRequested) break;
    v.SetProgressPosition(static_cast<int>(n + 1) / divisor);
    const std::string_view line = lines[n];
    const size_t p = DumaTextStart(line);
    if (line.size() < kDumaMinLine || p >= line.size() || line[p] == ';') continue;
    if (line.starts_with("UM") && line.size() > kDumaRecordLine) {
      ListKeyLine(line.substr(uma::kUmKey, 8), DumaPartOfSexCode(line[uma::kUmSex]));
      continue;
    }
    const std::string_view text = line.substr(p);
    if (DumaIsKeyLine(text)) {
      size_t pos = p;
      std::string field(StripIdPrefix(ScanField(line, pos)));
      if (field.size() == 10) field = field.substr(2);
      ListKeyLine(std::string_view(field).substr(0, 8), 0);
      continue;
    }
    ListNameLine(line, p);
  }
  busy_ = false;
  if (v.StopRequested) v.messenger().Show(SJ(u8"検索を中断します"));
  v.EndStoppable();
  v.EndProgress();
}

bool DumaSearch::ReadListFile(std::string_view fileName) {
  const std::string name(TrimView(fileName));
  if (name.empty()) {
    Vlm().messenger().Show(SJ(u8"ファイル名を指定してください"));
    return false;
  }
  std::vector<std::string> lines;
  if (!AppendFileToStrings(&lines, name, false)) {
    Vlm().messenger().Show(SJ(u8"ファイル[ ") + name + SJ(u8" ]が開けません"));
    return false;
  }
  Caption = SJ(u8"馬名リスト検索[") + name + "]";
  ReadListLines(lines);
  return true;
}

DumaClipboardEnd DumaSearch::ClipboardInput(const std::vector<std::string>& lines) {
  if (lines.size() == 1) {
    const std::string name(TrimView(lines[0]));
    if (!IsUmaNameWord(name)) return DumaClipboardEnd::kNothing;
    NameText = name;
    SearchByName();
    return DumaClipboardEnd::kNameSearch;
  }
  if (lines.size() < 2) return DumaClipboardEnd::kNothing;
  ReadListLines(lines);
  Caption = SJ(u8"馬名リスト検索[クリップボード]");
  return DumaClipboardEnd::kListRead;
}

}  // namespace zelq
