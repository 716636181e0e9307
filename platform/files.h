// Read-only files of 2-byte records, each open under a number from 1 to 255. Whatever goes wrong
// ends the program with a message.
#pragma once

#include <cstdint>
#include <string_view>

void OpenRecordFile(std::string_view name, std::int16_t file_number);

// Records count from 1. Each is a signed integer, low byte first.
std::int16_t ReadRecord(std::int16_t file_number, std::int32_t record);

// Part of every end of a program.
void CloseRecordFiles();
