/*
 * Connects the shell to the web and to the system it runs on: it picks download servers, opens a
 * horse's page through the launcher and names the operating system. For the horse page, the key
 * becomes a ten-digit number, NarLineageCode rearranges that into the site's code, and an empty
 * code stops the call. The system name and version come from the running Linux, while
 * WindowsNameFromVersion only translates the numbers it is given.
 */
#include "foundation/system_links.h"

#include <sys/utsname.h>

#include "foundation/cp932.h"
#include "foundation/number_parse.h"
#include "foundation/process_launcher.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_files.h"
#include "foundation/text_trim.h"
#include "foundation/uma_keys.h"
#include "foundation/whole_file.h"

namespace zelq {

std::string GetDownloadServerUrl(int choice) {
  int c = choice;
  // Up to 100, a non-zero setting digit replaces the caller's choice. Above 100 the setting is not
  // consulted: 101 gives server 1 even when the digit is 3.
  if (c <= 100) {
    const int setting = Shared().MainWindow.WindowFlag.Digit(52);
    if (setting != 0) c = setting;
  } else {
    c -= 100;
  }
  if (c == 1) return kMakerDownloadServer1;
  if (c == 3) return kDataServiceDownloadServer;
  // Every number other than 1 and 3 ends here, 0 included.
  return kMakerDownloadServer2;
}

// Rearranges year (4 digits), one digit and serial (5 digits) into 11 digits. "2018110000" gives y
// = "65" and sc = "41875"; the digit 1 becomes 0, and the result is "40071405856".
std::string NarLineageCode(std::string_view p) {
  if (p.size() != 10 || p.find_first_not_of("0123456789") != std::string_view::npos) return {};
  const int yyyy = StrToIntZ(p.substr(0, 4));
  const int d = p[4] - '0';
  const int s = StrToIntZ(p.substr(5, 5));
  // The second modulo keeps years before 1953 from going negative: 1950 gives -3, then 97.
  const std::string y = StrFormat("%2.2d", ((yyyy - 1953) % 100 + 100) % 100);
  // The sum wraps to stay at five digits: 99999 gives 131874, then "31874".
  const std::string sc = StrFormat("%5.5d", (s + 31875) % 100000);
  std::string code;
  code += sc[0];
  code += '0';
  code += static_cast<char>('0' + (d + 9) % 10);
  code += sc[3];
  code += sc[1];
  code += "40";
  code += sc[4];
  code += sc[2];
  code += y[1];
  code += y[0];
  return code;
}

void OpenUmaInfoWebPage(std::string_view horseKey) {
  const std::string code = NarLineageCode(UmaKeyToKettoNum(horseKey));
  if (code.empty()) return;
  Launcher().OpenUrl(std::string(kLocalRacingHorsePage) + "?k_activeCode=1&k_lineageLoginCode=" +
                     code);
}

std::vector<uint8_t> StrToByteArray(std::string_view text) {
  return std::vector<uint8_t>(text.begin(), text.end());
}

bool IsInternetConnected() { return Launcher().IsOnline(); }

std::string WindowsNameFromVersion(int major, int minor, int platform,
                                   std::string_view registryCurrentVersion,
                                   std::string_view registryProductName, uint32_t wholeVersion) {
  const std::string product(TrimView(registryProductName));
  const std::string m = std::to_string(minor);
  switch (major) {
    case 3: return "Windows NT3.51";
    case 4:
      // The platform number matters only for major version 4, where 1 is the Windows 9x line and 2
      // is NT.
      if (platform == 1) {
        switch (minor) {
          case 0: return "Windows 95";
          case 10: return "Windows 98";
          case 90: return "Windows Me";
          default: return "Old Windows";
        }
      }
      return platform == 2 ? "Windows NT4.0" : SJ(u8"不明(エラー)");
    case 5:
      if (minor == 0) return "Windows 2000";
      if (minor == 1) return "Windows XP";
      return SJ(u8"Windows XP？(") + m + ")";
    case 6:
      switch (minor) {
        case 0: return "Windows Vista";
        case 1: return "Windows 7";
        case 2: return "Windows 8";
        case 3:
          // Minor 3 alone does not settle the name, so the registry version decides. Any other
          // value returns the trimmed product name, even when it is empty.
          if (registryCurrentVersion == "6.3") return "Windows 8.1";
          if (registryCurrentVersion == "6.4") return "Windows 10";
          return product;
        case 4: return "Windows 10?(6.4)";
        default: return SJ(u8"Windows 8？(") + m + ")";
      }
    case 10: return minor == 0 ? "Windows 10" : "Windows 10?(" + m + ")";
    default: {
      const std::string unknown = SJ(u8"不明 (Ver ") + std::to_string(wholeVersion) + "/" +
                                  std::to_string(major) + "/" + m + ")";
      return product.empty() ? unknown : product;
    }
  }
}

std::string GetWindowsProductName() {
  std::string text;
  if (ReadWholeFile(Shared().files(), "/etc/os-release", &text).ok()) {
    for (const std::string& line : SplitTextLines(text)) {
      if (line.rfind("PRETTY_NAME=", 0) != 0) continue;
      // 12 is the length of "PRETTY_NAME=".
      std::string value = line.substr(12);
      // The length test keeps a lone quote from counting as both the opening and the closing one.
      if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        value = value.substr(1, value.size() - 2);
      }
      const std::string name = Utf8ToSjis(value);
      // A blank name does not end the search; later lines are still tried before "Linux" is
      // returned.
      if (!TrimView(name).empty()) return std::string(TrimView(name));
    }
  }
  return "Linux";
}

std::string WindowsVersionText() {
  utsname u{};
  if (uname(&u) != 0) return "0/0/0";
  const std::string_view release = u.release;
  size_t pos = 0;
  // Reads one run of digits and steps over the single character after it, so "6.8.0-45-generic"
  // gives 6, 8 and 0.
  auto next = [&] {
    size_t end = pos;
    while (end < release.size() && release[end] >= '0' && release[end] <= '9') ++end;
    const int v = StrToIntZ(release.substr(pos, end - pos));
    pos = end < release.size() ? end + 1 : end;
    return v;
  };
  // Each call moves pos on, so the order counts. Declarators are initialised from left to right,
  // which function arguments would not guarantee.
  const int major = next(), minor = next(), patch = next();
  return StrFormat("%1d/%1d/%1d", major, minor, patch);
}

bool IsWindowsXP() { return false; }
bool IsWindowsVista() { return false; }
bool IsWindows7() { return false; }
bool IsWindows8() { return false; }

}  // namespace zelq
