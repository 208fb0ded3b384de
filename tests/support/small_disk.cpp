/*
 * Gives a test its own tmpfs: the process enters a private mount namespace and mounts a tmpfs of
 * the asked size under the temp directory. For size zero it fills the single page, so no byte is
 * free. ready_ stays false unless each step succeeds, and the destructor detaches the mount and
 * removes the folder.
 */
#include "tests/support/small_disk.h"

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr std::uint64_t DISK_PAGE = 4096;

}  // namespace

small_disk::small_disk(std::uint64_t free_bytes) {
  // Making / recursively private keeps the tmpfs mount from spreading to the parent namespace.
  if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return;
  dir_ = fs::temp_directory_path() / ("small_disk_" + std::to_string(::getpid()));
  fs::create_directories(dir_);
  // A tmpfs has at least one page: a full disk is one page, filled.
  const std::string size = "size=" + std::to_string(free_bytes ? free_bytes : DISK_PAGE);
  mounted_ = ready_ = ::mount("tmpfs", dir_.c_str(), "tmpfs", 0, size.c_str()) == 0;
  if (!mounted_ || free_bytes) return;
  std::ofstream filler(dir_ / "filler", std::ios::binary);
  std::vector<char> page(DISK_PAGE, 'x');
  // Writes whole pages until the stream fails, which happens once the tmpfs is full.
  while (filler.write(page.data(), static_cast<std::streamsize>(page.size()))) {}
}

small_disk::~small_disk() {
  if (mounted_) ::umount2(dir_.c_str(), MNT_DETACH);
  std::error_code ignored;
  fs::remove(dir_, ignored);
}

void small_disk::link_files_of(const fs::path& folder) {
  std::error_code failed;
  for (const fs::directory_entry& e : fs::directory_iterator(folder))
    if (e.is_regular_file()) fs::create_symlink(fs::absolute(e.path()), dir_ / e.path().filename(), failed);
  if (failed) ready_ = false;
}

void small_disk::make_read_only() {
  if (::mount(nullptr, dir_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) ready_ = false;
}
