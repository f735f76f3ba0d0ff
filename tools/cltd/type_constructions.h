// The representative construction of each cooling-load temperature type
// class: the table of a class is this construction's response.
#pragma once

#include <array>
#include <string>

#include "refdb/thermal/construction.h"
#include "refdb/thermal/type_class.h"

namespace qinglan::cltd {

struct TypeConstruction {
    std::string name;   // as the documentation lists it, layers from the outside in
    Construction construction;
};

// Class Ⅰ first.
const std::array<TypeConstruction, typeClassCount>& typeConstructions();

}  // namespace qinglan::cltd
