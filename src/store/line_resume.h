#pragma once
// The resume note of a registration of record lines: where a run that was
// killed had got to, committed in the same batch as the records it speaks
// of (registration_batch.h), so that registering the same lines again goes
// on after the last committed batch instead of from the first line.
//
// File "ZELQRESM.DAT" in the data folder, code page 932, CR LF lines:
//   "ZELQRESM1"
//   the source the lines came from (the file name the run was given)
//   the number of lines done (the run goes on with the line after them)
//   16 hexadecimal digits: LineResumeHash of those lines
//   the counts of those lines: registered, refused and failed, blank between
// A run whose source and first lines are the note's skips those lines and
// takes the counts over; a run that gets to its end removes the note.

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/file_system.h"
#include "foundation/stream_hash.h"

namespace zelq {

inline constexpr char kLineResumeName[] = "ZELQRESM.DAT";

struct LineResumeNote {
  std::string source;
  int lines = 0;
  uint64_t hash = 0;
  int registered = 0, refused = 0, failed = 0;
};

// The hash of the lines done: each line's bytes followed by CR LF.
inline void AddResumeLine(StreamHash& hash, std::string_view line) {
  hash.Add(line);
  hash.Add("\r\n");
}

std::string LineResumeBytes(const LineResumeNote& note);
// False when the bytes are not a whole note.
bool ParseLineResume(std::string_view bytes, LineResumeNote* note);

}  // namespace zelq
