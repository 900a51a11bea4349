#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "Desktop.h"

// A part of the tests' desktop that ends as it starts fails the case at once, quoting what it
// said, instead of being waited for until the time runs out.
TEST(Desktop, ServerThatEndsAsItStartsFailsWithWhatItSaid) {
    try {
        const XServer server({"-no-such-option"});
        FAIL() << "an Xvfb with an unknown option came up at " << server.name;
    } catch (const std::runtime_error& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("Xvfb ended with status"), std::string::npos) << message;
        EXPECT_NE(message.find("-no-such-option"), std::string::npos) << message;
    }
}

// A wait of the harness that ends unmet fails the case there, at the wait, with what it last
// saw: the windows that were there and what the window manager said.
TEST(Desktop, WaitThatEndsUnmetFailsWhereItWaitedWithWhatItSaw) {
    const Desktop desktop;
    const Process present({"xmessage", "-title", "present", "present"}, "/");
    ASSERT_FALSE(findWindow("present", "Xmessage").empty());
    ::testing::TestPartResultArray failures;
    {
        const ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        EXPECT_EQ(findWindow("absent", "Xmessage", 1), "");
    }
    ASSERT_EQ(failures.size(), 1);
    const ::testing::TestPartResult& failure = failures.GetTestPartResult(0);
    const std::string message = failure.message();
    EXPECT_TRUE(failure.nonfatally_failed());
    EXPECT_NE(std::string(failure.file_name()).find("X11Windows.cpp"), std::string::npos)
        << failure.file_name();
    for (const char* seen : {"a window titled \"absent\"",
                             "the active window: ", "\"present\" (Xmessage)", "openbox said: "}) {
        EXPECT_NE(message.find(seen), std::string::npos) << seen << " in: " << message;
    }
}
