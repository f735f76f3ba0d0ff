/*
 * Finds the user's data directory and the shipped one, then brings the first up to date from the
 * second. Each catalogue entry is copied when missing; an existing file is replaced only if its
 * rule allows it and its content differs. A manifest of the last installation spares comparing
 * files that have not changed, and it is renewed only after every copy has succeeded.
 */
#include "store/data_dir.h"

#include <cstdlib>
#include <unistd.h>

#include <fmt/format.h>

#include "store/catalogue.h"
#include "store/file_helpers.h"
#include "store/shipped_manifest.h"
#include "store/store_error.h"

namespace qinglan {

namespace fs = std::filesystem;

fs::path dataDirectory() {
    // An empty variable counts as unset. This one names the directory itself, while the next is a
    // base to which qinglan/QTDB is added.
    if (const char* dir = std::getenv("QTDB_DIR"); dir && *dir) return fs::path(dir);
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "qinglan" / "QTDB";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local" / "share" / "qinglan" / "QTDB";
}

fs::path shippedDataDirectory() {
    if (const char* dir = std::getenv("QINGLAN_SHIPPED_DIR"); dir && *dir) return fs::path(dir);
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // Two levels up from the program: /opt/q/bin/app leads to /opt/q/share/qinglan/QTDB. It is
        // used only if the system template is there; otherwise the directory fixed at build time
        // is taken.
        fs::path beside = self.parent_path().parent_path() / "share" / "qinglan" / "QTDB";
        if (fs::exists(beside / files::templateSystem)) return beside;
    }
    return fs::path(QINGLAN_INSTALLED_DATA_DIR);
}

namespace {

// What the shipped data says of itself, and what was installed from it last time.
struct Manifests {
    std::optional<ShippedManifest> shipped, installed;

    // A file installed from the very same shipped copy and still of its size is
    // taken as unchanged without reading it.
    bool installedAsShipped(const std::string& relative, const fs::path& to) const {
        // Without both manifests nothing can be concluded, and the caller compares the contents
        // instead.
        if (!shipped || !installed) return false;
        const ShippedFile* now = findShipped(*shipped, relative);
        const ShippedFile* then = findShipped(*installed, relative);
        std::error_code ec;
        // The shipped entry must be the same as at the last installation and the user's file must
        // still have its size. A file whose size can't be read fails the test through ec.
        return now && then && *now == *then && fs::file_size(to, ec) == now->size && !ec;
    }
};

void installFile(const fs::path& shipped, const fs::path& target, const std::string& relative, ShippedRule rule,
                 const Manifests& manifests) {
    fs::path from = shipped / relative, to = target / relative;
    if (fs::exists(to)) {
        // The cheap tests come first; only a replaceable file the manifests can't vouch for is
        // read and compared. One that differs falls through to the copy below.
        if (rule == ShippedRule::CopyIfMissing || manifests.installedAsShipped(relative, to)) return;
        if (sameFileContent(from, to)) return;
    }
    // Entries such as CommonDB/Lib.DB lie in subdirectories that a new data directory doesn't have
    // yet.
    fs::create_directories(to.parent_path());
    CopyWholeFile(from, to);
}

void installShippedFiles(const fs::path& shipped, const fs::path& target, const Manifests& manifests) {
    for (const auto& entry : catalogue()) {
        fs::path from = shipped / entry.path;
        if (entry.kind == FileKind::HelpPages) {
            // Help pages are taken from the directory as found, so a new page needs no catalogue
            // entry. Pages no longer shipped stay in the user's copy.
            if (!fs::is_directory(from)) continue;
            for (const auto& page : fs::directory_iterator(from))
                installFile(shipped, target, entry.path + "/" + page.path().filename().string(), entry.rule,
                            manifests);
            continue;
        }
        if (!fs::exists(from)) continue;
        installFile(shipped, target, entry.path, entry.rule, manifests);
    }
}

}  // namespace

void installDataDirectory(const fs::path& shipped, const fs::path& target) {
    // The system template stands for the whole shipped set and is looked for before the target is
    // created, so a wrong shipped directory leaves no empty data directory behind.
    if (!fs::exists(shipped / files::templateSystem))
        throw StoreError(fmt::format("随程序提供的数据目录 {} 不完整", shipped.string()));
    std::error_code ec;
    fs::create_directories(target, ec);
    if (ec) throw StoreError(fmt::format("无法创建数据目录 {}：{}", target.string(), ec.message()));
    Manifests manifests{readManifest(shipped / files::shippedManifest),
                        readManifest(target / files::installedManifest)};
    try {
        installShippedFiles(shipped, target, manifests);
        // Written last: if a copy fails, the old manifest stays, and files whose shipped entry has
        // changed are compared again at the next start.
        if (manifests.shipped) writeManifest(*manifests.shipped, target / files::installedManifest);
    } catch (const fs::filesystem_error& e) {
        throw StoreError(fmt::format("无法补全数据目录 {}：{} {}", target.string(), e.path1().string(),
                                     e.code().message()));
    }
}

fs::path prepareDataDirectory() {
    fs::path target = dataDirectory();
    installDataDirectory(shippedDataDirectory(), target);
    return target;
}

}  // namespace qinglan
