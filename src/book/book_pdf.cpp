/*
 * Writes a PDF file directly, its text in Type 3 fonts made from the glyph outlines that the
 * layout measured. Between beginPage() and endPage() the drawing calls append operators to
 * content_; ended pages gather in pending_ and are compressed and written in batches. A character
 * gets its font and code when first drawn, so the fonts can be written only in finish(), after the
 * last page. finish() also writes the index of object offsets and commits the file, so it has to
 * be the last call. QPainter figures reach the same content through canvas() and its engine.
 */
#include "book/book_pdf.h"

#include <atomic>
#include <charconv>
#include <cmath>
#include <iterator>
#include <system_error>
#include <thread>

#include <fmt/format.h>
#include <zlib.h>

#include <QPaintEngine>
#include <QPainterPath>

#include "base/usable_cores.h"
#include "book/book_glyphs.h"
#include "store/file_helpers.h"

namespace book {

namespace {

constexpr double pointsPerMm = 72 / 25.4;

// The last code of every font: an empty glyph named "m", 0.6 em wide. Text
// extraction (poppler's) takes a Type 3 font's scale from the width of its
// "m", or else of its first code; the same "m" in every font gives every font
// the scale of its size, so a line set in several of them reads as one line.
constexpr unsigned sizeMark = 255;

std::string compressed(const std::string& data) {
    // compressBound gives the most the packed data can take; compress2 then sets size to what it
    // took, and the string is cut to that.
    uLongf size = compressBound(uLong(data.size()));
    std::string out(size, '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.data()),
              uLong(data.size()), Z_BEST_SPEED);
    out.resize(size);
    return out;
}

// A text string of the file's dictionaries: UTF-16BE with its byte-order mark, in hex.
std::string textString(const QString& text) {
    std::string hex = "<FEFF";
    for (const QChar c : text) hex += fmt::format("{:04X}", unsigned(c.unicode()));
    return hex + ">";
}

// A character above U+FFFF gives its surrogate pair, eight digits: U+1F600 becomes D83DDE00.
std::string utf16Hex(char32_t c) {
    const QString s = QString::fromUcs4(&c, 1);
    std::string hex;
    for (const QChar u : s) hex += fmt::format("{:04X}", unsigned(u.unicode()));
    return hex;
}

}  // namespace

// QPainter's drawing on the current page: what the psychrometric chart and
// any other painted figure needs (paths, polygons, texts; solid pens and brushes; a clip).
class PdfCanvasEngine : public QPaintEngine {
public:
    // Features left out of this set are ones QPainter must not count on the engine for; the rest
    // reaches the functions below without being emulated first.
    explicit PdfCanvasEngine(BookPdf& pdf)
        : QPaintEngine(PaintEngineFeatures(AllFeatures) & ~PaintEngineFeatures(PerspectiveTransform | PorterDuff)),
          pdf_(pdf) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}

    void updateState(const QPaintEngineState& state) override {
        const auto dirty = state.state();
        // Taken before the clip, which is mapped through it here and then kept in page
        // millimetres, so a later transform does not move a clip already set.
        if (dirty & DirtyTransform) transform_ = state.transform();
        if (dirty & DirtyPen) pen_ = state.pen();
        if (dirty & DirtyBrush) brush_ = state.brush();
        if (dirty & DirtyClipEnabled) clipping_ = state.isClipEnabled();
        if (dirty & DirtyClipPath) {
            clip_ = state.clipOperation() == Qt::NoClip ? QPainterPath() : transform_.map(state.clipPath());
            clipping_ = state.clipOperation() != Qt::NoClip;
        }
        if (dirty & DirtyClipRegion) {
            QPainterPath region;
            region.addRegion(state.clipRegion());
            clip_ = state.clipOperation() == Qt::NoClip ? QPainterPath() : transform_.map(region);
            clipping_ = state.clipOperation() != Qt::NoClip;
        }
    }

