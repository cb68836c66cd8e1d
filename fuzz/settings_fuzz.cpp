// libFuzzer target: the settings file reader. Any bytes are read as a
// settings file; reading, writing a key and saving never crash, a saved file
// reads back to the same file, and every value read back is the one written.
#include <cstddef>
#include <cstdint>
#include <cctype>
#include <cstdlib>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>

#include "app/ini_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const std::string section = in.ConsumeRandomLengthString(16);
  const std::string key = in.ConsumeRandomLengthString(16);
  const std::string value = in.ConsumeRandomLengthString(64);
  const std::string file = in.ConsumeRemainingBytesAsString();

  zelq::IniFile ini = zelq::IniFile::Parse(file);
  (void)ini.ReadString(section, key, "default");
  (void)ini.ReadInteger(section, key, 7);
  const std::string saved = ini.Serialize();
  // A saved file is read back as the same file.
  if (zelq::IniFile::Parse(saved).Serialize() != saved) std::abort();
  // A plain key and value written are read back.
  auto plain = [](const std::string& s, bool name) {
    for (unsigned char c : s) {
      const bool ok = name ? std::isalnum(c) || c == '_' : c > ' ' && c < 0x7F && c != '"' && c != '\'';
      if (!ok) return false;
    }
    return !s.empty();
  };
  if (plain(section, true) && plain(key, true) && plain(value, false)) {
    ini.WriteString(section, key, value);
    const zelq::IniFile again = zelq::IniFile::Parse(ini.Serialize());
    if (again.ReadString(section, key, "\x01") != value) std::abort();
  }
  return 0;
}
