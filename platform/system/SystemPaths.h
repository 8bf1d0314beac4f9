#pragma once
// Where the system keeps its files and whether something is present at a path.
#include <string>

// The XDG data home: $XDG_DATA_HOME when it holds an absolute path, else
// $HOME/.local/share, with the account database's home when HOME is unset or empty;
// empty only when no home is known at all. Never ends in "/".
std::wstring DataHomeFolder();
// True when anything (file, folder, device) is present at the path and can be reached.
bool PathExists(const std::wstring& path);
