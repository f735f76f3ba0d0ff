// The shared file helpers of project handling.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace qinglan {

// The characters before the first '.'; all of it when there is none.
std::string CutAtFirstDot(std::string_view text);

// Byte copy into a new temporary file beside the destination, then renamed onto
// it: the destination is created or replaced whole, never written through a
// symbolic link. Throws StoreError naming the file that cannot be opened or created.
void CopyWholeFile(const std::filesystem::path& source, const std::filesystem::path& destination);

// Copies into a temporary file beside the destination; the caller renames it
// into place once every file of an operation is ready.
std::filesystem::path copyToTemporary(const std::filesystem::path& source, const std::filesystem::path& destination);
// A temporary name beside `destination` that no other file has.
std::filesystem::path temporaryBeside(const std::filesystem::path& destination);
// Renames `temporary` onto `destination`, replacing it; throws StoreError on failure.
void moveIntoPlace(const std::filesystem::path& temporary, const std::filesystem::path& destination);

// Flushes a file's data to the disk (fdatasync) before a step that depends on
// it, so that a power cut cannot commit a name whose content is lost.
// Throws StoreError naming the file.
void syncFile(const std::filesystem::path& file);
// Flushes a folder's entries (creations, renames) to the disk. Throws StoreError.
void syncFolder(const std::filesystem::path& folder);

// A file written beside its destination and renamed onto it by commit(): a
// failed write (a full disk), sync or rename, or a power cut, leaves the old
// content whole and no temporary behind. Failures throw StoreError naming the
// destination, the file the user asked for.
class StagedFile {
public:
    explicit StagedFile(std::filesystem::path destination);
    // Without commit() the temporary is removed and the destination stays as it was.
    ~StagedFile();
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    void write(const char* bytes, size_t size);
    // Synced to the disk, closed and renamed onto the destination.
    void commit();

private:
    [[noreturn]] void fail(int error);

    std::filesystem::path destination_, temporary_;
    int fd_ = -1;
    bool committed_ = false;
};

// Writes `text` beside `file`, syncs it and renames it onto `file`: a failed
// write or a power cut leaves the old content whole, and no temporary behind.
// Throws StoreError naming `file`.
void replaceFileContent(const std::filesystem::path& file, const std::string& text);

bool sameFileContent(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace qinglan
