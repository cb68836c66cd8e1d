/*
 * Reads a text file in pieces and hands it out line by line, then offers searches over those
 * lines. Fill adds a piece to the buffer and drops what was already consumed; AtEnd and
 * ReadTextLine call it when the buffer runs out. A failed read looks like the end of the file to
 * the line loop, so CloseTextFile has to be asked whether the reading went well. The heading
 * matcher works on one line alone, moving an index through it part by part.
 */
#include "foundation/text_reader.h"

#include "foundation/code_chars.h"
#include "foundation/cp932.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_case.h"
#include "foundation/text_trim.h"
#include "foundation/year_window.h"

namespace zelq {

namespace {

constexpr size_t kReadChunk = 8192;
constexpr size_t kRunnerIdLength = 20;  // "RX" + 18 characters

}  // namespace

bool InputTextFile::Open(std::string_view fileName) {
  // The old state goes first, so an object can be opened again and a failed open leaves it closed.
  file_.reset();
  buffer_.clear();
  pos_ = 0;
  eof_ = false;
  status_ = IoStatus::Ok();
  if (fileName.empty()) return false;
  std::unique_ptr<SequentialFile> f;
  if (!Shared().files().OpenForRead(SjisToPath(fileName), &f).ok()) return false;
  file_ = std::move(f);
  return true;
}

bool InputTextFile::Fill() {
  if (eof_ || !file_) return false;
  std::string chunk;
  status_ = file_->Read(kReadChunk, &chunk);
  // An empty piece means the end of the file. Setting eof_ keeps later calls from reading again,
  // also after an error.
  if (!status_.ok() || chunk.empty()) {
    eof_ = true;
    return false;
  }
  // Erasing shifts the buffer, so a position taken before a successful Fill is no longer valid
  // after it.
  buffer_.erase(0, pos_);
  pos_ = 0;
  buffer_ += chunk;
  return true;
}

bool InputTextFile::AtEnd() {
  return pos_ >= buffer_.size() && !Fill();
}

bool ReadTextLine(InputTextFile& file, std::string* line) {
  line->clear();
  if (!file.is_open() || file.AtEnd()) return false;
  for (;;) {
    const size_t end = file.buffer_.find_first_of("\r\n", file.pos_);
    if (end == std::string::npos) {
      line->append(file.buffer_, file.pos_, std::string::npos);
      // The part is already in *line; marking it consumed lets Fill drop it, so a line may span
      // many pieces.
      file.pos_ = file.buffer_.size();
      // A last line without a line end still counts as a line.
      if (!file.Fill()) return true;
      continue;
    }
    line->append(file.buffer_, file.pos_, end - file.pos_);
    // `end` is used below before AtEnd is called, because AtEnd may refill and shift the buffer.
    // With a piece ending in "ab\r" and the next starting with "\n", the LF is then found at
    // position 0 and skipped.
    file.pos_ = end + 1;
    // A CR may have its LF in the next piece of the file.
    if (file.buffer_[end] == '\r' && !file.AtEnd() && file.buffer_[file.pos_] == '\n') ++file.pos_;
    return true;
  }
}

bool CloseTextFile(InputTextFile& file) {
  const bool ok = file.status_.ok();
  file.file_.reset();
  file.buffer_.clear();
  file.pos_ = 0;
  file.eof_ = true;
  return ok;
}

std::string SkipToLineStartingWith(std::string_view prefix, InputTextFile& file) {
  std::string line;
  while (ReadTextLine(file, &line)) {
    // A line of exactly 20 characters becomes empty here.
    if (StartsWithCI(line, "RX") && line.size() >= kRunnerIdLength) line.erase(0, kRunnerIdLength);
    if (StartsWithCI(line, prefix)) return line;
  }
  return {};
}

namespace {

// Moves past half- and full-width blanks.
void SkipReaderBlanks(std::string_view s, size_t& i) {
  const std::string wide = SJ(u8"　");
  for (;;) {
    if (i < s.size() && s[i] == ' ') {
      ++i;
    } else if (s.substr(i, 2) == wide) {
      i += 2;
    } else {
      // The index never passes the end of the text, which the substr calls here and in NumberThen
      // rely on.
      return;
    }
  }
}

// A run of half- or full-width digits as its value; -1 when there is none.
int ReadNumber(std::string_view s, size_t& i, int* digits = nullptr) {
  int value = 0, count = 0;
  for (;;) {
    if (i < s.size() && s[i] >= '0' && s[i] <= '9') {
      value = value * 10 + (s[i] - '0');
      ++i;
    } else if (i + 1 < s.size() && ByteAt(s, i) == 0x82 && ByteAt(s, i + 1) >= 0x4F &&
               ByteAt(s, i + 1) <= 0x58) {
      // The full-width digits are 0x82 0x4F to 0x82 0x58, so 0x82 0x51 gives 2.
      value = value * 10 + (ByteAt(s, i + 1) - 0x4F);
      i += 2;
    } else {
      break;
    }
    // A seventh digit makes the number invalid, which also keeps the value far from overflowing an
    // int.
    if (++count > 6) return -1;
  }
  if (digits) *digits = count;
  return count ? value : -1;
}

// Blanks, a number equal to `want`, then the word.
bool NumberThen(std::string_view s, size_t& i, int want, std::string_view word, int needDigits = 0) {
  // The index may have moved even when the result is false, so a caller that wants to try again
  // must pass a copy.
  SkipReaderBlanks(s, i);
  int digits = 0;
  if (ReadNumber(s, i, &digits) != want || (needDigits && digits != needDigits)) return false;
  if (s.substr(i, word.size()) != word) return false;
  i += word.size();
  return true;
}

}  // namespace

bool MatchKaisaiHeaderLine(std::string& line, std::string_view raceKey, std::string_view mm,
                           std::string_view dd, HeadingYear years) {
  // The characters at 4 and 5, meeting and day, are read below.
  if (raceKey.size() < 6) return false;
  const std::string_view s = line;
  size_t i = 0;
  SkipReaderBlanks(s, i);
  const std::string course(TrimView(PlaceCodeName(PartOf(raceKey, race_key::Place))));
  // Without the test for an empty name, an unknown course would match at the start of every line.
  if (course.empty() || s.substr(i, course.size()) != course) return false;
  i += course.size();
  const std::string_view year2 = PartOf(raceKey, race_key::Year2);
  size_t afterYear = i;
  if (!NumberThen(s, afterYear, FullYear(year2), SJ(u8"年"), 4)) {
    // The four-digit attempt has already moved past the number, so the two-digit one starts again
    // behind the course name.
    afterYear = i;
    if (years != HeadingYear::FourOrTwoDigits ||
        !NumberThen(s, afterYear, StrToIntZ(year2), SJ(u8"年"), 2)) {
      return false;
    }
  }
  i = afterYear;
  if (!NumberThen(s, i, CodeCharToInt(raceKey[4]), SJ(u8"回")) ||
      !NumberThen(s, i, CodeCharToInt(raceKey[5]), SJ(u8"日目"))) {
    return false;
  }
  // The month and day are optional; when the heading carries them they
  // must be the race's.
  size_t j = i;
  SkipReaderBlanks(s, j);
  // The probe only finds out whether a number and "月" follow; if not, i stays behind "日目".
  // Comparing values lets "1月5日" match "01" and "05".
  size_t probe = j;
  if (ReadNumber(s, probe) >= 0 && s.substr(probe, 2) == SJ(u8"月")) {
    if (!NumberThen(s, j, StrToIntZ(mm), SJ(u8"月")) || !NumberThen(s, j, StrToIntZ(dd), SJ(u8"日"))) {
      return false;
    }
    i = j;
  }
  std::string rest;
  // Stepping by whole characters matters because "[" (0x5B) can be a second byte, as in "ー" (0x81
  // 0x5B).
  for (size_t k = i; k < s.size(); k += SjisCharLen(s, k)) {
    if (s[k] == '[') {
      rest = std::string(s.substr(k + 1));
      break;
    }
  }
  // `s` views `line`, so the line is replaced only after the rest has been copied out.
  line = std::move(rest);
  return true;
}

}  // namespace zelq
