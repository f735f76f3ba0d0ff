/*
 * Moves surface data between the dialog's texts and the rows of the AC_Face table. On opening,
 * readPanelContext gathers the room, the defaults and the project library, and prefillPanel writes
 * them over the texts the panel already holds; for an existing row, panelFromRow builds the texts
 * instead. On saving, savePanel parses the texts into Numbers, checks them, builds a row,
 * completes it with derived fields and only then writes to the table. Checks report their own
 * message and return false or none, so a caller just stops and adds nothing.
 */
#include "surfaces/input/panel_input.h"

#include <cmath>
#include <filesystem>

#include <fmt/format.h>

#include "base/numbers.h"
#include "base/overloaded.h"
#include "params/system_record.h"
#include "psychro/moist_air.h"
#include "surfaces/directions.h"
#include "surfaces/input/input_checks.h"
#include "surfaces/input/surface_words.h"
#include "surfaces/input/window_derived.h"
#include "surfaces/surface_kinds.h"
#include "surfaces/surface_limits.h"
#include "surfaces/surface_rows.h"

namespace qinglan {

namespace fs = std::filesystem;

namespace {

// Serves both for a blank box and for a number that is not above 0.
constexpr const char* panelDimensionMessage = "输入数据不能为负数或为空数！";

// Returns false so that a failing check can report and leave in one statement.
bool refuse(Reporter& report, std::string_view message) {
    report.error(message);
    return false;
}

std::string shownNumber(double value) { return formatGeneral(value); }

// Unreadable text counts as 0 and is not reported. This suits prefilling, where 0 means there is
// nothing to offer; the save uses stricter readers.
double numberOr0(const std::string& text) {
    auto value = parseReal(text);
    return value ? *value : 0;
}

// In area mode with an area typed, that area; otherwise length × width when both are typed; otherwise 0.
double roomArea(const RoomTexts& room) {
    // A ticked area mode with a blank area falls through to the next rule: length "5" and width
    // "4" then give 20. Callers take a result of 0 as unknown and leave their box alone.
    if (room.areaMode && !trim(room.area).empty()) return numberOr0(room.area);
    if (!trim(room.length).empty() && !trim(room.width).empty()) return numberOr0(room.length) * numberOr0(room.width);
    return 0;
}

// Windows have no case here because their drop-down lists names, not U-values; libraryChoices
// deals with them before calling this.
std::optional<LibraryKind> libraryKindOf(int64_t faceNo) {
    switch (faceNo) {
        case face::ExternalWall: return LibraryKind::ExternalWall;
        case face::Roof: return LibraryKind::Roof;
        case face::InternalWall: return LibraryKind::InternalWall;
        default: return std::nullopt;
    }
}

// Finds the state that has the enthalpy of the room air at 95 % relative humidity and offers its
// temperature for the water surface. When the room's temperature or humidity is unusable, it
// reports why and leaves the box as it was.
void prefillWaterTemperature(const PanelContext& context, PanelTexts& texts, Reporter& report) {
    constexpr const char* needsRoom = "请输入房间设计温度或相对湿度,且不能小于0！";
    const std::string& typedT = context.room.temperature;
    const std::string& typedPhi = context.room.humidity;
    if (trim(typedT).empty() || trim(typedPhi).empty()) {
        report.error(needsRoom);
        return;
    }
    // Blank texts were turned away above with a request to fill them in, so a failure here is
    // malformed text and gets the parser's own message. If both are malformed, only the
    // temperature's error is reported.
    auto t = parseReal(typedT);
    auto phi = parseReal(typedPhi);
    if (!t || !phi) {
        report.error(!t ? t.error() : phi.error());
        return;
    }
    if (*t <= 0 || *phi <= 0) {
        report.error(needsRoom);
        return;
    }
    MoistAir air(psychrometerCoefficient, standardPressure, report);
    air.StateFromDryRH(*t, *phi);
    // Uses the enthalpy that the call before has left in air.h, so the two calls cannot change
    // places.
    air.StateFromEnthalpyRH(air.h, 95);
    KindTexts<WaterInput>(texts).set(&WaterInput::temperature, formatFixed(air.t, 2));
}


// The numbers of a panel as the save reads them.
class Numbers {
public:
    // None means either that the field was not read or that its value is not a double, so callers
    // need not tell an absent number from an empty one.
    std::optional<double> get(std::string_view field) const {
        auto it = values_.find(field);
        if (it == values_.end()) return std::nullopt;
        if (auto d = std::get_if<double>(&it->second)) return *d;
        return std::nullopt;
    }
    // Takes any Value, since an optional number need not be a double. What is stored here goes
    // into the row under the same field name when savePanel copies all().
    void set(const std::string& field, Value v) { values_[field] = std::move(v); }
    const std::map<std::string, Value, std::less<>>& all() const { return values_; }

private:
    std::map<std::string, Value, std::less<>> values_;
};

// The window's four numbers: all typed, then all numbers, then all positive.
bool readWindowNumbers(const PanelTexts& texts, Numbers& numbers, Reporter& report) {
    // Each test runs over all four boxes before the next begins, so a blank box is reported ahead
    // of a malformed one: width "abc" with a blank height gives the message for blank boxes, not a
    // parse error.
    const std::string_view fields[] = {columnOf(&WindowInput::width), columnOf(&WindowInput::height),
                                       columnOf(&WindowInput::count), columnOf(&WindowInput::glassMm)};
    for (std::string_view field : fields)
        if (trim(texts.get(field)).empty()) return refuse(report, panelDimensionMessage);
    for (std::string_view field : fields) {
        auto value = parseReal(texts.get(field));
        if (!value) return refuse(report, value.error());
        numbers.set(std::string(field), *value);
    }
    // The loop above has stored each of these fields, which is what allows get to be dereferenced
    // without a test.
    for (std::string_view field : fields)
        if (*numbers.get(field) <= 0) return refuse(report, panelDimensionMessage);
    return true;
}

// Every number within the range of its kind of quantity, named by its box.
bool sensibleNumbers(const PanelLayout& panel, const Numbers& numbers, Reporter& report) {
    // Goes through the panel's inputs rather than the map, so the first bad box in reading order
    // is the one named. Inputs without a number, such as drop-downs of words, are skipped.
    for (const auto& in : panel.inputs) {
        auto value = numbers.get(in.field);
        if (!value) continue;
        if (auto sensible = checkedSurfaceValue(panel.faceNo, in.field, *value, labelName(in.label)); !sensible)
            return refuse(report, sensible.error());
    }
    return true;
}

// Leaves numbers partly filled when it fails, so the caller must drop it then. Apart from the
// window, boxes are read one at a time, and the first that fails ends the reading.
bool readNumbers(const PanelLayout& panel, const PanelTexts& texts, Numbers& numbers, Reporter& report) {
    if (panel.faceNo == face::ExternalWindow)
        return readWindowNumbers(texts, numbers, report) && sensibleNumbers(panel, numbers, report);
    for (const auto& in : panel.inputs) {
        if (!in.isNumber()) continue;
        const std::string text = texts.get(in.field);
        // With the area ticked on an external wall, width and height take the second branch while
        // the U-value still takes the first.
        if (in.required && !(in.areaDimension && texts.areaTicked)) {
            auto value = positiveNumber(text, panelDimensionMessage, report);
            if (!value) return false;
            numbers.set(in.field, *value);
        } else {
            auto value = optionalNumber(text, report);
            if (!value) return false;
            numbers.set(in.field, *value);
        }
    }
    // Ranges are tested only after all boxes have been read, so a blank or malformed box is
    // reported before an implausible value in an earlier one.
    return sensibleNumbers(panel, numbers, report);
}

// Every drop-down of fixed words holds one of its words; free texts fit GB2312.
bool checkTexts(const PanelLayout& panel, const PanelTexts& texts, Reporter& report) {
    // Tests the text after storedText, the same conversion savePanel applies when it fills the
    // row, so the text checked is the text written.
    for (const auto& in : panel.inputs) {
        const std::string text = storedText(texts.get(in.field));
        if (in.style == InputStyle::Choice && !isOneOf(in.choices, text))
            return refuse(report, fmt::format("请从列表中选择{}！", labelName(in.label)));
        if (in.style == InputStyle::WindowName && !encodable(text, in.label, report)) return false;
    }
    return true;
}

// Both limits count as inside: with 0.3 and 2, a value of exactly 0.3 or 2 brings no warning.
bool outside(double value, double low, double high) { return value < low || value > high; }

// Doubtful values are said, not refused.
void warn(const SurfaceInput& input, Reporter& report) {
    // The visitor picks the rule by the kind held in the variant, and the generic lambda at the
    // end takes kinds without a rule, such as water and other loads. A new kind would land there
    // silently. Nothing is returned, so a warning cannot stop the save.
    std::visit(Overloaded{
                   [&](const WallInput& wall) {
                       if (outside(wall.u, 0.3, 2)) report.warning("传热系数可能太大或太小！");
                   },
                   [&](const RoofInput& roof) {
                       if (outside(roof.u, 0.3, 2)) report.warning("传热系数可能太大或太小！");
                   },
                   [&](const WindowInput& window) {
                       if (window.count < 1) report.warning("窗户个数不能小于1！");
                   },
                   [&](const InternalWallInput& wall) {
                       if (outside(wall.u, 0.5, 4)) report.warning("传热系数可能太大或太小！");
                   },
                   [&](const SkylightInput& skylight) {
                       if (outside(skylight.glassMm, 3, 15)) report.warning("玻璃厚度可能太大或太小！");
                       if (skylight.panes < 1) report.warning("玻璃层数不能小于1！");
                   },
                   [&](const PeopleInput& people) {
                       // Equal times pass without a warning; only an end before the start is
                       // doubtful, such as 8 to 6.
                       if (people.end < people.start) report.warning("下班时间不能小于上班时间(24小时制)！");
                       if (people.clustering > 1) report.warning("群集系数不能大于1！");
                   },
                   [&](const LightingInput& lighting) {
                       if (lighting.off < lighting.on) report.warning("开灯时间不能大于关灯时间！");
                   },
                   [&](const EquipmentInput& equipment) {
                       if (equipment.stop < equipment.start) report.warning("开机时间不能大于关机时间！");
                   },
                   [](const auto&) {},
               },
               input);
}

// The cooling run computes skylights of one or two panes only.
bool checkSkylightLayers(const SurfaceInput& input, Reporter& report) {
    // Other kinds pass at once because get_if gives null for them. The comparison is exact, so 1.5
    // panes are refused just like 3.
    const auto* skylight = std::get_if<SkylightInput>(&input);
    if (!skylight || skylight->panes == 1 || skylight->panes == 2) return true;
    return refuse(report, "天窗玻璃层数只能是1或2！");
}

// Only called when the area box is ticked. A blank area gets a message naming the wall or the
// roof, while a malformed or non-positive one is left to positiveNumber. None means the save must
// stop.
std::optional<double> readArea(const PanelLayout& panel, const PanelTexts& texts, Reporter& report) {
    const std::string text = texts.get(areaField);
    if (trim(text).empty()) {
        report.error(panel.faceNo == face::ExternalWall ? "请输入外墙面积！" : "请输入屋面面积！");
        return std::nullopt;
    }
    return positiveNumber(text, panelDimensionMessage, report);
}

// The window's U-value and joint length: from its library entry, else from its type and size.
void deriveWindowFields(const LibraryTable& library, const WindowInput& window, Row& row) {
    // A library entry wins outright: its K and joint length are used even when the typed width and
    // height differ from the entry's size.
    const std::string_view winterU = columnOf(&WindowInput::winterU), jointLength = columnOf(&WindowInput::jointLength);
    if (auto entry = findLibraryWindow(library, window.specification)) {
        row.set(winterU, entry->K).set(jointLength, entry->length);
        return;
    }
    // The dereference relies on checkTexts having accepted the type as one of the listed words, so
    // this must run after that check.
    row.set(winterU, *windowUValueOfType(window.type));
    row.set(jointLength, windowJointLength(window.width, window.height));
}

}  // namespace

// Without a defaults file, context.defaults stays empty and prefillPanel skips what it would take
// from there.
PanelContext readPanelContext(const ProjectPaths& project, const RoomTexts& room) {
    PanelContext context;
    context.room = room;
    if (fs::exists(project.def)) context.defaults = DefaultRecord::read(project.def);
    context.library = projectLibrary(project.prg);
    context.orientation = SystemRecord::read(project.sys).Orientation;
    return context;
}

// Kinds without a library list, such as people or lighting, give an empty list, not an error.
std::vector<std::string> libraryChoices(const PanelLayout& panel, const LibraryTable& library) {
    if (panel.faceNo == face::ExternalWindow) return libraryNames(library, LibraryKind::Window);
    auto kind = libraryKindOf(panel.faceNo);
    if (!kind) return {};
    return libraryKValues(library, *kind);
}

// The three outcomes differ for the caller: none means leave the box alone, an empty text means
// clear it, and any other text is the width to show. The names are looked up first, so an unknown
// direction gives none even in area mode.
std::optional<std::string> wallWidth(const PanelContext& context, std::string_view direction) {
    auto building = directionNamed(context.orientation);
    auto wall = directionNamed(direction);
    if (!building || !wall) return std::nullopt;
    if (context.room.areaMode) return std::string();
    const int g = building->code;
    // Opposite directions lie four codes apart on a circle of eight: code 2 faces 6, and code 7
    // gives 11, which is past 8, so 3 is taken.
    const int opposite = g + 4 > 8 ? g - 4 : g + 4;
    return wall->code == g || wall->code == opposite ? context.room.width : context.room.length;
}

// Sets only the boxes it has a source for and leaves the others as they stand, so the caller must
// pass the panel's current texts, not an empty set.
void prefillPanel(const PanelLayout& panel, const PanelContext& context, PanelTexts& texts, Reporter& report) {
    const RoomTexts& room = context.room;
    const auto& d = context.defaults;
    switch (panel.faceNo) {
        case WallInput::faceNo: {
            KindTexts<WallInput> wall(texts);
            // The room width is a first guess that stays when wallWidth gives none; otherwise the
            // rule below replaces it.
            wall.set(&WallInput::width, room.width);
            wall.set(&WallInput::height, room.height);
            if (d) {
                wall.set(&WallInput::u, shownNumber(d->WallK));
                wall.set(&WallInput::type, d->WallType);
            }
            // The direction is read from the panel itself, since prefilling does not set it. The
            // width therefore follows whatever direction the panel shows at that moment.
            if (auto width = wallWidth(context, wall.get(&WallInput::direction))) wall.set(&WallInput::width, *width);
            // Still needed after wallWidth, which gives none for an unknown direction before it
            // looks at area mode; the room width set above would then remain.
            if (room.areaMode) wall.set(&WallInput::width, "");
            break;
        }
        case WindowInput::faceNo:
            if (d) {
                KindTexts<WindowInput> window(texts);
                window.set(&WindowInput::specification, d->WindowSpec);
                window.set(&WindowInput::width, shownNumber(d->WindowWidth));
                window.set(&WindowInput::height, shownNumber(d->WindowHeight));
                window.set(&WindowInput::glassMm, shownNumber(d->GlassThickness));
                window.set(&WindowInput::type, d->WindowType);
                window.set(&WindowInput::innerShade, d->InnerShade);
                window.set(&WindowInput::outerShade, d->OuterShade);
            }
            break;
        case RoofInput::faceNo: {
            KindTexts<RoofInput> roof(texts);
            roof.set(&RoofInput::length, room.length);
            roof.set(&RoofInput::width, room.width);
            if (d) {
                roof.set(&RoofInput::u, shownNumber(d->RoofK));
                roof.set(&RoofInput::type, d->RoofType);
            }
            // The roof takes over the room's mode as a whole: either the area is filled and length
            // and width are blank, or the reverse, so no text of the other mode is left behind.
            texts.areaTicked = room.areaMode;
            if (room.areaMode) {
                roof.set(&RoofInput::length, "");
                roof.set(&RoofInput::width, "");
                roof.set(&RoofInput::areaOverride, room.area);
            } else {
                roof.set(&RoofInput::areaOverride, "");
            }
            break;
        }
        case InternalWallInput::faceNo: {
            KindTexts<InternalWallInput> wall(texts);
            wall.set(&InternalWallInput::width, room.width);
            wall.set(&InternalWallInput::height, room.height);
            if (d) wall.set(&InternalWallInput::u, shownNumber(d->InnerWallK));
            break;
        }
        case PeopleInput::faceNo:
            if (d) {
                KindTexts<PeopleInput> people(texts);
                const double area = roomArea(room);
                // An unknown area keeps the count already shown. Halves go to the even number in
                // the default rounding mode: 20 m² at a density of 0.125 is 2.5 and gives 2, while
                // 3.5 would give 4.
                if (area != 0) people.set(&PeopleInput::count, shownNumber(std::nearbyint(area * d->PeopleDensity)));
                people.set(&PeopleInput::start, shownNumber(d->PeopleIn));
                people.set(&PeopleInput::end, shownNumber(d->PeopleOut));
                people.set(&PeopleInput::clustering, shownNumber(d->ClusterFactor));
                people.set(&PeopleInput::labour, d->Labour);
            }
            break;
        case LightingInput::faceNo:
            if (d) {
                KindTexts<LightingInput> lighting(texts);
                const double area = roomArea(room);
                // Power is area times the default per unit of area, shown with two decimals: 20 at
                // 11 gives 220.00.
                if (area != 0) lighting.set(&LightingInput::power, formatFixed(area * d->LightPower, 2));
                lighting.set(&LightingInput::on, shownNumber(d->LightOn));
                lighting.set(&LightingInput::off, shownNumber(d->LightOff));
                lighting.set(&LightingInput::lamp, d->LampType);
            }
            break;
        case EquipmentInput::faceNo:
            if (d) {
                KindTexts<EquipmentInput> equipment(texts);
                equipment.set(&EquipmentInput::start, shownNumber(d->EquipOn));
                equipment.set(&EquipmentInput::stop, shownNumber(d->EquipOff));
                equipment.set(&EquipmentInput::type, d->EquipType);
            }
            break;
        // Depends on the room's texts and not on the defaults record, and is the one case that can
        // report an error.
        case WaterInput::faceNo: prefillWaterTemperature(context, texts, report); break;
        // Skylights and other loads have nothing to prefill and keep the texts they show.
        default: break;
    }
}

// An unknown name returns false before any text is touched, so typed sizes survive. The
// specification box itself is not set here.
bool takeLibraryWindow(const LibraryTable& library, std::string_view name, PanelTexts& texts) {
    auto entry = findLibraryWindow(library, std::string(name));
    if (!entry) return false;
    KindTexts<WindowInput> window(texts);
    window.set(&WindowInput::width, shownNumber(entry->widthMetres()));
    window.set(&WindowInput::height, shownNumber(entry->heightMetres()));
    window.set(&WindowInput::glassMm, shownNumber(entry->glassThickness));
    window.set(&WindowInput::type, entry->type);
    return true;
}

// Starts from no texts rather than the initial ones, so nothing of a new panel mixes with the row.
// An empty number column becomes a blank box, not 0.
PanelTexts panelFromRow(const PanelLayout& panel, const Row& row) {
    PanelTexts texts;
    for (const auto& in : panel.inputs) {
        if (in.isNumber())
            texts.set(in.field, row.isEmpty(in.field) ? std::string() : shownNumber(row.real(in.field)));
        else
            texts.set(in.field, row.text(in.field));
    }
    if (panel.hasArea) {
        // An area of 0 stands for no override. This mirrors savePanel, which writes 0 when the box
        // is not ticked, so a saved panel opens again with the same tick.
        const double area = row.real(areaField);
        texts.areaTicked = area != 0;
        texts.set(areaField, area != 0 ? shownNumber(area) : std::string());
    }
    return texts;
}

std::optional<Row> surfaceRow(const fs::path& facec, int64_t rowid) {
    return Table(facec, schemas::AC_Face()).row(rowid);
}

// The table is opened for writing only after the last check, so a refused save leaves the stored
// row as it was. Each early return follows a failed check.
std::optional<int64_t> savePanel(const ProjectPaths& project, const std::string& typedNumber,
                                 const PanelLayout& panel, const PanelTexts& texts, std::optional<int64_t> edited,
                                 Reporter& report) {
    auto roomNo = roomNumberToSave(typedNumber, report);
    if (!roomNo) return std::nullopt;
    Numbers numbers;
    if (!readNumbers(panel, texts, numbers, report)) return std::nullopt;
    if (!checkTexts(panel, texts, report)) return std::nullopt;
    Row row(schemas::AC_Face());
    row.set("RoomNo", *roomNo).set("FaceNo", panel.faceNo);
    for (const auto& [field, value] : numbers.all()) row.set(field, value);
    for (const auto& in : panel.inputs)
        if (!in.isNumber()) row.set(in.field, storedText(texts.get(in.field)));
    // Taken before the area and the derived window fields are set, so typed holds what the user
    // entered and not those later values.
    const SurfaceInput typed = inputOf(surfaceRowOf(row));
    // Runs ahead of the skylight check, so 0.5 panes bring the warning first and then the refusal.
    warn(typed, report);
    if (!checkSkylightLayers(typed, report)) return std::nullopt;
    std::optional<double> area;
    if (panel.hasArea && texts.areaTicked) {
        area = readArea(panel, texts, report);
        if (!area) return std::nullopt;
    }

    // An unticked box writes 0 explicitly, which clears an area stored earlier when a row is
    // edited. Panels without an area box leave the field unset.
    if (panel.hasArea) row.set(areaField, area.value_or(0.0));
    // The library is read from the project again here, not taken from a PanelContext, so the
    // derived values follow its contents at the time of saving.
    if (const auto* window = std::get_if<WindowInput>(&typed))
        deriveWindowFields(projectLibrary(project.prg), *window, row);
    // Checks the finished row, so it must come after the area and the derived window fields are in
    // place.
    if (auto senseless = senselessValue(surfaceRowOf(row))) {
        report.error(*senseless);
        return std::nullopt;
    }

    Table surfaces(project.facec, schemas::AC_Face());
    if (!edited) return surfaces.append(row);
    // The row was built from scratch and does not know its place; it needs the edited rowid before
    // update is called.
    row.rowid = *edited;
    surfaces.update(row);
    return edited;
}

}  // namespace qinglan
