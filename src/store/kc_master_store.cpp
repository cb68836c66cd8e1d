// Jockey and trainer master files: the KS / CH writers with their index
// entries, the short-name tables, master reads and the check marks.
#include <algorithm>
#include <cstdio>
#include <string>

#include "foundation/digit_text.h"
#include "foundation/form_broadcast.h"
#include "foundation/record_fields.h"
#include "foundation/sjis_literal.h"
#include "store/kc_master.h"
#include "store/store_file.h"
#include "store/store_state.h"
#include "store/text_record_files.h"

namespace zelq {
namespace {

constexpr int kMaxCount = 999999;  // what "%6.6d" can hold

// Each call adds six counts of six digits, 36 bytes, which CountsAt later reads back at fixed
// offsets. With withJump, 12 flat and 3 jump wins are stored as "000015", without it as "000012".
void AppendSums(std::string& entry, std::string_view block, bool withJump) {
  for (int i = 0; i < kKCCounts; ++i) {
    int sum = FieldToInt(block, kKCFlatCountsAt + i * kKCCountSize, kKCCountSize);
    if (withJump) sum += FieldToInt(block, kKCJumpCountsAt + i * kKCCountSize, kKCCountSize);
    // A sum too wide for its six digits is held at the largest count that
    // fits rather than cut to its first digits.
    char text[16];
    entry.append(text, PutNumber(text, std::min(sum, kMaxCount), 6));
  }
}

std::string RecordStart(std::string_view record, int n) {
  return std::string(record.substr(0, std::min<size_t>(record.size(), static_cast<size_t>(n))));
}

}  // namespace

// Writes entry n of the index: the head of the record, the year of its first block, three groups
// of sums and a line end. Entry n belongs to record n of the master file, so n must be the number
// under which the record was written there. The table gains a row only when none has this number;
// a row already there keeps its old values until the next load.
bool KCMasterPart::UpdateKCIndex(const KCMasterLayout& l, int n, std::string_view given) {
  if (n < 0) return false;
  std::string whole(given.substr(0, static_cast<size_t>(l.recordSize)));
  // Blanks fill up a short record, because the blocks are cut at fixed offsets and
  // string_view::substr throws when its start lies past the end.
  whole.resize(static_cast<size_t>(l.recordSize), ' ');
  const std::string_view record = whole;
  // The head is copied byte for byte, so the same field offsets, such as kKCCodeAt, work on a
  // record and on its index entry.
  std::string entry(record.substr(0, static_cast<size_t>(l.headSize)));
  entry.resize(static_cast<size_t>(l.headSize), ' ');
  const auto block = [&](int i) {
    return record.substr(static_cast<size_t>(l.thisYearBlock + i * kKCBlockSize), kKCBlockSize);
  };
  // MakeKCRecord compares this year with CurYear to tell which years the sums belong to.
  entry += block(0).substr(0, kKCBlockYearSize);
  entry.resize(static_cast<size_t>(l.headSize + kKCBlockYearSize), ' ');
  // The option decides about jump races for the two yearly groups; the career group adds them
  // regardless.
  const bool withJump = MainWindow.WindowFlag.Digit(69) > 0;
  AppendSums(entry, block(0), withJump);
  AppendSums(entry, block(1), withJump);
  AppendSums(entry, block(2), true);
  entry += "\r\n";

  KCTable& table = TableOf(l);
  const int code = FieldToInt(record, kKCCodeAt, kKCCodeSize);
  // A jockey is in the table when a record carries its number; a blank one
  // made by a lookup for its code only stands in for it.
  auto known = std::find_if(table.begin(), table.end(),
                            [&](const KCRecord& r) { return r.KCRecNo == n; });
  const std::string indexName = VelmorDir + std::string(l.indexFile);
  StoreFile file;
  // A number known to the table must already have an index, so a missing file is an error here.
  // For a new number the file may be created.
  if (known != table.end()) {
    const IoStatus opened = file.Open(indexName, AccessMode::kReadWrite);
    if (!opened.ok()) {
      if (opened.error != IoError::kNotFound) {
        ShowStoreIoError(indexName, opened);
        return false;
      }
      RegErrorText += l.indexTag + SJ(u8"インデックスが無い : ") + indexName + "\r\n";
      return false;
    }
  } else if (!file.OpenCreating(indexName, true)) {
    return false;
  }
  // Widening n before the multiplication keeps the offset from overflowing an int. With 378-byte
  // entries, n = 2 writes at byte 756.
  if (!file.WriteAt(int64_t{n} * l.entrySize, entry) || !file.Close()) {
    RegErrorText += l.indexTag + SJ(u8"インデックス書き込み不可　: ") + indexName + "\r\n";
    return false;
  }
  if (known == table.end()) {
    KCRecord made = MakeKCRecord(l, entry);
    made.KCRecNo = n;
    auto stand = std::find_if(table.begin(), table.end(), [&](const KCRecord& r) {
      return r.KCCode == code && r.KCRecNo < 0;
    });
    if (stand != table.end()) {
      made.KCCheck = stand->KCCheck;
      *stand = made;
    } else {
      made.KCCheck = static_cast<uint8_t>(GetKCCheckFlag(l, code));
      table.push_back(made);
    }
  }
  return true;
}

// Stores one record: appended when its code has no numbered row in the table, else written over
// the old one unless the index shows a later make date. The master is written before the index,
// and the stored flag that ReloadStoredKCTables looks at is set last, when both succeeded.
bool KCMasterPart::EntJvKC(const KCMasterLayout& l, std::string_view given) {
  const std::string_view record = RecordBody(given);
  if (record.substr(0, 2) != l.kind) return false;
  // A short record would leave a hole that shifts every later record; it is
  // never completed with its own line end.
  if (record.size() + 2 < static_cast<size_t>(l.recordSize)) return false;
  std::string stored = RecordStart(record, l.recordSize);
  // Exactly recordSize bytes must go to the file. A jockey body is brought to 4171 bytes and gets
  // the two-byte line end, 4173 in all.
  stored.resize(static_cast<size_t>(l.recordSize) - 2, ' ');
  stored += "\r\n";
  const int code = FieldToInt(stored, kKCCodeAt, kKCCodeSize);
  int n = -1;
  for (const KCRecord& r : TableOf(l)) {
    if (r.KCCode == code && r.KCRecNo >= 0) {
      n = r.KCRecNo;
      break;
    }
  }
  const std::string masterName = VelmorDir + std::string(l.masterFile);
  StoreFile master;
  if (n < 0) {
    if (!master.OpenCreating(masterName, true)) return false;
    const int64_t size = master.Size();
    if (size < 0) return false;
    // The next number follows from the file size: 8346 bytes of 4173-byte records give n = 2. The
    // division drops an incomplete tail, which the new record then overwrites.
    n = static_cast<int>(size / l.recordSize);
    if (!master.WriteAt(int64_t{n} * l.recordSize, stored) || !master.Close()) {
      RegErrorText += l.storeTag + SJ(u8"データ書き込み不可(追加) : ") + masterName + "\r\n[" +
                      RecordStart(stored, 80) + "]\r\n";
      return false;
    }
  } else {
    const std::string indexName = VelmorDir + std::string(l.indexFile);
    StoreFile index;
    const IoStatus opened = index.Open(indexName, AccessMode::kRead);
    if (opened.error == IoError::kNotFound) {
      RegErrorText +=
          l.storeTag + SJ(u8"インデックスファイルが見つからない : ") + indexName + "\r\n";
      return false;
    }
    std::string entry;
    IoStatus read = opened;
    if (read.ok()) read = index.ReadAt(int64_t{n} * l.entrySize, l.entrySize, &entry);
    if (!read.ok()) {
      ShowStoreIoError(indexName, read);
      return false;
    }
    if (entry.size() != static_cast<size_t>(l.entrySize)) {
      RegErrorText += l.storeTag + SJ(u8"インデックスの読込不可") + "\r\n[" +
                      RecordStart(stored, 100) + "]\r\n";
      return false;
    }
    // Eight-digit dates sort as text in calendar order. An index entry of 20240105 outlives a
    // record of 20240101, and the call still succeeds without setting the stored flag; equal dates
    // are written again.
    if (FieldView(entry, kKCMakeDateAt, 8) > FieldView(stored, kKCMakeDateAt, 8)) return true;
    const IoStatus status = master.Open(masterName, AccessMode::kReadWrite);
    if (status.error == IoError::kNotFound) {
      RegErrorText += l.storeTag + SJ(u8"ファイルが見つからない : ") + masterName + "\r\n";
      return false;
    }
    if (!status.ok()) {
      ShowStoreIoError(masterName, status);
      return false;
    }
    if (!master.WriteAt(int64_t{n} * l.recordSize, stored) || !master.Close()) {
      RegErrorText += l.storeTag + SJ(u8"データ書き込み不可(更新) : ") + masterName + "\r\n[" +
                      RecordStart(stored, 80) + "]\r\n";
      return false;
    }
  }
  if (!UpdateKCIndex(l, n, stored)) return false;
  (l.kindNo == 0 ? KisiStored : ChokStored) = true;
  return true;
}

bool KCMasterPart::EntJvKS(std::string_view record) { return EntJvKC(KisiLayout(), record); }
bool KCMasterPart::EntJvCH(std::string_view record) { return EntJvKC(ChokLayout(), record); }
bool KCMasterPart::UpdateKisiIndex(int n, std::string_view record) {
  return UpdateKCIndex(KisiLayout(), n, record);
}
bool KCMasterPart::UpdateChokIndex(int n, std::string_view record) {
  return UpdateKCIndex(ChokLayout(), n, record);
}

// Fills the table that NamedBlankKC reads for codes without a row. A slot holds eight name bytes
// and then the area digit. Slots whose code is not in the index are left as they are, and of two
// entries with one code the later wins.
bool KCMasterPart::BuildShortNameTable(std::string_view tableName, std::string_view indexPath) {
  const KCMasterLayout& l = tableName == KisiLayout().shortNameFile ? KisiLayout() : ChokLayout();
  const std::string name = VelmorDir + std::string(tableName);
  StoreFile table;
  if (!table.OpenCreating(name, true)) return false;
  const int64_t tableSize = int64_t{kKCShortNameSlots} * kKCShortNameSlot;
  // A new or too short table is filled with zeros, and a zero first byte is how NamedBlankKC knows
  // an empty slot.
  if (table.Size() < tableSize &&
      !table.WriteAt(0, std::string(static_cast<size_t>(tableSize), '\0'))) {
    return false;
  }
  StoreFile index;
  if (!index.Open(indexPath, AccessMode::kRead).ok()) return table.Close();
  const int64_t size = index.Size();
  std::string bytes;
  if (size > 0 && !index.ReadAt(0, static_cast<size_t>(size), &bytes).ok()) return false;
  const size_t es = static_cast<size_t>(l.entrySize);
  for (size_t at = 0; at + es <= bytes.size(); at += es) {
    const std::string_view e = std::string_view(bytes).substr(at, es);
    const int c = FieldToInt(e, kKCCodeAt, kKCCodeSize);
    // Code 1 has the slot at byte 0, so a code outside this range would have no place in the
    // table.
    if (c < 1 || c > kKCShortNameSlots) continue;
    std::string slot(e.substr(static_cast<size_t>(l.nameAt), 8));
    slot += e[static_cast<size_t>(l.areaAt)];
    if (!table.WriteAt(int64_t{c - 1} * kKCShortNameSlot, slot)) return false;
  }
  return table.Close();
}

// Reads the master record behind a table row. When the code in the file differs from the row's,
// the result is false but the buffer stays filled, so callers must go by the result.
bool KCMasterPart::ReadKCMaster(const KCMasterLayout& l, const KCRecord& record,
                                std::string& buffer) {
  buffer.clear();
  if (record.KCRecNo < 0) return false;
  StoreFile master;
  if (!master.Open(VelmorDir + std::string(l.masterFile), AccessMode::kRead).ok()) return false;
  if (!master.ReadAt(int64_t{record.KCRecNo} * l.recordSize, l.recordSize, &buffer).ok() ||
      buffer.size() != static_cast<size_t>(l.recordSize)) {
    buffer.clear();
    return false;
  }
  return FieldToInt(buffer, kKCCodeAt, kKCCodeSize) == record.KCCode;
}

bool KCMasterPart::ReadKisiMaster(const KCRecord& record, std::string& buffer) {
  return ReadKCMaster(KisiLayout(), record, buffer);
}
bool KCMasterPart::ReadChokMaster(const KCRecord& record, std::string& buffer) {
  return ReadKCMaster(ChokLayout(), record, buffer);
}

std::string KCMasterPart::GetChokMasterText(int code) {
  const KCRecord r = GetChok(code);
  std::string text;
  if (r.KCRecNo >= 0 && ReadChokMaster(r, text)) return text;
  return {};
}

// The table answers first; for a code without a row, the byte at offset code in the check file is
// the mark. A missing or too short file gives 0.
int KCMasterPart::GetKCCheckFlag(const KCMasterLayout& l, int code) {
  if (code <= 0) return 0;
  for (const KCRecord& r : TableOf(l)) {
    if (r.KCCode == code) return r.KCCheck;
  }
  StoreFile file;
  std::string byte;
  if (!file.Open(l.kindNo == 0 ? CheckKiFile : CheckChFile, AccessMode::kRead).ok() ||
      !file.ReadAt(code, 1, &byte).ok() || byte.empty()) {
    return 0;
  }
  return static_cast<unsigned char>(byte[0]);
}

bool KCMasterPart::CreateCheckFlagFiles() {
  bool ok = true;
  for (const std::string* name : {&CheckKiFile, &CheckChFile}) {
    if (StatStoreFile(*name).exists) continue;
    StoreFile file;
    // ok stands last, so that after a failure with the first file the second is still made and the
    // failure is still reported.
    ok = file.OpenCreating(*name, true) &&
         file.WriteAt(0, std::string(kKCCheckFileSize, '\0')) && file.Close() && ok;
  }
  return ok;
}

// Sets the mark in the table, then in the file, and tells the forms only after the file was
// written. Just the first row of the code is changed, which is the one the lookups by code return.
void KCMasterPart::SetKCCheckFlag(const KCMasterLayout& l, int code, int mark) {
  if (code < 0 || code >= kKCCheckFileSize) return;
  for (KCRecord& r : TableOf(l)) {
    if (r.KCCode == code) {
      r.KCCheck = static_cast<uint8_t>(mark);
      break;
    }
  }
  if (!CreateCheckFlagFiles()) return;
  StoreFile file;
  const std::string& name = l.kindNo == 0 ? CheckKiFile : CheckChFile;
  const IoStatus opened = file.Open(name, AccessMode::kReadWrite);
  if (!opened.ok()) {
    ShowStoreIoError(name, opened);
    return;
  }
  if (!file.WriteAt(code, std::string(1, static_cast<char>(mark))) || !file.Close()) return;
  BroadcastFormMessage(kRefreshKCCheck, l.kindNo);
}

int KCMasterPart::GetKisiCheckFlag(int code) { return GetKCCheckFlag(KisiLayout(), code); }
int KCMasterPart::GetChokCheckFlag(int code) { return GetKCCheckFlag(ChokLayout(), code); }
void KCMasterPart::SetKisiCheckFlag(int code, int mark) {
  SetKCCheckFlag(KisiLayout(), code, mark);
}
void KCMasterPart::SetChokCheckFlag(int code, int mark) {
  SetKCCheckFlag(ChokLayout(), code, mark);
}

}  // namespace zelq
