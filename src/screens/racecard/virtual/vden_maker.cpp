/*
 * Keeps the maker's list of horses and changes it: adding by name, key or pasted list, editing,
 * marking, removing, sorting and weighting. Entries are addressed by their index in the vector,
 * the grid by 1-based rows, and EntryOfRow and RowOfEntry translate between them. Sorting puts the
 * vector in ascending order, and a descending view only reverses that translation. An index
 * therefore holds only until the next sort or removal. Horses and jockeys are looked up in the
 * store, and problems with typed input are told through the messenger.
 */
#include "screens/racecard/virtual/vden_maker.h"

#include <algorithm>
#include <cmath>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/cp932.h"
#include "foundation/kana_match.h"
#include "foundation/katakana_words.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_case.h"
#include "screens/racecard/virtual/vden_grid.h"

namespace zelq {
namespace {

void VdenSay(const std::string& text) { Vlm().messenger().Show(text); }

// A zeroed entry of the name, looked up by name; one not found is marked as
// not in the database.
UmaIndexEntry VdenHorseOfName(std::string_view name) {
  UmaIndexEntry e;
  e.UXName = name.substr(0, SjisBoundary(name, 18));
  if (!Vlm().FindHorseByNameDefault(e)) {
    // The entry is built afresh after a failed lookup, so nothing the lookup may have written to
    // it remains beside the name.
    e = UmaIndexEntry{};
    e.UXName = name.substr(0, SjisBoundary(name, 18));
    e.UXPtr = -1;
  }
  return e;
}

// The "_" parts the person's reading from the horse name that SortByColumn appends. A horse
// without a trainer gets the bare "_" in its place.
std::string VdenPeopleSortKey(const KCRecord& r) {
  return std::string(r.KCKana.view()) + std::string(r.KCKana2.view()) + "_";
}

}  // namespace

VdenMaker::VdenMaker() { inputs.date = Vlm().TodayDate6; }

// Replaces the horse alone; jockey, weight and mark of the entry stay.
void VdenMaker::ApplyHorseName(VirtualCardEntry& e, std::string_view name) {
  e.horse = VdenHorseOfName(name);
}

// Gives the index of the new last entry, or -1 after a message. A well-formed name that is not in
// the database is still added.
int VdenMaker::AddHorseByName(std::string_view name) {
  if (!IsUmaNameWord(name)) {
    VdenSay(SJ(u8"馬名として認識できません : ") + std::string(name));
    return -1;
  }
  if (entries.size() >= static_cast<size_t>(kVdenMaxByName)) {
    VdenSay(SJ(u8"これ以上の頭数を登録することはできません"));
    return -1;
  }
  VirtualCardEntry e;
  ApplyHorseName(e, name);
  e.jockey = InitKCRecord(-1);
  entries.push_back(e);
  return static_cast<int>(entries.size()) - 1;
}

// Unlike a name, a key that is not found adds nothing; the -1 comes without a message.
int VdenMaker::AddHorseByKey(std::string_view key) {
  VirtualCardEntry e;
  e.horse.UXCode = key.substr(0, 8);
  if (Vlm().FindHorseByPedigreeNo(e.horse) < 0) return -1;
  e.jockey = InitKCRecord(-1);
  entries.push_back(e);
  return static_cast<int>(entries.size()) - 1;
}

void VdenMaker::AddHorsesFromList(const std::vector<std::string>& lines) {
  auto full = [this] { return entries.size() > static_cast<size_t>(kVdenListStop); };
  for (const std::string& line : lines) {
    if (full()) break;
    // A line of exactly eight characters with a positive number is taken as a horse key, not
    // searched for a name.
    if (line.size() == 8 && StrToIntZ(line) > 0) {
      AddHorseByKey(line);
      continue;
    }
    // The first katakana run that makes a horse name; the rest of the line
    // is passed over.
    size_t i = 0;
    while (i < line.size()) {
      // 0x83 is the Shift_JIS lead byte of full-width katakana. Other characters are stepped over
      // whole, so a second byte of that value is not mistaken for a lead byte.
      if (ByteAt(line, i) != 0x83) {
        i += SjisCharLen(line, i);
        continue;
      }
      size_t end = i;
      while (end + 1 < line.size() && IsKatakanaChar(ByteAt(line, end), ByteAt(line, end + 1))) {
        end += 2;
      }
      // Some characters led by 0x83 are not katakana; without this step the loop would stand still
      // on them.
      if (end == i) {
        i += SjisCharLen(line, i);
        continue;
      }
      const std::string_view run(line.data() + i, end - i);
      // 4 to 18 bytes are two to nine characters, the most that VdenHorseOfName keeps. A run that
      // fails is skipped and the search goes on behind it.
      if (run.size() > 3 && run.size() < 19 && IsUmaNameWord(run)) {
        AddHorseByName(run);
        break;
      }
      i = end;
    }
  }
}

// Follows the order of the vector, so a descending view does not reverse the card. Weights stay in
// tenths and are clamped to fit 16 bits.
std::vector<CardMakerHorse> VdenMaker::CardHorses() const {
  std::vector<CardMakerHorse> out;
  out.reserve(entries.size());
  for (const VirtualCardEntry& e : entries) {
    CardMakerHorse h;
    h.umaKey = e.horse.UXCode.str();
    h.name = e.horse.UXName.str();
    h.futan = static_cast<uint16_t>(std::clamp(e.weight, 0, 65535));
    h.kisi = e.jockey;
    out.push_back(std::move(h));
  }
  return out;
}

int VdenMaker::EntryOfRow(int row) const {
  const int n = static_cast<int>(entries.size());
  if (row < 1 || row > n) return -1;
  // With five horses in descending order, row 1 is entry 4 and row 5 is entry 0; RowOfEntry is the
  // exact inverse.
  return ascending ? row - 1 : n - row;
}

int VdenMaker::RowOfEntry(int index) const {
  const int n = static_cast<int>(entries.size());
  if (index < 0 || index >= n) return 0;
  return ascending ? index + 1 : n - index;
}

void VdenMaker::SortByColumn(int column) {
  if (entries.empty() || column < 0 || column > 5) return;
  // Choosing the same column again only turns the view round and leaves the vector alone. Column 0
  // sorts anew each time, since marks may have changed since.
  if (column == sortColumn && column != 0) {
    ascending = !ascending;
    return;
  }
  sortColumn = column;
  ascending = true;
  TVLM& v = Vlm();
  std::vector<std::pair<std::string, VirtualCardEntry>> keyed;
  keyed.reserve(entries.size());
  for (const VirtualCardEntry& e : entries) {
    const std::string name = e.horse.UXName.str();
    std::string key;
    switch (column) {
      case kVdenNo:
        // "0" before "1" brings marked horses to the front, by name within both groups.
        key = (e.marked() ? "0" : "1") + name;
        break;
      case kVdenHorse:
        key = name;
        break;
      case kVdenAge:
        key = std::string(e.horse.UXCode.view().substr(0, 2)) + name;
        break;
      case kVdenJockey:
        key = VdenPeopleSortKey(e.jockey) + name;
        break;
      case kVdenWeight:
        // Padding to four places makes the text order that of the numbers: " 550" comes before
        // "1000".
        key = StrFormat("%4d", e.weight) + name;
        break;
      default:
        key = (e.horse.UXChokCode != 0 ? VdenPeopleSortKey(v.GetChok(e.horse.UXChokCode))
                                       : std::string("_")) +
              name;
        break;
    }
    keyed.emplace_back(std::move(key), e);
  }
  // Keys are made once per entry, so the store is not asked during comparisons. Equal keys keep
  // their earlier order.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
    return CompareTextCI(a.first, b.first) < 0;
  });
  for (size_t i = 0; i < keyed.size(); ++i) entries[i] = keyed[i].second;
}

