/*
 * Takes the place of the state's messenger for the lifetime of a gathering: errors are counted and
 * their distinct texts queued for TakeTexts, while everything else goes on to the messenger it
 * replaced.
 */
#include "store/store_errors.h"

#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "store/store_state.h"

namespace zelq {

StoreErrorGathering::StoreErrorGathering(SharedState& state)
    : state_(state), before_(state.SwapMessenger(this)) {}

// Gatherings that overlap must end in reverse order, or a replaced messenger is put back too
// early.
StoreErrorGathering::~StoreErrorGathering() { state_.SwapMessenger(before_); }

void StoreErrorGathering::Show(std::string_view sjisText, MessageKind kind) {
  if (kind != MessageKind::kError) {
    before_->Show(sjisText, kind);
    return;
  }
  ++count_;
  // One file's failure is told once, however many records hit it.
  if (!seen_.emplace(sjisText).second) return;
  if (texts_.size() < kKeptTexts) texts_.emplace_back(sjisText);
}

Answer StoreErrorGathering::Ask(std::string_view sjisText, Buttons buttons, Answer focus) {
  return before_->Ask(sjisText, buttons, focus);
}

// seen_ is kept, so a text already taken is not queued again.
std::vector<std::string> StoreErrorGathering::TakeTexts() {
  std::vector<std::string> out;
  out.swap(texts_);
  return out;
}

std::string StoreErrorSummary(int count, std::string_view log) {
  std::string text = SJ(u8"登録中に ") + std::to_string(count) + SJ(u8" 件のエラーがありました");
  if (!log.empty()) text += "\r\n" + SJ(u8"詳細は ") + std::string(log) + SJ(u8" を確認してください");
  return text;
}

void ShowFileNotOpened(std::string_view name) {
  Store().messenger().Show(SJ(u8"ファイル[") + std::string(name) + SJ(u8"]が開けません"),
                           MessageKind::kError);
}

}  // namespace zelq
