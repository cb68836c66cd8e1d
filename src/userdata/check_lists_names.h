/*
 * Forwards plain functions to the sire, owner and breeder lists, so that callers name the list by
 * the function and need no list object. The wrappers hold no state and add no checks: trimming,
 * limits, redraws and notices come from CheckNameList. Each call fetches its list from the
 * application state anew.
 */
#pragma once
// The check lists' routines under the names the screens call them by. The
// check-horse list's routines are members of CheckHorses() under their own
// names; the three lists of names share one class, so their names are here.

#include <string_view>

#include "userdata/check_lists_state.h"

namespace zelq {

// Check sires.
inline int FindCheckKetto(std::string_view n) { return CheckSires().Find(n); }
inline int CheckKettoType(std::string_view n) { return CheckSires().Type(n); }
inline Color CheckKettoColor(std::string_view n) { return CheckSires().ColorOf(n); }
// The default d is used when the name is unlisted or the list's colour option is off; a listed
// name otherwise gets its type's colour.
inline Color CheckKettoColorOr(std::string_view n, int d) { return CheckSires().ColorOr(n, d); }
// Two settings must be on, the broodmare flag and the sires' colour option; with either off the
// background is returned.
inline Color CheckKettoColorIfOn(std::string_view n) { return CheckSires().ColorIfOn(n); }
inline Color CheckKettoColorIfOnOr(std::string_view n, int d) {
  return CheckSires().ColorIfOnOr(n, d);
}
inline int SelectCheckKettoColor(std::string_view n, int mode) {
  return CheckSires().SelectColor(n, mode);
}
// False when the picker was cancelled or the limit refused the name. A blank name and a removal
// both give true.
inline bool ChooseCheckKettoType(std::string_view n) { return CheckSires().ChooseType(n); }
// False only at the limit; a blank name gives true although nothing is added.
inline bool RegisterCheckKetto(std::string_view n, int t) { return CheckSires().Register(n, t); }
// The grid and other screens are not told, so the caller follows a run of these with a refresh of
// its own.
inline bool AddCheckKetto(std::string_view n, int t) { return CheckSires().Add(n, t); }
// A name that is not listed causes no redraw and no notice.
inline void DeleteCheckKetto(std::string_view n) { CheckSires().Delete(n); }
inline void LoadCheckKettoList() { CheckSires().Load(); }
inline bool SaveCheckKettoList() { return CheckSires().Save(); }
// Empties the entries and the shown order only; titles, colours and the sort column stay, and the
// grid is not redrawn.
inline void ClearCheckKettoList() { CheckSires().Clear(); }
// Resets the colours along with the titles.
inline void ResetCheckKettoTitles() { CheckSires().ResetTitles(); }
inline void RefreshCheckKettoGrid() { CheckSires().RefreshGrid(); }
// Sorts even though the mode has not changed, then redraws.
inline void ResortCheckKettoList() { CheckSires().Resort(); }

// Check owners.
inline int FindCheckOwner(std::string_view n) { return CheckOwners().Find(n); }
// The 999 of an unlisted owner can be passed on to CheckTypeColor2, which answers it with the
// default d.
inline int CheckOwnerType(std::string_view n) { return CheckOwners().Type(n); }
inline Color CheckOwnerColor(std::string_view n) { return CheckOwners().ColorOf(n); }
inline Color CheckOwnerColorOr(std::string_view n, int d) { return CheckOwners().ColorOr(n, d); }
// Only asks the user; the list is left unchanged, and applying the answer is up to the caller.
inline int SelectCheckOwnerColor(std::string_view n, int mode) {
  return CheckOwners().SelectColor(n, mode);
}
inline bool ChooseCheckOwnerType(std::string_view n) { return CheckOwners().ChooseType(n); }
inline bool RegisterCheckOwner(std::string_view n, int t) { return CheckOwners().Register(n, t); }
inline bool AddCheckOwner(std::string_view n, int t) { return CheckOwners().Add(n, t); }
inline void DeleteCheckOwner(std::string_view n) { CheckOwners().Delete(n); }
inline void LoadCheckOwnerList() { CheckOwners().Load(); }
inline bool SaveCheckOwnerList() { return CheckOwners().Save(); }
inline void ClearCheckOwnerList() { CheckOwners().Clear(); }
// Types 20 and above take the grid background of that moment as a stored colour, so a later change
// of background does not reach them.
inline void ResetCheckOwnerTitles() { CheckOwners().ResetTitles(); }
inline void RefreshCheckOwnerGrid() { CheckOwners().RefreshGrid(); }
inline void ResortCheckOwnerList() { CheckOwners().Resort(); }

// Check breeders.
inline int FindCheckBreeder(std::string_view n) { return CheckBreeders().Find(n); }
inline int CheckBreederType(std::string_view n) { return CheckBreeders().Type(n); }
inline Color CheckBreederColor(std::string_view n) { return CheckBreeders().ColorOf(n); }
inline Color CheckBreederColorOr(std::string_view n, int d) {
  return CheckBreeders().ColorOr(n, d);
}
inline int SelectCheckBreederColor(std::string_view n, int mode) {
  return CheckBreeders().SelectColor(n, mode);
}
inline bool ChooseCheckBreederType(std::string_view n) { return CheckBreeders().ChooseType(n); }
// A negative type leaves a listed breeder's type as it is and sends no notice; a new breeder gets
// type 0.
inline bool RegisterCheckBreeder(std::string_view n, int t) {
  return CheckBreeders().Register(n, t);
}
inline bool AddCheckBreeder(std::string_view n, int t) { return CheckBreeders().Add(n, t); }
inline void DeleteCheckBreeder(std::string_view n) { CheckBreeders().Delete(n); }
inline void LoadCheckBreederList() { CheckBreeders().Load(); }
inline bool SaveCheckBreederList() { return CheckBreeders().Save(); }
inline void ClearCheckBreederList() { CheckBreeders().Clear(); }
inline void ResetCheckBreederTitles() { CheckBreeders().ResetTitles(); }
// Lays the grid out again, and re-sorts only for lists whose parameters ask for it.
inline void RefreshCheckBreederGrid() { CheckBreeders().RefreshGrid(); }
inline void ResortCheckBreederList() { CheckBreeders().Resort(); }

// Type colours and titles of the three lists for other screens.
inline Color CheckTypeColor(int type, int d) { return CheckSires().TypeColor(type, d); }
inline Color CheckTypeColor2(int type, int d) { return CheckOwners().TypeColor(type, d); }
inline Color CheckTypeColor3(int type, int d) { return CheckBreeders().TypeColor(type, d); }
// An untitled type 4 with the prefix "Type" reads "Type[05]"; a type outside 0-98 gives an empty
// text.
inline std::string CheckTypeName(int type, std::string_view prefix) {
  return CheckSires().TypeName(type, prefix);
}
inline std::string CheckTypeName2(int type, std::string_view prefix) {
  return CheckOwners().TypeName(type, prefix);
}
inline std::string CheckTypeName3(int type, std::string_view prefix) {
  return CheckBreeders().TypeName(type, prefix);
}

}  // namespace zelq
