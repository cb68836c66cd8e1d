#pragma once
// Windows made ahead while the program is idle (as it warms up, and a moment
// after a window of the kind closes), so that the next window of a kind
// opened in a workspace takes one instead of making its widgets and its
// menus' items while the user waits. A spare is made exactly as a new window
// of its kind is made, and it is taken only while everything a window reads
// as it is made is what it was then (WindowMakingStamp): a setting changed
// meanwhile, or any refresh broadcast, sends it away and the window is made
// anew. Until it is taken a spare hears no broadcast and has no place in the
// workspace; it is deleted with the workspace.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/tvlm.h"

class QMdiArea;
class QWidget;

namespace zelq {

// A kind of window kept spare, one of each kind per workspace.
struct SpareWindowKind {
  const char* name = "";
  // A new window, no parent, as its opening makes it.
  std::function<QWidget*()> make;
  // What a spare must not do until it is taken (hear the refresh broadcast,
  // keep its state in the settings at its end), undone as it is taken.
  std::function<void(QWidget*)> setAside, takeUp;
  // Settings ("SECTION/Key") besides kReadByNoMaking that the making does
  // not read and that other windows complete as they first open or close:
  // left out of its stamp, so that those first windows do not send it away.
  std::vector<std::string> unread;
  // Settings of kReadByNoMaking that this kind's making does read: kept in
  // its stamp.
  std::vector<std::string> read;
};

// The kind of window W (made by `new W`), whose part `hears()` is what the
// refresh broadcast reaches; `keepsSettings`, when W writes its state into
// the settings at its end, turns that off while the window is a spare.
template <class W, class Receiver>
SpareWindowKind SpareKindOf(const char* name, Receiver& (W::*hears)(),
                            std::vector<std::string> unread,
                            void (W::*keepsSettings)(bool) = nullptr) {
  auto spare = [hears, keepsSettings](QWidget* w, bool taken) {
    W* window = static_cast<W*>(w);
    if (taken) {
      Shared().receivers().Add(&(window->*hears)());
    } else {
      Shared().receivers().Remove(&(window->*hears)());
    }
    if (keepsSettings != nullptr) (window->*keepsSettings)(taken);
  };
  return {name, [] { return new W; }, [spare](QWidget* w) { spare(w, false); },
          [spare](QWidget* w) { spare(w, true); }, std::move(unread)};
}

// Settings that no window's making reads but the race-day menu's and that
// windows write as they first open or close with settings that lack them:
// the race-day menu's hidden columns (completed as it opens) and the
// results window's size (read only as a results window is placed, after
// its making). They are left out of every stamp but the race-day menu's
// (its `read`), so that a spare outlives those writes.
inline constexpr const char* kReadByNoMaking[] = {"DENMA_MENU/HideFlag", "DENMA_MENU/HideFlag2",
                                                  "SEISEKI/WindowWidth", "SEISEKI/WindowHeight"};
// The odds window's hidden box items, completed as the first odds window
// closes: read by the odds window's making alone.
inline constexpr const char* kOddsHiddenBoxItems = "ODDS_FILE/BoxHideFlag";

// The spare of `kind` in `area` taken out, or nullptr when there is none or
// it no longer answers the settings (then it is deleted).
QWidget* TakeSpareWindow(QMdiArea* area, const SpareWindowKind& kind);

// Makes a spare of `kind` for `area` now, unless it has one.
void MakeSpareWindow(QMdiArea* area, const SpareWindowKind& kind);

// Makes a spare of `kind` for `area` once `window`, opened in it, has closed
// and the program has been idle a moment.
void MakeSpareWindowAfter(QMdiArea* area, const SpareWindowKind& kind, QWidget* window);

// What a window of `kind` reads as it is made: the value of every setting
// but kReadByNoMaking and its unread ones, the day, the modes and the
// fonts. Windows of a kind made under equal stamps are equal.
std::string WindowMakingStamp(const SpareWindowKind& kind);

}  // namespace zelq
