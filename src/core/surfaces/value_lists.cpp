/*
 * Each list is built at the first call of its function and kept until the program ends, so callers
 * may hold on to the reference. Where surface_values.cpp has a table for the same field, a word
 * missing there would be offered but yield no value.
 */
#include "surfaces/value_lists.h"

namespace qinglan::values {

const std::vector<std::string>& envelopeTypes() {
    static const std::vector<std::string> v = {"Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ", "Ⅴ", "Ⅵ"};
    return v;
}

const std::vector<std::string>& windowTypes() {
    static const std::vector<std::string> v = {"单层木窗",     "双层木窗",     "单层钢窗",   "双层钢窗",
                                               "单层铝合金窗", "双层铝合金窗", "单层塑钢窗", "双层塑钢窗"};
    return v;
}

const std::vector<std::string>& innerShades() {
    static const std::vector<std::string> v = {"无内遮阳", "白布帘", "浅蓝布帘", "深色布帘", "活动百叶帘"};
    return v;
}

// The second word must stay equal to withOuterShade in surface_values.h.
const std::vector<std::string>& outerShades() {
    static const std::vector<std::string> v = {"无外遮阳", "有外遮阳"};
    return v;
}

const std::vector<std::string>& labourIntensities() {
    static const std::vector<std::string> v = {"静坐", "极轻劳动", "轻劳动", "中等劳动", "重劳动"};
    return v;
}

// Holds the same six lamps as the table in surface_values.cpp but in another order, so match them
// by text and not by position.
const std::vector<std::string>& lampTypes() {
    static const std::vector<std::string> v = {"白炽灯", "明装荧光灯", "暗装荧光灯", "高压汞灯", "金属卤灯", "高压钠灯"};
    return v;
}

const std::vector<std::string>& equipmentTypes() {
    static const std::vector<std::string> v = {"电热设备", "工艺设备"};
    return v;
}

}  // namespace qinglan::values
