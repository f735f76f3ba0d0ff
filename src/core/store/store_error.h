// File and table failures that are not checked in advance; the message names the file.
#pragma once

#include <stdexcept>
#include <string>

namespace qinglan {

class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace qinglan
