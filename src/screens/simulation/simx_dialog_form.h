#pragma once
// The rules of the condition dialog "馬券シミュレーション・検索条件の設定"
// without widgets: a small description of its controls (SimxControls), the
// steps between them and the two records (LoadControls, StoreControls), the
// bet page's layout by kind and style (ShowBetLayout), the check before a
// search (HasBetCondition), the race page's highlights and range labels,
// the horse-mark lists, the style menu "一覧選択▼" and the session of one
// opening. ui/simx_srsimx_window.h binds them to the widgets. Texts are code page 932.

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "screens/racelist/dlog_sr_form.h"
#include "screens/simulation/simx_conditions.h"

namespace zelq {

// ---- The race page's set lists, in page order ----
enum SimxRaceList {
  kSxClass,
  kSxSpecial,
  kSxPlace,
  kSxMonth,
  kSxBaba,
  kSxJuryo,
  kSxShubetsu,
  kSxRaceNo,
  kSxTrack,
  kSxGentei,
  kSxTenko,
  kSxRaceListCount
};
struct SimxListSpec {
  const char* name;  // the widget's object name
  std::vector<const char8_t*> items;
  int first;  // the set element of the first item
};
const std::array<SimxListSpec, kSxRaceListCount>& SimxRaceLists();

// ---- Group lists (C, D and E), in criterion order ----
enum SimxGroupList {
  kSxgNinki,
  kSxgUMark,
  kSxgUmaban,
  kSxgCKisi,
  kSxgCChok,
  kSxgIndexRank,
  kSxgSex,
  kSxgCount
};
// The items of a group list; the mark list's come from its mark set.
std::vector<std::string> SimxGroupListItems(int list);

// ---- The controls ----
// Horse A or B: the condition boxes in CondA's bit order (bit 1 first).
struct SimxHorseControls {
  std::array<bool, 7>
      cond{};  // 単勝人気範囲, 単勝オッズ範囲, 騎手, 調教師, 馬印, 指数順位範囲, 指数範囲
  std::string kisiText, chokText;
  int kisiTag = 0, chokTag = 0;  // the code remembered with the box
  std::vector<bool> marks;       // the horse-mark list, sized to its set's palette
  int selCond = 0;
  bool shown = true;
};
struct SimxGroupControls {
  int himoStyle = 0;
  std::array<std::vector<bool>, kSxgCount> lists;  // each sized to its items
  bool wakuF = false, wakuFShown = false;
  bool useOdds = false;
};
// The ranges kept outside the records while the dialog is open.
struct SimxBetRanges {
  std::array<int, 2> ninkiLow{1, 1}, ninkiHigh{18, 18};
  std::array<int, 2> oddsLow{10, 10}, oddsHigh{99999, 99999};
  std::array<int, 2> indexLow{0, 0}, indexHigh{999999, 999999};
  std::array<int, 2> indexRankLow{1, 1}, indexRankHigh{18, 18};
  std::array<int, 3> groupOddsLow{0, 0, 0}, groupOddsHigh{99999, 99999, 99999};
  int rrNinkiLow = 1, rrNinkiHigh = 1;
  int rrOddsLow = 10, rrOddsHigh = 9999999;
  int gsOddsLow = 0, gsOddsHigh = 999999;
  int rrIndexSLow = 1, rrIndexSHigh = 6;
};

// The five style lists: 0 quinella/wide/bracket, 1 win/place, 2 exacta,
// 3 trio, 4 trifecta; FoStyle is the item plus the list's base.
inline constexpr int kSimxStyleLists = 5;
int SimxStyleListOfKind(int foType);
int SimxStyleListBase(int list);
// The items of a style list in code order.
std::vector<std::string> SimxStyleListItems(int list);

struct SimxControls {
  // Race page.
  std::array<std::vector<bool>, kSxRaceListCount> raceLists;
  std::vector<bool> rmark1, rmark2;  // sized to the race-mark palette
  bool allRMark1 = false, allRMark2 = false;
  int rmark2Kind = 0;
  std::vector<CourseGroupItem> courseGroups;
  int courseGroup = 0;  // 0 "(指定無し)"
  int kyoriLow = 1000, kyoriHigh = 5000;
  int tousuKind = 0, tousuLow = 1, tousuHigh = 18;
  std::array<int, 2> oNinki{1, 2};
  std::array<int, 3> indexRankV{1, 2, 3};
  std::array<int, 2> indexRankN{1, 2};
  int indexRankO = 1, ninkiNN = 1;
  bool useTSD = false;
  int tsdLow = 0, tsdHigh = 25;
  bool useIndex = false;
  int extIndex = 0;
  // Bet page.
  int foType = 0;
  std::array<int, kSimxStyleLists> styleItems{};
  int styleList = 0;  // the visible one
  bool multi = false, multiShown = false;
  int multi3 = 3;  // "2-3着マルチ" until a record is loaded
  bool multi3Shown = false;
  std::array<SimxHorseControls, 2> horse;
  bool includeAB = false, includeABShown = false;
  bool abDouwaku = false, abDouwakuShown = false;
  std::array<SimxGroupControls, 3> groups;
  bool groupCDShown = true, groupEShown = true, cdeShown = true;
  int cdCombi = 0;
  int rrTensu = 0, rrTensuMax = 816;
  std::array<bool, 4> rrFlags{};  // odds, popularity, index sum, composite odds
  int ticketLimit = 153;          // of the bet kind
  SimxBetRanges ranges;
};

// The controls in their sizes before a record is loaded: the race-mark
// palette's count, each group's and A/B's horse-mark counts.
SimxControls MakeSimxControls(int raceMarks, const std::array<int, 5>& markCounts);

// Looks people up for the name boxes.
struct SimxPeople {
  std::function<std::string(int)> kisiName, chokName;
  std::function<int(const std::string&)> kisiCode, chokCode;
};
// The running program's: jockeys by the best match of a full-width name,
// trainers by their exact short name.
SimxPeople ProgramSimxPeople();

// Working records to controls, then ShowBetLayout.
void LoadControls(const TSrSimxRace& race, const TSrSimxBet& bet, const SimxPeople& people,
                  SimxControls& c);
// Controls to working records; the range fields of the race page are the
// entry buttons' and stay. `pushed` gets the names to push to the top of
// their boxes (kind 0 jockey, 1 trainer, for A then B).
struct SimxPushedName {
  int horse, kind;
  std::string name;
};
void StoreControls(const SimxControls& c, const SimxPeople& people, TSrSimxRace& race,
                   TSrSimxBet& bet, std::vector<SimxPushedName>* pushed = nullptr);
// The code a name box gives: the remembered tag while its name is still
// shown, else the code of the text; a code 1..99998 is taken, anything
// else (an empty box, a name not found) keeps `previous`.
int SimxPersonCode(int previous, int tag, const std::string& text,
                   const std::function<std::string(int)>& nameOf,
                   const std::function<int(const std::string&)>& codeOf, bool* found);
// The style list, the panels and the options of the chosen kind and style.
void ShowBetLayout(SimxControls& c);
// The style code of the controls (FoStyle).
int SimxControlsStyle(const SimxControls& c);
bool HasBetCondition(const SimxControls& c);

// ---- Race page highlights and labels ----
enum class SxCaption {
  kClass,
  kPlace,
  kMonth,
  kBaba,
  kJuryo,
  kShubetsu,
  kRaceNo,
  kTrack,
  kGentei,
  kTenko,
  kRMark1,
  kRMark2Kind,
  kAllRMark1,
  kAllRMark2,
  kCourseGroup,
  kKyori,
  kTousuKind,
  kONinOdds1,
  kONinOdds2,
  kIndexV1,
  kIndexV2,
  kIndexV3,
  kIndexN1,
  kIndexN2,
  kIndexO,
  kIndexNN,
  kUseTSD,
  kCount
};
// Aqua while the caption's condition narrows the races.
std::array<bool, static_cast<size_t>(SxCaption::kCount)> ShowRaceHighlights(
    const SimxControls& c, const TSrSimxRace& race);
// The race page's range labels.
struct SimxRaceLabels {
  std::array<std::string, 2> oNinOdds;  // "%3.1f～%3.1f"
  std::array<std::string, 3> indexV;    // "%1d～%1d"
  std::array<std::string, 2> indexN;    // "%1d ～ %1d 人気"
  std::string indexO;                   // "%3.1f～%3.1f"
  std::string indexNN;                  // "%1d位～%1d位"
};
SimxRaceLabels ShowIndexRaceLabels(const TSrSimxRace& race);
// The bet page's range labels: A and B, the groups' odds, the ticket filters.
struct SimxBetLabels {
  std::array<std::string, 2> ninki, odds, indexRank, index;
  std::array<std::string, 3> groupOdds;
  std::string rrOdds, rrNinki, rrIndexS, gsOdds;
};
SimxBetLabels SimxRangeLabels(const SimxBetRanges& r);

// ---- Horse-mark lists ----
// The five mark-set choices' items ("馬印%1s :%-2s") and the palette of a set.
struct SimxMarkLists {
  std::vector<std::string> setItems;
  std::array<int, 5> sets{};  // A, B, C, D, E
  std::array<std::vector<std::string>, 5> marks;
};
SimxMarkLists LoadMarkLists(const std::string& windowFlag);
// The window flag with group `g`'s (0 A .. 4 E) set replaced; false when
// the set did not change.
bool SetSimxMarkSet(std::string& windowFlag, int g, int set);

// ---- The style menu "一覧選択▼" ----
struct SimxStyleMenuItem {
  int tag;  // BetStyleCode, -1 a separator
  std::string caption;
  bool breakColumn;
};
const std::vector<SimxStyleMenuItem>& SimxStyleMenu();
// The tag the menu ticks for the controls.
int SimxStyleMenuTick(const SimxControls& c);
// A chosen tag: kind, style item, layout.
void ChooseSimxStyle(SimxControls& c, int tag);

// ---- One opening ----
inline constexpr const char8_t* kSimxNoBetText =
    u8"買い目条件(馬券の買い方)が指定されていませんので、買い目を作成できません．\r\n\r\n"
    u8"たとえば、この状態で、C馬群の数字をクリックして複数選択すると、その人気馬の\r\n"
    u8"馬連ボックスを買った結果をシミュレートできます．\r\n\r\n"
    u8"　何か条件を設定してください．";

struct SimxCondSession {
  TSrSimxRace RaceIO, Race;
  TSrSimxBet BetIO, Bet;
  SimxControls Controls;
  bool Accepted = false;

  // FormShow: the in/out pair to the working pair, then the controls.
  void Show(const SimxPeople& people);
  // "検索実行": false (the dialog stays) without a bet condition.
  bool Accept(const SimxPeople& people, std::vector<SimxPushedName>* pushed = nullptr);
};

}  // namespace zelq
