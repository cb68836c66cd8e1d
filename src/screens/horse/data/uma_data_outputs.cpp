// The window's formatted text and HTML page of its horse: the file asked
// for, opened (append, overwrite or cancel for an existing one) and written
// with the hourglass cursor; the file is closed and the cursor restored
// however the writing ends.
#include "foundation/file_chooser.h"
#include "foundation/output_files.h"
#include "foundation/sjis_literal.h"
#include "screens/horse/data/uma_data_flags.h"
#include "screens/horse/data/uma_data_screen.h"
#include "screens/horse/data/uma_text_output.h"
#include "screens/horse/data/uma_header.h"

namespace zelq {
namespace {

// The hourglass of the window while a file is written.
class BusyWindow {
 public:
  explicit BusyWindow(UmaDataView& view) : view_(view) { view_.SetBusy(true); }
  ~BusyWindow() { view_.SetBusy(false); }
  BusyWindow(const BusyWindow&) = delete;
  BusyWindow& operator=(const BusyWindow&) = delete;

 private:
  UmaDataView& view_;
};

UmaTextOptions OptionsOf(const UmaDataScreen& s) {
  UmaTextOptions o;
  o.turfInOut = s.Flag(uma_flag::kTurfInOut);
  o.kakutei = s.Flag(uma_flag::kKakuteiJun);
  o.trainerText = s.Header().trainer.text;
  return o;
}

}  // namespace

void UmaDataScreen::WriteUmaText(OutputTextFile& file) { zelq::WriteUmaText(file, Horse(), OptionsOf(*this)); }

void UmaDataScreen::WriteUmaHtml(OutputTextFile& file) { zelq::WriteUmaHtml(file, Horse(), OptionsOf(*this)); }

void UmaDataScreen::spbTextOutClick() {
  const std::string name = SelectTextOutputFile(SJ(u8"馬データ整形テキスト出力ファイル名の指定"), {});
  if (name.empty()) return;
  OutputTextFile file;
  if (!OpenOutputTextFile(name, &file, 0)) return;
  BusyWindow busy(view_);
  WriteUmaText(file);
  file.Close();  // a failed write says so with the file's name
}

void UmaDataScreen::mmOutHtmlClick() {
  const std::string name = SelectHtmlOutputFile(SJ(u8"馬データHTML形式出力ファイル名の指定"), {});
  if (name.empty()) return;
  OutputTextFile file;
  if (!OpenOutputTextFile(name, &file, 0)) return;
  BusyWindow busy(view_);
  WriteUmaHtml(file);
  file.Close();
}

void UmaDataScreen::pmImageOutClick(int kind) {
  const bool html = kind >= 300 && kind <= 399;
  if (!html && !(kind >= 700 && kind <= 799)) return;
  const std::string name = html ? SelectHtmlOutputFile({}, {}) : SelectCsvOutputFile({}, {});
  if (name.empty()) return;
  OutputTextFile file;
  if (!OpenOutputTextFile(name, &file, 0)) return;
  BusyWindow busy(view_);
  WriteUmaImage(file, kind);
  file.Close();
}

}  // namespace zelq
