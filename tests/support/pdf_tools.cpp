/*
 * Runs qpdf, pdftotext and pdfinfo through the shell and turns their exit codes and output into
 * results for tests.
 */
#include "support/pdf_tools.h"

#include <sys/wait.h>

#include <cstdio>

namespace zelq::test {

namespace {

// Runs the command and gives its exit code and standard output.
int Run(const std::string& command, std::string* out) {
  out->clear();
  FILE* p = popen(command.c_str(), "r");
  if (p == nullptr) return -1;
  char buf[4096];
  size_t got = 0;
  while ((got = fread(buf, 1, sizeof buf, p)) > 0) out->append(buf, got);
  const int status = pclose(p);
  // A tool ended by a signal has no exit code; -1 makes it fail the callers' comparison with 0.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Quoted(const std::filesystem::path& p) {
  std::string out = "'";
  // A single quote cannot stand inside single quotes, so it closes them, adds an escaped quote and
  // opens them again: it's becomes 'it'\''s'.
  for (char c : p.string()) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

}  // namespace

bool QpdfCheckPasses(const std::filesystem::path& pdf, std::string* report) {
  std::string out;
  // Exit code 0: no errors and no warnings (3 would be warnings).
  const int rc = Run("qpdf --check " + Quoted(pdf) + " 2>&1", &out);
  if (report != nullptr) *report = out;
  return rc == 0;
}

std::string PdfToText(const std::filesystem::path& pdf) {
  std::string out;
  if (Run("pdftotext -enc UTF-8 " + Quoted(pdf) + " - 2>/dev/null", &out) != 0) return {};
  return out;
}

std::string PdfInfo(const std::filesystem::path& pdf) {
  std::string out;
  if (Run("pdfinfo -enc UTF-8 " + Quoted(pdf) + " 2>/dev/null", &out) != 0) return {};
  return out;
}

std::string WithoutBlanks(const std::string& text) {
  std::string out;
  for (char c : text) {
    // Working by bytes is sound for UTF-8, whose multi-byte characters contain no ASCII bytes.
    // Tabs and full-width spaces stay.
    if (c != ' ' && c != '\n' && c != '\r' && c != '\f') out += c;
  }
  return out;
}

}  // namespace zelq::test
