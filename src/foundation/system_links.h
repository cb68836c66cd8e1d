#pragma once
// Small routines that touch the outside world or serve single screens: the
// download servers, the local-racing authority's horse page, the system's
// name and version, and the post data of the browser window.
//
// The three download servers are left open until they exist: the base
// addresses below are placeholders under a reserved domain, each ending in
// "download/".

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zelq {

inline constexpr const char* kMakerDownloadServer1 = "https://download1.zelq.example.net/download/";
inline constexpr const char* kMakerDownloadServer2 = "https://download2.zelq.example.net/download/";
inline constexpr const char* kDataServiceDownloadServer =
    "https://data-service.example.net/download/";
// The local-racing authority's public horse-information page.
inline constexpr const char* kLocalRacingHorsePage =
    "https://www.keiba.go.jp/KeibaWeb/DataRoom/RaceHorseInfo";

// The base address of a download server: a choice up to 100 is replaced by
// the download-server setting (WindowFlag character 52) when that is chosen;
// above 100 the choice less 100 is used as it is. 1 the maker's first
// server, 3 the data service's, any other the maker's second.
std::string GetDownloadServerUrl(int choice);

// The 11-character code of a horse on the local-racing authority's pages,
// from its 10-digit pedigree registration number; empty for another text.
std::string NarLineageCode(std::string_view kettoNum);
// Opens the horse's page there in the browser.
void OpenUmaInfoWebPage(std::string_view horseKey);

// The post data of the browser window: one byte per character.
std::vector<uint8_t> StrToByteArray(std::string_view text);

// True when the system reports a network connection (the launcher asks the
// desktop; without one installed, true).
bool IsInternetConnected();

// The name of a Windows version from its numbers, as the original reports
// it ("Windows 7", "Windows 10", ...); platform 1 the 9x line, 2 NT.
std::string WindowsNameFromVersion(int major, int minor, int platform,
                                   std::string_view registryCurrentVersion,
                                   std::string_view registryProductName, uint32_t wholeVersion);
// The system's product name: on Linux the PRETTY_NAME of "/etc/os-release",
// else "Linux".
std::string GetWindowsProductName();
// "%1d/%1d/%1d" of the kernel's major and minor version and its whole
// release number ("6/1/0" for "6.1.0").
std::string WindowsVersionText();
// The Windows tests: false on every system that is not that Windows.
bool IsWindowsXP();
bool IsWindowsVista();
bool IsWindows7();
bool IsWindows8();

}  // namespace zelq
