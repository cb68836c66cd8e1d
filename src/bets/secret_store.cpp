#include "bets/secret_store.h"

#include "bets/bets_state.h"
#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

constexpr std::string_view kSecretPinKeys[3] = {"ipat-pin-a", "ipat-pin-b", "ipat-pin-c"};
constexpr std::string_view kSecretVideoId = "video-account-id";
constexpr std::string_view kSecretVideoPassword = "video-account-password";

// The desktop has no secret store: the value lives in memory until the
// program ends, and the user is told so once.
bool SecretKeepForSession(std::string_view key, std::string_view value) {
  BetsState& bets = Bets();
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
  const SecretResult result = value.empty() ? store->DeleteSecret(key) : store->WriteSecret(key, value);
  switch (result) {
    case SecretResult::kNoStore:
      return SecretKeepForSession(key, value);
    case SecretResult::kFailed:
      Vlm().messenger().Show(SJ(u8"暗証番号等を保存できませんでした"), MessageKind::kError);
      return false;
    case SecretResult::kDone:
      break;
  }
  // The stored value replaces one kept for the session.
  BetsState& bets = Bets();
  if (const auto it = bets.sessionSecrets.find(key); it != bets.sessionSecrets.end()) bets.sessionSecrets.erase(it);
  return true;
}

std::string SecretGet(std::string_view key) {
  BetsState& bets = Bets();
  if (const auto it = bets.sessionSecrets.find(key); it != bets.sessionSecrets.end()) return it->second;
  std::string value;
  SecretStore* store = bets.secrets;
  if (store == nullptr || !store->ReadSecret(key, &value)) return {};
  return value;
}

}  // namespace

void SetSecretStore(SecretStore* store) { Bets().secrets = store; }

bool StoreIpatPin(int account, std::string_view pin) {
  if (account < 0 || account > 2) return false;
  return SecretPut(kSecretPinKeys[account], pin);
}

std::string IpatPin(int account) {
  return account >= 0 && account <= 2 ? SecretGet(kSecretPinKeys[account]) : std::string();
}

bool StoreVideoAccount(std::string_view id, std::string_view password) {
  return SecretPut(kSecretVideoId, id) && SecretPut(kSecretVideoPassword, password);
}

std::string VideoAccountId() { return SecretGet(kSecretVideoId); }

std::string VideoAccountPassword() { return SecretGet(kSecretVideoPassword); }

}  // namespace zelq
