// Vote counts: the H1 and H6 writer, the slot writer of the group files and
// their reader (vote_count_files.h describes the files).
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "foundation/code_chars.h"
#include "foundation/data_paths.h"
#include "foundation/digit_words.h"
#include "foundation/jv_layouts_odds.h"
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

namespace H1 = jv::H1;
namespace H6 = jv::H6;

constexpr size_t kH1BodyBytes = jv::H1Kind::kLength - 2;  // without CR LF
constexpr size_t kH6BodyBytes = jv::H6Kind::kLength - 2;
constexpr size_t kPlaceCode = H1::JyoCD.Offset();
constexpr size_t kRaceId = H1::Year.Offset();  // 16 characters, as in H6
constexpr size_t kH6SaleFlag = H6::HatubaiFlag.Offset();
constexpr int kAdvanceSaleFlag = 4;  // ENTD WindowFlag character

// Eleven digits of votes and the first two characters of the popularity.
constexpr int kVoteText = 13;

// One run of vote fields in the record.
struct VoteRun {
  size_t at;  // first vote count
  size_t step;
  int count;
};

template <class Kind>
constexpr VoteRun RunOf(const jv::Field<Kind>& votes) {
  return {static_cast<size_t>(votes.Offset()), static_cast<size_t>(votes.step), votes.count};
}

// The combination groups 2 to 5 of an H1 record: the sale flag, vote total
// and refund total of the group's bet type, and its vote counts.
struct H1Group {
  int group;
  size_t saleFlag;
  size_t total, refundTotal;
  VoteRun votes;
};
constexpr H1Group GroupOf(int group, int bet, const jv::Field<jv::H1Kind>& votes) {
  return {group, static_cast<size_t>(H1::HatubaiFlag.Offset(bet)),
          static_cast<size_t>(H1::HyoTotal.Offset(bet)),
          static_cast<size_t>(H1::HenkanHyoTotal.Offset(bet)), RunOf(votes)};
}
// Bet types in the order of the record's sale flags and totals.
constexpr int kBetUmaren = 3, kBetWide = 4, kBetUmatan = 5, kBetSanrenpuku = 6;
constexpr H1Group kH1Groups[] = {
    GroupOf(2, kBetUmaren, H1::HyoUmarenHyo),
    GroupOf(3, kBetWide, H1::HyoWideHyo),
    GroupOf(4, kBetUmatan, H1::HyoUmatanHyo),
    GroupOf(5, kBetSanrenpuku, H1::HyoSanrenpukuHyo),
};
static_assert(kH1Groups[0].saleFlag == 34 && kH1Groups[3].votes.at == 12485);
constexpr int kExactaGroup = 4;
constexpr size_t kExactaHorses = 18;

bool IsSold(char flag) { return flag == '3' || flag == '7'; }

int32_t VoteEntry(std::string_view record, size_t at) {
  const std::string_view text = FieldView(record, static_cast<int>(at), kVoteText);
  if (text.size() < 12 || text[11] == ' ' || text[11] == '-') return -1;
  return StrToIntZ(text.substr(0, 11));
}

// VoteEntry of a whole field of eleven digits, its first three read one by
// one and the last eight as a word (a record holds some 5,000 of them);
// other fields take VoteEntry.
// REQUIRES: the field lies inside the record.
int32_t VoteEntryInRecord(std::string_view record, size_t at) {
  const char* p = record.data() + at;
  // No votes (a combination not sold or of no runner): as VoteEntry reads
  // it, without its look at the field's place (many of the entries).
  if (p[11] == ' ' || p[11] == '-') return -1;
  const auto digit = [p](int i) {
    return static_cast<unsigned>(static_cast<unsigned char>(p[i])) - '0';
  };
  const unsigned d0 = digit(0), d1 = digit(1), d2 = digit(2);
  const uint64_t tail = EightBytes(p + 3);
  if (d0 > 9 || d1 > 9 || d2 > 9 || !EightDigits(tail)) return VoteEntry(record, at);
  const uint64_t votes = uint64_t{d0 * 100 + d1 * 10 + d2} * 100000000 + EightDigitsValue(tail);
  // Past the 32-bit range the field is not a number of the entry's type.
  return votes <= static_cast<uint64_t>(INT32_MAX) ? static_cast<int32_t>(votes) : 0;
}

