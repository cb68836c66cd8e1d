// The developer's views of the view menu: the stored records behind the
// horse shown, as plain text in the data dump window.
#include <algorithm>
#include <optional>
#include <span>
#include <string>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/input_dialogs.h"
#include "foundation/number_parse.h"
#include "foundation/packed_race_uma.h"
#include "foundation/race_key_text.h"
#include "foundation/race_keys.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/whole_file.h"
#include "screens/horse/data/uma_data_screen.h"
#include "screens/horse/data/uma_run_reader.h"
#include "store/uma_files.h"
#include "store/uma_index_entry.h"

namespace zelq {
namespace {

// A block of the race-history files (store/uma_files.h): the serial bytes,
// then the run count (first block) or continuation number, then the slots.
constexpr size_t kUrCountAt = 3;
// Bytes 0 to 2 hold the serial and byte 3 the count or number, so the slots start at byte 4.
constexpr size_t kUrSlotsAt = 4;
constexpr size_t kUrBlock = uma::kBlockSize;
constexpr int kUrSlots = uma::kBlockSlots;
constexpr size_t kUmaIndexTitleMax = 42;  // bytes of the index dump's title

// The whole file when it exists, holds a block and is read whole.
std::optional<std::string> ReadUrFile(const std::string& path) {
  // A missing file, a failed read and a file shorter than one block all give the same empty
  // result, so callers cannot tell them apart.
  FileSystem& fs = Shared().files();
  const auto p = SjisToPath(path);
  if (!fs.Stat(p).exists) return std::nullopt;
  std::string bytes;
  if (!ReadWholeFile(fs, p, &bytes).ok() || bytes.size() < kUrBlock) return std::nullopt;
  return bytes;
}

// The offset of the first block of the serial (and continuation number, when
// `number` is 0 or more); -1 when none.
long FindUrBlock(const std::string& bytes, uma::Serial serial, int number) {
  // The loop bound skips an incomplete block at the end of the file, so a returned offset has a
  // whole block behind it. The number byte is compared as unsigned; otherwise numbers from 128 up
  // would never match.
  for (size_t o = 0; o + kUrBlock <= bytes.size(); o += kUrBlock) {
    if (uma::SerialAt(bytes.data() + o) != serial) continue;
    if (number >= 0 && static_cast<uint8_t>(bytes[o + kUrCountAt]) != number) continue;
    return static_cast<long>(o);
  }
  return -1;
}

void AddLine(std::string& out, std::string_view line) { out.append(line).append("\r\n"); }

void AddFound(std::string& out, long at) { AddLine(out, StrFormat("Found (%ld/%2.2lX)", at, at)); }

// The runner ids of the first `count` slots of the block.
void AddBlockIds(std::string& out, const std::string& bytes, long at, int count) {
  // The count can come from a file byte, so it is held to the slots of one block to keep the reads
  // inside it.
  count = std::clamp(count, 0, kUrSlots);
  for (int i = 0; i < count; ++i) {
    const auto* slot = reinterpret_cast<const uint8_t*>(bytes.data() + at + kUrSlotsAt + i * uma::kSlotSize);
    AddLine(out, UnpackRaceUmaId(std::span<const uint8_t, 6>(slot, 6)));
  }
}

// The index entry of the horse, looked up when the window holds none.
bool UmaDumpEntry(const UmaIndexEntry& held, UmaIndexEntry& entry) {
  // A held entry with a pointer of 0 or more is used as it is. Otherwise the entry is rebuilt from
  // the horse's code and looked up; on failure `entry` has still been overwritten.
  entry = held;
  if (entry.UXPtr >= 0) return true;
  InitUmaIndexEntry(entry, held.UXCode.view(), 0);
  return Vlm().FindHorseByPedigreeNo(entry) >= 0;
}

}  // namespace

std::string UmaDataScreen::NameLabel() const { return std::string(TrimBlanks(Horse().OUIndex.UXName.view())); }

// Looks for continuation block `f` in the second history file, which is read again for each part.
// A missing file and a missing block both give the error line, and the caller carries on with the
// next part.
std::string UmaDataScreen::DumpRaceIdPart(std::string_view umaKey, int f, int remaining) {
  std::string out;
  AddLine(out, "(" + std::to_string(f) + ")");
  const std::string path = UmaRaceFilePath(umaKey, 1);
  AddLine(out, path);
  const std::optional<std::string> bytes = ReadUrFile(path);
  const long at = bytes ? FindUrBlock(*bytes, uma::KeySerial(umaKey), f) : -1;
  if (at < 0) {
    AddLine(out, "ENCODE ERROR " + std::to_string(-1));
    return out;
  }
  AddFound(out, at);
  AddBlockIds(out, *bytes, at, std::min(remaining, kUrSlots));
  return out;
}

// Follows a horse's run list from its first block through the continuation blocks. A part of 0 or
// an unreadable file gives no text, and so no window; later failures return the lines gathered so
// far.
std::optional<std::string> UmaDataScreen::RaceIdListText(std::string_view umaKey, int part) {
  if (part == 0) return std::nullopt;
  std::string out;
  AddLine(out, std::string(umaKey) + " / " + std::to_string(part));
  const std::string path = UmaRaceFilePath(umaKey, 0);
  AddLine(out, path);
  const std::optional<std::string> bytes = ReadUrFile(path);
  if (!bytes) return std::nullopt;
  // The key has to be 8 characters long before a serial is taken from it.
  if (umaKey.size() != 8) return out;
  const uma::Serial serial = uma::KeySerial(umaKey);
  AddLine(out, StrFormat("%2.2x %2.2x %2.2x", (serial >> 16) & 0xFF, (serial >> 8) & 0xFF, serial & 0xFF));
  const long at = FindUrBlock(*bytes, serial, -1);
  if (at < 0) return out;
  // The count is a single byte, read as unsigned, so it lies between 0 and 255.
  const int n = static_cast<uint8_t>((*bytes)[static_cast<size_t>(at) + kUrCountAt]);
  AddFound(out, at);
  AddLine(out, "ID Count = " + std::to_string(n));
  AddBlockIds(out, *bytes, at, std::min(n, kUrSlots));
  // Using n - 1 avoids asking for an empty block when the runs fill the last one exactly. If a
  // block held 10 slots, 25 runs would give parts 1 and 2 with 15 and 5 ids remaining, and 20 runs
  // would give part 1 alone.
  for (int f = 1; n > kUrSlots && f <= (n - 1) / kUrSlots; ++f) {
    out += DumpRaceIdPart(umaKey, f, (n - kUrSlots * f) % 256);
  }
  return out;
}

void UmaDataScreen::mmDumpRaceIDClick() {
  const UmaIndexEntry& e = Horse().OUIndex;
  // The sex field serves as the part number, so an entry where it is 0 opens no window.
  const std::optional<std::string> text = RaceIdListText(e.UXCode.view(), e.UXSex);
  if (text) ShowDataDump(*text, NameLabel() + SJ(u8"・戦歴リスト"));
}

void UmaDataScreen::mnDispRawDataClick() {
  UmaIndexEntry entry;
  std::string record;
  // The order matters: the record is read only through an entry that was held or found.
  if (!UmaDumpEntry(Horse().OUIndex, entry) || !Vlm().ReadUmaRecord(entry, record)) {
    Vlm().messenger().Show(SJ(u8"馬データが登録されていません"));
    return;
  }
  ShowDataDump(record, NameLabel() + SJ(u8"・馬データ"));
}

void UmaDataScreen::mmDispUIXClick() {
  UmaIndexEntry entry;
  // The lookup result is ignored on purpose of the dump: the entry is shown as it stands, found or
  // not.
  UmaDumpEntry(Horse().OUIndex, entry);
  const std::string head = SJ(u8"馬データインデックス【");
  const std::string tail = SJ(u8"】");
  // Only the name is shortened, so the closing bracket survives. The head takes 22 bytes and the
  // tail 2, which leaves 18 of the 42 for the name.
  const std::string name = SjisCut(NameLabel(), kUmaIndexTitleMax - head.size() - tail.size());
  const std::string text = Vlm().DumpUIX(entry);
  ShowDataDump(text, head + name + tail);
}

void UmaDataScreen::mmDumpRaceUmaClick() {
  const OS_UD* r = SelectedRun();
  if (r == nullptr) return;
  const std::string key = RunRaceKey(*r);
  // A key that fails the check ends the command before anything is read.
  if (!IsRaceKeyMsg(key)) return;
  const std::string text = Reader().GetJraRaceData(key, StrToIntZ(r->OSUmaban.view()));
  ShowDataDump(text, NameLabel() + SJ(u8"・馬毎レースデータ(") + RaceKeyText(key, 8) + ")");
}

void UmaDataScreen::mmDumpRaceUmaIdxClick() {
  const OS_UD* r = SelectedRun();
  if (r == nullptr) return;
  const std::string key = RunRaceKey(*r);
  if (!IsRaceKeyMsg(key)) return;
  // Adding 200 to the horse number asks the same reader for the index instead of the data: number
  // 5 is passed as 205.
  const std::string text = Reader().GetJraRaceData(key, 200 + StrToIntZ(r->OSUmaban.view()));
  ShowDataDump(text, NameLabel() + SJ(u8"・馬毎レースデータインデックス(") + RaceKeyText(key, 8) + ")");
}

void UmaDataScreen::mmDumpYuraiClick() {
  const std::string text = Vlm().GetUmaNameMeaning(Horse().OUIndex.UXCode.view(), 1, {});
  ShowDataDump(text, NameLabel() + SJ(u8"・馬名の意味由来"));
}

void UmaDataScreen::mmDumpRaceItemListClick() {
  std::string text;
  // Each entry becomes one line; an empty list still opens the window, with no text.
  for (const std::string& e : raceItems_.Entries()) AddLine(text, e);
  ShowDataDump(text, NameLabel() + SJ(u8"・Race Item List"));
}

}  // namespace zelq
