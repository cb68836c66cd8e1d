/*
 * Gathers a run's log lines in memory and writes them out in one go, and keeps the note a later
 * run resumes from. Saving and loading the note have to agree on one layout: two fixed lines
 * first, then one entry a line, where a TAB marks the file that was only partly stored. Log and
 * note are each written whole, through the file system object of the intake state.
 */
#include "intake/registration_log.h"

#include "foundation/cp932.h"
#include "foundation/log_line.h"
#include "foundation/number_parse.h"
#include "foundation/whole_file.h"
#include "intake/intake_state.h"
#include "store/text_record_files.h"

namespace zelq {

namespace {

// Nothing is put between folder and name, so VelmorDir has to end with its separator.
std::filesystem::path DataFile(const IntakeState& vlm, const char* name) {
  return SjisToPath(vlm.VelmorDir + name);
}

}  // namespace

void RegistrationLog::Add(std::string_view text) {
  lines_.push_back(StampedLogLine(vlm_.clock().Now(), text));
}

void RegistrationLog::AddRefused(std::string_view where, std::string_view record) {
  const std::string_view body = RecordBody(record);
  Add("NG " + std::string(where) + ": " + std::string(body.substr(0, SjisBoundary(body, 80))));
}

IoStatus RegistrationLog::Write(bool aborted, std::string* name) const {
  std::string all;
  for (const std::string& l : lines_) all += l;
  const std::filesystem::path path = DataFile(vlm_, aborted ? "SetupAbort.Log" : "Setup.log");
  // Set before any writing, so that a caller can name the file in its message even when the save
  // fails.
  if (name != nullptr) *name = PathToSjis(path);
  IoStatus s = vlm_.files().CreateFolders(path.parent_path());
  if (s.ok()) s = WriteWholeFile(vlm_.files(), path, all);
  return s;
}

RegistrationResume LoadRegistrationResume(IntakeState& vlm) {
  RegistrationResume resume;
  std::string text;
  if (!ReadWholeFile(vlm.files(), DataFile(vlm, "SetupResume.txt"), &text).ok()) return resume;
  std::vector<std::string> lines;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find("\r\n", pos);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(pos, end - pos));
    // After a last line without CR LF this lands past the end and stops the loop; a closing CR LF
    // adds no empty line.
    pos = end + 2;
  }
  if (lines.size() < 2) return resume;
  resume.mode = StrToIntZ(lines[0]);
  resume.fromTime = lines[1];
  for (size_t i = 2; i < lines.size(); ++i) {
    const size_t tab = lines[i].find('\t');
    if (tab == std::string::npos) {
      resume.files.insert(lines[i]);
      continue;
    }
    const int records = StrToIntZ(std::string_view(lines[i]).substr(tab + 1));
    if (records <= 0) continue;  // a damaged line: that file is read whole again
    resume.partFile = lines[i].substr(0, tab);
    resume.partRecords = records;
  }
  return resume;
}

bool SaveRegistrationResume(IntakeState& vlm, const RegistrationResume& resume) {
  std::string text = std::to_string(resume.mode) + "\r\n" + resume.fromTime + "\r\n";
  for (const std::string& f : resume.files) text += f + "\r\n";
  // A part entry needs both a name and a count above 0, since loading drops one with 0 records.
  if (!resume.partFile.empty() && resume.partRecords > 0) {
    text += resume.partFile + "\t" + std::to_string(resume.partRecords) + "\r\n";
  }
  const std::filesystem::path path = DataFile(vlm, "SetupResume.txt");
  return vlm.files().CreateFolders(path.parent_path()).ok() &&
         WriteWholeFile(vlm.files(), path, text).ok();
}

void ClearRegistrationResume(IntakeState& vlm) {
  vlm.files().Remove(DataFile(vlm, "SetupResume.txt"));
}

}  // namespace zelq
