// zelq-tool register: JV-Data text files into a data folder, without any
// window, through the same registration as the developer command.
#include <filesystem>
#include <ostream>

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "store/file_registration.h"
#include "tools/headless_vlm.h"
#include "tools/tool_args.h"
#include "tools/tool_command.h"

namespace zelq::tools {

int RunRegister(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  namespace fs = std::filesystem;
  const ToolArgs parsed = ParseToolArgs(args, {"data-folder"}, {}, true);
  std::string problem = parsed.error;
  if (problem.empty() && !parsed.values.count("data-folder")) problem = "--data-folder is required";
  if (problem.empty() && parsed.operands.empty()) problem = "name at least one JV-Data file";
  if (!problem.empty()) {
    err << "zelq-tool register: " << problem << "\n";
    return kToolBadUsage;
  }
  const std::string& folder = parsed.values.at("data-folder");
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    err << "zelq-tool register: data folder '" << folder << "' does not exist\n";
    return kToolFailed;
  }
  for (const std::string& file : parsed.operands) {
    if (!fs::is_regular_file(file, ec)) {
      err << "zelq-tool register: file '" << file << "' does not exist\n";
      return kToolFailed;
    }
  }
  HeadlessVlm session(folder, err);
  long long total = 0;
  for (const std::string& file : parsed.operands) {
    std::vector<std::string> lines;
    if (!LoadRecordLines(PathToSjis(file), &lines)) {
      err << "zelq-tool register: file '" << file << "' could not be read\n";
      return kToolFailed;
    }
    const int registered = session.vlm().RegisterFromFile(lines);
    out << file << ": " << registered << " of " << lines.size() << " lines registered\n";
    total += registered;
  }
  out << total << " registered\n";
  return kToolOk;
}

}  // namespace zelq::tools
