// Every test process gets its own data folder and the real toolkit, headless.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/windows/Application.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    std::string pattern = (std::filesystem::temp_directory_path() / "zorvane-test-XXXXXX").string();
    const char* dataHome = mkdtemp(pattern.data());
    if (dataHome == nullptr) return 2;
    setenv("XDG_DATA_HOME", dataHome, 1);
    Application.Initialize(argc, argv);
    const int result = RUN_ALL_TESTS();
    Application.Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(dataHome, ignored);
    return result;
}
