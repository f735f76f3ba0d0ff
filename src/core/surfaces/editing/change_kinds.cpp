#include "surfaces/editing/change_kinds.h"

#include "surfaces/surface_kinds.h"
#include "surfaces/input/surface_words.h"

namespace qinglan {

namespace {

template <class Input>
ChangeField number(double Input::*field, const char* label, ValueRule rule = ValueRule::Positive) {
    return {std::string(columnOf(field)), fieldKindOf(field), label, rule, {}, {}};
}

template <class Input>
ChangeField listed(std::string Input::*field, const char* label, const std::vector<std::string>& items,
                   const char* initial, ValueRule rule = ValueRule::Listed) {
    return {std::string(columnOf(field)), fieldKindOf(field), label, rule, items, initial};
}

}  // namespace

const ChangeField* ChangeKind::find(std::string_view field) const {
    for (const auto& f : fields)
        if (f.field == field) return &f;
    return nullptr;
}

const std::vector<ChangeKind>& changeKinds() {
    using Wall = WallInput;
    using Roof = RoofInput;
    using Window = WindowInput;
    using Room = RoomInput;
    using People = PeopleInput;
    using Lighting = LightingInput;
    using Equipment = EquipmentInput;
    static const std::vector<ChangeKind> kinds = {
        {"wall", Wall::faceNo,
         {number(&Wall::u, "传热系数(w/m2.C):"), listed(&Wall::type, "外墙类型：", envelopeTypes(), "Ⅰ")}},
        {"roof", Roof::faceNo,
         {number(&Roof::u, "传热系数(w/m2.C):"), listed(&Roof::type, "屋面类型：", envelopeTypes(), "Ⅰ")}},
        {"window", Window::faceNo,
         {number(&Window::height, "外窗高度(m)："), number(&Window::width, "外窗宽度(m)："),
          number(&Window::glassMm, "玻璃厚度(mm)："), listed(&Window::type, "窗户类型：", windowTypes(), "单层钢窗"),
          listed(&Window::innerShade, "窗内遮阳：", innerShades(), "无内遮阳"),
          listed(&Window::outerShade, "窗外遮阳：", outerShades(), "无外遮阳")}},
        {"room", Room::faceNo,
         {number(&Room::temperature, "室内设计温度(C)：", ValueRule::Number),
          number(&Room::humidity, "室内相对湿度(%)："),
          number(&Room::freshAirRate, "新风标准(m³/人.h):", ValueRule::Number)}},
        {"people", People::faceNo,
         {listed(&People::labour, "人员劳动强度：", labours(), "轻劳动"), number(&People::start, "上班时间："),
          number(&People::end, "下班时间：")}},
        {"light", Lighting::faceNo,
         {listed(&Lighting::lamp, "灯具类型：", lampTypes(), "暗装荧光灯", ValueRule::ListedOrEmpty),
          number(&Lighting::on, "开灯时间："), number(&Lighting::off, "关灯时间：")}},
        {"equipment", Equipment::faceNo,
         {listed(&Equipment::type, "设备类型：", equipmentTypes(), "电热设备"), number(&Equipment::start, "开机时间："),
          number(&Equipment::stop, "关机时间：")}},
    };
    return kinds;
}

const ChangeKind* findChangeKind(std::string_view name) {
    for (const auto& kind : changeKinds())
        if (kind.name == name) return &kind;
    return nullptr;
}

}  // namespace qinglan