// The entry's four bytes, the lowest first, as one store.
void PutEntry(char* out, int32_t value) {
  static_assert(kVoteEntryBytes == sizeof(uint32_t));
  auto v = static_cast<uint32_t>(value);
  if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap32(v);
  std::memcpy(out, &v, sizeof v);
}

void PutEntry(std::string& buffer, size_t at, int32_t value) { PutEntry(buffer.data() + at, value); }

// The run is taken by value: its step and count stay in registers, where
// the entries' byte stores could otherwise change them for all the compiler
// knows.
void PutRun(std::string& buffer, size_t at, std::string_view record, const VoteRun run) {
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
void PutExacta(std::string& buffer, size_t at, std::string_view record) {
  const jv::H1View h1(record);
  const VoteRun run = RunOf(H1::HyoUmatanHyo);
  for (int i = 0; i < run.count; ++i) {
    const int first = h1.Int(H1::HyoUmatanKumi.Part(0, 2), i);
    const int second = h1.Int(H1::HyoUmatanKumi.Part(2, 2), i);
    if (first < 1 || second < 1 || first == second || first > static_cast<int>(kExactaHorses) ||
        second > static_cast<int>(kExactaHorses)) {
      continue;
    }
    const int index = (first - 1) * 17 + (second - 1) - (second > first ? 1 : 0);
    const size_t votes = run.at + static_cast<size_t>(i) * run.step;
    PutEntry(buffer, at + static_cast<size_t>(index) * kVoteEntryBytes, VoteEntry(record, votes));
  }
}

// The three totals of win, place and bracket quinella, then their refund totals.
constexpr size_t kGroup1TotalsBytes = 3 * kVoteTotalDigits;

std::string Group1(std::string_view record) {
  std::string g(VoteGroupBytes(1), '\0');
  g.replace(0, kGroup1HeadBytes, record.substr(0, kGroup1HeadBytes));
  g.replace(kGroup1Totals, kGroup1TotalsBytes,
            record.substr(static_cast<size_t>(H1::HyoTotal.Offset()), kGroup1TotalsBytes));
  g.replace(kGroup1Refunds, kGroup1TotalsBytes,
            record.substr(static_cast<size_t>(H1::HenkanHyoTotal.Offset()), kGroup1TotalsBytes));
  PutRun(g, kTanVotes, record, RunOf(H1::HyoTansyoHyo));
  PutRun(g, kFukuVotes, record, RunOf(H1::HyoFukusyoHyo));
  PutRun(g, kWakuVotes, record, RunOf(H1::HyoWakurenHyo));
  return g;
}

std::string CombinationGroup(std::string_view record, const H1Group& h) {
  std::string g(VoteGroupBytes(h.group), '\0');
  g.replace(0, kGroup1HeadBytes, record.substr(0, kGroup1HeadBytes));
  g.replace(kComboTotal, kVoteTotalDigits, record.substr(h.total, kVoteTotalDigits));
  g.replace(kComboRefund, kVoteTotalDigits, record.substr(h.refundTotal, kVoteTotalDigits));
  if (h.group == kExactaGroup) {
    PutExacta(g, kComboVotes, record);
  } else {
    PutRun(g, kComboVotes, record, h.votes);
  }
  return g;
}

std::string Group6(std::string_view record) {
  std::string g(VoteGroupBytes(6), '\0');
  g.replace(0, kGroup6HeadBytes, record.substr(0, kGroup6HeadBytes));
  // The vote total and the refund total, adjacent.
  g.replace(kTrifectaTotal, 2 * kVoteTotalDigits,
            record.substr(static_cast<size_t>(H6::HyoTotal.Offset()), 2 * kVoteTotalDigits));
  PutRun(g, kTrifectaVotes, record, RunOf(H6::HyoSanrentanHyo));
  return g;
}

// The slot number of a race key's day and race; -1 when the key names no
// slot of the file (a day before the first or a race outside 1-12, which
// would land in another race's slot).
int64_t VoteSlot(std::string_view raceKey) {
  if (raceKey.size() < 8) return -1;
  const int day = CodeCharToInt(raceKey[5]);
  const int race = StrToIntZ(PartOf(raceKey, race_key::RaceNum));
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
  const char kind = jv::DataKubunOf(head);
  return (kind == '4' || kind == '5' || kind == '9') && head.substr(kRaceId, 16) == raceId;
}

}  // namespace