int VdenMaker::MarkedCount() const {
  return static_cast<int>(
      std::count_if(entries.begin(), entries.end(), [](const auto& e) { return e.marked(); }));
}

void VdenMaker::ToggleMark(int index) {
  if (index >= 0 && index < static_cast<int>(entries.size())) entries[static_cast<size_t>(index)].mark ^= 1u;
}

void VdenMaker::ClearAllMarks() {
  for (VirtualCardEntry& e : entries) e.mark = 0;
}

// Later entries move down by one, so indexes above the removed one no longer fit.
void VdenMaker::RemoveEntry(int index) {
  if (index >= 0 && index < static_cast<int>(entries.size())) entries.erase(entries.begin() + index);
}

void VdenMaker::RemoveAll() { entries.clear(); }

void VdenMaker::RemoveMarked() {
  std::erase_if(entries, [](const VirtualCardEntry& e) { return e.marked(); });
}

// Sets one weight for all horses; with tag 1, those of sex 2 get 2 kg less. Typed "57" gives 570,
// and 550 for them. All checks come before the loop, so a refused text leaves every weight alone.
bool VdenMaker::SetAllWeights(int tag, std::string_view typed) {
  const std::string text(TrimBlanks(typed));
  if (text.empty()) return false;
  // A text that is no number changes nothing, as a value out of range does.
  const bool point = text.find('.') != std::string::npos;
  if (text.find_first_not_of("0123456789.") != std::string::npos ||
      std::count(text.begin(), text.end(), '.') > 1 || text == ".") {
    return false;
  }
  // Rounding keeps a product just under a whole tenth from losing one. Without a point, the cap
  // before the multiplication prevents overflow, and the capped value still fails the range check.
  const int value = point ? static_cast<int>(std::lrint(StrToFloatZ(text) * 10.0))
                          : static_cast<int>(std::min<int64_t>(StrToInt64Z(text), 100000) * 10);
  if (value < 0 || value > 999) return false;
  for (VirtualCardEntry& e : entries) {
    e.weight = tag == 1 && e.horse.UXSex == 2 ? value - 20 : value;
  }
  return true;
}

