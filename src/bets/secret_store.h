#pragma once
// The desktop's secret store, behind a small interface: the online-voting
// PINs and the race-video account values go there, never into the settings
// file. The program installs the desktop's store (bets/ui/); tests install
// a fake. Values are code page 932 bytes, stored exactly as given.

#include <string>
#include <string_view>

#include "bets/ipat_accounts.h"

namespace zelq {

// What a write or a removal came to. kNoStore: the desktop runs no secret
// store at all (no secret service, no wallet).
enum class SecretResult { kDone, kFailed, kNoStore };

class SecretStore {
 public:
  virtual ~SecretStore() = default;
  // Stores the value under the key, replacing an old one.
  virtual SecretResult WriteSecret(std::string_view key, std::string_view value) = 0;
  // The key's value; false when there is none or the store cannot be read.
  virtual bool ReadSecret(std::string_view key, std::string* value) = 0;
  // Removes the key; kDone also when there was none.
  virtual SecretResult DeleteSecret(std::string_view key) = 0;
};

// Installs the store (nullptr: none); access values read in the clear from
// the settings file move into it (MoveClearIpatValues).
void SetSecretStore(SecretStore* store);

// The online-voting PIN of account 0-2 and the race-video service's account
// identifier and password. A store call that fails shows
// "暗証番号等を保存できませんでした" and gives false; an empty value removes
// the stored one. Where the desktop has no secret store (or none is
// installed) the values are never written to a file: they are kept in
// memory for this run of the program only, which the first such store says
// in a message. Readers give an empty text when nothing is stored. A
// trailing blank is kept.
bool StoreIpatPin(int account, std::string_view pin);
std::string IpatPin(int account);
// Any access value of account 0-2 likewise (the PIN is one of them). A value
// stored here replaces one still waiting in the clear (below).
bool StoreIpatAccess(int account, IpatAccess what, std::string_view value);
std::string IpatAccessValue(int account, IpatAccess what);

// An INET-ID, subscriber number or P-ARS number found in the clear in the
// settings file: used at once, and kept for the file until the secret store
// has it. MoveClearIpatValues writes every such value into the installed
// store; a value the store took is dropped from the file at its next save,
// one it refused stays as it was found. Where the desktop has no store the
// user is asked once a run whether the file is to lose them (they still
// last the run); without an answer of yes, or with no store installed,
// they stay.
void KeepClearIpatValue(int account, IpatAccess what, std::string_view value);
void MoveClearIpatValues();
bool StoreVideoAccount(std::string_view id, std::string_view password);
std::string VideoAccountId();
std::string VideoAccountPassword();

}  // namespace zelq
