/*
 * Runs the application state for command-line tools, turning its messages and questions into lines
 * on a stream. A session builds the state on its own clock, progress and messenger, registers it
 * through SetVlm, then sets its folders and the current day. Commands that write take the folder's
 * lock through TakeDataFolder before they open a session.
 */
#include "tools/headless_vlm.h"

#include <filesystem>
#include <ostream>

#include "app/places.h"
#include "foundation/cp932.h"

namespace zelq::tools {

void StreamMessenger::Show(std::string_view sjisText, MessageKind) {
  os_ << "message: " << SjisToUtf8(sjisText) << "\n";
}

Answer StreamMessenger::Ask(std::string_view sjisText, Buttons, Answer focus) {
  os_ << "question: " << SjisToUtf8(sjisText) << "\n";
  // Answers at once, so a command never waits for input.
  return focus;
}

HeadlessVlm::HeadlessVlm(const std::string& dataFolder, std::ostream& messages)
    : messenger_(messages), vlm_(std::make_unique<TVLM>(clock_, progress_, messenger_)) {
  SetVlm(vlm_.get());
  // The folder as an absolute path: what the store writes names the same
  // files from whatever working folder a later run starts in.
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(dataFolder, ec);
  // If the absolute path cannot be formed, the folder is used as given.
  vlm_->InitPlaces(DefaultProgramDir(), PathToSjis(ec ? std::filesystem::path(dataFolder) : absolute));
  vlm_->UpdateToday();
}

// Runs before the members are destroyed, so the registered pointer is cleared while the state
// still exists.
HeadlessVlm::~HeadlessVlm() { SetVlm(nullptr); }

bool TakeDataFolder(FolderWriterLock& lock, std::string_view command, const std::string& folder,
                    std::ostream& err) {
  std::string holder;
  IoStatus status;
  switch (lock.Take(folder, &holder, &status)) {
    case FolderWriterLock::Outcome::kTaken:
      return true;
    case FolderWriterLock::Outcome::kHeldElsewhere:
      // An empty holder means the other process could not be named.
      err << "zelq-tool " << command << ": data folder '" << folder << "' is being written by "
          << (holder.empty() ? std::string("another process") : "process " + holder)
          << "; nothing was written\n";
      return false;
    case FolderWriterLock::Outcome::kFailed:
      break;
  }
  err << "zelq-tool " << command << ": data folder '" << folder << "' cannot be locked for writing ("
      << SystemErrorText(status.sysErrno) << "); nothing was written\n";
  return false;
}

}  // namespace zelq::tools
