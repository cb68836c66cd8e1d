#include "settings/lzh_archive.h"

#include <lha_reader.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>

#include "foundation/cp932.h"
#include "foundation/folder_path.h"
#include "foundation/safe_name.h"
#include "foundation/shared_state.h"
#include "foundation/whole_file.h"

namespace zelq {
namespace {

// ---- the member's stored name, from the header bytes ----
//
// Level 0 and 1 headers: byte 20 the level, byte 21 the name's length, the
// name from byte 22. Level 1 goes on with the check sum (2), the system
// (1) and the size of the first extended header (2); level 2 has that size
// at byte 24. An extended header is its type (1), its data and the size of
// the next one (2); the size counts all three. Type 1 holds the file name,
// type 2 the folder, parts ended by 0xFF.
constexpr size_t kLhaLevelAt = 20;
constexpr size_t kLhaNameLengthAt = 21;
constexpr size_t kLhaNameAt = 22;
constexpr size_t kLhaLevel1AfterName = 3;
constexpr size_t kLhaLevel2FirstExtSizeAt = 24;
constexpr uint8_t kLhaExtFileName = 0x01;
constexpr uint8_t kLhaExtFolderName = 0x02;
constexpr char kLhaFolderEnd = '\xFF';

uint16_t Word(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

// The name and folder of the extended headers from `at` (the size of the
// first one); false when they run past the header.
bool ReadExtendedNames(const uint8_t* raw, size_t len, size_t at, std::string* name,
                       std::string* folder) {
  while (at + 2 <= len) {
    const size_t size = Word(raw + at);
    if (size == 0) return true;
    const size_t start = at + 2;
    if (size < 3 || start + size > len) return false;
    const auto* data = reinterpret_cast<const char*>(raw + start + 1);
    const size_t dataLen = size - 3;
    if (raw[start] == kLhaExtFileName) name->assign(data, dataLen);
    if (raw[start] == kLhaExtFolderName) folder->assign(data, dataLen);
    at = start + size - 2;
  }
  return true;
}

// The member's path as stored (folder and name joined by 0xFF); empty when
// the header is of a level this reader does not parse.
std::string StoredName(const LHAFileHeader& h) {
  const uint8_t* raw = h.raw_data;
  const size_t len = h.raw_data_len;
  if (raw == nullptr || len <= kLhaNameAt) return {};
  const uint8_t level = raw[kLhaLevelAt];
  std::string name, folder;
  if (level == 0 || level == 1) {
    const size_t nameLen = raw[kLhaNameLengthAt];
    if (kLhaNameAt + nameLen > len) return {};
    name.assign(reinterpret_cast<const char*>(raw + kLhaNameAt), nameLen);
    const size_t ext = kLhaNameAt + nameLen + kLhaLevel1AfterName;
    if (level == 1 && ext + 2 <= len && !ReadExtendedNames(raw, len, ext, &name, &folder)) {
      return {};
    }
  } else if (level == 2) {
    if (!ReadExtendedNames(raw, len, kLhaLevel2FirstExtSizeAt, &name, &folder)) return {};
  } else {
    return {};
  }
  if (folder.empty()) return name;
  if (folder.back() != kLhaFolderEnd) folder += kLhaFolderEnd;
  return folder + name;
}

std::string LibraryName(const LHAFileHeader& h) {
  std::string name = h.path != nullptr ? h.path : "";
  if (h.filename != nullptr) name += h.filename;
  return name;
}

// ---- reading the archive through the application's file system ----

struct ArchiveInput {
  SequentialFile* file = nullptr;
  IoStatus status;
};

int ReadArchive(void* handle, void* buf, size_t len) {
  auto* in = static_cast<ArchiveInput*>(handle);
  size_t got = 0;
  in->status = in->file->ReadInto(static_cast<char*>(buf), len, &got);
  // The library reads again after a short read: the end of the file must be
  // told as a failure, or an archive cut short is read forever.
  return in->status.ok() && got > 0 ? static_cast<int>(got) : -1;
}

void CloseArchive(void*) {}

const LHAInputStreamType kArchiveStream = {ReadArchive, nullptr, CloseArchive};

// CRC-16 of the archives (polynomial 0xA001, reflected, from 0).
uint16_t Crc16(uint16_t crc, const char* p, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    crc ^= static_cast<uint8_t>(p[i]);
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? (crc >> 1) ^ 0xA001 : crc >> 1;
  }
  return crc;
}

enum class MemberOutcome { kWritten, kDamaged, kIoError, kNameTooLong };

// Writes the current member's data to `to` through a temporary file. The
// temporary file has a short name of its own, so a name that fits the file
// system is not refused for what the temporary name adds to it.
MemberOutcome WriteMember(FileSystem& fs, LHAReader* reader, const LHAFileHeader& h,
                          const std::filesystem::path& to, IoStatus* error) {
  const std::filesystem::path tmp = TemporaryPathFor(to.parent_path() / "unlha");
  std::unique_ptr<WritableFile> out;
  *error = fs.OpenForWrite(tmp, WriteMode::kTruncate, &out);
  if (!error->ok()) return MemberOutcome::kIoError;
  constexpr size_t kBlock = 65536;
  std::unique_ptr<char[]> block(new char[kBlock]);
  size_t total = 0;
  uint16_t crc = 0;
  MemberOutcome outcome = MemberOutcome::kWritten;
  for (;;) {
    const size_t got = lha_reader_read(reader, block.get(), kBlock);
    if (got == 0) break;
    total += got;
    crc = Crc16(crc, block.get(), got);
    *error = out->Append(std::string_view(block.get(), got));
    if (!error->ok()) {
      outcome = MemberOutcome::kIoError;
      break;
    }
  }
  const IoStatus closed = out->Close();
  if (outcome == MemberOutcome::kWritten && !closed.ok()) {
    *error = closed;
    outcome = MemberOutcome::kIoError;
  }
  if (outcome == MemberOutcome::kWritten && (total != h.length || crc != h.crc)) {
    outcome = MemberOutcome::kDamaged;
  }
  if (outcome == MemberOutcome::kWritten) {
    *error = fs.Rename(tmp, to);
    if (error->ok()) return outcome;
    outcome =
        error->sysErrno == ENAMETOOLONG ? MemberOutcome::kNameTooLong : MemberOutcome::kIoError;
  }
  fs.Remove(tmp);
  return outcome;
}

// The path as one file has it however it is written: absolute, without
// "." and ".." parts or a doubled separator, and with the links of its
// existing folders followed (an entry folder reached through a link is the
// folder itself).
std::filesystem::path PlainPath(std::string_view sjis) {
  std::error_code ec;
  std::filesystem::path p = std::filesystem::weakly_canonical(SjisToPath(sjis), ec);
  if (!ec) return p;
  p = std::filesystem::absolute(SjisToPath(sjis), ec);
  if (ec) p = SjisToPath(sjis);
  return p.lexically_normal();
}

bool IsNameSeparator(std::string_view s, size_t i) {
  const char c = s[i];
  return c == '/' || c == '\\' || c == kLhaFolderEnd;
}

}  // namespace

std::string UnlhaMemberOutputName(std::string_view storedName, UnlhaRefusal::Why* why,
                                  bool* refused) {
  *refused = false;
  const bool drive = storedName.size() >= 2 && storedName[1] == ':' &&
                     ((storedName[0] >= 'A' && storedName[0] <= 'Z') ||
                      (storedName[0] >= 'a' && storedName[0] <= 'z'));
  if (storedName.empty() || IsNameSeparator(storedName, 0) || drive) {
    *refused = !storedName.empty();
    *why = UnlhaRefusal::Why::kAbsolute;
    return {};
  }
  std::string part;
  for (size_t i = 0; i < storedName.size();) {
    const size_t n = SjisCharLen(storedName, i);
    if (n == 1 && IsNameSeparator(storedName, i)) {
      if (part == "..") {
        *refused = true;
        *why = UnlhaRefusal::Why::kParentPart;
        return {};
      }
      part.clear();
    } else {
      part.append(storedName.substr(i, n));
    }
    i += n;
  }
  if (part == "..") {
    *refused = true;
    *why = UnlhaRefusal::Why::kParentPart;
    return {};
  }
  if (part.empty()) return {};  // a folder entry
  return SafePathComponent(part);
}

UnlhaResult Unlha(std::string_view archive, std::string_view folder) {
  UnlhaResult result;
  FileSystem& fs = Shared().files();
  std::unique_ptr<SequentialFile> file;
  result.ioError = fs.OpenForRead(SjisToPath(archive), &file);
  if (!result.ioError.ok()) return result;
  ArchiveInput input{file.get(), IoStatus::Ok()};
  LHAInputStream* stream = lha_input_stream_new(&kArchiveStream, &input);
  if (stream == nullptr) {
    result.ioError = IoStatus::FromErrno(ENOMEM);
    return result;
  }
  LHAReader* reader = lha_reader_new(stream);
  if (reader == nullptr) {
    lha_input_stream_free(stream);
    result.ioError = IoStatus::FromErrno(ENOMEM);
    return result;
  }
  lha_reader_set_dir_policy(reader, LHA_READER_DIR_PLAIN);
  const std::string into = AddBackslash(folder);
  const std::filesystem::path source = PlainPath(archive);
  while (const LHAFileHeader* h = lha_reader_next_file(reader)) {
    result.isArchive = true;
    std::string stored = StoredName(*h);
    if (stored.empty()) stored = LibraryName(*h);
    if (std::strcmp(h->compress_method, LHA_COMPRESS_TYPE_DIR) == 0) continue;
    if (h->symlink_target != nullptr) {
      result.refused.push_back({stored, UnlhaRefusal::Why::kLink});
      continue;
    }
    UnlhaRefusal::Why why{};
    bool refused = false;
    const std::string name = UnlhaMemberOutputName(stored, &why, &refused);
    if (refused) {
      result.refused.push_back({stored, why});
      continue;
    }
    if (name.empty()) continue;
    if (PlainPath(into + name) == source) {
      result.refused.push_back({stored, UnlhaRefusal::Why::kArchiveItself});
      continue;
    }
    IoStatus error;
    switch (WriteMember(fs, reader, *h, SjisToPath(into + name), &error)) {
      case MemberOutcome::kWritten:
        result.written.push_back(name);
        break;
      case MemberOutcome::kDamaged:
        result.damaged.push_back(stored);
        break;
      case MemberOutcome::kNameTooLong:
        result.refused.push_back({stored, UnlhaRefusal::Why::kNameTooLong});
        break;
      case MemberOutcome::kIoError:
        result.ioError = error;
        break;
    }
    if (!result.ioError.ok()) break;
  }
  // A read failure of the archive itself ends the members early.
  if (result.ioError.ok() && !input.status.ok()) result.ioError = input.status;
  lha_reader_free(reader);
  lha_input_stream_free(stream);
  return result;
}

}  // namespace zelq
