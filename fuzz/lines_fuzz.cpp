// libFuzzer target: the line splitting of JV-Data files and the record
// checks. Any bytes are split at CR LF, LF and CR: the lines, put back
// together with their breaks, give the bytes again, and no line holds a
// break. Every line then goes through the record checks.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "foundation/text_files.h"
#include "fuzz_store.h"
#include "store/record_checks.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zelq::fuzz::TheStore();  // the current year of the checks
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string_view rest = text;
  size_t lines = 0, at = 0;
  while (!rest.empty()) {
    const size_t before = rest.size();
    const std::string_view line = zelq::TakeTextLine(&rest);
    ++lines;
    if (line.find_first_of("\r\n") != std::string_view::npos) std::abort();
    // The line lies where the last one ended, followed by one break.
    if (line.data() != text.data() + at) std::abort();
    const std::string_view brk = text.substr(at + line.size(), before - rest.size() - line.size());
    if (!(brk.empty() && rest.empty()) && brk != "\r\n" && brk != "\n" && brk != "\r") std::abort();
    at += before - rest.size();
    (void)zelq::RecordRefusal(line);
  }
  if (at != size || zelq::SplitTextLineViews(text).size() != lines) std::abort();
  return 0;
}
