/*
 * Edits betting options on a working copy and writes them back in steps. Load fills the copy from
 * the live state, the functions for single controls change it, and Apply stores the part that
 * belongs to the step it is given. On/off switches are driven by kBetFields, which ties a control
 * name to a flag string, a position and a step. The area count, the entry items and the chosen
 * kDefKaime row occupy their own positions in the Pmem flag string and are handled separately.
 */
#include "settings/setenv_bet_pages.h"

#include <algorithm>

#include "bets/bets_state.h"
#include "bets/secret_store.h"
#include "foundation/common_dialogs.h"
#include "foundation/form_broadcast.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "settings/setenv_model.h"
#include "settings/setenv_work.h"

namespace zelq {
namespace {

using BF = BetOptionFlags;
namespace step = setenv_step;

constexpr int kCheckBetFlag = 4;       // [DENMA_MENU] WindowFlag
constexpr int kAreaCountFlag = 20;     // [PMEM] WindowFlag, two digits
constexpr int kDefKaimeFlag = 22;      // three digits
constexpr int kCheckBetParam = -9999;  // 0x207's first parameter: the switch changed

// A row is enough to connect a switch: BetOptionOn and SetBetOptionOn find it by control name, and
// Apply stores it when its step comes. Positions within one flag string must not overlap each
// other or the multi-digit fields.
constexpr auto kBetFields = std::to_array<BetOptionField>({
    {"ckbUseKOLOddsY", BF::kMainWindow, 23, step::kPageFlags},
    {"ckbUseKOLOddsK", BF::kMainWindow, 27, step::kPageFlags},
    {"ckbUseCsvOdds", BF::kMainWindow, 24, step::kPageFlags},
    {"ckbReadHyosu", BF::kOddsFile, 7, step::kOddsFiles},
    {"ckbDispWideVOdds", BF::kOddsFile, 13, step::kOddsFiles},
    {"ckbDispUTanVOdds", BF::kOddsFile, 14, step::kOddsFiles},
    {"ckbNoJraPremium", BF::kOddsFile, 21, step::kOddsFiles},
    {"cbPmemAutoExpand", BF::kPmem, 16, step::kPageFlags},
    {"ckbDefSetBuy", BF::kPmem, 17, step::kPageFlags},
    {"ckbPmemWinMini", BF::kPmem, 18, step::kPageFlags},
    {"ckbPmemNotInitA", BF::kPmem, 25, step::kPageFlags},
    {"ckbMakeFocusLog", BF::kPmem, 32, step::kPageFlags},
    {"ckbFocusLogAll", BF::kPmem, 33, step::kPageFlags},
    {"ckbCheckBet", BF::kDenmaMenu, kCheckBetFlag, step::kVotedCheck},
});

// Code -1 marks a separator line, which cannot be chosen. The first row is also the fallback of
// ShownDefKaime, so it must remain a real choice.
constexpr auto kDefKaime = std::to_array<DefKaimeItem>({
    {0, "単勝", false},
    {100, "複勝", false},
    {-1, "-", false},
    {200, "枠連/馬連(ボックス)", false},
    {201, "枠連/馬連(１頭軸流し)", false},
    {-1, "-", false},
    {300, "馬連(ボックス)", false},
    {301, "馬連(１頭軸流し)", false},
    {-1, "-", false},
    {400, "ワイド(ボックス)", false},
    {401, "ワイド(１頭軸流し)", false},
    {500, "馬単(ボックス)", true},
    {501, "馬単(１頭軸流し)", false},
    {-1, "-", false},
    {600, "３連複(ボックス)", false},
    {601, "３連複(１頭軸流し)", false},
    {603, "３連複(２頭軸流し)", false},
    {605, "３連複(フォーメーション)", false},
    {-1, "-", false},
    {700, "３連単(ボックス)", false},
    {701, "３連単(１着軸流し)", false},
    {703, "３連単(１・２着軸流し)", false},
    {705, "３連単(フォーメーション)", false},
});

// Has to pair with StoredFlags case by case, since Apply copies a position from one to the other.
// kDenmaMenu leaves the switch and takes the return at the end.
FlagString& WorkFlags(SettingsWork& w, BetOptionFlags f) {
  switch (f) {
    case BF::kMainWindow: return w.MainWindow.WindowFlag;
    case BF::kOddsFile: return w.OddsFile.OddsFileFlag;
    case BF::kPmem: return w.Bet.PmemWindowFlag;
    case BF::kDenmaMenu: break;
  }
  return w.Bet.DenmaMenuWindowFlag;
}

FlagString& StoredFlags(TVLM& v, BetOptionFlags f) {
  switch (f) {
    case BF::kMainWindow: return v.MainWindow.WindowFlag;
    case BF::kOddsFile: return v.OddsFile.OddsFileFlag;
    case BF::kPmem: return v.Part<BetsState>().WindowFlag;
    case BF::kDenmaMenu: break;
  }
  return v.DenmaMenu.WindowFlag;
}

// An unknown name gives nullptr: BetOptionOn then answers false and SetBetOptionOn does nothing.
const BetOptionField* FindField(std::string_view control) {
  for (const BetOptionField& f : kBetFields) {
    if (control == f.control) return &f;
  }
  return nullptr;
}

std::string NameInBrackets(std::string_view name) { return name.empty() ? std::string() : "[" + std::string(name) + "]"; }

// A character that is not a hexadecimal digit counts as 0, so all entry items read as off.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return 0;
}

// Has no fields of its own; what passes from Load to Apply lives in the model's work area.
class BetPagesCore final : public SetEnvPageCore {
 public:
  void Load(SetEnvModel& m) override {
    TVLM& v = m.vlm();
    BetPagesWork& w = m.work().Bet;
    const BetsState& bets = v.Part<BetsState>();
    // Clamped because the number is used as an index into the accounts.
    w.IpatNo = std::clamp(bets.IpatAccount, 0, kIpatAccountCount - 1);
    w.UseIpat = bets.UseIpat == 1;
    for (int i = 0; i < kIpatAccountCount; ++i) {
      IpatAccountWork& a = w.Accounts[static_cast<size_t>(i)];
      a.Settings = bets.IpatAccounts[static_cast<size_t>(i)];
      for (int f = 0; f < kIpatAccessCount; ++f) {
        a.Access[static_cast<size_t>(f)] = IpatAccessValue(i, static_cast<IpatAccess>(f));
      }
    }
    w.PmemWindowFlag = bets.WindowFlag;
    w.DenmaMenuWindowFlag = v.DenmaMenu.WindowFlag;
    // Writes the count back in its two-digit form, so a text outside the allowed range is replaced
    // by the default in the copy from the start.
    SetPmemAreaCount(w.PmemWindowFlag, PmemAreaCount(w.PmemWindowFlag));
  }

