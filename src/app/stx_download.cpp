/*
 * Fetches the standard-time file into a side file beside the stored one, checks its layout and
 * only then renames it into place. Failures before the rename remove the side file and leave the
 * stored file as it was. After the rename the download date is noted, the tables are read again
 * and the screens are told, in that order, so that they find the new values.
 */
#include "app/stx_download.h"

#include <string_view>

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/downloads.h"
#include "foundation/file_ops.h"
#include "foundation/folder_path.h"
#include "foundation/form_broadcast.h"
#include "foundation/messages.h"
#include "foundation/refresh_codes.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_trim.h"
#include "foundation/whole_file.h"
#include "store/store_state.h"
#include "store/stx_file.h"

namespace zelq {
namespace {

// A whole standard-time file: the marker, the header and whole year blocks.
bool IsStxFileImage(std::string_view bytes) {
  // The first test also keeps the unsigned subtraction from wrapping round on a short file. A
  // header without any year block passes.
  if (bytes.size() < kStxHeaderBytes || (bytes.size() - kStxHeaderBytes) % kStxBlockBytes != 0) return false;
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
  // The marker is stored low byte first: bytes 34 12 (hex) read as 0x1234.
  return static_cast<uint16_t>(b[0] | (b[1] << 8)) == kStxMarker;
}

}  // namespace

bool StxServerReady() {
  if (!TrimView(Shared().STXServer).empty()) return true;
  Shared().messenger().Show(SJ(u8"基準タイムファイルのダウンロード先のサーバーが設定されていません"),
                            MessageKind::kWarning);
  return false;
}

std::string StxDownloadAddress() {
  std::string server(TrimView(Shared().STXServer));
  if (!server.empty() && server.back() != '/') server += '/';
  return server + NamePart(Shared().STXFile);
}

bool DownloadStxFile() {
  if (!StxServerReady()) return false;
  Messenger& m = Shared().messenger();
  const std::string address = StxDownloadAddress();
  if (!IsHttpAddress(address)) {
    m.Show(SJ(u8"ダウンロードするファイルが正しくありません") + "\r\n" + address, MessageKind::kWarning);
    return false;
  }
  const std::string target = StxFilePath();
  const std::string part = target + ".download";
  // Clears what an interrupted download may have left behind.
  DeleteFileForce(part);
  if (!DownloadToFile(address, part, false)) {
    DeleteFileForce(part);
    m.Show(SJ(u8"ダウンロードできませんでした") + "\r\n" + address, MessageKind::kWarning);
    return false;
  }
  FileSystem& fs = Shared().files();
  std::string bytes;
  if (!ReadWholeFile(fs, SjisToPath(part), &bytes).ok() || !IsStxFileImage(bytes)) {
    DeleteFileForce(part);
    m.Show(SJ(u8"ダウンロードしたファイルは基準タイムファイルではありません．現在の基準タイムファイルはそのままです．"),
           MessageKind::kWarning);
    return false;
  }
  // The store lets go of the old file before it is replaced.
  Store().CloseStoreFiles();
  if (!fs.Rename(SjisToPath(part), SjisToPath(target)).ok()) {
    DeleteFileForce(part);
    m.Show(SJ(u8"基準タイムファイルを置き換えられませんでした") + "\r\n" + target, MessageKind::kError);
    return false;
  }
  TVLM& v = Vlm();
  v.STXDate = v.TodayDate6;
  v.LoadStxTables();
  v.ChangedTimeRaceKey.clear();
  BroadcastFormMessage(kRefreshStandardTime);
  m.Show(SJ(u8"基準タイムファイルをダウンロードしました"));
  return true;
}

bool DownloadStxFileAsked() {
  if (!StxServerReady()) return false;
  // STXDate is set by a finished download, so while it is empty the question is left out.
  if (!Shared().STXDate.empty() &&
      Shared().messenger().Ask(
          SJ(u8"基準タイムファイルをダウンロードすると、現在の内容に上書きされますがよろしいですか？"),
          Buttons::kYesNo) != Answer::kYes) {
    return false;
  }
  return DownloadStxFile();
}

}  // namespace zelq