int VdenMaker::EnterHorse(int index, std::string_view name, std::string_view jockeyText,
                          int jockeyCode, std::string_view weightText) {
  const std::string clean = NormalizeKanaText(StripSpaces(name, 255));
  if (!IsUmaNameWord(clean)) {
    VdenSay("[" + clean + SJ(u8"]は馬名として認識できません") + "\r\n" +
            SJ(u8"馬名を入力しなおして下さい"));
    return -1;
  }
  if (index >= 0 && index < static_cast<int>(entries.size())) {
    ApplyHorseName(entries[static_cast<size_t>(index)], clean);
  } else {
    index = AddHorseByName(clean);
    if (index < 0) return -1;
  }
  // Taken only after AddHorseByName, whose push_back may move the entries and leave an earlier
  // reference dangling.
  VirtualCardEntry& e = entries[static_cast<size_t>(index)];
  TVLM& v = Vlm();
  const std::string jockey(TrimBlanks(jockeyText));
  // A positive code wins over the text. Without one, the name is looked up only if it differs from
  // the present jockey's.
  if (!jockey.empty() && jockeyCode > 0) {
    e.jockey = v.GetKisi(jockeyCode);
  } else if (!jockey.empty() && jockey != TrimBlanks(e.jockey.KCName.view())) {
    // A name typed over the horse's jockey replaces it.
    e.jockey = v.GetKisiByName(jockey);
  }
  // Blank text resets only a jockey without a positive code; one with a code stays.
  if (e.jockey.KCCode <= 0 && jockey.empty()) e.jockey = InitKCRecord(-1);
  // Only digits count, so "55.0" becomes 550, already in tenths. No digits give 0, and larger
  // numbers stop at 9999.
  std::string digits;
  for (char c : weightText) {
    if (c >= '0' && c <= '9') digits += c;
  }
  e.weight = digits.empty() ? 0 : static_cast<int32_t>(std::min<int64_t>(StrToInt64Z(digits), 9999));
  return index;
}

std::string VdenMaker::CountText() const {
  return SJ(u8" 計 ") + std::to_string(entries.size()) + SJ(u8" 頭 / ﾏｰｸ数 ") +
         std::to_string(MarkedCount());
}

std::string VdenMaker::SortText() const {
  if (entries.empty()) return {};
  // A sort column outside 0 to 5 means that no sort has been chosen, and the text says reading
  // order.
  if (sortColumn < 0 || sortColumn > 5) return SJ(u8" ソート状態:無し(読み込み順)");
  static const char8_t* const kNames[] = {u8"ﾏｰｸ馬名", u8"馬名", u8"年齢", u8"騎手名", u8"斤量", u8"調教師名"};
  return SJ(u8" ソート状態:") + detail::SjisFromU8(kNames[sortColumn]) + SJ(u8"順(") +
         (ascending ? SJ(u8"昇順)") : SJ(u8"降順)"));
}

// Two digits, from the start of the typed date, or from today's when fewer than two characters are
// typed.
std::string VdenMaker::RaceYear() const {
  const std::string date(TrimBlanks(inputs.date));
  return date.size() >= 2 ? date.substr(0, 2) : Vlm().TodayDate6.substr(0, 2);
}

void VdenMaker::ResetForParse() {
  inputs = VdenInputs{};
  inputs.date = Vlm().TodayDate6;
  // -1 marks a choice as unset, so a field absent from the text stays unset and is written back as
  // an empty value. The date alone falls back to today.
  inputs.meeting = inputs.place = inputs.day = inputs.raceNo = -1;
  inputs.age = inputs.cls = inputs.restriction = inputs.weightType = inputs.track = -1;
  inputs.distance = 0;
  entries.clear();
}

}  // namespace zelq
