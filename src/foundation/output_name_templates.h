#pragma once
// Output-file name templates: names the user types with macros, such as
// "%Y3%M1%D1_%P4%R1.txt" for an output of one race or "%FD/TXT/%UN1.csv" for
// one horse. A macro is "%" followed by letters and a digit, matched without
// ASCII case; text that is no known macro, and a macro whose data is missing,
// stays as typed. "%FD" is the data folder and "%FP" the program folder
// (both without a final "/").
//
// Every other macro value comes from the data (race keys, names, codes) and
// passes a value rule before it goes in. The default rule is the file-name
// rule (SafePathComponent), so a value holding "/", ".." or a control
// character can never make the name leave its folder; an empty value stays
// empty. The "/" that %UC3 and %TR3 put between their digit groups is part
// of the macro, not of a value. A caller that builds something other than a
// file name (a link address) passes its own rule, such as an encoder.

#include <cstdint>
#include <string>
#include <string_view>

namespace zelq {

// Turns one macro value into what the template gets.
using MacroValueRule = std::string (*)(std::string_view value);
// The file-name rule: SafePathComponent of a non-empty value; empty stays.
std::string SafeMacroValue(std::string_view value);

// The race macros of a race key (racecourse code, two-digit year, meeting
// number and day as code characters, race number), the race's "mmdd", its
// track code and distance (0 when the caller has none):
//   %Y1..%Y4 year, %M1..%M4 month, %D1..%D3 day, %K1..%K4 meeting number,
//   %N1..%N5 day of the meeting, %R1..%R3 race number, %P1..%P9 %PA..%PC %PN
//   racecourse and area, %H1 %H2 half of the year, %W1 racing week, %W5
//   weekday, %TC track code, %KY distance.
// A blank race key leaves everything but %FD and %FP as typed.
std::string OutputFileNameTemplate(std::string_view tmpl, std::string_view raceKey,
                                   std::string_view mmdd, int trackCode, int distance,
                                   MacroValueRule rule = SafeMacroValue);

// What the horse macros read of one horse (the screens fill it from their
// horse row; store/uma_name_template.h does it for an O_UD).
struct UmaTemplateData {
  std::string UXCode;      // 8-character horse key
  std::string UXName;      // first 18 bytes of the name
  std::string OUBamei2;    // bytes 19-36 of the name
  std::string OUBameiEng;  // name in Latin letters, "(JPN)" and all
  uint8_t UXSex = 0;
  int32_t ChokCode = 0;    // trainer: KCCode, KCName, KCArea
  std::string ChokName;
  uint8_t ChokArea = 0;
  std::string OUFName, OUMName, OUMFName, OUMMName;  // sire, dam, dam's sire, second dam
  int32_t UXKtF1Code = 0, UXKtM1Code = 0, OUMFCode = 0, UXKtM2Code = 0;
  std::string OUBrdrName, OUOwnrName;
  int32_t UXBrdrCode = 0, UXOwnrCode = 0;
};

// The horse macros: %DT %UN1..%UN3 name, %UC1..%UC3 registration number and
// key, %UY1..%UY3 birth year, %US1 %US2 sex, %TR1..%TR3 %TS1 %TS2 trainer,
// %FA1/2 sire, %MO1/2 dam, %BM1/2 dam's sire, %MM1/2 second dam, %BR1/2
// breeder, %OW1/2 owner (1 the name, 2 the code).
std::string UmaOutputFileNameTemplate(std::string_view tmpl, const UmaTemplateData& horse,
                                      MacroValueRule rule = SafeMacroValue);

// The characters of the trimmed text after its last "/", ":" or "\" (the
// whole trimmed text when there is none): the file name of a download
// address.
std::string LastPathPart(std::string_view text);

}  // namespace zelq
