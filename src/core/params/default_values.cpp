/*
 * Converts the default values record to a map of texts and back. Both directions walk the record's
 * layout, where the type of each field's member pointer decides between number and text, so the
 * map's keys are the layout's field names. Saving builds a complete record in memory, writes it to
 * a temporary file and then moves that over the old one. The option and choice lists are built on
 * first use and handed out by reference.
 */
#include "params/default_values.h"

#include <stdexcept>
#include <system_error>

#include <fmt/format.h>

#include "base/control_characters.h"
#include "base/gb2312.h"
#include "base/numbers.h"
#include "params/default_record.h"
#include "store/file_helpers.h"

namespace qinglan {

namespace {

using Member = std::string DefaultRecord::*;

// The labels of the text fields, for the message about an over-long text.
const std::map<std::string, std::string>& textLabels() {
    // Needs an entry for each text field of the layout: the lookups use at(), which throws for a
    // missing name.
    static const std::map<std::string, std::string> labels = {
        {"WallType", "外墙类型"},    {"RoofType", "屋面类型"}, {"WindowSpec", "外窗规格"},
        {"WindowType", "窗户类型"},  {"InnerShade", "窗内遮阳"}, {"OuterShade", "窗外遮阳"},
        {"Labour", "人员劳动强度"}, {"LampType", "灯具类型"}, {"EquipType", "设备类型"},
    };
    return labels;
}

// A field absent from the map reads as an empty text, just like an emptied box.
std::string typedText(const DefaultTexts& typed, const char* field) {
    auto it = typed.find(field);
    return it == typed.end() ? std::string() : it->second;
}

// The record from the control texts; nothing when a text was refused (already reported).
std::optional<DefaultRecord> recordFromTexts(const DefaultTexts& typed, Reporter& report) {
    // Starts from the member initialisers, not from the existing file, so nothing of the old
    // record carries over.
    DefaultRecord record;
    // Numbers get a pass of their own before the texts. With both WallType and RoofK wrong, RoofK
    // is reported, although WallType stands earlier in the record.
    for (const auto& f : DefaultRecord::layout()) {
        // get_if yields a null pointer for a field of another type, otherwise a pointer to the
        // member pointer; hence the double dereference below.
        auto real = std::get_if<double DefaultRecord::*>(&f.member);
        if (!real) continue;
        auto value = parseReal(typedText(typed, f.name));
        if (!value) {
            report.error(value.error());
            return std::nullopt;
        }
        record.*(*real) = *value;
    }
    for (const auto& f : DefaultRecord::layout()) {
        auto text = std::get_if<Member>(&f.member);
        if (!text) continue;
        std::string typedValue = typedText(typed, f.name);
        if (holdsControlCharacter(typedValue)) {
            report.error(controlCharacterMessage(textLabels().at(f.name)));
            return std::nullopt;
        }
        // Capacity counts GB2312 bytes, two per Chinese character: 单层铝合金窗 takes 12 and fits the 16
        // of WindowType.
        auto bytes = toGb2312(typedValue);
        // A cut name would no longer match the library, and new windows would take another U-value.
        if (!bytes || bytes->size() > f.capacity) {
            report.error(fmt::format("{}“{}”超过{}个字节，默认值文件存不下，请缩短！", textLabels().at(f.name),
                                     typedValue, f.capacity));
            return std::nullopt;
        }
        // The typed text itself is stored; the converted bytes served only to measure it.
        record.*(*text) = typedValue;
    }
    return record;
}

}  // namespace

std::optional<DefaultTexts> loadDefaultTexts(const std::filesystem::path& defFile) {
    // Tested first so that a project without the file gives no texts instead of a failed read.
    if (!std::filesystem::exists(defFile)) return std::nullopt;
    DefaultRecord record = DefaultRecord::read(defFile);
    DefaultTexts texts;
    for (const auto& f : DefaultRecord::layout()) {
        if (auto real = std::get_if<double DefaultRecord::*>(&f.member)) texts[f.name] = formatGeneral(record.*(*real));
        else if (auto text = std::get_if<Member>(&f.member)) texts[f.name] = record.*(*text);
    }
    return texts;
}

Result saveDefaultTexts(const std::filesystem::path& defFile, const DefaultTexts& typed, Reporter& report) {
    auto record = recordFromTexts(typed, report);
    // The refusal has already been reported, so no second message is raised here.
    if (!record) return Result::stopped();
    auto temporary = temporaryBeside(defFile);
    try {
        record->create(temporary);
    } catch (...) {
        // The error_code form of remove does not throw for a file system error, so the original
        // exception is the one passed on. A temporary that was never created is no error either.
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw;
    }
    // Reached only after the new record is completely written; until then the old file stays in
    // place.
    moveIntoPlace(temporary, defFile);
    return Result::done();
}

const std::vector<ShadeOption>& innerShadeOptions() {
    // Caption and stored text differ where the caption is too long: 深黄、紫红、深绿布帘 needs 20 bytes in
    // GB2312, above the 16 of InnerShade, while 深色布帘 needs 8.
    static const std::vector<ShadeOption> options = {{"无内遮阳", "无内遮阳"},
                                                     {"白布帘", "白布帘"},
                                                     {"浅蓝布帘", "浅蓝布帘"},
                                                     {"深黄、紫红、深绿布帘", "深色布帘"},
                                                     {"活动百叶帘", "活动百叶帘"}};
    return options;
}

const std::vector<ShadeOption>& outerShadeOptions() {
    static const std::vector<ShadeOption> options = {{"无", "无外遮阳"}, {"有", "有外遮阳"}};
    return options;
}

const std::vector<std::string>& defaultChoices(const std::string& field) {
    // Each numeral is a single character, not Latin letters, and so fits the 4 bytes of WallType
    // and RoofType.
    static const std::vector<std::string> typeClasses = {"Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ", "Ⅴ", "Ⅵ"};
    static const std::map<std::string, std::vector<std::string>> choices = {
        {"WallType", typeClasses},
        {"RoofType", typeClasses},
        // The four of the old list first, then the other constructions a library window may have.
        {"WindowType",
         {"单层钢窗", "单层木窗", "双层钢窗", "双层木窗", "单层铝合金窗", "双层铝合金窗", "单层塑钢窗", "双层塑钢窗"}},
        {"Labour", {"静坐", "极轻劳动", "轻劳动", "中等劳动", "重劳动"}},
        {"LampType", {"白炽灯", "明装荧光灯", "暗装荧光灯", "高压汞灯", "金属卤灯", "高压钠灯"}},
        {"EquipType", {"电热设备", "工艺设备"}},
    };
    auto it = choices.find(field);
    // A field without a fixed list, such as WindowSpec, is a programming error and throws, rather
    // than giving an empty list.
    if (it == choices.end()) throw std::logic_error("no choice list for " + field);
    return it->second;
}

}  // namespace qinglan
