// Finds a data file as the original platform did: the exact name first, then
// one that matches ignoring letter case, with '\' read as '/'. Each folder's
// listing is read once and kept until the folder changes; where names in one
// folder differ only in letter case, the first in byte order is taken and the
// clash is reported once on stderr.
#pragma once

#include <cstdint>
#include <string>

// The path to open, or the name as given (with '/' separators) when nothing
// matches.
std::string ResolveDataPath(const std::string& name);

// How many folder listings the lookup has read so far.
uint64_t DataFolderListings();
