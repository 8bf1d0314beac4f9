#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/system/SystemPaths.h"
#include "platform/system/Text.h"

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

// The home that the account database gives this user, read apart from the code under test.
std::wstring AccountHome() {
    const passwd* account = getpwuid(getuid());
    return account != nullptr ? FromUtf8(account->pw_dir) : std::wstring{};
}

TEST(SystemPathsTest, DataHomeFollowsTheXdgRules) {
    const std::wstring accountData = AccountHome() + L"/.local/share";
    ASSERT_NE(accountData, L"/.local/share") << "the test needs an account with a home";
    const std::vector<DataHomeCase> cases = {
        {"/srv/datos", "/home/ana", L"/srv/datos"},
        {"/srv/datos//", "/home/ana", L"/srv/datos"},
        {"/srv/N\xC3\xBA\xC3\xB1" "ez", "/home/ana", L"/srv/Núñez"},
        {std::nullopt, "/home/ana", L"/home/ana/.local/share"},
        {"", "/home/ana/", L"/home/ana/.local/share"},
        {"datos", "/home/ana", L"/home/ana/.local/share"},  // relative: ignored
        {std::nullopt, "/", L"/.local/share"},
        {"/", "/home/ana", L""},  // the root, to which callers append "/Velmora/..."
        // No HOME: the account's home, never the root folder.
        {std::nullopt, std::nullopt, accountData},
        {"", "", accountData},
        {"datos", std::nullopt, accountData},
    };
    for (const DataHomeCase& c : cases) {
        const ScopedVariable dataHome("XDG_DATA_HOME", c.dataHome);
        const ScopedVariable home("HOME", c.home);
        EXPECT_EQ(DataHomeFolder(), c.folder)
            << "XDG_DATA_HOME=" << c.dataHome.value_or("(unset)") << " HOME=" << c.home.value_or("(unset)");
    }
}

// Linux names are bytes: a home whose name is not UTF-8 gives back the same bytes.
TEST(SystemPathsTest, AHomeWhoseNameIsNotUtf8IsKeptByteForByte) {
    const ScopedVariable dataHome("XDG_DATA_HOME", std::nullopt);
    const ScopedVariable home("HOME", "/home/a\xF1o");
    EXPECT_EQ(ToFileName(DataHomeFolder()), "/home/a\xF1o/.local/share");
}

TEST(SystemPathsTest, PathExistsNeedsTheWholePath) {
    const std::wstring folder = DataHomeFolder();
    ASSERT_TRUE(PathExists(folder));
    EXPECT_FALSE(PathExists(folder + std::wstring(L"\0/nada", 6))) << "an embedded null";
    EXPECT_FALSE(PathExists(L""));
}

}  // namespace
