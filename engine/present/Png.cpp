/*
 * Turns RGBA pixels in memory into a PNG file and back, using libpng's simplified png_image calls.
 * Both directions work on tightly packed 8-bit RGBA rows, and both report failure by returning
 * false with a message that names the path.
 */
#include "engine/present/Png.h"

#include <png.h>

#include <cstdio>
#include <filesystem>

namespace tb::present {

bool WritePng(const std::string& path, const std::vector<std::uint8_t>& rgba, int width, int height,
              std::string& error) {
  // The cast makes the product a std::size_t, so it is not computed in int; a 540 x 960 picture
  // must bring exactly 2,073,600 bytes.
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) {
    error = "no picture to write to " + path;
    return false;
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGBA;
  const std::string temporary = path + ".tmp";
  if (!png_image_write_to_file(&image, temporary.c_str(), 0, rgba.data(), 0, nullptr)) {
    error = "cannot write " + path + ": " + image.message;
    std::remove(temporary.c_str());
    return false;
  }
  std::error_code ec;
  std::filesystem::rename(temporary, path, ec);
  if (ec) {
    error = "cannot write " + path + ": " + ec.message();
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

bool ReadPng(const std::string& path, std::vector<std::uint8_t>& rgba, int& width, int& height, std::string& error) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    error = "cannot read " + path + ": " + image.message;
    return false;
  }
  // Set between the two read calls: libpng converts whatever the file holds to this format, and
  // PNG_IMAGE_SIZE below computes the buffer size from it.
  image.format = PNG_FORMAT_RGBA;
  rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
    error = "cannot read " + path + ": " + image.message;
    png_image_free(&image);
    return false;
  }
  width = static_cast<int>(image.width);
  height = static_cast<int>(image.height);
  return true;
}

}  // namespace tb::present
