#pragma once
// Racecourse codes as names, letters and other numberings.
//
// A racecourse code is two characters: "01" to "10" the ten central
// racecourses, "30" to "61" local racecourses, and a capital letter with a
// digit an overseas country of the data service's country table. All texts
// are code page 932; names are four bytes and letters two bytes wide.

#include <cstdint>
#include <string>
#include <string_view>

namespace zelq {

// Four-byte name of a central racecourse 1-10; "不明" for any other number.
std::string PlaceName(int code);
// Two-byte letter of a central racecourse 1-10; "？" for any other number.
std::string PlaceLetter(int code);

// True for a code of the tables above: "01" to "10", a local racecourse of
// "30" to "61" that has a name, or a letter and a digit of a country that
// has one. "00", unused numbers and anything else are false.
bool IsKnownPlaceCode(std::string_view code);

// Four-byte name of any racecourse code (local courses and countries too);
// "不明" for an unknown code, "----" for an unused cell.
std::string PlaceCodeName(std::string_view code);
// PlaceCodeName with the full name where four bytes cut it.
std::string PlaceCodeFullName(std::string_view code);
// Two-byte letter of any racecourse code; "？" when it has none.
std::string PlaceCodeLetter(std::string_view code);

// The second two-digit course numbering of output-name templates; empty when
// the code has none.
std::string AltPlaceCode(std::string_view code);
// Course number of the local-racing authority's public race pages, 0 outside
// the codes 30 to 61.
int LocalRacingSiteCodeAll(std::string_view code);
// The same numbering for the local courses still racing; 0 for the others.
uint8_t LocalRacingSiteCode(std::string_view code);

// Sort weight 0..10 of a race key by its racecourse (東京 9 ... 小倉 0, any
// other 10); 0 for keys shorter than two characters.
int PlaceSortWeight(std::string_view raceKey);

}  // namespace zelq
