/*
 * Runs in three stages: the range and all new values are checked, one pass over the table collects
 * the changes of each field, and one transaction writes them. A failed check returns before the
 * table is opened, with the outcome not done and both counts 0. Rows are only read during the
 * pass, so every comparison sees the values as they were before the change. For windows the same
 * pass also collects derived values, which are written in the same transaction.
 */
#include "surfaces/editing/batch_change.h"

#include <algorithm>
#include <functional>
#include <set>
#include <stdexcept>

#include <fmt/format.h>

#include "base/numbers.h"
#include "refdb/library/envelope_library.h"
#include "store/table.h"
#include "surfaces/editing/stored_text.h"
#include "surfaces/input/input_checks.h"
#include "surfaces/input/window_derived.h"
#include "surfaces/kinds/external_window.h"
#include "surfaces/surface_limits.h"
#include "surfaces/surface_rows.h"

namespace qinglan {

namespace {

// A ticked field with its value converted and checked.
struct Planned {
    size_t index;  // in AC_Face
    std::string field;
    Value value;
    // Compared with the stored text in replace mode only; it is not checked against the field's
    // rule.
    std::string oldValue;
    // Row ids with the new value, filled during the pass and handed to updateField as one batch.
    std::vector<std::pair<int64_t, Value>> changes;
};

// Puts a number through the limits of its surface field; a refusal is reported here, so callers
// just pass the empty result on.
std::optional<Value> sensible(int64_t faceNo, const ChangeField& f, double value, Reporter& report) {
    auto checked = checkedSurfaceValue(faceNo, f.field, value, labelName(f.label));
    if (!checked) {
        report.error(checked.error());
        return std::nullopt;
    }
    return Value{value};
}

// An empty result means the text was refused. An accepted empty field is instead a Value holding
// nothing, so the two must not be confused.
std::optional<Value> checkedValue(int64_t faceNo, const ChangeField& f, const std::string& typed, Reporter& report) {
    if (f.rule == ValueRule::Positive) {
        auto number = positiveNumber(typed, emptyOrNegativeMessage, report);
        if (!number) return std::nullopt;
        return sensible(faceNo, f, *number, report);
    }
    if (f.rule == ValueRule::Number) {
        // A blank is refused before the number is read, because this rule does not allow the field
        // to be cleared.
        if (trim(typed).empty()) {
            report.error(emptyOrNegativeMessage);
            return std::nullopt;
        }
        auto number = optionalNumber(typed, report);
        if (!number) return std::nullopt;
        if (auto d = std::get_if<double>(&*number)) return sensible(faceNo, f, *d, report);
        return number;
    }
    const std::string text = storedText(std::string_view(typed));
    // This is the only rule under which a blank clears the field; under Listed the blank goes on
    // to the search of the list.
    if (text.empty() && f.rule == ValueRule::ListedOrEmpty) return Value{};
    if (std::find(f.items.begin(), f.items.end(), text) == f.items.end()) {
        report.error(fmt::format("“{}”不是可选的{}！", text, labelName(f.label)));
        return std::nullopt;
    }
    return Value{text};
}

// Stops at the first refused value, so the user gets one message and no partial plan is carried
// on. A field the kind does not offer is a caller's mistake and throws instead.
std::optional<std::vector<Planned>> plan(const ChangeKind& kind, const ChangeRequest& request, Reporter& report) {
    std::vector<Planned> planned;
    for (const auto& ticked : request.ticked) {
        const ChangeField* f = kind.find(ticked.field);
        if (!f) throw std::logic_error("the " + kind.name + " change offers no field " + ticked.field);
        auto value = checkedValue(kind.faceNo, *f, ticked.newValue, report);
        if (!value) return std::nullopt;
        planned.push_back({schemas::AC_Face().at(f->field), f->field, *value, ticked.oldValue, {}});
    }
    return planned;
}

// The U-value and joint length of a window whose type or size was written, as the window panel derives them.
class WindowDerivation {
public:
    WindowDerivation(const std::vector<Planned>& planned, const std::filesystem::path& library) {
        for (size_t i = 0; i < planned.size(); ++i)
            if (planned[i].field == widthField || planned[i].field == heightField || planned[i].field == typeField)
                derivedFrom_.push_back(i);
        // With no width, height or type ticked there is nothing to derive, and the library is not
        // opened.
        if (derivedFrom_.empty()) return;
        for (auto& name : libraryNames(projectLibrary(library), LibraryKind::Window))
            libraryWindows_.insert(std::move(name));
    }

