// The book's type: the glyphs of the program's CJK face, regular and bold,
// one glyph to a character, placed by their design advances. Measuring and
// drawing read the same advances, so a text measured to fit its cell is drawn
// exactly that wide, and no shaping runs for any of the book's strings.
#pragma once

#include <cstdint>
#include <vector>

#include <QFont>
#include <QHash>
#include <QPainterPath>
#include <QRawFont>
#include <QString>

namespace book {

// One drawn character: its glyph in its face (or in the font Qt falls back
// to for a character the face lacks) and its advance in ems.
struct BookGlyph {
    quint32 index = 0;
    int font = 0;  // 0 the face, then its fallbacks in the order first needed
    double advance = 0;
};

class BookFace {
public:
    explicit BookFace(bool bold);

    const BookGlyph& glyph(char32_t c);
    // The advance of `text` in ems.
    double advance(const QString& text);
    // The outline of a glyph in thousandths of an em, y up from the baseline.
    QPainterPath outline(const BookGlyph& glyph) const;
    double ascent() const { return ascent_; }   // ems above the baseline
    double descent() const { return descent_; }  // ems below it

private:
    BookGlyph measure(char32_t c);

    QFont font_;
    std::vector<QRawFont> raw_;  // the face, then its fallbacks
    double ascent_ = 0, descent_ = 0;
    std::vector<BookGlyph> basic_;  // U+0000-U+FFFF, looked up on first use
    std::vector<bool> known_;
    QHash<char32_t, BookGlyph> other_;
};

// Calls `f` with each character of `text`, a surrogate pair as one.
template <class F>
void forEachCharacter(const QString& text, F&& f) {
    const QChar* p = text.constData();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (p[i].isHighSurrogate() && i + 1 < n && p[i + 1].isLowSurrogate()) {
            f(QChar::surrogateToUcs4(p[i], p[i + 1]));
            ++i;
        } else {
            f(char32_t(p[i].unicode()));
        }
    }
}

// The two faces, loaded once; needs a QGuiApplication.
BookFace& bookFace(bool bold);

// The advance in millimetres of `text` at `points`.
double advanceMm(const QString& text, double points, bool bold);

// Millimetres to the em at `points`.
inline double emMm(double points) { return points * 25.4 / 72; }

}  // namespace book
