#pragma once
// The keys and lists the horse data window hands to the screens around the
// horse: the dam-line key of the close relatives, the keys of today's-same
// searches, the past-race lists sent to the race search and the analyses,
// the memo-file keys, the other-runner menu of a card and the captions of
// the context menu "pmKetto". Plain values only; the window opens the
// screens (uma_data_links.cpp). Texts are code page 932.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "store/o_ud.h"

namespace zelq {

class RaceCard;

// The dam-line key (spbKinshinClick): 24 digits of the breeding numbers of
// dam, second dam and third dam, from the horse when it has dam and second
// dam, else from its horse master record, else from its offspring record
// (each read only when needed; a record of another kind gives nothing).
// Empty when none of them gives a key that is not 24 zeros.
std::string DamLineKey(const O_UD& horse, const std::function<std::string()>& readUmRecord,
                       const std::function<std::string()>& readSkRecord);

// The analysis kinds of today's-same searches by Tag 0 to 5 (jockey,
// trainer, owner, breeder, sire, broodmare sire).
inline constexpr int kTodaySameKinds[6] = {1, 3, 6, 7, 8, 10};
// The key of today's-same search `tag`: jockey and trainer short names with
// "%5.5d" of their codes (only for a code above 0), else the owner,
// breeder, sire or broodmare-sire name. Empty when there is none.
std::string TodaySameKey(const O_UD& horse, int tag);

// The central runs (racecourse 1 to 10) of the horse that pass `passes`, as
// lines of the 8-character race key (with `withUmaban` the horse number
// after it) each ended by CR LF.
std::string PastRaceLines(const O_UD& horse, const std::function<bool(const OS_UD&)>& passes,
                          bool withUmaban);

// A panel's text as a memo-file key: cut before a "(" found from the 6th
// character on (the trainer's affiliation) and trimmed.
std::string MemoKeyText(std::string_view text);
// The horse's pedigree name (kind 12): the dam's name, "の" and the
// two-digit birth year; empty without a dam's name.
std::string PedigreeName(const O_UD& horse);
// The memo and external file key of the horse name: spaces removed, at most
// 18 bytes.
std::string HorseNameKey(const O_UD& horse);

// One item of the other-runner menu (BuildOtherUmaMenu): `caption` the left
// part, `right` the popularity shown right-aligned (empty without one),
// `tag` the runner's number (its place in the card, from 1), `newColumn` set
// on every 30th item after the first (31st, 61st, ...).
struct OtherUmaItem {
  std::string caption, right;
  int tag = 0;
  bool newColumn = false;
};
std::vector<OtherUmaItem> BuildOtherUmaMenu(const RaceCard& card);

// The memo files of the header (pmOutLink): caption and key kind (Tag) of
// each name shown; the name is the memo-file key.
struct UmaOutLinkItem {
  std::string caption, name;
  int tag = 0;
};
std::vector<UmaOutLinkItem> BuildOutLinkItems(const O_UD& horse, bool cardMode);

// Tags of the header controls: the key kind of the context menu.
inline constexpr int kTagJockey = 0;
inline constexpr int kTagHorse = 1;
inline constexpr int kTagSire = 2;
inline constexpr int kTagDam = 3;
inline constexpr int kTagBroodmareSire = 4;
inline constexpr int kTagTrainer = 5;
inline constexpr int kTagOwner = 6;
inline constexpr int kTagBreeder = 7;
inline constexpr int kTagHorseKey = 8;
inline constexpr int kTagPedigreeName = 12;

// What the context menu "pmKetto" shows when opened on a control: its text
// X (GetFocusedControlText) and Tag T, whether it is the grid and the run
// row selected there. Captions are complete; an empty caption hides the
// item.
struct KettoMenuIn {
  std::string text;  // X
  int tag = 0;       // T
  bool onGrid = false;
  const OS_UD* run = nullptr;  // the grid's selected run, if any
  bool cardMode = false;
  bool checkHorse = false;
  bool extFileExists = false;     // an external file of kind T exists for the key
  bool pedigreeFileExists = false;  // ... of kind 12 for the pedigree name
  int checkListFound = -1;        // the sire, owner or breeder on its check list (-1 none)
};
struct UmaKettoMenu {
  std::string memoKey;      // the memo-file key (X cut) and its kind
  int memoKind = 0;
  std::string pedigreeName; // kind 12, on the horse name only
  std::string toSuma, copy, extraText, extraData, extraData2;
  std::string entryCheckUma;  // "チェック馬に登録する" / "チェック馬Typeを変更する"
  bool delCheckUma = false;
  std::string kettoHyo, brother, brotherX;
  std::string kisiData, kisiDlog;    // card runner's jockey
  std::string kisiData2, kisiDlog2;  // the run's jockey
  bool hanroThis = false;
  bool raceLinks = false;
  std::string raceLinkKey;  // race key, month, day, "%2.2d%4.4d" track and distance
  // The check-list items of the sire (0), broodmare sire (1), owner or
  // breeder: register when absent, remove and change type when present.
  std::string entryCheck, deleteCheck, changeCheck;
  int checkTag = 0;
  std::string chokData, chokDlog, dispOwner, dispBreeder;
  bool newColumnAtFixedCol = false;
  bool gridItems = false;
};
UmaKettoMenu BuildKettoMenu(const O_UD& horse, const KettoMenuIn& in);

}  // namespace zelq
