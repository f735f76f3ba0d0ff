// While one lives, opening or changing a table waits 50 ms for another
// program's lock instead of 5 s: for tests that hold a lock on purpose.
#pragma once

#include <chrono>

#include "store/table.h"

struct ShortBusyTimeout {
    std::chrono::milliseconds saved = qinglan::tableBusyTimeout();
    ShortBusyTimeout() { qinglan::setTableBusyTimeout(std::chrono::milliseconds(50)); }
    ~ShortBusyTimeout() { qinglan::setTableBusyTimeout(saved); }
    ShortBusyTimeout(const ShortBusyTimeout&) = delete;
    ShortBusyTimeout& operator=(const ShortBusyTimeout&) = delete;
};
