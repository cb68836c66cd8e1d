#pragma once
// Texts of the horse codes of the data service: sex, breed, coat colour and
// the horse-symbol marks, and the one-character name mark of a horse record
// ("$" foreign-bred, "*" foreign sire with a Japanese dam, " " otherwise).
// Texts are code page 932; a string_view result points to static storage.

#include <cstdint>
#include <string>
#include <string_view>

namespace zelq {

// The sex codes (code table 2202).
enum HorseSexCode : std::uint8_t { kSexMale = 1, kSexFemale = 2, kSexGelding = 3 };

std::string_view SexName(std::uint8_t sexCode);     // 牡 牝 セ, else ？
std::string_view BreedShortName(char breedChar);    // サラ系..中半; empty for 1
std::string BreedName(char breedChar);              // サラブレッド..., (未設定)
std::string_view CoatColorName(std::uint8_t code);  // 栗毛 鹿毛 ...; 不明

// The horse-symbol codes (code table 2204) by their marks: Chu (抽), Chi (地),
// Gai (外), Fu (父), Ichi (市), Sho (招); Br for a bracketed mark ("[地]").
// clang-format off
enum UmaSymbolCode : std::uint8_t {
  kUmaSymbolNone = 0, kUmaSymbolChu = 1, kUmaSymbolBrChu = 2, kUmaSymbolFu = 3, kUmaSymbolIchi = 4,
  kUmaSymbolChi = 5, kUmaSymbolGai = 6, kUmaSymbolFuChu = 7, kUmaSymbolFuIchi = 8, kUmaSymbolFuChi = 9,
  kUmaSymbolIchiChi = 10, kUmaSymbolGaiChi = 11, kUmaSymbolFuIchiChi = 12, kUmaSymbolSho = 15,
  kUmaSymbolShoGai = 16, kUmaSymbolShoFu = 17, kUmaSymbolShoIchi = 18, kUmaSymbolShoFuIchi = 19,
  kUmaSymbolFuGai = 20, kUmaSymbolBrChi = 21, kUmaSymbolGaiBrChi = 22, kUmaSymbolFuBrChi = 23,
  kUmaSymbolIchiBrChi = 24, kUmaSymbolFuIchiBrChi = 25, kUmaSymbolBrGai = 26, kUmaSymbolFuBrGai = 27,
  kUmaSymbolFuGaiChi = 40, kUmaSymbolFuGaiBrChi = 41,
};
// clang-format on

// "(招)(父)(市)..." marks of a horse-symbol code; empty for codes without one.
std::string UmaSymbolMarks(std::uint8_t symbolCode);
// True for the symbol codes that mark a foreign-bred horse ("(外)" or "[外]").
bool IsForeignBredSymbol(std::uint8_t symbolCode);

// On a horse record (UM): foreign-bred by its symbol code at offsets 198-199;
// false for a record shorter than 200 bytes.
bool IsForeignBredUmaRecord(std::string_view umaRecord);
// Not foreign-bred, the sire's name (offset 212) begins with a letter and the
// dam's name (offset 256) does not. A byte beyond the record counts as no
// letter.
bool NeedsStarMark(std::string_view umaRecord);
// '$' foreign-bred, '*' NeedsStarMark, else ' '.
char UmaRecordNameMark(std::string_view umaRecord);

}  // namespace zelq
