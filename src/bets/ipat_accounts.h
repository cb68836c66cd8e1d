#pragma once
// The online-betting accounts A, B and C. [IPAT] of "ZELQ.INI" keeps the
// account in use (`IpatNo`), the user's agreement (`UseIpat`) and each
// account's switches and name; the four access values of an account
// (INET-ID, subscriber number, P-ARS number, PIN) live in the secret store
// (secret_store.h) and never in the settings file.

#include <string>
#include <string_view>

namespace zelq {

inline constexpr int kIpatAccountCount = 3;

// The access values of an account, each under a key of its own in the
// secret store. The settings page edits the first kIpatAccessCount; the
// access ID is kept too (the voting pages do not use it) and edited by the
// developer menu.
enum class IpatAccess { kInetId, kKanyuNo, kParsNo, kPin, kAccessId };
inline constexpr int kIpatAccessCount = 4;
inline constexpr int kIpatStoredValueCount = 5;
// The values an older settings file held in the clear: INET-ID, subscriber
// and P-ARS numbers, access ID.
inline constexpr IpatAccess kIpatClearValues[] = {IpatAccess::kInetId, IpatAccess::kKanyuNo,
                                                  IpatAccess::kParsNo, IpatAccess::kAccessId};
inline constexpr int kIpatClearValueCount = 4;

// [IPAT] `IpatIsSokuPat`, `IpatUsePayz`, `IpatUseDoujyo` (and "2", "3") and
// `IpatAccountNameA`-`C`. A missing `IpatUsePayz` of A or B is on unless the
// account is an instant-PAT one; C's is off, as is its menu switch.
struct IpatAccountSettings {
  int IsSokuPat = 0;  // 即PAT口座
  int UsePayz = 0;    // ペイジー入金を利用
  int UseDoujyo = 0;  // 馬券道場メニューを表示
  std::string Name;   // code page 932, as typed
};
IpatAccountSettings DefaultIpatAccount(int account);

// `TVLM.IpatAccountName`: kind 2 "口座Ａ" ("Ｂ", "Ｃ"); kinds 0, 1 and 3 the
// account's name cut to 4 bytes, kinds 0 and 1 led by the letter and ":",
// kind 0 the kind-2 text when the account has no name (the others an empty
// text); for an account that is none of the three "不明:" and the number,
// kind 2 "口座" + the number + "?".
std::string IpatAccountName(int account, int kind);

// A subscriber number that makes its account an instant-PAT one: all digits
// and above 59999999.
bool IsSokuPatKanyuNo(std::string_view kanyuNo);

}  // namespace zelq
