// libFuzzer target: the bet imports over any text of a file, as the race-day
// menu and the day summary read one. The first byte chooses the converter
// (free text, bet CSV, WARS, telephone votes) and whether the lines may name
// any race; the rest is the file, read as the program reads it (UTF-8 or
// code page 932, a byte order mark passed over). Nothing reads outside its
// bounds, and every ticket line of the bet CSV and of the telephone votes
// has its amount's ten digits at characters 21-30.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "bets/bet_imports.h"
#include "foundation/input_text.h"
#include "foundation/text_files.h"
#include "fuzz_store.h"

namespace {

bool TicketAmountDigits(const std::string& line) {
  if (line.starts_with("@@BLNK@@")) return true;
  if (line.size() < 30) return false;
  for (size_t i = 20; i < 30; ++i) {
    if (line[i] < '0' || line[i] > '9') return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zelq::fuzz::TheStore();  // the imports drive the state's progress
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const int format = data[0] & 3;
  const bool anyRace = (data[0] & 4) != 0;
  const std::string_view file(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::vector<std::string> source = zelq::SplitTextLines(zelq::InputTextToSjis(file));
  const std::string_view key = anyRace ? "00000000" : "05243211";
  const std::string_view mmdd = (data[0] & 8) != 0 ? "" : "0601";
  std::vector<std::string> out, refused;
  switch (format) {
    case 0: zelq::ImportFocusText(key, mmdd, 18, &out, source, &refused); break;
    case 1: zelq::ImportFoCsv(key, mmdd, 18, &out, source, &refused); break;
    case 2: zelq::ImportWarsText(key, mmdd, 18, &out, source); break;
    default: zelq::ImportPhoneVoteText(key, mmdd, 18, &out, source, &refused); break;
  }
  if (format == 1 || format == 3) {
    for (const std::string& line : out) {
      if (!TicketAmountDigits(line)) std::abort();
    }
  }
  for (const std::string& r : refused) {
    if (r.empty() || r[0] < '1' || r[0] > '9') std::abort();
  }
  if (!refused.empty()) (void)zelq::ImportRefusalText(refused);
  return 0;
}
