/*
 * Holds the older file as four parts in memory and converts them to and from its fixed byte
 * layout. A time is found in two steps: year, place and meeting select a directory byte, and the
 * block number in it, with day and race, selects a 16-bit word. Storing can claim a new block
 * through the block-use map. Years count from the first year, so that must be set or read before
 * any time is stored or fetched.
 */
#include "settings/stx_old_file.h"

#include <algorithm>
#include <cstring>

#include "foundation/cp932.h"
#include "foundation/record_fields.h"
#include "foundation/shared_state.h"
#include "foundation/whole_file.h"

namespace zelq {
// Sized once for good: the copies in Read and Bytes rely on this length without checking it.
OldStxImage::OldStxImage() : blocks_(kOldStxBlocksBytes, 0) {}

void OldStxImage::Clear() {
  firstYear_ = 0;
  directory_.fill(0);
  blockMap_.fill(0);
  // Filled, not emptied, so that the vector keeps its size.
  std::fill(blocks_.begin(), blocks_.end(), 0);
}

bool OldStxImage::Read(std::string_view bytes) {
  Clear();
  // Tested after Clear, so a refused file leaves an empty image. It also keeps the copies below in
  // range, the last of which ends at 1536 + 63744 = 65280.
  if (bytes.size() < kOldStxFileBytes) return false;
  const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
  firstYear_ = GetUInt16(p);
  std::memcpy(blockMap_.data(), p + kOldStxBlockMapOffset, kOldStxBlockMapBytes);
  std::memcpy(directory_.data(), p + kOldStxDirectoryOffset, kOldStxDirectoryBytes);
  std::memcpy(blocks_.data(), p + kOldStxBlocksOffset, kOldStxBlocksBytes);
  return true;
}

std::string OldStxImage::Bytes() const {
  // Starting from zeros supplies the reserved bytes 2-127 and 1344-1535, which no table covers.
  std::string out(kOldStxFileBytes, '\0');
  auto* p = reinterpret_cast<uint8_t*>(out.data());
  PutUInt16(firstYear_, p);
  std::memcpy(p + kOldStxBlockMapOffset, blockMap_.data(), kOldStxBlockMapBytes);
  std::memcpy(p + kOldStxDirectoryOffset, directory_.data(), kOldStxDirectoryBytes);
  std::memcpy(p + kOldStxBlocksOffset, blocks_.data(), kOldStxBlocksBytes);
  return out;
}

int OldStxImage::DirectoryIndex(int year, int place, int meeting) const {
  const int y = year - firstYear_;
  if (y < 0 || y >= kOldStxYears || place < 1 || place > kOldStxPlaces || meeting < 1 ||
      meeting > kOldStxMeetings) {
    return -1;
  }
  // With first year 2019, year 2021, place 5, meeting 3 gives 2 x 160 + 4 x 16 + 3 = 387. The
  // meeting is not reduced by one because byte 0 of each row is unused.
  return static_cast<int>(static_cast<size_t>(y) * kOldStxYearRowBytes +
                          static_cast<size_t>(place - 1) * kOldStxPlaceRowBytes) +
         meeting;
}

size_t OldStxImage::ValueOffset(int block, int day, int race) {
  // Block 7, day 2, race 3 gives 256 + 2 x (16 + 2) = 292, counted from the start of the blocks
  // and not of the file.
  return static_cast<size_t>(block - kOldStxFirstBlock) * kOldStxBlockBytes +
         2 * static_cast<size_t>((day - 1) * kOldStxRaces + (race - 1));
}

int OldStxImage::Get(int year, int place, int meeting, int day, int race) const {
  const int at = DirectoryIndex(year, place, meeting);
  if (at < 0 || day < 1 || day > kOldStxDays || race < 1 || race > kOldStxRaces) return 0;
  const int block = directory_[static_cast<size_t>(at)];
  // The directory byte may come straight from a file, so it is checked before ValueOffset, where a
  // number below 6 would turn into a huge offset.
  if (block < kOldStxFirstBlock || block > kOldStxLastBlock) return 0;
  return GetUInt16(blocks_.data() + ValueOffset(block, day, race));
}

bool OldStxImage::Put(int year, int place, int meeting, int day, int race, int value) {
  const int at = DirectoryIndex(year, place, meeting);
  if (at < 0 || day < 1 || day > kOldStxDays || race < 1 || race > kOldStxRaces) return false;
  int block = directory_[static_cast<size_t>(at)];
  if (block < kOldStxFirstBlock || block > kOldStxLastBlock) {
    block = 0;
    // Takes the lowest free number; 0 can stand for "none found" because the search starts at 6.
    // The 248 blocks can run out, as the directory has room for 6 x 10 x 8 = 480 meetings.
    for (int b = kOldStxFirstBlock; b <= kOldStxLastFreeBlock && block == 0; ++b) {
      if (blockMap_[static_cast<size_t>(b)] == 0) block = b;
    }
    // Leaves before any table is changed.
    if (block == 0) return false;
    blockMap_[static_cast<size_t>(block)] = kOldStxBlockInUse;
    directory_[static_cast<size_t>(at)] = static_cast<uint8_t>(block);
    // A block marked free in a file that was read may still hold old values, so all 256 bytes are
    // zeroed.
    std::memset(blocks_.data() + ValueOffset(block, 1, 1), 0, kOldStxBlockBytes);
  }
  PutUInt16(value, blocks_.data() + ValueOffset(block, day, race));
  return true;
}

bool ReadOldStxFile(std::string_view fileName, OldStxImage* image) {
  // Needed here as well, because a failed read returns before Read could clear the image.
  image->Clear();
  std::string bytes;
  if (!ReadWholeFile(Shared().files(), SjisToPath(fileName), &bytes).ok()) return false;
  return image->Read(bytes);
}

bool WriteOldStxFile(std::string_view fileName, const OldStxImage& image) {
  return WriteWholeFile(Shared().files(), SjisToPath(fileName), image.Bytes()).ok();
}

}  // namespace zelq
