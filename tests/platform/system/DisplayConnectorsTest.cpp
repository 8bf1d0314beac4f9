// The display driver's connectors as the kernel lists them.
#include <gtest/gtest.h>

#include <vector>

#include "platform/system/DisplayConnectors.h"
#include "support/SysfsDePrueba.h"

namespace {

TEST(DisplayConnectorsTest, ListsOnlyConnectorsInNameOrderWithTheirAttributes) {
    SysfsDePrueba sysfs;
    sysfs.Conector("card1-HDMI-A-1", "disconnected", "disabled", std::nullopt);
    sysfs.Conector("card0-DP-1", "connected", "enabled", EdidConTamano(0x13, 0x2B, 0x21));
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
    EXPECT_TRUE(conectores[1].edid.empty());
}

TEST(DisplayConnectorsTest, AMachineWithoutDisplayDriverHasNoConnector) {
    SysfsDePrueba sysfs;  // its class folder is never made
    EXPECT_TRUE(DisplayConnectors().empty());
}

TEST(DisplayConnectorsTest, AClassFolderThatCannotBeListedRaises) {
    SysfsDePrueba sysfs;
    sysfs.RaizQueNoEsCarpeta();
    EXPECT_THROW(DisplayConnectors(), std::filesystem::filesystem_error);
}

}  // namespace