    void drawPath(const QPainterPath& path) override {
        const bool fill = brush_.style() != Qt::NoBrush, stroke = pen_.style() != Qt::NoPen;
        if (!fill && !stroke) return;
        // A PDF clip can only be narrowed, and restoring the saved state is what lifts it again.
        // The colour and pen width set for this path go back with it.
        const auto state = pdf_.saveState();
        clip();
        auto& c = pdf_.content_;
        if (fill) pdf_.setFill(brush_.color());
        if (stroke) {
            pdf_.appendColour(pen_.color(), true);
            // A cosmetic pen keeps its width under any transform, at 0.2 mm a unit and at least
            // one unit: width 0 gives 0.2 mm, which is 0.57 points. Other pens grow with the
            // drawing.
            const double width = pen_.isCosmetic() ? std::max(pen_.widthF(), 1.0) * 0.2 : pen_.widthF() * scale();
            pdf_.appendNumber(width * pointsPerMm);
            // Caps and joins are round for every pen.
            c += "w 1 J 1 j\n";
        }
        pdf_.appendPathPoints(transform_.map(path));
        const bool evenOdd = path.fillRule() == Qt::OddEvenFill;
        // B fills and strokes, f fills and S strokes; the star chooses the even-odd rule over the
        // winding one.
        c += fill ? (stroke ? (evenOdd ? "B*" : "B") : (evenOdd ? "f*" : "f")) : "S";
        c += '\n';
        pdf_.restoreState(state);
    }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        if (count < 2) return;
        QPainterPath path(points[0]);
        for (int i = 1; i < count; ++i) path.lineTo(points[i]);
        if (mode == PolylineMode) {
            // A polyline is open and has no inside, so the brush is set aside while drawPath runs.
            const QBrush brush = brush_;
            brush_ = Qt::NoBrush;
            drawPath(path);
            brush_ = brush;
            return;
        }
        path.closeSubpath();
        path.setFillRule(mode == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill);
        drawPath(path);
    }

    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        const QFont font = item.font();
        // The canvas unit is the millimetre, so a pixel size counts as millimetres: 3 gives 3 mm,
        // or 8.5 points. A font set in points has no positive pixel size and is converted.
        const double sizeMm = (font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 25.4 / 72) * scale();
        const auto state = pdf_.saveState();
        clip();
        pdf_.text(transform_.map(p), item.text(), sizeMm * pointsPerMm, font.bold(), pen_.color());
        pdf_.restoreState(state);
    }

private:
    // The root of the area factor, one figure for both directions: a scaling by 2 and 8 gives 4.
    double scale() const { return std::sqrt(std::abs(transform_.determinant())); }
    void clip() {
        if (!clipping_ || clip_.isEmpty()) return;
        pdf_.appendPathPoints(clip_);
        // W makes the path the clip and n ends it without painting it.
        pdf_.content_ += "W n\n";
    }

    BookPdf& pdf_;
    QTransform transform_;
    QPen pen_;
    QBrush brush_;
    QPainterPath clip_;
    bool clipping_ = false;
};

namespace {

// The page inside the margins as a paint device whose unit is the millimetre.
class PdfCanvas : public QPaintDevice {
public:
    PdfCanvas(PdfCanvasEngine& engine, QSizeF size) : engine_(engine), size_(size) {}
    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    // Widths in units and in millimetres are the same, and about 25 dots to the inch is one dot to
    // the millimetre.
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
            case PdmWidth: return int(size_.width());
            case PdmHeight: return int(size_.height());
            case PdmWidthMM: return int(size_.width());
            case PdmHeightMM: return int(size_.height());
            case PdmNumColors: return 1 << 24;
            case PdmDepth: return 24;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY: return 25;  // the font sizes QPainter derives are not used: texts take the font's own
            case PdmDevicePixelRatio: return 1;
            case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
            default: return 0;
        }
    }

private:
    PdfCanvasEngine& engine_;
    QSizeF size_;
};

}  // namespace

BookPdf::BookPdf(const std::filesystem::path& file, const QString& title, PageFrame frame)
    : out_(file), title_(title), frame_(frame) {
    // These numbers are set aside first because pages name their parent and resources long before
    // finish() writes them.
    for (int i = 0; i < 4; ++i) newObject();  // 1 catalogue, 2 page tree, 3 resources, 4 document information
    write("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n");
    // The engine is made first, as the canvas holds a reference to it.
    engine_ = std::make_unique<PdfCanvasEngine>(*this);
    canvas_ = std::make_unique<PdfCanvas>(*engine_, QSizeF(frame.width - 2 * frame.margin,
                                                          frame.height - 2 * frame.margin));
}

// Defined here because deleting the engine needs its complete type, which only this file has.
BookPdf::~BookPdf() = default;

// The layout counts millimetres down from the top left inside the margins, PDF counts points up
// from the bottom left of the sheet. On a sheet 210 mm high with a margin of 15 mm, y 0 becomes
// 552.76 points.
double BookPdf::x(double mm) const { return (frame_.margin + mm) * pointsPerMm; }
double BookPdf::y(double mm) const { return (frame_.height - frame_.margin - mm) * pointsPerMm; }

