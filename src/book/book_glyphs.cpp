/*
 * Finds the glyph and advance of each character once and keeps them, so measuring a text again is
 * a matter of table reads. A lookup goes through glyph(), which calls measure() at the first use
 * of a character; measure() may append a fallback font to raw_, and the glyph's font number is its
 * index there. outline() reads the same glyph and font number, so what is drawn is what was
 * measured.
 */
#include "book/book_glyphs.h"

#include <algorithm>

#include <QGlyphRun>
#include <QTextLayout>

#include "book/report_font.h"

namespace book {

namespace {

constexpr double unitsPerEm = 1000;  // the size the faces are read at

}  // namespace

BookFace::BookFace(bool bold) : basic_(0x10000), known_(0x10000, false) {
    font_ = uiFont();
    font_.setBold(bold);
    font_.setHintingPreference(QFont::PreferNoHinting);
    raw_.push_back(QRawFont::fromFont(font_));
    raw_.front().setPixelSize(unitsPerEm);
    ascent_ = raw_.front().ascent() / unitsPerEm;
    descent_ = raw_.front().descent() / unitsPerEm;
}

BookGlyph BookFace::measure(char32_t c) {
    const QString text = QString::fromUcs4(&c, 1);
    BookGlyph g;
    const auto indexes = raw_.front().glyphIndexesForString(text);
    if (!indexes.isEmpty()) g.index = indexes.front();
    // Glyph 0 stands for a missing character, so the face itself cannot draw this one.
    if (g.index == 0) {
        // The font Qt itself would draw the character in.
        QTextLayout layout(text, font_);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const auto runs = layout.glyphRuns();
        if (!runs.isEmpty() && !runs.front().glyphIndexes().isEmpty() && runs.front().glyphIndexes().front() != 0) {
            QRawFont fallback = runs.front().rawFont();
            fallback.setPixelSize(unitsPerEm);
            // The size is set before the search, since a kept fallback has it too and would not
            // compare equal otherwise. For a new font the distance to the end is the index
            // push_back then gives it.
            auto known = std::find(raw_.begin(), raw_.end(), fallback);
            g.font = int(known - raw_.begin());
            if (known == raw_.end()) raw_.push_back(fallback);
            g.index = runs.front().glyphIndexes().front();
        }
    }
    QPointF advance;
    raw_[size_t(g.font)].advancesForGlyphIndexes(&g.index, &advance, 1, QRawFont::UseDesignMetrics);
    g.advance = advance.x() / unitsPerEm;
    return g;
}

const BookGlyph& BookFace::glyph(char32_t c) {
    if (c < 0x10000) {
        if (!known_[c]) {
            basic_[c] = measure(c);
            known_[c] = true;
        }
        return basic_[c];
    }
    auto it = other_.find(c);
    if (it == other_.end()) it = other_.insert(c, measure(c));
    return *it;
}

double BookFace::advance(const QString& text) {
    double ems = 0;
    forEachCharacter(text, [&](char32_t c) { ems += glyph(c).advance; });
    return ems;
}

QPainterPath BookFace::outline(const BookGlyph& glyph) const {
    QPainterPath path = raw_[size_t(glyph.font)].pathForGlyph(glyph.index);
    // Glyph paths come with y growing downward; the flip makes it grow upward, as in a PDF font.
    return QTransform::fromScale(1, -1).map(path);
}

BookFace& bookFace(bool bold) {
    static BookFace regular(false), heavy(true);
    return bold ? heavy : regular;
}

double advanceMm(const QString& text, double points, bool bold) { return bookFace(bold).advance(text) * emMm(points); }

}  // namespace book
