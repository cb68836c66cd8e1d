#pragma once
// UmaHeader: the header panel of the horse data window (plUD) as texts,
// colours and visibility, built in one pass from the horse shown
// (ShowHorseHeader). The Qt panel only copies what it holds; the text and
// HTML outputs read the same texts.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/color.h"
#include "store/o_ud.h"

namespace zelq {

struct Denma;

// A colour the platform chooses (the panel's own, the button face).
inline constexpr Color kHeaderPlainColor = 0xFF000000u;

struct HeaderLabel {
  std::string text;
  std::string hint;
  Color color = kHeaderPlainColor;  // text
  Color back = kHeaderPlainColor;   // background
  bool visible = true;
  bool raised = false;              // a raised bevel (a check-list colour)
};

// The notice panel under the tabs (plUD1).
struct HeaderNotice {
  bool visible = false;
  Color back = 0x80FFFF;
  std::string line1, line2;
  bool line2Visible = false;
};

// Commands the header shows or hides by mode (tool buttons and menu items).
struct HeaderCommands {
  bool kijoButton = true;       // "騎乗馬"
  bool dokyuButton = true;      // "同厩馬"
  bool otherButton = true;      // "他馬"
  bool commentButton = false;   // "馬コメント編集" (at the place of "他馬")
  bool weekRace = false;        // "今週レース" and its menu item
  bool forecastComment = false; // "出馬表用の予想コメントの編集"
  bool jockeyItem = true;       // the jockey-data item
  bool todaySearch = true;      // "本日騎乗馬" .. "本日同一母父馬"
  bool odds = true;             // both odds items
  bool betMemo = true;          // "買い目記入"
  bool mark1 = true;            // "馬印1の設定"
  bool backNextPopup = true;    // "↑前の馬" / "↓次の馬" of the pop-up
  bool latest = false;          // "同馬最新": the horse's current data
  bool silks = false;           // the silks picture, "取得", "勝負服データの取得・更新"
  bool priceDetail = false;     // "詳細"
  bool externalFile = false;    // the external-file item is enabled
};

// The header's fonts of the name: "MS ゴシック" or "MS UI Gothic".
enum class HeaderNameFont : uint8_t { kFixed, kProportional };

struct UmaHeader {
  bool visible = false;  // false after a failure of the pass
  bool cardMode = false;

  // card mode
  HeaderLabel rotation;  // lbRotation; weeksLabel: "週間"
  bool weeksLabel = false;
  HeaderLabel umaNo;     // lbUNo
  HeaderLabel race;      // plRace
  HeaderLabel kisi;      // lbKisi
  HeaderLabel kinryo;    // lbKinryo

  HeaderLabel sexAge;    // lbUDSexAge
  HeaderLabel seinen;    // lbSeinen
  HeaderLabel makeDate;  // lbMakeDate
  HeaderLabel entryDate, deleteDate;
  HeaderLabel bamei;     // lbBamei
  HeaderNameFont nameFont = HeaderNameFont::kFixed;
  bool nameInSymbolPlace = false;  // offspring mode: the name takes the symbol label's place
  std::string bameiA;    // edBameiA (read-only, for copying)
  std::string memoItem, externalItem;  // menu captions with the name
  HeaderLabel owner;     // plUmanushi
  std::array<HeaderLabel, 4> ketto;  // plKettoF, plKettoM, plKettoMF, plKettoMM
  HeaderLabel breeder;   // plSeisan
  HeaderLabel sanchi, keiro;
  // plDOAll, plDOZen, plDOT, plDOD, plDOTOmo, plDODOmo
  std::array<HeaderLabel, 6> counts;
  HeaderLabel jumpCounts;     // plDOS
  HeaderLabel jumpEarnings;   // plShutokuS with its label
  HeaderLabel kigou;          // lbUmakigou
  HeaderLabel status;         // plDel
  HeaderLabel chiku;          // lbChiku; chikuCaption: "地　区"
  bool chikuCaption = false;
  HeaderLabel trainer;        // plChokyo
  int silksOwner = 0;         // the owner code of the silks picture (0 none)
  HeaderLabel price;          // lbPrice
  HeaderLabel meaning;        // edYurai
  HeaderLabel honsho, shutoku, honshoPerRun;  // plHonsho, plShutoku, plHonshoP1
  HeaderLabel mainPanel;      // colour of the main panel behind the grid
  bool tabs = false;          // the tabs and the grid rows
  HeaderNotice notice;
  HeaderCommands commands;
  // The dam panels show the check-sire types of the sire and the dam's sire
  // ("タイプ" captions, no pop-up).
  bool kettoTypeNames = false;
};

// What the pass reads beyond the horse.
struct UmaHeaderSource {
  const O_UD* horse = nullptr;
  int sourceKind = 0;          // 0 stored, 1 card, 3 offspring
  const Denma* card = nullptr; // card mode
  int cardKind = 0;
  bool jumpRace = false;       // the card's race is a jump race
  bool withList = false;       // opened with a horse list
  std::string today8;          // "yyyymmdd"
  Color gridBack = 0xDDFFFF;   // the settings' grid background
};

// The text of lbMakeDate by the processing flags (bits 1-3), else the make
// date as Date6ToJpText.
std::string MakeDateText(uint8_t procFlags, std::string_view makeDate6);
// Any of bits 1 to 3: the horse is shown in an older state.
inline bool IsOlderState(uint8_t procFlags) { return (procFlags & 0x0E) != 0; }

// "%6d万円" of a sum in thousands of yen / 10, `zero` below 1.
std::string ManYenText(int32_t thousands, int width, std::string_view zero);

// The pass. The market-price and name-meaning caches of the horse must be
// filled before (UmaDataScreen::ShowHorseHeader does).
UmaHeader BuildUmaHeader(const UmaHeaderSource& src);

// The notice under the tabs (step 28 of the pass).
HeaderNotice BuildUmaHeaderNotice(const O_UD& h, int sourceKind);

}  // namespace zelq