QPaintDevice& BookPdf::canvas() { return *canvas_; }

void BookPdf::appendNumber(double v) { appendHundredths(std::llround(v * 100)); }

// Writes the shortest form and a space after it: 1250 gives 12.5, 1205 gives 12.05 and 1200 gives
// 12. The sign goes first by itself, as -5 divided by 100 is 0 and would lose it.
void BookPdf::appendHundredths(long long n) {
    if (n < 0) {
        content_ += '-';
        n = -n;
    }
    char digits[24];
    auto end = std::to_chars(digits, digits + sizeof digits, n / 100).ptr;
    content_.append(digits, end);
    if (const long long fraction = n % 100; fraction != 0) {
        content_ += '.';
        content_ += char('0' + fraction / 10);
        if (fraction % 10 != 0) content_ += char('0' + fraction % 10);
    }
    content_ += ' ';
}

void BookPdf::appendColour(const QColor& colour, bool stroke) {
    const QColor rgb = colour.toRgb();
    fmt::format_to(std::back_inserter(content_), "{:.3f} {:.3f} {:.3f} {}\n", rgb.redF(), rgb.greenF(), rgb.blueF(),
                   stroke ? "RG" : "rg");
}

void BookPdf::appendPathPoints(const QPainterPath& path) {
    for (int i = 0; i < path.elementCount(); ++i) {
        const auto e = path.elementAt(i);
        if (e.type == QPainterPath::CurveToElement) {
            // A curve is three elements in a row, two control points and the end; the loop's own
            // step and the 2 added below pass over them.
            for (int k = 0; k < 3; ++k) {
                const auto p = path.elementAt(i + k);
                appendNumber(x(p.x));
                appendNumber(y(p.y));
            }
            content_ += "c\n";
            i += 2;
            continue;
        }
        appendNumber(x(e.x));
        appendNumber(y(e.y));
        content_ += e.type == QPainterPath::MoveToElement ? "m\n" : "l\n";
    }
}

// The code a character got at its first use in a weight stays its code, since content already
// written refers to it.
const BookPdf::Code& BookPdf::codeOf(char32_t c, bool bold) {
    auto& basic = basicCodes_[bold];
    if (basic.empty()) {
        basic.resize(0x10000);
        // The digits and Latin letters in one font, so numbers and units set without a change of font.
        for (char32_t ascii = 0x20; ascii < 0x7f; ++ascii) basic[ascii] = newCode(ascii, bold);
    }
    if (c < 0x10000) {
        Code& code = basic[c];
        // A font below 0 marks a character that has no code yet.
        if (code.font < 0) code = newCode(c, bold);
        return code;
    }
    auto it = otherCodes_[bold].find(c);
    if (it == otherCodes_[bold].end()) it = otherCodes_[bold].insert(c, newCode(c, bold));
    return *it;
}

BookPdf::Code BookPdf::newCode(char32_t c, bool bold) {
    int& open = openFont_[bold];
    // A font takes 255 characters, codes 0 to 254, and the last code is left to sizeMark. The
    // first font of a weight starts with 95 ASCII characters and so has room for 160 more.
    if (open < 0 || fonts_[size_t(open)].characters.size() == sizeMark) {
        open = int(fonts_.size());
        fonts_.push_back({bold, {}});
    }
    auto& font = fonts_[size_t(open)];
    // The code is the place in the font's list, which writeFont goes through in the same order.
    const Code code{open, static_cast<unsigned char>(font.characters.size())};
    font.characters.push_back(c);
    return code;
}

