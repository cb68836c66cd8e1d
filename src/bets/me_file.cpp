/*
 * Reads and clears races in a monthly binary bet file whose 1,024-byte header maps 16-bit slot
 * values to 512-byte blocks. A race key and day become a slot value, the header is searched for
 * it, and the slot's index gives the block's offset. ReadMeBlock follows that path for one race,
 * while ForEachMeBlock walks the used slots and leaves it to the block to name its race.
 * ParseMeBlock checks a block in full before it fills a memo and appends tickets.
 */
#include "bets/me_file.h"

#include <memory>

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/file_messages.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"

namespace zelq {
namespace {

// Reads without a bounds check, so callers test the buffer's length first. The cast keeps bytes
// from 0x80 up positive where char is signed.
uint8_t MeByte(std::string_view b, size_t at) { return static_cast<uint8_t>(b[at]); }

int MeU16(std::string_view b, size_t at) { return MeByte(b, at) | (MeByte(b, at + 1) << 8); }

int32_t MeI32(std::string_view b, size_t at) {
  const uint32_t u = static_cast<uint32_t>(MeByte(b, at)) | (static_cast<uint32_t>(MeByte(b, at + 1)) << 8) |
                     (static_cast<uint32_t>(MeByte(b, at + 2)) << 16) |
                     (static_cast<uint32_t>(MeByte(b, at + 3)) << 24);
  return static_cast<int32_t>(u);
}

// Old odds: below 0x8000 tenths, else whole odds in the low 15 bits.
int32_t MeOdds10(int v) { return v < 0x8000 ? v : (v & 0x7FFF) * 10; }

// A text field up to its first NUL, trimmed.
std::string MeText(std::string_view b, size_t at, size_t n) {
  std::string_view t = b.substr(at, n);
  const size_t nul = t.find('\0');
  if (nul != std::string_view::npos) t = t.substr(0, nul);
  return std::string(TrimView(t));
}

// The array's own size decides how many words are read. The offsets leave room for 3, 5, 3 and 3
// payouts, so a longer memo array would run into the field behind it.
template <size_t N>
void MeReadU16s(std::string_view b, size_t at, std::array<int32_t, N>& out) {
  for (size_t i = 0; i < N && i < out.size(); ++i) out[i] = MeU16(b, at + 2 * i);
}

// The slot index of the race in the header, or -1.
int MeFindSlot(std::string_view header, int value) {
  // A low byte of 0 marks a free slot, so a day of 0 must not be searched for: it could match an
  // unused entry.
  if (value < 0 || (value & 0xFF) == 0) return -1;
  for (int i = 0; i < kMeSlots; ++i) {
    if (MeU16(header, 2 * static_cast<size_t>(i)) == value) return i;
  }
  return -1;
}

}  // namespace

std::string MeFileName(std::string_view raceKey, std::string_view mm) {
  return Vlm().PmemDir + "ME" + std::string(PartOf(raceKey, race_key::Year2)) + std::string(mm) +
         ".DAT";
}

// Place takes the top 4 bits, race the next 4 and day the low byte: place 5, race 11, day 23 gives
// 20480 + 2816 + 23 = 23319 (0x5B17).
int MeSlotValue(std::string_view raceKey, std::string_view dd) {
  if (raceKey.size() < 8) return -1;
  const int value = StrToIntZ(PartOf(raceKey, race_key::Place)) * 4096 +
                    StrToIntZ(PartOf(raceKey, race_key::RaceNum)) * 256 + StrToIntZ(dd);
  return value >= 0 && value <= 0xFFFF ? value : -1;
}

bool ReadMeBlock(std::string_view raceKey, std::string_view mm, std::string_view dd,
                 std::string* block) {
  block->clear();
  if (raceKey.size() < 8) return false;
  std::unique_ptr<RandomAccessFile> file;
  if (!Vlm().files().OpenRandomAccess(SjisToPath(MeFileName(raceKey, mm)), AccessMode::kRead, &file).ok()) {
    return false;
  }
  std::string header;
  if (!file->ReadAt(0, kMeHeaderBytes, &header).ok() || header.size() < kMeHeaderBytes) return false;
  const int slot = MeFindSlot(header, MeSlotValue(raceKey, dd));
  if (slot < 0) return false;
  // The header fills the first two 512-byte units, so slot 0's block starts at byte 1024 and slot
  // 3's at 2560.
  if (!file->ReadAt(static_cast<int64_t>(slot + 2) * kMeBlockBytes, kMeBlockBytes, block).ok() ||
      block->size() < kMeBlockBytes) {
    block->clear();
    return false;
  }
  return true;
}

bool ForEachMeBlock(std::string_view fileName, const std::function<bool(std::string_view block)>& each) {
  std::unique_ptr<RandomAccessFile> file;
  if (!Vlm().files().OpenRandomAccess(SjisToPath(fileName), AccessMode::kRead, &file).ok()) return false;
  std::string header;
  if (!file->ReadAt(0, kMeHeaderBytes, &header).ok() || header.size() < kMeHeaderBytes) return false;
  std::string block;
  for (int i = 0; i < kMeSlots; ++i) {
    if (MeU16(header, 2 * static_cast<size_t>(i)) == 0) continue;
    if (!file->ReadAt(static_cast<int64_t>(i + 2) * kMeBlockBytes, kMeBlockBytes, &block).ok() ||
        block.size() < kMeBlockBytes) {
      continue;
    }
    if (!each(block)) break;
  }
  return true;
}

// Place 5, year "03", meeting '1', day 8 and race 11 give "05031811". The fields are joined in key
// order, which differs from their order in the block.
std::string MeBlockRaceKey(std::string_view b) {
  if (b.size() < kMeBlockBytes) return {};
  return StrFormat("%2.2d", MeByte(b, 6)) + std::string(b.substr(0, 2)) + static_cast<char>(b[7]) +
         static_cast<char>('0' + MeByte(b, 9)) + StrFormat("%2.2d", MeByte(b, 8));
}

bool ParseMeBlock(std::string_view b, std::string_view raceKey, TPmemData& memo, TFoList& list) {
  if (b.size() < kMeBlockBytes) return false;
  if (MeByte(b, 9) > 9) return false;
  // The block must name the race itself, as a matching slot value holds no year or meeting. This
  // and the range checks run before the first write, so a refusal leaves memo and list as they
  // were.
  if (MeBlockRaceKey(b) != raceKey) return false;
  // Refuse what would not fit the memo: more than 18 runners or horses.
  if (MeByte(b, 10) > kFoMaxHorse) return false;
  for (int i = 0; i < 5; ++i) {
    if (MeByte(b, 395 + i) > kFoMaxHorse) return false;
  }
  for (int t = 0; t < 30; ++t) {
    const size_t at = 138 + 8 * static_cast<size_t>(t);
    if (MeByte(b, at) != 0 && ((MeByte(b, at) & 0x1F) > kFoMaxHorse || (MeByte(b, at + 1) & 0x1F) > kFoMaxHorse)) {
      return false;
    }
  }

  memo.RaceKey = std::string(raceKey);
  memo.Month = std::string(b.substr(2, 2));
  memo.Day = std::string(b.substr(4, 2));
  memo.Cancelled = 0;
  memo.OrderFromPayout = 0;
  memo.RunnerCount = MeByte(b, 10);
  memo.RaceCond = MeByte(b, 11);
  for (int h = 0; h < kFoMaxHorse; ++h) memo.Odds10[h] = MeOdds10(MeU16(b, 12 + 2 * static_cast<size_t>(h)));
  memo.Scratched.fill(0);
  memo.Budget = MeU16(b, 383);
  memo.CompositeOdds[0] = MeU16(b, 385) / 10.0;
  memo.CompositeOdds[1] = MeU16(b, 387) / 10.0;
  for (int i = 0; i < 3; ++i) memo.CompositeOdds[2 + i] = MeU16(b, 445 + 2 * static_cast<size_t>(i)) / 10.0;
  // The block stores five composite odds; the other seven are reset so that a reused memo keeps
  // none from an earlier race.
  for (int i = 5; i < 12; ++i) memo.CompositeOdds[i] = 0;
  memo.WinTime = MeU16(b, 389);
  memo.Last3F = MeU16(b, 391);
  memo.Last4F = MeU16(b, 393);
  for (int i = 0; i < 5; ++i) memo.Order[i] = MeByte(b, 395 + i);
  for (int i = 0; i < 4; ++i) memo.DeadHeat[i] = MeByte(b, 413 + i);
  MeReadU16s(b, 417, memo.PayWin);
  MeReadU16s(b, 423, memo.PayPlace);
  MeReadU16s(b, 433, memo.PayBracket);
  MeReadU16s(b, 439, memo.PayQuinella);
  memo.Memo = MeText(b, 451, 40);
  memo.Stake = MeI32(b, 492);
  memo.Return = MeI32(b, 496);
  for (int i = 0; i < 5; ++i) memo.PayWide[i] = MeU16(b, 500 + 2 * static_cast<size_t>(i));

  for (int t = 0; t < 30; ++t) {
    const size_t at = 138 + 8 * static_cast<size_t>(t);
    const uint8_t b0 = MeByte(b, at), b1 = MeByte(b, at + 1);
    if (b0 == 0) continue;
    TFoData& fo = AddFo(list);
    fo.Horse1 = b0 & 0x1F;
    // Bits 5-7 are tested for wide first, since 001 would otherwise read as type 0: 0x2C is wide
    // with horse 12, 0xC3 is type 3 with horse 3.
    fo.BetType = static_cast<uint8_t>((b0 >> 5) == 1 ? int{kFoWide} : b0 >> 6);
    fo.Horse2 = b1 & 0x1F;
    fo.Area = b1 >> 5;
    fo.Amount = MeU16(b, at + 2);
    fo.Odds10 = MeOdds10(MeU16(b, at + 4));
    fo.Mark = MeText(b, at + 6, 2);
  }
  return true;
}

int ClearMeRace(std::string_view raceKey, std::string_view mm, std::string_view dd) {
  if (raceKey.size() < 8) return 0;
  const std::string name = MeFileName(raceKey, mm);
  FileSystem& fs = Vlm().files();
  if (!fs.Stat(SjisToPath(name)).exists) return 0;
  std::unique_ptr<RandomAccessFile> file;
  if (!fs.OpenRandomAccess(SjisToPath(name), AccessMode::kReadWrite, &file).ok()) {
    ShowSaveFailure(name);
    return -1;
  }
  std::string header;
  if (!file->ReadAt(0, kMeHeaderBytes, &header).ok() || header.size() < kMeHeaderBytes) return 0;
  const int slot = MeFindSlot(header, MeSlotValue(raceKey, dd));
  if (slot < 0) return 0;
  header[2 * static_cast<size_t>(slot)] = 0;
  header[2 * static_cast<size_t>(slot) + 1] = 0;
  // The slot is freed before its block is zeroed, so a failure in between leaves no header entry
  // for a half-wiped block. Close counts as part of the write, and its failure is reported too.
  const bool ok = file->WriteAt(0, header).ok() &&
                  file->WriteAt(static_cast<int64_t>(slot + 2) * kMeBlockBytes,
                                std::string(kMeBlockBytes, '\0')).ok() &&
                  file->Close().ok();
  if (!ok) {
    ShowSaveFailure(name);
    return -1;
  }
  return 1;
}

}  // namespace zelq
