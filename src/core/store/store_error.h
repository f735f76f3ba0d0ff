// File and table failures that are not checked in advance; the message names the file.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "base/reporter.h"

namespace qinglan {

class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The one boundary of an operation (a run, a report): `work` reads and writes
// freely, and a StoreError it throws becomes the operation's reported error.
// `work` returns a Result or an optional value, stopped or empty on that error.
template <class Work>
auto stopOnStoreError(Reporter& report, Work&& work) -> decltype(work()) {
    try {
        return work();
    } catch (const StoreError& e) {
        report.error(e.what());
        if constexpr (std::is_same_v<decltype(work()), Result>) return Result::stopped();
        else return std::nullopt;
    }
}

}  // namespace qinglan
