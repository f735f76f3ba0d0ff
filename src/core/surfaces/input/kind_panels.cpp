/*
 * Builds the table of kind panels once and answers questions about it: which panel a FaceNo has,
 * which input fills a field, what a panel shows at first and what "取消" empties. Small helpers make
 * one PanelInput each, and wrappers such as dimension and kept change a single flag on a copy, so
 * buildPanels reads as a list. The flags set here steer other code: readNumbers and checkTexts
 * choose their checks by style, required and areaDimension, and cancelPanel goes by
 * clearedByCancel.
 */
#include "surfaces/input/kind_panels.h"

#include "surfaces/input/surface_words.h"
#include "surfaces/surface_kinds.h"

namespace qinglan {

namespace {

// An input of a field of a kind's view: its column and kind of quantity come from the view.
template <class Input, class Member>
PanelInput input(Member Input::*field, const char* label, InputStyle style) {
    PanelInput in;
    in.field = columnOf(field);
    in.kind = fieldKindOf(field);
    in.label = label;
    in.style = style;
    return in;
}

// Leaves required and clearedByCancel at their default of true, so a plain number must be filled
// at save and is emptied by "取消" unless a wrapper says otherwise.
template <class Input>
PanelInput number(double Input::*field, const char* label, const char* initial = "") {
    PanelInput in = input(field, label, InputStyle::Number);
    in.initial = initial;
    return in;
}

// The word stays on "取消", since clearedByCancel is turned off. The choices given here are also the
// list checkTexts compares the stored text with.
template <class Input>
PanelInput choice(std::string Input::*field, const char* label, const std::vector<std::string>& choices,
                  const char* initial) {
    PanelInput in = input(field, label, InputStyle::Choice);
    in.choices = choices;
    in.initial = initial;
    in.clearedByCancel = false;
    return in;
}

// The UValue style counts both as a number and as coming from the library, so the save parses it
// like any number box while its list comes from libraryChoices.
template <class Input>
PanelInput uValue(double Input::*field) {
    return input(field, "传热系数:", InputStyle::UValue);
}

// Only waives the input while the area box is ticked: readNumbers then reads it as an optional
// number instead of demanding a positive one.
PanelInput dimension(PanelInput in) {
    in.areaDimension = true;
    return in;
}

PanelInput withHint(PanelInput in, const char* hint) {
    in.hint = hint;
    return in;
}

// Takes and returns a copy, like the other wrappers, so they can be nested in either order, as in
// kept(optional(number(...))).
PanelInput kept(PanelInput in) {
    in.clearedByCancel = false;
    return in;
}

// The save sends such a number to optionalNumber instead of positiveNumber.
PanelInput optional(PanelInput in) {
    in.required = false;
    return in;
}

// The window's specification is free text, not a U-value, and is not emptied by "取消".
PanelInput specification() {
    PanelInput in = input(&WindowInput::specification, "规格:", InputStyle::WindowName);
    in.required = false;
    in.clearedByCancel = false;
    return in;
}

// The order of the panels is the order of the kind buttons, and the order of the inputs decides
// which box the save complains about first. A trailing true is hasArea; panels without it have no
// area box.
std::vector<PanelLayout> buildPanels() {
    using Wall = WallInput;
    using Window = WindowInput;
    using Roof = RoofInput;
    using Inner = InternalWallInput;
    using Skylight = SkylightInput;
    using People = PeopleInput;
    using Lighting = LightingInput;
    using Equipment = EquipmentInput;
    using Water = WaterInput;
    using Other = OtherLoadInput;
    std::vector<PanelLayout> panels;
    // With the area box ticked, width and height may stay blank, but the U-value is still required
    // because it is not a dimension.
    panels.push_back({Wall::faceNo, kindName(Wall::faceNo), "外  墙",
                      {choice(&Wall::direction, "朝向:", directionNames(), "东"),
                       dimension(number(&Wall::width, "宽度(m):")), dimension(number(&Wall::height, "高度(m):")),
                       uValue(&Wall::u), choice(&Wall::type, "外墙类型：", envelopeTypes(), "Ⅱ")},
                      true});
    panels.push_back({Window::faceNo, kindName(Window::faceNo), "外  窗",
                      {choice(&Window::direction, "朝向:", directionNames(), "东"), specification(),
                       number(&Window::width, "宽度(m):"), number(&Window::height, "高度(m):"),
                       number(&Window::count, "窗户个数:", "1"),
                       withHint(number(&Window::glassMm, "玻璃厚度:", "3"), "单位: mm"),
                       choice(&Window::type, "窗户类型:", windowTypes(), "双层钢窗"),
                       choice(&Window::innerShade, "内遮阳:", innerShades(), "无内遮阳"),
                       choice(&Window::outerShade, "外遮阳:", outerShades(), "无外遮阳")}});
    panels.push_back({Roof::faceNo, kindName(Roof::faceNo), "屋  面",
                      {dimension(number(&Roof::length, "长度(m):")), dimension(number(&Roof::width, "宽度(m):")),
                       uValue(&Roof::u), choice(&Roof::type, "屋面类型：", envelopeTypes(), "Ⅰ")},
                      true});
    panels.push_back({Inner::faceNo, kindName(Inner::faceNo), "内  墙",
                      {number(&Inner::width, "宽度(m):"), number(&Inner::height, "高度(m):"), uValue(&Inner::u),
                       kept(number(&Inner::neighbourTemperature, "邻室温度："))}});
    panels.push_back({Skylight::faceNo, kindName(Skylight::faceNo), "天  窗",
                      {number(&Skylight::width, "宽度(m):"), number(&Skylight::length, "长度(m):"),
                       withHint(number(&Skylight::glassMm, "玻璃厚度："), "单位：mm"),
                       number(&Skylight::panes, "玻璃层数：")}});
    panels.push_back({People::faceNo, kindName(People::faceNo), "人  员",
                      {number(&People::count, "房间人数："), choice(&People::labour, "劳动强度：", labours(), "极轻劳动"),
                       number(&People::start, "上班时间："), number(&People::end, "下班时间："),
                       number(&People::clustering, "群集系数：")}});
    panels.push_back({Lighting::faceNo, kindName(Lighting::faceNo), "灯  光",
                      {number(&Lighting::power, "灯功率(w):"),
                       choice(&Lighting::lamp, "灯具类型：", lampTypes(), "明装荧光灯"),
                       number(&Lighting::on, "开灯时间："), number(&Lighting::off, "关灯时间：")}});
    panels.push_back({Equipment::faceNo, kindName(Equipment::faceNo), "设  备",
                      {number(&Equipment::power, "安装功率(w):"),
                       choice(&Equipment::type, "设备类型：", equipmentTypes(), "电热设备"),
                       number(&Equipment::start, "开机时间：", "8"), number(&Equipment::stop, "关机时间：", "15")}});
    panels.push_back({Water::faceNo, kindName(Water::faceNo), "敞开水槽",
                      {number(&Water::temperature, "水表温(C):"), number(&Water::length, "槽长度(m):"),
                       number(&Water::width, "槽宽度(m):")}});
    // After "取消" both loads are blank while the two times stay.
    panels.push_back({Other::faceNo, kindName(Other::faceNo), "其  它",
                      {number(&Other::coolingLoad, "冷负荷(w):", "1"), number(&Other::moisture, "湿负荷(g/s):", "1"),
                       kept(optional(number(&Other::start, "开始时间:", "8"))),
                       kept(optional(number(&Other::stop, "停止时间:", "18")))}});
    return panels;
}

}  // namespace

// The pointer leads into this layout's own vector, so it lasts only as long as the layout. The
// area box is not among the inputs, so areaField gives nullptr.
const PanelInput* PanelLayout::input(std::string_view field) const {
    for (const auto& in : inputs)
        if (in.field == field) return &in;
    return nullptr;
}

// Built on the first call and kept until the program ends, so pointers from panelOf and references
// to the layouts stay valid.
const std::vector<PanelLayout>& kindPanels() {
    static const std::vector<PanelLayout> panels = buildPanels();
    return panels;
}

const PanelLayout* panelOf(int64_t faceNo) {
    for (const auto& panel : kindPanels())
        if (panel.faceNo == faceNo) return &panel;
    return nullptr;
}

// A field that was never set reads as empty text and is not added to the map.
std::string PanelTexts::get(std::string_view field) const {
    auto it = boxes.find(field);
    return it == boxes.end() ? std::string() : it->second;
}

// Blank boxes get an entry too. Equality of PanelTexts compares the maps, so a missing entry and
// an empty one would count as a difference.
PanelTexts initialTexts(const PanelLayout& panel) {
    PanelTexts texts;
    for (const auto& in : panel.inputs) texts.set(in.field, in.initial);
    if (panel.hasArea) texts.set(areaField, "");
    return texts;
}

// For the external wall this empties width, height and U-value and leaves direction and type. The
// area tick and the area text are not inputs, so they stay as well.
void cancelPanel(const PanelLayout& panel, PanelTexts& texts) {
    for (const auto& in : panel.inputs)
        if (in.clearedByCancel) texts.set(in.field, "");
}

}  // namespace qinglan
