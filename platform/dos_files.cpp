// Files in the current directory, looked up without regard to case.
#include <dirent.h>
#include <signal.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <set>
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

file_read dos_read_file_start(const char* name, std::vector<std::uint8_t>* out, std::size_t most) {
  out->clear();
  int fd = ::open(dos_resolve_name(name).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? file_read::missing : file_read::unreadable;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return file_read::not_a_file;
  }
  // With no memory left (a fatal error's message is read as the game stops
  // for want of it) the file cannot be read.
  try {
    out->resize(std::min<std::size_t>(most, static_cast<std::size_t>(st.st_size) + 1));
  } catch (const std::bad_alloc&) {
    ::close(fd);
    return file_read::unreadable;
  }
  std::size_t got = 0;
  bool ok = true;
  while (got < out->size()) {
    ssize_t n = ::read(fd, out->data() + got, out->size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = n == 0;
      break;
    }
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  out->resize(got);
  return ok ? file_read::read : file_read::unreadable;
}

file_read dos_read_whole_file(const char* name, std::vector<std::uint8_t>* out, std::size_t most) {
  // One byte past the bound tells a file that is too long from one that
  // just fits, without reading the rest of it.
  file_read result = dos_read_file_start(name, out, most + 1);
  if (result != file_read::read || out->size() <= most) return result;
  out->clear();
  return file_read::too_long;
}

bool dos_read_file(const char* name, std::vector<std::uint8_t>* out, std::size_t most) {
  file_read result = dos_read_whole_file(name, out, most);
  // Said once a file: a message file is read again for every message.
  static std::set<std::string> named;
  if ((result == file_read::too_long || result == file_read::not_a_file) && named.insert(name).second) {
    if (result == file_read::too_long)
      std::fprintf(stderr, "The file %s is longer than its kind of file can be (%zu bytes): it is not read.\n", name,
                   most);
    else
      std::fprintf(stderr, "The file %s is a pipe, a device or a folder, not a plain file: it is not read.\n", name);
  }
  return result == file_read::read;
}

bool dos_name_taken(const char* name) {
  struct stat st;
  return ::lstat(dos_resolve_name(name).c_str(), &st) == 0;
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

// The number `text` holds when it is written as std::to_string writes one:
// digits only, no sign, no leading zero, no overflow; 0 for anything else.
unsigned long written_number(const std::string& text) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return 0;
  unsigned long n = std::strtoul(text.c_str(), nullptr, 10);
  return std::to_string(n) == text ? n : 0;
}

// The process that wrote `name` when it is one of this writer's temporaries
// of the file ("<file>.tmp<process>.<write>", as create_temporary names
// them); 0 for any other name.
pid_t temporary_writer(const char* name, const std::string& base) {
  if (std::strncmp(name, base.c_str(), base.size()) != 0) return 0;
  std::string numbers = name + base.size();
  std::size_t dot = numbers.find('.');
  if (dot == std::string::npos) return 0;
  unsigned long writer = written_number(numbers.substr(0, dot));
  unsigned long write = written_number(numbers.substr(dot + 1));
  if (writer > static_cast<unsigned long>(std::numeric_limits<pid_t>::max()) ||
      write > std::numeric_limits<unsigned>::max() || write == 0)
    return 0;
  return static_cast<pid_t>(writer);
}

// A write that a crash cut short leaves "<name>.tmp<process>.<write>"
// behind: the next write of that file clears away those whose process has
// ended, and leaves alone those of a process still writing and every file
// not named so.
void remove_stale_temporaries(const std::string& target) {
  std::string dir = directory_of(target);
  std::string base = target.substr(target.rfind('/') + 1) + ".tmp";  // npos + 1 is 0: the whole name
  DIR* d = ::opendir(dir.c_str());
  if (!d) return;
  while (dirent* entry = ::readdir(d)) {
    pid_t writer = temporary_writer(entry->d_name, base);
    if (writer == 0 || ::kill(writer, 0) == 0 || errno == EPERM) continue;
    std::string path = dir == "." ? std::string(entry->d_name) : dir + "/" + entry->d_name;
    if (is_regular_file(path.c_str())) std::remove(path.c_str());
  }
  ::closedir(d);
}

// A temporary name of this process alone, made with the file: two writes
// of the same name never share one.
int create_temporary(const std::string& target, mode_t mode, std::string& temp) {
  static unsigned writes = 0;
  for (int tries = 0; tries < 100; ++tries) {
    temp = target + ".tmp" + std::to_string(::getpid()) + "." + std::to_string(++writes);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Why this user may not replace the file `target` (whose status is `st`),
// or "" when it may.
std::string unwritable_file(const std::string& target, const struct stat& st) {
  // A file marked read-only for everyone stays so even for root.
  if ((st.st_mode & 0222) == 0) return "the file there is read-only";
  if (::access(target.c_str(), W_OK) == 0) return "";
  if (errno == EACCES || errno == EPERM) return "this user may not write the file there";
  if (errno == EROFS) return "the file there is on a disk that cannot be written";
  return std::strerror(errno);
}

// What a write of `name` would replace: the name itself when nothing stands
// there, or the file there (a link followed to the file it names, when
// links are followed at all) with its mode, to be kept. Something other
// than a file (a folder, a pipe, a device, a link to nothing, a link where
// none is followed), a file this user may not write, or no name at all is
// refused: `refusal` says why, and what stands there stays as it is.
struct write_target {
  std::string path;
  int mode = -1;  // -1: no file stands there
  std::string refusal;
};

write_target replaced_file(const std::string& name, write_links links) {
  write_target t{name, -1, ""};
  if (name.empty()) {
    t.refusal = "no name was given";
    return t;
  }
  struct stat st;
  if (::lstat(name.c_str(), &st) != 0) {
    if (errno != ENOENT) t.refusal = std::strerror(errno);
    return t;
  }
  if (S_ISLNK(st.st_mode)) {
    if (links == write_links::refused) {
      t.refusal = "a link stands there";
      return t;
    }
    char* real = ::realpath(name.c_str(), nullptr);
    if (!real || ::stat(real, &st) != 0) {
      std::free(real);
      t.refusal = "it is a link to no file";
      return t;
    }
    t.path = real;
    std::free(real);
  }
  if (!S_ISREG(st.st_mode)) {
    t.refusal = "something other than a file stands there";
    return t;
  }
  t.refusal = unwritable_file(t.path, st);
  t.mode = static_cast<int>(st.st_mode & 07777);
  return t;
}

// Writes the bytes into the temporary file and closes it: 0, or the
// system's number of the first thing that failed.
int fill_temporary(int fd, int mode, const void* data, std::size_t size) {
  int error = 0;
  auto note = [&error](bool done) {
    if (!done && error == 0) error = errno != 0 ? errno : EIO;
  };
  note(mode < 0 || ::fchmod(fd, static_cast<mode_t>(mode)) == 0);
  std::FILE* f = ::fdopen(fd, "wb");
  if (!f) {
    note(false);
    ::close(fd);
    return error;
  }
  // Past a file-size limit the write fails (EFBIG) instead of the signal
  // ending the game.
  ::signal(SIGXFSZ, SIG_IGN);
  note(size == 0 || std::fwrite(data, 1, size, f) == size);
  note(std::fflush(f) == 0);
  note(::fsync(::fileno(f)) == 0);
  note(std::fclose(f) == 0);
  return error;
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

std::string write_refused(const char* name, write_links links) {
  return replaced_file(dos_resolve_name(name), links).refusal;
}

bool write_file_atomically(const char* name, const void* data, std::size_t size, write_failure* failure,
                           write_links links) {
  write_failure why;
  const write_target target = replaced_file(dos_resolve_name(name), links);
  if (!target.refusal.empty()) {
    why.refused = true;
    why.reason = target.refusal;
  } else {
    remove_stale_temporaries(target.path);
    std::string temp;
    // A new file is made as the user's mask allows; a replaced one keeps
    // its mode, which the mask may have narrowed at the create.
    int fd = create_temporary(target.path, 0666, temp);
    int error = fd < 0 ? errno : fill_temporary(fd, target.mode, data, size);
    if (error == 0 && std::rename(temp.c_str(), target.path.c_str()) != 0) error = errno;
    if (error == 0) {
      // A directory that cannot be synced still holds the new file.
      sync_directory(directory_of(target.path));
      return true;
    }
    if (fd >= 0) std::remove(temp.c_str());
    why.reason = std::strerror(error);
    why.old_file_kept = target.mode >= 0;
  }
  if (failure) *failure = why;
  return false;
}
