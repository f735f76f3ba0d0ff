/*
 * Holds the fixed word lists behind the input drop-downs. Each list is built on the first call and
 * then shared by reference, so callers may keep the reference. The position of a word is its place
 * in the drop-down, and the word itself is the text meant for the row.
 */
#include "surfaces/input/surface_words.h"

#include <algorithm>

#include "surfaces/directions.h"

namespace qinglan {

const std::vector<std::string>& directionNames() {
    static const std::vector<std::string> w = [] {
        std::vector<std::string> names;
        // Names are taken from `directions`, so a change of order there carries over to the
        // drop-down.
        for (const auto& d : directions) names.emplace_back(d.name);
        return names;
    }();
    return w;
}
const std::vector<std::string>& envelopeTypes() {
    static const std::vector<std::string> w = {"Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ", "Ⅴ", "Ⅵ"};
    return w;
}
const std::vector<std::string>& windowTypes() {
    // windowUValueOfType looks these up by exact spelling; a word changed only here would no
    // longer find its U-value.
    static const std::vector<std::string> w = {"单层木窗",     "双层木窗",     "单层钢窗",   "双层钢窗",
                                               "单层铝合金窗", "双层铝合金窗", "单层塑钢窗", "双层塑钢窗"};
    return w;
}
const std::vector<std::string>& innerShades() {
    static const std::vector<std::string> w = {"无内遮阳", "白布帘", "浅蓝布帘", "深色布帘", "活动百叶帘"};
    return w;
}
const std::vector<std::string>& outerShades() {
    static const std::vector<std::string> w = {"无外遮阳", "有外遮阳"};
    return w;
}
const std::vector<std::string>& labours() {
    static const std::vector<std::string> w = {"静坐", "极轻劳动", "轻劳动", "中等劳动", "重劳动"};
    return w;
}
const std::vector<std::string>& lampTypes() {
    static const std::vector<std::string> w = {"白炽灯", "明装荧光灯", "暗装荧光灯", "高压汞灯", "金属卤灯", "高压钠灯"};
    return w;
}
const std::vector<std::string>& equipmentTypes() {
    static const std::vector<std::string> w = {"电热设备", "工艺设备"};
    return w;
}

// An exact comparison: surrounding blanks or an empty text do not match any of the lists above.
bool isOneOf(const std::vector<std::string>& words, std::string_view text) {
    return std::find(words.begin(), words.end(), text) != words.end();
}

}  // namespace qinglan