void BookPdf::text(QPointF origin, const QString& text, double points, bool bold, const QColor& colour) {
    if (text.isEmpty()) return;
    setFill(colour);
    if (!inText_) {
        // A text object starts at the origin with no font taken as set, so both are reset. Texts
        // that follow one another share it until some other drawing ends it.
        content_ += "BT\n";
        inText_ = true;
        lineX_ = lineY_ = 0;
        textFont_ = -1;
    }
    // Each text's start moved to from the last one's in whole hundredths of a point, so no rounding adds up.
    const long long toX = std::llround(x(origin.x()) * 100), toY = std::llround(y(origin.y()) * 100);
    // Td moves from the start of the last text, not from its end, so lineX_ and lineY_ hold
    // starts: from 100.25 to 130.5 it writes 30.25.
    appendHundredths(toX - lineX_);
    appendHundredths(toY - lineY_);
    content_ += "Td ";
    lineX_ = toX, lineY_ = toY;
    bool open = false;
    forEachCharacter(text, [&](char32_t c) {
        const Code& code = codeOf(c, bold);
        // A change of font closes the string and opens another. No move is needed between them, as
        // showing a string moves the position on by the widths its font declares.
        if (code.font != textFont_ || points != textPoints_) {
            if (open) content_ += "> Tj ";
            textFont_ = code.font, textPoints_ = points;
            fmt::format_to(std::back_inserter(content_), "/F{} ", textFont_);
            appendNumber(points);
            content_ += "Tf ";
            open = false;
        }
        if (!open) content_ += '<';
        open = true;
        static const char digits[] = "0123456789ABCDEF";
        // Each code is two hex digits, so 167 becomes A7.
        content_ += digits[code.code >> 4];
        content_ += digits[code.code & 15];
    });
    content_ += "> Tj\n";
}

// Paths and the saving of states are not allowed inside a text object, so whatever draws them
// comes through here first. Without an open text it does nothing.
void BookPdf::endText() {
    if (!inText_) return;
    content_ += "ET\n";
    inText_ = false;
}

BookPdf::GraphicsState BookPdf::saveState() {
    endText();
    content_ += "q\n";
    return {fill_, lineWidth_};
}

// Q brings back the colour and width in the viewer, and the copies kept here must follow. If they
// did not, setFill could take a colour for already set and leave it out.
void BookPdf::restoreState(const GraphicsState& state) {
    endText();
    content_ += "Q\n";
    fill_ = state.fill;
    lineWidth_ = state.lineWidth;
}

void BookPdf::setFill(const QColor& colour) {
    if (colour == fill_) return;
    appendColour(colour, false);
    fill_ = colour;
}

void BookPdf::setLineWidth(double mm) {
    // Done even when the width stays the same, because line() and frame() rely on this call to end
    // the text before their path.
    endText();
    if (mm == lineWidth_) return;
    appendNumber(mm * pointsPerMm);
    content_ += "w\n";
    lineWidth_ = mm;
}

void BookPdf::line(const QLineF& l, double widthMm) {
    setLineWidth(widthMm);
    appendNumber(x(l.x1()));
    appendNumber(y(l.y1()));
    content_ += "m ";
    appendNumber(x(l.x2()));
    appendNumber(y(l.y2()));
    content_ += "l S\n";
}

void BookPdf::frame(const QRectF& box, double widthMm) {
    setLineWidth(widthMm);
    appendRectangle(box);
    content_ += "re S\n";
}

void BookPdf::fill(const QRectF& box, const QColor& colour) {
    endText();
    setFill(colour);
    appendRectangle(box);
    content_ += "re f\n";
}

void BookPdf::appendRectangle(const QRectF& box) {
    appendNumber(x(box.left()));
    // A PDF rectangle starts from its lower left corner, which is bottom() in a layout with y
    // down.
    appendNumber(y(box.bottom()));
    appendNumber(box.width() * pointsPerMm);
    appendNumber(box.height() * pointsPerMm);
}

void BookPdf::beginPage() {
    content_.clear();
    fill_ = Qt::black;
    lineWidth_ = 1 / pointsPerMm;  // a page starts with the file format's own: black, 1 point
}

void BookPdf::endPage() {
    endText();
    pending_.push_back(std::move(content_));
    content_.clear();
    // Writing in batches keeps no more than 64 uncompressed pages in memory and gives the threads
    // enough to share.
    if (pending_.size() == 64) writePendingPages();
}

// Pages compressed side by side on a few threads, then written in their order.
void BookPdf::writePendingPages() {
    std::vector<std::string> packed(pending_.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        // Each thread draws the next index from the counter, so no two of them touch the same
        // page. packed has its full size beforehand and does not move while they write to it.
        for (size_t i; (i = next++) < pending_.size();) packed[i] = compressed(pending_[i]);
    };
    // This thread compresses too, so four work at most, and on a single core no helper is started.
    // Counts on usableCores() being at least 1.
    const size_t helpers = std::min<size_t>(3, qinglan::usableCores() - 1);
    std::vector<std::thread> threads;
    for (size_t t = 0; t < helpers; ++t) {
        try {
            threads.emplace_back(work);
        } catch (const std::system_error&) {
            break;  // the pages left are compressed here
        }
    }
    work();
    for (auto& t : threads) t.join();
    // Object numbers are handed out only after the threads have ended, in page order, so the file
    // does not depend on which thread was quicker.
    for (const auto& stream : packed) {
        const int contents = newObject();
        writePackedStream(contents, "", stream);
        const int page = newObject();
        startObject(page);
        write(fmt::format("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 {:.2f} {:.2f}] /Resources 3 0 R /Contents {} 0 R "
                          ">>\nendobj\n",
                          frame_.width * pointsPerMm, frame_.height * pointsPerMm, contents));
        pages_.push_back(page);
    }
    pending_.clear();
}

