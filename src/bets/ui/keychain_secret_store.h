#pragma once
// The desktop's secret store (the freedesktop secret service, KWallet and
// the like) through QtKeychain, under the service name "zelq".

namespace zelq {

// Installs the desktop's secret store for the account values.
void InstallKeychainSecretStore();

}  // namespace zelq
