/*
 * Reads and writes race marks at computed offsets. Readers go to the file on each call, while
 * SetRaceMark makes sure the file exists and reaches the race's day, then writes 6 bytes. While a
 * RaceMarkFiles object is alive, SetRaceMark leaves its files open in that object and reuses them
 * by name; without one it closes the file before announcing the change. A caller that must know
 * whether a run was saved calls Close itself, as the destructor drops the result.
 */
#include "userdata/marks_race.h"

#include "app/tvlm.h"
#include "foundation/code_chars.h"
#include "foundation/file_messages.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_layout.h"
#include "userdata/marks_paths.h"
#include "userdata/userdata_dialogs.h"

namespace zelq {

using namespace marks;

namespace {

const std::string kBlankMark(kRaceMarkSize, ' ');

// Day 2, race 3: kind 1 gives 528 + 88 = 616, kinds 2 and 3 give 74 + 12 = 86.
int64_t MarkOffset(const MarkKey& key, int kind) {
  return kind == 1 ? UmaRecordOffset(key) : RaceMarkOffset(key);
}

std::string BlankDayBlock() { return std::string(kRaceDayText, ' ') + "\r\n"; }

}  // namespace

std::string GetRaceMark(std::string_view raceKey, int kind) {
  const auto key = ParseMarkKey(raceKey, false);
  if (!key || kind < 1 || kind > 3) return kBlankMark;
  const std::string name = RaceMarkFileName(PartOf(raceKey, race_key::Race), kind);
  if (name.empty()) return kBlankMark;
  const std::string bytes = ReadMarkBytes(name, MarkOffset(*key, kind), kRaceMarkSize);
  return bytes.size() == kRaceMarkSize ? bytes : kBlankMark;
}

std::string GetDayRaceMarks(std::string_view raceKey, int kind) {
  std::string marks(kRaceDayText, ' ');
  if (raceKey.size() < 6 || !IsRaceKey(raceKey) || kind < 1 || kind > 3) return marks;
  const int day = Base36Digit(raceKey[5]);
  const std::string name = RaceMarkFileName(raceKey, kind);
  if (day < 1 || name.empty()) return marks;
  if (kind == 1) {
    const std::string block = ReadMarkBytes(name, (day - 1) * kUmaDayBlock, kUmaDayBlock);
    for (int r = 0; r < kRacesPerDay; ++r) {
      const size_t at = r * kUmaRecordSize;
      // A short file ends the loop early and the remaining races stay blank; replacing just as
      // many bytes as were read keeps the result at 72.
      if (at >= block.size()) break;
      const std::string mark = block.substr(at, kRaceMarkSize);
      marks.replace(r * kRaceMarkSize, mark.size(), mark);
    }
  } else {
    const std::string block = ReadMarkBytes(name, (day - 1) * kRaceDayBlock, kRaceDayText);
    marks.replace(0, block.size(), block);
  }
  return marks;
}

bool CreateRaceMarkFile(std::string_view raceKey, int kind) {
  if (kind != 2 && kind != 3) return false;
  const std::string name = RaceMarkFileName(raceKey, kind);
  if (name.empty()) return false;
  std::string bytes;
  for (int d = 0; d < kRaceNewFileDays; ++d) bytes += BlankDayBlock();
  return CreateFileWith(name, bytes);
}

bool ExtendRaceMarkFile(StoreFile& file, std::string_view raceKey) {
  const auto key = ParseMarkKey(raceKey, false);
  const int64_t size = file.Size();
  if (!key || size < 0) return false;
  // Adding 74 - 6 = 68 rounds up from a fragment of 6 bytes on: 888 bytes give 12 blocks, 893
  // still 12, 894 give 13.
  const int64_t have = (size + kRaceDayBlock - kCountedFragment) / kRaceDayBlock;
  if (have >= key->day) return true;
  std::string bytes;
  for (int64_t d = have; d < key->day; ++d) bytes += BlankDayBlock();
  return file.WriteAt(have * kRaceDayBlock, bytes);
}

bool SetRaceMark(std::string_view raceKey, std::string_view mark, int kind, bool notify) {
  const auto key = ParseMarkKey(raceKey, false);
  if (!key || kind < 1 || kind > 3) return false;
  if (mark.size() != kRaceMarkSize) {
    Vlm().messenger().Show(SJ(u8"レース印は6バイトで指定して下さい[") + std::string(mark) + "]",
                           MessageKind::kWarning);
    return false;
  }
  const std::string_view key8 = PartOf(raceKey, race_key::Race);
  const std::string name = RaceMarkFileName(key8, kind);
  if (name.empty()) return false;
  StoreFile* file = RaceMarkFiles::Find(name);
  std::unique_ptr<StoreFile> own;
  if (file == nullptr) {
    if (!StatStoreFile(name).exists &&
        !(kind == 1 ? CreateUmaMarkFile(key8, 1) : CreateRaceMarkFile(key8, kind))) {
      return false;
    }
    own = std::make_unique<StoreFile>();
    const IoStatus status = own->Open(name, AccessMode::kReadWrite);
    if (!status.ok()) {
      ShowStoreIoError(name, status);
      return false;
    }
    file = own.get();
    // Keep takes the file over only while a run is alive and otherwise leaves it in own, which is
    // what held tests below. The pointer in file stays good in both cases, as moving a unique_ptr
    // does not move its object.
    RaceMarkFiles::Keep(name, own);
  }
  const bool held = own == nullptr;
  const int64_t p = MarkOffset(*key, kind);
  bool ok = p < file->Size() ||
            (kind == 1 ? ExtendUmaMarkFile(*file, key8) : ExtendRaceMarkFile(*file, key8));
  ok = ok && file->WriteAt(p, mark);
  // Close stands first so that it runs even after a failed write.
  if (!held) ok = file->Close() && ok;
  if (!ok) {
    // Drop destroys the file object, so file must not be used after this; the next mark for this
    // name opens it anew.
    if (held) RaceMarkFiles::Drop(name);
    ShowSaveFailure(name);
    return false;
  }
  if (notify) AnnounceMarkChange(key8, 50 + kind);
  return true;
}

namespace {
RaceMarkFiles* g_markRun = nullptr;
}  // namespace

RaceMarkFiles::RaceMarkFiles() {
  // The first object alive collects the files; one created within its lifetime stays empty and
  // does not end the run.
  if (g_markRun == nullptr) g_markRun = this;
}

RaceMarkFiles::~RaceMarkFiles() {
  Close();
  if (g_markRun == this) g_markRun = nullptr;
}

// A failed file does not stop the others from being closed. The run stays registered, so marks set
// afterwards are collected again.
bool RaceMarkFiles::Close() {
  bool ok = true;
  for (auto& [name, file] : files_) {
    if (!file->Close()) {
      ShowSaveFailure(name);
      ok = false;
    }
  }
  files_.clear();
  return ok;
}

StoreFile* RaceMarkFiles::Find(std::string_view name) {
  if (g_markRun == nullptr) return nullptr;
  const auto it = g_markRun->files_.find(std::string(name));
  return it != g_markRun->files_.end() ? it->second.get() : nullptr;
}

void RaceMarkFiles::Keep(std::string_view name, std::unique_ptr<StoreFile>& file) {
  if (g_markRun != nullptr) g_markRun->files_.emplace(std::string(name), std::move(file));
}

void RaceMarkFiles::Drop(std::string_view name) {
  if (g_markRun == nullptr) return;
  const auto it = g_markRun->files_.find(std::string(name));
  if (it == g_markRun->files_.end()) return;
  it->second->Close();
  g_markRun->files_.erase(it);
}

std::string ChooseRaceMark(std::string_view raceKey, int kind, bool placeX, bool placeY) {
  std::string mark = UserDialogs().SelectRaceMark(placeX, placeY);
  if (mark.empty()) return {};
  mark = (mark + kBlankMark).substr(0, kRaceMarkSize);
  // A colour without text counts as no mark.
  if (mark.substr(2) == "    ") mark = kBlankMark;
  if (raceKey.empty()) return mark;
  // An empty result covers a cancelled choice and a failed save alike, whereas clearing a mark
  // returns six blanks.
  return SetRaceMark(raceKey, mark, kind, true) ? mark : std::string();
}

}  // namespace zelq
