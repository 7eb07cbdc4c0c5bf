/*
 * Passes each file call straight to the operating system, and hands callers either the replacement
 * held in one atomic pointer or, while that is null, a single system disk.
 */
#include "platform/foundation/settings_disk.h"

#include <atomic>
#include <cstdio>

#include <stdlib.h> // mkstemp
#include <unistd.h>

namespace platform::foundation {
namespace {

std::atomic<SettingsDisk*>& replacement() {
  static std::atomic<SettingsDisk*> disk = nullptr;
  return disk;
}

} // namespace

int SettingsDisk::createTemporary(std::string& pattern) {
  return ::mkstemp(pattern.data());
}

ssize_t SettingsDisk::write(int descriptor, const void* bytes, std::size_t count) {
  // The `::` matters: a plain `write` here would find this member and call itself without end.
  return ::write(descriptor, bytes, count);
}

int SettingsDisk::sync(int descriptor) {
  return ::fsync(descriptor);
}

int SettingsDisk::rename(const char* from, const char* to) {
  return std::rename(from, to);
}

int SettingsDisk::link(const char* from, const char* to) {
  return ::link(from, to);
}

SettingsDisk& SettingsDisk::current() {
  static SettingsDisk system;
  SettingsDisk* disk = replacement().load();
  return disk ? *disk : system;
}

void SettingsDisk::replace(SettingsDisk* disk) {
  replacement().store(disk);
}

} // namespace platform::foundation
