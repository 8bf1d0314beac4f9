#pragma once
// The display driver's connectors as the kernel lists them under /sys/class/drm.
#include <string>
#include <vector>

struct DisplayConnector {
    std::string name;                 // "card0-HDMI-A-1"
    std::string status;               // "connected", "disconnected", "unknown"
    std::string enabled;              // "enabled", "disabled"
    std::vector<unsigned char> edid;  // empty when the monitor gave none
};

// Every "card*-*" connector in name order, except those whose status, enabled state or
// EDID cannot be read: a file that is no regular file (a pipe, a device), that fails to
// read or that holds more than any attribute of the kernel leaves its connector out.
// A machine without a display driver has no folder and gives no connector; a folder
// that exists but cannot be listed raises std::filesystem::filesystem_error.
std::vector<DisplayConnector> DisplayConnectors();

// Tests hand in a folder laid out as /sys/class/drm; an empty path restores that one.
void SetDisplayConnectorsRootForTests(const std::string& root);
