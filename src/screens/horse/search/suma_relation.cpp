// The relation scans of the horse list over the yearly index and offspring
// files (suma_relation.h).
#include "screens/horse/search/suma_relation.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/horse_codes.h"
#include "foundation/record_fields.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_regex.h"
#include "foundation/uma_keys.h"
#include "store/hanshoku_master.h"
#include "store/sanku_files.h"
#include "store/uma_files.h"
#include "store/uma_index_entry.h"
#include "userdata/comment_files.h"
#include "userdata/comment_lists.h"

namespace zelq {
namespace {

// Both sizes are whole multiples of the record: 5000 x 64 and 2048 x 178. The scans read each
// block from its first byte and carry nothing over, so another size would cut a record in two at
// the block's end.
constexpr size_t kRelIndexBlock = 320000;  // 5000 entries
constexpr size_t kRelSankuBlock = 364544;  // 2048 records
constexpr size_t kRelEntry = uma::kEntrySize;
constexpr size_t kRelSk = kSkRecordSize;
constexpr int kRelKeySize = 8;

// One yearly file read in whole blocks; a missing file reads as empty.
class RelFile {
 public:
  explicit RelFile(const std::string& name) {
    const std::filesystem::path path = SjisToPath(name);
    const FileStat stat = Vlm().files().Stat(path);
    if (!stat.exists || stat.isFolder || !Vlm().files().OpenForRead(path, &file_).ok()) file_.reset();
    size_ = stat.size;
  }
  bool open() const { return file_ != nullptr; }
  int64_t size() const { return size_; }
  // Fills the block with up to n bytes; false at the end or on a failure.
  bool Next(std::string& block, size_t n) {
    // Short reads are joined until n bytes are there or the file ends, because callers take
    // anything less than a full block as the last one. After a failed read the bytes already got
    // are still handed out, and the next call gives false.
    block.resize(n);
    size_t got = 0;
    while (file_ && got < n) {
      size_t piece = 0;
      if (!file_->ReadInto(block.data() + got, n - got, &piece).ok()) {
        file_.reset();
        break;
      }
      if (piece == 0) break;
      got += piece;
    }
    block.resize(got);
    full_ = got == n;
    return got > 0;
  }
  bool full() const { return full_; }

 private:
  std::unique_ptr<SequentialFile> file_;
  int64_t size_ = 0;
  bool full_ = false;
};

// A packed code of the index: one byte per two digits.
int RelPacked(std::string_view entry, size_t at, size_t bytes) {
  int v = 0;
  // The bytes are plain values 0 to 99, not characters: 12, 21, 58, 72 become 12215872. Four bytes
  // reach 99999999, which still fits an int.
  for (size_t i = 0; i < bytes; ++i) v = v * 100 + static_cast<uint8_t>(entry[at + i]);
  return v;
}

std::string RelYearText(int year) { return StrFormat("%2.2d", year % 100); }

// The birth years of breeding mares, read once per scan.
class RelMareYears {
 public:
  // A mare without a record is remembered as 0, so she is looked up once. Callers compare only
  // with a year above 0, so she never matches.
  int Of(int number) {
    const auto it = years_.find(number);
    if (it != years_.end()) return it->second;
    const std::string record = Vlm().GetHanshokuRecord(number, 2);
    const int year = record.empty() ? 0 : FieldToInt(record, kHnBirthYearAt, 4);
    years_.emplace(number, year);
    return year;
  }

 private:
  std::unordered_map<int, int> years_;
};

// The index entry's horse record added to the list; false when refused.
bool RelAddEntry(SumaList& list, std::string_view entry, int part, int year, int damYear, RelMareYears* mares) {
  TVLM& v = Vlm();
  UmaIndexEntry e;
  if (!v.SetUmaEntryFromIndex(e, entry, part, year)) return false;
  std::string record;
  if (!v.ReadUmaRecord(e, record)) return false;
  // The dam's birth year can be tested only now, since her number is taken from the full horse
  // record. A null `mares` or a damYear of 0 leaves the test out.
  if (mares != nullptr && damYear > 0 && mares->Of(FieldToInt(record, uma::kUmDam, 8)) != damYear) return false;
  return list.AddHorseRecord(record);
}

// The progress bar over a range, ended when the scan leaves.
class RelProgress {
 public:
  // BeginProgress gives the divisor that later positions are scaled by. Ending the bar in the
  // destructor covers early returns as well.
  RelProgress(int total, int start) : divisor_(Vlm().BeginProgress(total, start)) {}
  ~RelProgress() { Vlm().EndProgress(); }
  void At(int position) { Vlm().SetProgressPosition(position / (divisor_ > 0 ? divisor_ : 1)); }

