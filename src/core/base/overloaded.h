// A visitor made of one lambda per alternative, for std::visit: an
// alternative without its lambda does not compile.
#pragma once

namespace qinglan {

template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

}  // namespace qinglan
