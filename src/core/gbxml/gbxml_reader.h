// Reading a gbXML file (any version from 0.37 to 7.03, UTF-8 or UTF-16 with
// or without byte-order mark, elements with or without a namespace prefix)
// into a Model in SI units. Only what the import maps is read; unknown
// elements are passed over.
#pragma once

#include <string>

#include "gbxml/gbxml_model.h"

namespace qinglan::gbxml {

// A file the import refuses; the message is the user's, naming the element's id.
struct Refused {
    std::string message;
};

// The file's bytes as read; parsed in place. Throws Refused.
Model readGbxml(std::string bytes);

}  // namespace qinglan::gbxml
