#include "tools/headless_vlm.h"

#include <ostream>

#include "app/places.h"
#include "foundation/cp932.h"

namespace zelq::tools {

void StreamMessenger::Show(std::string_view sjisText, MessageKind) {
  os_ << "message: " << SjisToUtf8(sjisText) << "\n";
}

Answer StreamMessenger::Ask(std::string_view sjisText, Buttons, Answer focus) {
  os_ << "question: " << SjisToUtf8(sjisText) << "\n";
  return focus;
}

HeadlessVlm::HeadlessVlm(const std::string& dataFolder, std::ostream& messages)
    : messenger_(messages), vlm_(std::make_unique<TVLM>(clock_, progress_, messenger_)) {
  SetVlm(vlm_.get());
  vlm_->InitPlaces(DefaultProgramDir(), PathToSjis(dataFolder));
  vlm_->UpdateToday();
}

HeadlessVlm::~HeadlessVlm() { SetVlm(nullptr); }

}  // namespace zelq::tools
