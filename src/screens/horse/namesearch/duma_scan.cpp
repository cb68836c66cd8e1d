// The scans of the yearly horse index files: the name, trainer, load-all and
// group searches. Each reads the files of the age range in blocks of 5000
// entries, youngest birth year first, part 1 before part 2.
#include <algorithm>
#include <cstring>
#include <memory>
#include <unordered_set>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/jv_layouts_master.h"
#include "foundation/kana_match.h"
#include "foundation/number_parse.h"
#include "foundation/record_fields.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_case.h"
#include "foundation/text_trim.h"
#include "screens/horse/namesearch/duma_search.h"
#include "store/store_file.h"
#include "store/uma_files.h"

namespace zelq {
namespace {

constexpr size_t kDumaBlockBytes = 320000;  // 5000 entries
constexpr int kDumaFirstIndexYear = 1976;   // the progress counts the years from here
constexpr int kDumaSiblingOption = 67;      // DENMA_MAIN WindowFlag: the extended sibling search
// The dam whose every foal of a block is listed by the sibling search.
constexpr int kDumaEveryFoalDam = 12215872;

// One index file read block by block; a missing file reads as empty, a
// failure is shown once and ends the reading.
class DumaIndexFile {
 public:
  DumaIndexFile(int year, int part) : name_(UmaIndexPath(year, part)) {
    const IoStatus s = Vlm().files().OpenForRead(SjisToPath(name_), &file_);
    if (s.error == IoError::kNotFound) return;
    if (!s.ok()) Fail(s);
  }
  // The next block of whole entries; false at the end or after a failure.
  bool Next(std::string& block) {
    if (!file_ || atEnd_) return false;
    const IoStatus s = file_->Read(kDumaBlockBytes, &block);
    if (!s.ok()) {
      Fail(s);
      return false;
    }
    atEnd_ = block.size() < kDumaBlockBytes;
    block.resize(block.size() - block.size() % uma::kEntrySize);
    return !block.empty() || !atEnd_;
  }
  // False after the last block, so that a full last block reads no more.
  bool More() const { return file_ && !atEnd_; }
  bool failed() const { return failed_; }

 private:
  void Fail(const IoStatus& s) {
    file_.reset();
    failed_ = true;
    ShowStoreIoError(name_, s);
  }
  std::string name_;
  std::unique_ptr<SequentialFile> file_;
  bool atEnd_ = false, failed_ = false;
};

// The progress of a scan: per file (name and load-all searches), per year
// (trainer and group searches) or none (a group of several).
enum class DumaProgress { kPerFile, kPerYear, kNone };

class DumaProgressBar {
 public:
  DumaProgressBar(DumaProgress kind, int total, int start) : kind_(kind) {
    if (kind_ != DumaProgress::kNone) divisor_ = Vlm().BeginProgress(total, start);
  }
  ~DumaProgressBar() {
    if (kind_ != DumaProgress::kNone) Vlm().EndProgress();
  }
  void File(int year, int part) {
    if (kind_ == DumaProgress::kPerFile) Vlm().SetProgressPosition(((Vlm().CurYear - year) * 2 + part) / divisor_);
  }
  void Year(int year) {
    if (kind_ == DumaProgress::kPerYear) Vlm().SetProgressPosition((Vlm().CurYear - year) / divisor_);
  }

