// The heating parameters of a project: the first record of its AddDate table,
// edited by the additions dialog and the infiltration dialog.
#pragma once

#include <array>
#include <string>

#include "base/reporter.h"
#include "project/project_paths.h"

namespace qinglan {

// The eight additions in the order of the dialog: Dir_N, Dir_E, Dir_SE, Dir_S,
// X_Wind, X_Wall_D, X_Win_Wall, X_Time (percent).
using AdditionTexts = std::array<std::string, 8>;

const std::array<const char*, 8>& additionFields();

// What "设为缺省值(&D)" puts into the boxes.
AdditionTexts defaultAdditions();
// The stored additions as the boxes show them.
AdditionTexts readAdditions(const ProjectContext& project);
// Every box must hold a number; all eight are written together or none.
Result saveAdditions(const ProjectContext& project, const AdditionTexts& typed, Reporter& report);

// The infiltration parameters of the dialog; an empty box stores an empty field.
struct InfiltrationTexts {
    std::string Win_fj;
    std::string Win_b;
    std::string T_sj;
    std::string Cr;
};

InfiltrationTexts readInfiltration(const ProjectContext& project);
// Also rewrites the fixed metering fields.
Result saveInfiltration(const ProjectContext& project, const InfiltrationTexts& typed, Reporter& report);

// The five air-tightness grades of external windows.
const std::array<const char*, 5>& windowGrades();

// The ground coefficient of every program start, W/(m²·°C).
inline constexpr const char* designGroundCoefficient = "0.45";

}  // namespace qinglan
