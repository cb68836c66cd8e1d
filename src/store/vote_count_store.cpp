// Vote counts: the H1 and H6 writer, the slot writer of the group files and
// their reader (vote_count_files.h describes the files).
#include <algorithm>
#include <cstdint>

#include "foundation/code_chars.h"
#include "foundation/data_paths.h"
#include "foundation/digit_words.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/record_fields.h"
#include "foundation/sjis_literal.h"
#include "store/store_file.h"
#include "store/store_state.h"
#include "store/text_record_files.h"
#include "store/vote_count_files.h"

namespace zelq {
namespace {

constexpr size_t kH1BodyBytes = 28953;  // without CR LF
constexpr size_t kH6BodyBytes = 102888;
constexpr size_t kH1HeadBytes = 83;
constexpr size_t kH6HeadBytes = 50;
constexpr size_t kPlaceCode = 19;
constexpr size_t kRaceId = 11;
constexpr int kAdvanceSaleFlag = 4;  // ENTD WindowFlag character

// Eleven digits of votes and the first two characters of the popularity.
constexpr int kVoteText = 13;

// One run of vote fields in the record.
struct VoteRun {
  size_t at;  // first vote count
  size_t step;
  int count;
};

// The combination groups 2 to 5 of an H1 record.
struct H1Group {
  int group;
  size_t saleFlag;
  size_t total, refundTotal;
  VoteRun votes;
};
constexpr H1Group kH1Groups[] = {
    {2, 34, 28832, 28909, {1467, 18, 153}},
    {3, 35, 28843, 28920, {4221, 18, 153}},
    {4, 36, 28854, 28931, {6975, 18, 306}},
    {5, 37, 28865, 28942, {12485, 20, 816}},
};
constexpr int kExactaGroup = 4;
constexpr size_t kExactaHorses = 18;

bool IsSold(char flag) { return flag == '3' || flag == '7'; }

int32_t VoteEntry(std::string_view record, size_t at) {
  const std::string_view text = FieldView(record, static_cast<int>(at), kVoteText);
  if (text.size() < 12 || text[11] == ' ' || text[11] == '-') return -1;
  return StrToIntZ(text.substr(0, 11));
}

// VoteEntry of a whole field of eleven digits, read as two overlapping words
// (a record holds some 5,000 of them); other fields take VoteEntry.
// REQUIRES: the field lies inside the record.
int32_t VoteEntryInRecord(std::string_view record, size_t at) {
  const char* p = record.data() + at;
  const uint64_t head = EightBytes(p), tail = EightBytes(p + 3);
  if (p[11] == ' ' || p[11] == '-' || !EightDigits(head) || !EightDigits(tail)) return VoteEntry(record, at);
  const uint64_t votes = EightDigitsValue(head) / 100000 * 100000000 + EightDigitsValue(tail);
  // Past the 32-bit range the field is not a number of the entry's type.
  return votes <= static_cast<uint64_t>(INT32_MAX) ? static_cast<int32_t>(votes) : 0;
}

void PutEntry(char* out, int32_t value) {
  const auto v = static_cast<uint32_t>(value);
  for (size_t i = 0; i < kVoteEntryBytes; ++i) out[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

void PutEntry(std::string& buffer, size_t at, int32_t value) { PutEntry(buffer.data() + at, value); }

void PutRun(std::string& buffer, size_t at, std::string_view record, const VoteRun& run) {
  // Records reach here at least as long as their layout; a shorter one
  // would take the field-by-field reading.
  const size_t last = run.at + static_cast<size_t>(run.count - 1) * run.step;
  const bool whole = run.count > 0 && last + kVoteText <= record.size();
  char* out = buffer.data() + at;
  for (size_t i = 0, field = run.at; i < static_cast<size_t>(run.count); ++i, field += run.step) {
    PutEntry(out + i * kVoteEntryBytes, whole ? VoteEntryInRecord(record, field) : VoteEntry(record, field));
  }
}

// Exacta entries go by their combination; a combination that names no pair
// of different horses 1 to 18 is skipped.
void PutExacta(std::string& buffer, size_t at, std::string_view record, const VoteRun& run) {
  for (int i = 0; i < run.count; ++i) {
    const size_t votes = run.at + static_cast<size_t>(i) * run.step;
    const int first = FieldToInt(record, static_cast<int>(votes) - 4, 2);
    const int second = FieldToInt(record, static_cast<int>(votes) - 2, 2);
    if (first < 1 || second < 1 || first == second || first > static_cast<int>(kExactaHorses) ||
        second > static_cast<int>(kExactaHorses)) {
      continue;
    }
    const int index = (first - 1) * 17 + (second - 1) - (second > first ? 1 : 0);
    PutEntry(buffer, at + static_cast<size_t>(index) * kVoteEntryBytes, VoteEntry(record, votes));
  }
}

std::string Group1(std::string_view record) {
  std::string g(VoteGroupBytes(1), '\0');
  g.replace(0, kH1HeadBytes, record.substr(0, kH1HeadBytes));
  g.replace(83, 33, record.substr(28799, 33));
  g.replace(116, 33, record.substr(28876, 33));
  PutRun(g, 149, record, {85, 15, 28});
  PutRun(g, 261, record, {505, 15, 28});
  PutRun(g, 373, record, {925, 15, 36});
  return g;
}

std::string CombinationGroup(std::string_view record, const H1Group& h) {
  std::string g(VoteGroupBytes(h.group), '\0');
  g.replace(0, kH1HeadBytes, record.substr(0, kH1HeadBytes));
  g.replace(83, 11, record.substr(h.total, 11));
  g.replace(94, 11, record.substr(h.refundTotal, 11));
  if (h.group == kExactaGroup) {
    PutExacta(g, 105, record, h.votes);
  } else {
    PutRun(g, 105, record, h.votes);
  }
  return g;
}

std::string Group6(std::string_view record) {
  std::string g(VoteGroupBytes(6), '\0');
  g.replace(0, kH6HeadBytes, record.substr(0, kH6HeadBytes));
  g.replace(50, 22, record.substr(102866, 22));
  PutRun(g, 72, record, {56, 21, 4896});
  return g;
}

// The slot number of a race key's day and race; -1 when the key names no
// slot of the file (a day before the first or a race outside 1-12, which
// would land in another race's slot).
int64_t VoteSlot(std::string_view raceKey) {
  if (raceKey.size() < 8) return -1;
  const int day = CodeCharToInt(raceKey[5]);
  const int race = StrToIntZ(raceKey.substr(6, 2));
  if (day < 1 || race < 1 || race > static_cast<int>(kVoteRacesPerDay)) return -1;
  return (int64_t{day} - 1) * static_cast<int64_t>(kVoteRacesPerDay) + (race - 1);
}

// Whether the stored record of the group holds final counts of the race
// (or its cancellation), which an advance-sale record must not replace.
bool HoldsFinalCounts(std::string_view raceKey, int group, std::string_view raceId) {
  const std::string path = HyosuFilePath(raceKey, group);
  const int64_t slot = VoteSlot(raceKey);
  if (path.empty() || slot < 0) return false;
  StoreFile file;
  if (!file.Open(path, AccessMode::kRead).ok()) return false;
  std::string head;
  const int64_t offset = slot * static_cast<int64_t>(VoteGroupBytes(group));
  if (!file.ReadAt(offset, kVoteHeadRaceId + 16, &head).ok() || head.size() < 27) return false;
  const char kind = head[kRecDataKind];
  return (kind == '4' || kind == '5' || kind == '9') && head.substr(kRaceId, 16) == raceId;
}

}  // namespace

bool VoteDayPart::EntJvH1H6(std::string_view record) {
  const bool h1 = record.starts_with("H1");
  if (!h1 && !record.starts_with("H6")) return false;
  const std::string_view body = RecordBody(record);
  // A cut record would store blanks as counts over the stored ones.
  if (body.size() < (h1 ? kH1BodyBytes : kH6BodyBytes)) return false;
  const bool advanceSale = body[kRecDataKind] == '2';
  if (advanceSale && Entd.WindowFlag.At(kAdvanceSaleFlag) != '1') return true;
  const int place = FieldToInt(body, kPlaceCode, 2);
  if (place < 1 || place > 10) return false;
  const std::string_view raceId = body.substr(kRaceId, 16);
  const std::string raceKey = RaceIdToRaceKey(raceId);
  if (!h1) {
    if (!IsSold(body[31])) return true;
    if (advanceSale && HoldsFinalCounts(raceKey, 6, raceId)) return true;
    return SaveJvHyosu(raceKey, 6, Group6(body));
  }
  if (advanceSale && HoldsFinalCounts(raceKey, 1, raceId)) return true;
  if (!SaveJvHyosu(raceKey, 1, Group1(body))) return false;
  for (const H1Group& h : kH1Groups) {
    if (IsSold(body[h.saleFlag]) && !SaveJvHyosu(raceKey, h.group, CombinationGroup(body, h))) {
      return false;
    }
  }
  return true;
}

bool VoteDayPart::SaveJvHyosu(std::string_view raceKey, int group, std::string_view buffer) {
  const size_t bytes = VoteGroupBytes(group);
  if (bytes == 0 || buffer.size() < bytes) return false;
  const std::string path = HyosuFilePath(raceKey, group);
  const int64_t slot = VoteSlot(raceKey);
  if (path.empty() || slot < 0) return false;
  StoreFile file;
  IoStatus opened = file.Open(path, AccessMode::kReadWrite);
  if (opened.error == IoError::kNotFound) {
    if (!MakeStoreFolder(path, SJ(u8"[JvHyosu] ") + std::string(raceKey), true)) return false;
    opened = file.Open(path, AccessMode::kCreate);
  }
  if (!opened.ok()) {
    ShowStoreIoError(path, opened);
    return false;
  }
  const auto length = static_cast<int64_t>(bytes);
  const int64_t size = file.Size();
  bool written = size >= 0;
  const int64_t whole = size / length;
  if (written && whole < slot) {
    // The slots before this one hold nothing: zero bytes, a cut last slot
    // cleared too.
    if (size > whole * length) {
      written = file.WriteAt(whole * length, std::string(static_cast<size_t>(size - whole * length), '\0'));
    }
    written = written && file.GrowTo(slot * length);
  }
  written = written && file.WriteAt(slot * length, buffer.substr(0, bytes));
  written = file.Close() && written;
  if (!written) {
    messenger().Show(SJ(u8"ファイル ") + path + SJ(u8" の保存ができません"), MessageKind::kError);
  }
  return written;
}

bool VoteDayPart::ReadJvHyosu(std::string_view raceKey, int group, std::span<char> buffer,
                              size_t length) {
  std::fill(buffer.begin(), buffer.end(), '\0');
  const size_t bytes = VoteGroupBytes(group);
  if (bytes == 0) return false;
  if (length == 0) length = bytes;
  if (length > buffer.size() || length > bytes) return false;
  const std::string path = HyosuFilePath(raceKey, group);
  const int64_t slot = VoteSlot(raceKey);
  if (path.empty() || slot < 0) return false;
  StoreFile file;
  if (!file.Open(path, AccessMode::kRead).ok()) return false;
  std::string data;
  if (!file.ReadAt(slot * static_cast<int64_t>(bytes), length, &data).ok() ||
      data.size() < length || data.size() < kVoteHeadRaceId + 16) {
    return false;
  }
  const char kind = data[kRecDataKind];
  if (kind == '0' || kind == '2' || kind == '9' ||
      RaceIdToRaceKey(std::string_view(data).substr(kVoteHeadRaceId, 16)) != raceKey) {
    return false;
  }
  std::copy(data.begin(), data.end(), buffer.begin());
  return true;
}

}  // namespace zelq
