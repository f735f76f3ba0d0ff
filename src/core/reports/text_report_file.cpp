/*
 * Measures and pads UTF-8 text by display columns, writes it out line by line in GB2312, and
 * breaks it into pages. PagedText counts the lines on the page and sends them to a TextReportFile;
 * it doesn't commit, which is left to the file's owner.
 */
#include "reports/text_report_file.h"

#include "base/gb2312.h"
#include "store/file_helpers.h"
#include "store/store_error.h"

namespace qinglan {

size_t displayWidth(std::string_view utf8) {
    size_t width = 0;
    for (unsigned char c : utf8) {
        // Continuation bytes add nothing, so "房间A" is 2 + 2 + 1 = 5 columns although it has 7
        // bytes.
        if (c < 0x80) ++width;
        else if ((c & 0xC0) != 0x80) width += 2;  // the lead byte of a multi-byte character
    }
    return width;
}

std::string padRight(std::string_view utf8, size_t width) {
    std::string text(utf8);
    for (size_t w = displayWidth(utf8); w < width; ++w) text += ' ';
    return text;
}

std::string padLeft(std::string_view utf8, size_t width) {
    const size_t w = displayWidth(utf8);
    // The comparison comes first because the subtraction is unsigned and would wrap for a text
    // wider than the column; such a text is kept whole.
    return std::string(w < width ? width - w : 0, ' ') + std::string(utf8);
}

TextReportFile::TextReportFile(std::filesystem::path destination)
    : destination_(std::move(destination)), temporary_(temporaryBeside(destination_)) {
    // Binary mode keeps the CR LF of each line as written.
    out_.open(temporary_, std::ios::binary | std::ios::trunc);
    if (!out_) throw StoreError("无法创建文件 " + destination_.string());
}

TextReportFile::~TextReportFile() {
    if (committed_) return;
    out_.close();
    std::error_code ignored;
    std::filesystem::remove(temporary_, ignored);
}

void TextReportFile::line(std::string_view utf8) {
    out_ << toGb2312Replacing(utf8) << "\r\n";
}

void TextReportFile::commit() {
    out_.close();
    // A stream keeps its failed state, so this one check after closing also catches any earlier
    // line that could not be written.
    if (!out_) throw StoreError("无法写入文件 " + destination_.string());
    moveIntoPlace(temporary_, destination_);
    committed_ = true;
}

void PagedText::startTable(std::vector<std::string> header) {
    // Cleared first, so that a page begun here doesn't open with the previous table's header. The
    // extra line keeps the new header together with its first row.
    header_.clear();
    keepTogether(header.size() + 1);
    header_ = std::move(header);
    for (const auto& h : header_) line(h);
}

void PagedText::line(std::string_view utf8) {
    if (onPage_ >= pageLines_) newPage();
    if (pendingFeed_) {
        // The form feed is joined to the page's first line, so it takes no line of its own from
        // the count.
        file_.line("\f" + std::string(utf8));
        pendingFeed_ = false;
    } else {
        file_.line(utf8);
    }
    ++onPage_;
}

void PagedText::keepTogether(size_t count) {
    // With 60 lines to a page and 58 used, 3 more start a new page; a block longer than a page is
    // left to break where it falls.
    if (onPage_ > 0 && onPage_ + count > pageLines_ && count <= pageLines_) newPage();
}

void PagedText::newPage() {
    // Reset before the header is written, because line() would otherwise find the page still full
    // and call back here.
    onPage_ = 0;
    pendingFeed_ = true;
    // The header repeats only where it leaves room for a line of the table.
    if (header_.size() >= pageLines_) return;
    for (const auto& h : header_) line(h);
}

}  // namespace qinglan
