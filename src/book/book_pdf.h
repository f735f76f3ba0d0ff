// The book's PDF file, written page by page as it is drawn. Texts are set in
// the book's faces (book_glyphs.h) as fonts of their own glyph outlines,
// each code named by the character it was drawn for, so the text layer reads
// back every character as written; lines, boxes and bars are plain paths.
// Qt's PDF engine positions every glyph of every text on its own, which made
// a book of thousands of rooms take many times longer than its content needs.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <QColor>
#include <QHash>
#include <QLineF>
#include <QPaintDevice>
#include <QPainterPath>
#include <QRectF>
#include <QString>

#include "store/file_helpers.h"

namespace book {

class PdfCanvasEngine;

// Page size and margins in millimetres; positions are taken inside the margins.
struct PageFrame {
    double width = 297, height = 210, margin = 15;  // A4 landscape
};

class BookPdf {
public:
    // Writes a temporary file beside `file`, which finish() puts in its place;
    // a book not finished leaves `file` as it was and no temporary. Throws
    // StoreError when the temporary cannot be created.
    BookPdf(const std::filesystem::path& file, const QString& title, PageFrame frame = PageFrame());
    ~BookPdf();
    BookPdf(const BookPdf&) = delete;
    BookPdf& operator=(const BookPdf&) = delete;

    void beginPage();
    void endPage();

    // `text` on the baseline starting at `origin` (millimetres), `points` high.
    void text(QPointF origin, const QString& text, double points, bool bold, const QColor& colour = Qt::black);
    void line(const QLineF& line, double widthMm);
    void frame(const QRectF& box, double widthMm);
    void fill(const QRectF& box, const QColor& colour);

    // A QPainter on this device draws on the current page; its unit is the
    // millimetre, its origin the top left corner inside the margins.
    QPaintDevice& canvas();

    // Writes the fonts and the file's index, flushes it to the disk and puts
    // it in place. Throws StoreError naming the file on a failed write (a full
    // disk included).
    void finish();

private:
    friend class PdfCanvasEngine;
    struct Code {
        int font = -1;
        unsigned char code = 0;
    };
    struct Font {
        bool bold = false;
        std::vector<char32_t> characters;  // by code
    };

    // Page content in PDF units (points, y up) from millimetres inside the margins.
    double x(double mm) const;
    double y(double mm) const;
    const Code& codeOf(char32_t c, bool bold);
    Code newCode(char32_t c, bool bold);
    // What the page's graphics state holds, kept to leave out operators that change nothing.
    struct GraphicsState {
        QColor fill;
        double lineWidth;
    };
    GraphicsState saveState();
    void restoreState(const GraphicsState& state);
    void setFill(const QColor& colour);
    void setLineWidth(double mm);
    void appendRectangle(const QRectF& box);
    void appendNumber(double v);
    void appendHundredths(long long n);
    // Texts of a page share one text object until a figure is drawn.
    void endText();
    void appendColour(const QColor& colour, bool stroke);
    void appendPathPoints(const QPainterPath& path);

    int newObject();
    void startObject(int id);
    void writeStream(int id, const std::string& dictionary, const std::string& data);
    void writePackedStream(int id, const std::string& dictionary, const std::string& packed);
    void writePendingPages();
    void writeFont(const Font& font, int id, const QRectF& bounds);
    void write(const std::string& bytes);
    void write(const char* bytes, size_t size);
    void flushBuffer();

    qinglan::StagedFile out_;
    std::string buffer_;  // written to the file a megabyte at a time
    long long written_ = 0;
    std::vector<long long> offsets_;  // by object number - 1
    QString title_;
    PageFrame frame_;
    std::vector<int> pages_;
    std::string content_;
    std::vector<std::string> pending_;  // pages drawn, not yet written
    bool inText_ = false;
    long long lineX_ = 0, lineY_ = 0;  // where the last text started, hundredths of a point
    int textFont_ = -1;
    double textPoints_ = 0;
    QColor fill_;
    double lineWidth_ = 0;
    std::vector<Font> fonts_;
    int sizeMarkGlyph_ = 0;
    std::vector<Code> basicCodes_[2];  // by character below U+10000, for each face
    QHash<char32_t, Code> otherCodes_[2];
    int openFont_[2] = {-1, -1};
    std::unique_ptr<PdfCanvasEngine> engine_;
    std::unique_ptr<QPaintDevice> canvas_;
};

}  // namespace book
