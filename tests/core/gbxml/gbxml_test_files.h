// The gbXML fixtures of the tests, read as bytes.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace qinglan::testing {

inline std::string fixturePath(const std::string& name) {
    return std::string(QINGLAN_TEST_SOURCE_DIR) + "/tests/core/gbxml/fixtures/" + name;
}

inline std::string fixtureBytes(const std::string& name) {
    std::ifstream in(fixturePath(name), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace qinglan::testing
