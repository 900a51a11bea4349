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
