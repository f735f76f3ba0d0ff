// The ten kind panels of the input dialog as data: for each surface kind its
// caption and its inputs in reading order, each with the field it fills, its
// label, its list of choices and its initial text. The dialog builds its
// panels from these tables and every panel operation reads them.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/field_kind.h"
#include "surfaces/kinds/external_wall.h"
#include "surfaces/kinds/roof.h"

namespace qinglan {

enum class InputStyle {
    Number,      // a number box
    UValue,      // a number in an editable drop-down of the project library's U-values
    Choice,      // an editable drop-down of fixed words; the stored text must be one of them
    WindowName,  // free text in an editable drop-down of the project library's window names
};

struct PanelInput {
    std::string field;  // the AC_Face field it fills, as its kind's view maps it
    FieldKind kind = FieldKind::Name;
    std::string label;
    InputStyle style = InputStyle::Number;
    std::vector<std::string> choices;  // Choice only
    std::string initial;               // the text shown when the dialog is first created
    std::string hint;
    bool required = true;       // number: non-empty and greater than 0 at save
    bool clearedByCancel = true;
    bool areaDimension = false;  // disabled while the panel's area box is ticked

    bool isNumber() const { return style == InputStyle::Number || style == InputStyle::UValue; }
    bool fromLibrary() const { return style == InputStyle::UValue || style == InputStyle::WindowName; }
};

struct PanelLayout {
    int64_t faceNo;
    std::string button;   // the kind button and the list text
    std::string caption;  // the panel's caption
    std::vector<PanelInput> inputs;
    bool hasArea = false;  // the area check box and box, stored in the area override

    const PanelInput* input(std::string_view field) const;
};

// The kinds in the order of their buttons: 外墙 外窗 屋面 内墙 天窗 人员 灯光 设备 水槽 其它.
const std::vector<PanelLayout>& kindPanels();
// The panel of a surface kind 1..10; nullptr for any other FaceNo.
const PanelLayout* panelOf(int64_t faceNo);

// The caption of the wall and roof area check boxes and the field of their box.
inline constexpr std::string_view areaCaption = "面积(m²):";
inline constexpr std::string_view areaField = columnOf(&WallInput::areaOverride);
static_assert(columnOf(&RoofInput::areaOverride) == areaField);

// What a panel's controls hold, as texts by field name.
struct PanelTexts {
    std::map<std::string, std::string, std::less<>> boxes;
    bool areaTicked = false;  // the area check box; the area text is boxes[areaField]

    std::string get(std::string_view field) const;
    void set(std::string_view field, std::string text) { boxes[std::string(field)] = std::move(text); }
    bool operator==(const PanelTexts&) const = default;
};

// A panel's texts seen through its kind's view.
template <class Input>
class KindTexts {
public:
    explicit KindTexts(PanelTexts& texts) : texts_(texts) {}
    template <class Member>
    void set(Member Input::*field, std::string text) {
        texts_.set(columnOf(field), std::move(text));
    }
    template <class Member>
    std::string get(Member Input::*field) const {
        return texts_.get(columnOf(field));
    }

private:
    PanelTexts& texts_;
};

// The initial texts of a panel, as the dialog shows it when first created.
PanelTexts initialTexts(const PanelLayout& panel);

// "取消": the panel's inputs marked for it are emptied, nothing else.
void cancelPanel(const PanelLayout& panel, PanelTexts& texts);

}  // namespace qinglan
