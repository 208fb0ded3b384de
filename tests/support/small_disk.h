// A folder on a small disk of the test's own: a tmpfs mounted in a mount
// namespace of the test process, the disk a save or a set-up file is tried
// on. Needs the right to mount; a test skips itself, saying so, where
// ready() is false.
#pragma once

#include <cstdint>
#include <filesystem>

class small_disk {
 public:
  // A disk with that many bytes free, a whole number of its 4096-byte pages
  // (0: a full disk).
  explicit small_disk(std::uint64_t free_bytes);
  ~small_disk();
  small_disk(const small_disk&) = delete;
  small_disk& operator=(const small_disk&) = delete;
  // A link to every file of the folder, taking no room: the game, given
  // the disk for its folder, still finds its own files there.
  void link_files_of(const std::filesystem::path& folder);
  // From now on nothing can be written on the disk.
  void make_read_only();
  bool ready() const { return ready_; }
  const std::filesystem::path& dir() const { return dir_; }

 private:
  std::filesystem::path dir_;
  bool mounted_ = false;
  bool ready_ = false;
};
