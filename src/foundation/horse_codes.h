#pragma once
// Texts of the horse codes of the data service: sex, breed, coat colour and
// the horse-symbol marks, and the one-character name mark of a horse record
// ("$" foreign-bred, "*" foreign sire with a Japanese dam, " " otherwise).
// Texts are code page 932; a string_view result points to static storage.

#include <cstdint>
#include <string>
#include <string_view>

namespace zelq {

std::string_view SexName(std::uint8_t sexCode);     // 牡 牝 セ, else ？
std::string_view BreedShortName(char breedChar);    // サラ系..中半; empty for 1
std::string BreedName(char breedChar);              // サラブレッド..., (未設定)
std::string_view CoatColorName(std::uint8_t code);  // 栗毛 鹿毛 ...; 不明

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
