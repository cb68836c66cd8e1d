#pragma once
// A secret store in memory for tests; it can refuse, or be a desktop
// without one.

#include <map>
#include <string>
#include <string_view>

#include "bets/secret_store.h"

namespace zelq::test {

struct FakeSecretStore : SecretStore {
  std::map<std::string, std::string, std::less<>> values;
  SecretResult answer = SecretResult::kDone;
  SecretResult WriteSecret(std::string_view key, std::string_view value) override {
    if (answer == SecretResult::kDone) values[std::string(key)] = std::string(value);
    return answer;
  }
  bool ReadSecret(std::string_view key, std::string* value) override {
    const auto it = values.find(key);
    if (answer == SecretResult::kNoStore || it == values.end()) return false;
    *value = it->second;
    return true;
  }
  SecretResult DeleteSecret(std::string_view key) override {
    if (answer == SecretResult::kDone) values.erase(std::string(key));
    return answer;
  }
};

}  // namespace zelq::test
