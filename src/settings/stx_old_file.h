#pragma once
// The older standard-time file "ST*.DAT": standard times of six years in one
// fixed image of 65,280 bytes, read by "旧形式データの読込" and written by the
// developer's "旧仕様作成" ("STIME.DAT"). Numbers are little-endian.
//
//   offset  size    content
//   0       2       first year Y0 (unsigned 16-bit); the file covers Y0 to Y0 + 5
//   2       126     reserved, zero
//   128     256     block-use map: one byte per block number 0-255; 255 = in use,
//                   0 = free
//   384     960     directory: 6 years x 10 places x 16 bytes; the byte at
//                   384 + (year - Y0) x 160 + (place - 1) x 16 + k holds the
//                   block number (6-253) of meeting k = 1..8 of that place; a
//                   value below 6, or 255, means none; bytes 0 and 9-15 of each
//                   16-byte row are unused
//   1344    192     unused, zero
//   1536    63744   value blocks: block b (6-254) lies at 1536 + (b - 6) x 256
//                   and holds 8 days x 16 races of 16-bit standard times
//                   (tenths of a second, 0 none); day d (1-8), race r (1-16)
//                   is the word at index (d - 1) x 16 + (r - 1) of the block
//
// A file shorter than the image is refused whole; bytes after the image are
// ignored.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zelq {

inline constexpr size_t kOldStxFileBytes = 65280;
inline constexpr size_t kOldStxBlockMapOffset = 128;
inline constexpr size_t kOldStxBlockMapBytes = 256;
inline constexpr size_t kOldStxDirectoryOffset = 384;
inline constexpr size_t kOldStxDirectoryBytes = 960;
inline constexpr size_t kOldStxBlocksOffset = 1536;
inline constexpr size_t kOldStxBlocksBytes = 63744;
inline constexpr size_t kOldStxYearRowBytes = 160;
inline constexpr size_t kOldStxPlaceRowBytes = 16;
inline constexpr size_t kOldStxBlockBytes = 256;
inline constexpr int kOldStxYears = 6;
inline constexpr int kOldStxPlaces = 10;
inline constexpr int kOldStxMeetings = 8;
inline constexpr int kOldStxDays = 8;
inline constexpr int kOldStxRaces = 16;
inline constexpr int kOldStxFirstBlock = 6;
// The last block a new meeting takes; block 254 is read but never given out.
inline constexpr int kOldStxLastFreeBlock = 253;
inline constexpr int kOldStxLastBlock = 254;
inline constexpr uint8_t kOldStxBlockInUse = 255;

// The three work tables of the dialog (directory, block-use map, blocks) and
// the first year: one image of the file.
class OldStxImage {
 public:
  OldStxImage();

  // Every table zero and the first year 0.
  void Clear();
  int firstYear() const { return firstYear_; }
  void set_firstYear(int year) { firstYear_ = year; }

  // The tables from the file's bytes; false (the image cleared) when there
  // are fewer bytes than the image holds.
  bool Read(std::string_view bytes);
  // The 65,280 bytes of the file.
  std::string Bytes() const;

  // GetOldStxValue: the time of (year, place 1-10, meeting 1-8, day 1-8,
  // race 1-16); 0 outside those ranges and for a meeting with no block.
  int Get(int year, int place, int meeting, int day, int race) const;
  // PutOldStxValue: stores the time, giving the meeting the lowest free
  // block (6-253, its values zeroed) when it has none. False, nothing
  // stored, outside the ranges of Get or when no block is free.
  bool Put(int year, int place, int meeting, int day, int race, int value);

 private:
  // Offset of the directory byte of (year, place, meeting); -1 outside.
  int DirectoryIndex(int year, int place, int meeting) const;
  static size_t ValueOffset(int block, int day, int race);

  int firstYear_ = 0;
  std::array<uint8_t, kOldStxDirectoryBytes> directory_{};
  std::array<uint8_t, kOldStxBlockMapBytes> blockMap_{};
  std::vector<uint8_t> blocks_;
};

// TfmDSTX.ReadOldStxFile: the file's image. False, with the image cleared,
// when the file cannot be read whole.
bool ReadOldStxFile(std::string_view fileName, OldStxImage* image);

// TfmDSTX.WriteOldStxFile: the image as a new file (written whole through a
// temporary file). False when it could not be written; an old file stays.
bool WriteOldStxFile(std::string_view fileName, const OldStxImage& image);

}  // namespace zelq
