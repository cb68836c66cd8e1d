/*
 * Writes the results grid to a file the user picks, builds a proposed output path, and lets the
 * user change the output limit. WriteGridImageFile reads its options from the same WindowFlag
 * string that AskOutputLimit changes, so a limit confirmed there reaches the options of the next
 * file. Both functions return false when the user cancels, and the path builder returns an empty
 * string when its keys do not have the length it needs.
 */
#include "screens/results/race/results_grid_output_file.h"

#include "foundation/common_dialogs.h"
#include "foundation/file_chooser.h"
#include "foundation/folder_path.h"
#include "foundation/html_pieces.h"
#include "foundation/output_files.h"
#include "foundation/race_keys.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/results/race/results_grid_image_writer.h"
#include "screens/results/race/results_output_options.h"
#include "screens/results/race/results_settings.h"

namespace zelq {

bool WriteGridImageFile(GridImageSource& grid, int code, const std::string& caption) {
  // The hundreds digit picks the form: 312 gives 3 and an HTML page, 512 gives 5 and CSV. Codes
  // from 900 drop by 200 first, so 912 gives 7, still CSV.
  const int form = (code >= 900 ? code - 200 : code) / 100;
  const bool html = form == 3 || form == 4;
  const std::string title = SJ(u8"出力ファイル名の指定");
  const std::string name = html ? SelectHtmlOutputFile(title, {}) : SelectCsvOutputFile(title, {});
  if (name.empty()) return false;
  OutputTextFile file;
  if (!OpenOutputTextFile(name, &file, 0)) return false;
  const GridOutputOptions options = ReadGridOutputOptions(ResultsSettings().WindowFlag);
  if (html) file.WriteLine(HtmlHeader(caption));
  file.Write(WriteGridImage(grid, options, code, 0, 0, -1, -1));
  if (html) {
    const std::string footer = HtmlFooter();
    if (!footer.empty()) file.WriteLine(footer);
  }
  return file.Close();
}

std::string ResultsOutputName(std::string_view date6, std::string_view raceKey,
                              std::string_view extension) {
  if (date6.size() != 6 || raceKey.size() < 8) return {};
  return AddBackslash(Shared().TextOutDir) + "SE" + std::string(date6) +
         PartText(raceKey, race_key::Place) + PartText(raceKey, race_key::RaceNum) +
         std::string(extension);
}

bool AskOutputLimit() {
  FlagString& flags = ResultsSettings().WindowFlag;
  std::string text = StrFormat("%d", ReadGridOutputOptions(flags).limit);
  if (!Dialogs().InputText(SJ(u8"最多出力頭数の設定"),
                           SJ(u8"[ 出力頭数の指定 ] 上位最大～頭\r\n  ( ０ を入力すると全頭 )"), &text))
    return false;
  // Reached only after the input is confirmed, so Cancel leaves the flags as they were.
  StoreOutputLimit(flags, ParseOutputLimit(text));
  return true;
}

}  // namespace zelq