  void Apply(int at, SetEnvModel& m) override {
    TVLM& v = m.vlm();
    SettingsWork& w = m.work();
    if (at == step::kPageFlags) {
      // This call and the next bring the two numeric fields of the copy into a valid form before
      // they are stored. ShownDefKaime is called for that side effect, and its result is not
      // needed.
      SetPmemAreaCount(w.Bet.PmemWindowFlag, PmemAreaCount(w.Bet.PmemWindowFlag));
      ShownDefKaime(w.Bet.PmemWindowFlag);
      FlagString& pmem = v.Part<BetsState>().WindowFlag;
      // Single fields are copied instead of the whole string, so positions that these pages do not
      // handle keep their stored values.
      pmem.Set(kPmemEntryItemsFlag, w.Bet.PmemWindowFlag.At(kPmemEntryItemsFlag));
      pmem.SetSlice(kAreaCountFlag, w.Bet.PmemWindowFlag.Slice(kAreaCountFlag, 2));
      pmem.SetSlice(kDefKaimeFlag, w.Bet.PmemWindowFlag.Slice(kDefKaimeFlag, 3));
    }
    for (const BetOptionField& f : kBetFields) {
      if (f.step != at) continue;
      const char now = WorkFlags(w, f.flags).At(f.position);
      FlagString& stored = StoredFlags(v, f.flags);
      if (f.step == step::kVotedCheck) {
        // An unchanged switch sends no message. A changed one is stored before the broadcast, so
        // receivers already find the new value.
        if (stored.At(f.position) == now) continue;
        stored.Set(f.position, now);
        v.ChangedBetKey.clear();  // any race
        BroadcastFormMessage(kRefreshBets, kCheckBetParam);
      } else {
        stored.Set(f.position, now);
      }
    }
    if (at == step::kIpatAccount) ApplyAccounts(v, w.Bet);
  }

 private:
  static void ApplyAccounts(TVLM& v, const BetPagesWork& w) {
    BetsState& bets = v.Part<BetsState>();
    // The message goes out when the account number changed, and after the new number is stored.
    if (w.IpatNo != bets.IpatAccount) {
      bets.IpatAccount = w.IpatNo;
      BroadcastFormMessage(kRefreshIpatAccount, 0);
    }
    bets.UseIpat = w.UseIpat ? 1 : 0;
    for (int i = 0; i < kIpatAccountCount; ++i) {
      const IpatAccountWork& a = w.Accounts[static_cast<size_t>(i)];
      for (int f = 0; f < kIpatAccessCount; ++f) {
        const auto what = static_cast<IpatAccess>(f);
        // Blanks around the text are neither stored nor taken for a change: " 12 " equals a stored
        // "12".
        const std::string_view typed = TrimView(a.Access[static_cast<size_t>(f)]);
        // Only a change reaches the secret store.
        if (typed != IpatAccessValue(i, what)) StoreIpatAccess(i, what, typed);
      }
      bets.IpatAccounts[static_cast<size_t>(i)] = a.Settings;
    }
  }
};

}  // namespace

