// The display driver's connectors as the kernel lists them.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <vector>

#include "platform/system/DisplayConnectors.h"
#include "support/SysfsDePrueba.h"
#include "support/VersionDePrueba.h"

namespace {

TEST(DisplayConnectorsTest, ListsOnlyConnectorsInNameOrderWithTheirAttributes) {
    // DisplayConnectors takes no arguments; the test relies on it reading the tree that this
    // SysfsDePrueba builds while the object lives.
    SysfsDePrueba sysfs;
    // This connector is made first but named later, and it must come second, so the order follows
    // names, not creation.
    sysfs.Conector("card1-HDMI-A-1", "disconnected", "disabled", std::nullopt);
    sysfs.Conector("card0-DP-1", "connected", "enabled", EdidConTamano(0x13, 0x2B, 0x21));
    // The folders made with Carpeta are expected to be left out of the list.
    sysfs.Carpeta("card0");
    sysfs.Carpeta("renderD128");
    sysfs.Carpeta("version");

    const std::vector<DisplayConnector> conectores = DisplayConnectors();
    ASSERT_EQ(conectores.size(), 2u);
    EXPECT_EQ(conectores[0].name, "card0-DP-1");
    EXPECT_EQ(conectores[0].status, "connected");
    EXPECT_EQ(conectores[0].enabled, "enabled");
    EXPECT_EQ(conectores[0].edid, EdidConTamano(0x13, 0x2B, 0x21));
    EXPECT_EQ(conectores[1].name, "card1-HDMI-A-1");
    EXPECT_EQ(conectores[1].status, "disconnected");
    EXPECT_EQ(conectores[1].enabled, "disabled");
    // A connector made with std::nullopt has no edid to read and reports an empty one.
    EXPECT_TRUE(conectores[1].edid.empty());
}

TEST(DisplayConnectorsTest, AnEdidWithExtensionBlocksOrBehindALinkIsReadWhole) {
    SysfsDePrueba sysfs;
    std::vector<unsigned char> largo = EdidConTamano(0x13, 0x2B, 0x21);
    // 384 bytes: the first block followed by 0x5A filler, three times 128 bytes.
    largo.resize(384, 0x5A);
    sysfs.Conector("card0-DP-1", "connected", "enabled", largo);
    sysfs.Conector("card0-DP-2", "connected", "enabled", std::nullopt);
    // create_symlink needs the path to be free, so a connector made with std::nullopt has no edid
    // file of its own.
    std::filesystem::create_symlink(sysfs.Atributo("card0-DP-1", "edid"), sysfs.Atributo("card0-DP-2", "edid"));
    const std::vector<DisplayConnector> conectores = DisplayConnectors();
    ASSERT_EQ(conectores.size(), 2u);
    EXPECT_EQ(conectores[0].edid, largo);
    // The link is followed, so both connectors report the same 384 bytes.
    EXPECT_EQ(conectores[1].edid, largo);
}

// Reading must neither wait on a pipe nor follow a device or a huge file: such a
// connector is left out and the others are still read.
TEST(DisplayConnectorsTest, AnAttributeThatCannotBeReadLeavesOnlyItsConnectorOut) {
    namespace fs = std::filesystem;
    // Each case names the attribute of card0-DP-2 to spoil and how to spoil it.
    const struct {
        const char* caso;
        const char* atributo;
        std::function<void(const fs::path&)> poner;
    } casos[] = {
        {"edid is a pipe", "edid", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
        {"edid links to a device", "edid", [](const fs::path& p) { fs::create_symlink("/dev/null", p); }},
        {"edid is a folder", "edid", [](const fs::path& p) { fs::create_directory(p); }},
        {"edid larger than any EDID", "edid",
         [](const fs::path& p) {
             version_prueba::EscribirBytes(p, EdidConTamano(0x13, 0x2B, 0x21));
             fs::resize_file(p, 64u << 20);  // sparse: takes no room on disk
         }},
        {"status is a folder", "status",
         [](const fs::path& p) {
             // status and enabled already exist as files, so they are removed before being
             // replaced; the edid of a std::nullopt connector does not exist and needs no removal.
             fs::remove(p);
             fs::create_directory(p);
         }},
        {"enabled is a pipe", "enabled",
         [](const fs::path& p) {
             fs::remove(p);
             ASSERT_EQ(mkfifo(p.c_str(), 0600), 0);
         }},
    };
    for (const auto& caso : casos) {
        SysfsDePrueba sysfs;
        sysfs.Conector("card0-DP-1", "connected", "enabled", EdidConTamano(0x13, 0x2B, 0x21));
        sysfs.Conector("card0-DP-2", "connected", "enabled", std::nullopt);
        const fs::path raro = sysfs.Atributo("card0-DP-2", caso.atributo);
        caso.poner(raro);

        // Reading runs on another thread, so a reading blocked on a pipe becomes a failure after
        // 30 seconds instead of hanging the suite.
        auto lectura = std::async(std::launch::async, [] { return DisplayConnectors(); });
        if (lectura.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
            ADD_FAILURE() << caso.caso << ": the reading waits on the pipe";
            // A writer that comes and goes lets the blocked reading end.
            const int escritor = ::open(raro.c_str(), O_WRONLY | O_NONBLOCK);
            if (escritor >= 0) ::close(escritor);
        }
        std::vector<DisplayConnector> conectores;
        try {
            // get rethrows anything DisplayConnectors threw. After a failure conectores stays
            // empty, and the assertion below stops the test.
            conectores = lectura.get();
        } catch (const std::exception& fallo) {
            ADD_FAILURE() << caso.caso << ": " << fallo.what();
        }
        // Only the spoiled connector is dropped; card0-DP-1 must come through whole.
        ASSERT_EQ(conectores.size(), 1u) << caso.caso;
        EXPECT_EQ(conectores[0].name, "card0-DP-1") << caso.caso;
        EXPECT_EQ(conectores[0].edid, EdidConTamano(0x13, 0x2B, 0x21)) << caso.caso;
    }
}

TEST(DisplayConnectorsTest, AMachineWithoutDisplayDriverHasNoConnector) {
    SysfsDePrueba sysfs;  // its class folder is never made
    EXPECT_TRUE(DisplayConnectors().empty());
}

TEST(DisplayConnectorsTest, AClassFolderThatCannotBeListedRaises) {
    SysfsDePrueba sysfs;
    // The tree's root is made something other than a folder, so listing it fails, and the error
    // must reach the caller instead of an empty list.
    sysfs.RaizQueNoEsCarpeta();
    EXPECT_THROW(DisplayConnectors(), std::filesystem::filesystem_error);
}

}  // namespace
