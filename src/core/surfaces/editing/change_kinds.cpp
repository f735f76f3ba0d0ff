/*
 * Holds the fixed catalogue of surface kinds that a batch change can address, each with its
 * fields, labels, value rules and choices. The helpers take a pointer to a member of the input
 * struct and derive the column name and field kind from it, so the catalogue spells no column
 * names. Lookups are linear and return pointers into the catalogue.
 */
#include "surfaces/editing/change_kinds.h"

#include "surfaces/surface_kinds.h"
#include "surfaces/input/surface_words.h"

namespace qinglan {

namespace {

// Positive is the default rule; a field that may take zero or a negative number has to ask for
// Number. The list and the initial choice stay empty.
template <class Input>
ChangeField number(double Input::*field, const char* label, ValueRule rule = ValueRule::Positive) {
    return {std::string(columnOf(field)), fieldKindOf(field), label, rule, {}, {}};
}

// `initial` should be spelled exactly as one of `items`, since a new value is accepted only when
// it equals a list entry.
template <class Input>
ChangeField listed(std::string Input::*field, const char* label, const std::vector<std::string>& items,
                   const char* initial, ValueRule rule = ValueRule::Listed) {
    return {std::string(columnOf(field)), fieldKindOf(field), label, rule, items, initial};
}

}  // namespace

// The pointer refers into this kind's own fields and lasts only as long as they do; null when the
// kind does not offer the field.
const ChangeField* ChangeKind::find(std::string_view field) const {
    for (const auto& f : fields)
        if (f.field == field) return &f;
    return nullptr;
}

const std::vector<ChangeKind>& changeKinds() {
    // Built once, on the first call, and never changed afterwards, so pointers to its kinds and
    // fields stay valid. The window's width and height must stay Positive and its type Listed,
    // because the batch change reads their values as a double and a string without testing.
    static const std::vector<ChangeKind> kinds = {
        {"wall", WallInput::faceNo,
         {number(&WallInput::u, "传热系数(w/m2.C):"),
          listed(&WallInput::type, "外墙类型：", envelopeTypes(), "Ⅰ")}},
        {"roof", RoofInput::faceNo,
         {number(&RoofInput::u, "传热系数(w/m2.C):"),
          listed(&RoofInput::type, "屋面类型：", envelopeTypes(), "Ⅰ")}},
        {"window", WindowInput::faceNo,
         {number(&WindowInput::height, "外窗高度(m)："), number(&WindowInput::width, "外窗宽度(m)："),
          number(&WindowInput::glassMm, "玻璃厚度(mm)："),
          listed(&WindowInput::type, "窗户类型：", windowTypes(), "单层钢窗"),
          listed(&WindowInput::innerShade, "窗内遮阳：", innerShades(), "无内遮阳"),
          listed(&WindowInput::outerShade, "窗外遮阳：", outerShades(), "无外遮阳")}},
        {"room", RoomInput::faceNo,
         {number(&RoomInput::temperature, "室内设计温度(C)：", ValueRule::Number),
          number(&RoomInput::humidity, "室内相对湿度(%)："),
          number(&RoomInput::freshAirRate, "新风标准(m³/人.h):", ValueRule::Number)}},
        {"people", PeopleInput::faceNo,
         {listed(&PeopleInput::labour, "人员劳动强度：", labours(), "轻劳动"),
          number(&PeopleInput::start, "上班时间："), number(&PeopleInput::end, "下班时间：")}},
        {"light", LightingInput::faceNo,
         {listed(&LightingInput::lamp, "灯具类型：", lampTypes(), "暗装荧光灯", ValueRule::ListedOrEmpty),
          number(&LightingInput::on, "开灯时间："), number(&LightingInput::off, "关灯时间：")}},
        {"equipment", EquipmentInput::faceNo,
         {listed(&EquipmentInput::type, "设备类型：", equipmentTypes(), "电热设备"),
          number(&EquipmentInput::start, "开机时间："), number(&EquipmentInput::stop, "关机时间：")}},
    };
    return kinds;
}

// The match is exact, and null is returned for an unknown name.
const ChangeKind* findChangeKind(std::string_view name) {
    for (const auto& kind : changeKinds())
        if (kind.name == name) return &kind;
    return nullptr;
}

}  // namespace qinglan
