#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/system/SystemPaths.h"

namespace {

// Sets or clears one environment variable for the life of the object.
class ScopedVariable {
public:
    ScopedVariable(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) previous_ = old;
        Apply(value);
    }
    ~ScopedVariable() { Apply(previous_); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    void Apply(const std::optional<std::string>& value) const {
        if (value) {
            setenv(name_, value->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

    const char* name_;
    std::optional<std::string> previous_;
};

struct DataHomeCase {
    std::optional<std::string> dataHome;
    std::optional<std::string> home;
    std::wstring folder;
};

TEST(SystemPathsTest, DataHomeFollowsTheXdgRules) {
    const std::vector<DataHomeCase> cases = {
        {"/srv/datos", "/home/ana", L"/srv/datos"},
        {"/srv/datos//", "/home/ana", L"/srv/datos"},
        {"/srv/N\xC3\xBA\xC3\xB1" "ez", "/home/ana", L"/srv/Núñez"},
        {std::nullopt, "/home/ana", L"/home/ana/.local/share"},
        {"", "/home/ana/", L"/home/ana/.local/share"},
        {"datos", "/home/ana", L"/home/ana/.local/share"},  // relative: ignored
        {std::nullopt, "/", L"/.local/share"},
        {"/", "/home/ana", L""},  // the root, to which callers append "/Velmora/..."
        {std::nullopt, std::nullopt, L""},
        {"", "", L""},
    };
    for (const DataHomeCase& c : cases) {
        const ScopedVariable dataHome("XDG_DATA_HOME", c.dataHome);
        const ScopedVariable home("HOME", c.home);
        EXPECT_EQ(DataHomeFolder(), c.folder)
            << "XDG_DATA_HOME=" << c.dataHome.value_or("(unset)") << " HOME=" << c.home.value_or("(unset)");
    }
}

TEST(SystemPathsTest, PathExistsNeedsTheWholePath) {
    const std::wstring folder = DataHomeFolder();
    ASSERT_TRUE(PathExists(folder));
    EXPECT_FALSE(PathExists(folder + std::wstring(L"\0/nada", 6))) << "an embedded null";
    EXPECT_FALSE(PathExists(L""));
}

}  // namespace
