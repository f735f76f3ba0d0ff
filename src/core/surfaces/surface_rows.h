// The rows of a project's surfaces table (AC_Face) as the runs read them.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/text_pool.h"

namespace qinglan {

class ContentDigest;

// The fifteen fields of AC_Face; an empty numeric field is 0.
struct SurfaceRow {
    int64_t RoomNo = 0;
    int64_t FaceNo = 0;
    std::string RoomName;
    double Width = 0, Height = 0, K = 0;
    std::string Direction;
    double K1 = 0, K2 = 0, K3 = 0, K4 = 0;
    std::string Type1, Type2, Type3, Type4;
};

// The members of the columns whose meaning depends on the kind; the typed
// views of the kinds (surfaces/kinds/) map their fields onto them by name.
inline constexpr std::array<std::pair<std::string_view, double SurfaceRow::*>, 7> surfaceNumberColumns{{
    {"Width", &SurfaceRow::Width}, {"Height", &SurfaceRow::Height}, {"K", &SurfaceRow::K}, {"K1", &SurfaceRow::K1},
    {"K2", &SurfaceRow::K2}, {"K3", &SurfaceRow::K3}, {"K4", &SurfaceRow::K4},
}};
inline constexpr std::array<std::pair<std::string_view, std::string SurfaceRow::*>, 6> surfaceTextColumns{{
    {"RoomName", &SurfaceRow::RoomName}, {"Direction", &SurfaceRow::Direction}, {"Type1", &SurfaceRow::Type1},
    {"Type2", &SurfaceRow::Type2}, {"Type3", &SurfaceRow::Type3}, {"Type4", &SurfaceRow::Type4},
}};

// Used in constant expressions only: a name that is no such column does not compile.
template <class Member, size_t N>
constexpr Member columnMember(const std::array<std::pair<std::string_view, Member>, N>& columns,
                              std::string_view name) {
    for (const auto& [column, member] : columns)
        if (column == name) return member;
    throw std::logic_error("no such column of AC_Face");
}

// Kinds of surface rows (FaceNo).
namespace face {
inline constexpr int64_t RoomRow = 0;
inline constexpr int64_t ExternalWall = 1;
inline constexpr int64_t ExternalWindow = 2;
inline constexpr int64_t Roof = 3;
inline constexpr int64_t InternalWall = 4;
inline constexpr int64_t Skylight = 5;
inline constexpr int64_t People = 6;
inline constexpr int64_t Lighting = 7;
inline constexpr int64_t Equipment = 8;
inline constexpr int64_t Other = 9;
inline constexpr int64_t Water = 10;
}  // namespace face

// The list text of a kind, as the input dialog names it.
std::string kindName(int64_t faceNo);

class Row;

// A row of the table as the runs read it.
SurfaceRow surfaceRowOf(const Row& row);

// The rows of the table as a run holds them: the numbers of each row as read
// and its texts as numbers of a pool holding each text once (a big table
// repeats a few dozen texts), about a third of the room of SurfaceRows. A row
// is made whole when visited.
class SurfaceRowList {
public:
    void reserve(size_t rows) { rows_.reserve(rows); }
    void push_back(const SurfaceRow& row);
    // The numbers of `numbers` with these texts, in the order of surfaceTextColumns.
    using Texts = std::array<std::string_view, surfaceTextColumns.size()>;
    void push_back(const SurfaceRow& numbers, const Texts& texts);
    size_t size() const { return rows_.size(); }
    // Each row in order, made whole in one SurfaceRow reused from row to row
    // (valid during the call); stops at the first call that returns false.
    template <class Visit>
    bool forEach(Visit&& visit) const {
        return forEachIn(0, rows_.size(), std::forward<Visit>(visit));
    }
    // The same for the rows from position `first` up to `last`.
    template <class Visit>
    bool forEachIn(size_t first, size_t last, Visit&& visit) const {
        SurfaceRow row;
        Shown shown = nothingShown();
        for (size_t i = first; i < last; ++i) {
            unpack(rows_[i], row, shown);
            if (!visit(static_cast<const SurfaceRow&>(row))) return false;
        }
        return true;
    }
    // The rows of the kinds `faceNos` names only, in order; the others are
    // passed over without being made whole.
    template <class Visit>
    void forEachOfKinds(std::initializer_list<int64_t> faceNos, Visit&& visit) const {
        SurfaceRow row;
        Shown shown = nothingShown();
        for (const auto& packed : rows_) {
            if (std::find(faceNos.begin(), faceNos.end(), packed.FaceNo) == faceNos.end()) continue;
            unpack(packed, row, shown);
            visit(static_cast<const SurfaceRow&>(row));
        }
    }

private:
    struct Packed {
        int64_t RoomNo, FaceNo;
        double numbers[surfaceNumberColumns.size()];
        uint32_t texts[surfaceTextColumns.size()];
    };
    // The numbers of the texts a visit's row holds: a text is copied only
    // when it differs from the row before's, as it mostly does not.
    using Shown = std::array<uint32_t, surfaceTextColumns.size()>;
    static Shown nothingShown() {
        Shown none;
        none.fill(UINT32_MAX);
        return none;
    }
    void unpack(const Packed& packed, SurfaceRow& row, Shown& shown) const;

    std::vector<Packed> rows_;
    TextPool texts_;
    std::array<uint32_t, surfaceTextColumns.size()> lastTexts_{};  // each column's text of the row before
};

// Every row of the table in table order; throws StoreError, also for a row
// holding a number beyond its range (surfaces/surface_limits.h).
std::vector<SurfaceRow> readSurfaceRows(const std::filesystem::path& facec);
// The same as a run holds them, adding the table's contents to `digest` in
// the same pass (store/table_digest.h). `alsoVisit`, when given, is shown each
// row made whole, in order, on the thread beside the read, so that what a run
// indexes is indexed by the time the read ends.
SurfaceRowList readSurfaceRows(const std::filesystem::path& facec, ContentDigest& digest,
                               const std::function<void(const SurfaceRow&)>& alsoVisit = {});

// Replaces every row of the table by `rows`, in their order, in one transaction; throws StoreError.
void replaceSurfaceRows(const std::filesystem::path& facec, const std::vector<SurfaceRow>& rows);

}  // namespace qinglan
