#include "surfaces/input/kind_panels.h"

#include "surfaces/input/surface_words.h"
#include "surfaces/surface_rows.h"

namespace qinglan {

namespace {

PanelInput number(const char* field, const char* label, const char* initial = "") {
    PanelInput in;
    in.field = field;
    in.label = label;
    in.initial = initial;
    return in;
}

PanelInput choice(const char* field, const char* label, const std::vector<std::string>& choices,
                  const char* initial) {
    PanelInput in;
    in.field = field;
    in.label = label;
    in.style = InputStyle::Choice;
    in.choices = choices;
    in.initial = initial;
    in.clearedByCancel = false;
    return in;
}

PanelInput uValue() {
    PanelInput in;
    in.field = "K";
    in.label = "传热系数:";
    in.style = InputStyle::UValue;
    return in;
}

PanelInput dimension(PanelInput in) {
    in.areaDimension = true;
    return in;
}

PanelInput withHint(PanelInput in, const char* hint) {
    in.hint = hint;
    return in;
}

PanelInput kept(PanelInput in) {
    in.clearedByCancel = false;
    return in;
}

PanelInput optional(PanelInput in) {
    in.required = false;
    return in;
}

// The window's specification is free text, not a U-value, and is not emptied by "取消".
PanelInput specification() {
    PanelInput in;
    in.field = "Type4";
    in.label = "规格:";
    in.style = InputStyle::WindowName;
    in.required = false;
    in.clearedByCancel = false;
    return in;
}

std::vector<PanelLayout> buildPanels() {
    std::vector<PanelLayout> panels;
    panels.push_back({face::ExternalWall, kindName(face::ExternalWall), "外  墙",
                      {choice("Direction", "朝向:", directionNames(), "东"), dimension(number("Width", "宽度(m):")),
                       dimension(number("Height", "高度(m):")), uValue(),
                       choice("Type1", "外墙类型：", envelopeTypes(), "Ⅱ")},
                      true});
    panels.push_back({face::ExternalWindow, kindName(face::ExternalWindow), "外  窗",
                      {choice("Direction", "朝向:", directionNames(), "东"), specification(),
                       number("Width", "宽度(m):"), number("Height", "高度(m):"), number("K1", "窗户个数:", "1"),
                       withHint(number("K", "玻璃厚度:", "3"), "单位: mm"),
                       choice("Type1", "窗户类型:", windowTypes(), "双层钢窗"),
                       choice("Type2", "内遮阳:", innerShades(), "无内遮阳"),
                       choice("Type3", "外遮阳:", outerShades(), "无外遮阳")}});
    panels.push_back({face::Roof, kindName(face::Roof), "屋  面",
                      {dimension(number("Height", "长度(m):")), dimension(number("Width", "宽度(m):")),
                       uValue(), choice("Type1", "屋面类型：", envelopeTypes(), "Ⅰ")},
                      true});
    panels.push_back({face::InternalWall, kindName(face::InternalWall), "内  墙",
                      {number("Width", "宽度(m):"), number("Height", "高度(m):"), uValue(),
                       kept(number("K1", "邻室温度："))}});
    panels.push_back({face::Skylight, kindName(face::Skylight), "天  窗",
                      {number("Width", "宽度(m):"), number("Height", "长度(m):"),
                       withHint(number("K", "玻璃厚度："), "单位：mm"), number("K1", "玻璃层数：")}});
    panels.push_back({face::People, kindName(face::People), "人  员",
                      {number("Width", "房间人数："), choice("Direction", "劳动强度：", labours(), "极轻劳动"),
                       number("Height", "上班时间："), number("K", "下班时间："), number("K1", "群集系数：")}});
    panels.push_back({face::Lighting, kindName(face::Lighting), "灯  光",
                      {number("Width", "灯功率(w):"), choice("Direction", "灯具类型：", lampTypes(), "明装荧光灯"),
                       number("Height", "开灯时间："), number("K", "关灯时间：")}});
    panels.push_back({face::Equipment, kindName(face::Equipment), "设  备",
                      {number("Width", "安装功率(w):"), choice("Direction", "设备类型：", equipmentTypes(), "电热设备"),
                       number("Height", "开机时间：", "8"), number("K", "关机时间：", "15")}});
    panels.push_back({face::Water, kindName(face::Water), "敞开水槽",
                      {number("K", "水表温(C):"), number("Height", "槽长度(m):"), number("Width", "槽宽度(m):")}});
    panels.push_back({face::Other, kindName(face::Other), "其  它",
                      {number("Width", "冷负荷(w):", "1"), number("Height", "湿负荷(g/s):", "1"),
                       kept(optional(number("K", "开始时间:", "8"))), kept(optional(number("K1", "停止时间:", "18")))}});
    return panels;
}

}  // namespace

const PanelInput* PanelLayout::input(std::string_view field) const {
    for (const auto& in : inputs)
        if (in.field == field) return &in;
    return nullptr;
}

const std::vector<PanelLayout>& kindPanels() {
    static const std::vector<PanelLayout> panels = buildPanels();
    return panels;
}

const PanelLayout* panelOf(int64_t faceNo) {
    for (const auto& panel : kindPanels())
        if (panel.faceNo == faceNo) return &panel;
    return nullptr;
}

std::string PanelTexts::get(std::string_view field) const {
    auto it = boxes.find(field);
    return it == boxes.end() ? std::string() : it->second;
}

PanelTexts initialTexts(const PanelLayout& panel) {
    PanelTexts texts;
    for (const auto& in : panel.inputs) texts.set(in.field, in.initial);
    if (panel.hasArea) texts.set(areaField, "");
    return texts;
}

void cancelPanel(const PanelLayout& panel, PanelTexts& texts) {
    for (const auto& in : panel.inputs)
        if (in.clearedByCancel) texts.set(in.field, "");
}

}  // namespace qinglan
