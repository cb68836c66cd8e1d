#pragma once
// An application state for a command without any window: the system clock,
// progress that is only recorded, and messages written to a stream as UTF-8
// lines ("message: ..."). Questions take their focused answer. It becomes the
// running state (Vlm()) for its lifetime.

#include <iosfwd>
#include <memory>
#include <string>

#include "app/plain_services.h"
#include "app/tvlm.h"
#include "foundation/clock.h"
#include "foundation/folder_lock.h"

namespace zelq::tools {

class StreamMessenger final : public Messenger {
 public:
  explicit StreamMessenger(std::ostream& os) : os_(os) {}
  void Show(std::string_view sjisText, MessageKind kind) override;
  Answer Ask(std::string_view sjisText, Buttons buttons, Answer focus) override;

 private:
  std::ostream& os_;
};

class HeadlessVlm {
 public:
  // `dataFolder` is a file-system path; the program folder is the user's
  // configuration folder, whose settings file is not read.
  HeadlessVlm(const std::string& dataFolder, std::ostream& messages);
  ~HeadlessVlm();
  HeadlessVlm(const HeadlessVlm&) = delete;
  HeadlessVlm& operator=(const HeadlessVlm&) = delete;

  TVLM& vlm() { return *vlm_; }

 private:
  SystemClock clock_;
  RecordingProgress progress_;
  StreamMessenger messenger_;
  std::unique_ptr<TVLM> vlm_;
};

// Takes the writer lock of the data folder for a command that writes it; when
// another process holds it (or it cannot be taken), says so on `err` as
// "zelq-tool <command>: ..." naming the folder and the process, and gives false.
bool TakeDataFolder(FolderWriterLock& lock, std::string_view command, const std::string& folder,
                    std::ostream& err);

}  // namespace zelq::tools
