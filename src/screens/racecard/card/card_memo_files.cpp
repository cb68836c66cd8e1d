// The race card's memo and external files.
#include "screens/racecard/card/card_memo_files.h"

#include <algorithm>

#include "foundation/blank_text.h"
#include "foundation/external_files.h"
#include "foundation/race_key_text.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_utils.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/year_window.h"
#include "userdata/course_files.h"

namespace zelq {
namespace {

// Passed where a runner item's tag goes in the same ShowExternalFile argument. Those tags run from
// 0 to 7, so these two must stay outside that range.
constexpr int kExternalCourse = 9;
constexpr int kExternalRace = 10;

void* CardOwner(const RaceCard& card) { return card.view() != nullptr ? card.view()->OwnerHandle() : nullptr; }

std::string CardMmdd(const RaceCard& card) { return card.header.month + card.header.dayOfMonth; }

}  // namespace

// The tags do not follow the menu order: the second item has tag 0 and the third has tag 5, so an
// item is told by its tag and not by its position.
std::vector<OutLinkItem> OutLinkRunnerItems(const RaceCard& card, int row) {
  if (row < 1 || row > card.runnerCount || row > static_cast<int>(card.runners.size())) return {};
  const O_UD& r = card.runners[static_cast<size_t>(row - 1)];
  std::vector<OutLinkItem> items;
  // Only the caption is cut to `limit` bytes; the key stays whole for the lookup. The jockey
  // heading takes 16 bytes in code page 932, so a limit of 24 leaves 8 bytes, four full-width
  // characters, for the name.
  auto add = [&](int tag, const std::string& head, const std::string& key, int limit) {
    items.push_back({tag, LeftBytes(head + key, limit), key});
  };
  const std::string horse = StripSpaces(r.OUIndex.UXName.str() + std::string(TrimView(r.OUBamei2.view())), 18);
  items.push_back({1, "&1: " + horse, horse});
  add(0, SJ(u8"&2: 【騎手】    "), std::string(TrimBlanks(r.OUKisi.KCName.view())), 24);
  add(5, SJ(u8"&3: 【調教師】 "), std::string(TrimBlanks(r.OUChok.KCName.view())), 23);
  const std::string sire = StripSpaces(r.OUFName.view(), 36);
  const std::string dam = StripSpaces(r.OUMName.view(), 36);
  const std::string damSire = StripSpaces(r.OUMFName.view(), 36);
  items.push_back({2, SJ(u8"&4: 【種牡馬】 ") + sire, sire});
  items.push_back({3, SJ(u8"&5: 【母馬】    ") + dam, dam});
  items.push_back({4, SJ(u8"&6: 【母父馬】 ") + damSire, damSire});
  const std::string owner(TrimBlanks(r.OUOwnrName));
  const std::string breeder(TrimBlanks(r.OUBrdrName));
  items.push_back({6, SJ(u8"&7: 【馬主】    ") + owner, owner});
  items.push_back({7, SJ(u8"&8: 【生産者】 ") + breeder, breeder});
  return items;
}

// The cursor only has to stand on a runner; the file is chosen by the item alone. The caller must
// therefore pass an item built for that same row.
bool OpenRunnerMemo(RaceCard& card, const OutLinkItem& item) {
  const int row = card.currentRow;
  if (row < 1 || row > card.runnerCount || item.key.empty()) return false;
  return ShowExternalFile(item.key, "", "", item.tag, CardOwner(card), 1);
}

std::string RaceFileName(const RaceCard& card) {
  const std::string key = card.raceKey;
  const std::string heading = LeftBytes(RaceKeyText(key, 13), 10);
  // A key of fewer than 8 characters leaves out the race number.
  return StrFormat("%4.4d", FullYear(card.header.year)) + SJ(u8"年") + heading +
         (key.size() >= 8 ? PartText(key, race_key::RaceNum) : std::string()) + SJ(u8"Ｒ");
}

bool OpenRaceFile(RaceCard& card, int mode) {
  return ShowExternalFile(RaceFileName(card), "R" + card.raceKey, "", kExternalRace, CardOwner(card), mode,
                          CardMmdd(card), card.raceKey);
}

// Mode 2 answers without an owner window. The names and the kind must match those in OpenRaceFile,
// or the answer would be about another file.
bool RaceExternalFileExists(const RaceCard& card) {
  return ShowExternalFile(RaceFileName(card), "R" + card.raceKey, "", kExternalRace, nullptr, 2, CardMmdd(card),
                          card.raceKey);
}

OldCourseMemoNames OldCourseMemo(const RaceCard& card) {
  const Denma& h = card.header;
  OldCourseMemoNames n;
  // Integer division drops the last two digits: 1600 gives 16, and 1150 gives 11 just as 1100
  // does. The second name keeps the full distance: racecourse 5, flags 10 and 1600 give C0511600.
  n.name = PlaceName(h.place) + std::string(SurfaceLetter(h.courseFlags)) + StrFormat("%2.2d", h.distance / 100);
  n.second = "C" + StrFormat("%2.2d", h.place) + std::to_string(static_cast<int>(h.courseFlags)).substr(0, 1) +
             StrFormat("%4.4d", h.distance);
  return n;
}

std::string OpenCourseMemo(RaceCard& card) {
  if (OldCourseMemoLayout()) {
    const OldCourseMemoNames n = OldCourseMemo(card);
    ShowExternalFile(n.name, n.second, "", kExternalCourse, CardOwner(card), 3, {}, card.header.raceKey);
    return {};
  }
  // Racecourse 5, distance 1600 and track code 11 make the key 05160011.
  return CourseMemoFileName(StrFormat("%2.2d%4.4d%2.2d", card.header.place, card.header.distance,
                                      card.header.trackCode));
}

void OpenCardDiary(RaceCard& card) { OpenDiary(card.header.Date6(), CardOwner(card)); }

void OpenCardPlaceMemo(RaceCard& card) { OpenPlaceMemo(StrFormat("%2.2d", card.header.place), CardOwner(card)); }

}  // namespace zelq
