#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

#include "store/overlapped_writer.h"
#include "store/store_error.h"
#include "support/temp_dir.h"

using namespace qinglan;

namespace {

std::string contentOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

// Pieces of uneven length across many blocks, after bytes already in the file:
// the file holds them in order after those, and the sum is that of the pieces.
TEST(OverlappedWriter, WritesEveryPieceInOrderFromTheFilesOffsetAndSumsThem) {
    qinglan::testing::TempDir dir;
    const auto file = dir / "out.dat";
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "head", 4), 4);
    std::string expected;
    {
        OverlappedWriter writer(fd, file, 64);
        for (size_t piece = 0; piece < 500; ++piece) {
            const size_t length = 1 + piece % 37;
            unsigned char* room = writer.extend(length);
            for (size_t i = 0; i < length; ++i) room[i] = static_cast<unsigned char>(piece + i);
            expected.append(reinterpret_cast<const char*>(room), length);
        }
        writer.finish();
        CheckSum sum;
        sum.add(reinterpret_cast<const unsigned char*>(expected.data()), expected.size());
        EXPECT_EQ(writer.written().size(), expected.size());
        EXPECT_EQ(writer.written().value(), sum.value());
    }
    ::close(fd);
    EXPECT_EQ(contentOf(file), "head" + expected);
}

// A full disk is reported when the run finishes, naming the file, and counts
// no byte as written.
TEST(OverlappedWriter, AFullDiskIsReportedNamingTheFile) {
    const int fd = ::open("/dev/full", O_WRONLY);
    if (fd < 0) GTEST_SKIP() << "no /dev/full";
    OverlappedWriter writer(fd, "结果.dat", 16);
    for (int i = 0; i < 10; ++i) writer.extend(8)[0] = 1;
    try {
        writer.finish();
        ADD_FAILURE() << "a full disk was not reported";
    } catch (const StoreError& e) {
        EXPECT_NE(std::string(e.what()).find("写文件 结果.dat 失败"), std::string::npos) << e.what();
    }
    EXPECT_EQ(writer.written().size(), 0u);
    ::close(fd);
}
