#include "surfaces/editing/change_kinds.h"

#include "surfaces/surface_rows.h"
#include "surfaces/input/surface_words.h"

namespace qinglan {

namespace {

ChangeField number(const char* field, const char* label, ValueRule rule = ValueRule::Positive) {
    return {field, label, rule, {}, {}};
}

ChangeField listed(const char* field, const char* label, const std::vector<std::string>& items, const char* initial,
                   ValueRule rule = ValueRule::Listed) {
    return {field, label, rule, items, initial};
}

}  // namespace

const ChangeField* ChangeKind::find(std::string_view field) const {
    for (const auto& f : fields)
        if (f.field == field) return &f;
    return nullptr;
}

const std::vector<ChangeKind>& changeKinds() {
    static const std::vector<ChangeKind> kinds = {
        {"wall", face::ExternalWall,
         {number("K", "传热系数(w/m2.C):"), listed("Type1", "外墙类型：", envelopeTypes(), "Ⅰ")}},
        {"roof", face::Roof,
         {number("K", "传热系数(w/m2.C):"), listed("Type1", "屋面类型：", envelopeTypes(), "Ⅰ")}},
        {"window", face::ExternalWindow,
         {number("Height", "外窗高度(m)："), number("Width", "外窗宽度(m)："), number("K", "玻璃厚度(mm)："),
          listed("Type1", "窗户类型：", windowTypes(), "单层钢窗"),
          listed("Type2", "窗内遮阳：", innerShades(), "无内遮阳"),
          listed("Type3", "窗外遮阳：", outerShades(), "无外遮阳")}},
        {"room", face::RoomRow,
         {number("K1", "室内设计温度(C)：", ValueRule::Number), number("K2", "室内相对湿度(%)："),
          number("K3", "新风标准(m³/人.h):", ValueRule::Number)}},
        {"people", face::People,
         {listed("Direction", "人员劳动强度：", labours(), "轻劳动"), number("Height", "上班时间："),
          number("K", "下班时间：")}},
        {"light", face::Lighting,
         {listed("Direction", "灯具类型：", lampTypes(), "暗装荧光灯", ValueRule::ListedOrEmpty),
          number("Height", "开灯时间："), number("K", "关灯时间：")}},
        {"equipment", face::Equipment,
         {listed("Direction", "设备类型：", equipmentTypes(), "电热设备"), number("Height", "开机时间："),
          number("K", "关机时间：")}},
    };
    return kinds;
}

const ChangeKind* findChangeKind(std::string_view name) {
    for (const auto& kind : changeKinds())
        if (kind.name == name) return &kind;
    return nullptr;
}

}  // namespace qinglan
