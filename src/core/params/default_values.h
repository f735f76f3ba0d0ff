// The defaults dialog's operations on a project's def.dat: the record shown
// as texts, and OK writing it back as exactly one record.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/reporter.h"

namespace qinglan {

// Control texts by field name of the default values record.
using DefaultTexts = std::map<std::string, std::string>;

// Show: every field of record 0, reals in their shortest general form; nothing
// when the project has no def.dat yet (the controls keep their texts).
std::optional<DefaultTexts> loadDefaultTexts(const std::filesystem::path& defFile);

// OK: every real converted in record order, then every text checked against
// its field's capacity; only then is the file written, through a temporary
// file renamed into place, so it never holds a torn record.
Result saveDefaultTexts(const std::filesystem::path& defFile, const DefaultTexts& typed, Reporter& report);

// An option button of a shading group and the text it stores.
struct ShadeOption {
    std::string caption;
    std::string stored;
};
const std::vector<ShadeOption>& innerShadeOptions();
const std::vector<ShadeOption>& outerShadeOptions();

// The entries of a fixed choice list (WallType, RoofType, WindowType, Labour,
// LampType, EquipType): the words the surface rows hold.
const std::vector<std::string>& defaultChoices(const std::string& field);

}  // namespace qinglan