std::string IpatGroupCaption(int account, std::string_view name) {
  // Account 0 gives "A", 1 gives "B". The "&" in front of the letter makes it the caption's access
  // key.
  const std::string letter(1, static_cast<char>('A' + std::clamp(account, 0, kIpatAccountCount - 1)));
  return SJ(u8"【口座") + "&" + letter + NameInBrackets(name) + SJ(u8"の設定】");
}

std::string IpatChoiceCaption(int account, std::string_view name) {
  return IpatAccountName(account, 2) + " " + NameInBrackets(name);
}

void TypeKanyuNo(BetPagesWork& w, int account, std::string_view text) {
  if (account < 0 || account >= kIpatAccountCount) return;
  IpatAccountWork& a = w.Accounts[static_cast<size_t>(account)];
  a.Access[static_cast<size_t>(IpatAccess::kKanyuNo)] = std::string(text);
  // The switch is turned on by a matching number; any other number leaves it as it was.
  if (IsSokuPatKanyuNo(text)) a.Settings.IsSokuPat = 1;
}

// The name goes into the working copy and reaches the settings with the account step of Apply.
// Cancelling changes nothing and gives false.
bool AskIpatAccountName(BetPagesWork& w) {
  const int account = std::clamp(w.IpatNo, 0, kIpatAccountCount - 1);
  std::string name = w.Accounts[static_cast<size_t>(account)].Settings.Name;
  if (!Dialogs().InputText(SJ(u8"IPAT口座名の変更"),
                           SJ(u8"【") + IpatAccountName(account, 2) + SJ(u8"】の口座名の変更 (全角２字か半角４字以内)"),
                           &name)) {
    return false;
  }
  w.Accounts[static_cast<size_t>(account)].Settings.Name = name;
  return true;
}

std::span<const BetOptionField> BetOptionFields() { return kBetFields; }

bool BetOptionOn(SettingsWork& w, std::string_view control) {
  const BetOptionField* f = FindField(control);
  return f != nullptr && WorkFlags(w, f->flags).IsOn(f->position);
}

void SetBetOptionOn(SettingsWork& w, std::string_view control, bool on) {
  if (const BetOptionField* f = FindField(control)) WorkFlags(w, f->flags).SetOn(f->position, on);
}

// One hexadecimal digit holds four switches, bits 0 to 3. "A" is 10, binary 1010, so bits 1 and 3
// are on.
bool PmemEntryItem(const FlagString& pmem, int bit) { return (HexDigit(pmem.At(kPmemEntryItemsFlag)) >> bit & 1) != 0; }

void SetPmemEntryItem(FlagString& pmem, int bit, bool on) {
  int value = HexDigit(pmem.At(kPmemEntryItemsFlag));
  // From "A" (10), turning bit 0 on gives 11, stored as "B", and turning bit 1 off gives 8. The
  // mask below keeps the table index within 0 to 15.
  value = on ? value | (1 << bit) : value & ~(1 << bit);
  pmem.Set(kPmemEntryItemsFlag, "0123456789ABCDEF"[value & 15]);
}

int PmemAreaCount(const FlagString& pmem) {
  const int n = pmem.Number(kAreaCountFlag, 2);
  return n >= kAreaCountMin && n <= kAreaCountMax ? n : kAreaCountDefault;
}

// A count out of range becomes the default, not the nearest limit. A one-digit count gets a
// leading zero to fill both positions.
void SetPmemAreaCount(FlagString& pmem, int count) {
  if (count < kAreaCountMin || count > kAreaCountMax) count = kAreaCountDefault;
  pmem.SetSlice(kAreaCountFlag, StrFormat("%2.2d", count));
}

std::span<const DefKaimeItem> DefKaimeItems() { return kDefKaime; }

// Writes as well as reads: code 202 has no row, so the field becomes "000" and the first row is
// returned. The reference points into the constant table and stays valid.
const DefKaimeItem& ShownDefKaime(FlagString& pmem) {
  const int code = pmem.Number(kDefKaimeFlag, 3);
  for (const DefKaimeItem& item : kDefKaime) {
    if (item.code < 0 || item.code != code) continue;
    SetDefKaime(pmem, item.code);  // a text that read as the code is written as digits
    return item;
  }
  SetDefKaime(pmem, kDefKaime.front().code);
  return kDefKaime.front();
}

// The clamp and the padding keep the text at exactly three characters, positions 22 to 24.
// Position 25 already belongs to another switch in kBetFields.
void SetDefKaime(FlagString& pmem, int code) { pmem.SetSlice(kDefKaimeFlag, StrFormat("%3.3d", std::clamp(code, 0, 999))); }

void TellCheckBet() {
  Shared().messenger().Show(
      SJ(u8"このZELQから正常に投票と判断されたレースのみが対象で、\r\n過去３日以内のレースまでチェ"
         u8"ックします.\r\n\r\n"
         u8"判定はレース単位で行なわれ、買い目単位ではありませんので、\r\n"
         u8"一度投票したレースの買い目を追加・変更した場合も投票済と判断されます."));
}

std::unique_ptr<SetEnvPageCore> MakeBetPagesCore() { return std::make_unique<BetPagesCore>(); }

}  // namespace zelq
