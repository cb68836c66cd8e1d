#pragma once
// The settings that shape the newspaper-style PDF card. They live in the
// main window's switch text ([MAIN_WINDOW] WindowFlag), are edited on the
// settings dialog's newspaper page and only read here.

#include <array>
#include <string>

#include "foundation/flag_string.h"

namespace zelq {

// Characters of [MAIN_WINDOW] WindowFlag.
inline constexpr int kPdfColorFlag = 54;         // colour (else black on white)
inline constexpr int kPdfRunModeFlag = 55;       // digit: layout of the past runs
inline constexpr int kPdfCheckHorseFlag = 56;
inline constexpr int kPdfZiFlag = 57;
inline constexpr int kPdfCheckSireFlag = 58;
inline constexpr int kPdfRunItemFlag = 59;       // digit: extra items of a past run
inline constexpr int kPdfMiningFlag = 60;
inline constexpr int kPdfRaceMarkFlag = 61;
inline constexpr int kPdfRunColoringFlag = 62;   // digit
inline constexpr int kPdfCheckJockeyFlag = 63;
inline constexpr int kPdfCheckTrainerFlag = 64;
inline constexpr int kPdfVirtualNumberFlag = 65;
inline constexpr int kPdfHorseMarkFlag = 66;
inline constexpr int kPdfScreenTimeColorFlag = 68;
inline constexpr int kPdfHorseMark6Flag = 93;
inline constexpr int kPdfTrackInOutFlag = 101;
inline constexpr int kPdfCheckOwnerFlag = 104;
inline constexpr int kPdfMatchMiningFlag = 120;
inline constexpr std::array<int, 4> kPdfExtIndexFlags{67, 99, 100, 121};


// The extra items of a past run, by the digit the settings store.
// clang-format off
enum PdfRunItem : int {
  kPdfRunWinner = 0, kPdfRunRaceMarkPci = 1, kPdfRunRaceMarkHorseMark1 = 2, kPdfRunHorseMarks123 = 3,
  kPdfRunRaceMarks123 = 4, kPdfRunRaceMarks12Margin = 5, kPdfRunExtIndexHorseMark1 = 6,
  kPdfRunRaceMarkExtIndex = 7,
};
// clang-format on

struct PdfCardSettings {
  bool color = true;
  // How the past runs stand: in columns or one line each, newest or oldest
  // first; the VLX modes put three lines under a line of VLX values.
  enum RunMode : int {
    kRunColumnsNewest = 0, kRunColumnsOldest = 1, kRunLinesNewest = 2, kRunLinesOldest = 3,
    kRunVlxNewest = 4, kRunVlxOldest = 5,
  };
  int runMode = kRunColumnsNewest;
  bool checkHorse = true;     // the check-horse type label
  bool raceMarks = true;      // this race's marks in the header
  bool zi = true;
  bool mining = false;
  bool matchMining = false;
  bool horseMarks = true;     // horse marks 1-3 ...
  bool horseMarks6 = false;   // ... or 1-6
  std::array<bool, 4> extIndex{};
  bool checkSires = false;    // the pedigree block with check-sire types
  bool checkOwner = false;
  int runItem = 0;            // PdfRunItem: the extra items of a past run
  enum RunColoring : int { kColourNone = 0, kColourByFinish = 1, kColourByStyle = 2 };
  int runColoring = kColourByFinish;
  bool checkJockey = false;
  bool checkTrainer = false;
  bool virtualNumbers = false;  // horse numbers on a card without frames
  bool screenTimeColors = false;
  bool trackInOut = false;

  bool OneLine() const { return runMode >= 2; }
  bool WithVlx() const { return runMode == 4 || runMode == 5; }
  bool NewestFirst() const { return runMode % 2 == 0; }
};

PdfCardSettings PdfCardSettingsOf(const FlagString& mainFlags);
// The settings of the program's main window.
PdfCardSettings CurrentPdfCardSettings();

// The options text of a document ("形式[COLOR][BOX:...NEW][R印]..."),
// trimmed.
std::string PdfCardOptionsText(const PdfCardSettings& s);

}  // namespace zelq
