// Every test process gets its own data folder, its own settings folder (where the toolkit's
// save dialog remembers its last folder, in "QtProject.conf", which would otherwise go into
// the home of whoever runs the tests) and the real toolkit, headless.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/windows/Application.h"

namespace {

// A folder of the process alone, named by the variable while the process runs and removed
// at its end.
class OwnFolder {
public:
    explicit OwnFolder(const char* variable) {
        std::string pattern = (std::filesystem::temp_directory_path() / "zorvane-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) return;
        path_ = pattern;
        setenv(variable, path_.c_str(), 1);
    }
    ~OwnFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    OwnFolder(const OwnFolder&) = delete;
    OwnFolder& operator=(const OwnFolder&) = delete;

    bool Made() const { return !path_.empty(); }

private:
    std::filesystem::path path_;
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const OwnFolder dataHome("XDG_DATA_HOME");
    const OwnFolder configHome("XDG_CONFIG_HOME");
    if (!dataHome.Made() || !configHome.Made()) return 2;
    Application.Initialize(argc, argv);
    const int result = RUN_ALL_TESTS();
    Application.Shutdown();
    return result;
}
