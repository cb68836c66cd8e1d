#pragma once
// The error messages of a registration, gathered instead of shown one by
// one: a full disk would otherwise open a message box for every record.
// While a gathering lasts, every error message shown through the state's
// messenger (the store's input/output errors, failed saves, folders that
// cannot be made) is counted and kept for the run's log; other messages and
// questions go through to the program's messenger. The run shows one
// summary at its end (StoreErrorSummary).

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "foundation/messages.h"

namespace zelq {

class SharedState;

class StoreErrorGathering final : public Messenger {
 public:
  // Puts itself in front of the state's messenger.
  explicit StoreErrorGathering(SharedState& state);
  // Puts the state's messenger back.
  ~StoreErrorGathering() override;
  StoreErrorGathering(const StoreErrorGathering&) = delete;
  StoreErrorGathering& operator=(const StoreErrorGathering&) = delete;

  void Show(std::string_view sjisText, MessageKind kind) override;
  Answer Ask(std::string_view sjisText, Buttons buttons, Answer focus) override;

  // Error messages so far.
  int count() const { return count_; }
  // The texts gathered since the last call, oldest first, each text once
  // per gathering (a file that fails for many records is named once). At
  // most kKeptTexts wait between two calls; later ones are only counted.
  std::vector<std::string> TakeTexts();
  // The program's messenger, for the summary.
  Messenger& shown() const { return *before_; }

  static constexpr size_t kKeptTexts = 1000;

 private:
  SharedState& state_;
  Messenger* before_;
  int count_ = 0;
  std::vector<std::string> texts_;
  std::unordered_set<std::string> seen_;  // every text gathered, to keep each once
};

// "登録中に <count> 件のエラーがありました", CR LF, and where the
// details are: "詳細は <log> を確認してください" (none when `log` is empty).
std::string StoreErrorSummary(int count, std::string_view log);

// Shows "ファイル[<name>]が開けません" (code page 932 name): a file that
// could not be read.
void ShowFileNotOpened(std::string_view name);

}  // namespace zelq
