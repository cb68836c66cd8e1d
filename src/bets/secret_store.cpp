/*
 * Keeps account access values and the video account in a secret store if one is set, and otherwise
 * in memory until the program ends. Reading looks at the session copies first, so a successful
 * write or delete in the store must also drop the session copy. Values that the settings file held
 * in the clear wait in unmovedClearValues until they are moved to the store, replaced by a new
 * value, or given up by the user.
 */
#include "bets/secret_store.h"

#include <vector>

#include "bets/bets_state.h"
#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

// [account][IpatAccess]
constexpr std::string_view kSecretIpatKeys[kIpatAccountCount][kIpatStoredValueCount] = {
    {"ipat-inet-id-a", "ipat-kanyu-no-a", "ipat-pars-no-a", "ipat-pin-a", "ipat-access-id-a"},
    {"ipat-inet-id-b", "ipat-kanyu-no-b", "ipat-pars-no-b", "ipat-pin-b", "ipat-access-id-b"},
    {"ipat-inet-id-c", "ipat-kanyu-no-c", "ipat-pars-no-c", "ipat-pin-c", "ipat-access-id-c"},
};
constexpr std::string_view kSecretVideoId = "video-account-id";
constexpr std::string_view kSecretVideoPassword = "video-account-password";

// The desktop has no secret store: the value lives in memory until the
// program ends, and the user is told so once.
bool SecretKeepForSession(std::string_view key, std::string_view value) {
  BetsState& bets = Bets();
  // An empty value means forget the key. Nothing is kept, so no warning is due.
  if (value.empty()) {
    if (const auto it = bets.sessionSecrets.find(key); it != bets.sessionSecrets.end()) bets.sessionSecrets.erase(it);
    return true;
  }
  bets.sessionSecrets[std::string(key)] = std::string(value);
  if (!bets.sessionSecretsTold) {
    bets.sessionSecretsTold = true;
    Vlm().messenger().Show(SJ(u8"このデスクトップには暗証番号等を安全に保存できる場所(秘密情報の保管場所)がありません.\r\n"
                              u8"入力された暗証番号等はファイルには保存せず、このプログラムを終了するまでの間だけ使います."),
                           MessageKind::kWarning);
  }
  return true;
}

bool SecretPut(std::string_view key, std::string_view value) {
  SecretStore* store = Bets().secrets;
  if (store == nullptr) return SecretKeepForSession(key, value);
  // Callers erase a secret by storing an empty value, which becomes a delete here.
  const SecretResult result = value.empty() ? store->DeleteSecret(key) : store->WriteSecret(key, value);
  switch (result) {
    // A store object may exist and still have nowhere to write, which is handled like having no
    // store object.
    case SecretResult::kNoStore:
      return SecretKeepForSession(key, value);
    // On a failure the session copy stays as it was, so reading goes on returning the earlier
    // value.
    case SecretResult::kFailed:
      Vlm().messenger().Show(SJ(u8"暗証番号等を保存できませんでした"), MessageKind::kError);
      return false;
    case SecretResult::kDone:
      break;
  }
  // The stored value replaces one kept for the session.
  BetsState& bets = Bets();
  // Without this, SecretGet would go on returning the old session value.
  if (const auto it = bets.sessionSecrets.find(key); it != bets.sessionSecrets.end()) bets.sessionSecrets.erase(it);
  return true;
}

std::string SecretGet(std::string_view key) {
  BetsState& bets = Bets();
  if (const auto it = bets.sessionSecrets.find(key); it != bets.sessionSecrets.end()) return it->second;
  std::string value;
  SecretStore* store = bets.secrets;
  // A failed read and a value that was never stored both come back as empty text.
  if (store == nullptr || !store->ReadSecret(key, &value)) return {};
  return value;
}

// Account and field are used as array indexes without further checks, so the public functions must
// pass through here first.
bool ValidAccess(int account, IpatAccess what) {
  const int field = static_cast<int>(what);
  return account >= 0 && account < kIpatAccountCount && field >= 0 && field < kIpatStoredValueCount;
}

std::string_view IpatKey(int account, IpatAccess what) {
  // The table columns follow the numeric values of IpatAccess; reordering only one of them would
  // file a value under another one's key.
  return kSecretIpatKeys[account][static_cast<int>(what)];
}

// The clear value of an access value kept in the settings file, if any.
std::string* UnmovedClearValue(int account, IpatAccess what) {
  // The position in kIpatClearValues is also the slot in unmovedClearValues. The result points
  // into the shared state, so clearing the string through it takes effect there.
  for (size_t i = 0; i < kIpatClearValueCount; ++i) {
    if (kIpatClearValues[i] == what) return &Bets().unmovedClearValues[static_cast<size_t>(account)][i];
  }
  return nullptr;  // the PIN was never kept in the clear
}

}  // namespace

