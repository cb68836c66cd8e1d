#pragma once
// The outside checks of a written PDF file: qpdf's structure check and
// poppler's text extraction and document information.

#include <filesystem>
#include <string>

namespace zelq::test {

// Whether `qpdf --check` passes the file without errors or warnings; the
// tool's output goes into *report.
bool QpdfCheckPasses(const std::filesystem::path& pdf, std::string* report = nullptr);

// The file's text as pdftotext reads it (UTF-8); empty when it cannot.
std::string PdfToText(const std::filesystem::path& pdf);

// The document information as `pdfinfo` shows it (UTF-8, one "Key: value"
// line a field); empty when it cannot.
std::string PdfInfo(const std::filesystem::path& pdf);

// The text with every blank and line break taken out (a reader may split
// a line where the positions leave gaps).
std::string WithoutBlanks(const std::string& text);

}  // namespace zelq::test
