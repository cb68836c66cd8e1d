#pragma once
// A small writer of PDF 1.2 documents, knowing only what the newspaper-style
// race card needs: pages of one size, text in the eight fonts of
// pm_fonts.h, straight lines and rectangles in RGB colours. The caller draws
// on the current page's canvas in PDF user space (points, origin at the
// bottom left). Every object is kept in memory, numbered in creation order
// (1 catalog, 2 page tree, 3 information, 4 first page, 5 its content
// stream, then fonts and pages as they are first used or added), and the
// whole file is written at EndDoc. Nothing is compressed or embedded.
// Failures come back as values holding the writer's message.

#include <memory>
#include <string>
#include <vector>

#include "foundation/color.h"
#include "screens/analysis/pdf/pdf_status.h"
#include "screens/analysis/pdf/pm_fonts.h"

namespace zelq {

class TPDFMaker;

class TPDFObject {
 public:
  virtual ~TPDFObject() = default;
  TPDFObject(const TPDFObject&) = delete;
  TPDFObject& operator=(const TPDFObject&) = delete;
  // The object's dictionary or stream text.
  virtual std::string BodyText() const { return {}; }
  int Number() const { return number_; }
  TPDFMaker& Maker() const { return *maker_; }

 protected:
  // Registers the object with the maker, which gives it the next number.
  explicit TPDFObject(TPDFMaker& maker);

 private:
  TPDFMaker* maker_;
  int number_ = 0;
};

// An ordered list of objects it does not own.
class TPDFObjectList {
 public:
  // The new index; -1 (and nothing added) for a null object.
  int Add(TPDFObject* object);
  // "Internel Error Invalid Index n" outside 0..Count()-1.
  PdfResult<TPDFObject*> Item(int index) const;
  int Count() const { return static_cast<int>(items_.size()); }
  void Clear() { items_.clear(); }
  // "[" then "n 0 R " for every object, then "]".
  std::string ReferenceArrayText() const;

 private:
  std::vector<TPDFObject*> items_;
};

class TPDFPage;

class TPDFPages final : public TPDFObject {
 public:
  TPDFPages(TPDFMaker& maker, int width, int height);
  std::string BodyText() const override;
  TPDFPage* AddPage();
  // Values <= 0 are ignored.
  void SetPageWidth(int w) {
    if (w > 0) width_ = w;
  }
  void SetPageHeight(int h) {
    if (h > 0) height_ = h;
  }
  const TPDFObjectList& Kids() const { return kids_; }

 private:
  TPDFObjectList kids_;
  int width_, height_;
};

class TPDFCatalog final : public TPDFObject {
 public:
  // Creates the page tree with the maker's page size.
  explicit TPDFCatalog(TPDFMaker& maker);
  std::string BodyText() const override;
  TPDFPages& Pages() const { return *pages_; }

 private:
  TPDFPages* pages_;
};

class TPDFFont;

// The canvas of one page: the content stream and the drawing state the
// caller sets before each call (it stays as set).
class TPDFContents final : public TPDFObject {
 public:
  explicit TPDFContents(TPDFMaker& maker) : TPDFObject(maker) {}
  std::string BodyText() const override;

  int FontId = 0;  // one of the eight fonts
  double FontSize = 10;
  double LineWidth = 1;
  int LineJoin = 0, LineCap = 0;
  Color FillColor = 0, StrokeColor = 0;  // $BBGGRR
  double Leading = 0, CharSpacing = 0, WordSpacing = 0;

  // The text at (x, y), its lines split at CR (CR LF as one break). Refused
  // for an unknown font id, with nothing written.
  PdfStatus TextOut(const std::string& text, double x, double y);
  // The text's width in points in the current font, size and spacings.
  PdfResult<double> TextWidth(const std::string& text);
  void DrawLine(double x1, double y1, double x2, double y2);
  // Outlined, filled, filled and outlined; with `clip` the rectangle also
  // clips the rest of the page.
  void FrameRect(bool clip, double x1, double y1, double x2, double y2);
  void FillRect(bool clip, double x1, double y1, double x2, double y2);
  void FillFrameRect(bool clip, double x1, double y1, double x2, double y2);

  const std::string& Data() const { return data_; }

 private:
  void Op(const std::string& line);
  void MoveTo(double x, double y);
  void LineTo(double x, double y);
  void RectPath(double x1, double y1, double x2, double y2);
  // The three rectangles: move, width, join, colours, path, clip or close,
  // then the painting operator.
  void Rect(bool clip, double x1, double y1, double x2, double y2, bool fill, bool stroke,
            const char* paint);
  void SaveForClip();

