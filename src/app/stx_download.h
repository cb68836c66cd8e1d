#pragma once
// "基準タイムファイルのダウンロード" (TVLM.mmDownloadStimeClick): the
// standard-time file fetched from the server that the settings name
// ([VELMOR_ENV] STXServer, an http or https address, empty by default),
// checked, put in place of the data folder's file, the tables read again and
// every screen told (0x609). Texts are code page 932.

#include <string>

namespace zelq {

// False, after saying so, when no server is set: nothing is asked before.
bool StxServerReady();

// The address the file is fetched from: the server + the file's name.
std::string StxDownloadAddress();

// Downloads without asking; a file that is no standard-time file is refused
// and the stored one kept. True when the new file is in place.
bool DownloadStxFile();

// The main menu's command: the server's check, the overwrite question when
// a file was downloaded before, then the download.
bool DownloadStxFileAsked();

}  // namespace zelq
