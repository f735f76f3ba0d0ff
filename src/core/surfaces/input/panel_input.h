// The kind panels' operations: prefill on opening, the wall-width rule, the
// window name lookup, the water-surface temperature, filling from a row and
// the save with its checks in order.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/reporter.h"
#include "params/default_record.h"
#include "project/project_paths.h"
#include "refdb/library/envelope_library.h"
#include "store/table.h"
#include "surfaces/input/kind_panels.h"
#include "surfaces/input/room_input.h"

namespace qinglan {

// What a panel reads when it opens.
struct PanelContext {
    RoomTexts room;                         // the room boxes as currently entered, saved or not
    std::optional<DefaultRecord> defaults;  // when def.dat exists
    LibraryTable library;                   // the project library
    std::string orientation;                // of the building
};

// Reads the defaults record (when there is one) and the orientation afresh; the project library is read when used.
PanelContext readPanelContext(const ProjectPaths& project, const RoomTexts& room);

// The items of the panel's library drop-down: U-values of its kind or window names.
std::vector<std::string> libraryChoices(const PanelLayout& panel, const LibraryTable& library);

// Opening by the kind button: the texts that change, over what the panel shows.
void prefillPanel(const PanelLayout& panel, const PanelContext& context, PanelTexts& texts, Reporter& report);

// The wall width for a direction: the room width when the wall faces the
// building front or back, else the room length; empty in area mode. None
// when the orientation or the direction is not one of the eight names.
std::optional<std::string> wallWidth(const PanelContext& context, std::string_view direction);

// A window of that name in the library sets width, height, glass thickness and type.
bool takeLibraryWindow(const LibraryTable& library, std::string_view name, PanelTexts& texts);

// Edit entry: every input from the row's fields.
PanelTexts panelFromRow(const PanelLayout& panel, const Row& row);

// The row of a rowid, when it still exists.
std::optional<Row> surfaceRow(const std::filesystem::path& facec, int64_t rowid);

// Save: the checks in order, then the row rewritten (`edited`) or appended.
// The rowid written, or none when a check stopped it.
std::optional<int64_t> savePanel(const ProjectPaths& project, const std::string& typedNumber,
                                 const PanelLayout& panel, const PanelTexts& texts, std::optional<int64_t> edited,
                                 Reporter& report);

}  // namespace qinglan
