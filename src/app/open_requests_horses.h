#pragma once
// Open requests of the horse, horse-search and pedigree screens. A request is
// the plain data of one open-screen wrapper: a core screen model answers a
// drill-down with one, the shell hands it to the registered screen
// (screen_registry.h). `Result` is what the wrapper returns (bool: whether a
// screen was opened); `kScreen` names the screen in the "not built yet"
// message. Keys are code page 932 texts.

#include <memory>
#include <string>

#include "app/open_request_base.h"
#include "store/kc_record.h"
#include "store/o_ud.h"

namespace zelq {

class RaceCard;

// Horse data (8-character key or 10-digit registration number).
struct DispUmaDataReq { ZELQ_SCREEN(bool, u8"馬データ"); std::string horseKey; };
struct DispUmaDataForRaceReq {
  ZELQ_SCREEN(bool, u8"馬データ");
  std::string horseKey, raceKey;
  int umaban = 0;
};
// Keys joined, stepping from `position` (1..).
struct DispUmaDataInListReq {
  ZELQ_SCREEN(bool, u8"馬データ");
  std::string keys, raceKey;
  int position = 1;
};
// The opponent list "対戦馬リスト" of a horse: a copy of the horse window's
// horse (its runs newest first up to the end entry) and, when that window
// came from a race card, the card runners' keys (8 characters each, at most
// 99), copied so the list outlives the card.
struct ShowOpponentsReq {
  ZELQ_SCREEN(bool, u8"対戦馬");
  O_UD horse;
  std::string cardKeys;
};
struct DispSankuUmaReq { ZELQ_SCREEN(bool, u8"馬データ"); std::string horseKey, name; };
struct DispUmaOrSankuReq { ZELQ_SCREEN(bool, u8"馬データ"); std::string horseKey, name; };
struct DispOwnerDataReq { ZELQ_SCREEN(bool, u8"馬主データ"); int code = 0; };
struct DispBreederDataReq { ZELQ_SCREEN(bool, u8"生産者データ"); int code = 0; };
struct DispKisiDataReq { ZELQ_SCREEN(bool, u8"騎手データ"); KCRecord person; };
struct DispChokDataReq { ZELQ_SCREEN(bool, u8"調教師データ"); KCRecord person; };
// The jockey (kind 0) or trainer (kind 1) list "騎手・調教師一覧": modal for a
// pick (the pick is left in KCSelResult), or an ordinary window. `codes`
// limits it to the "%5.5d" codes it holds (empty: all); `title` is its
// caption (CKListTitle; empty: the list's own); `name` the name looked for,
// if any (a jockey looked for by name may have retired).
struct SelectCKReq {
  ZELQ_SCREEN(bool, u8"騎手・調教師一覧");
  int kind = 0;
  std::string codes, title, name;
};
struct OpenCKListReq {
  ZELQ_SCREEN(bool, u8"騎手・調教師一覧");
  int kind = 0;
  std::string codes, title, name;
};

// The sire picker "種牡馬選択": the chosen sire's breeding number, -1 when
// none was chosen (also while the picker is not built).
struct SireChoice {
  int breedingNo = -1;
  bool operator==(const SireChoice&) const = default;
};
struct SelectSireReq { ZELQ_SCREEN(SireChoice, u8"種牡馬選択"); };

// Horse search.
struct SendToSumaReq {
  ZELQ_SCREEN(bool, u8"馬検索");
  std::string keys;
  bool includeUnregistered = false;
};
// Lines of an 8-character key and a remark; the result is how many were found.
struct SendListToSumaReq {
  ZELQ_SCREEN(int, u8"馬検索");
  std::string lines;
  bool includeUnregistered = false;
};
// Lines of key or name, ",", data; true when fewer than 1000 horses.
struct DispSumaFromListReq {
  ZELQ_SCREEN(bool, u8"馬検索");
  std::string lines;
  bool includeUnregistered = false;
};
struct DispSumaModeReq { ZELQ_SCREEN(bool, u8"馬検索"); int mode = 0; std::string text; };
struct DispSumaSiblingsReq { ZELQ_SCREEN(bool, u8"馬検索"); std::string name, damLineKey; };
struct DispBrotherListReq {
  ZELQ_SCREEN(bool, u8"馬検索");
  std::string damName;
  int damNo = 0, damDamNo = 0, birthYear = 0;
};
struct DispUmaBrothersReq { ZELQ_SCREEN(bool, u8"馬検索"); std::string horseKey, name; };
struct DispOffspringOfBreedingReq {
  ZELQ_SCREEN(bool, u8"馬検索");
  std::string name;
  int breedingNo = 0, maresDamNo = 0, flag = 0, kind = 0, ageMin = -1, ageMax = -1;
};
// Offspring of several sires (or dams with `mares`).
struct DispSiresOffspringReq {
  ZELQ_SCREEN(bool, u8"馬検索");
  std::string numbers;
  bool mares = false;
  int ageMin = -1, ageMax = -1;
};
struct DispSumaOfPersonReq {
  ZELQ_SCREEN(bool, u8"馬検索");
  std::string name;
  int relation = 0, code = 0, ageMin = -1, ageMax = -1, view = 0;
};

// Horse-name search.
struct DispDumaRelationReq { ZELQ_SCREEN(bool, u8"馬名検索"); int code = 0, kind = 0; std::string name; };
struct DispDumaKinshipReq { ZELQ_SCREEN(bool, u8"馬名検索"); std::string codes; int group = 0; };
struct DispDumaByCodeReq { ZELQ_SCREEN(bool, u8"馬名検索"); int number = 0; };
// A horse name searched at once, by a match mode of the name box (2
// "完全一致") over an age range.
struct DispDumaByNameReq {
  ZELQ_SCREEN(bool, u8"馬名検索");
  std::string name;
  int matchMode = 2, ageMin = 5, ageMax = 99;
};
struct DispDumaOffspringListReq {
  ZELQ_SCREEN(bool, u8"馬名検索");
  std::string numbers;
  int digit = 0, ageMin = -1, ageMax = -1;
};

// Pedigree table and pedigree search.
struct DispKettoHyoReq { ZELQ_SCREEN(bool, u8"血統表"); std::string horseKey; };
// The card's runners; the table reads and marks the card while its life
// token lasts.
struct DispKettoHyoForRunnersReq {
  ZELQ_SCREEN(bool, u8"血統表");
  std::string keys, raceHeader;
  int n = 1;
  RaceCard* card = nullptr;
  std::weak_ptr<const char> cardAlive = {};
};
struct DispKettoHyoBySankuCodeReq { ZELQ_SCREEN(bool, u8"血統表"); std::string key, name; };
struct DispKettoHyoBySankuRecReq { ZELQ_SCREEN(bool, u8"血統表"); std::string record; };
struct DispKettoHyoByHanshokuReq { ZELQ_SCREEN(bool, u8"血統表"); std::string breedingNo; int side = 1; };
struct DispKettoHyoByNameReq { ZELQ_SCREEN(bool, u8"血統表"); std::string name; int side = 1; };
struct DispVirtualKettoHyoReq {
  ZELQ_SCREEN(bool, u8"血統表");
  std::string sire, dam, damName;
  int sireKind = 0, damKind = 0;
  bool extended = false;
};
struct DispKettoSearchListReq { ZELQ_SCREEN(bool, u8"血統検索"); std::string numbers; int kind = 0; };
struct DispKettoSearchReq {
  ZELQ_SCREEN(bool, u8"血統検索");
  int breedingNo = 0, sex = 0;
  std::string name;
  bool expandLines = false;
};
// Same sire, same dam or same breeder (`kind` 0, 1, 2).
struct DispSameParentReq {
  ZELQ_SCREEN(bool, u8"血統検索");
  int kind = 0, number = 0, side = 0;
  std::string name;
};
struct DispSankuListReq { ZELQ_SCREEN(bool, u8"産駒一覧"); int code = 0, kind = 1; std::string name; };
// The sire-line explanation of a sire (breeding code), shown modally.
struct ShowKeitoExplainReq { ZELQ_SCREEN(bool, u8"系統解説"); int sire = 0; };
// The registered-horse counts by generation, shown modally.
struct ShowUageReq { ZELQ_SCREEN(bool, u8"登録馬・世代別登録頭数一覧"); };
// The offspring list of horses given as joined 8-character keys (`kind` 1:
// the horses with a comment).
struct DispSankuListOfTextReq { ZELQ_SCREEN(bool, u8"産駒一覧"); std::string keys; int kind = 0; };
// The offspring list of a sire (kind 1) or dam (kind 2) over the ages.
struct DispSankuListAgedReq {
  ZELQ_SCREEN(bool, u8"産駒一覧");
  int code = 0, kind = 1;
  std::string name;
  int lowestAge = 0, highestAge = 0;
};
// The horses of the ages whose horse comment holds the word.
struct DispSankuListByCommentReq {
  ZELQ_SCREEN(bool, u8"産駒一覧");
  int lowestAge = 0, highestAge = 0;
  std::string word;
};
// The foals of a breeder (its name and code) over the ages.
struct DispSankuListExReq {
  ZELQ_SCREEN(bool, u8"産駒一覧");
  std::string name;
  int code = 0, lowestAge = 0, highestAge = 0;
};
// Brothers of the horses (`children` false) or children of the dams.
struct DispAllBrosReq { ZELQ_SCREEN(bool, u8"兄弟馬検索"); std::string keys; bool children = false; };

}  // namespace zelq
