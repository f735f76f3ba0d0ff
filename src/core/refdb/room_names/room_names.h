// The shared room-names table: typical room names per building type, the rows
// of one type kept adjacent so that the building-type list names each type once.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "base/reporter.h"

namespace qinglan {

// The first row's Building and every Building that differs from the row before.
std::vector<std::string> buildingTypes(const std::filesystem::path& roomNameFile);
// The RoomName of every row of exactly this type, in table order.
std::vector<std::string> roomNamesOf(const std::filesystem::path& roomNameFile, const std::string& building);

// Edit and the first checks of Delete: a building type typed and a name selected.
Result checkRoomNameChoice(const std::string& building, const std::string& selectedName, Reporter& report);

// Save: an existing pair changes nothing; a new name of a listed type goes
// after the last name of that type, a new type at the end.
Result saveRoomName(const std::filesystem::path& roomNameFile, const std::string& building, const std::string& name,
                    Reporter& report);

// Delete the first row of the pair, after asking.
Result deleteRoomName(const std::filesystem::path& roomNameFile, const std::string& building,
                      const std::string& selectedName, Reporter& report);

}  // namespace qinglan
