/*
 * Each failing file operation runs inside exit_status_of, which hands the exit status back so that
 * the test itself carries on after the program's end. The recording backend stands in for the
 * window layer and keeps the message box and exit calls in order. The tests then check the
 * message, the status and what became of the open files and the data already read.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/files/io_status.hpp"
#include "platform/files/text_file.hpp"
#include "platform/window/frame.hpp"
#include "platform/window/process.hpp"
#include "tests/support/exit_status.hpp"
#include "tests/support/recording_backend.hpp"
#include "tests/support/temp_directory.hpp"

namespace {

using platform::OpenMode;
using platform::TextFile;
using test_support::exit_status_of;

TEST(FatalErrorReport, NamesTheErrorAndTheFileThenEndsWithStatusOne) {
    test_support::TempDirectory directory;
    test_support::InstalledRecordingBackend backend;
    TextFile file;
    EXPECT_EQ(exit_status_of([&file] { file.open("DADOS.DAD", OpenMode::MustExist); }), 1);
    const auto calls = backend.calls();
    // Exactly two calls, in this order: the user sees the message before the program starts to
    // exit.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].op, "messageboxqq");
    EXPECT_EQ(calls[0].text, "Erro 29: file not found\nArquivo: DADOS.DAD");
    EXPECT_EQ(calls[0].detail, "Korvane - Graph 2D");
    EXPECT_EQ(calls[0].numbers, std::vector<long>{platform::MessageBoxExclamationOk});
    EXPECT_EQ(calls[1].op, "program_exiting");
    EXPECT_EQ(backend.exit_status(), 1);
}

TEST(FatalErrorReport, AnEndOfFileIsReportedAsError24) {
    test_support::TempDirectory directory;
    // One value for a list of two: the first item converts, the second runs into the end of the
    // file.
    test_support::write_file("SOAIS.DAD", " 1.5\r\n");
    test_support::InstalledRecordingBackend backend;
    TextFile file;
    file.open("soais.dad", OpenMode::MustExist);
    double values[2] = {0, 0};
    EXPECT_EQ(exit_status_of([&] { file.read_list({&values[0], &values[1]}); }), 1);
    ASSERT_EQ(backend.calls_of("messageboxqq").size(), 1u);
    // The message repeats the name as passed to open, in lower case, not as the file was written.
    EXPECT_EQ(backend.calls_of("messageboxqq")[0].text, "Erro 24: end-of-file during read\nArquivo: soais.dad");
    // Items are stored as they are read, so the failure on the second leaves the first in place.
    EXPECT_EQ(values[0], 1.5);
    EXPECT_FALSE(file.is_open());  // closed by the end of the program
}

TEST(FatalErrorReport, TheEndOfTheProgramClosesOpenFilesWithTheirLines) {
    test_support::TempDirectory directory;
    test_support::InstalledRecordingBackend backend;
    TextFile curve;
    curve.open("GRAFIC3.DAT", OpenMode::CreateIfMissing);
    curve.write_record("0.1000000E+01 0.2000000E+01  <--   1 (X,Y)");
    TextFile data;
    // The failure concerns another file; curve is closed only because the program ends.
    EXPECT_EQ(exit_status_of([&data] { data.open("DADOS.DAD", OpenMode::MustExist); }), 1);
    EXPECT_FALSE(curve.is_open());
    EXPECT_EQ(test_support::read_file("GRAFIC3.DAT"), "0.1000000E+01 0.2000000E+01  <--   1 (X,Y)\r\n");
}

TEST(ErrorText, EveryErrorNumberHasItsText) {
    const int numbers[] = {platform::ErrorPermissionDenied,  platform::ErrorEndOfFileDuringRead,
                           platform::ErrorFileNotFound,      platform::ErrorOpenFailure,
                           platform::ErrorInsufficientMemory, platform::ErrorWriteFailure,
                           platform::ErrorReadFailure,       platform::ErrorFileNotOpen,
                           platform::ErrorListSyntax,        platform::ErrorFormatMismatch,
                           platform::ErrorInputConversion,   platform::ErrorAlreadyAllocated};
    for (const int number : numbers) {
        EXPECT_FALSE(platform::error_text(number).empty()) << number;
        // 1000 is not among the listed numbers, so a number sharing its text has no entry of its
        // own.
        EXPECT_NE(platform::error_text(number), platform::error_text(1000)) << number;
    }
    EXPECT_EQ(platform::error_text(platform::StatusOk), "");
    EXPECT_EQ(platform::error_text(platform::ErrorInputConversion), "input conversion error");
}

}  // namespace
