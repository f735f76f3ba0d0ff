// The record readers and the .QTZ line: the first byte chooses the reader,
// the rest is the file. A reader either returns or throws StoreError.
#include "cooling/results/face_record.h"
#include "cooling/results/room_record.h"
#include "fuzz_scratch.h"
#include "params/default_record.h"
#include "params/system_record.h"
#include "project/project_files.h"
#include "store/store_error.h"

using namespace qinglan;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const auto file = fuzz::scratch().file("record", bytes);
    try {
        switch (data[0] % 5) {
            case 0: SystemRecord::read(file); break;
            case 1: DefaultRecord::read(file); break;
            case 2: readFaceRecords(file); break;
            case 3: readRoomRecords(file); break;
            case 4: (void)readProjectLine(file); break;
        }
    } catch (const StoreError&) {
    }
    return 0;
}
