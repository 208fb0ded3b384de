// Files in the current directory, looked up without regard to case.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "platform/dos.h"

namespace {
bool same_ignoring_case(const char* a, const char* b) {
  for (; *a && *b; ++a, ++b)
    if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b)))
      return false;
  return *a == *b;
}

// DOS wildcard match: '*' any run of characters, '?' exactly one; case ignored.
bool wildcard_match(const char* pattern, const char* name) {
  const char* star = nullptr;
  const char* resume = nullptr;
  while (*name) {
    if (*pattern == '*') {
      star = pattern++;
      resume = name;
    } else if (*pattern == '?' ||
               (*pattern && std::tolower(static_cast<unsigned char>(*pattern)) ==
                                std::tolower(static_cast<unsigned char>(*name)))) {
      ++pattern;
      ++name;
    } else if (star) {
      pattern = star + 1;
      name = ++resume;
    } else {
      return false;
    }
  }
  while (*pattern == '*') ++pattern;
  return *pattern == 0;
}

bool is_regular_file(const char* name) {
  struct stat st;
  return ::stat(name, &st) == 0 && S_ISREG(st.st_mode);
}
}  // namespace

std::string dos_resolve_name(const char* name) {
  // Only plain names are looked up; a name with a directory part is used as given.
  if (std::strchr(name, '/') || ::access(name, F_OK) == 0) return name;
  std::string found = name;
  if (DIR* dir = ::opendir(".")) {
    while (dirent* entry = ::readdir(dir)) {
      if (same_ignoring_case(entry->d_name, name)) {
        found = entry->d_name;
        break;
      }
    }
    ::closedir(dir);
  }
  return found;
}

std::FILE* dos_fopen(const char* name, const char* mode) {
  return std::fopen(dos_resolve_name(name).c_str(), mode);
}

bool dos_read_file(const char* name, std::vector<std::uint8_t>* out) {
  std::FILE* f = dos_fopen(name, "rb");
  if (!f) return false;
  out->clear();
  std::uint8_t chunk[65536];
  bool ok = true;
  for (;;) {
    std::size_t n = std::fread(chunk, 1, sizeof chunk, f);
    out->insert(out->end(), chunk, chunk + n);
    if (n < sizeof chunk) {
      ok = !std::ferror(f);
      break;
    }
  }
  std::fclose(f);
  return ok;
}

std::vector<std::string> dos_find_files(const char* pattern, std::size_t max_count) {
  std::vector<std::string> names;
  if (DIR* dir = ::opendir(".")) {
    while (dirent* entry = ::readdir(dir)) {
      if (wildcard_match(pattern, entry->d_name) && is_regular_file(entry->d_name))
        names.push_back(entry->d_name);
    }
    ::closedir(dir);
  }
  std::sort(names.begin(), names.end());
  if (names.size() > max_count) names.resize(max_count);
  return names;
}

std::uint64_t dos_free_disk_space() {
  struct statvfs st;
  if (::statvfs(".", &st) != 0) return 0;
  return static_cast<std::uint64_t>(st.f_bavail) * st.f_frsize;
}

namespace {

// The directory part of a name ("." for a name of the current directory).
std::string directory_of(const std::string& name) {
  std::size_t slash = name.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : name.substr(0, slash);
}

// A write that a crash cut short leaves "<name>.tmp<process>" behind:
// the next write of that file clears them away.
void remove_stale_temporaries(const std::string& target) {
  std::string dir = directory_of(target);
  std::string base = target.substr(target.rfind('/') + 1) + ".tmp";  // npos + 1 is 0: the whole name
  DIR* d = ::opendir(dir.c_str());
  if (!d) return;
  while (dirent* entry = ::readdir(d)) {
    if (std::strncmp(entry->d_name, base.c_str(), base.size()) != 0) continue;
    std::string path = dir == "." ? std::string(entry->d_name) : dir + "/" + entry->d_name;
    if (is_regular_file(path.c_str())) std::remove(path.c_str());
  }
  ::closedir(d);
}

// The rename itself is kept only once the directory is on the disk.
bool sync_directory(const std::string& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

}  // namespace

bool write_file_atomically(const char* name, const void* data, std::size_t size) {
  std::string target = dos_resolve_name(name);
  remove_stale_temporaries(target);
  std::string temp = target + ".tmp" + std::to_string(::getpid());
  std::FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) return false;
  bool ok = size == 0 || std::fwrite(data, 1, size, f) == size;
  ok = std::fflush(f) == 0 && ok;
  ok = ::fsync(::fileno(f)) == 0 && ok;
  ok = std::fclose(f) == 0 && ok;
  if (ok) ok = std::rename(temp.c_str(), target.c_str()) == 0;
  if (!ok) std::remove(temp.c_str());
  // A directory that cannot be synced still holds the new file.
  if (ok) sync_directory(directory_of(target));
  return ok;
}
