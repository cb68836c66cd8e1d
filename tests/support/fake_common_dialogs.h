/*
 * Lets a test run code that opens dialogs without a user. A call reaches the installed fake, which
 * notes the request where it keeps a list for it, then returns what the test's function or a
 * preset field says. Functions that get a reference or pointer can also change the caller's data,
 * as a user's input would. Set the answers before the code under test runs and read the lists
 * afterwards.
 */
#pragma once
// Scripted common dialogs for tests: installed for the fake's lifetime, they
// record what each dialog was asked and answer through the test's functions
// (none set: the dialog is cancelled).

#include <functional>
#include <string>
#include <vector>

#include "foundation/common_dialogs.h"

namespace zelq::test {

class FakeCommonDialogs final : public CommonDialogs {
 public:
  // Installing hands back the dialogs used until now, and the destructor puts them back. Nested
  // fakes must therefore go in reverse order of their creation.
  FakeCommonDialogs() : before_(SetCommonDialogs(this)) {}
  ~FakeCommonDialogs() override { SetCommonDialogs(before_); }
  // A copy would restore the earlier dialogs when it goes, while the original is still in use.
  FakeCommonDialogs(const FakeCommonDialogs&) = delete;
  FakeCommonDialogs& operator=(const FakeCommonDialogs&) = delete;

  std::string ChooseFile(const FileChooserRequest& r) override {
    files.push_back(r);
    return onFile ? onFile(r) : std::string();
  }
  bool ChooseFolder(std::string_view caption, std::string* folder) override {
    captions.emplace_back(caption);
    return onFolder ? onFolder(folder) : false;
  }
  std::string OpenFileName(std::string_view title, std::string_view) override {
    captions.emplace_back(title);
    return openFile;
  }
  // The key is copied first because onDen may overwrite it through the pointer.
  bool ChooseDenFile(std::string* key, std::string* result) override {
    denKeys.push_back(*key);
    return onDen ? onDen(key, result) : false;
  }
  void ShowMessageText(std::string_view text, int fontSize) override {
    texts.emplace_back(text);
    fontSizes.push_back(fontSize);
  }
  int ShowDataDump(std::string_view text, std::string_view title, bool atEnd) override {
    texts.emplace_back(text);
    captions.emplace_back(title);
    dumpAtEnd.push_back(atEnd);
    return dumpResult;
  }
  void ShowExternalFiles(const ExternalFilesRequest& r) override { external.push_back(r); }
  bool ChooseAgeRange(int* lo, int* hi) override {
    return onAges ? onAges(lo, hi) : false;
  }
  // The list gets a copy from before the answer, so it shows what was offered and not what onRange
  // made of it.
  bool InputRange(RangeInputRequest& r) override {
    ranges.push_back(r);
    return onRange ? onRange(r) : false;
  }
  bool InputValue(ValueInputRequest& r) override {
    values.push_back(r);
    return onValue ? onValue(r) : false;
  }
  int InputNames(int kind, std::string* a, std::string* b) override {
    return onNames ? onNames(kind, a, b) : -1;
  }
  // onItem sees only the default index; a test that picks by content finds the items in
  // itemLists.back().
  int ChooseItem(std::string_view caption, std::string_view, const std::vector<std::string>& items,
                 int defaultIndex) override {
    captions.emplace_back(caption);
    itemLists.push_back(items);
    return onItem ? onItem(defaultIndex) : -1;
  }
  bool InputFindText(FindTextRequest& r) override {
    finds.push_back(r);
    return onFind ? onFind(r) : false;
  }
  bool InputText(std::string_view title, std::string_view prompt, std::string* text) override {
    captions.emplace_back(title);
    prompts.emplace_back(prompt);
    return onText ? onText(text) : false;
  }
  int ChooseRaceMark(bool beside, bool below, void*) override {
    markPlacements.push_back({beside, below});
    return raceMark;
  }
  // The answer is the preset number alone; the request is recorded but goes back to the caller
  // unchanged.
  int ChooseProcessing(ProcessingChoiceRequest& r) override {
    processings.push_back(r);
    return processing;
  }
  bool ChoosePciRange(PciRange& range, bool) override { return onPci ? onPci(range) : false; }
  bool ChooseColor(Color* color) override { return onColor ? onColor(color) : false; }

  // Answers.
  std::function<std::string(const FileChooserRequest&)> onFile;
  std::function<bool(std::string*)> onFolder;
  std::function<bool(std::string*, std::string*)> onDen;
  std::function<bool(int*, int*)> onAges;
  std::function<bool(RangeInputRequest&)> onRange;
  std::function<bool(ValueInputRequest&)> onValue;
  std::function<int(int, std::string*, std::string*)> onNames;
  std::function<int(int)> onItem;
  std::function<bool(FindTextRequest&)> onFind;
  std::function<bool(std::string*)> onText;
  std::function<bool(PciRange&)> onPci;
  std::function<bool(Color*)> onColor;
  std::string openFile;
  int dumpResult = 1, raceMark = -1, processing = 0;

  // What the dialogs were asked.
  std::vector<FileChooserRequest> files;
  std::vector<ExternalFilesRequest> external;
  std::vector<RangeInputRequest> ranges;
  std::vector<ValueInputRequest> values;
  std::vector<FindTextRequest> finds;
  std::vector<ProcessingChoiceRequest> processings;
  std::vector<std::vector<std::string>> itemLists;
  // Several dialogs share texts and captions, in the order of the calls, so positions need not
  // match the other lists. After one message and one data dump, the dump's text is texts[1] but
  // its flag is dumpAtEnd[0].
  std::vector<std::string> texts, captions, prompts, denKeys;
  std::vector<int> fontSizes;
  std::vector<bool> dumpAtEnd;
  std::vector<std::pair<bool, bool>> markPlacements;

 private:
  // Declared last, so the answers and lists already exist when its initializer installs the fake.
  CommonDialogs* before_;
};

}  // namespace zelq::test