// Reserves a number, counted from 1; its offset stays 0 until startObject() is called for it. This
// lets an object be referred to before it is written.
int BookPdf::newObject() {
    offsets_.push_back(0);
    return int(offsets_.size());
}

void BookPdf::startObject(int id) {
    // The index must point at the first byte of the object, so the offset is noted before its
    // number line is written.
    offsets_[size_t(id) - 1] = written_;
    write(fmt::format("{} 0 obj\n", id));
}

void BookPdf::writeStream(int id, const std::string& dictionary, const std::string& data) {
    writePackedStream(id, dictionary, compressed(data));
}

void BookPdf::writePackedStream(int id, const std::string& dictionary, const std::string& packed) {
    startObject(id);
    // Length counts the packed bytes alone, without the line break before endstream.
    write(fmt::format("<< {}/Length {} /Filter /FlateDecode >>\nstream\n", dictionary, packed.size()));
    write(packed);
    write("\nendstream\nendobj\n");
}

// A font of up to 256 of the book's characters, each drawn by its glyph's outline.
void BookPdf::writeFont(const Font& font, int id, const QRectF& bounds) {
    BookFace& face = bookFace(font.bold);
    // The glyph streams are objects themselves and cannot lie within the font's, so they are
    // written first while these strings gather what the font says of them. The 0 in differences
    // makes the names count from code 0.
    std::string procs = "<<", widths = "[", differences = "[0", unicode;
    int mappings = 0;
    for (size_t code = 0; code < font.characters.size(); ++code) {
        const BookGlyph& g = face.glyph(font.characters[code]);
        const QPainterPath outline = face.outline(g);
        // The outline has y up, so top() is the lower edge here and bottom() the upper.
        const QRectF box = outline.boundingRect();
        // After d1, which gives the advance and the box, a glyph sets no colour and takes that of
        // the text it stands in. Units are thousandths of an em, which the font matrix scales
        // back.
        std::string glyph = fmt::format("{:.0f} 0 {:.0f} {:.0f} {:.0f} {:.0f} d1\n", g.advance * 1000,
                                        std::floor(box.left()), std::floor(box.top()), std::ceil(box.right()),
                                        std::ceil(box.bottom()));
        for (int i = 0; i < outline.elementCount(); ++i) {
            const auto e = outline.elementAt(i);
            if (e.type == QPainterPath::CurveToElement) {
                const auto b = outline.elementAt(i + 1), c = outline.elementAt(i + 2);
                glyph += fmt::format("{:.0f} {:.0f} {:.0f} {:.0f} {:.0f} {:.0f} c\n", e.x, e.y, b.x, b.y, c.x, c.y);
                i += 2;
            } else {
                glyph += fmt::format("{:.0f} {:.0f} {}\n", e.x, e.y, e.type == QPainterPath::MoveToElement ? "m" : "l");
            }
        }
        glyph += "f\n";
        const int proc = newObject();
        writeStream(proc, "", glyph);
        procs += fmt::format(" /g{} {} 0 R", code, proc);
        differences += fmt::format(" /g{}", code);
        widths += fmt::format(" {:.0f}", g.advance * 1000);
        // A bfchar block holds at most 100 entries and states its count in front: 255 characters
        // make blocks of 100, 100 and 55. The last one is closed in the text below.
        if (mappings++ % 100 == 0) unicode += fmt::format("{}{} beginbfchar\n", code ? "endbfchar\n" : "",
                                                          std::min<size_t>(100, font.characters.size() - code));
        unicode += fmt::format("<{:02X}> <{}>\n", code, utf16Hex(font.characters[code]));
    }
    // Widths must cover every code from 0 to 255, so unused ones get 0 and the mark its 600.
    for (size_t code = font.characters.size(); code < sizeMark; ++code) widths += " 0";
    widths += " 600";
    differences += fmt::format(" {} /m", sizeMark);
    // The mark's empty glyph is written once, with the first font, and shared by the others.
    if (sizeMarkGlyph_ == 0) {
        sizeMarkGlyph_ = newObject();
        writeStream(sizeMarkGlyph_, "", "600 0 0 0 0 0 d1\n");
    }
    procs += fmt::format(" /m {} 0 R", sizeMarkGlyph_);
    const std::string cmap = fmt::format(
        "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
        "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
        "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n1 begincodespacerange\n<00> <FF>\nendcodespacerange\n"
        "{}endbfchar\nendcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n",
        unicode);
    const int toUnicode = newObject();
    writeStream(toUnicode, "", cmap);
    startObject(id);
    write(fmt::format("<< /Type /Font /Subtype /Type3 /FontBBox [{:.0f} {:.0f} {:.0f} {:.0f}] "
                      "/FontMatrix [0.001 0 0 0.001 0 0] /CharProcs {} >> /Encoding << /Type /Encoding "
                      "/Differences {}] >> /FirstChar 0 /LastChar {} /Widths {}] /Resources << >> /ToUnicode {} 0 R "
                      ">>\nendobj\n",
                      std::floor(bounds.left()), std::floor(bounds.top()), std::ceil(bounds.right()),
                      std::ceil(bounds.bottom()), procs, differences, sizeMark, widths, toUnicode));
}