 private:
  DumaProgress kind_;
  int divisor_ = 1;
};

// The progress totals count the years from 1976 at most.
int DumaProgressYears(int ageHigh) { return std::min(ageHigh, Vlm().CurYear - kDumaFirstIndexYear); }

struct DumaBlockResult {
  int matches = 0;
  bool end = false;  // nothing more is read
};

// Reads the files of the age range. `visit(block, part, year)` examines a
// block; the next block of a file is read only while the last was full and
// fewer than 20000 matches were counted, and the years end after the one in
// which the count reached 20000.
template <class Visit>
void DumaScanYears(int ageLow, int ageHigh, DumaProgressBar& bar, Visit&& visit) {
  const int curYear = Vlm().CurYear;
  int matches = 0;
  std::string block;
  for (int year = curYear - ageLow; year >= curYear - ageHigh; --year) {
    bar.Year(year);
    for (int part = 1; part <= 2; ++part) {
      bar.File(year, part);
      DumaIndexFile file(year, part);
      if (file.failed()) return;
      while (file.Next(block)) {
        const DumaBlockResult r = visit(std::string_view(block), part, year);
        matches += r.matches;
        if (r.end) return;
        if (!file.More() || matches >= kDumaScanLimit) break;
      }
      if (file.failed()) return;
    }
    if (matches >= kDumaScanLimit) return;
  }
}

// Entry fields as numbers.
int DumaPairs(std::string_view entry, int at, int count) {
  int v = 0;
  for (int i = 0; i < count; ++i) v = v * 100 + static_cast<uint8_t>(entry[static_cast<size_t>(at + i)]);
  return v;
}
int DumaTrainerOf(std::string_view entry) {
  return static_cast<uint8_t>(entry[uma::kUdTrainer]) * 10000 + DumaPairs(entry, uma::kUdTrainer + 1, 2);
}

// True when `text` occurs in `field` at the start of one of its characters.
bool DumaContainsAligned(std::string_view field, std::string_view text) {
  for (size_t i = 0; i + text.size() <= field.size(); i += SjisCharLen(field, i)) {
    if (std::memcmp(field.data() + i, text.data(), text.size()) == 0) return true;
  }
  return false;
}

// The name search's test of one 18-byte name field.
bool DumaNameMatches(std::string_view field, std::string_view text, int mode, size_t length) {
  switch (mode) {
    case kDumaMatchHead:
    case kDumaMatchExactOne:
    case kDumaMatchExact:
      // Byte 2 first: most names differ there.
      return text.size() >= 2 && text.size() <= field.size() && field[1] == text[1] &&
             field.substr(0, text.size()) == text;
    case kDumaMatchPart: return DumaContainsAligned(field, text);
    case kDumaMatchTail: {
      const std::string name = std::string(TrimView(StripSpaces(field, field.size())));
      return name.size() > text.size() && name.ends_with(text);
    }
    case kDumaMatchLength: return StripSpaces(field, field.size()).size() == length;
    default: return false;
  }
}

// The group search's field offset in an index entry.
int DumaGroupOffset(int kind) {
  switch (kind) {
    case kDumaGroupSire: return uma::kUdSire;
    case kDumaGroupDamLine: return uma::kUdDam2;
    case kDumaGroupOwner: return uma::kUdOwner;
    case kDumaGroupBreeder: return uma::kUdBreeder;
    default: return uma::kUdDam;
  }
}

int DumaMareBirthYear(int number) {
  const std::string record = Vlm().GetHanshokuRecord(number, 2);
  return record.empty() ? 0 : jv::HnView(record).Int(jv::Hn::BirthYear);
}

// The siblings of a dam also under another breeding number of the same
// mare: per birth year the first foal of the dam's number, else one foal of
// a mare born in the dam's year whose own dam is the dam's dam.
void DumaSearchOtherNumbers(DumaSearch& search, DumaProgressBar& bar, int damCode, int damYear,
                            int damDamCode) {
  const int curYear = Vlm().CurYear;
  int matches = 0;
  std::string block;
  for (int year = curYear - search.AgeLow; year >= curYear - search.AgeHigh; --year) {
    bar.Year(year);
    bool found = false;
    for (int part = 1; part <= 2; ++part) {
      DumaIndexFile file(year, part);
      if (file.failed()) return;
      while (file.Next(block)) {
        const std::string_view b(block);
        for (size_t at = 0; at < b.size(); at += uma::kEntrySize) {
          const std::string_view entry = b.substr(at, uma::kEntrySize);
          if (DumaPairs(entry, uma::kUdDam, 4) != damCode) continue;
          ++matches;
          search.AddIndexEntry(entry, part, year);
          found = true;
          if (damCode != kDumaEveryFoalDam) break;
        }
        if (found) break;
        for (size_t at = 0; at < b.size(); at += uma::kEntrySize) {
          const std::string_view entry = b.substr(at, uma::kEntrySize);
          if (DumaPairs(entry, uma::kUdDam2, 4) != damDamCode) continue;
          if (DumaMareBirthYear(DumaPairs(entry, uma::kUdDam, 4)) != damYear) continue;
          ++matches;
          search.AddIndexEntry(entry, part, year);
          found = true;
          break;
        }
        if (found || !file.More() || matches >= kDumaScanLimit) break;
      }
      if (file.failed()) return;
    }
    if (matches >= kDumaScanLimit) return;
  }
}

}  // namespace

void DumaSearch::SearchByName() {
  const std::string text = HiraganaToKatakana(NormalizeKanaText(StripSpaces(NameText, NameText.size())));
  if (text.empty()) {
    const std::string question =
        SJ(u8"馬名が入力されていないので、検索年齢範囲の全ての馬のデータを読み込みます\r\n(最大 ") +
        std::to_string(kDumaScanLimit) + SJ(u8"頭まで)　　　　よろしいですか？");
    if (Vlm().messenger().Ask(question, Buttons::kYesNo) == Answer::kYes) LoadAllInAgeRange();
    return;
  }
  ClearResult();
  Caption = SJ(u8"馬名検索[") + text + "]";
  int mode = MatchMode;
  size_t length = 0;
  if (AsciiUpper(static_cast<unsigned char>(text[0])) == 'L') {
    const int n = StrToIntZ(TrimView(std::string_view(text).substr(1))) * 2;
    if (n < 1 || n > 36) return;
    mode = kDumaMatchLength;
    length = static_cast<size_t>(n);
  }
  if (text[0] >= '0' && text[0] <= '9') {
    const std::string key = text.size() == 10 ? text.substr(2, 8) : text;
    UmaIndexEntry entry;
    InitUmaIndexEntry(entry, key, 0);
    if (Vlm().FindHorseByPedigreeNo(entry) < 0) {
      Vlm().messenger().Show(SJ(u8"血統登録番号 [") + key + SJ(u8"] の競走馬データは登録されていません"));
      return;
    }
    AddUmaEntry(entry);
    return;
  }
  std::string pattern = text;
  if (mode == kDumaMatchExactOne || mode == kDumaMatchExact) {
    // The whole name field must match: padded with full-width blanks.
    while (pattern.size() < uma::kUdNameSize) pattern += "\x81\x40";
    pattern.resize(uma::kUdNameSize);
  }
  DumaProgressBar bar(DumaProgress::kPerFile, (DumaProgressYears(AgeHigh) + 1) * 2, AgeLow * 2);
  DumaScanYears(AgeLow, AgeHigh, bar, [&](std::string_view block, int part, int year) {
    DumaBlockResult r;
    for (size_t at = 0; at < block.size(); at += uma::kEntrySize) {
      const std::string_view entry = block.substr(at, uma::kEntrySize);
      if (!DumaNameMatches(entry.substr(uma::kUdName, uma::kUdNameSize), pattern, mode, length)) continue;
      ++r.matches;
      if (AddIndexEntry(entry, part, year) && mode == kDumaMatchExactOne) {
        r.end = true;
        break;
      }
    }
    return r;
  });
}

DumaTrainerEnd DumaSearch::SearchByTrainer() {
  ClearResult();
  const std::string text(TrimView(trainerText_));
  if (text.empty()) {
    Vlm().messenger().Show(SJ(u8"調教師を選択して下さい"));
    return DumaTrainerEnd::kNoName;
  }
  const int code = chosenTrainer_ > 0 ? chosenTrainer_ : Vlm().GetChokByName(text).KCCode;
  if (code < 1) {
    Vlm().messenger().Show(SJ(u8"該当する調教師がみつかりません"));
    return DumaTrainerEnd::kUnknown;
  }
  Caption = SJ(u8"調教師管理馬検索[") + text + StrFormat(" (%5.5d)]", code);
  DumaProgressBar bar(DumaProgress::kPerYear, DumaProgressYears(AgeHigh) + 1, AgeLow);
  DumaScanYears(AgeLow, AgeHigh, bar, [&](std::string_view block, int part, int year) {
    DumaBlockResult r;
    for (size_t at = 0; at < block.size(); at += uma::kEntrySize) {
      const std::string_view entry = block.substr(at, uma::kEntrySize);
      if (DumaTrainerOf(entry) != code) continue;
      ++r.matches;
      AddIndexEntry(entry, part, year);
    }
    return r;
  });
  return DumaTrainerEnd::kSearched;
}

void DumaSearch::LoadAllInAgeRange() {
  ClearResult();
  Caption = SJ(u8"全馬検索");
  TVLM& v = Vlm();
  busy_ = true;
  {
    DumaProgressBar bar(DumaProgress::kPerFile, (DumaProgressYears(AgeHigh) + 1) * 2, AgeLow * 2);
    v.BeginStoppable();
    DumaScanYears(AgeLow, AgeHigh, bar, [&](std::string_view block, int part, int year) {
      DumaBlockResult r;
      for (size_t at = 0; at < block.size(); at += uma::kEntrySize) {
        ++r.matches;
        AddIndexEntry(block.substr(at, uma::kEntrySize), part, year);
        v.ProcessMessages();
        if (v.StopRequested) {
          r.end = true;
          break;
        }
      }
      return r;
    });
  }
  busy_ = false;
  if (v.StopRequested) v.messenger().Show(SJ(u8"検索を中断します"));
  v.EndStoppable();
}

void DumaSearch::SearchGroup() {
  if (!severalGroups_) ClearResult();
  const int offset = DumaGroupOffset(GroupKind);
  const int code = StrToIntZ(GroupCode.substr(0, 8));
  const bool damKind = GroupKind == kDumaGroupDam || GroupKind == kDumaGroupSiblings;
  int damYear = 0, damDamCode = 0;
  if (damKind && Vlm().DenmaMain.WindowFlag.IsOn(kDumaSiblingOption)) {
    const std::string record = Vlm().GetHanshokuRecord(code, 2);
    if (!record.empty()) {
      const jv::HnView hn(record);
      damYear = hn.Int(jv::Hn::BirthYear);
      damDamCode = hn.Int(jv::Hn::HansyokuMNum);
    }
  }
  const DumaProgress progress = severalGroups_ ? DumaProgress::kNone : DumaProgress::kPerYear;
  if (damKind && damYear >= 1) {
    DumaProgressBar bar(progress, AgeHigh + 1, AgeLow);
    DumaSearchOtherNumbers(*this, bar, code, damYear, damDamCode);
    return;
  }
  const bool people = GroupKind == kDumaGroupOwner || GroupKind == kDumaGroupBreeder;
  DumaProgressBar bar(progress, AgeHigh + 1, AgeLow);
  DumaScanYears(AgeLow, AgeHigh, bar, [&](std::string_view block, int part, int year) {
    DumaBlockResult r;
    for (size_t at = 0; at < block.size(); at += uma::kEntrySize) {
      const std::string_view entry = block.substr(at, uma::kEntrySize);
      bool match = people ? DumaPairs(entry, offset, 3) == code % 1000000 : DumaPairs(entry, offset, 4) == code;
      if (!match && GroupKind == kDumaGroupDamLine) {
        // The second dam first, then the dam, then the third dam.
        match = DumaPairs(entry, uma::kUdDam, 4) == code || DumaPairs(entry, uma::kUdDam3, 4) == code;
      }
      if (!match) continue;
      ++r.matches;
      AddIndexEntry(entry, part, year);
    }
    return r;
  });
}

void DumaSearch::SearchGroups() {
  ClearResult();
  severalGroups_ = true;
  const std::string run = GroupCode;
  const int pieces = static_cast<int>(run.size() / 8);
  const int divisor = Vlm().BeginProgress(pieces, 0);
  std::unordered_set<std::string> handled;
  for (int i = 0; i < pieces; ++i) {
    Vlm().SetProgressPosition((i + 1) / divisor);
    const std::string piece = run.substr(static_cast<size_t>(i) * 8, 8);
    if (!handled.insert(piece).second) continue;
    if (StrToIntZ(piece) <= 0) continue;
    GroupCode = piece;
    SearchGroup();
  }
  severalGroups_ = false;
  GroupCode = run;
  Vlm().EndProgress();
}

}  // namespace zelq
