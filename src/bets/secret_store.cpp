#include "bets/secret_store.h"

#include "bets/bets_state.h"
#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

constexpr std::string_view kSecretPinKeys[3] = {"ipat-pin-a", "ipat-pin-b", "ipat-pin-c"};
constexpr std::string_view kSecretVideoId = "video-account-id";
constexpr std::string_view kSecretVideoPassword = "video-account-password";

bool SecretPut(std::string_view key, std::string_view value) {
  SecretStore* store = Bets().secrets;
  if (store == nullptr) {
    Vlm().messenger().Show(SJ(u8"暗証番号等を保存できる場所(デスクトップの秘密情報の保管場所)がありません"),
                           MessageKind::kError);
    return false;
  }
  const bool ok = value.empty() ? store->DeleteSecret(key) : store->WriteSecret(key, value);
  if (!ok) Vlm().messenger().Show(SJ(u8"暗証番号等を保存できませんでした"), MessageKind::kError);
  return ok;
}

std::string SecretGet(std::string_view key) {
  std::string value;
  SecretStore* store = Bets().secrets;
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
