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
using Representatives = std::array<TypeConstruction, typeClassCount>;

// A solid brick wall rendered with 20 mm cement mortar outside and plastered
// with 20 mm lime mortar inside; brick thickness in whole millimetres.
TypeConstruction plasteredBrickWall(int brickMillimetres);

// The fixed representatives of every class but Ⅱ, with the given one for Ⅱ.
Representatives typeConstructions(const TypeConstruction& classTwo);

}  // namespace qinglan::cltd