  std::string data_;
  bool saved_ = false;  // the "q" of a clip is written once a page
};

class TPDFPage final : public TPDFObject {
 public:
  TPDFPage(TPDFMaker& maker, TPDFPages& parent);
  std::string BodyText() const override;
  TPDFContents& Contents() const { return *contents_; }

 private:
  TPDFPages* parent_;
  TPDFContents* contents_ = nullptr;
};

class TPDFFontDescriptor final : public TPDFObject {
 public:
  TPDFFontDescriptor(TPDFMaker& maker, const TPDFFontDescriptorDef& def)
      : TPDFObject(maker), def_(&def) {}
  std::string BodyText() const override;

 private:
  const TPDFFontDescriptorDef* def_;
};

class TPDFFont final : public TPDFObject {
 public:
  TPDFFont(TPDFMaker& maker, int k) : TPDFObject(maker), k_(k) {}
  std::string BodyText() const override;
  // Binds the definition: its descriptor, then its descendant font (with
  // the descendant's descriptor) become objects of their own.
  void BindDef(std::unique_ptr<TPDFFontDef> def);
  const TPDFFontDef& Def() const { return *def_; }
  int K() const { return k_; }

 private:
  void Bind(const TPDFFontDef& def);

  std::unique_ptr<TPDFFontDef> owned_;
  const TPDFFontDef* def_ = nullptr;
  int k_;
  TPDFFontDescriptor* descriptor_ = nullptr;
  TPDFFont* descendant_ = nullptr;
};

class TPDFInfo final : public TPDFObject {
 public:
  explicit TPDFInfo(TPDFMaker& maker) : TPDFObject(maker) {}
  std::string BodyText() const override;
};

class TPDFMaker {
 public:
  TPDFMaker() = default;
  TPDFMaker(const TPDFMaker&) = delete;
  TPDFMaker& operator=(const TPDFMaker&) = delete;

  // Refused while a document is open ("出力中はサイズ変更はできません。");
  // values <= 0 are ignored.
  PdfStatus SetPageWidth(int w);
  PdfStatus SetPageHeight(int h);
  int PageWidth() const { return pageWidth_; }
  int PageHeight() const { return pageHeight_; }

  // cp932 texts of the information dictionary, read when the file is written.
  std::string Author, Title, Creator, Subject;

  // Starts a document written into `stream` at EndDoc ("Invarid Stream" for
  // none): the previous document's objects go, numbering starts at 1 again.
  PdfStatus BeginDoc(std::string* stream);
  // Adds a page and makes its content stream the canvas.
  PdfStatus NewPage();
  // The current page's canvas; "BeginDocが呼び出されていません" while no
  // document is open.
  PdfResult<TPDFContents*> Canvas() const;
  // Writes the whole file into the stream (replacing what it held) and
  // closes the document; the objects stay until the next BeginDoc.
  PdfStatus EndDoc();
  // The font of `id`, added to the document on first use.
  PdfResult<TPDFFont*> GetFont(int id);

  bool IsOpen() const { return open_; }
  int PageCount() const { return pageCount_; }
  const TPDFObjectList& Objects() const { return objects_; }
  const TPDFObjectList& Fonts() const { return fonts_; }

 private:
  friend class TPDFObject;
  int Register(TPDFObject* object) { return objects_.Add(object) + 1; }

  template <typename T, typename... Args>
  T* Make(Args&&... args) {
    auto p = std::unique_ptr<T>(new T(*this, std::forward<Args>(args)...));
    T* raw = p.get();
    owned_.push_back(std::move(p));
    return raw;
  }
  friend class TPDFCatalog;
  friend class TPDFPages;
  friend class TPDFPage;
  friend class TPDFFont;

  std::string* stream_ = nullptr;
  std::vector<std::unique_ptr<TPDFObject>> owned_;
  TPDFObjectList objects_, fonts_;
  TPDFCatalog* catalog_ = nullptr;
  TPDFInfo* info_ = nullptr;
  TPDFContents* canvas_ = nullptr;
  bool fontUsed_[8] = {};
  bool open_ = false;
  int pageCount_ = 0;
  int pageWidth_ = 596, pageHeight_ = 842;
};

// The hexadecimal UTF-16 big-endian text of an information string: the
// byte-order mark "FEFF", then four digits a code unit; a text of more than
// 1024 code units gives the mark alone.
std::string PdfInfoText(const std::string& cp932);

}  // namespace zelq
