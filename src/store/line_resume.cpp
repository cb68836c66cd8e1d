/*
 * Hashes a run of lines in blocks of 32 bytes and turns a resume note into text and back.
 * LineResumeHash holds the bytes short of a block in carry_, so pieces may be cut anywhere without
 * changing the result, and Value finishes a copy, so adding can go on. ParseLineResume fills a
 * local note and hands it over only when every field has passed; a refused text leaves the
 * caller's note untouched.
 */
#include "store/line_resume.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <vector>

#include "foundation/number_parse.h"
#include "foundation/text_files.h"

namespace zelq {
namespace {

constexpr uint64_t kResumeHashPrime = 0x100000001B3ull;

uint64_t ResumeHashStep(uint64_t h, const char* p) {
  uint64_t w = 0;
  // The copy allows any address, and the swap below gives the same hash on machines of either byte
  // order.
  std::memcpy(&w, p, sizeof w);
  if constexpr (std::endian::native == std::endian::big) w = __builtin_bswap64(w);
  return (std::rotl(h, 5) ^ w) * kResumeHashPrime;
}

}  // namespace

void LineResumeHash::Block(const char* p) {
  for (size_t k = 0; k < kLanes; ++k) lanes_[k] = ResumeHashStep(lanes_[k], p + 8 * k);
}

void LineResumeHash::Add(std::string_view bytes) {
  if (bytes.empty()) return;
  count_ += bytes.size();
  const char* p = bytes.data();
  size_t n = bytes.size();
  // With 20 bytes held, a piece of 50 gives 12 to fill the block; of the other 38, one block of 32
  // is hashed and 6 are held.
  if (held_ > 0) {
    const size_t take = std::min(n, kBlock - held_);
    std::memcpy(carry_ + held_, p, take);
    held_ += take;
    p += take;
    n -= take;
    // Must leave here: the end of the method copies to the start of carry_ and would reset held_.
    if (held_ < kBlock) return;
    Block(carry_);
    held_ = 0;
  }
  // Whole blocks straight from the bytes, the lanes kept in registers.
  uint64_t a = lanes_[0], b = lanes_[1], c = lanes_[2], d = lanes_[3];
  for (; n >= kBlock; p += kBlock, n -= kBlock) {
    a = ResumeHashStep(a, p);
    b = ResumeHashStep(b, p + 8);
    c = ResumeHashStep(c, p + 16);
    d = ResumeHashStep(d, p + 24);
  }
  lanes_[0] = a, lanes_[1] = b, lanes_[2] = c, lanes_[3] = d;
  if (n > 0) std::memcpy(carry_, p, n);
  held_ = n;
}

uint64_t LineResumeHash::Value() const {
  LineResumeHash end = *this;
  if (end.held_ > 0) {
    std::memset(end.carry_ + end.held_, 0, kBlock - end.held_);
    end.Block(end.carry_);
  }
  uint64_t h = 0xCBF29CE484222325ull;
  for (const uint64_t lane : end.lanes_) h = (std::rotl(h, 5) ^ lane) * kResumeHashPrime;
  // The count tells apart inputs that differ only in zero bytes at the end, which the padding
  // makes alike.
  return (h ^ end.count_) * kResumeHashPrime;
}

std::string LineResumeBytes(const LineResumeNote& note) {
  char hash[17];
  std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(note.hash));
  return "ZELQRESM2\r\n" + note.source + "\r\n" + std::to_string(note.lines) + "\r\n" + hash +
         "\r\n" + std::to_string(note.registered) + " " + std::to_string(note.refused) + " " +
         std::to_string(note.failed) + "\r\n";
}

bool ParseLineResume(std::string_view bytes, LineResumeNote* note) {
  // A note is written whole or not at all; anything else is not taken.
  if (bytes.size() < 2 || bytes.substr(bytes.size() - 2) != "\r\n") return false;
  const std::vector<std::string_view> lines = SplitTextLineViews(bytes);
  if (lines.size() != 5 || lines[0] != "ZELQRESM2" || lines[3].size() != 16) return false;
  LineResumeNote n;
  n.source = std::string(lines[1]);
  bool ok = false;
  const int64_t done = StrToInt64Z(lines[2], &ok);
  if (!ok || done <= 0 || done > INT32_MAX) return false;
  n.lines = static_cast<int>(done);
  for (const char c : lines[3]) {
    const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    if (digit < 0) return false;
    n.hash = (n.hash << 4) | static_cast<uint64_t>(digit);
  }
  int* counts[] = {&n.registered, &n.refused, &n.failed};
  std::string_view rest = lines[4];
  for (int* count : counts) {
    const size_t blank = rest.find(' ');
    const int64_t v = StrToInt64Z(rest.substr(0, blank), &ok);
    // A count above the lines done is refused, which also keeps it within int.
    if (!ok || v < 0 || v > n.lines) return false;
    *count = static_cast<int>(v);
    rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
  }
  *note = std::move(n);
  return true;
}

}  // namespace zelq
