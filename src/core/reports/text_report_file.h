// A text report being written: GB2312 with CR LF (what the Windows tools
// engineers exchange files with expect), into a temporary file beside its
// destination that only replaces the destination once every line is written.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace qinglan {

// Display columns of a text in a fixed-pitch font: a Chinese character (two
// bytes in GB2312) takes two, an ASCII character one.
size_t displayWidth(std::string_view utf8);
// The text followed (padRight) or preceded (padLeft) by blanks to `width` columns.
std::string padRight(std::string_view utf8, size_t width);
std::string padLeft(std::string_view utf8, size_t width);

class TextReportFile {
public:
    // Throws StoreError when the temporary file cannot be created.
    explicit TextReportFile(std::filesystem::path destination);
    // Without commit() the temporary file is removed and the destination stays as it was.
    ~TextReportFile();
    TextReportFile(const TextReportFile&) = delete;
    TextReportFile& operator=(const TextReportFile&) = delete;

    // One line in UTF-8; a character without GB2312 code is written as '?'.
    void line(std::string_view utf8);
    // Renames the finished file onto the destination; throws StoreError.
    void commit();

private:
    std::filesystem::path destination_, temporary_;
    std::ofstream out_;
    bool committed_ = false;
};

// Pages of at most `pageLines` lines: a page after the first starts with a
// form feed and repeats the page header, so the report prints with its page
// length and every page carries its column titles.
class PagedText {
public:
    PagedText(TextReportFile& file, size_t pageLines) : file_(file), pageLines_(pageLines) {}

    // The lines every following page starts with; written now as well.
    void startTable(std::vector<std::string> header);
    // The table ends; later pages start without a header.
    void endTable() { header_.clear(); }
    void line(std::string_view utf8);
    // Keeps the next `count` lines together on one page when they fit on one.
    void keepTogether(size_t count);

private:
    void newPage();

    TextReportFile& file_;
    size_t pageLines_;
    size_t onPage_ = 0;
    bool pendingFeed_ = false;
    std::vector<std::string> header_;
};

}  // namespace qinglan