 private:
  int divisor_;
};

}  // namespace

bool ScanIndexByDam(SumaList& list, int ageLow, int ageHigh, std::string_view code, int damBirthYear,
                    int kind, const SumaWaitPoll& poll) {
  if (kind < 0 || kind > 2) return true;
  const int number = FieldToInt(code, kSumaDamCode);
  const std::string dam8 = StrFormat("%8.8d", number);
  // The dam, her dam and the third dam stand side by side as 4-byte codes: kind 2 reads from
  // kUdDam + 8.
  const size_t at = static_cast<size_t>(uma::kUdDam + 4 * kind);
  TVLM& v = Vlm();
  RelProgress bar(ageHigh + 1, ageLow);
  RelMareYears mares;
  std::string block;
  bool stopped = false;
  for (int year = v.CurYear - ageLow; year >= v.CurYear - ageHigh && !stopped; --year) {
    bar.At(v.CurYear - year);
    // This answer is dropped; only the call at the end of the year can stop the scan.
    if (poll) poll(std::to_string(list.count()) + SJ(u8" 頭 読み込み済み   検索中 "));
    int added = 0;
    for (int part = 1; part <= 2; ++part) {
      // Holds for kSumaEveryFoalDam too, whose exception covers only the rest of one file.
      if (kind == 0 && added > 0) break;
      RelFile file(UmaIndexPath(year, part));
      bool fileDone = false;
      while (!fileDone && file.Next(block, kRelIndexBlock)) {
        for (size_t e = 0; e + kRelEntry <= block.size(); e += kRelEntry) {
          const std::string_view entry(block.data() + e, kRelEntry);
          if (RelPacked(entry, at, 4) != number) continue;
          // Only a horse the list took counts. A refused one lets the search go on and leaves the
          // offspring fallback open.
          if (RelAddEntry(list, entry, part, year, kind == 1 ? damBirthYear : 0, &mares)) {
            ++added;
            if (kind == 0 && number != kSumaEveryFoalDam) {
              fileDone = true;
              break;
            }
          }
        }
        if (!file.full()) break;
      }
    }
    if (added == 0 && list.IncludeUnregistered == 1 && kind == 0) {
      for (int part = 1; part <= 2; ++part) {
        const std::string record = v.FindSankuByParent(RelYearText(year), dam8, 2, part);
        if (!record.empty()) {
          list.AddOffspringRecord(record);
          break;
        }
      }
    }
    if (poll && poll(std::to_string(list.count()) + SJ(u8" 頭 読み込み済み   検索中 "))) stopped = true;
  }
  list.CountMarks();
  return !stopped;
}

// Walks the years from youngest to oldest and, for the two kinds that want offspring, reads each
// part's offspring file right after its index file. The age bounds come high before low, the
// reverse of the other scans here.
void ScanIndexByPerson(SumaList& list, int kind, int code, int ageHigh, int ageLow) {
  // Three packed bytes hold the six-digit codes; a sire's breeding number has eight digits and
  // needs four.
  size_t at = 0, width = 3;
  switch (kind) {
    case kPersonTrainer:
      at = uma::kUdTrainer;
      break;
    case kPersonSire:
    case kPersonSireAll:
      at = uma::kUdSire;
      width = 4;
      break;
    case kPersonOwner:
      at = uma::kUdOwner;
      break;
    case kPersonBreeder:
    case kPersonBreederAll:
      at = uma::kUdBreeder;
      break;
    default: return;
  }
  const bool offspring = kind == kPersonBreederAll || kind == kPersonSireAll;
  if (offspring) list.IncludeUnregistered = 1;
  // The offspring record's code field: the breeder (6 digits) or the sire (8).
  const int skAt = kind == kPersonBreederAll ? kSkBreederAt : kSkSireAt;
  const int skWidth = kind == kPersonBreederAll ? 6 : 8;
  TVLM& v = Vlm();
  RelProgress bar(ageHigh * 20 + 20, ageLow * 20);
  std::string block;
  for (int year = v.CurYear - ageLow; year >= v.CurYear - ageHigh; --year) {
    for (int part = 1; part <= 2; ++part) {
      // Leaves only the part loop; the remaining years run through without opening a file. The
      // limit is looked at here between parts, not inside one.
      if (list.count() >= list.MaxHorses) break;
      // Each year takes 20 steps, 10 for each part: 3 years back, part 2 starts at 60 + 20 - 10 =
      // 70. The offspring file fills the ten steps.
      const int base = (v.CurYear - year) * 20 + part * 10 - 10;
      bar.At(base);
      RelFile file(UmaIndexPath(year, part));
      while (file.Next(block, kRelIndexBlock)) {
        for (size_t e = 0; e + kRelEntry <= block.size(); e += kRelEntry) {
          const std::string_view entry(block.data() + e, kRelEntry);
          if (RelPacked(entry, at, width) == code) RelAddEntry(list, entry, part, year, 0, nullptr);
        }
        if (!file.full()) break;
      }
      if (!offspring) continue;
      RelFile sk(SankuFilePath(RelYearText(year), part, 'D'));
      // The 1 added lets a last record one byte short still count: 355 bytes give 356 / 178 = 2
      // records.
      const int64_t records = sk.open() ? (sk.size() + 1) / static_cast<int64_t>(kRelSk) : 0;
      int64_t done = 0;
      while (sk.Next(block, kRelSankuBlock)) {
        // Only the text part has to be present, so a last record without its full tail is still
        // read; the view is clipped to the bytes there.
        for (size_t r = 0; r + kSkTextSize <= block.size(); r += kRelSk) {
          const std::string_view record(block.data() + r, std::min(kRelSk, block.size() - r));
          if (FieldToInt(record, skAt, skWidth) != code) continue;
          // The index pass of this part has run by now, so a horse it added is known by key and
          // not added twice.
          if (!list.HasHorseKey(record.substr(kSkKeyAt, kRelKeySize))) list.AddOffspringRecord(record);
        }
        done += static_cast<int64_t>((block.size() + 2) / kRelSk);
        if (records > 0) bar.At(base + static_cast<int>(done * 10 / records));
        if (!sk.full()) break;
      }
    }
  }
  list.CountMarks();
}

// Searches part by part: part 1's index file, then its offspring file, and part 2 only if neither
// matched. `found` ends the year and `stopped` ends everything, so both are tested in every loop
// that reads blocks.
bool LoadDamOffspring(SumaList& list, std::string_view code, int ageLow, int damBirthYear, int ageHigh,
                      bool extended, const SumaWaitPoll& poll) {
  const int dam = FieldToInt(code, kSumaDamCode);
  const int damDam = FieldToInt(code, kSumaDamDamCode);
  if (dam == 0) return false;
  const bool other = extended && damBirthYear > 0 && damDam > 0;
  TVLM& v = Vlm();
  RelProgress bar(ageHigh + 1, ageLow);
  RelMareYears mares;
  std::string block;
  bool stopped = false;
  int added = 0;
  auto wait = [&](int year, int part, int64_t done, int64_t total) {
    if (poll && poll(SumaList::ReadProgressText(v.CurYear - year, part, static_cast<int>(done),
                                                static_cast<int>(total), added))) {
      stopped = true;
    }
  };
  for (int year = v.CurYear - ageLow; year >= v.CurYear - ageHigh && !stopped; --year) {
    bar.At(v.CurYear - year);
    wait(year, 1, 0, 0);
    bool found = false;
    for (int part = 1; part <= 2 && !found && !stopped; ++part) {
      RelFile index(UmaIndexPath(year, part));
      const int64_t entries = index.open() ? (index.size() + 1) / static_cast<int64_t>(kRelEntry) : 0;
      int64_t done = 0;
      while (!found && !stopped && index.Next(block, kRelIndexBlock)) {
        for (size_t e = 0; e + kRelEntry <= block.size(); e += kRelEntry) {
          const std::string_view entry(block.data() + e, kRelEntry);
          if (RelPacked(entry, uma::kUdDam, 4) != dam) continue;
          // Set before the add, so a refused horse still ends the year; ScanIndexByDam goes on in
          // that case.
          found = true;
          added += RelAddEntry(list, entry, part, year, 0, nullptr) ? 1 : 0;
          if (dam != kSumaEveryFoalDam) break;
        }
        // A second pass over the same block, run only when the dam's own foal was not in it. The
        // first entry that fits by the dam's dam and the dam's birth year ends it.
        for (size_t e = 0; !found && other && e + kRelEntry <= block.size(); e += kRelEntry) {
          const std::string_view entry(block.data() + e, kRelEntry);
          // The packed code is compared first, so a breeding record is looked up only for entries
          // that share the dam's dam.
          if (RelPacked(entry, uma::kUdDam2, 4) != damDam ||
              mares.Of(RelPacked(entry, uma::kUdDam, 4)) != damBirthYear) {
            continue;
          }
          found = true;
          added += RelAddEntry(list, entry, part, year, 0, nullptr) ? 1 : 0;
        }
        done += static_cast<int64_t>(block.size() / kRelEntry);
        wait(year, part, done, entries);
        if (!index.full()) break;
      }
      if (!found && !stopped) {
        RelFile sk(SankuFilePath(RelYearText(year), part, 'D'));
        const int64_t records = sk.open() ? (sk.size() + 1) / static_cast<int64_t>(kRelSk) : 0;
        done = 0;
        while (!found && !stopped && sk.Next(block, kRelSankuBlock)) {
          const size_t usable = block.size();
          auto recordAt = [&](size_t r) { return std::string_view(block.data() + r, std::min(kRelSk, usable - r)); };
          for (size_t r = 0; r + kSkTextSize <= usable; r += kRelSk) {
            if (FieldToInt(recordAt(r), kSkDamAt, 8) != dam) continue;
            found = true;
            added += list.AddOffspringRecord(recordAt(r)) ? 1 : 0;
            break;
          }
          for (size_t r = 0; !found && other && r + kSkTextSize <= usable; r += kRelSk) {
            const std::string_view record = recordAt(r);
            if (FieldToInt(record, kSkSecondDamAt, 8) != damDam ||
                mares.Of(FieldToInt(record, kSkDamAt, 8)) != damBirthYear) {
              continue;
            }
            found = true;
            added += list.AddOffspringRecord(record) ? 1 : 0;
          }
          done += static_cast<int64_t>((usable + 2) / kRelSk);
          wait(year, part, done, records);
          if (!sk.full()) break;
        }
      }
      wait(year, part, done, entries);
    }
  }
  list.CountMarks();
  return false;
}

int LoadCommentHorses(SumaList& list, int ageLow, int ageHigh, std::string_view word, bool ignoreCase,
                      bool regex, std::string* error) {
  RelProgress bar(ageHigh + 1, ageLow);
  int added = 0;
  std::vector<std::string> lines;
  for (int age = ageLow; age <= ageHigh; ++age) {
    bar.At(age);
    lines.clear();
    ListUmaComments(age, &lines);
    for (const std::string& line : lines) {
      // The 10-digit pedigree number, then the comment text.
      if (line.size() < kUmaCommentKeyLength || !IsUmaKey(std::string_view(line).substr(2, 8))) continue;
      if (!word.empty()) {
        const MatchResult m = MatchText(word, std::string_view(line).substr(kUmaCommentKeyLength), ignoreCase, regex);
        // Horses added before the failure stay and are counted in the result. *error is written
        // only here, so a caller has to empty it beforehand to tell the cases apart.
        if (!m.error.empty()) {
          if (error != nullptr) *error = m.error;
          list.CountMarks();
          return added;
        }
        if (!m.matched) continue;
      }
      // Skips the first two digits of the number: 2015100001 gives the key 15100001.
      added += list.AddHorseByKey(std::string_view(line).substr(2, 8)) ? 1 : 0;
    }
  }
  list.CountMarks();
  return added;
}

SumaAgeRange SiblingAgeRange(int curYear, int damBirthYear) {
  // In 2024 a dam born in 1980 gives d 44, so foals are aged 8 to 41, born from 1983 to 2016. One
  // born in 2000 gives 0 to 21, as 24 - 36 is below 3. A dam aged 2 would give high -1, which is
  // raised to low.
  const int d = curYear - damBirthYear;
  SumaAgeRange r;
  r.high = d - 3;
  r.low = d - 36 >= 3 ? d - 36 : 0;
  if (r.high < r.low) r.high = r.low;
  return r;
}

std::string SumaPersonWord(int kind) {
  switch (kind) {
    case kPersonTrainer:
      return SJ(u8"調教師");
    case kPersonSire:
    case kPersonSireAll:
      return SJ(u8"種牡馬");
    case kPersonOwner:
      return SJ(u8"馬主");
    case kPersonBreeder:
    case kPersonBreederAll:
      return SJ(u8"生産者");
    default: return {};
  }
}

std::string SumaPersonHorseWord(int kind) {
  switch (kind) {
    case kPersonTrainer:
      return SJ(u8"管理馬");
    case kPersonSire:
    case kPersonSireAll:
      return SJ(u8"産駒");
    case kPersonOwner:
      return SJ(u8"所有馬");
    case kPersonBreeder:
    case kPersonBreederAll:
      return SJ(u8"生産馬");
    default: return {};
  }
}

std::string SumaPersonTitle(int kind, std::string_view name, int ageLow, int ageHigh) {
  // The name is joined outside the format string, so a % in it stays as it is. Kind 3, name X,
  // ages 2 to 5 give "馬主 [X] の所有馬 ( 2歳～5歳 )".
  return SumaPersonWord(kind) + " [" + std::string(name) + SJ(u8"] の") + SumaPersonHorseWord(kind) +
         StrFormat(SJ(u8" ( %1d歳～%1d歳 )").c_str(), ageLow, ageHigh);
}

}  // namespace zelq