void SetSecretStore(SecretStore* store) {
  // Only the pointer is kept and nothing here deletes it, so the store must stay alive while it is
  // set. Clear values that were loaded earlier are moved at once; with a null store the move does
  // nothing.
  Bets().secrets = store;
  MoveClearIpatValues();
}

bool StoreIpatPin(int account, std::string_view pin) { return StoreIpatAccess(account, IpatAccess::kPin, pin); }

std::string IpatPin(int account) { return IpatAccessValue(account, IpatAccess::kPin); }

bool StoreIpatAccess(int account, IpatAccess what, std::string_view value) {
  if (!ValidAccess(account, what)) return false;
  const bool stored = SecretPut(IpatKey(account, what), value);
  // The new value supersedes the one the file held, also when it lasts for
  // this run only.
  if (stored) {
    // Left in place, the old clear value would be written over the new one by a later
    // MoveClearIpatValues. After a failed store it is kept.
    if (std::string* clear = UnmovedClearValue(account, what)) clear->clear();
  }
  return stored;
}

std::string IpatAccessValue(int account, IpatAccess what) {
  return ValidAccess(account, what) ? SecretGet(IpatKey(account, what)) : std::string();
}

void KeepClearIpatValue(int account, IpatAccess what, std::string_view value) {
  // The PIN has no slot for a clear value, so it is ignored here, as is an empty value.
  std::string* clear = ValidAccess(account, what) ? UnmovedClearValue(account, what) : nullptr;
  if (clear == nullptr || value.empty()) return;
  *clear = std::string(value);
  // The second copy makes the value readable through IpatAccessValue before it has been moved.
  Bets().sessionSecrets[std::string(IpatKey(account, what))] = *clear;
}

void MoveClearIpatValues() {
  BetsState& bets = Bets();
  SecretStore* store = bets.secrets;
  if (store == nullptr) return;
  bool refused = false;
  std::vector<std::string*> kept;  // in the clear for want of a store
  for (int account = 0; account < kIpatAccountCount; ++account) {
    for (const IpatAccess what : kIpatClearValues) {
      std::string* clear = UnmovedClearValue(account, what);
      if (clear->empty()) continue;
      const std::string_view key = IpatKey(account, what);
      // Written first and dropped afterwards, so a value the store does not take stays readable
      // and is tried again at the next call.
      const SecretResult result = store->WriteSecret(key, *clear);
      if (result == SecretResult::kDone) {
        clear->clear();
        if (const auto it = bets.sessionSecrets.find(key); it != bets.sessionSecrets.end()) {
          bets.sessionSecrets.erase(it);
        }
      } else if (result == SecretResult::kFailed) {
        // Only noted here, so that several failures lead to a single message after the loops.
        refused = true;
      } else {
        kept.push_back(clear);
      }
    }
  }
  if (refused) Vlm().messenger().Show(SJ(u8"暗証番号等を保存できませんでした"), MessageKind::kError);
  // The question is asked at most once per run, whatever the answer.
  if (kept.empty() || bets.clearValuesAsked) return;
  // Nowhere safe to move them: the user decides whether the file keeps them.
  bets.clearValuesAsked = true;
  if (Vlm().messenger().Ask(
          SJ(u8"設定ファイル(ZELQ.INI)に口座の情報(INET-ID・加入者番号・P-ARS番号等)が"
             u8"暗号化されないまま保存されています．\r\n"
             u8"このデスクトップにはそれらを安全に保存できる場所(秘密情報の保管場所)がありません．"
             u8"\r\n\r\n設定ファイルから削除しますか？\r\n"
             u8"(削除しても、このプログラムを終了するまでの間は使えます．)"),
          Buttons::kYesNo, Answer::kYes) != Answer::kYes) {
    return;
  }
  // Dropped from the file at its next save; this run still has them.
  for (std::string* clear : kept) clear->clear();
}

bool StoreVideoAccount(std::string_view id, std::string_view password) {
  // If the id cannot be stored, the password is not tried. If only the password fails, the new id
  // is already in place although the result is false.
  return SecretPut(kSecretVideoId, id) && SecretPut(kSecretVideoPassword, password);
}

std::string VideoAccountId() { return SecretGet(kSecretVideoId); }

std::string VideoAccountPassword() { return SecretGet(kSecretVideoPassword); }

}  // namespace zelq