bool VoteDayPart::EntJvH1H6(std::string_view record) {
  const bool h1 = record.starts_with("H1");
  if (!h1 && !record.starts_with("H6")) return false;
  const std::string_view body = RecordBody(record);
  // A cut record would store blanks as counts over the stored ones.
  if (body.size() < (h1 ? kH1BodyBytes : kH6BodyBytes)) return false;
  const bool advanceSale = jv::DataKubunOf(body) == '2';
  if (advanceSale && Entd.WindowFlag.At(kAdvanceSaleFlag) != '1') return true;
  const int place = FieldToInt(body, kPlaceCode, 2);
  if (place < 1 || place > 10) return false;
  const std::string_view raceId = body.substr(kRaceId, 16);
  const std::string raceKey = RaceIdToRaceKey(raceId);
  if (!h1) {
    if (!IsSold(body[kH6SaleFlag])) return true;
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

bool VoteDayPart::ReadVoteBytes(const std::string& path, int64_t offset, size_t length, std::string* out) {
  if (voteFileHolds_ > 0) {
    if (heldVotePath_ != path) {
      heldVotePath_ = path;
      heldVoteData_.clear();
      StoreFile file(StoreFile::kQuiet);
      heldVoteRead_ = file.Open(path, AccessMode::kRead).ok();
      const int64_t size = heldVoteRead_ ? file.Size() : -1;
      heldVoteRead_ = size >= 0 && file.ReadAt(0, static_cast<size_t>(size), &heldVoteData_).ok();
    }
    if (heldVoteRead_) {
      const auto at = static_cast<size_t>(std::max<int64_t>(offset, 0));
      out->assign(at < heldVoteData_.size() ? std::string_view(heldVoteData_).substr(at, length) : std::string_view());
      return true;
    }
  }
  StoreFile file;
  if (!file.Open(path, AccessMode::kRead).ok()) return false;
  return file.ReadAt(offset, length, out).ok();
}

void VoteDayPart::HoldVoteFiles(bool hold) {
  voteFileHolds_ += hold ? 1 : -1;
  if (voteFileHolds_ <= 0) {
    voteFileHolds_ = 0;
    heldVotePath_.clear();
    heldVoteData_.clear();
    heldVoteData_.shrink_to_fit();
  }
}

bool VoteDayPart::SaveJvHyosu(std::string_view raceKey, int group, std::string_view buffer) {
  heldVotePath_.clear();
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
  std::string data;
  if (!ReadVoteBytes(path, slot * static_cast<int64_t>(bytes), length, &data) || data.size() < length ||
      data.size() < kVoteHeadRaceId + 16) {
    return false;
  }
  const char kind = jv::DataKubunOf(data);
  if (kind == '0' || kind == '2' || kind == '9' ||
      RaceIdToRaceKey(std::string_view(data).substr(kVoteHeadRaceId, 16)) != raceKey) {
    return false;
  }
  std::copy(data.begin(), data.end(), buffer.begin());
  return true;
}

}  // namespace zelq
