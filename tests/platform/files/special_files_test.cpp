// Names that lead to something other than a regular file: each open is
// refused at once with the open failure, and the form without a status
// reports it naming the file. Every case runs in a child process, as the
// faults it guards against block for ever.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <tuple>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/files/io_status.hpp"
#include "platform/files/text_file.hpp"
#include "tests/support/exit_status.hpp"
#include "tests/support/in_child_process.hpp"
#include "tests/support/recording_backend.hpp"
#include "tests/support/temp_directory.hpp"

namespace {

namespace fs = std::filesystem;
using platform::OpenMode;
using platform::TextFile;

enum class Special { Fifo, FifoWithAReader, Socket, NullDevice, ZeroDevice, FullDevice };

const char* label_of(Special kind) {
    switch (kind) {
        case Special::Fifo: return "Fifo";
        case Special::FifoWithAReader: return "FifoWithAReader";
        case Special::Socket: return "Socket";
        case Special::NullDevice: return "NullDevice";
        case Special::ZeroDevice: return "ZeroDevice";
        case Special::FullDevice: return "FullDevice";
    }
    return "";
}

void PrintTo(Special kind, std::ostream* out) { *out << label_of(kind); }

const char* label_of(OpenMode mode) {
    switch (mode) {
        case OpenMode::CreateIfMissing: return "CreateIfMissing";
        case OpenMode::MustExist: return "MustExist";
        case OpenMode::CreateForWriting: return "CreateForWriting";
    }
    return "";
}

// Makes the entry GRAFIC3.DAT of the kind in the current directory; a
// reader of a FIFO stays open for the rest of the child's life.
void make_special(Special kind) {
    const char* name = "GRAFIC3.DAT";
    switch (kind) {
        case Special::Fifo:
            ASSERT_EQ(::mkfifo(name, 0666), 0);
            break;
        case Special::FifoWithAReader:
            ASSERT_EQ(::mkfifo(name, 0666), 0);
            ASSERT_GE(::open(name, O_RDONLY | O_NONBLOCK), 0);
            break;
        case Special::Socket: {
            const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::string(name).copy(address.sun_path, sizeof address.sun_path - 1);
            ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
            ASSERT_EQ(::listen(listener, 1), 0);
            break;
        }
        case Special::NullDevice: fs::create_symlink("/dev/null", name); break;
        case Special::ZeroDevice: fs::create_symlink("/dev/zero", name); break;
        case Special::FullDevice: fs::create_symlink("/dev/full", name); break;
    }
}

class SpecialFile : public ::testing::TestWithParam<std::tuple<Special, OpenMode>> {};

TEST_P(SpecialFile, IsRefusedAtItsOpenWithoutWaiting) {
    const auto [kind, mode] = GetParam();
    test_support::TempDirectory directory;
    test_support::expect_in_child_within(std::chrono::seconds(5), [kind, mode] {
        make_special(kind);
        TextFile file;
        EXPECT_EQ(file.try_open("grafic3.dat", mode), platform::ErrorOpenFailure);
        EXPECT_FALSE(file.is_open());

        test_support::InstalledRecordingBackend backend;
        EXPECT_EQ(test_support::exit_status_of([&file, mode] { file.open("grafic3.dat", mode); }), 1);
        const auto boxes = backend.calls_of("messageboxqq");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "Erro 30: open failure\nArquivo: grafic3.dat");
    });
    // Nothing took its place.
    EXPECT_FALSE(fs::is_regular_file(fs::symlink_status("GRAFIC3.DAT")));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SpecialFile,
    ::testing::Combine(::testing::Values(Special::Fifo, Special::FifoWithAReader, Special::Socket,
                                         Special::NullDevice, Special::ZeroDevice, Special::FullDevice),
                       ::testing::Values(OpenMode::MustExist, OpenMode::CreateIfMissing, OpenMode::CreateForWriting)),
    [](const auto& info) {
        return std::string(label_of(std::get<0>(info.param))) + "_" + label_of(std::get<1>(info.param));
    });

}  // namespace
