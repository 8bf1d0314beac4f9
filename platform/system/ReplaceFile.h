#pragma once
// The one way the layer replaces a file's content: whole or not at all.
#include <string>
#include <string_view>

// Makes the bytes the content of the file at the path, creating it when absent, so
// that the name only ever stands for the old content or the new one, whole, even
// when the program is killed half-way. It keeps what writing the file directly
// would: a file the caller may not write is refused with the system's error, a
// symbolic link is followed and the file it points to is replaced (the link stays),
// an existing file keeps its mode (and its owner where the caller may keep it).
// The new content is flushed to disk before it takes the name. The content is made
// in an unnamed file that only gets a name when complete, so a kill leaves nothing
// behind (but for the instant between that naming and the rename, whose leftover the
// next save into the folder removes). Returns 0, or the errno of the step that failed, in which case
// the file is as it was.
int ReplaceFile(const std::wstring& path, std::string_view bytes);