    // After the row's planned changes; `written[i]` tells whether planned[i] was written.
    void apply(const RowView& row, const std::vector<Planned>& planned, const std::vector<bool>& written) {
        // In replace mode a ticked field may not match in this row; if none of the three was
        // written, the derived values stay as stored.
        if (std::none_of(derivedFrom_.begin(), derivedFrom_.end(), [&](size_t i) { return written[i]; })) return;
        if (libraryWindows_.count(row.storedText(specification_))) return;
        double width = row.real(width_), height = row.real(height_);
        std::string type(row.storedText(type_));
        // The row still holds the old values, so written fields are taken from the plan and the
        // others from the row: a new width of 1.8 over a stored height of 1.5 gives the joint
        // length of 1.8 by 1.5.
        for (size_t i : derivedFrom_) {
            if (!written[i]) continue;
            const Value& v = planned[i].value;
            // std::get relies on the window kind's rules: width and height are Positive and so
            // always a double, and type is Listed and so always a string.
            if (planned[i].field == widthField) width = std::get<double>(v);
            else if (planned[i].field == heightField) height = std::get<double>(v);
            else type = std::get<std::string>(v);
        }
        // A type without a U-value of its own leaves the stored one alone, while the joint length
        // is renewed regardless.
        if (auto u = windowUValueOfType(type)) winterU_.push_back({row.rowid(), *u});
        jointLength_.push_back({row.rowid(), windowJointLength(width, height)});
    }

    void write(Table& surfaces) const {
        surfaces.updateField(columnOf(&WindowInput::winterU), winterU_);
        surfaces.updateField(columnOf(&WindowInput::jointLength), jointLength_);
    }

private:
    static constexpr std::string_view widthField = columnOf(&WindowInput::width),
                                      heightField = columnOf(&WindowInput::height),
                                      typeField = columnOf(&WindowInput::type);
    // Must stay declared before the indexes below, which are initialised from it in declaration
    // order.
    const Schema& s_ = schemas::AC_Face();
    const size_t width_ = s_.at(widthField), height_ = s_.at(heightField), type_ = s_.at(typeField),
                 specification_ = s_.at(columnOf(&WindowInput::specification));
    std::vector<size_t> derivedFrom_;
    std::set<std::string, std::less<>> libraryWindows_;  // a library window keeps its own U-value and joint length
    std::vector<std::pair<int64_t, Value>> winterU_, jointLength_;
};

}  // namespace

ChangeOutcome changeSurfaces(const std::filesystem::path& facec, const std::filesystem::path& library,
                             const ChangeKind& kind, const ChangeRequest& request, Reporter& report) {
    ChangeOutcome outcome;
    auto range = readRange(request.range, report);
    if (!range) return outcome;
    auto planned = plan(kind, request, report);
    if (!planned) return outcome;

    Table surfaces(facec, schemas::AC_Face());
    const size_t roomNo = surfaces.schema().at("RoomNo"), faceNo = surfaces.schema().at("FaceNo");
    WindowDerivation derived(*planned, library);
    // Shared by all rows; the loop sets every entry anew before any is read.
    std::vector<bool> written(planned->size());
    surfaces.forEachRowView([&](const RowView& row) {
        if (row.integer(faceNo) != kind.faceNo || !range->contains(row.integer(roomNo))) return;
        ++outcome.selected;
        for (size_t i = 0; i < planned->size(); ++i) {
            Planned& p = (*planned)[i];
            // Overwrite mode writes each selected row, even where the stored value already equals
            // the new one, and such a row counts as changed.
            written[i] = !request.replace || storedText(row, p.index) == p.oldValue;
            if (written[i]) p.changes.push_back({row.rowid(), p.value});
        }
        if (std::find(written.begin(), written.end(), true) == written.end()) return;
        // Counted once per row, however many of its fields are written.
        ++outcome.changed;
        if (kind.faceNo == WindowInput::faceNo) derived.apply(row, *planned, written);
    });

    // The planned fields and the values derived from them go in together, so a failure cannot
    // leave a window with a new size and its old joint length.
    surfaces.transaction([&](Table& t) {
        for (const auto& p : *planned) t.updateField(p.field, p.changes);
        derived.write(t);
    });
    outcome.done = true;
    return outcome;
}

}  // namespace qinglan
