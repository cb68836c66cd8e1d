#pragma once
// The resume note of a registration of record lines: where a run that was
// killed had got to, committed in the same batch as the records it speaks
// of (registration_batch.h), so that registering the same lines again goes
// on after the last committed batch instead of from the first line.
//
// File "ZELQRESM.DAT" in the data folder, code page 932, CR LF lines:
//   "ZELQRESM2" ("ZELQRESM1" notes of earlier programs, whose hash was
//   another, are not taken: such a run starts from the first line)
//   the source the lines came from (the file name the run was given)
//   the number of lines done (the run goes on with the line after them)
//   16 hexadecimal digits: LineResumeHash of those lines
//   the counts of those lines: registered, refused and failed, blank between
// A run whose source and first lines are the note's skips those lines and
// takes the counts over; a run that gets to its end removes the note.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/file_system.h"

namespace zelq {

inline constexpr char kLineResumeName[] = "ZELQRESM.DAT";

struct LineResumeNote {
  std::string source;
  int lines = 0;
  uint64_t hash = 0;
  int registered = 0, refused = 0, failed = 0;
};

// A 64-bit hash of a byte stream fed in pieces of any size (not for
// security): the bytes read as little-endian u64 words, the last block of
// four words padded with zero bytes; word i goes to lane i % 4, each lane
// h = (rotl(h, 5) ^ word) * 0x100000001B3 from 0xCBF29CE484222325 plus the
// lane's number; then h = (rotl(h, 5) ^ lane) * 0x100000001B3 over the four
// lanes in order from 0xCBF29CE484222325, and h = (h ^ byte count) *
// 0x100000001B3. A registration hashes its whole input (some 100 MB a
// season); four lanes let the processor work on four words at once, where
// one chain of multiplications made it wait for each word in turn.
class LineResumeHash {
 public:
  void Add(std::string_view bytes);
  // The hash of what was added so far; more may be added after.
  uint64_t Value() const;

 private:
  static constexpr size_t kLanes = 4;
  static constexpr size_t kBlock = kLanes * 8;
  void Block(const char* p);

  uint64_t lanes_[kLanes] = {0xCBF29CE484222325ull, 0xCBF29CE484222326ull, 0xCBF29CE484222327ull,
                             0xCBF29CE484222328ull};
  uint64_t count_ = 0;
  char carry_[kBlock] = {};
  size_t held_ = 0;
};

// The hash of the lines done: each line's bytes followed by CR LF.
inline void AddResumeLine(LineResumeHash& hash, std::string_view line) {
  hash.Add(line);
  hash.Add("\r\n");
}

std::string LineResumeBytes(const LineResumeNote& note);
// False when the bytes are not a whole note.
bool ParseLineResume(std::string_view bytes, LineResumeNote* note);

}  // namespace zelq