void BookPdf::finish() {
    writePendingPages();
    // Every font gets the box of all the book's glyphs and of both faces' ascent and descent: text
    // extraction takes a font's height from its box, and one height keeps the characters of a line on one line.
    QRectF bounds;
    // In glyph units with y up, so the box starts a descent below the baseline and is ascent plus
    // descent high.
    for (bool bold : {false, true})
        bounds |= QRectF(0, -bookFace(bold).descent() * 1000, 1000, (bookFace(bold).ascent() + bookFace(bold).descent()) * 1000);
    for (const auto& font : fonts_)
        for (char32_t c : font.characters) {
            BookFace& face = bookFace(font.bold);
            bounds |= face.outline(face.glyph(c)).boundingRect();
        }
    std::string fonts = "<<";
    for (size_t f = 0; f < fonts_.size(); ++f) {
        // The position in fonts_ is the number text() wrote after /F, so the names here must
        // follow the same count.
        const int id = newObject();
        writeFont(fonts_[f], id, bounds);
        fonts += fmt::format(" /F{} {} 0 R", f, id);
    }
    // The objects reserved in the constructor are written now that the fonts and the pages are
    // known.
    startObject(3);
    write("<< /ProcSet [/PDF /Text] /Font " + fonts + " >> >>\nendobj\n");
    std::string kids;
    for (int page : pages_) kids += fmt::format("{} 0 R ", page);
    startObject(2);
    write(fmt::format("<< /Type /Pages /Count {} /Kids [{}] >>\nendobj\n", pages_.size(), kids));
    startObject(1);
    write("<< /Type /Catalog /Pages 2 0 R >>\nendobj\n");
    startObject(4);
    write("<< /Title " + textString(title_) + " /Producer " + textString(QStringLiteral("青岚空调负荷计算")) +
          " >>\nendobj\n");
    // Noted before the table is written, as the end of the file must say where the table starts.
    const long long index = written_;
    // The count is one higher than the objects, for entry 0, the head of the free list. Entries
    // are exactly 20 bytes with their line break, which is how a reader finds one by its number.
    write(fmt::format("xref\n0 {}\n0000000000 65535 f \n", offsets_.size() + 1));
    for (long long offset : offsets_) write(fmt::format("{:010d} 00000 n \n", offset));
    write(fmt::format("trailer\n<< /Size {} /Root 1 0 R /Info 4 0 R >>\nstartxref\n{}\n%%EOF\n", offsets_.size() + 1,
                      index));
    // The buffer must be emptied before the commit, or the end of the file would be left out of
    // it.
    flushBuffer();
    out_.commit();
}

void BookPdf::write(const std::string& bytes) { write(bytes.data(), bytes.size()); }

void BookPdf::write(const char* bytes, size_t size) {
    buffer_.append(bytes, size);
    // Counts bytes still in the buffer as well, so offsets are right whether or not it has been
    // flushed.
    written_ += (long long)size;
    // Gathers about a megabyte before each write to the file, since most pieces are short.
    if (buffer_.size() >= (1 << 20)) flushBuffer();
}

void BookPdf::flushBuffer() {
    out_.write(buffer_.data(), buffer_.size());
    buffer_.clear();
}

}  // namespace book
