#include "engine/core/data_path.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// One folder's names grouped by their lower-case spelling, each group sorted.
struct Listing {
  fs::file_time_type changed{};
  // A listing read within a moment of the folder's last change may have
  // missed a change that kept the same time stamp: it is read again.
  bool settled = false;
  std::map<std::string, std::vector<std::string>> byLower;
};

struct Cache {
  std::map<std::string, Listing> folders;  // by absolute path
  std::set<std::string> reported;          // clashes already told
  uint64_t listings = 0;
};

Cache& C() {
  static Cache cache;
  return cache;
}

const Listing* ListFolder(const fs::path& folder) {
  std::error_code ec;
  const fs::file_time_type changed = fs::last_write_time(folder, ec);
  if (ec) return nullptr;
  Listing& listing = C().folders[folder.string()];
  if (listing.settled && listing.changed == changed) return &listing;
  listing = Listing{};
  listing.changed = changed;
  ++C().listings;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    listing.byLower[Lower(name)].push_back(name);
  }
  for (auto& entry : listing.byLower) std::sort(entry.second.begin(), entry.second.end());
  listing.settled = fs::file_time_type::clock::now() - changed > std::chrono::seconds(2);
  return &listing;
}

// `where` is the folder's absolute path, `folder` the one the caller named.
void ReportClash(const fs::path& where, const fs::path& folder, const std::vector<std::string>& names) {
  const std::string key = (where / Lower(names.front())).string();
  if (!C().reported.insert(key).second) return;
  std::string all;
  for (const std::string& n : names) all += (all.empty() ? "\"" : ", \"") + n + "\"";
  std::fprintf(stderr, "data: in \"%s\" the names %s differ only in letter case; \"%s\" is used\n",
               folder.lexically_normal().string().c_str(), all.c_str(), names.front().c_str());
}

}  // namespace

std::string ResolveDataPath(const std::string& name) {
  std::string path = name;
  std::replace(path.begin(), path.end(), '\\', '/');
  std::error_code ec;
  if (path.empty() || fs::exists(path, ec)) return path;

  // Walk the components, matching each one ignoring case. `found` is what the
  // caller opens; `where` the same folder as an absolute path, for the cache.
  const fs::path wanted(path);
  fs::path found = wanted.is_absolute() ? wanted.root_path() : fs::path(".");
  fs::path where = wanted.is_absolute() ? wanted.root_path() : fs::current_path(ec);
  if (ec) return path;
  for (const fs::path& part : wanted.relative_path()) {
    const std::string want = part.string();
    std::string pick = want;
    if (!want.empty() && want != "." && want != "..") {
      const Listing* listing = ListFolder(where);
      if (!listing) return path;
      auto it = listing->byLower.find(Lower(want));
      if (it == listing->byLower.end()) return path;
      const std::vector<std::string>& names = it->second;
      if (std::find(names.begin(), names.end(), want) == names.end()) {
        pick = names.front();
        if (names.size() > 1) ReportClash(where, found, names);
      }
    }
    found /= pick;
    where /= pick;
  }
  return found.lexically_normal().string();
}

uint64_t DataFolderListings() { return C().listings; }
