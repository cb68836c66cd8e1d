/*
 * Builds the race card's default layouts as item strings and answers questions about item codes.
 * The user-tab lists and the past-run sets are each put together once, on the first request, and
 * afterwards handed out by reference from static storage. Lookups take the caller's numbering
 * (kinds from 18, sets from 1) and turn it into an array index after a range check. The master and
 * width tables are plain constants that the remaining functions expose or search.
 */
#include "screens/racecard/card/card_layout_defaults.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

#include "foundation/code_chars.h"

namespace zelq {

namespace {

// "*" entries of the defaults: fixed (flag "2").
constexpr int kFixed = 1000;

// Each entry becomes a flag character followed by the code text from IntToCode2. The fixed mark
// travels in the number itself: 73 gives "1" plus the text of 73, while F + 201 = 1201 gives "2"
// plus the text of 201. This works only while real item codes stay below 1000. No entry gets the
// hidden flag "0" here.
std::string ListOf(std::initializer_list<int> head, std::initializer_list<int> codes) {
  std::string out;
  for (std::initializer_list<int> part : {head, codes}) {
    for (int c : part) {
      out += c >= kFixed ? '2' : '1';
      out += IntToCode2(c % kFixed);
    }
  }
  return out;
}

// The array is filled by a lambda that runs on the first call only, so the returned reference
// stays valid until the program ends.
const std::array<std::string, 25>& UserDefaults() {
  static const std::array<std::string, 25> lists = [] {
    // All 25 lists start with these eight items; a change here alters the beginning of each user
    // tab's default.
    const std::initializer_list<int> h = {0, 1, 2, 57, 58, 31, 4, 5};
    const std::initializer_list<int> none = {};
    constexpr int F = kFixed;
    // The position decides the tab: entry 0 is kind 18 and entry 24 is kind 42, so a list must not
    // be inserted or moved. The two with `none`, entries 16 and 17, give kinds 34 and 35 the
    // common head alone. A code may stand in a list more than once, as 155 and 157 do, so these
    // lists can't be treated as sets of unique items.
    return std::array<std::string, 25>{
        ListOf(h, {73, 7, 74, 59, 60, 8, 10, 61, 62, 21, 30, 185, 164, F + 201}),
        ListOf(h, {73, 7, 74, 59, 60, 8, 10, 61, 62, 21, 30, 185, 164, F + 202}),
        ListOf(h, {73, 7, 74, 59, 60, 8, 10, 61, 62, 21, 30, 185, F + 187, F + 188, F + 189,
                   F + 190, F + 191, F + 192, F + 193, F + 186, F + 219}),
        ListOf(h, {73, 7, 74, 59, 60, 8, 10, 61, 62, 21, 30, 185, 164, 158, 159, 160, 161, 162,
                   163, 10, 83, 22, 23}),
        ListOf(h, {73, 7, 74, 59, 60, 8, 10, 61, 62, 21, 30, 185, F + 200}),
        ListOf(h, {7, 8, 10, 9, 6, 65, 11, 66}),
        ListOf(h, {6, 7, 8, 10, 86, 85, 8, 10, 11, 90, 89}),
        ListOf(h, {6, 7, 76, 228, 13, 17, 18, 11, 152}),
        ListOf(h, {6, 7, 8, 10, 77, 29, 9, 62, 21, 30, 63, 64, 22, 23, 83, 25, 24, 26, 27, 28, 75,
                   83}),
        ListOf(h, {185, 24, 94}),
        ListOf(h, {185, 177, 153, 178, 153, 179}),
        ListOf(h, {73, 8, 24, 185, 98, 108, 118}),
        ListOf(h, {185, 129}),
        ListOf(h, {185, 140}),
        ListOf(h, {73, 8, 24, 185, 141}),
        ListOf(h, {73, 8, 24, 185, 142}),
        ListOf(h, none),
        ListOf(h, none),
        ListOf(h, {8, 10, 61, 77, 157, 21, 30, 157, 22, 23, 157, 204, 205, 157, 206, 207, 157, 208,
                   209, 157, 63, 64, 157, 83}),
        ListOf(h, {6, 7, 8, 10, 185, 17, 19, 210, 157, 55, 56, 211, 18, 20}),
        ListOf(h, {6, 7, 8, 10, 86, 85, 88, 87, 67}),
        ListOf(h, {73, 7, 8, 10, 11, 90, 89, 92, 91, 68}),
        ListOf(h, {8, 18, 78, 79, 80, 81, 82}),
        ListOf(h, {73, 7, 74, 8, 10, 9, 21, 30, 164, 158, 159, 160, 161, 162, 163, 10, 83}),
        ListOf(h, {185, 93, 155, 94, 155, 95, 155, 96, 155, 97, 155, 98, 155, 99, 155, 100, 155,
                   101, 155, 102}),
    };
  }();
  return lists;
}

// These numbers are past-run item codes, not the runner codes used above, so 10 here is a
// different item from 10 in a tab list. Entry 0 is set 1 (A). The sets have no common head and no
// fixed entries.
const std::array<std::string, 10>& SetDefaults() {
  static const std::array<std::string, 10> sets = {
      ListOf({}, {57, 53, 37, 10, 9, 3, 22, 15, 0}),
      ListOf({}, {57, 31, 0, 3, 6, 7, 37, 11, 12, 41, 47, 18, 9, 36, 10, 24, 17, 35, 16, 21, 22,
                  23, 54}),
      ListOf({}, {0}),
      ListOf({}, {47, 10}),
      ListOf({}, {35}),
      ListOf({}, {57, 0, 2, 7, 36, 10, 15}),
      ListOf({}, {57, 0, 53, 16, 25, 10, 22, 23}),
      ListOf({}, {1, 0, 53, 11, 12, 13, 14, 9, 35, 10}),
      ListOf({}, {57, 0, 53, 10, 65, 66}),
      ListOf({}, {57, 0, 2, 11}),
  };
  return sets;
}

// The order is the one the dialog shows and is not numeric. Codes that the defaults carry as fixed
// (186 to 193, 200 to 202 and 219) are left out, so the dialog doesn't offer them. Past-run
// columns are grouped by set: 93, 103, 113, 123, 133 and 175 all repeat set 1.
constexpr int kUserMaster[] = {
    0,   1,   2,   57,  58,  213, 214, 215, 216, 217, 239, 31,  3,   152, 4,   5,   225, 218,
    32,  73,  6,   241, 7,   223, 244, 149, 33,  74,  11,  242, 224, 12,  240, 10,  8,   229,
    230, 231, 232, 77,  61,  29,  233, 234, 235, 236, 9,   62,  83,  21,  203, 30,  63,  64,
    237, 238, 22,  23,  204, 205, 206, 207, 208, 209, 26,  27,  28,  75,  25,  24,  164, 243,
    13,  227, 228, 226, 14,  246, 245, 15,  16,  143, 144, 76,  59,  17,  34,  55,  247, 248,
    18,  60,  19,  35,  56,  20,  210, 211, 78,  79,  80,  81,  82,  158, 159, 160, 161, 162,
    163, 220, 221, 222, 86,  85,  88,  87,  90,  89,  92,  91,  36,  50,  41,  49,  40,  46,
    37,  48,  39,  53,  44,  54,  45,  72,  71,  47,  38,  51,  42,  52,  43,  70,  69,  67,
    65,  68,  66,  84,  93,  103, 113, 123, 133, 175, 94,  104, 114, 124, 134, 176, 95,  105,
    115, 125, 135, 177, 96,  106, 116, 126, 136, 178, 97,  107, 117, 127, 137, 179, 98,  108,
    118, 128, 138, 180, 99,  109, 119, 129, 139, 181, 100, 110, 120, 130, 140, 182, 101, 111,
    121, 131, 141, 183, 102, 112, 122, 132, 142, 184, 145, 146, 147, 148, 150, 151, 185, 153,
    154, 155, 156, 157};

// Code 0 is a real item in this table, so it can't serve as an end mark or as "none".
constexpr int kPastRunMaster[] = {
    1,  85, 57, 31, 2,  53, 77, 3,  4,  82, 81, 0,  79, 5,  6,  7,  80, 94, 95, 42,
    37, 11, 91, 92, 12, 13, 14, 86, 87, 88, 89, 90, 28, 101, 93, 41, 8, 47, 18, 19,
    20, 96, 84, 63, 9,  36, 99, 100, 10, 64, 43, 44, 45, 38, 24, 17, 16, 15, 78, 21,
    22, 23, 25, 26, 27, 102, 32, 33, 71, 72, 73, 74, 75, 76, 34, 35, 97, 98, 54, 65,
    66, 67, 68, 69, 29, 30, 39, 40, 46, 70, 83, 48, 49, 50, 51, 52, 55, 56};

// Searched from end to end, so the order is free. A code missing here has its width neither saved
// nor read back.
constexpr int kKeptRunnerWidths[] = {13,  14,  22,  31,  32,  33,  34,  35,  46,  47,  48,  49,
                                     50,  51,  52,  53,  54,  55,  56,  59,  60,  63,  67,  68,
                                     70,  72,  73,  74,  204, 206, 208, 226, 227, 228, 237, 245,
                                     246};
// Holds bare past-run item codes; the caller takes off the 1000 before searching.
constexpr int kKeptPastRunWidths[] = {11, 16, 32, 34, 65, 66, 67, 68, 69, 71, 73, 75, 85, 91, 92, 94};

}  // namespace

// The range check must come before the subtraction, since a kind below 18 would index in front of
// the array.
const std::string& DefaultUserItemList(int kind) {
  static const std::string kNone;
  if (kind < 18 || kind > 42) return kNone;
  return UserDefaults()[kind - 18];
}

const std::string& DefaultPastRunSet(int set) {
  static const std::string kNone;
  if (set < 1 || set > 10) return kNone;
  return SetDefaults()[set - 1];
}

std::span<const int> UserTabMasterList() { return kUserMaster; }
std::span<const int> PastRunMasterList() { return kPastRunMaster; }

// Both ranges consist of blocks of ten, one code per set, so the remainder picks the set. Code 98
// gives (98 - 93) % 10 + 1 = 6, and 177 gives (177 - 165) % 10 + 1 = 3.
int PastRunSetOfItem(int code) {
  if (code >= 93 && code <= 142) return (code - 93) % 10 + 1;
  if (code >= 165 && code <= 184) return (code - 165) % 10 + 1;
  return 0;
}

// The offset of 1000 keeps the two code spaces apart: 32 is looked up as a runner item and 1032 as
// past-run item 32.
bool IsKeptWidthItem(int itemId) {
  if (itemId >= 1000) {
    return std::ranges::find(kKeptPastRunWidths, itemId - 1000) != std::end(kKeptPastRunWidths);
  }
  return std::ranges::find(kKeptRunnerWidths, itemId) != std::end(kKeptRunnerWidths);
}

}  // namespace zelq
