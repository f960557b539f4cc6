// PNG files of RGBA pixels (top row first), through libpng.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tb::present {

// Written atomically (a temporary file renamed over the target).
bool WritePng(const std::string& path, const std::vector<std::uint8_t>& rgba, int width, int height,
              std::string& error);
bool ReadPng(const std::string& path, std::vector<std::uint8_t>& rgba, int& width, int& height, std::string& error);

}  // namespace tb::present
