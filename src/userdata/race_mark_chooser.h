#pragma once
// The rules of the race-mark chooser "レース印の選択" without its window: the
// list of the user's race marks ([MARK] RaceMarks, 4 bytes each, with one
// colour character each in RaceMarkColors), the mark typed in the dialog
// (RaceMarkTemp: "0", colour character, 4-byte text) and where the dialog
// goes on the screen. Changes go straight into the settings of the running
// state and survive a cancelled dialog. Texts are code page 932.

#include <string>
#include <string_view>
#include <vector>

namespace zelq {

// What the chooser answers: an index of the list, or one of these.
inline constexpr int kChooserCancelled = -1;
inline constexpr int kChooserTypedMark = 99998;
inline constexpr int kChooserNoMark = 99999;
// The colour codes the typed mark may take.
inline constexpr int kChooserColourCount = 32;

// The marks of the list, 4 bytes each; empty when RaceMarks has under 4 bytes.
std::vector<std::string> RaceMarkChoices();
// The colour code of mark `index`: its RaceMarkColors character, code 0
// when the character is missing.
int RaceMarkChoiceColour(int index);

// The text (characters 3-6) and colour code (character 2) of the typed mark.
std::string TypedRaceMarkText();
int TypedRaceMarkColour();
// A typed entry becomes the text of the typed mark: cut to 4 bytes without
// splitting a double-byte character (a split one gives way to a blank). A
// blank entry changes nothing and gives false.
bool EnterTypedRaceMark(std::string_view entry);
// The typed mark takes colour code `code` (0..31).
void SetTypedRaceMarkColour(int code);

enum class AddTypedResult { kNothing, kDuplicate, kAdded };
// Appends the typed mark to the list. Nothing for a blank text or a colour
// character that is neither "0"-"9" nor "A"-"Z"; a mark of the same text and
// colour already listed shows "同じ内容の印がすでに存在します".
AddTypedResult AddTypedRaceMarkToList();

// The race mark of a chooser answer: "0" + colour character + text of a
// listed mark, six blanks for no mark, the typed mark, or empty for a cancel
// (and for an index the list does not hold).
std::string RaceMarkOfChoice(int code);

// The chooser's place: a requested left or top edge (or centring), then kept
// inside the available area of its screen with its bottom 36 pixels above
// that area's bottom edge.
struct ChooserArea {
  int left = 0, top = 0, width = 0, height = 0;
};
struct ChooserPlace {
  int left = 0, top = 0;
};
ChooserPlace PlaceRaceMarkChooser(const ChooserArea& screen, int width, int height,
                                  bool leftAsked, int left, bool topAsked, int top);

}  // namespace zelq
