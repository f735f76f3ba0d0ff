#include "surfaces/input/panel_input.h"

#include <cmath>
#include <filesystem>

#include <fmt/format.h>

#include "base/numbers.h"
#include "params/system_record.h"
#include "psychro/moist_air.h"
#include "surfaces/directions.h"
#include "surfaces/input/input_checks.h"
#include "surfaces/input/surface_words.h"
#include "surfaces/input/window_derived.h"
#include "surfaces/surface_rows.h"

namespace qinglan {

namespace fs = std::filesystem;

namespace {

constexpr const char* panelDimensionMessage = "输入数据不能为负数或为空数！";

bool refuse(Reporter& report, std::string_view message) {
    report.error(message);
    return false;
}

std::string shownNumber(double value) { return formatGeneral(value); }

double numberOr0(const std::string& text) {
    auto value = parseReal(text);
    return value ? *value : 0;
}

// In area mode with an area typed, that area; otherwise length × width when both are typed; otherwise 0.
double roomArea(const RoomTexts& room) {
    if (room.areaMode && !trim(room.area).empty()) return numberOr0(room.area);
    if (!trim(room.length).empty() && !trim(room.width).empty()) return numberOr0(room.length) * numberOr0(room.width);
    return 0;
}

std::optional<LibraryKind> libraryKindOf(int64_t faceNo) {
    switch (faceNo) {
        case face::ExternalWall: return LibraryKind::ExternalWall;
        case face::Roof: return LibraryKind::Roof;
        case face::InternalWall: return LibraryKind::InternalWall;
        default: return std::nullopt;
    }
}

void prefillWaterTemperature(const PanelContext& context, PanelTexts& texts, Reporter& report) {
    constexpr const char* needsRoom = "请输入房间设计温度或相对湿度,且不能小于0！";
    const std::string& typedT = context.room.temperature;
    const std::string& typedPhi = context.room.humidity;
    if (trim(typedT).empty() || trim(typedPhi).empty()) {
        report.error(needsRoom);
        return;
    }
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
    air.StateFromEnthalpyRH(air.h, 95);
    texts.set("K", formatFixed(air.t, 2));
}


// The numbers of a panel as the save reads them.
class Numbers {
public:
    std::optional<double> get(std::string_view field) const {
        auto it = values_.find(field);
        if (it == values_.end()) return std::nullopt;
        if (auto d = std::get_if<double>(&it->second)) return *d;
        return std::nullopt;
    }
    void set(const std::string& field, Value v) { values_[field] = std::move(v); }
    const std::map<std::string, Value, std::less<>>& all() const { return values_; }

private:
    std::map<std::string, Value, std::less<>> values_;
};

// The window's four numbers: all typed, then all numbers, then all positive.
bool readWindowNumbers(const PanelTexts& texts, Numbers& numbers, Reporter& report) {
    const char* fields[] = {"Width", "Height", "K1", "K"};
    for (const char* field : fields)
        if (trim(texts.get(field)).empty()) return refuse(report, panelDimensionMessage);
    for (const char* field : fields) {
        auto value = parseReal(texts.get(field));
        if (!value) return refuse(report, value.error());
        numbers.set(field, *value);
    }
    for (const char* field : fields)
        if (*numbers.get(field) <= 0) return refuse(report, panelDimensionMessage);
    return true;
}

bool readNumbers(const PanelLayout& panel, const PanelTexts& texts, Numbers& numbers, Reporter& report) {
    if (panel.faceNo == face::ExternalWindow) return readWindowNumbers(texts, numbers, report);
    for (const auto& in : panel.inputs) {
        if (!in.isNumber()) continue;
        const std::string text = texts.get(in.field);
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
    return true;
}

// Every drop-down of fixed words holds one of its words; free texts fit GB2312.
bool checkTexts(const PanelLayout& panel, const PanelTexts& texts, Reporter& report) {
    for (const auto& in : panel.inputs) {
        const std::string text = storedText(texts.get(in.field));
        if (in.style == InputStyle::Choice && !isOneOf(in.choices, text))
            return refuse(report, fmt::format("请从列表中选择{}！", labelName(in.label)));
        if (in.style == InputStyle::WindowName && !encodable(text, in.label, report)) return false;
    }
    return true;
}

void warn(const PanelLayout& panel, const Numbers& n, Reporter& report) {
    auto below = [&](const char* a, const char* b) { return n.get(a) && n.get(b) && *n.get(a) < *n.get(b); };
    auto outside = [&](const char* field, double low, double high) {
        auto v = n.get(field);
        return v && (*v < low || *v > high);
    };
    switch (panel.faceNo) {
        case face::ExternalWall:
        case face::Roof:
            if (outside("K", 0.3, 2)) report.warning("传热系数可能太大或太小！");
            break;
        case face::ExternalWindow:
            if (*n.get("K1") < 1) report.warning("窗户个数不能小于1！");
            break;
        case face::InternalWall:
            if (outside("K", 0.5, 4)) report.warning("传热系数可能太大或太小！");
            break;
        case face::Skylight:
            if (outside("K", 3, 15)) report.warning("玻璃厚度可能太大或太小！");
            if (*n.get("K1") < 1) report.warning("玻璃层数不能小于1！");
            break;
        case face::People:
            if (below("K", "Height")) report.warning("下班时间不能小于上班时间(24小时制)！");
            if (*n.get("K1") > 1) report.warning("群集系数不能大于1！");
            break;
        case face::Lighting:
            if (below("K", "Height")) report.warning("开灯时间不能大于关灯时间！");
            break;
        case face::Equipment:
            if (below("K", "Height")) report.warning("开机时间不能大于关机时间！");
            break;
        default: break;
    }
}

// The cooling run computes skylights of one or two panes only.
bool checkSkylightLayers(const PanelLayout& panel, const Numbers& n, Reporter& report) {
    if (panel.faceNo != face::Skylight) return true;
    const double layers = *n.get("K1");
    if (layers == 1 || layers == 2) return true;
    return refuse(report, "天窗玻璃层数只能是1或2！");
}

std::optional<double> readArea(const PanelLayout& panel, const PanelTexts& texts, Reporter& report) {
    const std::string text = texts.get(areaField);
    if (trim(text).empty()) {
        report.error(panel.faceNo == face::ExternalWall ? "请输入外墙面积！" : "请输入屋面面积！");
        return std::nullopt;
    }
    return positiveNumber(text, panelDimensionMessage, report);
}

// K2 and K3 of a window: from its library entry, else from its type and size.
void deriveWindowFields(const LibraryTable& library, const PanelTexts& texts, const Numbers& n, Row& row) {
    if (auto window = findLibraryWindow(library, storedText(texts.get("Type4")))) {
        row.set("K2", window->K).set("K3", window->length);
        return;
    }
    row.set("K2", *windowUValueOfType(storedText(texts.get("Type1"))));
    row.set("K3", windowJointLength(*n.get("Width"), *n.get("Height")));
}

}  // namespace

PanelContext readPanelContext(const ProjectPaths& project, const RoomTexts& room) {
    PanelContext context;
    context.room = room;
    if (fs::exists(project.def)) context.defaults = DefaultRecord::read(project.def);
    context.library = projectLibrary(project.prg);
    context.orientation = SystemRecord::read(project.sys).Orientation;
    return context;
}

std::vector<std::string> libraryChoices(const PanelLayout& panel, const LibraryTable& library) {
    if (panel.faceNo == face::ExternalWindow) return libraryNames(library, LibraryKind::Window);
    auto kind = libraryKindOf(panel.faceNo);
    if (!kind) return {};
    return libraryKValues(library, *kind);
}

std::optional<std::string> wallWidth(const PanelContext& context, std::string_view direction) {
    auto building = directionNamed(context.orientation);
    auto wall = directionNamed(direction);
    if (!building || !wall) return std::nullopt;
    if (context.room.areaMode) return std::string();
    const int g = building->code;
    const int opposite = g + 4 > 8 ? g - 4 : g + 4;
    return wall->code == g || wall->code == opposite ? context.room.width : context.room.length;
}

void prefillPanel(const PanelLayout& panel, const PanelContext& context, PanelTexts& texts, Reporter& report) {
    const RoomTexts& room = context.room;
    const auto& d = context.defaults;
    switch (panel.faceNo) {
        case face::ExternalWall:
            texts.set("Width", room.width);
            texts.set("Height", room.height);
            if (d) {
                texts.set("K", shownNumber(d->WallK));
                texts.set("Type1", d->WallType);
            }
            if (auto width = wallWidth(context, texts.get("Direction"))) texts.set("Width", *width);
            if (room.areaMode) texts.set("Width", "");
            break;
        case face::ExternalWindow:
            if (d) {
                texts.set("Type4", d->WindowSpec);
                texts.set("Width", shownNumber(d->WindowWidth));
                texts.set("Height", shownNumber(d->WindowHeight));
                texts.set("K", shownNumber(d->GlassThickness));
                texts.set("Type1", d->WindowType);
                texts.set("Type2", d->InnerShade);
                texts.set("Type3", d->OuterShade);
            }
            break;
        case face::Roof:
            texts.set("Height", room.length);
            texts.set("Width", room.width);
            if (d) {
                texts.set("K", shownNumber(d->RoofK));
                texts.set("Type1", d->RoofType);
            }
            texts.areaTicked = room.areaMode;
            if (room.areaMode) {
                texts.set("Height", "");
                texts.set("Width", "");
                texts.set(areaField, room.area);
            } else {
                texts.set(areaField, "");
            }
            break;
        case face::InternalWall:
            texts.set("Width", room.width);
            texts.set("Height", room.height);
            if (d) texts.set("K", shownNumber(d->InnerWallK));
            break;
        case face::People:
            if (d) {
                const double area = roomArea(room);
                if (area != 0) texts.set("Width", shownNumber(std::nearbyint(area * d->PeopleDensity)));
                texts.set("Height", shownNumber(d->PeopleIn));
                texts.set("K", shownNumber(d->PeopleOut));
                texts.set("K1", shownNumber(d->ClusterFactor));
                texts.set("Direction", d->Labour);
            }
            break;
        case face::Lighting:
            if (d) {
                const double area = roomArea(room);
                if (area != 0) texts.set("Width", formatFixed(area * d->LightPower, 2));
                texts.set("Height", shownNumber(d->LightOn));
                texts.set("K", shownNumber(d->LightOff));
                texts.set("Direction", d->LampType);
            }
            break;
        case face::Equipment:
            if (d) {
                texts.set("Height", shownNumber(d->EquipOn));
                texts.set("K", shownNumber(d->EquipOff));
                texts.set("Direction", d->EquipType);
            }
            break;
        case face::Water: prefillWaterTemperature(context, texts, report); break;
        default: break;
    }
}

bool takeLibraryWindow(const LibraryTable& library, std::string_view name, PanelTexts& texts) {
    auto window = findLibraryWindow(library, std::string(name));
    if (!window) return false;
    texts.set("Width", shownNumber(window->widthMetres()));
    texts.set("Height", shownNumber(window->heightMetres()));
    texts.set("K", shownNumber(window->glassThickness));
    texts.set("Type1", window->type);
    return true;
}

PanelTexts panelFromRow(const PanelLayout& panel, const Row& row) {
    PanelTexts texts;
    for (const auto& in : panel.inputs) {
        if (in.isNumber())
            texts.set(in.field, row.isEmpty(in.field) ? std::string() : shownNumber(row.real(in.field)));
        else
            texts.set(in.field, row.text(in.field));
    }
    if (panel.hasArea) {
        const double area = row.real("K4");
        texts.areaTicked = area != 0;
        texts.set(areaField, area != 0 ? shownNumber(area) : std::string());
    }
    return texts;
}

std::optional<Row> surfaceRow(const fs::path& facec, int64_t rowid) {
    return Table(facec, schemas::AC_Face()).row(rowid);
}

std::optional<int64_t> savePanel(const ProjectPaths& project, const std::string& typedNumber,
                                 const PanelLayout& panel, const PanelTexts& texts, std::optional<int64_t> edited,
                                 Reporter& report) {
    auto roomNo = roomNumberToSave(typedNumber, report);
    if (!roomNo) return std::nullopt;
    Numbers numbers;
    if (!readNumbers(panel, texts, numbers, report)) return std::nullopt;
    if (!checkTexts(panel, texts, report)) return std::nullopt;
    warn(panel, numbers, report);
    if (!checkSkylightLayers(panel, numbers, report)) return std::nullopt;
    std::optional<double> area;
    if (panel.hasArea && texts.areaTicked) {
        area = readArea(panel, texts, report);
        if (!area) return std::nullopt;
    }

    Row row(schemas::AC_Face());
    row.set("RoomNo", *roomNo).set("FaceNo", panel.faceNo);
    for (const auto& [field, value] : numbers.all()) row.set(field, value);
    for (const auto& in : panel.inputs)
        if (!in.isNumber()) row.set(in.field, storedText(texts.get(in.field)));
    if (panel.hasArea) row.set("K4", area.value_or(0.0));
    if (panel.faceNo == face::ExternalWindow) deriveWindowFields(projectLibrary(project.prg), texts, numbers, row);

    Table surfaces(project.facec, schemas::AC_Face());
    if (!edited) return surfaces.append(row);
    row.rowid = *edited;
    surfaces.update(row);
    return edited;
}

}  // namespace qinglan
