/*
 * Keeps a table from file numbers to machine handles, where an empty slot is a number not in use.
 * OpenRecordFile fills a slot only once the open has succeeded, ReadRecord needs it filled, and
 * CloseRecordFiles empties the whole table. Errors go to Fail, which does not return, so callers
 * have no result to check.
 */
#include "platform/files.h"

#include <optional>

#include "platform/machine.h"
#include "platform/program.h"

namespace {

constexpr int kFileNumbers = 255;
constexpr int kRecordLength = 2;
constexpr std::string_view kBadFile = "Bad file name or number";
constexpr std::string_view kUnreadable = "File cannot be read";

std::optional<int> handles[kFileNumbers];

bool IsInRange(std::int16_t file_number) { return file_number >= 1 && file_number <= kFileNumbers; }

}  // namespace

void OpenRecordFile(std::string_view name, std::int16_t file_number) {
  if (!IsInRange(file_number)) Fail(kBadFile);
  std::optional<int>& handle = handles[file_number - 1];
  if (handle) Fail("File already open");
  for (const char character : name) {
    if (character == '\0') Fail(kBadFile);  // the machine would open a shorter name
  }
  const int opened = machine::OpenFile(name);
  if (opened == machine::kNoSuchFile) Fail("File not found");
  if (opened == machine::kFileError) Fail(kUnreadable);
  handle = opened;
}

std::int16_t ReadRecord(std::int16_t file_number, std::int32_t record) {
  if (!IsInRange(file_number) || !handles[file_number - 1]) Fail(kBadFile);
  if (record < 1) Fail("Bad record number");

  std::uint8_t bytes[kRecordLength];
  // Record 3 starts at byte 4. The largest record number gives 4294967292, which fits only because
  // the product is unsigned.
  const std::uint32_t offset = static_cast<std::uint32_t>(record - 1) * kRecordLength;
  const int count = machine::ReadFile(*handles[file_number - 1], offset, bytes);
  if (count == machine::kFileError) Fail(kUnreadable);
  if (count < kRecordLength) Fail("Input past end of file");
  // The bytes FE FF make 0xFFFE, which is -2.
  return static_cast<std::int16_t>(bytes[1] << 8 | bytes[0]);
}

void CloseRecordFiles() {
  for (std::optional<int>& handle : handles) {
    if (handle) machine::CloseFile(*handle);
    // Emptying the slot keeps a second call from closing the handle again.
    handle.reset();
  }
}
