// The seven system parameter dialogs share one pattern: show the owned fields
// of the system parameter record, and on OK convert every number box before
// the record is read, changed and written back.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/reporter.h"

namespace qinglan {

struct NumberBox {
    std::string_view field;
    std::string_view emptyMessage = {};  // refuses an empty box with this error, when set
};

struct ParameterForm {
    std::string_view name;                 // form name of the dialog
    std::vector<NumberBox> numbers;        // in the order of the boxes from the top
    std::vector<std::string_view> choices; // option groups; the code of the checked button
};

// Form_sun, Form_glass, Form_shade, Form_WH, Form_room, Form_eqipment, Form_K_safe.
const std::vector<ParameterForm>& parameterForms();
const ParameterForm& parameterForm(std::string_view name);

// What the controls show: number boxes by field, option groups by field.
struct ParameterTexts {
    std::map<std::string, std::string> numbers;
    std::map<std::string, int> choices;
};

// The owned fields of record 0, numbers in their shortest general form.
ParameterTexts loadParameters(const ParameterForm& form, const std::filesystem::path& sysFile);

// OK: every number box converted first; on a refused or unconvertible box
// nothing is written. Only the owned fields' bytes change.
Result saveParameters(const ParameterForm& form, const std::filesystem::path& sysFile, const ParameterTexts& typed,
                      Reporter& report);

}  // namespace qinglan
