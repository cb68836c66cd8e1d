#pragma once
// Pages 5 "IPAT連動機能設定" and 8 "オッズ・買い目" of "環境設定" without their
// widgets.
//
// Page 5 edits copies of the three online-betting accounts (bets/
// ipat_accounts.h): the account in use, the agreement, each account's access
// values (stored in the secret store on OK, trimmed, only when changed),
// switches and name. Page 8 edits switches of four flag strings (the table
// below), the pairs of bet-entry items, the number of ticket areas and the
// default bet type of a new bet template.
//
// Apply: step 4 the [MAIN_WINDOW] and [PMEM] values of page 8, step 5 the
// already-voted check (0x207 with -9999 when it changed), step 8 the account
// in use (0x20C when it changed), the agreement and the accounts, step 9 the
// [ODDS_FILE] switches of page 8.

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "bets/ipat_accounts.h"
#include "foundation/flag_string.h"

namespace zelq {

class SetEnvPageCore;
class TVLM;
struct SettingsWork;

// ---- page 5

struct IpatAccountWork {
  std::array<std::string, kIpatAccessCount> Access;  // by IpatAccess, as typed
  IpatAccountSettings Settings;                       // switches and name
};

struct BetPagesWork {
  int IpatNo = 0;      // the account in use, 0-2
  bool UseIpat = false;  // the agreement
  std::array<IpatAccountWork, kIpatAccountCount> Accounts;
  FlagString PmemWindowFlag;       // [PMEM] WindowFlag
  FlagString DenmaMenuWindowFlag;  // [DENMA_MENU] WindowFlag
};

// The caption of account i's group box: "【口座&A" + "[name]" (only with a
// name) + "の設定】"; code page 932.
std::string IpatGroupCaption(int account, std::string_view name);
// Item i of "IPAT口座の選択": "口座Ａ" + " " + "[name]" (only with a name).
std::string IpatChoiceCaption(int account, std::string_view name);

// A subscriber number typed for the account: kept, and the account becomes
// an instant-PAT one when the number is above 59999999 (never the other way).
void TypeKanyuNo(BetPagesWork& w, int account, std::string_view text);

// "選択口座名の変更": asks for the name of the account in use with its current
// name ("IPAT口座名の変更"); OK keeps the answer as typed. True when answered.
bool AskIpatAccountName(BetPagesWork& w);

// ---- page 8

// A switch of page 8 and the flag string character it edits.
enum class BetOptionFlags { kMainWindow, kOddsFile, kPmem, kDenmaMenu };
struct BetOptionField {
  const char* control;
  BetOptionFlags flags;
  int position;  // from 1
  int step;      // the apply step that stores it
};
std::span<const BetOptionField> BetOptionFields();

bool BetOptionOn(SettingsWork& w, std::string_view control);
void SetBetOptionOn(SettingsWork& w, std::string_view control, bool on);

// [PMEM] WindowFlag character 13, one hexadecimal digit: bit 0 the mark, bit
// 1 the odds as items of a row entry. The other bits are kept.
inline constexpr int kPmemEntryItemsFlag = 13;
bool PmemEntryItem(const FlagString& pmem, int bit);
void SetPmemEntryItem(FlagString& pmem, int bit, bool on);

// Characters 20-21: the number of ticket areas, 4-24; any other number is 8
// (also in the copy when the dialog loads).
inline constexpr int kAreaCountMin = 4;
inline constexpr int kAreaCountMax = 24;
inline constexpr int kAreaCountDefault = 8;
int PmemAreaCount(const FlagString& pmem);
void SetPmemAreaCount(FlagString& pmem, int count);

// The default bet type of a new bet template, characters 22-24: the items
// of "買い目テンプレートの初期の券種・買い方" in menu order (a code below 0 is a
// separator line). The hundreds give the bet type, the units the way of
// buying.
struct DefKaimeItem {
  int code;
  const char* caption;  // UTF-8
  bool newColumn;       // the item starts the menu's second column
};
std::span<const DefKaimeItem> DefKaimeItems();
// The item shown for a stored code: the first item with that code; else the
// first item, and the copy's code becomes 0.
const DefKaimeItem& ShownDefKaime(FlagString& pmem);
void SetDefKaime(FlagString& pmem, int code);

// The user ticked "買い目が投票済みかどうかのチェックを行なう...": what the check
// covers, as a message.
void TellCheckBet();

// The part of pages 5 and 8 in the load and the apply.
std::unique_ptr<SetEnvPageCore> MakeBetPagesCore();

}  // namespace zelq
